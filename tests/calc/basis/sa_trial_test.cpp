// The optimum S/A trial with hand-worked batches: quantities per m³, the surface-water
// correction and the batch, and what a batch without its W/C or cement density shows.
#include "calc/basis/sa_trial.h"

#include <gtest/gtest.h>

namespace kv::basis {
namespace {

// Cement 3.15, sand 2.60, gravel 2.65; AE 0.6 %; sand 3 % wet, gravel 1 % wet.
SaMaterials materials() { return {3.15, 2.60, 2.65, 0.6, 3.0, 1.0}; }

std::array<double, kSaQuantities> values(const SaBatch& b)
{
    std::array<double, kSaQuantities> v{};
    for (int i = 0; i < kSaQuantities; ++i) v[size_t(i)] = b.q[size_t(i)].value_or(-999);
    return v;
}

TEST(SaTrial, BatchWorkedByAbsoluteVolume)
{
    // SU 1000 L, W 180, W/C 50 %, S/A 42 %, batch 30 L:
    //   C  = 180 / 50 × 100 = 360
    //   V  = 1000 − 360 / 3.15 − 180 = 705.714…
    //   S  = 705.714 × 0.42 × 2.60 = 770.64 → 771;  G = 705.714 × 0.58 × 2.65 = 1084.68 → 1085
    //   AD = 360 × 0.6 / 100 = 2.16
    //   G′ = 1085 × 1.01 = 1095.85 → 1096;  S′ = 771 × 1.03 = 794.13 → 794
    //   W′ = 180 − 771 × 0.03 − 1085 × 0.01 = 146.02 → 146
    //   batch: 146 × 0.03 = 4.38 → 4.4; 360 × 0.03 = 10.8; 794 × 0.03 = 23.82 → 23.8;
    //          1096 × 0.03 = 32.88 → 32.9; admixture 2.16 × 30 = 64.8 g
    QStringList notes;
    const SaBatch b = sa_batch(materials(), {1000, 30, 50, 42, 180}, 1, notes);
    const std::array<double, kSaQuantities> want = {146,  4.4,  360,  360,  10.8, 771,  794,
                                                    23.8, 1085, 1096, 32.9, 2.16, 2.16, 64.8};
    EXPECT_EQ(values(b), want);
    EXPECT_TRUE(notes.isEmpty());
}

TEST(SaTrial, CorrectionCases)
{
    struct Case {
        const char* what;
        SaMaterials m;
        SaBatchInput in;
        double S, G, Sc, Gc, Wc;
    };
    const SaMaterials dry = {3.15, 2.60, 2.65, 0.6, 0.0, 0.0};
    const SaMaterials drier = {3.15, 2.60, 2.65, 0.6, -1.5, -0.5};
    const Case cases[] = {
        // No surface water: the corrected line is the specified line.
        {"dry", dry, {1000, 30, 50, 42, 180}, 771, 1085, 771, 1085, 180},
        // S/A 0: the whole volume is gravel, 705.714 × 2.65 = 1870.14 → 1870; the water
        // loses only the gravel's surface water: 180 − 1870 × 0.01 = 161.3 → 161.
        {"S/A 0", materials(), {1000, 30, 50, 0, 180}, 0, 1870, 0, 1889, 161},
        // Drier than saturated surface-dry: G′ = 1870 × 0.995 = 1860.65 → 1861, and the
        // water rises: 180 + 1870 × 0.005 = 189.35 → 189.
        {"negative surface water", drier, {1000, 30, 50, 0, 180}, 0, 1870, 0, 1861, 189},
    };
    for (const Case& c : cases) {
        QStringList notes;
        const SaBatch b = sa_batch(c.m, c.in, 1, notes);
        EXPECT_EQ(b[Sand], c.S) << c.what;
        EXPECT_EQ(b[Gravel], c.G) << c.what;
        EXPECT_EQ(b[CorrectedSand], c.Sc) << c.what;
        EXPECT_EQ(b[CorrectedGravel], c.Gc) << c.what;
        EXPECT_EQ(b[CorrectedWater], c.Wc) << c.what;
    }
}

TEST(SaTrial, DivisionsLeftOpenGiveBlanksWithANote)
{
    // W/C 0: nothing can be formed from the cement on.
    SaTrial t = sa_trial(materials(), {SaBatchInput{1000, 30, 50, 42, 180}, {1000, 30, 0, 42, 180}, {}});
    EXPECT_TRUE(t.batch[0][Cement].has_value());
    for (const Num& q : t.batch[1].q) EXPECT_FALSE(q.has_value());
    // The third batch was left empty: blank, and no note of its own.
    for (const Num& q : t.batch[2].q) EXPECT_FALSE(q.has_value());
    ASSERT_EQ(t.notes.size(), 1);
    EXPECT_TRUE(t.notes[0].startsWith(QStringLiteral("No. 2"))) << t.notes[0].toStdString();
    EXPECT_TRUE(t.notes[0].contains(QStringLiteral("W/C")));

    // Cement density 0: the cement and admixture stand, the aggregates cannot be placed.
    SaMaterials m = materials();
    m.cbij = 0.0;
    t = sa_trial(m, {SaBatchInput{1000, 30, 50, 42, 180}, {}, {}});
    const SaBatch& b = t.batch[0];
    EXPECT_EQ(b[Cement], 360);
    EXPECT_EQ(b[BatchCement], 10.8);
    EXPECT_EQ(b[Admixture], 2.16);
    EXPECT_EQ(b[BatchAdmixture], 64.8);
    for (SaQuantity q :
         {Sand, Gravel, CorrectedSand, CorrectedGravel, CorrectedWater, BatchWater, BatchSand, BatchGravel})
        EXPECT_FALSE(b[q].has_value()) << q;
    ASSERT_EQ(t.notes.size(), 1);
    EXPECT_TRUE(t.notes[0].contains(QStringLiteral("C밀도")));
}

}  // namespace
}  // namespace kv::basis
