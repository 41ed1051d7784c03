#include "table/record_runs.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "table/sqlite_storage.h"
#include "table/table_fixture.h"

namespace kv::test {
namespace {

// A production-like table: a date and numbers that do not add up exactly (0.1 ...).
TableDef runs_def()
{
    return {QStringLiteral("RUNS"),
            {{"TDATE", 'D', 8, 0}, {"A", 'N', 12, 2}, {"B", 'N', 12, 2}},
            {{QStringLiteral("TDATE")}}};
}

class Runs : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db->ensure(runs_def());
        DatabaseTransaction tx(*db);
        {
            Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("fill"));
            for (int i = 0; i < 300; ++i) {
                c.append_blank();
                c.set("TDATE", Value(QDate(2024, 1, 1).addDays(i / 3)));
                c.set("A", 0.1 * (i % 7) + 0.01 * i);
                c.set("B", i % 5 == 0 ? Value() : Value(1.1 * i));
            }
        }
        tx.commit();
    }

    // The sums as one walk of the rows adds them, from record `from` to before `to`.
    std::vector<double> walked(int from, int to)
    {
        std::vector<double> s(2, 0.0);
        Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("walk"));
        c.visit(0, false, [&](const Cursor& r) {
            if (r.recno() >= from && r.recno() < to) {
                s[0] += r.get("A").to_number();
                s[1] += r.get("B").to_number();
            }
            return true;
        });
        return s;
    }

    // Each run read through `runs` is that of one walk, to the last bit.
    void expect_walked(RecordRuns& r, const std::shared_ptr<Database>& through)
    {
        Cursor c(through, QStringLiteral("RUNS"), QStringLiteral("runs"));
        ASSERT_TRUE(RecordRuns::serves(c));
        const std::pair<int, int> ranges[] = {{1, 1},   {1, 2},   {1, 64},   {1, 65},   {1, 66},
                                              {1, 200}, {1, 301}, {5, 150},  {65, 301}, {100, 101},
                                              {7, 299}, {1, 999}, {250, 301}};
        r.begin(c);
        for (auto [from, to] : ranges) EXPECT_EQ(r.sums(from, to), walked(from, to)) << from << "-" << to;
        r.finish();
    }

    // Rows read for the sums of the run from the first record to the last, in a reading of its own.
    int rows_for_all(RecordRuns& r)
    {
        Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("runs"));
        r.begin(c);
        EXPECT_EQ(r.sums(1, 301), walked(1, 301));
        r.finish();
        return r.rows_read();
    }

    void change(const std::shared_ptr<Database>& through, int recno, double a)
    {
        Cursor c(through, QStringLiteral("RUNS"), QStringLiteral("change"));
        c.go_to(recno);
        c.set("A", a);
    }

    RecordRuns runs{QStringLiteral("test"), {QStringLiteral("A"), QStringLiteral("B")}};
};

TEST_F(Runs, SumsAreThoseOfOneWalkAndAreKeptForTheNextReading)
{
    expect_walked(runs, db);
    // Kept beside the table: a reading of another program run reads the last stretch only.
    RecordRuns again{QStringLiteral("test"), {QStringLiteral("A"), QStringLiteral("B")}};
    EXPECT_LT(rows_for_all(again), 64);
    EXPECT_GT(again.sums_taken(), 0);
    expect_walked(again, db);
    // Other fields are other sums.
    RecordRuns other{QStringLiteral("test"), {QStringLiteral("B"), QStringLiteral("A")}};
    Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("runs"));
    other.begin(c);
    other.sums(1, 301);
    other.finish();
    EXPECT_EQ(other.sums_taken(), 0);
}

TEST_F(Runs, RowsWrittenSinceByAnyConnectionAreReadAgain)
{
    expect_walked(runs, db);
    // Another PC changes a row, deletes one and appends one.
    auto theirs = Database::open(path("KVQC_KDBF.kvdb"), false);
    change(theirs, 100, 77.77);
    {
        Cursor c(theirs, QStringLiteral("RUNS"), QStringLiteral("theirs"));
        c.go_to(20);
        c.delete_row();
        c.append_blank();
        c.set("A", 0.3);
    }
    expect_walked(runs, db);
    {
        Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("runs"));
        runs.begin(c);
        EXPECT_EQ(runs.sums(1, 302), walked(1, 302));
        runs.finish();
    }
    // This connection's own writes too, with the sums up to the row changed still taken.
    change(db, 290, 1.23);
    EXPECT_LT(rows_for_all(runs), 64);
    change(db, 3, 4.56);
    EXPECT_GT(rows_for_all(runs), 290);
}

