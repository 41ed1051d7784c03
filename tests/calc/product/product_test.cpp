#include "calc/product/product.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace {

using namespace kv::product;

std::string s(const QString& q) { return q.toStdString(); }

// --- The type text by its parts ---

struct TypeCase {
    const char* type;
    const char* G;     // normalised type
    double nominal;    // strength part's value
    double slump_mm;   // the slump of G
    double air_slump;  // the slump, air and temperature sheet's nominal slump
};

class TypeTexts : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeTexts, StrengthAndSlumpComeFromThePartsBetweenTheHyphens)
{
    const TypeCase& c = GetParam();
    EXPECT_EQ(s(normalised_type(QString::fromUtf8(c.type))), c.G);
    EXPECT_DOUBLE_EQ(nominal_strength(QString::fromUtf8(c.type)), c.nominal);
    EXPECT_DOUBLE_EQ(normalised_slump(QString::fromUtf8(c.type)), c.slump_mm);
    EXPECT_DOUBLE_EQ(air_sheet_slump(QString::fromUtf8(c.type)), c.air_slump);
}

INSTANTIATE_TEST_SUITE_P(Product, TypeTexts,
                         ::testing::Values(
                             // Lot register form: strength in three places. Slump 150 mm stays.
                             TypeCase{"25- 24-150", "25- 24-150", 24, 150, 150},
                             // Mix lookup form: strength in four places; the strength is 24, not the "2" that
                             // characters 4 to 6 give.
                             TypeCase{"25-  24-150", "25-  24-150", 24, 150, 150},
                             // Slump 15 below 50: centimetres, 15 × 10 = 150 in three places.
                             TypeCase{"25- 24-15", "25- 24-150", 24, 150, 150},
                             // Slump 8: 80 in three places (" 80"); the sheet's rule (below 25) gives 80 too.
                             TypeCase{"25-21-8", "25-21- 80", 21, 80, 80},
                             // Slump 1 is kept as it is (the sheet rule takes it as 1 cm = 10 mm).
                             TypeCase{"25-21-1", "25-21-1", 21, 1, 10},
                             // Slump 30: below 50, 300 for G; 30 is not below 25, so the sheet keeps 30 mm.
                             TypeCase{"25-18-30", "25-18-300", 18, 300, 30},
                             // A strength with a decimal and a fraction of the second mix lookup.
                             TypeCase{"25-24.0-180", "25-24.0-180", 24, 180, 180},
                             // Slump 210 mm: not below 50, kept.
                             TypeCase{"20-27-210", "20-27-210", 27, 210, 210},
                             // No second hyphen: kept trimmed, no slump.
                             TypeCase{" 25-24 ", "25-24", 24, 0, 0}, TypeCase{"", "", 0, 0, 0}));

// --- Strength means: always divided by 3 ---

struct MeanCase {
    double a, b, c;
    const char* mean;
};
class StrengthMeans : public ::testing::TestWithParam<MeanCase> {};
TEST_P(StrengthMeans, AreTheSumOverThreeInFiveWithOneDecimal)
{
    const MeanCase& m = GetParam();
    EXPECT_EQ(s(strength_mean(m.a, m.b, m.c)), m.mean);
}
INSTANTIATE_TEST_SUITE_P(Product, StrengthMeans,
                         ::testing::Values(MeanCase{21.0, 0, 0, "  7.0"},        // 21 / 3
                                           MeanCase{24.0, 24.0, 23.9, " 24.0"},  // 71.9 / 3 = 23.967
                                           MeanCase{24.0, 23.9, 23.9, " 23.9"},  // 71.8 / 3 = 23.933
                                           MeanCase{30, 30, 0, " 20.0"},         // 60 / 3
                                           MeanCase{22.5, 22.6, 22.6, " 22.6"},  // 67.7 / 3 = 22.5667
                                           MeanCase{0, 0, 0, "  0.0"}));

// --- RCHK: one sample ---

