/*
 * Fixes the rules of kv::Value, which holds one typed value: how it starts empty, converts to
 * other types, and compares. Null, empty text and blank date are three distinct states, and the
 * tests keep them apart in both equality and order. Equality looks at type and content, while
 * compare() orders by type first and by content within a type.
 */
#include "base/value.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace {

using kv::Value;
using kv::ValueType;

TEST(BaseError, CarriesItsMessage)
{
    kv::Error e(QString::fromUtf8("파일 없음"));
    EXPECT_EQ(e.message(), QString::fromUtf8("파일 없음"));
    // what() must give UTF-8 bytes, the encoding the message was read from.
    EXPECT_STREQ(e.what(), "파일 없음");
}

TEST(Value, EmptyOfEachFieldType)
{
    const std::pair<char, ValueType> cases[] = {
        {'C', ValueType::Text},   {'N', ValueType::Number},   {'F', ValueType::Number},
        {'I', ValueType::Number}, {'Y', ValueType::Number},   {'B', ValueType::Number},
        {'D', ValueType::Date},   {'T', ValueType::DateTime}, {'L', ValueType::Logical},
        {'M', ValueType::Memo},   {'G', ValueType::Binary},
    };
    for (const auto& [t, type] : cases) {
        const Value v = Value::empty_of(t);
        EXPECT_EQ(v.type(), type) << t;
        EXPECT_TRUE(v.is_empty()) << t;
        // Empty is not null: an empty value keeps its field type, and only a default-made Value is
        // null.
        EXPECT_FALSE(v.is_null()) << t;
    }
    EXPECT_TRUE(Value().is_null());
    EXPECT_TRUE(Value("   ").is_empty());
    EXPECT_FALSE(Value("0").is_empty());
    // A logical true counts as content, as does the text "0" above, so emptiness is not a test for
    // zero.
    EXPECT_FALSE(Value(true).is_empty());
}

TEST(Value, ConvertsTheSystemsWay)
{
    EXPECT_EQ(Value("01").to_number(), 1);
    EXPECT_EQ(Value("").to_number(), 0);
    // Numbers take their shortest text: 0.1 without binary noise, and 12.0 without a decimal
    // point.
    EXPECT_EQ(Value(0.1).to_text(), "0.1");
    EXPECT_EQ(Value(12.0).to_text(), "12");
    EXPECT_EQ(Value(QDate(2024, 3, 5)).to_text(), "2024.03.05");
    EXPECT_EQ(Value::blank_date().to_text(), QString(10, ' '));
    EXPECT_EQ(Value(true).to_text(), ".T.");
    EXPECT_EQ(Value(false).to_text(), ".F.");
    EXPECT_EQ(Value(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 1))).to_text(), "2024.03.05 09:07:01");
    EXPECT_EQ(Value("2024.03.05").to_date(), QDate(2024, 3, 5));
    EXPECT_EQ(Value("2024.03.05 09:07:01").to_datetime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 1)));
    // A plain date becomes midnight of that day, but a blank date has no day to start from and
    // stays invalid.
    EXPECT_EQ(Value(QDate(2024, 3, 5)).to_datetime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_FALSE(Value::blank_date().to_datetime().isValid());
    EXPECT_TRUE(Value(".T.").to_bool());
    EXPECT_TRUE(Value(2.0).to_bool());
    EXPECT_FALSE(Value("N").to_bool());
    // The length is passed explicitly, so the bytes are taken as data and not as a terminated
    // string.
    EXPECT_EQ(Value::binary(QByteArray("\x01\x02", 2)).to_binary(), QByteArray("\x01\x02", 2));
    EXPECT_EQ(Value::memo(QString::fromUtf8("메모")).to_text(), QString::fromUtf8("메모"));
}

TEST(Value, BlankDatesEqualOnlyBlankDatesAndSortFirst)
{
    const Value blank = Value::blank_date();
    const Value day(QDate(1900, 1, 1));
    EXPECT_EQ(blank, Value::blank_date());
    EXPECT_NE(blank, day);
    EXPECT_NE(blank, Value());
    EXPECT_NE(blank, Value(""));
    // Even a day as early as 1900 sorts after a blank date, and the reversed call must give the
    // opposite sign.
    EXPECT_LT(blank.compare(day), 0);
    EXPECT_GT(day.compare(blank), 0);
    EXPECT_EQ(blank.compare(Value::blank_date()), 0);
    EXPECT_LT(Value(QDate(2024, 1, 1)).compare(Value(QDate(2024, 1, 2))), 0);
}

TEST(Value, EqualityIsTypeAndContent)
{
    EXPECT_EQ(Value("AB"), Value("AB"));
    EXPECT_NE(Value("AB"), Value("AB "));  // untrimmed
    EXPECT_NE(Value("AB"), Value::memo("AB"));
    EXPECT_NE(Value(1.0), Value("1"));
    // An integer and a double make the same number value, so how it was built does not affect
    // equality.
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_EQ(Value(), Value());
}

TEST(Value, TextsOrderByCodePoint)
{
    // Hangul syllables in code point order give the consonant order.
    EXPECT_LT(Value("가").compare(Value("나")), 0);
    EXPECT_LT(Value("하").compare(Value("힣")), 0);
    // Capitals come before small letters, Z being 0x5A and a 0x61; no locale or case folding
    // applies.
    EXPECT_LT(Value("Z").compare(Value("a")), 0);
    EXPECT_LT(Value("AB").compare(Value("ABC")), 0);
    // U+1F600 is above U+FFFD although its first UTF-16 unit is below it.
    EXPECT_GT(Value(QString::fromUtf8("😀")).compare(Value(QString::fromUtf8("\xEF\xBF\xBD"))), 0);
    // Values of different types order by type.
    EXPECT_LT(Value().compare(Value("")), 0);
    // Type decides before content: any text precedes any number, whatever the two hold.
    EXPECT_LT(Value("z").compare(Value(0.0)), 0);
    EXPECT_LT(Value(false).compare(Value(true)), 0);
}

}  // namespace
