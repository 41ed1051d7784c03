#include "calc/mix/specified_mix.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/cp949.h"
#include "base/numtext.h"
#include "calc/mix/mix_fixture.h"
#include "calc/mix/mix_number.h"

namespace kv {
namespace {

using namespace testmix;

struct Expected {
    double wc, sa, psa, bdgs, hhsy;
    std::array<double, 4> gravel;
    std::array<double, 3> sand;
    std::array<double, 3> cement;
    std::array<double, 2> water;
    std::array<double, 2> adm;  // A1, A2; A3..A10 are 0
    double utw;
    const char* type;
};

struct CalcCase {
    const char* name;
    std::function<void(MixDesignSet&, MixConditions&)> setup;
    SpecInput in;
    Expected e;
};

// Hand working (every rounding where the calculation puts it; ROUND half away from zero).
//
// A, civil formula, 25 mm, 24 MPa, slump 150 mm (TOM 1 on the first TEWCIP row: A 15, B 22;
//   HJGS 1.1, temperature correction 1.0; MIXDATA PWC 50 PFM 2.8 PSA 45 PWA 175 PSL 120
//   MFM 0.5 SSJ 1.0 SS 1.2 AIR1 0.5 AIR 3.0 MUL 1.0 JAN 1.5; SFM 2.9; DEAIRON 4.5/4.5):
//   fcr = ROUND(24 × 1.1 + 1.0, 1) = 27.4; W/C = ROUND(22 / (27.4 + 15) × 100, 1) = 51.9
//   ds = 150 + 0 − 120 = 30; air for the corrections a = 4.5 (size 25)
//   S/A terms: FM ROUND((2.9 − 2.8)/0.1 × 0.5, 1) = 0.5; slump ROUND(30/10 × 1.0, 1) = 3.0;
//     W/C ROUND((51.9 − 50)/5 × 1.0, 1) = 0.4; rule ROUND(30 × 0, 1) = 0; air ROUND(−0.5 × 4.5, 2)
//     = −2.25; crushed 0  →  S/A = ROUND(46.65, 1) = 46.7 (a true half)
//   water terms: slump ROUND(3 × 1.2/100 × 175, 1) = 6.3; air ROUND(−4.5 × 3/100 × 175, 1) = −23.6
//     (−23.625); S/A ROUND(1.7 × 1.5, 1) = 2.6 (2.55); rule 0  →  W = ROUND(160.3, 0) = 160
//   B = ROUND(160 / 51.9 × 100, 0) = 308; C2 = ROUND(61.6) = 62; C3 = ROUND(30.8) = 31; C1 = 215
//   A1 = ROUND(308 × 0.8/100 × 1, 2) = 2.46; A2 = ROUND(308 × 0.5/100 × 2, 2) = 3.08
//   Wb = 160 − 3.08 × (2 − 1) = 156.92; W2 = ROUND(31.384) = 31; W1 = 125.92
//   V = 1000 − 45 − 160 − 215/3.15 − 62/2.90 − 31/2.25 = 692.3…
//   S = ROUND(V × 46.7 × 2.58/100, 3) = 833.268; S1 = 583.2876, S2 = 249.9804
//   G = ROUND(V × 53.3 × 2.60/100, 0) = ROUND(958.40…) = 958; G1 = ROUND(574.8) = 575; G2 = ROUND(383.2) =
//   383 UTW = 583.2876 + 249.9804 + 575 + 383 + 215 + 62 + 31 + 160 = 2259.268
//
// B, building formula, 40 mm, 24 MPa, slump 80 mm (GUN 1: K 40, AA 0.34, BB 0.61; TOM 0;
//   temperature correction 0; shares 50/30/20; density 2.62):
//   fcr = 26.4; W/C = ROUND(0.61 / (26.4/40 + 0.34) × 100, 1) = 61.0; ds = −40; a = 4.5 (size 40)
//   S/A: 45 + 0.5 − 4.0 + ROUND(11/5, 1) = 2.2 − 2.25 → ROUND(41.45, 1) = 41.5
//   water: ROUND(−4 × 0.012 × 175, 1) = −8.4; −23.6; ROUND(−3.5 × 1.5, 1) = −5.3 (−5.25 away
//     from zero)  →  W = ROUND(137.7) = 138
//   B = ROUND(138/61 × 100) = ROUND(226.2) = 226; C2 = ROUND(45.2) = 45; C3 = ROUND(22.6) = 23; C1 = 158
//   A1 = ROUND(1.808, 2) = 1.81; A2 = ROUND(2.26, 2) = 2.26; Wb = 135.74; W2 = 27; W1 = 108.74
//   V = 1000 − 45 − 138 − 158/3.15 − 45/2.90 − 23/2.25 = 741.1…
//   S = ROUND(V × 41.5 × 2.58/100, 3) = 793.498; S1 = 555.4486, S2 = 238.0494
//   G = ROUND(V × 58.5 × 2.62/100) = ROUND(1135.89) = 1136; G1 568, G2 ROUND(340.8) = 341, G3 ROUND(227.2) =
//   227 UTW = 793.498 + 568 + 341 + 227 + 158 + 45 + 23 + 138 = 2293.498
//
// C, rule row and crushed-aggregate terms, 25 mm, 27 MPa, slump 180 mm (WCSA SA1 0 read as 1,
//   WA1 2, SLSA 0.05; NC1 1.0 NC 5, SC1 0.5 SC 3, KC1 −0.5 KC 2; DESLW2 +10 mm):
//   fcr = ROUND(27 × 1.1 + 1, 1) = 30.7; W/C = ROUND(22/45.7 × 100, 1) = 48.1; ds = 180 + 10 − 120 = 70
//   S/A: 45 + 0.5 + 7.0 + ROUND(−1.9/5, 1) = −0.4 + ROUND(70 × 0.05, 1) = 3.5 − 2.25 + 1.0 → ROUND(54.35)
//   = 54.4 water: ROUND(7 × 0.012 × 175, 1) = 14.7; −23.6; ROUND(9.4 × 1.5, 1) = 14.1; 5 + 2 + 3 = 10;
//     rule 2 × 9.4 / 1 = 18.8  →  W = ROUND(209.0) = 209
//   B = ROUND(209/48.1 × 100) = ROUND(434.51) = 435; C2 = ROUND(87.0) = 87; C3 = ROUND(43.5) = 44; C1 = 304
//   A1 = ROUND(3.48, 2) = 3.48; A2 = 4.35; Wb = 204.65; W2 = ROUND(40.93) = 41; W1 = 163.65
//   V = 1000 − 45 − 209 − 304/3.15 − 87/2.9 − 44/2.25 = 600.0…
//   S = ROUND(V × 54.4 × 2.58/100, 3) = 842.023; S1 = 589.4161, S2 = 252.6069
//   G = ROUND(V × 45.6 × 2.60/100) = ROUND(711.28) = 711; G1 = ROUND(426.6) = 427; G2 = ROUND(284.4) = 284
//   UTW = 842.023 + 427 + 284 + 304 + 87 + 44 + 209 = 2197.023
//
// D, 30 mm: a size between 20 and 40 other than 25 has no air for the corrections (the
//   DEAIRON AA goes to the 25 mm slot, which only size 25 reads):
//   W/C 51.9 as A; S/A = ROUND(45 + 0.5 + 3.0 + 0.4 + 0 − 0, 1) = 48.9
//   water: 6.3 + 0 + ROUND(3.9 × 1.5, 1) = 5.9 → W = ROUND(187.2) = 187
//   B = ROUND(187/51.9 × 100) = 360; C2 72, C3 36, C1 252; A1 2.88, A2 3.60; Wb 183.40, W2 37, W1 146.40
//   V = 1000 − 45 − 187 − 252/3.15 − 72/2.9 − 36/2.25 = 647.17241379310…
//   S = ROUND(V × 48.9 × 2.58/100, 3) = 816.486; S1 571.5402, S2 244.9458
//   G = ROUND(V × 51.1 × 2.61/100) = ROUND(863.14032) = 863 (all G1)
//   UTW = 816.486 + 863 + 252 + 72 + 36 + 187 = 2226.486
const CalcCase kCases[] = {
    {"civil_25mm",
     [](MixDesignSet&, MixConditions&) {},
     {"1", "25", 24, 150},
     {51.9,
      46.7,
      45,
      1.1,
      20,
      {575, 383, 0, 0},
      {583.2876, 249.9804, 0},
      {215, 62, 31},
      {125.92, 31},
      {2.46, 3.08},
      2259.268,
      "25-24.0-150"}},
    {"building_40mm",
     [](MixDesignSet& s, MixConditions&) {
         s.dewcip.first().gun = 1;
         s.tewcip.first().tom = 0;
         s.teairon[1].aa = 0;
     },
     {"1", "40", 24, 80},
     {61.0,
      41.5,
      45,
      1.1,
      20,
      {568, 341, 227, 0},
      {555.4486, 238.0494, 0},
      {158, 45, 23},
      {108.74, 27},
      {1.81, 2.26},
      2293.498,
      "40-24.0- 80"}},
    {"rule_row_and_crushed_terms",
     [](MixDesignSet& s, MixConditions&) {
         s.wcsa = WcsaRule{60, 0, 2, 40, 1, 1, 0.05};
         s.deslw2[0].aa = 10;
         BaseRow& b = s.mixdata[0];
         b.nc1 = 1.0;
         b.nc = 5;
         b.sc1 = 0.5;
         b.sc = 3;
         b.kc1 = -0.5;
         b.kc = 2;
     },
     {"1", "25", 27, 180},
     {48.1,
      54.4,
      45,
      1.1,
      20,
      {427, 284, 0, 0},
      {589.4161, 252.6069, 0},
      {304, 87, 44},
      {163.65, 41},
      {3.48, 4.35},
      2197.023,
      "25-27.0-180"}},
    {"size_30_has_no_air_terms",
     [](MixDesignSet& s, MixConditions&) { s.tewcip[2].aa = 15; },
     {"1", "30", 24, 150},
     {51.9,
      48.9,
      45,
      1.1,
      20,
      {863, 0, 0, 0},
      {571.5402, 244.9458, 0},
      {252, 72, 36},
      {146.40, 37},
      {2.88, 3.60},
      2226.486,
      "30-24.0-150"}},
};

class SpecifiedMix : public testing::TestWithParam<CalcCase> {};

TEST_P(SpecifiedMix, EveryOutputField)
{
    const CalcCase& c = GetParam();
    MixDesignSet set = standard_set();
    MixConditions cond = standard_conditions();
    c.setup(set, cond);
    MixWorking w = loaded(cond);
    const SpecOutcome o = compute_specified_mix(set, c.in, w);
    ASSERT_TRUE(o.ok) << o.log_line.toStdString();
    const SpecifiedMixRow& r = o.row;
    const Expected& e = c.e;
    const double eps = 1e-9;
    EXPECT_NEAR(r.wc, e.wc, eps);
    EXPECT_NEAR(r.sa, e.sa, eps);
    EXPECT_NEAR(r.psa, e.psa, eps);
    EXPECT_NEAR(r.bdgs, e.bdgs, eps);
    EXPECT_NEAR(r.hhsy, e.hhsy, eps);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.gravel[i], e.gravel[i], eps) << "G" << i + 1;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.sand[i], e.sand[i], 1e-6) << "S" << i + 1;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.cement[i], e.cement[i], eps) << "C" << i + 1;
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(r.water[i], e.water[i], 1e-9) << "W" << i + 1;
    EXPECT_NEAR(r.adm[0], e.adm[0], eps);
    EXPECT_NEAR(r.adm[1], e.adm[1], eps);
    for (int i = 2; i < 10; ++i) EXPECT_EQ(r.adm[i], 0) << "A" << i + 1;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(r.mmult[i], cond.adq[i]) << "dosage " << i + 1;
    EXPECT_NEAR(r.utw, e.utw, 1e-6);
    EXPECT_EQ(r.type, QString::fromUtf8(e.type));
}

