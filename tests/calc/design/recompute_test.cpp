#include "calc/design/recompute.h"

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "calc/design/design_fixture.h"

namespace kv {
namespace {

using namespace testdesign;
using design::Num;

// A design result with the coefficients of the fixture's base row, the shares, densities and
// air of design_fixture.h, and the given formula W/C and first-batch S/A and water.
design::DesignResult result(double wcp, double prsa = 48.6, double prwa = 180.4)
{
    design::DesignResult d;
    d.ok = true;
    d.key = design::read_type_key(QStringLiteral("25-  24-150"));
    d.WCP = wcp;
    d.PRSA = prsa, d.PRWA = prwa;
    d.PPWC = 50, d.SSS = 1.2, d.AAIR = 3.0, d.JJAN = 1.5;
    d.HHSY1 = 20, d.HHSY2 = 10;
    d.CCSY = {0.6, 0.4, 0, 0};
    d.SSBIJU = 2.58, d.CCBIJ = 3.15, d.GBIJU = 2.60;
    d.s_VVV = 1.5;
    d.BGADO = 27.4;
    return d;
}

design::DesignRecord record()
{
    design::DesignRecord r;
    r.PYAR = 5.0, r.BO = 20, r.LWA = 30, r.TE1 = 2, r.NUMBER = 2;
    r.PYOSA = 46, r.PYOWA = 170, r.CHWC = 50;
    for (design::TrialBatch& b : r.batch) b.SU = 955, b.MI = 30;
    return r;
}

void expect_num(const Num& n, double v, const char* what)
{
    ASSERT_TRUE(n.ok()) << what;
    EXPECT_NEAR(n.value(), v, 1e-9) << what;
}

// The trial W/C five points apart around the formula W/C by the reference batch.
TEST(DesignRecompute, TrialWaterCementRatiosCentreOnTheReferenceBatch)
{
    struct Case {
        double te1;
        double wc[3];
        double number;
    } cases[] = {{1, {52.3, 57.3, 62.3}, 1}, {2, {47.3, 52.3, 57.3}, 2}, {3, {42.3, 47.3, 52.3}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.te1);
        design::DesignRecord rec = record();
        rec.TE1 = c.te1;
        const design::RecomputeResult r = design::recompute(first_input(), result(52.3), rec, {});
        for (int i = 0; i < 3; ++i) expect_num(r.batch[size_t(i)].WC, c.wc[i], "WC");
        EXPECT_EQ(r.NUMBER, c.number);
        EXPECT_EQ(r.하한, num_to_text(c.wc[0], 5, 1));
        EXPECT_EQ(r.상한, num_to_text(c.wc[2], 5, 1));
        EXPECT_TRUE(r.wc_set);
    }
    // No reference batch chosen: the stored W/C stay.
    design::DesignRecord rec = record();
    rec.TE1 = 0, rec.NUMBER = 0;
    rec.batch[0].WC = 40;
    const design::RecomputeResult r = design::recompute(first_input(), result(52.3), rec, {});
    EXPECT_FALSE(r.wc_set);
    expect_num(r.batch[0].WC, 40, "stored WC1");
    EXPECT_EQ(r.NUMBER, 2);
}

// The second screen's base W/C is 50 for a formula W/C below 10, and that is said.
TEST(DesignRecompute, SecondScreenTakes50BelowTenAndSaysSo)
{
    const design::RecomputeResult r = design::recompute(second_input(), result(8), record(), {});
    expect_num(r.GIWC, 50, "GIWC");
    expect_num(r.batch[0].WC, 45, "WC1");
    expect_num(r.batch[1].WC, 50, "WC2");
    expect_num(r.batch[2].WC, 55, "WC3");
    EXPECT_EQ(r.warnings.size(), 1);
}

// One batch by hand: water 180 at W/C 50, S/A 45, 955 L, 30 L batch, sand 3 % and gravel 1 %
// surface water, admixture 0.8 %:
//   C = ROUND(180/50 × 100) = 360; aggregate 955 − 360/3.15 − 180 = 660.714286
//   S = ROUND(660.714286 × 0.45 × 2.58) = ROUND(767.09) = 767; G = ROUND(660.714286 × 0.55 × 2.60)
//   = ROUND(944.82) = 945; Ad = 2.88
//   G' = ROUND(954.45) = 954, S' = ROUND(790.01) = 790, W' = ROUND(180 − 23.01 − 9.45) = 148
//   30 L: water ROUND(4.44, 1) = 4.4, cement 10.8, sand 23.7, gravel ROUND(28.62, 1) = 28.6,
//   admixture 2.88 × 30 = 86.4 g
TEST(DesignRecompute, BatchQuantitiesPerCubicMetreAndPerBatch)
{
    design::DesignRecord rec = record();
    rec.SPYO = 3.0, rec.GPYO = 1.0;
    rec.batch[0].WA = 180, rec.batch[0].SA = 45;
    rec.TE1 = 1;
    const design::RecomputeResult r = design::recompute(first_input(), result(50), rec, {});
    const design::Trial& t = r.batch[0];
    expect_num(t.SCE, 360, "C");
    expect_num(t.SSD, 767, "S");
    expect_num(t.SGR, 945, "G");
    expect_num(t.SAD, 2.88, "Ad");
    expect_num(t.SWA, 148, "W'");
    expect_num(t.BWA, 4.4, "batch water");
    expect_num(t.BCE, 10.8, "batch cement");
    expect_num(t.BSD, 23.7, "batch sand");
    expect_num(t.BGR, 28.6, "batch gravel");
    expect_num(t.BAD, 86.4, "batch admixture (g)");
    // A batch without its water has no quantities.
    EXPECT_FALSE(r.batch[1].SCE.ok());
    // Every trial batch is made at the design W/C, whatever W/C its specimen batch takes: batch
    // 2 (W/C2 55) with water 180 has the cement of W/C 50, 360, not ROUND(180/55 × 100) = 327.
    rec.batch[1].WA = 180, rec.batch[1].SA = 45;
    const design::RecomputeResult two = design::recompute(first_input(), result(50), rec, {});
    expect_num(two.batch[1].WC, 55, "WC2, the specimen batch's");
    expect_num(two.batch[1].SCE, 360, "C at the design W/C");
    expect_num(two.batch[1].BCE, 10.8, "batch cement at the design W/C");
    // The second screen weighs its batches' sand by sand 1's density, and where that was
    // never given by the combined 2.58: 767 as above, never 0.
    design::DesignInput second = second_input();
    second.cond.sbiju_n = {0, 0, 0};
    expect_num(design::recompute(second, result(50), rec, {}).batch[0].SSD, 767, "S at the combined density");
    // A design W/C of 0 gives none, with a note.
    const design::RecomputeResult z = design::recompute(first_input(), result(0), rec, {});
    EXPECT_FALSE(z.batch[0].SCE.ok());
    EXPECT_FALSE(z.batch[0].BCE.ok());
    EXPECT_TRUE(z.notes.contains(QStringLiteral("W/C가 0이어서 배치 재료량을 계산할 수 없습니다")));
}

// The final mix by hand: batch 3's water 175 at the target W/C 50 (the target water 170
// does not enter: W1 and W2 split the water the binder and volumes use):
//   cement ROUND(175/50 × 100, 1) = 350.0; C2 70, C3 35, C1 245
//   volumes ROUND(245/3.15, 2) = 77.78, 24.14, 15.56 → 117.48; air 1000 × 1.5/100 = 15
//   aggregate 1000 − 175 − 117.48 − 15 = 692.52; sand × 46 % = 318.5592; gravel 373.9608
//   sand ROUND(318.5592 × 2.58, 3) = 821.883; gravel ROUND(373.9608 × 2.60, 3) = 972.298:
//   G1 ROUND(583.38) = 583, G2 ROUND(388.92) = 389
//   S1 ROUND(318.5592 × 2.57 × 0.60) = 491, S2 ROUND(… × 2.60 × 0.30) = 248, S3 ROUND(… × 2.55 × 0.10) = 81
//   W2 ROUND(175 × 0.20) = 35, W1 140; A1 ROUND(350 × 0.008, 2) = 2.80, A2 ROUND(350 × 0.005 × 2, 2) = 3.50
//   unit mass 140 + 35 + 245 + 70 + 35 + 491 + 248 + 81 + 583 + 389 = 2317
TEST(DesignRecompute, FinalMixAndItsPage)
{
    design::DesignRecord rec = record();
    rec.batch[2].WA = 175;
    const design::RecomputeResult r = design::recompute(first_input(), result(50), rec, {});
    const design::FinalMix& f = r.fin;
    expect_num(r.MOCE, 350, "MOCE");
    expect_num(r.MOWA, 175, "MOWA");
    expect_num(r.MOWC, 50, "MOWC");
    expect_num(f.C1, 245, "C1");
    expect_num(f.Vc, 117.48, "Vc");
    expect_num(f.Vg, 692.52, "Vg");
    expect_num(f.Ms, 821.883, "Ms");
    expect_num(f.Mg, 972.298, "Mg");
    expect_num(f.G[0], 583, "G1");
    expect_num(f.G[1], 389, "G2");
    expect_num(f.S[0], 491, "S1");
    expect_num(f.S[1], 248, "S2");
    expect_num(f.S[2], 81, "S3");
    expect_num(f.W1, 140, "W1");
    expect_num(f.W2, 35, "W2");
    expect_num(f.A[0], 2.8, "A1");
    expect_num(f.A[1], 3.5, "A2");
    expect_num(f.UTW, 2317, "unit mass");
    const QMap<QString, QString>& t = r.texts;
    EXPECT_EQ(t["PRT501"], QStringLiteral("  10. 시방배합의 결정"));
    EXPECT_EQ(t["PRT503"], QStringLiteral("       W/C =  50.0% , S/A=46.0% , W=175.0Kg/m3"));
    EXPECT_EQ(t["PRT504"], QStringLiteral("       C1 중량= 175/0.500-  70- 35= 245 Kg"));
    EXPECT_EQ(t["PRT505"], QStringLiteral("       C2 중량= 175/0.500x 0.20=  70 Kg"));
    EXPECT_EQ(t["PRT507"], QStringLiteral("       C1 절대용적=  245/3.15=77.8 L"));
    EXPECT_EQ(t["PRT510"], QStringLiteral("       갇힌공기량( 1.5%)= 1000 x 1.5/100=15.0 L"));
    EXPECT_EQ(t["PRT511"], QStringLiteral("       골재의절대용적=1000 -175.0-117.5-15.00= 692.5 L"));
    // The sand share with the two decimals the mass was computed from.
    EXPECT_EQ(t["PRT514"], QStringLiteral("       모래1의 중량=318.56x0.60x2.57=    491 Kg"));
    EXPECT_EQ(t["PRT5141"], QStringLiteral("       모래2의 중량=318.56x0.30x2.60=    248 Kg"));
    EXPECT_EQ(t["PRT5142"], QStringLiteral("       모래3의 중량=318.56x0.10x2.55=     81 Kg"));
    EXPECT_EQ(t["PRT515"], QStringLiteral("       자갈의 중량=373.96x2.60=    972 Kg"));
    EXPECT_EQ(t["PRT516"], QStringLiteral("       A1 중량=350x0.0080=  2.80 Kg"));
    // A2 is dosed diluted twofold: its line shows the dilution and the 3.50 of the table.
    EXPECT_EQ(t["PRT517"], QStringLiteral("       A2 중량=350x0.0050x2.0=  3.50 Kg"));

    // One sand: one line with the combined density, and seven blanks for the second.
    design::DesignInput one = first_input();
    one.cond.s_pro = {100, 0, 0};
    const design::RecomputeResult s = design::recompute(one, result(50), rec, {});
    EXPECT_EQ(s.texts["PRT514"], QStringLiteral("       모래의 중량=318.56x2.58=    822 Kg"));
    EXPECT_EQ(s.texts["PRT5141"], QStringLiteral("       "));

    // The second screen's page says 질량 and has the fourth binder's lines.
    const design::RecomputeResult second = design::recompute(second_input(), result(50), rec, {});
    EXPECT_EQ(second.texts["PRT504"], QStringLiteral("       C1 질량= 175/0.500-  70- 35= 245 Kg"));
    // A density never given prints blank, never 0.00.
    EXPECT_EQ(second.texts["PRT5091"], QStringLiteral("       C4 절대용적=    0/    =0.00 L"));

    // Binder 2 used (70 kg) without its density: blank, and the warning says it took no volume.
    design::DesignInput no_density = first_input();
    no_density.cond.cbij[1] = 0;
    const design::RecomputeResult nd = design::recompute(no_density, result(50), rec, {});
    EXPECT_EQ(nd.texts["PRT508"], QStringLiteral("       C2 절대용적=   70/    =0.00 L"));
    EXPECT_TRUE(nd.warnings.contains(QStringLiteral("C2의 밀도가 없어 절대용적을 0으로 계산합니다")))
        << nd.warnings.join('\n').toStdString();

    // Only the combined sand density known (the per-sand ones never given): each sand is
    // weighed at the combined 2.58 the batches use, and said so, never as 0 kg:
    //   S1 ROUND(318.5592 × 2.58 × 0.60) = ROUND(493.13) = 493, S2 ROUND(246.56) = 247,
    //   S3 ROUND(82.19) = 82
    design::DesignInput combined = first_input();
    combined.cond.sbiju_n = {0, 0, 0};
    const design::RecomputeResult m = design::recompute(combined, result(50), rec, {});
    expect_num(m.fin.S[0], 493, "S1 at the combined density");
    expect_num(m.fin.S[1], 247, "S2");
    expect_num(m.fin.S[2], 82, "S3");
    EXPECT_EQ(m.texts["PRT514"], QStringLiteral("       모래1의 중량=318.56x0.60x2.58=    493 Kg"));
    EXPECT_TRUE(m.warnings.contains(QStringLiteral("모래1의 밀도가 없어 합성 밀도 2.58로 계산합니다")));
    EXPECT_EQ(m.warnings.size(), 3);

    // No target W/C: no final mix, and the note says why.
    rec.CHWC = 0;
    const design::RecomputeResult z = design::recompute(first_input(), result(50), rec, {});
    EXPECT_FALSE(z.MOCE.ok());
    EXPECT_FALSE(z.fin.UTW.ok());
    EXPECT_TRUE(z.notes.contains(QStringLiteral("목표 W/C가 0이어서 최종 배합을 계산할 수 없습니다")));
}

// The generation by hand (draws 0.0002, 0.5 | 0.4 | 0.0001, 0.5 | 0.5 | 0.5; target slump
// 150, BO 20, LWA 30, target air 5.0, design air 4.5, S/A 48.6 and water 180.4 of the first
// batch, targets 46 and 170, k_sl 1.2, k_air 3.0, k_sa 1.5):
//   SL1: n = 2 even → floor5(150 + 20 × 0.5) = 160; AR1 = 5.0 − 0.5 × 0.4 = 4.8
//   SL2 drawn 150 − 15 = 135 (provisional); AR2 = 5.0 + 0.3 × 0.5 = 5.15
//   SL3 = floor5(⌊150 + 30 × 0.5⌋) = 165; AR3 = 5.0; SU2 = SU3 = 1000 − 4.5 × 10 = 955
//   SA2 = 48.6 + (46 − 48.6)/2 = 47.3
//   WAAR1 = ROUND(−0.2 × 180.4 × 0.03, 1) = −1.1; WA2' = ROUND(−1.3 × 1.5, 1) = −2.0
//     + ROUND(5 × 0.0012 × 180.4, 1) = 1.1 − 1.1 + 180.4 = 178.4; WAAR2 = ROUND(0.15 × 178.4 × 0.03, 1) = 0.8
//   SEMO = (170 − 178.4) − (46 − 47.3) × 1.5 − 0.8 = −7.25; NEMO = 0.0012 × 178.4 = 0.21408
//   SL2 = floor5(⌊165 + 7.25/0.21408⌋) = floor5(198) = 195
//   WA2 = ROUND(180.4 + ROUND(−10 × 1.2 × 180.4/1000, 1) = −2.2 − 1.1 − 2.0, 1) = 175.1
//   ΔA = ROUND((175.1 + ROUND(−9.5 − 1.9 + 0.8, 1) − 170)/(3 × 175.1), 1) = ROUND(−0.0105, 1) = 0
TEST(DesignRecompute, GenerationDrawsOnlyWhatWasNotMeasuredAndMarksIt)
{
    const design::RecomputeResult r = design::recompute(
        first_input(), result(50), record(), {true, draws({0.0002, 0.5, 0.4, 0.0001, 0.5, 0.5, 0.5})});
    const double SL[] = {160, 195, 165}, AR[] = {4.8, 5.15, 5.0}, SA[] = {48.6, 47.3, 46},
                 WA[] = {180.4, 175.1, 170};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const design::Trial& t = r.batch[size_t(i)];
        expect_num(t.SL, SL[i], "SL");
        expect_num(t.AR, AR[i], "AR");
        expect_num(t.SA, SA[i], "SA");
        expect_num(t.WA, WA[i], "WA");
        expect_num(t.SU, 955, "SU");
        EXPECT_EQ(t.GEN_B, QStringLiteral("11"));
    }

