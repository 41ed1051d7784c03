#include "calc/design/base_correction.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Num;

// The page-3 example: base mix FM 2.8, W/B 55, slump 80, air 5.0, S/A 45.0, W₀ 175; the
// mix conditions FM 2.9, W/B 46.96, slump 150, air 4.5.
design::BaseMix base() { return {2.8, 55, 80, 5.0, 45.0, 175}; }
design::MixConditions6 conditions() { return {2.9, 46.96, 150, 4.5}; }

design::CorrectionRules rules()
{
    design::CorrectionRules k;
    k.조립율변동 = 0.1, k.조립율sa = 0.5;
    k.wb변동 = 5, k.sa_변동 = 1;
    k.slump_보정 = 10, k.슬럼프wa = 1.2;
    k.공기량변동 = 1, k.공기량sa = -0.75, k.공기량wa = -3;
    k.spa_sa = 1, k.잔골재율wa = 0;
    k.부순골재wa = 2.0;
    return k;
}

struct Case {
    const char* name;
    double 잔골재율wa, 굵은골재sa;
    double sum_S, S, w_SA, sum_W, W;
};

// c_FM = 0.1 / 0.1 × 0.5 = 0.5; c_WB = (46.96 − 55) / 5 × 1 = −1.608 → −1.6;
// w_SL = 70 / 10 × 1.2 × 175 / 100 = 14.7; c_AIR = −0.5 / 1 × −0.75 = 0.375 → 0.4;
// w_AIR = −0.5 × −3 × 175 / 100 = 2.625 → 2.6.
const Case cases[] = {
    // ΣS = −1.6 + 0.4 + 0 + 0 + 0.5 = −0.7, S = 44.3; ΣW = 2.6 + 0 + 2.0 + 0 + 14.7 = 19.3 → 19, W = 194.0
    {"NoSaWater", 0, 0, -0.7, 44.3, 0, 19, 194.0},
    // w_SA = (44.3 − 45) / 1 × 1.5 = −1.05; ΣW = 2.6 + 2.0 − 1.05 + 14.7 = 18.25 → 18, W = 193.0
    {"SaWater", 1.5, 0, -0.7, 44.3, -1.05, 18, 193.0},
    // the gravel S/A correction of its own field: ΣS = −0.7 − 1.0 = −1.7, S = 43.3;
    // w_SA = −1.7 × 1.5 = −2.55; ΣW = 2.6 + 2.0 − 2.55 + 14.7 = 16.75 → 17, W = 192.0
    {"GravelSa", 1.5, -1.0, -1.7, 43.3, -2.55, 17, 192.0},
};

class NewNasaCorrection : public ::testing::TestWithParam<Case> {};

TEST_P(NewNasaCorrection, CorrectsSaAndWaterByTheRules)
{
    const Case& c = GetParam();
    design::CorrectionRules k = rules();
    k.잔골재율wa = c.잔골재율wa;
    k.굵은골재sa = c.굵은골재sa;
    const design::CorrectionResult r = design::base_corrections(base(), conditions(), k);
    EXPECT_DOUBLE_EQ(r.c_FM.value(), 0.5);
    EXPECT_DOUBLE_EQ(r.c_WB.value(), -1.6);
    EXPECT_DOUBLE_EQ(r.w_SL.value(), 14.7);
    EXPECT_DOUBLE_EQ(r.c_AIR.value(), 0.4);
    EXPECT_DOUBLE_EQ(r.w_AIR.value(), 2.6);
    EXPECT_NEAR(r.sum_S.value(), c.sum_S, 1e-9);
    EXPECT_DOUBLE_EQ(r.S.value(), c.S);
    EXPECT_NEAR(r.w_SA.value(), c.w_SA, 1e-9);
    EXPECT_DOUBLE_EQ(r.sum_W.value(), c.sum_W);
    EXPECT_DOUBLE_EQ(r.W.value(), c.W);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewNasaCorrection, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

// Steps of 0 (or never typed) take 1, 5, 10 mm, 1 and 1, and a base slump of 0 takes 80 mm:
// the slump rule is per 10 mm of a slump in mm, so 150 against 80 is 7 steps, not 142 / 1.
TEST(NewNasaCorrectionDefaults, StepsAndBaseSlumpTakeDefaultsInMillimetres)
{
    design::CorrectionRules k = rules();
    k.조립율변동 = 0, k.wb변동 = Num::blank(), k.slump_보정 = 0, k.공기량변동 = 0, k.spa_sa = Num::blank();
    k.조립율sa = 0.05;  // per FM step of 1: 0.1 × 0.05 = 0.005 → 0.0
    design::BaseMix b = base();
    b.slump = 0;
    const design::CorrectionResult r = design::base_corrections(b, conditions(), k);
    EXPECT_EQ(r.steps, (std::array<double, 5>{1, 5, 10, 1, 1}));
    EXPECT_EQ(r.defaulted, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(r.base_slump_defaulted);
    EXPECT_EQ(r.base_slump, 80);
    EXPECT_DOUBLE_EQ(r.w_SL.value(), 14.7);  // (150 − 80) / 10 × 1.2 × 1.75
    EXPECT_DOUBLE_EQ(r.c_FM.value(), 0.0);
}

// The S/A step (default 1) is no gravel correction: it stays out of the S/A sum.
TEST(NewNasaCorrectionDefaults, TheSaStepIsNotAddedToTheSaSum)
{
    design::CorrectionRules k = rules();
    k.spa_sa = 1;
    k.굵은골재sa = Num::blank();
    EXPECT_NEAR(design::base_corrections(base(), conditions(), k).sum_S.value(), -0.7, 1e-9);
}

// A correction whose rule has a coefficient needs both values; without one the corrected
// values are blank with a note. Without a coefficient the property is not corrected.
TEST(NewNasaCorrectionDefaults, AMissingReadingLeavesTheCorrectedValuesBlank)
{
    design::MixConditions6 c = conditions();
    c.air = Num::blank();
    const design::CorrectionResult r = design::base_corrections(base(), c, rules());
    EXPECT_FALSE(r.c_AIR.ok());
    EXPECT_FALSE(r.S.ok());
    EXPECT_FALSE(r.W.ok());
    EXPECT_FALSE(r.notes.isEmpty());

    design::CorrectionRules k = rules();
    k.공기량sa = Num::blank(), k.공기량wa = 0;
    const design::CorrectionResult n = design::base_corrections(base(), c, k);
    EXPECT_DOUBLE_EQ(n.c_AIR.value(), 0);
    EXPECT_DOUBLE_EQ(n.S.value(), 43.9);   // 45 − 1.6 + 0.5
    EXPECT_DOUBLE_EQ(n.W.value(), 192.0);  // 175 + [14.7 + 2.0]₀ = 175 + 17
}

}  // namespace
}  // namespace kv