INSTANTIATE_TEST_SUITE_P(HandWorked, SpecifiedMix, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CalcCase>& i) { return std::string(i.param.name); });

TEST(SpecifiedMix, WorkingSetHoldsTheIntermediates)
{
    MixDesignSet set = standard_set();
    MixWorking w = loaded();
    ASSERT_TRUE(compute_specified_mix(set, {"1", "25", 24, 150}, w).ok);
    EXPECT_DOUBLE_EQ(w.bgado, 27.4);
    EXPECT_DOUBLE_EQ(w.wcp, 51.9);
    EXPECT_DOUBLE_EQ(w.safm, 0.5);
    EXPECT_DOUBLE_EQ(w.sasl, 3.0);
    EXPECT_DOUBLE_EQ(w.sawc, 0.4);
    EXPECT_DOUBLE_EQ(w.saar, -2.25);
    EXPECT_NEAR(w.prsa, 46.65, 1e-9);
    EXPECT_DOUBLE_EQ(w.pysa, 46.7);
    EXPECT_DOUBLE_EQ(w.wasl, 6.3);
    EXPECT_DOUBLE_EQ(w.waar, -23.6);
    EXPECT_DOUBLE_EQ(w.wasa, 2.6);
    EXPECT_NEAR(w.prwa, 160.3, 1e-9);
    EXPECT_DOUBLE_EQ(w.pywa, 160);
    EXPECT_DOUBLE_EQ(w.ap, 2.46);
    EXPECT_DOUBLE_EQ(w.aj, 1.54);
    EXPECT_DOUBLE_EQ(w.gbiju, 2.60);
    EXPECT_DOUBLE_EQ(w.aair25, 4.5);
    EXPECT_DOUBLE_EQ(w.aair19, 0);
    EXPECT_DOUBLE_EQ(w.vvv, 4.5);
    EXPECT_EQ(w.cal1, " 2024");
    EXPECT_EQ(w.cal2, " 3");
    EXPECT_EQ(w.cal3, " 7");
}

