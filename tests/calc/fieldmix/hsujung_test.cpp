// The driver and the two cross-grading methods, with numbers worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "base/error.h"
#include "calc/fieldmix/fieldmix.h"
#include "mix_builder.h"

namespace {

using namespace kv;
using namespace fieldmix_test;

// G1 1000, S1 800, W1 170, C1 300, AD1 3 undiluted; PG1 1.0 %, PS1 3.5 %; no cross-grading.
// One sand, so the pairwise method runs.
//   saturated-surface-dry (HON 1):
//     G1 = ROUND(1000 × 1.01, 1) = 1010.0;  S1 = ROUND(800 × 1.035, 0) = 828
//     Ws = ROUND(1000 × 0.01 + 800 × 0.035, 1) = 10 + 28 = 38.0;  BOAD = 0
//     W1 = ROUND(ROUND(170 - 38, 1) - 0, 1) = 132
//   wet (HON 2):
//     G1 = ROUND(1000 / 0.99, 1) = 1010.1 (1010.10);  S1 = ROUND(800 / 0.965, 0) = 829 (829.02)
//     P_SUJUNG: G1 ROUND(1010.10, 0) = 1010, S1 829;  Ww = 10 + 29 = 39.0
//     W1 = ROUND(ROUND(170 - 39, 1) - 0, 1) = 131;  the note figure stays with Ws: 170 - 38 = 132
struct SurfaceCase {
    double hon;
    double g1, s1, w1, p_g1, p_s1, water_sum;
    const char* s1_text;
    const char* g1_text;
    const char* note1_figure;
};

TEST(FieldMixSurfaceWater, PlainCorrectionOnBothBases)
{
    const SurfaceCase cases[] = {
        {1, 1010.0, 828, 132, 1010, 828, 38.0, "S1=   800 x (  3.5% + 100 ) / 100 ",
         "G1=  1000 x (  1.0% + 100 ) / 100 ", "132.0"},
        {2, 1010.1, 829, 131, 1010, 829, 39.0, "S1= 800.0 / ( 1 -  3.5%/100 )",
         "G1=  1000 / ( 1 -  1.0%/100 )", "131.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hon);
        const SpecRow row =
            row_of({{slot::G1, 1000}, {slot::S1, 800}, {slot::C1, 300}, {slot::W1, 170}, {slot::AD1, 3}});
        const FieldMixState st = RecordBuilder(row).PG(1, 1.0).PS(1, 3.5).HON(c.hon).run();
        EXPECT_EQ(st.method, CorrectionMethod::Pairwise);
        EXPECT_DOUBLE_EQ(st.SUJUNG_G[0], 1000);
        EXPECT_DOUBLE_EQ(st.SUJUNG_S[0], 800);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], c.g1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S1], c.s1);
        EXPECT_DOUBLE_EQ(st.P_SUJUNG_G[0], c.p_g1);
        EXPECT_DOUBLE_EQ(st.P_SUJUNG_S[0], c.p_s1);
        EXPECT_DOUBLE_EQ(c.hon == 2 ? st.Ww : st.Ws, c.water_sum);
        EXPECT_DOUBLE_EQ(st.Ws, 38.0);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], c.w1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W2], 0);
        EXPECT_DOUBLE_EQ(st.BOAD, 0);
        EXPECT_EQ(st.S_FOM_PY[0], QString::fromUtf8(c.s1_text));
        EXPECT_EQ(st.G_FOM_PY[0], QString::fromUtf8(c.g1_text));
        EXPECT_EQ(st.물_특기사항1, QStringLiteral("※ 물량에서 혼화제 희석물량 뺌: 희석물량=") +
                                       c.note1_figure + QStringLiteral("-[ ( 3.00x(1.0-1))+( 0.00x(0.0-1))"));
        EXPECT_EQ(st.IM_물_특기사항2, QStringLiteral("+( 0.00x(0.0-1))+( 0.00x(0.0-1))]=  132"));
        EXPECT_EQ(st.물_특기사항2, QStringLiteral("※ W1,W2값은170.0/170.0x100% 비율로 각각 계산 함"));
        EXPECT_TRUE(st.warnings.isEmpty());
    }
}