    // A measured slump of batch 1 stays and the water follows it; its air is drawn:
    //   WA2' = −2.0 + ROUND(10 × 0.0012 × 180.4, 1) = 2.2 − 1.1 + 180.4 = 179.5; WAAR2 0.8
    //   SEMO = −9.5 + 1.95 − 0.8 = −8.35; SL2 = floor5(⌊165 + 8.35/0.2154⌋) = floor5(203) = 200
    //   WA2 = ROUND(180.4 + ROUND(−5 × 1.2 × 0.1804, 1) = −1.1 − 1.1 − 2.0, 1) = 176.2
    design::DesignRecord rec = record();
    rec.batch[0].SL = 155;
    const design::RecomputeResult m =
        design::recompute(first_input(), result(50), rec, {true, draws({0.4, 0.0001, 0.5, 0.5, 0.5})});
    expect_num(m.batch[0].SL, 155, "measured SL1");
    expect_num(m.batch[0].AR, 4.8, "AR1");
    expect_num(m.batch[1].SL, 200, "SL2");
    expect_num(m.batch[1].WA, 176.2, "WA2");
    EXPECT_EQ(m.batch[0].GEN_B, QStringLiteral("01"));

    // The first screen keeps a typed design volume of batch 1, and gives one never typed the
    // volume of the others (a fresh document's batch 1 had no quantities per m³ at all).
    rec.batch[0].SU = 1000;
    expect_num(design::recompute(first_input(), result(50), rec, {true, draws({0.4, 0.0001, 0.5, 0.5, 0.5})})
                   .batch[0]
                   .SU,
               1000, "typed SU1");
    rec.batch[0].SU = Num::blank();
    const design::RecomputeResult fresh =
        design::recompute(first_input(), result(50), rec, {true, draws({0.4, 0.0001, 0.5, 0.5, 0.5})});
    expect_num(fresh.batch[0].SU, 955, "SU1 never typed");
    EXPECT_TRUE(fresh.batch[0].SSD.ok());

