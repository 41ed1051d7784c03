#include "calc/grading/blend.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "calc/grading/back_calc.h"
#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;
using V = std::vector<double>;

// A natural sand's limits per sieve (10, 5, 2.5, 1.25, 0.6, 0.3, 0.15 mm).
const V sand_upper = {100, 100, 100, 85, 60, 30, 10};
const V sand_lower = {100, 95, 80, 50, 25, 10, 2};
// Sand A, 500 g: T 500 480 400 300 150 50 10, J 100 96 80 60 30 10 2,
// P 0 4 20 40 70 90 98, FM 322 / 100 = 3.22.
const V sand_a = {0, 20, 80, 100, 150, 100, 40, 10};
// Sand B, 500 g: T 500 500 450 350 200 50 10, J 100 100 90 70 40 10 2,
// P 0 0 10 30 60 90 98, FM 288 / 100 = 2.88.
const V sand_b = {0, 0, 50, 100, 150, 150, 40, 10};

struct SandCase {
    const char* name;
    double share_a, share_b;
    V upper;
    V passing;  // the blend per sieve
    QString fm_text;
    bool within_limits;
    QString verdict;
};

const std::vector<SandCase> sand_cases = {
    // 70:30. 5 mm: 96 x .7 + 100 x .3 = 97.2; 2.5: 56 + 27 = 83; 1.25: 42 + 21 = 63;
    // 0.6: 21 + 12 = 33; 0.3: 10; 0.15: 2. P 0 2.8 17 37 67 90 98 = 311.8: 3.12 > 3.1.
    {"70:30 inside the limits, fineness modulus too high", 70, 30, sand_upper,
     V{100, 97.2, 83, 63, 33, 10, 2}, "3.12", true, "불합격"},
    // 50:50. 98, 85, 65, 35, 10, 2: P 0 2 15 35 65 90 98 = 305: 3.05 passes.
    {"50:50 passes", 50, 50, sand_upper, V{100, 98, 85, 65, 35, 10, 2}, "3.05", true, "합  격"},
    // The same blend against a kind allowing only 1 % through 0.15 mm fails there.
    {"50:50 above the 0.15 mm limit", 50, 50, V{100, 100, 100, 85, 60, 30, 1}, V{100, 98, 85, 65, 35, 10, 2},
     "3.05", false, "불합격"},
    // Proportions that do not add up to 100 are used as typed: 60:60 gives 120 % on 10 mm.
    {"proportions used as typed", 60, 60, sand_upper, V{120, 117.6, 102, 78, 42, 12, 2.4}, "2.26", false,
     "불합격"},
};

TEST(BlendTest, SandBlendsAndJudgesEverySieve)
{
    for (const SandCase& c : sand_cases) {
        const Blend b = compute_blend(
            sand_blend(), {sand_a, sand_b, c.upper, sand_lower, c.share_a, c.share_b, "잔골재", ""});
        EXPECT_EQ(b.first.fm_text, "3.22") << c.name;
        EXPECT_EQ(b.second.fm_text, "2.88") << c.name;
        ASSERT_TRUE(b.computable) << c.name;
        ASSERT_EQ(b.rows.size(), 7u) << c.name;
        for (int i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(b.rows[i].passing, c.passing[i]) << c.name << " sieve " << i + 1;
            EXPECT_NEAR(b.rows[i].retained_cum, 100 - c.passing[i], 1e-9) << c.name << " sieve " << i + 1;
        }
        EXPECT_EQ(b.fm_text, c.fm_text) << c.name;
        EXPECT_EQ(b.within_limits, c.within_limits) << c.name;
        EXPECT_EQ(b.verdict, c.verdict) << c.name;
    }
}

TEST(BlendTest, SandChartTextsOfTheThreeCurves)
{
    const Blend b =
        compute_blend(sand_blend(), {sand_a, sand_b, sand_upper, sand_lower, 70, 30, "잔골재", ""});
    const QString sizes = "\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n";
    const QString limits =
        "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
        "\t100.0\t 95.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n";
    EXPECT_EQ(blend_chart_data(sand_blend(), b.first.curve),
              sizes + limits + "\t100.0\t 96.0\t 80.0\t 60.0\t 30.0\t 10.0\t  2.0\r\n");
    EXPECT_EQ(blend_chart_data(sand_blend(), b.second.curve),
              sizes + limits + "\t100.0\t100.0\t 90.0\t 70.0\t 40.0\t 10.0\t  2.0\r\n");
    EXPECT_EQ(blend_chart_data(sand_blend(), b.curve),
              sizes + limits + "\t100.0\t 97.2\t 83.0\t 63.0\t 33.0\t 10.0\t  2.0\r\n");
}

