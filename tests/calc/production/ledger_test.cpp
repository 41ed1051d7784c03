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

LedgerRow row(int month, int day, Amounts receipt, Amounts issue, double m3, double hours, double power)
{
    return {QDate(2024, month, day), receipt, issue, m3, hours, power};
}

// The rows pointed to in their order.
struct Rows {
    std::vector<LedgerRow> rows;
    LedgerTable table;
    explicit Rows(std::vector<LedgerRow> r) : rows(std::move(r)) { assign(0); }
    void assign(size_t unchanged)
    {
        std::vector<const LedgerRow*> p;
        for (const LedgerRow& r : rows) p.push_back(&r);
        table.assign(p, unchanged);
    }
};

// Five rows in the order they were typed (G1 in m³, C1 in kg); the opening and closing stock,
// which the rules read of a few rows only, beside them:
//   0  D0  02-28  in G1 2                  closing G1 7, C1 50   30 m³  3 h  300 kWh
//   1  D1  03-01  in G1 10, C1 1000  opening G1 5, C1 200  out G1 4, C1 300  closing G1 11, C1 900
//                                                                             50 m³  5 h  500
//   2  D2  03-02  in G1 20           out G1 6, C1 400                         60 m³  6 h  600
//   3  D2  03-02  in C1 500   opening G1 3 (stale)   out G1 2, C1 100         20 m³  2 h  200
//   4  D3  03-03  in G1 1            out G1 1                                 10 m³  1 h  100
std::vector<LedgerRow> plant()
{
    return {row(2, 28, amounts(2, 0), {}, 30, 3, 300),
            row(3, 1, amounts(10, 1000), amounts(4, 300), 50, 5, 500),
            row(3, 2, amounts(20, 0), amounts(6, 400), 60, 6, 600),
            row(3, 2, amounts(0, 500), amounts(2, 100), 20, 2, 200),
            row(3, 3, amounts(1, 0), amounts(1, 0), 10, 1, 100)};
}
const QList<int> kD2{2, 3};  // the positions of document D2's rows

TEST(ProductionLedger, OpeningIsTheClosingOfTheLatestEarlierDay)
{
    const Rows p(plant());
    EXPECT_EQ(first_row_of(kD2), 2);
    EXPECT_EQ(first_row_of({}), -1);
    const Opening o = opening_stock(p.table, 2);
    // Earlier days: 02-28 (row 0) and 03-01 (row 1); the latest is row 1, whose closing stock
    // (G1 11, C1 900) opens the day.
    EXPECT_EQ(o.previous, 1);
    // Row 3 is the same day: its opening goes to zero.
    EXPECT_EQ(o.cleared, QList<int>{3});

    // The first day of all keeps its own opening stock.
    const Opening first_day = opening_stock(p.table, 0);
    EXPECT_EQ(first_day.previous, -1);
    EXPECT_TRUE(first_day.cleared.isEmpty());
}