TEST(FieldMixSurfaceWater, PairwiseTextsOfTheWaterAndTheCheck)
{
    const SpecRow row = row_of({{slot::G1, 1000}, {slot::S1, 800}, {slot::C1, 300}, {slot::W1, 170}});
    const FieldMixState st = RecordBuilder(row).PG(1, 1.0).PS(1, 3.5).run();
    EXPECT_EQ(st.W1_FOM1, QStringLiteral("W1=170.0 -(10.0+ 0.0+ 0.0+ 0.0+28.0+ 0.0+ 0.0) - 0.0"));
    EXPECT_EQ(st.W2_FOM1, QStringLiteral("W2=   0.0"));
    EXPECT_EQ(st.GOL31_IP_DISP,
              QStringLiteral(" S1 =   800 Kg/㎥ ,   S2 =     0 Kg/㎥ ,   S3 =     0 Kg/㎥ "));
    EXPECT_EQ(
        st.GOL32_IP_DISP,
        QStringLiteral(" G1 =  1000 Kg/㎥ ,   G2 =     0 Kg/㎥ ,   G3 =     0 Kg/㎥ ,  G4 =     0 Kg/㎥ "));
    EXPECT_EQ(st.G_CHK_DISP[2], QStringLiteral(" G3 검산:     0"));  // an absent gravel shows its mass only
}

TEST(FieldMixSurfaceWater, SimultaneousWaterFormulaWithOneWater)
{
    // The same mix forced to the simultaneous method: its W1 text lists S1, S2, G1, G2 with moisture.
    const SpecRow row = row_of({{slot::G1, 1000}, {slot::S1, 800}, {slot::C1, 300}, {slot::W1, 170}});
    const FieldMixState st = RecordBuilder(row).PG(1, 1.0).PS(1, 3.5).special(1).run();
    EXPECT_EQ(st.method, CorrectionMethod::Simultaneous);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], 1010);  // whole kg in this method
    EXPECT_EQ(st.W1_FOM1, QStringLiteral("W1=170.0 -( 800x 3.5 %    0x 0.0 % 1000x 1.0 %    0x 0.0 %)"));
    EXPECT_EQ(st.W2_FOM1, QStringLiteral("W2=  0.0"));
    EXPECT_EQ(st.S_FOM_PY[0], QStringLiteral("S1:   800 x (  3.5% + 100 ) / 100 "));
}

// One sand and two gravels, saturated-surface-dry, with recovered water and sludge:
// G1 600, G2 400, S1 800, C1 320, W1 175; G1S1 6, G2S1 4, S1G1 7, S1G2 5; PG1 1.0, PG2 0.5, PS1 4.0;
// ssusu 20, sslug 5.
//   pairwise:
//     (G1,S1) a 6 b 7, 100 - 13 = 87: S' = (80000 - 7 × 1400) / 87 = 806.897 → 807,
//                                     G' = (60000 - 6 × 1400) / 87 = 593.103 → 593
//     (G2,S1) a 4 b 5, 91:            S' = (80000 - 5 × 1200) / 91 = 813.187 → 813,
//                                     G' = (40000 - 4 × 1200) / 91 = 386.813 → 387
//     S1 = 800 - (800 - 807) - (800 - 813) = 820;  G1 = 593;  G2 = 387
//     to weigh: G1 ROUND(593 × 1.01, 1) = 598.9, G2 ROUND(387 × 1.005, 1) = 388.9,
//               S1 ROUND(820 × 1.04, 0) = 853
//     Ws = ROUND(5.93 + 1.935 + 32.8, 1) = 40.7
//   simultaneous: 93 X1 + 6 X5 = 60000, 95 X2 + 4 X5 = 40000, 7 X1 + 5 X2 + 90 X5 = 80000
//     X5 = 73378.61 / 89.33786 = 821.361, X1 = 592.170, X2 = 386.469 → 592, 386, 821
//     to weigh: G1 ROUND(597.92) = 598, G2 ROUND(387.93) = 388, S1 ROUND(853.84) = 854
//     Ws = ROUND(5.92 + 1.93 + 32.84, 1) = 40.7
//   water, both: W1 net = ROUND(175 - 40.7, 1) = 134.3; v_susu = ROUND(134.3 × 0.2, 1) = 26.9;
//     v_chungsu = 107.4; solids ROUND(26.9 × 0.05, 1) = 1.3 (0.4 % of 320);
//     v_chungsu1 = 108.7 → W1 109; W2 = 27; S1 to weigh less 1.3: 851.7 and 852.7.
struct MethodCase {
    int special;
    CorrectionMethod method;
    double g1, g2, s1;           // corrected, saturated-surface-dry
    double w_g1, w_g2, w_s1;     // to weigh
    double s11bo, g11bo, s21bo;  // pair figures
};

