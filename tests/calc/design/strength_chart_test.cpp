#include "calc/design/strength_chart.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Num;

// Steps at W/B 40.5, 45.5, 50.5: X from 40 − 5 = 35 to 50 + 5 = 55; means 38.2 (step 1) and
// 28.7 (step 3): upper base 35, lower base 25, so Y from 15 to 45. A step-3 mean of exactly
// 30.0 gives a lower base of 30 and a Y minimum of 20.
TEST(NewNasaChart, SetUpAxesAndTheTargetMarker)
{
    const design::ChartSetup c = design::chart_setup({40.5, 45.5, 50.5}, {38.2, 33.4, 28.7}, 32.5, 46.3);
    ASSERT_TRUE(c.limits);
    EXPECT_EQ(c.x_min, 35);
    EXPECT_EQ(c.x_max, 55);
    EXPECT_EQ(c.y_min, 15);
    EXPECT_EQ(c.y_max, 45);
    const QStringList lines = c.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // three lines, each ended by CR LF
    EXPECT_EQ(lines[0], QStringLiteral("\t40.50\t45.50\t50.50\t 46.3\t 46.3\t 46.3\t 35.0"));
    EXPECT_EQ(lines[1], QStringLiteral("\t 38.2\t 33.4\t 28.7\t     \t     \t     \t     "));
    EXPECT_EQ(lines[2], QStringLiteral("\t     \t     \t     \t32.5\t15.0\t32.5\t32.5"));
    EXPECT_EQ(design::chart_setup({40.5, 45.5, 50.5}, {38.2, 33.4, 30.0}, 32.5, 46.3).y_min, 20);
    EXPECT_FALSE(design::chart_setup({40.5, 45.5, 50.5}, {Num::blank(), 33.4, 30.0}, 32.5, 46.3).limits);
}

std::vector<design::ChartRow> rows(Num target)
{
    return {{51, 28.5, 100.0 / 51, 1, 0},
            {46, 33.0, 100.0 / 46, 1, 0},
            {41, 38.0, 100.0 / 41, 1, 0},
            {46.3, target, 2.160, 0, 1}};
}

// The series at W/B 51, 46, 41 and the target W/B 46.3: sorted 51, 46.3, 46, 41, so the target
// is position P = 2: row 3 holds the target strength P + 1 = 3 times and the drop line stands
// in the second data column; T / 6 = 5.4166… steps it down to 0.
TEST(NewNasaChart, DataRowsFromTheChartTable)
{
    const QStringList l = design::chart_rows_text(rows(32.5)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], QStringLiteral("\t1.961\t2.160\t2.174\t2.439\t\t\t\t\t\t\t"));
    EXPECT_EQ(l[1], QStringLiteral("\t 28.5\t\t 33.0\t 38.0\t\t\t"));
    EXPECT_EQ(l[2], QStringLiteral(" 32.5\t 32.5\t 32.5\t\t"));
    EXPECT_EQ(l[3],
              QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t"));  // positions 2, 5, 6: the target row, none, none
    const char* drops[] = {" 32.5", " 27.1", " 21.7", " 16.3", " 10.8", "  5.4", "  0.0"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(l[4 + k], QStringLiteral("\t\t") + drops[k] + QStringLiteral("\t"));
    EXPECT_EQ(l[11], QStringLiteral("  0.0\t"));  // the last row, without a line end
}

TEST(NewNasaChart, DropLineOfTheTargetStrength)
{
    const QStringList l = design::chart_rows_text(rows(30)).split(QStringLiteral("\r\n"));
    const char* drops[] = {" 30.0", " 25.0", " 20.0", " 15.0", " 10.0", "  5.0", "  0.0"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(l[4 + k], QStringLiteral("\t\t") + drops[k] + QStringLiteral("\t"));
    // A negative target strength drops at 0.0 all the way.
    const QStringList n = design::chart_rows_text(rows(-6)).split(QStringLiteral("\r\n"));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(n[4 + k], QStringLiteral("\t\t  0.0\t"));
}

}  // namespace
}  // namespace kv
