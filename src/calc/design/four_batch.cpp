#include "calc/design/four_batch.h"

#include <cmath>

#include "calc/design/design.h"
#include "calc/design/recompute.h"

namespace kv::design {

namespace {

Num floor5n(Num x) { return x.ok() ? Num(floor5(x.value())) : x; }
double draw(const Random& random) { return random ? random() : 0; }

}  // namespace

FourEngine four_engine(const MixWorking& w)
{
    FourEngine e;
    e.wcp = w.wcp, e.bgado = w.bgado, e.hjs = w.hjs, e.aaod = w.aaod;
    e.building = w.ggun == 1;
    e.bbja = w.bbja, e.bbmo = w.bbmo, e.kkgd1 = w.kkgd1, e.bunja = w.bunja, e.bunmo = w.bunmo;
    e.prsa = w.prsa, e.prwa = w.prwa;
    e.aair = w.aair, e.aair1 = w.aair1, e.jjan = w.jjan, e.sss = w.sss;
    e.gbiju = w.gbiju, e.vvv = w.vvv, e.hhsy1 = w.hhsy1, e.hhsy2 = w.hhsy2, e.ccsy = w.ccsy;
    e.ccbij = w.ccbij, e.ccbij2 = w.ccbij2, e.ccbij3 = w.ccbij3;
    e.ssbiju = w.ssbiju, e.ssbiju1 = w.ssbiju_n[0], e.ssbiju2 = w.ssbiju_n[1];
    e.ss1pro = w.ss_pro[0], e.ss2pro = w.ss_pro[1];
    for (size_t i = 0; i < 4; ++i) e.aadq[i] = w.aadq[i], e.mmult[i] = w.mmult[i];
    e.ww2 = w.ww2;
    return e;
}

FourTypeKey four_type_key(const QString& type_text)
{
    const TypeKey k = read_type_key(type_text);
    FourTypeKey f;
    f.GGU = type_text.trimmed();
    f.GGM = k.GGM;
    f.problem = k.problem;
    if (k.problem.isEmpty()) f.HC = k.HC, f.SSLMP = k.SSLMP;
    return f;
}

FourStrength four_strength(const FourEngine& e, Num Fck, double sd, double NWC)
{
    FourStrength st;
    st.F0 = e.bgado;
    if (sd == 0) {
        st.Fcr = st.F0;
        st.HJS = e.hjs;
        st.WCP = e.wcp;
    } else {
        st.F1 = r(Fck + FT1 * sd, 2);
        st.F2 = r(Fck - FT2 + FT3 * sd, 2);
        if (st.F1.ok() && st.F2.ok()) st.Fcr = std::max(st.F1.value(), st.F2.value());
        if (Fck.is_zero())
            st.notes << QStringLiteral("설계강도가 0이어서 할증계수(Fcr/Fck)를 구하지 않습니다");
        else
            st.HJS = st.Fcr / Fck;
        // The W/C at the one required strength, by the formula the engine applied.
        Num wc;
        if (e.building) {
            const Num den = (e.kkgd1 == 0 ? Num() : st.Fcr / e.kkgd1) + e.bbmo;
            wc = Num(e.bbja) / den * 100;
            if (!wc.ok())
                st.notes << QStringLiteral("건축공식의 K 또는 분모가 0이어서 W/C를 구하지 않습니다");
        } else {
            wc = Num(e.bunmo) / (st.Fcr + e.bunja) * 100;
            if (!wc.ok()) st.notes << QStringLiteral("토목공식의 분모가 0이어서 W/C를 구하지 않습니다");
        }
        wc = r(wc, 1);
        if (wc.ok() && wc.value() <= 0) wc = 50;  // as the engine takes a formula giving none
        st.WCP = wc;
    }
    st.WC = st.WCP;
    if (NWC != 0 && st.WCP.ok()) st.WC = std::min(st.WCP.value(), NWC);
    return st;
}

int reference_position(Num wcp, Num CHWC)
{
    if (!wcp.ok() || !CHWC.ok()) return 2;
    const double d = std::fabs(wcp.value() - CHWC.value());
    if (d < 2.5) return 2;
    return wcp.value() > CHWC.value() ? 3 : 1;
}

void batch_quantities(FourBatch& b, const FourEngine& e, double SPYO, double GPYO, QStringList& notes)
{
    const Num c = r(b.WA / b.WC * 100, 0);
    if (b.WA.ok() && !c.ok()) notes << QStringLiteral("W/C가 0이어서 결합재량을 구하지 않습니다");
    const Num v = b.SU - (e.ccbij == 0 ? Num() : c / e.ccbij) - b.WA;
    const Num d = r(v * b.SA / 100 * sand_density(e.ssbiju1, e.ssbiju), 0);
    const Num g = r(v * (Num(1) - b.SA / 100) * e.gbiju, 0);
    const Num m = r(c * e.aadq[0] / 100, 2);
    const Num g1 = r(g * (1 + GPYO / 100), 0);
    const Num d1 = r(d * (1 + SPYO / 100), 0);
    const Num w1 = r(b.WA - d * SPYO / 100 - g * GPYO / 100, 0);
    b.SCE = c, b.SSD = d, b.SGR = g, b.SAD = m, b.SWA = w1;
    const double mi = b.MI.or_0();
    b.BCE = r(c * mi / 1000, 1), b.BSD = r(d1 * mi / 1000, 1), b.BGR = r(g1 * mi / 1000, 1);
    b.BWA = r(w1 * mi / 1000, 1), b.BAD = r(m * mi, 1);
}

Generation generate_trials(const FourEngine& e, const FourStrength& st, const FourRecord& rec, Num SSLMP,
                           const Random& random)
{
    Generation g;
    g.batch = rec.batch;
    const Num wcp = st.WCP;
    g.MOSTR = st.Fcr;
    g.NUMBER = reference_position(wcp, rec.CHWC);
    g.하한 = s(wcp - 5, 5, 1), g.상한 = s(wcp + 5, 5, 1);
    if (!rec.PYAR.ok()) {
        g.notes << QStringLiteral(
            "목표 공기량이 입력되지 않아 시험배치를 만들 수 없습니다. 공기량을 입력 하세요!");
        return g;
    }
    const double PYAR = rec.PYAR.value();
    // A slump or air the user measured stays, and the steps after it go on from it.
    const auto measured_sl = [&](int k) {
        return measured(rec.batch[size_t(k)].SL, rec.batch[size_t(k)].GEN_B, 0);
    };
    const auto measured_ar = [&](int k) {
        return measured(rec.batch[size_t(k)].AR, rec.batch[size_t(k)].GEN_B, 1);
    };

    // The air factor: 0.7 < r < 1.
    double f = draw(random);
    if (f < 0.8) {
        int guard = 0;
        do f = draw(random);
        while (f <= 0.7 && ++guard < 10000);
    }
    std::array<Num, 4> ar{Num(PYAR + 1.5 * f), Num(PYAR + 0.4 * f), Num(PYAR + 0.3 * f), Num(PYAR)};
    for (int k = 0; k < 4; ++k) {
        if (measured_ar(k))
            ar[size_t(k)] = rec.batch[size_t(k)].AR;
        else
            ar[size_t(k)] = r(ar[size_t(k)], 2);
    }

    // Provisional waters.
    const Num PYOWA = rec.PYOWA, PYOSA = rec.PYOSA;
    std::array<Num, 3> p;
    p[0] = e.prwa;
    p[1] = p[0] + (PYOWA - e.prwa) / 2;
    p[2] = p[1] + (PYOWA - e.prwa) / 4;
    for (size_t k = 0; k < 3; ++k) p[k] = p[k] + (PYAR - ar[k]) * e.aair * p[k] / 100;

    // Slumps of batches 1, 2 and 4.
    std::array<Num, 4> sl;
    const bool even = int(std::floor(draw(random) * 10000)) % 2 == 0;
    const double u = draw(random);
    sl[0] = floor5n(even ? SSLMP + rec.BO * u : SSLMP - rec.BO * u);
    if (measured_sl(0)) sl[0] = rec.batch[0].SL;
    const Num den2 = Num(4 * e.sss) * p[1] / 100;
    sl[1] = floor5n(sl[0] + (p[2] - p[1]) / den2);
    if (!den2.ok() || den2.is_zero())
        g.notes << QStringLiteral("슬럼프 보정계수 또는 물이 0이어서 2배치 슬럼프를 구하지 않습니다");
    if (measured_sl(1)) sl[1] = rec.batch[1].SL;
    sl[3] = floor5n(SSLMP);
    if (measured_sl(3)) sl[3] = rec.batch[3].SL;

    // S/A and water; batch 4 is the batch that reached the targets.
    std::array<Num, 4> a, w;
    a[0] = e.prsa, w[0] = e.prwa;
    a[1] = e.prsa + (PYOSA - e.prsa + (PYAR - ar[0]) * e.aair1) / 3;
    w[1] = (a[1] - a[0]) * e.jjan + (SSLMP - sl[0]) * e.sss / 100 * w[0] + w[0] +
           (PYAR - ar[0]) * e.aair * w[0] / 100;
    a[2] = a[1] + (PYOSA - a[1] + (PYAR - ar[1]) * e.aair1) / 3;
    w[2] = (a[2] - a[1]) * e.jjan + (SSLMP - sl[1]) * e.sss / 100 * w[1] + w[1] +
           (PYAR - ar[1]) * e.aair * w[1] / 100;
    // A document never generated before has no batch 4 yet: it starts on the targets.
    a[3] = rec.batch[3].SA.ok() ? rec.batch[3].SA : PYOSA;
    w[3] = rec.batch[3].WA.ok() ? rec.batch[3].WA : PYOWA;

    // Batch 3's slump, so that batch 4's water is reached.
    const Num ee = (w[3] - w[2]) - (a[3] - a[2]) * e.jjan;
    const Num n = Num(e.sss) / 100 * w[2];
    Num s3 = sl[3] - r(ee / n, 1);
    const Num q = (sl[3] - s3) * e.sss / 100 * w[2] + (ar[2] - ar[3]) * e.aair / 100 * w[2] +
                  (a[3] - a[2]) * e.jjan + w[2];
    s3 = s3 + (w[3] - q) / w[2] / e.sss * 100;
    if (!s3.ok())
        g.notes << QStringLiteral(
            "슬럼프 보정계수, 물 또는 앞 배치의 값이 없거나 0이어서 3배치 슬럼프를 구하지 않습니다");
    if (s3.ok()) {
        const double t = s3.value() - floor5(s3.value());
        s3 = t > 3 ? floor5(s3.value()) + 5 : floor5(s3.value());
    }
    sl[2] = measured_sl(2) ? rec.batch[2].SL : s3;

    for (size_t k = 0; k < 4; ++k) {
        FourBatch& b = g.batch[k];
        b.WC = wcp;
        b.WA = r(w[k], 2);
        b.SA = r(a[k], 1);
        b.SL = sl[k];
        b.AR = ar[k];
        b.SU = 1000 - e.vvv * 10;
        b.GEN_B = with_mark(with_mark(rec.batch[k].GEN_B, 0, !measured_sl(int(k)) && b.SL.ok()), 1,
                            !measured_ar(int(k)) && b.AR.ok());
        batch_quantities(b, e, rec.SPYO, rec.GPYO, g.notes);
    }
    g.MOCE = r(g.batch[3].WA / rec.CHWC * 100, 0);
    if (!g.MOCE.ok()) g.notes << QStringLiteral("목표 W/C가 0이어서 최종 결합재량을 구하지 않습니다");
    g.MOWA = g.batch[3].WA;
    g.MOWC = rec.CHWC;
    g.ok = true;
    g.notes.removeDuplicates();
    return g;
}

FourFinal four_final_mix(const FourEngine& e, Num MOCE, Num MOWA, Num PYOSA, Num PYOWA)
{
    FourFinal f;
    f.b = MOCE;
    f.C2 = r(f.b * e.hhsy1 / 100, 0);
    f.C3 = r(f.b * e.hhsy2 / 100, 0);
    f.C1 = f.b - f.C2 - f.C3;
    const auto vol = [](Num m, double rho) { return rho == 0 ? (m.ok() ? Num(0) : m) : m / rho; };
    f.V1 = vol(f.C1, e.ccbij), f.V2 = vol(f.C2, e.ccbij2), f.V3 = vol(f.C3, e.ccbij3);
    f.Vc = f.V1 + f.V2 + f.V3;
    f.Va = 1000 * e.vvv / 100;
    f.Vagg = Num(1000) - MOWA - f.Vc - f.Va;
    f.Vs = f.Vagg * PYOSA / 100;
    f.Vg = f.Vagg - f.Vs;
    f.Ms = r(f.Vs * e.ssbiju, 0);
    f.Mg = r(f.Vg * e.gbiju, 3);
    for (size_t i = 0; i < 4; ++i) f.G[i] = r(f.Mg * e.ccsy[i], 0);
    // Each sand by its own density, or the combined one where its own was never given.
    const std::array<double, 2> rho{sand_density(e.ssbiju1, e.ssbiju, e.ss1pro),
                                    sand_density(e.ssbiju2, e.ssbiju, e.ss2pro)};
    for (size_t k = 0; k < 2; ++k) {
        const double own = k == 0 ? e.ssbiju1 : e.ssbiju2, share = k == 0 ? e.ss1pro : e.ss2pro;
        if (own == 0 && share != 0)
            f.notes << QStringLiteral("모래%1의 밀도가 없어 합성 밀도 %2로 계산합니다")
                           .arg(k + 1)
                           .arg(s(e.ssbiju, 4, 2).trimmed());
        f.S[k] = r(f.Vs * rho[k] * share / 100, 0);
    }
    f.S[2] = 0;
    f.W2 = r(PYOWA * e.ww2 / 100, 0);
    f.W1 = PYOWA - f.W2;
    for (size_t i = 0; i < 4; ++i) {
        f.A_raw[i] = f.b * e.aadq[i] / 100;
        f.A[i] = r(f.A_raw[i] * dilution(e.mmult[i]), 2);
    }
    f.UTW = f.W1 + f.W2 + f.C1 + f.C2 + f.C3 + f.S[0] + f.S[1] + f.S[2] + f.G[0] + f.G[1] + f.G[2] + f.G[3];
    if (!f.b.ok()) f.notes << QStringLiteral("최종 결합재량이 없어 시방배합을 구하지 않습니다");
    return f;
}

Adjustment adjust_trials(const FourEngine& e, const std::array<FourBatch, 4>& b, Num Ts, Num Ta, Num PYOWA)
{
    Adjustment adj;
    for (size_t k = 0; k < 4; ++k) adj.WA[k] = b[k].WA, adj.SA[k] = b[k].SA;
    for (size_t k = 0; k < 3; ++k) {
        ChainStep& c = adj.step[k];
        const Num WA = adj.WA[k], SA = adj.SA[k], SAn = adj.SA[k + 1];
        c.p = r((Ts - b[k].SL) / 10 * e.sss, 1);
        c.dWs = r(c.p * WA / 100, 1);
        c.dWa = r((Ta - b[k].AR) * e.aair * WA / 100, 1);
        c.dSa = r((Ta - b[k].AR) * e.aair1, 1);
        c.dSw = SAn - c.dSa - SA;
        c.dWsa = r((SAn - SA) * e.jjan, 1);
        c.WA_next = r(WA + c.dWsa + c.dWa + c.dWs, 0);
        c.SA_next = r(SAn, 1);
        c.workable = c.dSw.ok() && r(c.dSw, 2).is_zero();
        // A step without its readings leaves the next batch as it stands.
        if (c.WA_next.ok())
            adj.WA[k + 1] = c.WA_next;
        else
            adj.notes << QStringLiteral(
                             "%1배치의 슬럼프, 공기량, 물 또는 목표값이 없어 %2배치의 물을 보정하지 않습니다")
                             .arg(k + 1)
                             .arg(k + 2);
        if (c.SA_next.ok()) adj.SA[k + 1] = c.SA_next;
    }
    adj.WA4_chain = adj.WA[3];
    adj.WA[3] = PYOWA;
    return adj;
}

Specimens specimen_batches(Num w0, Num s0, Num m0, double jjan, int ref, const std::array<Num, 3>& MI,
                           Num SL4, Num AR4, bool generate, const Random& random,
                           const std::array<Num, 3>& stored_SL, const std::array<Num, 3>& stored_AR,
                           const QString& stored_marks)
{
    Specimens sp;
    sp.SL = stored_SL, sp.AR = stored_AR, sp.GEN_GU = stored_marks;
    Num air = AR4;
    for (int i = 0; i < 3; ++i) {
        const size_t k = size_t(i);
        const int d = i + 1 - ref;
        sp.WC[k] = w0 + 5.0 * d;
        sp.SA[k] = s0 + double(d);
        sp.WA[k] = r(m0 + jjan * d, 0);
        const Num wb = r(sp.WA[k] * std::round(MI[k].or_0()) / 1000, 2);
        if (sp.WC[k].ok() && sp.WC[k].value() > 0)
            sp.CE[k] = r(wb / sp.WC[k] * 100, 2);
        else if (sp.WC[k].ok())
            sp.notes << QStringLiteral("%1 공시체배치의 W/C가 0이어서 시멘트량을 구하지 않습니다").arg(i + 1);
        if (!generate) continue;
        const int n = int(std::trunc(10 * draw(random)));
        const double u = draw(random);
        const Num sl = n % 2 == 0 ? SL4 + 5 * u : SL4 - 5 * u;
        if (!measured(stored_SL[k], stored_marks, i)) {
            sp.SL[k] = floor5n(sl);
            sp.GEN_GU = with_mark(sp.GEN_GU, i, sp.SL[k].ok());
        }
        air = air + 0.3 * draw(random);
        if (!measured(stored_AR[k], stored_marks, 3 + i)) {
            sp.AR[k] = r(air, 1);
            sp.GEN_GU = with_mark(sp.GEN_GU, 3 + i, sp.AR[k].ok());
        }
    }
    return sp;
}

FourLine four_regression(const std::array<Num, 3>& WC, const std::array<std::array<Num, 3>, 3>& S, Num MOSTR)
{
    FourLine l;
    bool all = true;
    for (size_t i = 0; i < 3; ++i) {
        l.a[i] = r(Num(100) / WC[i], 1);
        l.M[i] = batch_mean(S[i]);
        if (!l.a[i].ok()) {
            all = false;
            l.notes
                << QStringLiteral("%1 공시체배치의 W/C가 없거나 0이어서 회귀식을 구하지 않습니다").arg(i + 1);
        }
        if (!l.M[i].ok()) {
            all = false;
            l.notes << QStringLiteral("%1 공시체배치의 28일 강도가 없어 회귀식을 구하지 않습니다").arg(i + 1);
        }
    }
    if (!all) return l;
    Num aa = 0, a = 0, aM = 0, M = 0;
    for (size_t i = 0; i < 3; ++i)
        aa = aa + l.a[i] * l.a[i], a = a + l.a[i], aM = aM + l.a[i] * l.M[i], M = M + l.M[i];
    l.aa = r(aa, 4), l.a_sum = r(a, 2), l.aM = r(aM, 2), l.M_sum = r(M, 1);
    const Num den = 3 * l.aa - l.a_sum * l.a_sum;
    l.A = r((l.aa * l.M_sum - l.a_sum * l.aM) / den, 4);
    l.B = r((3 * l.aM - l.a_sum * l.M_sum) / den, 4);
    if (!l.A.ok()) {
        l.notes << QStringLiteral("세 배치의 C/W가 같아 회귀식을 구하지 않습니다");
        return l;
    }
    l.c = r((MOSTR - l.A) / l.B, 3);
    if (l.B.is_zero())
        l.notes << QStringLiteral("회귀식의 기울기 B가 0이어서 목표강도의 W/C를 구하지 않습니다");
    l.WC = r(Num(100) / l.c, 1);
    if (l.c.is_zero()) l.notes << QStringLiteral("목표강도의 C/W가 0이어서 W/C를 구하지 않습니다");
    l.WC_text = s(l.WC, 5, 1);
    l.ok = l.WC.ok();
    return l;
}

FourChart four_chart(const std::array<Num, 3>& GUWC, const std::array<std::array<Num, 3>, 3>& S, Num CHWC,
                     Num MOSTR)
{
    FourChart c;
    for (size_t i = 0; i < 3; ++i) c.WC[i] = GUWC[i], c.RR[i] = batch_mean(S[i]);
    c.WC[3] = CHWC, c.RR[3] = MOSTR;
    c.text = chart_text({c.WC[0], c.WC[1], c.WC[2]}, {c.RR[0], c.RR[1], c.RR[2]}, CHWC, MOSTR);
    return c;
}

}  // namespace kv::design
