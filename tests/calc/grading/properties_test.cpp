#include "calc/grading/properties.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;

const QString kPass = QStringLiteral("합   격");
const QString kFail = QStringLiteral("불합격");

// Property positions in sand_properties().
enum Sand { JULGUN, PYOGUN, GUDBOGI, HUBSU, DANWI, TONG, ANJUNG, JUMTO, YUM, SILJUK };

struct PropertyCase {
    const char* name;
    int spec;  // index into sand_properties()
    PropertyReading reading;
    bool passes;
    QString average;
    bool judged = true;
};

const std::vector<PropertyCase> property_cases = {
    // At-least standard 2.50: one value 2.60 passes, average the first value.
    {"single value meets a minimum", JULGUN, {2.60, 0, 2.50}, true, " 2.60"},
    // Second value 2.40 fails it; average (2.60 + 2.40) / 2 = 2.50.
    {"second value below a minimum", JULGUN, {2.60, 2.40, 2.50}, false, " 2.50"},
    // At-most 1.0: 0.8 meets it, 1.2 does not; both are judged. Average 1.00.
    {"one of two above a maximum", HUBSU, {0.8, 1.2, 1.0}, false, " 1.00"},
    // First value 0, second 2.62 against 2.50: 0 fails; the average shows the first value.
    {"first value 0 with a second", PYOGUN, {0, 2.62, 2.50}, false, " 0.00"},
    // Equal to the standard meets it.
    {"salt equal to its maximum", YUM, {0.02, 0, 0.02}, true, "0.0200"},
    // (0.0012 + 0.0013) / 2 = 0.00125 -> 0.0013 (half away, width 6, four decimals).
    {"salt average rounds half away", YUM, {0.0012, 0.0013, 0.04}, true, "0.0013"},
    // Unit mass: (1.601 + 1.604) / 2 = 1.6025 -> " 1.603" (width 6, three decimals).
    {"unit mass average", DANWI, {1.601, 1.604, 1.5}, true, " 1.603"},
    // No standard (0): nothing to hold the values against, so no verdict either way; the
    // average is still shown, where there is a value to average.
    {"all zero at least", SILJUK, {0, 0, 0}, false, "     ", false},
    {"all zero at most", ANJUNG, {0, 0, 0}, false, "     ", false},
    {"measured without a standard", JULGUN, {2.61, 2.63, 0}, false, " 2.62", false},
    {"above a maximum of 0 is not judged", HUBSU, {1.5, 0, 0}, false, " 1.50", false},
    // Never measured: not judged, neither against a minimum nor against a maximum (which it
    // passed), and no average.
    {"unmeasured against a minimum", GUDBOGI, {0, 0, 2.5}, false, "     ", false},
    {"unmeasured against a maximum", TONG, {0, 0, 3.0}, false, "     ", false},
};

TEST(Properties, JudgeEachProperty)
{
    for (const PropertyCase& c : property_cases) {
        const PropertyResult r = judge_property(sand_properties()[c.spec], c.reading);
        EXPECT_EQ(r.passes, c.passes) << c.name;
        EXPECT_EQ(r.judged, c.judged) << c.name;
        EXPECT_EQ(r.verdict, !c.judged ? QString() : c.passes ? kPass : kFail) << c.name;
        EXPECT_EQ(r.average, c.average) << c.name;
    }
}

TEST(Properties, OrganicImpurities)
{
    const struct {
        int code;
        bool passes;
        QString verdict;
    } cases[] = {{0, false, QString()}, {1, false, kFail}, {2, false, kFail},
                 {3, true, kPass},      {5, true, kPass},  {6, true, QString()}};
    for (const auto& c : cases) {
        const OrganicResult r = judge_organic(c.code);
        EXPECT_EQ(r.passes, c.passes) << c.code;
        EXPECT_EQ(r.verdict, c.verdict) << c.code;
    }
}

std::vector<PropertyReading> good_sand()
{
    return {{2.55, 2.57, 2.50},   {2.60, 2.61, 2.50}, {2.65, 2.66, 2.50}, {1.8, 1.9, 3.0},
            {1.601, 1.604, 1.5},  {2.1, 2.3, 3.0},    {3.2, 0, 10},       {0.4, 0.5, 1.0},
            {0.012, 0.013, 0.04}, {55, 56, 53}};
}