TEST(FieldMixCrossGrading, PairwiseAndSimultaneousDifferByAboutOneKg)
{
    const MethodCase cases[] = {
        {0, CorrectionMethod::Pairwise, 593, 387, 820, 598.9, 388.9, 851.7, 807, 593, 813},
        {1, CorrectionMethod::Simultaneous, 592, 386, 821, 598, 388, 852.7, 807, 593, 813},
    };
    const SpecRow row =
        row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}, {slot::C1, 320}, {slot::W1, 175}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        const FieldMixState st = RecordBuilder(row)
                                     .G(1, 1, 6)
                                     .G(2, 1, 4)
                                     .S(1, 1, 7)
                                     .S(1, 2, 5)
                                     .PG(1, 1.0)
                                     .PG(2, 0.5)
                                     .PS(1, 4.0)
                                     .recovered(20, 5)
                                     .special(c.special)
                                     .run();
        EXPECT_EQ(st.method, c.method);
        EXPECT_DOUBLE_EQ(st.SUJUNG_G[0], c.g1);
        EXPECT_DOUBLE_EQ(st.SUJUNG_G[1], c.g2);
        EXPECT_DOUBLE_EQ(st.SUJUNG_S[0], c.s1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], c.w_g1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G2], c.w_g2);
        EXPECT_NEAR(st.H1_Sibang[slot::S1], c.w_s1, 1e-9);
        EXPECT_DOUBLE_EQ(st.SBO[0][0], c.s11bo);
        EXPECT_DOUBLE_EQ(st.GBO[0][0], c.g11bo);
        EXPECT_DOUBLE_EQ(st.SBO[1][0], c.s21bo);
        EXPECT_DOUBLE_EQ(st.Ws, 40.7);
        EXPECT_DOUBLE_EQ(st.SANo[7], 134.3);
        EXPECT_DOUBLE_EQ(st.v_susu, 26.9);
        EXPECT_NEAR(st.v_chungsu, 107.4, 1e-9);
        EXPECT_DOUBLE_EQ(st.v_slugj_il, 1.3);
        EXPECT_DOUBLE_EQ(st.v_slug_go, 0.4);
        EXPECT_NEAR(st.v_chungsu1, 108.7, 1e-9);
        EXPECT_NEAR(st.v_jangol, c.w_s1, 1e-9);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 109);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W2], 27);
        EXPECT_EQ(st.W2_FOM1, QStringLiteral("W2=134.3X20.0/100"));
    }
}

