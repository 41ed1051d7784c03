// Product tests with hand-worked figures: the certificate verdict at its bounds, the mortar
// and cylinder strengths from loads and diameter, chloride by titration and by electrode.
#include "calc/product/certificate.h"

#include <gtest/gtest.h>

namespace kv::product {
namespace {

// --- type text: the parts between the hyphens, never fixed positions ---
struct TypeCase {
    // Parts may be padded with blanks, as in "25-  24-150", so the cases vary the padding while
    // expecting the same numbers.
    const char* type;
    const char* agg;
    // Expected values when the strength must stand between two hyphens. An empty optional means
    // that the text has no such part, which differs from a value of 0.
    std::optional<double> k, sl;
    // The default copies k, so a case names this value only where the two readings differ. That is
    // "25-24": nothing between two hyphens, but 24 after the first.
    std::optional<double> k_after_first = k;  // the strength as STREP2 and KANGDO read it
};
class TypeText : public ::testing::TestWithParam<TypeCase> {};
// Each text is read in both ways. Only the strength may depend on the way chosen; the slump is
// held to the same expected value in both.
TEST_P(TypeText, PartsBetweenHyphens)
{
    const TypeCase& c = GetParam();
    const TypeValues v = from_type(QString::fromUtf8(c.type), StrengthPart::BetweenHyphens);
    EXPECT_EQ(v.AGG, QString::fromUtf8(c.agg));
    // Comparing optionals also compares whether they hold a value, so a strength read as 0 would
    // fail where none is expected.
    EXPECT_EQ(v.GI_K, c.k);
    EXPECT_EQ(v.GI_SL, c.sl);
    const TypeValues after = from_type(QString::fromUtf8(c.type), StrengthPart::AfterFirstHyphen);
    EXPECT_EQ(after.GI_K, c.k_after_first) << c.type;
    EXPECT_EQ(after.GI_SL, c.sl);
}
INSTANTIATE_TEST_SUITE_P(
    Product, TypeText,
    ::testing::Values(TypeCase{"25-  24-150", "25", 24, 150},  // con_type: strength in four places
                      TypeCase{"25- 24-150", "25", 24, 150},   // lot register: in three
                      TypeCase{"25-25.5-180", "25", 25.5, 180},
                      TypeCase{"25-  24- 80", "25", 24, 80},  // a short slump is not "- 80"
                      TypeCase{"40-  18-80", "40", 18, 80},   // nor the last three characters
                      // no slump part: STREP reads no strength, STREP2 and KANGDO read 24 (the
                      // characters 4 to 6 they take), and neither a slump
                      TypeCase{"25-24", "25", std::nullopt, std::nullopt, 24},
                      TypeCase{"", "", std::nullopt, std::nullopt}));

// --- certificate verdict ---
CertificateRow base_row()
{
    // A row that passes, with the strength exactly on its limit. Each case changes only what it is
    // about, so a different verdict can be traced to that change.
    CertificateRow r;
    r.TYPE = QStringLiteral("25-  24-150");
    // Standard and tolerance give the range 4.5 − 1.5 = 3.0 to 4.5 + 1.5 = 6.0, with both ends
    // passing.
    r.AIR = 4.5, r.GI_A = 4.5, r.GI_A1 = 1.5;
    // The row holds only the tolerance; the nominal slump of 150 comes from the type text, so a
    // case that changes TYPE may have to change SL too.
    r.SL = 150, r.GI_SL1 = 25;
    r.YUM = 0.05, r.GI_Y = 0.3;
    // S7 is left alone, so this row has no 7-day strengths and clearing S28 leaves nothing to
    // judge the strength by.
    r.S28 = {24, 24, 24};
    return r;
}
struct VerdictCase {
    const char* what;
    CertificateRow row;
    // 합격 is a pass, 불합격 a fail, and an empty text means that no verdict was given.
    const char* word;
};
class CertificateVerdictTable : public ::testing::TestWithParam<VerdictCase> {};
TEST_P(CertificateVerdictTable, Judges)
{
    const VerdictCase& c = GetParam();
    const CertificateVerdict v = judge_certificate(c.row, StrengthPart::BetweenHyphens);
    EXPECT_EQ(v.word, QString::fromUtf8(c.word)) << c.what;
    // The long and the short word go together: both are filled or both are empty, so a printed
    // form cannot show one without the other.
    EXPECT_EQ(v.short_word.isEmpty(), v.word.isEmpty());
}
// Builds a case from a fresh base row and one edit. The row is a local copy, so edits do not leak
// from one case into the next.
CertificateRow with(std::function<void(CertificateRow&)> f)
{
    CertificateRow r = base_row();
    f(r);
    return r;
}
// The cases sit on a limit and just beside it, to fix that limits are included. A value absent and
// a value of 0 are kept apart for slump, where 0 is a reading, while a specimen of 0 counts as not
// made.
INSTANTIATE_TEST_SUITE_P(
    Product, CertificateVerdictTable,
    ::testing::Values(VerdictCase{"28-day mean (24+24+24)/3 = 24.0 = GI_K", base_row(), "합격"},
                      VerdictCase{"(24+24+23.9)/3 = 23.967 < 24", with([](auto& r) {
                                      // The mean is compared unrounded. 71.9 / 3 = 23.967 would
                                      // show as 24.0 with one decimal, and inspect_sample, which
                                      // rounds first, passes these same three strengths.
                                      r.S28 = {24, 24, 23.9};
                                  }),
                                  "불합격"},
                      // a specimen not made is no strength of 0: (24+24)/2 = 24.0 (it read 16.0)
                      VerdictCase{"the mean of the specimens made", with([](auto& r) {
                                      r.S28 = {24, 24, 0};
                                  }),
                                  "합격"},
                      VerdictCase{"GI_K 30, no 28-day: 7-day (21+21+21)/3 = 21.0 = 0.7 × 30",
                                  with([](auto& r) {
                                      // A nominal of 30 puts the 7-day limit at 21.0, so specimens
                                      // of 21 lie exactly on it.
                                      r.TYPE = QStringLiteral("25-  30-150");
                                      r.S28 = {0, 0, 0};
                                      r.S7 = {21, 21, 21};
                                  }),
                                  "합격"},
                      VerdictCase{"7-day 20.9 < 21.0", with([](auto& r) {
                                      // The type must be changed here as well: with the base row's
                                      // 24 the 7-day limit would be 0.7 × 24 = 16.8, and 20.9
                                      // would pass.
                                      r.TYPE = QStringLiteral("25-  30-150");
                                      r.S28 = {0, 0, 0};
                                      r.S7 = {20.9, 20.9, 20.9};
                                  }),
                                  "불합격"},
                      // 28-day specimens 2 and 3 made: the 28-day rule on them, 10 < 24 (the
                      // first specimen alone decided the age before)
                      VerdictCase{"28-day specimens without the first", with([](auto& r) {
                                      r.S28 = {0, 10, 10};
                                      // These 7-day strengths would pass on their own, 21 against
                                      // 16.8, so the fail shows that they are not consulted once a
                                      // 28-day specimen exists.
                                      r.S7 = {21, 21, 21};
                                  }),
                                  "불합격"},
                      VerdictCase{"no specimen made: no verdict", with([](auto& r) {
                                      // Air, slump and chloride still pass in this row, yet
                                      // without a strength at either age they do not make a
                                      // verdict.
                                      r.S28 = {0, 0, 0};
                                  }),
                                  ""},
                      VerdictCase{"air 3.0 = 4.5 − 1.5", with([](auto& r) { r.AIR = 3.0; }), "합격"},
                      VerdictCase{"air 6.0 = 4.5 + 1.5", with([](auto& r) { r.AIR = 6.0; }), "합격"},
                      VerdictCase{"air 2.9", with([](auto& r) { r.AIR = 2.9; }), "불합격"},
                      VerdictCase{"air 6.1", with([](auto& r) { r.AIR = 6.1; }), "불합격"},
                      // not measured: not judged, the rest decides (it failed as an air of 0)
                      VerdictCase{"air not measured", with([](auto& r) { r.AIR.reset(); }), "합격"},
                      VerdictCase{"no air standard: air not judged",
                                  with([](auto& r) { r.GI_A = 0, r.GI_A1 = 0; }), "합격"},
                      VerdictCase{"slump 0 is a reading", with([](auto& r) { r.SL = 0; }), "불합격"},
                      VerdictCase{"slump 175 = 150 + 25", with([](auto& r) { r.SL = 175; }), "합격"},
                      VerdictCase{"slump 176", with([](auto& r) { r.SL = 176; }), "불합격"},
                      VerdictCase{"slump 125 = 150 − 25", with([](auto& r) { r.SL = 125; }), "합격"},
                      VerdictCase{"chloride 0.3 = GI_Y", with([](auto& r) { r.YUM = 0.3; }), "합격"},
                      VerdictCase{"chloride 0.3001", with([](auto& r) { r.YUM = 0.3001; }), "불합격"},
                      VerdictCase{"chloride not measured", with([](auto& r) { r.YUM.reset(); }), "합격"},
                      VerdictCase{"slump 80 of \"40-  18-80\"", with([](auto& r) {
                                      r.TYPE = QStringLiteral("40-  18-80");
                                      // The slump is 80, the part after the second hyphen. Taking
                                      // the last three characters would give "-80", and a reading
                                      // of 80 would then fall outside 80 ± 15 counted from −80.
                                      r.SL = 80;
                                      r.GI_SL1 = 15;
                                  }),
                                  "합격"},
                      VerdictCase{"no strength in the type text: not judged",
                                  with([](auto& r) { r.TYPE = QStringLiteral("25"); }), ""}));

// An empty type leaves no strength to judge against, so the verdict stays empty and a note
// explains it, even though all the readings are present.
TEST(CertificateVerdictNotes, NoStrengthSaysWhy)
{
    CertificateRow r = base_row();
    r.TYPE.clear();
    const CertificateVerdict v = judge_certificate(r, StrengthPart::BetweenHyphens);
    EXPECT_TRUE(v.word.isEmpty());
    // The whole list is compared, so a second note, or another wording, fails the test too.
    EXPECT_EQ(v.notes,
              QStringList{QStringLiteral("규격에 강도가 없어 판정하지 않습니다.")});  // no field name
    EXPECT_EQ(v.type.AGG, QString());
}

TEST(CertificateVerdictNotes, EachCertificateReadsTheStrengthItsWay)
{
    // "25-24": STREP has no strength and no verdict; STREP2 and KANGDO judge against 24.
    CertificateRow r = base_row();
    // This type has no slump part either, while the row keeps its reading of 150 and its tolerance
    // of 25. The slump must therefore drop out of the verdict instead of being compared with 0.
    r.TYPE = QStringLiteral("25-24");
    r.S28 = {23, 23, 23};
    EXPECT_EQ(judge_certificate(r, StrengthPart::BetweenHyphens).word, QString());
    const CertificateVerdict v = judge_certificate(r, StrengthPart::AfterFirstHyphen);
    EXPECT_EQ(v.type.GI_K, 24);
    EXPECT_EQ(v.word, QStringLiteral("불합격"));  // 23 < 24; no slump standard: slump not judged
    // Only the strengths change from the check before, so 23 to 24 alone turns the fail into a
    // pass.
    r.S28 = {24, 24, 24};
    EXPECT_EQ(judge_certificate(r, StrengthPart::AfterFirstHyphen).word, QStringLiteral("합격"));
}

TEST(CertificateVerdictNotes, TheItemsNotMeasuredAreListed)
{
    CertificateRow r = base_row();
    r.YUM.reset();
    // One missing specimen does not make the strength untested: the mean is 48 / 2 = 24.0, and
    // only the chloride is listed.
    r.S28 = {24, 0, 24};
    const CertificateVerdict v = judge_certificate(r, StrengthPart::BetweenHyphens);
    EXPECT_EQ(v.untested, QStringList{QStringLiteral("염화물량")});
    EXPECT_EQ(v.mean28, 24.0);
    // No 7-day specimen means an absent mean, not a mean of 0.
    EXPECT_FALSE(v.mean7.has_value());
}

// The second argument is the first 28-day strength and the third the first 7-day strength; 0 means
// not made. The later age wins when both are given. Only that one specimen counts here, whereas
// judge_certificate also accepts a 28-day set whose first specimen is missing.
TEST(IssueDate, FirstSpecimenOfEachAgeDecides)
{
    const QDate t(2024, 3, 15);
    EXPECT_EQ(issue_date(t, 30, 20), QDate(2024, 4, 12));  // 15 Mar + 28
    EXPECT_EQ(issue_date(t, 0, 20), QDate(2024, 3, 22));   // + 7
    // With neither age tested nothing is added, and the given date comes back.
    EXPECT_EQ(issue_date(t, 0, 0), t);
}

// --- mortar cubes: load / 2500 mm² ---
TEST(Mortar, StrengthsAndMeans)
{
    // 7 days: 25000 / 2500 = 10.0, 0, 27500 / 2500 = 11.0; mean strength (10 + 11) / 2 = 10.5
    // over the two loaded cubes; mean load (25000 + 0 + 27500) / 3 = 17500 over three.
    const MortarResult m = mortar_strengths({0, 0, 0, 25000, 0, 27500, 100000, 102500, 97500});
    // Loads and strengths run in threes by age, 3, 7 and 28 days, so indices 3 to 5 are the 7-day
    // cubes and mean[1] is their mean.
    EXPECT_DOUBLE_EQ(m.K[3], 10.0);
    EXPECT_DOUBLE_EQ(m.K[4], 0.0);
    EXPECT_DOUBLE_EQ(m.K[5], 11.0);
    // The two means treat the unloaded cube differently: it is left out of the strength mean but
    // counted in the load mean below, hence 10.5 instead of 7.0 there and 17500 instead of 26250.
    EXPECT_DOUBLE_EQ(m.mean[1], 10.5);
    EXPECT_DOUBLE_EQ(m.mean_load[1], 17500);
    // 3 days without a load: strengths 0, mean 0 (no division).
    EXPECT_DOUBLE_EQ(m.mean[0], 0);
    // 28 days: 40.0, 41.0, 39.0, mean 40.0.
    EXPECT_DOUBLE_EQ(m.mean[2], 40.0);
}

// --- concrete cylinders: load / ((10 d)² π / 4) ---
struct CylinderCase {
    const char* what;
    // Three 7-day loads, then three 28-day loads. A load of 0 stands for a cylinder not loaded.
    std::array<double, 6> loads;
    // Diameter in centimetres; the factor 10 in the area turns it into millimetres, so that load
    // over area comes out in N/mm².
    double d;
    std::array<double, 6> air;
    // Strengths rounded to one decimal. The averages are formed from these rounded values.
    std::array<double, 6> kf;
    // Whole numbers, taken over the loaded cylinders only: for 28 days at d 10, (38.2 + 39.5 +
    // 40.7) / 3 = 39.47 gives 39. An age with a diameter but no loads gives 0.
    double ave7, ave28;
    // Means over all three places, zeros included, as padded texts. When the width is too small
    // the decimal is dropped, so 12.0 in three places reads " 12".
    const char *load7, *air7;
};
class Cylinder : public ::testing::TestWithParam<CylinderCase> {};
TEST_P(Cylinder, Strengths)
{
    const CylinderCase& c = GetParam();
    const CylinderResult r = cylinder_strengths(c.loads, c.d, c.air);
    // kf is an optional and the loop below dereferences it, so the test must stop here if it is
    // empty.
    ASSERT_TRUE(r.kf) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ((*r.kf)[i], c.kf[i]) << c.what << " " << i;
    // A plain number against an optional: an empty average would not equal an expected 0, so this
    // also checks that the value is present.
    EXPECT_EQ(r.ave[0], c.ave7) << c.what;
    EXPECT_EQ(r.ave[1], c.ave28) << c.what;
    EXPECT_EQ(r.mean_load[0], QString::fromLatin1(c.load7)) << c.what;
    EXPECT_EQ(r.mean_air[0], QString::fromLatin1(c.air7)) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    Product, Cylinder,
    ::testing::Values(
        // d 10 cm: 100² π / 4 = 7853.98 mm²; 190000 / 7853.98 = 24.19 → 24.2; 200000 → 25.46 → 25.5;
        // mean (24.2 + 25.5) / 2 = 24.85 → 25; mean load 390000 / 3 = 130000, no room for the
        // decimal in 7; air (4.5 + 4.8 + 0) / 3 = 3.1.
        CylinderCase{"d 10",
                     {190000, 200000, 0, 300000, 310000, 320000},
                     10,
                     {4.5, 4.8, 0, 0, 0, 0},
                     {24.2, 25.5, 0, 38.2, 39.5, 40.7},
                     25,
                     39,
                     " 130000",
                     "3.1"},
        // d 15 cm: 150² π / 4 = 17671.46 mm²; 450000 → 25.46 → 25.5; 460000 → 26.03 → 26.0;
        // 440000 → 24.90 → 24.9; mean 76.4 / 3 = 25.47 → 25; mean load 450000.0 shows whole.
        CylinderCase{"d 15",
                     {450000, 460000, 440000, 0, 0, 0},
                     15,
                     {4.0, 4.0, 4.0, 0, 0, 0},
                     {25.5, 26.0, 24.9, 0, 0, 0},
                     25,
                     0,
                     " 450000",
                     "4.0"},
        // 10000 N over 7853.98 mm² = 1.27 → 1.3; mean load 3333.3.
        CylinderCase{"small",
                     {10000, 0, 0, 0, 0, 0},
                     10,
                     {12, 12, 12, 0, 0, 0},
                     {1.3, 0, 0, 0, 0, 0},
                     1,
                     0,
                     " 3333.3",
                     " 12"}));

TEST(Cylinder, NoDiameterNoStrengthAndANote)
{
    // Without a diameter there is no area to divide by. The result must be absent, since a 0 or an
    // infinite strength could be taken for a measured one.
    const CylinderResult r = cylinder_strengths({190000, 0, 0, 0, 0, 0}, 0, {});
    EXPECT_FALSE(r.kf);
    // Tests that the optional is empty; an average of 0 would count as present and fail.
    EXPECT_FALSE(r.ave[0]);
    EXPECT_EQ(r.notes.size(), 1);
}

// --- chloride ---
struct ChlorideCase {
    const char* what;
    ChlorideInput in;
    // The first four belong to the titration: concentration, the two contents per cubic metre and
    // their mean. The last three are the two electrode contents and their mean. An empty optional
    // marks a figure that could not be worked out.
    std::optional<double> yum1, c1, c2, ave, cl2, cl4, ave1;
    // One verdict per method, each from its own mean: 적  합 is a pass, 부적합 a fail, and an empty
    // text no verdict. The two blanks inside the pass word are part of the expected text.
    const char *pa1, *pa2;
};
class Chloride : public ::testing::TestWithParam<ChlorideCase> {};
TEST_P(Chloride, TitrationAndElectrode)
{
    const ChlorideCase& c = GetParam();
    const ChlorideResult r = chloride(c.in);
    // Optionals are compared with plain equality and no tolerance, so the expected literals must
    // be the rounded results, such as 0.047 for 0.04725.
    EXPECT_EQ(r.yum[0], c.yum1) << c.what;
    EXPECT_EQ(r.C[0], c.c1) << c.what;
    EXPECT_EQ(r.C[1], c.c2) << c.what;
    EXPECT_EQ(r.AVE, c.ave) << c.what;
    EXPECT_EQ(r.CL[0], c.cl2) << c.what;
    EXPECT_EQ(r.CL[1], c.cl4) << c.what;
    EXPECT_EQ(r.AVE1, c.ave1) << c.what;
    EXPECT_EQ(r.pa1, QString::fromUtf8(c.pa1)) << c.what;
    EXPECT_EQ(r.pa2, QString::fromUtf8(c.pa2)) << c.what;
}
// Takes the two titrations, the two electrode readings, the unit water and the limit. A reading of
// 0 for the electrode means not made, and both methods share the same water and limit.
ChlorideInput input(Titration t1, Titration t2, double cl1, double cl3, double w, double gicl)
{
    ChlorideInput in;
    in.t = {t1, t2};
    in.CL1 = cl1, in.CL3 = cl3, in.W = w, in.GICL = gicl;
    return in;
}
// In the order of the formula: titrated volume, blank, factor, sample volume and final multiplier.
// Together they give 270.000.
const Titration kOne{5.6, 0.2, 1.0, 10, 0.5};
// Stands for a titration not made; it must yield no figures, no verdict and no note.
const Titration kNone{};
// Rounding comes before the comparison with the limit. In the case with a limit of 0.047 the
// unrounded content is 0.04725, which would be above it; rounded to three decimals it is equal and
// passes. Without unit water neither method can go from a concentration to a content, though the
// titration still reports its 270.
INSTANTIATE_TEST_SUITE_P(
    Product, Chloride,
    ::testing::Values(
        // (5.6 − 0.2) × 1.0 × 1000 / 10 × 0.5 = 270.000; × 175 / 1e6 = 0.04725 → 0.047.
        ChlorideCase{"one measurement", input(kOne, kNone, 0, 0, 175, 0.3), 270.0, 0.047, std::nullopt, 0.047,
                     std::nullopt, std::nullopt, std::nullopt, "적  합", ""},
        // A blank titration of 0 is a value: 5.6 × 1000 / 10 × 0.5 = 280; × 175 / 1e6 = 0.049.
        ChlorideCase{"B = 0 counts", input({5.6, 0, 1.0, 10, 0.5}, kNone, 0, 0, 175, 0.3), 280.0, 0.049,
                     std::nullopt, 0.049, std::nullopt, std::nullopt, std::nullopt, "적  합", ""},
        // Second: (6.0 − 0.2) × 1.02 × 1000 / 10 × 0.5 = 295.8; × 175 / 1e6 = 0.051765 → 0.052;
        // mean (0.047 + 0.052) / 2 = 0.0495 → 0.050.
        ChlorideCase{"two measurements", input(kOne, {6.0, 0.2, 1.02, 10, 0.5}, 0, 0, 175, 0.05), 270.0,
                     0.047, 0.052, 0.05, std::nullopt, std::nullopt, std::nullopt, "적  합", ""},
        // The second's V still missing: the mean is the first alone, not half of it.
        ChlorideCase{"second incomplete", input(kOne, {6.0, 0.2, 1.02, 0, 0.5}, 0, 0, 175, 0.047), 270.0,
                     0.047, std::nullopt, 0.047, std::nullopt, std::nullopt, std::nullopt, "적  합", ""},
        ChlorideCase{"mean above the limit", input(kOne, kNone, 0, 0, 175, 0.046), 270.0, 0.047, std::nullopt,
                     0.047, std::nullopt, std::nullopt, std::nullopt, "부적합", ""},
        // Electrode: 0.15 × 170 / 100 = 0.255, 0.19 × 170 / 100 = 0.323, mean 0.289 ≤ 0.3.
        ChlorideCase{"electrode two", input(kNone, kNone, 0.15, 0.19, 170, 0.3), std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt, 0.255, 0.323, 0.289, "", "적  합"},
        // 0.2 × 170 / 100 = 0.340 > 0.3.
        ChlorideCase{"electrode one", input(kNone, kNone, 0.2, 0, 170, 0.3), std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt, 0.34, std::nullopt, 0.34, "", "부적합"},
        // The second reading alone: its own value is the mean, not half of it.
        ChlorideCase{"electrode second only", input(kNone, kNone, 0, 0.1, 170, 0.3), std::nullopt,
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.17, 0.17, "", "적  합"},
        // 0.3 exactly: 0.2 × 150 / 100 = 0.300 passes.
        ChlorideCase{"electrode on the limit", input(kNone, kNone, 0.2, 0, 150, 0.3), std::nullopt,
                     std::nullopt, std::nullopt, std::nullopt, 0.3, std::nullopt, 0.3, "", "적  합"},
        // A limit typed with decimals: 0.047 ≤ 0.047.
        ChlorideCase{"limit with decimals", input(kOne, kNone, 0, 0, 175, 0.047), 270.0, 0.047, std::nullopt,
                     0.047, std::nullopt, std::nullopt, std::nullopt, "적  합", ""},
        // No unit water: no kg/m³, no verdict.
        ChlorideCase{"no unit water", input(kOne, kNone, 0.2, 0, 0, 0.3), 270.0, std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", ""}));

TEST(ChlorideNotes, NoUnitWaterSaysSo)
{
    // The concentration exists but cannot become a content without water, which is worth one note.
    // The second titration and the electrode, not made at all, add none, as the next check with
    // 175 of water confirms.
    EXPECT_EQ(chloride(input(kOne, kNone, 0, 0, 0, 0.3)).notes.size(), 1);
    EXPECT_TRUE(chloride(input(kOne, kNone, 0, 0, 175, 0.3)).notes.isEmpty());
}

}  // namespace
}  // namespace kv::product
