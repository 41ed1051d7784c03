/*
 * Makes up results of three readings scattered around a target. generate_series() gets a bound,
 * turns it into signed deviations, then shapes each deviation into readings and a mean;
 * edit_point() does the like for one clicked value. Randomness comes only from the Draw passed in,
 * so adding, dropping or reordering a call to it changes the values that follow. The remaining
 * functions map chart clicks to points and summarise a finished series.
 */
#include "calc/spc/generator.h"

#include <cmath>
#include <numeric>

#include "base/numtext.h"

namespace kv::spc {

namespace {

double R(double x, int d) { return round_half_away(x, d); }

// x cut down to a multiple of 0.5, free of binary noise.
double half_steps(double x) { return std::floor(x * 2 + 1e-9) / 2; }

// The kind's small term of a generation.
double small_term(int kind, double u)
{
    // With u below 1, slump gets 0 to 0.4 and air 0 to 0.2 in tenths, fineness 0 to 0.5, and
    // strength 0 to 1.0.
    switch (kind) {
        case Slump:
            return R(std::floor(u * 5) / 10, 1);
        case Air:
            return R(std::floor(u * 3) / 10, 1);
        case Fineness:
            return R(std::floor(u * 6) / 10, 2);
        default:
            return R(u, 1);
    }
}

// The three readings of a pattern k around m with the spread e and small term r.
std::array<double, 3> pattern(int k, double m, double e, double r, int j)
{
    // In each pattern the shares of r cancel (r/4 + r/4 - r/2), as do +e and -e, so the mean stays
    // m before rounding. For k from 0 to 14 the three orders come up 8, 5 and 2 times.
    if (k % 2 == 0) return {R(m - e + r / 4, j), R(m + e + r / 4, j), R(m - r / 2, 1)};
    if (k % 3 != 0) return {R(m + e - r / 4, j), R(m + r / 2, 1), R(m - e - r / 4, j)};
    return {R(m + r / 2, 1), R(m + e - r / 4, j), R(m - e - r / 4, j)};
}

bool beyond(const std::array<double, 3>& ss, double m, double limit)
{
    // The tolerance keeps a reading exactly `limit` away from counting as beyond through binary
    // noise.
    for (double x : ss)
        if (std::abs(x - m) > limit + 1e-9) return true;
    return false;
}

constexpr double kSection = 100 * 3.14159 / 4;  // cm² of a 10 cm cylinder

}  // namespace

std::optional<double> generator_bound(const FamilyRules& r, double target, double cv, double gesu1)
{
    // Target 24 with a cv of 10 gives 3.6 here; this family does not read gesu1.
    if (r.family == Family::XRs) return target * cv / 100 * 3 / 2;
    if (gesu1 == 0) return std::nullopt;
    return target * cv * 3 / 100 / gesu1;
}

std::vector<double> generator_deviations(int kind, int n, double bound, const Draw& draw)
{
    const int j = value_decimals(kind);
    std::vector<double> rr;
    rr.reserve(size_t(std::max(n, 0)));
    double s = 0;
    int p = 0, m = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = R(draw() * bound, j == 2 ? 2 : 1);
        if (i % 3 == 0) {
            rr.push_back(d);
            ++p;
        } else {
            rr.push_back(-d);
            ++m;
        }
        s += rr.back();
    }
    // Shares by position: a row whose d was 0 keeps 0.
    if (s > 0) {
        for (double& x : rr)
            if (x > 0) x -= s / p;
    } else if (s < 0) {
        // The excess is spread over the negative rows: -4, -3, 2 sums to -5 and becomes -1.5,
        // -0.5, 2. A small deviation can change sign: -1, -6, 1 becomes 2, -3, 1.
        for (double& x : rr)
            if (x < 0) x -= s / m;
    }
    return rr;
}

// 24.0 gives a load of 18.8 and comes back as 23.9, so a mean has to be taken after this step.
double load_rounded(double strength)
{
    const double load = R(strength * kSection / 100, 1);
    return R(load / kSection * 100, 1);
}

double generated_mean(const FamilyRules& r, int kind, const std::array<double, 3>& ss)
{
    const double mean = (ss[0] + ss[1] + ss[2]) / 3;
    const int j = value_decimals(kind);
    if (r.family == Family::XbarR && kind == Slump) return R(half_steps(mean), j);
    return R(mean, j);
}

