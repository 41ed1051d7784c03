#include <sqlite3.h>

#include <cmath>

#include "sqlite_dump.h"
#include "table_fixture.h"

namespace kv::test {
namespace {

using Queries = TableTest;

TEST_F(Queries, SelectWithBoundParametersHidesDeletedRows)
{
    fill({{"2024031501", "대한건설", "1", 24},
          {"2024031502", "Abc건설", "1", 21},
          {"2024041501", "abc", "2", 18},
          {"2024031503", "삭제", "1", 30}});
    {
        Cursor c(db, "GRADE25", "g");
        c.go_to(4);
        c.delete_row();
    }
    // Case-sensitive "contains" through instr; LIKE would also take "abc".
    auto q = Query::select(db, "SELECT DOCUNO, NAP FROM GRADE25 WHERE instr(NAP, ?) > 0 ORDER BY DOCUNO",
                           {"Abc"}, "di_finame");
    EXPECT_EQ(q->alias(), "di_finame");
    ASSERT_EQ(q->reccount(), 1);
    EXPECT_EQ(trimmed(q->get("NAP")), "Abc건설");
    // The structure comes from the source fields.
    EXPECT_EQ(q->structure().field(1).width, 10);
    EXPECT_EQ(q->structure().field(2).type, 'C');
    EXPECT_EQ(q->get("DOCUNO").to_text(), "2024031502");

    q = Query::select(db, "SELECT DOCUNO FROM GRADE25 WHERE instr(DOCUNO, ?) > 0 ORDER BY DOCUNO", {"0315"},
                      "q");
    EXPECT_EQ(q->reccount(), 2);  // the deleted row is not seen

    // A value that looks like SQL stays a value.
    q = Query::select(db, "SELECT * FROM GRADE25 WHERE NAP = ?", {"x' OR '1'='1"}, "q");
    EXPECT_EQ(q->reccount(), 0);
    EXPECT_TRUE(q->eof());
    q = Query::select(db, "SELECT * FROM GRADE25 ORDER BY DOCUNO", {}, "q");
    EXPECT_EQ(q->structure().names(), db->structure("GRADE25").names());  // only the table's fields
}

TEST_F(Queries, AggregatesDistinctAndPopulationStandardDeviation)
{
    fill({{"1", "가", "1", 2},
          {"2", "나", "1", 4},
          {"3", "나", "1", 4},
          {"4", "다", "2", 4},
          {"5", "다", "2", 5},
          {"6", "라", "2", 5},
          {"7", "라", "2", 7},
          {"8", "마", "2", 9}});
    auto q =
        Query::select(db, "SELECT avg(HCGD) AS A, stdev_pop(HCGD) AS S, count(*) AS N FROM GRADE25", {}, "q");
    EXPECT_DOUBLE_EQ(q->get("A").to_number(), 5.0);
    EXPECT_DOUBLE_EQ(q->get("S").to_number(), 2.0);  // divisor n
    EXPECT_EQ(q->get("N").to_number(), 8.0);
    EXPECT_EQ(q->structure().field(1).type, 'N');

    q = Query::select(db, "SELECT DISTINCT NAP FROM GRADE25 ORDER BY NAP DESC", {}, "q");
    QStringList names;
    for (q->go_top(); !q->eof(); q->skip()) names << trimmed(q->get("NAP"));
    EXPECT_EQ(names, QStringList({"마", "라", "다", "나", "가"}));
    q = Query::select(db, "SELECT stdev_pop(HCGD) AS S FROM GRADE25 WHERE MSX = ?", {"9"}, "q");
    EXPECT_TRUE(q->get("S").is_null());
}

TEST_F(Queries, GroupLastTakesTheLastRowOfEachGroupInTheGivenOrder)
{
    db->ensure(TableDef{"GUBUN",
                        {{"SCODE", 'C', 4, 0},
                         {"SNO", 'N', 4, 0},
                         {"TIME", 'C', 5, 0},
                         {"M3", 'N', 6, 2},
                         {"TYPE", 'C', 12, 0}}});
    {
        Cursor c(db, "GUBUN", "g");
        const QList<QList<Value>> rows = {{"0002", 1, "09:10", 6.0, "25-24-150"},
                                          {"0001", 1, "10:30", 3.5, "B"},
                                          {"0001", 1, "08:00", 2.25, "A"},
                                          {"0002", 1, "07:00", 1.0, "X"},
                                          {"0001", 2, "11:00", 1.0, "C"}};
        for (const auto& r : rows) {
            c.append_blank();
            c.gather(r);
        }
    }
    auto g =
        Query::group_last(db, "SELECT * FROM GUBUN ORDER BY TIME", {}, {"SCODE", "SNO"}, {"M3"}, "gubun2");
    ASSERT_EQ(g->reccount(), 3);
    g->go_top();
    EXPECT_EQ(trimmed(g->get("SCODE")), "0001");
    EXPECT_EQ(g->get("SNO").to_number(), 1.0);
    EXPECT_DOUBLE_EQ(g->get("M3").to_number(), 5.75);
    EXPECT_EQ(trimmed(g->get("TIME")), "10:30");  // the last in time order
    EXPECT_EQ(trimmed(g->get("TYPE")), "B");
    g->skip();
    EXPECT_EQ(g->get("SNO").to_number(), 2.0);
    g->skip();
    EXPECT_EQ(trimmed(g->get("SCODE")), "0002");
    EXPECT_EQ(trimmed(g->get("TYPE")), "25-24-150");
    EXPECT_THROW(Query::group_last(db, "SELECT * FROM GUBUN", {}, {"NOPE"}, {}, "x"), Error);
}

TEST_F(Queries, KoreanTableAndFieldNames)
{
    db->ensure(TableDef{"자료", {{"혼화제", 'C', 20, 0}, {"K강도", 'N', 5, 1}}});
    {
        Cursor c(db, "자료", "자료");
        c.append_blank();
        c.set("혼화제", "감수제");
        c.set("K강도", 24.25);
    }
    auto q = Query::select(db, "SELECT 혼화제, K강도 FROM 자료 WHERE 혼화제 = ?", {"감수제"}, "q");
    ASSERT_EQ(q->reccount(), 1);
    EXPECT_EQ(q->get("K강도").to_number(), 24.3);
    EXPECT_EQ(q->structure().field(1).name, "혼화제");
}

// "Contains" through a table's index of pieces gives what instr() gives reading every row:
// through every kind of write, by this connection or another, a pack, a rollback, texts
// too short for the index and texts that look like its query syntax; an older file that
// lacks the index gets it, filled from its rows, when it is completed.
TEST_F(Queries, ContainsThroughTheIndexOfPiecesFindsWhatInstrFinds)
{
    fill({{"2024031501", "가", "1", 1},
          {"2024031502", "나", "1", 1},
          {"2024041501", "다", "1", 1},
          {"AB\"C*D", "라", "1", 1},
          {"가나다라", "마", "1", 1}});
    TableDef searched = doc_def();
    searched.searched = {"DOCUNO"};
    db->ensure(searched);  // the older file: its rows are indexed as it is completed
    auto found = [&](const QString& text, bool by_index) {
        const Condition c = by_index ? db->containing("GRADE25", "DOCUNO", text)
                                     : Condition{"instr(DOCUNO, ?) > 0", {Value(text)}};
        QStringList out;
        auto q = Query::select(db, "SELECT DOCUNO FROM GRADE25 WHERE " + c.sql + " ORDER BY DOCUNO", c.params,
                               "q");
        for (q->go_top(); !q->eof(); q->skip()) out << q->get("DOCUNO").to_text();
        return out.join(',');
    };
    const QStringList texts = {"0315", "031", "315",    "2024", "15", "5",    "AB\"C",       "\"C*",
                               "C*D",  "*",   "나다라", "가나", "OR", "NEAR", "20240315010", "x"};
    auto same = [&](const char* when) {
        for (const QString& t : texts)
            EXPECT_EQ(found(t, true), found(t, false)) << when << ": " << t.toStdString();
    };
    EXPECT_TRUE(db->containing("GRADE25", "DOCUNO", "0315").sql.contains("MATCH"));
    EXPECT_FALSE(db->containing("GRADE25", "DOCUNO", "15").sql.contains("MATCH"));
    EXPECT_FALSE(db->containing("GRADE25", "NAP", "가나다").sql.contains("MATCH"));
    EXPECT_EQ(found("0315", true), "2024031501,2024031502");
    same("as filled");
    {
        Cursor c(db, "GRADE25", "g");
        c.go_to(1);
        c.set("DOCUNO", "2024051501");  // renumbered
        c.go_to(2);
        c.delete_row();
        c.append_blank();
        c.set("DOCUNO", "2024031503");
    }
    same("after writes");
    {
        auto db2 = Database::open(db->path());  // another PC
        Cursor o(db2, "GRADE25", "theirs");
        o.append_blank();
        o.set("DOCUNO", "2024031504");
        o.go_to(3);
        o.set("DOCUNO", "2024031505");
    }
    same("after another PC's writes");
    {
        Cursor c(db, "GRADE25", "g");
        c.pack();
    }
    same("after a pack");
    {
        DatabaseTransaction tx(*db);
        Cursor c(db, "GRADE25", "g");
        c.append_blank();
        c.set("DOCUNO", "2024031599");
        EXPECT_TRUE(found("031599", true).contains("2024031599"));
    }
    same("after a rollback");
    EXPECT_EQ(found("0315", true), "2024031503,2024031504,2024031505");

    // A table made empty gets its index with its first rows, which it then holds.
    TableDef fresh = doc_def("NEWDOC");
    fresh.searched = {"DOCUNO"};
    db->ensure(fresh);
    EXPECT_FALSE(db->containing("NEWDOC", "DOCUNO", "0315").sql.contains("MATCH"));
    {
        Cursor c(db, "NEWDOC", "n");
        c.append_blank();
        c.set("DOCUNO", "2024031501");
    }
    const Condition c = db->containing("NEWDOC", "DOCUNO", "0315");
    EXPECT_TRUE(c.sql.contains("MATCH"));
    auto q = Query::select(db, "SELECT DOCUNO FROM NEWDOC WHERE " + c.sql, c.params, "q");
    EXPECT_EQ(q->reccount(), 1);
}

// A file complete but for indexes of pieces that wait for their tables' first rows is
// marked so, and a later completion trusts the mark without checking the file again, but
// for the tables that wait: rows written there by a program that knew nothing of the
// index get it at the next completion, and rows written after that completion get it with
// them. A file so complete from before such marks is marked at its next completion.
TEST_F(Queries, AFileWhoseIndexesWaitForRowsIsMarkedAndItsWaitingTablesLookedAt)
{
    TableDef waits = doc_def("WAITS");
    waits.searched = {"DOCUNO"};
    // The file's user version, read or set past the program's own connections.
    const auto version = [&](const char* set = nullptr) {
        return sqlite_pragma(db->path(), "user_version", set ? QString::fromLatin1(set) : QString());
    };
    const auto by_index = [](const std::shared_ptr<Database>& d) {
        return d->containing("WAITS", "DOCUNO", "0315").sql.contains("MATCH");
    };
    const auto append = [](const std::shared_ptr<Database>& d) {
        Cursor c(d, "WAITS", "w");
        c.append_blank();
        c.set("DOCUNO", "2024031501");
    };
    db->ensure(waits);
    const qint64 marked = version();
    EXPECT_NE(marked, 0);

    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "rows after a completion" : "rows by a program that did not know");
        std::shared_ptr<Database> d = Database::open(db->path());
        if (told) {
            d->ensure(waits);
            EXPECT_EQ(version(), marked);
        }
        append(d);
        EXPECT_EQ(by_index(d), told);
        d = Database::open(db->path());
        d->ensure(waits);
        EXPECT_TRUE(by_index(d));
        const Condition in = d->containing("WAITS", "DOCUNO", "0315");
        EXPECT_EQ(Query::select(d, "SELECT DOCUNO FROM WAITS WHERE " + in.sql, in.params, "q")->reccount(),
                  1);
        // Emptied again for the next case.
        Cursor c(d, "WAITS", "w");
        c.zap();
        d->drop_table("WAITS");
        d->ensure(waits);
        EXPECT_EQ(version(), marked);
    }