TEST(FieldMixCrossGrading, VerificationTextsOfBothMethods)
{
    const SpecRow row =
        row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}, {slot::C1, 320}, {slot::W1, 175}});
    RecordBuilder b(row);
    b.G(1, 1, 6).G(2, 1, 4).S(1, 1, 7).S(1, 2, 5).PG(1, 1.0).PG(2, 0.5).PS(1, 4.0).recovered(20, 5);

    const FieldMixState pw = b.run();
    EXPECT_EQ(pw.W1_FOM1,
              QStringLiteral("W1=(175.0-( 820x 4.0 %+   0x 0.0 %+ 593x 1.0 %+ 387x 0.5 %))- 26.9+ 1.3"));
    EXPECT_EQ(pw.S_FOM_BJ[0][0], QStringLiteral("100 x  800 -  7.0 x ( 800 +  600)"));
    EXPECT_EQ(pw.S_FOM_BM[0][0], QStringLiteral("100 - ( 6.0 +  7.0)"));
    EXPECT_EQ(pw.G_FOM_BJ[1][0], QStringLiteral("100 x  400 -  4.0 x ( 800 +  400)"));
    EXPECT_EQ(pw.G_CHK_DISP[0],
              QStringLiteral(" G1 검산:   593-(   593x 7.0% +   593x 0.0%+   593x 0.0% )/100)+(   "
                             "820x 6.0% +     0x 0.0% +     0x 0.0%)/100= 600.0 Kg/㎥"));
    EXPECT_EQ(pw.S_CHK_DISP1[0],
              QStringLiteral(" S1검산:    820-(   820x 6.0% +   820x 4.0% +   820x 0.0%  )/100]"));
    EXPECT_EQ(pw.S_FOM_PY[0], QStringLiteral("S1=   820 x (  4.0% + 100 ) / 100 "));

    // Simultaneous: 821 - 821 × 10 % + 592 × 7 % + 386 × 5 % = 799.64, the specified 800.
    const FieldMixState si = b.special(1).run();
    EXPECT_EQ(
        si.S_CHK_DISP1[0],
        QStringLiteral(" S1검산:    821-(   821x 6.0% +   821x 4.0% +   821x 0.0% +   821x 0.0% )/100]"));
    EXPECT_EQ(si.S_CHK_DISP2[0],
              QStringLiteral(
                  " + (   592x 7.0% +    386x 5.0% +      0x 0.0%+      0x 0.0% )/100   =     800 Kg/㎥"));
    EXPECT_EQ(si.G_CHK_DISP1[0],
              QStringLiteral(" G1 검산:   592-(   592x 7.0% +   592x 0.0% +   592x 0.0% )/100 "));
    EXPECT_EQ(si.G_CHK_DISP2[0],
              QStringLiteral("              + (   821x 6.0% +     0x 0.0%+     0x 0.0%)/100= 600.0 Kg/㎥"));
    EXPECT_EQ(si.GOL31_IP_DISP,
              QStringLiteral(" S1 =   821 Kg/㎥ ,   S2 =     0 Kg/㎥ ,   S3 =     0 Kg/㎥ "));
    EXPECT_EQ(
        si.GOL32_IP_DISP,
        QStringLiteral(" G1 =   592 Kg/㎥ ,   G2 =   386 Kg/㎥ ,   G3 =     0 Kg/㎥ ,   G4 =     0 Kg/㎥ "));
    EXPECT_DOUBLE_EQ(si.JNo[0], 10);  // moisture in per mille
    EXPECT_DOUBLE_EQ(si.JNo[4], 40);
}

// Cases where both methods agree, and the pairwise figures of two gravels on one sand.
//   G1 100, S1 80, G1S1 2, S1G1 5: 95 X1 + 2 X5 = 10000, 5 X1 + 98 X5 = 8000 → X1 103.656, X5 76.344;
//     the pair formula gives the same: S' = (8000 - 5 × 180) / 93 = 76.344, G' = (10000 - 2 × 180) / 93.
//   S1 800, G1 600, G2 400, G1S1 2, S1G1 5, G2S1 1, S1G2 3:
//     (G1,S1) S' = (80000 - 5 × 1400) / 93 = 784.95 → 785, G' = (60000 - 2 × 1400) / 93 = 615.05 → 615
//     (G2,S1) S' = (80000 - 3 × 1200) / 96 = 795.83 → 796, G' = (40000 - 1 × 1200) / 96 = 404.17 → 404
//     S1 = 800 - 15 - 4 = 781
TEST(FieldMixCrossGrading, OnePairMatchesTheExactSolutionInBothMethods)
{
    const SpecRow row = row_of({{slot::G1, 100}, {slot::S1, 80}});
    for (int special : {0, 1}) {
        const FieldMixState st = RecordBuilder(row).G(1, 1, 2).S(1, 1, 5).special(special).run();
        EXPECT_DOUBLE_EQ(st.SUJUNG_G[0], 104) << special;
        EXPECT_DOUBLE_EQ(st.SUJUNG_S[0], 76) << special;
    }
}

