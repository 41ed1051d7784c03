#include "calc/mix/mix_number.h"

#include "base/numtext.h"

namespace kv {

std::optional<double> mix_number_of(const QString& msx_field)
{
    if (msx_field.trimmed().isEmpty()) return std::nullopt;
    return text_value(msx_field);
}

bool belongs_to_mix(const QString& msx_field, double number)
{
    const std::optional<double> n = mix_number_of(msx_field);
    return n && *n == number;
}

std::optional<int> parse_mix_number(const QString& typed, int lo, int hi)
{
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 4) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int n = t.toInt();
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

}  // namespace kv
