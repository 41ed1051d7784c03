#pragma once
// Helpers shared by the physical tests of aggregates (not part of the contract).
#include <QString>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "calc/aggregate/physical.h"

namespace kv::aggregate::detail {

using Opt = std::optional<double>;

inline double rd(const Record& r, const QString& f) { return binder::reading(r, f); }
inline double rnd(double v, int d) { return round_half_away(v, d); }
// a / b, or none when b is 0.
inline Opt quotient(double a, double b)
{
    if (b == 0) return std::nullopt;
    return a / b;
}
inline Value stored(Opt v) { return v ? Value(*v) : Value(); }
// A result as text `w` wide with `d` decimals; blanks when there is none.
inline QString text(Opt v, int w, int d) { return v ? num_to_text(*v, w, d) : QString(w, u' '); }
// The mean of a quantity: portion 1 alone when portion 2 has none, else the average.
inline Opt mean(Opt a, Opt b)
{
    if (!a) return std::nullopt;
    if (!b) return a;
    return (*a + *b) / 2;
}
inline Opt difference(Opt a, Opt b, int d)
{
    if (!a || !b) return std::nullopt;
    return rnd(std::fabs(*a - *b), d);
}
inline bool same(double a, double b, int d) { return rnd(a, d) == rnd(b, d); }

}  // namespace kv::aggregate::detail