Generation generate_series(const FamilyRules& r, int kind, double target, double cv, int n, double gesu1,
                           const Draw& draw)
{
    Generation g;
    if (n > kGeneratorCapacity) {
        g.message = QStringLiteral("데이타수는 %1개까지 입니다!!").arg(kGeneratorCapacity);
        return g;
    }
    const std::optional<double> bound = generator_bound(r, target, cv, gesu1);
    if (!bound) {
        g.message = QStringLiteral("관리계수(A2)를 입력 하세요!!");
        return g;
    }
    g.ok = true;
    const int j = value_decimals(kind);
    const bool xbar = r.family == Family::XbarR;
    g.deviations = generator_deviations(kind, std::max(n, 0), *bound, draw);
    for (double delta : g.deviations) {
        const int k = int(std::floor(draw() * 15));
        const double small = small_term(kind, draw());
        // For target 24 and delta 2, X̄–R takes mean 25 and spread 2, the other family mean 26 and
        // spread 1.
        const double m = target + (xbar ? delta / 2 : delta);
        std::array<double, 3> ss = pattern(k, m, xbar ? delta : delta / 2, small, j);
        // The extra draw happens only here, so a result uses two or three draws.
        if (beyond(ss, m, 3)) {
            const double u = draw();
            if (xbar)
                ss = {m - (u + 1), m - 1, m + (u + 1)};
            else
                ss = {m - (u + 2) + 1, m - 2, m + (u + 2) + 1};
        }
        if (xbar && kind == Slump)
            for (double& x : ss) x = half_steps(x);
        GeneratedRow row{ss, generated_mean(r, kind, ss)};
        if (kind == Strength) {
            for (double& x : row.ss) x = load_rounded(x);
            row.xxave = R((row.ss[0] + row.ss[1] + row.ss[2]) / 3, 1);
        }
        g.rows.push_back(row);
    }
    return g;
}

GeneratedRow edit_point(int kind, double v, const Draw& draw)
{
    const int j = value_decimals(kind);
    const int k1 = int(std::floor(draw() * 20));
    const int k2 = int(std::floor(draw() * 10));
    const double u = draw();
    const double r =
        kind == Strength ? std::floor(u * 10) : R(std::floor(u * 10) / 10, kind == Fineness ? 2 : 1);
    const double m = v;
    std::array<double, 3> ss;
    if (k1 % 2 == 0)
        ss = {R(m - k2 + r / 4, j), R(m + k2 + r / 4, j), R(m - r / 2, 1)};
    else if (k1 % 3 != 0)
        ss = {R(m + k1 - r / 4, j), R(m + r / 2, 1), R(m - k1 - r / 4, j)};
    else
        ss = {R(m + r / 2, 1), R(m + k2 - r / 4, j), R(m - k2 - r / 4, j)};
    // An odd k1 of 11, 13, 17 or 19 puts a reading at least 11 below m and so ends here. The new
    // offsets, 1 - w, -2 and w + 1, cancel, keeping the mean at m.
    if (beyond(ss, m, 10)) {
        const double w = 10 * draw() + 2;
        ss = {m - w + 1, m - 2, m + w + 1};
    }
    for (double& x : ss) {
        if (kind == Slump) x = half_steps(x);
        if (kind == Strength) x = R(x, 0);
    }
    const double mean = (ss[0] + ss[1] + ss[2]) / 3;
    double xx;
    if (kind == Strength)
        xx = R(mean, 0);
    else if (kind == Slump)
        xx = R(half_steps(mean), 1);
    else
        xx = R(mean, j);
    return {ss, xx};
}

std::optional<GeneratorGeometry> generator_geometry(int n, double mean, double max, double min)
{
    if (n < 2 || max - min <= 0) return std::nullopt;
    // The 140 pixels of height span twice the range, so values one range from the mean touch the
    // frame: a range of 7 gives 10 pixels per unit.
    return GeneratorGeometry{780.0 / (n - 1), 140 / (2 * (max - min)), mean};
}

PickedPoint pick_point(const GeneratorGeometry& g, double x, double y)
{
    // Pixel y grows downwards, hence 80 - y. With step 30, sy 10 and mean 24, a click at (100, 60)
    // gives point 4 and value 26. The point is not limited to the series, so check it before
    // indexing.
    return {int(R((x - 10) / g.step, 0)) + 1, R((80 - y) / g.sy + g.mean, 1)};
}

SheetCells sheet_cells(const std::vector<double>& a)
{
    SheetCells c;
    const size_t n = a.size();
    if (n == 0) return c;
    const double sum = std::accumulate(a.begin(), a.end(), 0.0);
    const double mean = sum / double(n);
    double ss = 0;
    for (double x : a) ss += (x - mean) * (x - mean);
    c.h1 = R(std::sqrt(ss / double(n)), 3);
    c.h2 = R(sum, 3);
    c.h3 = R(mean, 3);
    // 24, 26, 25 has moving ranges 2 and 1: H5 is 3 and H4 1.5, divided before rounding.
    if (n >= 2) {
        double mr = 0;
        for (size_t i = 1; i < n; ++i) mr += std::abs(a[i] - a[i - 1]);
        c.h5 = R(mr, 3);
        c.h4 = R(mr / double(n - 1), 3);
    }
    return c;
}

}  // namespace kv::spc
