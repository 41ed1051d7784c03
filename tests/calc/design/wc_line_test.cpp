#include "calc/design/wc_line.h"

#include <gtest/gtest.h>

#include "calc/design/design_fixture.h"

namespace kv {
namespace {

using namespace testdesign;
using design::Num;

std::vector<design::LinePoint> batches()
{
    return {{45, design::batch_mean({33.0, 34.0, 35.0})},
            {50, design::batch_mean({30.0, 30.0, 30.0})},
            {55, design::batch_mean({26.5, 27.0, 27.5})}};
}

// By hand, batches at W/C 45, 50, 55 with means 34.0, 30.0, 27.0 and fcr 27.4:
//   first screen: a = 2.222, 2.000, 1.818 (3 decimals); [aa] = ROUND(4.937284 + 4 + 3.305124, 3)
//   = 12.242; [a] = 6.04; [aM] = ROUND(75.548 + 60 + 49.086, 3) = 184.634; [M] = 91
//   D = 3 × 12.242 − 6.04² = 0.2444; A = (12.242 × 91 − 6.04 × 184.634)/0.2444 = −4.776 → -4.78;
//   B = (3 × 184.634 − 6.04 × 91)/0.2444 = 17.4386 → 17.44; C/W = (27.4 + 4.78)/17.44 = 1.845;
//   W/C = 100/1.845 = 54.2
//   second screen: a = 2.2, 2.0, 1.8; [aa] 12.0800, [a] 6.00, [aM] 183.40, [M] 91.0; D = 0.24;
//   A = (12.08 × 91 − 6 × 183.4)/0.24 = −4.6667; B = 4.2/0.24 = 17.5000; C/W = 32.0667/17.5
//   = 1.832; W/C = 54.6
TEST(DesignLine, FitsTheBatchesAndReadsTheWaterCementRatioOfTheRequiredStrength)
{
    const design::LineResult r = design::wc계산(design::Screen::First, batches(), 27.4, 50.0);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.aa, 12.242);
    EXPECT_DOUBLE_EQ(r.aM, 184.634);
    EXPECT_EQ(r.A_text, QStringLiteral("     -4.78"));
    EXPECT_EQ(r.B_text, QStringLiteral("     17.44"));
    EXPECT_EQ(r.CW_text, QStringLiteral(" 1.845"));
    EXPECT_EQ(r.WC_text, QStringLiteral(" 54.2"));
    const QStringList nn = r.nn.split(QChar(13));
    ASSERT_EQ(nn.size(), 10);
    EXPECT_EQ(nn[0], QStringLiteral(" [aa] =  2.222x 2.222 +  2.000x 2.000 +  1.818x 1.818=  12.242"));
    EXPECT_EQ(nn[1], QStringLiteral(" [a]  =  2.222+ 2.000+ 1.818 =   6.040"));
    EXPECT_EQ(nn[2], QStringLiteral(" [aM] =  2.222x34.0 +  2.000x30.0 +  1.818x27.0 =  184.634"));
    EXPECT_EQ(nn[3], QStringLiteral(" [M]  = 34.0 + 30.0 + 27.0 =   91.0"));
    EXPECT_EQ(nn[4], QStringLiteral(
                         " [A]  = {( 12.242 x   91.0) - (  6.040 x  184.634)}/{( 3 x  12.242) - (  6.040x  "
                         "6.040)} =      -4.78"));
    EXPECT_EQ(nn[6], QStringLiteral(" 27.4 =      -4.78 +      17.44 x C/W"));
    EXPECT_EQ(nn[7], QStringLiteral(" C/W = ( 27.4 -      -4.78)/     17.44 =  1.845"));
    EXPECT_EQ(nn[8], QString(10, QLatin1Char(' ')));
    // The W/C the line gives, and beside it the adjusted W/C as what it is.
    EXPECT_EQ(nn[9], QStringLiteral(" W/C = 1 /  1.845 x 100 = 54.2  (조정 W/C = 50.0)"));

