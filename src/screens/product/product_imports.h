#pragma once
// What the product inspection sheets take over from other documents: the readings of a
// control-chart data row (XBAR, read by the import itself) and of an intermediate
// inspection (CUNIT, work area 20). Each list is a read-only pick list: it changes no row of the other table,
// and a list closed without a row picked writes nothing into the sheet.
#include <QString>

#include "calc/binder/binder.h"

namespace kv {

namespace product_area {
constexpr int HONHWA = 8;
constexpr int CUNIT = 20;
}  // namespace product_area

enum class ChartImport {
    Slump,          // S1..S3: their mean to one decimal into SL
    Air,            // A1..A3: their mean into AIR
    Strengths,      // S281..S283 into S281..S283
    PlottedValues,  // SS281..SS283 into S281..S283
};

// Opens HONHWA and CUNIT (when the installation has it) in their work areas.
void open_product_areas();

// The chart rows the import offers: never a row the chart-data generator made, and for the
// strengths only the rows of strength charts (for the plotted values, of strength charts
// that plot the strengths themselves, not their percentage of the nominal strength). The
// list starts on the first such row dated `sampled`. The fields to write: the mean of the
// slump or air readings the row holds, the strengths it holds; empty when the list was
// closed without a pick or had no rows (told). A reading the chart row does not hold never
// replaces the sheet's (told).
binder::Record import_chart_row(ChartImport which, const binder::Record& row);

// The intermediate inspection of the sheet's number, or the one picked from the list of all
// of them: SL, AIR, YUM (from its AVE) and ONDO, each only when the inspection holds it; a
// reading it does not hold is left as the sheet holds it, and the user is told which. Empty
// when there is none or none was picked.
binder::Record import_intermediate(const binder::Record& row);

}  // namespace kv
