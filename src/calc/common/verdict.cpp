#include "calc/common/verdict.h"

#include "base/numtext.h"

namespace kv {

bool meets(const VerdictRow& row, double value, double limit, double upper)
{
    if (row.decimals >= 0) {
        value = round_half_away(value, row.decimals);
        limit = round_half_away(limit, row.decimals);
        upper = round_half_away(upper, row.decimals);
    }
    switch (row.bound) {
        case Side::AtLeast:
            return value >= limit;
        case Side::AtMost:
            return value <= limit;
        case Side::Within:
            return limit <= value && value <= upper;
    }
    return false;
}

bool meets(const VerdictRow& row, const std::function<double(const QString&)>& field)
{
    return meets(row, field(row.field), field(row.limit), row.upper.isEmpty() ? 0.0 : field(row.upper));
}

}  // namespace kv