TEST(SpecifiedMix, BuildingFormulaOfThePartsExample)
{
    // K 40, AA 0.34, BB 0.61, 24 MPa, HJGS 1.1, no temperature correction:
    // fcr = 26.4 and W/C = ROUND(0.61 / (26.4/40 + 0.34) × 100, 1) = 61.0.
    MixDesignSet set = standard_set();
    set.dewcip.first().gun = 1;
    set.tewcip.first().tom = 0;
    set.teairon[0].aa = 0;
    MixWorking w = loaded();
    ASSERT_TRUE(compute_specified_mix(set, {"1", "25", 24, 150}, w).ok);
    EXPECT_DOUBLE_EQ(w.bgado, 26.4);
    EXPECT_DOUBLE_EQ(w.wc, 61.0);
}

TEST(SpecifiedMix, BothFormulasInUseTakeTheCivilOne)
{
    MixDesignSet set = standard_set();
    set.dewcip.first().gun = 1;
    MixWorking w = loaded();
    SpecOutcome o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    ASSERT_TRUE(o.ok);
    EXPECT_DOUBLE_EQ(o.row.wc, 51.9);  // civil; the building one would be 61.0 at fcr 27.4 → 60.3

    // ... and a missing building row still fails the specification.
    set.dewcip.clear();
    set.dewcip << BuildingWcRow{{40, 18, 30}, 40, 0.34, 0.61, 1};
    o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.log_line, "1번 건축공식 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)");
}

