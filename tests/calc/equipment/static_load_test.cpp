#include "calc/equipment/static_load.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace kv::equipment;

const LoadWords good{QStringLiteral("적  합"), QStringLiteral("부적합")};
const LoadWords cement_words{QStringLiteral("합  격"), QStringLiteral("불합격")};
const LoadWords admixture_words{QStringLiteral("합   격"), QStringLiteral("불합격")};

struct StepCase {
    const char* name;
    double set, measured, tolerance;
    const char* rate;  // five characters
    bool passes;
};

// rate = (measured - set) / set x 100 to two decimals, five characters wide.
const StepCase steps[] = {
    // (502 - 500) / 500 x 100 = 0.40 <= 0.5
    {"under the tolerance", 500, 502, 0.5, " 0.40", true},
    // (503 - 500) / 500 x 100 = 0.60 > 0.5
    {"past the tolerance", 500, 503, 0.5, " 0.60", false},
    // (480 - 500) / 500 x 100 = -4.00, |-4.00| = 4 = tolerance: passes
    {"equal to the tolerance below", 500, 480, 4, "-4.00", true},
    // (479.9 - 500) / 500 x 100 = -4.02 > 4
    {"just past it below", 500, 479.9, 4, "-4.02", false},
    // (520.02 - 500) / 500 x 100 = 4.004 -> 4.00, passes 4
    {"rounded onto the tolerance", 500, 520.02, 4, " 4.00", true},
    // (208.01 - 200) / 200 x 100 = 4.005 (the double 4.00499...) -> 4.01 > 4: fails
    {"a half past the tolerance", 200, 208.01, 4, " 4.01", false},
    // (10.4 - 10) / 10 x 100 = 4.00 (admixture scale 2 of the two-screen check)
    {"small scale at the tolerance", 10, 10.4, 4, " 4.00", true},
    // (10.41 - 10) / 10 x 100 = 4.10 > 4
    {"small scale past it", 10, 10.41, 4, " 4.10", false},
    // set 0: not divided by
    {"empty step", 0, 37, 0, "0.00", true},
    // measured 0: -100 %, needs -100.00 (7 characters): no decimals fit, "-100"
    {"nothing measured", 500, 0, 4, " -100", false},
    // (1123.4 - 1000) / 1000 x 100 = 12.34, five characters exactly
    {"two whole digits", 1000, 1123.4, 15, "12.34", true},
    // (2234.5 - 1000) / 1000 x 100 = 123.45 -> one decimal left, "123.5" (123.45 half away)
    {"three whole digits keep one decimal", 1000, 2234.5, 200, "123.5", true},
    // (1 001 001 - 1) / 1 x 100 = 100 100 000 %: wider than five characters, judged on its value
    {"too wide for the box", 1, 1001001, 100000, "*****", false},
    // tolerance 0 fails every step whose rate is not zero: 0.20
    {"no tolerance", 500, 501, 0, " 0.20", false},
};

class StaticLoadStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(StaticLoadStep, RateTextAndVerdict)
{
    const StepCase& c = GetParam();
    const QString rate = error_rate_text(c.set, c.measured);
    EXPECT_EQ(rate, QString::fromLatin1(c.rate));
    EXPECT_EQ(step_passes(rate, c.set, c.measured, c.tolerance), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Steps, StaticLoadStep, ::testing::ValuesIn(steps), [](const auto& p) {
    std::string n = p.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(StaticLoad, EveryScaleAndStepByNameWithItsOwnWords)
{
    // Cement scale 1 step 1: 500 -> 503 against 0.5 fails; step 2: 500 -> 502 passes.
    // Sand scale 3 step 1: 10 -> 10.4 against 4 passes.
    QHash<QString, double> r = {{"SC11", 500}, {"C11", 503}, {"SC12", 500}, {"C12", 502},
                                {"GIC1", 0.5}, {"SS31", 10}, {"S31", 10.4}, {"GIS3", 4}};
    const Reading field = [&r](const QString& f) { return r.value(f); };
    const QList<Scale> scales = all_scales();
    ASSERT_EQ(scales.size(), 18);
    const auto all = static_load(scales, field, good);
    EXPECT_EQ(all.size(), 216);
    EXPECT_EQ(all.value("OC11"), " 0.60");
    EXPECT_EQ(all.value("PC11"), "부적합");
    EXPECT_EQ(all.value("PC12"), "적  합");
    EXPECT_EQ(all.value("OS31"), " 4.00");
    EXPECT_EQ(all.value("PS31"), "적  합");
    // A scale not in use: "0.00" and no verdict at any step.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(all.value(QStringLiteral("OA6%1").arg(i)), "0.00");
        EXPECT_EQ(all.value(QStringLiteral("PA6%1").arg(i)), QString());
    }
    // The two-screen check words: two blanks for cement, three for sand 3.
    EXPECT_EQ(static_load({Scale{'C', 1}}, field, cement_words).value("PC12"), "합  격");
    EXPECT_EQ(static_load({Scale{'C', 1}}, field, cement_words).value("PC11"), "불합격");
    EXPECT_EQ(static_load({Scale{'S', 3}}, field, admixture_words).value("PS31"), "합   격");
}

}  // namespace
