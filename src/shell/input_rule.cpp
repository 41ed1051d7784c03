/*
 * Decides what a box accepts from its mask and its table field, and converts between typed text
 * and stored values. number_shape merges mask and field into one limit, and check_number judges a
 * text against it for every path: the validator while typing, paste_number for a paste, and
 * typed_field_value when the entry is taken. The validator lets an unfinished number stand, while
 * the other two refuse it through number_refusal. apply_input_rule sets a box up, and the cell
 * delegate creates editors that follow the same rule.
 */
#include "shell/input_rule.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "shell/messages.h"

namespace kv {

bool is_numeric_type(char t) { return t == 'N' || t == 'F' || t == 'Y' || t == 'B' || t == 'I'; }

bool is_numeric_mask(const QString& mask)
{
    // Nines, then a point and nines, or only the point and nines ("999", "99.9", ".99"). Every
    // box asks this several times while it is built, so it is tested without a pattern.
    const auto nines = [&mask](qsizetype from, qsizetype to) {
        // An empty run is no run of nines, which rules out an empty mask, a lone point and "99.".
        if (from >= to) return false;
        for (qsizetype i = from; i < to; ++i)
            if (mask[i] != QLatin1Char('9')) return false;
        return true;
    };
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    if (dot < 0) return nines(0, mask.size());
    // A second point fails as well, because it falls within the run after the first.
    return (dot == 0 || nines(0, dot)) && nines(dot + 1, mask.size());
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
        // The point takes one position of the mask: "99.9" gives 2 whole and 1 decimal, "999"
        // gives 3 and 0.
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
                // The field's width includes its point: width 8 with 2 decimals leaves 5 places
                // for the whole part, the sign among them.
                f.whole = field->width - (field->decimals > 0 ? field->decimals + 1 : 0);
        }
        // The narrower of mask and field wins, for each part on its own: mask "99999.9" on a field
        // of width 6 with 2 decimals gives 3 whole and 1 decimal. The floor of 1 keeps room for a
        // digit when the decimals use up the field's width.
        s.whole = std::min(s.whole, std::max(f.whole, 1));
        s.decimals = std::min(s.decimals, f.decimals);
    } else if (field && field->type == 'C') {
        // A text field limits only the whole part here; the decimals stay as the mask set them.
        s.whole = std::min(s.whole, field->width);
    }
    return s;
}

NumberCheck check_number(const QString& text, const NumberShape& shape)
{
    // Each part is optional, so an empty or blank text matches too and ends as Fits: emptying a
    // box is allowed.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)([0-9,]*)(?:(\\.)([0-9]*))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return NumberCheck::NotNumber;
    const QString whole_part = m.captured(2);
    const bool has_point = !m.captured(3).isEmpty();
    const qsizetype decimals = m.captured(4).size();
    // Commas separate groups of three digits after a first group of one to three; the
    // last group may still be being typed, but not once a point follows it.
    bool group_open = false;
    if (whole_part.contains(QLatin1Char(','))) {
        const QStringList groups = whole_part.split(QLatin1Char(','));
        if (groups.first().isEmpty() || groups.first().size() > 3) return NumberCheck::NotNumber;
        for (qsizetype i = 1; i < groups.size(); ++i) {
            const qsizetype n = groups[i].size();
            // "1,2" passes as a group still open, but "12,34,567" is refused because only the last
            // group may be short.
            if (n > 3 || (i + 1 < groups.size() && n != 3)) return NumberCheck::NotNumber;
            if (i + 1 == groups.size() && n < 3) group_open = true;
        }
        if (group_open && has_point) return NumberCheck::NotNumber;
    }
    const qsizetype digits = whole_part.size() - whole_part.count(QLatin1Char(','));
    // The sign uses up a whole place and commas do not: "-1,234" counts as 5.
    const qsizetype whole = m.captured(1).size() + digits;
    // Where no decimals are allowed the point itself is refused, even with no digit after it.
    if (whole > shape.whole || decimals > shape.decimals || (has_point && shape.decimals == 0))
        return NumberCheck::TooWide;
    if (group_open) return NumberCheck::Partial;
    // "-", "." and "-." are only beginnings of a number, whereas "5." already fits.
    if (digits == 0 && decimals == 0 && (has_point || !m.captured(1).isEmpty())) return NumberCheck::Partial;
    return NumberCheck::Fits;
}

QString plain_number(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return t;
}