TEST(SpecifiedMix, NoFormulaChosenForcesTheCivilOne)
{
    MixDesignSet set = standard_set();
    set.tewcip.first().tom = 0;
    MixWorking w = loaded();
    SpecOutcome o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.force_tom);
    EXPECT_EQ(o.log_line, "1번 토목공식 또는 건축공식 종류 확인!)");

    // Without any row in the civil table there is no row to carry the flag.
    set.tewcip.clear();
    o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.force_tom);
}

struct FailCase {
    const char* name;
    std::function<void(MixDesignSet&, MixConditions&)> setup;
    SpecInput in;
    const char* line;
};

const FailCase kFailures[] = {
    {"no_base_row",
     [](MixDesignSet&, MixConditions&) {},
     {"1", "25", 35, 150},
     "1번 설계기본데이타(S/A,물 입력)에25mm 강도 35.0에 해당하는 데이타 없음(25- 35.0-150)"},
    {"no_premium_row",
     [](MixDesignSet& s, MixConditions&) { s.bdgs.removeFirst(); },
     {"12", "25", 24, 80},
     "12번 변동계수 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0- 80)"},
    {"no_binder_share_row",
     [](MixDesignSet& s, MixConditions&) { s.fly.clear(); },
     {"1", "25", 24, 150},
     "1번 혼화재(FLYASH)데이타에25mm  0.0~  0.0사이 데이타 없음(25- 24.0-150)"},
    {"no_civil_row",
     [](MixDesignSet& s, MixConditions&) { s.tewcip[0].size = 19; },
     {"1", "25", 24, 150},
     "1번 토목공식 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"},
    {"no_temperature_row",
     [](MixDesignSet& s, MixConditions&) { s.teairon.clear(); },
     {"1", "25", 24, 150},
     "1번 온도보정 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"},
    {"no_slump_row",
     [](MixDesignSet& s, MixConditions&) { s.deslw2.clear(); },
     {"1", "25", 24, 150},
     "1번 슬럼프보정 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"},
    {"no_gravel_share_row",
     [](MixDesignSet& s, MixConditions&) { s.teslw2.clear(); },
     {"1", "25", 24, 150},
     "1번 G1,G2,G3 사용량 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"},
    {"no_air_row",
     [](MixDesignSet& s, MixConditions&) { s.deairon.clear(); },
     {"1", "25", 24, 150},
     "1번 공기량데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"},
    {"no_base_sa",
     [](MixDesignSet& s, MixConditions&) { s.mixdata[0].psa = 0; },
     {"1", "25", 24, 150},
     "1번 기준 S/A 값 없슴!!!"},
    {"no_base_water",
     [](MixDesignSet& s, MixConditions&) { s.mixdata[0].pwa = 0; },
     {"1", "25", 24, 150},
     "1번 기준 물값 없슴!!!"},
    {"negative_aggregate_volume",
     [](MixDesignSet& s, MixConditions&) { s.deairon[0].bb = 90; },
     {"1", "25", 24, 150},
     "1번 골재체적= 0 골재 체적관련 데이타 확인요(단위수량,공기량,시멘트1,2,3 등)!!!"},
    {"negative_s2",
     [](MixDesignSet&, MixConditions& c) {
         c.s_pro = {110, -10, 0};
     },
     {"1", "25", 24, 150},
     "1번 S2=0 !!!"},
    {"sa_above_100",
     [](MixDesignSet& s, MixConditions&) { s.mixdata[0].psa = 101; },
     {"1", "25", 24, 150},
     "1번 S/A 관련 데이타 확인요 !!!"},
    {"no_gravel_kind",
     [](MixDesignSet&, MixConditions& c) { c.gjong[0] = 19; },
     {"1", "25", 24, 150},
     "1번 설계조건에 25미리 골재종류 값이 없슴!!!"},
    {"negative_g2",
     [](MixDesignSet& s, MixConditions&) {
         s.teslw2[0].aa = 110;
         s.teslw2[0].bb = -10;
     },
     {"1", "25", 24, 150},
     "1번 g2= 0 임!!!"},
    // A zero denominator leaves the W/C undefined: the specification stops with a line.
    {"civil_zero_denominator",
     [](MixDesignSet& s, MixConditions&) { s.tewcip[0].aa = -27.4; },
     {"1", "25", 24, 150},
     "1번 토목공식 분모= 0 W/C비 공식 데이타 확인요(-A)!!!(25- 24.0-150)"},
    {"building_zero_k",
     [](MixDesignSet& s, MixConditions&) {
         s.dewcip[0].gun = 1;
         s.dewcip[0].cc = 0;
         s.tewcip[0].tom = 0;
     },
     {"1", "25", 24, 150},
     "1번 건축공식 분모= 0 W/C비 공식 데이타 확인요(K강도,분모)!!!(25- 24.0-150)"},
};

