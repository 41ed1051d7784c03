#pragma once
// What the trial-batch controls of the design-process screens compute: the specimen
// strengths a mean-strength spinner draws around its value, and the partner coefficient of
// the second screen's W/C-formula boxes. Pure: the random draws come from the caller.
//
// Spinners. A batch's three 28-day strengths are drawn around the spinner's value v, with two
// uniform draws u1, u2 in [0, 1), the strength factor f (0.97 on the first screen, 1 on the
// second) and the decimals d of the rule:
//   sign pattern (+, −): first = (v + u1) × f, second = (v − u2) × f
//   sign pattern (−, +): first = (v − u1) × f, second = (v + u2) × f
//   first and second to d decimals; third = 3 × v − first − second, to d decimals.
// The spinner then shows the mean of the three to `rw` decimals (the screen's strength
// decimals). What a caller writes: the three values into Si1–Si3 of the batch, each marked as
// generated in GEN_Si, and only when none of the three is a measured value (the caller
// checks that with `measured`, record.h).
//
// Coefficients. The user types one of the four coefficients of the document's W/C formulas
// (civil F = A + B × C/W, building W/C = 분자 / (F / K + 분모)); its partner is recomputed so
// that the formula gives the reference W/C W at the required strength F (C/W = 100 / W). A
// reference W/C of 0 (or none), a K of 0 for the building formula or no F leave the partner as
// it was, and `note` says why. What a caller writes: the four values of `after` into the
// document's coefficient row, then recomputes.
#include <QString>
#include <array>

#include "calc/design/design.h"
#include "calc/design/record.h"

namespace kv::design {

// The action of a spinner that draws strengths: an arrow up or down, or the value typed into
// it taken with Enter (the spinner's own action; leaving the spinner draws nothing).
enum class SpinAction { Up, Down, Typed };

struct SpinRule {
    bool plus_first = true;  // the sign pattern (+, −); false: (−, +)
    int decimals = 1;        // d
};
// The rule of spinner `batch` (1–3) for an action, with the screen's decimals rw: arrows use
// rw, and (+, −) except the down arrows of spinners 1 and 2; batch 2's typed value is drawn to
// whole numbers.
SpinRule spin_rule(int batch, SpinAction action, int rw);

struct SpunStrengths {
    std::array<Num, 3> S;
    Num mean;  // what the spinner shows afterwards
};
SpunStrengths spin_strengths(double v, const SpinRule& rule, double factor, int rw, double u1, double u2);

// What a spinner shows for a batch: the mean of its three strengths to rw decimals; blank
// while one of them was never measured.
Num spinner_mean(const std::array<Num, 3>& strengths, int rw);

enum class CoefficientBox { A, B, Numerator, Denominator };

struct CoefficientChange {
    bool partner = false;  // the partner was recomputed
    Coefficients after;    // the typed value in its place, the partner recomputed or as it was
    QString note;          // why there is no partner
};
CoefficientChange partner_coefficient(CoefficientBox box, double typed, const Coefficients& now, Num F, Num K,
                                      Num W);

}  // namespace kv::design
