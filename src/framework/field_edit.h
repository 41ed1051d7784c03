#pragma once
// A text box bound to a field of the current row of a work area (area 1, the screen's
// document, unless told otherwise). Entering it selects its whole content; leaving it
// writes what was typed into the field and, as a rule, runs the screen's 화면계산표시.
#include <functional>

#include "base/value.h"
#include "framework/binding.h"
#include "framework/input_box.h"

namespace kv {

class Cursor;

// What can be typed follows the framework's input rule (input_box.h).
class FieldEdit : public InputBox, public Bound {
    Q_OBJECT
public:
    // `field` of work area `area` (1: the screen's document table), with an optional mask.
    FieldEdit(const QString& field, QWidget* parent, int area = 1, const QString& mask = {});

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
    // Writes what was typed into the field and runs nothing else: the screen's own part is
    // gone, with all that leaving would run. Nothing is written into another screen's
    // document, nor a text the field would refuse.
    void store_typed();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void restore_held() override { refresh(); }
    Cursor* cursor() const;

private:
    QString field_;
    int area_ = 1;
    bool writes_ = true;
    bool recomputes_ = true;
    bool left_ = true;
    std::function<void()> on_valid_;
};

}  // namespace kv
