#include "calc/design/trial_batches.h"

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

design::BatchRules rules() { return {1.2, 1.5, -3, -0.75, 1.0}; }

// Batch 1: slump 80, S/A 45.0, water 180, air 4.0, workability 0.5; batch 3: slump 150,
// S/A 46.0, water 190; target air 4.5.
design::DerivationInput example(Num draw = Num::blank())
{
    design::DerivationInput in;
    in.sl1 = 80, in.sa1 = 45.0, in.wa1 = 180, in.ar1 = 4.0, in.wo1 = 0.5;
    in.sl3 = 150, in.sa3 = 46.0, in.wa3 = 190;
    in.ar3 = 4.5;
    in.air_draw = draw;
    in.k = rules();
    return in;
}

// By hand: bs1 = 1.2 × 180 / 1000 = 0.216; BAR1 = 180 × −3 / 100 = −5.4;
// sa2 = [45 + 0.5 + 0.5 × −0.75]₁ = [45.125]₁ = 45.1;
// wa2 = [180 + [70 × 0.216]₁ + [0.1 × 1.5]₁ + [0.5 × −5.4]₁]₀ = [180 + 15.1 + 0.2 − 2.7]₀ = 193;
// bs2 = 0.2316, BAR2 = −5.79; with no draw ar2 starts at 4.5:
// x = 150 − (−3 − (0.9 × 1.5 + 0)) / 0.2316 = 150 + 18.78… = 168.78…, sl2 = 165;
// CHK = 193 − 15 × 0.2316 + 0 + 1.35 = 190.876; sa2 = [(190 − 190.876) / 1.5 + 45.1]₁ = 44.5;
// d1 = (193 − (180 + [[85 × 1.2]₁ × 0.18]₁ + [0.5 × −3 × 1.8]₁ − 0.75)) / −5.4
//    = (193 − 194.95) / −5.4 = 0.3611…, ar2 = 4.1388…;
// d2 = (190 − (193 + [[−15 × 1.2]₁ × 0.193]₁ + [0.3611 × −3 × 1.93]₁ + 2.25)) / −5.4
//    = (190 − 189.65) / −5.4 = −0.0648…, ar2 = 4.2037…
TEST(NewNasaBatches, DerivesBatchTwoByTheRules)
{
    const design::DerivedBatch2 d = design::derive_batch2(example());
    ASSERT_TRUE(d.ok) << d.notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(d.bs1.value(), 0.216, 1e-12);
    EXPECT_NEAR(d.BAR1.value(), -5.4, 1e-12);
    EXPECT_DOUBLE_EQ(d.sa2_start.value(), 45.1);
    EXPECT_DOUBLE_EQ(d.wa2.value(), 193);
    EXPECT_NEAR(d.x.value(), 168.782, 1e-3);
    EXPECT_DOUBLE_EQ(d.sl2.value(), 165);
    EXPECT_NEAR(d.CHK.value(), 190.876, 1e-9);
    EXPECT_DOUBLE_EQ(d.sa2.value(), 44.5);
    EXPECT_NEAR(d.d1.value(), 0.36111, 1e-5);
    EXPECT_NEAR(d.d2.value(), -0.06481, 1e-5);
    EXPECT_NEAR(d.ar2.value(), 4.20370, 1e-5);
}

// A drawn offset moves the start of batch 2's air; the same draw gives the same batch.
TEST(NewNasaBatches, TheDrawnAirOffsetIsKeptFromRunToRun)
{
    const design::DerivedBatch2 a = design::derive_batch2(example(-0.3));
    const design::DerivedBatch2 b = design::derive_batch2(example(-0.3));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.ar2, b.ar2);
    EXPECT_NE(a.ar2, design::derive_batch2(example()).ar2);
    // An even digit lowers the air: digit 4 (0.45 × 10), u 0.5 → −0.3; an odd one raises it.
    EXPECT_DOUBLE_EQ(design::draw_batch_air(scripted({0.45, 0.5})), -0.3);
    EXPECT_DOUBLE_EQ(design::draw_batch_air(scripted({0.35, 0.5})), 0.3);
}

