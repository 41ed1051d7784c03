#pragma once
#include <vector>

#include "calc/grading/grading.h"

// Retained masses derived from passing percentages typed on a grading sheet in place of
// weighed masses.
namespace kv::grading {

struct BackCalcInput {
    double total = 0;                   // the sheet's 시료량 (the user may have typed over it)
    std::vector<double> typed_passing;  // 통과율1 ... per sieve; missing entries read 0
    std::vector<double> upper;          // the kind's SA1 ... per sieve
    std::vector<double> lower;          // HA1 ...
};

struct BackCalcResult {
    // The kind's limits after the tidy: a limit of a sieve that is exceeded by the same
    // limit of the next finer sieve is set to 0. The caller writes changed ones back to
    // the kind.
    std::vector<double> upper;
    std::vector<double> lower;
    std::vector<bool> upper_changed;
    std::vector<bool> lower_changed;
    // Whole grams per sieve, then the pan last (JR1 ... JRn+1); a sieve out of use gets 0.
    std::vector<double> retained;
};

BackCalcResult retained_from_passing(const Series& series, const BackCalcInput& input);

// Whether leaving a passing box should work the retained masses back: only when a typed
// passing percentage or the typed sample mass differs, at one decimal, from what the last
// recompute showed. Merely passing through the boxes then keeps weighed masses with their
// fractions.
bool passing_entry_changed(const std::vector<double>& shown_passing, double shown_total,
                           const std::vector<double>& typed_passing, double typed_total);

}  // namespace kv::grading
