#pragma once
// The specified-mix series, its strengths, the strength–B/W line and the final mix of the
// six-page mix design (pages 5 and 6). Pure: rows in, values out; the random draws come from
// the caller.
//
// Series: three mixes whose W/B lie 5 points apart around a centre G (mix 1 at G − 5, mix 2
// at G, mix 3 at G + 5), each per m³ and per trial batch. A drawn centre, and the centre of a
// series under strengths the user typed, is kept (the caller passes it), so typed strengths
// stay at their W/B; otherwise the series is centred on the integer part of batch 1's W/B.
// An explicit generation draws the
// centre G = int(w₀) ± k (k 0, 1 or 2) and the air and slump of the rows per m³ near
// batch 3's; those values are marked generated where they are stored, and a generation never
// replaces a series under strengths the user typed.
//
// Strengths: a generation gives each strength row three strengths around a + b × B/W plus a
// random part of the spread; a row holding a typed strength is left as it is.
//
// Line: strength = A + B × B/W by least squares over the three mean strengths, the optimum
// B/W and W/B for the target strength, and the chart rows (the three mixes in reverse order,
// then the target). A, B and the optimum B/W are what the report prints as 기울기a,
// 기울기b and 최종bw, so the caller stores them with the strength rows.
//
// Final mix: from the final W/B, S/A and unit water of page 6; the second binder is taken
// out of the binder.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "calc/design/figure.h"
#include "calc/design/record.h"
#include "calc/design/trial_batches.h"

namespace kv::design {

// ---- The series ----

struct SeriesDraw {
    int k = 0;         // 0, 1 or 2
    bool even = true;  // the parity of the drawn integer 0–999: even adds k, odd subtracts it
    std::array<double, 3> u_air{}, u_slump{};  // per mix
};
// Draws, in order: the integer 0–999, k, then for each mix u (air) and u′ (slump).
SeriesDraw draw_series(const Random& random);

struct SeriesInput {
    Num w0;                         // W/B of trial batch 1
    Num centre;                     // the centre to keep (mix 2's stored W/B); blank: int(w₀)
    std::array<Num, 3> ar, wa, sa;  // the trial batches' air, water, S/A
    std::array<Num, 3> sl;          // the trial batches' slumps (numeric values of their texts)
    Num batch_volume;               // 배치용량 of batch 1, litres
    BatchRules k;
    Num air_volume, dosage;  // 설계기준자료.용적공기량, 혼화제사용
    MixMaterials m;
    // The rows per m³ as stored (their air and slump); a generated series keeps them.
    std::array<Num, 3> row_air, row_slump;
    bool generated = false;  // the stored series was drawn
};

struct SeriesMix {
    int step = 0;  // 1–3
    Num wc, sa, wa;
    MixMasses per_m3;
    Num air, slump;  // of the row per m³
    // The row per trial batch: the masses × batch volume / 1000, to two decimals.
    Num b_water, b_cement, b_second, b_sand, b_coarse, b_admixture;
    // The strength row of the mix: its W/B and B/W, and the trial batch's air and slump.
    Num bw;
};
struct SeriesResult {
    bool ok = false;
    Num centre;
    std::array<SeriesMix, 3> mix;
    QStringList notes;
};
// Without a draw the series keeps its centre (or takes int(w₀)) and its rows' air and slump
// follow batch 3's; with a draw, the centre and the rows' air and slump are drawn.
SeriesResult mix_series(const SeriesInput& in, const std::optional<SeriesDraw>& draw = std::nullopt);

// ---- Strengths ----

struct GeneratedStrengths {
    std::array<Num, 3> s;
    Num mean;
};
// One row's strengths from a + b × 100 / wb with spread `spread`; blank without a W/B. Draws
// u, the digit, u₁ and u₂ in that order.
GeneratedStrengths generate_strengths(double a, Num b, Num spread, Num wb, const Random& random);

// The mean of three strengths to one decimal; blank when one is missing.
Num strength_mean(const std::array<Num, 3>& s);

// ---- The line ----

struct ChartRow {
    Num WC, RR, CW;
    int GR_CHK = 0, 목표WC = 0;
};

struct RegressionInput {
    std::array<std::array<Num, 3>, 3> strengths;  // 강도1–3 of strength rows 1–3
    std::array<Num, 3> wb;                        // their W/B
    Num target_strength;                          // 배합강도결정.목표강도
    Num target_wb;                                // 배합강도결정.최종물비
    Num row_target_wb;                            // 목표wb of the first strength row
};
struct Regression {
    bool ran = false;              // false: no target W/B, nothing to do
    bool ok = false;               // the line and the optimum exist
    std::array<Num, 3> mean;       // p1–p3
    std::array<ChartRow, 4> rows;  // rows 1–4 of the chart table
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    Num A, B, BW, WB_opt;
    QStringList msg;  // the five lines of page 6 (two of them empty)
    QStringList notes;
};
Regression regression(const RegressionInput& in);

// ---- The final mix ----

struct SeriesFinalMix {
    bool ok = false;
    Num binder, second, cement, volume, sand, coarse, admixture_raw, A1;
    QStringList notes;
};
SeriesFinalMix final_mix(Num wc, Num sa, Num wa, Num air_volume, const MixMaterials& m);

}  // namespace kv::design
