#include "calc/product/strength_rates.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using namespace kv::product;

std::string s(const QString& q) { return q.toStdString(); }

QDate d(int y, int m, int day) { return QDate(y, m, day); }

RateRow row(const QDate& date, const char* av7, const char* av28 = "  0.0", const char* type = "25- 24-150",
            const char* docuno = "240301-1")
{
    return {QString::fromUtf8(docuno), date, QString::fromUtf8(type), QString::fromUtf8(av7),
            QString::fromUtf8(av28)};
}

// --- The period ---

struct PeriodCase {
    QDate from, to;
    bool refused;
};
class RatePeriods : public ::testing::TestWithParam<PeriodCase> {};
TEST_P(RatePeriods, MustLieInOneMonthOfOneYear)
{
    const PeriodCase& c = GetParam();
    const auto refusal = rate_period_refusal(c.from, c.to);
    EXPECT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
        EXPECT_EQ(s(*refusal), "같은월만 작업가능합니다");
    }
}
INSTANTIATE_TEST_SUITE_P(StrengthRates, RatePeriods,
                         ::testing::Values(PeriodCase{d(2025, 2, 28), d(2025, 3, 1), true},
                                           // The month numbers agree, the years do not: two months.
                                           PeriodCase{d(2025, 3, 5), d(2026, 3, 20), true},
                                           PeriodCase{d(2025, 3, 1), d(2025, 3, 31), false},
                                           PeriodCase{d(2025, 3, 15), d(2025, 3, 15), false}));

// --- The days and months a period sends ---

TEST(StrengthRates, WindowsAreThePeriodSevenAndTwentyEightDaysBack)
{
    // 1 to 31 March 2025 (not a leap year): 7-day days 22 Feb to 24 Mar, 28-day days 1 Feb
    // to 3 Mar; months of 24 Mar and of 3 Mar.
    const QList<RateRow> rows{
        row(d(2025, 1, 31), "  0.0", " 24.0"),  // a day before the 28-day window
        row(d(2025, 2, 1), "  0.0", " 24.0"),   // first 28-day day
        row(d(2025, 2, 21), " 24.0"),           // a day before the 7-day window
        row(d(2025, 2, 22), " 24.0"),           // first 7-day day
        row(d(2025, 3, 3), " 12.0", " 24.0"),   // last 28-day day, and a 7-day day
        row(d(2025, 3, 4), "  0.0", " 24.0"),   // a day after the 28-day window
        row(d(2025, 3, 24), " 24.0"),           // last 7-day day
        row(d(2025, 3, 25), " 24.0"),           // a day after the 7-day window
    };
    const RatePlan p = strength_rates(rows, d(2025, 3, 1), d(2025, 3, 31));
    QStringList days;
    for (const DailyRate& r : p.daily)
        days << rate_label(r) + QStringLiteral("=") +
                    (r.rate ? QString::number(*r.rate) : QStringLiteral("-"));
    // 7-day: 22 Feb 100, 3 Mar 12/24 = 50, 4 Mar no 7-day mean (deleted only), 24 Mar 100.
    // 28-day: 1 Feb 100, 21 and 22 Feb no 28-day mean, 3 Mar 100.
    EXPECT_EQ(s(days.join(u' ')),
              "2025.02.22 7 일=100 2025.03.03 7 일=50 2025.03.04 7 일=- 2025.03.24 7 일=100 "
              "2025.02.01 28 일=100 2025.02.21 28 일=- 2025.02.22 28 일=- 2025.03.03 28 일=100");
    ASSERT_EQ(p.monthly.size(), 2);
    // March's 7-day rows: 3 Mar 50, 24 Mar 100, 25 Mar 100 (after to − 7 too): 250 / 3.
    EXPECT_EQ(s(rate_label(p.monthly[0])), "2025.03 7 일");
    EXPECT_NEAR(*p.monthly[0].rate, 250.0 / 3, 1e-9);
    // March's 28-day rows: 3 Mar and 4 Mar, 100 each.
    EXPECT_EQ(s(rate_label(p.monthly[1])), "2025.03 28 일");
    EXPECT_DOUBLE_EQ(*p.monthly[1].rate, 100);
    EXPECT_TRUE(p.notes.isEmpty());
}