class SpecifiedMixFailure : public testing::TestWithParam<FailCase> {};

TEST_P(SpecifiedMixFailure, ExactLogLine)
{
    const FailCase& c = GetParam();
    MixDesignSet set = standard_set();
    MixConditions cond = standard_conditions();
    c.setup(set, cond);
    MixWorking w = loaded(cond);
    const SpecOutcome o = compute_specified_mix(set, c.in, w);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.force_tom);
    EXPECT_EQ(o.log_line, QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Lines, SpecifiedMixFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

TEST(SpecifiedMix, SubstituteValuesAfterAFailure)
{
    MixDesignSet set = standard_set();
    MixWorking w = loaded();
    set.mixdata[0].psa = 0;
    compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_EQ(w.psa, 49);
    set.mixdata[0].psa = 45;
    set.mixdata[0].pwa = 0;
    compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_EQ(w.pwa, 188);
    set.mixdata[0].pwa = 175;
    set.mixdata[0].psa = 101;
    compute_specified_mix(set, {"1", "25", 24, 150}, w);
    EXPECT_EQ(w.pysa, 50);
}

TEST(SpecifiedMix, NoWcComputesAsFifty)
{
    // Civil B of 0 gives W/C 0: the W/C term uses 0, then 50 serves for the binder.
    // S/A = ROUND(45 + 0.5 + 3.0 + ROUND(−50/5, 1) − 2.25, 1) = ROUND(36.25) = 36.3
    // W = ROUND(175 + 6.3 − 23.6 + ROUND(−8.7 × 1.5, 1) = −13.1, 0) = ROUND(144.6) = 145; B = 290
    MixDesignSet set = standard_set();
    set.tewcip[0].bb = 0;
    MixWorking w = loaded();
    const SpecOutcome o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    ASSERT_TRUE(o.ok);
    EXPECT_DOUBLE_EQ(o.row.wc, 50);
    EXPECT_DOUBLE_EQ(o.row.sa, 36.3);
    EXPECT_DOUBLE_EQ(w.pywa, 145);
    EXPECT_DOUBLE_EQ(w.tcem, 290);
}

TEST(SpecifiedMix, DilutionFactors)
{
    MixDesignSet set = standard_set();
    MixConditions c = standard_conditions();
    // Every factor 1: W1 + W2 is the unit water.
    c.mult = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    MixWorking w = loaded(c);
    SpecOutcome o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    ASSERT_TRUE(o.ok);
    EXPECT_DOUBLE_EQ(o.row.water[0] + o.row.water[1], 160);
    EXPECT_DOUBLE_EQ(o.row.adm[1], 1.54);
    // A factor never entered (0) is undiluted, not a negative water correction.
    c.mult = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    w = loaded(c);
    o = compute_specified_mix(set, {"1", "25", 24, 150}, w);
    ASSERT_TRUE(o.ok);
    EXPECT_DOUBLE_EQ(o.row.adm[0], 2.46);
    EXPECT_DOUBLE_EQ(o.row.adm[1], 1.54);
    EXPECT_DOUBLE_EQ(o.row.water[0] + o.row.water[1], 160);
}

TEST(SpecifiedMix, EmptyDensitiesTakeDefaultsAndKeepThem)
{
    MixDesignSet set = standard_set();
    MixConditions c = standard_conditions();
    c.sbiju = 0;
    c.cbij[0] = 0;
    MixWorking w = loaded(c);
    ASSERT_TRUE(compute_specified_mix(set, {"1", "25", 24, 150}, w).ok);
    EXPECT_DOUBLE_EQ(w.ssbiju, 2.65);
    EXPECT_DOUBLE_EQ(w.ccbij, 3.15);
    EXPECT_NEAR(w.ts, round_half_away(w.vol * 46.7 * 2.65 / 100, 3), 1e-9);
}

TEST(RangeLookup, FirstRowInRecordOrderAndUpperBoundExclusive)
{
    QList<PremiumRow> rows{{{25, 18, 30}, 1.0}, {{25, 21, 27}, 2.0}, {{25, 24, 30}, 3.0}, {{40, 0, 50}, 4.0}};
    EXPECT_EQ(find_range(rows, 25, 22), 0);   // overlap: the earlier row wins
    EXPECT_EQ(find_range(rows, 25, 30), -1);  // 30 is the exclusive bound
    EXPECT_EQ(find_range(rows, 40, 0), 3);
    EXPECT_EQ(find_range(rows, 19, 22), -1);
    QList<PremiumRow> bands{{{25, 18, 24}, 1.0}, {{25, 24, 30}, 2.0}};
    EXPECT_EQ(find_range(bands, 25, 24), 1);  // 24 belongs to 24-30
    EXPECT_EQ(find_range(bands, 25, 23.9), 0);
    EXPECT_EQ(find_band(rows, 45), 3);
}

TEST(MixNumber, NumericSelection)
{
    EXPECT_TRUE(belongs_to_mix("01", 1));
    EXPECT_TRUE(belongs_to_mix("1", 1));
    EXPECT_TRUE(belongs_to_mix(" 1 ", 1));
    EXPECT_FALSE(belongs_to_mix("10", 1));
    EXPECT_FALSE(belongs_to_mix("", 0));
    EXPECT_FALSE(belongs_to_mix("  ", 0));
    EXPECT_TRUE(belongs_to_mix("0", 0));
    EXPECT_FALSE(mix_number_of("").has_value());

    EXPECT_EQ(parse_mix_number("7"), 7);
    EXPECT_EQ(parse_mix_number(" 20 "), 20);
    EXPECT_EQ(parse_mix_number("01"), 1);
    for (const char* bad : {"", "0", "21", "3a", "1.5", "-1", "..\\x", "1 2"})
        EXPECT_FALSE(parse_mix_number(bad).has_value()) << bad;
    EXPECT_EQ(parse_mix_number("9", 1, 9), 9);
}

TEST(Batch, OrderRenumberSkipAndLog)
{
    // Five rows visited by code: 5 (25 mm, slump 15 cm), 7 (strength 0: renumbered, not
    // computed), 2 of another record order, 9 (35 MPa: no base row), 1 (8 cm slump).
    MixDesignSet set = standard_set();
    MixWorking w = loaded();
    QList<BatchRow> rows{{1, "25", 24, 15, 5},
                         {2, "25", 0, 12, 7},
                         {3, "25", 24, 150, 2},
                         {4, "25", 35, 150, 9},
                         {5, "40", 24, 8, 1}};
    const QList<BatchRow> ordered = batch_order(rows, true);
    ASSERT_EQ(ordered.size(), 5);
    EXPECT_EQ(ordered[0].recno, 5);
    EXPECT_EQ(ordered[1].recno, 3);
    EXPECT_EQ(ordered[2].recno, 1);

    QList<BatchStep> steps;
    const BatchOutcome out = compute_batch(set, ordered, "3", 10, w, [&](const BatchStep& s) { steps << s; });
    ASSERT_EQ(out.rows.size(), 5);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.last_code, 14);
    // Only the 35 MPa row fails, for want of a base-values row.
    ASSERT_EQ(out.log.size(), 1);
    EXPECT_EQ(out.log[0],
              "3번 설계기본데이타(S/A,물 입력)에25mm 강도 35.0에 해당하는 데이타 없음(25- 35.0-150)");

    const BatchRowResult& r5 = out.rows[0];  // 40 mm, 8 cm
    EXPECT_EQ(r5.recno, 5);
    EXPECT_EQ(r5.code, 10);
    EXPECT_EQ(r5.slmp, 80);
    EXPECT_TRUE(r5.ok);
    EXPECT_EQ(r5.row.type, "40-24.0- 80");
    EXPECT_EQ(steps[0].row_text, "40-24.0-080");

    const BatchRowResult& r1 = out.rows[2];  // 25 mm, 15 cm → 150 mm: the case A values
    EXPECT_EQ(r1.code, 12);
    EXPECT_EQ(r1.slmp, 150);
    EXPECT_TRUE(r1.ok);
    EXPECT_DOUBLE_EQ(r1.row.gravel[0], 575);

    const BatchRowResult& r2 = out.rows[3];  // strength 0
    EXPECT_EQ(r2.recno, 2);
    EXPECT_EQ(r2.code, 13);
    EXPECT_EQ(r2.slmp, 120);
    EXPECT_FALSE(r2.computed);
    EXPECT_FALSE(steps[3].computed);
    EXPECT_TRUE(steps[3].row_text.isEmpty());

    EXPECT_EQ(out.rows[4].recno, 4);
    EXPECT_FALSE(out.rows[4].ok);
    EXPECT_EQ(steps[4].pos.line, 22);
    EXPECT_EQ(steps[4].pos.column, 33);
}

