#pragma once
#include <QDate>
#include <QString>

namespace kv {

QString date_ansi(QDate d);  // yyyy.mm.dd, blank (10 blanks) for a blank date
QString date_ymd8(QDate d);  // yyyymmdd, 8 blanks for a blank date
QString date_ymd6(QDate d);  // yymmdd, 6 blanks for a blank date
// Reads yyyy.mm.dd, yyyy-mm-dd, yyyy/mm/dd, yyyymmdd or yymmdd (20yy); blank or invalid gives a blank date.
QDate parse_date(const QString& text);
// Month stepping with end-of-month clamping: 2024.01.31 plus one month is 2024.02.29.
QDate add_months(QDate d, int months);
// Weekday with Sunday as day 1 (1..7); the one-letter Korean name 일 월 화 수 목 금 토.
int weekday_sun1(QDate d);
QString weekday_ko(QDate d);

}  // namespace kv
