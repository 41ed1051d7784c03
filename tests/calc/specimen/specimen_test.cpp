#include "calc/specimen/specimen.h"

#include <gtest/gtest.h>

namespace kv::specimen {
namespace {

struct DateCase {
    QDate made, day7, day28;
};

class TestDatesTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(TestDatesTable, SevenAndTwentyEightDaysAfterMaking)
{
    const DateCase& c = GetParam();
    const TestDates d = test_dates(c.made);
    EXPECT_EQ(d.day7, c.day7);
    EXPECT_EQ(d.day28, c.day28);
}

INSTANTIATE_TEST_SUITE_P(Specimen, TestDatesTable,
                         ::testing::Values(
                             // 18 Apr + 7 = 25 Apr; 18 + 28 = 46 = 30 (April) + 16 -> 16 May
                             DateCase{QDate(2005, 4, 18), QDate(2005, 4, 25), QDate(2005, 5, 16)},
                             // leap year: 1 Feb + 7 = 8 Feb; 1 + 28 = 29 -> 29 Feb
                             DateCase{QDate(2024, 2, 1), QDate(2024, 2, 8), QDate(2024, 2, 29)},
                             // common year: 1 + 28 = 29 = 28 (February) + 1 -> 1 Mar
                             DateCase{QDate(2023, 2, 1), QDate(2023, 2, 8), QDate(2023, 3, 1)},
                             // across the year: 28 Dec + 7 = 35 - 31 = 4 Jan; 28 + 28 = 56 - 31 = 25 Jan
                             DateCase{QDate(2023, 12, 28), QDate(2024, 1, 4), QDate(2024, 1, 25)},
                             // no making date: no test dates
                             DateCase{QDate(), QDate(), QDate()}));

TEST(SpecimenNumbers, NextSerialOfTodayAmongTheRegistersNumbers)
{
    const QDate today(2024, 3, 15);
    EXPECT_EQ(next_register_number(today, {}), QStringLiteral("2024031501"));
    // serials 01 and 07 of today; another day's 12 does not count: 7 + 1 = 08
    EXPECT_EQ(next_register_number(today, {"2024031501", "2024031507 ", "2024031412", "20240315"}),
              QStringLiteral("2024031508"));
    EXPECT_EQ(next_register_number(today, {"2024031599"}), std::nullopt);
}

TEST(SpecimenFind, DigitsSearchNumbersOtherTextsSearchNames)
{
    EXPECT_TRUE(find_matches(QStringLiteral("0418"), QStringLiteral("2005041803"), QStringLiteral("가")));
    EXPECT_FALSE(find_matches(QStringLiteral("0419"), QStringLiteral("2005041803"), QStringLiteral("0419")));
    EXPECT_TRUE(find_matches(QStringLiteral(" 대한 "), QStringLiteral("1"), QStringLiteral("(주)대한건설")));
    EXPECT_FALSE(find_matches(QStringLiteral("대한"), QStringLiteral("대한"), QStringLiteral("한국")));
    EXPECT_FALSE(find_matches(QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("1")));
}

TEST(SpecimenDelete, OnlyRowsBearingThisInstallationsCodes)
{
    EXPECT_TRUE(copied_here("083", "001", "083", "001"));
    EXPECT_FALSE(copied_here("083", "002", "083", "001"));  // another plant's copy
    EXPECT_FALSE(copied_here("", "", "083", "001"));        // made on the shipping side
    EXPECT_FALSE(copied_here("", "", "", ""));              // no codes configured either
}

}  // namespace
}  // namespace kv::specimen
