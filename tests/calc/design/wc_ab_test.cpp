#include "calc/design/wc_ab.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Nine;
using design::Num;

// Every draw 0.25, M = 30: specimens 1, 4, 7 (29.75 × 0.97 = 28.8575 → 28.9), the others
// (30.25 × 0.97 = 29.3425 → 29.3); sum 3 × 28.9 + 6 × 29.3 = 262.5, d = 270 − 262.5 = 7.5, each
// + 7.5 / 9 = 0.8333: 29.7333 → 29.7 and 30.1333 → 30.1; sum 3 × 29.7 + 6 × 30.1 = 269.7, so the
// ninth takes 30.1 + 0.3 = 30.4 and the nine add up to 270.0.
TEST(DesignPage2, DrawsNineStrengthsThatAddUpToNineTimesTheMean)
{
    const Nine v = design::page2_strengths(30, [] { return 0.25; });
    const double expected[] = {29.7, 30.1, 30.1, 29.7, 30.1, 30.1, 29.7, 30.1, 30.4};
    double sum = 0;
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(v[size_t(i)].value(), expected[i]) << i;
        sum += v[size_t(i)].value();
    }
    EXPECT_NEAR(sum, 270.0, 1e-9);
    EXPECT_DOUBLE_EQ(design::page2_mean(v).value(), 30.0);
}

TEST(DesignPage2, TheMeanIsOfTheStrengthsABatchHas)
{
    Nine v;
    EXPECT_FALSE(design::page2_mean(v).ok());
    v[0] = 30.0, v[4] = 31.0, v[8] = 32.5;
    EXPECT_DOUBLE_EQ(design::page2_mean(v).value(), 31.2);  // 93.5 / 3 = 31.1667
}

Nine nine(std::initializer_list<Num> first)
{
    Nine v;
    int i = 0;
    for (const Num& x : first) v[size_t(i++)] = x;
    return v;
}

// Batches at W/C 45, 50, 55 with means 34.0, 30.0, 27.0 (worked by hand in the line's own
// test: A −4.78, B 17.44, C/W 1.845, W/C 54.2) and six blank rows, a newly appended one among
// them: the blank rows are left out, so the line is that of the three.
TEST(DesignPage2, TheLineTakesOnlyBatchesWithAWaterCementRatioAndStrengths)
{
    const Nine wc = nine({45.0, 50.0, 55.0, Num::blank(), 0.0});
    const Nine means = nine({34.0, 30.0, 27.0, 31.0, Num::blank()});
    const design::LineResult r = design::page2_line(wc, means, 27.4);
    ASSERT_TRUE(r.ok) << r.notes.join('|').toStdString();
    EXPECT_EQ(r.a.size(), 3u);
    EXPECT_EQ(r.A_text, QStringLiteral("     -4.78"));
    EXPECT_EQ(r.B_text, QStringLiteral("     17.44"));
    EXPECT_EQ(r.WC_text, QStringLiteral(" 54.2"));
}

TEST(DesignPage2, NoLineIsANoteNotAnError)
{
    // One usable batch.
    const design::LineResult one = design::page2_line(nine({45.0}), nine({34.0}), 27.4);
    EXPECT_FALSE(one.ok);
    EXPECT_FALSE(one.notes.isEmpty());
    EXPECT_TRUE(one.A_text.isEmpty());
    // All W/C equal: D = 0.
    const design::LineResult same = design::page2_line(nine({50.0, 50.0}), nine({30.0, 31.0}), 27.4);
    EXPECT_FALSE(same.ok);
    EXPECT_TRUE(same.notes.join(' ').contains(QStringLiteral("같아")));
    // Equal means: B = 0.
    const design::LineResult flat = design::page2_line(nine({45.0, 55.0}), nine({30.0, 30.0}), 27.4);
    EXPECT_FALSE(flat.ok);
    EXPECT_TRUE(flat.notes.join(' ').contains(QStringLiteral("B가 0")));
}

QStringList cells_of(const QString& line) { return line.split(QChar(9)); }

