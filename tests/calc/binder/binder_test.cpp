#include "calc/binder/binder.h"

#include <gtest/gtest.h>

#include <QDate>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv;
using namespace kv::binder;

const QString kPass = QStringLiteral("합  격"), kFail = QStringLiteral("불합격"), kBlank = QString(6, u' ');
const QString kGood = QStringLiteral("적  합"), kNoGood = QStringLiteral("부적합");

// --- fineness: bed volume, agreement of the two determinations, specific surface ---

struct BedCase {
    const char* name;
    double su1, cell1, scime1, cime1, su2, cell2, scime2, cime2, d;
    QString v1, v2, ocha, pan, pyun;
};

class BedVolume : public ::testing::TestWithParam<BedCase> {};

TEST_P(BedVolume, VolumesDifferenceAndVerdict)
{
    const BedCase& c = GetParam();
    const Record r{{"SU1", c.su1},       {"CELL1", c.cell1}, {"SCIME1", c.scime1},
                   {"CIME1", c.cime1},   {"SU2", c.su2},     {"CELL2", c.cell2},
                   {"SCIME2", c.scime2}, {"CIME2", c.cime2}, {"S_MIL1", c.d}};
    const Outcome o = fineness(r);
    EXPECT_EQ(o.value("c_vol1").trimmed(), c.v1);
    EXPECT_EQ(o.value("c_vol2").trimmed(), c.v2);
    EXPECT_EQ(o.value("ocha").trimmed(), c.ocha);
    EXPECT_EQ(o.value("pan"), c.pan);
    EXPECT_EQ(o.value("pyun").trimmed(), c.pyun);
}

INSTANTIATE_TEST_SUITE_P(
    Fineness, BedVolume,
    ::testing::Values(
        // Wa1 = 76.40 - 50 = 26.40, Wb1 = 62.00 - 60 = 2.00: V1 = 24.40 / 13.53 = 1.80340 -> 1.8034.
        // Wa2 = 26.41, Wb2 = 2.07: V2 = 24.34 / 13.53 = 1.79896 -> 1.7990.
        // |V1 - V2| = 0.0044 <= 0.005 passes; mean (1.8034 + 1.7990) / 2 = 1.8012.
        BedCase{"agree", 76.40, 50, 62.00, 60, 76.41, 50, 62.07, 60, 13.53, "1.8034", "1.7990", "0.0044",
                kPass, "1.8012"},
        // Wb2 = 2.10: V2 = 24.31 / 13.53 = 1.79675 -> 1.7967; difference 0.0067 > 0.005 fails;
        // mean (1.8034 + 1.7967) / 2 = 1.80005 -> 1.8001.
        BedCase{"disagree", 76.40, 50, 62.00, 60, 76.41, 50, 62.10, 60, 13.53, "1.8034", "1.7967", "0.0067",
                kFail, "1.8001"},
        // Only the first determination: no spread to judge; the mean is V1.
        BedCase{"one determination", 76.40, 50, 62.00, 60, 0, 0, 0, 0, 13.53, "1.8034", "", "", kBlank,
                "1.8034"},
        // No mercury density: no volume, no verdict.
        BedCase{"no density", 76.40, 50, 62.00, 60, 76.41, 50, 62.07, 60, 0, "", "", "", kBlank, ""},
        // The density typed and no masses: nothing was measured, nothing passes.
        BedCase{"no masses", 0, 0, 0, 0, 0, 0, 0, 0, 13.53, "", "", "", kBlank, ""}),
    [](const auto& i) {
        QString n = QString::fromLatin1(i.param.name);
        n.replace(u' ', u'_');
        return n.toStdString();
    });

TEST(Fineness, StoresTheMercuryMassesAndNotesWhatWasNotComputed)
{
    const Outcome o = fineness({{"SU1", 76.40}, {"CELL1", 50.0}, {"SCIME1", 62.0}, {"CIME1", 60.0}});
    EXPECT_NEAR(o.store.value("WEI1").to_number(), 26.40, 1e-9);
    EXPECT_NEAR(o.store.value("WEI3").to_number(), 2.00, 1e-9);
    EXPECT_FALSE(o.notes.isEmpty());  // no mercury density
}

struct SurfaceCase {
    const char* name;
    double ss, rho_s, es, ts, rho, e, t, b;
    std::optional<double> s;
};

