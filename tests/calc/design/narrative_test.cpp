#include "calc/design/narrative.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "calc/design/design_fixture.h"

namespace kv {
namespace {

using namespace testdesign;
using design::Num;

// The record after a recompute: three trial batches (S/A 48.6, 47.3, 46; water 180.4, 175.1,
// 170; slumps 160, 195, 165; airs 4.8, 5.15, 5.0), 30, 30 and 100 L batches, the specimen W/C
// five points apart around `wcp` (to one decimal), reference batch 2.
design::DesignRecord record_of(const design::DesignInput& in, double wcp)
{
    design::DesignRecord r;
    r.TNO = QStringLiteral("동절기");
    r.PJPC = in.PJPC, r.PYAR = 5.0, r.LSA = 10, r.NWC = 12, r.NUMBER = 2;
    r.GISA = 45, r.GIWA = 175, r.WCSA = 2.9;
    const double sa[] = {48.6, 47.3, 46}, wa[] = {180.4, 175.1, 170}, sl[] = {160, 195, 165},
                 ar[] = {4.8, 5.15, 5.0};
    const double mi[] = {30, 30, 100};
    for (int i = 0; i < 3; ++i) {
        design::TrialBatch& b = r.batch[size_t(i)];
        b.SA = sa[i], b.WA = wa[i], b.SL = sl[i], b.AR = ar[i], b.MI = mi[i];
        b.WC = design::r(wcp + 5.0 * (i - 1), 1);
    }
    r.batch[0].BI = QStringLiteral("불량");
    r.batch[2].BI = QStringLiteral("양호");  // batch 2's workability was not recorded
    return r;
}

struct Built {
    design::DesignResult d;
    design::NarrativeResult n;
};

Built build(const design::DesignInput& in,
            design::DesignRecord (*make)(const design::DesignInput&, double) = record_of,
            bool generate = false, design::DesignRecord* given = nullptr)
{
    Built b;
    b.d = design::gaesan2(in);
    EXPECT_TRUE(b.d.ok);
    const design::DesignRecord rec = given ? *given : make(in, b.d.WCP);
    b.n = design::prbogo(in, b.d, rec, generate, draws({0.25, 0.1, 0.75, 0.2, 0.5, 0.3}));
    return b;
}

// The first screen's design of "25-24-150" (the civil formula of design_fixture.h: fcr 27.4,
// W/C 22/42.4 × 100 = 51.886792, S/A 48.627358, water 180.575), line by line.
TEST(DesignNarrative, FirstScreenSectionsOneToFiveByteForByte)
{
    const Built b = build(first_input());
    const QMap<QString, QString>& t = b.n.texts;
    const std::pair<const char*, const char*> lines[] = {
        {"TITLE", "  콘크리트 배합 산출자료"},
        {"PRT101",
         "       배  합   명: 25-24.0-150    설계일자:2024.03.07 , 설계자:홍길동               ,종류:동절기"},
        // fcr = 24 × 1.10 + 1.0 = 27.4
        {"PRT103", "        1) 배합강도 Fcr=Fck x 1.10=  27.4N/㎟ "},
        {"PRT104", ""},
        {"PRT108", "        4)   공     기     량        4.5± 1.5 % "},
        {"PRT111", "        1)   잔 골 재(1) 밀도       2.57,  S1사용량:60.0%"},
        // gravel kind 3 is none: its density is four blanks
        {"PRT115", "        5) 0 mm  골재 밀도           "},
        {"PRT116", "        6)   시 멘 트1 밀도         3.15,  C1사용량:70.0%"},
        // W/C = 22.0 / (27.40 + 15.0) × 100 = 51.9
        {"TWCPR1", "a)22.0/(F +15.0)x100  에서 구한다  "},
        {"TWCPR2", "   22.0/(27.40+15.0) = 51.9%         "},
        {"PRT126", "                                          51.9 % 로 결정한다"},
        {"LWC2", "하나 구조물을 고려하여 압축강도에 소요되는"},
        // the slump offset of DESLW2 the correction used (0 here)
        {"PRT204", "     2) SLUMP에 대한 보정 = (150+  0-120)/10 x1.00= 3.00 %"},
        // 0.5 % more air than the reference: 0.25 % less S/A, printed with its minus
        {"PRT206", "     4) 공기량 보정= -( 5.0- 4.5) x0.50=-0.250 %"},
        {"PRT210", "     S/A 는 45.00+( 0.50)+( 3.00)+( 0.38)+(-0.25)+( 0.00)+( 0.00)+( 0.00) = 48.6 %"},
        // the water reduction LSA − NWC = 10 − 12 with the sign it adds in the sum below
        {"PRT218", "     4) 감수율 보정=  -2.0 %"},
        // W = 175 + (3.6 − 1.5 − 2.0)/100 × 175 + 5.4 = 180.575 → 181
        {"PRT221", "     W = 175.0+{( 3.60+(-1.50)+(-2.0))/100 x  175} + 5.40+( 0.0)+( 0.0)+( 0.0)=181 Kg"},
    };
    for (const auto& [name, text] : lines) EXPECT_EQ(t[name], QString::fromUtf8(text)) << name;
    // Under the civil formula the first screen's target line is −15 + 22 × C/W.
    EXPECT_EQ(b.n.목표_A, Num(-15));
    EXPECT_EQ(b.n.목표_B, Num(22));
}

// Sections 6 and 7: each step from the figures the line before it prints; a 100 L batch is
// printed whole and computed from 100 L.
TEST(DesignNarrative, FirstScreenTrialAndSpecimenBatchesByteForByte)
{
    const Built b = build(first_input());
    const QMap<QString, QString>& t = b.n.texts;
    const std::pair<const char*, const char*> lines[] = {
        {"PRT3011", "  6. 시방배합 산출 및 조정"},
        {"PRT3021", "     1) 제1 시험배치"},
        // WW2 = 180 × 30/1000 = 5.40; CC2 = 5.40/0.519 = 10.40, printed 10.4: kilograms of
        // the 30 L batch, not per m³
        {"PRT3051", "        1) 물 의    중       량 :180x 30/1000 =5.40   Kg "},
        {"PRT3061", "        2) 시 멘 트 중       량 :5.40 / 0.519=10.4     Kg "},
        {"PRT3081", "        4) 갇 힌    공  기   량 : 30x 1.5/100 =0.45    L "},
        // 30 − 5.40 − 10.4/3.15 (3.30) − 30 × 1.5/100 (0.45) = 20.85
        {"PRT3091", "        5) 골 재 의 절 대 용 적 :30-5.40-3.30-0.45=20.85   L     "},
        {"PRT3111", "        7) 자 갈 의 절 대 용 적 :20.85-10.13=10.72   L  "},
        // (150 − 160)/10 × 1.2 × 180.4/100 = −2.1648, from the water line ② prints too
        {"PRT3191", "         ①슬럼프에  의한 W보정=(  150-  160)/10 x 1.2x180.4/100 = -2.165 Kg"},
        // 47.3 − 48.6 − (4.8 − 5.0) × 0.5 = −1.2, for the workability recorded for batch 1
        {"PRT3241", "         ②S/A변동 보정:워커빌리티가 불량하므로 S/A보정를 -1.2%조정 함"},
        // batch 2 has none recorded: 46 − 47.3 − (5.15 − 5.0) × 0.5 = −1.375, and no reason
        {"PRT3242", "         ②S/A변동 보정:S/A보정를 -1.4%조정 함"},
        // the 100 L batch: 100 − 17.0 − 32.8/3.15 (10.41 → 10.4) − 1.50 = 71.10
        {"PRT3043", "       콘크리트100L 를 만들기 위한 재료량"},
        {"PRT3093", "        5) 골 재 의 절 대 용 적 :100-17.0-10.4-1.50=71.10   L     "},
        {"PRT3153", "       *결과 =슬럼프:  165 , 공기량:  5.0 ,워커빌리티: 양호"},
        // the readings as measured and the word as recorded, nothing said of water or air
        {"PRT3163", "       위 시험 결과 슬럼프 165mm, 공기량 5.0%"},
        {"PRT3173", "       워커빌리티가 양호하므로 단위수량및 공기량에 따른 S/A 보정 하지 않음"},
        {"PRT3161", "       위 시험 결과 슬럼프 160mm, 공기량 4.8%"},
        {"PRT3171", "       워커빌리티가 불량하므로 단위수량및 공기량에 따른 S/A 보정 함"},
        // batch 2's workability was never recorded: its readings, and no reason of it
        {"PRT3162", "       위 시험 결과 슬럼프 195mm, 공기량 5.2%"},
        {"PRT3172", "       단위수량및 공기량에 따른 S/A 보정 함"},
        {"PRT3152", "       *결과 =슬럼프:  195 , 공기량:  5.2 ,워커빌리티: "},
        // the specimen batches start from batch 3: no sentence says it met the requirements
        {"PRT4011", "     위 시험결과의 배합을 기준으로 W/C값을 +/- 5%씩 증감"},
        {"PRT4031", "  7. 공 시 체 제 작"},
        // specimen batch 1: W/C 46.9, S/A 46 − 1, water ROUND(170 − 1.5) = 169
        {"PRT4051", "       W/C =  46.9% , S/A=45.0% , W=169Kg"},
        {"PRT4111", "       골 재 의 절 대 용 적:30-5.07-3.43-0.45=21.05   L    "},
        // specimen batch 3 of 100 L: 17.20/0.569 = 30.23; 100 − 17.2 − 9.59 − 1.50 = 71.71
        {"PRT4113", "       골 재 의 절 대 용 적:100-17.2-9.59-1.50=71.71   L    "},
        {"PRT4103", "       갇 힌    공  기   량:100x 1.5/100 =1.50    L "},
        // slump and air of the specimen batches never measured: blank, never the target air
        {"PRT4181", "    슬  럼 프  :     "},
        {"PRT4191", "    공  기 량  :      %"},
        // no workability is recorded for a specimen batch: batch 3's word is not printed as its
        {"PRT4201", ""},
    };
    for (const auto& [name, text] : lines) EXPECT_EQ(t[name], QString::fromUtf8(text)) << name;
    const double wa[] = {169, 170, 172}, sa[] = {45, 46, 47};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.n.specimen[size_t(k)].WA, Num(wa[k]));
        EXPECT_EQ(b.n.specimen[size_t(k)].SA, Num(sa[k]));
    }
    EXPECT_EQ(b.n.specimen[0].CE, Num(10.81));  // 5.07/46.9 × 100
    EXPECT_FALSE(b.n.specimen[0].SL.ok());
}

