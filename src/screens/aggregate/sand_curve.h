#pragma once
// The chart table of the sand grading curve, open exclusively in work area 7 while a sand
// grading screen is open: it follows the last document computed on this PC, and its first
// row holds the chart object that the printed reports show.
#include <QString>

#include "calc/grading/grading.h"

namespace kv {

class Cursor;

// Opens GRDBF\SA_CURVE in work area 7 (exclusively), leaving exactly its seven sieve rows
// and a chart object in the first one. Leaves the selected area as it was.
Cursor& open_sa_curve();
// The table in area 7, opened when it is not.
Cursor& sa_curve();

// Writes the limits and the passing percentages of a computed grading into its rows.
void write_sa_curve(const grading::Grading& g);
// Feeds the chart object of the first row with `tsv` as its new data; kind and format stay.
void feed_sa_curve_chart(const QString& tsv);
// The chart data as they stand in the chart object (empty when there is none).
QString sa_curve_chart_data();

}  // namespace kv
