// The water balance: surface water, dilution water, W1/W2 split, recovered water and sludge.
#include <gtest/gtest.h>

#include "calc/fieldmix/fieldmix.h"
#include "mix_builder.h"

namespace {

using namespace kv;
using namespace fieldmix_test;

// S1 680 at 3 % gives Ws = 20.4 (700.4 → 700 to weigh); AD1 2.5 diluted 2 × brings
// BOAD = ROUND(2.5 × (2 - 1), 0) = 3 (the half rounds up); C1 300.
//   W1 170:        net W1 = ROUND(ROUND(170 - 20.4, 1) - 3, 1) = 146.6
//     + ssusu 20:  v_susu = ROUND(146.6 × 0.2, 1) = 29.3, fresh 117.3 → W1 117, W2 29
//     + sslug 5:   solids ROUND(29.3 × 0.05, 1) = 1.5 (0.5 % of 300): W1 ROUND(118.8) = 119, S1 698.5
//     sslug alone: no recovered water, so no solids
//   W1 150, W2 30: N = ROUND(180 - 20.4, 1) - 3 = 156.6; W1 ROUND(156.6 × 150/180, 1) = 130.5,
//                  W2 ROUND(156.6 - 130.5, 1) = 26.1
//     + ssusu 20:  recovered water out of the whole 156.6: ROUND(31.32, 1) = 31.3 → W1 125, W2 31
//                  (taking it from the W1 share alone would give 104 + 26 and lose 26.1 kg)
//   W2 170 alone:  W2 = ROUND(ROUND(170 - 20.4, 1) - 3, 1) = 146.6
//     + ssusu 20:  as with W1 alone: W1 117, W2 29 (not 0 and 0)
struct WaterCase {
    const char* what;
    double w1, w2, ssusu, sslug;
    double sano8, sano9;
    double field_w1, field_w2, field_s1;
    double v_susu, v_slugj_il;
};

TEST(FieldMixWater, NetWatersRecoveredWaterAndSludge)
{
    const WaterCase cases[] = {
        {"W1", 170, 0, 0, 0, 146.6, 0, 146.6, 0, 700, 0, 0},
        {"W1 + recovered", 170, 0, 20, 0, 146.6, 0, 117, 29, 700, 29.3, 0},
        {"W1 + recovered + sludge", 170, 0, 20, 5, 146.6, 0, 119, 29, 698.5, 29.3, 1.5},
        {"W1 + sludge only", 170, 0, 0, 5, 146.6, 0, 146.6, 0, 700, 0, 0},
        {"W1 and W2", 150, 30, 0, 0, 130.5, 26.1, 130.5, 26.1, 700, 0, 0},
        {"W1 and W2 + recovered", 150, 30, 20, 0, 130.5, 26.1, 125, 31, 700, 31.3, 0},
        {"W2", 0, 170, 0, 0, 0, 146.6, 0, 146.6, 700, 0, 0},
        {"W2 + recovered", 0, 170, 20, 0, 0, 146.6, 117, 29, 700, 29.3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SpecRow row =
            row_of({{slot::S1, 680}, {slot::C1, 300}, {slot::W1, c.w1}, {slot::W2, c.w2}, {slot::AD1, 2.5}});
        const FieldMixState st = RecordBuilder(row).PS(1, 3).HMULT(1, 2).recovered(c.ssusu, c.sslug).run();
        EXPECT_DOUBLE_EQ(st.Ws, 20.4);
        EXPECT_DOUBLE_EQ(st.BOAD, 3);
        EXPECT_DOUBLE_EQ(st.SANo[7], c.sano8);
        EXPECT_DOUBLE_EQ(st.SANo[8], c.sano9);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], c.field_w1);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W2], c.field_w2);
        EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S1], c.field_s1);
        EXPECT_DOUBLE_EQ(st.v_susu, c.v_susu);
        EXPECT_DOUBLE_EQ(st.v_slugj_il, c.v_slugj_il);
    }
}

