#include "shell/mixdesign/mix_engine.h"

#include <gtest/gtest.h>

#include <QFile>

#include "base/cp949.h"
#include "shell/mixdesign/mix_db_fixture.h"
#include "shell/mixdesign/mix_select.h"

namespace kv {
namespace {

using namespace testmix;

// Records what the batch shows.
struct RecordingProgress : MixProgress {
    void start(int rows) override { started = rows; }
    void step(const BatchStep& s, const QString& line) override
    {
        lines << line;
        texts << s.row_text;
        if (on_step) on_step(s);
    }
    void finish() override { finished = true; }
    void show_log(const QString& path) override { log_shown = path; }
    int started = 0;
    QStringList lines, texts;
    bool finished = false;
    QString log_shown;
    std::function<void(const BatchStep&)> on_step;
};

class MixEngineTest : public MixDbTest {
protected:
    void SetUp() override
    {
        MixDbTest::SetUp();
        // Design of mix number 3: the tables of the hand-worked cases (civil formula A 15,
        // B 22 on the first TEWCIP row; HJGS 1.1; temperature +1.0; band 18..30 MPa).
        add(mix_area::MDATA, {{"MSX", "3"},     {"SDATE", QDate(2024, 3, 7)},
                              {"GJONG1", 25},   {"GJONG2", 40},
                              {"GJONG3", 30},   {"GBIJU1", 2.60},
                              {"GBIJU2", 2.62}, {"GBIJU3", 2.61},
                              {"SBIJU", 2.58},  {"SFM", 2.9},
                              {"S1PRO", 70},    {"S2PRO", 30},
                              {"CBIJ", 3.15},   {"CBIJ2", 2.90},
                              {"CBIJ3", 2.25},  {"VV", 4.5},
                              {"WATER2", 20},   {"ADQ", 0.8},
                              {"ADQ1", 0.5},    {"MULT", 1},
                              {"MULT1", 2}});
        // Another number's rows must never be read: number 13 holds other values.
        add(mix_area::MDATA, {{"MSX", "13"}, {"GJONG1", 25}, {"GBIJU1", 1.0}, {"SBIJU", 1.0}});
        for (const char* n : {"13", "3"}) {
            const bool mine = QString(n) == "3";
            for (double g : {25, 40, 30}) {
                auto key = [&](Fields more) {
                    QList<std::pair<const char*, Value>> f{
                        {"MSX", n}, {"SIZE", g}, {"IHGD", 18}, {"MHGD", 30}};
                    for (const auto& m : more) f << m;
                    return f;
                };
                add_list(mix_area::MIXDATA, key({{"PWC", 50},
                                                 {"PFM", 2.8},
                                                 {"PSA", mine ? 45 : 30},
                                                 {"PWA", 175},
                                                 {"PSL", 120},
                                                 {"PAR", 4.5},
                                                 {"MFM", 0.5},
                                                 {"SSJ", 1.0},
                                                 {"SS", 1.2},
                                                 {"AIR1", 0.5},
                                                 {"AIR", 3.0},
                                                 {"MUL", 1.0},
                                                 {"JAN", 1.5}}));
                add_list(mix_area::BDGS, key({{"HJGS", 1.1}}));
                add_list(mix_area::FLY, key({{"FLYC2", 20}, {"FLYC3", 10}}));
                add_list(mix_area::DEWCIP, key({{"CC", 40}, {"AA", 0.34}, {"BB", 0.61}, {"GUN", 0}}));
                add_list(mix_area::TEWCIP, key({{"AA", 15}, {"BB", 22}, {"TOM", g == 25 ? 1 : 0}}));
                add_list(mix_area::TEAIRON, key({{"AA", 1.0}}));
                add_list(mix_area::DESLW2, key({{"AA", 0}}));
                add_list(mix_area::DEAIRON, key({{"AA", 4.5}, {"BB", 4.5}}));
                add_list(mix_area::TESLW2, g == 25   ? key({{"AA", 60}, {"BB", 40}})
                                           : g == 40 ? key({{"AA", 50}, {"BB", 30}, {"CC", 20}})
                                                     : key({{"AA", 100}}));
            }
            add_list(mix_area::WCSA, {{"MSX", n}, {"SA1", 1}});
        }
        for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) ASSERT_TRUE(areas.area(a)->commit_all());
    }

