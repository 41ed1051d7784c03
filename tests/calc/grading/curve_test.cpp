#include "calc/grading/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;
using V = std::vector<double>;

// The 25 mm worked example: passing 100, 100, 97, 77, 45, 24, 5, 2, 1 on
// 50 ... 1.25 mm, sieves in use 40, 25, 13, 5 and 2.5 mm.
Grading coarse25(const QString& agg = "25mm", V upper = {0, 100, 100, 0, 60, 0, 10, 5, 0},
                 V lower = {0, 100, 95, 0, 25, 0, 0, 0, 0})
{
    return compute(coarse_series(),
                   {V{0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100}, upper, lower, "25mm", agg});
}

// Sand passing 100, 95, 80, 60, 35, 15, 5 against natural-sand limits.
Grading sand_example(V retained = {0, 25, 75, 100, 125, 100, 50, 25})
{
    return compute(sand_series(), {retained, V{100, 100, 100, 85, 60, 30, 10}, V{100, 95, 80, 50, 25, 10, 2},
                                   "잔골재", "잔골재"});
}

TEST(ChartData, CoarseLinesByteForByte)
{
    // log10 of 40, 25, 13, 5, 2.5 = 1.60, 1.40, 1.11, 0.70, 0.40.
    const QString expected = QStringLiteral(
        "\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"
        "\t100.0\t100.0\t 60.0\t 10.0\t  5.0\r\n"
        "\t100.0\t 95.0\t 25.0\t  0.0\t  0.0\r\n"
        "\t100.0\t 97.0\t 45.0\t  5.0\t  2.0\r\n");
    EXPECT_EQ(chart_data(coarse_series(), coarse25(), "25mm"), expected);
    // A crushed kind still charts the 13 mm sieve as log10 13.
    EXPECT_EQ(chart_data(coarse_series(), coarse25("25mm 부순"), "25mm 부순"), expected);
}

TEST(ChartData, KindText25LeavesOutThe20And10mmSievesEvenWithLimits)
{
    // Limits on 20 mm (90/60) and 10 mm (35/10) as well.
    const V upper = {0, 100, 100, 90, 60, 35, 10, 5, 0};
    const V lower = {0, 100, 95, 60, 25, 10, 0, 0, 0};
    const QString as25 = chart_data(coarse_series(), coarse25(" 25mm", upper, lower), " 25mm");
    EXPECT_TRUE(as25.startsWith(QStringLiteral("\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"))) << as25.toStdString();
    const QString as20 = chart_data(coarse_series(), coarse25("20mm", upper, lower), "20mm");
    EXPECT_TRUE(as20.startsWith(QStringLiteral("\t 1.6\t 1.4\t 1.3\t 1.1\t 1.0\t 0.7\t 0.4\r\n")))
        << as20.toStdString();
}

TEST(ChartData, SandLinesByteForByte)
{
    // log10 of 10, 5, 2.5, 1.2, 0.6, 0.3, 0.15 = 1.00, 0.70, 0.40, 0.08, -0.22, -0.52, -0.82.
    EXPECT_EQ(chart_data(sand_series(), sand_example(), "잔골재"),
              QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n"
                             "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
                             "\t100.0\t 95.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n"
                             "\t100.0\t 95.0\t 80.0\t 60.0\t 35.0\t 15.0\t  5.0\r\n"));
}

TEST(ChartData, KindWithoutLimitsGivesFourEmptyLines)
{
    const Grading g =
        compute(coarse_series(), {V{0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100}, {}, {}, "", ""});
    EXPECT_EQ(chart_data(coarse_series(), g, ""), QStringLiteral("\r\n\r\n\r\n\r\n"));
}

TEST(CurveGeometry, CoarsePlacesInUseSievesFrom40mmOn)
{
    // Stored passing 0 100 97 0 45 0 5 2 0: MAX 100 (40 mm), MIN 2 (2.5 mm, the last
    // later one above 0 and below MAX), span 98; ten percent = 1700 / 98 = 17.347 px.
    // x = 652 + log10(50 / size) / log10(50 / 1.25) x 220.
    const CurveGeometry geo = curve_geometry(coarse_series(), coarse25());
    ASSERT_TRUE(geo.drawable);
    EXPECT_DOUBLE_EQ(geo.max, 100);
    EXPECT_DOUBLE_EQ(geo.min, 2);
    EXPECT_DOUBLE_EQ(geo.span, 98);
    EXPECT_NEAR(geo.step, 17.3469, 1e-4);
    ASSERT_EQ(geo.grid_y.size(), 11u);
    EXPECT_DOUBLE_EQ(geo.grid_y.front(), 368);
    EXPECT_NEAR(geo.grid_y.back(), 541.469, 1e-3);
    EXPECT_NEAR(geo.axis_bottom, 541.469, 1e-3);
    ASSERT_EQ(geo.grid_x.size(), 8u);  // 40 mm ... 1.25 mm
    EXPECT_NEAR(geo.grid_x.back(), 872, 1e-9);

    ASSERT_EQ(geo.points.size(), 5u);  // 40, 25, 13, 5, 2.5 mm
    const double xs[] = {665.308, 693.338, 732.338, 789.323, 830.662};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(geo.points[i].x, xs[i], 1e-3) << i;
    EXPECT_DOUBLE_EQ(geo.points[0].y_passing, 368);       // 100 %
    EXPECT_NEAR(geo.points[1].y_passing, 373.204, 1e-3);  // 97 %: 368 + 3 x 170 / 98
    EXPECT_NEAR(geo.points[2].y_passing, 463.408, 1e-3);  // 45 %: 368 + 55 x 170 / 98
    EXPECT_NEAR(geo.points[2].y_upper, 437.388, 1e-3);    // 60 %
    EXPECT_NEAR(geo.points[2].y_lower, 498.102, 1e-3);    // 25 %
}

