#pragma once
// The chart table of the coarse grading curve, open exclusively in work area 7 while a
// coarse grading screen is open: it follows the last document computed on this PC, and
// its first row holds the chart object that the printed reports show.
#include <QString>

#include "calc/grading/grading.h"

namespace kv {

class Cursor;

namespace area {
constexpr int CHART = 7;
}

// Opens GRDBF\GR_CURVE in work area 7 (exclusively), completing what an older or damaged
// table lacks: its nine sieve rows and the chart object. Leaves the selected area as it was.
Cursor& open_gr_curve();
// The table in area 7, opened when it is not.
Cursor& gr_curve();

// Writes the limits and the stored passing percentages of a computed grading into its rows.
void write_gr_curve(const grading::Grading& g);

// Feeds the chart object of the first row with `tsv` as its new data; kind and format stay.
// `agg`: the document's aggregate, which names the fifth sieve on the axis.
void feed_gr_curve_chart(const QString& tsv, const QString& agg);
// The chart data as they stand in the chart object (empty when there is none).
QString gr_curve_chart_data();

}  // namespace kv