class SpecificSurface : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SpecificSurface, AgainstTheStandardSample)
{
    const SurfaceCase& c = GetParam();
    const std::optional<double> s = specific_surface(c.ss, c.rho_s, c.es, c.ts, c.rho, c.e, c.t, c.b);
    ASSERT_EQ(s.has_value(), c.s.has_value());
    if (s) {
        EXPECT_DOUBLE_EQ(*s, *c.s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fineness, SpecificSurface,
    ::testing::Values(
        // Same density and porosity: S = 3380 x r2(sqrt 55) / r2(sqrt 50) = 3380 x 7.42 / 7.07
        // = 3547.33 -> 3547.3 (unrounded roots would give 3380 x 1.04881 = 3544.97).
        SurfaceCase{"fall_times", 3380, 3.15, 0.500, 50.0, 3.15, 0.500, 55.0, 0.9, 3547.3},
        // e = 0.530: r3(sqrt 0.530^3) = r3(0.38585) = 0.386, r3(sqrt 0.5^3) = 0.354, b - es = 0.400,
        // b - e = 0.370: S = 3380 x 0.400 x 0.386 x 7.42 / (0.370 x 0.354 x 7.07)
        // = 3380 x 1.145648 / 0.926029 = 4181.61 -> 4181.6.
        SurfaceCase{"porosity", 3380, 3.15, 0.500, 50.0, 3.15, 0.530, 55.0, 0.9, 4181.6},
        // A divisor of 0: the test density, b - e, the standard's fall time.
        SurfaceCase{"no_test_density", 3380, 3.15, 0.500, 50.0, 0, 0.530, 55.0, 0.9, std::nullopt},
        SurfaceCase{"b_equals_e", 3380, 3.15, 0.500, 50.0, 3.15, 0.9, 55.0, 0.9, std::nullopt},
        SurfaceCase{"no_standard_time", 3380, 3.15, 0.500, 0, 3.15, 0.530, 55.0, 0.9, std::nullopt}),
    [](const auto& i) { return std::string(i.param.name); });

// --- fly ash: moisture and ignition loss of one row ---

struct RowCase {
    const char* name;
    double b, c, e, f, gi1, gi2;
    std::optional<double> d, a, g, h;
    QString pan1, pan2;
};

class MoistureIgnition : public ::testing::TestWithParam<RowCase> {};

TEST_P(MoistureIgnition, ResultsAndVerdicts)
{
    const RowCase& c = GetParam();
    const Outcome o = moisture_ignition(
        {{"WEI1", c.b}, {"CWEI1", c.c}, {"GWEI1", c.e}, {"BWEI1", c.f}, {"GI1", c.gi1}, {"GI2", c.gi2}});
    auto check = [&](const char* field, const std::optional<double>& want) {
        const Value v = o.store.value(QString::fromLatin1(field));
        if (!want) {
            EXPECT_TRUE(v.is_null()) << field;
        } else {
            EXPECT_NEAR(v.to_number(), *want, 1e-9) << field;
        }
    };
    check("HWEI1", c.d);
    check("SUB1", c.a);
    check("GHWEI1", c.g);
    check("GANG1", c.h);
    EXPECT_EQ(o.value("PAN1"), c.pan1);
    EXPECT_EQ(o.value("PAN2"), c.pan2);
}

INSTANTIATE_TEST_SUITE_P(
    FlyAsh, MoistureIgnition,
    ::testing::Values(
        // D = 10.00 - 9.95 = 0.05, A = 0.05 / 10.00 x 100 = 0.50 <= 1; G = 1.000 - 0.972 = 0.028,
        // H = 0.028 / 1.000 x 100 = 2.80 <= 3.
        RowCase{"both_pass", 10.00, 9.95, 1.000, 0.972, 1, 3, 0.05, 0.50, 0.028, 2.80, kGood, kGood},
        // H = 2.80 > 2.5 fails.
        RowCase{"ignition_fails", 10.00, 9.95, 1.000, 0.972, 1, 2.5, 0.05, 0.50, 0.028, 2.80, kGood, kNoGood},
        // A = (10 - 9.9) / 10 x 100 = 1.00, equal to its limit: passes.
        RowCase{"equal_to_limit", 10.00, 9.90, 1.000, 0.972, 1, 3, 0.10, 1.00, 0.028, 2.80, kGood, kGood},
        // A limit left empty with a positive result fails.
        RowCase{"empty_limit", 10.00, 9.95, 1.000, 0.972, 0, 0, 0.05, 0.50, 0.028, 2.80, kNoGood, kNoGood},
        // B = 0 and E = 0: no division, no result, no verdict.
        RowCase{"no_sample_mass", 0, 9.95, 0, 0.972, 1, 3, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, kBlank, kBlank}),
    [](const auto& i) { return std::string(i.param.name); });

// --- admixture: the verdicts of one kind and type (water-reducing, standard) ---

struct AdmixCase {
    const char* name;
    Record r;
    const char* value;  // the comparison value checked
    QString shown;
    const char* verdict;
    QString word;
};

// The readings of a water-reducing standard-type test that passes every item; each case
// changes a few.
Record base_admix()
{
    return {{"JO", "1"},    {"JO1", "1"},     {"GS1", "202"},   {"GS2", "194"},   {"BL1", 5.0},
            {"BL2", 4.0},   {"CH1", "300"},   {"CHSEC1", "00"}, {"CH2", "360"},   {"CHSEC2", "00"},
            {"JH1", "420"}, {"JHSEC1", "00"}, {"JH2", "480"},   {"JHSEC2", "00"}, {"AS3", "20"},
            {"BS3", "23"},  {"AS7", "30"},    {"BS7", "33"},    {"AS28", "40"},   {"BS28", "44"},
            {"A1", 1.5},    {"A2", 4.5}};
}

Record with(Record r, const Record& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) r.insert(it.key(), it.value());
    return r;
}

class AdmixtureVerdicts : public ::testing::TestWithParam<AdmixCase> {};

TEST_P(AdmixtureVerdicts, ComparisonAndVerdict)
{
    const AdmixCase& c = GetParam();
    const Outcome o = admixture(c.r);
    EXPECT_EQ(o.value(QString::fromLatin1(c.value)), c.shown);
    EXPECT_EQ(o.value(QString::fromLatin1(c.verdict)), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    WaterReducingStandard, AdmixtureVerdicts,
    ::testing::Values(
        // (1 - 194 / 202) x 100 = 3.960 -> "  4.0", read 4 >= 4.
        AdmixCase{"water_reduction_rounds_up", base_admix(), "k1", "  4.0", "p1", kGood},
        // (1 - 173 / 180) x 100 = 3.889 -> 3.9 < 4.
        AdmixCase{"water_reduction_short", with(base_admix(), {{"GS1", "180"}, {"GS2", "173"}}), "k1",
                  "  3.9", "p1", kNoGood},
        // No reference water: the test box holds the ratio, 3 < 4.
        AdmixCase{"ratio_typed", with(base_admix(), {{"GS1", ""}, {"GS2", "3"}}), "k1", "     ", "p1",
                  kNoGood},
        // 4.0 / 5.0 x 100 = 80.0 <= 100.
        AdmixCase{"bleeding", base_admix(), "k2", " 80.0", "p2", kGood},
        // 5.5 / 5.0 x 100 = 110.0 > 100.
        AdmixCase{"bleeding_high", with(base_admix(), {{"BL2", 5.5}}), "k2", "110.0", "p2", kNoGood},
        // No bleeding amount and no typed ratio: not judged (no pass without a reading).
        AdmixCase{"bleeding_missing", with(base_admix(), {{"BL1", 0.0}}), "k2", "     ", "p2", kBlank},
        // d1 = 390:00 - 300:00 = 5400 s: the standard window -3600 < d1 < 5400 excludes it.
        AdmixCase{"initial_set_at_bound", with(base_admix(), {{"CH2", "390"}}), "k3", " 90:00", "p3",
                  kNoGood},
        // 389:59 - 300:00 = 5399 s passes.
        AdmixCase{"initial_set_inside", with(base_admix(), {{"CH2", "389"}, {"CHSEC2", "59"}}), "k3",
                  " 89:59", "p3", kGood},
        // d2 = 480:00 - 420:00 = 3600 s inside the window.
        AdmixCase{"final_set", base_admix(), "k4", " 60:00", "p4", kGood},
        // d2 = 330:00 - 420:00 = -5400 s: below -3600 fails; the sign is not shown.
        AdmixCase{"final_set_early", with(base_admix(), {{"JH2", "330"}}), "k4", " 90:00", "p4", kNoGood},
        // 23 / 20 x 100 = 115.0 >= 115.
        AdmixCase{"strength_3", base_admix(), "k5", "115.0", "p5", kGood},
        // 33 / 30 x 100 = 110.0 >= 110.
        AdmixCase{"strength_7", base_admix(), "k6", "110.0", "p6", kGood},
        // 43.8 / 40 x 100 = 109.5 < 110.
        AdmixCase{"strength_28_short", with(base_admix(), {{"BS28", "43.8"}}), "k7", "109.5", "p7", kNoGood},
        // No reference strength at 3 days: no ratio, no verdict.
        AdmixCase{"strength_no_reference", with(base_admix(), {{"AS3", ""}}), "k5", "", "p5", kBlank},
        // |1.5 - 4.5| = 3.0 inside 2.5 to 3.5.
        AdmixCase{"air", base_admix(), "a12", "3.0", "p9", kGood},
        // |1.0 - 4.6| = 3.6 > 3.5.
        AdmixCase{"air_wide", with(base_admix(), {{"A1", 1.0}, {"A2", 4.6}}), "a12", "3.6", "p9", kNoGood},
        // Every item passes: the overall verdict passes.
        AdmixCase{"overall", base_admix(), "sx1", "  4", "jp", kGood},
        // An item that fails fails the whole.
        AdmixCase{"overall_fails", with(base_admix(), {{"BS28", "43.8"}}), "sx7", "110", "jp", kNoGood},
        // Waiting for the test concrete's 28-day strength.
        AdmixCase{"overall_waits", with(base_admix(), {{"BS28", ""}}), "k7", "     ", "jp", kBlank}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Admixture, LimitsAndWindowsOfTheOtherKinds)
{
    EXPECT_EQ(admix_limits(AdmixKind::AeWaterReducing, AdmixType::Accelerating).water_reduction, 8);
    EXPECT_EQ(admix_limits(AdmixKind::HighRange, AdmixType::Retarding).bleeding, 70);
    EXPECT_EQ(admix_limits(AdmixKind::HighRange, AdmixType::Accelerating).s28, 110);
    EXPECT_TRUE(initial_set_passes(AdmixKind::WaterReducing, AdmixType::Retarding, 3600));
    EXPECT_FALSE(initial_set_passes(AdmixKind::HighRange, AdmixType::Retarding, 3600));
    EXPECT_FALSE(final_set_passes(AdmixKind::AeWaterReducing, AdmixType::Accelerating, 1));
    EXPECT_FALSE(initial_set_passes(AdmixKind::HighRange, AdmixType::Standard, -1800));
    EXPECT_EQ(minutes_seconds(75), QStringLiteral("  1:15"));
}

TEST(Admixture, CodesKindNamesAndSeconds)
{
    const Outcome o = admixture({{"JO", ""}, {"JO1", "7"}, {"CHSEC1", ""}});
    EXPECT_EQ(o.store.value("JO").to_text(), "1");
    EXPECT_EQ(o.store.value("JO1").to_text(), "1");
    EXPECT_EQ(o.store.value("JONG").to_text(), QStringLiteral("감수제"));
    EXPECT_EQ(o.store.value("JONG1").to_text(), QStringLiteral("표준형"));
    EXPECT_EQ(o.store.value("CHSEC1").to_text(), "00");
}

TEST(Admixture, StrengthAndSlumpAreThePartsOfTheTypeText)
{
    EXPECT_EQ(strength_and_slump(QStringLiteral("25-  24-150")), qMakePair(QString("24"), QString("150")));
    EXPECT_EQ(strength_and_slump(QStringLiteral("40-18-80")), qMakePair(QString("18"), QString("80")));
    EXPECT_EQ(strength_and_slump(QStringLiteral("25- 1.5- 80")), qMakePair(QString("1.5"), QString("80")));
    EXPECT_EQ(strength_and_slump(QStringLiteral("2524150")), qMakePair(QString(), QString()));
    const Outcome o = admixture({{"TYPE", "25-  24-150"}});
    EXPECT_EQ(o.store.value("GM").to_text(), "24");
    EXPECT_EQ(o.store.value("S2").to_text(), "150");
}

TEST(Admixture, MixValues)
{
    // W/C = 170 / 350 x 100 = 48.57 -> 48.6; S/A = (800 / 2.60) / (800 / 2.60 + 1000 / 2.65) x 100
    // = 307.69 / (307.69 + 377.36) = 44.9; unit mass 170 + 350 + 800 + 1000 = 2320 (AD not counted).
    const Outcome o = admixture({{"WAT1", 170.0},
                                 {"C1", 350.0},
                                 {"M1", 800.0},
                                 {"J1", 1000.0},
                                 {"AD1", 4.5},
                                 {"SS", 2.60},
                                 {"GB25", 2.65},
                                 {"GB40", 2.70},
                                 {"GGM", "25"}});
    EXPECT_EQ(o.value("a5"), "48.6");
    EXPECT_EQ(o.value("a6"), "44.9");
    EXPECT_EQ(o.value("f1"), "2320");
    EXPECT_EQ(o.value("b5"), "");  // no reference cement
    // "40mm" takes the 40 mm density: 307.69 / (307.69 + 370.37) = 45.4.
    const Outcome g40 = admixture(
        {{"M1", 800.0}, {"J1", 1000.0}, {"SS", 2.60}, {"GB25", 2.65}, {"GB40", 2.70}, {"GGM", "40mm"}});
    EXPECT_EQ(g40.value("a6"), "45.4");
    EXPECT_EQ(admixture({{"M1", 800.0}, {"J1", 1000.0}, {"GB25", 2.65}}).value("a6"), "");  // no sand density
}

// --- cement acceptance and slag cement ---

// The final set prints as hours and minutes apart; a text with its colon or another text
// stands as typed.
TEST(Cement, FinalSetPrintsAsHoursAndMinutes)
{
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"0630", "06:30"}, {"1000", "10:00"}, {"630", "6:30"}, {"6:30", "6:30"},
                 {"", ""},          {"06", "06"},      {"약 6", "약 6"}};
    for (const auto& c : cases) {
        EXPECT_EQ(set_time_text(QString::fromUtf8(c.typed)), QString::fromUtf8(c.printed)) << c.typed;
        const Record r{{"JONG", QString::fromUtf8(c.typed)}};
        EXPECT_EQ(cement_acceptance(r).value("JONG_T"), QString::fromUtf8(c.printed));
        EXPECT_EQ(slag_cement(r).value("JONG_T"), QString::fromUtf8(c.printed));
    }
}

TEST(Cement, MeanOverTheSpecimensMade)
{
    // 42.0, 42.5 and none: (42.0 + 42.5) / 2 = 42.25 -> 42.3 < 42.5 fails.
    Outcome o = cement_acceptance({{"STR281", "42.0"}, {"STR282", "42.5"}, {"STR283", ""}});
    EXPECT_EQ(o.value("str28"), "42.3");
    EXPECT_EQ(o.value("p5"), kFail);
    // 12.4, 12.5, 12.6: 12.5 passes; 12.3, 12.4, 12.5: 12.4 fails.
    o = cement_acceptance({{"STR31", "12.4"}, {"STR32", "12.5"}, {"STR33", "12.6"}});
    EXPECT_EQ(o.value("p3"), kPass);
    o = cement_acceptance({{"STR31", "12.3"}, {"STR32", "12.4"}, {"STR33", "12.5"}});
    EXPECT_EQ(o.value("str3"), "12.4");
    EXPECT_EQ(o.value("p3"), kFail);
}

struct CementItem {
    const char* field;
    Value value;
    const char* verdict;
    QString word;
};

class CementItems : public ::testing::TestWithParam<CementItem> {};

TEST_P(CementItems, BoundsIncluded)
{
    const CementItem& c = GetParam();
    const Outcome o = cement_acceptance({{QString::fromLatin1(c.field), c.value}});
    EXPECT_EQ(o.value(QString::fromLatin1(c.verdict)), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Cement, CementItems,
    ::testing::Values(CementItem{"CHO", "60", "p1", kPass}, CementItem{"CHO", "59", "p1", kFail},
                      CementItem{"JONG", "1000", "p2", kPass}, CementItem{"JONG", "1001", "p2", kFail},
                      CementItem{"BIPYO", "2800", "p6", kPass}, CementItem{"OT", "0.8", "p7", kPass},
                      CementItem{"OT", "0.8001", "p7", kFail}, CementItem{"M", 5.0, "p8", kPass},
                      CementItem{"C", 3.0, "p9", kPass}, CementItem{"A", 3.5, "p10", kPass},
                      CementItem{"K", 3.0, "p11", kPass}, CementItem{"HN", 2.0, "p12", kPass},
                      CementItem{"HN", 0.0, "p12", kBlank}, CementItem{"K", 0.0, "p11", kBlank}));

TEST(Cement, TheOverallVerdictFollowsTheItems)
{
    // Every other item blank, the 28-day strength fails: the whole fails (the old rule
    // passed it on its own strength limits of 13, 20 and 29).
    Outcome o = cement_acceptance({{"STR281", "40"}, {"STR282", "40"}, {"STR283", "40"}});
    EXPECT_EQ(o.value("jp"), kFail);
    o = cement_acceptance({{"STR281", "43"}, {"M", 5.5}});  // magnesia fails alone
    EXPECT_EQ(o.value("jp"), kFail);
    // No 28-day specimen: blank 28-day verdict, mean and overall verdict; the others judged,
    // and the means of ages without a specimen are blank, not 0.0.
    o = cement_acceptance({{"CHO", "59"}});
    EXPECT_EQ(o.value("p1"), kFail);
    EXPECT_EQ(o.value("p5"), kBlank);
    EXPECT_EQ(o.value("str28"), "   ");
    EXPECT_EQ(o.value("jp"), kBlank);
    EXPECT_EQ(o.value("str3"), "    ");
    EXPECT_EQ(o.value("h"), QString(12, u' '));
}

TEST(SlagCement, KindLimitsAndTheOverallVerdict)
{
    // 27.0, 27.0, 27.1: 81.1 / 3 = 27.03 -> 27.0; kind 3 needs 27.0, kind 1 28.0.
    const Record r{{"STR281", "27.0"}, {"STR282", "27.0"}, {"STR283", "27.1"}, {"VGORO", 45.0}};
    Outcome o = slag_cement(with(r, {{"GORO", 3.0}}));
    EXPECT_EQ(o.value("p5"), kPass);
    EXPECT_EQ(o.value("t_str28"), QStringLiteral("27.0 이상"));
    o = slag_cement(with(r, {{"GORO", 0.0}}));  // kind 0 is judged as kind 1
    EXPECT_EQ(o.value("p5"), kFail);
    EXPECT_EQ(o.value("t_str28"), QStringLiteral("28.0 이상"));
    EXPECT_EQ(o.value("jp"), QStringLiteral("불 합 격"));
    EXPECT_EQ(o.value("t_ot"), QStringLiteral("0.8 이하"));
    // Only the slag content missing: not judged, and the whole is not passed without it.
    o = slag_cement({{"GORO", 1.0}, {"CHO", "90"}, {"OT", "0.1"}, {"M", 1.0}, {"C", 1.0}, {"K", 1.0}});
    EXPECT_EQ(o.value("p16"), kBlank);
    EXPECT_EQ(o.value("jp"), QStringLiteral("불 합 격"));
    // Soundness, magnesia, sulphur trioxide and ignition loss never typed are not judged (they
    // passed before); typed as 0 they are readings, and pass.
    o = slag_cement({{"GORO", 1.0}});
    for (const char* p : {"p7", "p11", "p12", "p14"}) EXPECT_EQ(o.value(QString::fromLatin1(p)), kBlank) << p;
    o = slag_cement({{"GORO", 1.0}, {"OT", "0"}, {"M", 0.0}, {"C", 0.0}, {"K", 0.0}});
    for (const char* p : {"p7", "p11", "p12", "p14"}) EXPECT_EQ(o.value(QString::fromLatin1(p)), kPass) << p;
    // Slag content 30 and 60 pass, 29.9 fails; SO3 3.5 passes for kind 2 only.
    EXPECT_EQ(slag_cement({{"VGORO", 30.0}}).value("p16"), kPass);
    EXPECT_EQ(slag_cement({{"VGORO", 60.0}}).value("p16"), kPass);
    EXPECT_EQ(slag_cement({{"VGORO", 29.9}}).value("p16"), kFail);
    EXPECT_EQ(slag_cement({{"GORO", 2.0}, {"C", 3.5}}).value("p12"), kPass);
    EXPECT_EQ(slag_cement({{"GORO", 1.0}, {"C", 3.5}}).value("p12"), kFail);
    EXPECT_EQ(slag_cement({{"GORO", 3.0}, {"VGORO", 40.0}, {"OT", "0.1"}, {"M", 1.0}, {"C", 1.0}, {"K", 1.0}})
                  .value("jp"),
              QStringLiteral("합    격"));
    EXPECT_EQ(slag_cement({}).value("str3"), "     ");
}

// --- partly filled reports: which items are judged and the overall verdict ---

struct PartlyFilled {
    const char* name;
    Outcome (*compute)(const Record&);
    Record r;
    std::vector<std::pair<const char*, QString>> want;  // report values and their words
};

class PartlyFilledReport : public ::testing::TestWithParam<PartlyFilled> {};

TEST_P(PartlyFilledReport, ItemsJudgedAndOverallVerdict)
{
    const PartlyFilled& c = GetParam();
    const Outcome o = c.compute(c.r);
    for (const auto& [name, word] : c.want) EXPECT_EQ(o.value(QString::fromLatin1(name)), word) << name;
}

// A cement report whose physical items all pass.
Record cement_physical()
{
    return {{"CHO", "90"},    {"JONG", "0630"},  {"STR31", "13"}, {"STR32", "13"},  {"STR33", "13"},
            {"STR71", "23"},  {"STR72", "23"},   {"STR73", "23"}, {"STR281", "43"}, {"STR282", "43"},
            {"STR283", "43"}, {"BIPYO", "3000"}, {"OT", "0.5"}};
}

const QString kSlagPass = QStringLiteral("합    격"), kSlagFail = QStringLiteral("불 합 격");

INSTANTIATE_TEST_SUITE_P(
    Families, PartlyFilledReport,
    ::testing::Values(
        // Cement with only the 28-day strengths: they pass, the rest were not tested, and the
        // report is not passed (it printed 합격 on the 28-day strength alone).
        PartlyFilled{"cement_only_28_days",
                     cement_acceptance,
                     {{"STR281", "43"}, {"STR282", "43"}, {"STR283", "43"}},
                     {{"p5", kPass}, {"p1", kBlank}, {"p6", kBlank}, {"str3", "    "}, {"jp", kFail}}},
        // Every physical item: passed, the chemical items and freshness left out.
        PartlyFilled{"cement_physical_items",
                     cement_acceptance,
                     cement_physical(),
                     {{"p7", kPass}, {"p8", kBlank}, {"p12", kBlank}, {"jp", kPass}}},
        PartlyFilled{"cement_empty", cement_acceptance, {}, {{"p1", kBlank}, {"p5", kBlank}, {"jp", kBlank}}},
        // Slag cement with only the slag content: the items it always asks for are missing.
        PartlyFilled{"slag_cement_only_slag_content",
                     slag_cement,
                     {{"VGORO", 40.0}},
                     {{"p16", kPass}, {"p7", kBlank}, {"p11", kBlank}, {"jp", kSlagFail}}},
        // An empty slag cement report: no verdict (it failed on the slag content of 0).
        PartlyFilled{"slag_cement_empty", slag_cement, {}, {{"p16", kBlank}, {"p7", kBlank}, {"jp", kBlank}}},
        // Slag powder with only the density (it passed on the maxima of the empty items).
        PartlyFilled{"slag_powder_only_density",
                     slag_powder,
                     {{"GUBUN", 1.0}, {"BIJ1", 2.90}},
                     {{"PAN1", kGood}, {"PAN2", kBlank}, {"PAN7", kBlank}, {"JP", kNoGood}}},
        PartlyFilled{"slag_powder_empty", slag_powder, {{"GUBUN", 1.0}}, {{"PAN1", kBlank}, {"JP", kBlank}}},
        // Raw slag readings: an item without readings stays out, so the ignition loss alone
        // (1.2 %) decides; an empty report has no verdict (it passed).
        PartlyFilled{"slag_raw_only_ignition",
                     slag_powder_raw,
                     {{"GUBUN", 1.0}, {"S121", "1.0000"}, {"S131", "0.0120"}},
                     {{"PAN6", kGood}, {"PAN1", kBlank}, {"JP", kGood}}},
        PartlyFilled{"slag_raw_empty", slag_powder_raw, {{"GUBUN", 1.0}}, {{"PAN6", kBlank}, {"JP", kBlank}}},
        // Fly ash of kind 1 with only the density; and with nothing measured, which passed
        // items 2, 8 and 9 on their maxima.
        PartlyFilled{"flyash_only_density",
                     flyash,
                     {{"GUBUN", 1.0}, {"BIJ1", 2.20}},
                     {{"PAN1", kGood}, {"PAN2", kBlank}, {"PAN9", kBlank}, {"JP", kNoGood}}},
        PartlyFilled{"flyash_empty",
                     flyash,
                     {{"GUBUN", 1.0}},
                     {{"PAN2", kBlank}, {"PAN8", kBlank}, {"PAN9", kBlank}, {"JP", kBlank}}},
        // An admixture with only the 28-day strengths (115 % of the reference): the water,
        // bleeding, setting and air comparisons are missing.
        PartlyFilled{"admixture_only_28_days",
                     admixture,
                     {{"JO", "1"}, {"JO1", "1"}, {"AS28", "40"}, {"BS28", "46"}},
                     {{"p7", kGood}, {"p1", kBlank}, {"p9", kBlank}, {"p5", kBlank}, {"jp", kNoGood}}},
        // A reference strength at 3 days without the test concrete's: the age is asked for.
        PartlyFilled{"admixture_3_day_test_missing",
                     admixture,
                     with(base_admix(), {{"BS3", ""}}),
                     {{"p5", kBlank}, {"k5", ""}, {"jp", kNoGood}}},
        // Without the reference strength at 3 days the age is excused, as before.
        PartlyFilled{"admixture_3_day_no_reference",
                     admixture,
                     with(base_admix(), {{"AS3", ""}}),
                     {{"p5", kBlank}, {"jp", kGood}}}),
    [](const auto& i) { return std::string(i.param.name); });

// --- slag powder ---

TEST(SlagPowder, MeansVerdictsAndKind)
{
    // Kind 4 is stored as 1. Density 2.70, 0, 2.95: (2.70 + 0 + 2.95) / 3 = 1.883 < 2.80.
    Outcome o =
        slag_powder({{"GUBUN", 4.0}, {"BIJ1", 2.70}, {"BIJ3", 2.95}, {"PYOM1", 8000.0}, {"YUM1", 0.0201}});
    EXPECT_EQ(o.store.value("GUBUN").to_number(), 1);
    EXPECT_EQ(o.value("PAN1"), kNoGood);
    EXPECT_EQ(o.value("P1"), "1.88");
    EXPECT_EQ(o.value("PAN2"), kGood);  // 8000 inside 8000-10000
    EXPECT_EQ(o.value("g_pyom"), "8000-10000");
    EXPECT_EQ(o.value("PAN10"), kNoGood);  // 0.0201 > 0.02
    EXPECT_EQ(o.value("P10"), "0.0201");
    EXPECT_EQ(o.value("PAN9"), kBlank);  // no ignition loss: not judged, not passed
    EXPECT_EQ(o.value("JP"), kNoGood);
    // 2.7996 shows as 2.80 and fails, the unrounded mean being compared.
    o = slag_powder({{"GUBUN", 1.0}, {"BIJ1", 2.7996}});
    EXPECT_EQ(o.value("P1"), "2.80");
    EXPECT_EQ(o.value("PAN1"), kNoGood);
    EXPECT_EQ(slag_powder({{"GUBUN", 2.0}}).value("g_st28"), QStringLiteral(" 95 이상 "));
    EXPECT_EQ(slag_powder({{"GUBUN", 1.0}}).value("JP"), kBlank);  // nothing typed, nothing judged
}

TEST(SlagPowder, RawReadingsPerSample)
{
    // Sample 1: 7 days 38.0 / 40.0 x 100 = 95.0 >= 95 (kind 1); density 64 / (22.8 - 0.4)
    // = 2.857 -> 2.8571; ignition loss 0.0120 / 1.0000 x 100 = 1.2. Sample 3: 7 days
    // 41.0 / 40.0 x 100 = 102.5; sample 2 has none: mean (95.0 + 0 + 102.5) / 3 = 65.8.
    Outcome o = slag_powder_raw({{"GUBUN", 1.0},
                                 {"S11", "64"},
                                 {"S21", "0.4"},
                                 {"S31", "22.8"},
                                 {"S41", "40.0"},
                                 {"S51", "38.0"},
                                 {"S43", "40.0"},
                                 {"S53", "41.0"},
                                 {"S121", "1.0000"},
                                 {"S131", "0.0120"},
                                 {"S102", "200"},
                                 {"S112", "188"}});
    EXPECT_NEAR(o.store.value("BIJ1").to_number(), 2.8571, 1e-9);
    EXPECT_NEAR(o.store.value("ST71").to_number(), 95.0, 1e-9);
    EXPECT_EQ(o.store.value("ST72").to_number(), 0);
    EXPECT_EQ(o.value("P7"), "65.8");
    EXPECT_EQ(o.value("PAN2"), kNoGood);
    EXPECT_NEAR(o.store.value("GAM1").to_number(), 1.2, 1e-9);
    EXPECT_EQ(o.value("PAN6"), kGood);
    // The ignition sample's masses keep their four decimals in the means: 1.0000 and 0.0120.
    EXPECT_EQ(o.value("P17"), "1.0000");
    EXPECT_EQ(o.value("P18"), "0.0120");
    // Flow 188 / 200 x 100 = 94.0 on sample 2 only: mean (0 + 94.0) / 2 = 47.0 < 95.
    EXPECT_NEAR(o.store.value("FLOW2").to_number(), 94.0, 1e-9);
    EXPECT_EQ(o.value("PAN5"), kNoGood);
    // Test strength without its reference: no index, and a note says so.
    o = slag_powder_raw({{"S51", "38.0"}});
    EXPECT_EQ(o.store.value("ST71").to_number(), 0);
    EXPECT_FALSE(o.notes.isEmpty());
    EXPECT_EQ(o.value("JP"), kBlank);
}

// --- admixture cylinder strengths ---

TEST(AdmixtureStrength, StrengthsMeansAndDates)
{
    // 300000 / (pi x 100^2 / 4) = 300000 / 7853.98 = 38.197 -> 38.20; 310000 -> 39.47;
    // the mean load and strength over the two specimens made: 305000 and (38.20 + 39.47) / 2 = 38.835.
    Outcome o = admixture_strength({{"GU1", "10"},
                                    {"HA1", 300000.0},
                                    {"HA2", 310000.0},
                                    {"HA3", 0.0},
                                    {"AH3_1", 500000.0},
                                    {"TDATE", QDate(2024, 2, 27)}});
    EXPECT_NEAR(o.store.value("KA1").to_number(), 38.20, 1e-9);
    EXPECT_NEAR(o.store.value("KA2").to_number(), 39.47, 1e-9);
    EXPECT_EQ(o.value("ha4").trimmed(), "305000");
    EXPECT_EQ(o.value("ave1").trimmed(), "38.84");
    EXPECT_EQ(o.value("ave2"), "");  // no 7-day load
    // Made 27 February 2024: 3 days is 1 March, 28 days 26 March.
    EXPECT_EQ(o.value("cal1"), " 2024");
    EXPECT_EQ(o.value("cbl2"), " 3");
    EXPECT_EQ(o.value("cbl3"), " 1");
    EXPECT_EQ(o.value("cdl3"), "26");
    // 15 cm: 500000 / (pi x 150^2 / 4) = 28.294 -> 28.29.
    EXPECT_NEAR(cylinder_strength(500000, 15).value(), 28.29, 1e-9);
    // No diameter: no strength, a note; no making date: blank date texts.
    o = admixture_strength({{"HA1", 300000.0}});
    EXPECT_TRUE(o.store.value("KA1").is_null());
    EXPECT_FALSE(o.notes.isEmpty());
    EXPECT_EQ(o.value("cbl1"), "     ");
}

// --- fly-ash acceptance ---

TEST(FlyAsh, MeasurementsMeansAndKinds)
{
    Outcome o = flyash({{"GUBUN", 1.0}, {"BIJ1", 1.95}, {"BUN3", 4500.0}, {"BUN4", 5000.0}});
    EXPECT_EQ(o.value("M1"), "1.95");
    EXPECT_EQ(o.value("PAN1"), kGood);
    EXPECT_EQ(o.value("PAN3"), kGood);  // 4500 included under kind 1
    EXPECT_EQ(o.value("M3"), "4750.0");
    EXPECT_EQ(o.value("PAN2"), kBlank);  // nothing measured: not passed
    EXPECT_EQ(o.value("gi_bra"), "4500");
    EXPECT_EQ(o.value("JP"), kNoGood);  // seven properties not measured
    // 2.20 and 1.94: mean 2.07 but the second measurement is below 1.95.
    o = flyash({{"GUBUN", 1.0}, {"BIJ1", 2.20}, {"BIJ2", 1.94}});
    EXPECT_EQ(o.value("M1"), "2.07");
    EXPECT_EQ(o.value("PAN1"), kNoGood);
    EXPECT_EQ(o.value("JP"), kNoGood);
    // Kind 2: 5.0 and 4.8 pass (mean 4.9); 5.2 and 4.6 fail on 5.2.
    EXPECT_EQ(flyash({{"GUBUN", 2.0}, {"KANG1", 5.0}, {"KANG2", 4.8}}).value("PAN9"), kGood);
    EXPECT_EQ(flyash({{"GUBUN", 2.0}, {"KANG1", 5.2}, {"KANG2", 4.6}}).value("PAN9"), kNoGood);
    EXPECT_EQ(flyash({{"GUBUN", 2.0}}).value("T2"), QStringLiteral(" 40 이하"));
}

TEST(FlyAsh, ARefusedKindFormsNothing)
{
    for (double kind : {0.0, 3.0}) {
        const Outcome o = flyash({{"GUBUN", kind}, {"BIJ1", 2.2}});
        EXPECT_FALSE(flyash_kind_ok({{"GUBUN", kind}}));
        EXPECT_EQ(o.notes, QStringList{flyash_kind_message()});
        EXPECT_EQ(o.value("PAN1"), "");
        EXPECT_EQ(o.value("M1"), "");
        EXPECT_EQ(o.value("gi_gan"), "");
        EXPECT_TRUE(o.values.contains("JP"));
        EXPECT_EQ(o.value("JP"), "");
    }
}

}  // namespace
