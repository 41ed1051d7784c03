#include "calc/mix/per_number_mix.h"

#include <gtest/gtest.h>

#include "calc/mix/mix_fixture.h"

namespace kv {
namespace {

using namespace testmix;

// The per-number files of a number: slumps in cm (base slump 12), BDGS holding the standard
// deviation 3.0, no temperature correction, the rule row W/C 50 / SA1 1 / WA1 2, SLSA 0.3.
MixDesignSet per_number_set()
{
    MixDesignSet s = standard_set();
    for (BaseRow& b : s.mixdata) b.psl = 12;
    for (PremiumRow& p : s.bdgs) p.hjgs = 3.0;
    for (CorrectionRow& t : s.teairon) t.aa = 0;
    s.wcsa = WcsaRule{50, 1, 2, 40, 0, 1, 0.3};
    return s;
}

TEST(RequiredStrengthSd, LargerOfTheTwoRules)
{
    double a = 0, b = 0;
    EXPECT_DOUBLE_EQ(required_strength_sd(24, 3.0, 0, &a, &b), 28.0);
    EXPECT_DOUBLE_EQ(a, 28.0);  // ROUND(24 + 4.02, 1)
    EXPECT_DOUBLE_EQ(b, 27.5);  // ROUND(20.5 + 6.99, 1)
    EXPECT_DOUBLE_EQ(required_strength_sd(24, 4.0, 0, &a, &b), 29.8);
    EXPECT_DOUBLE_EQ(a, 29.4);
    EXPECT_DOUBLE_EQ(b, 29.8);
    EXPECT_DOUBLE_EQ(required_strength_sd(24, 0, 1.5), 25.5);
}

// Hand working, 25 mm, 24 MPa, slump 150 mm as stored (15 cm):
//   fcr = max(28.0, 27.5) = 28.0; W/C = ROUND(22 / (28 + 15) × 100, 1) = 51.2
//   ds = 15 + 0 − 12 = 3 cm; S/A: FM 0.5, slump 0 (not used), W/C ROUND(1.2/5, 1) = 0.2,
//     air −2.25, SLSA 3 × 0.3 = 0.9 unrounded → S/A = ROUND(44.35, 1) = 44.4; prsa 43.45
//   water: slump ROUND(3 × 1.2/100 × 175, 1) = 6.3; air −23.6; S/A term 0;
//     W/C 51.2 ≥ WC1 50: 2 × (44.4 − 45) / 1 = −1.2 → W = ROUND(156.5) = 157
//   B = ROUND(157/51.2 × 100) = ROUND(306.64) = 307; C2 = ROUND(61.4) = 61; C3 = ROUND(30.7) = 31; C1 = 215
//   A1 = ROUND(2.456, 2) = 2.46; A2 = 3.07; Wb = 153.93; W2 = ROUND(30.786) = 31; W1 = 122.93
//   V = 1000 − 45 − 157 − 215/3.15 − 61/2.9 − 31/2.25 = 694.93377120963…
//   S = ROUND(V × 44.4 × 2.58/100, 3) = 796.061; S1 557.2427, S2 238.8183
//   G = ROUND(V × 55.6 × 2.60/100) = ROUND(1004.60) = 1005; G1 = ROUND(603) = 603, G2 = ROUND(402) = 402
//   UTW = 796.061 + 603 + 402 + 307 + 157 = 2265.061
TEST(PerNumberMix, HandWorkedRow)
{
    MixDesignSet set = per_number_set();
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 24, 150}, w);
    ASSERT_TRUE(o.written);
    EXPECT_TRUE(o.added.isEmpty());
    EXPECT_FALSE(o.set_gun);
    const SpecifiedMixRow& r = o.row;
    EXPECT_DOUBLE_EQ(w.bgado, 28.0);
    EXPECT_DOUBLE_EQ(w.str13, 28.0);
    EXPECT_DOUBLE_EQ(w.str14, 27.5);
    EXPECT_DOUBLE_EQ(r.wc, 51.2);
    EXPECT_DOUBLE_EQ(w.sasl, 0);
    EXPECT_NEAR(w.saslsa, 0.9, 1e-9);
    EXPECT_NEAR(w.prsa, 43.45, 1e-9);
    EXPECT_DOUBLE_EQ(r.sa, 44.4);
    EXPECT_DOUBLE_EQ(w.wasa, 0);
    EXPECT_NEAR(w.wawc, -1.2, 1e-9);
    EXPECT_DOUBLE_EQ(w.pywa, 157);
    EXPECT_EQ(r.cement, (std::array<double, 3>{215, 61, 31}));
    EXPECT_DOUBLE_EQ(r.adm[0], 2.46);
    EXPECT_DOUBLE_EQ(r.adm[1], 3.07);
    EXPECT_NEAR(r.water[0], 122.93, 1e-9);
    EXPECT_DOUBLE_EQ(r.water[1], 31);
    EXPECT_NEAR(r.sand[0], 557.2427, 1e-9);
    EXPECT_NEAR(r.sand[1], 238.8183, 1e-9);
    EXPECT_EQ(r.gravel, (std::array<double, 4>{603, 402, 0, 0}));
    EXPECT_NEAR(r.utw, 2265.061, 1e-9);
    EXPECT_DOUBLE_EQ(r.bdgs, 3.0);  // the standard deviation
    EXPECT_EQ(r.type, "25- 24-15");
    EXPECT_EQ(w.ccv1, " 215/3.15");
    EXPECT_EQ(w.ccv2, "  61/2.90");
    EXPECT_EQ(w.ccv3, "  31/2.25");
    // The corrections as shown, 6 characters with 1 decimal: water for slump 6.3 and air
    // -23.6, S/A for slump 0.
    EXPECT_EQ(w.wsmp, "   6.3");
    EXPECT_EQ(w.war, " -23.6");
    EXPECT_EQ(w.smp, "   0.0");
    EXPECT_EQ(w.wsa, "   0.0");
}

