#include "calc/grading/back_calc.h"

#include <algorithm>

#include "base/numtext.h"

namespace kv::grading {

namespace {

double at(const std::vector<double>& v, int i) { return i < int(v.size()) ? v[i] : 0.0; }

void tidy(std::vector<double>& limits, std::vector<bool>& changed)
{
    for (size_t k = 1; k < limits.size(); ++k) {
        if (limits[k] > limits[k - 1] && limits[k - 1] > 0) {
            limits[k - 1] = 0;
            changed[k - 1] = true;
        }
    }
}

}  // namespace

BackCalcResult retained_from_passing(const Series& series, const BackCalcInput& input)
{
    const int n = series.sieve_count();
    BackCalcResult out;
    for (int i = 0; i < n; ++i) {
        out.upper.push_back(at(input.upper, i));
        out.lower.push_back(at(input.lower, i));
    }
    out.upper_changed.assign(n, false);
    out.lower_changed.assign(n, false);
    tidy(out.upper, out.upper_changed);
    tidy(out.lower, out.lower_changed);

    // The cumulative retained mass down to each sieve is rounded to a gram, and a sieve
    // takes the difference from the rounded cumulative mass above it: no sieve gets a
    // negative mass from rounding, and the masses add up to the sample with the pan.
    out.retained.assign(n + 1, 0.0);
    double cumulative = 0;
    for (int i = 0; i < n; ++i) {
        if (!(out.upper[i] + out.lower[i] > 0)) continue;
        const double cum_pct = 100.0 - at(input.typed_passing, i);
        const double cum_mass = round_half_away(input.total * cum_pct / 100.0, 0);
        out.retained[i] = decimal_value(cum_mass - cumulative);
        cumulative = cum_mass;
    }
    out.retained[n] = decimal_value(input.total - cumulative);
    return out;
}

bool passing_entry_changed(const std::vector<double>& shown_passing, double shown_total,
                           const std::vector<double>& typed_passing, double typed_total)
{
    const auto tenth = [](double v) { return round_half_away(v, 1); };
    if (tenth(shown_total) != tenth(typed_total)) return true;
    const size_t n = std::max(shown_passing.size(), typed_passing.size());
    for (size_t i = 0; i < n; ++i) {
        const double shown = i < shown_passing.size() ? shown_passing[i] : 0.0;
        const double typed = i < typed_passing.size() ? typed_passing[i] : 0.0;
        if (tenth(shown) != tenth(typed)) return true;
    }
    return false;
}

}  // namespace kv::grading
