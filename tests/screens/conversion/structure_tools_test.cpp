// The table-structure tools and the remote views, which nothing in the program opens, run
// here on a fresh installation as an administrator would run them.
#include "shell/conversion/structure_tools.h"

#include <sqlite3.h>

#include <QDir>

#include "dbf/dbf_file.h"
#include "screens/conversion/conversion_fixture.h"
#include "shell/conversion/data_con.h"
#include "shell/conversion/remote_views.h"
#include "shell/schemas.h"
#include "table/sqlite_storage.h"

namespace kv::test {
namespace {

FieldDef C(const char* n, int w) { return {QString::fromLatin1(n), 'C', w, 0}; }
FieldDef N(const char* n, int w, int d = 0) { return {QString::fromLatin1(n), 'N', w, d}; }

class StructureTools : public ConversionTest {
protected:
    std::shared_ptr<Database> kdbf()
    {
        return Database::open(QDir(data).filePath("KVQC_KDBF" + kTableFileExt));
    }

    static void add(const std::shared_ptr<Database>& db, const TableDef& def, const QList<QList<Value>>& rows)
    {
        db->create_table(def);
        Cursor c(db, def.name, QStringLiteral("seed"));
        for (const QList<Value>& r : rows) {
            c.append_blank();
            c.gather(r);
        }
        ASSERT_TRUE(c.commit_all());
    }

    static QStringList rows(const std::shared_ptr<Database>& db, const QString& table)
    {
        Cursor c(db, table, QStringLiteral("check"));
        QStringList out;
        for (c.go_top(); !c.eof(); c.skip()) {
            QStringList v;
            for (const Value& x : c.scatter()) v << x.to_text().trimmed();
            out << v.join(u'|');
        }
        return out;
    }