TEST(PerNumberMix, WcBelowTheRuleUsesTheSecondRuleWithAZeroStepReadAsOne)
{
    MixDesignSet set = per_number_set();
    set.wcsa.wc1 = 60;  // 51.2 < 60: WA2 × (PSA − S/A) / SA2, SA2 0 read as 1
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 24, 15}, w);
    ASSERT_TRUE(o.written);
    EXPECT_NEAR(w.wawc, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(w.pywa, 158);  // ROUND(175 + 6.3 − 23.6 + 0.6)
}

TEST(PerNumberMix, SlumpTermsInCm)
{
    // Slump 12 cm against base 12: every slump term is 0; 15 gives ROUND(3 × SS/100 × PWA, 1).
    MixDesignSet set = per_number_set();
    MixWorking w = loaded();
    compute_per_number_mix(set, {"3", "25", 24, 12}, w);
    EXPECT_DOUBLE_EQ(w.wasl, 0);
    EXPECT_DOUBLE_EQ(w.saslsa, 0);
    compute_per_number_mix(set, {"3", "25", 24, 15}, w);
    EXPECT_DOUBLE_EQ(w.wasl, 6.3);
    EXPECT_EQ(w.ttype, "25- 24-15");
    compute_per_number_mix(set, {"3", "25", 24, 8}, w);
    EXPECT_EQ(w.ttype, "25- 24- 8");
}

TEST(PerNumberMix, MissingRowIsAddedAndFoundNextTime)
{
    MixDesignSet set = per_number_set();
    BaseRow only19 = base(19, 30, 40);
    set.mixdata = {only19};
    MixWorking w = loaded();
    PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 27, 150}, w);
    ASSERT_EQ(o.added.size(), 1);
    EXPECT_EQ(o.added[0].table, DesignTable::MIXDATA);
    EXPECT_EQ(o.added[0].template_index, 0);
    ASSERT_EQ(set.mixdata.size(), 2);
    EXPECT_EQ(set.mixdata[1].size, 25);
    EXPECT_EQ(set.mixdata[1].ihgd, 0);
    EXPECT_EQ(set.mixdata[1].mhgd, 50);
    EXPECT_EQ(set.mixdata[1].pwa, 175);  // the template's values
    EXPECT_DOUBLE_EQ(w.ppwa, 175);
    o = compute_per_number_mix(set, {"3", "25", 27, 150}, w);
    EXPECT_TRUE(o.added.isEmpty());

    // A 19 mm row whose band holds the strength serves before the added one.
    set = per_number_set();
    BaseRow wide19 = base(19, 0, 40);
    wide19.pwa = 160;
    set.mixdata = {wide19};
    o = compute_per_number_mix(set, {"3", "25", 27, 150}, w);
    EXPECT_EQ(o.added.size(), 1);
    EXPECT_DOUBLE_EQ(w.ppwa, 160);

    // The template is the first 25 mm row, an empty table gives a blank row.
    set = per_number_set();
    set.teairon = {CorrectionRow{{40, 0, 10}, 2}, CorrectionRow{{25, 0, 10}, 3}};
    set.deslw2.clear();
    o = compute_per_number_mix(set, {"3", "40", 24, 150}, w);
    ASSERT_EQ(o.added.size(), 2);
    EXPECT_EQ(o.added[0].table, DesignTable::DESLW2);
    EXPECT_EQ(o.added[0].template_index, -1);
    EXPECT_EQ(o.added[1].table, DesignTable::TEAIRON);
    EXPECT_EQ(o.added[1].template_index, 1);
    EXPECT_DOUBLE_EQ(w.aaod, 3);
}