struct DayCase {
    const char* what;
    QList<RateRow> rows;
    std::optional<double> rate;  // of 10 March 2025, 7-day
};
class DayRates : public ::testing::TestWithParam<DayCase> {};
TEST_P(DayRates, AreTheMeanOfTheRowsRates)
{
    const DayCase& c = GetParam();
    const RatePlan p = strength_rates(c.rows, d(2025, 3, 17), d(2025, 3, 17));  // 7-day day: 10 March
    ASSERT_FALSE(p.daily.isEmpty()) << c.what;
    const DailyRate& r = p.daily.front();
    EXPECT_EQ(r.day, d(2025, 3, 10)) << c.what;
    EXPECT_EQ(r.kind, RateKind::Day7);
    ASSERT_EQ(r.rate.has_value(), c.rate.has_value()) << c.what;
    if (c.rate) {
        EXPECT_NEAR(*r.rate, *c.rate, 1e-9) << c.what;
    }
}
INSTANTIATE_TEST_SUITE_P(
    StrengthRates, DayRates,
    ::testing::Values(
        // 0 is no specimen: (21/24 = 87.5 + 24/24 = 100.0) / 2 = 93.75.
        DayCase{"zero mean",
                {row(d(2025, 3, 10), "  0.0"), row(d(2025, 3, 10), " 21.0"), row(d(2025, 3, 10), " 24.0")},
                93.75},
        // Strength in three and in four places: both 24. 18/24 = 75, 21/24 = 87.5: 81.25.
        DayCase{
            "three and four places",
            {row(d(2025, 3, 10), " 18.0", "", "25- 24-150"), row(d(2025, 3, 10), " 21.0", "", "25-  24-150")},
            81.25},
        // Each row's rate is rounded to 2 decimals first: 17.3/24 = 72.0833 → 72.08,
        // 19.2/24 = 80: 152.08 / 2 = 76.04.
        DayCase{"row rates rounded", {row(d(2025, 3, 10), " 17.3"), row(d(2025, 3, 10), " 19.2")}, 76.04},
        // Two runs of the day with another day between them in the table: one day over both
        // (24 → 100, 18 → 75), not the second run alone (75).
        DayCase{"two runs",
                {row(d(2025, 3, 10), " 24.0"), row(d(2025, 3, 11), " 21.0"), row(d(2025, 3, 10), " 18.0")},
                87.5},
        // Stored order does not end the window: a later row of an earlier day still counts.
        DayCase{"out of order", {row(d(2025, 3, 12), " 21.0"), row(d(2025, 3, 10), " 24.0")}, 100},
        // No mean: the day has no rate (its remote row is deleted only).
        DayCase{"no mean", {row(d(2025, 3, 10), "  0.0"), row(d(2025, 3, 10), "")}, std::nullopt},
        // A type text without a nominal strength gives no rate; the other row counts.
        DayCase{
            "no nominal", {row(d(2025, 3, 10), " 24.0", "", "25--150"), row(d(2025, 3, 10), " 12.0")}, 50},
        DayCase{"only no nominal", {row(d(2025, 3, 10), " 24.0", "", "특수배합")}, std::nullopt}));

TEST(StrengthRates, RowsWithoutNominalStrengthOrDateAreListed)
{
    const QList<RateRow> rows{row(d(2025, 3, 10), " 24.0", "", "25--150", "250310-1"),
                              row(d(2025, 3, 10), " 24.0", "", "25--150", "250310-1"),
                              // Its mean is 0: nothing was left out for want of a nominal strength.
                              row(d(2025, 3, 10), "  0.0", "", "특수", "250310-2"),
                              row(QDate(), " 24.0", "", "25- 24-150", "250311-1"),
                              row(QDate(), " 21.0", "", "25- 24-150", "250311-1")};
    const RatePlan p = strength_rates(rows, d(2025, 3, 17), d(2025, 3, 17));
    EXPECT_EQ(s(p.no_nominal.join(u'|')), "250310-1 25--150");
    EXPECT_EQ(s(p.undated.join(u'|')), "250311-1");
    // The undated rows form no day of their own.
    for (const DailyRate& r : p.daily) EXPECT_TRUE(r.day.isValid());
}

