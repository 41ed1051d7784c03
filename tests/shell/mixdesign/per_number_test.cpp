#include "shell/mixdesign/per_number.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv {
namespace {

using Fields = QList<std::pair<QString, Value>>;

class PerNumberTest : public testing::Test {
protected:
    void SetUp() override
    {
        program = tmp.filePath("program");
        QDir().mkpath(program + "/MDBF");
        QDir().mkpath(program + "/SDBF");
        auto s = std::make_unique<ScriptedMessages>();
        msgs = s.get();
        previous = set_messages(std::move(s));
    }
    void TearDown() override { set_messages(std::move(previous)); }

    // A per-number file MDBF\<table><n> with the table's fields and `rows`.
    QString make(const QString& folder, const QString& table, int n, const QList<Fields>& rows,
                 TableDef def = {})
    {
        if (def.name.isEmpty()) def = mix_design_table(table);
        def.name = table + QString::number(n);
        const QString path = QDir(folder).filePath(def.name + ".db");
        std::shared_ptr<Database> db = Database::open(path, true);
        db->create_table(def);
        Cursor c(db, def.name, "mk");
        c.set_buffering(Buffering::Table);
        for (const Fields& r : rows) {
            c.append_blank();
            for (const auto& [f, v] : r) c.set(f, v);
        }
        EXPECT_TRUE(c.commit_all());
        return path;
    }
    QString make(const QString& table, int n, const QList<Fields>& rows)
    {
        return make(program + "/MDBF", table, n, rows);
    }

    static int count(const QString& path)
    {
        std::unique_ptr<Cursor> c = open_per_number(path, "count");
        return c->count_visible();
    }

    // The design of number 3 in per-number files: slumps in cm (base 12), BDGS the
    // standard deviation 3.0, the civil formula, the rule row W/C 50 / SA1 1 / WA1 2 /
    // SLSA 0.3 (the hand-worked case of the calculation tests).
    void design3()
    {
        make("MDATA", 3,
             {{{"MSX", "3"},
               {"GJONG1", 25},
               {"GJONG2", 40},
               {"GBIJU1", 2.60},
               {"GBIJU2", 2.62},
               {"SBIJU", 2.58},
               {"SFM", 2.9},
               {"S1PRO", 70},
               {"S2PRO", 30},
               {"CBIJ", 3.15},
               {"CBIJ2", 2.90},
               {"CBIJ3", 2.25},
               {"WATER2", 20},
               {"ADQ", 0.8},
               {"ADQ1", 0.5},
               {"MULT", 1},
               {"MULT1", 2}}});
        auto key = [](Fields more) {
            Fields f{{"MSX", "3"}, {"SIZE", 25}, {"IHGD", 18}, {"MHGD", 30}};
            return f + more;
        };
        make("MIXDATA", 3,
             {key({{"PWC", 50},
                   {"PFM", 2.8},
                   {"PSA", 45},
                   {"PWA", 175},
                   {"PSL", 12},
                   {"MFM", 0.5},
                   {"SSJ", 1.0},
                   {"SS", 1.2},
                   {"AIR1", 0.5},
                   {"AIR", 3.0},
                   {"MUL", 1.0},
                   {"JAN", 1.5}})});
        make("BDGS", 3, {key({{"HJGS", 3.0}})});
        make("FLY", 3, {key({{"FLYC2", 20}, {"FLYC3", 10}})});
        make("DEWCIP", 3, {key({{"CC", 40}, {"AA", 0.34}, {"BB", 0.61}, {"GUN", 0}})});
        make("TEWCIP", 3, {key({{"AA", 15}, {"BB", 22}, {"TOM", 1}})});
        make("DESLW2", 3, {key({})});
        make("TESLW2", 3, {key({{"AA", 60}, {"BB", 40}})});
        make("DEAIRON", 3, {key({{"AA", 4.5}, {"BB", 4.5}})});
        make("TEAIRON", 3, {key({})});
        make("WCSA", 3, {{{"MSX", "3"}, {"WC1", 50}, {"SA1", 1}, {"WA1", 2}, {"SLSA", 0.3}}});
        make("MDESIGN", 3,
             {{{"MSX", "3"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 15}},
              {{"MSX", "3"}, {"CODE", 2}, {"GMAX", "32"}, {"HCGD", 24}, {"SLMP", 15}}});
    }

    MixGlobals globals() { return MixGlobals{msx, code_order, {12, 13, 14, 15}, program}; }