// Line 7 gives the gravel volume line 9 weighs: with S/A 50 the sand volume is
// 20.85 × 0.50 = 10.425, printed 10.43, so the gravel is 20.85 − 10.43 = 10.42 on both lines
// (a sand volume to three decimals printed 10.43 and gave 10.425 → 10.43 beside 10.42).
TEST(DesignNarrative, TheGravelVolumeIsTheOneItsMassMultiplies)
{
    for (const design::DesignInput& in : {first_input(), second_input()}) {
        const design::DesignResult d = design::gaesan2(in);
        ASSERT_TRUE(d.ok);
        design::DesignRecord rec = record_of(in, d.WCP);
        rec.batch[0].SA = 50;
        const QMap<QString, QString> t = design::prbogo(in, d, rec, false, draws({})).texts;
        const bool first = in.screen == design::Screen::First;
        EXPECT_TRUE(t["PRT3111"].endsWith(QStringLiteral("20.85-10.43=10.42   L  ")))
            << t["PRT3111"].toStdString();
        EXPECT_TRUE(t["PRT3131"].contains(first ? QStringLiteral(":10.42x") : QStringLiteral("10.42x")))
            << t["PRT3131"].toStdString();
        // Every batch: the result of line 7 is the first figure of line 9.
        for (int k = 1; k <= 3; ++k) {
            const QString seven = t[QStringLiteral("PRT311%1").arg(k)],
                          nine = t[QStringLiteral("PRT313%1").arg(k)];
            const QString result =
                seven.section(QLatin1Char('='), 1).section(QLatin1Char('L'), 0, 0).trimmed();
            const QString operand =
                nine.section(QLatin1Char(':'), -1).section(QLatin1Char('x'), 0, 0).trimmed();
            EXPECT_EQ(result, operand) << k;
        }
    }
}

