// The mix-file copy dialog, run through a test host since nothing in the program opens it.
#include "screens/production/idong.h"

#include <QDir>

#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/per_number.h"

namespace kv::test {
namespace {

class IdongTest : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        msgs->shown.clear();  // the start-up's own boxes
    }
    QString file(int n) const
    {
        return QDir(shell->program_folder()).filePath(QStringLiteral("MDBF/MDESIGN%1.db").arg(n));
    }
    // MDBF\MDESIGN<n> with rows of these codes (TYPE tells the file they came from).
    void make(int n, const QList<int>& codes)
    {
        TableDef def = mix_design_table(QStringLiteral("MDESIGN"));
        def.name = QStringLiteral("MDESIGN%1").arg(n);
        std::shared_ptr<Database> db = Database::open(file(n), true);
        db->create_table(def);
        Cursor c(db, def.name, QStringLiteral("mk"));
        c.set_buffering(Buffering::Table);
        for (int code : codes) {
            c.append_blank();
            set(c, {{"MSX", QString::number(n)}, {"CODE", code}, {"TYPE", QStringLiteral("from%1").arg(n)}});
        }
        ASSERT_TRUE(c.commit_all());
    }
    // The target's rows as "code:origin", in record order.
    QStringList rows(int n)
    {
        std::unique_ptr<Cursor> c = open_per_number(file(n), QStringLiteral("check"));
        QStringList out;
        for (c->go_top(); !c->eof(); c->skip(1))
            out << QStringLiteral("%1:%2")
                       .arg(c->get(QStringLiteral("CODE")).to_number())
                       .arg(c->get(QStringLiteral("TYPE")).to_text().trimmed());
        return out;
    }
    // Types the two boxes as the user does, leaving each.
    int run(const QString& from, const QString& to)
    {
        IdongDialog d;
        d.show();
        d.from_box()->setText(from);
        d.leave_from();
        if (d.result() == QDialog::Rejected && !d.isVisible()) return d.result();
        d.to_box()->setText(to);
        d.leave_to();
        return d.isVisible() ? -1 : d.result();
    }
};

TEST_F(IdongTest, AZeroOrALetterCancelsWithoutTouchingAFile)
{
    make(3, {1, 2});
    make(5, {9});
    EXPECT_EQ(run(QStringLiteral("0"), QString()), QDialog::Rejected);
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("0")), QDialog::Rejected);
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("x")), QDialog::Rejected);
    EXPECT_EQ(rows(5), QStringList({"9:from5"}));
    EXPECT_TRUE(msgs->shown.isEmpty());
}

TEST_F(IdongTest, CopiesAllRowsAndReplacesSameCodesAfterAskingWithTheCounts)
{
    make(3, {1, 2});
    make(5, {9});
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("5")), QDialog::Accepted);
    EXPECT_EQ(rows(5), QStringList({"9:from5", "1:from3", "2:from3"}));
    EXPECT_TRUE(msgs->shown.isEmpty());  // nothing replaced: no question

    // The same copy again: codes 1 and 2 are replaced, not doubled, after the question.
    msgs->push(Answer::No);
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("5")), QDialog::Rejected);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(
        msgs->shown.last().text,
        QStringLiteral(
            "3번 배합 2개를 5번 배합으로 복사합니다.\r5번 배합의 같은 코드 2개는 바뀝니다. 복사할까요?"));
    EXPECT_EQ(rows(5).size(), 3);
    msgs->push(Answer::Yes);
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("5")), QDialog::Accepted);
    EXPECT_EQ(rows(5), QStringList({"9:from5", "1:from3", "2:from3"}));
}

TEST_F(IdongTest, EqualNumbersAreRefusedAndAMissingFileIsReported)
{
    make(3, {1});
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("3")), -1);  // stays open for another number
    EXPECT_EQ(msgs->shown.last().text, QStringLiteral("같은 배합번호로는 복사할 수 없습니다!!"));
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("7")), QDialog::Rejected);
    EXPECT_EQ(msgs->shown.last().text, QStringLiteral("7번 배합 화일(MDBF\\MDESIGN7)이 없습니다!!"));
    EXPECT_EQ(rows(3), QStringList({"1:from3"}));
}

}  // namespace
}  // namespace kv::test