// Turns a stored value into the text a box shows. A null number gives an empty text rather than a
// zero, and so does an invalid date.
QString field_text(const Value& v, char type, int decimals)
{
    if (is_numeric_type(type)) {
        if (v.is_null()) return QString();
        QString t = num_fixed(v.to_number(), type == 'I' ? 0 : decimals);
        // A negative zero, or a small negative shown as zero, is shown as zero.
        static const QRegularExpression zero(QStringLiteral("^-[0.]+$"));
        // Only a text made up of zeros loses its sign: "-0.00" becomes "0.00", while "-0.01" keeps
        // it.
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

namespace {

class NumberValidator : public QValidator {
public:
    NumberValidator(NumberShape shape, QObject* parent) : QValidator(parent), shape_(shape) {}
    State validate(QString& input, int&) const override
    {
        // Intermediate is what lets a user pass through "-" or "1,2" on the way to a full number;
        // Invalid makes the line box reject the keystroke.
        switch (check_number(input, shape_)) {
            case NumberCheck::Fits:
                return Acceptable;
            case NumberCheck::Partial:
                return Intermediate;
            default:
                return Invalid;
        }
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
        // Hangul takes two bytes in code page 949, so a field of width 10 holds ten Latin letters
        // or five syllables.
        return cp949_len(input) <= bytes_ ? Acceptable : Invalid;
    }

private:
    int bytes_;
};

QString shortened(const QString& t)
{
    // Line breaks and runs of blanks collapse to single blanks, so a pasted block stays on one
    // line of the message; a cut text is 21 characters plus the dots, 24 again.
    const QString one = t.simplified();
    return one.size() <= 24 ? one : one.left(21) + QStringLiteral("...");
}

QString not_a_number(const QString& what, const QString& text)
{
    return QStringLiteral(
               "%1 \"%2\"은(는) 숫자가 아닙니다.\r"
               "숫자와 앞의 부호 하나, 소수점 하나만 넣을 수 있습니다(쉼표는 세 자리마다).")
        .arg(what, shortened(text));
}

QString too_wide(const QString& what, const QString& text, const NumberShape& shape)
{
    return QStringLiteral(
               "%1 \"%2\"은(는) 이 칸에 들어가지 않습니다.\r"
               "소수점 앞 %3자리(부호 포함), 소수 %4자리까지 넣을 수 있습니다.")
        .arg(what, shortened(text))
        .arg(shape.whole)
        .arg(shape.decimals);
}

}  // namespace

// Returns an empty text when the number is accepted, otherwise the message to show. `shown` lets
// the message quote something other than what was checked, as a paste does; when it is null the
// checked text is quoted.
QString number_refusal(const QString& what, const QString& text, const NumberShape& shape,
                       const QString& shown)
{
    const QString said = shown.isNull() ? text : shown;
    switch (check_number(text, shape)) {
        case NumberCheck::Fits:
            return {};
        case NumberCheck::TooWide:
            return too_wide(what, said, shape);
        default:
            return not_a_number(what, said);
    }
}

namespace {

bool takes_number(const QString& mask, const FieldDef* f)
{
    // Either side is enough: a numeric field under any mask, or a numeric mask over a text field.
    return (f && is_numeric_type(f->type)) || is_numeric_mask(mask);
}

}  // namespace

// An emptied numeric box stores a zero, as the field's empty value.
Value emptied_number(const FieldDef&) { return Value(); }

Value typed_number(const QString& text)
{
    if (text.trimmed().isEmpty()) return Value();
    // Adding 0.0 turns a negative zero into a plain one.
    return Value(text_value(text) + 0.0);
}

// Converts an entry to the value for its field. A refused number gives nullopt, with the reason in
// `refusal` if that is not null; dates, logicals and texts are not refused here.
std::optional<Value> typed_field_value(const QString& text, const FieldDef& f, const QString& mask,
                                       QString* refusal)
{
    if (takes_number(mask, &f)) {
        const QString why = number_refusal(QStringLiteral("넣은"), text, number_shape(mask, &f));
        if (!why.isEmpty()) {
            if (refusal) *refusal = why;
            return std::nullopt;
        }
        QString plain = plain_number(text);
        if (!is_numeric_type(f.type)) {  // a text field holding a number; never a minus zero
            // The fallback of 1 stands for "not zero", so a text that strict_number cannot read
            // keeps its sign. "-0.0" is stored as "0.0".
            if (plain.startsWith(QLatin1Char('-')) && strict_number(plain).value_or(1) == 0)
                plain.remove(0, 1);
            return Value(plain);
        }
        // Must come before the conversion: an empty text has passed the check above, but it is an
        // emptied box and not a number to parse.
        if (plain.isEmpty()) return emptied_number(f);
        const std::optional<double> v = strict_number(plain);
        if (!v) {  // a sign or a point alone never reaches here; a digit run beyond a double does
            if (refusal) *refusal = not_a_number(QStringLiteral("넣은"), text);
            return std::nullopt;
        }
        return Value(*v + 0.0);
    }
    switch (f.type) {
        case 'D':
        case 'T':
            return text.trimmed().isEmpty() ? Value::blank_date() : Value(parse_date(text));
        case 'L': {
            const QString t = text.trimmed().toUpper();
            // Anything else, an empty text included, is stored as false.
            return Value(t == QLatin1String(".T.") || t == QLatin1String("T") || t == QLatin1String("Y"));
        }
        default:
            return Value(text);
    }
}

// The user has already been told the reason when this returns nullopt, so a caller need not show a
// message of its own.
std::optional<Value> accept_typed(const QString& text, const FieldDef& f, const QString& mask)
{
    QString why;
    std::optional<Value> v = typed_field_value(text, f, mask, &why);
    if (!v) messages().warn(why);
    return v;
}

namespace {

// Setting a length lays the box's text out again, the costliest step of building a box,
// which a screen of a hundred boxes does twice a box (its mask, then its field). An empty,
// untouched box of that length already is what setting it would leave.
void set_max_length(QLineEdit* box, int n)
{
    if (box->maxLength() == n && box->inputMask().isEmpty() && box->text().isEmpty() && !box->isModified())
        return;
    box->setMaxLength(n);
}

}  // namespace

void apply_input_rule(QLineEdit* box, const QString& mask, const FieldDef* field)
{
    // The rule can be applied to the same box again, so what an earlier call left is removed
    // first. The validators made below are children of the box and would otherwise pile up until
    // it is destroyed.
    delete box->validator();
    box->setValidator(nullptr);
    box->setInputMask(QString());
    // This is the line box's default length; without the reset a shorter limit from an earlier
    // mask would remain.
    set_max_length(box, 32767);
    static const QRegularExpression all_x(QStringLiteral("^X+$"));
    if (!mask.isEmpty() && !is_numeric_mask(mask) && !all_x.match(mask).hasMatch()) {
        // Literals between the digit and character positions: a fixed pattern.
        QString qt;
        // Mask "99-XX" becomes "00\-xx". In Qt's masks 0 and x mark positions that may stay empty,
        // and the backslash keeps a literal from being read as a mask character.
        for (QChar ch : mask) {
            if (ch == QLatin1Char('9'))
                qt += QLatin1Char('0');
            else if (ch == QLatin1Char('X'))
                qt += QLatin1Char('x');
            else
                qt += QLatin1Char('\\') + ch;
        }
        box->setInputMask(qt);
        // The fixed pattern is the whole rule for such a box: it gets neither a validator nor a
        // length of its own.
        return;
    }
    if ((field && is_numeric_type(field->type)) || is_numeric_mask(mask)) {
        box->setValidator(new NumberValidator(number_shape(mask, field), box));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    // Only a mask of X's gets this far. It limits characters while the validator below limits
    // bytes, and both hold: ten X's over a field of width 10 still take only five Hangul
    // syllables.
    if (!mask.isEmpty()) set_max_length(box, int(mask.size()));
    if (field && field->type == 'C') box->setValidator(new ByteWidthValidator(field->width, box));
}

// Checks the text the box would hold after the paste, not the piece alone, and inserts only if
// that fits. With "12" in the box and the cursor at its end, pasting "3,456" is judged as
// "123,456". Leaving it to the validator would drop a bad paste without a word.
void paste_number(QLineEdit* box, const QString& pasted, const NumberShape& shape)
{
    const QString piece = pasted.trimmed();
    QString result = box->text();
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    // Mirrors what insert() does, replacing the selection or else inserting at the cursor, so the
    // text checked is the text that results.
    result.replace(at, box->hasSelectedText() ? int(box->selectedText().size()) : 0, piece);
    // A paste is a whole entry: the beginning of a number ("4,5", "-") is refused as well.
    const QString why = number_refusal(QStringLiteral("붙여넣은"), result, shape, pasted);
    if (why.isEmpty())
        box->insert(piece);
    else
        messages().warn(why);
}

namespace {

// A cell's editor: the line box of the rule, whose paste of a number says why it refuses.
class RuleLine : public QLineEdit {
public:
    RuleLine(QWidget* parent, std::optional<FieldDef> f) : QLineEdit(parent), field_(std::move(f))
    {
        // Reads field_, which the initializer list has already filled; without a field the box
        // takes any text.
        apply_input_rule(this, {}, field_ ? &*field_ : nullptr);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Only a paste by key into a writable numeric cell is handled here; other keys go to the
        // base class and meet the validator. The empty mask gives the same shape the constructor
        // used.
        if (e->matches(QKeySequence::Paste) && field_ && is_numeric_type(field_->type) && !isReadOnly()) {
            paste_number(this, QApplication::clipboard()->text(), number_shape({}, &*field_));
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    std::optional<FieldDef> field_;
};

// Asks field_of for the field each time an editor is opened, so the cells of one view can follow
// different rules.
class RuleCellDelegate : public QStyledItemDelegate {
public:
    RuleCellDelegate(std::function<std::optional<FieldDef>(const QModelIndex&)> field_of, QObject* parent)
        : QStyledItemDelegate(parent), field_of_(std::move(field_of))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // An empty field_of, or one that returns nothing for this cell, gives an editor without a
        // rule.
        auto* line = new RuleLine(parent, field_of_ ? field_of_(index) : std::nullopt);
        line->setFrame(false);
        return line;
    }

private:
    std::function<std::optional<FieldDef>(const QModelIndex&)> field_of_;
};

}  // namespace

// The delegate belongs to `parent`, as Qt objects do; with a null parent the caller must delete
// it.
QStyledItemDelegate* rule_cell_delegate(std::function<std::optional<FieldDef>(const QModelIndex&)> field_of,
                                        QObject* parent)
{
    return new RuleCellDelegate(std::move(field_of), parent);
}

}  // namespace kv
