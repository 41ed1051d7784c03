#pragma once
// Static-load check of the batching scales: each scale is loaded at six steps with a known
// set load, and the load the scale shows is judged by its error rate against the scale's
// tolerance in %.
//
// What a caller supplies: the readings by field name (set load S + letter + scale + step,
// measured load letter + scale + step, tolerance GI + letter + scale; an empty reading is
// 0), the scales to work (its page's or the whole check) and the pass and fail words.
// What a caller does with the result: hands the error-rate texts (O + letter + scale + step)
// and verdicts (P + ...) to the screen's boxes and the printed layout by name; nothing is
// stored.
//
// Rules:
//   - the error rate is (measured - set) / set x 100, rounded half away from zero to two
//     decimals, written as text five characters wide (fewer decimals when it needs more);
//   - a set load of 0 (an empty step) is not divided by: its rate is "0.00" and it gets no
//     verdict (nothing was loaded to judge);
//   - the verdict reads the rate text back: its magnitude equal to the tolerance passes,
//     above it fails; a rate too wide even for five characters fails on its value.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace kv::equipment {

// One scale: its material letter (G gravel, S sand, C cement, W water, A admixture) and
// number.
struct Scale {
    char letter = 'G';
    int number = 1;
    // Field and value names of the scale.
    QString set_load(int step) const;       // SG11
    QString measured_load(int step) const;  // G11
    QString tolerance() const;              // GIG1
    QString rate(int step) const;           // OG11
    QString verdict(int step) const;        // PG11
};

inline constexpr int kLoadSteps = 6;

// The 21 scales of the check, in the order the recompute works them: gravel 1-4, sand 1-3,
// cement 1-3, water 1-2, admixture 1-6.
QList<Scale> all_scales();

struct LoadWords {
    QString pass, fail;
};

// The error-rate text of one step.
QString error_rate_text(double set_load, double measured_load);
// Whether a step with that rate text passes the tolerance.
bool step_passes(const QString& rate, double set_load, double measured_load, double tolerance);

using Reading = std::function<double(const QString& field)>;

// The rate texts and verdicts of every step of `scales`, by value name.
QHash<QString, QString> static_load(const QList<Scale>& scales, const Reading& field, const LoadWords& words);

}  // namespace kv::equipment
