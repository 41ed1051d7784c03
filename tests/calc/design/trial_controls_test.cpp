#include "calc/design/trial_controls.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::CoefficientBox;
using design::Num;
using design::SpinAction;

struct SpinCase {
    const char* name;
    int batch;
    SpinAction action;
    double v;  // the spinner's value after its step
    double factor;
    int rw;
    std::array<double, 3> expected;
    double mean;
};

class DesignSpinner : public ::testing::TestWithParam<SpinCase> {};

// Both draws 0.25; the arithmetic beside each case.
const SpinCase kSpinCases[] = {
    // First screen, 30.0 stepped up by 1: (31 + 0.25) × 0.97 = 30.3125 → 30.3,
    // (31 − 0.25) × 0.97 = 29.8275 → 29.8, 93 − 30.3 − 29.8 = 32.9; mean 93.0 / 3 = 31.0.
    {"FirstUp", 1, SpinAction::Up, 31, 0.97, 1, {30.3, 29.8, 32.9}, 31.0},
    // Second screen, rw 0, factor 1: 31.25 → 31, 30.75 → 31, 93 − 62 = 31.
    {"SecondUp", 1, SpinAction::Up, 31, 1.0, 0, {31, 31, 31}, 31},
    // 30 typed into spinner 2: whole numbers, 30.25 × 0.97 = 29.3425 → 29,
    // 29.75 × 0.97 = 28.8575 → 29, 90 − 58 = 32; the mean at one decimal 30.0.
    {"SecondBatchTyped", 2, SpinAction::Typed, 30, 0.97, 1, {29, 29, 32}, 30.0},
    // Down on spinner 1 from 31 to 30: (−, +): 29.75 × 0.97 → 28.9, 30.25 × 0.97 → 29.3, 90 − 58.2.
    {"FirstDown", 1, SpinAction::Down, 30, 0.97, 1, {28.9, 29.3, 31.8}, 30.0},
    // Down on spinner 3 keeps (+, −): the larger value first.
    {"ThirdDown", 3, SpinAction::Down, 30, 0.97, 1, {29.3, 28.9, 31.8}, 30.0},
};

TEST_P(DesignSpinner, DrawsThreeStrengthsAroundItsValue)
{
    const SpinCase& c = GetParam();
    const design::SpinRule rule = design::spin_rule(c.batch, c.action, c.rw);
    const design::SpunStrengths s = design::spin_strengths(c.v, rule, c.factor, c.rw, 0.25, 0.25);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(s.S[size_t(i)].value(), c.expected[size_t(i)]) << i;
    EXPECT_DOUBLE_EQ(s.mean.value(), c.mean);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignSpinner, ::testing::ValuesIn(kSpinCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DesignSpinner, ShowsNoMeanWhileAStrengthIsMissing)
{
    EXPECT_DOUBLE_EQ(design::spinner_mean({30.3, 29.8, 32.9}, 1).value(), 31.0);
    EXPECT_DOUBLE_EQ(design::spinner_mean({30.0, 30.0, 31.0}, 0).value(), 30);  // 30.33 → 30
    EXPECT_FALSE(design::spinner_mean({30.0, Num::blank(), 31.0}, 1).ok());
}

struct CoefficientCase {
    const char* name;
    CoefficientBox box;
    double typed;
    double F, K, W;
    design::Coefficients expected;
    bool partner;
};

class DesignCoefficient : public ::testing::TestWithParam<CoefficientCase> {};

const design::Coefficients kNow{1, 2, 3, 4};

const CoefficientCase kCoefficientCases[] = {
    // F = 30, W = 50 %, so C/W = 2: A = 10 gives B = (30 − 10) / 2 = 10.0; B = 10 gives
    // A = 30 − 10 × 2 = 10.0.
    {"CivilA", CoefficientBox::A, 10, 30, 40, 50, {10, 10, 3, 4}, true},
    {"CivilB", CoefficientBox::B, 10, 30, 40, 50, {10, 10, 3, 4}, true},
    // K = 40: 분자 = 0.5 gives 분모 = 0.5 × 2 − 30 / 40 = 0.25; 분모 = 0.25 gives
    // 분자 = (1 / 2) × (0.75 + 0.25) = 0.5.
    {"BuildingNumerator", CoefficientBox::Numerator, 0.5, 30, 40, 50, {1, 2, 0.5, 0.25}, true},
    {"BuildingDenominator", CoefficientBox::Denominator, 0.25, 30, 40, 50, {1, 2, 0.5, 0.25}, true},
    // A reference W/C of 0: the typed value stands, its partner stays.
    {"NoReferenceWc", CoefficientBox::A, 10, 30, 40, 0, {10, 2, 3, 4}, false},
    // K of 0: no building partner; the civil formula needs no K.
    {"NoCementStrength", CoefficientBox::Numerator, 0.5, 30, 0, 50, {1, 2, 0.5, 4}, false},
    {"CivilWithoutK", CoefficientBox::B, 10, 30, 0, 50, {10, 10, 3, 4}, true},
};

TEST_P(DesignCoefficient, RecomputesThePartnerForTheReferenceWaterCementRatio)
{
    const CoefficientCase& c = GetParam();
    const design::CoefficientChange r = design::partner_coefficient(c.box, c.typed, kNow, c.F, c.K, c.W);
    EXPECT_EQ(r.partner, c.partner);
    EXPECT_EQ(r.note.isEmpty(), c.partner) << r.note.toStdString();
    EXPECT_DOUBLE_EQ(r.after.토목A, c.expected.토목A);
    EXPECT_DOUBLE_EQ(r.after.토목B, c.expected.토목B);
    EXPECT_DOUBLE_EQ(r.after.분자, c.expected.분자);
    EXPECT_DOUBLE_EQ(r.after.분모, c.expected.분모);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignCoefficient, ::testing::ValuesIn(kCoefficientCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kv
