/*
 * Checks what start-up leaves open in the numbered work areas, and how the single row of PP
 * records where MDESIGN's fields stand. The DbOpen tests start a whole shell, some after putting
 * files into the installation first, and then look at the areas, the messages shown and the
 * globals. The PpMap tests call write_pp_map directly on their own PP with a made-up structure, so
 * that field order and absent fields can be varied. The name rule behind that map, pp_slot_of, is
 * also checked alone.
 */
#include "shell/db_open.h"

#include <sqlite3.h>

#include "shell/mixdesign/mix_tables.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

using DbOpen = ShellFixture;

TEST_F(DbOpen, FreshInstallationOpensEveryFixedArea)
{
    Shell& s = started();
    struct Area {
        int n;
        const char* alias;
        const char* order;
    };
    const Area fixed[] = {
        {2, "gorae", "거래처별"},   {3, "man", "이름별"}, {4, "jong", "이름별"}, {5, "sanji", "이름별"},
        {6, "l_control", "코드별"}, {40, "seo", ""},      {72, "pan", ""},       {88, "pp", ""}};
    for (const Area& a : fixed) {
        Cursor* c = s.areas.area(a.n);
        ASSERT_NE(c, nullptr) << a.n;
        EXPECT_EQ(c->alias(), QString::fromUtf8(a.alias));
        EXPECT_EQ(c->order(), QString::fromUtf8(a.order));
    }
    // The expected alias comes from mix_table_of_area in lower case, so the twenty areas are
    // checked against the same table list instead of a second copy of it.
    for (int n = 50; n <= 69; ++n) {
        ASSERT_NE(s.areas.area(n), nullptr) << n;
        EXPECT_EQ(s.areas.area(n)->alias(), mix_table_of_area(n).toLower());
        EXPECT_EQ(s.areas.area(n)->buffering(), Buffering::Table);
    }
    EXPECT_EQ(s.areas.area(40)->buffering(), Buffering::None);
    EXPECT_EQ(s.areas.area(72)->buffering(), Buffering::None);
    EXPECT_EQ(s.areas.area(2)->buffering(), Buffering::Table);
    EXPECT_EQ(s.areas.selected(), 40);  // the printer name was read there last
    EXPECT_EQ(s.areas.area(1), nullptr);

    // The shipping database is not there: said once, and the run goes on without it.
    EXPECT_EQ(s.areas.area(74), nullptr);
    EXPECT_EQ(s.vask, nullptr);
    int said = 0;
    for (const MessageRequest& m : msgs->shown) said += m.text.contains(QStringLiteral("vask출하"));
    EXPECT_EQ(said, 1);
    // A second opening ends on area 88, not 40, as the printer name is not read after it. The
    // messages of both openings are still in the list, so a repeated notice would make the count
    // 2.
    db_open(s);
    EXPECT_EQ(s.areas.selected(), 88);
    said = 0;
    for (const MessageRequest& m : msgs->shown) said += m.text.contains(QStringLiteral("vask출하"));
    EXPECT_EQ(said, 1);

    // The gravel slots follow MDESIGN's structure.
    const Structure md = s.areas.area(50)->structure();
    // The expected numbers are looked up in the open table's own structure, so these checks hold
    // in whatever order MDESIGN's fields stand.
    EXPECT_EQ(s.g.chg1, Value(md.position(QStringLiteral("G25"))));
    EXPECT_EQ(s.g.chg4, Value(md.position(QStringLiteral("G13"))));
    EXPECT_EQ(s.areas.area(88)->get(QStringLiteral("ADM14")), Value(md.position(QStringLiteral("ADM14"))));
    EXPECT_EQ(s.areas.area(88)->get(QStringLiteral("WATER2")), Value(md.position(QStringLiteral("WATER2"))));
    // Committed: a second connection sees the map.
    std::shared_ptr<Database> again = Database::open(s.sdbf->path());
    Cursor pp2(again, QStringLiteral("PP"), QStringLiteral("pp2"));
    pp2.go_top();
    EXPECT_EQ(pp2.get(QStringLiteral("G1")), s.g.chg1);

    // Start-up's other globals.
    EXPECT_EQ(s.g.chul, s.g.sha_d + QStringLiteral("\\KVCHUL\\NCHUL\\SODBF\\"));
    EXPECT_EQ(s.g.tform9, s.settings.firm_plant);
    // Only the date part is compared; whatever text follows it is left open.
    EXPECT_TRUE(s.g.nowdate.startsWith(QDate::currentDate().toString(QStringLiteral("yyyy년 MM월 dd일 "))));
    EXPECT_EQ(s.g.finame, Value(false));
    EXPECT_EQ(s.g.work, 0);
}