    void add_list(int a, const QList<std::pair<const char*, Value>>& fields)
    {
        Cursor& c = *areas.area(a);
        c.append_blank();
        for (const auto& [f, v] : fields) c.set(f, v);
    }

    MixGlobals globals() { return MixGlobals{msx, code_order, {12, 13, 14, 15}, program}; }

    QString msx = "1";
    double code_order = 1;
};

TEST_F(MixEngineTest, ColumnMapOfTheDeclaredTable)
{
    // The standard map: G25, G40, G19, G13 are fields 12 to 15 of MDESIGN.
    const Structure s = db->structure("MDESIGN");
    EXPECT_EQ(s.position("G25"), 12);
    EXPECT_EQ(s.position("G40"), 13);
    EXPECT_EQ(s.position("G19"), 14);
    EXPECT_EQ(s.position("G13"), 15);
}

TEST_F(MixEngineTest, SelectionIsNumeric)
{
    add(mix_area::MDESIGN, {{"MSX", "01"}, {"CODE", 1}});
    add(mix_area::MDESIGN, {{"MSX", "10"}, {"CODE", 2}});
    add(mix_area::MDESIGN, {{"MSX", ""}, {"CODE", 3}});
    add(mix_area::MDESIGN, {{"MSX", "1"}, {"CODE", 4}});
    Cursor& c = *areas.area(mix_area::MDESIGN);
    select_mix_number(c, "1");
    QList<double> codes;
    for (c.go_top(); !c.eof(); c.skip(1)) codes << c.get("CODE").to_number();
    EXPECT_EQ(codes, (QList<double>{1, 4}));
    select_mix_number(c, 0);
    c.go_top();
    EXPECT_TRUE(c.eof());  // the empty MSX belongs to no number
}

TEST_F(MixEngineTest, DbMixLoadsTheNumberAndSelectsItsTables)
{
    MixEngine e(areas, globals());
    e.db_mix("3");
    EXPECT_EQ(msx, "3");
    EXPECT_DOUBLE_EQ(e.w.ssbiju, 2.58);
    EXPECT_DOUBLE_EQ(e.w.ggbiju[0], 2.60);
    EXPECT_EQ(e.w.cal1, " 2024");
    EXPECT_EQ(areas.area(mix_area::MIXDATA)->count_visible(), 3);
    // DEWCIP and BDGS are left as they are by the loader.
    EXPECT_FALSE(areas.area(mix_area::DEWCIP)->has_filter());
    EXPECT_FALSE(areas.area(mix_area::BDGS)->has_filter());
    EXPECT_FALSE(areas.area(mix_area::WCWA)->has_filter());
    // A number without design conditions loads zeros, never an error.
    e.db_mix("7");
    EXPECT_DOUBLE_EQ(e.w.ssbiju, 0);
}

// The batch: five rows of number 3 (and one of number 13 that must stay untouched).
//   record 1: 25 mm, 24 MPa, slump 15 (cm)     code 5  → visited 3rd, new code 12
//   record 2: 25 mm, strength 0, slump 12 (cm)   code 7  → 4th, code 13, 120 mm, not computed
//   record 3: 25 mm, 24 MPa, 150 mm             code 2  → 2nd, code 11
//   record 4: 25 mm, 35 MPa: no base-values row  code 9  → 5th, code 14, fails
//   record 5: 40 mm, 24 MPa, 8 (cm)              code 1  → 1st, code 10
TEST_F(MixEngineTest, BatchWritesRenumbersConvertsAndLogs)
{
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 5}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 15}});
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 7}, {"GMAX", "25"}, {"HCGD", 0}, {"SLMP", 12}});
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    add(mix_area::MDESIGN, {{"MSX", "3"},
                            {"CODE", 9},
                            {"GMAX", "25"},
                            {"HCGD", 35},
                            {"SLMP", 150},
                            {"WC", 44.4},
                            {"TYPE", "old"}});
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 1}, {"GMAX", "40"}, {"HCGD", 24}, {"SLMP", 8}});
    add(mix_area::MDESIGN, {{"MSX", "13"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});

    MixEngine e(areas, globals());
    RecordingProgress p;
    const GaesanReport rep = e.gaesan("3", 10, &p);
    EXPECT_TRUE(rep.ran);
    EXPECT_TRUE(rep.failed);
    EXPECT_EQ(rep.last_code, 14);
    EXPECT_TRUE(rep.conflicts.isEmpty());
    EXPECT_EQ(p.started, 5);
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(p.lines.first(), " 시방배합표를 계산중 입니다...  10");
    EXPECT_EQ(p.texts, (QStringList{"40-24.0-080", "25-24.0-150", "25-24.0-150", "", "25-35.0-150"}));

    // The log: one line, in code page 949, ended by LF then CR.
    QFile f(rep.log_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rep.log_path.endsWith("TDBF/GAESAN.TXT"));
    EXPECT_EQ(
        f.readAll(),
        to_cp949("3번 설계기본데이타(S/A,물 입력)에25mm 강도 35.0에 해당하는 데이타 없음(25- 35.0-150)") +
            QByteArray("\n\r", 2));
    EXPECT_EQ(p.log_shown, rep.log_path);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, end_line_failed(14));

    // Stored rows (a fresh cursor reads what was committed).
    Cursor c(db, "MDESIGN", "check");
    c.go_to(1);  // 25 mm, 24 MPa, 15 cm: the hand-worked case A of the calculation tests
    EXPECT_EQ(c.get("CODE").to_number(), 12);
    EXPECT_EQ(c.get("SLMP").to_number(), 150);
    EXPECT_DOUBLE_EQ(c.get("WC").to_number(), 51.9);
    EXPECT_DOUBLE_EQ(c.get("SA").to_number(), 46.7);
    EXPECT_DOUBLE_EQ(c.get("PSA").to_number(), 45);
    EXPECT_DOUBLE_EQ(c.get("BDGS").to_number(), 1.1);
    EXPECT_DOUBLE_EQ(c.get("HHSY").to_number(), 20);
    EXPECT_EQ(c.get("G25").to_number(), 575);
    EXPECT_EQ(c.get("G40").to_number(), 383);
    EXPECT_EQ(c.get("G19").to_number(), 0);
    EXPECT_EQ(c.get("G13").to_number(), 0);
    EXPECT_EQ(c.get("GOL1").to_number(), 575);
    EXPECT_EQ(c.get("GOL2").to_number(), 383);
    EXPECT_DOUBLE_EQ(c.get("SAND").to_number(), 583.288);  // 583.2876 stored to three places
    EXPECT_DOUBLE_EQ(c.get("SAND2").to_number(), 249.980);
    EXPECT_DOUBLE_EQ(c.get("SAND3").to_number(), 0);
    EXPECT_EQ(c.get("CEMENT").to_number(), 215);
    EXPECT_EQ(c.get("CEMENT2").to_number(), 62);
    EXPECT_EQ(c.get("CEMENT3").to_number(), 31);
    EXPECT_DOUBLE_EQ(c.get("WATER").to_number(), 125.92);
    EXPECT_DOUBLE_EQ(c.get("WATER2").to_number(), 31);
    EXPECT_DOUBLE_EQ(c.get("ADM").to_number(), 2.46);
    EXPECT_DOUBLE_EQ(c.get("ADM1").to_number(), 3.08);
    EXPECT_DOUBLE_EQ(c.get("ADM2").to_number(), 0);
    EXPECT_DOUBLE_EQ(c.get("MMULT").to_number(), 0.8);
    EXPECT_DOUBLE_EQ(c.get("MMULT1").to_number(), 0.5);
    EXPECT_DOUBLE_EQ(c.get("UTW").to_number(), 2259.268);
    EXPECT_EQ(c.get("TYPE").to_text().trimmed(), "25-24.0-150");

    c.go_to(2);  // strength 0: renumbered and converted only
    EXPECT_EQ(c.get("CODE").to_number(), 13);
    EXPECT_EQ(c.get("SLMP").to_number(), 120);
    EXPECT_EQ(c.get("WC").to_number(), 0);
    c.go_to(4);  // failed: keeps its results, takes its code
    EXPECT_EQ(c.get("CODE").to_number(), 14);
    EXPECT_DOUBLE_EQ(c.get("WC").to_number(), 44.4);
    EXPECT_EQ(c.get("TYPE").to_text().trimmed(), "old");
    c.go_to(5);
    EXPECT_EQ(c.get("CODE").to_number(), 10);
    EXPECT_EQ(c.get("SLMP").to_number(), 80);
    EXPECT_EQ(c.get("TYPE").to_text().trimmed(), "40-24.0- 80");
    c.go_to(6);  // number 13
    EXPECT_EQ(c.get("CODE").to_number(), 1);
    EXPECT_EQ(c.get("WC").to_number(), 0);
}

