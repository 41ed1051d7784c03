#include "calc/production/ledger.h"

#include <gtest/gtest.h>

namespace kv::production {
namespace {

constexpr int G1 = 0, C1 = 7, A1 = 10;

Amounts amounts(double g1, double c1)
{
    Amounts a{};
    a[G1] = g1;
    a[C1] = c1;
    return a;
}

DayRow row(const char* docuno, int month, int day, Amounts receipt, Amounts opening, Amounts issue,
           Amounts closing, double m3, double hours, double power)
{
    return {QString::fromLatin1(docuno),
            QDate(2024, month, day),
            receipt,
            opening,
            issue,
            closing,
            m3,
            hours,
            power};
}

// Five rows in the order they were typed (G1 in m³, C1 in kg):
//   0  D0  02-28  in G1 2                  closing G1 7, C1 50   30 m³  3 h  300 kWh
//   1  D1  03-01  in G1 10, C1 1000  opening G1 5, C1 200  out G1 4, C1 300  closing G1 11, C1 900
//                                                                             50 m³  5 h  500
//   2  D2  03-02  in G1 20           out G1 6, C1 400                         60 m³  6 h  600
//   3  D2  03-02  in C1 500   opening G1 3 (stale)   out G1 2, C1 100         20 m³  2 h  200
//   4  D3  03-03  in G1 1            out G1 1                                 10 m³  1 h  100
QList<DayRow> plant()
{
    return {
        row("D0", 2, 28, amounts(2, 0), {}, {}, amounts(7, 50), 30, 3, 300),
        row("D1", 3, 1, amounts(10, 1000), amounts(5, 200), amounts(4, 300), amounts(11, 900), 50, 5, 500),
        row("D2", 3, 2, amounts(20, 0), {}, amounts(6, 400), amounts(99, 99), 60, 6, 600),
        row("D2", 3, 2, amounts(0, 500), amounts(3, 0), amounts(2, 100), {}, 20, 2, 200),
        row("D3", 3, 3, amounts(1, 0), {}, amounts(1, 0), {}, 10, 1, 100)};
}

TEST(ProductionLedger, OpeningIsTheClosingOfTheLatestEarlierDay)
{
    const QList<DayRow> rows = plant();
    ASSERT_EQ(first_row_of(rows, QStringLiteral("D2")), 2);
    EXPECT_EQ(first_row_of(rows, QStringLiteral("D9")), -1);
    const Opening o = opening_stock(rows, 2);
    // Earlier days: 02-28 (row 0) and 03-01 (row 1); the latest is row 1.
    EXPECT_EQ(o.previous, 1);
    EXPECT_EQ(o.stock[G1], 11);
    EXPECT_EQ(o.stock[C1], 900);
    // Row 3 is the same day: its opening goes to zero.
    EXPECT_EQ(o.cleared, QList<int>{3});

    // The first day of all keeps its own opening stock.
    const Opening first_day = opening_stock(rows, 0);
    EXPECT_EQ(first_day.previous, -1);
    EXPECT_EQ(first_day.stock, Amounts{});
}

TEST(ProductionLedger, DayToDateAndClosing)
{
    const QList<DayRow> rows = plant();
    const DayLedger l = day_ledger(rows, 2, amounts(11, 900));
    // To date: rows 0-3, the run up to the first later day.
    EXPECT_EQ(l.in_to_date[G1], 32);    // 2 + 10 + 20 + 0
    EXPECT_EQ(l.in_to_date[C1], 1500);  // 0 + 1000 + 0 + 500
    EXPECT_EQ(l.out_to_date[G1], 12);   // 0 + 4 + 6 + 2
    EXPECT_EQ(l.out_to_date[C1], 800);  // 0 + 300 + 400 + 100
    // The day: rows 2 and 3.
    EXPECT_EQ(l.in_day[G1], 20);
    EXPECT_EQ(l.in_day[C1], 500);
    EXPECT_EQ(l.out_day[G1], 8);    // 6 + 2
    EXPECT_EQ(l.out_day[C1], 500);  // 400 + 100
    EXPECT_EQ(l.closing[G1], 23);   // 20 - 8 + 11
    EXPECT_EQ(l.closing[C1], 900);  // 500 - 500 + 900
}

struct TotalsCase {
    const char* what;
    Totals DayLedger::*totals;
    double m3, hours, power;
};

class ProductionTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ProductionTotals, OfTheDocumentMonthAndYear)
{
    const TotalsCase& c = GetParam();
    const DayLedger l = day_ledger(plant(), 2, {});
    const Totals& t = l.*c.totals;
    EXPECT_DOUBLE_EQ(t.m3, c.m3) << c.what;
    EXPECT_DOUBLE_EQ(t.hours, c.hours) << c.what;
    EXPECT_DOUBLE_EQ(t.power, c.power) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, ProductionTotals,
                         ::testing::Values(
                             // D2's rows 2 and 3: 60 + 20 m³, 6 + 2 h, 600 + 200 kWh.
                             TotalsCase{"document", &DayLedger::document, 80, 8, 800},
                             // March up to the 2nd, rows 1-3: 50 + 60 + 20, 5 + 6 + 2, 500 + 600 + 200.
                             TotalsCase{"month", &DayLedger::month, 130, 13, 1300},
                             // 2024 up to 03-02, rows 0-3: 30 + 130, 3 + 13, 300 + 1300.
                             TotalsCase{"year", &DayLedger::year, 160, 16, 1600}));

TEST(ProductionLedger, MonthFromItsFirstRowsOpening)
{
    const MonthLedger m = month_ledger(plant(), 2024, 3);
    // Rows 1-4; the opening stock is row 1's.
    EXPECT_EQ(m.opening[G1], 5);
    EXPECT_EQ(m.in[G1], 31);             // 10 + 20 + 0 + 1
    EXPECT_EQ(m.out[G1], 13);            // 4 + 6 + 2 + 1
    EXPECT_EQ(m.closing[G1], 23);        // 31 - 13 + 5
    EXPECT_EQ(m.closing[C1], 900);       // 1500 - 800 + 200
    EXPECT_DOUBLE_EQ(m.totals.m3, 140);  // 50 + 60 + 20 + 10
    // A month without rows: nothing at all.
    const MonthLedger empty = month_ledger(plant(), 2024, 5);
    EXPECT_EQ(empty.closing, Amounts{});
    EXPECT_DOUBLE_EQ(empty.totals.hours, 0);
}

TEST(ProductionLedger, IssuesOfOneRow)
{
    Amounts per{};
    per[G1] = 1000;  // kg/m³ of field mix
    per[1] = 700;    // G2, whose unit mass is missing
    per[C1] = 320;
    per[A1] = 3.2;
    UnitMasses unit{1500, 0, 1500, 1500, 1500, 1500, 1500};
    const Amounts out = production_issues(per, 2.5, unit);
    EXPECT_DOUBLE_EQ(out[G1], 1.67);  // 1000 × 2.50 = 2500 kg, / 1500 = 1.666 → 1.67 m³
    EXPECT_DOUBLE_EQ(out[1], 0);      // no unit mass: nothing rather than a division by zero
    EXPECT_DOUBLE_EQ(out[C1], 800);   // 320 × 2.5
    EXPECT_DOUBLE_EQ(out[A1], 8);     // 3.2 × 2.5
    EXPECT_EQ(ratio_text(10, 3), QStringLiteral(" 3.333"));
    EXPECT_EQ(ratio_text(10, 0), QString());
}

// The issue step by hand: S1 412.6 kg/m³ × 6 m³ = 2475.6 → 2476 kg, ÷ 1500 = 1.65 m³;
// binders to whole kilograms; admixtures to 0.01 kg.
TEST(ProductionIssues, RoundsAsTheReportDoes)
{
    Amounts per{};
    per[4] = 412.6;
    per[7] = 300.4;
    per[10] = 3.333;
    const Amounts out = production_issues(per, 6, {1500, 1500, 1500, 1500, 1500, 1500, 1500});
    EXPECT_DOUBLE_EQ(out[4], 1.65);
    EXPECT_DOUBLE_EQ(out[7], 1802);
    EXPECT_DOUBLE_EQ(out[10], 20.0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(ratio_text(10, 0), QString());
    EXPECT_EQ(ratio_text(100, 8), QStringLiteral("12.500"));
}

}  // namespace
}  // namespace kv::production
