#pragma once
// The correction of S/A and unit water of the base mix (page 3 of the six-page mix design):
// the standard S/A and unit water hold for a base mix (fineness modulus, W/B, slump, air);
// each difference between the base mix and the document's mix conditions adds to S/A or to
// the water by its rule (a step and the change per step). Pure.
//
// What a caller supplies: the base mix (설계기준자료: 조립율, 물시멘트비, 기준슬럼프,
// 기준공기량, 잔골재율, 단위수량), the mix conditions (배합기준자료: 잔골재조립, 물결합재비,
// 슬럼프, 공기량) and the rules (보정조건; 공기량sa and 공기량wa as the numeric values of their
// texts). Readings never typed are blank. A blank or 0 step takes its default; a blank
// coefficient is 0 (the property is not corrected). A correction whose coefficient is not 0
// needs both values of its difference: without one it is blank, and so are the sums and the
// corrected values, with a note.
//
// What a caller writes back: the steps that took their default (`defaulted`) and the base
// slump when it took its default, into the rule row and the base mix (only when the document
// has a rule row); the corrected S/A into 배합기준자료.잔골재울; the corrected S/A and unit
// water into the document's first trial batch only while that batch has none of its own, or
// on the user's explicit request (a typed batch is never overwritten).
//
// Units: slumps in mm, so the base slump's default is 80 mm and the slump step's 10 mm (the
// unit the slump rule 슬럼프wa is given in: % of the unit water per 10 mm).
#include <QStringList>
#include <array>

#include "calc/design/figure.h"

namespace kv::design {

struct BaseMix {
    Num fm, wb, slump, air, sa, water;  // water: W₀, kg/m³
};

struct MixConditions6 {
    Num fm, wb, slump, air;
};

struct CorrectionRules {
    Num 조립율변동, 조립율sa;            // FM step, S/A points per step
    Num wb변동, sa_변동;                 // W/B step, S/A points per step
    Num slump_보정, 슬럼프wa;            // slump step (mm), water % of W₀ per step
    Num 공기량변동, 공기량sa, 공기량wa;  // air step, S/A points and water % of W₀ per step
    Num spa_sa, 잔골재율wa;              // S/A step, water kg per step
    Num 굵은골재sa, 굵은골재wa;          // taken for gravel: S/A points, water kg
    Num 부순골재sa, 부순골재wa;          // taken for crushed sand: S/A points, water kg
};

// The defaults of the five steps, in the order of `CorrectionResult::steps`.
inline constexpr std::array<double, 5> kStepDefaults{1, 5, 10, 1, 1};
inline constexpr double kBaseSlumpDefault = 80;  // mm

struct CorrectionResult {
    // The steps as used: 조립율변동, wb변동, slump_보정, 공기량변동, spa_sa; and which of them
    // took their default (blank or 0).
    std::array<double, 5> steps{};
    std::array<bool, 5> defaulted{};
    double base_slump = kBaseSlumpDefault;
    bool base_slump_defaulted = false;

    Num c_FM, c_WB, c_AIR;  // S/A corrections, one decimal
    Num w_SL, w_AIR;        // water corrections, one decimal
    Num sum_S;              // S/A sum (unrounded; shown to one decimal)
    Num S;                  // corrected S/A, one decimal
    Num w_SA;               // water correction of the S/A (unrounded; shown to one decimal)
    Num sum_W;              // water sum, whole
    Num W;                  // corrected unit water, one decimal
    QStringList notes;
};

CorrectionResult base_corrections(const BaseMix& base, const MixConditions6& cond,
                                  const CorrectionRules& rules);

}  // namespace kv::design
