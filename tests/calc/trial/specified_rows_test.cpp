#include "calc/trial/specified_rows.h"

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "calc/trial/trial_fixture.h"

namespace kv::trial {
namespace {

// The tables of the fixture's number with no trial typed: KS/KC 48/176 (20 mm), 46/175 (25),
// 46/178 (40); W/C 62.4, 56.7, 56.7; water rule 55 %, 1.5 kg above, 2.0 kg below.
SpecifiedInput input()
{
    SpecifiedInput in;
    in.trials = compute_trials(test::trial_input());
    in.basis = test::basis();
    in.wwb = {55, 1.5, 2.0};
    in.premiums = test::premiums();
    in.shares = test::shares();
    in.sand_shares = {50, 30, 20, 0};
    // 25 mm strengths at C/W 1.499, 1.764, 2.141 (W/C 66.7, 56.7, 46.7); the 36.7 level untyped.
    in.strength[1] = {18.0, 24.0, 31.0, std::nullopt};
    return in;
}

TEST(ThresholdRule, TheWorkedExample)
{
    // Base point (50, 42, 180), WWB (55, 1.5, 2.0), MUL 1: St = round(42 + 5/5) = 43; 55 > 50,
    // so Wh = round(180 + (42 − 43) × 2.0) = 178. A level of 60 at S/A 44: round(178 + 1.5) =
    // 180 (179.5, away from zero); a level of 45 at S/A 41: 178 + 2 × 2.0 = 182.
    const WaterRule w{55, 1.5, 2.0};
    const ThresholdPoint p = threshold_point(w, 1.0, 50, 42, 180);
    EXPECT_EQ(p.st, 43);
    EXPECT_EQ(p.wh, 178);
    EXPECT_EQ(threshold_water(w, p, 44, 60), 180);
    EXPECT_EQ(threshold_water(w, p, 41, 45), 182);
    // The threshold W/C equal to the base W/C: the threshold point is the base point.
    const ThresholdPoint same = threshold_point(w, 1.0, 55, 42, 180);
    EXPECT_EQ(same.st, 42);
    EXPECT_EQ(same.wh, 180);
}

struct LineCase {
    const char* name;
    std::array<Num, 4> cw, y;
    Num a, b;
    const char* caption;
};

// x 1.499, 1.764, 2.141; y 18, 24, 31: Σx 5.404, Σy 73, Σx² 9.942578, Σxy 135.689;
// n Σx² − (Σx)² = 29.827734 − 29.203216 = 0.624518
// A = (9.942578 × 73 − 5.404 × 135.689) / 0.624518 = −7.455162 / 0.624518 = −11.937 → −11.94
// B = (407.067 − 394.492) / 0.624518 = 20.1355 → 20.14
const LineCase kLines[] = {
    {"TwoPoints",
     {1.5, 2.0, std::nullopt, std::nullopt},
     {20.0, 30.0, std::nullopt, std::nullopt},
     -10,
     20,
     " 20mm : F = -10.00 +  20.00 C/W"},
    {"ThreeOfFour",
     {1.499, 1.764, 2.141, 2.725},
     {18.0, 24.0, 31.0, std::nullopt},
     -11.94,
     20.14,
     " 20mm : F = -11.94 +  20.14 C/W"},
    // A strength of 0 is left out as an untyped one.
    {"ZeroLeftOut",
     {1.499, 1.764, 2.141, 2.725},
     {18.0, 24.0, 31.0, 0.0},
     -11.94,
     20.14,
     " 20mm : F = -11.94 +  20.14 C/W"},
    {"OnePointNoLine",
     {1.5, 2.0, 2.5, 3.0},
     {20.0, std::nullopt, std::nullopt, std::nullopt},
     std::nullopt,
     std::nullopt,
     ""},
    {"EqualCwNoLine",
     {2.0, 2.0, std::nullopt, std::nullopt},
     {20.0, 30.0, std::nullopt, std::nullopt},
     std::nullopt,
     std::nullopt,
     ""},
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, LeastSquaresOverTheTypedLevels)
{
    const LineCase& c = GetParam();
    const StrengthLine l = fit_line(c.cw, c.y);
    EXPECT_EQ(l.a, c.a);
    EXPECT_EQ(l.b, c.b);
    EXPECT_EQ(line_caption(0, l), QString::fromUtf8(c.caption));
}

INSTANTIATE_TEST_SUITE_P(Cases, Lines, ::testing::ValuesIn(kLines),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SpecifiedTables, SeriesAndLevels)
{
    SpecifiedInput in = input();
    const SpecifiedResult r = compute_specified(in);
    // Slump series of 25 mm (KS 46, KC 175): +4 cm: round(175 × 1.048) = round(183.4) = 183;
    // S/A round(46 + 4 × 1.0) = 50; its water round(183.4 + 4 × 1.5) = round(189.4) = 189.
    EXPECT_EQ(r.slump[0].water, 175);
    EXPECT_EQ(r.slump[1].water, 183);
    EXPECT_EQ(r.slump[1].sa, 50);
    EXPECT_EQ(r.slump[1].water_sa, 189);
    // +10 cm: round(175 × 1.12) = 196; S/A 56; round(196 + 10 × 1.5) = 211.
    EXPECT_EQ(r.slump[3].water, 196);
    EXPECT_EQ(r.slump[3].water_sa, 211);
    // W/C series around 56.7: the first level 41.7 takes S/A round(46 − 15/5) = 43 and, from the
    // threshold point (St round(46 − 0.34) = 46, Wh 175), below 55: round(175 + 3 × 2.0) = 181.
    EXPECT_DOUBLE_EQ(*r.series[0].wc, 41.7);
    EXPECT_EQ(r.series[0].sa, 43);
    EXPECT_EQ(r.series[0].water, 181);
    // 66.7: S/A round(46 + 2) = 48; above: round(175 + 2 × 1.5) = 178.
    EXPECT_EQ(r.series[5].sa, 48);
    EXPECT_EQ(r.series[5].water, 178);
    // Levels of 20 mm (W/C 62.4, KS 48, KC 176, from the 40 mm W/C 56.7): 72.4 → S/A
    // round(48 + 15.7/5) = round(51.14) = 51; threshold point St = round(48 − 0.34) = 48,
    // Wh = round(176 + 0) = 176 (55 ≤ 56.7); water round(176 + 3 × 1.5) = round(180.5) = 181.
    EXPECT_DOUBLE_EQ(*r.levels[0].wc[0], 72.4);
    EXPECT_EQ(r.levels[0].sa[0], 51);
    EXPECT_EQ(r.levels[0].water[0], 181);
    EXPECT_EQ(r.levels[0].cw[0], 1.381);  // 100 / 72.4 = 1.38122
    // The 25 mm line through the three typed levels.
    EXPECT_EQ(r.lines[1].a, -11.94);
    EXPECT_EQ(r.lines[1].b, 20.14);
    EXPECT_EQ(r.lines[1].caption, QStringLiteral(" 25mm : F = -11.94 +  20.14 C/W"));
    // 20 and 40 mm have no strengths: no line, and the screen is told so.
    EXPECT_FALSE(r.lines[0].a);
    EXPECT_EQ(r.problems.size(), 2);
}

// The 25 mm row at 24 MPa, slump 150 mm, three sands 50/30/20:
//   base point (56.7, 46, 175); threshold point St = round(46 − 1.7/5) = 46, Wh = 175
//   fcr 29.4, F 29.4; standard W/C 56.7; specified W/C round(20.14 / (29.4 + 11.94) × 100, 1) =
//   round(48.718) = 48.7
//   dP = round((48.7 − 55)/5 × 1, 1) = −1.3; PS = round(46 − 1.3) = 45; dL = round(3 × 1.0, 1) = 3.0;
//   S/A = 48; dS = 3
//   P = round(175 + 1 × 1.5) = round(176.5) = 177 (55 ≤ 56.7: above);
//   Wt = round(177 + round(177 × 3 × 1.2/100, 1) 6.4 + round(3 × 1.5, 1) 4.5) = 188, + WBBW 2.0 = 190
//   B0 = round(190 / 48.7 × 100) = round(390.14) = 390; C2 round(78) = 78; C3 39; C1 273
//   A1 = round(390 × 1.0/100 × 1.0, 2) = 3.90; A2 = round(390 × 0.5/100 × 2.0, 2) = 3.90
//   W2 = round(190 × 0.3) = 57; W1 133
//   V = 1000 − 45 − 190 − 273/3.15 − 78/2.90 − 39/2.60 = 1000 − 45 − 190 − 86.667 − 26.897 − 15 = 636.437
//   sand = round(636.437 × 48 × 2.60/100) = round(794.27) = 794: 397, 238.2, 158.8
//   G25 = round(636.437 × 52 × 2.65/100) = round(877.01) = 877
//   unit mass 397 + 238.2 + 158.8 + 877 + 190 + 390 = 2251
TEST(SpecifiedTables, OneRowWithThreeSands)
{
    SpecifiedInput in = input();
    in.rows = {{2105, "25", 24, 150}};
    const SpecifiedResult r = compute_specified(in);
    ASSERT_EQ(r.rows.size(), 1);
    ASSERT_TRUE(r.rows[0]) << r.problems.join('\n').toStdString();
    const SpecifiedRow& o = *r.rows[0];
    EXPECT_EQ(o.type, QStringLiteral("25-  24-150"));
    EXPECT_EQ(o.fcr, 29.4);
    EXPECT_EQ(o.w2, 56.7);
    EXPECT_EQ(o.wc, 48.7);
    EXPECT_EQ(o.dp, -1.3);
    EXPECT_EQ(o.ps, 45);
    EXPECT_EQ(o.sa, 48);
    EXPECT_EQ(o.p, 177);
    EXPECT_EQ(o.water, 190);
    EXPECT_EQ(o.b0, 390);
    EXPECT_EQ(o.b2, 78);
    EXPECT_EQ(o.b3, 39);
    EXPECT_EQ(o.c1, 273);
    EXPECT_EQ(o.admixture[0], 3.9);
    EXPECT_EQ(o.admixture[1], 3.9);
    EXPECT_EQ(o.admixture[2], 0);
    EXPECT_EQ(o.dilution[1], 2.0);
    EXPECT_EQ(o.w2water, 57);
    EXPECT_EQ(o.w1, 133);
    EXPECT_NEAR(o.volume, 636.4368, 1e-4);
    EXPECT_DOUBLE_EQ(o.sand[0], 397);
    EXPECT_DOUBLE_EQ(o.sand[1], 238.2);
    EXPECT_DOUBLE_EQ(o.sand[2], 158.8);
    EXPECT_EQ(o.g25, 877);
    EXPECT_EQ(o.g20, 0);
    EXPECT_EQ(o.g40, 0);
    EXPECT_DOUBLE_EQ(o.unit_mass, 2251);
    EXPECT_EQ(o.p2, 20);
    EXPECT_EQ(o.s, 3);
}

TEST(SpecifiedTables, SlumpInCmGravelSlotsAndOtherSizes)
{
    SpecifiedInput in = input();
    in.strength[0] = {18.0, 24.0, 31.0, std::nullopt};  // a 20 mm line as well
    in.basis.CSY = 40;
    in.strength[2] = {18.0, 24.0, 31.0, std::nullopt};
    in.rows = {{1, "25", 24, 15}, {2, "19", 21, 80}, {3, "40", 24, 150}};
    const SpecifiedResult r = compute_specified(in);
    ASSERT_TRUE(r.rows[0] && r.rows[1] && r.rows[2]) << r.problems.join('\n').toStdString();
    // 15 is a slump in cm: stored as 150 and computed with 15 cm, as the 150 mm row above.
    EXPECT_EQ(r.rows[0]->slmp, 150);
    EXPECT_EQ(r.rows[0]->water, 190);
    // A 19 mm row takes the 20 mm line and its gravel goes to G25 at the 25 mm density; 80 mm
    // prints as 80 in the type text.
    EXPECT_EQ(r.rows[1]->line, 0);
    EXPECT_GT(r.rows[1]->g25, 0);
    EXPECT_EQ(r.rows[1]->g20, 0);
    EXPECT_EQ(r.rows[1]->type, QStringLiteral("19-  21- 80"));
    // 40 mm with CSY 40: 60 % of the gravel volume at 2.64 in G40, 40 % at 2.65 in G25.
    const SpecifiedRow& g = *r.rows[2];
    const double coarse = g.volume * (100 - g.sa) / 100;
    EXPECT_EQ(g.g40, round_half_away(coarse * 2.64 * 0.6, 0));
    EXPECT_EQ(g.g25, round_half_away(coarse * 2.65 * 0.4, 0));
}

TEST(SpecifiedTables, RowsThatCannotBeComputedAreNotWritten)
{
    SpecifiedInput in = input();
    in.rows = {{1, "20", 21, 150}, {2, "25", 35, 150}, {3, "25", 24, 150}};
    in.premiums << PremiumRow{25, 30, 40, 1.1, 0};  // 35 MPa: deviation 0
    const SpecifiedResult r = compute_specified(in);
    EXPECT_FALSE(r.rows[0]);  // no 20 mm line
    EXPECT_FALSE(r.rows[1]);  // deviation 0
    EXPECT_TRUE(r.rows[2]);
    const QString all = r.problems.join('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("코드 1 (20-  21-150): 20mm 직선식이 없습니다")));
    EXPECT_TRUE(all.contains(QStringLiteral("코드 2 (25-  35-150)")));
}

TEST(SpecifiedTables, SandSharesNotAddingUpTo100AreRefused)
{
    SpecifiedInput in = input();
    in.rows = {{3, "25", 24, 150}};
    in.sand_shares = {50, 30, 10, 0};
    SpecifiedResult r = compute_specified(in);
    EXPECT_TRUE(r.sand_refused);
    EXPECT_FALSE(r.rows[0]);
    EXPECT_TRUE(r.problems.join('\n').contains(QStringLiteral("S1 50 + S2 30 + S3 10 = 90%")));
    // A share of sand 4 has nowhere to go in the specified mix.
    in.sand_shares = {50, 30, 10, 10};
    r = compute_specified(in);
    EXPECT_TRUE(r.sand_refused);
    EXPECT_TRUE(r.problems.join('\n').contains(QStringLiteral("모래4 점유율 10%")));
}

}  // namespace
}  // namespace kv::trial
