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
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

bool is_numeric_type(char t) { return t == 'N' || t == 'F' || t == 'Y' || t == 'B' || t == 'I'; }

bool is_numeric_mask(const QString& mask)
{
    static const QRegularExpression numeric(QStringLiteral("^9+(?:\\.9+)?$|^\\.9+$"));
    return numeric.match(mask).hasMatch();
}

int mask_decimals(const QString& mask)
{
    const int dot = int(mask.indexOf(QLatin1Char('.')));
    return dot < 0 ? 0 : int(mask.size()) - dot - 1;
}

NumberShape number_shape(const QString& mask, const FieldDef* field)
{
    NumberShape s;
    if (is_numeric_mask(mask)) {
        s.decimals = mask_decimals(mask);
        s.whole = int(mask.size()) - (s.decimals > 0 ? s.decimals + 1 : 0);
    }
    if (field && is_numeric_type(field->type)) {
        NumberShape f;
        switch (field->type) {
            case 'I':
                f = {11, 0};
                break;
            case 'Y':
                f = {15, 4};
                break;
            case 'B':
                f = {20, field->decimals};
                break;
            default:
                f.decimals = field->decimals;
                f.whole = field->width - (field->decimals > 0 ? field->decimals + 1 : 0);
        }
        s.whole = std::min(s.whole, std::max(f.whole, 1));
        s.decimals = std::min(s.decimals, f.decimals);
    } else if (field && field->type == 'C') {
        s.whole = std::min(s.whole, field->width);
    }
    return s;
}

NumberCheck check_number(QString& text, const NumberShape& shape)
{
    // A comma right after a digit of the whole part separates digit groups: it goes.
    const int point = int(text.indexOf(QLatin1Char('.')));
    for (int i = int(text.size()) - 1; i > 0; --i)
        if (text[i] == QLatin1Char(',') && (point < 0 || i < point) && text[i - 1].isDigit())
            text.remove(i, 1);
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)([0-9]*)(?:(\\.)([0-9]*))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return NumberCheck::NotNumber;
    const qsizetype whole = m.captured(1).size() + m.captured(2).size();
    const bool has_point = !m.captured(3).isEmpty();
    const qsizetype decimals = m.captured(4).size();
    if (whole > shape.whole || decimals > shape.decimals || (has_point && shape.decimals == 0))
        return NumberCheck::TooWide;
    if (m.captured(2).isEmpty() && decimals == 0 && (has_point || !m.captured(1).isEmpty()))
        return NumberCheck::Partial;
    return NumberCheck::Fits;
}

QString field_text(const Value& v, char type, int decimals)
{
    if (is_numeric_type(type)) {
        if (v.is_null()) return QString();
        QString t = num_fixed(v.to_number(), type == 'I' ? 0 : decimals);
        // A negative zero, or a small negative shown as zero, is shown as zero.
        static const QRegularExpression zero(QStringLiteral("^-[0.]+$"));
        if (zero.match(t).hasMatch()) t.remove(0, 1);
        return t;
    }
    switch (type) {
        case 'D':
        case 'T':
            return v.to_date().isValid() ? date_ansi(v.to_date()) : QString();
        case 'L':
            return v.to_bool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
        default: {
            QString t = v.to_text();
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            return t;
        }
    }
}

Value typed_number(const QString& text)
{
    if (text.trimmed().isEmpty()) return Value();
    return Value(text_value(text) + 0.0);
}

namespace {

class NumberValidator : public QValidator {
public:
    NumberValidator(NumberShape shape, QObject* parent) : QValidator(parent), shape_(shape) {}
    State validate(QString& input, int& pos) const override
    {
        QString t = input;
        const NumberCheck c = check_number(t, shape_);
        if (c == NumberCheck::NotNumber || c == NumberCheck::TooWide) return Invalid;
        pos -= int(input.size() - t.size());  // the dropped commas stood before the caret
        pos = std::clamp(pos, 0, int(t.size()));
        input = t;
        return c == NumberCheck::Partial ? Intermediate : Acceptable;
    }

private:
    NumberShape shape_;
};

// A text field takes no more than its width in 949 bytes, so nothing typed is cut later.
class ByteWidthValidator : public QValidator {
public:
    ByteWidthValidator(int bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}
    State validate(QString& input, int&) const override
    {
        return cp949_len(input) <= bytes_ ? Acceptable : Invalid;
    }

private:
    int bytes_;
};

QString shortened(const QString& t)
{
    const QString one = t.simplified();
    return one.size() <= 24 ? one : one.left(21) + QStringLiteral("...");
}

}  // namespace

