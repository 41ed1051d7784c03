#include "calc/grading/grading.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <vector>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;
using V = std::vector<double>;

// Limits of the kinds used below, per sieve of the coarse series
// (50, 40, 25, 20, 13, 10, 5, 2.5, 1.25 mm).
const V k25_upper = {0, 100, 100, 0, 60, 0, 10, 5, 0};
const V k25_lower = {0, 100, 95, 0, 25, 0, 0, 0, 0};
const V k40_upper = {100, 100, 0, 70, 0, 30, 5, 0, 0};
const V k40_lower = {100, 95, 0, 35, 0, 10, 0, 0, 0};
const V k20_upper = {0, 0, 100, 100, 0, 55, 10, 5, 0};
const V k20_lower = {0, 0, 100, 90, 0, 20, 0, 0, 0};
// A natural sand's limits per sieve of the sand series (10, 5, 2.5, 1.2, 0.6, 0.3, 0.15 mm).
const V sand_upper = {100, 100, 100, 85, 60, 30, 10};
const V sand_lower = {100, 95, 80, 50, 25, 10, 2};

struct CoarseCase {
    const char* name;
    QString kind_name;
    QString agg;
    V retained;  // JR1-JR10
    V upper, lower;
    V passing;         // j1-j9
    V stored;          // what the curve table and the sheet hold
    double fm_sum;     // S
    double fm_addend;  // 조립율가산수
    QString fm_text;
    bool within_limits;
    bool passes;
    bool judged = true;  // limits and a weighed sample to judge against
};

