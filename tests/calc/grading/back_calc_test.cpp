#include "calc/grading/back_calc.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;
using V = std::vector<double>;

struct BackCase {
    const char* name;
    double total;
    V typed;         // typed passing per sieve
    V upper, lower;  // the kind's limits
    V retained;      // expected JR1 ... and the pan
};

// Hand working: C = 100 - typed on each sieve in use; the cumulative mass round(total x C
// / 100) to a gram, halves away from zero; retained = that less the rounded cumulative
// mass of the sieve in use above it; the pan takes total - the last cumulative mass.
const std::vector<BackCase> coarse_cases = {
    // 25 mm kind, in use 40, 25, 13, 5, 2.5 mm; typed 100, 97, 45, 5, 2.
    // 40: 0; 25: 300; 13: 5500 - 300 = 5200; 5: 9500 - 5500 = 4000; 2.5: 9800 - 9500 = 300;
    // pan 10000 - 9800 = 200. Typed 77 on 20 mm (out of use) is ignored.
    {"worked example", 10000, V{0, 100, 97, 77, 45, 24, 5, 2, 1}, V{0, 100, 100, 0, 60, 0, 10, 5, 0},
     V{0, 100, 95, 0, 25, 0, 0, 0, 0}, V{0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200}},
    // 1001 g, in use 40 and 13 mm, typed 95 and 50: 50.05 -> 50; 500.5 - 50 = 450.5 -> 451;
    // pan 1001 - 501 = 500.
    {"halves round away from zero", 1001, V{0, 95, 0, 0, 50}, V{0, 100, 0, 0, 60}, V{0, 90, 0, 0, 25},
     V{0, 50, 0, 0, 451, 0, 0, 0, 0, 500}},
    // 1001 g, in use 40 and 25 mm, both typed 50: 500.5 -> 501 on 40 mm; 25 mm is at the
    // same cumulative 501, so 501 - 501 = 0 (never -1); pan 1001 - 501 = 500; the masses add
    // up to 1001.
    {"two sieves at the same passing", 1001, V{0, 50, 50}, V{0, 100, 100}, V{0, 40, 40},
     V{0, 501, 0, 0, 0, 0, 0, 0, 0, 500}},
    // Nothing to share out.
    {"sample mass 0", 0, V{0, 100, 97, 0, 45, 0, 5, 2, 0}, V{0, 100, 100, 0, 60, 0, 10, 5, 0},
     V{0, 100, 95, 0, 25, 0, 0, 0, 0}, V(10, 0.0)},
    // No sieve in use: the pan takes the whole sample.
    {"kind without limits", 5000, V{0, 100, 97}, V{}, V{}, V{0, 0, 0, 0, 0, 0, 0, 0, 0, 5000}},
};

TEST(BackCalc, CoarseRetainedMasses)
{
    for (const BackCase& c : coarse_cases) {
        const BackCalcResult r = retained_from_passing(coarse_series(), {c.total, c.typed, c.upper, c.lower});
        ASSERT_EQ(r.retained.size(), 10u) << c.name;
        double sum = 0;
        for (int i = 0; i < 10; ++i) {
            EXPECT_DOUBLE_EQ(r.retained[i], c.retained[i]) << c.name << " JR" << i + 1;
            EXPECT_GE(r.retained[i], 0) << c.name << " JR" << i + 1;
            sum += r.retained[i];
        }
        EXPECT_DOUBLE_EQ(sum, c.total) << c.name;  // the masses add up to the sample
    }
}

TEST(BackCalc, RecomputesToTheTypedPercentages)
{
    const BackCase& c = coarse_cases[0];
    const BackCalcResult r = retained_from_passing(coarse_series(), {c.total, c.typed, c.upper, c.lower});
    const Grading g = compute(coarse_series(), {r.retained, r.upper, r.lower, "25mm", "25mm"});
    const V stored = {0, 100, 97, 0, 45, 0, 5, 2, 0};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(g.rows[i].stored_passing, stored[i]) << "sieve " << i + 1;
    EXPECT_EQ(g.fm_text, QStringLiteral("6.51"));
    EXPECT_TRUE(g.passes);
}

TEST(BackCalc, SandRoundTrip)
{
    // Typed 100 95 80 60 35 15 5 on 500 g: C 0 5 20 40 65 85 95 -> cumulative masses
    // 0 25 100 200 325 425 475 -> 0 25 75 100 125 100 50, pan 25.
    const V upper = {100, 100, 100, 85, 60, 30, 10};
    const V lower = {100, 95, 80, 50, 25, 10, 2};
    const V typed = {100, 95, 80, 60, 35, 15, 5};
    const BackCalcResult r = retained_from_passing(sand_series(), {500, typed, upper, lower});
    EXPECT_EQ(r.retained, (V{0, 25, 75, 100, 125, 100, 50, 25}));
    const Grading g = compute(sand_series(), {r.retained, r.upper, r.lower, "잔골재", "잔골재"});
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(g.rows[i].passing, typed[i]) << "sieve " << i + 1;
    EXPECT_EQ(g.fm_text, QStringLiteral("3.10"));
}

TEST(BackCalc, LimitTidyZeroesAnExceededCoarserLimit)
{
    // The 25 mm upper limit (100) exceeds the 40 mm one (90): the 40 mm upper limit becomes
    // 0 and, its lower limit being 0, the sieve leaves use: its typed 95 % is ignored.
    const V upper = {0, 90, 100, 0, 60};
    const V lower = {0, 0, 95, 0, 25};
    const BackCalcResult r =
        retained_from_passing(coarse_series(), {1000, V{0, 95, 97, 0, 45}, upper, lower});
    EXPECT_EQ(r.upper, (V{0, 0, 100, 0, 60, 0, 0, 0, 0}));
    EXPECT_EQ(r.upper_changed,
              (std::vector<bool>{false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(r.lower_changed, std::vector<bool>(9, false));
    // 25: 30; 13: 550 - 30 = 520; pan 1000 - 550 = 450.
    EXPECT_EQ(r.retained, (V{0, 0, 30, 0, 520, 0, 0, 0, 0, 450}));

    // A lower limit that the 25 mm one does not exceed (96 against 95) keeps the 40 mm
    // sieve in use: typed 95, 93, 45 give 50; 70 - 50 = 20; 550 - 70 = 480; pan 450.
    V lower2 = lower;
    lower2[1] = 96;
    const BackCalcResult kept =
        retained_from_passing(coarse_series(), {1000, V{0, 95, 93, 0, 45}, upper, lower2});
    EXPECT_DOUBLE_EQ(kept.lower[1], 96);
    EXPECT_EQ(kept.retained, (V{0, 50, 20, 0, 480, 0, 0, 0, 0, 450}));
}

TEST(BackCalc, SandTidyStopsAtTheSeventhSieve)
{
    // Limits 0 beyond 0.15 mm (index 6) are never compared, and a rising pair is tidied.
    const V upper = {100, 100, 100, 85, 60, 30, 40};
    const V lower = {100, 95, 80, 50, 25, 10, 2};
    const BackCalcResult r =
        retained_from_passing(sand_series(), {500, V{100, 95, 80, 60, 35, 15, 5}, upper, lower});
    ASSERT_EQ(r.upper.size(), 7u);
    EXPECT_DOUBLE_EQ(r.upper[5], 0);  // 40 on 0.15 mm exceeds 30 on 0.3 mm
    EXPECT_EQ(r.retained.size(), 8u);
}

}  // namespace
