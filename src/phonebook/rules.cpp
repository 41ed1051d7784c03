/*
 * Turns rows, digits and counts into the texts and colours the pages show, and back again. The
 * functions keep no state of their own, but two pairs must change together: number_of_hint()
 * parses the text speed_hint() builds, and colour_of() undoes colour_number().
 */
#include "phonebook/rules.h"

namespace kv::phone {

bool contact_matches(const Cursor& c, int option, const QString& text)
{
    static const QStringList fields[6] = {
        {QStringLiteral("name")},
        {QStringLiteral("company")},
        {QStringLiteral("address")},
        {QStringLiteral("comment")},
        {QStringLiteral("name"), QStringLiteral("company"), QStringLiteral("address"),
         QStringLiteral("comment")},
        {QStringLiteral("tel"), QStringLiteral("pager"), QStringLiteral("cellular"),
         QStringLiteral("zipcode")},
    };
    if (option < 1 || option > 6) return false;
    // An empty search text is contained in any string, so it matches every row under a valid
    // option.
    for (const QString& f : fields[option - 1])
        if (c.get(f).to_text().contains(text, Qt::CaseSensitive)) return true;
    return false;
}

QString first_syllable(QChar consonant)
{
    static const QString initials = QStringLiteral("ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ");
    // ㄴ is at index 2, giving 0xAC00 + 2 × 588 = 0xB098, 나; the string must therefore keep
    // Unicode's order of initials.
    const int i = initials.indexOf(consonant);
    if (i < 0) return QString(consonant);
    // A syllable is 0xAC00 + (initial × 21 + vowel) × 28 + final; ㅏ is vowel 0.
    return QString(QChar(0xAC00 + i * 21 * 28));
}

QString speed_hint(const QString& name, bool found, const QString& tel, const QString& company)
{
    if (name.trimmed().isEmpty()) return QStringLiteral("미사용중입니다.");
    if (!found) return QStringLiteral("등록이 되지 않은 이름입니다.");
    const QString firm = company.trimmed().isEmpty() ? QStringLiteral("미등록") : company.trimmed();
    return QStringLiteral("전화번호 : ") + tel.trimmed() + QStringLiteral(" , 회사 : ") + firm;
}

QString number_of_hint(const QString& hint)
{
    const int colon = hint.indexOf(QLatin1Char(':'));
    // The hints for an unused button and for an unknown name hold no colon, so a click on them
    // yields no number.
    if (colon < 0) return {};
    const int comma = hint.indexOf(QLatin1Char(','), colon + 1);
    return hint.mid(colon + 1, comma < 0 ? -1 : comma - colon - 1).trimmed();
}

QColor colour_of(const QString& digits)
{
    const qint64 n = digits.trimmed().toLongLong();
    // 33023 gives red 255, green 128 and blue 0; text that is no number reads as 0, black.
    return QColor(int(n % 256), int(n / 256 % 256), int(n / 65536 % 256));
}

QString colour_number(const QColor& c)
{
    return QString::number(qint64(c.red()) + 256 * qint64(c.green()) + 65536 * qint64(c.blue()));
}

QString status_text(int count)
{
    const int shown = std::min(std::max(count, 0), 999999);
    QString digits = QString::number(shown);
    // Working from the right keeps the positions still to come valid: 1234567 is capped to 999999
    // and becomes 999,999.
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return QStringLiteral("총 %1 건").arg(digits);
}

}  // namespace kv::phone
