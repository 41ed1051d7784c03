#pragma once
// A text box bound to a field of the current row of a work area (area 1, the screen's
// document, unless told otherwise). Entering it selects its whole content; leaving it
// writes what was typed into the field and, as a rule, runs the screen's 화면계산표시.
#include <QLineEdit>
#include <functional>

#include "base/value.h"
#include "framework/binding.h"

namespace kv {

class Cursor;

class FieldEdit : public QLineEdit, public Bound {
    Q_OBJECT
public:
    // `field` of work area `area` (1: the screen's document table).
    FieldEdit(const QString& field, QWidget* parent, int area = 1);

    QString field() const { return field_; }
    void refresh() override;

    // What leaving the box does after the field is written: the screen's 화면계산표시
    // unless replaced, or nothing once recomputing is turned off.
    void set_on_valid(std::function<void()> fn) { on_valid_ = std::move(fn); }
    void set_recomputes(bool r) { recomputes_ = r; }
    // Leaving writes the field (true by default); a box of its own logic turns it off.
    void set_writes(bool w) { writes_ = w; }

    // The Valid of the box, as leaving it runs it (tests call it after typing).
    void leave();
    // The value the text stands for, in the field's type.
    Value typed_value() const;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    Cursor* cursor() const;

private:
    QString field_;
    int area_ = 1;
    bool writes_ = true;
    bool recomputes_ = true;
    bool left_ = true;
    std::function<void()> on_valid_;
};

// The text a field value is shown as in a box (dates yyyy.mm.dd, numbers with the
// field's decimals, texts without trailing blanks).
QString field_text(const Value& v, char type, int decimals);

}  // namespace kv