// The target's four values stand after ten blank cells, at the target W/C; the Y axis reaches
// down to the lowest batch.
TEST(DesignPage2, TheChartPutsTheTargetAtItsWaterCementRatio)
{
    const Nine wc = nine({45.0, 50.0, 55.0});
    const Nine means = nine({34.2, 30.0, 27.0});
    const design::Page2Chart c = design::page2_chart(wc, means, 50.0, 37.4);
    const QStringList lines = c.text.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // three lines, each ended
    const QStringList x = cells_of(lines[0]), s1 = cells_of(lines[1]), s2 = cells_of(lines[2]);
    EXPECT_EQ(x.size(), 15);   // the empty first cell and 14 values
    EXPECT_EQ(s1.size(), 16);  // 9 values and 6 blank cells
    ASSERT_EQ(s2.size(), 15);  // 10 blank cells and 4 values
    EXPECT_EQ(x[1], QStringLiteral("45.00"));
    EXPECT_EQ(x[10], QStringLiteral("50.00"));  // row 10: the target
    EXPECT_EQ(x[11], QStringLiteral(" 50.0"));
    EXPECT_EQ(x[14], QStringLiteral(" 45.0"));  // the left edge, the whole part of row 1's W/C
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(s2[i], QStringLiteral("     ")) << i;
    for (int i = 11; i <= 14; ++i) EXPECT_EQ(s2[i], QStringLiteral("37.4")) << i;
    EXPECT_DOUBLE_EQ(c.target_cw.value(), 2.0);
    // Y from 37 + 37 mod 5 − 10 = 29, lowered to batch 3's 27; up to 34 − 4 + 10 = 40.
    EXPECT_DOUBLE_EQ(c.text.y_low, 27);
    EXPECT_DOUBLE_EQ(c.text.y_high, 40);
    EXPECT_DOUBLE_EQ(c.text.x_min, 45);
    EXPECT_DOUBLE_EQ(c.text.x_max, 55);  // 50 + 5, and batch 3 at 55 within it

    const design::Page2Chart none = design::page2_chart(wc, means, 0.0, 37.4);
    EXPECT_FALSE(none.target_cw.ok());
    EXPECT_FALSE(none.notes.isEmpty());
    EXPECT_EQ(cells_of(none.text.text.split(QStringLiteral("\r\n"))[2])[11], QStringLiteral("    "));
}

Value cell(const QList<design::SheetCell>& cells, const QString& address)
{
    for (const design::SheetCell& c : cells)
        if (c.cell == address) return c.value;
    ADD_FAILURE() << address.toStdString();
    return {};
}

// d = 150 mm: c = 3.141592653 × 150² / 4 / 1000 = 17.671458673; 30.0 MPa is 530.14376 kN.
TEST(DesignPage2, TheWorkbookCellsCarryTheLoadsAndTheBatches)
{
    design::WcAbSheetInput in;
    in.wc = nine({45.0, 50.0});
    in.strengths[0][0] = 30.0;
    in.strengths[2][0] = 20.0;
    in.marks[2] = QStringLiteral("1");
    in.firm = QStringLiteral("한빛레미콘");
    in.diameter = 150.0;
    in.CBIJ = 3.15, in.SBIJU1 = 2.57, in.GBIJU1 = 2.60, in.CBIJ2 = 2.90, in.WCSA = 2.9, in.GHUB = 6.8;
    const QList<design::SheetCell> cells = design::wc_ab_cells(in);
    EXPECT_NEAR(cell(cells, "Z156").to_number(), 530.14376, 1e-4);
    EXPECT_TRUE(cell(cells, "AA156").is_null());  // measured
    EXPECT_NEAR(cell(cells, "Z191").to_number(), 353.42917, 1e-4);
    EXPECT_EQ(cell(cells, "AA191").to_text(), QStringLiteral("모의 데이터"));
    EXPECT_TRUE(cell(cells, "Z157").is_null());  // never measured: empty, not a load of 0
    EXPECT_TRUE(cell(cells, "Z304").is_null());  // batch 9, specimen 9
    EXPECT_EQ(cell(cells, "A356").to_text(), QStringLiteral("한빛레미콘"));
    EXPECT_DOUBLE_EQ(cell(cells, "AW149").to_number(), 150);
    EXPECT_DOUBLE_EQ(cell(cells, "U34").to_number(), 6.8);
    EXPECT_DOUBLE_EQ(cell(cells, "G125").to_number(), 45);
    EXPECT_DOUBLE_EQ(cell(cells, "G127").to_number(), 50);
    EXPECT_TRUE(cell(cells, "G129").is_null());
    EXPECT_EQ(cell(cells, "C103").to_text(), QStringLiteral("45.0%"));
    EXPECT_TRUE(cell(cells, "C111").is_null());

    in.diameter = Num::blank();
    EXPECT_TRUE(cell(design::wc_ab_cells(in), "Z156").is_null());
}

}  // namespace
}  // namespace kv