TEST(StrengthRates, AMonthWithoutRowsIsLeftOutNotTakenFromTheNextMonth)
{
    // 1 to 5 March 2025: to − 7 is 26 February and to − 28 is 5 February; February has no
    // row, the next rows are of March.
    const QList<RateRow> rows{row(d(2025, 3, 2), " 24.0", " 24.0"), row(d(2025, 3, 3), " 12.0", " 24.0")};
    const RatePlan p = strength_rates(rows, d(2025, 3, 1), d(2025, 3, 5));
    EXPECT_TRUE(p.monthly.isEmpty());
    EXPECT_EQ(s(p.notes.join(u'|')),
              "2025.02 7 일: 그 달의 시험 자료가 없어 월 발현율을 보내지 않았습니다|"
              "2025.02 28 일: 그 달의 시험 자료가 없어 월 발현율을 보내지 않았습니다");
}

TEST(StrengthRates, AMonthWhoseRowsHaveNoMeanIsDeletedOnly)
{
    const RatePlan p = strength_rates({row(d(2025, 3, 2), "  0.0", "  0.0")}, d(2025, 3, 10), d(2025, 3, 31));
    ASSERT_EQ(p.monthly.size(), 2);
    EXPECT_FALSE(p.monthly[0].rate.has_value());
    EXPECT_EQ(s(rate_label(p.monthly[1])), "2025.03 28 일");
    EXPECT_FALSE(p.monthly[1].rate.has_value());
}

// --- The remote rows ---

std::string columns_text(const Columns& c)
{
    QStringList out;
    for (const auto& [name, v] : c) out << name + QStringLiteral("=") + v.toString();
    return s(out.join(u' '));
}

TEST(StrengthRates, RemoteRowsCarryThePlantCodesAndTheRateWithTwoDecimals)
{
    // A code of 5 followed by blanks: the plant code keeps its blanks, the detail code is 501.
    const PlantCodes p = plant_codes(QStringLiteral("5   "), QStringLiteral("한빛공장"));
    EXPECT_EQ(s(p.code), "5   ");
    EXPECT_EQ(s(p.detail), "501");
    // 93.755 sent with 2 decimals: 93.76 (halves away from zero).
    const DailyRate day{d(2025, 3, 4), RateKind::Day28, 93.755};
    EXPECT_EQ(columns_text(daily_columns(day, p)),
              "ymd=20250304 ym=202503 yy=2025 mm=03 dd=04 biz_code=30 biz_name=레미콘 "
              "plant_org_code=5    plant_org_name=한빛공장 detail_plant_org_code=501 "
              "detail_plant_org_name=한빛공장 inspect_stand_code=02 inspect_stand_name=28 일 unit=% "
              "test_rate=93.76");
    EXPECT_EQ(columns_text(daily_key(day, p)),
              "ymd=20250304 plant_org_code=5    detail_plant_org_code=501 biz_code=30 inspect_stand_code=02");
    const MonthlyRate month{2025, 3, RateKind::Day7, 80.0};
    EXPECT_EQ(columns_text(monthly_columns(month, p)),
              "ym=202503 yy=2025 mm=03 biz_code=30 biz_name=레미콘 plant_org_code=5    "
              "plant_org_name=한빛공장 detail_plant_org_code=501 detail_plant_org_name=한빛공장 "
              "inspect_stand_code=01 inspect_stand_name=7 일 unit=% test_rate=80");
    EXPECT_EQ(columns_text(monthly_key(month, p)),
              "ym=202503 plant_org_code=5    detail_plant_org_code=501 biz_code=30 inspect_stand_code=01");
}

}  // namespace
