#include "calc/trial/trial_mix.h"

#include <gtest/gtest.h>

#include "calc/trial/trial_fixture.h"

namespace kv::trial {
namespace {

using test::trial_input;

// ---- Required strength and W/C ----

struct StrengthCase {
    const char* name;
    double fck, s, aod;
    std::array<double, 4> candidates;
    Num fcr, wc;
};

// Candidates round(0.85 fck + 3 s, 1), round(fck + 3 s/√3, 1), round(fck + 1.34 s, 1),
// round(fck − 3.5 + 2.33 s, 1); W/C = round(0.61 / (round(fcr + AOD, 1) / 40 + 0.34) × 100, 1).
const StrengthCase kStrength[] = {
    // 20.4 + 9 = 29.4; 24 + 5.196 = 29.2; 24 + 4.02 = 28.0; 20.5 + 6.99 = 27.49 → 27.5
    // W/C = 0.61 / (0.735 + 0.34) = 0.56744 → 56.7
    {"Fck24s3", 24, 3, 0, {29.4, 29.2, 28.0, 27.5}, 29.4, 56.7},
    // 17.85 + 7.65 = 25.5; 21 + 4.417 = 25.4; 21 + 3.417 = 24.4; 17.5 + 5.9415 = 23.4.
    // F = 25.5 + 1.5 = 27.0: W/C = 0.61 / (0.675 + 0.34) = 0.60099 → 60.1
    {"Fck21s255Aod15", 21, 2.55, 1.5, {25.5, 25.4, 24.4, 23.4}, 25.5, 60.1},
    // 34 + 12 = 46.0; 40 + 6.928 = 46.9; 40 + 5.36 = 45.4; 36.5 + 9.32 = 45.8 → the second wins
    // W/C = 0.61 / (1.1725 + 0.34) = 0.40331 → 40.3
    {"Fck40s4SecondWins", 40, 4, 0, {46.0, 46.9, 45.4, 45.8}, 46.9, 40.3},
    // A deviation of 0 (the default row of a new number) gives no required strength.
    {"DeviationZero", 24, 0, 0, {20.4, 24.0, 24.0, 20.5}, std::nullopt, std::nullopt},
};

class RequiredStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(RequiredStrength, CandidatesLargestAndWc)
{
    const StrengthCase& c = GetParam();
    const std::array<double, 4> got = strength_candidates(c.fck, c.s);
    for (size_t k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(got[k], c.candidates[k]) << k;
    EXPECT_EQ(required_strength(c.fck, c.s), c.fcr);
    DesignBasis b = test::basis();
    b.AOD = c.aod;
    if (c.fcr) {
        EXPECT_EQ(standard_wc(b, design_strength(b, *c.fcr)), c.wc);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredStrength, ::testing::ValuesIn(kStrength),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(StandardWc, DivisorsOfZeroGiveNoWc)
{
    DesignBasis b = test::basis();
    b.KGD1 = 0;
    EXPECT_EQ(standard_wc(b, 29.4), std::nullopt);
    b = test::basis();
    b.KSU2 = -29.4 / 40;  // F / K + KSU2 = 0
    EXPECT_EQ(standard_wc(b, 29.4), std::nullopt);
    b = test::basis();
    b.KSU1 = 0;  // a W/C of 0 would divide every batch by 0
    EXPECT_EQ(standard_wc(b, 29.4), std::nullopt);
}

// ---- Lookups ----

TEST(Lookups, BandsSizesAndFallbacks)
{
    const QList<PremiumRow> rows{{25, 18, 24, 1.1, 2.0}, {25, 24, 30, 1.2, 3.0}, {25, 24, 30, 1.3, 4.0}};
    // The upper bound is excluded: 24 falls in [24, 30), and the first of two such rows wins.
    ASSERT_TRUE(h_sub(rows, 24, "25"));
    EXPECT_EQ(h_sub(rows, 24, "25")->deviation, 3.0);
    // Only a 25 mm row covers the strength: a 40 mm lookup takes it.
    EXPECT_EQ(h_sub(rows, 20, "40")->deviation, 2.0);
    EXPECT_EQ(h_sub(rows, 35, "25"), std::nullopt);

    const QList<WaterRow> water{{"25", 21, 8, 175, 0}, {"25", 24, 12, 170, 0}, {"40", 24, 8, 160, 0}};
    EXPECT_EQ(w_sub(water, 24, "25", 12)->water, 170);  // all three agree
    EXPECT_EQ(w_sub(water, 24, "25", 15)->water, 170);  // size and strength
    EXPECT_EQ(w_sub(water, 30, "25", 15)->water, 175);  // the size's first row
    EXPECT_EQ(w_sub(water, 24, "20", 8), std::nullopt);
}

// ---- The 30-litre batches ----

// 25 mm, W/C 56.7, CHS 44, UWAT 170:
//   dS = round(round(0.1/0.1 × 0.5, 1) 0.5 + round(1.7/5 × 1.0, 1) 0.3 + round(0.5 × 0.75, 1) 0.4
//        (0.375) + JS 1 + SS 0, 0) = round(2.2) = 2;  S/A = 46, KS 46
//   W = round(170 + round(170 × −0.5 × 3 / 100, 1) −2.6 (−2.55) + round(2 × 1.5, 1) 3.0 + JW 5, 0)
//     = round(175.4) = 175
//   water 5.250; B = 5.25 / 56.7 × 100 = 9.2593 → 9.259; C2 = 1.8519 → 1.852; C1 7.407;
//   AD = round(9.259 × 1.0 / 100, 4) = 0.0926
//   Va = 30 − 1.35 − 5.25 − round(7.407/3.15 + 1.852/2.90, 3) (2.3514 + 0.6386 = 2.990) = 20.410
//   sand = round(round(20.41 × 0.46, 3) 9.389 × 2.60, 3) = 24.411
//   gravel = round(round(20.41 × 0.54, 3) 11.021 × 2.65, 3) = 29.206 (29.20565)
// First adjustment, air 5.0, slump 10 cm, correction 0.5:
//   S/A = round(46 + round(0.5 × 0.75, 1) 0.4 + 0.5, 0) = round(46.9) = 47; dS 1
//   A = round(175 × −0.5 × 3 / 100, 1) = −2.6 (−2.625); L = round(175 × 2 × 1.2 / 100, 1) = 4.2
//   W = round(175 − 2.6 + 4.2 + round(1 × 1.5, 1) 1.5, 0) = round(178.1) = 178
//   with the 40 mm W/C 56.7 and C2 share 20: water 5.340; B = 9.41799 → 9.418; C2 1.88360 → 1.884;
//   C1 7.534; AD 0.0942; Va = 30 − 1.35 − 5.34 − round(2.39175 + 0.64966, 3) 3.041 = 20.269
//   sand = round(9.526 (9.52643) × 2.6, 3) = 24.768 (24.7676); gravel = round(10.743 × 2.65, 3) = 28.469
TEST(TrialBatches, FirstBatchAndFirstAdjustmentOf25mm)
{
    TrialInput in = trial_input();
    in.trials[0][1] = {5.0, 10.0, 0.5};
    const TrialResult r = compute_trials(in);
    const SizeTrial& s = r.sizes[1];
    EXPECT_EQ(s.fcr, 29.4);
    EXPECT_EQ(s.wc, 56.7);
    EXPECT_EQ(s.ds0, 2);
    EXPECT_EQ(s.ks0, 46);
    EXPECT_EQ(s.kc0, 175);
    ASSERT_TRUE(s.batches[0]);
    const Batch& b0 = *s.batches[0];
    EXPECT_DOUBLE_EQ(b0.water, 5.25);
    EXPECT_DOUBLE_EQ(b0.binder, 9.259);
    EXPECT_DOUBLE_EQ(b0.c2, 1.852);
    EXPECT_NEAR(b0.cement, 7.407, 1e-9);
    EXPECT_DOUBLE_EQ(b0.admixture, 0.0926);
    EXPECT_EQ(b0.volume, 20.41);
    EXPECT_EQ(b0.sand, 24.411);
    EXPECT_EQ(b0.gravel, 29.206);

    ASSERT_TRUE(s.steps[0]);
    EXPECT_EQ(s.steps[0]->sa_air, 0.4);
    EXPECT_EQ(s.steps[0]->water_air, -2.6);
    EXPECT_EQ(s.steps[0]->water_slump, 4.2);
    EXPECT_EQ(s.steps[0]->ks, 47);
    EXPECT_EQ(s.steps[0]->kc, 178);
    ASSERT_TRUE(s.batches[1]);
    const Batch& b1 = *s.batches[1];
    EXPECT_EQ(b1.wc, 56.7);
    EXPECT_DOUBLE_EQ(b1.water, 5.34);
    EXPECT_DOUBLE_EQ(b1.binder, 9.418);
    EXPECT_DOUBLE_EQ(b1.c2, 1.884);
    EXPECT_DOUBLE_EQ(b1.admixture, 0.0942);
    EXPECT_EQ(b1.volume, 20.269);
    EXPECT_EQ(b1.sand, 24.768);
    EXPECT_EQ(b1.gravel, 28.469);
    // Batch 5 of the screen is this one; the trials not typed leave rows 8 and 11 blank and
    // the S/A and water where the 1st trial put them.
    EXPECT_EQ(&r.batch(5), &s.batches[1]);
    EXPECT_FALSE(r.batch(8));
    EXPECT_FALSE(r.batch(11));
    EXPECT_EQ(s.ks, 47);
    EXPECT_EQ(s.kc, 178);
}

// 20 mm at 21 MPa (W/C 62.4: 0.61 / (25.5/40 + 0.34) = 0.6240) and 40 mm at 24 MPa (56.7):
//   20: dS = round(0.5 + round(7.4/5, 1) 1.5 + round(1.0 × 0.75, 1) 0.8 + 1, 0) = round(3.8) = 4 → 48;
//       W = round(170 − 5.1 + 6.0 + 5, 0) = 176
//   40: dS = round(0.5 + 0.3 + 0 + 1) = 2 → 46; W = round(170 + 0 + 3.0 + 5) = 178
// The adjusted batches of 20 mm take the 40 mm W/C, not their own.
TEST(TrialBatches, AdjustedBatchesTakeThe40mmWc)
{
    TrialInput in = trial_input();
    for (int i = 0; i < kSizes; ++i) in.trials[0][size_t(i)] = {4.5, 12.0, 0.0};
    const TrialResult r = compute_trials(in);
    EXPECT_EQ(r.sizes[0].wc, 62.4);
    EXPECT_EQ(r.sizes[0].ks0, 48);
    EXPECT_EQ(r.sizes[0].kc0, 176);
    EXPECT_EQ(r.sizes[2].ks0, 46);
    EXPECT_EQ(r.sizes[2].kc0, 178);
    EXPECT_EQ(r.w1, 56.7);
    EXPECT_EQ(r.batch(1)->wc, 62.4);
    EXPECT_EQ(r.batch(4)->wc, 56.7);
    // Air equal to VV, slump equal to SM1, correction 0: S/A and water stay.
    EXPECT_EQ(r.sizes[0].steps[0]->ks, 48);
    EXPECT_EQ(r.sizes[0].steps[0]->kc, 176);
    // The notes: SFM, W1 (fewer decimals where 4 characters need it), SM1, VV.
    EXPECT_EQ(r.notes[0], QStringLiteral("2.90"));
    EXPECT_EQ(r.notes[1], QStringLiteral("56.7"));
    EXPECT_EQ(r.notes[2], QStringLiteral("12.0"));
    EXPECT_EQ(r.notes[3], QStringLiteral(" 4.5"));
}

// An untyped trial is not a trial with air 0 and slump 0: it is skipped and its row is blank.
TEST(TrialBatches, UntypedTrialIsSkippedNotTakenAsZero)
{
    TrialInput in = trial_input();
    in.trials[1][1] = {5.0, 10.0, 0.5};  // only the 2nd trial of 25 mm
    in.trials[0][2].correction = 1.0;    // a correction without its readings
    const TrialResult r = compute_trials(in);
    const SizeTrial& s = r.sizes[1];
    EXPECT_FALSE(s.steps[0]);
    EXPECT_FALSE(s.batches[1]);
    // The 2nd trial starts from the initial batch (46, 175), as the first adjustment above.
    ASSERT_TRUE(s.steps[1]);
    EXPECT_EQ(s.steps[1]->ks, 47);
    EXPECT_EQ(s.steps[1]->kc, 178);
    EXPECT_EQ(r.sizes[2].ks, 46);  // 40 mm: nothing counted
    EXPECT_TRUE(r.problems.join('\n').contains(QStringLiteral("40mm 1차")));
    // Under the old reading (0 air, 0 slump) the 20 mm S/A would have dropped to
    // round(48 − round(4.5 × 0.75, 1)) = 45; here it stays.
    EXPECT_EQ(r.sizes[0].ks, 48);
}

TEST(TrialBatches, NoDeviationOrNoFormulaLeavesTheSizeBlankWithAMessage)
{
    TrialInput in = trial_input();
    in.sizes[0].premium->deviation = 0;  // the default row of a new number
    in.sizes[1].premium.reset();         // no row at all
    TrialResult r = compute_trials(in);
    EXPECT_FALSE(r.sizes[0].fcr);
    EXPECT_FALSE(r.sizes[0].batches[0]);
    EXPECT_FALSE(r.sizes[1].wc);
    EXPECT_TRUE(r.sizes[2].batches[0]);
    EXPECT_EQ(r.problems.size(), 2);
    EXPECT_TRUE(r.problems[0].contains(QStringLiteral("표준편차가 0")));
    EXPECT_TRUE(r.problems[1].contains(QStringLiteral("행이 없어")));

    // A new mix number: nothing in the design basis.
    TrialInput fresh;
    r = compute_trials(fresh);
    for (const SizeTrial& s : r.sizes) EXPECT_FALSE(s.batches[0]);
    EXPECT_FALSE(r.w1);
    EXPECT_EQ(r.notes[1], QString());
    EXPECT_FALSE(r.problems.isEmpty());
}

// A new size row holds 0 for its optimum S/A and unit water: no 30 L batch (0.21 kg of water,
// S/A 1 %) is made from it, and the message names the box.
TEST(TrialBatches, AnOptimumSaOrWaterNeverTypedMakesNoBatch)
{
    TrialInput in = trial_input();
    in.sizes[0].CHS = 0;
    in.sizes[1].UWAT = 0;
    in.trials[0][0] = {4.5, 12, 0};
    const TrialResult r = compute_trials(in);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(r.sizes[size_t(i)].wc) << i;  // the W/C needs neither
        EXPECT_FALSE(r.sizes[size_t(i)].ks0) << i;
        EXPECT_FALSE(r.sizes[size_t(i)].kc0) << i;
        for (const auto& b : r.sizes[size_t(i)].batches) EXPECT_FALSE(b) << i;
    }
    EXPECT_TRUE(r.sizes[2].batches[0]);
    const QString all = r.problems.join('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("20mm: 배합설계자료 입력의 최적 잔골재율(잔골재율 SA(%) 20)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("25mm: 배합설계자료 입력의 최적 단위수량(단위수량 W(㎏/㎥) 25)")))
        << all.toStdString();
}

TEST(TrialBatches, BinderWithoutDensityLeavesTheAggregatesBlank)
{
    TrialInput in = trial_input();
    in.basis.HSY = 0;  // C2 is there (20 %) but has no density
    TrialResult r = compute_trials(in);
    ASSERT_TRUE(r.sizes[1].batches[0]);
    EXPECT_FALSE(r.sizes[1].batches[0]->volume);
    EXPECT_FALSE(r.sizes[1].batches[0]->sand);
    EXPECT_TRUE(r.problems.join('\n').contains(QStringLiteral("밀도")));
    // Without C2 the density of C2 is not needed.
    for (SizeBasis& s : in.sizes) s.p2 = 0;
    r = compute_trials(in);
    EXPECT_TRUE(r.sizes[1].batches[0]->volume);
}

// ---- Composite values ----

TEST(Composite, SharesAddingUpTo100OnlyGiveAComposite)
{
    // 60 % of 2.61 and 40 % of 2.57: 1.566 + 1.028 = 2.594; fineness 0.6 × 2.8 + 0.4 × 2.6 = 2.72.
    Composite c = composite_of({{{2.61, 2.8, 60}, {2.57, 2.6, 40}, {2.70, 3.0, 0}, {}}});
    EXPECT_NEAR(*c.density, 2.594, 1e-12);
    EXPECT_NEAR(*c.fineness, 2.72, 1e-12);
    // 50 and 40: not 0.9 × the mean, but none, and the sum is there to name.
    c = composite_of({{{2.61, 2.8, 50}, {2.57, 2.6, 40}, {}, {}}});
    EXPECT_FALSE(c.density);
    EXPECT_EQ(c.share_sum, 90);
    // No share at all: nothing to write over what the design-basis screen holds.
    c = composite_of({});
    EXPECT_FALSE(c.any_share);
    EXPECT_FALSE(c.density);
}

}  // namespace
}  // namespace kv::trial
