#pragma once
// Boxes bound to fields of a table's current row: each shows the field and stores its value
// when it is left. Number boxes refuse any text that is not dial text, with a message, and
// show the stored value again.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "table/table.h"

namespace kv::phone {

class PhoneBookWindow;

// Entering the box selects its whole content.
void select_on_entry(QLineEdit* box);

class Binder {
public:
    Binder(PhoneBookWindow& w, std::function<Cursor&()> cursor) : w_(w), cursor_(std::move(cursor)) {}
    // `stored` runs after the box's value was written.
    void text(QLineEdit* box, const QString& field, bool dial_number = false,
              std::function<void()> stored = {});
    void memo(QPlainTextEdit* box, const QString& field);
    void check(QCheckBox* box, const QString& field);
    // Shows the current row (empty boxes at the end of the table).
    void refresh();

private:
    PhoneBookWindow& w_;
    std::function<Cursor&()> cursor_;
    std::vector<std::function<void()>> loads_;
};

}  // namespace kv::phone
