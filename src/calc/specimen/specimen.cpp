/*
 * Works out the dates 7 and 28 days after a given day, the next register number of a day, and
 * whether a record fits a search text or one's own company and plant; the functions are
 * independent.
 */
#include "calc/specimen/specimen.h"

namespace kv::specimen {

TestDates test_dates(const QDate& made)
{
    if (!made.isValid()) return {};
    return {made.addDays(7), made.addDays(28)};
}

std::optional<QString> next_register_number(const QDate& today, const QStringList& numbers)
{
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    int highest = 0;
    for (const QString& raw : numbers) {
        const QString n = raw.trimmed();
        // Numbers of other days or lengths are ignored.
        if (n.size() != day.size() + 2 || !n.startsWith(day)) continue;
        bool ok = false;
        const int serial = n.mid(day.size()).toInt(&ok);
        if (ok && serial > highest) highest = serial;
    }
    // Serials have two digits, so 99 is the last. Gaps are not refilled: 01 and 07 lead to 08.
    if (highest >= 99) return std::nullopt;
    return day + QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

bool find_matches(const QString& text, const QString& number, const QString& name)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // The first character alone picks the field searched.
    if (t.front().isDigit()) return number.contains(t);
    return name.contains(t);
}

bool copied_here(const QString& company, const QString& plant, const QString& own_company,
                 const QString& own_plant)
{
    const QString c = company.trimmed(), p = plant.trimmed();
    return !c.isEmpty() && !p.isEmpty() && c == own_company.trimmed() && p == own_plant.trimmed();
}

}  // namespace kv::specimen
