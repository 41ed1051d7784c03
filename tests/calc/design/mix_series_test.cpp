#include "calc/design/mix_series.h"

#include <gtest/gtest.h>

#include <deque>

namespace kv {
namespace {

using design::Num;

design::Random scripted(std::deque<double> values)
{
    return [values]() mutable {
        const double v = values.front();
        values.pop_front();
        return v;
    };
}

// Trial batches: W/B 46.96; batch 3 with air 4.5, slump 150, water 190, S/A 46; batch
// volume 30 L; k_WS 1 point of S/A and k_SA 1.5 kg of water per step; the materials of the
// masses test (cement 3.15, gravel 2.65, sand 2.6, second binder 2.2 at 20 %).
design::SeriesInput series_input()
{
    design::SeriesInput in;
    in.w0 = 46.96;
    in.ar = {4.0, 4.2, 4.5};
    in.wa = {180, 193, 190};
    in.sa = {45.0, 44.5, 46.0};
    in.sl = {80, 165, 150};
    in.batch_volume = 30;
    in.k = {1.2, 1.5, -3, -0.75, 1.0};
    in.air_volume = 4.5;
    in.dosage = 1.0;
    in.m = {3.15, 2.65, 2.6, 2.2, 20, 1.0};
    return in;
}

// Centre int(46.96) = 46: W/B 41, 46, 51; S/A 46 + 1, 46, 46 − 1; water 190 − 1.5, 190, 190 + 1.5.
// Mix 2 per m³ is the masses test's (cement 330.43, second 82.61, sand 744.57, coarse 890.87,
// admixture 3.3043); per trial batch × 0.03: cement [9.9129]₂ = 9.91, second [2.4783]₂ = 2.48,
// sand [22.3371]₂ = 22.34, water 5.7, admixture [9.9129]₂ / 100 = 0.0991.
// B/W: [100 / 41]₁ = 2.4, [100 / 46]₁ = 2.2, [100 / 51]₁ = 2.0.
TEST(NewNasaSeries, ThreeMixesFivePointsApartAroundTheCentre)
{
    const design::SeriesResult r = design::mix_series(series_input());
    ASSERT_TRUE(r.ok) << r.notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(r.centre.value(), 46);
    const double wc[] = {41, 46, 51}, sa[] = {47, 46, 45}, wa[] = {188.5, 190, 191.5}, bw[] = {2.4, 2.2, 2.0};
    for (size_t x = 0; x < 3; ++x) {
        EXPECT_DOUBLE_EQ(r.mix[x].wc.value(), wc[x]);
        EXPECT_DOUBLE_EQ(r.mix[x].sa.value(), sa[x]);
        EXPECT_DOUBLE_EQ(r.mix[x].wa.value(), wa[x]);
        EXPECT_DOUBLE_EQ(r.mix[x].bw.value(), bw[x]);
        // Without a draw the rows per m³ take batch 3's air and slump.
        EXPECT_DOUBLE_EQ(r.mix[x].air.value(), 4.5);
        EXPECT_DOUBLE_EQ(r.mix[x].slump.value(), 150);
    }
    const design::SeriesMix& m2 = r.mix[1];
    EXPECT_NEAR(m2.per_m3.cement.value(), 330.43, 1e-9);
    EXPECT_DOUBLE_EQ(m2.per_m3.sand.value(), 744.57);
    EXPECT_DOUBLE_EQ(m2.b_cement.value(), 9.91);
    EXPECT_DOUBLE_EQ(m2.b_second.value(), 2.48);
    EXPECT_DOUBLE_EQ(m2.b_sand.value(), 22.34);
    EXPECT_NEAR(m2.b_water.value(), 5.7, 1e-12);
    EXPECT_NEAR(m2.b_admixture.value(), 0.0991, 1e-12);
}

// A kept centre (drawn before, or under typed strengths) stays; a draw makes a new one:
// an even integer adds k, an odd one subtracts it, so 46.96 gives 44 to 48.
TEST(NewNasaSeries, TheCentreIsKeptOrDrawn)
{
    design::SeriesInput in = series_input();
    in.centre = 47;
    EXPECT_DOUBLE_EQ(design::mix_series(in).mix[0].wc.value(), 42);

    // 0.002 × 1000 = 2 (even), 0.9 × 3 = 2.7 → k 2: centre 48; then u and u′ of each mix.
    const design::SeriesDraw up = design::draw_series(scripted({0.002, 0.9, 0.5, 0.1, 0, 0, 1 - 1e-9, 0.5}));
    EXPECT_TRUE(up.even);
    EXPECT_EQ(up.k, 2);
    const design::SeriesResult r = design::mix_series(series_input(), up);
    EXPECT_DOUBLE_EQ(r.centre.value(), 48);
    EXPECT_DOUBLE_EQ(r.mix[0].air.value(), 4.65);     // 4.5 + 0.3 × 0.5
    EXPECT_DOUBLE_EQ(r.mix[0].slump.value(), 150.3);  // 150 + 3 × 0.1
    EXPECT_DOUBLE_EQ(r.mix[1].air.value(), 4.5);

    const design::SeriesDraw down = design::draw_series(scripted({0.001, 0.5, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(down.even);
    EXPECT_EQ(down.k, 1);
    EXPECT_DOUBLE_EQ(design::mix_series(series_input(), down).centre.value(), 45);

    // A generated series keeps its stored air and slump when it is recomputed without a draw.
    in = series_input();
    in.generated = true;
    in.centre = 48;
    in.row_air = {4.65, 4.6, 4.7};
    in.row_slump = {150.3, 151, 152};
    const design::SeriesResult kept = design::mix_series(in);
    EXPECT_DOUBLE_EQ(kept.mix[2].air.value(), 4.7);
    EXPECT_DOUBLE_EQ(kept.mix[2].slump.value(), 152);
}

TEST(NewNasaSeries, NoSeriesWithoutTheTrialBatchWb)
{
    design::SeriesInput in = series_input();
    in.w0 = Num::blank();
    const design::SeriesResult r = design::mix_series(in);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.notes.isEmpty());
}

// a −13.5, b 21.6, W/B 46: a + b × 100 / 46 = −13.5 + 46.9565… = 33.4565…
TEST(NewNasaSeries, GeneratedStrengthsScatterAroundTheFormula)
{
    // Spread 0: the three strengths and their mean are the formula's.
    const design::GeneratedStrengths flat =
        design::generate_strengths(-13.5, 21.6, 0, 46, scripted({0.5, 0.3, 0.25, 0.75}));
    for (const Num& v : flat.s) EXPECT_NEAR(v.value(), 33.45652, 1e-5);
    EXPECT_DOUBLE_EQ(flat.mean.value(), 33.5);

    // Spread 2, u 0.5: m = 34.4565…; digit 3: s1 = [m − 2 × 0.25]₅ = 33.95652,
    // s2 = [m + 2 × 0.75]₅ = 35.95652, s3 = 3m − (s1 + s2) = 33.45652…
    const design::GeneratedStrengths a =
        design::generate_strengths(-13.5, 21.6, 2, 46, scripted({0.5, 0.3, 0.25, 0.75}));
    EXPECT_DOUBLE_EQ(a.s[0].value(), 33.95652);
    EXPECT_DOUBLE_EQ(a.s[1].value(), 35.95652);
    EXPECT_NEAR(a.s[2].value(), 33.45652, 1e-5);
    EXPECT_DOUBLE_EQ(a.mean.value(), 34.5);
    // digit 1: s1 = [m + 0.5]₅ = 34.95652, s3 = [m − 1.5]₅ = 32.95652, s2 = 3m − (s1 + s3)
    const design::GeneratedStrengths b =
        design::generate_strengths(-13.5, 21.6, 2, 46, scripted({0.5, 0.1, 0.25, 0.75}));
    EXPECT_DOUBLE_EQ(b.s[0].value(), 34.95652);
    EXPECT_DOUBLE_EQ(b.s[2].value(), 32.95652);
    EXPECT_NEAR(b.s[1].value(), 35.45652, 1e-5);
    // No W/B: no strengths.
    EXPECT_FALSE(design::generate_strengths(-13.5, 21.6, 2, 0, scripted({0.5, 0.1, 0.25, 0.75})).mean.ok());
}

design::RegressionInput line_input()
{
    design::RegressionInput in;
    in.strengths = {{{38.0, 38.0, 38.0}, {33.0, 33.0, 33.0}, {28.5, 28.5, 28.5}}};
    in.wb = {41, 46, 51};
    in.target_strength = 32.5;
    in.target_wb = 46.96;
    in.row_target_wb = 46.96;
    return in;
}

// Means 38.0, 33.0, 28.5 at W/B 41, 46, 51: x = 100 / WC of rows 1–3 (51, 46, 41) =
// 1.960784, 2.173913, 2.439024; Σx = 6.573722, Σy = 99.5, Σx² = 14.519413, Σxy = 220.304410;
// K = 3 × 14.519413 − 6.573722² = 0.344421; A = (14.519413 × 99.5 − 6.573722 × 220.304410) / K
// = −10.273… → −10.3; B = (3 × 220.304410 − 6.573722 × 99.5) / K = 19.824… → 19.8;
// BW = (32.5 + 10.3) / 19.8 = 2.1616…, W/B_opt = [46.2617]₁ = 46.3.
TEST(NewNasaSeries, RegressionGivesTheLineAndTheOptimumWb)
{
    const design::Regression r = design::regression(line_input());
    ASSERT_TRUE(r.ok) << r.notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(r.sx, 6.573722, 1e-6);
    EXPECT_NEAR(r.sxx, 14.519413, 1e-6);
    EXPECT_NEAR(r.sxy, 220.304410, 1e-6);
    EXPECT_DOUBLE_EQ(r.A.value(), -10.3);
    EXPECT_DOUBLE_EQ(r.B.value(), 19.8);
    EXPECT_NEAR(r.BW.value(), 2.161616, 1e-6);
    EXPECT_DOUBLE_EQ(r.WB_opt.value(), 46.3);
    // Chart rows: the mixes in reverse order, then the target with the optimum B/W.
    EXPECT_DOUBLE_EQ(r.rows[0].WC.value(), 51);
    EXPECT_DOUBLE_EQ(r.rows[0].RR.value(), 28.5);
    EXPECT_NEAR(r.rows[0].CW.value(), 1.960784, 1e-6);
    EXPECT_EQ(r.rows[0].GR_CHK, 1);
    EXPECT_DOUBLE_EQ(r.rows[2].WC.value(), 41);
    EXPECT_DOUBLE_EQ(r.rows[3].WC.value(), 46.96);
    EXPECT_DOUBLE_EQ(r.rows[3].RR.value(), 32.5);
    EXPECT_EQ(r.rows[3].GR_CHK, 0);
    EXPECT_EQ(r.rows[3].목표WC, 1);
    EXPECT_NEAR(r.rows[3].CW.value(), 2.161616, 1e-6);
    ASSERT_EQ(r.msg.size(), 6);
    EXPECT_EQ(r.msg[0], QStringLiteral("Fcr =   -10.3 +  19.8  B/W"));
    EXPECT_EQ(r.msg[1], QStringLiteral("최적 W/B =     46.3%,  B/W = 2.162"));
    EXPECT_EQ(r.msg[4], QStringLiteral("Xi=6.574,  Yi = 99.5,  Xi x Xi =14.5194130,  Xi x Yi =220.304410"));
    EXPECT_EQ(r.msg[5], QStringLiteral("A =   -10.3, B=    19.8"));
}

// The stored target W/B within 0.1 of the optimum: BW = [100 / 46.3]₃ = 2.160 and W/B_opt =
// [100 / 2.160]₁ = [46.296]₁ = 46.3.
TEST(NewNasaSeries, RegressionSettlesAnOptimumNearTheTarget)
{
    design::RegressionInput in = line_input();
    in.row_target_wb = 46.25;
    const design::Regression r = design::regression(in);
    EXPECT_DOUBLE_EQ(r.BW.value(), 2.160);
    EXPECT_DOUBLE_EQ(r.WB_opt.value(), 46.3);
}

TEST(NewNasaSeries, RegressionWithoutItsInputs)
{
    design::RegressionInput in = line_input();
    in.target_wb = 0;  // nothing happens
    EXPECT_FALSE(design::regression(in).ran);

    in = line_input();
    in.wb = {46, 46, 46};  // K = 0
    design::Regression r = design::regression(in);
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.A.ok());
    EXPECT_FALSE(r.notes.isEmpty());

    in = line_input();
    in.strengths[1][2] = Num::blank();  // a strength never measured
    r = design::regression(in);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.mean[1].ok());
    EXPECT_FALSE(r.rows[1].RR.ok());

    in = line_input();
    in.strengths = {{{30, 30, 30}, {30, 30, 30}, {30, 30, 30}}};  // B = 0
    r = design::regression(in);
    EXPECT_FALSE(r.ok);
    EXPECT_DOUBLE_EQ(r.B.value(), 0);
    EXPECT_FALSE(r.WB_opt.ok());
}

// Water 180 at W/B 45, S/A 45, second binder 20 %, admixture 1.0 % of the cement:
//   binder [400]₀ = 400, second [80]₀ = 80, cement 320;
//   V = 1000 − (80 / 2.2 + 320 / 3.15 + 45 + 180) = 1000 − (36.3636 + 101.5873 + 225) = 637.0491;
//   sand = [637.0491 × 0.45 × 2.6]₂ = 745.35; coarse = [637.0491 × 0.55 × 2.65]₀ = [928.52]₀ = 928;
//   admixture [320 × 1.0]₀ = 320, A1 = [3.2]₂ = 3.20
TEST(NewNasaSeries, FinalMixTakesTheSecondBinderOutOfTheBinder)
{
    const design::SeriesFinalMix f = design::final_mix(45, 45, 180, 4.5, {3.15, 2.65, 2.6, 2.2, 20, 1.0});
    ASSERT_TRUE(f.ok);
    EXPECT_DOUBLE_EQ(f.binder.value(), 400);
    EXPECT_DOUBLE_EQ(f.second.value(), 80);
    EXPECT_DOUBLE_EQ(f.cement.value(), 320);
    EXPECT_NEAR(f.volume.value(), 637.0491, 1e-4);
    EXPECT_DOUBLE_EQ(f.sand.value(), 745.35);
    EXPECT_DOUBLE_EQ(f.coarse.value(), 928);
    EXPECT_DOUBLE_EQ(f.A1.value(), 3.2);
    EXPECT_FALSE(design::final_mix(0, 45, 180, 4.5, {3.15, 2.65, 2.6, 2.2, 20, 1.0}).ok);
}

}  // namespace
}  // namespace kv
