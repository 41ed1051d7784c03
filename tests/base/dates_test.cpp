/*
 * Pins down the date helpers: writing a QDate as fixed-width text, reading text back, stepping by
 * months and numbering weekdays. An invalid QDate stands for a blank date throughout, and a helper
 * given one answers with a blank of its own kind. The tests share no state.
 */
#include "base/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTexts, FormatAndBlank)
{
    const QDate d(2024, 3, 5);
    EXPECT_EQ(kv::date_ansi(d), "2024.03.05");
    EXPECT_EQ(kv::date_ymd8(d), "20240305");
    EXPECT_EQ(kv::date_ymd6(d), "240305");
    // A blank date keeps the width of its format, so text built from it has the same length as
    // with a real date.
    EXPECT_EQ(kv::date_ansi(QDate()), QString(10, ' '));
    EXPECT_EQ(kv::date_ymd8(QDate()), QString(8, ' '));
    EXPECT_EQ(kv::date_ymd6(QDate()), QString(6, ' '));
}

TEST(DateTexts, ParseEveryWrittenFormOrBlank)
{
    const QDate want(2024, 3, 15);
    for (const char* t :
         {"2024.03.15", "2024-03-15", "2024/03/15", "2024.3.15", "20240315", "240315", " 2024.03.15 "})
        EXPECT_EQ(kv::parse_date(t), want) << t;
    // Digits alone are not enough: "240230" has the six-digit shape but names 30 February, so it
    // gives no date instead of a nearby one.
    for (const char* t : {"", "   ", "    .  .  ", "2024.02.30", "abc", "2024.03", "1999", "2024.03-15",
                          "240230", "2024.003.15"})
        EXPECT_FALSE(kv::parse_date(t).isValid()) << t;
}

TEST(DateSteps, MonthsClampToTheEndOfMonth)
{
    const struct {
        QDate from;
        int months;
        QDate want;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 12, 15}, 1, {2025, 1, 15}},
        {{2024, 5, 31}, 13, {2025, 6, 30}}, {{2024, 2, 29}, 12, {2025, 2, 28}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::add_months(c.from, c.months), c.want) << c.from.toString().toStdString();
    EXPECT_FALSE(kv::add_months(QDate(), 1).isValid());
}

TEST(DateSteps, WeekdayFromSunday)
{
    EXPECT_EQ(kv::weekday_sun1(QDate(2024, 3, 17)), 1);  // Sunday
    EXPECT_EQ(kv::weekday_sun1(QDate(2024, 3, 15)), 6);  // Friday
    EXPECT_EQ(kv::weekday_sun1(QDate(2024, 3, 16)), 7);  // Saturday
    EXPECT_EQ(kv::weekday_ko(QDate(2024, 3, 17)), QString::fromUtf8("일"));
    EXPECT_EQ(kv::weekday_ko(QDate(2024, 3, 15)), QString::fromUtf8("금"));
    EXPECT_EQ(kv::weekday_ko(QDate(2024, 3, 18)), QString::fromUtf8("월"));
    // 0 lies outside 1 to 7, so a blank date cannot pass for a weekday.
    EXPECT_EQ(kv::weekday_sun1(QDate()), 0);
    EXPECT_EQ(kv::weekday_ko(QDate()), QString());
}

}  // namespace
