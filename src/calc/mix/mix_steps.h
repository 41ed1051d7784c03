#pragma once
// The steps that the specified mix and the per-number variants compute alike: taking the
// rows found into the working set, binders and admixtures, volumes, sands and gravels.
#include "base/numtext.h"
#include "calc/mix/specified_mix.h"

namespace kv {

// The base values and coefficients of the MIXDATA row found.
void take_base(const BaseRow& b, MixWorking& w);
// The DEAIRON row found: BB for the volume balance, AA filed by gravel-size class.
void take_air(const AirRow& a, double g, MixWorking& w);
// Air for the corrections: only 25, 40 and sizes up to 20 have one.
double air_for_corrections(double g, const MixWorking& w);
// Binder split by rounding (or, cut_shares, by cutting the shares of C2 and C3),
// admixtures as dosed and undiluted, water as batched (the dilution water comes off it).
void binders_and_admixtures(double water, double wc, bool cut_shares, MixWorking& w);
// Binder volumes and the aggregate volume in litres.
void volumes(double water, MixWorking& w);
// From the unit water and the formula's W/C: the W/C used (a W/C of 0 or below, no formula
// value, computes as 50), binders and admixtures by rounding, the usual densities where none
// is given (sand 2.65, cement 3.15), volumes.
void designed_binders_and_volumes(double water, double wcp, MixWorking& w);
// The first gravel kind of this size, or -1.
int gravel_kind(double g, const MixWorking& w);
// Total sand and S1..S3.
void sands(double sa, MixWorking& w);
// Gravel density of the kind, total gravel and G1..G4.
void gravels(double sa, int kind, MixWorking& w);

// The row of the specification: W/C, S/A, quantities, the type text, and the unit mass (with
// `water` as computed, before the admixture deduction, and no admixtures).
SpecifiedMixRow mix_row(const MixWorking& w, double water);

}  // namespace kv
