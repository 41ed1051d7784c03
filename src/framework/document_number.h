#pragma once
// Document numbers: the creation date as yyyymmdd and a two-digit serial of the day.
#include <QDate>
#include <QString>
#include <optional>

#include "table/table.h"

namespace kv {

// The serial of a number: its last two characters read as a number; where they read as a
// negative number (a hyphen and a digit) only the last character is read.
int docuno_serial(const QString& docuno);

// The number of a new document of `today` in the table of `c`: today's date and the serial
// after the highest serial that today's documents carry. Every row counts that this PC
// sees (its own buffered rows, and the committed rows, also those a filter hides) unless
// it is marked deleted, so the number never repeats one in use. Empty when today already
// has a document with serial 99: the number has room for 99 documents a day.
// The record pointer of `c` is left where it was.
std::optional<QString> next_document_number(Cursor& c, QDate today);

// Goes to the first visible row, in the current order, whose DOCUNO has the numeric value
// `value`, or to the end of the table. Looked up through the index on that value.
bool locate_number_value(Cursor& c, double value);
// Goes to the first visible row whose DOCUNO, without the blanks around it, is `number`
// without them, or to the end of the table. Looked up through the number indexes.
bool locate_number(Cursor& c, const QString& number);

// The message shown when a day is full.
QString day_full_message(QDate today);

// Whether `text` is a well-formed number: eight digits of a real date and a serial 01..99.
bool valid_document_number(const QString& text);

// Calls `fn` with every visible row of `c` (deleted and filtered rows hidden) in the
// current order, without moving the record pointer; fn reads the row through the cursor
// it is given. Fast: the rows are read by one scan.
void for_each_row(Cursor& c, const std::function<void(const Cursor& row)>& fn);

}  // namespace kv