// No workability correction and the target air equal to batch 1's give sa2 = sa1 before
// the balance.
TEST(NewNasaBatches, NoCorrectionsKeepTheSaOfBatchOne)
{
    design::DerivationInput in = example();
    in.wo1 = 0, in.ar3 = in.ar1;
    EXPECT_DOUBLE_EQ(design::derive_batch2(in).sa2_start.value(), 45.0);
}

// The divisions of the derivation: no value, a note, nothing derived.
TEST(NewNasaBatches, ZeroDivisorsDeriveNothing)
{
    for (auto zero : {+[](design::DerivationInput& in) { in.k.k_SA = 0; },
                      +[](design::DerivationInput& in) { in.k.k_AW = 0; },     // BAR1
                      +[](design::DerivationInput& in) { in.k.k_SL = 0; }}) {  // bs2
        design::DerivationInput in = example();
        zero(in);
        const design::DerivedBatch2 d = design::derive_batch2(in);
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.sa2.ok());
        EXPECT_FALSE(d.ar2.ok());
        EXPECT_FALSE(d.notes.isEmpty());
    }
    design::DerivationInput missing = example();
    missing.sl3 = Num::blank();
    EXPECT_FALSE(design::derive_batch2(missing).ok);
}

// The back-computed slump, cut to a whole number and lowered to a multiple of 5.
TEST(NewNasaBatches, BackComputedSlumpsFallToAMultipleOfFive)
{
    const std::pair<double, double> cases[] = {
        {127.9, 125}, {-3.2, -5}, {130, 130}, {4.99, 0}, {168.78, 165}};
    for (const auto& [x, sl2] : cases) EXPECT_DOUBLE_EQ(design::slump_step_of_5(x).value(), sl2) << x;
}

TEST(NewNasaBatches, SlumpTextsHaveWidthFour)
{
    EXPECT_EQ(design::slump_text(165), QStringLiteral(" 165"));
    EXPECT_EQ(design::slump_text(80), QStringLiteral("80.0"));
    EXPECT_EQ(design::slump_text(Num::blank()), QString());
}

// From the stored batches of the example (sa 45.0, 44.5, 46.0; water 180, 193, 190; slump
// 80, 165, 150; air 4.0, 4.2, 4.5; workability 0.5):
//   T17 = [70 / 10 × 1.2 / 100 × 180]₁ = [15.12]₁ = 15.1; T19 = [−0.5 × 1.5]₁ = −0.8;
//   T28 = [0.5 × −3 / 100 × 180]₁ = −2.7; T29 = [44.5 − 45 − 0.5]₁ = −1.0; T2 = 11.6; T1 = −0.5;
//   T31 = [0.3 × −0.75]₁ = [−0.225]₁ = −0.2; T4 = [−15 / 10 × 1.2 / 100 × 193]₁ = −3.5;
//   T8 = [1.5 × 1.5]₁ = [2.25]₁ = 2.3; T30 = [0.3 × −3 / 100 × 193]₁ = [−1.737]₁ = −1.7;
//   T16 = −2.9; T6 = 46 − 44.5 + 0.2 = 1.7; T9 = 1.5
TEST(NewNasaBatches, CorrectionsBetweenTheBatches)
{
    const std::array<design::StoredBatch, 3> b{
        {{80, 45.0, 180, 0.5, 4.0}, {165, 44.5, 193, 0, 4.2}, {150, 46.0, 190, 0, 4.5}}};
    const design::BatchCorrections c = design::batch_corrections(b, {45.0, 44.5, 46.0}, rules());
    EXPECT_DOUBLE_EQ(c.T17.value(), 15.1);
    EXPECT_DOUBLE_EQ(c.T19.value(), -0.8);
    EXPECT_DOUBLE_EQ(c.T28.value(), -2.7);
    EXPECT_DOUBLE_EQ(c.T29.value(), -1.0);
    EXPECT_NEAR(c.T2.value(), 11.6, 1e-9);
    EXPECT_NEAR(c.T1.value(), -0.5, 1e-9);
    EXPECT_DOUBLE_EQ(c.T18.value(), 0.5);
    EXPECT_DOUBLE_EQ(c.T31.value(), -0.2);
    EXPECT_DOUBLE_EQ(c.T4.value(), -3.5);
    EXPECT_DOUBLE_EQ(c.T8.value(), 2.3);
    EXPECT_DOUBLE_EQ(c.T30.value(), -1.7);
    EXPECT_NEAR(c.T16.value(), -2.9, 1e-9);
    EXPECT_NEAR(c.T6.value(), 1.7, 1e-9);
    EXPECT_NEAR(c.T9.value(), 1.5, 1e-9);
}