// A one-row PP in a free table and an MDESIGN structure given directly.
class PpMap : public ShellFixture {
protected:
    // The order matters: the base set-up runs before its folder is used, and ensure makes the PP
    // table before the cursor opens it. The table starts without rows, so each test decides
    // whether write_pp_map finds one.
    void SetUp() override
    {
        ShellFixture::SetUp();
        db = Database::open(tmp.filePath(QStringLiteral("PP.db")), true);
        db->ensure(pp_table());
        pp = std::make_unique<Cursor>(db, QStringLiteral("PP"), QStringLiteral("pp"));
        pp->set_buffering(Buffering::Table);
    }
    // All fields get the same numeric type, since the tests vary only the names and their order.
    // The first name has position 1.
    static Structure mdesign(const QStringList& names)
    {
        QList<FieldDef> f;
        for (const QString& n : names) f.append({n, 'N', 7, 2});
        return Structure(f);
    }
    // Declared before the cursor, so the cursor is destroyed first, while the database is still
    // held.
    std::shared_ptr<Database> db;
    std::unique_ptr<Cursor> pp;
};

// Each slot receives the 1-based place of its field in the list: G25 stands seventh, so G1 becomes
// 7, and G19 stands tenth, so G3 becomes 10. The lower-case water2 still reaches WATER2 with 15.
// CEMENT3 and ADM9 are not in the list and read 0, and names such as CODE raise no message.
TEST_F(PpMap, FieldsInAnotherOrder)
{
    // An empty PP gets its row.
    ASSERT_EQ(pp->reccount(), 0);
    write_pp_map(*pp, mdesign({"MSX", "CODE", "G13", "SAND2", "G40", "SAND", "G25", "CEMENT", "WATER", "G19",
                               "ADM", "ADM1", "MMULT", "SAND3", "water2", "CEMENT2"}));
    ASSERT_EQ(pp->reccount(), 1);
    EXPECT_EQ(pp->recno(), 1);
    const struct {
        const char* field;
        int pos;
    } expect[] = {{"G1", 7},      {"G2", 5},     {"G3", 10},    {"G4", 3},       {"SAND", 6},
                  {"SAND2", 4},   {"SAND3", 14}, {"CEMENT", 8}, {"CEMENT2", 16}, {"WATER", 9},
                  {"WATER2", 15}, {"ADM", 11},   {"ADM1", 12},  {"CEMENT3", 0},  {"ADM9", 0}};
    for (const auto& e : expect) EXPECT_EQ(pp->get(QString::fromUtf8(e.field)), Value(e.pos)) << e.field;
    EXPECT_TRUE(msgs->shown.isEmpty());
}

// The row already holds 9 in G1 and 42 in G4. G25 stands second, so G1 is overwritten with 2,
// while the absent G13 leaves 42 untouched. The row count of 1 shows that the existing row was
// reused.
TEST_F(PpMap, WithoutG13TheFourthSlotKeepsItsValue)
{
    pp->append_blank();
    pp->set(QStringLiteral("G4"), Value(42));
    pp->set(QStringLiteral("G1"), Value(9));
    write_pp_map(*pp, mdesign({"MSX", "G25", "G40", "G19", "SAND"}));
    EXPECT_EQ(pp->reccount(), 1);
    EXPECT_EQ(pp->get(QStringLiteral("G1")), Value(2));
    EXPECT_EQ(pp->get(QStringLiteral("G3")), Value(4));
    EXPECT_EQ(pp->get(QStringLiteral("G4")), Value(42));
}

// ADMX counts as a name to be mapped, but PP has no field for it. The message quotes the failed
// replacement with position 2, and the loop over the fields goes on: SAND, standing third, still
// gets 3.
TEST_F(PpMap, AFieldWithoutSlotIsReportedAndTheRestIsMapped)
{
    // The answer is queued beforehand because the error is shown while write_pp_map is still
    // running.
    msgs->push(Answer::Yes);
    write_pp_map(*pp, mdesign({"G25", "ADMX", "SAND"}));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("에러 발생"));
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("REPLACE PP.ADMX WITH 2")));
    EXPECT_EQ(pp->get(QStringLiteral("G1")), Value(1));
    EXPECT_EQ(pp->get(QStringLiteral("SAND")), Value(3));
}

