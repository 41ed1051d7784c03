#pragma once
// The specimen registers' arithmetic and their small decisions. Pure: values in, values out.
//
// Test dates (both registers): a set of specimens made on day d is tested on d + 7 days and
// on d + 28 days; the time of day of a casting date and time does not count. No making date
// gives no test dates.
//
// Register numbers of the shipping register (Gcre): a number of the register begins with the
// day as yyyymmdd; "입력" numbers a new row with today's date followed by a two-digit serial,
// one above the highest serial among the numbers of today that the register holds ("01"
// when it holds none). Past serial 99 there is no number.
//
// The find box: a text beginning with a digit finds the numbers that contain it anywhere; any
// other text finds the names that contain it. An empty text finds nothing.
//
// Deleting rows of the shipping register: a row may go only when it carries the company and
// plant codes of this installation, which every row that this program copied into the
// register bears; rows the shipping side made carry other codes or none.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kv::specimen {

struct TestDates {
    QDate day7;  // invalid when there is no making date
    QDate day28;
};
TestDates test_dates(const QDate& made);

std::optional<QString> next_register_number(const QDate& today, const QStringList& numbers);

bool find_matches(const QString& text, const QString& number, const QString& name);

bool copied_here(const QString& company, const QString& plant, const QString& own_company,
                 const QString& own_plant);

}  // namespace kv::specimen
