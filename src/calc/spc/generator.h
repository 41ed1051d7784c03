#pragma once
// Chart-data generator: made-up series of test results for a chart document, each result
// three readings and their mean, around a target mean with a given coefficient of
// variation. Nothing here is measured; every row a caller stores from these functions
// must carry the generated-row mark. Pure: the random source is passed in, so the same
// draws give the same series.
//
// In:  kind (1 slump, 2 air, 3 fineness modulus, 4 strength), target mean t, coefficient
//      of variation c (%), count n, the X limits' coefficient GESU1 (X̄–R family only).
// Out: rows of three readings SS281..SS283 and the result XXAVE.
//
// ROUND is half away from zero; every draw is uniform on [0, 1), taken in a fixed order:
// n draws for the deviations, then per result two draws (pattern and small term) and one
// more where the fallback applies.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "calc/spc/spc.h"

namespace kv::spc {

using Draw = std::function<double()>;

// A series holds at most this many results (the chart keeps 700 points).
constexpr int kGeneratorCapacity = 700;

struct GeneratedRow {
    std::array<double, 3> ss{};
    double xxave = 0;
};

struct Generation {
    bool ok = false;
    QString message;                 // why nothing was generated
    std::vector<double> deviations;  // signed, after the zero-sum correction
    std::vector<GeneratedRow> rows;
};

// The signed deviations of n results: d_i = ROUND(u × b, J); rows 3, 6, 9 … positive, the
// others negative; then corrected so that they sum to zero. X–Rs b = t·c/100·3/2; X̄–R
// b = t·c·3/100/GESU1.
std::vector<double> generator_deviations(int kind, int n, double bound, const Draw& draw);
// The bound b of the family; none where GESU1 is 0 (X̄–R).
std::optional<double> generator_bound(const FamilyRules& r, double target, double cv, double gesu1);

// A strength as the load of a 10 cm cylinder rounded to one decimal gives it back.
double load_rounded(double strength);

// The mean of three readings as the family's generator keeps it (X̄–R slump cut down to a
// multiple of 0.5 first).
double generated_mean(const FamilyRules& r, int kind, const std::array<double, 3>& ss);

// A whole series. Refused (ok false, message) for a count above the capacity or an X̄–R
// document without GESU1; a count of 0 gives an empty series.
Generation generate_series(const FamilyRules& r, int kind, double target, double cv, int n, double gesu1,
                           const Draw& draw);

// Point editing: three new readings around the value v of the click, and the result as
// the statistics of that click take it (strength whole, slump a multiple of 0.5).
GeneratedRow edit_point(int kind, double v, const Draw& draw);

// The geometry of the generator's X chart: frame x 10..790, y 10..150, centre line at 80.
struct GeneratorGeometry {
    double step = 0;  // pixels between points
    double sy = 0;    // pixels per unit
    double mean = 0;
};
// None for fewer than two points or all points equal (no scale).
std::optional<GeneratorGeometry> generator_geometry(int n, double mean, double max, double min);
// The point (1-based) nearest the clicked column and the value at the clicked height.
struct PickedPoint {
    int point = 0;
    double value = 0;
};
PickedPoint pick_point(const GeneratorGeometry& g, double x, double y);

// The five cells H1..H5 of the chart workbook, computed from its column A (the results in
// order), each to 3 decimals: H1 the standard deviation (divisor n); H2 the sum; H3 the
// mean; H4 the mean moving range ΣMR / (n − 1); H5 the sum of the n − 1 moving ranges
// |x_i − x_(i−1)|. Blank where n is 0, H4 and H5 where n is below 2.
struct SheetCells {
    std::optional<double> h1, h2, h3, h4, h5;
};
SheetCells sheet_cells(const std::vector<double>& column_a);

}  // namespace kv::spc