    static QStringList layout(const std::shared_ptr<Database>& db, const QString& table)
    {
        QStringList out;
        const Structure st = db->structure(table);
        for (const FieldDef& f : st.fields())
            out << QStringLiteral("%1 %2(%3,%4)")
                       .arg(f.name)
                       .arg(QChar::fromLatin1(f.type))
                       .arg(f.width)
                       .arg(f.decimals);
        return out;
    }
};

TEST_F(StructureTools, DataConvRebuildsTheListedTablesKeepingTheirRows)
{
    add(kdbf(), {"TESTTAB", {C("CODE", 10), C("TYPE", 20), N("GMAX", 8, 2), {"NOTE", 'M', 10, 0}}},
        {{Value("ABCDEFGH"), Value("25-24-150-special"), Value(123.45), Value::memo("메모 둘째 줄")}});
    QDir(program).mkpath(QStringLiteral("PDBF"));
    add(Database::open(QDir(program).filePath("PDBF/BAEHAPSU" + kTableFileExt), true),
        {"BAEHAPSU", {C("DOCUNO", 10)}}, {{Value("2024031501")}});
    QDir(program).mkpath(QStringLiteral("CONV"));
    add(Database::open(QDir(program).filePath("CONV/KS_WORK" + kTableFileExt), true),
        {"KS_WORK", {C("FI_NAME", 30), C("FL_NAME", 10)}},
        {{Value(" testtab "), Value("code")},
         {Value("../KDBF/X"), Value("A")},
         {Value("BAEHAPSU"), Value("")}});

    const DataConvResult r = data_conv(program, data);
    EXPECT_TRUE(msgs->shown.isEmpty()) << msgs->shown.value(0).text.toStdString();
    // BAEHAPSU of the documents is rebuilt too, and the free one of PDBF on its own.
    EXPECT_EQ(r.rebuilt, (QStringList{"KDBF.TESTTAB", "KDBF.BAEHAPSU", "PDBF.BAEHAPSU"}));
    EXPECT_EQ(r.refused, QStringList{"../KDBF/X"});
    // CODE narrowed to 3, TYPE widened to 13; the row cut to the new widths, its memo kept.
    EXPECT_EQ(layout(kdbf(), "TESTTAB"),
              (QStringList{"CODE C(3,0)", "TYPE C(13,0)", "GMAX N(8,2)", "NOTE M(10,0)"}));
    EXPECT_EQ(rows(kdbf(), "TESTTAB"), QStringList{"ABC|25-24-150-spe|123.45|메모 둘째 줄"});
    // An empty field name narrows nothing; BAEHAPSU gains its four ratio fields, empty.
    auto pdbf = Database::open(QDir(program).filePath("PDBF/BAEHAPSU" + kTableFileExt));
    EXPECT_EQ(layout(pdbf, "BAEHAPSU"), (QStringList{"DOCUNO C(10,0)", "SANGCE1 N(3,0)", "SANGWC1 N(4,1)",
                                                     "SANGWC_1 N(4,1)", "SANGWC_2 N(4,1)"}));
    EXPECT_EQ(rows(pdbf, "BAEHAPSU"), QStringList{"2024031501||||"});
    // The database was backed up before the table was dropped.
    EXPECT_FALSE(QDir(QDir(data).filePath("BACKUP")).entryList({"KVQC_KDBF-*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath("CONV/TESTTAB" + kTableFileExt)));
}

TEST_F(StructureTools, ARowThatDoesNotFitLeavesTheTableAsItWas)
{
    add(kdbf(), {"TESTTAB", {C("CODE", 10), N("GMAX", 8, 2)}}, {{Value("A"), Value(12345.5)}});
    // 12345.5 in three digits: refused, and nothing was dropped.
    EXPECT_THROW(
        cr_table(kdbf(), "TESTTAB", "GMAX", QDir(program).filePath("CONV"), QDir(data).filePath("BACKUP")),
        Error);
    EXPECT_EQ(layout(kdbf(), "TESTTAB"), (QStringList{"CODE C(10,0)", "GMAX N(8,2)"}));
    EXPECT_EQ(rows(kdbf(), "TESTTAB"), QStringList{"A|12345.5"});
    EXPECT_THROW(cr_table(kdbf(), "../TESTTAB", "", program, data), Error);
    EXPECT_FALSE(cr_table(kdbf(), "NOSUCH", "", program, data));
}

TEST_F(StructureTools, DbfConfAsksBeforeItReplacesATableAndBacksItUp)
{
    shell->areas.select(2);  // GORAE
    const QString backups = QDir(data).filePath("BACKUP");
    ASSERT_TRUE(dbf_conf("NEWTAB", shell->kdbf, backups));
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_EQ(layout(shell->kdbf, "NEWTAB"), layout(shell->sdbf, "GORAE"));
    EXPECT_EQ(shell->areas.current()->table().toUpper(), "NEWTAB");
    {
        Cursor c(shell->kdbf, "NEWTAB", "seed");
        c.append_blank();
        c.set("CODE", "0001");
        ASSERT_TRUE(c.commit_all());
    }
    shell->areas.select(3);  // MAN
    msgs->push(Answer::No);
    EXPECT_FALSE(dbf_conf("NEWTAB", shell->kdbf, backups));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].default_answer, Answer::No);
    EXPECT_EQ(rows(shell->kdbf, "NEWTAB").size(), 1);
    msgs->push(Answer::Yes);
    EXPECT_TRUE(dbf_conf("NEWTAB", shell->kdbf, backups));
    EXPECT_TRUE(rows(shell->kdbf, "NEWTAB").isEmpty());
    EXPECT_EQ(layout(shell->kdbf, "NEWTAB"), layout(shell->sdbf, "MAN"));
    EXPECT_EQ(QDir(backups).entryList({"KVQC_KDBF-*"}, QDir::Files).size(), 1);
}

TEST_F(StructureTools, SdbfOpenPutsTheOlderCodeTablesInTheirAreas)
{
    const QString older = QDir(program).filePath("OLD/SDBF");
    QDir().mkpath(older);
    // Two rows each, in an order that no named order keeps: code 0002 with the first name.
    for (const char* t : {"MAN", "JONG", "SANJI"})
        DbfFile::write(QDir(older).filePath(QString::fromLatin1(t) + ".dbf"), {C("CODE", 4), C("NAME", 20)},
                       {{Value("0002"), Value("가" + QString::fromLatin1(t))},
                        {Value("0001"), Value("하" + QString::fromLatin1(t))}});
    DbfFile::write(QDir(older).filePath("GORAE.dbf"), {C("CODE", 4), C("GONAME", 40)},
                   {{Value("0001"), Value("한빛건설")}, {Value("0002"), Value("가람건설")}});
    DbfFile::write(QDir(older).filePath("L_CONTROL.dbf"), {C("TNO", 10), C("AGG", 20)},
                   {{Value("L-002"), Value("모래")}, {Value("L-001"), Value("자갈")}});
    sdbf_open(older);
    for (int area = 2; area <= 6; ++area) {
        Cursor* c = shell->areas.area(area);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->read_only());
    }
    // 거래처별 (customer name), 이름별 (name), 코드별 (the lot register by lot number).
    EXPECT_EQ(shell->areas.area(2)->order(), "거래처별");
    EXPECT_EQ(shell->areas.area(2)->get("GONAME").to_text().trimmed(), "가람건설");
    for (int area = 3; area <= 5; ++area) {
        EXPECT_EQ(shell->areas.area(area)->order(), "이름별");
        EXPECT_EQ(shell->areas.area(area)->get("CODE").to_text(), "0002");
    }
    EXPECT_EQ(shell->areas.area(4)->get("NAME").to_text().trimmed(), "가JONG");
    EXPECT_EQ(shell->areas.area(6)->order(), "코드별");
    EXPECT_EQ(shell->areas.area(6)->get("TNO").to_text().trimmed(), "L-001");
}

TEST_F(StructureTools, RemoteViewsAreTempViewsOverTheAttachedDatabase)
{
    {
        Cursor g(shell->sdbf, "GORAE", "seed");
        g.append_blank();
        g.set("CODE", "0001");
        g.set("GONAME", "한빛건설(주)");
        ASSERT_TRUE(g.commit_all());
    }
    EXPECT_EQ(code_view_names().size(), 44);
    EXPECT_EQ(mix_view_names().size(), 93);
    auto current = Database::open(QDir(tmp.path()).filePath("current.db"), true);
    const RemoteViews r = sql_연결1(*current);
    EXPECT_TRUE(r.defined.contains("GORAE"));
    EXPECT_TRUE(r.defined.contains("JONG"));
    // Names whose table the code database lacks fail alone, each said once.
    EXPECT_EQ(r.defined.size() + r.failed.size(), 44);
    EXPECT_EQ(msgs->shown.size(), r.failed.size());
    EXPECT_TRUE(r.failed.contains("B_FNAME"));

    sqlite3* h = dynamic_cast<SqliteStorage&>(current->storage()).handle();
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT CODE, GONAME FROM GORAE", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), "한빛건설(주)");
    sqlite3_finalize(st);
    // Nothing lasting: the views are temporary and the file keeps no view or connection.
    ASSERT_EQ(
        sqlite3_prepare_v2(h, "SELECT count(*) FROM main.sqlite_master WHERE type='view'", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    // Opening the connection again defines them again.
    msgs->shown.clear();
    EXPECT_EQ(sql_연결1(*current).defined, r.defined);
}

}  // namespace
}  // namespace kv::test
