/*
 * Decodes an installed text file's bytes, trying UTF-8 first and falling back to code page 949.
 */
#include "shell/periphery/text_files.h"

#include <QStringDecoder>

#include "base/cp949.h"

namespace kv {

QString decode_text_file(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(b);
    // Korean text in code page 949 is seldom valid UTF-8, so a decoding error tells the two apart.
    if (!utf8.hasError()) return text;
    return from_cp949(b);
}

}  // namespace kv