TEST(Batch, ForcedCivilFormulaServesTheNextRow)
{
    MixDesignSet set = standard_set();
    set.tewcip.first().tom = 0;
    MixWorking w = loaded();
    const BatchOutcome out = compute_batch(set, {{1, "25", 24, 150, 1}, {2, "25", 24, 150, 2}}, "1", 1, w);
    EXPECT_TRUE(out.tom_forced);
    EXPECT_EQ(set.tewcip.first().tom, 1);
    ASSERT_EQ(out.log.size(), 1);
    EXPECT_EQ(out.log[0], "1번 토목공식 또는 건축공식 종류 확인!)");
    EXPECT_FALSE(out.rows[0].ok);
    EXPECT_TRUE(out.rows[1].ok);
    EXPECT_DOUBLE_EQ(out.rows[1].row.wc, 51.9);
}

TEST(Batch, SpecificationOrder)
{
    QList<BatchRow> rows{{1, "40", 24, 150, 1},
                         {2, "25", 27, 150, 2},
                         {3, "25", 24, 180, 3},
                         {4, "25", 24, 150, 4},
                         {5, "25", 24, 150, 0}};
    const QList<BatchRow> o = batch_order(rows, false);
    QList<int> recnos;
    for (const BatchRow& r : o) recnos << r.recno;
    EXPECT_EQ(recnos, (QList<int>{4, 5, 3, 2, 1}));
}