TEST(FieldMixWater, RecoveredWaterAndSludgeFigures)
{
    const SpecRow row = row_of({{slot::S1, 680}, {slot::C1, 300}, {slot::W1, 170}, {slot::AD1, 2.5}});
    const FieldMixState st = RecordBuilder(row).PS(1, 3).HMULT(1, 2).recovered(20, 5).run();
    EXPECT_NEAR(st.v_chungsu, 117.3, 1e-9);
    EXPECT_DOUBLE_EQ(st.v_slug_go, 0.5);
    EXPECT_NEAR(st.v_chungsu1, 118.8, 1e-9);
    EXPECT_DOUBLE_EQ(st.v_jangol, 698.5);
    EXPECT_DOUBLE_EQ(st.P_SUJUNG_S[0], 698.5);
    EXPECT_DOUBLE_EQ(st.t_cmnt, 300);
    EXPECT_EQ(st.W1_FOM1,
              QStringLiteral("W1=(170.0-( 680x 3.0 %+   0x 0.0 %+   0x 0.0 %+   0x 0.0 %))- 29.3+ 1.5"));
    EXPECT_EQ(st.W2_FOM1, QStringLiteral("W2=146.6X20.0/100"));
}

TEST(FieldMixWater, SludgeComesOffTheFirstSandPresent)
{
    // Only S2 in the mix: its mass drops by the solids and the absent S1 stays 0.
    const SpecRow row = row_of({{slot::S2, 680}, {slot::C1, 300}, {slot::W1, 170}, {slot::AD1, 2.5}});
    const FieldMixState st = RecordBuilder(row).PS(2, 3).HMULT(1, 2).recovered(20, 5).run();
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S1], 0);
    EXPECT_DOUBLE_EQ(st.P_SUJUNG_S[0], 0);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::S2], 698.5);
    EXPECT_DOUBLE_EQ(st.v_jangol, 698.5);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 119);
}

TEST(FieldMixWater, PairwiseTextsOfTheSplitWaters)
{
    const SpecRow row =
        row_of({{slot::S1, 680}, {slot::C1, 300}, {slot::W1, 150}, {slot::W2, 30}, {slot::AD1, 2.5}});
    const FieldMixState both = RecordBuilder(row).PS(1, 3).HMULT(1, 2).run();
    EXPECT_EQ(both.W1_FOM1,
              QStringLiteral("W1=(180.0-(20.0+ 0.0+ 0.0+ 0.0+ 0.0+ 0.0+ 0.0)- 3.0)x150.0/ 180.0"));
    EXPECT_EQ(both.W2_FOM1, QStringLiteral("W2= 156.6-130.5"));
    EXPECT_EQ(
        both.물_특기사항1,
        QStringLiteral("※ 물량에서 혼화제 희석물량 뺌: 희석물량=159.6-[ ( 2.50x(2.0-1))+( 0.00x(0.0-1))"));
    EXPECT_EQ(both.물_특기사항2, QStringLiteral("※ W1,W2값은150.0/180.0x100% 비율로 각각 계산 함"));

    const SpecRow w2_only = row_of({{slot::S1, 680}, {slot::C1, 300}, {slot::W2, 170}, {slot::AD1, 2.5}});
    const FieldMixState w2 = RecordBuilder(w2_only).PS(1, 3).HMULT(1, 2).run();
    EXPECT_EQ(w2.W1_FOM2, QStringLiteral("W2=170.0 -( 0.0+ 0.0+ 0.0+ 0.0+20.0+ 0.0+ 0.0) - 3.0"));
    EXPECT_EQ(w2.W1_FOM1, QStringLiteral("W1=   0.0"));
    EXPECT_TRUE(w2.물_특기사항2.isEmpty());
}