// The specimen slumps are drawn by the generation only, never over a measured one, and marked.
TEST(DesignNarrative, SpecimenSlumpsComeFromTheGenerationAndKeepAMeasuredOne)
{
    const design::DesignInput in = first_input();
    const design::DesignResult d = design::gaesan2(in);
    design::DesignRecord rec = record_of(in, d.WCP);
    rec.GUSL[0] = 150;  // measured
    const design::NarrativeResult n = design::prbogo(in, d, rec, true, draws({}));
    EXPECT_EQ(n.specimen[0].SL, Num(150));
    EXPECT_EQ(n.specimen[1].SL, Num(165));
    EXPECT_EQ(n.specimen[2].SL, Num(165));
    EXPECT_EQ(n.GEN_GU, QStringLiteral("011"));
    EXPECT_EQ(n.texts["PRT4182"], QStringLiteral("    슬  럼 프  :  165"));

    // The second screen: slumps floor5(SL3 − 2a, SL3 + a, SL3 + 2a) with a in [0.5, 1), the
    // airs AR3 plus running draws of up to 0.3:
    //   a = 0.5 + 0.5 × 0.25 = 0.625: floor5(163.75) = 160; air 5.0 + 0.3 × 0.1 = 5.03
    //   a = 0.875: floor5(165.875) = 165; air 5.03 + 0.3 × 0.2 = 5.09
    //   a = 0.75: floor5(166.5) = 165; air 5.09 + 0.3 × 0.3 = 5.18
    const design::DesignInput in2 = second_input();
    const design::DesignResult d2 = design::gaesan2(in2);
    const design::DesignRecord rec2 = record_of(in2, d2.WCP);
    const design::NarrativeResult n2 =
        design::prbogo(in2, d2, rec2, true, draws({0.25, 0.1, 0.75, 0.2, 0.5, 0.3}));
    const double sl[] = {160, 165, 165}, ar[] = {5.03, 5.09, 5.18};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(n2.specimen[size_t(k)].SL, Num(sl[k]));
        EXPECT_NEAR(n2.specimen[size_t(k)].AR.value(), ar[k], 1e-9);
    }
    EXPECT_EQ(n2.GEN_GU, QStringLiteral("111111"));
    // Without the action the stored airs print, drawn anew by no recompute.
    const design::NarrativeResult again = design::prbogo(in2, d2, rec2, false, draws({0.9, 0.9}));
    EXPECT_FALSE(again.specimen[0].AR.ok());
}