TEST(ProductionLedger, DayToDateAndClosing)
{
    const Rows p(plant());
    const DayLedger l = day_ledger(p.table, 2, kD2, amounts(11, 900));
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
    const Rows p(plant());
    const DayLedger l = day_ledger(p.table, 2, kD2, {});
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

// Rows without a date: the sums to date go past them, a run of days stops at them.
//   0  03-01  in G1 1    10 m³      2  03-05  in G1 4   40 m³
//   1  none   in G1 2    20 m³      3  03-02  in G1 8   80 m³   (the document)
TEST(ProductionLedger, RowsWithoutADate)
{
    Rows p({row(3, 1, amounts(1, 0), {}, 10, 1, 0),
            {QDate(), amounts(2, 0), {}, 20, 1, 0},
            row(3, 5, amounts(4, 0), {}, 40, 1, 0),
            row(3, 2, amounts(8, 0), {}, 80, 1, 0)});
    const DayLedger l = day_ledger(p.table, 3, {3}, {});
    EXPECT_EQ(l.in_to_date[G1], 3);    // 1 + 2, up to the row of 03-05
    EXPECT_EQ(l.in_day[G1], 8);        // row 3 alone
    EXPECT_DOUBLE_EQ(l.month.m3, 10);  // the run from 03-01 ends at the row without a date
    EXPECT_DOUBLE_EQ(l.year.m3, 10);
    // Every row dated on or before 03-02, wherever it stands: 10 + 80.
    EXPECT_DOUBLE_EQ(totals_up_to(p.table, QDate(2024, 3, 2)).m3, 90);
    EXPECT_DOUBLE_EQ(totals_up_to(p.table, QDate()).m3, 0);
    // The first row without a date opens nothing and has no earlier day.
    EXPECT_EQ(opening_stock(p.table, 1).previous, -1);
}

TEST(ProductionLedger, MonthFromItsFirstRowsOpening)
{
    const Rows p(plant());
    ASSERT_EQ(first_of_month(p.table, 2024, 3), 1);
    const MonthLedger m = month_ledger(p.table, 2024, 3, amounts(5, 200));  // row 1's opening
    // Rows 1-4.
    EXPECT_EQ(m.opening[G1], 5);
    EXPECT_EQ(m.in[G1], 31);             // 10 + 20 + 0 + 1
    EXPECT_EQ(m.out[G1], 13);            // 4 + 6 + 2 + 1
    EXPECT_EQ(m.closing[G1], 23);        // 31 - 13 + 5
    EXPECT_EQ(m.closing[C1], 900);       // 1500 - 800 + 200
    EXPECT_DOUBLE_EQ(m.totals.m3, 140);  // 50 + 60 + 20 + 10
    // A month without rows, or no month at all: nothing.
    EXPECT_EQ(first_of_month(p.table, 2024, 5), -1);
    EXPECT_EQ(first_of_month(p.table, 2024, 13), -1);
    const MonthLedger empty = month_ledger(p.table, 2024, 5, amounts(5, 200));
    EXPECT_EQ(empty.closing, Amounts{});
    EXPECT_DOUBLE_EQ(empty.totals.hours, 0);
}

// The sums of a run of rows come from sums kept for stretches of 64 rows from its first row:
// after rows change they must be those of one walk over the run, to the last bit (0.1 does
// not add up exactly).
TEST(ProductionLedger, SumsOfARunFollowTheRowsThatChanged)
{
    std::vector<LedgerRow> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(row(3, 1, amounts(0.1 * (i % 7), i), amounts(0.01 * i, 1), 0.1 * i, 0.3, 1.1));
    Rows p(many);
    auto walked = [&](int from, int to) {
        LedgerTable::Sums s;
        for (int i = from; i < std::min(to, int(p.rows.size())); ++i) {
            const LedgerRow& r = p.rows[size_t(i)];
            for (int m = 0; m < kMaterials; ++m) {
                s.in[m] += r.receipt[m];
                s.out[m] += r.issue[m];
            }
            s.totals.hours += r.hours;
            s.totals.power += r.power;
            s.totals.m3 += r.m3;
        }
        return s;
    };
    auto same = [&](int from, int to) {
        const LedgerTable::Sums kept = p.table.sums(from, to), walk = walked(from, to);
        return kept.in == walk.in && kept.out == walk.out && kept.totals.hours == walk.totals.hours &&
               kept.totals.power == walk.totals.power && kept.totals.m3 == walk.totals.m3;
    };
    // More runs than are kept, each asked twice.
    const std::pair<int, int> runs[] = {{0, 0},   {0, 1},   {0, 63},   {0, 64},    {0, 65},    {0, 130},
                                        {0, 200}, {5, 150}, {64, 200}, {100, 101}, {150, 200}, {7, 199}};
    for (int round = 0; round < 2; ++round)
        for (auto [from, to] : runs) EXPECT_TRUE(same(from, to)) << from << "-" << to;

    // Row 70 changes: the caller says the first 70 rows stayed.
    p.rows[70].receipt[G1] = 5;
    p.rows[70].m3 = 7;
    p.assign(70);
    for (auto [from, to] : runs) EXPECT_TRUE(same(from, to)) << from << "-" << to;

    // A row the recompute replaces counts at once, and at the next assign it is no longer
    // the row given there, whatever the caller says.
    LedgerRow replaced = p.rows[10];
    replaced.issue[C1] = 1000;
    p.table.replace(10, &replaced);
    EXPECT_EQ(p.table.sums(0, 130).out[C1], walked(0, 130).out[C1] + 1000 - 1);
    EXPECT_EQ(p.table.sums(5, 150).out[C1], walked(5, 150).out[C1] + 1000 - 1);
    EXPECT_TRUE(same(64, 200));
    p.assign(200);
    for (auto [from, to] : runs) EXPECT_TRUE(same(from, to)) << from << "-" << to;

    // Fewer rows: the runs end with them.
    p.rows.resize(100);
    p.assign(100);
    EXPECT_TRUE(same(0, 100));
    EXPECT_TRUE(same(0, 200));
    EXPECT_TRUE(same(5, 150));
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
