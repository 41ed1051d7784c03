#include "calc/headoffice/mix_ratio.h"

#include <gtest/gtest.h>

namespace {

using namespace kv::headoffice;

std::string s(const QString& q) { return q.toStdString(); }

std::string sent(const Columns& c)
{
    QStringList out;
    for (const auto& [name, v] : c)
        out << name + QStringLiteral("=") +
                   (v.typeId() == QMetaType::QString ? u'\'' + v.toString() + u'\'' : v.toString());
    return s(out.join(u' '));
}

MixBoxes boxes(std::initializer_list<std::pair<const char*, const char*>> typed, const char* ks = "비KS")
{
    MixBoxes b;
    for (const auto& [column, text] : typed)
        b.text.insert(QString::fromLatin1(column), QString::fromUtf8(text));
    b.ks = QString::fromUtf8(ks);
    return b;
}

TEST(MixRatio, ColumnsFollowTheTableAfterThePlantDivision)
{
    QStringList names, captions;
    for (const MixColumn& c : mix_ratio_columns()) {
        names << c.column;
        captions << c.caption;
    }
    EXPECT_EQ(
        s(names.join(u' ')),
        "MIXCODE SPECCODE HONKIND SEQNO WC SA W1 W2 W3 C1 C2 C3 C4 G1 G2 G3 G4 S1 S2 S3 HONHWA1 HONHWA2 "
        "AD1 AD2 AIR1 AIR2 KS FILLER");
    EXPECT_EQ(
        s(captions.join(u' ')),
        "배합비코드 규격코드 혼화제종류 일련번호 WC SA W1 W2 W3 C1 C2 C3 C4 G1 G2 G3 G4 S1 S2 S3 혼화제1 "
        "혼화제2 AD1 AD2 AIR1 AIR2 KS구분 비고");
}

struct RangeCase {
    const char* code;
    const char* upper;
};
class MixRanges : public ::testing::TestWithParam<RangeCase> {};
TEST_P(MixRanges, EndAHundredCodesOn)
{
    EXPECT_EQ(s(range_upper(QString::fromLatin1(GetParam().code))), GetParam().upper);
}
INSTANTIATE_TEST_SUITE_P(MixRatio, MixRanges,
                         ::testing::Values(RangeCase{"1000", "1100"}, RangeCase{"0100", "0200"},
                                           RangeCase{"0", "0100"},
                                           // 9950 + 100 needs five digits: the range ends at the last code.
                                           RangeCase{"9950", "9999"}, RangeCase{"9899", "9999"}));

TEST(MixRatio, AnInsertSendsTheTypedBoxesWithTheDivisionFirstAndKsAlways)
{
    const MixBoxes b = boxes({{"MIXCODE", "1001"},
                              {"SPECCODE", "   "},  // blanks typed are a text
                              {"WC", "45.5"},
                              {"SA", ""},  // never typed: not sent
                              {"C3", "0"},
                              {"HONHWA1", "AE감수제"},
                              {"AIR1", "4.5"},
                              {"FILLER", "시험"}},
                             "KS");
    EXPECT_EQ(sent(insert_columns(b, Division{"PLANT", "05"}).columns),
              "PLANT='05' MIXCODE='1001' SPECCODE='   ' WC=45.5 C3=0 HONHWA1='AE감수제' AIR1=4.5 KS='0' "
              "FILLER='시험'");
    // Without a division the row goes without one; an empty KS list stores "1".
    MixBoxes no_ks = b;
    no_ks.ks.clear();
    EXPECT_EQ(sent(insert_columns(no_ks, std::nullopt).columns),
              "MIXCODE='1001' SPECCODE='   ' WC=45.5 C3=0 HONHWA1='AE감수제' AIR1=4.5 KS='1' FILLER='시험'");
    // After a lookup that found nothing the boxes are empty: only the code and KS go.
    EXPECT_EQ(sent(insert_columns(boxes({{"MIXCODE", "1002"}}), std::nullopt).columns),
              "MIXCODE='1002' KS='1'");
}

TEST(MixRatio, AChangeSendsOnlyTheBoxesTheUserChanged)
{
    const MixBoxes shown = boxes({{"MIXCODE", "1001"},
                                  {"SPECCODE", "252415"},
                                  {"HONKIND", "1"},
                                  {"SEQNO", "2"},
                                  {"WC", "48"},
                                  {"W1", "175"}},
                                 "KS");
    MixBoxes now = shown;
    EXPECT_TRUE(update_columns(shown, now).columns.isEmpty());
    EXPECT_EQ(s(update_columns(shown, now).refusal), "바꾼 값이 없어 수정하지 않았습니다.");
    now.text.insert(QStringLiteral("W1"), QStringLiteral("168"));
    now.text.insert(QStringLiteral("SPECCODE"), QStringLiteral("  "));  // emptied: kept as stored
    now.text.insert(QStringLiteral("FILLER"), QStringLiteral(" "));
    // The shown W/C, serial number and KS are not sent back.
    EXPECT_EQ(sent(update_columns(shown, now).columns), "W1=168");
    now.ks = QStringLiteral("비KS");
    now.text.insert(QStringLiteral("SEQNO"), QStringLiteral("3"));
    EXPECT_EQ(sent(update_columns(shown, now).columns), "SEQNO='3' W1=168 KS='1'");
}

TEST(MixRatio, NothingIsSentWithoutACodeOrWithANumberBoxThatHoldsNone)
{
    const Sent none = insert_columns(boxes({{"WC", "45"}}), std::nullopt);
    EXPECT_TRUE(none.columns.isEmpty());
    EXPECT_EQ(s(none.refusal), "배합비코드를 입력하십시오.");
    const Sent bad =
        update_columns(boxes({{"MIXCODE", "1001"}}), boxes({{"MIXCODE", "1001"}, {"G2", "4,5"}}));
    EXPECT_TRUE(bad.columns.isEmpty());
    EXPECT_EQ(s(bad.refusal), "G2에 숫자가 아닌 값이 있습니다: 4,5");
}

TEST(MixRatio, TheRowIdentityIsCodeSpecKindSerialAndDivision)
{
    const auto id = row_identity(boxes({{"MIXCODE", "1001"}, {"SPECCODE", "252415"}, {"SEQNO", "1"}}),
                                 Division{"PLANT", "05"});
    ASSERT_EQ(id.size(), 5);
    EXPECT_EQ(s(id[0].first + u'=' + *id[0].second), "MIXCODE=1001");
    EXPECT_EQ(s(*id[1].second), "252415");
    EXPECT_FALSE(id[2].second.has_value());  // HONKIND left empty is stored as nothing
    EXPECT_EQ(s(*id[3].second), "1");
    EXPECT_EQ(s(id[4].first + u'=' + *id[4].second), "PLANT=05");
}

TEST(MixRatio, StoredValuesFillTheBoxes)
{
    const QList<MixColumn>& c = mix_ratio_columns();
    EXPECT_EQ(s(box_text(c[4], QVariant(45.5))), "45.5");                       // WC
    EXPECT_EQ(s(box_text(c[4], QVariant(QStringLiteral("45.5000")))), "45.5");  // a numeric as text
    EXPECT_EQ(s(box_text(c[4], QVariant())), "");                               // null: empty, not 0
    EXPECT_EQ(s(box_text(c[1], QVariant(QStringLiteral("25-24 ")))), "25-24 ");
    EXPECT_EQ(s(ks_list_text(QStringLiteral("0"))), "KS");
    EXPECT_EQ(s(ks_list_text(QStringLiteral("1"))), "비KS");
    EXPECT_EQ(s(ks_list_text(QVariant())), "비KS");
}

}  // namespace