// AD1 1 × 1.5, AD2 2 × (0 → 1), AD4 1.2 × 2, AD5 0.8 × 2, AD6 1.5 × 3:
//   BOAD = ROUND(0.5 + 0 + 1.2 + 0.8 + 3.0, 0) = ROUND(5.5) = 6, all ten counted;
//   the notes show the first four non-zero admixtures: AD1, AD2, AD4, AD5;
//   W1 = ROUND(ROUND(170 - 20.4, 1) - 6, 1) = 143.6; note figure ROUND(149.6, 0) - 6 = 144.
TEST(FieldMixWater, AdmixtureDilution)
{
    const SpecRow row = row_of({{slot::S1, 680},
                                {slot::C1, 300},
                                {slot::W1, 170},
                                {slot::AD(1), 1},
                                {slot::AD(2), 2},
                                {slot::AD(4), 1.2},
                                {slot::AD(5), 0.8},
                                {slot::AD(6), 1.5}});
    RecordBuilder b(row);
    b.in.record.HMULT = {1.5, 0, 0, 2, 2, 3, 0, 0, 0, 0};
    const FieldMixState st = b.PS(1, 3).run();
    EXPECT_DOUBLE_EQ(st.BOAD, 6);
    EXPECT_EQ(st.HMULT, (std::array<double, 10>{1.5, 1, 1, 2, 2, 3, 1, 1, 1, 1}));  // stored back
    EXPECT_EQ(st.PP_AD, (std::array<double, 4>{1, 2, 1.2, 0.8}));
    EXPECT_EQ(st.PP_AD1x, (std::array<double, 4>{1.5, 1, 2, 2}));
    EXPECT_EQ(st.IM_물_특기사항1, QStringLiteral("-[ ( 1.00x(1.5-1))+( 2.00x(1.0-1))"));
    EXPECT_EQ(st.IM_물_특기사항2, QStringLiteral("+( 1.20x(2.0-1))+( 0.80x(2.0-1))]=  144"));
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 143.6);
}

