#include "calc/design/design.h"

#include <gtest/gtest.h>

#include <functional>

#include "calc/design/design_fixture.h"

namespace kv {
namespace {

using namespace testdesign;
using design::DesignInput;
using design::DesignResult;

struct Expected {
    double BGADO, GWCP, TWCP, WCP;
    double SAFM, SASL, SAWC, SAAR, PRSA, PYSA;
    double WASL, WAAR, v_nnwc, WASA, PRWA, PYWA;
    double TCEM, FLY, FLY3, CEM, ADMJ, AJ, BOWAT1, BOWAT2;
    double volume, TS, S1, S2, S3, G, G1, G2, UTW1;
};

struct CalcCase {
    const char* name;
    std::function<DesignInput()> input;
    Expected e;
};

// Hand working (ROUND half away from zero; the conditions and tables of design_fixture.h:
// base row PWC 50 PFM 2.8 PSA 45 PWA 175 PSL 120 PAR 4.5, MFM 0.5 SSJ 1.0 SS 1.2 AIR1 0.5
// AIR 3.0 MUL 1.0 JAN 1.5; sand FM 2.9; binder shares 20/10; densities 3.15/2.90/2.25; sand
// 2.58 with shares 60/30/10; gravel 25 mm 2.60, shares 60/40; entrapped air 1.5; admixtures
// 0.8 % undiluted and 0.5 % diluted ×2; W2 20 %).
//
// A, first screen, civil formula (TOM 1: A 15, B 22), no standard deviation, target air 5.0:
//   fcr = ROUND(24 × 1.1 + 1.0, 1) = 27.4; W/C = 22 / (27.4 + 15) × 100 = 51.886792…
//   S/A: FM (2.9 − 2.8)/0.1 × 0.5 = 0.5; slump (150 + 0 − 120)/10 × 1.0 = 3.0;
//     W/C (51.886792 − 50)/5 × 1.0 = 0.377358; air −0.5 × (5.0 − 4.5) = −0.25 (more air, less
//     S/A); crushed 0  →  45 + 3.0 + 0.377358 + 0.5 − 0.25 = 48.627358, PYSA 48.6
//   water: slump 30 × 1.2/1000 × 175 = 6.3; air −0.5 × 3.0/100 × 175 = −2.625; admixture
//     175 × (10 − 12)/100 = −3.5; S/A ROUND(3.6 × 1.5, 2) = 5.4  →  180.575, PYWA 181
//   binder ROUND(181/51.886792 × 100) = ROUND(348.836) = 349; C2 ROUND(69.8) = 70, C3 ROUND(34.9)
//     = 35, C1 244; A2 ROUND(349 × 0.5/100 × 2, 2) = 3.49 (undiluted ROUND(1.745, 2) = 1.75);
//     Wb 181 − 3.49 × (2 − 1) = 177.51, W2 ROUND(35.502) = 36, W1 141.51
//   volume 1000 − 15 − 181 − 244/3.15 − 70/2.90 − 35/2.25 = 686.846196
//   sand ROUND(686.846196 × 48.6 × 2.58/100, 3) = 861.223: 516.7338, 258.3669, 86.1223
//   gravel TG = 686.846196 × 51.4 = 35303.894; ROUND(35303.894 × 2.60/100) = ROUND(917.90) = 918:
//     551 (550.8), 367 (367.2); unit mass 861.223 + 551 + 367 + 244 + 70 + 35 + 181 = 2309.223
//
// B, first screen, building formula (GUN 1, TOM 0: A 0.34, B 0.61, K 40), s = 3.0:
//   candidates 24 + 3.0 × 1.34 = 28.02 → 28.0 and (24 − 3.5) + 3.0 × 2.33 = 27.49 → 27.5; fcr 28.0
//   W/C = 0.61 / (28.0/40 + 0.34) × 100 = 58.653846
//   S/A 45 + 3.0 + (58.653846 − 50)/5 + 0.5 − 0.25 = 49.980769, PYSA 50.0
//   water 175 + 6.3 − 2.625 − 3.5 + ROUND(5 × 1.5, 2) = 182.675, PYWA 183
//   binder ROUND(183/58.653846 × 100) = 312; 62, 31 (31.2), C1 219; A2 3.12 (1.56); Wb 179.88,
//     W2 ROUND(35.976) = 36, W1 143.88
//   volume 1000 − 15 − 183 − 219/3.15 − 62/2.9 − 31/2.25 = 697.319102
//   sand ROUND(697.319102 × 50 × 2.58/100, 3) = 899.542: 539.7252, 269.8626, 89.9542
//   gravel ROUND(697.319102 × 50 × 2.60/100) = ROUND(906.51) = 907: 544 (544.2), 363 (362.8)
//   unit mass 899.542 + 544 + 363 + 219 + 62 + 31 + 183 = 2301.542
//
// C, second screen, the document's civil line F = −13.8 + 21.6 × C/W, s = 3.0, base values of
//   the document (45, 175), the air of the 25 mm size 4.5, terms to 2 decimals:
//   fcr 28.0 (the one-decimal candidates, as the narrative prints them)
//   W/C = ROUND(21.6 / (28.0 − (−13.8)) × 100, 1) = ROUND(51.6746, 1) = 51.7
//   S/A 45 + 3.0 + ROUND(1.7/5, 2) = 0.34 + 0.5 + ROUND(−0.5 × 4.5, 2) = −2.25 → 46.59, PYSA 46.6
//   water 175 + 6.3 + ROUND(−4.5 × 3.0/100 × 175, 2) = −23.63 (−23.625) + ROUND(1.6 × 1.5, 2) = 2.4
//     (no admixture term) → 160.07, PYWA 160
//   binder ROUND(160/51.7 × 100) = ROUND(309.48) = 309; 62 (61.8), 31 (30.9), C1 216; A2 3.09
//     (1.545 → 1.55); Wb 156.91, W2 ROUND(31.382) = 31, W1 125.91
//   volume 1000 − 15 − 160 − 216/3.15 − 62/2.9 − 31/2.25 = 721.271483
//   sand ROUND(721.271483 × 46.6 × 2.58/100, 3) = 867.170: 520.302, 260.151, 86.717
//   gravel ROUND(721.271483 × 53.4 × 2.60/100) = ROUND(1001.41) = 1001: 601 (600.6), 400 (400.4)
//   unit mass 867.17 + 601 + 400 + 216 + 62 + 31 + 160 = 2337.17
//
// D, second screen, no formula flag (GUN 0, TOM 0) and a building row without K: the building
//   formula with K 32 and the document's 분자 0.61 / 분모 0.34:
//   W/C = ROUND(0.61 / (28.0/32 + 0.34) × 100, 1) = ROUND(50.2058, 1) = 50.2
//   S/A 45 + 3.0 + ROUND(0.2/5, 2) = 0.04 + 0.5 − 2.25 = 46.29, PYSA 46.3
//   water 175 + 6.3 − 23.63 + ROUND(1.3 × 1.5, 2) = 1.95 → 159.62, PYWA 160
//   binder ROUND(160/50.2 × 100) = ROUND(318.73) = 319; 64 (63.8), 32 (31.9), C1 223; A2 3.19
//     (1.595 → 1.60); Wb 156.81, W2 31, W1 125.81
//   volume 1000 − 15 − 160 − 223/3.15 − 64/2.9 − 32/2.25 = 717.915161
//   sand ROUND(717.915161 × 46.3 × 2.58/100, 3) = 857.578: 514.5468, 257.2734, 85.7578
//   gravel ROUND(717.915161 × 53.7 × 2.60/100) = ROUND(1002.35) = 1002: 601 (601.2), 401 (400.8)
//   unit mass 857.578 + 601 + 401 + 223 + 64 + 32 + 160 = 2338.578
const CalcCase kCases[] = {
    {"first_civil",
     first_input,
     {27.4,
      0,
      51.886792452830,
      51.886792452830,
      0.5,
      3.0,
      0.377358490566,
      -0.25,
      48.627358490566,
      48.6,
      6.3,
      -2.625,
      -3.5,
      5.4,
      180.575,
      181,
      349,
      70,
      35,
      244,
      3.49,
      1.75,
      141.51,
      36,
      686.846195949644,
      861.223,
      516.7338,
      258.3669,
      86.1223,
      918,
      551,
      367,
      2309.223}},
    {"first_building_with_deviation",
     [] {
         DesignInput in = first_input();
         in.set.dewcip.first().gun = 1;
         in.set.tewcip.first().tom = 0;
         in.PJPC = 3.0;
         return in;
     },
     {28.0,
      58.653846153846,
      0,
      58.653846153846,
      0.5,
      3.0,
      1.730769230769,
      -0.25,
      49.980769230769,
      50.0,
      6.3,
      -2.625,
      -3.5,
      7.5,
      182.675,
      183,
      312,
      62,
      31,
      219,
      3.12,
      1.56,
      143.88,
      36,
      697.319102353585,
      899.542,
      539.7252,
      269.8626,
      89.9542,
      907,
      544,
      363,
      2301.542}},
    {"second_document_civil_line",
     second_input,
     {28.0,    0,       51.7,   51.7, 0.5, 3.0, 0.34,   -2.25, 46.59, 46.6,   6.3, -23.63,           0,
      2.4,     160.07,  160,    309,  62,  31,  216,    3.09,  1.55,  125.91, 31,  721.271483305966, 867.17,
      520.302, 260.151, 86.717, 1001, 601, 400, 2337.17}},
    {"second_building_fallback",
     [] {
         DesignInput in = second_input();
         in.set.tewcip.first().tom = 0;
         in.set.dewcip.first().cc = 0;
         in.coeff.분자 = 0.61, in.coeff.분모 = 0.34;
         return in;
     },
     {28.0,    50.2,     0,        50.2,    0.5,
      3.0,     0.04,     -2.25,    46.29,   46.3,
      6.3,     -23.63,   0,        1.95,    159.62,
      160,     319,      64,       32,      223,
      3.19,    1.6,      125.81,   31,      717.915161466886,
      857.578, 514.5468, 257.2734, 85.7578, 1002,
      601,     401,      2338.578}},
};

class DesignCalculation : public testing::TestWithParam<CalcCase> {};

TEST_P(DesignCalculation, WorksTheSpecificationThroughByHand)
{
    const CalcCase& c = GetParam();
    const DesignResult r = design::gaesan2(c.input());
    ASSERT_TRUE(r.ok) << r.failures.join('|').toStdString() << r.notes.join('|').toStdString();
    const Expected& e = c.e;
    constexpr double eps = 1e-6;
    EXPECT_NEAR(r.BGADO, e.BGADO, eps);
    EXPECT_NEAR(r.GWCP, e.GWCP, eps);
    EXPECT_NEAR(r.TWCP, e.TWCP, eps);
    EXPECT_NEAR(r.WCP, e.WCP, eps);
    EXPECT_NEAR(r.SAFM, e.SAFM, eps);
    EXPECT_NEAR(r.SASL, e.SASL, eps);
    EXPECT_NEAR(r.SAWC, e.SAWC, eps);
    EXPECT_NEAR(r.SAAR, e.SAAR, eps);
    EXPECT_NEAR(r.PRSA, e.PRSA, eps);
    EXPECT_NEAR(r.PYSA, e.PYSA, eps);
    EXPECT_NEAR(r.WASL, e.WASL, eps);
    EXPECT_NEAR(r.WAAR, e.WAAR, eps);
    EXPECT_NEAR(r.v_nnwc, e.v_nnwc, eps);
    EXPECT_NEAR(r.WASA, e.WASA, eps);
    EXPECT_NEAR(r.PRWA, e.PRWA, eps);
    EXPECT_NEAR(r.PYWA, e.PYWA, eps);
    EXPECT_NEAR(r.TCEM, e.TCEM, eps);
    EXPECT_NEAR(r.FLY, e.FLY, eps);
    EXPECT_NEAR(r.FLY3, e.FLY3, eps);
    EXPECT_NEAR(r.CEM, e.CEM, eps);
    EXPECT_NEAR(r.ADMJ, e.ADMJ, eps);
    EXPECT_NEAR(r.AJ, e.AJ, eps);
    EXPECT_NEAR(r.BOWAT1, e.BOWAT1, eps);
    EXPECT_NEAR(r.BOWAT2, e.BOWAT2, eps);
    EXPECT_NEAR(r.골재체적, e.volume, eps);
    EXPECT_NEAR(r.TS, e.TS, eps);
    EXPECT_NEAR(r.S1, e.S1, eps);
    EXPECT_NEAR(r.S2, e.S2, eps);
    EXPECT_NEAR(r.S3, e.S3, eps);
    EXPECT_NEAR(r.G, e.G, eps);
    EXPECT_NEAR(r.Gk[0], e.G1, eps);
    EXPECT_NEAR(r.Gk[1], e.G2, eps);
    EXPECT_NEAR(r.UTW1, e.UTW1, eps);
    EXPECT_NEAR(r.GBIJU, 2.60, eps);
    EXPECT_EQ(r.TTYPE, QStringLiteral("25- 24-150"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignCalculation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CalcCase>& i) { return std::string(i.param.name); });

// The type text by its parts between the hyphens, whatever their widths.
TEST(DesignTypeKey, ReadsThePartsBetweenTheHyphens)
{
    struct Case {
        const char* type;
        const char* gravel;
        double hc, slump;
        bool usable;
    } cases[] = {
        {"25-24-150", "25", 24, 150, true},    // a strength of two characters
        {"25-  24-150", "25", 24, 150, true},  // as con_type builds it
        {"25-210-12", "25", 21, 120, true},    // kgf/cm² and cm of older data
        {"40-18-8", "40", 18, 80, true},       // a slump in cm
        {"05-24-150", "05", 24, 150, false},   // mortar: no gravel
        {"-24-150", "", 24, 150, false},
        {"25-24", "25", 24, 0, false},  // no slump
        // A part that is no number is no figure to design from, never a 0: a flexural
        // strength, a slump of letters or with a letter in front.
        {"25-휨4.5-150", "25", 0, 150, false},
        {"25-24-abc", "25", 24, 0, false},
        {"25-24-x150", "25", 24, 0, false},
        {"25-24-15O", "25", 24, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const design::TypeKey k = design::read_type_key(QString::fromUtf8(c.type));
        EXPECT_EQ(k.GGM, QString::fromLatin1(c.gravel));
        EXPECT_DOUBLE_EQ(k.HC, c.hc);
        EXPECT_DOUBLE_EQ(k.SSLMP, c.slump);
        EXPECT_EQ(k.problem.isEmpty(), c.usable) << k.problem.toStdString();
    }
}

// A strength on a band's upper bound belongs to the next band; on its lower bound to this one.
TEST(DesignCalculationBands, TheUpperBoundBelongsToTheNextBand)
{
    DesignInput in = first_input();
    in.set.mixdata.first().mhgd = 24;  // 0 ≤ s < 24
    BaseRow next = in.set.mixdata.first();
    next.ihgd = 24, next.mhgd = 50, next.psa = 44;
    in.set.mixdata << next;
    const DesignResult r = design::gaesan2(in);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.PSA, 44);
}

// Missing rows are failures named each; nothing is made up and no result is given.
TEST(DesignCalculationFailures, EveryMissingRowIsNamedAndNothingIsComputed)
{
    DesignInput in = first_input();
    in.set.bdgs.clear();
    in.set.teairon.first().size = 40;
    const DesignResult r = design::gaesan2(in);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failures, (QStringList{QStringLiteral("25mm골재-강도 24의 할증계수입력을 확인 하싶시요"),
                                       QStringLiteral("25mm골재-강도 24의 온도보정을 확인 하싶시요")}));
    EXPECT_EQ(r.PYWA, 0);

    DesignInput second = second_input();
    second.set.mixdata.clear();
    EXPECT_EQ(design::gaesan2(second).failures,
              QStringList{QStringLiteral("[S/A,물]에서25mm골재-강도 24의 DATA입력를 확인 하싶시요 ")});
}

// A value the design needs and nobody typed is no 0 to design from: the first screen's target
// air (its S/A and water corrections), the second screen's base S/A and water. The run ends
// with a note naming it, and nothing is computed from a 0 in its place (which gave S/A 52.7,
// water 216 and "W = ... = 3 Kg").
TEST(DesignCalculationFailures, AValueNeverTypedIsNoValueToDesignFrom)
{
    struct Case {
        const char* name;
        DesignInput in;
        const char* named;
    };
    DesignInput no_air = first_input();
    no_air.PYAR = {};  // never typed
    DesignInput no_sa = second_input(), no_w = second_input();
    no_sa.GISA = {};
    no_w.GIWA = {};
    for (const Case& c : {Case{"first screen without PYAR", no_air, "목표 공기량"},
                          Case{"second screen without GISA", no_sa, "기준SA"},
                          Case{"second screen without GIWA", no_w, "기준W"}}) {
        const DesignResult r = design::gaesan2(c.in);
        EXPECT_FALSE(r.ok) << c.name;
        ASSERT_EQ(r.notes.size(), 1) << c.name;
        EXPECT_TRUE(r.notes.first().contains(QString::fromUtf8(c.named))) << c.name;
        EXPECT_EQ(r.PYWA, 0) << c.name;
        EXPECT_EQ(r.PYSA, 0) << c.name;
    }
    // The second screen takes no target air into its design: it runs without one.
    DesignInput second = second_input();
    second.PYAR = {};
    EXPECT_TRUE(design::gaesan2(second).ok);
}

// A gravel size that no gravel kind of the design conditions has ends the calculation on both
// screens; no 900 kg at 2.6 and no earlier run's gravel stands in.
TEST(DesignCalculationFailures, AGravelSizeWithoutAKindStopsWithItsMessage)
{
    for (auto make : {first_input, second_input}) {
        DesignInput in = make();
        in.cond.gjong = {40, 0, 0, 0};
        const DesignResult r = design::gaesan2(in);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.failures.size(), 1);
        EXPECT_TRUE(r.failures.first().startsWith(QStringLiteral("25mm에 대한 ")));
        EXPECT_EQ(r.G, 0);
        EXPECT_EQ(r.UTW1, 0);
    }
}

// Missing sand and cement densities take 2.65 and 3.15 and are said for the warning line.
TEST(DesignCalculationWarnings, MissingDensitiesAreSaidAndTakeTheirUsualValues)
{
    DesignInput in = first_input();
    in.cond.sbiju = 0;
    in.cond.cbij[0] = 0;
    const DesignResult r = design::gaesan2(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(
        r.warnings,
        (QStringList{QStringLiteral("모래합성비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!"),
                     QStringLiteral("시멘트비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!")}));
    EXPECT_DOUBLE_EQ(r.SSBIJU, 2.65);
    EXPECT_DOUBLE_EQ(r.CCBIJ, 3.15);
}

// Zero divisors and a formula flag other than 0 or 1 give no result and a note.
TEST(DesignCalculationFailures, ZeroDivisorsAndUnknownFlagsLeaveTheResultsBlank)
{
    struct Case {
        const char* name;
        std::function<void(DesignInput&)> change;
        const char* note_start;
    } cases[] = {
        {"K 0",
         [](DesignInput& in) {
             in.set.dewcip.first().gun = 1, in.set.dewcip.first().cc = 0, in.set.tewcip.first().tom = 0;
         },
         "시멘트강도 K가 0"},
        {"F/K + A 0",
         [](DesignInput& in) {
             in.set.dewcip.first().gun = 1, in.set.dewcip.first().aa = -27.4 / 40;
             in.set.tewcip.first().tom = 0;
         },
         "건축공식의 분모"},
        {"F + A 0", [](DesignInput& in) { in.set.tewcip.first().aa = -27.4; }, "토목공식의 분모(F + A)"},
        {"W/C 0", [](DesignInput& in) { in.set.tewcip.first().bb = 0; }, "W/C가 0"},
        {"GUN 2, TOM 0",
         [](DesignInput& in) { in.set.dewcip.first().gun = 2, in.set.tewcip.first().tom = 0; },
         "건축공식 표시 GUN이 2"},
        {"second screen F − A 0", [](DesignInput& in) { in = second_input(), in.coeff.토목A = 28; },
         "토목공식의 분모(F - A)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignInput in = first_input();
        c.change(in);
        const DesignResult r = design::gaesan2(in);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.notes.size(), 1);
        EXPECT_TRUE(r.notes.first().startsWith(QString::fromUtf8(c.note_start)))
            << r.notes.first().toStdString();
        EXPECT_EQ(r.TCEM, 0);
    }
}

// The default cement strength of the second screen's fallback formula is 32 MPa.
TEST(DesignCalculationFallback, TheFallbackBuildingFormulaTakes32MPa)
{
    DesignInput in = second_input();
    in.set.tewcip.first().tom = 0;
    in.set.dewcip.first() = BuildingWcRow{{25, 0, 50}, 0, 0, 0, 0};
    in.coeff.분자 = 0.61, in.coeff.분모 = 0.34;
    const DesignResult r = design::gaesan2(in);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.KKGD1, 32);
    EXPECT_DOUBLE_EQ(r.GGUN, 1);
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("25mm골재-강도 24의 W/C비 공식을 확인 하싶시요 ")});
}

// Both formula flags set: both are worked and the civil one stays; building alone: civil 0.
TEST(DesignCalculationFormula, TheCivilFormulaStandsWhenBothFlagsAreSet)
{
    DesignInput both = first_input();
    both.set.dewcip.first().gun = 1;
    const DesignResult r = design::gaesan2(both);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.GWCP, 0);
    EXPECT_NEAR(r.WCP, 51.886792452830, 1e-9);

    DesignInput neither = first_input();
    neither.set.tewcip.first().tom = 0;  // GUN 0 and TOM 0: the civil formula
    EXPECT_NEAR(design::gaesan2(neither).TWCP, 51.886792452830, 1e-9);
}

}  // namespace
}  // namespace kv
