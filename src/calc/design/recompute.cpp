/*
 * Turns a design result and its stored record into the figures of three trial batches and the
 * final mix, with the printed lines of the final-mix page. recompute first settles the W/C values,
 * then takes the trial figures from the record or, when generation is asked for, from generate,
 * and from these works out batch quantities. Batch 3's water and the target W/C then give the
 * final mix, which final_texts reads to print it. Results, notes and warnings gather in one
 * RecomputeResult; the record itself is only read.
 */
#include "calc/design/recompute.h"

#include <cmath>

#include "base/numtext.h"

namespace kv::design {

// Rounds down, not to the nearest: 128 gives 125, and -3 gives -5.
double floor5(double x) { return std::floor(x / 5) * 5; }

namespace {

Num trunc(Num x) { return x.ok() ? Num(std::trunc(x.value())) : x; }
// The qualified call matters: an unqualified floor5 would find this overload again, turn the
// double back into a Num and recurse without end.
Num floor5(Num x) { return x.ok() ? Num(design::floor5(x.value())) : x; }

// Working copy of the three batches while they are generated. recompute seeds SL, AR and SU from
// the record so that kept readings survive the copy back; WA and SA are always replaced.
struct Generated {
    std::array<Num, 3> SL, AR, SU, WA, SA;
    std::array<QString, 3> marks;
};

// The slump and air generation of the trial batches (the explicit action only).
void generate(const DesignInput& in, const DesignResult& d, const DesignRecord& rec, const Random& rand,
              Generated& g, RecomputeResult& out)
{
    const bool second = in.screen == Screen::Second;
    const double L = d.key.SSLMP;
    const Num a = rec.PYAR;                          // the target air; a blank one gives no airs
    const double v = second ? d.s_VVV : in.cond.vv;  // the design air, % (second: the volume air)
    // As the formulas below use them, k_sl is the water change in percent per 10 mm of slump,
    // k_air in percent per 1 % of air, and k_sa in kg per 1 % of S/A. A slump 20 mm short with
    // k_sl 1.2 and 175 kg of water calls for 20 x 1.2 x 175 / 1000 = 4.2 kg.
    const double k_sl = d.SSS, k_air = d.AAIR, k_sa = d.JJAN;
    // Position 0 is the slump and 1 the air. The test reads the stored record, not the marks being
    // built, so a mark set during this run cannot change what counts as measured.
    auto keep = [&](int i, int pos) {
        const TrialBatch& t = rec.batch[size_t(i)];
        return measured(pos == 0 ? t.SL : t.AR, t.GEN_B, pos);
    };
    auto mark = [&](int i, int pos) { g.marks[size_t(i)] = with_mark(g.marks[size_t(i)], pos, true); };
    // A figure that came out blank gets no mark, so a mark stands for a value really generated.
    auto mark_made = [&](int i, int pos, Num made) {
        if (made.ok()) mark(i, pos);
    };
    // Uses two draws: the parity of the first picks the side of L, the second the distance. With L
    // 120 and range 30, draws of 0.25 and 0.5 give n = 2500, even, and so 120 + 15 = 135.
    auto signed_draw = [&](double range) {
        const double n = std::floor(rand() * 10000);
        const double x = range * rand();
        return std::fmod(n, 2) == 0 ? L + x : L - x;
    };
    for (int i = 0; i < 3; ++i) g.marks[size_t(i)] = rec.batch[size_t(i)].GEN_B;

    if (!a.ok()) out.notes << QStringLiteral("목표 공기량이 없어 시험배치의 공기량을 만들 수 없습니다");
    // The comma keeps the assignment and its mark under the same condition; as a separate
    // statement the mark would also fall on a measured slump.
    if (!keep(0, 0)) g.SL[0] = floor5(signed_draw(rec.BO)), mark(0, 0);
    if (!keep(0, 1)) g.AR[0] = a - 0.5 * rand(), mark_made(0, 1, g.AR[0]);
    // The first screen keeps a typed design volume of batch 1; one never given takes the
    // volume the other batches take, so that batch 1 has its quantities per m³ too.
    if (second || !g.SU[0].ok()) g.SU[0] = 1000 - v * 10;
    // Litres of a cubic metre left after the air: 4.5 % leaves 1000 - 45 = 955.
    g.SU[1] = 1000 - v * 10;
    if (!keep(1, 0)) g.SL[1] = floor5(signed_draw(30));  // provisional: solved below
    if (!keep(1, 1)) g.AR[1] = a + 0.3 * rand();         // provisional: balanced below
    g.SU[2] = 1000 - v * 10;
    // Batch 3 lies between L and L + LWA before rounding down: 120 + 10 x 0.8 = 128 becomes 125.
    if (!keep(2, 0)) g.SL[2] = floor5(std::trunc(L + rec.LWA * rand())), mark(2, 0);
    if (!keep(2, 1)) g.AR[2] = a, mark_made(2, 1, a);

    const Num SA_t = rec.PYOSA, W_t = rec.PYOWA;
    if (!SA_t.ok() || !W_t.ok())
        out.notes << QStringLiteral("목표SA와 목표W가 없어 2, 3배치의 S/A와 단위수량을 만들 수 없습니다");
    // Batch 3 ends on the recorded targets, batch 1 starts from the calculated values, and batch 2
    // takes the S/A halfway: 46 and 44 give 45.
    g.SA[2] = SA_t;
    g.WA[2] = W_t;
    g.SA[0] = d.PRSA;
    g.WA[0] = d.PRWA;
    g.SA[1] = Num(d.PRSA) + (SA_t - Num(d.PRSA)) / 2;

    // Batch 2's slump and air are left out of these copies because they are still provisional
    // here; later steps read them from g.
    const Num SL1 = g.SL[0], SL3 = g.SL[2], AR1 = g.AR[0], WA1 = g.WA[0], SA1 = g.SA[0], SA2 = g.SA[1];
    const Num SA3 = g.SA[2], WA3 = g.WA[2];
    const Num WAAR1 = r((AR1 - a) * WA1 * k_air / 100, 1);
    // First estimate of batch 2's water, with the slump step taken towards batch 3's slump because
    // batch 2's is not known yet. From 175 kg, an S/A step of -1 at k_sa 1.5 gives -1.5, and a
    // slump step of 20 mm at k_sl 1.2 gives +4.2, so 177.7 with no air correction.
    const Num WA2p = r((SA2 - SA1) * k_sa, 1) + r((SL3 - SL1) * k_sl / 1000 * WA1, 1) + WAAR1 + WA1;
    const Num WAAR2 = r((g.AR[1] - a) * WA2p * k_air / 100, 1);
    if (!keep(1, 0)) {
        // SEMO is the part of the water step from batch 2 to batch 3 that S/A and air do not
        // explain, and NEMO the water that one millimetre of slump costs. With SEMO 3 and NEMO 1.2
        // / 1000 x 170 = 0.204, the slump lies 14.7 mm below batch 3's: 125 becomes 110.3 and is
        // stored as 110.
        const Num SEMO = (WA3 - WA2p) - (SA3 - SA2) * k_sa - WAAR2;
        const Num NEMO = Num(k_sl) / 1000 * WA2p;
        if (NEMO.is_zero())
            out.notes << QStringLiteral(
                "슬럼프 보정계수 또는 물량이 0이어서 2배치 슬럼프를 역산할 수 없습니다");
        g.SL[1] = floor5(trunc(SL3 - SEMO / NEMO));
        if (g.SL[1].ok()) mark(1, 0);
    }
    // Has to be read after the solution above, otherwise it would carry the provisional draw.
    const Num SL2 = g.SL[1];

    // Water correction that brings a slump to L. The second screen rounds the percentage before
    // applying it to the water, so the two screens can differ in the last decimal.
    auto slump_water = [&](Num slump, Num water) {
        return second ? r(r((Num(L) - slump) * k_sl, 1) * water / 1000, 1)
                      : r((Num(L) - slump) * k_sl * water / 1000, 1);
    };
    const Num BOWASL1 = slump_water(SL1, WA1);
    const Num WAIR1 = r((AR1 - a) * k_air * WA1 / 100, 1);
    const Num WASA1 = r((SA2 - SA1) * k_sa, 1);
    // The water batch 2 is given: batch 1's with its corrections, the slump now measured against L
    // and not against batch 3. The second screen keeps whole kilograms, the first one decimal.
    const Num WA2 = r(WA1 + BOWASL1 + WAIR1 + WASA1, second ? 0 : 1);
    g.WA[1] = WA2;
    if (!keep(1, 1)) {
        const Num BOWASL2 = slump_water(SL2, WA2);
        const Num WAIR2 = r((g.AR[1] - a) * k_air * WA2 / 100, 1);
        const Num WASA2 = r((SA3 - SA2) * k_sa, 1);
        const Num TWA3 = WA2 + r(BOWASL2 + WASA2 + WAIR2, 1);
        Num dA = 0.0;
        if (k_air != 0) {
            if (WA2.is_zero())
                out.notes << QStringLiteral("2배치 단위수량이 0이어서 2배치 공기량을 보정할 수 없습니다");
            dA = r((TWA3 - W_t) / (Num(k_air) * WA2), 1);
        }
        g.AR[1] = g.AR[1] + dA;
        if (g.AR[1].ok()) mark(1, 1);
    }
}

// The text of the final-mix page's lines, with "중량" or "질량".
QString mass_word(bool second) { return second ? QStringLiteral("질량") : QStringLiteral("중량"); }

// Needs the masses, volumes and sand densities of out.fin filled in beforehand. It also adds the
// missing-density warnings of the binders, so it does more than format.
void final_texts(const DesignInput& in, const DesignResult& d, const DesignRecord& rec, RecomputeResult& out)
{
    const bool second = in.screen == Screen::Second;
    const FinalMix& f = out.fin;
    const Conditions& c = in.cond;
    const QString w = mass_word(second);
    const QString i7 = b(7);
    const double p2 = d.HHSY1, p3 = d.HHSY2, p4 = d.HHSY3;
    const Num wc100 = rec.CHWC / 100;
    QMap<QString, QString>& t = out.texts;
    t["PRT501"] = b(2) + "10. 시방배합의 결정";
    t["PRT502"] = b(4) + " 위 시험결과 소요 콘크리트 배합은 다음과 같다";
    t["PRT503"] = i7 + "W/C = " + s(rec.CHWC, 5, 1) + "% , S/A=" + s(rec.PYOSA, 4, 1) +
                  "% , W=" + s(f.Wf, 5, 1) + "Kg/m3";
    t["PRT504"] = i7 + "C1 " + w + "=" + s(f.Wf, 4, 2) + "/" + s(wc100, 5, 3) + "-" + s(f.C2, 4) + "-" +
                  s(f.C3, 3) + "=" + s(f.C1, 4) + " Kg";
    // Shows a share as water / (W/C) x share: 175 / 0.5 x 0.20 = 70 kg. The mass is passed in as
    // already rounded, not worked out again from the printed operands.
    auto share_line = [&](const char* name, double p, Num mass) {
        return i7 + name + " " + w + "=" + s(f.Wf, 4, 2) + "/" + s(wc100, 5, 3) + "x" + s(p / 100, 5, 2) +
               "=" + s(mass, 4) + " Kg";
    };
    t["PRT505"] = share_line("C2", p2, f.C2);
    t["PRT506"] = share_line("C3", p3, f.C3);
    // A binder whose density was never given prints no density; where it has a mass, the
    // warning line says its volume was taken as none.
    auto volume_line = [&](const char* name, Num mass, double density, Num vol) {
        if (density == 0 && mass.ok() && !mass.is_zero())
            out.warnings
                << QStringLiteral("%1의 밀도가 없어 절대용적을 0으로 계산합니다").arg(QLatin1String(name));
        return i7 + name + " 절대용적=" + s(mass, 5) + "/" + s_density(density, 4, 2) + "=" + s(vol, 4, 2) +
               " L";
    };
    t["PRT507"] = volume_line("C1", f.C1, d.CCBIJ, f.V1);
    t["PRT508"] = volume_line("C2", f.C2, c.cbij[1], f.V2);
    t["PRT509"] = volume_line("C3", f.C3, c.cbij[2], f.V3);
    if (second) {
        t["PRT5061"] = share_line("C4", p4, f.C4);
        t["PRT5091"] = volume_line("C4", f.C4, c.cbij4, f.V4);
    }
    const double va = d.s_VVV;
    t["PRT510"] =
        i7 + "갇힌공기량(" + s(va, 4, 1) + "%)= 1000 x" + s(va, 4, 1) + "/100=" + s(f.Va, 4, 2) + " L";
    t["PRT511"] = i7 + "골재의절대용적=1000 -" + s(f.Wf, 5, 1) + "-" + s(f.Vc, 5, 2) + "-" + s(f.Va, 5, 2) +
                  "=" + s(f.Vg, 6, 1) + " L";
    t["PRT512"] =
        i7 + "모래의절대용적=" + s(f.Vg, 6, 2) + "x" + s(rec.PYOSA, 4, 1) + "% /100 =" + s(f.Vs, 6, 2) + " L";
    t["PRT513"] = i7 + "자갈의절대용적=" + s(f.Vg, 6, 2) + "-" + s(f.Vs, 6, 2) + "=" + s(f.Vgr, 6, 2) + " L";
    // The share is printed with two decimals: the figure the sand mass was computed from.
    // The density printed is the one the sand was weighed by.
    // A sand that is not used and has no density is not weighed: its line is left out.
    auto sand_line = [&](int k) {
        // Returns the bare indent, so the variable is still assigned. A sand with no share but a
        // known density keeps its line.
        if (c.s_pro[size_t(k)] == 0 && f.rho_s[size_t(k)] == 0) return i7;
        return i7 + QStringLiteral("모래%1의 %2=").arg(k + 1).arg(w) + s(f.Vs, 6, 2) + "x" +
               s(c.s_pro[size_t(k)] / 100, 4, 2) + "x" + s_density(f.rho_s[size_t(k)], 4, 2) + "=" +
               s(f.S[size_t(k)], 7) + " Kg";
    };
    // The first sand's share alone decides the layout: below 100 the sands get separate lines with
    // their own masses, otherwise one line shows the whole sand mass at the combined density.
    const bool split = c.s_pro[0] < 100;
    t["PRT514"] =
        split ? sand_line(0)
              : i7 + "모래의 " + w + "=" + s(f.Vs, 6, 2) + "x" + s(d.SSBIJU, 4, 2) + "=" + s(f.Ms, 7) + " Kg";
    t["PRT5141"] = split ? sand_line(1) : i7;
    t["PRT5142"] = split ? sand_line(2) : i7;
    t["PRT515"] =
        i7 + "자갈의 " + w + "=" + s(f.Vgr, 6, 2) + "x" + s(d.GBIJU, 4, 2) + "=" + s(f.Mg, 7) + " Kg";
    // The admixtures as dosed, the figure the final-mix table carries: a diluted one shows the
    // dilution it was multiplied by.
    const char* names[] = {"PRT516", "PRT517", "PRT518", "PRT519"};
    for (int n = 0; n < 4; ++n) {
        const double q = c.adq[size_t(n)] / 100, m = dilution(c.mult[size_t(n)]);
        const QString by = m == 1 ? QString() : "x" + s(m, 3, 1);
        // The product is taken from the operands as printed, so the line multiplies out: 350 x
        // 0.0080 x 3.0 = 8.40 kg.
        t[names[n]] = i7 + QStringLiteral("A%1 %2=").arg(n + 1).arg(w) + s(f.Cf, 3) + "x" + s(q, 6, 4) + by +
                      "=" + s(sv(f.Cf, 3) * sv(q, 6, 4) * sv(m, 3, 1), 6, 2) + " Kg";
    }
}

}  // namespace

RecomputeResult recompute(const DesignInput& in, const DesignResult& d, const DesignRecord& rec,
                          const RecomputeSettings& settings)
{
    const bool second = in.screen == Screen::Second;
    const Conditions& c = in.cond;
    RecomputeResult out;

    // Base values and the trial W/C.
    const double I = d.WCP;
    if (second) {
        out.GIWC = I < 10 ? 50.0 : I;
        if (I < 10)
            out.warnings << QStringLiteral("W/C 공식의 W/C(%1 %)가 10 % 미만이어서 기준 W/C를 50 %로 합니다")
                                .arg(num_to_text(I, 5, 1).trimmed());
        const double g = out.GIWC.value();
        // The base W/C sits in the middle batch, which is why NUMBER is 2: a base of 48.3 gives
        // 43.3, 48.3 and 53.3.
        out.batch[0].WC = r(g - 5, 1), out.batch[1].WC = r(g, 1), out.batch[2].WC = r(g + 5, 1);
        out.wc_set = true;
        out.NUMBER = 2;
    } else {
        out.GIWC = d.PPWC;
        out.NUMBER = rec.NUMBER == 0 ? 2 : rec.NUMBER;
        const int ref = int(rec.TE1);
        // TE1 names the batch that holds the design W/C, the others lying 5 points apart: with 50,
        // a TE1 of 1 gives 50, 55, 60 and a TE1 of 3 gives 40, 45, 50. The comparison with ref
        // turns away fractions such as 1.5, which then leave the stored W/C values in place.
        if (ref >= 1 && ref <= 3 && rec.TE1 == ref) {
            for (int i = 0; i < 3; ++i) out.batch[size_t(i)].WC = r(I + 5.0 * (i + 1 - ref), 1);
            out.NUMBER = ref;
            out.wc_set = true;
        } else {
            for (int i = 0; i < 3; ++i) out.batch[size_t(i)].WC = rec.batch[size_t(i)].WC;
        }
        out.하한 = s(out.batch[0].WC, 5, 1);
        out.상한 = s(out.batch[2].WC, 5, 1);
    }
    out.MOSTR = d.BGADO;

    // The stored trial values, or the generated ones.
    for (int i = 0; i < 3; ++i) {
        const TrialBatch& t = rec.batch[size_t(i)];
        Trial& o = out.batch[size_t(i)];
        // WC is not copied here because it was settled above and would be overwritten.
        o.WA = t.WA, o.SA = t.SA, o.SU = t.SU, o.SL = t.SL, o.AR = t.AR, o.GEN_B = t.GEN_B;
    }
    if (settings.generate) {
        Generated g;
        for (int i = 0; i < 3; ++i) {
            const TrialBatch& t = rec.batch[size_t(i)];
            g.SL[size_t(i)] = t.SL, g.AR[size_t(i)] = t.AR, g.SU[size_t(i)] = t.SU;
        }
        generate(in, d, rec, settings.random, g, out);
        for (int i = 0; i < 3; ++i) {
            Trial& o = out.batch[size_t(i)];
            o.SL = g.SL[size_t(i)], o.AR = g.AR[size_t(i)], o.SU = g.SU[size_t(i)];
            o.WA = g.WA[size_t(i)], o.SA = g.SA[size_t(i)], o.GEN_B = g.marks[size_t(i)];
        }
    }

    // Quantities of each trial batch, at the W/C it was made at: the design W/C, as its lines
    // of the narrative print it (the stored WC1–WC3 are the specimen batches').
    const double rho_c = d.CCBIJ, rho_g = d.GBIJU;
    // The second screen weighs all the trial sand by the first sand's density, the first screen by
    // the combined one.
    const double rho_s = second ? sand_density(c.sbiju_n[0], d.SSBIJU) : d.SSBIJU;
    const double ps = rec.SPYO, pg = rec.GPYO, dose = c.adq[0];
    const Num trial_wc = d.WCP;
    if (trial_wc.is_zero()) out.notes << QStringLiteral("W/C가 0이어서 배치 재료량을 계산할 수 없습니다");
    for (int i = 0; i < 3; ++i) {
        Trial& o = out.batch[size_t(i)];
        const Num MI = rec.batch[size_t(i)].MI;
        const Num C = r(o.WA / trial_wc * 100, 0);
        // SU already excludes the air, so only cement and water are taken off. With SU 955, water
        // 175, W/C 50 and cement density 3.15, C is 350 and 955 - 111.1 - 175 leaves 668.9 L; at
        // S/A 45 and sand density 2.6 that is 783 kg of sand.
        const Num Ag = o.SU - C / rho_c - o.WA;
        const Num S = r(Ag * o.SA / 100 * rho_s, 0);
        const Num G = r(Ag * (Num(1) - o.SA / 100) * rho_g, 0);
        const Num Ad = r(C * dose / 100, 2);
        const Num G_ = r(G * (1 + pg / 100), 0);
        const Num S_ = r(S * (1 + ps / 100), 0);
        // Water carried by the aggregates is taken off the mixing water and added to their weights
        // above: 175 - 783 x 2 % - 1000 x 0.5 % gives 154. SSD and SGR keep the masses without it,
        // while the batch weights include it.
        const Num W_ = r(o.WA - S * ps / 100 - G * pg / 100, 0);
        o.SCE = C, o.SSD = S, o.SGR = G, o.SAD = Ad, o.SWA = W_;
        o.BWA = r(W_ * MI / 1000, 1);
        o.BCE = r(C * MI / 1000, 1);
        o.BSD = r(S_ * MI / 1000, 1);
        o.BGR = r(G_ * MI / 1000, 1);
        // Without the division by 1000 this one is in grams: 2.8 kg per cubic metre in 30 L is 84
        // g.
        o.BAD = r(Ad * MI, 1);
    }

    // The final mix: batch 3's water at the target W/C, its W1/W2 split from that water.
    const Num WA3 = out.batch[2].WA;
    if (rec.CHWC.is_zero()) out.notes << QStringLiteral("목표 W/C가 0이어서 최종 배합을 계산할 수 없습니다");
    out.MOCE = r(WA3 / rec.CHWC * 100, 1);
    out.MOWA = WA3;
    out.MOWC = rec.CHWC;
    FinalMix& f = out.fin;
    f.Cf = out.MOCE, f.Wf = out.MOWA;
    const double p4 = second ? d.HHSY3 : 0;
    f.C2 = r(f.Cf * d.HHSY1 / 100, 0);
    f.C3 = r(f.Cf * d.HHSY2 / 100, 0);
    f.C4 = second ? r(f.Cf * p4 / 100, 0) : Num(0.0);
    // C1 takes the remainder, so rounding the other parts never changes the total: 351.5 with
    // shares of 20 % and 10 % gives 70, 35 and 246.5.
    f.C1 = f.Cf - f.C2 - f.C3 - f.C4;
    // A missing density counts as no volume instead of dividing by zero; volume_line warns about
    // it when the mass is not zero.
    auto vol = [](Num mass, double density) { return density == 0 ? Num(0.0) : r(mass / density, 2); };
    f.V1 = vol(f.C1, rho_c);
    f.V2 = vol(f.C2, c.cbij[1]);
    f.V3 = vol(f.C3, c.cbij[2]);
    f.V4 = second ? vol(f.C4, c.cbij4) : Num(0.0);
    f.Vc = f.V1 + f.V2 + f.V3 + f.V4;
    f.Va = Num(1000 * d.s_VVV / 100);
    // The absolute volumes fill 1000 L, a kilogram of water counting as a litre. The result stays
    // unrounded for the sand and gravel volumes below.
    f.Vg = Num(1000) - f.Wf - f.Vc - f.Va;
    f.Vs = f.Vg * rec.PYOSA / 100;
    f.Vgr = f.Vg - f.Vs;
    f.Ms = r(f.Vs * d.SSBIJU, 3);
    f.Mg = r(f.Vgr * rho_g, 3);
    // CCSY holds fractions, not percentages. Each size is rounded by itself, so the sizes may not
    // add up exactly to Mg.
    for (int j = 0; j < 4; ++j) f.G[size_t(j)] = r(f.Mg * d.CCSY[size_t(j)], 0);
    for (int k = 0; k < 3; ++k) {
        f.rho_s[size_t(k)] = sand_density(c.sbiju_n[size_t(k)], d.SSBIJU, c.s_pro[size_t(k)]);
        if (c.sbiju_n[size_t(k)] == 0 && c.s_pro[size_t(k)] != 0)
            out.warnings << QStringLiteral("모래%1의 밀도가 없어 합성 밀도 %2로 계산합니다")
                                .arg(k + 1)
                                .arg(num_to_text(d.SSBIJU, 4, 2).trimmed());
        f.S[size_t(k)] = r(f.Vs * f.rho_s[size_t(k)] * c.s_pro[size_t(k)] / 100, 0);
    }
    f.W2 = r(f.Wf * c.water2 / 100, 0);
    // Taken as the remainder so that W1 and W2 always add up to Wf: 180 at 30 % splits into 126
    // and 54.
    f.W1 = f.Wf - f.W2;
    for (int n = 0; n < 4; ++n)
        f.A[size_t(n)] = r(f.Cf * c.adq[size_t(n)] / 100 * dilution(c.mult[size_t(n)]), 2);
    // Must follow the steps above, since the lines print their results.
    final_texts(in, d, rec, out);
    f.FCEM = r(f.C1, 0), f.FLY1 = r(f.C2, 0), f.FLY2 = r(f.C3, 0), f.FLY3 = f.C4;
    f.UTW =
        f.W1 + f.W2 + f.FCEM + f.FLY1 + f.FLY2 + f.S[0] + f.S[1] + f.S[2] + f.G[0] + f.G[1] + f.G[2] + f.G[3];
    return out;
}

}  // namespace kv::design
