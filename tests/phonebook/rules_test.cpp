/*
 * Checks the phone book's text and number rules as plain functions, with no window, tables or
 * modem. Tables of cases pair an input with its exact expected output. Colours are converted in
 * both directions, and the speed-dial hint is fed straight back into the function that extracts
 * its number, so the wording of the one and the parsing of the other have to change together.
 */
#include "phonebook/rules.h"

#include <gtest/gtest.h>

namespace kv::phone {
namespace {

TEST(Rules, StatusTextGroupsThousandsAndStopsAtSixDigits)
{
    // The last two cases share a text: 1,000,000 is held at 999,999 rather than cut to its first
    // or last six digits.
    const std::pair<int, const char*> cases[] = {{0, "총 0 건"},
                                                 {999, "총 999 건"},
                                                 {1234, "총 1,234 건"},
                                                 {999999, "총 999,999 건"},
                                                 {1'000'000, "총 999,999 건"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(status_text(n), QString::fromUtf8(text)) << n;
}

TEST(Rules, EachConsonantJumpsToItsSyllableWithA)
{
    // 0xAC00 + initial index × 588: ㄱ 0 가, ㄴ 2 나, ㄷ 3 다 ... ㅎ 18 하 (the doubled
    // consonants take the indices between).
    const char* const pairs[][2] = {{"ㄱ", "가"}, {"ㄴ", "나"}, {"ㄷ", "다"}, {"ㄹ", "라"}, {"ㅁ", "마"},
                                    {"ㅂ", "바"}, {"ㅅ", "사"}, {"ㅇ", "아"}, {"ㅈ", "자"}, {"ㅊ", "차"},
                                    {"ㅋ", "카"}, {"ㅌ", "타"}, {"ㅍ", "파"}, {"ㅎ", "하"}};
    for (const auto& p : pairs)
        EXPECT_EQ(first_syllable(QString::fromUtf8(p[0]).at(0)), QString::fromUtf8(p[1])) << p[0];
    // 까 (ㄲ) sorts after every syllable of ㄱ and before 나.
    EXPECT_GT(QStringLiteral("까"), QStringLiteral("깋"));
    // 0x3134 is ㄴ, so the right side is 나 at 0xAC00 + 2 × 588 = 0xB098. 까 is 0xAE4C, one past 깋 at
    // 0xAE4B. Names starting with 까 therefore follow the ㄱ names and are passed over by a jump to
    // ㄴ.
    EXPECT_LT(QStringLiteral("까"), first_syllable(QChar(0x3134)));
}

TEST(Rules, ColourNumbersAreRedPlus256GreenPlus65536Blue)
{
    const std::pair<const char*, QColor> cases[] = {{"255", QColor(255, 0, 0)},
                                                    {"65280", QColor(0, 255, 0)},         // 255 × 256
                                                    {"16711680", QColor(0, 0, 255)},      // 255 × 65536
                                                    {"16777215", QColor(255, 255, 255)},  // all three
                                                    {"8421504", QColor(128, 128, 128)}};  // 128 × 65793
    // Red sits in the lowest byte, the reverse of Qt's QRgb, where 255 would be blue. Both
    // directions are checked so that a stored number survives being read and written again.
    for (const auto& [digits, colour] : cases) {
        EXPECT_EQ(colour_of(QString::fromLatin1(digits)), colour) << digits;
        EXPECT_EQ(colour_number(colour), QString::fromLatin1(digits));
    }
}

TEST(Rules, SpeedDialHintsAndTheNumberAClickTakes)
{
    struct Case {
        const char* name;
        bool found;
        const char* tel;
        const char* company;
        const char* hint;
        const char* number;
    };
    const Case cases[] = {
        {"", false, "", "", "미사용중입니다.", ""},
        {"없는이름", false, "", "", "등록이 되지 않은 이름입니다.", ""},
        {"나영", true, " 02-333 ", "가나", "전화번호 : 02-333 , 회사 : 가나", "02-333"},
        {"박철", true, "02-1", " ", "전화번호 : 02-1 , 회사 : 미등록", "02-1"},
        // several numbers: the first comma lies inside the telephone, so only the first dials
        {"강", true, "02-111,02-222", "", "전화번호 : 02-111,02-222 , 회사 : 미등록", "02-111"},
    };
    // The hint is the only source of the number to dial. For " 02-333 " the blanks are trimmed and
    // the text up to the comma before 회사 gives 02-333; a hint without a telephone gives an empty
    // number. A company of blanks counts as unregistered.
    for (const Case& c : cases) {
        const QString hint = speed_hint(QString::fromUtf8(c.name), c.found, QString::fromUtf8(c.tel),
                                        QString::fromUtf8(c.company));
        EXPECT_EQ(hint, QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(number_of_hint(hint), QString::fromUtf8(c.number)) << c.name;
    }
}

}  // namespace
}  // namespace kv::phone
