#include "calc/design/base_correction.h"

namespace kv::design {

namespace {

double step_of(Num v, double fallback, bool& defaulted)
{
    defaulted = !v.ok() || v.value() == 0;
    return defaulted ? fallback : v.value();
}

bool applies(Num coefficient) { return coefficient.ok() && coefficient.value() != 0; }

}  // namespace

CorrectionResult base_corrections(const BaseMix& base, const MixConditions6& cond, const CorrectionRules& k)
{
    CorrectionResult o;
    const Num steps_in[5] = {k.조립율변동, k.wb변동, k.slump_보정, k.공기량변동, k.spa_sa};
    for (int i = 0; i < 5; ++i)
        o.steps[size_t(i)] = step_of(steps_in[i], kStepDefaults[size_t(i)], o.defaulted[size_t(i)]);
    o.base_slump = step_of(base.slump, kBaseSlumpDefault, o.base_slump_defaulted);
    const double fm_step = o.steps[0], wb_step = o.steps[1], sl_step = o.steps[2], air_step = o.steps[3],
                 sa_step = o.steps[4];
    const Num W0 = base.water;

    // A correction is 0 where its rule has no coefficient; otherwise it needs its difference.
    auto correction = [&](const QString& item, Num condition, Num basis, double step, Num coefficient,
                          Num per_water) -> Num {
        if (!applies(coefficient)) return Num(0);
        const Num v = (condition - basis) / step * coefficient * per_water;
        if (!v.ok())
            o.notes << QStringLiteral("%1: 기준배합과 배합조건의 값이 있어야 보정량을 구합니다").arg(item);
        return r(v, 1);
    };
    const Num no_water(1);
    o.c_FM = correction(QStringLiteral("잔골재조립율"), cond.fm, base.fm, fm_step, k.조립율sa, no_water);
    o.c_WB = correction(QStringLiteral("물-결합재비"), cond.wb, base.wb, wb_step, k.sa_변동, no_water);
    o.w_SL =
        correction(QStringLiteral("슬럼프"), cond.slump, Num(o.base_slump), sl_step, k.슬럼프wa, W0 / 100);
    o.c_AIR = correction(QStringLiteral("공기량(S/A)"), cond.air, base.air, air_step, k.공기량sa, no_water);
    o.w_AIR = correction(QStringLiteral("공기량(물)"), cond.air, base.air, air_step, k.공기량wa, W0 / 100);

    o.sum_S = o.c_WB + o.c_AIR + k.굵은골재sa.or_0() + k.부순골재sa.or_0() + o.c_FM;
    o.S = r(base.sa + o.sum_S, 1);
    if (!base.sa.ok())
        o.notes << QStringLiteral("기준배합의 잔골재율이 없어 수정 잔골재율을 구하지 않았습니다");
    o.w_SA = applies(k.잔골재율wa) ? (o.S - base.sa) / sa_step * k.잔골재율wa : Num(0);
    o.sum_W = r(o.w_AIR + k.굵은골재wa.or_0() + k.부순골재wa.or_0() + o.w_SA + o.w_SL, 0);
    o.W = r(W0 + o.sum_W, 1);
    if (!W0.ok()) o.notes << QStringLiteral("기준배합의 단위수량이 없어 수정 단위수량을 구하지 않았습니다");
    return o;
}

}  // namespace kv::design