    QTemporaryDir tmp;
    QString program;
    QString msx = "1";
    double code_order = 1;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous;
};

TEST_F(PerNumberTest, Gaesan11WritesTheRowAtOnce)
{
    design3();
    PerNumberMix m(globals());
    m.db_mix1("3");
    m.mdesign().go_top();
    const PerNumberOutcome o = m.gaesan11("25", 24, 15);
    ASSERT_TRUE(o.written);
    EXPECT_EQ(msx, "1");  // the global mix number stays
    // Read back from the file by another cursor: stored without any commit of ours.
    std::unique_ptr<Cursor> c = open_per_number(program + "/MDBF/MDESIGN3.db", "check");
    c->go_top();
    EXPECT_DOUBLE_EQ(c->get("WC").to_number(), 51.2);
    EXPECT_DOUBLE_EQ(c->get("SA").to_number(), 44.4);
    EXPECT_EQ(c->get("G25").to_number(), 603);
    EXPECT_EQ(c->get("G40").to_number(), 402);
    EXPECT_EQ(c->get("CEMENT").to_number(), 215);
    EXPECT_DOUBLE_EQ(c->get("WATER").to_number(), 122.93);
    EXPECT_DOUBLE_EQ(c->get("BDGS").to_number(), 3.0);
    EXPECT_DOUBLE_EQ(c->get("UTW").to_number(), 2265.061);
    EXPECT_EQ(c->get("TYPE").to_text().trimmed(), "25- 24-15");
    EXPECT_EQ(m.w.ccv1, " 215/3.15");

    // A gravel size of no kind writes nothing and moves the table to its next row.
    m.mdesign().go_to(2);
    const PerNumberOutcome o2 = m.gaesan11("32", 24, 15);
    EXPECT_TRUE(o2.gravel_missing);
    EXPECT_TRUE(m.mdesign().eof());
}

TEST_F(PerNumberTest, MissingRowsAndTheFormulaSwitchAreStoredInTheFiles)
{
    design3();
    // No usable formula: the first building row gets GUN 1.
    QFile::remove(program + "/MDBF/TEWCIP3.db");
    make("TEWCIP", 3, {{{"MSX", "3"}, {"SIZE", 25}, {"IHGD", 18}, {"MHGD", 30}, {"TOM", 0}}});
    PerNumberMix m(globals());
    m.db_mix1("3");
    m.mdesign().go_top();
    // 40 mm has no row anywhere: a copy of each table's 25 mm row is added with 0..50.
    const PerNumberOutcome o = m.gaesan11("40", 24, 15);
    EXPECT_TRUE(o.set_gun);
    EXPECT_EQ(count(program + "/MDBF/MIXDATA3.db"), 2);
    std::unique_ptr<Cursor> mix = open_per_number(program + "/MDBF/MIXDATA3.db", "mix");
    mix->go_to(2);
    EXPECT_EQ(mix->get("SIZE").to_number(), 40);
    EXPECT_EQ(mix->get("IHGD").to_number(), 0);
    EXPECT_EQ(mix->get("MHGD").to_number(), 50);
    EXPECT_EQ(mix->get("PWA").to_number(), 175);
    std::unique_ptr<Cursor> dew = open_per_number(program + "/MDBF/DEWCIP3.db", "dew");
    dew->go_top();
    EXPECT_EQ(dew->get("GUN").to_number(), 1);
    // The next calculation of the same size finds the rows and adds none.
    const PerNumberOutcome again = m.gaesan11("40", 24, 15);
    EXPECT_TRUE(again.added.isEmpty());
    EXPECT_EQ(count(program + "/MDBF/MIXDATA3.db"), 2);
}

TEST_F(PerNumberTest, Gaesan2WarnsAndWritesNoResult)
{
    design3();
    PerNumberMix m(globals());
    m.db_mix1("3");
    m.mdesign().go_top();
    QStringList shown;
    const PerNumberOutcome o = m.gaesan2(175, 45, 15, "25", 24, [&](const QString& w) { shown << w; });
    EXPECT_TRUE(o.written);
    EXPECT_EQ(shown, (QStringList{" 25골재-강도 24의 W/C비 공식을 확인 하싶시요 "}));
    EXPECT_EQ(m.fnam, (std::array<QString, 4>{"G25", "G40", "G19", "G13"}));
    std::unique_ptr<Cursor> c = open_per_number(program + "/MDBF/MDESIGN3.db", "check");
    c->go_top();
    EXPECT_EQ(c->get("WC").to_number(), 0);
}

TEST_F(PerNumberTest, BadNumbersNeverReachAFileName)
{
    PerNumberMix m(globals());
    for (const char* bad : {"0", "21", "..\\MDATA", "3/../../x", ""})
        EXPECT_THROW(m.db_mix1(bad), Error) << bad;
    EXPECT_THROW(fill_design_grid(program, "../3", DesignGrid::Mixdata, 1), Error);
    EXPECT_FALSE(empty_per_number_mdesign(program, "../5"));
}

TEST_F(PerNumberTest, GridFillers)
{
    make("TEWCIP", 4,
         {{{"SIZE", 25}, {"IHGD", 18}, {"MHGD", 24}, {"AA", 15}, {"BB", 22}},
          {{"SIZE", 25}, {"IHGD", 24}, {"MHGD", 30}, {"AA", 16}, {"BB", 23}},
          {{"SIZE", 40}, {"IHGD", 18}, {"MHGD", 30}, {"AA", 17}, {"BB", 24}}});
    const GridFill f = fill_design_grid(program, "4", DesignGrid::Mixdata, 2);
    ASSERT_TRUE(f.filled);
    EXPECT_EQ(count(program + "/MDBF/TEWCIP4.db"), 11);  // padded with 8 blank rows
    EXPECT_EQ(f.values["tw2_ihgd"], 24);
    EXPECT_EQ(f.values["tw3_bb"], 24);
    EXPECT_EQ(f.values["tw4_size"], 0);
    EXPECT_EQ(f.values["tw11_aa"], 0);
    EXPECT_EQ(f.values.size(), 55);
    EXPECT_TRUE(f.disabled.contains("gw1_size"));
    EXPECT_TRUE(f.disabled.contains("gw11_cc"));
    EXPECT_EQ(f.disabled.size(), 66);
    EXPECT_EQ(f.focus, "tw1_size");

    QList<Fields> rows;
    for (int i = 1; i <= 15; ++i) rows << Fields{{"SIZE", 25}, {"AA", i}, {"BB", 10 + i}};
    make("DEAIRON", 4, rows);
    const GridFill a = fill_design_grid(program, "4", DesignGrid::AirOn, 1);
    EXPECT_EQ(count(program + "/MDBF/DEAIRON4.db"), 15);  // no row gained
    EXPECT_EQ(a.values["bd11_hjgs"], 11);
    EXPECT_EQ(a.values["ai1_hjgs"], 11);
    EXPECT_EQ(a.focus, "gw1_size");
    EXPECT_TRUE(a.disabled.contains("fl7_hjgs"));

    TableDef fly{"FLY",
                 {{"FSIZE", 'N', 2, 0},
                  {"IFHGD", 'N', 5, 1},
                  {"MFHGD", 'N', 5, 1},
                  {"FHJGS", 'N', 5, 1},
                  {"FHJGS1", 'N', 5, 1}}};
    make(program + "/MDBF", "FLY", 4, {{{"FSIZE", 25}, {"FHJGS", 20}, {"FHJGS1", 5}}}, fly);
    make("BDGS", 4, {});
    const GridFill b1 = fill_design_grid(program, "4", DesignGrid::BdgsFly, 1);
    EXPECT_EQ(b1.focus, "gw1_size");
    const GridFill b2 = fill_design_grid(program, "4", DesignGrid::BdgsFly, 2);
    EXPECT_EQ(b2.values["fl1_hjgs"], 20);
    EXPECT_EQ(b2.values["fl1_hj1"], 5);
    EXPECT_FALSE(fill_design_grid(program, "4", DesignGrid::BdgsFly, 3).filled);
}

TEST_F(PerNumberTest, EmptyingAndReloadingTheSpecifiedMixFile)
{
    make("MDESIGN", 5, {{{"MSX", "5"}, {"CODE", 1}}, {{"MSX", "5"}, {"CODE", 2}}});
    EXPECT_FALSE(empty_per_number_mdesign(program, "0"));
    EXPECT_EQ(count(program + "/MDBF/MDESIGN5.db"), 2);
    EXPECT_TRUE(empty_per_number_mdesign(program, "5"));
    EXPECT_EQ(count(program + "/MDBF/MDESIGN5.db"), 0);

    const QString older = tmp.filePath("QRV/MDBF");
    QDir().mkpath(older);
    make("MDESIGN", 2, {{{"MSX", "2"}, {"CODE", 1}, {"WC", 50.5}}, {{"MSX", "2"}, {"CODE", 2}, {"WC", 48}}});
    make(older, "MDESIGN", 2, {{{"MSX", "2"}, {"CODE", 9}}});
    EXPECT_TRUE(reload_older_mdesign(program, older, "2"));
    std::unique_ptr<Cursor> c = open_per_number(older + "/MDESIGN2.db", "older");
    EXPECT_EQ(c->reccount(), 2);  // exactly the rows of the program's file
    c->go_top();
    EXPECT_EQ(c->get("CODE").to_number(), 1);
    EXPECT_EQ(c->get("WC").to_number(), 50.5);
    c->skip(1);
    EXPECT_EQ(c->get("CODE").to_number(), 2);
    c.reset();

    // The program folder's own MDBF as the older folder: refused, nothing lost.
    EXPECT_FALSE(reload_older_mdesign(program, program + "/MDBF", "2"));
    EXPECT_EQ(count(program + "/MDBF/MDESIGN2.db"), 2);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains("같은 화일"));
}