TEST(BatchTexts, ProgressAndEndLines)
{
    EXPECT_EQ(progress_line(7), " 시방배합표를 계산중 입니다...   7");
    EXPECT_EQ(progress_row_text("25", 24, 80), "25-24.0-080");
    EXPECT_EQ(progress_row_text("40", 4.5, 150), "40- 4.5-150");
    EXPECT_EQ(end_line_ok(12), " 시방배합표 계산이 정상적으로 완료 되었습니다!.  12");
    EXPECT_EQ(end_line_failed(12), " 시방배합표 계산에 문제가 있습니다!. 설계조건을 확인 하십시요!!!  12");
    struct P {
        int i, line, column;
    };
    for (P p : {P{0, 18, 33}, P{12, 30, 33}, P{13, 17, 46}, P{26, 30, 46}, P{27, 17, 59}, P{55, 17, 85},
                P{68, 30, 85}, P{69, 17, 33}, P{83, 17, 46}}) {
        const CellPos c = progress_position(p.i);
        EXPECT_EQ(c.line, p.line) << p.i;
        EXPECT_EQ(c.column, p.column) << p.i;
    }
}

TEST(BatchTexts, LogLineBytes)
{
    const QByteArray b = log_line_bytes("1번 기준 S/A 값 없슴!!!");
    // "1" then 번 (B9 F8) in code page 949 ... and LF CR at the end, in that order.
    EXPECT_EQ(b.left(3), QByteArray("1\xB9\xF8", 3));
    EXPECT_EQ(b.right(2), QByteArray("\n\r", 2));
    EXPECT_EQ(b, to_cp949("1번 기준 S/A 값 없슴!!!") + "\n\r");
    EXPECT_EQ(slump_mm(8), 80);
    EXPECT_EQ(slump_mm(24.9), 249);
    EXPECT_EQ(slump_mm(25), 25);
}

}  // namespace
}  // namespace kv
