#pragma once
// Mix numbers partition every mix-design table through the text field MSX.
#include <QString>
#include <optional>

namespace kv {

// The number a stored MSX text stands for: its numeric value ("01" is 1), or nothing for
// an empty text, which belongs to no number.
std::optional<double> mix_number_of(const QString& msx_field);
// True when a row whose MSX holds `msx_field` belongs to mix number `number`.
bool belongs_to_mix(const QString& msx_field, double number);
// A mix number typed by a user or taken from a list, as a whole number lo..hi; nothing for
// anything else ("", "0", "3a", "1.5", "21"). Only a parsed number may reach a filter or a
// file name.
std::optional<int> parse_mix_number(const QString& typed, int lo = 1, int hi = 20);

}  // namespace kv
