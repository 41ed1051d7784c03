/*
 * Pins the text and number rules for batch data by example, from raw lines to document numbers.
 * The line-cleaning cases run from one table; the other rules have plain tests with literal input.
 * No state is shared between tests, and the current day is passed in as an argument, so results do
 * not depend on the clock.
 */
#include "calc/production/batch_data.h"

#include <gtest/gtest.h>

namespace kv::production {
namespace {

struct CleanCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    QByteArray in, out;
    int long_lines;
};

class CleanTable : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTable, LinesAsTheReaderWritesThem)
{
    const CleanCase& c = GetParam();
    const CleanedText t = clean_batch_text(c.in);
    EXPECT_EQ(t.text, c.out);
    EXPECT_EQ(t.long_lines, c.long_lines);
}

INSTANTIATE_TEST_SUITE_P(Production, CleanTable,
                         ::testing::Values(
                             // LF alone and CR LF give the same output
                             CleanCase{"lf", "0815 A\n0816 B\n", "0815 A\r\n0816 B\r\n", 0},
                             CleanCase{"crlf", "0815 A\r\n0816 B\r\n", "0815 A\r\n0816 B\r\n", 0},
                             // a line with "//" loses its first six characters: "12345/" cut, "/0815 A" stays
                             CleanCase{"slashes", "12345//0815 A\n", "/0815 A\r\n", 0},
                             // six characters or fewer with "//": empty
                             CleanCase{"short", "ab//cd\n", "\r\n", 0},
                             // the last line without its line feed is kept
                             CleanCase{"last", "0815 A\n0816 B", "0815 A\r\n0816 B\r\n", 0},
                             // 300 characters: 255 kept, one warning for the line, not one per byte
                             CleanCase{"long", QByteArray(300, 'x') + "\nok\n",
                                       QByteArray(255, 'x') + "\r\nok\r\n", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BatchData, FixedWidthFieldsOfALine)
{
    // The cuts fall after 2 and 7 characters. Padding stays in the field, so a caller that wants a
    // number has to allow for leading blanks.
    EXPECT_EQ(split_fixed("0108:15  6.0", {2, 5, 5}), QList<QByteArray>({"01", "08:15", "  6.0"}));
    // A line that ends early still gives one entry per width, so indexing by field position stays
    // valid.
    EXPECT_EQ(split_fixed("01", {2, 5}), QList<QByteArray>({"01", ""}));
}

TEST(BatchData, InvoiceFileDates)
{
    // The digits after the two letters are yymmdd: 01, 07, 03.
    EXPECT_EQ(invoice_file_date(QStringLiteral("so010703.dbf")), QDate(2001, 7, 3));
    EXPECT_EQ(invoice_file_date(QStringLiteral("so000000.dbf")), std::nullopt);  // the template
    EXPECT_EQ(invoice_file_date(QStringLiteral("sox10703.dbf")), std::nullopt);
}

TEST(BatchData, SpecTextPartsBetweenHyphens)
{
    const SpecText s = parse_spec_text(QStringLiteral(" 25-210-12 "));
    EXPECT_TRUE(s.valid);
    EXPECT_EQ(s.gravel, QStringLiteral("25"));
    EXPECT_EQ(s.strength, 210);
    EXPECT_EQ(s.slump, 12);
    // a two-digit strength is read as itself, not by fixed positions
    const SpecText t = parse_spec_text(QStringLiteral("25-24-15"));
    EXPECT_EQ(t.strength, 24);
    EXPECT_EQ(t.slump, 15);
    EXPECT_FALSE(parse_spec_text(QStringLiteral("25")).valid);
}

TEST(BatchData, TimesAndPositioning)
{
    // A time is hour × 100 + minute, with or without the colon. Such values order correctly, but
    // their differences are not minutes: 1010 - 955 is 55, not 15.
    EXPECT_EQ(batch_time_value(QStringLiteral("08:15")), 815);
    EXPECT_EQ(batch_time_value(QStringLiteral("1015")), 1015);
    // batches 08:15, 10:10, 10:20: an invoice at 10:15 lands on 10:20 (index 2)
    EXPECT_EQ(first_at_or_after({815, 1010, 1020}, 1015), 2);
    // No batch is late enough, so check for -1 before using the result as an index.
    EXPECT_EQ(first_at_or_after({815, 1010, 1020}, 1030), -1);
}

TEST(BatchData, SpecCodesBySource)
{
    EXPECT_EQ(spec_code(1, QStringLiteral("2"), 5), 2005);  // 2 × 1000 + 5
    // For source 2 the second argument does not enter the code.
    EXPECT_EQ(spec_code(2, QStringLiteral("2"), 5), 5);
}

TEST(BatchData, DocumentNumbersOfAnOpening)
{
    const QDate today(2024, 3, 15);
    EXPECT_EQ(reader_document_number(today, QStringLiteral("2024031507"), 0), QStringLiteral("2024031508"));
    EXPECT_EQ(reader_document_number(today, QStringLiteral("2024031407"), 0), QStringLiteral("2024031501"));
    // Only month and day are compared with the last number: 0315 matches, so 07 goes on to 08
    // under the new year.
    EXPECT_EQ(reader_document_number(today, QStringLiteral("2023031507"), 0), QStringLiteral("2024031508"));
    EXPECT_EQ(reader_document_number(today, QString(), 0), QStringLiteral("2024031501"));
    // With 1 as the last argument the number is kept, not advanced.
    EXPECT_EQ(reader_document_number(today, QStringLiteral("2024031508"), 1), QStringLiteral("2024031508"));
    // After 99 the two-digit counter is full, so the caller must handle an empty result.
    EXPECT_EQ(reader_document_number(today, QStringLiteral("2024031599"), 0), std::nullopt);
}

}  // namespace
}  // namespace kv::production
