#pragma once
// Reading a mix-basis document's numbers for the calculations and showing their results.
#include <QString>

#include "calc/basis/basis_num.h"
#include "table/table.h"

namespace kv {

// A number of the current row: missing when the field holds none (never typed); a text
// field gives the number its text begins with.
basis::Num num(const Cursor& c, const QString& field);
inline basis::Num num(const Cursor& c, const char* field) { return num(c, QString::fromLatin1(field)); }
// A result shown with `decimals` places; blank when missing.
QString fixed(const basis::Num& v, int decimals);
// A field of the current row as a form shows it: a number with the field's decimals (blank
// when it holds none), a date yyyy.mm.dd, a text without its trailing blanks.
QString field_shown(const Cursor& c, const QString& field);

}  // namespace kv

namespace kv {

// The document numbered `docuno` of the mix-basis table `table` (the trial this document
// builds on), opened a second time in work area 10 and read afresh; null when there is none.
// Area 1 is selected again afterwards.
Cursor* linked_document(const QString& table, const QString& docuno);

}  // namespace kv