// ---- InputBox ----

InputBox::InputBox(QWidget* parent, const QString& mask) : QLineEdit(parent) { set_mask(mask); }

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

void apply_input_rule(QLineEdit* box, const QString& mask, const FieldDef* field)
{
    delete box->validator();
    box->setValidator(nullptr);
    box->setInputMask(QString());
    box->setMaxLength(32767);
    static const QRegularExpression all_x(QStringLiteral("^X+$"));
    if (!mask.isEmpty() && !is_numeric_mask(mask) && !all_x.match(mask).hasMatch()) {
        // Literals between the digit and character positions: a fixed pattern.
        QString qt;
        for (QChar ch : mask) {
            if (ch == QLatin1Char('9'))
                qt += QLatin1Char('0');
            else if (ch == QLatin1Char('X'))
                qt += QLatin1Char('x');
            else
                qt += QLatin1Char('\\') + ch;
        }
        box->setInputMask(qt);
        return;
    }
    if ((field && is_numeric_type(field->type)) || is_numeric_mask(mask)) {
        box->setValidator(new NumberValidator(number_shape(mask, field), box));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    if (!mask.isEmpty()) box->setMaxLength(int(mask.size()));
    if (field && field->type == 'C') box->setValidator(new ByteWidthValidator(field->width, box));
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
    const QString piece = pasted.trimmed();
    QString result = text();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    result.replace(at, hasSelectedText() ? int(selectedText().size()) : 0, piece);
    const NumberShape shape = number_shape(mask_, has_field_ ? &field_ : nullptr);
    switch (check_number(result, shape)) {
        case NumberCheck::NotNumber:
            messages().warn(QStringLiteral("붙여넣은 \"%1\"은(는) 숫자가 아닙니다.\r"
                                           "숫자와 앞의 부호 하나, 소수점 하나만 넣을 수 있습니다.")
                                .arg(shortened(pasted)));
            return;
        case NumberCheck::TooWide:
            messages().warn(QStringLiteral("붙여넣은 \"%1\"은(는) 이 칸에 들어가지 않습니다.\r"
                                           "소수점 앞 %2자리(부호 포함), 소수 %3자리까지 넣을 수 있습니다.")
                                .arg(shortened(pasted))
                                .arg(shape.whole)
                                .arg(shape.decimals));
            return;
        default:
            insert(piece);
    }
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

double MaskEdit::number() const { return text_value(text()) + 0.0; }

void MaskEdit::set_number(double v) { setText(num_fixed(v, mask_decimals(mask()))); }

void MaskEdit::leave()
{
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
    setText(field_text(c->get(pos), f.type, dec));
}

void BoundEdit::write()
{
    Cursor* c = cursor();
    // A number without a row stores nothing: the screens never create rows here.
    if (!c || c->eof() || c->bof() || c->count_visible() == 0) return;
    const int pos = c->structure().position(field_);
    if (pos == 0) return;
    const FieldDef& f = c->structure().field(pos);
    Value v;
    if (is_numeric_type(f.type))
        v = typed_number(text());
    else if (f.type == 'D' || f.type == 'T')
        v = text().trimmed().isEmpty() ? Value::blank_date() : Value(parse_date(text()));
    else
        v = Value(text());
    const Value old = c->get(pos);
    if (is_numeric_type(f.type)
            ? old.is_null() == v.is_null() &&
                  round_half_away(old.to_number(), f.decimals) == round_half_away(v.to_number(), f.decimals)
            : old == v)
        return;
    c->set(pos, v);
}

}  // namespace kv
