#pragma once
// The W/C–strength line of the design-process document: the least-squares line
// F = A + B × C/W through the batches' mean strengths against their C/W = 100 ÷ W/C, the C/W
// and W/C for the required strength, the report texts of the working, the chart points and
// chart data, the batch-3 strengths on a straight line (graph) and the strengths of a dragged
// chart point. Pure: the random draws come from the caller.
//
// What a caller supplies: the batches (W/C and mean strength each), the required strength
// MOSTR and the adjusted W/C TSL of the record. A batch without a W/C or without a mean
// (a strength never measured) is left out of the line; with fewer than two batches left, all
// C/W equal, a B of 0 or a C/W of 0 there is no line, and `notes` says why.
// What a caller shows: the A text (Text28), the B text (Text29), the W/C box (wc); 기준설명
// and nn for the report layouts. Nothing of the line is stored in the record.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "calc/design/design.h"
#include "calc/design/record.h"

namespace kv::design {

// How a variant takes and writes its sums.
struct LineFormat {
    int a_decimals = 3;            // C/W of each batch, to these decimals
    int a_width = 6, a_shown = 3;  // as nn writes it
    struct Sum {
        bool from_text = false;    // the value read back from its text (else rounded or exact)
        int decimals = -1;         // rounding (-1: exact); the text's decimals when from_text
        int width = 0, shown = 0;  // the text nn writes
    };
    Sum aa{false, 3, 7, 3}, a{false, -1, 7, 3}, aM{false, 3, 8, 3}, M{false, -1, 6, 1};
    int ab_decimals = 2;               // the A and B texts: text (10, ab_decimals)
    bool bracketed_intercept = false;  // nn line 8 writes " - (" A "))"
};
const LineFormat& line_format(Screen screen);

struct LinePoint {
    Num wc;    // W/C of the batch, %
    Num mean;  // its mean 28-day strength, MPa
};

// The mean of a batch's three strengths to one decimal; blank when one was never measured.
Num batch_mean(const std::array<Num, 3>& strengths);

struct LineResult {
    bool ok = false;
    std::vector<double> a, M;  // C/W and mean of the batches the line uses
    double aa = 0, a_sum = 0, aM = 0, M_sum = 0;
    QString A_text, B_text, CW_text, WC_text;  // blank without a line
    Num A, B, CW, WC;
    QString 기준설명, nn;
    QStringList notes;
};

LineResult wc계산(Screen screen, const std::vector<LinePoint>& batches, Num MOSTR, Num TSL);

// The fixed method text: twelve lines, each ended by a carriage return.
QString 기준설명();

// ---- The chart ----

struct ChartPoints {
    std::array<Num, 4> CH_D, CH_T, CH_R, CH_W;  // points 1–3 the batches, 4 the target
    Num X축조정값, Y축조정값;
    Num MAX_STR, MIN_STR, MAX_WC, MIN_WC;  // written into the record
};
// 그래프화면표시: the screen positions of the batch means (to one decimal) and the target.
ChartPoints chart_points(const std::array<Num, 3>& means, const std::array<Num, 3>& wc, Num MOSTR, Num CHWC);

struct ChartText {
    QString text;  // three lines of tab-separated cells, each ended by CR LF
    double x_min = 0, x_max = 0;
    // The Y axis: from the target's whole part raised by its remainder of 5, less 10 (or the
    // lowest point's whole part when that is lower, so no batch falls below the axis), to
    // batch 1's whole part cut to a multiple of 5, plus 10.
    double y_low = 0, y_high = 0;
};
// wc분석: the chart data of rows 1–3 (W/C and strength of the batches) and row 4 (the target);
// the target's series runs down to the axis's lower end.
ChartText chart_text(const std::array<Num, 3>& wc, const std::array<Num, 3>& rr, Num target_wc,
                     Num target_rr);

// The point a press at (x, y) selects: the first of 1–4 within 3 pixels both ways, else 0.
int pick_point(const ChartPoints& p, double x, double y);
// The mean strength a release at height y gives, and three specimen strengths around it.
Num dragged_mean(const ChartPoints& p, double y);
std::array<Num, 3> dragged_strengths(Num mean, const Random& random);

struct Batch3Line {
    std::array<Num, 3> S;  // S31–S33
    Num MOWC, MOWA, MOCE;  // the final mix with a 0 among them derived from the other two
};
// graph: batch 3's strengths on the straight line (strength against W/C) through batch 1 and
// the point of the design W/C and the required strength; none (blank) while batch 3 has no
// W/C, blank or 0.
Batch3Line graph(Num WC1, Num mean1, Num wcp, Num MOSTR, Num WC3, Num MOWC, Num MOWA, Num MOCE,
                 const Random& random);

}  // namespace kv::design