TEST_F(Runs, PackAndZapTakeNoSumKept)
{
    expect_walked(runs, db);
    {
        Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("pack"));
        c.go_to(10);
        c.delete_row();
        c.pack();
    }
    // Every record from 10 on moved: nothing kept holds.
    EXPECT_GT(rows_for_all(runs), 290);
    EXPECT_EQ(runs.sums_taken(), 0);
    expect_walked(runs, db);
    {
        Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("zap"));
        c.zap();
        for (int i = 0; i < 70; ++i) {
            c.append_blank();
            c.set("A", 0.7);
        }
    }
    EXPECT_EQ(rows_for_all(runs), 70);
    EXPECT_EQ(runs.sums_taken(), 0);
    expect_walked(runs, db);
}

// Sums kept that are damaged, or marked as of an older state of the table than they hold,
// are never taken as they are.
TEST_F(Runs, DamagedOrStaleSumsAreWorkedOutAgain)
{
    expect_walked(runs, db);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path("KVQC_KDBF.kvdb").toUtf8().constData(), &raw), SQLITE_OK);
    // A byte of every kept sum changed: each one fails its check.
    ASSERT_EQ(
        sqlite3_exec(raw, "UPDATE _kv_notes SET data = randomblob(length(data))", nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_GT(rows_for_all(runs), 290);
    expect_walked(runs, db);
    EXPECT_LT(rows_for_all(runs), 64);  // worked out again and kept

    // Behind the table: the history names the row written since, and the sums after it are
    // not taken.
    change(db, 50, 9.99);
    expect_walked(runs, db);
    // Marked as of a later write than the table has seen: a history that went back.
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE _kv_note_marks SET seq = seq + 5", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_GT(rows_for_all(runs), 290);
    EXPECT_EQ(runs.sums_taken(), 0);
    sqlite3_close(raw);
}

// The program ended while it kept its sums: the file holds the sums and the mark of before,
// which the next reading finds behind the table, never sums marked as of rows they do not hold.
TEST_F(Runs, AProgramEndedWhileKeepingItsSumsLeavesThemStale)
{
    expect_walked(runs, db);
    change(db, 200, 3.33);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another program run, ended in the middle of keeping the sums.
        auto mine = Database::open(path("KVQC_KDBF.kvdb"), false);
        dynamic_cast<SqliteStorage&>(mine->storage()).set_note_hook([] { _exit(0); });
        RecordRuns theirs{QStringLiteral("test"), {QStringLiteral("A"), QStringLiteral("B")}};
        Cursor c(mine, QStringLiteral("RUNS"), QStringLiteral("runs"));
        theirs.begin(c);
        theirs.sums(1, 301);
        theirs.finish();
        _exit(1);  // the hook was not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The sums that end after row 200 are not taken; the one up to record 193 still is.
    RecordRuns again{QStringLiteral("test"), {QStringLiteral("A"), QStringLiteral("B")}};
    EXPECT_EQ(rows_for_all(again), 300 - 192);
    EXPECT_EQ(again.sums_taken(), 1);
    expect_walked(again, db);
}

TEST_F(Runs, SearchesFindTheRowsByTheirDates)
{
    Cursor c(db, QStringLiteral("RUNS"), QStringLiteral("runs"));
    runs.begin(c);
    const QList<Value> day{Value(QStringLiteral("2024-01-05"))};
    EXPECT_EQ(runs.first_where(QStringLiteral("TDATE = ?1"), day), 13);
    EXPECT_EQ(runs.last_where(QStringLiteral("TDATE = ?1"), day), 15);
    EXPECT_EQ(runs.next_where(13, QStringLiteral("TDATE <> ?1"), day), 16);
    EXPECT_EQ(runs.first_where(QStringLiteral("TDATE > '2030-01-01'"), {}), 0);
    EXPECT_EQ(runs.max_where(QStringLiteral("TDATE"), QStringLiteral("TDATE < ?1"), day).to_date(),
              QDate(2024, 1, 4));
    EXPECT_TRUE(
        runs.max_where(QStringLiteral("TDATE"), QStringLiteral("TDATE < '2000-01-01'"), {}).is_null());
    EXPECT_EQ(runs.records(13, 17), (std::vector<int>{13, 14, 15, 16}));
    runs.finish();
    // A cursor in another order, or holding rows changed, is not served.
    c.set_buffering(Buffering::Table);
    c.go_to(3);
    c.set("A", 1.0);
    EXPECT_FALSE(RecordRuns::serves(c));
    c.revert_all();
}

}  // namespace
}  // namespace kv::test