// SA3 = 46.5 − (46.3 − 46.96) / 5 × 1 = 46.632; WA3 = [188 − (46.5 − 46.632) × 1.5]₁ = [188.198]₁
// = 188.2; wo2 = 46.632 − 44.5 = 2.132. Without the final values nothing is set.
TEST(NewNasaBatches, BatchThreeFollowsTheFinalMix)
{
    const design::Batch3FromFinal b = design::batch3_from_final(46.5, 188, 46.3, 46.96, 44.5, rules());
    ASSERT_TRUE(b.ok);
    EXPECT_NEAR(b.SA3.value(), 46.632, 1e-9);
    EXPECT_DOUBLE_EQ(b.WA3.value(), 188.2);
    EXPECT_NEAR(b.wo2.value(), 2.132, 1e-9);
    EXPECT_FALSE(design::batch3_from_final(Num::blank(), 188, 46.3, 46.96, 44.5, rules()).ok);
}

design::MixMaterials materials() { return {3.15, 2.65, 2.6, 2.2, 20, 1.0}; }

// W/B 46, S/A 46, water 190, air 4.5 %, dosage 1.0 %, second binder 20 % of the binder:
//   binder = [190 / 46 × 100]₂ = 413.04; second = [413.04 × 0.2]₂ = [82.608]₂ = 82.61;
//   cement = 413.04 − 82.61 = 330.43;
//   V = 1000 − (330.43 / 3.15 + 82.61 / 2.2 + 190 + 45) = 1000 − (104.8984 + 37.55 + 235) = 622.5516;
//   sand = [622.5516 × 0.46 × 2.6]₂ = 744.57; coarse = [622.5516 × 0.54 × 2.65]₂ = 890.87;
//   admixture = [330.43 × 1.0]₂ / 100 = 3.3043
TEST(NewNasaBatches, MassesTakeTheSecondBinderOutOfTheBinder)
{
    const design::MixMasses m = design::mix_masses(46, 46, 190, 4.5, 1.0, materials());
    EXPECT_DOUBLE_EQ(m.binder.value(), 413.04);
    EXPECT_DOUBLE_EQ(m.second.value(), 82.61);
    EXPECT_NEAR(m.cement.value(), 330.43, 1e-9);
    EXPECT_NEAR(m.volume.value(), 622.5516, 1e-4);
    EXPECT_DOUBLE_EQ(m.sand.value(), 744.57);
    EXPECT_DOUBLE_EQ(m.coarse.value(), 890.87);
    EXPECT_NEAR(m.admixture.value(), 3.3043, 1e-12);
    EXPECT_TRUE(m.notes.isEmpty());
}

// A W/B or a density of 0: no masses from a division by 0, a note; no second binder needs
// no density of its own.
TEST(NewNasaBatches, MassesWithoutADivisorAreBlank)
{
    EXPECT_FALSE(design::mix_masses(0, 46, 190, 4.5, 1.0, materials()).binder.ok());
    design::MixMaterials m = materials();
    m.rho_C = 0;
    const design::MixMasses noc = design::mix_masses(46, 46, 190, 4.5, 1.0, m);
    EXPECT_FALSE(noc.sand.ok());
    EXPECT_FALSE(noc.notes.isEmpty());
    m = materials();
    m.rho_F = Num::blank(), m.share_F = 0;
    const design::MixMasses nof = design::mix_masses(46, 46, 190, 4.5, 1.0, m);
    EXPECT_TRUE(nof.sand.ok());
    EXPECT_DOUBLE_EQ(nof.cement.value(), 413.04);
}

}  // namespace
}  // namespace kv