// The second screen's values with a standard deviation and the document's civil line
// F = −13.8 + 21.6 × C/W (fcr 28.0, W/C 51.7).
TEST(DesignNarrative, SecondScreenLinesByteForByte)
{
    const Built b = build(second_input());
    const QMap<QString, QString>& t = b.n.texts;
    const std::pair<const char*, const char*> lines[] = {
        {"PRT1011", "25-24.0-150"},
        // 24 + 3.00 × 1.34 = 28.02 → 28.0; (24 − 3.5) + 3.00 × 2.33 = 27.49 → 27.5
        {"PRT103", "Fcr=Fck1.34s :  24+1.34x3.00= 28.0N/㎟ "},
        {"PRT104", "Fcr=(Fck-3.50)+2.33s : ( 24-3.50)+2.33 x3.00= 27.5N/㎟ "},
        {"PRT105", "배합강도 결정   위 값중 큰 값 적용: Fcr = 28.0N/㎟ "},
        {"PRT113", "2.55,  S3사용량:10.0%"},
        // the added amount is −A = 13.8, so 21.6/(28.00 + 13.8) is the W/C computed
        {"TWCPR1", "a)21.6/(F +13.8)x100  에서 구한다  "},
        {"TWCPR2", "   21.6/(28.00+13.8) = 51.7%         "},
        {"PRT206", "     4) 공기량 보정= - 0.5 x  4.5=-2.25 %"},
        // specimen batch 3 of 100 L: W/C 56.7, S/A 47, water 172 per m³; the batch row carries
        // the third sand (8.60) as the per-m³ row does
        {"PRT4063", ": (100 L 재료량 )"},
        {"PRT4313", " 172 x 0.1000= 17.20     Kg"},
        {"PRT4213",
         " 56.7     47.0      17.2    21.20      6.10    3.00     0.00     51.90    26.30     8.60    "
         "98.78     242.4         151.5"},
    };
    for (const auto& [name, text] : lines) EXPECT_EQ(t[name], QString::fromUtf8(text)) << name;
    // Each sand takes its own share in the trial batches' split.
    EXPECT_TRUE(t["PRT3222"].contains(QStringLiteral("x60.0%=")));
    EXPECT_TRUE(t["PRT3222"].contains(QStringLiteral("x30.0%=")));
    EXPECT_TRUE(t["PRT3222"].contains(QStringLiteral("x10.0%=")));
    // The air correction of S/A is printed with the sign of the value it gives.
    EXPECT_TRUE(t["PRT3231"].startsWith(QStringLiteral("① 공 기 량  보정  :  ( 4.8-( 5.0))/1 x 0.5=-0.1")));
    EXPECT_EQ(b.n.ttype, QStringLiteral("25-24.0-150"));
}