// Hand working, per case: T is the running passing mass, J = T / total x 100 to one
// decimal, P = 100 - J; S sums P over the counted sieves in use (25 and 13 mm standing in
// for 20 and 10 mm on kinds named 25); the addend is 300 for 0.6/0.3/0.15 mm plus 100
// for each of 5, 2.5 and 1.25 mm that the kind does not measure; fm = (S + addend) / 100.
const std::vector<CoarseCase> coarse_cases = {
    // Total 10000. T 10000 10000 9700 7700 4500 2400 500 200 100.
    // J 100 100 97 77 45 24 5 2 1; in use 40, 25, 13, 5, 2.5.
    // S = P40 0 + P25 3 (for 20) + P13 55 (for 10) + P5 95 + P2.5 98 = 251; 1.25 unmeasured: 400.
    // fm 6.51; every sieve in use inside its limits.
    {"crushed 25 mm kind passes", "25mm 부순골재", "25mm 부순",
     V{0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100}, k25_upper, k25_lower,
     V{100, 100, 97, 77, 45, 24, 5, 2, 1}, V{0, 100, 97, 0, 45, 0, 5, 2, 0}, 251, 400, "6.51", true, true},
    // Same masses, kind not named 25: no stand-ins. S = 0 + 95 + 98 = 193, fm 5.93 < 6.
    {"same masses without the 25 mm stand-ins", "19mm", "19mm",
     V{0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100}, k25_upper, k25_lower,
     V{100, 100, 97, 77, 45, 24, 5, 2, 1}, V{0, 100, 97, 0, 45, 0, 5, 2, 0}, 193, 400, "5.93", true, false},
    // 1300 g on 5 mm and 700 g in the pan: T 10000 10000 9700 7700 4500 2400 1100 800 700.
    // J(5) = 11.0 > 10. S = 0 + 3 + 55 + 89 + 92 = 239, fm 6.39: inside 6-8, fails on 5 mm.
    {"25 mm kind fails on the 5 mm sieve", "25mm", "25mm",
     V{0, 0, 300, 2000, 3200, 2100, 1300, 300, 100, 700}, k25_upper, k25_lower,
     V{100, 100, 97, 77, 45, 24, 11, 8, 7}, V{0, 100, 97, 0, 45, 0, 11, 8, 0}, 239, 400, "6.39", false,
     false},
    // Nothing passes 2.5 mm: J(2.5) = 0, P 100, counted once. S = 0 + 3 + 55 + 95 + 100 = 253;
    // 1.25 unmeasured: 400; fm 6.53 (the standard sieves: 0+0+3+55+95+100 and 100 x 4).
    {"25 mm kind retained whole on 2.5 mm", "25mm", "25mm", V{0, 0, 300, 2000, 3200, 2100, 1900, 500, 0, 0},
     k25_upper, k25_lower, V{100, 100, 97, 77, 45, 24, 5, 0, 0}, V{0, 100, 97, 0, 45, 0, 5, 0, 0}, 253, 400,
     "6.53", true, true},
    // 40 mm kind, nothing passes 5 mm. T 10000 9700 8200 5500 3700 1500 0 0 0.
    // J 100 97 82 55 37 15 0 0 0; in use 50, 40, 20, 10, 5.
    // S = P40 3 + P20 45 + P10 85 + P5 100 = 233; 2.5 and 1.25 unmeasured: 300 + 200 = 500.
    // fm 7.33, as the standard sieves give: 0+3+45+85+100 on 80..5 and 100 on each of the five below.
    {"40 mm kind retained whole on 5 mm", "40mm", "40mm", V{0, 300, 1500, 2700, 1800, 2200, 1500, 0, 0, 0},
     k40_upper, k40_lower, V{100, 97, 82, 55, 37, 15, 0, 0, 0}, V{100, 97, 0, 55, 0, 15, 0, 0, 0}, 233, 500,
     "7.33", true, true},
    // 200 g of it in the pan instead: J(5) = 2.0, P5 98, S = 231, fm 7.31 (no jump of 1.00).
    {"40 mm kind passing 2 % on 5 mm", "40mm", "40mm", V{0, 300, 1500, 2700, 1800, 2200, 1300, 0, 0, 200},
     k40_upper, k40_lower, V{100, 97, 82, 55, 37, 15, 2, 2, 2}, V{100, 97, 0, 55, 0, 15, 2, 0, 0}, 231, 500,
     "7.31", true, true},
    // 20 mm kind, total 8000. T 8000 8000 8000 7600 5600 3400 600 500 400.
    // J 100 100 100 95 70 42.5 7.5 6.25->6.3 5; 2.5 mm: 6.3 > 5 fails.
    // S = P20 5 + P10 57.5 + P5 92.5 + P2.5 93.7 = 248.7; addend 400; fm 6.487 -> 6.49.
    {"20 mm kind fails on the 2.5 mm sieve", "20mm", "20mm", V{0, 0, 0, 400, 2000, 2200, 2800, 100, 100, 400},
     k20_upper, k20_lower, V{100, 100, 100, 95, 70, 42.5, 7.5, 6.3, 5},
     V{0, 0, 100, 95, 0, 42.5, 7.5, 6.3, 0}, 248.7, 400, "6.49", false, false},
    // No kind row (a kind typed rather than chosen): every limit 0, no sieve in use. Without
    // limits every sieve would count as fully retained (S 0, addend 600, 6.00 whatever the
    // masses): no fineness modulus and no verdict.
    {"kind without limits is not judged", "", "25mm", V{0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100},
     V{}, V{}, V{100, 100, 97, 77, 45, 24, 5, 2, 1}, V(9, 0.0), 0, 600, "    ", false, false, false},
    // No masses: nothing weighed, no fineness modulus (it read 9.00) and no verdict.
    {"document without masses", "25mm", "25mm", V(10, 0.0), k25_upper, k25_lower, V(9, 0.0), V(9, 0.0), 500,
     400, "    ", false, false, false},
};

class CoarseGrading : public ::testing::TestWithParam<CoarseCase> {};

