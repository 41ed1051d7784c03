#pragma once
// The steps of the field-mix correction that hsujung runs in turn; each works on the state the
// steps before it left.
#include <QString>

#include "calc/fieldmix/fieldmix.h"

namespace kv::fieldmix {

// Simultaneous cross-grading correction: all seven aggregates as one linear system.
void modisuip(FieldMixState& st);
// Pairwise cross-grading correction: every gravel-sand pair on its own, summed per material.
void modisuip1(FieldMixState& st);
// Surface water, dilution water, W1/W2 split, recovered water and sludge, with their texts.
void WAT_BOJUNG(FieldMixState& st, CorrectionMethod variant);

// Right-aligned number text of width w with d decimals.
QString num(double v, int w, int d = 0);
// The wet basis is HHON 2 only; every other value is saturated-surface-dry.
inline bool wet_basis(const FieldMixState& st) { return st.HHON == 2; }
QString gravel_name(int j);  // "G1" ... for index 0 ...
QString sand_name(int k);    // "S1" ...
// The message of a cross-grading that has no solution.
QString cannot_correct(const QString& why);

}  // namespace kv::fieldmix