TEST(SandAcceptance, OneFailingPropertyFailsTheReport)
{
    const AcceptanceResult ok = judge_sand_acceptance(good_sand(), 3);
    EXPECT_EQ(ok.failures, 0);
    EXPECT_EQ(ok.overall, QStringLiteral("합    격"));
    ASSERT_EQ(ok.properties.size(), 10u);
    EXPECT_EQ(ok.properties[DANWI].average, QStringLiteral(" 1.603"));

    // The solid-volume percentage alone below its standard.
    auto shape = good_sand();
    shape[SILJUK] = {52, 0, 53};
    const AcceptanceResult bad = judge_sand_acceptance(shape, 3);
    EXPECT_EQ(bad.failures, 1);
    EXPECT_EQ(bad.flags[SILJUK], 1);
    EXPECT_EQ(bad.properties[SILJUK].verdict, kFail);
    EXPECT_EQ(bad.overall, QStringLiteral("불 합 격"));

    // Organic impurities darker than the standard colour fail the report; not tested
    // leaves the verdict text empty and the report unaffected.
    EXPECT_EQ(judge_sand_acceptance(good_sand(), 2).overall, QStringLiteral("불 합 격"));
    const AcceptanceResult untested = judge_sand_acceptance(good_sand(), 6);
    EXPECT_EQ(untested.organic.verdict, QString());
    EXPECT_EQ(untested.overall, QStringLiteral("합    격"));
}

TEST(SandAcceptance, NothingLoadedDependsOnTheColourAlone)
{
    // Every value and standard 0: no two-value property is judged; a colour never chosen
    // (code 0) is an empty report with no verdict (it failed), a paler colour passes it, and
    // with the colour not tested nothing at all was judged: no verdict.
    const AcceptanceResult none = judge_sand_acceptance({}, 0);
    EXPECT_EQ(none.properties.size(), 10u);
    EXPECT_EQ(none.judged, 0);
    EXPECT_EQ(none.failures, 0);
    EXPECT_EQ(none.overall, QString());
    // Properties loaded but the colour never chosen: the report is not passed.
    EXPECT_EQ(judge_sand_acceptance(good_sand(), 0).overall, QStringLiteral("불 합 격"));
    EXPECT_EQ(judge_sand_acceptance({}, 4).overall, QStringLiteral("합    격"));
    EXPECT_EQ(judge_sand_acceptance({}, 6).overall, QString());
    EXPECT_EQ(judge_sand_acceptance({}, 6).flags, std::vector<int>(10, 0));
}

TEST(CoarseAcceptance, GradingCountsAsOneMoreJudgement)
{
    // Eleven properties with standards they meet.
    std::vector<PropertyReading> good(11, PropertyReading{1, 0, 1});
    const AcceptanceResult pass = judge_coarse_acceptance(good, kv::Judged::Pass);
    EXPECT_EQ(pass.overall, QStringLiteral("합    격"));
    // All properties passing but the grading failing (fineness modulus 8.20, say).
    const AcceptanceResult fail = judge_coarse_acceptance(good, kv::Judged::Fail);
    EXPECT_EQ(fail.failures, 1);
    EXPECT_EQ(fail.overall, QStringLiteral("불 합 격"));
    // Abrasion (flag 10) above its maximum.
    good[9] = {32, 0, 30};
    const AcceptanceResult abrasion = judge_coarse_acceptance(good, kv::Judged::Pass);
    EXPECT_EQ(abrasion.flags[9], 1);
    EXPECT_EQ(abrasion.overall, QStringLiteral("불 합 격"));
    EXPECT_EQ(coarse_properties()[9].stem, QStringLiteral("MAMO"));
    // No standards at all: the properties give no verdict and no failure; the grading alone
    // decides.
    const std::vector<PropertyReading> bare(11, PropertyReading{});
    EXPECT_EQ(judge_coarse_acceptance(bare, kv::Judged::Pass).flags, std::vector<int>(11, 0));
    EXPECT_EQ(judge_coarse_acceptance(bare, kv::Judged::Pass).overall, QStringLiteral("합    격"));
    EXPECT_EQ(judge_coarse_acceptance(bare, kv::Judged::Fail).overall, QStringLiteral("불 합 격"));
    // A kind without grading limits leaves the report without a verdict; an empty report
    // has none either.
    EXPECT_EQ(judge_coarse_acceptance(good, kv::Judged::NoReference).overall, QString());
    EXPECT_EQ(judge_coarse_acceptance(bare, kv::Judged::NoReading).overall, QString());
    // No sample weighed, or a property held against its standard but never measured: the
    // report is not passed.
    EXPECT_EQ(judge_coarse_acceptance(good, kv::Judged::NoReading).overall, QStringLiteral("불 합 격"));
    std::vector<PropertyReading> missing(11, PropertyReading{1, 0, 1});
    missing[5] = {0, 0, 1.0};  // 0.08 mm passing: an at-most standard it passed unmeasured
    EXPECT_EQ(judge_coarse_acceptance(missing, kv::Judged::Pass).overall, QStringLiteral("불 합 격"));
}

}  // namespace