    const design::LineResult s = design::wc계산(design::Screen::Second, batches(), 27.4, Num::blank());
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.A_text, QStringLiteral("   -4.6667"));
    EXPECT_EQ(s.B_text, QStringLiteral("   17.5000"));
    EXPECT_EQ(s.CW_text, QStringLiteral(" 1.832"));
    EXPECT_EQ(s.WC_text, QStringLiteral(" 54.6"));
    EXPECT_EQ(s.nn.split(QChar(13))[7], QStringLiteral(" C/W = ( 27.4 - (   -4.6667))/   17.5000 =  1.832"));
    EXPECT_EQ(s.nn.split(QChar(13))[9], QStringLiteral(" W/C = 1 /  1.832 x 100 = 54.6"));
}

// The method text reads F = A + B × C/W and 3[aM], as the line is worked.
TEST(DesignLine, TheMethodTextSaysTheFormulaTheLineUses)
{
    const QStringList lines = design::기준설명().split(QChar(13));
    ASSERT_EQ(lines.size(), 13);  // twelve lines, each ended by a carriage return
    EXPECT_EQ(lines[3], QStringLiteral("F= A + BxC/W 에서 A,B를 구하여 목표강도에 대응하는 W/C비를 구한다."));
    EXPECT_EQ(lines[6], QStringLiteral(" 2) B=( 3[aM] - [a][M] )/ (3[aa] -[a]x[a]) "));
}

// No line without two batches that have a W/C and strengths, equal C/W, or a B of 0.
TEST(DesignLine, NoLineWhereItCannotBeFitted)
{
    std::vector<design::LinePoint> missing = batches();
    missing[1].mean = design::batch_mean({30.0, Num::blank(), 30.0});
    const design::LineResult two = design::wc계산(design::Screen::First, missing, 27.4, Num::blank());
    ASSERT_TRUE(two.ok);  // batches 1 and 3 still make a line
    EXPECT_EQ(two.a.size(), 2u);

    missing[0].wc = Num::blank();
    const design::LineResult one = design::wc계산(design::Screen::First, missing, 27.4, Num::blank());
    EXPECT_FALSE(one.ok);
    EXPECT_EQ(one.notes.size(), 1);
    EXPECT_TRUE(one.A_text.isEmpty());

    const std::vector<design::LinePoint> same{{50, 34.0}, {50, 30.0}, {50, 27.0}};
    EXPECT_TRUE(
        design::wc계산(design::Screen::First, same, 27.4, Num::blank()).notes.first().contains("같아"));

    const std::vector<design::LinePoint> flat{{45, 30.0}, {50, 30.0}, {55, 30.0}};
    const design::LineResult f = design::wc계산(design::Screen::First, flat, 27.4, Num::blank());
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.notes.first().contains(QStringLiteral("B가 0")));
}