// Standards of the sheet used below: slump 150 ± 25 (from the type), air 4.5 ± 1.5,
// chloride at most 0.3, temperature 5 to 35.
Sample sample(std::array<double, 3> s28, std::array<double, 3> s7 = {0, 0, 0})
{
    Sample x;
    x.TYPE = QStringLiteral("25- 24-150");
    x.SL = 150;
    x.AIR = 4.5;
    x.YUM = 0.05;
    x.ONDO = 20;
    x.SH1 = 25;
    x.Z2 = 4.5;
    x.SH2 = 1.5;
    x.Z3 = 0.3;
    x.SH4 = 5;
    x.Z4 = 35;
    x.S7 = s7;
    x.S28 = s28;
    x.CDATE = QDate(2024, 3, 1);
    return x;
}

struct SampleCase {
    const char* name;
    Sample in;
    std::optional<bool> pass;
};

std::vector<SampleCase> sample_cases()
{
    std::vector<SampleCase> v;
    // 28-day mean 23.967 stored as 24.0: 24 is not greater than 24.0, passes.
    v.push_back({"mean rounded up to the nominal passes", sample({24.0, 24.0, 23.9}), true});
    // 71.8 / 3 = 23.933, stored 23.9 < 24: fails.
    v.push_back({"mean rounded down below the nominal fails", sample({24.0, 23.9, 23.9}), false});
    // No 28-day strengths: 7-day mean 16.8 against 0.7 × 24 = 16.8: passes at the bound.
    v.push_back({"seven-day mean at 0.7 of the nominal passes", sample({0, 0, 0}, {16.8, 16.8, 16.8}), true});
    v.push_back(
        {"seven-day mean below 0.7 of the nominal fails", sample({0, 0, 0}, {16.7, 16.7, 16.7}), false});
    // Nominal 21 in the mix lookup's form: 0.7 × 21 = 14.7, mean 14.7 passes.
    {
        Sample x = sample({0, 0, 0}, {14.7, 14.7, 14.7});
        x.TYPE = QStringLiteral("25-  21-150");
        v.push_back({"nominal of the four-place form read by its part", x, true});
    }
    // Slump 175 = 150 + 25 passes; 176 fails; 125 = 150 - 25 passes.
    {
        Sample x = sample({25, 25, 25});
        x.SL = 175;
        v.push_back({"slump at the upper bound passes", x, true});
        x.SL = 176;
        v.push_back({"slump one millimetre over fails", x, false});
        x.SL = 125;
        v.push_back({"slump at the lower bound passes", x, true});
    }
    // A slump in centimetres in the type (15): Z1 150, so 150 passes.
    {
        Sample x = sample({25, 25, 25});
        x.TYPE = QStringLiteral("25- 24-15");
        v.push_back({"type slump in centimetres judged in millimetres", x, true});
    }
    // Air 3.0 = 4.5 - 1.5 and 6.0 pass; 6.1 fails.
    {
        Sample x = sample({25, 25, 25});
        x.AIR = 3.0;
        v.push_back({"air at the lower bound passes", x, true});
        x.AIR = 6.0;
        v.push_back({"air at the upper bound passes", x, true});
        x.AIR = 6.1;
        v.push_back({"air over its bound fails", x, false});
    }
    // Chloride 0.3 = limit passes, 0.3001 fails; temperature 5 and 35 pass, 35.1 fails.
    {
        Sample x = sample({25, 25, 25});
        x.YUM = 0.3;
        v.push_back({"chloride at its limit passes", x, true});
        x.YUM = 0.3001;
        v.push_back({"chloride over its limit fails", x, false});
        x.YUM = 0.05;
        x.ONDO = 5;
        v.push_back({"temperature at the lower limit passes", x, true});
        x.ONDO = 35;
        v.push_back({"temperature at the upper limit passes", x, true});
        x.ONDO = 35.1;
        v.push_back({"temperature over the upper limit fails", x, false});
    }
    // No nominal strength in the type: not judged (it passed before on any strength).
    {
        Sample x = sample({25, 25, 25});
        x.TYPE = QStringLiteral("25");
        v.push_back({"no nominal strength: no verdict", x, std::nullopt});
    }
    // Standards left at 0: not judged; but a judged item that fails still fails the row.
    {
        Sample x = sample({25, 25, 25});
        x.Z2 = 0;
        x.SH2 = 0;
        v.push_back({"no air standard: no verdict", x, std::nullopt});
        x.S28 = {20, 20, 20};
        v.push_back({"no air standard but a low strength fails", x, false});
    }
    // Readings not made are not judged: the row rests on what was measured (a chloride never
    // measured failed as 0 against... nothing: it passed as 0 before).
    {
        Sample x = sample({25, 25, 25});
        x.YUM.reset();
        x.AIR.reset();
        v.push_back({"chloride and air not measured", x, true});
        x.SL = 0;  // a slump of 0 is a reading, and outside 150 ± 25
        v.push_back({"a slump of 0 is judged", x, false});
    }
    // No specimen broken yet: no verdict (the row failed before on a strength of 0).
    v.push_back({"no strength yet", sample({0, 0, 0}), std::nullopt});
    return v;
}

