#pragma once
// The least-squares line y = A + B x through n points, from the sums of the points: Σx², Σx,
// Σxy and Σy. The design screens fit strength against C/W or B/W with it, each taking its
// sums as its document rounds them. Pure.
#include <optional>

namespace kv::design {

struct LineFit {
    double A = 0, B = 0;
    double D = 0;  // n Σx² − (Σx)²
};
// None when D is 0 (all x equal, or fewer than two points).
std::optional<LineFit> fit_line(int n, double sxx, double sx, double sxy, double sy);

}  // namespace kv::design
