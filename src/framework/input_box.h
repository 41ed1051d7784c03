#pragma once
// The one input rule of every box that takes a value from the keyboard, and the boxes built
// on it. A box's shape comes from its mask and from the field it writes, whichever is
// narrower:
//   - a number takes digits, one leading sign and one decimal point, no more characters
//     before the point than the field (or the mask) has places for, sign included, and no
//     more decimals; a comma typed between digit groups is dropped ("12,500" is 12500);
//     anything else is refused at the keyboard, and pasted text that is not such a number
//     is refused with a message, the box keeping what it held;
//   - a text takes no more than its field's width in code page 949 bytes (or the mask's
//     length of X);
//   - a mask with literals between its positions is a fixed pattern.
// Mask letters: "9" a digit, "." the decimal point, "X" any character.
#include <QLineEdit>
#include <QString>
#include <functional>

#include "table/table.h"

namespace kv {

class Cursor;

// What a numeric box can hold: `whole` characters before the point (a sign takes one of
// them) and `decimals` after it (0: no point at all).
struct NumberShape {
    int whole = 20;
    int decimals = 10;
};

// The shape of a numeric box from its mask (empty or not numeric: no bound) and from the
// field it writes (null: no bound), the narrower of the two in each part. A field N(w, d)
// holds w characters with the sign and the point, so w - d - 1 before a point (w without
// decimals).
NumberShape number_shape(const QString& mask, const FieldDef* field);

enum class NumberCheck {
    Fits,       // a number the shape holds (or empty)
    Partial,    // a beginning of one: "-", ".", "-."
    NotNumber,  // anything but digits, one leading sign and one point
    TooWide,    // a number with more places than the shape has
};

// Checks a typed or pasted text against a shape; commas between digit groups are taken out
// of `text` first.
NumberCheck check_number(QString& text, const NumberShape& shape);

bool is_numeric_type(char type);
// Whether a mask is all "9" with at most one ".".
bool is_numeric_mask(const QString& mask);
// Decimals of a numeric mask ("99.9" has 1).
int mask_decimals(const QString& mask);

// The text a field value is shown as in a box (dates yyyy.mm.dd, numbers with `decimals`
// places, an empty number blank, texts without trailing blanks).
QString field_text(const Value& v, char type, int decimals);
// The number a numeric box's text stands for; an emptied box is an empty number (no
// reading), which the tables keep apart from a typed 0.
Value typed_number(const QString& text);

// Puts a plain line box under the input rule of `mask` and `field` (either may be empty).
void apply_input_rule(QLineEdit* box, const QString& mask, const FieldDef* field);
// The rule of a mask alone; on an InputBox it keeps the box's field.
void apply_input_mask(QLineEdit* box, const QString& mask);

// A line box under the input rule. Until it knows its field it bounds what is typed by its
// mask alone.
class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr, const QString& mask = {});
    void set_mask(const QString& mask);
    QString mask() const { return mask_; }
    // The field the box writes: its type, width and decimals bound the input from now on.
    void set_field_def(const FieldDef& f);
    bool is_numeric() const;
    // Pastes `text` at the caret, as Ctrl+V and the context menu's paste do: into a numeric
    // box only a number that fits, otherwise the box says why and keeps its text.
    void paste_text(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void apply_rule();
    QString mask_;
    bool has_field_ = false;
    FieldDef field_;
};

// A box with a mask that runs a handler when left and selects its whole content when
// entered (the mix-design screens' boxes).
class MaskEdit : public InputBox {
    Q_OBJECT
public:
    explicit MaskEdit(const QString& mask = {}, QWidget* parent = nullptr);
    // The value typed, as a number.
    double number() const;
    // Sets the text of a number in the mask's decimals.
    void set_number(double v);
    // What leaving the box runs (tests call leave() after typing).
    void set_on_leave(std::function<void()> fn) { on_leave_ = std::move(fn); }
    void leave();
    bool selects_on_entry = true;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    std::function<void()> on_leave_;
};

// A box bound to `field` of the current row of work area `area`, with an optional mask:
// refresh() shows the value, leaving the box writes what was typed into the field (in the
// table's buffer) when it differs from what is stored.
class BoundEdit : public MaskEdit {
    Q_OBJECT
public:
    BoundEdit(int area, const QString& field, const QString& mask, QWidget* parent = nullptr);
    QString field() const { return field_; }
    void refresh();
    void write();
    // When set, the row written is the one this returns (null: nothing is written).
    std::function<Cursor*()> cursor_fn;

private:
    Cursor* cursor() const;
    int area_;
    QString field_;
};

}  // namespace kv