class Samples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Samples, AreJudgedAgainstEveryStandardWithTheBoundsIncluded)
{
    const SampleCase& c = GetParam();
    const SampleResult r = inspect_sample(c.in);
    EXPECT_EQ(r.pass, c.pass) << c.name;
    EXPECT_EQ(r.pass.has_value(),
              (r.notes.isEmpty() && !r.untested.contains(QStringLiteral("압축강도"))) || (r.pass == false))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Product, Samples, ::testing::ValuesIn(sample_cases()));

TEST(ProductSample, WritesTheNormalisedTypeTheNominalSlumpTheMeansAndTheTestDates)
{
    Sample x = sample({30, 30, 0}, {20, 21, 22});
    x.TYPE = QStringLiteral("25- 24-15");
    const SampleResult r = inspect_sample(x);
    EXPECT_EQ(s(r.G), "25- 24-150");
    EXPECT_EQ(r.Z1, 150);
    EXPECT_EQ(s(r.AV28), " 30.0");            // 60 / 2: the specimen not made is no 0 (it read 20.0)
    EXPECT_EQ(s(r.AV7), " 21.0");             // 63 / 3
    EXPECT_EQ(r.DATE7, QDate(2024, 3, 8));    // 1 March + 7
    EXPECT_EQ(r.DATE28, QDate(2024, 3, 29));  // 1 March + 28
    EXPECT_EQ(r.pass, true);                  // 30.0 >= 24
    EXPECT_TRUE(r.untested.isEmpty());
    x.YUM.reset();
    EXPECT_EQ(inspect_sample(x).untested, QStringList{QStringLiteral("염화물량")});
    EXPECT_EQ(s(inspect_sample(sample({0, 0, 0})).AV28), "     ");  // no specimen: blank
    x.CDATE = QDate();
    EXPECT_FALSE(inspect_sample(x).DATE7.isValid());
}

// --- RCHK3: one load and its mass check ---

struct LoadCase {
    const char* name;
    double C_JIL, S_JIL;
    const char* EE;
    const char* error_rate;
    std::optional<bool> pass;
};

class Loads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Loads, JudgeTheMassCheckByItsErrorRate)
{
    const LoadCase& c = GetParam();
    Load l;
    l.C_JIL = c.C_JIL;
    l.S_JIL = c.S_JIL;
    l.EE = QString::fromLatin1(c.EE);
    const LoadResult r = inspect_load(l);
    EXPECT_EQ(s(r.error_rate), c.error_rate) << c.name;
    EXPECT_EQ(r.pass, c.pass) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Product, Loads,
    ::testing::Values(
        // (234 - 230) / 230 × 100 = 1.739130 -> 1.739 (3 places) -> " 1.74" (5.2).
        LoadCase{"within two percent", 234, 230, "2", " 1.74", true},
        LoadCase{"over one percent", 234, 230, "1", " 1.74", false},
        // (226 - 230) / 230 × 100 = -1.739: |−1.74| ≤ 2.
        LoadCase{"below the standard within two percent", 226, 230, "2", "-1.74", true},
        // (232 - 200) / 200 × 100 = 16.000: equal to the permitted 16 passes (strict test).
        LoadCase{"equal to the permitted rate passes", 232, 200, "16", "16.00", true},
        // No standard mass: nothing to divide by, no rate, no verdict.
        LoadCase{"zero standard mass gives no verdict", 234, 0, "2", "", std::nullopt},
        // No permitted rate typed: the rate, but no verdict.
        LoadCase{"no permitted rate gives no verdict", 234, 230, " ", " 1.74", std::nullopt}));

