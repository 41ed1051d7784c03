/*
 * Checks the required strength fcr derived from a design strength fck, and the W/B that a formula
 * gives from fcr and the coefficients a and b. Two case tables feed the parameterized tests, one
 * row per test. A result that can't be worked out is a blank Num, so the tests check ok() before
 * they read value().
 */
#include "calc/design/required_strength.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Num;
using design::StrengthRange;

struct RangeCase {
    const char* name;
    double fck;
    double fcr;
    StrengthRange range;
    const char* str1;
    const char* sentence_lead;
};

// fcr by the range of fck, the boundaries included in the middle range.
const RangeCase range_cases[] = {
    {"Below21", 20.9, 27.9, StrengthRange::Below21, " fcr = fck+7(Mpa)",
     " 따라서 설계기준강도가 21MPa미만이므로"},
    {"At21", 21, 29.5, StrengthRange::From21To35, " fcr = fck+8.5(Mpa)",  // 21 + 8.5
     " 따라서 설계기준강도가 21MPa이상 35MPa이하이므로"},
    {"At35", 35, 43.5, StrengthRange::From21To35, " fcr = fck+8.5(Mpa)",  // 35 + 8.5
     " 따라서 설계기준강도가 21MPa이상 35MPa이하이므로"},
    {"Above35", 35.5, 45.5, StrengthRange::Above35, " fcr = fck+10(Mpa)",  // 35.5 + 10
     " 따라서 설계기준강도가 35MPa초과므로"},
};

class NewNasaStrengthRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(NewNasaStrengthRange, GivesTheRangesRuleAndItsSentence)
{
    const RangeCase& c = GetParam();
    const design::RequiredStrength r = design::required_strength(c.fck);
    // Stops the test here on a blank fcr, since the next line reads its value.
    ASSERT_TRUE(r.fcr.ok());
    EXPECT_NEAR(r.fcr.value(), c.fcr, 1e-9);
    EXPECT_EQ(r.range, c.range);
    EXPECT_EQ(r.str1, QString::fromUtf8(c.str1));
    // The lead and str1 each bring their own leading space, so the parts join without a separator.
    EXPECT_EQ(design::strength_sentence(r), QString::fromUtf8(c.sentence_lead) + QString::fromUtf8(c.str1) +
                                                QStringLiteral("에 의해 배합강도를 "));
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NewNasaStrengthRange, ::testing::ValuesIn(range_cases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NewNasaStrength, NoDesignStrengthNoRequiredStrengthNorSentence)
{
    const design::RequiredStrength r = design::required_strength(Num::blank());
    EXPECT_FALSE(r.fcr.ok());
    EXPECT_TRUE(r.str1.isEmpty());
    EXPECT_TRUE(design::strength_sentence(r).isEmpty());
}

struct WbCase {
    const char* name;
    double fcr, a;
    // A Num, unlike a, so that a row can leave it blank; an empty a is entered as 0.
    Num b;
    Num wb;  // blank: no W/B
};

const WbCase wb_cases[] = {
    // fck 24: fcr 32.5; a −13.5, b 21.6: 21.6 / (32.5 + 13.5) × 100 = 46.9565… → 46.96
    {"Typed", 32.5, -13.5, 21.6, 46.96},
    // an empty a counts 0: 21.6 / 32.5 × 100 = 66.4615… → 66.46
    {"EmptyA", 32.5, 0, 21.6, 66.46},
    // fcr equal to a: no value from the division
    {"FcrEqualsA", 32.5, 32.5, 21.6, Num::blank()},
    // b never typed
    {"NoB", 32.5, -13.5, Num::blank(), Num::blank()},
};

class NewNasaFormulaWb : public ::testing::TestWithParam<WbCase> {};

TEST_P(NewNasaFormulaWb, GivesTwoDecimalsOrBlankWithANote)
{
    const WbCase& c = GetParam();
    const design::FormulaWB r = design::formula_wb(c.fcr, c.a, c.b);
    EXPECT_EQ(r.wb.ok(), c.wb.ok());
    if (c.wb.ok()) {
        // Tight enough to require the rounding itself: an unrounded 46.9565 would fail against
        // 46.96.
        EXPECT_DOUBLE_EQ(r.wb.value(), c.wb.value());
        EXPECT_TRUE(r.notes.isEmpty());
    } else {
        // Covers both the zero divisor, 32.5 − 32.5, and the blank b.
        EXPECT_FALSE(r.notes.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NewNasaFormulaWb, ::testing::ValuesIn(wb_cases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kv
