#include "calc/common/verdict.h"

#include <gtest/gtest.h>

#include <QHash>

namespace kv {
namespace {

struct VerdictCase {
    const char* what;
    VerdictRow row;
    double value, limit, upper;
    bool meets;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, Table)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(meets(c.row, c.value, c.limit, c.upper), c.meets) << c.what;
    // The same row judged on named values.
    const QHash<QString, double> fields{
        {QStringLiteral("T"), c.value}, {QStringLiteral("G"), c.limit}, {QStringLiteral("G2"), c.upper}};
    EXPECT_EQ(meets(c.row, [&](const QString& f) { return fields.value(f); }), c.meets) << c.what;
}

const VerdictRow kAtLeast2{QStringLiteral("T"), QStringLiteral("G"), Side::AtLeast, 2};
const VerdictRow kAtMost2{QStringLiteral("T"), QStringLiteral("G"), Side::AtMost, 2};
const VerdictRow kWithin2{QStringLiteral("T"), QStringLiteral("G"), Side::Within, 2, QStringLiteral("G2")};
const VerdictRow kAtMostStored{QStringLiteral("T"), QStringLiteral("G"), Side::AtMost, -1};

INSTANTIATE_TEST_SUITE_P(
    Rows, Verdicts,
    ::testing::Values(VerdictCase{"2.60 at least 2.50", kAtLeast2, 2.60, 2.50, 0, true},
                      VerdictCase{"2.40 at least 2.50", kAtLeast2, 2.40, 2.50, 0, false},
                      VerdictCase{"equal meets", kAtLeast2, 2.50, 2.50, 0, true},
                      // 2.495 shows as 2.50 (half away): it meets 2.50 as the sheet shows it.
                      VerdictCase{"compared as shown", kAtLeast2, 2.495, 2.50, 0, true},
                      // 1.004 shows as 1.00: at most 1.00.
                      VerdictCase{"at most as shown", kAtMost2, 1.004, 1.00, 0, true},
                      VerdictCase{"above a maximum", kAtMost2, 1.01, 1.00, 0, false},
                      // Stored values: 1.004 is above 1.00.
                      VerdictCase{"at most as stored", kAtMostStored, 1.004, 1.00, 0, false},
                      // Fineness modulus 2.3 to 3.1: both ends meet.
                      VerdictCase{"range low end", kWithin2, 2.30, 2.30, 3.10, true},
                      VerdictCase{"range high end", kWithin2, 3.10, 2.30, 3.10, true},
                      VerdictCase{"below a range", kWithin2, 2.29, 2.30, 3.10, false},
                      VerdictCase{"above a range", kWithin2, 3.11, 2.30, 3.10, false}));

}  // namespace
}  // namespace kv

namespace kv {
namespace {

ItemVerdict req(Judged j) { return {j, true}; }
ItemVerdict opt(Judged j) { return {j, false}; }

TEST(OverallVerdict, NoPassWithoutTheReadingsTheKindAsksFor)
{
    using J = Judged;
    const struct {
        const char* what;
        QList<ItemVerdict> items;
        Overall want;
    } cases[] = {
        {"empty document", {req(J::NoReading), req(J::NoReading), opt(J::NoReading)}, Overall::None},
        {"every item passes", {req(J::Pass), req(J::Pass), opt(J::NoReading)}, Overall::Pass},
        {"a required item not measured", {req(J::Pass), req(J::NoReading)}, Overall::Fail},
        {"an optional item not measured", {req(J::Pass), opt(J::NoReading)}, Overall::Pass},
        {"an item fails", {req(J::Pass), opt(J::Fail)}, Overall::Fail},
        {"read but nothing to judge against", {req(J::NoReference)}, Overall::None},
        {"no reference beside a pass", {req(J::NoReference), req(J::Pass)}, Overall::Pass},
        {"a reading without its limit still begins the document",
         {req(J::NoReference), req(J::NoReading)},
         Overall::Fail},
    };
    for (const auto& c : cases) EXPECT_EQ(overall(c.items), c.want) << c.what;
}

TEST(OverallVerdict, AnItemIsJudgedOnlyWithItsReadingAndItsLimit)
{
    const VerdictRow at_most{{}, {}, Side::AtMost, 1};
    EXPECT_EQ(judge(at_most, std::nullopt, 3.0), Judged::NoReading);
    EXPECT_EQ(judge(at_most, 2.0, std::nullopt), Judged::NoReference);
    EXPECT_EQ(judge(at_most, 0.0, 0.0), Judged::Pass);  // a limit of 0 is a limit
    EXPECT_EQ(judge(at_most, 0.1, 0.0), Judged::Fail);
    const VerdictRow within{{}, {}, Side::Within, 0};
    EXPECT_EQ(judge(within, 5.0, 1.0, std::nullopt), Judged::NoReference);
}

}  // namespace
}  // namespace kv
