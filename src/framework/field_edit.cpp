/*
 * Moves text between a box and one field of a work area's current row. refresh fills the box from
 * the row; leave passes what was typed through accept_typed into set_field, then runs on_valid_ or
 * the screen's recompute. left_ spans one visit: gaining focus clears it, and leave or a completed
 * store_typed sets it, so the focus loss that follows does not run the Valid again.
 */
#include "framework/field_edit.h"

#include <QFocusEvent>
#include <QTimer>

#include "base/dates.h"
#include "base/numtext.h"
#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/value_fields.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

FieldEdit::FieldEdit(const QString& field, QWidget* parent, int area, const QString& mask)
    : InputBox(parent, mask, RuleLater{}), field_(field.trimmed().toUpper()), area_(area)
{
    setObjectName(field_);
    // leave sets left_ before focusNextChild moves the focus, so Enter runs the Valid once, not
    // twice.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        leave();
        focusNextChild();
    });
    refresh();
    // The rule waits for refresh, which hands over the field's definition when the field is found.
    apply_pending_rule();
}

Cursor* FieldEdit::cursor() const
{
    if (!has_shell()) return nullptr;
    if (area_ == 1)
        if (BaseForm* f = base_form_of(parentWidget())) return &f->doc();
    return shell().areas.area(area_);
}

void FieldEdit::refresh()
{
    Cursor* c = nullptr;
    // An Error while finding the cursor counts as no cursor: the box is emptied, like one whose
    // field the table lacks (position 0).
    try {
        c = cursor();
    } catch (const Error&) {
    }
    const int pos = c ? c->structure().position(field_) : 0;
    if (!pos) {
        clear();
        return;
    }
    const FieldDef& f = c->structure().field(pos);
    set_field_def(f);
    // A screen refreshes every box after each recompute and most show what they showed:
    // laying the same text out again is the costliest thing a box does.
    const QString t = field_text(c->get(pos), f.type, f.decimals);
    // setText also clears the modified flag; skipping it must do so by hand, since store_typed
    // writes only a modified box.
    if (text() == t)
        setModified(false);
    else
        setText(t);
    setCursorPosition(0);
}

void FieldEdit::leave()
{
    left_ = true;
    guarded(QStringLiteral("%1.Valid").arg(field_), [&] {
        if (!accept_text()) return;
        if (writes_) {
            Cursor* c = cursor();
            const int pos = c ? c->structure().position(field_) : 0;
            if (!c || (pos && (c->eof() || c->is_deleted()))) {
                // No row to keep the value: what the box shows of none was not typed, and
                // anything else is said before the box shows the field again.
                QString shown;
                if (pos) {
                    const FieldDef& f = c->structure().field(pos);
                    shown = field_text(c->get(pos), f.type, f.decimals);
                }
                row_for_typed(c, text() == shown ? QString() : text());
                refresh();
            } else if (pos) {
                const std::optional<Value> v = accept_typed(text(), c->structure().field(pos), mask());
                // A refused text ends the Valid here: the field keeps its value, the box shows it
                // again, and neither on_valid_ nor a recompute runs.
                if (!v) {
                    refresh();
                    return;
                }
                set_field(*c, field_, *v);
            }
        }
        if (on_valid_) {
            on_valid_();
            return;
        }
        if (!recomputes_) return;
        if (BaseForm* f = base_form_of(parentWidget()))
            f->recompute();
        else if (ScreenHooks* h = screen_of(this))
            h->화면계산표시();
    });
}

void FieldEdit::store_typed()
{
    if (left_ || !writes_ || isReadOnly() || !isModified() || !has_shell()) return;
    guarded(QStringLiteral("%1.Valid").arg(field_), [&] {
        Cursor* c = nullptr;
        if (area_ == 1) {
            BaseForm* f = base_form_of(parentWidget());
            if (!f || !f->owns_document_area()) return;
            c = shell().areas.area(1);
        } else {
            c = shell().areas.area(area_);
        }
        const int pos = c && !c->eof() ? c->structure().position(field_) : 0;
        if (!pos) return;
        if (const std::optional<Value> v = accept_typed(text(), c->structure().field(pos), mask()))
            set_field(*c, field_, *v);
        // Set even when accept_typed refused the text; the early returns above leave the visit
        // open.
        left_ = true;
    });
}

void FieldEdit::focusInEvent(QFocusEvent* e)
{
    InputBox::focusInEvent(e);
    left_ = false;
    // After the click that brought the focus, which would place the caret instead.
    QTimer::singleShot(0, this, [this] {
        // The timer fires after the event is handled, when focus may already have moved on.
        if (hasFocus()) selectAll();
    });
}

void FieldEdit::focusOutEvent(QFocusEvent* e)
{
    InputBox::focusOutEvent(e);
    const Qt::FocusReason r = e->reason();
    // Switching windows or opening a popup menu is not leaving: left_ stays false and the typed
    // text waits.
    if (left_ || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
    leave();
}

}  // namespace kv
