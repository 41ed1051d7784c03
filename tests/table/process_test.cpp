// Two programs on one data folder: this test program runs itself a second time as the
// other PC (the disabled test below, chosen by environment variables).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <iostream>

#include "table_fixture.h"

namespace kv::test {
namespace {

QString env(const char* name) { return qEnvironmentVariable(name); }

void say(const std::string& line) { std::cout << "KV:" << line << std::endl; }

// The other program. Roles: hold-lock (takes the table lock, holds it KV_TABLE_HOLD_MS or
// until a line on stdin), change-row (sets HCGD of row KV_TABLE_ROW at once), exclusive
// (opens the table exclusively until a line on stdin), commit-loop (writes every row of
// BIG in one commit, again and again, until killed).
TEST(TableChild, DISABLED_Role)
{
    const QString role = env("KV_TABLE_ROLE");
    if (role.isEmpty()) GTEST_SKIP();
    Database::set_lock_retries(20);
    auto db = Database::open(env("KV_TABLE_DB"));
    if (role == "hold-lock") {
        Cursor c(db, "GRADE25", "g");
        ASSERT_TRUE(c.lock_table(0));
        say("locked");
        const int ms = env("KV_TABLE_HOLD_MS").toInt();
        if (ms > 0)
            QThread::msleep(ms);
        else {
            std::string line;
            std::getline(std::cin, line);
        }
        c.unlock();
        say("released");
    } else if (role == "change-row") {
        Cursor c(db, "GRADE25", "g");
        c.go_to(env("KV_TABLE_ROW").toInt());
        c.set("HCGD", env("KV_TABLE_VALUE").toDouble());
        say("done");
    } else if (role == "exclusive") {
        Cursor c(db, "GRADE25", "g", OpenMode::Exclusive);
        say("open");
        std::string line;
        std::getline(std::cin, line);
    } else if (role == "commit-loop") {
        Cursor c(db, "BIG", "big");
        c.set_buffering(Buffering::Table);
        for (int k = 1;; ++k) {
            for (c.go_top(); !c.eof(); c.skip()) {
                c.set("SLMP", k);
                c.set("NOTE", QStringLiteral("commit %1 with some text to make the rows longer").arg(k));
            }
            say("writing " + std::to_string(k));
            ASSERT_TRUE(c.commit_all());
            say("commit " + std::to_string(k));
        }
    }
}

class Processes : public TableTest {
protected:
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
        TableTest::TearDown();
    }

    void start(const QString& role, const QMap<QString, QString>& vars = {})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KV_TABLE_ROLE", role);
        e.insert("KV_TABLE_DB", db->path());
        for (auto it = vars.begin(); it != vars.end(); ++it) e.insert(it.key(), it.value());
        child.setProcessEnvironment(e);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=TableChild.DISABLED_Role"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }

    // Waits for a line "KV:<prefix>..." from the other program; returns its text.
    QString expect(const QString& prefix, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                if (line.startsWith("KV:" + prefix)) return line.mid(3);
            }
            if (child.state() == QProcess::NotRunning && !child.canReadLine()) break;
            child.waitForReadyRead(50);
        }
        ADD_FAILURE() << "no '" << prefix.toStdString() << "' from the other program";
        return {};
    }

    QProcess child;
};

TEST_F(Processes, TableLockHoldsOffTheOtherProgramAndTheRetriesWaitForIt)
{
    fill({{"A1", "", "1", 1}, {"A2", "", "1", 2}});
    start("hold-lock", {{"KV_TABLE_HOLD_MS", "400"}});
    expect("locked");
    QElapsedTimer t;
    t.start();
    Cursor c(db, "GRADE25", "g");
    EXPECT_FALSE(c.lock_table(5));  // the caller decides: nothing shown
    EXPECT_FALSE(c.is_locked());

    c.set_buffering(Buffering::Table);
    c.set("HCGD", 10);
    EXPECT_FALSE(c.commit_all());  // cannot write while the other holds the lock
    EXPECT_TRUE(c.has_changes());
    EXPECT_EQ(c.committed("HCGD").to_number(), 1.0);

    EXPECT_TRUE(c.lock_table(5000));  // retried until the other lets go
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_TRUE(c.commit_all());
    c.unlock();
    expect("released");
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(c.committed("HCGD").to_number(), 10.0);
}

