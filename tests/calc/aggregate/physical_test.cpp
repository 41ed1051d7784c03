#include "calc/aggregate/physical.h"

#include <gtest/gtest.h>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv;
using namespace kv::aggregate;

const QString kGood = QStringLiteral("적  합"), kNoGood = QStringLiteral("부적합"), kBlank = QString(6, u' ');

double num(const Value& v) { return v.to_number(); }

// A water table whose 20 °C band holds `w`.
WaterTable at20(double w) { return {{20, w}, {21, w}}; }

// --- water density by temperature ---

TEST(WaterDensity, FormulaRowsAtWholeDegrees)
{
    // Tanaka 2001: 999.9750 kg/m³ at 4 °C, 999.7026 at 10, 998.2067 at 20, 997.0470 at 25,
    // 995.6488 at 30.
    EXPECT_DOUBLE_EQ(water_density_formula(4), 1.0000);
    EXPECT_DOUBLE_EQ(water_density_formula(10), 0.9997);
    EXPECT_DOUBLE_EQ(water_density_formula(20), 0.9982);
    EXPECT_DOUBLE_EQ(water_density_formula(25), 0.9970);
    EXPECT_DOUBLE_EQ(water_density_formula(30), 0.9956);
    const WaterTable rows = water_table_rows();
    ASSERT_EQ(rows.front().ondo, 4);
    ASSERT_EQ(rows.back().ondo, 31);
    // Each row's band runs to the next row: 30 °C finds a row because 31 follows it.
    EXPECT_EQ(water_density(rows, 30), water_density_formula(30));
    EXPECT_EQ(water_density(rows, 25.5), water_density_formula(25));
    EXPECT_FALSE(water_density(rows, 31));
    EXPECT_FALSE(water_density(rows, 3.9));
}

// --- density and absorption ---

struct DensityCase {
    const char* name;
    DensityMethod method;
    Record r;
    double w;
    // SSD, oven-dry, apparent, absorption of portions 1 and 2 ("" none)
    QStringList p1, p2, diffs;
    QStringList verdicts;  // pan11, pan, pan2, pan1
};

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, ResultsDifferencesVerdicts)
{
    const DensityCase& c = GetParam();
    const Outcome o = density(c.r, at20(c.w), c.method);
    const char* v1[] = {"G11", "G1", "G31", "G3"};
    const char* v2[] = {"G22", "G2", "G32", "G4"};
    const char* d[] = {"G51", "G5", "G61", "G6"};
    const char* pan[] = {"PAN11", "PAN", "PAN2", "PAN1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o.value(v1[i]).trimmed(), c.p1[i]) << v1[i];
        EXPECT_EQ(o.value(v2[i]).trimmed(), c.p2[i]) << v2[i];
        EXPECT_EQ(o.value(d[i]).trimmed(), c.diffs[i]) << d[i];
        EXPECT_EQ(o.value(pan[i]), c.verdicts[i]) << pan[i];
    }
}

const Record kLimits{{"GIBIJU", 2.50}, {"HUBIJU", 0.01}, {"GIHUB", 3.0}, {"HUHUB", 0.05}};
Record with(Record r, const Record& more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it) r.insert(it.key(), it.value());
    return r;
}

// Basket, w = 1.000. Portion 1: B 500.0, A 492.6, C = 607.7 - 300.0 = 307.7, B - C = 192.3:
// SSD 500/192.3 = 2.6001, dry 492.6/192.3 = 2.5616, apparent 492.6/184.9 = 2.6641,
// absorption 7.4/492.6 = 1.502 %. Portion 2: B 500.0, A 493.0, C 308.0, B - C = 192.0:
// 2.6042, 2.5677, 493/185 = 2.6649, 7/493 = 1.420 %.
const Record kCoarse1{{"WON1", 20}, {"GCSW1", 500.0}, {"GSWT1", 492.6}, {"DSWT1", 607.7}, {"CWT1", 300.0}};
const Record kCoarse2{{"WON2", 20}, {"GCSW2", 500.0}, {"GSWT2", 493.0}, {"DSWT2", 608.0}, {"CWT2", 300.0}};
// Flask, ρ = 0.998. Portion 1: A 492.6, S 500.0, B 650.0, C 958.3, S + B - C = 191.7:
// SSD 2.6082 × 0.998 = 2.6030, dry 2.5696 × 0.998 = 2.5645, apparent 492.6/184.3 × 0.998 =
// 2.6675, absorption 1.502. Portion 2: A 493.0, C 958.5, S + B - C = 191.5: 2.6057, 2.5693,
// 493/184.5 × 0.998 = 2.6667, 1.420.
const Record kSand1{{"WON1", 20}, {"GSWT1", 492.6}, {"DSWT1", 500.0}, {"GCSW1", 650.0}, {"CWT1", 958.3}};
const Record kSand2{{"WON2", 20}, {"GSWT2", 493.0}, {"DSWT2", 500.0}, {"GCSW2", 650.0}, {"CWT2", 958.5}};