TEST_P(CoarseGrading, ComputesPercentagesFinenessAndVerdict)
{
    const CoarseCase& c = GetParam();
    const Grading g = compute(coarse_series(), {c.retained, c.upper, c.lower, c.kind_name, c.agg});
    ASSERT_EQ(g.rows.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(g.rows[i].passing, c.passing[i]) << "sieve " << i + 1;
        EXPECT_DOUBLE_EQ(g.rows[i].retained_cum, 100 - c.passing[i]) << "sieve " << i + 1;
        EXPECT_DOUBLE_EQ(g.rows[i].stored_passing, c.stored[i]) << "sieve " << i + 1;
    }
    EXPECT_DOUBLE_EQ(g.fm_sum, c.fm_sum);
    EXPECT_DOUBLE_EQ(g.fm_addend, c.fm_addend);
    EXPECT_EQ(g.fm_text, c.fm_text);
    EXPECT_EQ(g.within_limits, c.within_limits);
    EXPECT_EQ(g.passes, c.passes);
    EXPECT_EQ(grading_verdict(g), !c.judged  ? QString()
                                  : c.passes ? QStringLiteral("합  격")
                                             : QStringLiteral("불합격"));
    EXPECT_EQ(grading_note(g).isEmpty(), c.judged || !g.measured);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoarseGrading, ::testing::ValuesIn(coarse_cases), [](const auto& param_info) {
    std::string n = param_info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(CoarseGradingDetail, PassingMassesAreHeldAsTheirTextsAndFailingSieveIsMarked)
{
    const CoarseCase& c = *std::find_if(coarse_cases.begin(), coarse_cases.end(),
                                        [](const CoarseCase& k) { return k.kind_name == "20mm"; });
    const Grading g = compute(coarse_series(), {c.retained, c.upper, c.lower, c.kind_name, c.agg});
    EXPECT_DOUBLE_EQ(g.total, 8000);
    EXPECT_EQ(g.rows[5].passing_mass_text, QStringLiteral(" 3400.0"));
    EXPECT_EQ(g.rows[8].passing_mass_text, QStringLiteral("  400.0"));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g.rows[i].within_limits, i != 7) << "sieve " << i + 1;
    EXPECT_FALSE(g.rows[8].in_use);  // 1.25 mm has no limits: not judged, stored 0
}

TEST(CoarseGradingDetail, PassingMassRoundsEachStepToTheTenthOfAGram)
{
    // T1 = 1000 - 0.04 = 999.96, held as "1000.0"; T2 = 1000.0 - 0.05 = 999.95, a half,
    // held as "1000.0" again. Unrounded steps would give 999.91.
    const Grading g = compute(coarse_series(), {V{0.04, 0.05, 0, 0, 0, 0, 0, 0, 0, 999.91}, {}, {}, "", ""});
    EXPECT_EQ(g.rows[0].passing_mass_text, QStringLiteral(" 1000.0"));
    EXPECT_EQ(g.rows[1].passing_mass_text, QStringLiteral(" 1000.0"));
    EXPECT_DOUBLE_EQ(g.rows[1].passing_mass, 1000.0);
}

TEST(CoarseGradingDetail, MissingSievesAndLimitsReadZero)
{
    // Only the first four masses given (total 1000): the rest, the pan included, are 0.
    const Grading g = compute(coarse_series(), {V{0, 100, 400, 500}, V{0, 100}, V{0, 90}, "40mm", "40mm"});
    ASSERT_EQ(g.rows.size(), 9u);
    EXPECT_DOUBLE_EQ(g.total, 1000);
    EXPECT_DOUBLE_EQ(g.rows[3].passing, 0);
    EXPECT_DOUBLE_EQ(g.rows[1].stored_passing, 90);
    EXPECT_FALSE(g.rows[2].in_use);
}

TEST(CoarseGradingDetail, CrushedKindRelabelsThe13mmSieveOnly)
{
    EXPECT_EQ(axis_label(coarse_series(), 4, "25mm 부순"), QStringLiteral("15"));
    EXPECT_EQ(axis_label(coarse_series(), 4, "25mm"), QStringLiteral("13"));
    EXPECT_EQ(axis_label(coarse_series(), 6, "25mm 부순"), QStringLiteral("5.0"));
    // The computation keeps 13 mm.
    EXPECT_DOUBLE_EQ(coarse_series().rows[4].size_mm, 13);
}

TEST(KindTexts, CaptionAndSize)
{
    EXPECT_DOUBLE_EQ(kind_size(" 25mm 부순"), 25);
    EXPECT_DOUBLE_EQ(kind_size("2.5"), 2);
    EXPECT_DOUBLE_EQ(kind_size("부순 25"), 0);
    EXPECT_EQ(kind_caption("25mm"), QStringLiteral("25mm굵은 골재"));
    EXPECT_EQ(kind_caption("잔골재"), QStringLiteral("잔        골          재"));
    EXPECT_EQ(kind_caption(""), QStringLiteral("잔        골          재"));
    EXPECT_TRUE(is_crushed("25mm 부순"));
    EXPECT_FALSE(is_crushed("25mm"));
}

struct SandCase {
    const char* name;
    V retained;  // JR1-JR8
    V passing;   // j1-j7
    QString fm_text;
    bool within_limits;
    bool natural_passes;
    bool crushed_passes;
};

// Hand working: T per sieve from the total, J = T / total x 100 to one decimal,
// P = 100 - J, fm = (P1 + ... + P7) / 100 to two decimals. Natural range 2.30-3.10,
// crushed 2.45-3.25.
const std::vector<SandCase> sand_cases = {
    // Total 500; T 500 475 400 300 175 75 25; J 100 95 80 60 35 15 5;
    // P 0 5 20 40 65 85 95 = 310; fm 3.10, the natural range's upper end.
    {"upper end of natural range", V{0, 25, 75, 100, 125, 100, 50, 25}, V{100, 95, 80, 60, 35, 15, 5}, "3.10",
     true, true, true},
    // Total 487.3; T 487.3 474.9 426.2 344.1 222.5 90.6 23.4;
    // J 100.0, 97.455->97.5, 87.461->87.5, 70.613->70.6, 45.660->45.7, 18.592->18.6, 4.802->4.8;
    // P 0 2.5 12.5 29.4 54.3 81.4 95.2 = 275.3; fm 2.753 -> 2.75.
    {"natural sand with fractional masses", V{0, 12.4, 48.7, 82.1, 121.6, 131.9, 67.2, 23.4},
     V{100, 97.5, 87.5, 70.6, 45.7, 18.6, 4.8}, "2.75", true, true, true},
    // Total 500; T 500 500 475 400 275 110 40; J 100 100 95 80 55 22 8;
    // P 0 0 5 20 45 78 92 = 240; fm 2.40: natural passes, crushed (from 2.45) fails.
    {"fm 2.40 fails only as crushed sand", V{0, 0, 25, 75, 125, 165, 70, 40}, V{100, 100, 95, 80, 55, 22, 8},
     "2.40", true, true, false},
    // Total 1000; J 100 100 95 80 55 30 10; P 0 0 5 20 45 70 90 = 230; fm 2.30.
    {"lower end of natural range", V{0, 0, 50, 150, 250, 250, 200, 100}, V{100, 100, 95, 80, 55, 30, 10},
     "2.30", true, true, false},
    // Total 1000; J 100 100 96 80 55 30 10; P 0 0 4 20 45 70 90 = 229; fm 2.29.
    {"just below natural range", V{0, 0, 40, 160, 250, 250, 200, 100}, V{100, 100, 96, 80, 55, 30, 10},
     "2.29", true, false, false},
    // Total 500; J 100 95 80 60 35 15 4; P ... 96 = 311; fm 3.11: natural fails, crushed passes.
    {"just above natural range", V{0, 25, 75, 100, 125, 100, 55, 20}, V{100, 95, 80, 60, 35, 15, 4}, "3.11",
     true, false, true},
    // Total 400; T 400 384 336 264 168 81 29; J 100 96 84 66 42, 20.25 -> 20.3 and
    // 7.25 -> 7.3 (true halves, though 29 / 400 x 100 computes as 7.2499999...);
    // P 0 4 16 34 58 79.7 92.7 = 284.4; fm 2.844 -> 2.84.
    {"halves of a percent round away", V{0, 16, 48, 72, 96, 87, 52, 29}, V{100, 96, 84, 66, 42, 20.3, 7.3},
     "2.84", true, true, true},
    // Nothing weighed: no fineness modulus (it read 7.00) and no verdict.
    {"empty sheet", V(8, 0.0), V(7, 0.0), "    ", false, false, false},
    // Everything in the pan: every J 100, every P 0, fm 0.00; 100 exceeds the fine limits.
    {"all in the pan", V{0, 0, 0, 0, 0, 0, 0, 500}, V(7, 100.0), "0.00", false, false, false},
};

class SandGrading : public ::testing::TestWithParam<SandCase> {};

TEST_P(SandGrading, NaturalAndCrushedVerdicts)
{
    const SandCase& c = GetParam();
    const Grading natural = compute(sand_series(), {c.retained, sand_upper, sand_lower, "잔골재", "잔골재"});
    const Grading crushed =
        compute(sand_series(), {c.retained, sand_upper, sand_lower, "부순 잔골재", "부순 잔골재"});
    ASSERT_EQ(natural.rows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(natural.rows[i].passing, c.passing[i]) << "sieve " << i + 1;
        EXPECT_DOUBLE_EQ(natural.rows[i].stored_passing, c.passing[i]) << "sieve " << i + 1;
    }
    EXPECT_EQ(natural.fm_text, c.fm_text);
    EXPECT_DOUBLE_EQ(natural.fm_addend, 0);
    EXPECT_EQ(natural.within_limits, c.within_limits);
    EXPECT_EQ(natural.passes, c.natural_passes);
    EXPECT_EQ(crushed.fm_text, c.fm_text);
    EXPECT_EQ(crushed.passes, c.crushed_passes);
    EXPECT_EQ(natural.caption, QStringLiteral("잔        골          재"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SandGrading, ::testing::ValuesIn(sand_cases), [](const auto& param_info) {
    std::string n = param_info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(SandGradingDetail, PassingAtALimitIsInsideAndATenthAboveFails)
{
    const V masses = sand_cases[0].retained;  // J(0.3 mm) = 15.0
    V upper = sand_upper;
    upper[5] = 15.0;
    EXPECT_TRUE(compute(sand_series(), {masses, upper, sand_lower, "", ""}).within_limits);
    upper[5] = 14.9;
    const Grading g = compute(sand_series(), {masses, upper, sand_lower, "", ""});
    EXPECT_FALSE(g.rows[5].within_limits);
    EXPECT_FALSE(g.passes);
    EXPECT_EQ(g.fm_text, QStringLiteral("3.10"));
}

TEST(SandGradingDetail, EverySieveIsJudgedEvenWithoutLimits)
{
    // Limits 0/0 on 0.15 mm: its 5 % passing is out of them. Without a kind row at all,
    // every sieve that passes anything fails.
    V upper = sand_upper, lower = sand_lower;
    upper[6] = lower[6] = 0;
    const Grading g = compute(sand_series(), {sand_cases[0].retained, upper, lower, "", ""});
    EXPECT_TRUE(g.rows[6].in_use);
    EXPECT_FALSE(g.rows[6].within_limits);
    EXPECT_FALSE(compute(sand_series(), {sand_cases[0].retained, {}, {}, "", ""}).passes);
}

TEST(Verdicts, OverallForms)
{
    EXPECT_EQ(overall_verdict(0), QStringLiteral("합    격"));
    EXPECT_EQ(overall_verdict(2), QStringLiteral("불 합 격"));
}

}  // namespace
