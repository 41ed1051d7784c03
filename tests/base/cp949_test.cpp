/*
 * Checks the 949 conversions in both directions, the replacement of what cannot be converted, and
 * the byte-based length, cut and pad helpers. Expected bytes are written as hex, so a failure
 * shows in the encoding itself.
 */
#include "base/cp949.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(Cp949, EncodesAndDecodesHangulIncludingTheExtendedSyllables)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"가", QByteArray::fromHex("b0a1")},    {"한글", QByteArray::fromHex("c7d1b1db")},
        {"똠", QByteArray::fromHex("8c63")},  // outside the 2,350 common syllables
        {"뷁", QByteArray::fromHex("94ee")},    {"적  합", QByteArray::fromHex("c0fb2020c7d5")},
        {"25-24-150", QByteArray("25-24-150")},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(kv::to_cp949(u(text)), bytes) << text;
        EXPECT_EQ(kv::from_cp949(bytes), u(text)) << text;
    }
}

TEST(Cp949, WhatDoesNotConvertBecomesAQuestionMark)
{
    // The emoji is two UTF-16 units in a QString but must give a single question mark.
    EXPECT_EQ(kv::to_cp949(u("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(kv::from_cp949(QByteArray::fromHex("41ff42")), u("A?B"));
    EXPECT_EQ(kv::from_cp949(QByteArray::fromHex("41b0")), u("A?"));  // cut after a lead byte
    EXPECT_EQ(kv::from_cp949(QByteArray::fromHex("c941")), u("?A"));  // a lead byte keeps the letter after it
}

TEST(Cp949, LengthCutAndPadCountBytesAndNeverSplitASyllable)
{
    // Two syllables of two bytes each and two blanks make 6.
    EXPECT_EQ(kv::cp949_len(u("적  합")), 6);
    EXPECT_EQ(kv::cp949_len(u("A가1")), 4);
    EXPECT_EQ(kv::cp949_len(u("")), 0);
    // Each row gives a text, a byte limit and the expected results of cutting and padding to it.
    const struct {
        const char* text;
        int bytes;
        const char* cut;
        const char* pad;
    } cases[] = {
        {"가나다", 5, "가나", "가나 "},
        {"가나다", 6, "가나다", "가나다"},
        {"a가", 2, "a", "a "},
        {"abc", 2, "ab", "ab"},
        {"적합", 6, "적합", "적합  "},
        {"가", 1, "", " "},
        {"가", 0, "", ""},
        {"😀가", 3, "😀가", "😀가"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::cp949_cut(u(c.text), c.bytes), u(c.cut)) << c.text << " " << c.bytes;
        // Padding also cuts: three syllables at 5 bytes keep two, which is 4 bytes, and one blank
        // fills the fifth. The emoji counts as one byte, like its question mark, so with a
        // syllable it fills 3.
        EXPECT_EQ(kv::cp949_pad(u(c.text), c.bytes), u(c.pad)) << c.text << " " << c.bytes;
    }
}

}  // namespace
