#pragma once
// Mix design by trial batches, second half: from the adjusted trial batches of a mix number
// the slump series and the W/C series of the 25 mm mix, the S/A and unit water at four W/C
// levels per size, the W/C–strength line of each size by least squares through the 28-day
// strengths typed for those levels, and the specified mix of every specification row. Pure.
//
// What a caller supplies (SpecifiedInput):
//   trials        compute_trials() of the mix number (trial_mix.h)
//   basis         the MDAT row, with SSJ and WBBW as the screen's boxes hold them
//   wwb           the water rule: threshold W/C (%), kg of water per 1 % of S/A above and
//                 below it (the screen's Text1, Text3, Text6; an empty box is 0)
//   strength      the 28-day strengths typed per size and level (c_st11..c_st34); nullopt
//                 where nothing was typed
//   premiums      HGESU rows of the number, shares FLY_M1 rows (record order)
//   sand_shares   BCH SY1..SY4 (as their texts read)
//   rows          the MDESIGN rows of the number: CODE, GMAX, HCGD, SLMP as stored
//
// What it gives (SpecifiedResult):
//   slump[r]      the slump series: r = design slump + 0, 4, 7, 10 cm; BSL(r, 1), (r, 5), (r, 6)
//   series[c]     the W/C series: BAI(1..3, c)
//   levels[i]     WCB, SAB, BWR and XX of size i at its four W/C levels
//   lines[i]      A and B of F = A + B × C/W with the caption the screen shows
//   rows[k]       per input row the values written into it, or nullopt with the reason in
//                 `problems`; a row that is not written keeps what it holds
//   sand_refused  the sand shares do not add up to 100 (or sand 4 has a share, which no slot
//                 of the specified mix holds): no row is written, `problems` names them
// Every value that needs a divisor of 0 or a missing figure is nullopt, printed blank.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calc/trial/trial_mix.h"

namespace kv::trial {

// The water rule WWB(1..3).
struct WaterRule {
    double threshold = 0, above = 0, below = 0;
};

// The threshold point of a base point (W/C wb, S/A sb, water wbw): the S/A st at the
// threshold W/C and its water wh.
struct ThresholdPoint {
    double st = 0, wh = 0;
};
ThresholdPoint threshold_point(const WaterRule& w, double mul, double wb, double sb, double wbw);
// The water at S/A s of a W/C level x, from a threshold point.
double threshold_water(const WaterRule& w, const ThresholdPoint& p, double s, double x);

// A least-squares line F = A + B × C/W.
struct StrengthLine {
    Num a, b;  // rounded to 2 decimals
    int points = 0;
    QString caption;  // " 20mm : F = " A " + " B " C/W"; empty without a line
};
// Over the points whose strength is above 0 and whose C/W is known; nullopt A and B when
// fewer than two points remain or their C/W are all equal.
StrengthLine fit_line(const std::array<Num, 4>& cw, const std::array<Num, 4>& strength);
QString line_caption(int size_index, const StrengthLine& line);

struct SpecifiedInput {
    TrialResult trials;
    DesignBasis basis;
    WaterRule wwb;
    std::array<std::array<Num, 4>, kSizes> strength;
    QList<PremiumRow> premiums;
    QList<BinderShareRow> shares;
    std::array<double, 4> sand_shares{};
    struct Row {
        double code = 0;  // CODE, which names the row in `problems`
        QString gmax;     // trimmed
        double hcgd = 0, slmp = 0;
    };
    QList<Row> rows;
};

struct SlumpStep {
    double delta = 0;         // cm above the design slump
    Num water, sa, water_sa;  // BSL(r, 1), (r, 5), (r, 6)
};
struct SeriesLevel {
    Num wc, sa, water;  // BAI(1, c), (2, c), (3, c); sa and water nullopt where the level is 0
};
struct SizeLevels {
    std::array<Num, 4> wc, sa, water, cw;  // WCB, SAB, BWR, XX
};

// The values of one specified row, and the steps that gave them (the specification sheet
// prints them).
struct SpecifiedRow {
    double slmp = 0;               // mm, as stored after the computation (a value below 25 taken as cm)
    double sc = 0;                 // the slump in cm
    QString type;                  // con_type: "25-  24-150"
    int line = 0;                  // size index of the line and levels used
    double s = 0, fcr = 0, f = 0;  // deviation, required strength, f_cr + AOD
    double p2 = 0, p3 = 0;
    double wb = 0, sb = 0, wbw = 0;  // base point
    ThresholdPoint tp;
    double w2 = 0, wc = 0;  // standard W/C, specified W/C
    double dp = 0, ps = 0, dl = 0, sa = 0, ds = 0;
    double p = 0, water = 0;  // P and Wt (seasonal water included)
    double b0 = 0, b2 = 0, b3 = 0, c1 = 0;
    std::array<double, 15> admixture{}, dilution{};
    double w1 = 0, w2water = 0;
    double volume = 0;
    std::array<double, 3> sand{};
    double g25 = 0, g20 = 0, g40 = 0;
    double unit_mass = 0;
};

struct SpecifiedResult {
    std::array<SlumpStep, 4> slump;
    std::array<SeriesLevel, 6> series;
    std::array<SizeLevels, kSizes> levels;
    std::array<StrengthLine, kSizes> lines;
    QList<std::optional<SpecifiedRow>> rows;
    QStringList row_problems;  // per input row: why it was not computed (empty when it was)
    bool sand_refused = false;
    QStringList problems;
};

SpecifiedResult compute_specified(const SpecifiedInput& in);

// The line and level index of a gravel size: 3rd for "40", 2nd for "25", else the 1st (20 mm).
int line_index(const QString& gmax);

// One specified row from the tables already computed (compute_specified calls it per row;
// the specification sheet calls it for its row). `problem` says why there is none.
std::optional<SpecifiedRow> specified_row(const SpecifiedInput& in, const SpecifiedResult& tables,
                                          const SpecifiedInput::Row& row, QString* problem);

}  // namespace kv::trial