// The point positions: batch 3 stands 51 pixels above the lower edge, batch 1 at 814.76.
TEST(DesignChart, PointsDataAndDrag)
{
    const design::ChartPoints p = design::chart_points({34.0, 30.0, 27.0}, {45, 50, 55}, 27.4, 54);
    EXPECT_NEAR(p.CH_T[2].value(), 494, 1e-9);
    EXPECT_NEAR(p.CH_D[0].value(), 814.76, 1e-9);
    EXPECT_NEAR(p.CH_T[0].value(), 545 - 67 * 0.85, 1e-9);
    EXPECT_EQ(p.MAX_STR, Num(34.0));
    EXPECT_EQ(p.MIN_WC, Num(55));
    // A press 3 pixels away both ways selects the point; 4 pixels does not.
    EXPECT_EQ(design::pick_point(p, 814.76 + 3, p.CH_T[0].value() - 3), 1);
    EXPECT_EQ(design::pick_point(p, 814.76 + 4, p.CH_T[0].value()), 0);
    // A release at a point's height gives its mean again.
    EXPECT_EQ(design::dragged_mean(p, p.CH_T[0].value()), Num(34.0));
    // 30 × (1 + 3 × 0.5/500) = 30.09 → 30.1; 30 × (1 − 2 × 0.5/500) = 29.94 → 29.9; 90 − 60.0 = 30.0
    const std::array<Num, 3> v = design::dragged_strengths(30.0, draws({0.35, 0.5, 0.25, 0.5}));
    EXPECT_EQ(v[0], Num(30.1));
    EXPECT_EQ(v[1], Num(29.9));
    EXPECT_EQ(v[2], Num(30.0));

    // The chart data: W/C of the batches and three times the target's, X from 45 − 5; the
    // target drops to INT(27.4) + 27 mod 5 − 10 = 19.
    const design::ChartText d = design::chart_text({45, 50, 55}, {34.0, 30.0, 27.0}, 54, 27.4);
    EXPECT_EQ(d.text, QStringLiteral("\t45.00\t50.00\t55.00\t 54.0\t 54.0\t 54.0\t 40.0\r\n"
                                     "\t 34.0\t 30.0\t 27.0\t     \t     \t     \t     \r\n"
                                     "\t     \t     \t     \t27.4\t19.0\t27.4\t27.4\r\n"));
    EXPECT_EQ(d.x_max, 60);
    EXPECT_EQ(d.y_high, 40);  // 34 cut to 30, plus 10
    EXPECT_EQ(d.y_low, 19);
    // A target of 34.0 would start the axis at 34 + 4 − 10 = 28, above batch 3's 26.0: the axis
    // starts at 26 and the target's line runs down to it.
    const design::ChartText low = design::chart_text({45, 50, 55}, {34.0, 30.0, 26.0}, 45, 34.0);
    EXPECT_EQ(low.y_low, 26);
    EXPECT_TRUE(low.text.endsWith(QStringLiteral("\t34.0\t26.0\t34.0\t34.0\r\n")));
}

// Batch 3 on the line through batch 1 (W/C 45, mean 34) and (51.9, 27.4):
//   slope −6.6/6.9 = −0.956522; y3 = 34 − 0.956522 × 10 = 24.434783
//   draw 0.35 → r 3: both below: ROUND(24.43 − 0.4) = 24, ROUND(24.43 − 0.2) = 24; the middle
//   ROUND(73.304 − 48) = 25; MOWC 0 becomes ROUND(175/350 × 100, 1) = 50.0
TEST(DesignChart, Batch3StrengthsOnTheLine)
{
    const design::Batch3Line g =
        design::graph(45, 34.0, 51.9, 27.4, 55, 0.0, 175.0, 350.0, draws({0.35, 0.4, 0.2}));
    EXPECT_EQ(g.S[0], Num(24));
    EXPECT_EQ(g.S[1], Num(25));
    EXPECT_EQ(g.S[2], Num(24));
    EXPECT_EQ(g.MOWC, Num(50.0));
    // The design W/C equal to batch 1's: the slope is the strength difference itself.
    const design::Batch3Line e =
        design::graph(45, 34.0, 45, 27.4, 55, 50.0, 175.0, 350.0, draws({0.1, 0, 0}));
    // y3 = (27.4 − 34) × 55 + 34 − (27.4 − 34) × 45 = −32
    EXPECT_EQ(e.S[0], Num(-32));
    // A batch 3 never made (no W/C, or a W/C of 0) gets no strengths; the final mix is still
    // completed from the other two figures.
    for (const Num wc3 : {Num::blank(), Num(0)}) {
        const design::Batch3Line none =
            design::graph(45, 34.0, 51.9, 27.4, wc3, 0.0, 175.0, 350.0, draws({0.35, 0.4, 0.2}));
        for (const Num& s : none.S) EXPECT_FALSE(s.ok()) << wc3.ok();
        EXPECT_EQ(none.MOWC, Num(50.0));
    }
}

}  // namespace
}  // namespace kv