TEST(FieldMixCrossGrading, PairwiseFiguresOfTwoGravelsOnOneSand)
{
    const SpecRow row = row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}});
    const FieldMixState st = RecordBuilder(row).G(1, 1, 2).S(1, 1, 5).G(2, 1, 1).S(1, 2, 3).run();
    EXPECT_EQ(st.method, CorrectionMethod::Pairwise);
    EXPECT_DOUBLE_EQ(st.SBO[0][0], 785);
    EXPECT_DOUBLE_EQ(st.SBO[1][0], 796);
    EXPECT_DOUBLE_EQ(st.GBO[0][0], 615);
    EXPECT_DOUBLE_EQ(st.GBO[1][0], 404);
    EXPECT_DOUBLE_EQ(st.SUJUNG_S[0], 781);
    EXPECT_DOUBLE_EQ(st.SUJUNG_G[0], 615);
    EXPECT_DOUBLE_EQ(st.SUJUNG_G[1], 404);
    EXPECT_DOUBLE_EQ(st.SANo[0], 0);  // the pairwise method leaves the simultaneous masses alone
}

struct MethodChoice {
    const char* what;
    double s1, s2;
    int special;
    CorrectionMethod want;
    int sand_no;
};

TEST(FieldMixDriver, ChoosesTheMethodFromTheSandsAndTheCallersSetting)
{
    const MethodChoice cases[] = {
        {"one sand", 800, 0, 0, CorrectionMethod::Pairwise, 0},
        {"one sand, special form", 800, 0, 1, CorrectionMethod::Simultaneous, 0},
        {"two sands", 500, 300, 0, CorrectionMethod::Simultaneous, 1},
        {"no sand", 0, 0, 0, CorrectionMethod::Pairwise, 0},
    };
    for (const auto& c : cases) {
        const SpecRow row = row_of({{slot::G1, 1000}, {slot::S1, c.s1}, {slot::S2, c.s2}, {slot::W1, 170}});
        const FieldMixState st = RecordBuilder(row).special(c.special).run();
        EXPECT_EQ(st.method, c.want) << c.what;
        EXPECT_EQ(st.sand_no, c.sand_no) << c.what;
        EXPECT_EQ(st.gol_no, 1) << c.what;
    }
}

TEST(FieldMixDriver, ResultNeverDependsOnTheScreenThatRanBefore)
{
    // A weighing screen forces the simultaneous method; the field-mix calculation that follows
    // states its own setting (0), so it gets the pairwise result of its one-sand mix.
    const SpecRow row =
        row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}, {slot::C1, 320}, {slot::W1, 175}});
    RecordBuilder b(row);
    b.G(1, 1, 6).G(2, 1, 4).S(1, 1, 7).S(1, 2, 5);
    const FieldMixState before = b.special(1).run();
    const FieldMixState after = b.special(0).run();
    EXPECT_EQ(before.method, CorrectionMethod::Simultaneous);
    EXPECT_EQ(after.method, CorrectionMethod::Pairwise);
    EXPECT_DOUBLE_EQ(after.SUJUNG_S[0], 820);
}

TEST(FieldMixDriver, AbsentMaterialsHaveNoRatiosAndNoMass)
{
    // G1 absent between present gravels, S3 absent; its typed ratios and moistures are cleared,
    // and with every present ratio 0 each corrected mass is its specified quantity in whole kg.
    const SpecRow row = row_of({{slot::G2, 500.4},
                                {slot::G3, 400},
                                {slot::S1, 450},
                                {slot::S2, 299.6},
                                {slot::W1, 170},
                                {slot::C1, 300}});
    const FieldMixState st =
        RecordBuilder(row).S(1, 1, 5).G(1, 1, 2).PG(1, 3).G(2, 3, 4).S(3, 2, 1.5).PS(3, 2).run();
    EXPECT_EQ(st.method, CorrectionMethod::Simultaneous);
    EXPECT_EQ(st.gol_no, 2);
    EXPECT_DOUBLE_EQ(st.SANo[0], 0);
    EXPECT_DOUBLE_EQ(st.SANo[1], 500);
    EXPECT_DOUBLE_EQ(st.SANo[2], 400);
    EXPECT_DOUBLE_EQ(st.SANo[4], 450);
    EXPECT_DOUBLE_EQ(st.SANo[5], 300);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::G1], 0);
    const AggregateInputs stored = working_aggregates(st);
    EXPECT_EQ(stored, AggregateInputs{});  // the stored record loses them too
}

