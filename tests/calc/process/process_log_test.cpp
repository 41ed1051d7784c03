#include "calc/process/process_log.h"

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "calc/process/batch_sum.h"
#include "calc/process/surface_log.h"

namespace {

using namespace kv;
using namespace kv::process;

// --- One slot: error and verdict against its tolerances ---

struct SlotCase {
    const char* name;
    const char* set;
    const char* weighed;
    double lower, upper;
    const char* OC;
    const char* PA;
};

class Slot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(Slot, ErrorAndVerdict)
{
    const SlotCase& c = GetParam();
    const SlotJudgement j =
        judge_slot(QString::fromUtf8(c.set), QString::fromUtf8(c.weighed), c.lower, c.upper);
    EXPECT_EQ(j.OC, QString::fromUtf8(c.OC));
    EXPECT_EQ(j.PA, QString::fromUtf8(c.PA));
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, Slot,
    ::testing::Values(
        // (1012 - 1000) / 1000 × 100 = 1.2 → 1; 1 is not above an upper tolerance of 1.
        SlotCase{"OverWithinUpper", "  1000", "1012", 0, 1, "   1", "양호"},
        // The same error 1 is above an upper tolerance of 0.
        SlotCase{"OverBeyondUpper", "  1000", "1012", 5, 0, "   1", "불량"},
        // (985 - 1000) / 1000 × 100 = -1.5 → -2 (halves away from zero); |-2| ≤ 2.
        SlotCase{"UnderWithinLower", "  1000", "985", 2, 0, "  -2", "양호"},
        // |-2| > 1, whatever the upper tolerance holds.
        SlotCase{"UnderBeyondLower", "  1000", "985", 1, 9, "  -2", "불량"},
        // 0 error meets any lower tolerance of 0 or more.
        SlotCase{"Exact", "  1000", "1000", 0, 0, "   0", "양호"},
        // An upper tolerance of 1.5 as typed: 2 is above it.
        SlotCase{"FractionalTolerance", "   100", "102", 0, 1.5, "   2", "불량"},
        // No set value: no error and two spaces.
        SlotCase{"NoSetValue", "     0", "500", 3, 3, "", "  "},
        // A set weight with nothing weighed: no error and no verdict, neither pass nor fail.
        SlotCase{"NotMeasured", "   320", "", 100, 100, "", "  "},
        SlotCase{"NotMeasuredBlank", "   320", "   ", 0, 0, "", "  "},
        // A typed weight of 0 is a measurement: -100 judged against the lower tolerance.
        SlotCase{"WeighedZero", "   320", "0", 100, 0, "-100", "양호"},
        // Admixture 3.20 against 3.25: 1.5625 → 2.
        SlotCase{"Admixture", "  3.20", "3.25", 0, 2, "   2", "양호"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- The set values of a row ---

TEST(ProcessLog, SetValuesFromTheCorrectionAndTheVolume)
{
    Slots O{}, H1{};
    H1[slot::G1] = 612.4;    // × 2.5 = 1531.0
    H1[slot::S1] = 833.3;    // × 2.5 = 2083.25 → 2083
    O[slot::C1] = 320;       // × 2.5 = 800 (binders as specified)
    H1[slot::W1] = 150;      // (150 + 150 × 5 / 100) × 2.5 = 157.5 × 2.5 = 393.75 → 394
    H1[slot::W2] = 10.2;     // × 2.5 = 25.5 → 26
    O[slot::AD1] = 3.2;      // × 1.5 × 2.5 = 12.00
    O[slot::AD(6)] = 0.8;    // × 1 × 2.5 = 2.00
    O[slot::AD(7)] = 123.4;  // × 1 × 2.5 = 308.5: 5 characters leave one decimal
    std::array<double, 10> hm{1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const SlotTexts s = set_values(O, H1, hm, 5, 2.5);
    EXPECT_EQ(s[slot::G1], QStringLiteral("  1531"));
    EXPECT_EQ(s[slot::S1], QStringLiteral("  2083"));
    EXPECT_EQ(s[slot::C1], QStringLiteral("   800"));
    EXPECT_EQ(s[slot::W1], QStringLiteral("   394"));
    EXPECT_EQ(s[slot::W2], QStringLiteral("    26"));
    EXPECT_EQ(s[slot::AD1], QStringLiteral(" 12.00"));
    EXPECT_EQ(s[slot::AD(6)], QStringLiteral(" 2.00"));
    EXPECT_EQ(s[slot::AD(7)], QStringLiteral("308.5"));
    EXPECT_EQ(s[slot::G2], QStringLiteral("     0"));
    EXPECT_EQ(s[slot::AD(2)], QStringLiteral(" 0.00"));
}

TEST(ProcessLog, NoVolumeGivesNoErrorsAndNoVerdicts)
{
    RowInput in;
    in.O[slot::C1] = 320;
    in.H1[slot::G1] = 1000;
    in.V = 0;
    in.SIR[slot::C1] = QStringLiteral("800");
    const RowResult r = recompute_row(in);
    for (size_t i = 0; i < size_t(slot::count); ++i) {
        EXPECT_EQ(kv::text_value(r.SIL[i]), 0.0) << i;
        EXPECT_TRUE(r.OC[i].isEmpty()) << i;
        EXPECT_EQ(r.PA[i], QStringLiteral("  ")) << i;
    }
    for (const SummaryEntry& e : r.summary) EXPECT_TRUE(e.AD_CHK.isEmpty());
}

TEST(ProcessLog, TheSummaryListsTheFirstFourAdmixturesInUse)
{
    RowInput in;
    in.V = 1;
    for (int n : {1, 3, 4, 6, 7}) {
        in.O[size_t(slot::AD(n))] = n;  // set n.00 (factor 1)
        in.SIR[size_t(slot::AD(n))] = QString::number(n);
        in.GI[size_t(slot::AD(n))] = 10 * n;
    }
    in.hmult.fill(1);
    const RowResult r = recompute_row(in);
    ASSERT_EQ(r.summary[0].AD_CHK, QStringLiteral("1"));
    EXPECT_EQ(r.summary[1].AD_CHK, QStringLiteral("3"));
    EXPECT_EQ(r.summary[2].AD_CHK, QStringLiteral("4"));
    EXPECT_EQ(r.summary[3].AD_CHK, QStringLiteral("6"));  // admixture 7 is not listed
    EXPECT_EQ(r.summary[1].P_SIL, QStringLiteral(" 3.00"));
    EXPECT_EQ(r.summary[1].P_SIR, QStringLiteral("3"));
    EXPECT_EQ(r.summary[1].P_OC, QStringLiteral("   0"));
    EXPECT_EQ(r.summary[1].P_PA, QStringLiteral("양호"));
    EXPECT_EQ(r.summary[1].P_GI, 30);
}

// --- Durations ---

struct DurationCase {
    const char* name;
    const char* from;
    const char* to;
    bool seconds;
    const char* expected;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, Difference)
{
    const DurationCase& c = GetParam();
    const QString from = QString::fromUtf8(c.from), to = QString::fromUtf8(c.to);
    EXPECT_EQ(c.seconds ? mixing_seconds(from, to) : transport_minutes(from, to),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Times, Duration,
                         ::testing::Values(
                             // 8×3600+11×60+35 − (8×3600+10×60+5) = 29495 − 29405 = 90.
                             DurationCase{"Mixing", "08:10:05", "08:11:35", true, "  90"},
                             // 10×60+35 − (9×60+50) = 635 − 590 = 45.
                             DurationCase{"Transport", "09:50", "10:35", false, "   45"},
                             // 590 − 635 = −45: no wrap past midnight.
                             DurationCase{"TransportBackwards", "10:35", "09:50", false, "  -45"},
                             // 23:50 to 00:20: 20 − 1430 = −1410, kept with its sign.
                             DurationCase{"PastMidnight", "23:50", "00:20", false, "-1410"},
                             // A time not typed gives no duration (not the whole clock time of the other).
                             DurationCase{"NoStart", "  :  :  ", "08:11:35", true, ""},
                             DurationCase{"NoEnd", "09:50", "", false, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Surface water from the log ---

TEST(ProcessLog, TheCheckTimeChoosesTheLogsColumns)
{
    SurfaceLogSet log;
    for (size_t i = 0; i < log.HY.size(); ++i) log.HY[i] = 1 + double(i);     // 1 .. 6
    for (size_t i = 0; i < log.GHY.size(); ++i) log.GHY[i] = 11 + double(i);  // 11 .. 18
    for (size_t i = 0; i < log.JP.size(); ++i) log.JP[i] = 21 + double(i);    // 21 .. 34
    const AggregateInputs am = surface_water_for_log(log, 720);               // 12:00: morning
    EXPECT_EQ(am.PS, (std::array<double, 3>{1, 3, 5}));
    EXPECT_EQ(am.PG, (std::array<double, 4>{11, 13, 15, 17}));
    // GjSk: S1 JP1, S2 JP3, S3 JP13 for every gravel.
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(am.GS[j], (std::array<double, 3>{21, 23, 33})) << j;
    // SkGj: G1 JP5, G2 JP7, G3 JP9, G4 JP11 for every sand.
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(am.SG[k], (std::array<double, 4>{25, 27, 29, 31})) << k;
    const AggregateInputs pm = surface_water_for_log(log, 721);  // 12:01: afternoon
    EXPECT_EQ(pm.PS, (std::array<double, 3>{2, 4, 6}));
    EXPECT_EQ(pm.PG, (std::array<double, 4>{12, 14, 16, 18}));
    EXPECT_EQ(pm.GS[3], (std::array<double, 3>{22, 24, 34}));
    EXPECT_EQ(pm.SG[2], (std::array<double, 4>{26, 28, 30, 32}));
    EXPECT_EQ(surface_water_for_log(log, 0).PS[0], 1);  // no time: morning
    EXPECT_EQ(minutes_of(QStringLiteral("12:01")), 721);
    EXPECT_EQ(minutes_of(QString()), 0);
}

}  // namespace
