#pragma once
// The one input rule of every box and grid cell that takes a value from the keyboard. A
// box's shape comes from its mask and from the field it writes, whichever is narrower:
//   - a number takes digits, one leading sign and one decimal point, no more characters
//     before the point than the field (or the mask) has places for, sign included, and no
//     more decimals; a comma may separate groups of three digits of the whole part
//     ("12,500" is 12500) and counts no place. Any other character is refused at the
//     keyboard; pasted text that is not such a number is refused with a message, the box
//     keeping what it held. A box left with only the beginning of a number ("4,5", "-")
//     says so and shows again what it held: what is shown is what is stored;
//   - a text takes no more than its field's width in code page 949 bytes (or the mask's
//     length of X);
//   - a mask with literals between its positions is a fixed pattern.
// Mask letters: "9" a digit, "." the decimal point, "X" any character.
// The boxes themselves are the framework's (framework/input_box.h); the grids of the shell
// use the cell delegate below.
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

#include "base/value.h"
#include "table/table.h"

class QLineEdit;

namespace kv {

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
    Partial,    // a beginning of one: "-", ".", "-.", "4,5" (a digit group not yet whole)
    NotNumber,  // anything but digits, one leading sign, one point and group commas
    TooWide,    // a number with more places than the shape has
};

// Checks a typed or pasted text against a shape.
NumberCheck check_number(const QString& text, const NumberShape& shape);
// The number a text that fits stands for, without its group commas and blanks ("12,500"
// gives "12500").
QString plain_number(const QString& text);

// What the text of a box or a grid cell writes into field `f` (shaped by `mask`, which may
// be empty): a number for a numeric field, the plain number for a text field that a numeric
// mask shapes, a date for a date field, a logical for a logical one, else the text as it
// stands. A text that is not a number the shape holds gives nothing, and `refusal` (when
// given) says why in the user's words.
std::optional<Value> typed_field_value(const QString& text, const FieldDef& f, const QString& mask = {},
                                       QString* refusal = nullptr);
// The same, telling the user when the text is refused.
std::optional<Value> accept_typed(const QString& text, const FieldDef& f, const QString& mask = {});
// What an emptied numeric box writes into its field: an empty number (no reading), which
// the tables keep apart from a typed 0.
Value emptied_number(const FieldDef& f);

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

// Why a numeric text is refused, in the user's words (`what` "붙여넣은" gives "붙여넣은
// "4,5"은(는) 숫자가 아닙니다..."), naming `shown` (default: the text); empty when it fits.
QString number_refusal(const QString& what, const QString& text, const NumberShape& shape,
                       const QString& shown = QString());

// Puts a plain line box under the input rule of `mask` and `field` (either may be empty).
void apply_input_rule(QLineEdit* box, const QString& mask, const FieldDef* field);

// Pastes `pasted` at the caret of a numeric box of `shape`, as Ctrl+V does: only a number
// the box then holds goes in; otherwise the user is told why and the box keeps its text.
void paste_number(QLineEdit* box, const QString& pasted, const NumberShape& shape);

// A grid's cell editor under the input rule of the field `field_of` gives for a cell
// (nothing: a plain text).
QStyledItemDelegate* rule_cell_delegate(std::function<std::optional<FieldDef>(const QModelIndex&)> field_of,
                                        QObject* parent);

}  // namespace kv
