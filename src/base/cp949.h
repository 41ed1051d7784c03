#pragma once
#include <QByteArray>
#include <QString>

namespace kv {

// Code page 949 (Unified Hangul Code) to and from Unicode. Characters that 949 cannot
// hold become '?'.
QByteArray to_cp949(const QString& text);
QString from_cp949(const QByteArray& bytes);
// Length of a text in 949 bytes (a Hangul syllable counts 2).
int cp949_len(const QString& text);
// The longest head of `text` that fits in `bytes` 949 bytes, never splitting a character.
QString cp949_cut(const QString& text, int bytes);
// `text` cut to `bytes` and padded with blanks to exactly `bytes` 949 bytes.
QString cp949_pad(const QString& text, int bytes);

}  // namespace kv