    // The second screen: every design volume from the volume air, the water whole.
    const design::RecomputeResult s = design::recompute(
        second_input(), result(50), record(), {true, draws({0.0002, 0.5, 0.4, 0.0001, 0.5, 0.5, 0.5})});
    expect_num(s.batch[0].SU, 985, "SU1");
    expect_num(s.batch[1].WA, 175, "WA2");

    // Without the action nothing is drawn: the stored values stand.
    const design::RecomputeResult none = design::recompute(first_input(), result(50), rec, {});
    expect_num(none.batch[0].SL, 155, "stored SL1");
    EXPECT_FALSE(none.batch[1].SL.ok());
}

// A slump coefficient of 0 cannot solve batch 2's slump: it is left blank with a note.
TEST(DesignRecompute, NoSlumpCoefficientLeavesBatchTwoBlank)
{
    design::DesignResult d = result(50);
    d.SSS = 0;
    const design::RecomputeResult r = design::recompute(
        first_input(), d, record(), {true, draws({0.0002, 0.5, 0.4, 0.0001, 0.5, 0.5, 0.5})});
    EXPECT_FALSE(r.batch[1].SL.ok());
    EXPECT_TRUE(r.notes.contains(
        QStringLiteral("슬럼프 보정계수 또는 물량이 0이어서 2배치 슬럼프를 역산할 수 없습니다")));
}

// Each generated value's mark: the field beside its group and the position in it.
TEST(DesignMarks, EachGeneratedValueHasItsFlag)
{
    struct Case {
        const char* field;
        const char* mark;
        int position;
    } cases[] = {{"SL2", "GEN_B2", 0},   {"AR3", "GEN_B3", 1},   {"S23", "GEN_S2", 2},
                 {"GUSL1", "GEN_GU", 0}, {"GUAR3", "GEN_GU", 5}, {"SL47", "GEN_P4", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto slot = design::mark_of_field(QString::fromLatin1(c.field));
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->field, QString::fromLatin1(c.mark));
        EXPECT_EQ(slot->position, c.position);
    }
    EXPECT_FALSE(design::mark_of_field("WA1").has_value());
    // A typed value clears its flag; a row converted from an older installation has none.
    EXPECT_EQ(design::with_mark(QStringLiteral("11"), 0, false), QStringLiteral("01"));
    EXPECT_EQ(design::with_mark(QString(), 2, true), QStringLiteral("001"));
    EXPECT_FALSE(design::is_marked(QString(), 0));
    EXPECT_TRUE(design::measured(Num(150), QString(), 0));
    EXPECT_FALSE(design::measured(Num(150), QStringLiteral("1"), 0));
}

}  // namespace
}  // namespace kv
