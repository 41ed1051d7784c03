#include "calc/spc/generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using namespace kv::spc;

namespace {

// The draws a case names, in order; running out is a fault of the case.
Draw scripted(std::deque<double> u)
{
    return [u]() mutable {
        EXPECT_FALSE(u.empty()) << "more draws than the case scripted";
        if (u.empty()) return 0.0;
        const double v = u.front();
        u.pop_front();
        return v;
    };
}

const FamilyRules& XRS = rules(Family::XRs);
const FamilyRules& XBR = rules(Family::XbarR);

struct DeviationCase {
    const char* name;
    std::vector<double> u;
    std::vector<double> want;
};

class Deviations : public ::testing::TestWithParam<DeviationCase> {};

// Target 24, CV 10 %, X–Rs: b = 24 × 10 / 100 × 3 / 2 = 3.6.
TEST_P(Deviations, ZeroSumByPosition)
{
    const DeviationCase& c = GetParam();
    const std::vector<double> got =
        generator_deviations(Strength, int(c.u.size()), 3.6, scripted({c.u.begin(), c.u.end()}));
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(Generator, Deviations,
                         ::testing::Values(
                             // d = ROUND(0.5 × 3.6, 1) = 1.8, stored −1.8; S = −1.8, M = 1: raised by 1.8.
                             DeviationCase{"one", {0.5}, {0.0}},
                             // d 1.8, 0.9, both negative; S = −2.7, M = 2: each raised by 1.35.
                             DeviationCase{"two", {0.5, 0.25}, {-0.45, 0.45}},
                             // −1.8, −0.9, +2.7 (row 3 positive): S = 0, nothing changes.
                             DeviationCase{"three", {0.5, 0.25, 0.75}, {-1.8, -0.9, 2.7}},
                             // d 0, 1.8, 0.9: −0, −1.8, +0.9; S = −0.9, M = 2 by position, so the −1.8 alone
                             // is raised by 0.45 and the row of d 0 keeps 0.
                             DeviationCase{"zero keeps no share", {0.0, 0.5, 0.25}, {0.0, -1.35, 0.9}},
                             // +: row 3 d 3.6 (u 1 − ε), rows 1, 2 d 0: S = 3.6, P = 1, so row 3 drops to 0.
                             DeviationCase{"positive sum", {0.0, 0.0, 0.99999}, {0.0, 0.0, 0.0}}),
                         [](const auto& i) {
                             std::string s = i.param.name;
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

TEST(Generator, BoundsOfTheFamilies)
{
    // X–Rs: 24 × 10 / 100 × 3 / 2 = 3.6. X̄–R: 24 × 10 × 3 / 100 / 1.023 = 7.038.
    EXPECT_NEAR(*generator_bound(XRS, 24, 10, 0), 3.6, 1e-9);
    EXPECT_NEAR(*generator_bound(XBR, 24, 10, 1.023), 7.038, 1e-3);
    // X̄–R without its coefficient has no bound: refused, nothing generated.
    EXPECT_FALSE(generator_bound(XBR, 24, 10, 0));
    const Generation g = generate_series(XBR, Strength, 24, 10, 5, 0, scripted({}));
    EXPECT_FALSE(g.ok);
    EXPECT_FALSE(g.message.isEmpty());
    EXPECT_TRUE(g.rows.empty());
}

TEST(Generator, LoadRounding)
{
    // L = ROUND(x × 0.7853975, 1), back as ROUND(L / 0.7853975, 1).
    EXPECT_DOUBLE_EQ(load_rounded(30.0), 30.0);  // L 23.6 → 30.048
    EXPECT_DOUBLE_EQ(load_rounded(27.3), 27.2);  // L 21.4 → 27.247
    EXPECT_DOUBLE_EQ(load_rounded(24.0), 23.9);  // L 18.8 → 23.937
    EXPECT_DOUBLE_EQ(load_rounded(22.5), 22.5);  // L 17.7 → 22.536
}

TEST(Generator, MeansOfTheFamilies)
{
    // X̄–R slump: 12.0, 11.5, 12.5 give 12.0; 12.0, 12.5, 12.5 give 12.33, cut down to 12.0;
    // X–Rs rounds it to 12.3.
    EXPECT_DOUBLE_EQ(generated_mean(XBR, Slump, {12.0, 11.5, 12.5}), 12.0);
    EXPECT_DOUBLE_EQ(generated_mean(XBR, Slump, {12.0, 12.5, 12.5}), 12.0);
    EXPECT_DOUBLE_EQ(generated_mean(XRS, Slump, {12.0, 12.5, 12.5}), 12.3);
    EXPECT_DOUBLE_EQ(generated_mean(XRS, Fineness, {2.81, 2.9, 2.84}), 2.85);  // 8.55 / 3
}

TEST(Generator, XrsStrengthSeriesOfOne)
{
    // Deviation u 0.5 → 0 after the zero sum; k = INT(0 × 15) = 0 (even); r = ROUND(0.5, 1).
    // m = 24: 24 + 0.125 → 24.1, 24.1, 24 − 0.25 → 23.8; through the load 24.1 and 23.8;
    // XXAVE = 72.0 / 3 = 24.0.
    const Generation g = generate_series(XRS, Strength, 24, 10, 1, 0, scripted({0.5, 0.0, 0.5}));
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(g.rows[0].ss[0], 24.1);
    EXPECT_DOUBLE_EQ(g.rows[0].ss[1], 24.1);
    EXPECT_DOUBLE_EQ(g.rows[0].ss[2], 23.8);
    EXPECT_DOUBLE_EQ(g.rows[0].xxave, 24.0);
}

TEST(Generator, XbarStrengthFallbackThroughTheLoad)
{
    // b = 7.038: d1 = ROUND(0.9 × 7.038, 1) = 6.3, d2 = 0 → −6.3, −0; S = −6.3, M = 2:
    // row 1 δ = −3.15, row 2 keeps 0.
    // Row 1: m = 24 − 1.575 = 22.425; k 0, r 0: first reading 25.575 lies 3.15 from m →
    // fallback u 0.5, v 1.5: 20.925, 21.425, 23.925 → load 16.4, 16.8, 18.8 → 20.9, 21.4,
    // 23.9; XXAVE = 66.2 / 3 = 22.1.
    // Row 2: m = 24, no spread: 24.0 three times → 23.9 through the load.
    const Generation g =
        generate_series(XBR, Strength, 24, 10, 2, 1.023, scripted({0.9, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0}));
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.rows.size(), 2u);
    EXPECT_NEAR(g.deviations[0], -3.15, 1e-9);
    const std::array<double, 3> first{20.9, 21.4, 23.9};
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(g.rows[0].ss[size_t(i)], first[size_t(i)]) << i;
    EXPECT_DOUBLE_EQ(g.rows[0].xxave, 22.1);
    for (double x : g.rows[1].ss) EXPECT_DOUBLE_EQ(x, 23.9);
    EXPECT_DOUBLE_EQ(g.rows[1].xxave, 23.9);
}

TEST(Generator, CapacityAndTheSameRowsFromTheSameSource)
{
    std::mt19937 a(7), b(7);
    std::uniform_real_distribution<double> u(0, 1);
    const Generation one = generate_series(XRS, Slump, 120, 5, 700, 0, [&] { return u(a); });
    const Generation two = generate_series(XRS, Slump, 120, 5, 700, 0, [&] { return u(b); });
    ASSERT_TRUE(one.ok);
    ASSERT_EQ(one.rows.size(), 700u);
    for (size_t i = 0; i < one.rows.size(); ++i) {
        EXPECT_EQ(one.rows[i].ss, two.rows[i].ss);
        EXPECT_EQ(one.rows[i].xxave, two.rows[i].xxave);
    }
    // One more than the chart holds is refused before any draw.
    const Generation over = generate_series(XRS, Slump, 120, 5, 701, 0, scripted({}));
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.message.contains(QStringLiteral("700")));
    EXPECT_TRUE(over.rows.empty());
}

struct EditCase {
    const char* name;
    int kind;
    double v;
    std::vector<double> u;
    std::array<double, 3> ss;
    double xxave;
};

class EditPoint : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditPoint, ReadingsAroundTheClick)
{
    const EditCase& c = GetParam();
    const GeneratedRow got = edit_point(c.kind, c.v, scripted({c.u.begin(), c.u.end()}));
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(got.ss[size_t(i)], c.ss[size_t(i)]) << i;
    EXPECT_DOUBLE_EQ(got.xxave, c.xxave);
}

INSTANTIATE_TEST_SUITE_P(Generator, EditPoint,
                         ::testing::Values(
                             // k1 = INT(0.35 × 20) = 7 (odd, not of 3), k2 0, r 0: 4.5 + 7, 4.5, 4.5 − 7.
                             EditCase{"air_k1_7", Air, 4.5, {0.35, 0.0, 0.0}, {11.5, 4.5, -2.5}, 4.5},
                             // k1 0, k2 3, r INT(5.5) = 5: 25 − 3 + 1.25 = 23.25 → 23.3 → 23; 29.25 → 29.3 →
                             // 29; 25 − 2.5 = 22.5 → 23 (whole numbers); M = 75 / 3 = 25.
                             EditCase{"strength_whole", Strength, 25.0, {0.0, 0.3, 0.55}, {23, 29, 23}, 25},
                             // k1 0, k2 1, r 0.3: 11.075 → 11.1 → 11.0; 13.075 → 13.1 → 13.0; 11.85 → 11.9
                             // → 11.5; M = 35.5 / 3 = 11.83, cut down to 11.5.
                             EditCase{
                                 "slump_half_steps", Slump, 12.0, {0.0, 0.1, 0.3}, {11.0, 13.0, 11.5}, 11.5},
                             // k1 = 19 (odd): 4.5 + 19 lies beyond 10 → fallback u 0.5, w 7: −1.5, 2.5, 12.5.
                             EditCase{"fallback", Air, 4.5, {0.96, 0.0, 0.0, 0.5}, {-1.5, 2.5, 12.5}, 4.5}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Generator, PickingAPoint)
{
    // 9 points: step 780 / 8 = 97.5; max 26, min 22: sy = 140 / 8 = 17.5.
    const auto g = generator_geometry(9, 24, 26, 22);
    ASSERT_TRUE(g);
    // Halfway between point 4 (x 302.5) and point 5 (x 400): (351.25 − 10) / 97.5 = 3.5 → 5.
    const PickedPoint p = pick_point(*g, 351.25, 80 - 17.5);
    EXPECT_EQ(p.point, 5);
    EXPECT_DOUBLE_EQ(p.value, 25.0);  // one unit above the centre line
    // No scale: a single point, or every point equal.
    EXPECT_FALSE(generator_geometry(1, 24, 24, 24));
    EXPECT_FALSE(generator_geometry(5, 24, 24, 24));
}

TEST(Generator, WorkbookCells)
{
    // 24, 25, 23: Σ 72.000, X̄ 24.000, s = √(2/3) = 0.8165 → 0.816; MR 1.0, 2.0: Σ 3.000,
    // mean 3.0 / 2 = 1.500.
    const SheetCells c = sheet_cells({24.0, 25.0, 23.0});
    EXPECT_DOUBLE_EQ(*c.h1, 0.816);
    EXPECT_DOUBLE_EQ(*c.h2, 72.0);
    EXPECT_DOUBLE_EQ(*c.h3, 24.0);
    EXPECT_DOUBLE_EQ(*c.h4, 1.5);
    EXPECT_DOUBLE_EQ(*c.h5, 3.0);
    // One value has no moving range; none has nothing.
    const SheetCells one = sheet_cells({24.0});
    EXPECT_DOUBLE_EQ(*one.h1, 0.0);
    EXPECT_FALSE(one.h4);
    EXPECT_FALSE(one.h5);
    // Moving ranges of binary-noisy values are summed unrounded: 0.1, 0.3, 0.6 give 0.2 + 0.3.
    EXPECT_DOUBLE_EQ(*sheet_cells({0.1, 0.3, 0.6}).h5, 0.5);
    const SheetCells none = sheet_cells({});
    EXPECT_FALSE(none.h1 || none.h2 || none.h3 || none.h4 || none.h5);
}

}  // namespace