    // Complete from before the marks: marked at the next completion.
    ASSERT_EQ(version("PRAGMA user_version=0"), 0);
    Database::open(db->path())->ensure(waits);
    EXPECT_EQ(version(), marked);
}

TEST_F(Queries, OnlyOneSelectWithMatchingParameters)
{
    // Asked twice: a statement refused once is never kept to be taken without its checks.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(Query::select(db, "DELETE FROM GRADE25", {}, "q"), Error);
        EXPECT_THROW(Query::select(db, "SELECT 1; DELETE FROM GRADE25", {}, "q"), Error);
        EXPECT_THROW(Query::select(db, "SELECT * FROM GRADE25 WHERE NAP = ?", {}, "q"), Error);
        EXPECT_THROW(Query::select(db, "SELECT * FROM NOSUCH", {}, "q"), Error);
        EXPECT_NO_THROW(Query::select(db, "SELECT * FROM GRADE25;", {}, "q"));
    }
    // A query kept from an earlier run takes its new parameters and sees rows written since,
    // and still refuses a wrong number of them.
    const QString sql = QStringLiteral("SELECT DOCUNO FROM GRADE25 WHERE NAP = ? ORDER BY DOCUNO");
    fill({{"2024031501", "가", "1", 24}, {"2024031502", "나", "1", 21}});
    EXPECT_EQ(Query::select(db, sql, {"가"}, "q")->reccount(), 1);
    fill({{"2024031503", "가", "1", 20}});
    auto q = Query::select(db, sql, {"가"}, "q");
    ASSERT_EQ(q->reccount(), 2);
    q->go_to(2);
    EXPECT_EQ(q->get("DOCUNO").to_text(), "2024031503");
    EXPECT_EQ(Query::select(db, sql, {"나"}, "q")->reccount(), 1);
    EXPECT_THROW(Query::select(db, sql, {}, "q"), Error);
    EXPECT_EQ(Query::select(db, sql, {"가"}, "q")->reccount(), 2);
}

}  // namespace
}  // namespace kv::test