TEST(BlendTest, NoSampleMassGivesBlanksAndNoVerdict)
{
    const Blend b =
        compute_blend(sand_blend(), {sand_a, V(8, 0), sand_upper, sand_lower, 70, 30, "잔골재", ""});
    EXPECT_TRUE(b.first.computable);
    EXPECT_FALSE(b.second.computable);
    EXPECT_FALSE(b.computable);
    EXPECT_TRUE(b.verdict.isEmpty());
    EXPECT_TRUE(b.fm_text.isEmpty());
}

TEST(BlendTest, BackComputedSandReproducesItsPassing)
{
    // 500 g and the passings of sand A: C 0 4 20 40 70 90 98; R1 = 0, R2 = 20 - 0,
    // R3 = 100 - 20, R4 = 200 - 100, R5 = 350 - 200, R6 = 450 - 350, R7 = 490 - 450, pan 10.
    const BackCalcResult r =
        retained_from_passing(sand_series(), {500, V{100, 96, 80, 60, 30, 10, 2}, sand_upper, sand_lower});
    EXPECT_EQ(r.retained, sand_a);
    EXPECT_EQ(r.upper_changed, std::vector<bool>(7, false));
    const Blend b = compute_blend(sand_blend(), {r.retained, sand_b, r.upper, r.lower, 70, 30, "잔골재", ""});
    EXPECT_EQ(b.first.fm_text, "3.22");
    EXPECT_EQ(b.fm_text, "3.12");
}

// A 20 mm kind per coarse sieve (50, 40, 25, 20, 13, 10, 5, 2.5, 1.25 mm): in use 25, 20,
// 10, 5 and 2.5 mm.
const V k20_upper = {0, 0, 100, 100, 0, 55, 10, 5, 0};
const V k20_lower = {0, 0, 100, 90, 0, 20, 0, 0, 0};
// 10000 g: J 100 100 100 95 75 50 10 2 1. FM: P20 5 + P10 50 + P5 90 + P2.5 98 = 243,
// 1.25 mm out of use with 2.5 mm in use: addend 400; 6.43.
const V gravel_a = {0, 0, 0, 500, 2000, 2500, 4000, 800, 100, 100};
// 10000 g: J 100 100 100 90 70 40 5 2 1. FM: 10 + 60 + 95 + 98 + 400 = 663: 6.63.
const V gravel_b = {0, 0, 0, 1000, 2000, 3000, 3500, 300, 100, 100};

TEST(BlendTest, CoarseBlendsOnlyTheSievesInUse)
{
    const Blend b =
        compute_blend(coarse_blend(), {gravel_a, gravel_b, k20_upper, k20_lower, 60, 40, "20mm", "20mm"});
    EXPECT_EQ(b.first.fm_text, "6.43");
    EXPECT_EQ(b.second.fm_text, "6.63");
    // Out of use, the sheet and the curve table show 0: 13 mm passes 75 % but shows 0.
    EXPECT_DOUBLE_EQ(b.first.grading.rows[4].passing, 75);
    EXPECT_DOUBLE_EQ(b.first.curve[4].passing, 0);
    // 25: 100; 20: 57 + 36 = 93; 10: 30 + 16 = 46; 5: 6 + 2 = 8; 2.5: 1.2 + .8 = 2; others 0.
    const V passing = {0, 0, 100, 93, 0, 46, 8, 2, 0};
    const V retained = {0, 0, 0, 7, 0, 54, 92, 98, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(b.rows[i].passing, passing[i]) << "sieve " << i + 1;
        EXPECT_DOUBLE_EQ(b.rows[i].retained_cum, retained[i]) << "sieve " << i + 1;
    }
    // 7 + 54 + 92 + 98 + 400 = 651.
    EXPECT_EQ(b.fm_text, "6.51");
    EXPECT_TRUE(b.within_limits);
    EXPECT_EQ(b.verdict, "합  격");
    EXPECT_EQ(blend_chart_data(coarse_blend(), b.curve),
              "\t 1.4\t 1.3\t 1.0\t 0.7\t 0.4\r\n"
              "\t100.0\t100.0\t 55.0\t 10.0\t  5.0\r\n"
              "\t100.0\t 90.0\t 20.0\t  0.0\t  0.0\r\n"
              "\t100.0\t 93.0\t 46.0\t  8.0\t  2.0\r\n");
}