TEST(FieldMixDriver, SkippingTheCrossGradingCorrectsWithoutRatios)
{
    const SpecRow row = row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}, {slot::W1, 175}});
    RecordBuilder typed(row);
    typed.G(1, 1, 6).S(1, 1, 7).PG(1, 1.0).PS(1, 4.0).skip_ratios(1);
    RecordBuilder plain(row);
    plain.PG(1, 1.0).PS(1, 4.0);
    const FieldMixState a = typed.run(), b = plain.run();
    EXPECT_EQ(a.H1_Sibang, b.H1_Sibang);
    EXPECT_DOUBLE_EQ(a.SUJUNG_S[0], 800);
    EXPECT_EQ(working_aggregates(a).GS, GravelSand{});
    EXPECT_DOUBLE_EQ(working_aggregates(a).PS[0], 4.0);
    EXPECT_EQ(a.입도계산안함, 1);  // the caller stores no aggregate field back
}

TEST(FieldMixDriver, RowValuesAndTypeText)
{
    SpecRow row = row_of({{slot::G1, 1000}, {slot::S1, 800}});
    row.CODE = 7;
    row.UTW = 2350;
    const struct {
        double hcgd, slmp;
        const char* want;
    } cases[] = {{24, 150, "25-24.0-150"}, {8, 80, "25- 8.0- 80"}, {21.5, 120, "25-21.5-120"}};
    for (const auto& c : cases) {
        row.HCGD = c.hcgd;
        row.SLMP = c.slmp;
        RecordBuilder b(row);
        b.in.record.SNO = 3;  // not a code of the mix number: the caller handed over its first row
        const FieldMixState st = b.run();
        EXPECT_EQ(st.ttype, QString::fromUtf8(c.want));
        EXPECT_DOUBLE_EQ(st.ssno, 7);
        EXPECT_DOUBLE_EQ(st.wwc, 50);
        EXPECT_DOUBLE_EQ(st.ssa, 45);
        EXPECT_DOUBLE_EQ(st.uutw, 2350);
    }
}