// The last number of a line before its unit, and every number of it.
double result_of(const QString& line)
{
    const QString after = line.mid(line.lastIndexOf(QLatin1Char('=')) + 1);
    return after.section(QStringLiteral("Kg"), 0, 0).trimmed().toDouble();
}
QList<double> numbers_of(const QString& line)
{
    QList<double> v;
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (auto it = number.globalMatch(line); it.hasNext();) v << it.next().captured().toDouble();
    return v;
}

// Each correction of the water is the product of the operands its line prints, and the water
// the corrections give is the batch's water plus the three of them; where the next batch was
// made with other water (stored, typed or drawn) the line says which.
TEST(DesignNarrative, TheTrialCorrectionsAddUpToTheWaterTheyGive)
{
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        const Built b = build(first ? first_input() : second_input());
        const QMap<QString, QString>& t = b.n.texts;
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            auto L = [&](int nn) { return t[QStringLiteral("PRT3%1%2").arg(nn, 2, 10, QChar('0')).arg(k)]; };
            const double unit = (first ? 0.0005 : 0.05) + 1e-9;  // half the last decimal printed
            // ①: (slump − SL)/10 × SSS × WA/100 with the figures after "W보정=(".
            const QList<double> one = numbers_of(L(19).mid(L(19).indexOf(QLatin1Char('('))));
            ASSERT_EQ(one.size(), 7) << L(19).toStdString();
            const double WA = one[4];
            EXPECT_NEAR(one[6], (one[0] - one[1]) / one[2] * one[3] * WA / one[5], unit)
                << L(19).toStdString();
            // ②: (AR − (PYAR))/1 × AAIR × WA/100.
            const QList<double> two = numbers_of(L(20).mid(L(20).indexOf(QLatin1Char('('))));
            ASSERT_EQ(two.size(), 7) << L(20).toStdString();
            EXPECT_DOUBLE_EQ(two[4], WA) << "both lines start from one water";
            EXPECT_NEAR(two[6], (two[0] - two[1]) / two[2] * two[3] * WA / two[5], unit)
                << L(20).toStdString();
            // ③: (SA next − SA)/1 × JJAN.
            const QList<double> three = numbers_of(L(21).mid(L(21).indexOf(QLatin1Char('('))));
            ASSERT_EQ(three.size(), 5) << L(21).toStdString();
            EXPECT_NEAR(three[4], (three[0] - three[1]) / three[2] * three[3], unit) << L(21).toStdString();
            // (2): the water plus the three corrections, whole.
            const double sum = WA + result_of(L(19)) + result_of(L(20)) + result_of(L(21));
            const QList<double> two_line = numbers_of(L(27).section(QStringLiteral("단위수량:"), 1));
            ASSERT_FALSE(two_line.isEmpty()) << L(27).toStdString();
            EXPECT_DOUBLE_EQ(two_line[0], std::round(sum)) << L(27).toStdString();
            // The next batch as made: the same water, or the line names the one it was made with.
            const double made = k == 1 ? 175.1 : 170;
            EXPECT_EQ(L(27).contains(QStringLiteral("시험배치는 %1 Kg 으로 시험").arg(std::round(made))),
                      std::round(made) != two_line[0])
                << L(27).toStdString();
            // The S/A: batch k's S/A plus the air and workability corrections is the next one's.
            const double sa_air = numbers_of(L(23).mid(L(23).lastIndexOf(QLatin1Char('=')))).value(0);
            const double sa_rest = numbers_of(L(24).section(QStringLiteral("S/A보정를"), 1)).value(0);
            const double sa = numbers_of(L(3)).value(1);
            const double sa_next = numbers_of(L(26).section(QLatin1Char(':'), 1)).value(0);
            EXPECT_NEAR(sa + sa_air + sa_rest, sa_next, 0.05 + 1e-9) << L(24).toStdString();
        }
    }
}