// Two sands on the wet basis with W1 and W2, ratios from the morning log split automatically.
// Mix G1 550, G3 400, S1 480, S2 320, C1 280, C2 70, W1 140, W2 35, AD1 2.8 diluted 1.5 ×.
// Log (morning): PS1 4.0, PS2 6.0, PG1 1.2, PG3 0.8; retained S1 5.0, S2 3.0; passing G1 6.0, G3 4.0.
//   split by sands 480 : 320 (0.6, 0.4): S1G1 3.6, S2G1 2.4, S1G3 2.4, S2G3 1.6
//   split by gravels 550 : 400 (of 950): G1S1 2.8947, G3S1 2.1053, G1S2 1.7368, G3S2 1.2632
//   diagonals: G1 100 - 6 = 94, G3 96, S1 95, S2 97
//   solution X = 564.804, 402.209, 473.699, 309.288 → G1 565, G3 402, S1 474, S2 309
//   wet: G1 ROUND(565 / 0.988) = 572 (571.86), G3 ROUND(402 / 0.992) = 405 (405.24),
//        S1 ROUND(474 / 0.96) = 494 (493.75), S2 ROUND(309 / 0.94) = 329 (328.72)
//   Ws = ROUND(6.78 + 3.216 + 18.96 + 18.54, 1) = 47.5;  Ww = 7 + 3 + 20 + 20 = 50.0
//   BOAD = ROUND(2.8 × 0.5, 0) = 1;  N = ROUND(175 - 50, 1) - 1 = 124
//   W1 = ROUND(124 × 140/175, 1) = 99.2;  W2 = ROUND(124 - 99.2, 1) = 24.8
//   text figure w1 = ROUND((175 - (474 × 4 % + 565 × 1.2 %)) × 0.8, 1) = ROUND(149.26 × 0.8, 1) = 119.4
TEST(FieldMixWater, TwoSandsWetBasisWithBothWatersAndTheSplit)
{
    const SpecRow row = row_of({{slot::G1, 550},
                                {slot::G3, 400},
                                {slot::S1, 480},
                                {slot::S2, 320},
                                {slot::C1, 280},
                                {slot::C2, 70},
                                {slot::W1, 140},
                                {slot::W2, 35},
                                {slot::AD1, 2.8}});
    SurfaceLogRow log;
    log.P = {4.0, 3.0, 6.0, 5.0};
    log.GP = {1.2, 1.0, 0.9, 0.7, 0.8, 0.6, 0, 0};
    log.JP = {5.0, 4.0, 3.0, 2.0, 6.0, 5.0, 2.0, 1.0, 4.0, 3.0, 0, 0};
    const AggregateInputs loaded = surface_water_from_log(log, 600, AggregateInputs{});
    const AggregateInputs split = 입도율자동분배(row.qty, loaded);
    EXPECT_NEAR(split.SG[0][0], 3.6, 1e-12);
    EXPECT_NEAR(split.SG[1][0], 2.4, 1e-12);
    EXPECT_NEAR(split.SG[0][2], 2.4, 1e-12);
    EXPECT_NEAR(split.SG[1][2], 1.6, 1e-12);
    EXPECT_NEAR(split.GS[0][0], 5.0 * 550 / 950, 1e-12);
    EXPECT_NEAR(split.GS[2][1], 3.0 * 400 / 950, 1e-12);
    EXPECT_DOUBLE_EQ(split.GS[1][0], 0);

    RecordBuilder b(row);
    b.in.record.aggregates = split;
    const FieldMixState st = b.HON(2).HMULT(1, 1.5).run();
    EXPECT_EQ(st.method, CorrectionMethod::Simultaneous);
    EXPECT_EQ(st.sand_no, 1);
    EXPECT_EQ(st.gol_no, 2);
    EXPECT_DOUBLE_EQ(st.SANo[0], 565);
    EXPECT_DOUBLE_EQ(st.SANo[2], 402);
    EXPECT_DOUBLE_EQ(st.SANo[4], 474);
    EXPECT_DOUBLE_EQ(st.SANo[5], 309);
    const double weigh[] = {572, 0, 405, 0, 494, 329, 0};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(st.H1_Sibang[i], weigh[i]) << i;
    EXPECT_DOUBLE_EQ(st.Ws, 47.5);
    EXPECT_DOUBLE_EQ(st.Ww, 50);
    EXPECT_DOUBLE_EQ(st.BOAD, 1);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W1], 99.2);
    EXPECT_DOUBLE_EQ(st.H1_Sibang[slot::W2], 24.8);
    EXPECT_NEAR(st.H2_WB[slot::S1], 19.75, 1e-9);
    EXPECT_EQ(st.W1_FOM1,
              QStringLiteral("W1=(175.0-( 474x 4.0 %+ 309x 6.0 %+ 565x 1.2 %+   0x 0.0 %))x140.0/ 175.0"));
    EXPECT_EQ(st.W2_FOM1, QStringLiteral("W2=175.0-119.4"));
    EXPECT_EQ(
        st.물_특기사항1,
        QStringLiteral("※ 물량에서 혼화제 희석물량 뺌: 희석물량=125.0-[ ( 2.80x(1.5-1))+( 0.00x(0.0-1))"));
    EXPECT_EQ(st.IM_물_특기사항2, QStringLiteral("+( 0.00x(0.0-1))+( 0.00x(0.0-1))]= 92.0"));  // from Ws
    EXPECT_EQ(st.S_FOM_PY[0], QStringLiteral("S1:   474 / ( 1 -  4.0%/100 )"));

    // Stored back: the absent G2's loaded moisture and ratios are cleared.
    const AggregateInputs stored = working_aggregates(st);
    EXPECT_DOUBLE_EQ(stored.PG[1], 0);
    EXPECT_DOUBLE_EQ(stored.SG[0][1], 0);
    EXPECT_DOUBLE_EQ(stored.PS[1], 6.0);
}

}  // namespace