TEST(FieldMixDriver, NoRowForTheMixNumberGivesZeros)
{
    FieldMixInput in;
    in.record.MSX = QStringLiteral("4");
    in.record.SNO = 2;
    in.record.aggregates.PS[0] = 5;
    in.record.HON = 2;
    in.ssusu = 20;
    in.sslug = 5;
    const FieldMixState st = hsujung(in);
    EXPECT_EQ(st.O_Sibang, Slots{});
    EXPECT_EQ(st.H1_Sibang, Slots{});
    EXPECT_DOUBLE_EQ(st.ssno, 2);
    EXPECT_DOUBLE_EQ(st.v_susu, 0);
    EXPECT_DOUBLE_EQ(st.v_slug_go, 0);
    EXPECT_TRUE(st.ttype.isEmpty());
    EXPECT_EQ(st.HMULT, (std::array<double, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// Inputs for which no field mix exists: a clear message instead of a number.
struct Refused {
    const char* what;
    FieldMixInput in;
    const char* message_part;
};

TEST(FieldMixFaults, RefusesWhatHasNoAnswer)
{
    const SpecRow one_sand = row_of({{slot::G1, 600}, {slot::S1, 800}, {slot::C1, 300}, {slot::W1, 170}});
    const SpecRow two_sands =
        row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 500}, {slot::S2, 300}, {slot::W1, 170}});
    const SpecRow no_binder = row_of({{slot::G1, 600}, {slot::S1, 800}, {slot::W1, 170}});
    const Refused cases[] = {
        {"pair adding to 100 %, pairwise", RecordBuilder(one_sand).G(1, 1, 60).S(1, 1, 40).in,
         "잔류율 G1S1과 통과율 S1G1의 합이 100 %"},
        {"pair adding to 100 %, simultaneous", RecordBuilder(one_sand).G(1, 1, 60).S(1, 1, 40).special(1).in,
         "입도율의 조합으로는"},
        {"sand hands all away", RecordBuilder(two_sands).G(1, 1, 60).G(2, 1, 40).in,
         "S1의 5 mm체 잔류율 합계"},
        {"gravel hands all away", RecordBuilder(two_sands).S(1, 1, 55.5).S(2, 1, 44.5).in,
         "G1의 5 mm체 통과율 합계"},
        {"wet basis at 100 %", RecordBuilder(one_sand).HON(2).PS(1, 100).in, "S1 표면수율이 100 % 이상"},
        {"sludge with no binder", RecordBuilder(no_binder).recovered(20, 5).in, "결합재가 없어"},
    };
    for (const auto& c : cases) {
        try {
            hsujung(c.in);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message_part)))
                << c.what << ": " << e.message().toStdString();
        }
    }
}

TEST(FieldMixFaults, FullMoistureOnTheDryBasisStaysFinite)
{
    // 100 % on the saturated-surface-dry basis is only twice the mass; the wet-basis water shown
    // beside it has no value and reads 0.
    const SpecRow row = row_of({{slot::G1, 600}, {slot::S1, 800}, {slot::W1, 170}});
    const FieldMixState st = RecordBuilder(row).PS(1, 100).special(1).run();
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S1], 1600);
    EXPECT_DOUBLE_EQ(st.H2_WB[slot::S1], 0);
}

// G1 600, S1 500, S2 300; G1S1 50, G1S2 5, S1G1 45, S2G1 10. After G1 is eliminated the pivot of S1 is
// 50 - 45 × 50 / 45 = 0 although the system has an answer: S1's row and S2's are exchanged.
//   G1: 45 X1 + 50 X5 + 5 X6 = 60000;  S1: 45 X1 + 50 X5 = 50000;  S2: 10 X1 + 95 X6 = 30000
//   first two: 5 X6 = 10000 → X6 = 2000;  S2: X1 = (30000 - 190000) / 10 = -16000;
//   S1: X5 = (50000 + 720000) / 50 = 15400
// Such shares describe no real stockpile: the masses come out negative and are reported.
TEST(FieldMixFaults, ZeroPivotWithAnAnswerIsSolvedAndNegativeMassesReported)
{
    const SpecRow row = row_of({{slot::G1, 600}, {slot::S1, 500}, {slot::S2, 300}, {slot::W1, 170}});
    const FieldMixState st = RecordBuilder(row).G(1, 1, 50).G(1, 2, 5).S(1, 1, 45).S(2, 1, 10).run();
    EXPECT_DOUBLE_EQ(st.SANo[0], -16000);
    EXPECT_DOUBLE_EQ(st.SANo[4], 15400);
    EXPECT_DOUBLE_EQ(st.SANo[5], 2000);
    ASSERT_FALSE(st.warnings.isEmpty());
    EXPECT_TRUE(st.warnings[0].contains(QStringLiteral("골재 계량값이 음수")));
}

TEST(FieldMixFaults, NegativeWaterIsKeptAndReported)
{
    // S1 800 at 5 %: 40 kg of surface water against W1 20 → W1 = -20, the excess to dry off.
    const SpecRow row = row_of({{slot::G1, 1000}, {slot::S1, 800}, {slot::W1, 20}});
    const FieldMixState st = RecordBuilder(row).PS(1, 5).run();
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], -20);
    ASSERT_EQ(st.warnings.size(), 1);
    EXPECT_TRUE(st.warnings[0].contains(QStringLiteral("음수")));
}

}  // namespace
