#include "base/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/error.h"

namespace {

struct RoundCase {
    double v;
    int decimals;
    double want;
};

TEST(RoundHalfAway, RoundsTheDecimalValueAsWritten)
{
    const RoundCase cases[] = {
        {2.675, 2, 2.68},  // the double is 2.67499999...; the written value is 2.675
        {1.005, 2, 1.01},  // likewise 1.00499999...
        {-2.5, 0, -3},
        {2.5, 0, 3},
        {0.5, 0, 1},
        {-0.5, 0, -1},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {1.4449, 2, 1.44},
        {9.995, 2, 10},
        {123, 2, 123},
        {1e-7, 2, 0},
        {1234.5, -1, 1230},
        {1235, -1, 1240},
        {-1250, -2, -1300},
        {49, -2, 0},
        {0.045, 2, 0.05},
        {37.25, 1, 37.3},
        // Whole numbers are their own rounding, large ones too.
        {-7, 3, -7},
        {4503599627370495.0, 2, 4503599627370495.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::round_half_away(c.v, c.decimals), c.want) << c.v << " to " << c.decimals;
}

// Halves that a calculation lands on, as the double it computes: the rounding takes the
// decimal value meant (15 significant digits), so the half rounds away from zero.
TEST(RoundHalfAway, RoundsTheHalfACalculationMeans)
{
    const RoundCase cases[] = {
        {37.0 / 2000 * 100, 1, 1.9},            // 1.8499999999999999: a 5 mm residue of 1.85 %
        {(208.01 - 200) / 200 * 100, 2, 4.01},  // 4.0049999999999955: a static-load error of 4.005 %
        {(0.75 + 0.84) / 2, 2, 0.80},           // 0.7949999999999999: a mean content of 0.795 %
        {1.85, 1, 1.9},                         // typed as such
        {4.005, 2, 4.01},                       // 4.00499999...
        {0.795, 2, 0.80},                       // 0.79500000000000004
        {3.0 / 80 * 100, 1, 3.8},               // 3.7499999999999996
        {(0.1 + 0.2) * 10, 0, 3},               // 3.0000000000000004 is 3, not a half
        {1.0 / 3, 2, 0.33},                     // no half: 15 digits change nothing
        {2.0 / 3, 3, 0.667},
        {-(37.0 / 2000 * 100), 1, -1.9},         // halves of negatives go away from zero too
        {1.0049999999999, 2, 1.0},               // a real 1.0049999999999 is below the half
        {123456.78949999999, 2, 123456.79},      // 15 digits: 123456.789500000
        {0.000123449999999999998, 6, 0.000123},  // 15 significant digits counted from the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::round_half_away(c.v, c.decimals), c.want) << c.v << " to " << c.decimals;
}

TEST(NumToText, RoundsTheHalfACalculationMeans)
{
    EXPECT_EQ(kv::num_to_text(37.0 / 2000 * 100, 4, 1), QStringLiteral(" 1.9"));
    EXPECT_EQ(kv::num_to_text((208.01 - 200) / 200 * 100, 5, 2), QStringLiteral(" 4.01"));
    EXPECT_EQ(kv::num_to_text((0.75 + 0.84) / 2, 4, 2), QStringLiteral("0.80"));
    // Falling back to fewer decimals rounds the meant value again: 1.8499... to 1.85 to 2.
    EXPECT_EQ(kv::num_to_text(37.0 / 2000 * 100, 1, 1), QStringLiteral("2"));
}

TEST(DecimalValue, DropsTheBinaryNoiseOnly)
{
    EXPECT_EQ(kv::decimal_value(0.1 + 0.2), 0.3);
    EXPECT_EQ(kv::decimal_value(37.0 / 2000 * 100), 1.85);
    EXPECT_EQ(kv::decimal_value(1.0 / 3), 0.333333333333333);
    EXPECT_EQ(kv::decimal_value(12), 12);
    EXPECT_EQ(kv::decimal_value(-2.675), -2.675);
}

TEST(RoundHalfAway, GivesNoNegativeZero)
{
    EXPECT_FALSE(std::signbit(kv::round_half_away(-0.0004, 3)));
    EXPECT_FALSE(std::signbit(kv::round_half_away(-0.4, 0)));
    EXPECT_FALSE(std::signbit(kv::round_half_away(-0.0, 2)));
}

struct TextCase {
    double v;
    int width;
    int decimals;
    const char* want;
};

TEST(NumToText, RightAlignsAndGivesUpDecimalsThenDigits)
{
    const TextCase cases[] = {
        {3.14159, 10, 2, "      3.14"},
        {2.675, 6, 2, "  2.68"},
        {-2.5, 4, 0, "  -3"},
        {25, 10, 0, "        25"},
        {0, 5, 2, " 0.00"},
        {-0.001, 5, 2, " 0.00"},  // rounds to zero: no minus sign
        {1.005, 4, 2, "1.01"},
        {123.456, 5, 2, "123.5"},  // one decimal fewer fits
        {123.456, 4, 2, " 123"},   // no decimals fit
        {1.449, 3, 2, "1.4"},      // rounded again from 1.449, not from 1.45
        {9.96, 3, 1, " 10"},
        {12345.6, 5, 2, "12346"},
        {12345, 4, 0, "****"},
        {99999.6, 5, 0, "*****"},  // rounds up to six digits
        {-1234, 4, 0, "****"},     // the sign needs room too
        {1.5, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::num_to_text(c.v, c.width, c.decimals), QString::fromLatin1(c.want))
            << c.v << " in " << c.width << "," << c.decimals;
}

TEST(NumToText, RefusesWidthsBeyondTheWidestField)
{
    EXPECT_EQ(kv::num_to_text(1, kv::kWidestField, 0).size(), kv::kWidestField);
    EXPECT_THROW(kv::num_to_text(1, kv::kWidestField + 1, 0), kv::Error);
    EXPECT_THROW(kv::num_to_text(1, 10, 1 << 30), kv::Error);
}

TEST(TextValue, ReadsTheLeadingNumber)
{
    const std::pair<const char*, double> cases[] = {
        {"01", 1},      {"25mm", 25},  {"-5", -5},    {" 3.5x", 3.5}, {"***", 0}, {"", 0},
        {"   ", 0},     {".5", 0.5},   {"-.5", -0.5}, {"1.2.3", 1.2}, {"+7", 7},  {"- 5", 0},
        {"12,345", 12}, {"  ****", 0}, {"2.", 2},     {"-0", 0},      {"1e3", 1},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(kv::text_value(QString::fromLatin1(text)), want) << text;
    // A number written fixed-width reads back as itself; asterisks as 0.
    EXPECT_EQ(kv::text_value(kv::num_to_text(-37.25, 8, 2)), -37.25);
    EXPECT_EQ(kv::text_value(kv::num_to_text(123456, 3, 0)), 0);
}

TEST(NumPlain, GivesTheShortestRoundTripWithoutExponent)
{
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {12, "12"},
        {-3.25, "-3.25"},
        {1e20, "100000000000000000000"},
        {-0.0, "0"},
        {1e-5, "0.00001"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(kv::num_plain(v), QString::fromLatin1(want));
}

TEST(TextCompare, BeginsIsPrefixEqualityAndExactIsTrimmed)
{
    EXPECT_TRUE(kv::text_begins("ABC", "AB"));
    EXPECT_FALSE(kv::text_begins("AB", "ABC"));
    EXPECT_TRUE(kv::text_begins("ABC", ""));
    EXPECT_TRUE(kv::text_begins("", ""));
    EXPECT_TRUE(kv::text_begins("AB ", "AB "));
    EXPECT_FALSE(kv::text_begins("AB", "AB "));  // the right side's blanks count
    EXPECT_TRUE(kv::text_begins("YNASATEST10", "YNASATEST1"));
    EXPECT_FALSE(kv::text_begins("abc", "AB"));
    EXPECT_TRUE(kv::text_begins(QString::fromUtf8("한라레미콘"), QString::fromUtf8("한라")));

    EXPECT_FALSE(kv::text_exact("YNASATEST1", "YNASATEST10"));
    EXPECT_TRUE(kv::text_exact(" YNASATEST1  ", "YNASATEST1"));
    EXPECT_FALSE(kv::text_exact("A", "a"));
}

}  // namespace
