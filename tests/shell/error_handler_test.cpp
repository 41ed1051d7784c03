#include "shell/error_handler.h"

#include <sqlite3.h>

#include <QFile>

#include "shell/db_open.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

TEST(ErrorBox, SixLinesWithTheirLabels)
{
    ErrorReport r;
    r.number = 1;
    r.message = QStringLiteral("파일이 없습니다");
    r.line = QStringLiteral("   USE GORAE IN 2 ORDER 거래처별   ");
    r.program = QStringLiteral("db_open");
    r.line_no = 57;
    EXPECT_EQ(error_box_text(r),
              QStringLiteral("이 상  번 호: 1\r이 상  내 용: 파일이 없습니다\r"
                             "발 생  라 인: USE GORAE IN 2 ORDER 거래처별\r"
                             "행   번   호: 57\r프로그램이름: db_open\r\r계속 하시겠습니까?"));
    // The failing line is cut to 40 bytes of code page 949, never in the middle of a letter.
    r.line = QStringLiteral("REPLACE 가나다라마바사아자차카타파하 WITH 1234567890");
    const QString third = error_box_text(r).split(QLatin1Char('\r'))[2];
    EXPECT_EQ(third, QStringLiteral("발 생  라 인: REPLACE 가나다라마바사아자차카타파하 WIT"));
    r.line = QStringLiteral("REPLACEX 가나다라마바사아자차카타파하거너");  // 41 bytes, the 40th inside 너
    EXPECT_EQ(error_box_text(r).split(QLatin1Char('\r'))[2],
              QStringLiteral("발 생  라 인: REPLACEX 가나다라마바사아자차카타파하거"));
}

TEST(ErrorBox, ProcedureNameOfTheCaller)
{
    const auto here = std::source_location::current();
    EXPECT_EQ(procedure_name(here), QStringLiteral("TestBody"));
}

using ErrorHandler = ShellFixture;

TEST_F(ErrorHandler, YesAbandonsTheStepAndGoesOn)
{
    msgs->push(Answer::Yes);
    QStringList done;
    const bool first = guarded(QStringLiteral("step one"), [&] {
        done << QStringLiteral("before");
        throw Error(QStringLiteral("실패"));
        done << QStringLiteral("after");  // never reached
    });
    const bool second = guarded(QStringLiteral("step two"), [&] { done << QStringLiteral("two"); });
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(done, (QStringList{QStringLiteral("before"), QStringLiteral("two")}));
    ASSERT_EQ(msgs->shown.size(), 1);
    const MessageRequest& box = msgs->shown[0];
    EXPECT_EQ(box.title, QStringLiteral("에러 발생"));
    EXPECT_TRUE(box.yes_no);
    EXPECT_EQ(box.default_answer, Answer::Yes);
    EXPECT_EQ(box.kind, BoxKind::Question);
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("이 상  번 호: %1").arg(kSignalledError));
    EXPECT_EQ(lines[1], QStringLiteral("이 상  내 용: 실패"));
    EXPECT_EQ(lines[2], QStringLiteral("발 생  라 인: step one"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("행   번   호: ")));
    EXPECT_EQ(lines[4], QStringLiteral("프로그램이름: TestBody"));
    EXPECT_EQ(ended, 0);
}

TEST_F(ErrorHandler, YesDuringStartupLeavesTheFailedAreaEmptyAndOpensTheRest)
{
    make_installation();
    // The mix-design database is gone: its opening and its twenty areas each fail.
    ASSERT_TRUE(QFile::remove(QDir(data()).filePath(QStringLiteral("KVQC_MDBF.db"))));
    Shell& s = make_shell();
    s.start();
    EXPECT_EQ(s.mdbf, nullptr);
    for (int n = 50; n <= 69; ++n) EXPECT_EQ(s.areas.area(n), nullptr) << n;
    for (int n : {2, 3, 4, 5, 6, 40, 72, 88}) EXPECT_NE(s.areas.area(n), nullptr) << n;
    int boxes = 0;
    for (const MessageRequest& m : msgs->shown) boxes += m.title == QStringLiteral("에러 발생");
    EXPECT_EQ(boxes, 21);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("OPEN DATABASE ..\\sever_data\\KVQC_MDBF")));
    // Without MDESIGN the map keeps what it had; the gravel slots are read all the same.
    EXPECT_EQ(s.g.chg1, Value(0));
    EXPECT_EQ(ended, 0);
}

TEST_F(ErrorHandler, NoClosesEverythingAndEnds)
{
    make_installation();
    ASSERT_TRUE(QFile::remove(QDir(data()).filePath(QStringLiteral("KVQC_KDBF.db"))));
    Shell& s = make_shell();
    msgs->push(Answer::No);
    EXPECT_THROW(s.start(), ProgramEnd);
    EXPECT_EQ(ended, 1);
    // Everything that was open is closed, nothing after the failing step was opened.
    for (int n : {2, 3, 4, 5, 6, 40, 50, 72, 88}) EXPECT_EQ(s.areas.area(n), nullptr) << n;
    EXPECT_EQ(s.sdbf, nullptr);
    EXPECT_EQ(msgs->shown.size(), 1);
}

// While another PC commits, a read that cannot start says which table and offers to try
// again; declining gives up the one step, with no error box and no end of the program.
TEST_F(ErrorHandler, AReadAnotherPcKeepsWaitingAsksAndNeverEndsTheWork)
{
    Shell& s = started();
    msgs->shown.clear();
    Database::set_lock_retries(5);
    Cursor gorae(s.sdbf, QStringLiteral("GORAE"), QStringLiteral("gorae_read"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(s.sdbf->path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The other PC's commit ends while the question is open; Yes reads again.
    msgs->while_open = [&](const MessageRequest&) {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    };
    msgs->push(Answer::Yes);
    EXPECT_TRUE(guarded(QStringLiteral("refresh"), [&] { gorae.refresh(); }));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].yes_no);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("'GORAE'"))) << msgs->shown[0].text.toStdString();
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("다시 읽을까요?")));

    // Still busy and No: the step is given up and said no more.
    msgs->shown.clear();
    msgs->while_open = {};
    msgs->push(Answer::No);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(guarded(QStringLiteral("refresh"), [&] { gorae.refresh(); }));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_NE(msgs->shown[0].title, QStringLiteral("에러 발생"));
    EXPECT_EQ(ended, 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NO_THROW(gorae.refresh());
    Database::set_lock_retries(1000);
}

TEST_F(ErrorHandler, OtherExceptionsReachTheSameBox)
{
    msgs->push(Answer::Yes);
    EXPECT_FALSE(guarded(QStringLiteral("std"), [] { throw std::runtime_error("bad"); }));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("이 상  내 용: bad")));
}

}  // namespace
}  // namespace kv::test
