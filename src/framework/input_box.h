#pragma once
// The boxes that take a value from the keyboard, every one under the one input rule of
// shell/input_rule.h (what a number, a text and a mask take, what a paste and a box left
// half typed do, what a box's text writes into its field).
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

#include "shell/input_rule.h"
#include "table/table.h"

namespace kv {

// Shows `t` in `box`, as not typed. A screen refreshes every box after each recompute and
// most show what they showed; laying a text out again costs more than anything else a box
// does, so a box that shows `t` already is left as it is.
void show_line_text(QLineEdit* box, const QString& t);

class Cursor;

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
    // What leaving the box checks: a numeric box holding only the beginning of a number
    // says so and shows again what it held (false); one holding a number shows it without
    // group commas. True for every other text.
    bool accept_text();
    // Whether leaving the box checks its text (a grid's cell editor leaves it to the grid).
    void set_checks_on_leave(bool on) { checks_on_leave_ = on; }

protected:
    // A box that learns its field at once: the rule is set up by its first set_field_def(),
    // or by apply_pending_rule() when it has no field, instead of once for the mask alone
    // and again for the field.
    struct RuleLater {};
    InputBox(QWidget* parent, const QString& mask, RuleLater);
    void apply_pending_rule()
    {
        if (!has_field_) apply_rule();
    }
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Shows again what the box held before a refused text: what it held when entered.
    virtual void restore_held();
    // The field the box writes, when it knows it.
    const FieldDef* field_def() const { return has_field_ ? &field_ : nullptr; }

private:
    void apply_rule();
    QString mask_;
    bool has_field_ = false;
    FieldDef field_;
    QString held_;
    bool checks_on_leave_ = true;
};

// A box with a mask that runs a handler when left and selects its whole content when
// entered (the mix-design screens' boxes).
class MaskEdit : public InputBox {
    Q_OBJECT
public:
    explicit MaskEdit(const QString& mask = {}, QWidget* parent = nullptr);
    // The value typed, as a number (0 for a text that is not one).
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

protected:
    void restore_held() override { refresh(); }

private:
    Cursor* cursor() const;
    int area_;
    QString field_;
};

}  // namespace kv
