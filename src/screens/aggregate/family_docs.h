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
