// The W/C basis trial in six steps, worked by hand: S/A and unit water by the rules, the mix
// per m³ and the batch as the texts the form prints.
#include "calc/basis/wc_steps.h"

#include <gtest/gtest.h>

namespace kv::basis {
namespace {

// Optimum trial: S/A 42, W 180, its batch No. 1 at W/C 50; ±1 % S/A per 5 % W/C; at W/C 50
// and above, 1.5 kg more water for each 1 % more S/A, below it 1.5 kg more for each 1 % less.
WcStepsInput trial()
{
    WcStepsInput in;
    in.su = 1000;
    in.mmi = 30;
    in.wc = {40, 45, 50, 55, 60, 65};
    in.sa = 42;
    in.wa = 180;
    in.wc0 = 50;
    in.wwcsa = 1;
    in.gwc = 50;
    in.gsa1 = in.gsa2 = 1;
    in.gwa1 = in.gwa2 = 1.5;
    in.cbij = 3.15;
    in.sbij = 2.60;
    in.gbij = 2.65;
    in.hon = 0.6;
    in.spy = 3;
    in.gpy = 1;
    return in;
}

TEST(WcSteps, SixStepsAsTheFormPrintsThem)
{
    const WcSteps s = wc_steps(trial());
    EXPECT_EQ(s.base_wc, 50);
    // S/A = 42 + (W/C − 50) / 5; W: below 50 +1.5 × (42 − S/A), from 50 on +1.5 × (S/A − 42):
    // 181.5 and 184.5 round up to 182 and 185.
    const char* sa[] = {"40.0", "41.0", "42.0", "43.0", "44.0", "45.0"};
    const char* wa[] = {"183", "182", "180", "182", "183", "185"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.step[size_t(i)].SA, QString::fromLatin1(sa[i])) << i;
        EXPECT_EQ(s.step[size_t(i)].WA, QString::fromLatin1(wa[i])) << i;
    }
    // Step 1, W/C 40: C = 183 / 40 × 100 = 457.5 → 458; batch cement 183 / 40 × 30 / 10 =
    // 13.725, two decimals in five places: 13.73. V = 1000 − (458 / 3.15 + 183) = 671.603;
    // S = 671.603 × 0.40 × 2.60 = 698.47 → 698, corrected × 1.03 = 719.42 → 719, batch
    // 698 × 0.03 = 20.940; G = 671.603 × 0.60 × 2.65 = 1067.85 → 1068, corrected × 1.01 =
    // 1078.53 → 1079, batch 32.040; AD = 458 × 0.006 = 2.748 → 2.75, batch 2.748 × 30 = 82.440 g.
    const WcStep& a = s.step[0];
    EXPECT_EQ(a.CE, QStringLiteral("458"));
    EXPECT_EQ(a.MCE, QStringLiteral("13.73"));
    EXPECT_EQ(a.MWA, QStringLiteral("5.490"));
    EXPECT_EQ(a.S, QStringLiteral(" 698"));
    EXPECT_EQ(a.SD, QStringLiteral(" 719"));
    EXPECT_EQ(a.MSD, QStringLiteral("20.940"));
    EXPECT_EQ(a.G, QStringLiteral("1068"));
    EXPECT_EQ(a.GR, QStringLiteral("1079"));
    EXPECT_EQ(a.MGR, QStringLiteral("32.040"));
    EXPECT_EQ(a.AD, QStringLiteral(" 2.75"));
    EXPECT_EQ(a.MAD, QStringLiteral("82.440"));
    // Step 3, W/C 50 with W 180 and 30 L: cement 360, the batch cement shows 10.80 (10 kg or
    // more leaves two decimals), the batch admixture 360 × 0.006 × 30 = 64.800 g.
    const WcStep& c = s.step[2];
    EXPECT_EQ(c.CE, QStringLiteral("360"));
    EXPECT_EQ(c.MCE, QStringLiteral("10.80"));
    EXPECT_EQ(c.MAD, QStringLiteral("64.800"));
    EXPECT_EQ(c.AD, QStringLiteral(" 2.16"));
    EXPECT_TRUE(s.notes.isEmpty()) << s.notes.join(" | ").toStdString();
}

TEST(WcSteps, BaseAndRuleCases)
{
    // No step at the optimum trial's W/C: step 3 is the base, its S/A the base S/A.
    WcStepsInput in = trial();
    in.wc = {35, 40, 47, 52, 57, 62};
    WcSteps s = wc_steps(in);
    EXPECT_EQ(s.base_wc, 47);
    EXPECT_EQ(s.step[2].SA, QStringLiteral("42.0"));
    // A step at the threshold follows the first rule: W/C 50 with the base at 47 has S/A
    // 42.6 and W 180 + 1.5 × 0.6 = 180.9 → 181.
    in.wc = {50, 40, 47, 52, 57, 62};
    in.wc0 = 48;
    s = wc_steps(in);
    EXPECT_EQ(s.step[0].SA, QStringLiteral("42.6"));
    EXPECT_EQ(s.step[0].WA, QStringLiteral("181"));
    // GSA2 0.5: 1 % under the base S/A is twice GWA2: W/C 45 (S/A 41) gets 180 + 3 = 183.
    in = trial();
    in.gsa2 = 0.5;
    s = wc_steps(in);
    EXPECT_EQ(s.step[1].WA, QStringLiteral("183"));
}

TEST(WcSteps, DivisionsLeftOpenGiveBlanksWithANote)
{
    struct Case {
        const char* what;
        std::function<void(WcStepsInput&)> change;
        int blank_step;     // the step left blank (-1: each one with a W/C)
        const char* named;  // what the note names
    };
    const Case cases[] = {
        {"a step's W/C of 0", [](WcStepsInput& in) { in.wc[3] = 0.0; }, 3, "4단계"},
        {"GSA1 of 0", [](WcStepsInput& in) { in.gsa1 = 0.0; }, 2, "GSA1"},
        {"GSA2 of 0", [](WcStepsInput& in) { in.gsa2 = 0.0; }, 0, "GSA2"},
        {"cement density of 0", [](WcStepsInput& in) { in.cbij = 0.0; }, -1, "C밀도"},
    };
    for (const Case& c : cases) {
        WcStepsInput in = trial();
        c.change(in);
        const WcSteps s = wc_steps(in);
        ASSERT_FALSE(s.notes.isEmpty()) << c.what;
        EXPECT_TRUE(s.notes.join(" ").contains(QString::fromUtf8(c.named))) << c.what;
        if (c.blank_step >= 0) {
            EXPECT_TRUE(s.step[size_t(c.blank_step)].WA.isEmpty()) << c.what;
        } else {
            // The cement stands; sand and gravel need the volume.
            EXPECT_EQ(s.step[2].CE, QStringLiteral("360")) << c.what;
            for (const WcStep& st : s.step) EXPECT_TRUE(st.S.isEmpty() && st.G.isEmpty()) << c.what;
        }
    }
    // Steps never typed are unused: blank, without a note.
    WcStepsInput in = trial();
    in.wc = {50, 55, 60, std::nullopt, std::nullopt, std::nullopt};
    const WcSteps s = wc_steps(in);
    EXPECT_TRUE(s.notes.isEmpty());
    EXPECT_TRUE(s.step[4].SA.isEmpty());
    EXPECT_EQ(s.step[0].SA, QStringLiteral("42.0"));
}

}  // namespace
}  // namespace kv::basis