// An empty result means that the field has no slot. Case and inner blanks do not matter for the
// gravel names, while XADMY, with ADM in its middle, comes back as its own slot name. That rule is
// how ADMX in the test above gets as far as a field PP lacks.
TEST(PpSlot, NamesOfTheSlots)
{
    EXPECT_EQ(pp_slot_of(QStringLiteral("G25")), QStringLiteral("G1"));
    EXPECT_EQ(pp_slot_of(QStringLiteral("g13")), QStringLiteral("G4"));
    EXPECT_EQ(pp_slot_of(QStringLiteral("SAND4")), QString());  // only SAND..SAND3 exactly
    EXPECT_EQ(pp_slot_of(QStringLiteral("XADMY")), QStringLiteral("XADMY"));
    EXPECT_EQ(pp_slot_of(QStringLiteral("GOL1")), QString());
    EXPECT_EQ(pp_slot_of(QStringLiteral("G 25")), QStringLiteral("G1"));
}

TEST_F(DbOpen, EmptySeoGetsItsBlankPrinterRow)
{
    Shell& s = started();
    Cursor* seo = s.areas.area(40);
    ASSERT_NE(seo, nullptr);
    EXPECT_EQ(seo->reccount(), 1);
    seo->go_top();
    EXPECT_EQ(seo->get(QStringLiteral("PRTMODEL")).to_text().trimmed(), QString());
    EXPECT_EQ(s.g.lq1551, QString());
    // Written at once (the table is unbuffered): another connection sees the row.
    std::shared_ptr<Database> again = Database::open(seo->database()->path());
    Cursor other(again, QStringLiteral("SEO"), QStringLiteral("seo2"));
    EXPECT_EQ(other.reccount(), 1);
}

// The second row carries another model text, which must not win over the first. The outer blanks
// of the first are trimmed, and the count of 2 shows that start-up adds its blank row only when
// there is none.
TEST_F(DbOpen, PrinterNameFromTheFirstSeoRow)
{
    make_installation();
    {
        std::shared_ptr<Database> db =
            Database::open(QDir(program()).filePath(QStringLiteral("TDBF/SEO.db")));
        Cursor c(db, QStringLiteral("SEO"), QStringLiteral("seo"));
        // Unbuffered, so the values reach the file without a commit. The block then drops the
        // cursor and this handle before the shell starts.
        c.set_buffering(Buffering::None);
        c.append_blank();
        c.set(QStringLiteral("PRTMODEL"), Value("  EPSON LQ-1550  "));
        c.append_blank();
        c.set(QStringLiteral("SEO"), Value("GRADE25"));
        c.set(QStringLiteral("PRTMODEL"), Value("   12"));
    }
    Shell& s = make_shell();
    s.start();
    EXPECT_EQ(s.g.lq1551, QStringLiteral("EPSON LQ-1550"));
    EXPECT_EQ(s.areas.area(40)->reccount(), 2);
}

TEST_F(DbOpen, ShippingDatabaseOpensItsViewWithoutRows)
{
    make_installation();
    // The shipping system's own SQLite file with its view, made as that system makes it.
    const QString folder = QDir(root()).filePath(QStringLiteral("KVCHUL/SODBF"));
    // SQLite creates a missing file but not a missing folder, so the folder has to be made first.
    QDir().mkpath(folder);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(folder).filePath(QStringLiteral("vask출하.db")).toUtf8().constData(), &db),
              SQLITE_OK);
    // The table holds one row that the view would return. Only because of it does the count of 0
    // below show that the area was opened without fetching rows.
    const char* sql =
        "CREATE TABLE specimen(GONGNO TEXT, TNO TEXT, CDATE TEXT);"
        "INSERT INTO specimen VALUES('A1','L1','2024.01.02');"
        "CREATE VIEW 공시체대장 AS SELECT GONGNO, TNO, CDATE FROM specimen;"
        "CREATE VIEW 송장 AS SELECT TNO FROM specimen;";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    Shell& s = make_shell();
    s.start();
    for (const MessageRequest& m : msgs->shown)
        EXPECT_FALSE(m.text.contains(QStringLiteral("vask출하"))) << m.text.toStdString();
    ASSERT_NE(s.vask, nullptr);
    Cursor* gcre = s.areas.area(74);
    ASSERT_NE(gcre, nullptr);
    EXPECT_EQ(gcre->alias(), QStringLiteral("gcre"));
    EXPECT_EQ(gcre->reccount(), 0);
    // The view's fields are known even though no row was read; a position above 0 means the field
    // was found.
    EXPECT_GT(gcre->structure().position(QStringLiteral("GONGNO")), 0);
}

}  // namespace
}  // namespace kv::test
