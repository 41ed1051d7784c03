#include "calc/common/con_type.h"

#include <cmath>

#include "base/numtext.h"

namespace kv {

namespace {

// Strengths are stored with at most a few decimals; a float sum may leave dust.
bool is_whole(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

}  // namespace

QString con_type(const QString& gmax, double hcgd, double slmp)
{
    QString strength;
    if (hcgd > 100 && is_whole(hcgd))
        strength = num_to_text(round_half_away(hcgd / 10.0, 0), 4, 0);
    else if (hcgd < 5 || !is_whole(hcgd))
        strength = num_to_text(hcgd, 4, 1);
    else
        strength = num_to_text(hcgd, 4, 0);
    return gmax + QLatin1Char('-') + strength + QLatin1Char('-') + num_to_text(slmp, 3, 0);
}

}  // namespace kv
