#include "calc/fresh/fresh.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/numtext.h"
#include "calc/grading/print_qstring.h"

namespace {

using namespace kv;
using namespace kv::fresh;

Record rec(std::initializer_list<std::pair<const char*, Value>> fields)
{
    Record r;
    for (const auto& [k, v] : fields) r.insert(QString::fromLatin1(k), v);
    return r;
}

double num(const Outcome& o, const char* field)
{
    return o.store.value(QString::fromLatin1(field)).to_number();
}
bool null(const Outcome& o, const char* field) { return o.store.value(QString::fromLatin1(field)).is_null(); }
QString val(const Outcome& o, const char* name) { return o.value(QString::fromUtf8(name)); }

// --- mixing performance ---

struct MixingCase {
    const char* name;
    Record r;
    QString p1, p2, verdict;
};

// The worked sample pair: first V 7.0 A 4.5 C 16.0 B 7.0, last V 7.0 A 4.4 C 16.1 B 6.8,
// S 2.65. First: air 7 x 4.5 / 100 = 0.315; without air 6.685; aggregate 7 / 2.65 = 2.642;
// mortar 16 - 7 = 9.000, volume 6.685 - 2.642 = 4.043; unit mass 9 / 4.043 x 1000 = 2226;
// content 7 / 7 x 1000 = 1000. Last: 0.308, 6.692, 2.566, 9.300, 4.126, 2254, 971.
// P1 = 28 / 4480 x 100 = 0.625 -> 0.63; P2 = 29 / 1971 x 100 = 1.471 -> 1.47.
Record mixing(double t = 0, double stt = 0, double st1 = 0)
{
    return rec({{"V1", 7.0},
                {"A1", 4.5},
                {"C1", 16.0},
                {"B1", 7.0},
                {"V2", 7.0},
                {"A2", 4.4},
                {"C2", 16.1},
                {"B2", 6.8},
                {"S", 2.65},
                {"T", t},
                {"STT", stt},
                {"ST1", st1}});
}

class Mixing : public ::testing::TestWithParam<MixingCase> {};

TEST_P(Mixing, DifferencesAndVerdict)
{
    const MixingCase& c = GetParam();
    const Outcome o = mixing_performance(c.r);
    EXPECT_EQ(val(o, "P1"), c.p1);
    EXPECT_EQ(val(o, "P2"), c.p2);
    EXPECT_EQ(val(o, "P"), c.verdict);
}

Record with(Record r, const char* f, Value v)
{
    r.insert(QString::fromLatin1(f), v);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mixing,
    ::testing::Values(MixingCase{"worked", mixing(), "0.63", "1.47", "적  합"},
                      // STT 60 +- 5: 54 and 66 fail, 55 and 65 pass (the limits themselves pass).
                      MixingCase{"time54", mixing(54, 60, 5), "0.63", "1.47", "부적합"},
                      MixingCase{"time55", mixing(55, 60, 5), "0.63", "1.47", "적  합"},
                      MixingCase{"time65", mixing(65, 60, 5), "0.63", "1.47", "적  합"},
                      MixingCase{"time66", mixing(66, 60, 5), "0.63", "1.47", "부적합"},
                      // Last B 5.0: mortar 16.1 - 5 = 11.10 (too wide for 11.100), aggregate
                      // 1.887, volume 6.692 - 1.887 = 4.805, unit mass 2310: P1 84 / 4536 x 100
                      // = 1.85; content 5 / 7 x 1000 = 714, P2 286 / 1714 x 100 = 16.69, too wide
                      // for 4 characters: 16.7. The mixing time in range lifts nothing.
                      MixingCase{"coarse", with(mixing(60, 60, 5), "B2", 5.0), "1.85", "16.7", "부적합"},
                      // Identical samples: both differences 0.00.
                      MixingCase{"identical",
                                 rec({{"V1", 7.0},
                                      {"A1", 4.5},
                                      {"C1", 16.0},
                                      {"B1", 7.0},
                                      {"V2", 7.0},
                                      {"A2", 4.5},
                                      {"C2", 16.0},
                                      {"B2", 7.0},
                                      {"S", 2.65}}),
                                 "0.00", "0.00", "적  합"},
                      // No last sample: its unit mass and content are empty, so are the
                      // differences, and nothing is judged (not a pass).
                      MixingCase{"one sample",
                                 rec({{"V1", 7.0}, {"A1", 4.5}, {"C1", 16.0}, {"B1", 7.0}, {"S", 2.65}}), "",
                                 "", ""}),
    [](const auto& p) {
        QString n = QString::fromLatin1(p.param.name);
        n.remove(u' ');
        return n.toStdString();
    });

TEST(Mixing, WorkedExampleIntermediates)
{
    const Outcome o = mixing_performance(mixing());
    EXPECT_EQ(val(o, "A3"), "0.315");
    EXPECT_EQ(val(o, "J1"), "2.642");
    EXPECT_EQ(val(o, "E11"), "9.000");
    EXPECT_EQ(val(o, "K1"), "4.043");
    EXPECT_EQ(val(o, "L1"), " 2226");
    EXPECT_EQ(val(o, "O1"), " 1000");
    EXPECT_EQ(val(o, "A4"), "0.308");
    EXPECT_EQ(val(o, "J2"), "2.566");
    EXPECT_EQ(val(o, "E12"), "9.300");
    EXPECT_EQ(val(o, "K2"), "4.126");
    EXPECT_EQ(val(o, "L2"), " 2254");
    EXPECT_EQ(val(o, "O2"), "  971");
}

TEST(Mixing, LimitsOfTheDifferencesPass)
{
    // Unit masses 1000 and 1016.2 cannot be typed; build them from mortar masses over a
    // volume of 1 l: L = E / 1 x 1000. V 1, no air, S 0 (no aggregate volume), B 0.
    auto pair = [](double c1, double c2) {
        return rec({{"V1", 1.0}, {"C1", c1}, {"V2", 1.0}, {"C2", c2}, {"B1", 0.0}, {"B2", 0.0}});
    };
    // 1000 vs 1016: 16 / 2016 x 100 = 0.794 -> 0.79, passes.
    EXPECT_EQ(val(mixing_performance(pair(1.000, 1.016)), "P1"), "0.79");
    // 1000 vs 1017: 17 / 2017 x 100 = 0.843 -> 0.84 fails.
    EXPECT_EQ(val(mixing_performance(pair(1.000, 1.017)), "P"), "부적합");
    // 996 vs 1012: 16 / 2008 x 100 = 0.797 -> 0.80: the limit itself passes. But the coarse
    // content is 0 on both: no second difference, no verdict.
    const Outcome at = mixing_performance(pair(0.996, 1.012));
    EXPECT_EQ(val(at, "P1"), "0.80");
    EXPECT_EQ(val(at, "P"), "");
    EXPECT_FALSE(at.notes.isEmpty());
}

// --- truck mixer ---

struct TruckCase {
    Value s1, s2;
    QString och, pan;
};
class Truck : public ::testing::TestWithParam<TruckCase> {};
TEST_P(Truck, DifferenceAndVerdict)
{
    const TruckCase& c = GetParam();
    const Outcome o = truck_mixer(rec({{"S1", c.s1}, {"S2", c.s2}}));
    EXPECT_EQ(o.store.value("OCH").to_text(), c.och);
    EXPECT_EQ(o.store.value("PAN").to_text(), c.pan);
}
INSTANTIATE_TEST_SUITE_P(Cases, Truck,
                         ::testing::Values(TruckCase{180, 150, "  30", "합      격"},  // 30 passes
                                           TruckCase{180, 149, "  31", "불  합  격"},
                                           TruckCase{150, 180, "  30", "합      격"},  // symmetric
                                           // One slump alone is no difference: not judged.
                                           TruckCase{20, Value(), "", ""}, TruckCase{Value(), 25, "", ""},
                                           // A typed 0 is a slump (a stiff mix): |0 - 25| = 25.
                                           TruckCase{0, 25, "  25", "합      격"},
                                           TruckCase{Value(), Value(), "", ""}));

// --- bleeding ---

TEST(Bleeding, WorkedExample)
{
    // 2.0 + 3.5 + 4.0 + 3.0 + 2.5 + 2.0 + 4.0 + 3.0 + 2.0 + 1.0 = 27.0; S = 38.45 - 8.20 = 30.25;
    // 27.0 / 490.9 = 0.0550 -> shown 0.06.
    Record r = rec({{"L1", 38.45}, {"L2", 8.20}, {"L4", 490.9}});
    const char* readings[] = {"2.0", "3.5", "4.0", "3.0", "2.5", "2.0", "4.0", "3.0", "2.0", "1.0", "", "x"};
    for (int i = 0; i < 12; ++i)
        r.insert(QStringLiteral("O%1").arg(i + 1), Value(QString::fromLatin1(readings[i])));
    const Outcome o = bleeding(r);
    EXPECT_EQ(val(o, "V1"), "27");
    EXPECT_NEAR(num(o, "L3"), 30.25, 1e-9);
    EXPECT_EQ(val(o, "LL3"), "30.25");
    EXPECT_NEAR(num(o, "L7"), 27.0 / 490.9, 1e-9);
    EXPECT_EQ(val(o, "LL7"), " 0.06");
}

TEST(Bleeding, NoAreaAndNegativeSample)
{
    // L1 below L2: -2.00 kept; no area: L7 0 and shown empty.
    const Outcome o = bleeding(rec({{"L1", 6.0}, {"L2", 8.0}, {"O1", "5"}}));
    EXPECT_EQ(val(o, "LL3"), "-2.00");
    EXPECT_EQ(num(o, "L7"), 0);
    EXPECT_EQ(val(o, "LL7"), "");
}

// --- surface-water calibration ---

TEST(SurfaceWater, ChartData)
{
    const QString t =
        surface_water_chart(rec({{"SS1", 1020.5}, {"SS2", 1031.25}, {"SS3", 1042.0}, {"SS4", 1052.75}}));
    EXPECT_EQ(t, "\t 3\t 6\t 9\t12\r\n\t1020.50\t1031.25\t1042.00\t1052.75\r\n");
    // Masses never weighed are no points: blank cells, not 0 g (two points are no "V").
    EXPECT_EQ(surface_water_chart(rec({{"SS1", 9999.99}})),
              "\t 3\t 6\t 9\t12\r\n\t9999.99\t       \t       \t       \r\n");
    EXPECT_EQ(surface_water_chart(rec({{"SS1", 1020.5}, {"SS3", 1042.0}})),
              "\t 3\t 6\t 9\t12\r\n\t1020.50\t       \t1042.00\t       \r\n");
}

// --- washing test ---

WashMix worked_mix()
{
    // Cement 350, sand 800, coarse 950 (in two sizes), water 175: unit 2275.
    return wash_mix(rec({{"CEMENT", 350.0},
                         {"SAND", 800.0},
                         {"G25", 600.0},
                         {"G19", 350.0},
                         {"WATER", 175.0},
                         {"SA", 45.7},
                         {"ADM", 3.5},
                         {"UTW", 2275.0}}));
}

Record washing_readings(double m1 = 3.15)
{
    return rec({{"M1", m1},
                {"M2", 2.58},
                {"M3", 7.0},
                {"M4", 16.100},
                {"M6", 6.650},
                {"M9", 2300.0},
                {"M10", 975.0},
                {"M12", 728.0},
                {"M13", 488.0}});
}

TEST(Washing, WorkedExample)
{
    // M5 16.1 / 7 x 1000 = 2300; M7 6.65 / 7 x 1000 = 950; M8 1350; M11 2300 - 975 = 1325;
    // M14 240 x 3.15 / 2.15 = 351.6 -> 352; M15 488 x 2.58 / 1.58 = 796.9 -> 797;
    // M16 1325 - 1149 = 176; MC 1350 x 352 / 1325 = 358.6 -> 359; MS 812.0 -> 812;
    // MW 179.3 -> 179; MWC 176 / 352 = 50.0; MSA 812 / 1762 = 46.08 -> 46.1;
    // OC 9 / 350 = 2.571 -> 2.57; OS 12 / 800 = 1.50; OG 0; OW 4 / 175 = 2.286 -> 2.29; OD 25.
    const Outcome o = washing(washing_readings(), worked_mix());
    const std::vector<std::pair<const char*, double>> want = {
        {"M5", 2300},  {"M7", 950},  {"M8", 1350}, {"M11", 1325}, {"M14", 352}, {"M15", 797},
        {"M16", 176},  {"MC", 359},  {"MS", 812},  {"MG", 950},   {"MW", 179},  {"MWC", 50.0},
        {"MSA", 46.1}, {"OC", 2.57}, {"OS", 1.50}, {"OG", 0.0},   {"OW", 2.29}, {"OD", 25}};
    for (const auto& [f, v] : want) EXPECT_NEAR(num(o, f), v, 1e-9) << f;
    EXPECT_EQ(val(o, "C1"), " 350");
    EXPECT_EQ(val(o, "UUTW"), " 2275");
    EXPECT_EQ(val(o, "SSA"), "45.7");
    EXPECT_EQ(val(o, "AAD"), " 3.50");
    EXPECT_EQ(val(o, "OC"), " 2.57");
    EXPECT_TRUE(o.notes.isEmpty());
}

TEST(Washing, FirstDocumentAndTooWideErrors)
{
    // All readings 0 against a nonzero mix: every quantity 0, each error (0 - D) / D = -100.0
    // (too wide for five characters with two decimals: -100.0 keeps one, "-100" none).
    const Outcome o = washing(Record{}, worked_mix());
    for (const char* f : {"OC", "OS", "OG", "OW"}) EXPECT_EQ(num(o, f), -100) << f;
    EXPECT_EQ(val(o, "OC"), " -100");
    EXPECT_EQ(num(o, "OD"), -2275);
    EXPECT_EQ(num(o, "MSA"), 0);
    EXPECT_EQ(num(o, "MWC"), 0);
}

TEST(Washing, DensityOfOneLeavesItsQuantitiesEmpty)
{
    // ρ / (ρ - 1) has no value at ρ 1: the cement, water, W/C and their errors stay empty.
    const Outcome o = washing(washing_readings(1.0), worked_mix());
    for (const char* f : {"M14", "M16", "MC", "MW", "MWC", "OC", "OW"}) EXPECT_TRUE(null(o, f)) << f;
    EXPECT_NEAR(num(o, "MS"), 812, 1e-9);
    EXPECT_FALSE(o.notes.isEmpty());
}

TEST(Washing, NoMixNoErrors)
{
    const Outcome o = washing(washing_readings(), std::nullopt);
    for (const char* f : {"OC", "OS", "OG", "OW", "OD"}) EXPECT_TRUE(null(o, f)) << f;
    EXPECT_NEAR(num(o, "MC"), 359, 1e-9);
    EXPECT_EQ(val(o, "C1"), "");
    EXPECT_FALSE(o.notes.isEmpty());
}

struct BackCase {
    double m1;
    std::array<double, 4> errors;
    double m4, m6, m12, m13;
    double oc, os, og, ow, od;
};
class WashingBack : public ::testing::TestWithParam<BackCase> {};
TEST_P(WashingBack, MassesThenTheFullRecompute)
{
    const BackCase& c = GetParam();
    Record r = washing_readings(c.m1);
    const Record back = washing_back(r, worked_mix(), c.errors);
    for (auto it = back.constBegin(); it != back.constEnd(); ++it) r.insert(it.key(), it.value());
    EXPECT_NEAR(r.value("M4").to_number(), c.m4, 1e-9);
    EXPECT_NEAR(r.value("M6").to_number(), c.m6, 1e-9);
    EXPECT_NEAR(r.value("M12").to_number(), c.m12, 1e-9);
    EXPECT_NEAR(r.value("M13").to_number(), c.m13, 1e-9);
    const Outcome o = washing(r, worked_mix());
    EXPECT_NEAR(num(o, "OC"), c.oc, 1e-9);
    EXPECT_NEAR(num(o, "OS"), c.os, 1e-9);
    EXPECT_NEAR(num(o, "OG"), c.og, 1e-9);
    EXPECT_NEAR(num(o, "OW"), c.ow, 1e-9);
    EXPECT_NEAR(num(o, "OD"), c.od, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, WashingBack,
    ::testing::Values(
        // Errors 0: MC 350 MS 800 MG 950 MW 175, M5 2275; M4 7 x 2275 / 1000 = 15.925;
        // M6 950 x 7 / 1000 = 6.650; M8 1325, M11 1325: M14 350, M15 800;
        // M13 800 x 1.58 / 2.58 = 489.9 -> 490; M12 350 x 2.15 / 3.15 + 490 = 728.9 -> 729.
        // Recompute: M14 239 x 3.15 / 2.15 = 350.2 -> 350, M15 490 x 2.58 / 1.58 = 800.1 -> 800.
        BackCase{3.15, {0, 0, 0, 0}, 15.925, 6.650, 729, 490, 0, 0, 0, 0, 0},
        // M1 3.14: M12 350 x 2.14 / 3.14 + 490 = 728.5 -> 729; recompute M14 239 x 3.14 / 2.14
        // = 350.7 -> 351, MC 351 (0.29 %), M16 1325 - 1151 = 174, MW 174 (-0.57 %).
        BackCase{3.14, {0, 0, 0, 0}, 15.925, 6.650, 729, 490, 0.29, 0, 0, -0.57, 0},
        // OC 1: MC 353.5 -> 354, M5 2279, M4 15.953; M8 1329; M14 354 x 1325 / 1329 = 352.9 ->
        // 353, M15 797.6 -> 798, M13 798 x 1.58 / 2.58 = 488.7 -> 489, M12 353 x 2.15 / 3.15 +
        // 489 = 729.9 -> 730. Recompute: M5 2279, M8 1329, M14 241 x 1.4651 = 353.1 -> 353,
        // M15 489 x 1.6329 = 798.5 -> 798, M16 174; MC 1329 x 353 / 1325 = 354.1 -> 354 (1.14 %),
        // MS 800.4 -> 800, MW 174.5 -> 175; OD 2279 - 2275 = 4.
        BackCase{3.15, {1, 0, 0, 0}, 15.953, 6.650, 730, 489, 1.14, 0, 0, 0, 4}));

// --- weighed batches ---

BatchSpec batch_spec()
{
    BatchSpec s;
    // G1 1000, S1 800, C1 320, W1 175, AD1 3.2, AD2 1.0 per m³; W/C 50, S/A 45.
    s.per_m3[0] = 1000;
    s.per_m3[4] = 800;
    s.per_m3[6] = 320;
    s.per_m3[9] = 175;
    s.per_m3[11] = 3.2;
    s.per_m3[12] = 1.0;
    s.WC = 50;
    s.SA = 45;
    s.gravel_density = {2.60, 0, 0, 0};
    s.sand_density = {2.50, 0};
    return s;
}

TEST(Batch, SurfaceWaterOnBothBases)
{
    // HON 1: 1000 / 1.02 = 980.39 -> 980.4, water 19.6; HON 2: 1000 x 0.98 = 980.0, water 20.0.
    // W1 weighed 150: actual = 150 + 19.6 = 169.6 or 170.0.
    for (const auto& [hon, g1, w1] :
         std::vector<std::tuple<int, double, double>>{{1, 980.4, 169.6}, {2, 980.0, 170.0}}) {
        const Outcome o = batch_analysis(
            rec({{"HON", hon}, {"SU1", 1000.0}, {"PG1", 2.0}, {"SU10", 150.0}, {"M3", 1.0}}), batch_spec());
        EXPECT_EQ(val(o, "실재1"), num_plain(g1)) << hon;
        EXPECT_EQ(val(o, "실재10"), num_plain(w1)) << hon;
    }
}

TEST(Batch, CrossGradingMovesGrainsBetweenSlots)
{
    // Surface-dry S1 800, G1S1 5: 40.0 of G1 moves from S1 to G1; G1 980, S1G1 3: 29.4 from
    // G1 to S1. G1 = 980 + 40 - 29.4 = 990.6, S1 = 800 + 29.4 - 40 = 789.4 (sum 1780 kept).
    const Outcome o = batch_analysis(
        rec({{"HON", 1}, {"SU1", 980.0}, {"SU5", 800.0}, {"G1S1", 5.0}, {"S1G1", 3.0}, {"M3", 1.0}}),
        batch_spec());
    EXPECT_EQ(val(o, "실재1"), "990.6");
    EXPECT_EQ(val(o, "실재5"), "789.4");
    // Differences: 1000 - 990.6 = 9.4 (0.94 %); 800 - 789.4 = 10.6 (1.33 %: 1.325 half up).
    EXPECT_EQ(val(o, "오차1"), "9.4");
    EXPECT_NEAR(num(o, "PA1"), 0.94, 1e-9);
    EXPECT_NEAR(num(o, "PA5"), 1.33, 1e-9);
    // S/A: volumes 990.6 / 2.60 = 381.0 (G1 not rounded: 381.0) and 789.4 / 2.5 = 315.76 ->
    // 315.8; 315.8 / 696.8 x 100 = 45.32 -> 45.3.
    EXPECT_NEAR(num(o, "SA1"), 45.3, 1e-9);
}

TEST(Batch, DilutionWaterOnlyAboveOne)
{
    // HMULT 1.5 on AD1 (3.2 per m³): 1.6 of water; HMULT1 0.5 on AD2: no dilution, the same
    // rule for every admixture. W1 weighed 170: 170 - 1.6 = 168.4; AD1 weighed 4.8: 3.2;
    // AD2 weighed 1.0 stays 1.0. W/C 168.4 / 320 x 100 = 52.625 -> 52.6; the difference
    // shown 50 - 52.625 = -2.6.
    const Outcome o = batch_analysis(rec({{"HON", 1},
                                          {"SU10", 170.0},
                                          {"SU12", 4.8},
                                          {"SU13", 1.0},
                                          {"HMULT", 1.5},
                                          {"HMULT1", 0.5},
                                          {"M3", 1.0}}),
                                     batch_spec());
    EXPECT_EQ(val(o, "실재10"), "168.4");
    EXPECT_EQ(val(o, "실재12"), "3.2");
    EXPECT_EQ(val(o, "실재13"), "1");
    EXPECT_NEAR(num(o, "WC1"), 52.6, 1e-9);
    EXPECT_EQ(val(o, "WC_DIFF"), "-2.6");
    EXPECT_EQ(num(o, "WC2"), 50);
    EXPECT_EQ(num(o, "SA2"), 45);
}

TEST(Batch, DivisionsWithoutADivisorAreEmpty)
{
    // G2 has no specified quantity: no percentage. No binders: no W/C. No densities: no S/A.
    BatchSpec s = batch_spec();
    s.per_m3[6] = 0;
    s.gravel_density = {};
    s.sand_density = {};
    const Outcome o = batch_analysis(rec({{"SU2", 50.0}, {"M3", 1.0}}), s);
    EXPECT_TRUE(null(o, "PA2"));
    EXPECT_TRUE(null(o, "WC1"));
    EXPECT_TRUE(null(o, "SA1"));
    EXPECT_EQ(o.notes.size(), 3);
    // Without a spec row nothing is analysed.
    const Outcome none = batch_analysis(rec({{"SU1", 1000.0}}), std::nullopt);
    EXPECT_TRUE(null(none, "PA1"));
    EXPECT_FALSE(none.notes.isEmpty());
}

TEST(Batch, StrengthMeanAlwaysOverThree)
{
    // (30.0 + 31.0 + 0) / 3 = 20.33 -> 20.3.
    EXPECT_EQ(strength_mean(rec({{"S281", 30.0}, {"S282", 31.0}})), 20.3);
}

struct PeriodCase {
    const char* name;
    QList<PeriodRow> rows;
    double avr, sd, hal1, hal2;
};
class Period : public ::testing::TestWithParam<PeriodCase> {};
TEST_P(Period, Statistics)
{
    const PeriodCase& c = GetParam();
    const PeriodStats p = period_analysis(c.rows);
    ASSERT_TRUE(p.avr && p.st_dev && p.hal1 && p.hal2);
    EXPECT_NEAR(*p.avr, c.avr, 1e-9);
    EXPECT_NEAR(*p.st_dev, c.sd, 1e-4);
    EXPECT_NEAR(*p.hal1, c.hal1, 1e-4);
    EXPECT_NEAR(*p.hal2, c.hal2, 1e-4);
}
INSTANTIATE_TEST_SUITE_P(Cases, Period,
                         ::testing::Values(
                             // All equal: V 0, HAL2 1, HAL1 the larger of 0.85 and 1.
                             PeriodCase{"equal", {{50, 30}, {50, 30}}, 30, 0, 1, 1},
                             // 27, 30, 33: mean 30, SD sqrt(18 / 3) = 2.4495, V 8.165 %; 0.85 / (1 - 0.24495)
                             // = 1.1258; 1 / (1 - 0.14142) = 1.1647: HAL1 the larger 1.1647.
                             PeriodCase{"spread", {{50, 27}, {45, 30}, {40, 33}}, 30, 2.4495, 1.1647, 1.1647},
                             // A single batch: no spread.
                             PeriodCase{"one", {{50, 30}}, 30, 0, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Period, ChartAndDegenerateCases)
{
    // C/W 100 / 50 = 2.0, 100 / 40 = 2.5; a W/C of 0 leaves its cell blank.
    const PeriodStats p = period_analysis({{50, 27}, {40, 33}, {0, 30}});
    EXPECT_EQ(p.chart, "\t  2.0\t  2.5\t\r\n\t 27.0\t 33.0\t 30.0\r\n");
    EXPECT_FALSE(p.notes.isEmpty());
    // 15 and 45: mean 30, SD 15, V 50 %: 1 - 3V/100 is negative, no premium coefficient.
    const PeriodStats wide = period_analysis({{50, 15}, {50, 45}});
    EXPECT_FALSE(wide.hal1);
    EXPECT_FALSE(period_analysis({}).avr);
    EXPECT_FALSE(period_analysis({{50, 0}}).hal1);
}

}  // namespace
