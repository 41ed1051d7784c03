#include "base/cp949.h"

#include <iconv.h>

#include <cerrno>

#include "base/error.h"

namespace kv {

namespace {

// One converter per direction and thread: iconv_open is far slower than a conversion,
// and an iconv_t must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Error(QStringLiteral("문자 변환기를 열 수 없습니다: %1 → %2")
                            .arg(QLatin1String(from), QLatin1String(to)));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; an input sequence that cannot be converted becomes `bad` and the
    // conversion goes on after `skip(ptr, left)` bytes.
    template <typename Skip>
    QByteArray run(const QByteArray& in, const QByteArray& bad, Skip skip)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        out.resize(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.constData());
        size_t src_left = size_t(in.size());
        char* dst = out.data();
        size_t dst_left = size_t(out.size());
        while (src_left > 0) {
            const size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            if (r != size_t(-1)) break;
            if (errno == E2BIG) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dst_left = size_t(out.size() - used);
                continue;
            }
            // EILSEQ or EINVAL (a sequence cut at the end): replace and go on.
            const qsizetype used = dst - out.data();
            out.truncate(used);
            out.append(bad);
            out.resize(out.size() + qsizetype(src_left) * 2 + 16);
            dst = out.data() + used + bad.size();
            dst_left = size_t(out.size() - used - bad.size());
            const size_t n = std::min(src_left, skip(src, src_left));
            src += n;
            src_left -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.truncate(dst - out.data());
        return out;
    }

private:
    iconv_t cd_;
};

Converter& to_949()
{
    thread_local Converter c("CP949", "UTF-8");
    return c;
}

Converter& from_949()
{
    thread_local Converter c("UTF-8", "CP949");
    return c;
}

// Bytes of the UTF-8 sequence at `p` (1 for a stray byte).
size_t utf8_seq_len(const char* p, size_t left)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, left);
}

// Bytes to skip past a 949 sequence that does not convert: a lead byte takes its trail
// along only when the trail is not ASCII, so a stray lead byte never swallows a letter.
size_t cp949_seq_len(const char* p, size_t left)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x81 && c <= 0xFE && left >= 2 && static_cast<unsigned char>(p[1]) >= 0x81) return 2;
    return 1;
}

bool is_ascii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool is_ascii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// 949 bytes of the one character (code point) text.mid(i, n).
int char_len(const QString& text, int i, int n)
{
    if (n == 1 && text[i].unicode() < 0x80) return 1;
    return int(to_cp949(text.mid(i, n)).size());
}

// Code units of the code point at i.
int cp_units(const QString& text, int i)
{
    return (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
}

}  // namespace

QByteArray to_cp949(const QString& text)
{
    if (is_ascii(text)) return text.toLatin1();
    return to_949().run(text.toUtf8(), QByteArrayLiteral("?"), utf8_seq_len);
}

QString from_cp949(const QByteArray& bytes)
{
    if (is_ascii(bytes)) return QString::fromLatin1(bytes);
    return QString::fromUtf8(from_949().run(bytes, QByteArrayLiteral("?"), cp949_seq_len));
}

int cp949_len(const QString& text)
{
    if (is_ascii(text)) return int(text.size());
    return int(to_cp949(text).size());
}

QString cp949_cut(const QString& text, int bytes)
{
    if (bytes <= 0) return QString();
    if (text.size() <= bytes && is_ascii(text)) return text;
    int used = 0;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        const int units = cp_units(text, i);
        const int len = char_len(text, i, units);
        if (used + len > bytes) break;
        used += len;
        i += units;
    }
    return text.left(i);
}

QString cp949_pad(const QString& text, int bytes)
{
    if (bytes <= 0) return QString();
    const QString cut = cp949_cut(text, bytes);
    const int len = cp949_len(cut);
    return len < bytes ? cut + QString(bytes - len, QLatin1Char(' ')) : cut;
}

}  // namespace kv