INSTANTIATE_TEST_SUITE_P(
    Table, Density,
    ::testing::Values(
        DensityCase{"CoarseOnePortion",
                    DensityMethod::Basket,
                    with(kCoarse1, kLimits),
                    1.0,
                    {"2.60", "2.56", "2.66", "1.50"},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {kGood, kGood, kGood, kGood}},
        // dry difference |2.56 - 2.57| = 0.01 = HUBIJU passes; absorption 0.08 > HUHUB 0.05 fails
        DensityCase{"CoarseTwoPortions",
                    DensityMethod::Basket,
                    with(with(kCoarse1, kCoarse2), kLimits),
                    1.0,
                    {"2.60", "2.56", "2.66", "1.50"},
                    {"2.60", "2.57", "2.66", "1.42"},
                    {"0.00", "0.01", "0.00", "0.08"},
                    {kGood, kGood, kGood, kNoGood}},
        // portion 1 dry 2.56 below 2.58 fails, SSD 2.60 and apparent 2.66 meet it
        DensityCase{"CoarseBelowLimit",
                    DensityMethod::Basket,
                    with(with(kCoarse1, kLimits), {{"GIBIJU", 2.58}}),
                    1.0,
                    {"2.60", "2.56", "2.66", "1.50"},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {kGood, kNoGood, kGood, kGood}},
        // absorption equal to GIHUB passes; without limits no verdict passes
        DensityCase{"CoarseAbsorptionAtLimit",
                    DensityMethod::Basket,
                    with(with(kCoarse1, kLimits), {{"GIHUB", 1.50}}),
                    1.0,
                    {"2.60", "2.56", "2.66", "1.50"},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {kGood, kGood, kGood, kGood}},
        DensityCase{"CoarseNoLimits",
                    DensityMethod::Basket,
                    kCoarse1,
                    1.0,
                    {"2.60", "2.56", "2.66", "1.50"},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {kBlank, kBlank, kBlank, kBlank}},
        DensityCase{"SandTwoPortions",
                    DensityMethod::Flask,
                    with(with(kSand1, kSand2), kLimits),
                    0.998,
                    {"2.60", "2.56", "2.67", "1.50"},
                    {"2.61", "2.57", "2.67", "1.42"},
                    {"0.01", "0.01", "0.00", "0.08"},
                    {kGood, kGood, kGood, kNoGood}},
        // a fresh document: nothing to divide by, so no result and no verdict (never "부적합"
        // for a density of 0, never "적  합" for an absorption of 0)
        DensityCase{"FreshDocument",
                    DensityMethod::Flask,
                    kLimits,
                    0.998,
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {"", "", "", ""},
                    {kBlank, kBlank, kBlank, kBlank}},
        // flask portion 2 without its flask-with-water mass: no densities, absorption formed,
        // so only the absorption has two portions
        DensityCase{"SandPortion2WithoutFlask",
                    DensityMethod::Flask,
                    with(with(kSand1, kSand2), with(kLimits, {{"GCSW2", 0.0}})),
                    0.998,
                    {"2.60", "2.56", "2.67", "1.50"},
                    {"", "", "", "1.42"},
                    {"", "", "", "0.08"},
                    {kGood, kGood, kGood, kNoGood}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Density, TemperatureRulesAndStoredResults)
{
    // Basket: below 4 or above 30 becomes 20; flask: only 0 does.
    Outcome o =
        density(with(kCoarse1, {{"WON1", 30.5}, {"WON2", 30.0}}), water_table_rows(), DensityMethod::Basket);
    EXPECT_EQ(num(o.store.value("WON1")), 20);
    EXPECT_FALSE(o.store.contains("WON2"));
    EXPECT_EQ(num(o.store.value("WMIL2")), water_density_formula(30));
    EXPECT_DOUBLE_EQ(num(o.store.value("BIJUNG1")), 2.60);
    EXPECT_TRUE(o.store.value("BIJUNG2").is_null());  // portion 2 not tested: empty, not 0
    o = density(with(kSand1, {{"WON1", 0}, {"WON2", 3.5}}), water_table_rows(), DensityMethod::Flask);
    EXPECT_EQ(num(o.store.value("WON1")), 20);
    EXPECT_FALSE(o.store.contains("WON2"));
    // a temperature with no band keeps the stored water density
    o = density(with(kSand1, {{"WON1", 40}, {"WMIL1", 0.997}}), water_table_rows(), DensityMethod::Flask);
    EXPECT_FALSE(o.store.contains("WMIL1"));
}

TEST(Density, ZeroDivisorIsBlankWithNote)
{
    // Basket with B - C = 0: 500 in air and 500 in water.
    const Outcome o = density(with(kCoarse1, {{"DSWT1", 800.0}}), at20(1.0), DensityMethod::Basket);
    EXPECT_TRUE(o.store.value("BIJUNG1").is_null());
    EXPECT_TRUE(o.value("G11").trimmed().isEmpty());
    EXPECT_FALSE(o.notes.isEmpty());
}

struct BackfillCase {
    const char* name;
    DensityMethod method;
    Record r;
    const char* field;
    double typed;
    Record expected;  // the only fields written
};

class DensityBackfill : public ::testing::TestWithParam<BackfillCase> {};

TEST_P(DensityBackfill, RewritesOnlyTheDependentMass)
{
    const BackfillCase& c = GetParam();
    const Record out = density_backfill(c.r, c.method, c.field, c.typed);
    EXPECT_EQ(out.keys().size(), c.expected.size());
    for (auto it = c.expected.constBegin(); it != c.expected.constEnd(); ++it)
        EXPECT_NEAR(num(out.value(it.key())), num(it.value()), 1e-9) << it.key().toStdString();
}

const Record kBasketReadings{{"GCSW1", 500.0}, {"CWT1", 300.0},  {"WMIL1", 1.0},  {"BIJUNG1", 2.55},
                             {"HUBSU1", 1.2},  {"GCSW2", 500.0}, {"CWT2", 300.0}, {"WMIL2", 1.0}};
const Record kFlaskReadings{{"DSWT1", 500.0},  {"GCSW1", 650.0}, {"WMIL1", 0.998},
                            {"BIJUNG1", 2.55}, {"HUBSU1", 1.2},  {"BIJUNG2", 2.61}};

INSTANTIATE_TEST_SUITE_P(
    Table, DensityBackfill,
    ::testing::Values(
        // DSWT1 = 300 + 500 (1 - 1/2.60) = 607.69 -> 607.7
        BackfillCase{
            "BasketSsd", DensityMethod::Basket, kBasketReadings, "BIJUNG1", 2.60, {{"DSWT1", 607.7}}},
        // GSWT1 = 100 × 500 / 101.5 = 492.61 -> 492.6
        BackfillCase{
            "BasketAbsorption", DensityMethod::Basket, kBasketReadings, "HUBSU1", 1.50, {{"GSWT1", 492.6}}},
        // left unchanged: nothing rewritten
        BackfillCase{"Unchanged", DensityMethod::Basket, kBasketReadings, "BIJUNG1", 2.55, {}},
        // a typed density of 0 writes 0, for portion 1 as for portion 2
        BackfillCase{
            "BasketZeroDensity", DensityMethod::Basket, kBasketReadings, "BIJUNG1", 0, {{"DSWT1", 0.0}}},
        // CWT1 = 500 + 650 - 500 × 0.998 / 2.60 = 958.08 -> 958.1
        BackfillCase{"FlaskSsd", DensityMethod::Flask, kFlaskReadings, "BIJUNG1", 2.60, {{"CWT1", 958.1}}},
        BackfillCase{
            "FlaskAbsorption", DensityMethod::Flask, kFlaskReadings, "HUBSU1", 1.50, {{"GSWT1", 492.6}}},
        BackfillCase{
            "FlaskPortion2ZeroDensity", DensityMethod::Flask, kFlaskReadings, "BIJUNG2", 0, {{"CWT2", 0.0}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DensityBackfill, RecomputeReturnsTheTypedResult)
{
    // The flask case: the back-filled masses give 2.60 and 1.50 again (apparent 2.66).
    Record r = with(kSand1, {{"WMIL1", 0.998}});
    for (auto [f, v] : {std::pair{"BIJUNG1", 2.60}, std::pair{"HUBSU1", 1.50}}) {
        r.insert(f, 0.0);
        const Record out = density_backfill(r, DensityMethod::Flask, f, v);
        for (auto it = out.constBegin(); it != out.constEnd(); ++it) r.insert(it.key(), it.value());
    }
    const Outcome o = density(r, at20(0.998), DensityMethod::Flask);
    EXPECT_EQ(o.value("G11").trimmed(), "2.60");
    EXPECT_EQ(o.value("G3").trimmed(), "1.50");
    EXPECT_EQ(o.value("G31").trimmed(), "2.66");
}

// --- soundness ---

Record fractions(const QList<double>& a, const QList<std::pair<double, double>>& cd = {})
{
    Record r;
    for (int i = 0; i < a.size(); ++i) r.insert(QStringLiteral("A%1").arg(i + 7), a[i]);
    for (int i = 0; i < cd.size(); ++i) {
        r.insert(QStringLiteral("C%1").arg(i + 7), cd[i].first);
        r.insert(QStringLiteral("D%1").arg(i + 7), cd[i].second);
    }
    return r;
}

TEST(Soundness, CoarseSharesAddUpToHundred)
{
    // 1000/3000 = 33.3 three times, fifth by difference 100 - 99.9 = 0.1
    Outcome o = soundness(fractions({1000, 1000, 1000, 0, 0}), SoundnessKind::Coarse);
    EXPECT_EQ(o.value("B7"), "33.3");
    EXPECT_EQ(o.value("B10"), "0.0");
    EXPECT_EQ(o.value("B11"), "0.1");
    EXPECT_EQ(o.value("B14"), "100.0");
    // 100/600 = 16.7 three times, 300/600 = 50.0, fifth 100 - 100.1 = -0.1
    o = soundness(fractions({100, 100, 100, 300, 0}), SoundnessKind::Coarse);
    EXPECT_EQ(o.value("B11"), "-0.1");
    // no masses: no shares (not 100 % for the fifth) and a note
    o = soundness(fractions({0, 0, 0, 0, 0}), SoundnessKind::Coarse);
    EXPECT_TRUE(o.value("B11").isEmpty());
    EXPECT_FALSE(o.notes.isEmpty());
}

struct SoundCase {
    const char* name;
    double hapbu;
    QString f14, pf;
};

class CoarseSoundness : public ::testing::TestWithParam<SoundCase> {};

TEST_P(CoarseSoundness, LossesAndVerdict)
{
    // Fraction 1: 500.0 -> 480.0, loss 4.0, weighted 33.3 × 4.0 / 100 = 1.332 -> 1.3;
    // fraction 2: 500.0 -> 490.0, loss 2.0, weighted 0.666 -> 0.7; fraction 3: after-test 0,
    // loss 100.0, weighted 33.3; total 35.3.
    Record r = fractions({1000, 1000, 1000, 0, 0}, {{500, 480}, {500, 490}, {400, 0}});
    r.insert("HAPBU", GetParam().hapbu);
    const Outcome o = soundness(r, SoundnessKind::Coarse);
    EXPECT_EQ(o.value("E7").trimmed(), "4.0");
    EXPECT_EQ(o.value("F7").trimmed(), "1.3");
    EXPECT_EQ(o.value("F8").trimmed(), "0.7");
    EXPECT_EQ(o.value("E9").trimmed(), "100.0");
    EXPECT_EQ(o.value("E10"), QString(6, u' '));  // untested fraction: blank
    EXPECT_EQ(o.value("F14"), GetParam().f14);
    EXPECT_DOUBLE_EQ(num(o.store.value("ANJUNG")), 35.3);
    EXPECT_EQ(o.value("PF"), GetParam().pf);
}

INSTANTIATE_TEST_SUITE_P(Table, CoarseSoundness,
                         ::testing::Values(SoundCase{"AtLimit", 35.3, "35.3", kGood},
                                           SoundCase{"Above", 35.2, "35.3", kNoGood},
                                           SoundCase{"NoLimit", 0, "35.3", kBlank}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Soundness, SandSmallFractionRule)
{
    // Masses 20, 30, 100, 20, 160, 100, 70 of 500: shares 4.0, 6.0, 20.0, 4.0, 32.0, 20.0, 14.0.
    // Fractions 1 and 2 are never tested. Fraction 3: 100 -> 95, loss 5.0, weighted 1.0.
    // Fraction 4 (4.0 % < 5) carries fraction 3's 5.0 although its own masses say 50 %:
    // weighted 4 × 5 / 100 = 0.2. Fraction 5: 8.0, 32 × 8 / 100 = 2.56 -> 2.6. Fraction 6:
    // 10.0, 2.0. Fraction 7: 6.0, 14 × 6 / 100 = 0.84 -> 0.8. Total 6.6.
    Record r = fractions({20, 30, 100, 20, 160, 100, 70},
                         {{10, 5}, {10, 5}, {100, 95}, {100, 50}, {100, 92}, {100, 90}, {100, 94}});
    r.insert("HAPBU", 6.6);
    const Outcome o = soundness(r, SoundnessKind::Sand);
    EXPECT_EQ(o.value("E7"), QString(6, u' '));
    EXPECT_EQ(o.value("F8"), QString(6, u' '));
    EXPECT_EQ(o.value("E10").trimmed(), "5.0");
    EXPECT_EQ(o.value("F10").trimmed(), "0.2");
    EXPECT_EQ(o.value("F11").trimmed(), "2.6");
    EXPECT_EQ(o.value("F13").trimmed(), "0.8");
    EXPECT_EQ(o.value("F14"), "6.6");
    EXPECT_EQ(o.value("PF"), kGood);
    // fraction 4 at 5.0 % exactly uses its own masses; an untested fraction 3 leaves a small
    // fraction 4 blank with a weighted loss of 0.0
    r = fractions({20, 30, 100, 25, 155, 100, 70}, {{0, 0}, {0, 0}, {100, 95}, {100, 50}});
    EXPECT_EQ(soundness(r, SoundnessKind::Sand).value("E10").trimmed(), "50.0");
    r = fractions({20, 30, 100, 20, 160, 100, 70}, {{0, 0}, {0, 0}, {0, 0}, {100, 50}});
    const Outcome blank = soundness(r, SoundnessKind::Sand);
    EXPECT_EQ(blank.value("E10"), QString(6, u' '));
    EXPECT_EQ(blank.value("F10").trimmed(), "0.0");
    // nothing typed at all: no verdict (never "적  합" on nothing)
    EXPECT_EQ(soundness(Record{}, SoundnessKind::Sand).value("PF"), kBlank);
}

struct SoundBackfillCase {
    const char* name;
    SoundnessKind kind;
    Record r;
    const char* box;
    double typed;
    Record expected;
};

class SoundnessBackfill : public ::testing::TestWithParam<SoundBackfillCase> {};

TEST_P(SoundnessBackfill, RewritesOnlyDependentMasses)
{
    const SoundBackfillCase& c = GetParam();
    const Record out = soundness_backfill(c.r, c.kind, c.box, c.typed);
    EXPECT_EQ(out.keys().size(), c.expected.size());
    for (auto it = c.expected.constBegin(); it != c.expected.constEnd(); ++it)
        EXPECT_NEAR(num(out.value(it.key())), num(it.value()), 1e-9) << it.key().toStdString();
}

// Five fractions of 100 g (shares 20.0 each); fraction 1 500 -> 475 (loss 5.0, weighted 1.0),
// fraction 2 500 -> 450 (10.0, 2.0); the others untested.
const Record kFive =
    with(fractions({100, 100, 100, 100, 100}, {{500, 475}, {500, 450}}), {{"SIRO", 1000}, {"NARO", 25}});

INSTANTIATE_TEST_SUITE_P(
    Table, SoundnessBackfill,
    ::testing::Values(
        // share 40 of the 500 g kept whole: A7 = 200, the fifth fraction takes the difference
        // 500 - 200 - 3 × 100 = 0; fractions 2 to 4 untouched
        SoundBackfillCase{"Share", SoundnessKind::Coarse, kFive, "B7", 40, {{"A7", 200.0}, {"A11", 0.0}}},
        // the fifth's own share 40: the others share the 300 g left, 100 × 300 / 400 = 75 each
        SoundBackfillCase{"FifthShare",
                          SoundnessKind::Coarse,
                          kFive,
                          "B11",
                          40,
                          {{"A7", 75.0}, {"A8", 75.0}, {"A9", 75.0}, {"A10", 75.0}, {"A11", 200.0}}},
        // sand, seven 100 g fractions: share 40 of the 700 g is 280.0; the six others share
        // 420 g, 70.0 each
        SoundBackfillCase{"SandShare",
                          SoundnessKind::Sand,
                          fractions({100, 100, 100, 100, 100, 100, 100}),
                          "B9",
                          40,
                          {{"A7", 70.0},
                           {"A8", 70.0},
                           {"A9", 280.0},
                           {"A10", 70.0},
                           {"A11", 70.0},
                           {"A12", 70.0},
                           {"A13", 70.0}}},
        // share 10 of 10.0 g: 1.0; the rest 9.0 over 3.3, 3.3, 3.4 in proportion gives 2.97,
        // 2.97, 3.06 -> 3.0, 3.0, 3.1, 0.1 g too much, which the largest gives back: 3.0
        SoundBackfillCase{
            "SandShareRemainder",
            SoundnessKind::Sand,
            fractions({0, 0, 3.3, 3.3, 3.4, 0, 0}),
            "B7",
            10,
            {{"A7", 1.0}, {"A8", 0.0}, {"A9", 3.0}, {"A10", 3.0}, {"A11", 3.0}, {"A12", 0.0}, {"A13", 0.0}}},
        SoundBackfillCase{"ShareUnchanged", SoundnessKind::Coarse, kFive, "B7", 20, {}},
        // loss 10.0 of fraction 1: D7 = 500 × 0.9 = 450
        SoundBackfillCase{"Loss", SoundnessKind::Coarse, kFive, "E7", 10, {{"D7", 450.0}}},
        // total 1000: every fraction mass 20 % of it
        SoundBackfillCase{"Total",
                          SoundnessKind::Coarse,
                          kFive,
                          "A14",
                          1000,
                          {{"A7", 200.0}, {"A8", 200.0}, {"A9", 200.0}, {"A10", 200.0}, {"A11", 200.0}}},
        // total loss 6.0 spread 1 : 2 -> 2.0 and 4.0; losses 10 and 20 %: D7 450, D8 400;
        // the untested fractions keep their after-test masses
        SoundBackfillCase{
            "TotalLoss", SoundnessKind::Coarse, kFive, "F14", 6.0, {{"D7", 450.0}, {"D8", 400.0}}},
        // rock test: 4.0 % of 1000 g -> NARO 40.00
        SoundBackfillCase{"Rock", SoundnessKind::Coarse, kFive, "SON", 4.0, {{"NARO", 40.0}}},
        SoundBackfillCase{"SandLossOneDecimal",
                          SoundnessKind::Sand,
                          fractions({0, 0, 100, 0, 0, 0, 0}, {{0, 0}, {0, 0}, {100.5, 95}}),
                          "E9",
                          3.3,
                          {{"D9", 97.2}}}),
    [](const auto& param) { return std::string(param.param.name); });

// A typed share comes back from the recompute with the sample's total unchanged.
TEST(Soundness, TypedShareIsShownAgainWithTheTotalKept)
{
    for (const SoundnessKind k : {SoundnessKind::Coarse, SoundnessKind::Sand}) {
        const Record r = k == SoundnessKind::Coarse ? kFive : fractions({100, 100, 100, 100, 100, 100, 100});
        Record typed = r;
        const Record out = soundness_backfill(r, k, "B7", 40);
        for (auto it = out.constBegin(); it != out.constEnd(); ++it) typed.insert(it.key(), it.value());
        const Outcome o = soundness(typed, k);
        EXPECT_EQ(o.value("B7"), "40.0");
        EXPECT_EQ(o.value("A14"), soundness(r, k).value("A14"));
    }
}

// --- surface water ---

TEST(SurfaceWater, WorkedExampleAndNegative)
{
    // 5/495 = 1.0101 -> 1.01 %; 15/495 = 3.03 -> 3.0 %; (3.0 - 1.01) / 1.0101 = 1.970 -> 2.0
    Record r{{"GSWT1", 500.0}, {"GCSW1", 495.0}, {"GSWT2", 510.0}, {"GCSW2", 495.0}};
    Outcome o = surface_water(r);
    EXPECT_EQ(o.value("G1"), "1.01");
    EXPECT_EQ(o.value("G3"), "3.0");
    EXPECT_EQ(o.value("G4"), " 2.0");
    // moisture 3/497 = 0.6 below the absorption: (0.6 - 1.01) / 1.0101 = -0.41 -> -0.4
    r.insert("GSWT2", 500.0);
    r.insert("GCSW2", 497.0);
    EXPECT_EQ(surface_water(r).value("G4"), "-0.4");
    // no dried masses: no results and a note, not 0 %
    o = surface_water(Record{{"GSWT1", 500.0}});
    EXPECT_TRUE(o.value("G1").isEmpty());
    EXPECT_TRUE(o.value("G4").trimmed().isEmpty());
    EXPECT_FALSE(o.notes.isEmpty());
}

TEST(SurfaceWater, Backfill)
{
    const Record r{{"GSWT1", 500.0}, {"GCSW1", 495.0}, {"GSWT2", 510.0}, {"GCSW2", 495.0}};
    EXPECT_TRUE(surface_water_backfill(r, "G1", 1.01, 1.01).isEmpty());  // unchanged
    // an absorption of 0: the dried mass is the surface-dry mass, never 0
    EXPECT_DOUBLE_EQ(num(surface_water_backfill(r, "G1", 0, 0).value("GCSW1")), 500.0);
    EXPECT_EQ(surface_water_backfill(r, "G1", 2.0, 2.0).keys(), QStringList{"GCSW1"});
    EXPECT_NEAR(num(surface_water_backfill(r, "G1", 2.0, 2.0).value("GCSW1")), 500 / 1.02, 1e-9);
    // surface water 2.5 at absorption 1.01: m = 2.5 × 1.0101 + 1.01 = 3.53525,
    // GCSW2 = 510 / 1.0353525
    const Record out = surface_water_backfill(r, "G4", 2.5, 1.01);
    EXPECT_EQ(out.keys(), QStringList{"GCSW2"});
    EXPECT_NEAR(num(out.value("GCSW2")), 510 / 1.0353525, 1e-9);
}

// --- unit mass and voids, particle-shape solid volume ---

// CWT 2.500, CWWT 12.480: B = 9.980; F = 0.998 / 9.980 = 0.1000; M = 16.400 × 0.1 = 1.640.
const Record kContainer{{"CWT1", 2.5}, {"CWWT1", 12.48}, {"WAT_ON1", 20}, {"GCSW1", 18.9}};

struct UnitCase {
    const char* name;
    Record r;
    QString ms, v, e, p10, pan, pan1;
};

class UnitMass : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitMass, ResultsMeansVerdicts)
{
    const UnitCase& c = GetParam();
    const Outcome o = unit_mass(c.r, at20(0.998));
    EXPECT_EQ(o.value("G1").trimmed(), "9.980");
    EXPECT_EQ(o.value("F1").trimmed(), "0.1000");
    EXPECT_EQ(o.value("G3").trimmed(), "1.640");
    EXPECT_EQ(o.value("G5").trimmed(), c.ms);
    EXPECT_EQ(o.value("G7").trimmed(), c.v);
    EXPECT_EQ(o.value("G9").trimmed(), c.e);
    EXPECT_EQ(o.value("P10").trimmed(), c.p10);
    EXPECT_EQ(o.value("PAN"), c.pan);
    EXPECT_EQ(o.value("PAN1"), c.pan1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitMass,
    ::testing::Values(
        // Ms = 1.640 × 1.012 = 1.6597 -> 1.660; V = 1.640 / 2.60 × 101.2 = 63.83 -> 63.8; E 36.2
        UnitCase{"Worked",
                 with(kContainer, {{"HUBSU1", 1.2}, {"BIJU1", 2.6}, {"GIBIJU", 1.65}, {"GIHUB", 60}}),
                 "1.660", "63.8", "36.2", "1.660", kGood, kGood},
        // Ms = 1.640 × 1.0035 = 1.6457 -> 1.646: one portion is judged at three decimals as
        // two are: 1.646 meets 1.64 (not 1.6 < 1.64) and misses 1.647
        UnitCase{"OnePortionThreeDecimals",
                 with(kContainer, {{"HUBSU1", 0.35}, {"BIJU1", 2.6}, {"GIBIJU", 1.64}, {"GIHUB", 63.3}}),
                 "1.646", "63.3", "36.7", "1.646", kGood, kGood},
        UnitCase{"OnePortionJustBelow",
                 with(kContainer, {{"HUBSU1", 0.35}, {"BIJU1", 2.6}, {"GIBIJU", 1.647}, {"GIHUB", 63.4}}),
                 "1.646", "63.3", "36.7", "1.646", kNoGood, kNoGood},
        // no density: no solid volume, no voids (not 100 %), no verdict on it
        UnitCase{"NoDensity", with(kContainer, {{"HUBSU1", 1.2}, {"GIBIJU", 1.65}, {"GIHUB", 60}}), "1.660",
                 "", "", "1.660", kGood, kBlank}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UnitMass, SecondPortionAndTemperatures)
{
    Record r = with(kContainer,
                    {{"HUBSU1", 1.2}, {"BIJU1", 2.6}, {"WAT_ON1", 3.5}, {"WAT_ON2", 31}, {"WUNIT2", 0.9}});
    Outcome o = unit_mass(r, water_table_rows());
    EXPECT_EQ(num(o.store.value("WAT_ON1")), 20);
    EXPECT_EQ(num(o.store.value("WAT_ON2")), 20);
    // the mean text shows the temperature stored, not the one typed
    EXPECT_EQ(o.value("P4").trimmed(), "20.0");
    EXPECT_EQ(shape_solid_volume(r, water_table_rows()).value("P4").trimmed(), "20.0");
    EXPECT_FALSE(o.store.contains("WUNIT2"));  // portion 2 untested keeps its water unit mass
    EXPECT_TRUE(o.store.value("GUNIT2").is_null());
    EXPECT_TRUE(o.value("G6").trimmed().isEmpty());
    // a container without water mass: no factor, nothing after it, a note
    o = unit_mass(with(kContainer, {{"CWWT1", 2.5}}), at20(0.998));
    EXPECT_TRUE(o.value("F1").trimmed().isEmpty());
    EXPECT_TRUE(o.store.value("GUNIT1").is_null());
    EXPECT_FALSE(o.notes.isEmpty());
}

TEST(UnitMass, BackfillOfTypedSsdUnitMass)
{
    const Record r = with(kContainer, {{"HUBSU1", 1.2}, {"GUNIT1", 1.660}, {"WUNIT1", 0.998}});
    // GCSW1 = 1.660 / 1.012 / 0.1000 + 2.500 = 18.9032
    const Record out = unit_mass_backfill(r, at20(0.998), "GUNIT1", 1.700);
    ASSERT_EQ(out.keys(), QStringList{"GCSW1"});
    EXPECT_NEAR(num(out.value("GCSW1")), 1.7 / 1.012 / 0.1 + 2.5, 1e-9);
    EXPECT_TRUE(unit_mass_backfill(r, at20(0.998), "GUNIT1", 1.660).isEmpty());  // unchanged
    EXPECT_TRUE(unit_mass_backfill(r, at20(0.998), "GUNIT2", 1.5).isEmpty());    // no portion 2
    // no water mass: the divisor is 0, so 0 is written
    const Record dry = with(r, {{"CWWT1", 2.5}});
    EXPECT_EQ(num(unit_mass_backfill(dry, at20(0.998), "GUNIT1", 1.7).value("GCSW1")), 0);
    // the recompute returns the typed value
    Record back = with(r, {{"GCSW1", 1.66 / 1.012 / 0.1 + 2.5}});
    EXPECT_EQ(unit_mass(back, at20(0.998)).value("G5").trimmed(), "1.660");
}

TEST(ShapeSolidVolume, SolidVolumeLimitAndOnePortion)
{
    // V = 1.640 / 2.56 × 100 = 64.06 -> 64.1
    Record r = with(kContainer, {{"BIJU1", 2.56}, {"GIHUB", 55}});
    Outcome o = shape_solid_volume(r, at20(0.998));
    EXPECT_DOUBLE_EQ(num(o.store.value("IPAN1")), 64.1);
    EXPECT_TRUE(o.store.value("IPAN2").is_null());
    EXPECT_EQ(num(o.store.value("IP")), 55);
    EXPECT_EQ(o.value("P13").trimmed(), "64.1");
    EXPECT_EQ(o.value("PAN1"), kGood);
    EXPECT_EQ(shape_solid_volume(with(r, {{"GIHUB", 64.1}}), at20(0.998)).value("PAN1"), kGood);
    EXPECT_EQ(shape_solid_volume(with(r, {{"GIHUB", 64.2}}), at20(0.998)).value("PAN1"), kNoGood);
    EXPECT_EQ(shape_solid_volume(with(r, {{"GIHUB", 0}}), at20(0.998)).value("PAN1"), kBlank);
}

TEST(CrushedSandShape, OneMeasurementMeans)
{
    // Same container; AA2 2.56: 1.640 / 2.56 × 100 = 64.06 -> "64.1". With no second
    // container the mean temperature is the first one's, not its average with 20.
    const Record r{{"CWT1", 2.5}, {"CWWT1", 12.48}, {"W_ON1", 20.5}, {"GCSW1", 18.9}, {"AA2", 2.56}};
    const Outcome o = crushed_sand_shape(r, at20(0.998));
    EXPECT_EQ(o.value("G3").trimmed(), "0.1000");
    EXPECT_EQ(o.value("G5").trimmed(), "1.640");
    EXPECT_EQ(o.value("G7").trimmed(), "64.1");
    EXPECT_EQ(o.value("p4").trimmed(), "20.5");
    EXPECT_EQ(o.value("p10").trimmed(), "64.1");
    EXPECT_FALSE(o.store.contains("W_ON2"));  // no second container, no temperature typed: none
    EXPECT_TRUE(o.value("G8").trimmed().isEmpty());
    // An empty document: no temperature of 20.0 from nothing, no means.
    const Outcome empty = crushed_sand_shape({}, at20(0.998));
    EXPECT_FALSE(empty.store.contains("W_ON1"));
    for (const char* p : {"p1", "p2", "p4", "p5", "p9", "p10"})
        EXPECT_TRUE(empty.value(p).trimmed().isEmpty()) << p;
    EXPECT_EQ(unit_mass({}, at20(0.998)).value("P4").trimmed(), "");
    // no density: no solid volume and a note
    EXPECT_FALSE(crushed_sand_shape(with(r, {{"AA2", 0}}), at20(0.998)).notes.isEmpty());
    // a second measurement without its density: the density mean is the first's alone
    const Record two = with(r, {{"CWT2", 2.5}, {"CWWT2", 12.48}, {"W_ON2", 21}, {"GCSW2", 18.9}});
    EXPECT_EQ(crushed_sand_shape(two, at20(0.998)).value("p9").trimmed(), "2.56");
    EXPECT_EQ(crushed_sand_shape(two, at20(0.998)).value("p4").trimmed(), "20.8");  // (20.5 + 21) / 2 = 20.75
}

}  // namespace
