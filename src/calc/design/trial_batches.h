#pragma once
// The three trial batches of the six-page mix design (page 4): batch 1 starts from the
// corrected S/A and unit water, batch 3 is the batch that reached the targets, batch 2 is
// derived between them by the correction rules (slump, air and S/A against unit water), with
// its slump back-computed from the water difference and its air near the target air. Then
// the corrections from batch to batch and the material masses per m³ of each batch. Pure.
//
// What a caller supplies (DerivationInput): the typed slump, S/A, water, air and workability
// correction of batch 1 and the slump, S/A and water of batch 3 (the page's boxes), the
// workability correction of batch 2, the target air (배합기준자료.공기량) and the rule
// coefficients of the document (보정조건; blank counts 0). Batch 2's air starts at the target
// air plus `air_draw`, the offset drawn by the explicit generation (draw_batch_air) and kept
// with the batch; without a draw it starts at the target air. Either way batch 2's values
// are worked out, not measured, and so is batch 3's air (the target): the caller marks them.
// What a caller writes back (only when `ok`): the three batch rows (slump as its text of width
// 4, S/A, water, W/B of batch 1, workability, air; batch 3's air is the target air); without
// `ok` only batches 1 and 3 as typed, batch 2's derived values blank, and `notes` say why.
//
// Binder: the W/B is water over the whole binder, so the second binder ("혼합재1", its share
// of the binder) is taken out of the binder: binder = water / W/B × 100, second binder =
// binder × share / 100, cement = binder − second binder.
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/figure.h"
#include "calc/design/record.h"

namespace kv::design {

// The coefficients of the rule row the trial batches and the series use.
struct BatchRules {
    double k_SL = 0;  // 슬럼프wa: % of the unit water per 10 mm of slump
    double k_SA = 0;  // 잔골재율wa: kg of water per point of S/A
    double k_AW = 0;  // 공기량wa: % of the unit water per point of air
    double k_AS = 0;  // 공기량sa: points of S/A per point of air
    double k_WS = 0;  // 물결합재비: points of S/A per 5 points of W/B
};

struct DerivationInput {
    Num sl1, sa1, wa1, ar1, wo1;  // batch 1, typed
    Num sl3, sa3, wa3;            // batch 3, typed (or set from the final mix)
    Num wo2;                      // batch 2's workability correction
    Num ar3;                      // the target air
    Num air_draw;                 // batch 2's drawn air offset; blank: none drawn
    BatchRules k;
};

struct DerivedBatch2 {
    bool ok = false;
    Num bs1, BAR1, bs2, BAR2;  // water per mm of slump and per point of air, batches 1 and 2
    Num sa2_start, wa2, x, CHK, d1, d2;
    Num sa2, sl2, ar2;  // the results (wa2 above)
    QStringList notes;
};
DerivedBatch2 derive_batch2(const DerivationInput& in);

// A back-computed slump x as batch 2 takes it: its fraction cut off, then lowered to the
// multiple of 5 at or below it (127.9 gives 125, −3.2 gives −5).
Num slump_step_of_5(Num x);

// The drawn offset of batch 2's air from the target: −0.6 u for an even digit, +0.6 u for an
// odd one (a digit 0–9 and u drawn in that order).
double draw_batch_air(const Random& random);

// A slump as the tables hold it: a text of width 4 with one decimal, the decimal dropped when
// it does not fit; blank for no slump.
QString slump_text(Num slump);

// The stored batches, as the correction boxes read them.
struct StoredBatch {
    Num sl, sa, wa, wo, ar;
};
struct BatchCorrections {
    // Batch 1 to 2: water for the slump, S/A and air change, S/A for the air change and the
    // workability, their sums; batch 2 to 3 likewise (T6 the workability that remains).
    Num T17, T19, T28, T29, T2, T1, T18;
    Num T31, T4, T8, T30, T16, T6, T9;
};
// sa_box: the S/A boxes of batches 1 to 3 (Text10, Text11, Text12).
BatchCorrections batch_corrections(const std::array<StoredBatch, 3>& b, const std::array<Num, 3>& sa_box,
                                   const BatchRules& k);

// Batch 3 from the final S/A and water of page 6; blank (nothing to set) without them.
struct Batch3FromFinal {
    bool ok = false;
    Num SA3, WA3, wo2;
    QStringList notes;
};
Batch3FromFinal batch3_from_final(Num LSA, Num LWA, Num LWC, Num wb2, Num sa2, const BatchRules& k);

// The materials of a document the masses use (재료시험결과, found by name).
struct MixMaterials {
    Num rho_C, rho_G, rho_S, rho_F;  // densities of 시멘트, 굵은골재1, 잔골재1, 혼합재1
    Num share_F;                     // 혼합재1's share of the binder, %
    Num share_D;                     // 혼화제1's dosage, % of cement (final mix)
};

// The masses per m³ of a mix of W/B wb, S/A sa and unit water wa, to two decimals: binder out
// of the water and the W/B, the second binder out of the binder, the aggregates out of the
// volume left by binder, water and the air `air_volume` (%), the admixture at `dosage` % of
// the cement (admixture = [cement × dosage]₂ / 100). Blank with a note where a W/B or a
// density needed is 0 or missing (a second binder of 0 needs no density).
struct MixMasses {
    Num water, binder, cement, second, volume, sand, coarse, admixture_raw, admixture;
    QStringList notes;
};
MixMasses mix_masses(Num wb, Num sa, Num wa, Num air_volume, Num dosage, const MixMaterials& m);

}  // namespace kv::design