TEST_F(MixEngineTest, CompletedRunSaysSo)
{
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    MixEngine e(areas, globals());
    const GaesanReport rep = e.gaesan("3", 1, nullptr);
    EXPECT_FALSE(rep.failed);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, " 시방배합표 계산이 정상적으로 완료 되었습니다!.   1");
    QFile f(rep.log_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());  // created empty by the run
}

TEST_F(MixEngineTest, NumberWithoutSpecificationsIsRefused)
{
    MixEngine e(areas, globals());
    const GaesanReport rep = e.gaesan("3", 1, nullptr);
    EXPECT_FALSE(rep.ran);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, " 먼저 규격명을 등록 하십시요!!!");
    EXPECT_FALSE(QFile::exists(e.log_path()));
}

TEST_F(MixEngineTest, RowsChangedByAnotherPcAreReported)
{
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 27}, {"SLMP", 150}});
    // Another PC changes the first row after this PC has computed it, before the commit.
    std::shared_ptr<Database> other = Database::open(db->path());
    RecordingProgress p;
    p.on_step = [&](const BatchStep& s) {
        if (s.index != 1) return;
        Cursor o(other, "MDESIGN", "other");
        o.go_to(1);
        o.set("HCGD", 21);
        ASSERT_TRUE(o.commit_all());
    };
    MixEngine e(areas, globals());
    const GaesanReport rep = e.gaesan("3", 1, &p);
    EXPECT_EQ(rep.conflicts, QList<int>{1});
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains("코드 1"));
    EXPECT_FALSE(msgs->shown[0].text.contains("정상적으로 완료"));
    Cursor c(db, "MDESIGN", "check");
    c.go_to(1);
    EXPECT_EQ(c.get("HCGD").to_number(), 21);  // the other PC's change is kept
    c.go_to(2);
    EXPECT_DOUBLE_EQ(c.get("WC").to_number(), 48.1);  // the other row is stored
}