TEST(PerNumberMix, NoUsableFormulaSwitchesToTheBuildingDefaults)
{
    // GUN and TOM 0, DEWCIP holding zeros; 280 (kgf/cm²), s 0: fcr 280 and
    // W/C = ROUND(0.61 / (280/320 + 0.34) × 100, 1) = 50.2; the first DEWCIP row gets GUN 1.
    MixDesignSet set = per_number_set();
    for (BaseRow& b : set.mixdata) b.mhgd = 300;
    for (PremiumRow& p : set.bdgs) {
        p.hjgs = 0;
        p.mhgd = 300;
    }
    for (auto* t : {&set.teairon, &set.deslw2})
        for (CorrectionRow& r : *t) r.mhgd = 300;
    for (BinderShareRow& r : set.fly) r.mhgd = 300;
    for (GravelShareRow& r : set.teslw2) r.mhgd = 300;
    for (AirRow& r : set.deairon) r.mhgd = 300;
    set.dewcip = {BuildingWcRow{{25, 0, 300}, 0, 0, 0, 0}};
    set.tewcip.first().tom = 0;
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 280, 150}, w);
    EXPECT_TRUE(o.set_gun);
    EXPECT_EQ(set.dewcip.first().gun, 1);
    EXPECT_DOUBLE_EQ(w.bgado, 280);
    EXPECT_DOUBLE_EQ(w.wcp, 50.2);
    EXPECT_TRUE(o.written);
}

TEST(PerNumberMix, GravelSizeOfNoKindWritesNothing)
{
    MixDesignSet set = per_number_set();
    MixConditions c = standard_conditions();
    c.gjong = {40, 30, 0, 0};
    MixWorking w = loaded(c);
    const PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 24, 150}, w);
    EXPECT_FALSE(o.written);
    EXPECT_TRUE(o.gravel_missing);
}

TEST(PerNumberMix, ZeroDenominatorIsRefused)
{
    MixDesignSet set = per_number_set();
    set.tewcip[0].aa = -28;  // fcr 28.0 + A = 0
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_per_number_mix(set, {"3", "25", 24, 150}, w);
    EXPECT_FALSE(o.written);
    EXPECT_TRUE(o.wc_undefined);
}

// ---- gaesan2 ----

// Base water 175 and S/A 45 given, W/C exactly 50 by the civil formula (A 16, B 22 at
// fcr 28.0), no air, slump and S/A water terms, so the binder is 175 / 50 × 100 = 350.
MixDesignSet screen_set()
{
    MixDesignSet s = per_number_set();
    for (CivilWcRow& r : s.tewcip) r.aa = 16;
    for (AirRow& a : s.deairon) a.aa = 0;
    for (BaseRow& b : s.mixdata) b.jan = 0;
    for (BinderShareRow& f : s.fly) {
        f.flyc2 = 15;
        f.flyc3 = 0;
    }
    return s;
}

