#pragma once
// The optimum S/A and unit-water trial: up to three trial batches, each worked out per m³
// by absolute volume from its W/C, S/A and unit water, corrected for the surface water of
// sand and gravel, and scaled to the batch volume mixed. Pure: the document's values in,
// the quantities out; nothing here reads a table.
//
// What a caller supplies: the materials common to the batches (densities of cement, sand
// and gravel in kg per litre, the admixture dosage in % of the cement, the surface waters
// of sand and gravel in % of the aggregate), and per batch its specified-mix volume SU and
// batch volume MI in litres, W/C and S/A in % and unit water in kg/m³. A value never typed
// is missing (nullopt); a typed 0 is a value.
//
// What the caller does with the result: shows and prints the twelve quantities of each
// batch (a missing one blank), in the decimals of `kQuantityDecimals`, and shows `notes`.
// Nothing is stored.
//
// Each value is rounded (half away from zero) before a later step uses it:
//   C  = W / (W/C) × 100                                   0 decimals, kg/m³
//   V  = SU − C / ρc − W                                    litres, not rounded
//   S  = V × S/A / 100 × ρs,  G = V × (1 − S/A / 100) × ρg  0 decimals
//   AD = C × h / 100                                        2 decimals
//   G′ = G × (1 + pg / 100),  S′ = S × (1 + ps / 100)       0 decimals
//   W′ = W − S × ps / 100 − G × pg / 100                    0 decimals
//   batch W′, C, S′, G′ × MI / 1000                         1 decimal, kg
//   batch AD = AD × MI                                      1 decimal, grams
// A W/C or a cement density of 0 leaves what depends on it blank with a note; so does a
// value the batch needs and does not have. A batch whose own five values are all missing or
// 0 is empty: blank, without a note.
#include <QStringList>
#include <array>

#include "calc/basis/basis_num.h"

namespace kv::basis {

struct SaMaterials {
    Num cbij, sbij, gbij;  // densities of cement, sand, gravel
    Num hon;               // admixture dosage, % of the cement
    Num spyo, gpyo;        // surface water of sand and gravel, %
};

struct SaBatchInput {
    Num su, mi;      // specified-mix volume and batch volume, litres
    Num wc, sa, wa;  // W/C %, S/A %, unit water kg/m³
};

// The quantities of one batch, in the order the screen shows them (the columns of GE).
enum SaQuantity {
    CorrectedWater,   // W′, kg/m³
    BatchWater,       // kg
    Cement,           // 시방 line
    CorrectedCement,  // 보정 line: the cement as specified
    BatchCement,
    Sand,
    CorrectedSand,
    BatchSand,
    Gravel,
    CorrectedGravel,
    BatchGravel,
    Admixture,
    CorrectedAdmixture,  // the admixture as specified
    BatchAdmixture,      // grams
    kSaQuantities
};
// Decimals each quantity is rounded to and shown with.
inline constexpr std::array<int, kSaQuantities> kQuantityDecimals = {0, 1, 0, 0, 1, 0, 0,
                                                                     1, 0, 0, 1, 2, 2, 1};

struct SaBatch {
    std::array<Num, kSaQuantities> q{};
    Num operator[](SaQuantity i) const { return q[size_t(i)]; }
};

struct SaTrial {
    std::array<SaBatch, 3> batch;
    QStringList notes;
};

// One batch; `no` (1 to 3) names it in its notes.
SaBatch sa_batch(const SaMaterials& m, const SaBatchInput& in, int no, QStringList& notes);
// The three batches, each always computed.
SaTrial sa_trial(const SaMaterials& m, const std::array<SaBatchInput, 3>& batches);

}  // namespace kv::basis
