// The screens over the per-number design files: the one-screen design data variant and the
// weighing window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>

#include "screens/mix/mda1.h"
#include "screens/mix/mix_screens_fixture.h"
#include "screens/mix/per_number_dialogs.h"
#include "screens/mix/superchk.h"
#include "shell/mixdesign/per_number.h"
#include "shell/schemas.h"

namespace kv::test {
namespace {

class PerNumberScreens : public MixScreensTest {
protected:
    // MDBF\<table><n> with the table's fields and `rows`.
    void make(const QString& table, int n, const QList<Fields>& rows)
    {
        TableDef def = mix_design_table(table);
        def.name = table + QString::number(n);
        const QString path = QDir(program()).filePath("MDBF/" + def.name + kTableFileExt);
        QFile::remove(path);
        std::shared_ptr<Database> db = Database::open(path, true);
        db->create_table(def);
        Cursor c(db, def.name, "mk");
        c.set_buffering(Buffering::Table);
        for (const Fields& r : rows) {
            c.append_blank();
            for (const auto& [f, v] : r) c.set(QString::fromUtf8(f), v);
        }
        EXPECT_TRUE(c.commit_all());
    }
    int count(const QString& table, int n)
    {
        std::unique_ptr<Cursor> c =
            open_per_number(per_number_path(mdbf_folder(program()), table, n), QStringLiteral("count"));
        return c->count_visible();
    }
    Value first(const QString& table, int n, const QString& field)
    {
        std::unique_ptr<Cursor> c =
            open_per_number(per_number_path(mdbf_folder(program()), table, n), QStringLiteral("first"));
        c->go_top();
        return c->get(field);
    }
};

TEST_F(PerNumberScreens, OneScreenVariantEditsFilesAtOnceAndLeavesTheShellOpen)
{
    for (int n : {2, 5, 7})
        for (int a = 1; a <= 10; ++a) {
            const QString t = Mda1Screen::table_of(a);
            make(t, n,
                 {{{"MSX", Value(QString::number(n))}, {t == "MDATA" ? "VV" : "SIZE", Value(n * 1.0)}}});
        }
    shell->g.msx1 = "7";
    auto* s = new Mda1Screen;
    EXPECT_EQ(s->header_box()->currentText(), "7");
    for (int a = 2; a <= 10; ++a) EXPECT_EQ(s->combo_of(a)->currentText(), "7") << a;
    EXPECT_EQ(s->box("VV")->text(), "7.0");

    // A box writes its file as it is left; no save step.
    s->box("SFM")->setText("2.85");
    s->box("SFM")->leave();
    EXPECT_DOUBLE_EQ(first("MDATA", 7, "SFM").to_number(), 2.85);

    // Number 5 in the DEWCIP grid, then 2 in the header: every table shows 2.
    s->pick(3, "5");
    EXPECT_EQ(shell->g.msx3, "5");
    EXPECT_DOUBLE_EQ(s->grid("Grid3")
                         ->grid_model()
                         ->data(s->grid("Grid3")->grid_model()->index(0, 0), Qt::DisplayRole)
                         .toDouble(),
                     5);
    s->pick_header("2");
    EXPECT_EQ(shell->g.msx3, "2");
    EXPECT_EQ(s->combo_of(3)->currentText(), "2");

    // Insert twice in the FLY grid: two blank rows in FLY2 at once.
    s->grid("Grid9")->insert_row();
    s->grid("Grid9")->insert_row();
    EXPECT_EQ(count("FLY", 2), 3);
    // Insert in Grid1 adds a MIXDATA row that Grid2 shows at once.
    s->grid("Grid1")->insert_row();
    EXPECT_EQ(s->grid("Grid2")->grid_model()->rowCount(), 2);
    // Insert in the last column of Grid2 appends as well and leaves Grid1 as drawn; in a
    // middle column it adds nothing.
    auto press_insert = [&](CursorGrid* g, int column) {
        g->setCurrentIndex(g->grid_model()->index(0, column));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QApplication::sendEvent(g, &key);
    };
    CursorGrid* g2 = s->grid("Grid2");
    press_insert(g2, 3);
    EXPECT_EQ(g2->grid_model()->rowCount(), 2);
    press_insert(g2, g2->grid_model()->columnCount() - 1);
    EXPECT_EQ(g2->grid_model()->rowCount(), 3);
    EXPECT_EQ(s->grid("Grid1")->grid_model()->rowCount(), 2);
    // The G1..G4 grid edits AA..DD.
    CursorGridModel* g6 = s->grid("Grid6")->grid_model();
    EXPECT_EQ(g6->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "G4");
    g6->setData(g6->index(0, 6), "12.5", Qt::EditRole);
    EXPECT_DOUBLE_EQ(first("TESLW2", 2, "DD").to_number(), 12.5);
    look(s, "MDA1");

    // Closing releases the screen's own files only: the shell's fixed work areas stay open.
    s->close();
    QApplication::processEvents();
    for (int a : {mix_area::MDESIGN, mix_area::MDATA, mix_area::MIXDATA, mix_area::PP, 2, 40})
        EXPECT_NE(shell->areas.area(a), nullptr) << a;
    EXPECT_EQ(shell->g.msx1, "2");
}

TEST_F(PerNumberScreens, OneScreenVariantReportsAMissingFile)
{
    make("MDATA", 9, {{{"MSX", "9"}}});
    shell->g.msx1 = "9";
    const int before = int(msgs->shown.size());
    Mda1Screen s;  // only MDATA9 exists: every other table is reported and stays empty
    EXPECT_GT(int(msgs->shown.size()), before);
    EXPECT_EQ(s.grid("Grid3")->grid_model()->rowCount(), 0);
}

TEST_F(PerNumberScreens, WeighingWindowLimits)
{
    {
        const QString path = QDir(program()).filePath("SDBF/HJBHAP" + kTableFileExt);
        QFile::remove(path);
        std::shared_ptr<Database> db = Database::open(path, true);
        db->create_table(TableDef{"HJBHAP",
                                  {{"HMULT", 'N', 5, 2},
                                   {"HMULT1", 'N', 5, 2},
                                   {"HMULT2", 'N', 5, 2},
                                   {"PS1", 'N', 5, 1},
                                   {"PS2", 'N', 5, 1},
                                   {"PG1", 'N', 5, 1}}});
        Cursor c(db, "HJBHAP", "hj");
        c.append_blank();
        c.set("HMULT", 1.5);
    }
    make("MDESIGN", 4,
         {{{"MSX", "4"},
           {"CODE", 2},
           {"GMAX", "25"},
           {"HCGD", 24},
           {"SLMP", 15},
           {"WC", 50},
           {"SA", 45},
           {"G25", 400},
           {"SAND", 700},
           {"CEMENT", 350},
           {"WATER", 120},
           {"WATER2", 50},
           {"ADM", 2.0}}});
    SuperchkScreen s;
    auto in = [&](const char* n, const char* v) { s.input(n)->setText(v); };
    in("mx", "4");
    in("ssno", "2");
    in("lube", "2");
    in("hhon", "");
    EXPECT_FALSE(s.s_gaesan());  // the basis is missing: nothing shown
    EXPECT_TRUE(s.label("sag1")->text().isEmpty());
    in("hhon", "1");
    ASSERT_TRUE(s.s_gaesan());
    EXPECT_EQ(s.label("hyg1")->text().trimmed(), "400");
    EXPECT_EQ(s.label("sag1")->text().trimmed(), "824");
    EXPECT_EQ(s.label("hag1")->text().trimmed(), "776");
    EXPECT_EQ(s.label("hya1")->text().trimmed(), "3.00");
    EXPECT_DOUBLE_EQ(first("MDESIGN", 4, "MMULT").to_number(), 1.5);
    // Without the admixture no dilution water comes off the waters: field W2 is 50.
    make("MDESIGN", 4,
         {{{"MSX", "4"},
           {"CODE", 2},
           {"GMAX", "25"},
           {"WC", 50},
           {"SA", 45},
           {"WATER", 120},
           {"WATER2", 50}}});
    in("lube", "6");
    ASSERT_TRUE(s.s_gaesan());
    EXPECT_EQ(s.label("hyw2")->text().trimmed(), "50");
    EXPECT_EQ(s.label("saw2")->text().trimmed(), "303");
    EXPECT_EQ(s.label("haw2")->text().trimmed(), "291");
    look(&s, "superchk");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(PerNumberScreens, WeighingWindowCorrectsForTheRatiosAndTheDilutionWater)
{
    {
        const QString path = QDir(program()).filePath("SDBF/HJBHAP" + kTableFileExt);
        QFile::remove(path);
        std::shared_ptr<Database> db = Database::open(path, true);
        db->create_table(
            TableDef{"HJBHAP", {{"HMULT", 'N', 5, 2}, {"G1S1", 'N', 5, 1}, {"S1G1", 'N', 5, 1}}});
        Cursor c(db, "HJBHAP", "hj");
        c.append_blank();
        c.set("HMULT", 1.5);
        c.set("G1S1", 2.0);
        c.set("S1G1", 5.0);
    }
    make("MDESIGN", 4,
         {{{"MSX", "4"},
           {"CODE", 2},
           {"GMAX", "25"},
           {"WC", 50},
           {"SA", 45},
           {"G25", 100},
           {"SAND", 80},
           {"CEMENT", 300},
           {"WATER", 150},
           {"ADM", 2.0}}});
    SuperchkScreen s;
    s.input("mx")->setText("4");
    s.input("ssno")->setText("2");
    s.input("lube")->setText("1");
    s.input("hhon")->setText("1");
    ASSERT_TRUE(s.s_gaesan());
    // G1 100, S1 80 with 2 % sand in the gravel stockpile and 5 % gravel in the sand one.
    EXPECT_EQ(s.label("hyg1")->text().trimmed(), "104");
    EXPECT_EQ(s.label("hys1")->text().trimmed(), "76");
    // ADM 2 diluted 1.5 times brings 2 x 0.5 = 1 kg of water: W1 150 - 1 = 149.
    EXPECT_EQ(s.label("hyw1")->text().trimmed(), "149");
    EXPECT_EQ(s.label("hya1")->text().trimmed(), "3.00");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The dialogs as the user sees them: the one-character box confirmed with Enter.
TEST_F(PerNumberScreens, EmptyAndReloadDialogs)
{
    make("MDESIGN", 5, {{{"MSX", "5"}, {"CODE", 1}}, {{"MSX", "5"}, {"CODE", 2}}});
    PerNumberFileDialog sakje(PerNumberFileDialog::Kind::Empty);
    EXPECT_EQ(sakje.windowTitle(), "Form1");
    EXPECT_EQ(sakje.질문->text(), "몇번배합을 삭제 합니까?");
    EXPECT_EQ(sakje.주의->text(), "0번을 입력하면 취소됩니다!!");
    EXPECT_EQ(sakje.번호->text(), "0");
    EXPECT_EQ(sakje.번호->maxLength(), 1);
    sakje.show();
    emit sakje.번호->returnPressed();  // "0" cancels
    EXPECT_FALSE(sakje.isVisible());
    EXPECT_EQ(count("MDESIGN", 5), 2);
    sakje.show();
    sakje.번호->setText("5");
    emit sakje.번호->returnPressed();
    EXPECT_EQ(count("MDESIGN", 5), 0);

    const QString older = QDir(tmp.path()).filePath("QRV/MDBF");
    QDir().mkpath(older);
    make("MDESIGN", 2, {{{"MSX", "2"}, {"CODE", 1}}, {{"MSX", "2"}, {"CODE", 2}}});
    {
        std::shared_ptr<Database> db = Database::open(older + "/MDESIGN2" + kTableFileExt, true);
        TableDef def = mix_design_table("MDESIGN");
        def.name = "MDESIGN2";
        db->create_table(def);
    }
    PerNumberFileDialog read(PerNumberFileDialog::Kind::Reload);
    EXPECT_EQ(read.질문->text(), "몇번배합을 입력 합니까?");
    EXPECT_EQ(read.번호->text(), "1");
    read.show();
    read.번호->setText("2");
    emit read.번호->returnPressed();
    EXPECT_FALSE(read.isVisible());
    std::unique_ptr<Cursor> c = open_per_number(older + "/MDESIGN2" + kTableFileExt, "older");
    EXPECT_EQ(c->count_visible(), 2);
    // The program goes on with its own tables.
    EXPECT_NE(shell->areas.area(mix_area::MDESIGN), nullptr);
    EXPECT_TRUE(ScreenRegistry::has("b_sakje"));
    EXPECT_TRUE(ScreenRegistry::has("b_read"));
}

}  // namespace
}  // namespace kv::test
