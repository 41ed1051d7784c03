/*
 * Checks what callers are told when an open or a field name is wrong, and how numbered work areas
 * hold cursors. The error tests pass each bad call to error_of and look for the offending name in
 * the message. The area tests open cursors in a WorkAreas, follow which area is selected under
 * which alias, and tie a child cursor to its parent's moves.
 */
#include <sqlite3.h>

#include <QFile>

#include "table_fixture.h"

namespace kv::test {
namespace {

using Errors = TableTest;
using Areas = TableTest;

// The message of the error `fn` throws.
template <typename Fn>
QString error_of(Fn fn)
{
    // Only Error is caught, so another exception type escapes and fails the test. The text
    // returned when nothing is thrown contains none of the names looked for, so a missing error
    // fails the check too.
    try {
        fn();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

TEST_F(Errors, EachBadInputNamesTheFileTableOrField)
{
    fill({{"A1", "", "1", 0}});
    Cursor c(db, "GRADE25", "grade25");
    EXPECT_TRUE(error_of([&] { c.get("NOFIELD"); }).contains("NOFIELD"));
    EXPECT_TRUE(error_of([&] { c.set("혼화제X", 1); }).contains("혼화제X"));
    EXPECT_TRUE(error_of([&] { c.committed("NOFIELD"); }).contains("NOFIELD"));
    EXPECT_TRUE(error_of([&] { Cursor x(db, "NOTABLE", "x"); }).contains("NOTABLE"));
    EXPECT_TRUE(error_of([&] { db->structure("NOTABLE"); }).contains("NOTABLE"));

    const QString missing = path("MISSING.kvdb");
    EXPECT_TRUE(error_of([&] { Database::open(missing); }).contains(missing));
    EXPECT_FALSE(QFile::exists(missing));  // nothing made by a failed open

    const QString garbage = path("GARBAGE.kvdb");
    QFile g(garbage);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes to disk, so the open below meets the full 4096.
    g.close();
    EXPECT_TRUE(error_of([&] { Database::open(garbage); }).contains(garbage));
    QFile back(garbage);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(4096, 'x'));  // left as it was

    EXPECT_TRUE(error_of([&] { Database::open(dir.path()); }).contains(dir.path()));
}

TEST_F(Errors, SqliteFileOfAnotherProgramIsNotATableFile)
{
    const QString foreign = path("FOREIGN.db");
    sqlite3* raw = nullptr;
    // This is a valid SQLite file, so being readable by SQLite is not enough for the open to
    // accept it.
    ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_TRUE(error_of([&] { Database::open(foreign); }).contains(foreign));
}

TEST_F(Areas, NumberedAreasAliasesAndSelection)
{
    fill({{"A1", "", "1", 0}, {"A2", "", "1", 0}});
    WorkAreas wa;
    EXPECT_EQ(wa.lowest_free(), 1);
    Cursor& doc = wa.use(1, db, "GRADE25", "GRADE25");
    EXPECT_EQ(wa.selected(), 1);
    // Area 0 asks for the lowest free one, here 2, and opening also selects it.
    Cursor& again = wa.use(0, db, "GRADE25", "second");  // the same table again, other alias
    EXPECT_EQ(wa.area_of("SECOND"), 2);
    EXPECT_EQ(wa.selected(), 2);
    EXPECT_EQ(&again, wa.current());
    wa.select("grade25");
    EXPECT_EQ(wa.current(), &doc);
    EXPECT_THROW(wa.select("nobody"), Error);
    EXPECT_THROW(wa.use(5, db, "GRADE25", "second"), Error);  // the alias is taken elsewhere
    db->ensure(TableDef{"PAN", {{"A", 'C', 1, 0}}});
    EXPECT_EQ(wa.use(7, db, "PAN").alias(), "pan");  // no alias: the table name in lower case
    wa.close(7);

    // Opening into an occupied area closes what it held; a filter left there stays.
    doc.set_filter([](const Cursor& r) { return text_begins(r.get("DOCUNO").to_text(), "A2"); });
    doc.go_top();
    EXPECT_EQ(wa.alias("grade25")->recno(), 2);
    wa.use(2, db, "GRADE25", "third");
    // Areas count from 1, which leaves 0 to mean that no area has the alias.
    EXPECT_EQ(wa.area_of("second"), 0);
    EXPECT_EQ(wa.area_of("third"), 2);

    wa.put(20, Query::select(db, "SELECT * FROM GRADE25", {}, "di_finame"));
    // Unlike use, which throws on an alias taken in another area, put empties the area that had
    // it.
    wa.put(21, Query::select(db, "SELECT * FROM GRADE25", {}, "di_finame"));  // replaces the older one
    EXPECT_EQ(wa.area_of("di_finame"), 21);
    EXPECT_EQ(wa.area(20), nullptr);
    wa.close_all();
    EXPECT_EQ(wa.current(), nullptr);
}

TEST_F(Areas, RelationMovesTheChildToItsFirstMatchOrItsEnd)
{
    db->ensure(TableDef{"GORAE", {{"CODE", 'C', 4, 0}, {"GONAME", 'C', 20, 0}}});
    {
        Cursor g(db, "GORAE", "gorae");
        for (const auto& [code, name] : QList<std::pair<QString, QString>>{{"0002", "나"}, {"0001", "가"}}) {
            g.append_blank();
            g.set("CODE", code);
            g.set("GONAME", name);
        }
    }
    fill({{"D1", "0001", "1", 0}, {"D2", "0009", "1", 0}, {"D3", "0002", "1", 0}});
    WorkAreas wa;
    Cursor& doc = wa.use(1, db, "GRADE25", "grade25");
    Cursor& gorae = wa.use(2, db, "GORAE", "gorae");
    gorae.define_order("코드별", [](const Cursor& r) { return r.get("CODE").to_text(); });
    gorae.set_order("코드별");
    // Setting the relation moves the child at once: the parent stands on D1, whose key 0001 finds
    // the second record appended above.
    wa.set_relation(1, 2, [](const Cursor& p) { return p.get("NAP").to_text().trimmed(); });
    EXPECT_EQ(trimmed(gorae.get("GONAME")), "가");
    doc.skip();
    EXPECT_TRUE(gorae.eof());
    doc.skip();
    EXPECT_EQ(trimmed(gorae.get("GONAME")), "나");
    doc.skip();
    EXPECT_TRUE(doc.eof());
    // At the parent's end the child goes to its own end too, although seeking an empty key would
    // match the first row.
    EXPECT_TRUE(gorae.eof());
    wa.clear_relations(1);
    doc.go_top();
    // With the relation still in place, going back to D1 would have moved the child to 0001.
    EXPECT_TRUE(gorae.eof());
}

}  // namespace
}  // namespace kv::test
