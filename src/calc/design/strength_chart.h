#pragma once
// The strength chart of page 6 of the six-page mix design: strength against W/B (the chart
// set-up, with its axis limits) and the data rows rebuilt from the chart table after typed
// strengths (strength against B/W, the target as a horizontal line and the optimum B/W as a
// line down to the axis). Pure: the chart table's rows in, the tab-separated text out; the
// caller feeds it to the chart object of the chart table's first row.
#include <QString>
#include <array>
#include <vector>

#include "calc/design/figure.h"
#include "calc/design/mix_series.h"

namespace kv::design {

// The chart set-up: three lines of tab-separated cells, each beginning with an empty cell
// and ended by CR LF: the X values (the three W/B, the target W/B three times and the X
// minimum), the three mean strengths, and the target marker (down from the target point to
// the Y minimum, back up, and left to the Y axis). X runs from the integer part of step 1's
// W/B less 5 to step 3's plus 5; Y from step 3's mean, lowered to a multiple of 5, less 10 to
// step 1's likewise plus 10.
struct ChartSetup {
    bool limits = false;  // the axis limits exist (the W/B and means of steps 1 and 3 do)
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    QString text;
};
ChartSetup chart_setup(const std::array<Num, 3>& wb, const std::array<Num, 3>& mean, Num target_strength,
                       Num target_wb);

// The chart rows as data (rows in record order): the rows sorted by W/B from the highest,
// their B/W as X values, the measured strengths, the target line and the drop line of the
// optimum B/W, twelve rows in all.
QString chart_rows_text(const std::vector<ChartRow>& rows);

}  // namespace kv::design
