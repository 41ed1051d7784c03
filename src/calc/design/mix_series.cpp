/*
 * Works out three mixes around a centre W/B, strengths for them, the line through those strengths
 * and the final mix. Each function takes values and returns a fresh result, so the caller carries
 * figures from one step to the next. Missing inputs travel as blank Num values and end in a note
 * or in ok staying false. The random draws run in a fixed order.
 */
#include "calc/design/mix_series.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "calc/design/least_squares.h"

namespace kv::design {

SeriesDraw draw_series(const Random& random)
{
    SeriesDraw d;
    d.even = int(random() * 1000) % 2 == 0;
    // min holds k at 2 should random() return exactly 1, where int(1 * 3) would give 3.
    d.k = std::min(2, int(random() * 3));
    for (size_t x = 0; x < 3; ++x) {
        d.u_air[x] = random();
        d.u_slump[x] = random();
    }
    return d;
}

SeriesResult mix_series(const SeriesInput& in, const std::optional<SeriesDraw>& draw)
{
    SeriesResult o;
    const Num whole_w0 = in.w0.ok() ? Num(std::trunc(in.w0.value())) : Num();
    // A draw overrides a kept centre. With W/B 47.6, an odd draw and k = 2 the centre is 47 − 2 =
    // 45, so the mixes stand at 40, 45 and 50.
    if (draw)
        o.centre = draw->even ? whole_w0 + draw->k : whole_w0 - draw->k;
    else
        o.centre = in.centre.ok() ? in.centre : whole_w0;
    if (!o.centre.ok()) {
        o.notes << QStringLiteral("제1 시험배치의 물시멘트비가 없어 시방배합을 산출하지 않았습니다");
        return o;
    }
    const Num f = in.batch_volume / 1000;
    for (int x = 0; x < 3; ++x) {
        SeriesMix& m = o.mix[size_t(x)];
        m.step = x + 1;
        m.wc = o.centre + 5.0 * (x - 1);
        // The factor on k_WS runs 1, 0, −1 and the one on k_SA −1, 0, 1, so mix 2 takes batch 3's
        // S/A and water unchanged.
        m.sa = in.sa[2] + in.k.k_WS * (1 - x);
        m.wa = in.wa[2] + in.k.k_SA * (x - 1);
        m.per_m3 = mix_masses(m.wc, m.sa, m.wa, in.air_volume, in.dosage, in.m);
        for (const QString& n : m.per_m3.notes)
            if (!o.notes.contains(n)) o.notes << n;
        if (draw) {
            m.air = in.ar[2] + 0.3 * draw->u_air[size_t(x)];
            m.slump = in.sl[2] + 3 * draw->u_slump[size_t(x)];
        } else if (in.generated) {
            m.air = in.row_air[size_t(x)];
            m.slump = in.row_slump[size_t(x)];
        } else {
            m.air = in.ar[2];
            m.slump = in.sl[2];
        }
        const MixMasses& p = m.per_m3;
        m.b_water = p.water * f;
        m.b_cement = r(p.cement * f, 2);
        m.b_second = r(p.second * f, 2);
        m.b_sand = r(p.sand * f, 2);
        m.b_coarse = r(p.coarse * f, 2);
        // Rounding comes before the division, so the admixture keeps up to four decimals: 12.346
        // becomes 12.35, then 0.1235.
        m.b_admixture = r(p.admixture_raw * f, 2) / 100;
        m.bw = r(Num(100) / m.wc, 1);
    }
    // A missing volume blanks only the batch masses; the masses per m³ stand, so ok is still set.
    if (!in.batch_volume.ok())
        o.notes << QStringLiteral("제1 시험배치의 배치용량이 없어 배치당 재료량을 구하지 않았습니다");
    o.ok = true;
    return o;
}

// The last value takes what the other two leave of 3m, so the three average m. With a = −10, b =
// 20, W/B 50, spread 3 and u = 0.5, m is 30 + 1.5 = 31.5; digit 3, u₁ = 0.2 and u₂ = 0.6 then give
// 30.9, 33.3 and 94.5 − 64.2 = 30.3.
GeneratedStrengths generate_strengths(double a, Num b, Num spread, Num wb, const Random& random)
{
    GeneratedStrengths o;
    const double s = spread.or_0();
    const Num base = Num(a) + b * 100 / wb;
    const double u = random();
    const int digit = int(random() * 10);
    const double u1 = random(), u2 = random();
    // Tested only after the four draws, so a row without a W/B uses up as many random numbers as a
    // full one.
    if (!base.ok()) return o;
    const Num m = base + s * u;
    if (digit % 3 == 0) {  // 0, 3, 6 and 9
        o.s[0] = r(m - s * u1, 5);
        o.s[1] = r(m + s * u2, 5);
        o.s[2] = m * 3 - (o.s[0] + o.s[1]);
    } else {
        o.s[0] = r(m + s * u1, 5);
        o.s[2] = r(m - s * u2, 5);
        o.s[1] = m * 3 - (o.s[0] + o.s[2]);
    }
    o.mean = strength_mean(o.s);
    return o;
}

Num strength_mean(const std::array<Num, 3>& s) { return r((s[0] + s[1] + s[2]) / 3, 1); }

Regression regression(const RegressionInput& in)
{
    Regression o;
    if (!in.target_wb.ok() || in.target_wb.is_zero()) return o;
    o.ran = true;
    for (size_t x = 0; x < 3; ++x) o.mean[x] = strength_mean(in.strengths[x]);
    // The mixes in reverse order, then the target.
    for (size_t i = 0; i < 3; ++i) o.rows[i] = {in.wb[2 - i], o.mean[2 - i], Num(), 1, 0};
    o.rows[3] = {in.target_wb, in.target_strength, Num(), 0, 0};
    bool complete = true;
    for (size_t i = 0; i < 4; ++i) {
        ChartRow& row = o.rows[i];
        row.CW = Num(100) / row.WC;
        if (i == 3) continue;
        if (!row.CW.ok() || !row.RR.ok()) {
            complete = false;
            continue;
        }
        const double x = row.CW.value(), y = row.RR.value();
        o.sx += x, o.sy += y, o.sxx += x * x, o.sxy += x * y;
    }
    if (!complete) {
        o.notes << QStringLiteral("세 배치의 물시멘트비와 강도가 모두 있어야 강도식을 구합니다");
        return o;
    }
    const std::optional<LineFit> fit = fit_line(3, o.sxx, o.sx, o.sxy, o.sy);
    if (!fit) {
        o.notes << QStringLiteral("세 배치의 물시멘트비가 같아 강도식을 구할 수 없습니다");
        return o;
    }
    // The optimum comes from the rounded A and B, the ones msg prints. With A = −10, B = 20 and
    // target 34, B/W is 44 / 20 = 2.2 and W/B 45.5.
    o.A = r(Num(fit->A), 1);
    o.B = r(Num(fit->B), 1);
    const Num T = o.rows[3].RR;
    if (!T.ok()) {
        o.notes << QStringLiteral("목표강도가 없어 최적 W/B를 구하지 않았습니다");
    } else if (o.B.is_zero()) {
        o.notes << QStringLiteral("강도식의 B 가 0 이어서 최적 W/B를 구할 수 없습니다");
    } else {
        o.BW = (T - o.A) / o.B;
        o.WB_opt = r(Num(100) / o.BW, 1);
        if (!o.WB_opt.ok())
            o.notes << QStringLiteral("목표강도의 B/W 가 0 이어서 최적 W/B를 구할 수 없습니다");
    }
    // Near the stored target the pair is settled from the rounded W/B: 45.5 gives B/W 2.198, which
    // gives 45.5 again. Rounding the difference to six places lets a gap of 0.1 count despite
    // binary error.
    if (o.WB_opt.ok() && in.row_target_wb.ok() &&
        round_half_away(std::abs(o.WB_opt.value() - in.row_target_wb.value()), 6) <= 0.1) {
        o.BW = r(Num(100) / o.WB_opt, 3);
        o.WB_opt = r(Num(100) / o.BW, 1);
    }
    o.ok = o.WB_opt.ok();
    if (o.ok) {
        o.rows[3].CW = o.BW;
        o.rows[3].목표WC = 1;
    }
    o.msg =
        QStringList{QStringLiteral("Fcr = ") + s(o.A, 7, 1) + QStringLiteral(" + ") + s(o.B, 5, 1) +
                        QStringLiteral("  B/W"),
                    QStringLiteral("최적 W/B = ") + s(o.WB_opt, 8, 1) + QStringLiteral("%") +
                        QStringLiteral(",  B/W = ") + s(o.BW, 5, 3),
                    QString(),
                    QString(),
                    QStringLiteral("Xi=") + s(o.sx, 5, 3) + QStringLiteral(", ") + QStringLiteral(" Yi =") +
                        s(o.sy, 5, 1) + QStringLiteral(",  Xi x Xi =") + s(o.sxx, 10, 8) +
                        QStringLiteral(",  ") + QStringLiteral("Xi x Yi =") + s(o.sxy, 10, 8),
                    QStringLiteral("A =") + s(o.A, 8, 1) + QStringLiteral(", B=") + s(o.B, 8, 1)};
    return o;
}

SeriesFinalMix final_mix(Num wc, Num sa, Num wa, Num air_volume, const MixMaterials& m)
{
    SeriesFinalMix o;
    if (!wc.ok() || wc.is_zero() || !sa.ok() || !wa.ok()) {
        o.notes << QStringLiteral("최종 WB, SA, W 가 있어야 최종 시방배합 재료량을 구합니다");
        return o;
    }
    o.binder = r(wa / wc * 100, 0);
    o.second = r(o.binder * m.share_F.or_0() / 100, 0);
    // Cement is the remainder after rounding, so the two masses add up to the binder: water 175 at
    // W/B 50 with a 10 % share gives 350, 35 and 315.
    o.cement = o.binder - o.second;
    const Num vol_F = o.second.is_zero() ? Num(0) : o.second / m.rho_F;
    const Num vol_C = o.cement / m.rho_C;
    if (!vol_F.ok()) o.notes << QStringLiteral("혼합재1의 밀도가 없어 골재량을 구할 수 없습니다");
    if (!vol_C.ok()) o.notes << QStringLiteral("시멘트의 밀도가 없어 골재량을 구할 수 없습니다");
    if (!air_volume.ok()) o.notes << QStringLiteral("용적공기량이 없어 골재량을 구할 수 없습니다");
    // Litres in a cubic metre: 1 % of air is 10 litres, and a kilogram of water counts as one
    // litre.
    o.volume = Num(1000) - (vol_F + vol_C + air_volume * 10 + wa);
    if (m.rho_S.ok() && !m.rho_S.is_zero())
        o.sand = r(o.volume * sa / 100 * m.rho_S, 2);
    else if (o.volume.ok())
        o.notes << QStringLiteral("잔골재1의 밀도가 없어 잔골재량을 구할 수 없습니다");
    if (m.rho_G.ok() && !m.rho_G.is_zero())
        o.coarse = r(o.volume * (Num(100) - sa) / 100 * m.rho_G, 0);
    else if (o.volume.ok())
        o.notes << QStringLiteral("굵은골재1의 밀도가 없어 굵은골재량을 구할 수 없습니다");
    // Reckoned on the cement, not the whole binder, and rounded before the division by 100: 315 ×
    // 0.8 gives 252, then 2.52.
    o.admixture_raw = r(o.cement * m.share_D.or_0(), 0);
    o.A1 = r(o.admixture_raw / 100, 2);
    o.ok = o.sand.ok() && o.coarse.ok();
    return o;
}

}  // namespace kv::design
