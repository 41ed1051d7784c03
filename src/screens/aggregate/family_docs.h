#pragma once
// Pieces the coarse and sand test screens (GRADE25/GRADE5, GTP2/GTP) share word for word.
#include <QHash>
#include <QLabel>
#include <QString>

#include "base/value.h"

class QObject;
class QWidget;

namespace kv {

class Cursor;
class FieldEdit;

namespace aggregate_family {

// The test table `table` of the documents database in work area `n`, on the document
// numbered like `docuno` (read as a number); null when it has none.
Cursor* test_document(const QString& table, int n, double docuno);

// Takes one property of an acceptance report over from its test document `test` (null:
// none of the report's number): the first and second value into `first_field` and
// `second_field`, the standard into each of `standard_fields`. An import never replaces a
// reading with nothing: from no document, or from one that holds no first value, no reading
// is taken and the report keeps what it holds (false); the document's standard is taken
// when it holds one, and one it does not hold leaves the report's standard as it is. Empty
// source names read nothing.
bool take_property(Cursor& report, Cursor* test, const char* first, const char* second, const char* standard,
                   const QString& first_field, const QString& second_field,
                   const QStringList& standard_fields);
// Tells the user which properties were not taken over (nothing when all were).
void tell_not_taken(const QStringList& captions);

// Serves the screen values of `owner` by name from `values` (no indexed names) while the
// owner lives.
void install_named_values(QObject* owner, const QHash<QString, Value>* values);

// The screen's heading: `text`, bold, centred.
QLabel* make_heading(const QString& text, QWidget* parent);

// The field box of `owner` named `name`; null when there is none.
FieldEdit* find_field_edit(const QWidget* owner, const QString& name);

// The decimals a test sheet's box of `mask` shows, which its verdict compares with; a box
// without a mask shows the value as stored (-1).
int shown_decimals(const char* mask);

}  // namespace aggregate_family
}  // namespace kv