TEST(BlendTest, CoarseKindWithoutLimitsHasAddend400AndFails)
{
    // Nothing in use: every blend value 0, S = 0, addend 400: 4.00, outside 6 to 8.
    const Blend b = compute_blend(coarse_blend(), {gravel_a, gravel_b, V{}, V{}, 60, 40, "", ""});
    for (const BlendRow& r : b.rows) EXPECT_DOUBLE_EQ(r.passing, 0);
    EXPECT_EQ(b.first.fm_text, "4.00");
    EXPECT_EQ(b.fm_text, "4.00");
    EXPECT_EQ(b.verdict, "불합격");
    EXPECT_EQ(blend_chart_data(coarse_blend(), b.curve), "\r\n\r\n\r\n\r\n");
}

TEST(BlendTest, PassingBoxesReworkTheMassesOnlyWhenSomethingChanged)
{
    const V shown = {100, 96, 80, 60, 30, 10, 2};
    // Leaving the boxes as shown keeps the weighed masses.
    EXPECT_FALSE(passing_entry_changed(shown, 500, shown, 500));
    // A typed passing percentage, or a newly typed sample mass alone, reworks them.
    EXPECT_TRUE(passing_entry_changed(shown, 500, V{100, 96, 80, 61, 30, 10, 2}, 500));
    EXPECT_TRUE(passing_entry_changed(shown, 500, shown, 1000));
    // A difference below the shown decimal is no change.
    EXPECT_FALSE(passing_entry_changed(V{100, 96.04}, 500.02, V{100, 96.0}, 500.0));
}

TEST(BlendTest, CurveGridFollowsTheLogOfTheSieves)
{
    // x = (log 10 - log d) / (log 10 - log 0.15) x 220: 1.25 mm at 0.9031 / 1.8239 x 220 = 108.9.
    const Blend s =
        compute_blend(sand_blend(), {sand_a, sand_b, sand_upper, sand_lower, 70, 30, "잔골재", ""});
    const CurveGeometry gs = blend_geometry(sand_blend(), s);
    ASSERT_TRUE(gs.drawable);
    const V sand_x = {36.3, 72.6, 108.9, 147.4, 183.7, 220.0};
    ASSERT_EQ(gs.grid_x.size(), sand_x.size());
    for (size_t i = 0; i < sand_x.size(); ++i) EXPECT_NEAR(gs.grid_x[i] - 652, sand_x[i], 0.05) << i;
    // Range 100 - 2 = 98 over 170 px; all seven sieves plotted.
    EXPECT_DOUBLE_EQ(gs.span, 98);
    EXPECT_EQ(gs.points.size(), 7u);

    const Blend c =
        compute_blend(coarse_blend(), {gravel_a, gravel_b, k20_upper, k20_lower, 60, 40, "20mm", "20mm"});
    const CurveGeometry gc = blend_geometry(coarse_blend(), c);
    ASSERT_TRUE(gc.drawable);
    const V coarse_x = {13.3, 41.3, 54.6, 80.3, 96.0, 137.3, 178.7, 220.0};
    ASSERT_EQ(gc.grid_x.size(), coarse_x.size());
    for (size_t i = 0; i < coarse_x.size(); ++i) EXPECT_NEAR(gc.grid_x[i] - 652, coarse_x[i], 0.05) << i;
    // Range from the first passing above 0 (25 mm, 100) to the last below it (2.5 mm, 2);
    // points only on the five sieves in use, their grid lines drawn all the same.
    EXPECT_DOUBLE_EQ(gc.span, 98);
    EXPECT_EQ(gc.points.size(), 5u);
}

TEST(BlendTest, NoPassingRangeDrawsNothingAndReadsNothing)
{
    const Blend b =
        compute_blend(sand_blend(), {sand_a, V(8, 0), sand_upper, sand_lower, 70, 30, "잔골재", ""});
    const CurveGeometry g = blend_geometry(sand_blend(), b);
    EXPECT_FALSE(g.drawable);
    EXPECT_FALSE(readout_value(g, 400).has_value());
}

}  // namespace
