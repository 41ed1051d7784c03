#pragma once
// The rules of bringing an older per-folder installation into the databases and of the
// table-structure tools: pure functions over names, numbers and field lists.
//
// What a caller supplies and does with the results:
//   progress_text(i, n)        the progress line of the i-th of n tables being copied
//   is_plain_table_name(name)  a table or file name taken from a listing or a work table is
//                              used only when it is a plain name (letters, digits, '_'); the
//                              caller also checks that the path it resolves to lies in its
//                              folder
//   mix_file_name(t, n)        the older file of table t for mix number n (DEWCIP1, MDESIGN12)
//   older_slump(t, f, v)       the value an older per-number file's field f of table t is
//                              stored with: the slumps of MDESIGN (SLMP) and MIXDATA (PSL)
//                              below 25 are in cm and become mm
//   rebuilt_fields(...)        the structure a rebuild gives a table; the caller creates the
//                              table anew with it and carries every row across
#include <QList>
#include <QString>

#include "base/value.h"

namespace kv::conversion {

struct Field {
    QString name;
    char type = 'C';
    int width = 0;
    int decimals = 0;
    bool operator==(const Field&) const = default;
};

// " (작업 진행율:" the percentage i / n x 100 rounded to a whole number, right-aligned in
// four characters, "%)".
QString progress_text(int i, int n);
// Written one row below the last progress line of a folder.
inline const QString kCopyDone = QStringLiteral(" 파일입력 완료");

bool is_plain_table_name(const QString& name);

QString mix_file_name(const QString& table, int number);
// Mix numbers 1 to 99.
inline constexpr int kMixNumbers = 99;

Value older_slump(const QString& table, const QString& field, const Value& v);

// The structure of `table` after the rebuild: the fields whose name begins with `narrowed`
// (trimmed, upper case) take width 3 (numbers also 0 decimals; other types as they are);
// every field whose name begins with TYPE takes width 13; BAEHAPSU without any of its four
// ratio fields gains SANGCE1 N(3), SANGWC1, SANGWC_1, SANGWC_2 N(4,1) at the end. An empty
// `narrowed` narrows nothing (every name begins with the empty text).
QList<Field> rebuilt_fields(const QString& table, const QList<Field>& fields, const QString& narrowed);

}  // namespace kv::conversion
