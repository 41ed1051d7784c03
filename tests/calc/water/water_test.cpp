// Hand-worked tables of the water tests: each verdict with its limits and the not-tested
// markers, the results and the dates the printed forms take.
#include "calc/water/water.h"

#include <gtest/gtest.h>

namespace kv::water {
namespace {

using Changes = std::vector<std::pair<const char*, double>>;

Record record(const Changes& base, const Changes& changes)
{
    Record r;
    for (const auto& [f, v] : base) r.insert(QString::fromLatin1(f), Value(v));
    for (const auto& [f, v] : changes) r.insert(QString::fromLatin1(f), Value(v));
    return r;
}

std::string show(const Outcome& o)
{
    QStringList s;
    for (auto it = o.values.constBegin(); it != o.values.constEnd(); ++it)
        s << it.key() + "=[" + it.value() + "]";
    s.sort();
    return s.join(u' ').toStdString();
}

// --- mixing-water test report ---

// A water that passes every item:
//   P1 = (10.2 - 10.0) × 5 = 1.000 (≤ 2), P2 = (50.05 - 50) × 10 = 0.500 (≤ 1),
//   P3 = |100 - 130| = 30 (≤ 30), P4 = |200 - 260| = 60 (≤ 60),
//   P5 = 36 / 40 × 100 = 90.00 (≥ 90), P6 = 75 / 50 × 100 = 150.00 (90 to 150).
const Changes kGoodWater = {{"A", 10.0}, {"B", 10.2}, {"C", 50.0}, {"D", 50.05}, {"E", 100}, {"F", 130},
                            {"G", 200},  {"H", 260},  {"I", 40},   {"I1", 40},   {"I2", 40}, {"J", 36},
                            {"J1", 36},  {"J2", 36},  {"K", 50},   {"K1", 50},   {"K2", 50}, {"L", 75},
                            {"L1", 75},  {"L2", 75},  {"CL", 20},  {"SL", 500},  {"SL1", 25}};

struct ReportCase {
    const char* name;
    Changes changes;
    const char* value;     // a report value
    const char* expected;  // its text
    bool passes;
};

class MixingWater : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MixingWater, ResultAndVerdict)
{
    const ReportCase& c = GetParam();
    const Outcome o = mixing_water(record(kGoodWater, c.changes));
    EXPECT_EQ(o.value(c.value), QString::fromUtf8(c.expected)) << show(o);
    EXPECT_EQ(o.value("T"), c.passes ? report_words().pass : report_words().fail) << show(o);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixingWater,
    ::testing::Values(
        ReportCase{"AllPass", {}, "P6", "150.00", true},
        // 75.005 / 50 × 100 = 150.01 > 150
        ReportCase{"Ratio28Above150", {{"L", 75.005}, {"L1", 75.005}, {"L2", 75.005}}, "P6", "150.01", false},
        // 72 / 40 × 100 = 180: the 7-day ratio has no upper limit
        ReportCase{"Ratio7At180", {{"J", 72}, {"J1", 72}, {"J2", 72}}, "P5", "180.00", true},
        // (10.4 - 10.0) × 5 = 2.000 passes; (10.4002 - 10) × 5 = 2.001 fails
        ReportCase{"SolidsAtLimit", {{"B", 10.4}}, "P1", " 2.000", true},
        ReportCase{"SolidsAbove", {{"B", 10.4002}}, "P1", " 2.001", false},
        // (50.1 - 50) × 10 = 1.000 passes; 1.001 fails
        ReportCase{"ResidueAtLimit", {{"D", 50.1}}, "P2", " 1.000", true},
        ReportCase{"ResidueAbove", {{"D", 50.1001}}, "P2", " 1.001", false},
        // B below A: (9.9 - 10) × 5 = -0.5, which passes
        ReportCase{"NegativeSolids", {{"B", 9.9}}, "P1", "-0.500", true},
        // |100 - 130.4| = 30.4, shown 30, judged unrounded: fails
        ReportCase{"SettingJudgedUnrounded", {{"F", 130.4}}, "P3", " 30", false},
        // |200 - 261| = 61 > 60
        ReportCase{"FinalSetAbove", {{"H", 261}}, "P4", " 61", false},
        // no reference strength: no ratio, and the water fails
        ReportCase{"NoReferenceStrength", {{"I", 0}, {"I1", 0}, {"I2", 0}}, "P5", "", false},
        // one test-water specimen at 0 counts as 0: (75 + 75 + 0) / 3 = 50, 50 / 50 = 100 %
        ReportCase{"SpecimenAtZeroCounts", {{"L2", 0}}, "P6", "100.00", true},
        // chloride and sludge are not judged: 25 / 500 × 100 - 0.2 = 4.80
        ReportCase{"ChlorideNotJudged", {{"CL", 5000}}, "P7", "4.800", true},
        // no sludge mass: no concentration; 0 / 500 × 100 - 0.2 = -0.20
        ReportCase{"NoSludgeMass", {{"SL", 0}}, "P7", "", true},
        ReportCase{"DrySludgeZero", {{"SL1", 0}}, "P7", "-0.20", true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(MixingWaterReport, AnEmptyReportHasNoVerdictAndAPartlyFilledOneFails)
{
    // Nothing typed: no figure derived from readings, no verdict (it failed before).
    const Outcome empty = mixing_water({});
    EXPECT_EQ(empty.value("T"), report_words().blank) << show(empty);
    for (const char* v : {"P1", "P2", "P3", "P4", "P5", "P6", "GI_7", "SI_28"})
        EXPECT_EQ(empty.value(v), "") << v;
    // Only the solids masses: P1 is judged and passes, the rest were not measured.
    const Outcome part = mixing_water(record({{"A", 10.0}, {"B", 10.2}}, {}));
    EXPECT_EQ(part.value("P1"), " 1.000");
    EXPECT_EQ(part.value("P3"), "");
    EXPECT_EQ(part.value("T"), report_words().fail) << show(part);
}

TEST(MixingWaterReport, StrengthMeansAndDates)
{
    Record r = record(kGoodWater, {{"L2", 0}});
    r.insert("TDATE", Value(QDate(2024, 3, 5)));
    r.insert("CDATE", Value(QDate(2024, 12, 28)));
    const Outcome o = mixing_water(r);
    EXPECT_EQ(o.value("SI_28"), " 50.00");  // (75 + 75 + 0) / 3
    EXPECT_EQ(o.value("GI_7"), " 40.00");
    EXPECT_EQ(o.value("CAL1"), " 2024");
    EXPECT_EQ(o.value("CAL2"), " 3");
    EXPECT_EQ(o.value("CAL3"), " 5");
    EXPECT_EQ(o.value("CBL2"), "12");
    EXPECT_EQ(o.value("CBL3"), "28");
    // No reference strength is said when the test water has its strengths.
    const Outcome none = mixing_water(record(kGoodWater, {{"K", 0}, {"K1", 0}, {"K2", 0}}));
    EXPECT_EQ(none.value("P6"), "");
    EXPECT_EQ(none.notes.size(), 1);
}

// --- water acceptance log ---

// Every item tested and passing:
//   G1 = |150 - 120| = 30 (≤ 30), G2 = |260 - 200| = 60 (≤ 60),
//   G3 = 36 / 40 × 100 = 90.0 (≥ 90), G4 = 50 / 50 × 100 = 100.0,
//   PI 1 (≤ 2), CL 100 (≤ 150), YO 0.5 (≤ 1).
const Changes kGoodLog = {{"C1", 120}, {"C2", 150}, {"C3", 200}, {"C4", 260}, {"K1", 40}, {"K2", 36},
                          {"K3", 50},  {"K4", 50},  {"PI", 1},   {"CL", 100}, {"YO", 0.5}};
const Changes kEmptyLog = {};  // nothing typed: every field empty
const Changes kNotTested = {{"PI", 9.9}, {"CL", 999}, {"YO", 9.9}};

struct LogCase {
    const char* name;
    Changes base, changes;
    const char* verdicts;  // P1..P7: g good, n nogood, - blank
    char overall;          // likewise
};

class WaterLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(WaterLog, ItemAndOverallVerdicts)
{
    const LogCase& c = GetParam();
    const Outcome o = water_acceptance(record(c.base, c.changes));
    const binder::Words w = water_words();
    for (int i = 0; i < 7; ++i) {
        const char k = c.verdicts[i];
        const QString want = k == 'g' ? w.pass : k == 'n' ? w.fail : w.blank;
        EXPECT_EQ(o.value(QStringLiteral("P%1").arg(i + 1)), want) << "item " << i + 1 << ": " << show(o);
    }
    const QString want = c.overall == 'g' ? w.pass : c.overall == 'n' ? w.fail : w.blank;
    EXPECT_EQ(o.value("JP"), want) << show(o);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WaterLog,
    ::testing::Values(
        LogCase{"AllPass", kGoodLog, {}, "ggggggg", 'g'},
        // an empty document: no verdict at all (it failed items 3 and 4 and passed 5 to 7)
        LogCase{"EmptyDocument", kEmptyLog, {}, "-------", '-'},
        // a typed 0 is a result of the chemical items; the rest not yet measured keeps the
        // log from passing
        LogCase{"ZeroResultsOnly", kEmptyLog, {{"PI", 0}, {"CL", 0}, {"YO", 0}}, "----ggg", 'n'},
        // all three markers: the chemical items are blank and stay out
        LogCase{"AllNotTested", kGoodLog, kNotTested, "gggg---", 'g'},
        // one chemical item tested among the markers: the markers still stay out
        LogCase{"OneChemicalTested", kGoodLog, {{"PI", 9.9}, {"CL", 120}, {"YO", 9.9}}, "gggg-g-", 'g'},
        LogCase{"MarkerBesideFailure", kGoodLog, {{"PI", 9.9}, {"CL", 151}}, "gggg-ng", 'n'},
        // 42.5 / 50 × 100 = 85.0 < 90
        LogCase{"Ratio28At85", kGoodLog, {{"K4", 42.5}}, "gggnggg", 'n'},
        // 35.99 / 40 × 100 = 89.975, rounded 90.0: passes
        LogCase{"RatioRoundsUp", kGoodLog, {{"K2", 35.99}}, "ggggggg", 'g'},
        // no distilled-water strength: no ratio and no verdict, and the log is not passed
        LogCase{"NoDistilledStrength", kGoodLog, {{"K1", 0}}, "gg-gggg", 'n'},
        // 2 passes, 2.01 fails; 150 passes; 1 passes, 1.001 fails
        LogCase{"SolidsAtLimit", kGoodLog, {{"PI", 2}, {"CL", 150}, {"YO", 1}}, "ggggggg", 'g'},
        LogCase{"SolidsAbove", kGoodLog, {{"PI", 2.01}}, "ggggngg", 'n'},
        LogCase{"ResidueAbove", kGoodLog, {{"YO", 1.001}}, "ggggggn", 'n'},
        // |150.4 - 120| = 30.4, whole minutes 30: passes; 30.5 is 31: fails
        LogCase{"SetRoundsDown", kGoodLog, {{"C2", 150.4}}, "ggggggg", 'g'},
        LogCase{"SetRoundsUp", kGoodLog, {{"C2", 150.5}}, "ngggggg", 'n'},
        // a final set measured with one water only has no difference and no verdict, and the
        // log is not passed without it
        LogCase{"OneFinalSetOnly", kGoodLog, {{"C4", 0}}, "g-ggggg", 'n'}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(WaterAcceptanceLog, ResultTexts)
{
    Record r = record(kGoodLog, {{"K1", 0}});
    r.insert("TDATE", Value(QDate(2024, 3, 15)));
    const Outcome o = water_acceptance(r);
    EXPECT_EQ(o.value("G1"), "  30");
    EXPECT_EQ(o.value("G2"), "  60");
    EXPECT_EQ(o.value("G3"), "");
    EXPECT_EQ(o.value("G4"), "100.0");
    EXPECT_EQ(o.value("CAL3"), "15");
}

// --- ground-water strength record ---

TEST(GroundWater, CubeStrengthOnTheFiftyMillimetreFace)
{
    EXPECT_DOUBLE_EQ(cube_strength(62500), 25.00);  // 62500 / 2500
    EXPECT_DOUBLE_EQ(cube_strength(63740), 25.50);  // 25.496
    EXPECT_DOUBLE_EQ(cube_strength(0), 0);
}

TEST(GroundWater, MeansOverTheCubesTestedAndDatesFromTheMakingDate)
{
    Record r = record({{"H1", 50000},
                       {"H2", 55000},
                       {"H3", 0},
                       {"HA1", 62500},
                       {"HA2", 63740},
                       {"HA3", 62500},
                       {"HA4", 100000}},
                      {});
    r.insert("TDATE", Value(QDate(2024, 3, 1)));
    const Outcome o = ground_water_strength(r);
    EXPECT_DOUBLE_EQ(o.store.value("K1").to_number(), 20.00);  // 50000 / 2500
    EXPECT_DOUBLE_EQ(o.store.value("K3").to_number(), 0);
    EXPECT_DOUBLE_EQ(o.store.value("KA2").to_number(), 25.50);
    EXPECT_EQ(o.value("증류수강도72"), "25.5");
    EXPECT_EQ(o.value("H7"), "   52500");  // (50000 + 55000) / 2: the cube not tested stays out
    EXPECT_EQ(o.value("AVE1"), " 21.00");  // (20 + 22) / 2
    EXPECT_EQ(o.value("AVE3"), " 25.17");  // (25 + 25.5 + 25) / 3 = 25.167
    EXPECT_EQ(o.value("AVE4"), " 40.00");  // one cube: 100000 / 2500
    EXPECT_EQ(o.value("H8"), "");          // no 28-day ground-water cube
    EXPECT_EQ(o.value("AVE2"), "");
    EXPECT_EQ(o.notes.size(), 1);
    // made 1 March: tested 8 March and 29 March
    EXPECT_EQ(o.value("CAL1"), " 2024");
    EXPECT_EQ(o.value("CAL2"), " 3");
    EXPECT_EQ(o.value("CAL3"), " 1");
    EXPECT_EQ(o.value("CBL3"), " 8");
    EXPECT_EQ(o.value("CCL2"), " 3");
    EXPECT_EQ(o.value("CCL3"), "29");
}

// --- recovered-water log ---

struct SludgeCase {
    const char* name;
    Changes values;
    const char* sam1;
    const char* sam2;
    const char* py;
    const char* go1;
    const char* gop;
};

class Sludge : public ::testing::TestWithParam<SludgeCase> {};

TEST_P(Sludge, ConcentrationsRatiosAndPairMeans)
{
    const SludgeCase& c = GetParam();
    const Outcome o = recovered_water(record(c.values, {}));
    EXPECT_EQ(o.value("SAM1"), QString::fromLatin1(c.sam1)) << show(o);
    EXPECT_EQ(o.value("SAM2"), QString::fromLatin1(c.sam2)) << show(o);
    EXPECT_EQ(o.value("PY"), QString::fromLatin1(c.py)) << show(o);
    EXPECT_EQ(o.value("GO1"), QString::fromLatin1(c.go1)) << show(o);
    EXPECT_EQ(o.value("GOP"), QString::fromLatin1(c.gop)) << show(o);
}

// Sample 1: 25 / 500 × 100 - 0.2 = 4.80, ratio 4.8 / 300 × 100 = 1.60.
// Sample 2: 30 / 500 × 100 - 0.2 = 5.80, ratio 5.8 / 290 × 100 = 2.00.
INSTANTIATE_TEST_SUITE_P(
    Table, Sludge,
    ::testing::Values(
        SludgeCase{"BothSamples",
                   {{"SL1", 500}, {"SL2", 25}, {"CEM1", 300}, {"SSL1", 500}, {"SSL2", 30}, {"CEM2", 290}},
                   "  4.80",
                   "  5.80",
                   "  5.30",
                   "1.60",
                   "1.80"},
        // dry mass still 0: -0.20
        SludgeCase{"DryMassZero", {{"SL1", 500}, {"SL2", 0}}, " -0.20", "", " -0.20", "", ""},
        // sample 1 without its sludge-water mass: the pair mean is sample 2 alone
        SludgeCase{"FirstNotTaken",
                   {{"SL1", 0}, {"SSL1", 500}, {"SSL2", 30}, {"CEM2", 290}},
                   "",
                   "  5.80",
                   "  5.80",
                   "",
                   "2.00"},
        // sample 2 not taken: sample 1 alone, its ratio unchanged
        SludgeCase{"SecondNotTaken",
                   {{"SL1", 500}, {"SL2", 25}, {"CEM1", 300}},
                   "  4.80",
                   "",
                   "  4.80",
                   "1.60",
                   "1.60"},
        // sample 2 typed with a dry mass of 0 counts: (4.80 - 0.20) / 2 = 2.30
        SludgeCase{"SecondDryZero",
                   {{"SL1", 500}, {"SL2", 25}, {"CEM1", 300}, {"SSL1", 500}, {"SSL2", 0}},
                   "  4.80",
                   " -0.20",
                   "  2.30",
                   "1.60",
                   "1.60"},
        // no cement content: no ratio (never a division by 0)
        SludgeCase{"NoCement", {{"SL1", 500}, {"SL2", 25}, {"CEM1", 0}}, "  4.80", "", "  4.80", "", ""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(RecoveredWater, StoresTheConcentrationsAndSaysWhatIsMissing)
{
    const Outcome o = recovered_water(record({{"SL11", 400}, {"SL22", 20}, {"CEM11", 0}, {"SSL22", 5}}, {}));
    EXPECT_DOUBLE_EQ(o.store.value("SL33").to_number(), 4.80);  // 20 / 400 × 100 - 0.2
    EXPECT_TRUE(o.store.value("SSL33").is_null());              // no sludge-water mass
    EXPECT_TRUE(o.store.value("SL3").is_null());
    EXPECT_EQ(o.value("PY1"), "  4.80");
    EXPECT_EQ(o.notes.size(), 2);  // sample 4's mass, sample 3's cement
}

}  // namespace
}  // namespace kv::water