TEST(ProductLoad, ShowsTheLoadedMassAndTheMeans)
{
    Load l;
    l.TYPE = QStringLiteral("25-  24-8");
    l.JUKTOT = 32000;
    l.GONG = 18200;
    l.S7 = {21.0, 0, 0};
    l.S28 = {24, 25, 26};
    const LoadResult r = inspect_load(l);
    EXPECT_EQ(s(r.loaded_mass), "13800");  // 32000 - 18200
    EXPECT_EQ(s(r.AV7), "  7.0");          // 21 / 3
    EXPECT_EQ(s(r.AV28), " 25.0");         // 75 / 3
    EXPECT_EQ(s(r.G), "25-  24- 80");      // 8 cm -> 80 mm in three places
    EXPECT_FALSE(r.pass.has_value());      // no mass check on this row

    // No specimen broken at an age: its mean is a reading never made, blank and not 0.0.
    l.S7 = {0, 0, 0};
    EXPECT_EQ(inspect_load(l).AV7, QStringLiteral("     "));
}

// --- AIR: the slump, air and temperature sheet ---

AirRow air_row()
{
    AirRow a;
    a.TYPE = QStringLiteral("25-24-150");
    a.SLISA = 150;
    a.SLMI = 25;
    a.AIRISA = 4.5;
    a.AIRMI = 1.5;
    a.YUMISA = 0.3;
    a.CONISA = 5;
    a.CONMI = 35;
    a.SLUMP = 150;
    a.AIR = 4.5;
    a.YUM = 0.1;
    a.ONDO = 20;
    return a;
}

using Items = std::array<std::optional<bool>, 4>;
struct AirCase {
    const char* name;
    AirRow in;
    Items items;
    std::optional<bool> overall;
};

std::vector<AirCase> air_cases()
{
    const std::optional<bool> Y = true, N = false, none = std::nullopt;
    std::vector<AirCase> v;
    v.push_back({"all within", air_row(), {Y, Y, Y, Y}, Y});
    {
        AirRow a = air_row();
        a.SLUMP = 175;  // 150 + 25
        a.AIR = 3.0;    // 4.5 - 1.5
        a.YUM = 0.3;    // = limit
        a.ONDO = 35;    // = upper bound, although its qualifier reads 미만
        v.push_back({"every bound equalled passes", a, {Y, Y, Y, Y}, Y});
        a.SLUMP = 176;
        a.ONDO = 4.9;
        v.push_back({"slump and temperature out fail", a, {N, Y, Y, N}, N});
    }
    {
        // Nominal slump 210 mm: the slump is not judged and counts as passed.
        AirRow a = air_row();
        a.TYPE = QStringLiteral("25-24-210");
        a.SLUMP = 100;
        v.push_back({"slump of 210 not judged", a, {none, Y, Y, Y}, Y});
        a.TYPE = QStringLiteral("25-24-200");
        v.push_back({"slump of exactly 200 not judged", a, {none, Y, Y, Y}, Y});
        a.TYPE = QStringLiteral("25-24-195");
        v.push_back({"slump of 195 judged", a, {N, Y, Y, Y}, N});
        // 21 cm is 210 mm: not judged (the last three characters gave -21 before).
        a.TYPE = QStringLiteral("25-24-21");
        v.push_back({"slump of 21 cm not judged", a, {none, Y, Y, Y}, Y});
    }
    {
        // Criteria and results all 0: nothing to judge against; no verdict.
        AirRow a;
        a.TYPE = QStringLiteral("25-24-150");
        v.push_back({"criteria all 0 give no verdict", a, {none, none, none, none}, none});
        // A missing chloride limit alone leaves the overall open, unless another item fails.
        AirRow b = air_row();
        b.YUMISA = 0;
        v.push_back({"no chloride limit: overall open", b, {Y, Y, none, Y}, none});
        b.AIR = 7;
        v.push_back({"no chloride limit and air out: fails", b, {Y, N, none, Y}, N});
    }
    return v;
}

class AirSheet : public ::testing::TestWithParam<AirCase> {};

