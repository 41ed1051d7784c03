/*
 * Checks the text side of dialling: building modem commands, cleaning typed numbers, turning a log
 * row back into a call and recognising replies. Outgoing text passes a strict character and length
 * check, because anything else in a number, prefix or call-back could act as a further modem
 * command. Incoming bytes go through a gatherer that holds partial lines until they are complete,
 * since a reply may be spread over several reads.
 */
#include "phonebook/dialing.h"

#include <gtest/gtest.h>

namespace kv::phone {
namespace {

struct DialCase {
    const char* label;
    Call call;
    const char* prefix;
    const char* expected;  // empty: refused
};

class DialCommand : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialCommand, BuildsTheAtText)
{
    const DialCase& c = GetParam();
    const auto cmd = dial_command(c.call, QString::fromUtf8(c.prefix));
    if (!*c.expected) {
        EXPECT_FALSE(cmd.has_value()) << c.label;
        return;
    }
    ASSERT_TRUE(cmd.has_value()) << c.label;
    // The carriage return that ends a modem command is added here, so the table lists the text
    // without it.
    EXPECT_EQ(*cmd, QByteArray(c.expected) + "\r") << c.label;
}

const QString k40 = QStringLiteral("0123456789012345678901234567890123456789");

// A page with a mailbox is assembled as ATDT, "9,", the number, ",,,,,", "1,", the call-back and
// "*,*"; without a mailbox the "1," drops out. Number and prefix are trimmed first, so a prefix of
// one blank counts as none and brings no pause.
INSTANTIATE_TEST_SUITE_P(
    Phone, DialCommand,
    ::testing::Values(
        // prefix 9, then its pause, then the number
        DialCase{"telephone", {"02-123-4567", CallKind::Telephone}, "9", "ATDT9,02-123-4567"},
        // no prefix: no pause either
        DialCase{"no prefix", {"02-123-4567", CallKind::Telephone}, "", "ATDT02-123-4567"},
        DialCase{"prefix blank", {" 02-123-4567 ", CallKind::Mobile}, " ", "ATDT02-123-4567"},
        // five pauses, "1," for the mailbox, the call-back number, "*,*"
        DialCase{"page with mailbox",
                 {"012-345-6789", CallKind::Pager, true, "02-765-4567"},
                 "9",
                 "ATDT9,012-345-6789,,,,,1,02-765-4567*,*"},
        DialCase{"page without mailbox",
                 {"012-345-6789", CallKind::Pager, false, "02-765-4567"},
                 "",
                 "ATDT012-345-6789,,,,,02-765-4567*,*"},
        // a call-back number on a telephone call is not sent
        DialCase{"callback ignored", {"114", CallKind::Telephone, true, "999"}, "", "ATDT114"},
        DialCase{"forty characters",
                 {k40, CallKind::Telephone},
                 "",
                 "ATDT0123456789012345678901234567890123456789"},
        // refused: a semicolon or letters would be further modem commands
        DialCase{"command in number", {"123;ATH", CallKind::Telephone}, "", ""},
        DialCase{"command in prefix", {"123", CallKind::Telephone}, "X", ""},
        DialCase{"command in callback", {"123", CallKind::Pager, false, "1\rATZ"}, "", ""},
        DialCase{"forty-one characters", {k40 + QStringLiteral("0"), CallKind::Telephone}, "", ""}));

TEST(DialText, AcceptsOnlyDialCharactersUpToForty)
{
    // Empty text passes because a prefix or call-back may be absent; a missing number has to be
    // refused separately.
    for (const char* ok : {"", "0123456789", "*#,-", "02-123-4567,,,205"})
        EXPECT_TRUE(is_dial_text(QString::fromUtf8(ok))) << ok;
    // The full-width digits are digits to Unicode but not to a modem, so the check must compare
    // against ASCII 0 to 9 rather than use QChar::isDigit.
    for (const char* bad : {"02 123", "+82", "(02)", "abc", "1;H", "０１２", "1\r"})
        EXPECT_FALSE(is_dial_text(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(is_dial_text(QString(40, QLatin1Char('1'))));
    EXPECT_FALSE(is_dial_text(QString(41, QLatin1Char('1'))));
}

TEST(Speaker, EachVolumeSendsTheCommandItsCaptionMeans)
{
    // 크게 loudest (L3), 중간 L2, 작게 quietest (L1), MUTE speaker off (M0)
    EXPECT_EQ(setup_commands(1), (QList<QByteArray>{"AT&C1X3L3\r", "ATE0\r"}));
    EXPECT_EQ(setup_commands(2).first(), "AT&C1X3L2\r");
    EXPECT_EQ(setup_commands(3).first(), "AT&C1X3L1\r");
    EXPECT_EQ(setup_commands(4).first(), "AT&C1X3M0\r");
}

TEST(PopupNumber, KeepsDigitsHyphensAndTurnsPlusIntoPauses)
{
    EXPECT_EQ(clean_popup_number(QStringLiteral(" 031-123-4567+205 ")),
              QStringLiteral("031-123-4567,,,,,,205"));
    // Brackets and blanks vanish without a separator, which joins 02 to 123. The * and # go too,
    // although is_dial_text accepts them.
    EXPECT_EQ(clean_popup_number(QStringLiteral("(02) 123-4567 내선*#a")), QStringLiteral("02123-4567"));
    // Splitting leaves blanks in place, as the third piece shows. It cuts at commas, so a number
    // whose plus has already become pauses would be broken apart.
    EXPECT_EQ(split_numbers(QStringLiteral("02-1,031-2, 010-3")),
              (QStringList{QStringLiteral("02-1"), QStringLiteral("031-2"), QStringLiteral(" 010-3")}));
}

TEST(LogRedial, KindFollowsTheRow)
{
    const Call mobile =
        call_from_log(QStringLiteral(" 010-1234-5678 "), QString(), true, QStringLiteral("김"), {});
    EXPECT_EQ(mobile.kind, CallKind::Mobile);
    EXPECT_EQ(mobile.number, QStringLiteral("010-1234-5678"));
    EXPECT_FALSE(mobile.vms);
    EXPECT_EQ(call_from_log(QStringLiteral("02-123"), QString(), false, {}, {}).kind, CallKind::Telephone);
    // The flag that made the first row Mobile is set here as well, yet the non-empty call-back
    // decides: the row becomes a page with its mailbox mark on.
    const Call page = call_from_log(QStringLiteral("012-345"), QStringLiteral(" 02-765 "), true, {}, {});
    EXPECT_EQ(page.kind, CallKind::Pager);
    EXPECT_TRUE(page.vms);
    EXPECT_EQ(page.callback, QStringLiteral("02-765"));
}

TEST(Replies, AreGatheredAcrossReads)
{
    ReplyGatherer g;
    // The unfinished line stays in the gatherer, and "BU" reports nothing until the next feed
    // completes it as BUSY.
    g.feed("\r\nBU");
    EXPECT_FALSE(g.failure());
    g.feed("SY\r\n");
    ASSERT_TRUE(g.failure());
    EXPECT_EQ(*g.failure(), ModemCode::Busy);

    // Six characters (OK framed by CR LF) are a whole reply: read, counted, not a failure.
    ReplyGatherer ok;
    ok.feed("\r\nOK\r\n");
    EXPECT_EQ(ok.finals(), 1);
    EXPECT_FALSE(ok.failure());

    const std::pair<const char*, ModemCode> codes[] = {{"NO CARRIER", ModemCode::NoCarrier},
                                                       {"NO ANSWER", ModemCode::NoAnswer},
                                                       {"ERROR", ModemCode::Error}};
    for (const auto& [text, code] : codes) {
        // Each code gets a fresh gatherer, so a failure found for one text cannot satisfy the
        // check for the next.
        ReplyGatherer r;
        r.feed(QByteArray("\r\n") + text + "\r\n");
        ASSERT_TRUE(r.failure()) << text;
        EXPECT_EQ(*r.failure(), code);
        EXPECT_EQ(code_text(code), QString::fromLatin1(text));
    }
    // Only whole lines count: a name that holds the word does not end a call.
    ReplyGatherer partial;
    partial.feed("\r\nBUSYBOX\r\n");
    EXPECT_FALSE(partial.failure());
}

}  // namespace
}  // namespace kv::phone
