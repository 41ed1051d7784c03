#include "calc/design/trial_batches.h"

#include <cmath>

#include "base/numtext.h"

namespace kv::design {

namespace {

Num r1(Num v) { return r(v, 1); }

}  // namespace

Num slump_step_of_5(Num x)
{
    if (!x.ok()) return x;
    const double t = std::trunc(x.value());
    const double m = t - 5 * std::floor(t / 5);  // the remainder with the sign of 5
    return Num(t - m);
}

double draw_batch_air(const Random& random)
{
    const int digit = int(random() * 10);
    const double u = random();
    return digit % 2 == 0 ? -0.6 * u : 0.6 * u;
}

QString slump_text(Num slump) { return slump.ok() ? num_to_text(slump.value(), 4, 1) : QString(); }

DerivedBatch2 derive_batch2(const DerivationInput& in)
{
    DerivedBatch2 o;
    const BatchRules& k = in.k;
    for (const Num& v : {in.sl1, in.sa1, in.wa1, in.ar1, in.sl3, in.sa3, in.wa3, in.ar3}) {
        if (v.ok()) continue;
        o.notes << QStringLiteral(
            "제1, 제3 시험배치의 슬럼프, S/A, 수량과 제1 배치의 공기량, 목표 공기량이 있어야 제2 시험배치를 "
            "구합니다");
        return o;
    }
    const Num wo1 = in.wo1.ok() ? in.wo1 : Num(0);
    Num ar2 = in.ar3 + in.air_draw.or_0();
    o.bs1 = Num(k.k_SL) * in.wa1 / 1000;
    o.BAR1 = in.wa1 * k.k_AW / 100;
    o.sa2_start = r1(in.sa1 + wo1 + (in.ar3 - in.ar1) * k.k_AS);
    o.wa2 = r(in.wa1 + r1((in.sl3 - in.sl1) * o.bs1) + r1((o.sa2_start - in.sa1) * k.k_SA) +
                  r1((in.ar3 - in.ar1) * o.BAR1),
              0);
    o.bs2 = Num(k.k_SL) * o.wa2 / 1000;
    o.BAR2 = o.wa2 * k.k_AW / 100;
    if (k.k_SA == 0)
        o.notes << QStringLiteral("S/A 보정 물량(잔골재율wa)이 0 이어서 제2 시험배치를 구할 수 없습니다");
    if (o.BAR1.is_zero())
        o.notes << QStringLiteral(
            "공기량 보정 물량(공기량wa)이나 제1 배치 수량이 0 이어서 제2 시험배치를 구할 수 없습니다");
    if (o.bs2.is_zero())
        o.notes << QStringLiteral("슬럼프 보정 물량(슬럼프wa)이 0 이어서 제2 시험배치를 구할 수 없습니다");
    if (!o.notes.isEmpty()) return o;

    o.x = in.sl3 - ((in.wa3 - o.wa2) - ((in.sa3 - o.sa2_start) * k.k_SA + (in.ar3 - ar2) * o.BAR2)) / o.bs2;
    o.sl2 = slump_step_of_5(o.x);
    o.CHK = o.wa2 + (in.sl3 - o.sl2) * k.k_SL * o.wa2 / 1000 + (in.ar3 - ar2) * o.wa2 * k.k_AW / 100 +
            (in.sa3 - o.sa2_start) * k.k_SA;
    o.sa2 = r1((in.wa3 - o.CHK) / k.k_SA + o.sa2_start);
    // The rounding residues of the water between the batches go into the air of batch 2.
    o.d1 = (o.wa2 - (in.wa1 + r1(r1((o.sl2 - in.sl1) * k.k_SL) * in.wa1 / 1000) +
                     r1((ar2 - in.ar1) * k.k_AW * in.wa1 / 100) + (o.sa2 - in.sa1) * k.k_SA)) /
           o.BAR1;
    ar2 = ar2 - o.d1;
    o.d2 = (in.wa3 - (o.wa2 + r1(r1((in.sl3 - o.sl2) * k.k_SL) * o.wa2 / 1000) +
                      r1((in.ar3 - ar2) * k.k_AW * o.wa2 / 100) + (in.sa3 - o.sa2) * k.k_SA)) /
           o.BAR1;
    o.ar2 = ar2 - o.d2;
    o.ok = o.sa2.ok() && o.sl2.ok() && o.ar2.ok() && o.wa2.ok();
    return o;
}

BatchCorrections batch_corrections(const std::array<StoredBatch, 3>& b, const std::array<Num, 3>& box,
                                   const BatchRules& k)
{
    BatchCorrections o;
    const StoredBatch &b1 = b[0], &b2 = b[1], &b3 = b[2];
    const Num wo1 = b1.wo.ok() ? b1.wo : Num(0);
    o.T17 = r1((b3.sl - b1.sl) / 10 * k.k_SL / 100 * b1.wa);
    o.T19 = r1((b2.sa - b1.sa) * k.k_SA);
    o.T28 = r1((b3.ar - b1.ar) * k.k_AW / 100 * b1.wa);
    o.T29 = r1(box[1] - box[0] - wo1);
    o.T2 = o.T17 + o.T19 + o.T28;
    o.T1 = wo1 + o.T29;
    o.T18 = wo1;
    o.T31 = r1((b3.ar - b2.ar) * k.k_AS);
    o.T4 = r1((b3.sl - b2.sl) / 10 * k.k_SL / 100 * b2.wa);
    o.T8 = r1((b3.sa - b2.sa) * k.k_SA);
    o.T30 = r1((b3.ar - b2.ar) * k.k_AW / 100 * b2.wa);
    o.T16 = o.T4 + o.T8 + o.T30;
    o.T6 = box[2] - box[1] - o.T31;
    o.T9 = o.T6 + o.T31;
    return o;
}

Batch3FromFinal batch3_from_final(Num LSA, Num LWA, Num LWC, Num wb2, Num sa2, const BatchRules& k)
{
    Batch3FromFinal o;
    if (!LSA.ok() || !LWA.ok() || !LWC.ok() || !wb2.ok()) {
        o.notes << QStringLiteral("최종 SA, W, WB 와 제2 배치의 물시멘트비가 있어야 제3 시험배치를 정합니다");
        return o;
    }
    o.SA3 = LSA - (LWC - wb2) / 5 * k.k_WS;
    o.WA3 = r1(LWA - (LSA - o.SA3) * k.k_SA);
    o.wo2 = o.SA3 - sa2;
    o.ok = true;
    return o;
}

MixMasses mix_masses(Num wb, Num sa, Num wa, Num air_volume, Num dosage, const MixMaterials& m)
{
    MixMasses o;
    o.water = r(wa, 2);
    if (!wb.ok() || wb.is_zero()) {
        o.notes << QStringLiteral("물-결합재비가 없거나 0 이어서 재료량을 구할 수 없습니다");
        return o;
    }
    o.binder = r(wa / wb * 100, 2);
    o.second = r(o.binder * m.share_F.or_0() / 100, 2);
    o.cement = o.binder - o.second;
    Num vol_C = o.cement / m.rho_C;
    if (!vol_C.ok() && o.cement.ok())
        o.notes << QStringLiteral("시멘트의 밀도가 없어 골재량을 구할 수 없습니다");
    Num vol_F = o.second.is_zero() ? Num(0) : o.second / m.rho_F;
    if (!vol_F.ok() && o.second.ok())
        o.notes << QStringLiteral("혼합재1의 밀도가 없어 골재량을 구할 수 없습니다");
    if (!air_volume.ok()) o.notes << QStringLiteral("용적공기량이 없어 골재량을 구할 수 없습니다");
    o.volume = Num(1000) - (vol_C + vol_F + o.water + air_volume * 10);
    o.sand = r(o.volume * sa / 100 * m.rho_S, 2);
    if (o.volume.ok() && (!m.rho_S.ok() || m.rho_S.is_zero()))
        o.notes << QStringLiteral("잔골재1의 밀도가 없어 잔골재량을 구할 수 없습니다");
    o.coarse = r(o.volume * (Num(100) - sa) / 100 * m.rho_G, 2);
    if (o.volume.ok() && (!m.rho_G.ok() || m.rho_G.is_zero()))
        o.notes << QStringLiteral("굵은골재1의 밀도가 없어 굵은골재량을 구할 수 없습니다");
    if (o.sand.is_zero() && m.rho_S.is_zero()) o.sand = Num();
    if (o.coarse.is_zero() && m.rho_G.is_zero()) o.coarse = Num();
    o.admixture_raw = r(o.cement * dosage.or_0(), 2);
    o.admixture = o.admixture_raw / 100;
    return o;
}

}  // namespace kv::design