TEST_P(AirSheet, JudgesEachItemWithTheBoundsIncluded)
{
    const AirCase& c = GetParam();
    const AirResult r = judge_air(c.in);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.item[size_t(i)], c.items[size_t(i)]) << c.name << " item " << i;
    EXPECT_EQ(r.overall, c.overall) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.flag[size_t(i)], c.items[size_t(i)] == false ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Product, AirSheet, ::testing::ValuesIn(air_cases()));

TEST(ProductAir, TheBoundsForTheFormAreTheCriteriaAndTheTypesSlump)
{
    const AirResult r = judge_air(air_row());
    EXPECT_EQ(r.BE_SLMP, 150);
    EXPECT_EQ(r.BE_SLMP1, 125);  // 150 - 25
    EXPECT_EQ(r.BE_SLMP2, 175);  // 150 + 25
    EXPECT_DOUBLE_EQ(r.BE_AIR1, 3.0);
    EXPECT_DOUBLE_EQ(r.BE_AIR2, 6.0);
    EXPECT_DOUBLE_EQ(r.BE_YUM, 0.3);
    EXPECT_EQ(r.BE_CON1, 5);
    EXPECT_EQ(r.BE_CON2, 35);
}

// --- RECONJU: delivered volume ---

struct DeliveryCase {
    const char* name;
    Delivery in;
    const char* sil;
    const char* gijun;
    const char* bu;
    const char* buul;
    std::optional<bool> pass;
};

class Deliveries : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(Deliveries, CompareTheWeighedMassWithVolumeTimesUnitMass)
{
    const DeliveryCase& c = GetParam();
    const DeliveryResult r = check_delivery(c.in);
    EXPECT_EQ(s(r.sil_text), c.sil) << c.name;
    EXPECT_EQ(s(r.gijun_text), c.gijun) << c.name;
    EXPECT_EQ(s(r.bu_text), c.bu) << c.name;
    EXPECT_EQ(s(r.buul_text), c.buul) << c.name;
    EXPECT_EQ(r.pass, c.pass) << c.name;
    EXPECT_EQ(r.notes.isEmpty(), r.pass.has_value()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Product, Deliveries,
    ::testing::Values(
        // 32000 - 18200 = 13800; 6 × 2300 = 13800; surplus 0, 0.0 %: equal passes.
        DeliveryCase{"actual equal to the reference passes",
                     {32000, 18200, 6, 2300},
                     "13800",
                     "13800",
                     "    0",
                     " 0.0",
                     true},
        // 32050 - 18200 = 13850; surplus 50; 50 / 13800 × 100 = 0.362 -> 0.4.
        DeliveryCase{"surplus of 50 kg", {32050, 18200, 6, 2300}, "13850", "13800", "   50", " 0.4", true},
        // 31900 - 18200 = 13700; -100 / 13800 × 100 = -0.725 -> -0.7.
        DeliveryCase{
            "shortfall of 100 kg", {31900, 18200, 6, 2300}, "13700", "13800", " -100", "-0.7", false},
        // Empty truck heavier than the loaded one: -200, fails; -14000 does not fit in five
        // places (asterisks) and -101.449 % keeps no decimal in four.
        DeliveryCase{
            "negative actual mass fails", {18000, 18200, 6, 2300}, " -200", "13800", "*****", "-101", false},
        // No volume: no reference, no rate, no verdict (any positive mass passed before).
        DeliveryCase{"no volume gives no verdict",
                     {32000, 18200, 0, 2300},
                     "13800",
                     "    0",
                     "13800",
                     "",
                     std::nullopt},
        DeliveryCase{"no unit mass gives no verdict",
                     {32000, 18200, 6, 0},
                     "13800",
                     "    0",
                     "13800",
                     "",
                     std::nullopt}));

TEST(ProductDelivery, TheDateOfTheFormInThreeTexts)
{
    const std::array<QString, 3> p = date_parts(QDate(2024, 3, 5));
    EXPECT_EQ(s(p[0]), " 2024");
    EXPECT_EQ(s(p[1]), " 3");
    EXPECT_EQ(s(p[2]), " 5");
    EXPECT_TRUE(date_parts(QDate())[0].isEmpty());
}

}  // namespace
