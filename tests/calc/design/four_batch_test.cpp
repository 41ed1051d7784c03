#include "calc/design/four_batch.h"

#include <gtest/gtest.h>

#include <deque>

namespace kv {
namespace {

using design::Num;

// A random source that hands out the given draws in order (0 when they run out).
design::Random draws(std::deque<double> v)
{
    return [v]() mutable {
        if (v.empty()) return 0.0;
        const double x = v.front();
        v.pop_front();
        return x;
    };
}

void expect_num(Num got, double want, const char* what)
{
    ASSERT_TRUE(got.ok()) << what;
    EXPECT_NEAR(got.value(), want, 1e-9) << what;
}

design::FourEngine engine()
{
    design::FourEngine e;
    e.wcp = 50, e.bgado = 27.6, e.hjs = 1.15;
    e.prsa = 46, e.prwa = 180;
    e.aair = 3, e.aair1 = 0.75, e.jjan = 1.5, e.sss = 1.2;
    e.gbiju = 2.65, e.vvv = 4.5, e.hhsy1 = 20, e.hhsy2 = 0, e.ccsy = {0.6, 0.4, 0, 0};
    e.ccbij = 3.15, e.ccbij2 = 2.2, e.ccbij3 = 0;
    e.ssbiju = 2.6, e.ssbiju1 = 2.6, e.ssbiju2 = 2.5, e.ss1pro = 100, e.ss2pro = 0;
    e.aadq = {1, 0, 0, 0};
    e.ww2 = 10;
    return e;
}

TEST(FourBatchType, ReadByItsPartsBetweenTheHyphens)
{
    struct Case {
        const char* text;
        double hc, slump;
    } cases[] = {
        {"25-  24-150", 24, 150},
        {"25-24.5- 80", 24.5, 80},
        // A compact text: its slump is the part after the second hyphen, not characters cut
        // at fixed places (which read 15).
        {"25-24-150", 24, 150},
    };
    for (const Case& c : cases) {
        const design::FourTypeKey k = design::four_type_key(QString::fromUtf8(c.text));
        EXPECT_EQ(k.GGM, QStringLiteral("25")) << c.text;
        expect_num(k.HC, c.hc, c.text);
        expect_num(k.SSLMP, c.slump, c.text);
    }
    // No slump, or a strength or slump that is no number: no figure to design from.
    for (const char* text : {"25", "25-휨4.5-150", "25-24-abc", "25-24-x150"}) {
        const design::FourTypeKey k = design::four_type_key(QString::fromUtf8(text));
        EXPECT_FALSE(k.problem.isEmpty()) << text;
        EXPECT_FALSE(k.HC.ok() && k.SSLMP.ok()) << text;
    }
}

TEST(FourBatchStrength, OneRequiredStrengthAndItsOwnWc)
{
    // Without a standard deviation: the engine's F0 and W/C.
    design::FourEngine e = engine();
    design::FourStrength st = design::four_strength(e, 24, 0, 0);
    expect_num(st.Fcr, 27.6, "Fcr = F0");
    expect_num(st.WCP, 50, "engine wcp");
    expect_num(st.HJS, 1.15, "engine hjs");

    // s = 3: F1 = 24 + 1.34 × 3 = 28.02, F2 = 20.5 + 2.33 × 3 = 27.49, Fcr = 28.02; civil
    // W/C = 20 / (28.02 + 10) × 100 = 52.60 → 52.6 (not the engine's 50 at F0); NWC 51 caps it.
    e.bunja = 10, e.bunmo = 20;
    st = design::four_strength(e, 24, 3, 51);
    expect_num(st.F1, 28.02, "F1");
    expect_num(st.F2, 27.49, "F2");
    expect_num(st.Fcr, 28.02, "Fmax");
    expect_num(st.WCP, 52.6, "civil W/C at Fmax");
    expect_num(st.WC, 51, "capped");
    expect_num(st.HJS, 28.02 / 24, "Fmax / Fck");

    // Building: 0.61 / (28.02 / 32 + 0.34) × 100 = 0.61 / 1.215625 × 100 = 50.18 → 50.2.
    e.building = true, e.bbja = 0.61, e.bbmo = 0.34, e.kkgd1 = 32;
    st = design::four_strength(e, 24, 3, 0);
    expect_num(st.WCP, 50.2, "building W/C at Fmax");
    expect_num(st.WC, 50.2, "no cap");

    // A 휨 strength (Fck 0) with s: no premium factor, said why.
    st = design::four_strength(e, 0, 3, 0);
    EXPECT_FALSE(st.HJS.ok());
    EXPECT_FALSE(st.notes.isEmpty());
    // A K of 0 divides by 0: no W/C, said why.
    e.kkgd1 = 0;
    st = design::four_strength(e, 24, 3, 0);
    EXPECT_FALSE(st.WCP.ok());
    EXPECT_FALSE(st.notes.isEmpty());
}

TEST(FourBatchGeneration, ReferencePosition)
{
    struct Case {
        double wcp, chwc;
        int want;
    } cases[] = {{52.0, 50.0, 2}, {52.5, 50.0, 3}, {47.5, 50.0, 1}, {45.0, 55.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(design::reference_position(c.wcp, c.chwc), c.want) << c.wcp;
    EXPECT_EQ(design::reference_position(50, Num()), 2);
}

design::FourRecord generation_record()
{
    design::FourRecord r;
    r.PYAR = 4.5, r.BO = 10, r.SPYO = 3, r.GPYO = 0.5;
    r.PYOWA = 176, r.PYOSA = 45, r.CHWC = 48;
    for (design::FourBatch& b : r.batch) b.MI = 30;
    return r;
}

TEST(FourBatchGeneration, HandWorkedFromInjectedDraws)
{
    const design::FourEngine e = engine();
    const design::FourStrength st = design::four_strength(e, 24, 0, 0);
    // Draws: air factor 0.5 (below 0.8, drawn again) then 0.9 (taken); slump parity 0.0002
    // (whole number 2, even) and spread 0.5.
    const design::Generation g =
        design::generate_trials(e, st, generation_record(), 150, draws({0.5, 0.9, 0.0002, 0.5}));
    ASSERT_TRUE(g.ok);
    expect_num(g.MOSTR, 27.6, "MOSTR");
    EXPECT_EQ(g.NUMBER, 2);  // |50 − 48| < 2.5
    EXPECT_EQ(g.하한, QStringLiteral(" 45.0"));
    EXPECT_EQ(g.상한, QStringLiteral(" 55.0"));
    // Air 4.5 + 1.5 × 0.9, + 0.4 × 0.9, + 0.3 × 0.9, 4.5.
    // Slumps: 150 + 10 × 0.5 = 155; batch 2: 155 + (175.5663 − 176.0776) / (4 × 1.2 × 1.760776)
    //   = 154.94 → 150; batch 4: 150; batch 3: e = 17.3278, n = 1.9064, 150 − 9.1 = 140.9,
    //   q = 177.3073, 140.9 + (176 − 177.3073) / 158.8664 / 1.2 × 100 = 140.21 → 140.
    // S/A 46, 45.3292 → 45.3, 45.1294 → 45.1, 45 (the target: no batch 4 yet); water 180,
    //   160.90375 → 160.90, 158.8664 → 158.87, 176.
    struct Want {
        double ar, sl, sa, wa;
    } want[] = {
        {5.85, 155, 46.0, 180}, {4.86, 150, 45.3, 160.90}, {4.77, 140, 45.1, 158.87}, {4.5, 150, 45.0, 176}};
    for (int k = 0; k < 4; ++k) {
        const design::FourBatch& b = g.batch[size_t(k)];
        const std::string at = "batch " + std::to_string(k + 1);
        expect_num(b.AR, want[k].ar, at.c_str());
        expect_num(b.SL, want[k].sl, at.c_str());
        expect_num(b.SA, want[k].sa, at.c_str());
        expect_num(b.WA, want[k].wa, at.c_str());
        expect_num(b.WC, 50, at.c_str());
        expect_num(b.SU, 955, at.c_str());  // 1000 − 4.5 × 10
        EXPECT_EQ(b.GEN_B, QStringLiteral("11")) << at;
        EXPECT_TRUE(b.BI.isEmpty()) << "the workability word is the user's";
    }
    // Batch 1: binder 180 / 50 × 100 = 360; volume 955 − 114.2857 − 180 = 660.7143; sand
    // 660.7143 × 0.46 × 2.6 = 790.21 → 790; gravel × 0.54 × 2.65 = 945.47 → 945; admixture
    // 3.60; gravel wet 949.7 → 950, sand wet 813.7 → 814; water 180 − 23.7 − 4.725 = 151.6 → 152.
    // Per 30 L: 10.8, 24.4, 28.5, 4.6 kg and 108.0 g.
    const design::FourBatch& b1 = g.batch[0];
    expect_num(b1.SCE, 360, "SCE1");
    expect_num(b1.SSD, 790, "SSD1");
    expect_num(b1.SGR, 945, "SGR1");
    expect_num(b1.SAD, 3.6, "SAD1");
    expect_num(b1.SWA, 152, "SWA1");
    expect_num(b1.BCE, 10.8, "BCE1");
    expect_num(b1.BSD, 24.4, "BSD1");
    expect_num(b1.BGR, 28.5, "BGR1");
    expect_num(b1.BWA, 4.6, "BWA1");
    expect_num(b1.BAD, 108, "BAD1");
    // Final: 176 / 48 × 100 = 366.67 → 367.
    expect_num(g.MOCE, 367, "MOCE");
    expect_num(g.MOWA, 176, "MOWA");
    expect_num(g.MOWC, 48, "MOWC");
}

TEST(FourBatchGeneration, KeepsMeasuredValuesAndBlanksDivisionsByZero)
{
    const design::FourEngine e = engine();
    const design::FourStrength st = design::four_strength(e, 24, 0, 0);
    design::FourRecord rec = generation_record();
    rec.batch[0].SL = 160;  // typed: no mark
    rec.batch[2].AR = 5.0;
    const design::Generation g = design::generate_trials(e, st, rec, 150, draws({0.9, 0.0002, 0.5}));
    expect_num(g.batch[0].SL, 160, "typed slump kept");
    EXPECT_EQ(g.batch[0].GEN_B, QStringLiteral("01"));
    expect_num(g.batch[2].AR, 5.0, "typed air kept");
    EXPECT_EQ(g.batch[2].GEN_B, QStringLiteral("10"));

    // A target W/C of 0, a slump coefficient of 0 and a W/C of 0: blanks with a note.
    rec = generation_record();
    rec.CHWC = 0;
    design::FourEngine z = engine();
    z.sss = 0;
    const design::Generation g0 = design::generate_trials(z, st, rec, 150, draws({0.9, 0.0002, 0.5}));
    EXPECT_FALSE(g0.MOCE.ok());
    EXPECT_FALSE(g0.batch[1].SL.ok());
    EXPECT_FALSE(g0.batch[2].SL.ok());
    EXPECT_GE(g0.notes.size(), 3);
    design::FourStrength wc0 = st;
    wc0.WCP = 0;
    const design::Generation g1 = design::generate_trials(e, wc0, generation_record(), 150, draws({0.9}));
    EXPECT_FALSE(g1.batch[0].SCE.ok());
    EXPECT_FALSE(g1.notes.isEmpty());
}

// A target air never typed is no 0 to draw the airs and waters around: nothing is generated,
// and the note says why; the chain then leaves each batch as it stands.
TEST(FourBatchGeneration, NoTargetAirNoTrialBatches)
{
    const design::FourEngine e = engine();
    design::FourRecord rec = generation_record();
    rec.PYAR = {};
    const design::Generation g =
        design::generate_trials(e, design::four_strength(e, 24, 0, 0), rec, 150, draws({0.9, 0.0002, 0.5}));
    EXPECT_FALSE(g.ok);
    ASSERT_EQ(g.notes.size(), 1);
    EXPECT_TRUE(g.notes.first().contains(QStringLiteral("목표 공기량"))) << g.notes.first().toStdString();
}

TEST(FourBatchFinalMix, HandWorked)
{
    // b 367: C2 = 73.4 → 73, C3 0, C1 294; volumes 93.3333 + 33.1818 + 0 (no density) =
    // 126.5152; air 45; aggregate 1000 − 176 − 126.5152 − 45 = 652.4848; sand 293.6182, gravel
    // 358.8667; sand mass 763.41 → 763, gravel 950.997; G1 570.6 → 571, G2 380.4 → 380;
    // S1 763, S2 0; W2 17.6 → 18, W1 158; A1 3.67; unit mass 2257.
    const design::FourFinal f = design::four_final_mix(engine(), 367, 176, 45, 176);
    expect_num(f.C1, 294, "C1");
    expect_num(f.C2, 73, "C2");
    expect_num(f.C3, 0, "C3");
    expect_num(f.V3, 0, "no density");
    expect_num(f.Vc, 294 / 3.15 + 73 / 2.2, "Vc");
    expect_num(f.Ms, 763, "Ms");
    expect_num(f.Mg, 950.997, "Mg");
    expect_num(f.G[0], 571, "G1");
    expect_num(f.G[1], 380, "G2");
    expect_num(f.S[0], 763, "S1");
    expect_num(f.S[1], 0, "S2");
    expect_num(f.W1, 158, "W1");
    expect_num(f.W2, 18, "W2");
    expect_num(f.A[0], 3.67, "A1");
    expect_num(f.UTW, 2257, "UTW");
    EXPECT_FALSE(design::four_final_mix(engine(), Num(), 176, 45, 176).C1.ok());

    // Only the combined sand density known: the sands are weighed at it, and said so, never as
    // 0 kg for 293.6 L of sand. With shares 70/30: S1 293.6182 × 2.6 × 0.7 = 534.39 → 534,
    // S2 × 0.3 = 229.02 → 229.
    design::FourEngine combined = engine();
    combined.ssbiju1 = 0, combined.ssbiju2 = 0, combined.ss1pro = 70, combined.ss2pro = 30;
    const design::FourFinal m = design::four_final_mix(combined, 367, 176, 45, 176);
    expect_num(m.S[0], 534, "S1 at the combined density");
    expect_num(m.S[1], 229, "S2 at the combined density");
    EXPECT_EQ(m.notes.size(), 2);
}

TEST(FourBatchAdjustment, ChainHandWorked)
{
    design::FourEngine e = engine();
    e.aair1 = 0.5;
    std::array<design::FourBatch, 4> b;
    const double sa[] = {46.0, 45.3, 45.1, 45.0}, wa[] = {180, 161, 159, 176}, sl[] = {155, 150, 140, 150},
                 ar[] = {5.0, 4.86, 4.77, 4.5};
    for (size_t k = 0; k < 4; ++k) b[k].SA = sa[k], b[k].WA = wa[k], b[k].SL = sl[k], b[k].AR = ar[k];
    const design::Adjustment a = design::adjust_trials(e, b, 150, 4.5, 176);
    struct Want {
        double p, dWs, dWa, dSa, dSw, dWsa, WA_next;
        bool workable;
    } want[] = {
        // (150 − 155) / 10 × 1.2 = −0.6; −1.08 → −1.1; −0.5 × 3 × 1.8 = −2.7; −0.5 × 0.5 = −0.25
        // → −0.3 (half away from zero); 45.3 + 0.3 − 46 = −0.4; −0.7 × 1.5 = −1.05 → −1.1;
        // 180 − 1.1 − 2.7 − 1.1 = 175.1 → 175.
        {-0.6, -1.1, -2.7, -0.3, -0.4, -1.1, 175, false},
        // 0; 0; −0.36 × 3 × 1.75 = −1.89 → −1.9; −0.18 → −0.2; 45.1 + 0.2 − 45.3 = 0;
        // −0.3; 175 − 0.3 − 1.9 = 172.8 → 173.
        {0, 0, -1.9, -0.2, 0, -0.3, 173, true},
        // 1.2; 2.076 → 2.1; −1.4013 → −1.4; −0.135 → −0.1; 0; −0.15 → −0.2;
        // 173 − 0.2 − 1.4 + 2.1 = 173.5 → 174.
        {1.2, 2.1, -1.4, -0.1, 0, -0.2, 174, true},
    };
    for (size_t k = 0; k < 3; ++k) {
        const design::ChainStep& c = a.step[k];
        const std::string at = "step " + std::to_string(k + 1);
        expect_num(c.p, want[k].p, at.c_str());
        expect_num(c.dWs, want[k].dWs, at.c_str());
        expect_num(c.dWa, want[k].dWa, at.c_str());
        expect_num(c.dSa, want[k].dSa, at.c_str());
        ASSERT_TRUE(c.dSw.ok());
        EXPECT_NEAR(c.dSw.value(), want[k].dSw, 1e-9) << at;
        expect_num(c.dWsa, want[k].dWsa, at.c_str());
        expect_num(c.WA_next, want[k].WA_next, at.c_str());
        EXPECT_EQ(c.workable, want[k].workable) << at;
    }
    expect_num(a.WA4_chain, 174, "batch 4 as the chain reached it");
    expect_num(a.WA[1], 175, "WA2");
    expect_num(a.WA[2], 173, "WA3");
    expect_num(a.WA[3], 176, "WA4 = PYOWA");
    expect_num(a.SA[3], 45.0, "SA4");

    // A batch without a slump leaves the next water as it stands, said why; so does a target
    // air never typed, for every step.
    b[1].SL = Num();
    const design::Adjustment a2 = design::adjust_trials(e, b, 150, 4.5, 176);
    expect_num(a2.WA[2], 159, "WA3 kept");
    EXPECT_FALSE(a2.notes.isEmpty());
    const design::Adjustment no_air = design::adjust_trials(e, b, 150, {}, 176);
    EXPECT_FALSE(no_air.step[0].dWa.ok());
    expect_num(no_air.WA[1], 161, "WA2 kept");
    EXPECT_EQ(no_air.notes.size(), 3);
}

TEST(FourBatchSpecimens, FiveWcPointsApartAroundTheReference)
{
    struct Case {
        double w0;
        int ref;
        double wc[3];
    } cases[] = {{50, 2, {45, 50, 55}}, {48, 2, {43, 48, 53}}, {50, 1, {50, 55, 60}}, {50, 3, {40, 45, 50}}};
    for (const Case& c : cases) {
        const design::Specimens sp = design::specimen_batches(c.w0, 45, 175, 1.5, c.ref, {30, 30, 30}, 150,
                                                              4.5, false, {}, {}, {}, {});
        for (size_t i = 0; i < 3; ++i) expect_num(sp.WC[i], c.wc[i], "W/C");
    }
    // Reference 2 with W/C 50.0, S/A 45.0, water 175, jjan 1.5: (45.0, 44.0, 173.5 → 174),
    // (50.0, 45.0, 175), (55.0, 46.0, 176.5 → 177); cement per 30 L: 5.22 / 45 × 100 = 11.6,
    // 5.25 / 50 × 100 = 10.5, 5.31 / 55 × 100 = 9.6545 → 9.65.
    // Draws per batch: parity, spread, air: odd 150 − 2 → 145 and 4.5 + 0.18 = 4.68 → 4.7;
    // even 150 + 3 → 150 and 4.83 → 4.8; odd 150 − 0 → 150 and 4.89 → 4.9.
    const design::Specimens sp =
        design::specimen_batches(50, 45, 175, 1.5, 2, {30, 30, 30}, 150, 4.5, true,
                                 draws({0.1, 0.4, 0.6, 0.2, 0.6, 0.5, 0.9, 0, 0.2}), {}, {}, {});
    const double sa[] = {44, 45, 46}, wa[] = {174, 175, 177}, ce[] = {11.6, 10.5, 9.65},
                 sl[] = {145, 150, 150}, air[] = {4.7, 4.8, 4.9};
    for (size_t i = 0; i < 3; ++i) {
        expect_num(sp.SA[i], sa[i], "S/A");
        expect_num(sp.WA[i], wa[i], "W");
        expect_num(sp.CE[i], ce[i], "cement");
        expect_num(sp.SL[i], sl[i], "slump");
        expect_num(sp.AR[i], air[i], "air");
    }
    EXPECT_EQ(sp.GEN_GU, QStringLiteral("111111"));

    // Without the explicit action the stored slumps and airs stay, marks and all; a measured
    // slump stays also when generating.
    const design::Specimens kept = design::specimen_batches(
        50, 45, 175, 1.5, 2, {30, 30, 30}, 150, 4.5, false, {}, {145, 150, 150}, {4.7, 4.8, 4.9}, "111111");
    expect_num(kept.SL[0], 145, "stored");
    EXPECT_EQ(kept.GEN_GU, QStringLiteral("111111"));
    const design::Specimens typed = design::specimen_batches(
        50, 45, 175, 1.5, 2, {30, 30, 30}, 150, 4.5, true, draws({0.1, 0.4, 0.6, 0.2, 0.6, 0.5, 0.9, 0, 0.2}),
        {Num(), 160, Num()}, {}, {});
    expect_num(typed.SL[1], 160, "measured slump kept");
    EXPECT_EQ(typed.GEN_GU, QStringLiteral("101111"));

    // A specimen W/C of 0: no cement, said why.
    const design::Specimens zero =
        design::specimen_batches(5, 45, 175, 1.5, 2, {30, 30, 30}, 150, 4.5, false, {}, {}, {}, {});
    EXPECT_FALSE(zero.CE[0].ok());
    EXPECT_FALSE(zero.notes.isEmpty());
}

std::array<std::array<Num, 3>, 3> strengths(double a, double b, double c)
{
    return {{{a, a, a}, {b, b, b}, {c, c, c}}};
}

TEST(FourBatchLine, RegressionAndItsWc)
{
    // Means 35.0, 30.0, 26.0 at W/C 45, 50, 55: C/W 2.2, 2.0, 1.8; [aa] 12.0800, [a] 6.00,
    // [aM] 183.80, [M] 91.0; A = (1099.28 − 1102.8) / 0.24 = −14.6667, B = 5.4 / 0.24 = 22.5;
    // c = 44.6667 / 22.5 = 1.985; W/C 100 / 1.985 = 50.38 → " 50.4".
    const design::FourLine l = design::four_regression({45, 50, 55}, strengths(35, 30, 26), 30);
    ASSERT_TRUE(l.ok);
    expect_num(l.a[0], 2.2, "a1");
    expect_num(l.a[2], 1.8, "a3");
    expect_num(l.aa, 12.08, "[aa]");
    expect_num(l.a_sum, 6, "[a]");
    expect_num(l.aM, 183.8, "[aM]");
    expect_num(l.M_sum, 91, "[M]");
    expect_num(l.A, -14.6667, "A");
    expect_num(l.B, 22.5, "B");
    expect_num(l.c, 1.985, "c");
    expect_num(l.WC, 50.4, "W/C");
    EXPECT_EQ(l.WC_text, QStringLiteral(" 50.4"));

    // The divisions by zero leave blanks with a note: equal C/W (the divisor), equal means
    // (B = 0), a specimen W/C of 0, a strength never measured.
    struct Case {
        std::array<Num, 3> wc;
        std::array<std::array<Num, 3>, 3> s;
        const char* what;
    } cases[] = {
        {{50, 50, 50}, strengths(35, 30, 26), "equal C/W"},
        {{45, 50, 55}, strengths(30, 30, 30), "B = 0"},
        {{0, 50, 55}, strengths(35, 30, 26), "W/C 0"},
        {{45, 50, 55}, {{{35, Num(), 35}, {30, 30, 30}, {26, 26, 26}}}, "no strength"},
    };
    for (const Case& c : cases) {
        const design::FourLine z = design::four_regression(c.wc, c.s, 30);
        EXPECT_FALSE(z.ok) << c.what;
        EXPECT_FALSE(z.WC.ok()) << c.what;
        EXPECT_TRUE(z.WC_text.trimmed().isEmpty()) << c.what;
        EXPECT_FALSE(z.notes.isEmpty()) << c.what;
    }
}

TEST(FourBatchChart, TextRowsByteForByte)
{
    const QString T(QChar(9)), E = QStringLiteral("\r\n"), F = QStringLiteral("     ");
    const design::FourChart c = design::four_chart({45, 50, 55}, strengths(35, 30, 26), 49.5, 30.5);
    expect_num(c.WC[3], 49.5, "target W/C");
    expect_num(c.RR[2], 26, "mean 3");
    EXPECT_EQ(c.text.text, T + "45.00" + T + "50.00" + T + "55.00" + T + " 49.5" + T + " 49.5" + T + " 49.5" +
                               T + " 40.0" + E + T + " 35.0" + T + " 30.0" + T + " 26.0" + T + F + T + F + T +
                               F + T + F + E + T + F + T + F + T + F + T + "30.5" + T + "20.0" + T + "30.5" +
                               T + "30.5" + E);
    EXPECT_EQ(c.text.x_min, 40);
    EXPECT_EQ(c.text.x_max, 60);
    EXPECT_EQ(c.text.y_low, 20);
    EXPECT_EQ(c.text.y_high, 45);
    // A target of 34.0 would start the axis at 38 − 10 = 28, above batch 3's 26.0: the axis
    // starts at the lowest point instead, and the guide line runs down to it.
    const design::FourChart high = design::four_chart({45, 50, 55}, strengths(35, 30, 26), 49.5, 34);
    EXPECT_EQ(high.text.y_low, 26);
    EXPECT_TRUE(high.text.text.endsWith(T + "34.0" + T + "26.0" + T + "34.0" + T + "34.0" + E));
    // A target of 32.0 gives 32 + 2 − 10 = 24.
    EXPECT_EQ(design::four_chart({45, 50, 55}, strengths(35, 30, 26), 49.5, 32).text.y_low, 24);
}

}  // namespace
}  // namespace kv