TEST_F(MixEngineTest, ForcedCivilFormulaIsCommittedAtOnce)
{
    // Neither formula chosen: the first specification fails, TOM of the number's first
    // TEWCIP row becomes 1 on disk, and the second specification uses the civil formula.
    Cursor& t = *areas.area(mix_area::TEWCIP);
    select_mix_number(t, "3");
    t.go_top();
    t.set("TOM", 0);
    ASSERT_TRUE(t.commit_all());
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    MixEngine e(areas, globals());
    const GaesanReport rep = e.gaesan("3", 1, nullptr);
    EXPECT_TRUE(rep.failed);
    QFile f(rep.log_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), to_cp949("3번 토목공식 또는 건축공식 종류 확인!)") + QByteArray("\n\r", 2));
    Cursor c(db, "TEWCIP", "check");
    select_mix_number(c, 3);
    c.go_top();
    EXPECT_EQ(c.get("TOM").to_number(), 1);
    Cursor m(db, "MDESIGN", "check2");
    m.go_to(2);
    EXPECT_DOUBLE_EQ(m.get("WC").to_number(), 51.9);
}

TEST_F(MixEngineTest, OneSpecificationForTheDesignScreens)
{
    add(mix_area::MDESIGN, {{"MSX", "3"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    const QString path = program + "/TDBF/CON_GAESAN.TXT";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier\n\r");
    }
    MixEngine e(areas, globals());
    e.db_mix("3");
    Cursor& md = *areas.area(mix_area::MDESIGN);
    md.go_top();
    std::unique_ptr<MixLog> log = MixLog::append_to(path);
    EXPECT_EQ(e.gaesan1("3", 0, "25", 24, 150, log.get()), 0);
    EXPECT_TRUE(md.has_changes());  // written, not committed
    EXPECT_DOUBLE_EQ(md.get("WC").to_number(), 51.9);
    EXPECT_DOUBLE_EQ(e.w.bgado, 27.4);
    EXPECT_EQ(areas.selected(), mix_area::MDESIGN);
    EXPECT_EQ(e.gaesan1("3", 0, "25", 35, 150, log.get()), 1);
    log->close();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        f.readAll(),
        QByteArray("earlier\n\r") +
            to_cp949("3번 설계기본데이타(S/A,물 입력)에25mm 강도 35.0에 해당하는 데이타 없음(25- 35.0-150)") +
            QByteArray("\n\r", 2));
}

}  // namespace
}  // namespace kv
