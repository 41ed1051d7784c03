#pragma once
// Helpers shared by the physical tests of aggregates (not part of the contract).
#include <QString>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "calc/aggregate/physical.h"
#include "calc/common/verdict.h"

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
// The mean of two optional values: the one that is there, or the average of both.
inline Opt mean_of(Opt a, Opt b)
{
    if (!a) return b;
    if (!b) return a;
    return (*a + *b) / 2;
}
inline Opt difference(Opt a, Opt b, int d)
{
    if (!a || !b) return std::nullopt;
    return rnd(std::fabs(*a - *b), d);
}
inline bool same(double a, double b, int d) { return rnd(a, d) == rnd(b, d); }

// A per-document limit: none while it was never typed. Where the test defines a limit of 0
// (abrasion, soft particles, clay lumps, chloride: every loss or content above it fails) a
// typed 0 is a limit; elsewhere a 0 is a limit not given.
inline Opt limit_of(const Record& r, const QString& f) { return binder::made(r, f); }
inline Opt limit_or_zero(const Record& r, const QString& f) { return binder::typed(r, f); }

// A verdict on a value against a per-document limit: blank without the value, blank with a
// note without the limit. `below` passes only a value under the limit.
inline QString judge(const Opt& v, Opt limit, bool below, int decimals, const QString& what, Outcome& o)
{
    const binder::Words w = binder::good_words();
    if (!v) return w.blank;
    if (!limit) {
        o.notes << what + QStringLiteral(": 기준이 없어 판정하지 않았습니다.");
        return w.blank;
    }
    const bool pass = below ? rnd(*v, decimals) < rnd(*limit, decimals)
                            : meets(VerdictRow{"", "", Side::AtMost, decimals}, *v, *limit);
    return pass ? w.pass : w.fail;
}

}  // namespace kv::aggregate::detail
