#pragma once
// The W/C a,b page of the design-process document: nine batches, each with its W/C and nine
// 28-day specimen strengths (the page-2 row SL11–SL99), the line F = A + B × C/W fitted through
// them, the W/C of the required strength, the chart of the nine points and the target, and the
// cells of its workbook. Pure: the random draws come from the caller.
//
// What a caller supplies: the page-2 row (W/C and strengths of each batch, blank where never
// measured, with the marks GEN_P1–GEN_P9), the required strength MOSTR and the target W/C CHWC
// of the document.
// What a caller shows: the A text (Text28), the B text (Text29), the W/C box (wc) and the notes;
// the chart of `page2_chart_text`. Nothing of the line is stored.
// What a caller writes: the nine strengths a generation draws (marked in GEN_Pb), and the ten
// rows of the chart table GRAPHWC1 (rows 1–9 the batches' W/C and mean, row 10 the target's
// W/C, its C/W and the required strength).
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "base/value.h"
#include "calc/design/record.h"
#include "calc/design/wc_line.h"

namespace kv::design {

constexpr int kPage2Batches = 9;
using Nine = std::array<Num, kPage2Batches>;

// The strength decimals and the spread factor of the page's generator.
constexpr int kPage2Decimals = 1;
constexpr double kPage2Spread = 0.97;

// The mean of a batch: its measured or drawn strengths (those it has) to `decimals`; blank
// when it has none. It is what the batch's spinner shows and what the line takes.
Num page2_mean(const Nine& strengths, int decimals = kPage2Decimals);

// The nine strengths drawn around mean M: v(n) = (M ∓ u) × spread to `decimals` (minus for
// specimens 1, 4 and 7), each moved by a ninth of the difference to 9 × M, the last taking the
// rest, so that the nine add up to 9 × M.
Nine page2_strengths(double M, const Random& random, int decimals = kPage2Decimals,
                     double spread = kPage2Spread);

// The line through the batches that have a W/C and strengths; a batch without either (a blank,
// newly appended row) is left out, and the notes say why there is no line.
LineResult page2_line(const Nine& wc, const Nine& means, Num MOSTR);

struct Page2Chart {
    ChartText text;
    Num target_cw;  // 100 ÷ CHWC, blank without a target W/C
    QStringList notes;
};
// The chart data: line 1 the W/C of the nine batches and the target, the target W/C three
// times and the left edge; line 2 the nine means; line 3 ten blank cells, then the required
// strength four times, so that the target's points stand at the target W/C and run across to
// the left edge. The Y axis starts at or below the lowest point.
Page2Chart page2_chart(const Nine& wc, const Nine& means, Num CHWC, Num MOSTR);

// The workbook of the page ("물-시멘트비결정", worksheet sheet1).
struct WcAbSheetInput {
    Nine wc;
    std::array<Nine, kPage2Batches> strengths;  // [batch][specimen]
    std::array<QString, kPage2Batches> marks;   // GEN_P1–GEN_P9
    QString firm;                               // tform7
    Num diameter;                               // specimen diameter d, mm (v(BIGO))
    Num CBIJ, CBIJ2, SBIJU1, GBIJU1;            // densities of binders 1, 2, sand 1, gravel 1
    Num WCSA, GHUB;                             // fineness moduli of the sand and the gravel
};
struct SheetCell {
    QString cell;
    Value value;  // null: the cell is left empty (a reading never made)
};
// The cells in the order they are written: the specimen loads strength × π d² / 4 / 1000 kN
// (column Z from row 156, 172, 191, 207, 226, 242, 261, 277, 296 for batches 1–9) with
// "모의 데이터" in column AA beside a drawn one, the firm name, the diameter, the densities,
// the fineness moduli, the W/C as numbers (G125 …) and as texts with "%" (C103 …).
QList<SheetCell> wc_ab_cells(const WcAbSheetInput& in);

// The first row of batch b's (1–9) loads in column Z.
int wc_ab_load_row(int batch);

}  // namespace kv::design
