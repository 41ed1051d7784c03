#include "shell/mixdesign/mix_copy.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "calc/mix/mix_number.h"
#include "shell/mixdesign/mix_db_fixture.h"
#include "shell/mixdesign/mix_select.h"

namespace kv {
namespace {

using namespace testmix;

using Rows = QList<QList<Value>>;

class MixCopyTest : public MixDbTest {
protected:
    void SetUp() override
    {
        MixDbTest::SetUp();
        // Numbers 2 and 5 hold rows in every table (two and one), each field a value of
        // its own, so any field lost or mixed up in a copy shows.
        int k = 0;
        for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) {
            Cursor& c = *areas.area(a);
            for (const char* n : {"2", "2", "5"}) {
                c.append_blank();
                ++k;
                const Structure& s = c.structure();
                for (int p = 1; p <= s.count(); ++p) {
                    const FieldDef& f = s.field(p);
                    if (f.name == "MSX") {
                        c.set(p, n);
                    } else if (f.type == 'C') {
                        c.set(p, QString("%1").arg(k * 7 + p).left(f.width));
                    } else if (f.type == 'D') {
                        c.set(p, QDate(2024, 1, 1).addDays(k + p));
                    } else {
                        const double v = double((k * 31 + p) % 97);
                        c.set(p, fits_field(f, v) ? v : double(int(v) % 10));  // one-digit fields
                    }
                }
            }
            ASSERT_TRUE(c.commit_all());
        }
    }

    // The rows of number `n` of a table, in record order, without MSX.
    Rows number_rows(const QString& table, int n)
    {
        Rows out;
        const int msx = db->structure(table).position("MSX");
        for (QList<Value> r : rows_of(table)) {
            if (!belongs_to_mix(r[msx - 1].to_text(), n)) continue;
            r.removeAt(msx - 1);
            out << r;
        }
        return out;
    }

    static Rows sorted(Rows r)
    {
        std::sort(r.begin(), r.end(), [](const QList<Value>& a, const QList<Value>& b) {
            for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
                const int c = a[i].compare(b[i]);
                if (c) return c < 0;
            }
            return a.size() < b.size();
        });
        return r;
    }

    QMap<QString, Rows> snapshot()
    {
        QMap<QString, Rows> s;
        for (const QString& t : mix_copy_order()) s[t] = sorted(rows_of(t));
        return s;
    }
};

TEST_F(MixCopyTest, CopyThereAndBackLeavesEveryTableIdentical)
{
    const QMap<QString, Rows> before = snapshot();
    QMap<QString, Rows> two;
    for (const QString& t : mix_copy_order()) two[t] = number_rows(t, 2);

    ASSERT_TRUE(copy_mix_number(areas, program, "2", "7").done);
    for (const QString& t : mix_copy_order()) {
        EXPECT_EQ(number_rows(t, 7), two[t]) << t.toStdString();  // every field but MSX
        EXPECT_EQ(number_rows(t, 2), two[t]) << t.toStdString();  // the source is unchanged
        EXPECT_EQ(number_rows(t, 5).size(), 1) << t.toStdString();
    }
    EXPECT_EQ(areas.area(mix_area::MDESIGN)->recno(), 1);  // each area on its first row

    ASSERT_TRUE(copy_mix_number(areas, program, "7", "2").done);
    // Copying a number without rows empties the target.
    ASSERT_TRUE(copy_mix_number(areas, program, "9", "7").done);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(msgs->shown.size(), 3);  // the three questions, no other box
    EXPECT_EQ(msgs->shown[0].text, "데이타 복사를 시작 합니까?");
    EXPECT_EQ(msgs->shown[0].title, "종료 확인");
    EXPECT_TRUE(msgs->shown[0].yes_no);
    // The scratch tables stay in the program's MDBF.
    EXPECT_TRUE(QFileInfo::exists(program + "/MDBF/T_DEWCIP.db"));
    EXPECT_TRUE(QFileInfo::exists(program + "/MDBF/T_MDESIGN.db"));
}

TEST_F(MixCopyTest, CopyOntoItselfKeepsTheValues)
{
    QMap<QString, Rows> two;
    for (const QString& t : mix_copy_order()) two[t] = number_rows(t, 2);
    ASSERT_TRUE(copy_mix_number(areas, program, "2", "2").done);
    for (const QString& t : mix_copy_order()) EXPECT_EQ(number_rows(t, 2), two[t]) << t.toStdString();
}

TEST_F(MixCopyTest, AnswerNoOrABadNumberChangesNothing)
{
    const QMap<QString, Rows> before = snapshot();
    msgs->push(Answer::No);
    EXPECT_FALSE(copy_mix_number(areas, program, "2", "7").done);
    EXPECT_FALSE(copy_mix_number(areas, program, "0", "7").done);
    EXPECT_FALSE(copy_mix_number(areas, program, "2", "21").done);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MixCopyTest, AFailureLeavesEveryTableAsItWas)
{
    // The last table but one cannot be read: the eighteen tables before it were already
    // written inside the transaction, and none of it may stay.
    areas.close(mix_area::MDES);
    db->drop_table("MDES");
    QMap<QString, Rows> before;
    for (const QString& t : mix_copy_order())
        if (t != "MDES") before[t] = sorted(rows_of(t));
    const MixCopyResult r = copy_mix_number(areas, program, "2", "5");
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(r.error.isEmpty());
    for (const QString& t : mix_copy_order())
        if (t != "MDES") {
            EXPECT_EQ(sorted(rows_of(t)), before[t]) << t.toStdString();
        }
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_TRUE(msgs->shown[1].text.contains("자료는 바뀌지 않았습니다"));
    // The shared areas still work on the old rows.
    Cursor& d = *areas.area(mix_area::DEWCIP);
    select_mix_number(d, 5);
    EXPECT_EQ(d.count_visible(), 1);
}

TEST_F(MixCopyTest, PendingEditsAreCopiedAsCommittedThenStored)
{
    Cursor& d = *areas.area(mix_area::DEWCIP);
    select_mix_number(d, 2);
    d.go_top();
    const double committed = d.get("CC").to_number();
    d.set("CC", 88);
    ASSERT_TRUE(copy_mix_number(areas, program, "2", "7").done);
    Cursor c(db, "DEWCIP", "check");
    select_mix_number(c, 7);
    c.go_top();
    EXPECT_EQ(c.get("CC").to_number(), committed);
    select_mix_number(c, 2);
    c.go_top();
    EXPECT_EQ(c.get("CC").to_number(), 88);
}

TEST_F(MixCopyTest, MoveAppendsSpecifiedMixesAndDeletesNothing)
{
    const Rows two = number_rows("MDESIGN", 2);
    const MixCopyResult moved = move_mix_number(areas, program, "2", "5");
    ASSERT_TRUE(moved.done) << moved.error.toStdString();
    EXPECT_EQ(msgs->shown[0].text, "데이타 이동을 합니까?");
    EXPECT_EQ(number_rows("MDESIGN", 2), two);    // the source keeps its rows
    const Rows five = number_rows("MDESIGN", 5);  // its own row, then the two copies
    ASSERT_EQ(five.size(), 3);
    EXPECT_EQ(five.mid(1), two);                    // codes kept
    EXPECT_EQ(number_rows("DEWCIP", 5).size(), 1);  // only the specified mixes move
    // Onto itself it doubles the rows.
    ASSERT_TRUE(move_mix_number(areas, program, "2", "2").done);
    EXPECT_EQ(number_rows("MDESIGN", 2), two + two);
}

}  // namespace
}  // namespace kv
