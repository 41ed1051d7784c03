#pragma once
// A layout's records shown read-only: what the print dialog offers on a right click in
// place of a layout designer.
#include <QString>

class QWidget;

namespace kv {

// Shows the records of the layout file (type, code, expression, position, size) and waits
// until the window is closed. Throws kv::Error when the layout cannot be read.
void show_layout_records(const QString& layout_file, QWidget* parent = nullptr);

}  // namespace kv