TEST(ScreenMix, BinderSharesAreCutNotRounded)
{
    MixDesignSet set = screen_set();
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_screen_mix(set, {"3", "25", 24, 12}, 175, 45, "3", w);
    ASSERT_TRUE(o.written);
    EXPECT_DOUBLE_EQ(w.wcp, 50);
    EXPECT_DOUBLE_EQ(w.twcp, 50);
    EXPECT_DOUBLE_EQ(w.gwcp, 0);
    EXPECT_DOUBLE_EQ(w.pywa, 175);
    EXPECT_DOUBLE_EQ(w.tcem, 350);
    EXPECT_DOUBLE_EQ(w.fly, 52);  // INT(52.5); the main calculation gives 53
    EXPECT_DOUBLE_EQ(w.cem, 298);
    EXPECT_DOUBLE_EQ(w.pywa2, 35);
    EXPECT_DOUBLE_EQ(w.pywa1, 140);
    EXPECT_EQ(w.ttype, "25- 24-12");
    // The civil-only design shows the W/C warning and still takes the civil W/C.
    ASSERT_EQ(o.warnings.size(), 1);
    EXPECT_EQ(o.warnings[0], " 25골재-강도 24의 W/C비 공식을 확인 하싶시요 ");
    EXPECT_TRUE(o.added.isEmpty());
}

TEST(ScreenMix, SlumpDifferenceInCm)
{
    // Slump 15 against base 12, correction 0, SSJ 0.5: ROUND(3 × 0.5, 1) = 1.5.
    MixDesignSet set = screen_set();
    for (BaseRow& b : set.mixdata) b.ssj = 0.5;
    MixWorking w = loaded();
    compute_screen_mix(set, {"3", "25", 24, 15}, 175, 45, "3", w);
    EXPECT_DOUBLE_EQ(w.sasl, 1.5);
    EXPECT_EQ(w.smp, "   1.5");  // shown as set
    EXPECT_EQ(w.ttype, "25- 24-15");
    compute_screen_mix(set, {"0", "25", 24, 15}, 175, 45, "0", w);
    EXPECT_EQ(w.ttype, "25-24.0-15.0");
}

TEST(ScreenMix, BuildingDefaultsAndWarnings)
{
    // Building row of zeros, fcr 280: W/C = 0.61 / (280/320 + 0.34) × 100 = 50.2.
    MixDesignSet set = screen_set();
    set.dewcip = {BuildingWcRow{{25, 0, 300}, 0, 0, 0, 0}};
    set.tewcip.first().tom = 0;
    set.mixdata = {base(19, 300, 400)};
    MixWorking w = loaded();
    const PerNumberOutcome o = compute_screen_mix(set, {"3", "25", 280, 12}, 175, 45, "3", w);
    EXPECT_DOUBLE_EQ(w.wcp, 50.2);
    EXPECT_DOUBLE_EQ(w.gwcp, 50.2);
    ASSERT_GE(o.warnings.size(), 2);
    EXPECT_EQ(o.warnings[0], " [S/A,물]에서25골재-강도280의 DATA입력를 확인 하싶시요 ");
    EXPECT_EQ(o.warnings[1], " 25골재-강도280의 할증계수입력을 확인 하싶시요 ");
    EXPECT_DOUBLE_EQ(w.ggun, 1);
    EXPECT_EQ(set.dewcip.first().gun, 0);  // the switch is not changed in the table
    EXPECT_FALSE(o.set_gun);
}

TEST(ScreenMix, EmptyDensitiesWarnAndGravelOfNoKindStops)
{
    MixDesignSet set = screen_set();
    MixConditions c = standard_conditions();
    c.sbiju = 0;
    c.cbij[0] = 0;
    MixWorking w = loaded(c);
    w.ttype = "before";
    w.utw1 = 1;
    PerNumberOutcome o = compute_screen_mix(set, {"3", "32", 24, 12}, 175, 45, "3", w);
    EXPECT_TRUE(o.gravel_missing);
    EXPECT_FALSE(o.written);
    EXPECT_TRUE(o.warnings.contains(" 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!"));
    EXPECT_TRUE(o.warnings.contains(" 시멘트밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!"));
    EXPECT_EQ(o.warnings.last(), "32 mm 에 대한 밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
    EXPECT_EQ(w.ttype, "before");
    EXPECT_EQ(w.utw1, 1);
}

TEST(ScreenMix, NoWcStopsBeforeTheBinder)
{
    MixDesignSet set = screen_set();
    for (CivilWcRow& r : set.tewcip) r.bb = 0;  // civil W/C 0
    MixWorking w = loaded();
    w.tcem = -1;
    const PerNumberOutcome o = compute_screen_mix(set, {"3", "25", 24, 12}, 175, 45, "3", w);
    EXPECT_TRUE(o.wc_undefined);
    EXPECT_FALSE(o.written);
    EXPECT_EQ(w.tcem, -1);
}

}  // namespace
}  // namespace kv