TEST_F(PerNumberTest, WeighingWindow)
{
    TableDef hj{"HJBHAP", {{"HMULT", 'N', 5, 2}, {"HMULT1", 'N', 5, 2}, {"HMULT2", 'N', 5, 2}}};
    {
        std::shared_ptr<Database> db = Database::open(program + "/SDBF/HJBHAP.db", true);
        db->create_table(hj);
        Cursor c(db, "HJBHAP", "hj");
        c.append_blank();
        c.set("HMULT", 3.0);
        c.append_blank();
        c.set("HMULT", 1.5);  // the last row counts; HMULT1, HMULT2 0 are undiluted
    }
    make("MDESIGN", 4,
         {{{"MSX", "4"}, {"CODE", 1}},
          {{"MSX", "4"},
           {"CODE", 2},
           {"GMAX", "25"},
           {"HCGD", 24},
           {"SLMP", 15},
           {"WC", 51.9},
           {"SA", 46.7},
           {"G25", 575},
           {"SAND", 583.288},
           {"CEMENT", 215},
           {"WATER", 125.92},
           {"WATER2", 31},
           {"ADM", 2.0}}});
    Structure doc_s(QList<FieldDef>{{"G1S1", 'N', 5, 1}, {"PS1", 'N', 5, 1}, {"PG1", 'N', 5, 1}});
    std::unique_ptr<Cursor> doc = Cursor::from_rows("hjbhap", doc_s, {{Value(4.0), Value(5.5), Value(1.2)}});
    doc->go_top();

    FieldMixRequest asked;
    auto field_mix = [&](const FieldMixRequest& r) {
        asked = r;
        FieldMixQuantities q;
        q.wg = {400, 0, 0};
        q.aaw = {50, 50};
        return q;
    };
    QString gmsx = "1";
    Value gssno = false;
    WeighingResult r = s_gaesan(*doc, gmsx, gssno, program, {"4", 2, 1, 0}, field_mix);
    EXPECT_FALSE(r.shown);
    EXPECT_EQ(r.focus, "lube");
    EXPECT_EQ(gmsx, "4");  // set before the checks
    EXPECT_EQ(gssno.to_number(), 2);
    r = s_gaesan(*doc, gmsx, gssno, program, {"4", 2, 0, 2}, field_mix);
    EXPECT_EQ(r.focus, "hhon");
    r = s_gaesan(*doc, gmsx, gssno, program, {"0", 2, 1, 2}, field_mix);
    EXPECT_EQ(r.focus, "mx");

    r = s_gaesan(*doc, gmsx, gssno, program, {"4", 2, 1, 2}, field_mix);
    ASSERT_TRUE(r.shown);
    EXPECT_DOUBLE_EQ(r.boad, 1.0);  // 2.00 × (1.5 − 1)
    EXPECT_EQ(r.labels["hya1"], "3.00");
    EXPECT_EQ(r.labels["sag1"], " 824");
    EXPECT_EQ(r.labels["hag1"], " 776");
    EXPECT_EQ(r.labels["gugyk"], "25- 24-15");
    EXPECT_EQ(asked.ratios[0], 4.0);
    EXPECT_EQ(asked.ps[0], 5.5);
    EXPECT_EQ(asked.pg[0], 1.2);
    EXPECT_EQ(asked.wwc, 51.9);
    EXPECT_EQ(asked.ssa, 46.7);
    std::unique_ptr<Cursor> c = open_per_number(program + "/MDBF/MDESIGN4.db", "check");
    c->go_to(2);
    EXPECT_EQ(c->get("MMULT").to_number(), 1.5);
    EXPECT_EQ(c->get("MMULT1").to_number(), 1);
    c->go_to(1);
    EXPECT_EQ(c->get("MMULT").to_number(), 0);

    // A code without a row: nothing written, zeros and blanks shown.
    r = s_gaesan(*doc, gmsx, gssno, program, {"4", 7, 1, 2}, field_mix);
    ASSERT_TRUE(r.shown);
    EXPECT_EQ(r.labels["sig1"], "   0");
    EXPECT_EQ(r.labels["gugyk"], "  -  0- 0");
}

}  // namespace
}  // namespace kv
