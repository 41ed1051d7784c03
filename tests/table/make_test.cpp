// A new file made whole under another name and renamed into place (Database::make) holds
// what one made in place, commit after commit, holds; a maker's leftovers are made again,
// and a file that is there already is never replaced.
#include <QDir>
#include <QFile>
#include <atomic>

#include "base/parallel.h"
#include "file_bytes.h"
#include "sqlite_dump.h"
#include "table_fixture.h"

namespace kv::test {
namespace {

using Fill = std::function<void(const std::shared_ptr<Database>&)>;

// Two tables: one with an index and a searched field (whose index of pieces comes with the
// first rows), and one that stays empty.
QList<TableDef> defs()
{
    TableDef grade = doc_def();
    grade.indexes = {{"DOCUNO"}, {"MSX", "HCGD"}};
    grade.searched = {"NAP"};
    return {grade, TableDef{"SEO", {{"SEO", 'C', 15, 0}, {"NO1", 'N', 1, 0}, {"PRTENV", 'M', 10, 0}}}};
}

void first_rows(const std::shared_ptr<Database>& db)
{
    Cursor c(db, "GRADE25", "grade25", OpenMode::Exclusive);
    c.set_buffering(Buffering::None);
    for (int i = 1; i <= 3; ++i) {
        c.append_blank();
        c.gather({Value(QString::number(i)), Value("A"), Value("한국건설 현장"), Value(QDate(2024, 3, i)),
                  Value("0" + QString::number(i)), Value(21.05 * i), Value(150), Value(1)});
    }
}

// As a file was made before: opened (its catalog a commit of its own), its tables made by a
// second commit, its first rows written by a third.
void make_in_place(const QString& path, const Fill& fill)
{
    std::shared_ptr<Database> db = Database::open(path, true);
    db->ensure(defs());
    DatabaseTransaction tx(*db);
    fill(db);
    tx.commit();
}

class Make : public TableTest {
protected:
    QString reference()
    {
        make_in_place(path("in_place.db"), first_rows);
        return sqlite_dump(path("in_place.db"));
    }
};

TEST_F(Make, AFileMadeWholeHoldsWhatOneMadeInPlaceHolds)
{
    ASSERT_TRUE(Database::make(path("whole.db"), defs(), first_rows));
    EXPECT_EQ(sqlite_dump(path("whole.db")), reference());
    EXPECT_FALSE(QFileInfo::exists(path("whole.db-making")));
    EXPECT_FALSE(QFileInfo::exists(path("whole.db-journal")));
    // And it opens as any file does, its searched field served by its index of pieces.
    std::shared_ptr<Database> whole = Database::open(path("whole.db"));
    const Condition found = whole->containing("GRADE25", "NAP", "건설 현");
    auto q = Query::select(whole, "SELECT count(*) AS N FROM GRADE25 WHERE " + found.sql, found.params, "q");
    EXPECT_EQ(q->get("N").to_number(), 3.0);
}

TEST_F(Make, WhatAStoppedMakerLeftIsMadeAgain)
{
    // A maker stopped half way leaves its file under the other name, never under the name.
    write(path("whole.db-making"), QByteArray("SQLite format 3\0half a page", 27));
    ASSERT_TRUE(Database::make(path("whole.db"), defs(), first_rows));
    EXPECT_EQ(sqlite_dump(path("whole.db")), reference());
    EXPECT_FALSE(QFileInfo::exists(path("whole.db-making")));

    // A fill that fails leaves nothing under either name.
    EXPECT_THROW(Database::make(path("failed.db"), defs(),
                                [](const std::shared_ptr<Database>&) { throw Error("stopped"); }),
                 Error);
    EXPECT_FALSE(QFileInfo::exists(path("failed.db")));
    EXPECT_FALSE(QFileInfo::exists(path("failed.db-making")));
}

TEST_F(Make, AFileThereAlreadyIsNeverReplaced)
{
    make_in_place(path("there.db"), first_rows);
    {
        Cursor c(Database::open(path("there.db")), "SEO", "seo");
        c.set_buffering(Buffering::None);
        c.append_blank();
        c.set("SEO", "a user's row");
    }
    const QByteArray before = read(path("there.db"));
    EXPECT_FALSE(Database::make(path("there.db"), defs(), first_rows));
    EXPECT_EQ(read(path("there.db")), before);

    // Set-ups of one folder at the same time: one of them makes the file, once; the others
    // wait for it and find it there.
    Database::set_lock_retries(5000);
    std::atomic<int> made{0};
    std::vector<std::function<void()>> makers(6, [&] {
        if (Database::make(path("raced.db"), defs(), first_rows)) ++made;
    });
    run_all(makers, 6);
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(sqlite_dump(path("raced.db")), reference());
}

}  // namespace
}  // namespace kv::test
