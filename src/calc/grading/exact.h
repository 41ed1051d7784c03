#pragma once
#include <QString>

#include "base/numtext.h"

// Internal to the grading calculations.
namespace kv::grading::detail {

// Readings carry at most a few decimals, so a quotient or sum of them that lands on a
// rounding half is a true half; settling the binary noise first (to nine places, far
// below any figure shown) keeps 3/80*100 from rounding as 3.7499999... instead of 3.75.
inline double settle(double v) { return round_half_away(v, 9); }

inline double round_exact(double v, int decimals) { return round_half_away(settle(v), decimals); }

inline QString text_exact(double v, int width, int decimals)
{
    return num_to_text(settle(v), width, decimals);
}

}  // namespace kv::grading::detail