TEST(CurveGeometry, Coarse50mmSieveIsChartedButNeverPlotted)
{
    // 40 mm kind with limits on 50 mm: stored 100 97 0 55 0 15 0 0 0.
    const Grading g = compute(coarse_series(), {V{0, 300, 1500, 2700, 1800, 2200, 1500, 0, 0, 0},
                                                V{100, 100, 0, 70, 0, 30, 5, 0, 0},
                                                V{100, 95, 0, 35, 0, 10, 0, 0, 0}, "40mm", "40mm"});
    const CurveGeometry geo = curve_geometry(coarse_series(), g);
    ASSERT_TRUE(geo.drawable);
    EXPECT_DOUBLE_EQ(geo.max, 100);  // from the 50 mm row, unplotted as it is
    EXPECT_DOUBLE_EQ(geo.min, 15);
    ASSERT_EQ(geo.points.size(), 4u);  // 40, 20, 10, 5 mm
    EXPECT_NEAR(geo.points[0].x, 665.308, 1e-3);
    EXPECT_TRUE(chart_data(coarse_series(), g, "40mm")
                    .startsWith(QStringLiteral("\t 1.7\t 1.6\t 1.3\t 1.0\t 0.7\r\n")));
}

TEST(CurveGeometry, SandScaleRunsFromFirstToLastSieve)
{
    // MAX 100 (10 mm), MIN 5 (0.15 mm), span 95.
    const CurveGeometry geo = curve_geometry(sand_series(), sand_example());
    ASSERT_TRUE(geo.drawable);
    EXPECT_DOUBLE_EQ(geo.span, 95);
    ASSERT_EQ(geo.points.size(), 7u);
    EXPECT_DOUBLE_EQ(geo.points.front().x, 652);
    EXPECT_DOUBLE_EQ(geo.points.back().x, 872);
    EXPECT_NEAR(geo.points[3].x, 763.069, 1e-3);  // 1.2 mm: log10(10 / 1.2) / log10(10 / 0.15) x 220
    EXPECT_NEAR(geo.points[6].y_passing, 368 + 95 * 170.0 / 95, 1e-9);
    ASSERT_EQ(geo.grid_x.size(), 6u);
}

TEST(CurveGeometry, ClickReadout)
{
    const CurveGeometry sand = curve_geometry(sand_series(), sand_example());
    // v = 100 - (y - 368) / 170 x span.
    ASSERT_TRUE(readout_value(sand, 368).has_value());
    EXPECT_EQ(readout_text(*readout_value(sand, 368)), QStringLiteral("통과율:100.0%"));
    EXPECT_EQ(readout_text(*readout_value(sand, 538)), QStringLiteral("통과율:  5.0%"));
    const CurveGeometry coarse = curve_geometry(coarse_series(), coarse25());
    EXPECT_EQ(readout_text(*readout_value(coarse, 453)),
              QStringLiteral("통과율: 51.0%"));  // 100 - 85/170 x 98
}

TEST(CurveGeometry, NoSpanIsNotDrawn)
{
    const std::vector<std::pair<const char*, CurveGeometry>> cases = {
        {"sand, empty sheet", curve_geometry(sand_series(), sand_example(V(8, 0.0)))},
        {"sand, all in the pan", curve_geometry(sand_series(), sand_example(V{0, 0, 0, 0, 0, 0, 0, 500}))},
        {"coarse, no masses",
         curve_geometry(coarse_series(), compute(coarse_series(), {V(10, 0.0), V{0, 100, 100, 0, 60},
                                                                   V{0, 100, 95, 0, 25}, "", ""}))},
        {"coarse, kind without limits",
         curve_geometry(coarse_series(),
                        compute(coarse_series(), {V{0, 0, 300, 2000, 0, 0, 0, 0, 0, 100}, {}, {}, "", ""}))},
    };
    for (const auto& [name, geo] : cases) {
        EXPECT_FALSE(geo.drawable) << name;
        EXPECT_TRUE(geo.points.empty()) << name;
        EXPECT_TRUE(geo.grid_y.empty()) << name;
        EXPECT_FALSE(readout_value(geo, 400).has_value()) << name;
    }
}

}  // namespace
