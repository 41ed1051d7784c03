#pragma once
#include <QString>
#include <optional>

namespace kv {

// The one rounding of the system: half away from zero on the decimal value the arithmetic
// means, not on the binary double. That value is the double's shortest decimal digits taken
// to 15 significant digits, so round_half_away(2.675, 2) is 2.68, 37 / 2000 * 100 (the double
// 1.84999...) to one decimal is 1.9, (208.01 - 200) / 200 * 100 to two is 4.01, and
// round_half_away(-2.5, 0) is -3.
double round_half_away(double v, int decimals);

// The decimal value a computed double means (15 significant digits), as a double: a sum or
// quotient kept for later comparison or rounding, without the noise of its binary form.
double decimal_value(double v);

// The widest field a table or a DBF file holds: no text is built wider.
constexpr int kWidestField = 254;

// Number to fixed-width text: right-aligned in `width`, `decimals` places, rounded as
// round_half_away rounds; when it does not fit, fewer decimals; when even the integer part does
// not fit, `width` asterisks. A width or decimals beyond kWidestField throws kv::Error.
QString num_to_text(double v, int width = 10, int decimals = 0);

// Number to text with exactly `decimals` places (none when 0 or less), rounded as
// round_half_away rounds, without padding ("-1.9", "0.80", "12"); no "-0".
QString num_fixed(double v, int decimals);

// Numeric value of a text: its leading number after leading blanks ("01" = 1,
// "25mm" = 25, "-5" = -5, " 3.5x" = 3.5, "***" = 0, "" = 0).
double text_value(const QString& text);
// The value of a text that is a number and nothing else: blanks around it, one sign, digits
// and at most one point ("12", "-0.5", " 3. ", ".5"). Anything else has none ("", "-",
// "2,5", "abc", "1e1", "12.5.3", "25mm"): a text is never taken for another number.
std::optional<double> strict_number(const QString& text);

// Shortest decimal form of a number that reads back to the same double, without
// exponent ("0.1", "12", "-3.25").
QString num_plain(double v);

// The texts' plain "equals": `left` equals every `right` it begins with; an empty `right`
// matches everything. Trailing blanks of `right` count.
bool text_begins(const QString& left, const QString& right);
// Trimmed exact equality ("YNASATEST1" is not "YNASATEST10").
bool text_exact(const QString& a, const QString& b);

// A number as it reads back from its printed field: num_to_text(v, width, decimals) read by
// text_value, so a field of asterisks reads 0. A printed chain of arithmetic computes each
// step from the figures its earlier steps show.
double shown_value(double v, int width, int decimals = 0);

}  // namespace kv