TEST_F(Processes, UnbufferedWriteAgainstAHeldLockFailsWithAnError)
{
    fill({{"A1", "", "1", 1}});
    start("hold-lock");
    expect("locked");
    Cursor c(db, "GRADE25", "g");
    EXPECT_THROW(c.set("HCGD", 5), Error);
    EXPECT_EQ(c.committed("HCGD").to_number(), 1.0);
    child.write("release\n");
    expect("released");
    c.set("HCGD", 5);
    EXPECT_EQ(c.committed("HCGD").to_number(), 5.0);
}

TEST_F(Processes, CommitConflictWithAnotherProgram)
{
    fill({{"A1", "", "1", 1}, {"A2", "", "1", 2}});
    Cursor c(db, "GRADE25", "g");
    c.set_buffering(Buffering::Table);
    c.go_to(1);
    c.set("HCGD", 11);
    c.go_to(2);
    c.set("HCGD", 22);
    start("change-row", {{"KV_TABLE_ROW", "2"}, {"KV_TABLE_VALUE", "77"}});
    expect("done");
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_FALSE(c.commit_all());
    c.go_to(1);
    EXPECT_EQ(c.committed("HCGD").to_number(), 11.0);
    c.go_to(2);
    EXPECT_EQ(c.committed("HCGD").to_number(), 77.0);
    EXPECT_EQ(c.get("HCGD").to_number(), 22.0);  // still buffered, for the next commit
}

TEST_F(Processes, ExclusiveOpenKeepsTheOtherProgramOut)
{
    fill({{"A1", "", "1", 1}});
    start("exclusive");
    expect("open");
    EXPECT_THROW(Cursor(db, "GRADE25", "g"), Error);
    child.write("quit\n");
    EXPECT_TRUE(child.waitForFinished(10000));
    Cursor c(db, "GRADE25", "g");
    // And the other way round: a shared open here stops an exclusive one there, and a pack.
    auto db2 = Database::open(db->path());
    EXPECT_THROW(Cursor(db2, "GRADE25", "g", OpenMode::Exclusive), Error);
    Cursor other(db2, "GRADE25", "g");
    EXPECT_THROW(other.pack(), Error);
    EXPECT_THROW(other.zap(), Error);
    EXPECT_EQ(c.reccount(), 1);
}

TEST_F(Processes, ProgramKilledInTheMiddleOfACommitLeavesAllOrNothing)
{
    db->ensure(TableDef{"BIG", {{"DOCUNO", 'C', 10, 0}, {"SLMP", 'N', 6, 0}, {"NOTE", 'C', 60, 0}}});
    {
        Cursor c(db, "BIG", "big");
        c.set_buffering(Buffering::Table);
        for (int i = 0; i < 8000; ++i) {
            c.append_blank();
            c.set("DOCUNO", QString::number(i));
        }
        ASSERT_TRUE(c.commit_all());
    }
    const QString journal = db->path() + "-journal";
    int caught = 0;
    for (int attempt = 0; attempt < 6 && caught < 2; ++attempt) {
        start("commit-loop");
        expect(attempt % 2 ? "writing 2" : "writing 1");
        // The kill waits for the commit's journal rather than for a time, so it lands inside
        // the commit however fast this build runs (an instrumented one is many times slower);
        // each attempt waits a little longer into the write.
        QElapsedTimer wait;
        wait.start();
        while (QFileInfo(journal).size() == 0 && wait.elapsed() < 10000) QThread::usleep(200);
        QThread::usleep(500 * attempt);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        // A journal left behind means the kill came inside a commit.
        if (QFileInfo(journal).size() > 0) ++caught;
        auto fresh = Database::open(db->path());
        auto q =
            Query::select(fresh,
                          "SELECT count(DISTINCT SLMP) AS K, count(*) AS N, min(NOTE) AS A, max(NOTE) AS B "
                          "FROM BIG",
                          {}, "q");
        EXPECT_EQ(q->get("K").to_number(), 1.0) << "a commit was cut in half";
        EXPECT_EQ(q->get("N").to_number(), 8000.0);
        EXPECT_EQ(q->get("A"), q->get("B"));
    }
    EXPECT_GE(caught, 1) << "no kill landed inside a commit";
}

}  // namespace
}  // namespace kv::test
