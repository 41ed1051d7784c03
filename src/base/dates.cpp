/*
 * Converts dates to fixed-width text and back, with an invalid QDate standing for a blank date
 * throughout. For a blank date the writers return blanks of the usual width, so columns after it
 * keep their place, and parse_date trims those blanks back to an invalid date. Nothing here
 * throws: text that cannot be read gives the same result as blank text.
 */
#include "base/dates.h"

namespace kv {

namespace {

QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }
QString four(int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); }

bool all_digits(const QString& s)
{
    if (s.isEmpty()) return false;
    // Only ASCII digits pass; QChar::isDigit would also accept digits of other scripts.
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QDate make(int y, int m, int d) { return QDate::isValid(y, m, d) ? QDate(y, m, d) : QDate(); }

// yyyy, mm and dd with `sep` between them (none when 0), written digit by digit, as lists
// and walks format a date for every row; years outside 0 to 9999 as QString::number does.
QString date_digits(QDate d, char16_t sep)
{
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // The digit arithmetic below holds for four-digit years only. Year 10000 comes out here with
    // five digits, so date_ansi then gives 11 characters, not 10.
    if (y < 0 || y > 9999) {
        const QString s = sep ? QString(QChar(sep)) : QString();
        return four(y) + s + two(m) + s + two(day);
    }
    // Ten units are the longest case: 4 + 1 + 2 + 1 + 2.
    char16_t b[10];
    int n = 0;
    b[n++] = char16_t(u'0' + y / 1000);
    b[n++] = char16_t(u'0' + y / 100 % 10);
    b[n++] = char16_t(u'0' + y / 10 % 10);
    b[n++] = char16_t(u'0' + y % 10);
    if (sep) b[n++] = sep;
    b[n++] = char16_t(u'0' + m / 10);
    b[n++] = char16_t(u'0' + m % 10);
    if (sep) b[n++] = sep;
    b[n++] = char16_t(u'0' + day / 10);
    b[n++] = char16_t(u'0' + day % 10);
    return QString(reinterpret_cast<const QChar*>(b), n);
}

}  // namespace

QString date_ansi(QDate d)
{
    if (!d.isValid()) return QString(10, QLatin1Char(' '));
    return date_digits(d, u'.');
}

QString date_ymd8(QDate d)
{
    if (!d.isValid()) return QString(8, QLatin1Char(' '));
    return date_digits(d, 0);
}

QString date_ymd6(QDate d)
{
    if (!d.isValid()) return QString(6, QLatin1Char(' '));
    // The century is lost here, and parse_date puts all six-digit dates in 2000 to 2099.
    return two(d.year() % 100) + two(d.month()) + two(d.day());
}

QDate parse_date(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return QDate();
    if (all_digits(t)) {
        if (t.size() == 8) return make(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
        if (t.size() == 6) return make(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
        return QDate();
    }
    // yyyy?mm?dd with one separator kind; months and days may have one digit.
    QChar sep;
    // The first separator found decides the split, so 2024.01-31 yields two parts and is refused
    // below.
    for (QChar c : t) {
        if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/')) {
            sep = c;
            break;
        }
    }
    if (sep.isNull()) return QDate();
    const QStringList parts = t.split(sep);
    if (parts.size() != 3) return QDate();
    // "    .  .  ": a blank date written with its separators.
    if (parts[0].trimmed().isEmpty() && parts[1].trimmed().isEmpty() && parts[2].trimmed().isEmpty())
        return QDate();
    // Blanks inside a part are refused too: "2024. 1. 5" gives a blank date.
    if (!all_digits(parts[0]) || !all_digits(parts[1]) || !all_digits(parts[2])) return QDate();
    if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return QDate();
    return make(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QDate add_months(QDate d, int months)
{
    // QDate::addMonths clamps to the last day of the target month.
    return d.isValid() ? d.addMonths(months) : QDate();
}

int weekday_sun1(QDate d)
{
    if (!d.isValid()) return 0;
    // Qt counts Monday as 1 to Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
    return d.dayOfWeek() % 7 + 1;
}

QString weekday_ko(QDate d)
{
    static const char* const names[] = {"일", "월", "화", "수", "목", "금", "토"};
    const int w = weekday_sun1(d);
    // The test for 0 must come first, as an invalid date would otherwise index names[-1].
    return w == 0 ? QString() : QString::fromUtf8(names[w - 1]);
}

}  // namespace kv