// The second screen's binder and sand splits: each part is the mass its line prints times the
// share it prints (10.3 × 70 % = 7.21, never 7.22 from an unprinted 10.31).
TEST(DesignNarrative, TheSplitsAreTheProductsTheyPrint)
{
    const Built b = build(second_input());
    static const QRegularExpression part(QStringLiteral("([\\d.]+)x\\s*([\\d.]+)%=\\s*([\\d.]+)"));
    for (int k = 1; k <= 3; ++k)
        for (const char* stem : {"PRT318", "PRT322"}) {
            const QString line = b.n.texts[QString::fromLatin1(stem) + QString::number(k)];
            int parts = 0;
            for (auto it = part.globalMatch(line); it.hasNext(); ++parts) {
                const QRegularExpressionMatch m = it.next();
                EXPECT_NEAR(m.captured(3).toDouble(),
                            m.captured(1).toDouble() * m.captured(2).toDouble() / 100, 0.005 + 1e-9)
                    << line.toStdString();
            }
            EXPECT_EQ(parts, 3) << line.toStdString();
        }
}

// A sentence states only the readings there are: a batch whose air was never read names its
// slump alone, and one with no reading at all has no sentence of its results.
TEST(DesignNarrative, TheResultSentenceNamesOnlyTheReadingsMade)
{
    design::DesignInput in = first_input();
    const design::DesignResult d = design::gaesan2(in);
    design::DesignRecord rec = record_of(in, d.WCP);
    rec.batch[0].AR = Num::blank();
    rec.batch[2].SL = Num::blank(), rec.batch[2].AR = Num::blank();
    const design::NarrativeResult n = design::prbogo(in, d, rec, false, draws({0.5}));
    EXPECT_EQ(n.texts["PRT3161"], QStringLiteral("       위 시험 결과 슬럼프 160mm"));
    EXPECT_EQ(n.texts["PRT3163"], QString());
    for (const QString& text : n.texts)
        EXPECT_FALSE(text.contains(QStringLiteral("물의 양과 공기량이"))) << text.toStdString();
}

