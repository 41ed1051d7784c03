/*
 * Checks the surface water figures that recompute_surface_log derives from the sand, gravel and
 * sieve columns of a log, and the two helpers that split a grading test or turn a rate back into a
 * mass. The sand and gravel tables fill one column of a fresh SurfaceLogInput and leave the others
 * blank, so the results at that index and the number of problems belong to that column alone.
 * Results come as padded texts for display and as rounded numbers for further use. A column with
 * nothing typed stays blank without a message, while one typed but not computable gives exactly
 * one.
 */
#include "calc/process/surface_log.h"

#include <gtest/gtest.h>

namespace {

using namespace kv::process;

// --- A sand column by the flask ---

struct SandCase {
    const char* name;
    // Chooses the denominator of the percentage: 1 divides by the sample less the displaced water,
    // 2 by the sample less its mass over the density.
    double HON;
    SandColumn col;
    // The expected texts include their leading blanks, because the comparison is exact: six places
    // with one decimal here, six with two in CEX, four with one in CFX.
    const char* CDX;
    const char* CEX;
    const char* CFX;
    // The percentage after rounding, so 2.563 is expected as 2.6. It is 0 where CFX is blank, so
    // the number alone cannot tell a missing result from a dry sand.
    double P;
    bool problem;
};

class SandColumnTest : public ::testing::TestWithParam<SandCase> {};

// Texts, number and message count are checked together, since a column without a density must
// still show its displaced water while the later figures stay blank.
TEST_P(SandColumnTest, SurfaceWater)
{
    const SandCase& c = GetParam();
    SurfaceLogInput in;
    in.HON = c.HON;
    in.sand[2] = c.col;  // the second sand's morning column
    const SurfaceLogResult r = recompute_surface_log(in);
    EXPECT_EQ(r.CDX[2], QString::fromUtf8(c.CDX));
    EXPECT_EQ(r.CEX[2], QString::fromUtf8(c.CEX));
    EXPECT_EQ(r.CFX[2], QString::fromUtf8(c.CFX));
    EXPECT_DOUBLE_EQ(r.P[2], c.P);
    // The messages are joined into the failure output, so that a wrong count shows which ones were
    // raised.
    EXPECT_EQ(r.problems.size(), c.problem ? 1 : 0) << r.problems.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Flask, SandColumnTest,
    ::testing::Values(
        // D' = 500 + 700 − 1000 = 200.0; E = 500 ÷ 2.60 = 192.307 → 192.31;
        // basis 1: (200.0 − 192.31) ÷ (500 − 200.0) × 100 = 7.69 ÷ 300 × 100 = 2.563 → 2.6.
        SandCase{"SurfaceDryBasis", 1, {500, 700, 1000, 2.60}, " 200.0", "192.31", " 2.6", 2.6, false},
        // basis 2: 7.69 ÷ (500 − 192.31) × 100 = 7.69 ÷ 307.69 × 100 = 2.499 → 2.5.
        SandCase{"WetBasis", 2, {500, 700, 1000, 2.60}, " 200.0", "192.31", " 2.5", 2.5, false},
        // HON 0 is computed on basis 1.
        SandCase{"BasisZeroIsOne", 0, {500, 700, 1000, 2.60}, " 200.0", "192.31", " 2.6", 2.6, false},
        // No density: no surface water (never 200.0 ÷ 300.0 × 100 = 66.7), and said.
        SandCase{"NoDensity", 1, {500, 700, 1000, 0}, " 200.0", "", "", 0, true},
        // Nothing typed: blank, nothing said.
        SandCase{"Empty", 1, {0, 0, 0, 0}, "", "", "", 0, false},
        // D' = B: basis 1 has no denominator (500 − 500).
        SandCase{"DisplacedAllOfTheSample", 1, {500, 500, 500, 2.6}, " 500.0", "192.31", "", 0, true},
        // D' = 400 + 700 − 800 = 300.0; E = 400 ÷ 2.0 = 200.00; (300 − 200) ÷ (400 − 300) × 100
        // = 100.0, which loses its decimal in 4 characters: " 100".
        SandCase{"HundredLosesItsDecimal", 1, {400, 700, 800, 2.0}, " 300.0", "200.00", " 100", 100, false}),
    [](const auto& p) { return std::string(p.param.name); });

// --- A gravel column by buoyancy ---

struct GravelCase {
    const char* name;
    GravelColumn col;
    // Sample mass worked out from the mass in water and the density. It can hold a text while CPX
    // is blank: with no mass in water it reads 0.0, and the percentage then has no divisor.
    const char* CNX;
    const char* CPX;
    double GP;
    bool problem;
};

class GravelColumnTest : public ::testing::TestWithParam<GravelCase> {};

TEST_P(GravelColumnTest, SurfaceWater)
{
    const GravelCase& c = GetParam();
    SurfaceLogInput in;
    in.gravel[7] = c.col;
    const SurfaceLogResult r = recompute_surface_log(in);
    EXPECT_EQ(r.CNX[7], QString::fromUtf8(c.CNX));
    EXPECT_EQ(r.CPX[7], QString::fromUtf8(c.CPX));
    EXPECT_DOUBLE_EQ(r.GP[7], c.GP);
    // The seven other gravel columns are not a worry here: blank ones add no message, so a count
    // of 1 can only come from the column filled above.
    EXPECT_EQ(r.problems.size(), c.problem ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buoyancy, GravelColumnTest,
                         ::testing::Values(
                             // N = 310 × 2.65 ÷ 1.65 = 497.878 → 497.88, shown 497.9; (505 − 497.9) ÷ 497.9 ×
                             // 100 = 1.426 → 1.4.
                             GravelCase{"Worked", {505, 310, 2.65}, " 497.9", " 1.4", 1.4, false},
                             // G = 1: no denominator.
                             GravelCase{"DensityOne", {505, 310, 1}, "", "", 0, true},
                             GravelCase{"NoDensity", {505, 310, 0}, "", "", 0, true},
                             // No mass in water: N = 0.
                             GravelCase{"NoMassInWater", {505, 0, 2.65}, "   0.0", "", 0, true},
                             GravelCase{"Empty", {0, 0, 0}, "", "", 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The 5 mm sieve columns ---

TEST(SurfaceWaterLog, SieveRatesAndTheirComplements)
{
    SurfaceLogInput in;
    // For a sand the rate goes to CTX and its complement to CSX; for a gravel the two change
    // places. JP takes the rate itself.
    in.sieve[0] = {500, 17};   // S1 morning: 17 ÷ 500 × 100 = 3.4; complement 96.6
    in.sieve[4] = {500, 17};   // G1 morning: the rate goes to CSX
    in.sieve[12] = {487, 17};  // S3 morning: 17 ÷ 487 × 100 = 3.49 → 3.5
    in.sieve[13] = {0, 5};     // no total, a mass: said
    const SurfaceLogResult r = recompute_surface_log(in);
    EXPECT_EQ(r.CTX[0], QStringLiteral("  3.4"));
    EXPECT_EQ(r.CSX[0], QStringLiteral(" 96.6"));
    EXPECT_EQ(r.CSX[4], QStringLiteral("  3.4"));
    EXPECT_EQ(r.CTX[4], QStringLiteral(" 96.6"));
    EXPECT_DOUBLE_EQ(r.JP[12], 3.5);
    EXPECT_TRUE(r.CSX[13].isEmpty());
    EXPECT_TRUE(r.CTX[13].isEmpty());
    EXPECT_TRUE(r.CSX[1].isEmpty());  // nothing typed
    // ASSERT rather than EXPECT, because the next check reads problems[0] and must not run on an
    // empty list.
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_TRUE(r.problems[0].startsWith(QStringLiteral("S3 오후"))) << r.problems[0].toStdString();
}

// The way back starts from the rounded rate, so it need not return the mass first typed: 17 of 487
// gives 3.5, and 3.5 of 487 gives 17.045. A total of 0 yields an empty optional.
TEST(SurfaceWaterLog, ATypedRateGivesBackItsMass)
{
    // 3.5 × 500 ÷ 100 = 17.5; 3.5 × 487 ÷ 100 = 17.045.
    EXPECT_DOUBLE_EQ(*backfill_part(3.5, 500), 17.5);
    EXPECT_DOUBLE_EQ(*backfill_part(3.5, 487), 17.045);
    EXPECT_FALSE(backfill_part(3.5, 0).has_value());
}

TEST(SurfaceWaterLog, SplitsOfTheGradingTests)
{
    // Coarse: total 500 + 1500 + 2000 + 800 + 400 + 30 + 20 + 10 = 5260; passing 5 mm = JR8 + JR9 + JR10 = 30
    // + 20 + 10 = 60.
    const SieveSplit g = coarse_split({0, 0, 500, 1500, 2000, 800, 400, 30, 20, 10});
    // The total takes in every sieve of the list, while part is what passes 5 mm here but what is
    // retained on it for sand.
    EXPECT_DOUBLE_EQ(g.total, 5260);
    EXPECT_DOUBLE_EQ(g.part, 60);
    // Sand: retained on 5 mm = JR1 + JR2 = 0 + 12 = 12 of 500.
    const SieveSplit s = sand_split({0, 12, 80, 100, 120, 110, 60, 18});
    EXPECT_DOUBLE_EQ(s.total, 500);
    EXPECT_DOUBLE_EQ(s.part, 12);
}

}  // namespace
