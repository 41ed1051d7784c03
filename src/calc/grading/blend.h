#pragma once
#include <QString>
#include <vector>

#include "calc/grading/curve.h"
#include "calc/grading/grading.h"

// Grading of a blend of two materials of one kind: each material's sieve analysis, the
// blend of their passing percentages in the typed proportions, its fineness modulus and
// its verdict against the kind's limits. Sand and coarse blends share the computation;
// what differs between them is the data of their blend rules.
namespace kv::grading {

struct BlendRules {
    const Series* series = nullptr;
    // Sand: every sieve is blended and judged whatever its limits. Coarse: only the sieves
    // in use (upper plus lower above 0); the others carry 0 and never fail.
    bool judge_every_row = false;
    // Sand: the fineness modulus sums the cumulative retained percentage of every sieve.
    // Coarse: only the counted sieves in use, with the stand-ins of kinds named 25.
    bool fm_every_row = false;
    // Coarse addend: the first of these rows that is in use gives its value; none in use
    // gives fm_default_addend.
    std::vector<std::pair<int, double>> fm_addend_by_row;
    double fm_default_addend = 0;
    FmRange fm_range;
};

// 10, 5, 2.5, 1.25, 0.6, 0.3, 0.15 mm; fineness modulus 2.3 to 3.1.
const BlendRules& sand_blend();
// 50, 40, 25, 20, 13, 10, 5, 2.5, 1.25 mm; fineness modulus 6 to 8.
const BlendRules& coarse_blend();

struct BlendInput {
    std::vector<double> first_retained;   // JR1 ... the pan last
    std::vector<double> second_retained;  // JAN1 ...
    std::vector<double> upper;            // the kind's SA1 ...
    std::vector<double> lower;            // HA1 ...
    double first_share = 0;               // BI, percent; used as typed
    double second_share = 0;              // BI1
    QString kind_name;                    // NAME of the kind's JONG row
    QString agg;                          // the document's AGG
};

struct BlendMaterial {
    Grading grading;  // passing masses and percentages of every sieve
    // Per sieve what the sheet and the curve table show: a coarse sieve out of use shows 0.
    std::vector<CurveRow> curve;
    QString fm_text;  // by the blend rules
    double fm = 0;
    // False when the sample mass is 0: the sheet shows blanks, not a quotient by zero.
    bool computable = false;
};

struct BlendRow {
    double passing = 0;       // one decimal
    double retained_cum = 0;  // 100 - passing
    bool in_use = false;
    bool within_limits = true;
};

struct Blend {
    BlendMaterial first;
    BlendMaterial second;
    std::vector<BlendRow> rows;
    std::vector<CurveRow> curve;  // the blend's curve table
    QString fm_text;              // FM2: width 4, two decimals
    double fm = 0;                // the value of fm_text, which is what is judged
    bool fm_in_range = false;
    bool within_limits = false;
    // False when either material has no sample mass: no blend, no verdict.
    bool computable = false;
    bool passes = false;
    QString verdict;  // "합  격" / "불합격"; empty when not computable
    QString caption;  // jjong
};

Blend compute_blend(const BlendRules& rules, const BlendInput& input);

// The chart object's data of one curve table: four lines, each ended by CR LF, each value
// preceded by a TAB (log10 of the sizes, uppers, lowers, passings). Sand takes every row;
// coarse only the rows whose upper plus lower is above 0.
QString blend_chart_data(const BlendRules& rules, const std::vector<CurveRow>& curve);

// The blend's curve between its limits on the screen; not drawable (no scale, no readout)
// when the blend has no passing range, as when it could not be computed.
CurveGeometry blend_geometry(const BlendRules& rules, const Blend& blend, const CurveFrame& frame = {});

}  // namespace kv::grading
