#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "calc/grading/grading.h"

// The grading curve: the data rows the printed chart is fed with, and the geometry of
// the curve drawn beside the grading sheet on the screen.
namespace kv::grading {

// The chart object's data: four lines, each ended by CR LF, each value preceded by a
// TAB: log10 of the sieve sizes (width 4, one decimal), then the upper limits, the lower
// limits and the passing percentages (width 5, one decimal). Every sieve in use takes
// part, except the 20 and 10 mm sieves of a kind whose trimmed AGG begins with "25".
QString chart_data(const Series& series, const Grading& grading, const QString& agg);

// What a curve table holds for one sieve.
struct CurveRow {
    double size_mm = 0;
    double upper = 0;
    double lower = 0;
    double passing = 0;
};

// The chart object's four lines of the given rows, in their order.
QString chart_text(const std::vector<CurveRow>& rows);

// Placement of the on-screen curve, in pixels of the screen's surface (y grows down).
struct CurveFrame {
    double left = 652;
    double top = 368;
    double width = 220;
    double height = 170;  // ten grid steps of 17 at a span of 100
};

struct CurvePoint {
    double x = 0;
    double y_passing = 0;
    double y_upper = 0;
    double y_lower = 0;
};

struct CurveGeometry {
    // False when the vertical scale has no span (no sieve passes anything, or the first
    // and last plotted passings are equal): then nothing is drawn and no readout given.
    bool drawable = false;
    CurveFrame frame;
    double max = 0;  // passing at the top edge's scale
    double min = 0;
    double span = 0;             // max - min, the readout's scale
    double step = 0;             // height of ten percent
    double axis_bottom = 0;      // the left axis runs from frame.top down to here
    std::vector<double> grid_y;  // eleven horizontal lines, 100 % to 0 %
    std::vector<double> grid_x;  // vertical lines at every sieve but the first
    // In plotting order; segments join consecutive points (passing, upper, lower), and a
    // circle marks every point but the first.
    std::vector<CurvePoint> points;
};

CurveGeometry curve_geometry(const Series& series, const Grading& grading, const CurveFrame& frame = {});

// Passing percentage at the height y of a click, on the scale of the last drawing;
// nothing when that drawing had no scale.
std::optional<double> readout_value(const CurveGeometry& geometry, double y);
// "통과율:" followed by the value in width 5 with one decimal and "%".
QString readout_text(double value);

}  // namespace kv::grading
