/*
 * Solves the normal equations by determinants; D shrinks to zero as the x values coincide.
 */
#include "calc/design/least_squares.h"

namespace kv::design {

std::optional<LineFit> fit_line(int n, double sxx, double sx, double sxy, double sy)
{
    const double D = n * sxx - sx * sx;
    if (n < 2 || D == 0) return std::nullopt;
    return LineFit{(sxx * sy - sx * sxy) / D, (n * sxy - sx * sy) / D, D};
}

}  // namespace kv::design