// Every run starts from empty texts: a building-formula document shows no civil line left by
// the document shown before it.
TEST(DesignNarrative, NoTextOfAnEarlierRunStays)
{
    design::DesignInput building = first_input();
    building.set.dewcip.first().gun = 1;
    building.set.tewcip.first().tom = 0;
    const Built b = build(building);
    EXPECT_EQ(b.n.texts["TWCPR1"], QString());
    EXPECT_EQ(b.n.texts["PRT120"], QStringLiteral("     1) 압축강도에 소요되는 물-시멘트비(W/C)"));
    // W/C = 0.61/(27.4/40 + 0.34) × 100 = 59.512…
    EXPECT_EQ(b.n.texts["PRT123"], QStringLiteral("         W/C = 0.61/( 27.4/40.0+0.34) x100  = 59.5%"));
    EXPECT_EQ(b.n.texts["PRT122"], QStringLiteral("       28일강도=  24 x 1.10+ 1.0= 27.4N/㎟"));
    // the target line's two boxes add up to the required strength: −13.6 + 41.0 = 27.4
    EXPECT_NEAR(b.n.목표_A.value() + b.n.목표_B.value(), 27.4, 1e-4);
    EXPECT_EQ(b.n.texts["LWC2"], QStringLiteral("하나 경제성을 고려하여 압축강도에 소요되는 "));
}

// The slump lines print the slump offset the corrections used: with DESLW2 +10 mm the S/A
// slump term is (150 + 10 − 120)/10 × 1.0 = 4.0 and the water's (40)/10 × 1.2 = 4.8 %.
TEST(DesignNarrative, TheSlumpLinesPrintTheOffsetTheCorrectionsUsed)
{
    design::DesignInput in = first_input();
    in.set.deslw2.first().aa = 10;
    const Built b = build(in);
    EXPECT_EQ(b.n.texts["PRT204"],
              QStringLiteral("     2) SLUMP에 대한 보정 = (150+ 10-120)/10 x1.00= 4.00 %"));
    EXPECT_EQ(b.n.texts["PRT215"],
              QStringLiteral("     1) SLUMP에 대한 보정 = (150+ 10-120)/10 x 1.2 = 4.80%"));
}

// A design strength of 0 with a standard deviation has no premium factor: blank, with a note.
TEST(DesignNarrative, AZeroStrengthHasNoPremiumFactor)
{
    design::DesignInput in = first_input();
    in.TYPE = QStringLiteral("25-0-150");
    in.PJPC = 3.0;
    in.set.dewcip.first().gun = 1;
    in.set.tewcip.first().tom = 0;
    const Built b = build(in);
    EXPECT_FALSE(b.d.HJS_ok);
    EXPECT_EQ(b.d.notes.size(), 1);
    // 0 + 3.0 × 1.34 = 4.02 and (0 − 3.5) + 6.99 = 3.49: fcr 4.0
    EXPECT_EQ(b.n.texts["PRT122"], QStringLiteral("       28일강도=   0 x     =  4.0N/㎟"));
}

// The report variables each screen declares.
TEST(DesignNarrative, EachScreenDeclaresItsReportVariables)
{
    const QStringList first = design::report_variable_names(design::Screen::First);
    const QStringList second = design::report_variable_names(design::Screen::Second);
    EXPECT_TRUE(first.contains("PRT3303"));
    EXPECT_FALSE(first.contains("PRT3403"));
    EXPECT_TRUE(second.contains("PRT4403"));
    EXPECT_TRUE(second.contains("PRT5091"));
    EXPECT_EQ(first.size(), 8 + 60 + 180 + 20 + 4);
}

}  // namespace
}  // namespace kv
