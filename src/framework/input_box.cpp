#include "framework/input_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "framework/quiet_accessibility.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

void show_line_text(QLineEdit* box, const QString& t)
{
    if (box->text() == t)
        box->setModified(false);
    else
        box->setText(t);
}

// ---- InputBox ----

InputBox::InputBox(QWidget* parent, const QString& mask) : QLineEdit(parent)
{
    quiet_accessibility();
    set_mask(mask);
}

InputBox::InputBox(QWidget* parent, const QString& mask, RuleLater) : QLineEdit(parent), mask_(mask)
{
    quiet_accessibility();
}

void InputBox::set_mask(const QString& mask)
{
    mask_ = mask;
    apply_rule();
}

void InputBox::set_field_def(const FieldDef& f)
{
    if (has_field_ && f.type == field_.type && f.width == field_.width && f.decimals == field_.decimals)
        return;
    has_field_ = true;
    field_ = f;
    apply_rule();
}

bool InputBox::is_numeric() const
{
    return has_field_ ? is_numeric_type(field_.type) : is_numeric_mask(mask_);
}

void apply_input_mask(QLineEdit* box, const QString& mask)
{
    if (auto* input = qobject_cast<InputBox*>(box))
        input->set_mask(mask);
    else
        apply_input_rule(box, mask, nullptr);
}

void InputBox::apply_rule() { apply_input_rule(this, mask_, has_field_ ? &field_ : nullptr); }

void InputBox::paste_text(const QString& pasted)
{
    if (!is_numeric() && !is_numeric_mask(mask_)) {
        insert(pasted);
        return;
    }
    paste_number(this, pasted, number_shape(mask_, field_def()));
}

bool InputBox::accept_text()
{
    if (!is_numeric() && !is_numeric_mask(mask_)) return true;
    const QString why = number_refusal(QStringLiteral("넣은"), text(), number_shape(mask_, field_def()));
    if (!why.isEmpty()) {
        messages().warn(why);
        restore_held();
        return false;
    }
    // The number is shown as it is stored: without its group commas.
    if (text().contains(QLatin1Char(','))) {
        const bool typed = isModified();
        setText(plain_number(text()));
        setModified(typed);
    }
    return true;
}

void InputBox::restore_held() { setText(held_); }

void InputBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    held_ = text();
}

void InputBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A pop-up or another window takes the focus for a moment: the entry goes on after it.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    // Only what was typed is checked: the text the box showed when it was entered is the
    // field's own value (shown at the field's decimals, which a mask may not allow).
    if (checks_on_leave_ && !isReadOnly() && text() != held_) accept_text();
}

void InputBox::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
        paste_text(QApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void InputBox::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste")) continue;
        a->disconnect();
        connect(a, &QAction::triggered, this, [this] { paste_text(QApplication::clipboard()->text()); });
    }
    menu->exec(e->globalPos());
    delete menu;
}

// ---- MaskEdit ----

MaskEdit::MaskEdit(const QString& mask, QWidget* parent) : InputBox(parent, mask) {}

double MaskEdit::number() const
{
    const std::optional<double> v = strict_number(plain_number(text()));
    return v ? *v + 0.0 : 0.0;
}

void MaskEdit::set_number(double v) { setText(num_fixed(v, mask_decimals(mask()))); }

void MaskEdit::leave()
{
    if (!accept_text()) return;
    if (on_leave_) guarded(QString(), [this] { on_leave_(); });
}

void MaskEdit::focusInEvent(QFocusEvent* e)
{
    InputBox::focusInEvent(e);
    if (selects_on_entry) QTimer::singleShot(0, this, [this] { selectAll(); });
}

void MaskEdit::focusOutEvent(QFocusEvent* e)
{
    InputBox::focusOutEvent(e);
    leave();
}

// ---- BoundEdit ----

BoundEdit::BoundEdit(int area, const QString& field, const QString& mask, QWidget* parent)
    : MaskEdit(mask, parent), area_(area), field_(field.toUpper())
{
    setObjectName(field_);
    set_on_leave([this] { write(); });
}

Cursor* BoundEdit::cursor() const
{
    if (cursor_fn) return cursor_fn();
    if (!has_shell()) return nullptr;
    return shell().areas.area(area_);
}

void BoundEdit::refresh()
{
    Cursor* c = cursor();
    if (!c || c->eof() || c->bof() || c->count_visible() == 0) {
        clear();
        return;
    }
    const int pos = c->structure().position(field_);
    if (pos == 0) {
        clear();
        return;
    }
    const FieldDef& f = c->structure().field(pos);
    set_field_def(f);
    const int dec = mask().isEmpty() || !is_numeric_type(f.type) ? f.decimals : mask_decimals(mask());
    show_line_text(this, field_text(c->get(pos), f.type, dec));
}

void BoundEdit::write()
{
    Cursor* c = cursor();
    // A number without a row stores nothing: the screens never create rows here.
    if (!c || c->eof() || c->bof() || c->count_visible() == 0) return;
    const int pos = c->structure().position(field_);
    if (pos == 0) return;
    const FieldDef& f = c->structure().field(pos);
    const std::optional<Value> typed = accept_typed(text(), f, mask());
    if (!typed) {
        refresh();
        return;
    }
    const Value& v = *typed;
    const Value old = c->get(pos);
    if (is_numeric_type(f.type)
            ? old.is_null() == v.is_null() &&
                  round_half_away(old.to_number(), f.decimals) == round_half_away(v.to_number(), f.decimals)
            : old == v)
        return;
    c->set(pos, v);
}

}  // namespace kv
