#pragma once
// The W/C formula by least squares: the mean 28-day strength of each W/C step against its
// C/W, fitted by a straight line, and the line restated as a W/C formula in the required
// strength F and the cement strength K. Pure: the document's values in, the figures out.
//
// What a caller supplies: per step (1 to 6) its W/C in % and its three 28-day readings in
// MPa (a reading never made is missing; a reading of 0 counts as none), and K in MPa.
// What the caller does with the result: shows and prints the figures (a missing one blank)
// and the texts of the results, and shows `notes`. It stores nothing of them.
//
// The figures, rounded half away from zero as the lab's form works them:
//   Y_j    mean of the step's readings made; a step without a W/C is left out
//   X_j    100 / W/C_j to 3 decimals;  N the steps with a W/C
//   ΣX, ΣY as they stand; ΣX² = Σ round(X², 3), ΣY² = Σ round(Y², 3), ΣXY = Σ round(X Y, 3)
//   S(XX) = ΣX² − (ΣX)² / N, S(YY) and S(XY) alike
//   b = round(S(XY) / S(XX), 3); a = round(ΣY / N, 3) − round(ΣX / N, 3) × b
//   A = round(b / K, 3), BJ = −round(a / K, 3): W/C = A / (F / K + BJ), as a ratio
// The correlation coefficient r is worked out from the sums of the products themselves (not
// of their rounded terms), so it never exceeds 1 in magnitude, and rounded to 3 decimals
// only when shown. The fit is left blank, with a note, when fewer than two steps have a W/C,
// when a step with a W/C has no 28-day reading, and when the C/W values or the strengths
// have no spread (an S(XX) or S(YY) of 0 or below, as close C/W values can give through the
// rounded sums); A and BJ also when K is missing or 0.
#include <QString>
#include <QStringList>
#include <array>

#include "calc/basis/basis_num.h"

namespace kv::basis {

struct WcFormulaInput {
    std::array<Num, 6> wc{};
    std::array<std::array<Num, 3>, 6> s28{};
    Num k;
};

struct WcFormula {
    std::array<Num, 6> x{}, y{};          // C/W and mean strength of each step
    std::array<Num, 6> xx{}, yy{}, xy{};  // the terms the sums add (rounded to 3 decimals)
    int n = 0;
    Num sum_x, sum_y, sum_xx, sum_yy, sum_xy;
    Num sxx, syy, sxy;
    Num b, a, r;
    Num A, BJ;
    QStringList notes;
};

WcFormula wc_formula(const WcFormulaInput& in);

// The texts the screen and the form show: S(XX) (5.3), S(XY) (4.1), S(YY) (7.1), b (5.1),
// r (5.3), the intercept (6.1), A (5.3) and BJ (6.3); blank where the figure is.
struct WcFormulaTexts {
    QString sxx, sxy, syy, b, r, a, A, BJ;
};
WcFormulaTexts wc_formula_texts(const WcFormula& f);

}  // namespace kv::basis
