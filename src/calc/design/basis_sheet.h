#pragma once
// The design-basis workbook of the design-process document (배합설계내역, sheet "sheet1"):
// which cell takes which figure of the current document. Pure: figures in, cells out.
//
// What a caller supplies (BasisInput), for the current NASATEST record as its last
// recompute left it:
//   TYPE                   the record's type text, read by its parts between the hyphens
//   PYAR, PJPC, GHUB,      target air %, standard deviation MPa, gravel fineness modulus,
//   NWC, LSA               water-reduction rates % (blank: never typed)
//   batch[k]               trial batch k: S/A %, air %, slump mm and the three 28-day
//                          strengths MPa, each with whether a generator made it (its mark)
//   diameter               the specimen diameter, mm (v(BIGO)); blank or 0 gives no loads
//   final_wc               the final W/C of the last regression (TSL); blank when none ran
//   designed               whether the design calculation of the last recompute gave a
//                          result for this document; without one the cells of `cond` and
//                          `base` are blank
//   cond                   the design conditions (MDATA) of the mix number
//   base                   what the design calculation found in the base row (MIXDATA), the
//                          binder shares (FLY) and the gravel shares (TESLW2)
//
// What it gives: every cell in the order it is written, each a number, a text or blank
// (null: the cell is emptied), and "모의 데이터" in the cell right of every figure made from a
// generated value. Cells a1, o6 and ad17 are texts, every other figure a number.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "base/value.h"
#include "calc/design/figure.h"

namespace kv::design {

struct BasisBatch {
    Num SA, AR, SL;
    std::array<Num, 3> S;
    bool SL_generated = false, AR_generated = false;
    std::array<bool, 3> S_generated{};
};

struct BasisConditions {
    double CBIJ = 0, CBIJ2 = 0, SBIJU = 0, SFM = 0, ADQ = 0;
    std::array<double, 4> GJONG{}, GBIJU{};
};

struct BasisBase {
    Num PSA, PWA, PFM, PSL, PAR, PWC;  // base S/A, water, fineness modulus, slump, air, W/C
    Num NC1, SC1, NC, SC, AIR1;        // corrections for crushed stone and sand, S/A per 1 % air
    Num FLYC2;                         // share of the mineral admixture in the binder, %
    Num G1_share;                      // share of gravel G1 in the coarse aggregate, %
};

struct BasisInput {
    QString TYPE;
    Num PYAR, PJPC, GHUB, NWC, LSA;
    std::array<BasisBatch, 3> batch;
    Num diameter;
    Num final_wc;
    bool designed = false;
    BasisConditions cond;
    BasisBase base;
};

struct BasisCell {
    QString cell;  // lower case, as the sheet's cells are named ("o5", "ai103")
    Value value;
};

struct BasisSheet {
    QList<BasisCell> cells;
    QStringList notes;  // why a figure is blank
};

// The text beside a figure made from a generated value.
QString generated_text();

// The load of a specimen of `strength` MPa and `diameter` mm, in kN, unrounded:
// strength × 3.141592653 × d² ÷ 4 ÷ 1000. Blank without both, or for a diameter of 0.
Num specimen_load(Num strength, Num diameter);

// The S/A adjustment for workability between batch k and k + 1: SA(k+1) − SA(k) −
// [(AR(k) − PYAR) × AIR1]1.
Num sa_adjustment(Num sa_k, Num sa_next, Num ar_k, Num pyar, Num air1);

// The dosage cell: "B*" + s(ADQ, 3, 1) + "%".
QString dosage_text(double adq);

// The gravel density of the type's size: the first GBIJUk whose kind GJONGk is the size;
// blank when no kind is.
Num gravel_density(const BasisConditions& c, double size);

BasisSheet basis_sheet(const BasisInput& in);

}  // namespace kv::design
