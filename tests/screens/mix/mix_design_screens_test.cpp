// The design-data screens as an engineer uses them: conditions (MDA), base values and
// coefficients (PMDA), the nine range-table windows (NEW_PMDA).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "screens/mix/mda.h"
#include "screens/mix/mix_screens_fixture.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/new_pmda.h"
#include "screens/mix/pmda.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

class DesignScreens : public MixScreensTest {};

void type(MaskEdit* e, const QString& text)
{
    ASSERT_NE(e, nullptr);
    e->setText(text);
    e->leave();
}

TEST_F(DesignScreens, MenuNamesOpenTheScreens)
{
    for (const char* n : {"MDA", "PMDA", "NEW_PMDA", "MDESIGN"}) EXPECT_TRUE(ScreenRegistry::has(n)) << n;
}

TEST_F(DesignScreens, ConditionsOpenOnTheCurrentNumberAndCommitOnClose)
{
    seed(mix_area::MDATA, {{"MSX", "3"}, {"VV", 4.0}});
    seed(mix_area::MDATA, {{"MSX", "5"}});
    seed(mix_area::MDATA, {{"MSX", "12"}, {"SFM", 2.75}});
    for (auto [msx, shown] : {std::pair{"", "1"}, {"0", "1"}, {"1", "1"}, {"12", "12"}}) {
        shell->g.msx = QString::fromUtf8(msx);
        MdaScreen s;
        EXPECT_EQ(s.number_box()->currentText(), QString::fromUtf8(shown)) << msx;
        if (QString::fromUtf8(shown) == "12") {
            EXPECT_EQ(s.box("SFM")->text(), "2.75");
        }
        s.close();
    }

    shell->g.msx = "3";
    auto* s = new MdaScreen;
    EXPECT_EQ(s->windowTitle(), "배합설계자료 입력");
    EXPECT_EQ(s->box("VV")->text(), "4.0");
    type(s->box("SDATE"), "2024.03.07");
    type(s->box("S_MAN"), "김설계");
    type(s->box("VV"), "4.5");
    look(s, "MDA");
    s->choose("5");
    EXPECT_EQ(shell->g.msx1, "5");
    EXPECT_TRUE(s->box("VV")->text().isEmpty());  // never typed for this number
    type(s->box("SFM"), "2.90");
    s->choose("7");  // no row: empty boxes, nothing stored
    EXPECT_TRUE(s->box("VV")->text().isEmpty());
    type(s->box("VV"), "9.9");
    // Nothing is stored before the close.
    EXPECT_EQ(stored("MDATA", "3").first().value("VV").to_number(), 4.0);
    s->close();
    QApplication::processEvents();
    EXPECT_EQ(stored("MDATA", "3").first().value("VV").to_number(), 4.5);
    EXPECT_EQ(stored("MDATA", "3").first().value("SDATE").to_date(), QDate(2024, 3, 7));
    EXPECT_EQ(stored("MDATA", "3").first().value("S_MAN").to_text().trimmed(), "김설계");
    EXPECT_DOUBLE_EQ(stored("MDATA", "5").first().value("SFM").to_number(), 2.9);
    EXPECT_TRUE(stored("MDATA", "7").isEmpty());
}

TEST_F(DesignScreens, BaseValuesConvertOldBoundsAndStoreThemAtOnce)
{
    const int r1 =
        seed(mix_area::MIXDATA, {{"MSX", "4"}, {"SIZE", 25}, {"IHGD", 180}, {"MHGD", 210}, {"PWC", 55}});
    seed(mix_area::MIXDATA,
         {{"MSX", "4"}, {"SIZE", 25}, {"IHGD", 210}, {"MHGD", 60}, {"PWC", 50}, {"AIR1", 0.7}});
    seed(mix_area::MIXDATA, {{"MSX", "14"}, {"SIZE", 40}, {"IHGD", 18}, {"MHGD", 24}, {"PWC", 99}});
    shell->g.msx = "4";
    auto* s = new PmdaScreen;
    EXPECT_EQ(s->windowTitle(), "단위수량S/A입력");
    EXPECT_EQ(s->line_box(1, "IHGD")->text(), "18.0");
    EXPECT_EQ(s->line_box(1, "MHGD")->text(), "21.0");
    EXPECT_EQ(s->line_box(2, "IHGD")->text(), "21.0");
    EXPECT_EQ(s->line_box(2, "MHGD")->text(), "60.0");  // exactly 60 stays
    // The converted bounds are what the table holds, and the screen says what was changed.
    const auto rows = stored("MIXDATA", "4");
    EXPECT_DOUBLE_EQ(rows[0].value("IHGD").to_number(), 18);
    EXPECT_DOUBLE_EQ(rows[1].value("IHGD").to_number(), 21);
    EXPECT_DOUBLE_EQ(rows[1].value("MHGD").to_number(), 60);
    EXPECT_EQ(s->conversion_note(), "180 → 18, 210 → 21, 210 → 21");

    // Two rows: lines 3 and 4 repeat line 2 and store nothing.
    EXPECT_EQ(s->line_box(3, "PWC")->text(), "50.0");
    EXPECT_EQ(s->line_box(4, "PWC")->text(), "50.0");
    type(s->line_box(3, "PWC"), "33.3");
    EXPECT_EQ(stored("MIXDATA", "4").size(), 2);
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "4")[1].value("PWC").to_number(), 50);

    // Line 1 stores as it is left; the panel edits the selected line only.
    type(s->line_box(1, "PSA"), "45.5");
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "4")[0].value("PSA").to_number(), 45.5);
    s->select_line(2);
    EXPECT_EQ(s->panel_box("AIR1")->text(), "0.7");
    type(s->panel_box("AIR1"), "0.9");
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "4")[1].value("AIR1").to_number(), 0.9);
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "4")[0].value("AIR1").to_number(), 0);
    look(s, "PMDA");

    // Number 1 never shows rows of 10..19; a typed non-number shows zeros and stores nothing.
    s->choose("1", true);
    EXPECT_EQ(shell->g.msx1, "1");
    EXPECT_EQ(s->line_box(1, "PWC")->text(), "0.0");
    s->choose("x", false);
    type(s->line_box(1, "PWC"), "12.0");
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "14")[0].value("PWC").to_number(), 99);
    s->close();
    Q_UNUSED(r1);
}

// Another PC stores another field of the row this screen holds unstored: both are kept.
TEST_F(DesignScreens, AnEditAgainstAnotherPcsCommitOfTheSameRowIsMergedAndStored)
{
    seed(mix_area::MIXDATA, {{"MSX", "4"}, {"SIZE", 25}, {"IHGD", 18}, {"MHGD", 21}, {"PWC", 55}});
    shell->g.msx = "4";
    auto* s = new PmdaScreen;
    auto other = Database::open(shell->mdbf->path());
    Cursor holder(other, "MIXDATA", "holder");
    Database::set_lock_retries(5);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->shown.clear();
    type(s->line_box(1, "PSA"), "45.5");  // the other PC holds the table: kept and said so
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "4")[0].value("PSA").to_number(), 0);
    ASSERT_EQ(msgs->shown.size(), 1) << msgs->shown.first().text.toStdString();
    EXPECT_TRUE(msgs->shown[0].text.contains("다시 저장합니다"));
    holder.go_top();
    holder.set("PWC", 48);
    holder.unlock();
    Database::set_lock_retries(shell->settings.lock_retries);

    s->select_line(1);
    type(s->panel_box("AIR1"), "0.9");  // the next store takes the kept reading with it
    const auto rows = stored("MIXDATA", "4");
    EXPECT_DOUBLE_EQ(rows[0].value("PSA").to_number(), 45.5);
    EXPECT_DOUBLE_EQ(rows[0].value("PWC").to_number(), 48);
    EXPECT_DOUBLE_EQ(rows[0].value("AIR1").to_number(), 0.9);
    EXPECT_FALSE(area(mix_area::MIXDATA).has_changes());
    EXPECT_TRUE(msgs->shown.last().text.contains("모두 저장했습니다"));
    s->close();
}

TEST_F(DesignScreens, RangeTableWindowsSeedSwitchAndCloseTogether)
{
    shell->g.msx = "";
    QWidget* first = open_new_pmda(nullptr);
    auto* w1 = qobject_cast<DesignDataWindow*>(first);
    ASSERT_NE(w1, nullptr);
    ASSERT_EQ(w1->group.size(), 9);
    // Empty tables got a committed first row of number 1; WCWA's is 25 / 0 / 50.
    EXPECT_EQ(stored("DEWCIP", "1").size(), 1);
    const auto wcwa = stored("WCWA", "1");
    ASSERT_EQ(wcwa.size(), 1);
    EXPECT_DOUBLE_EQ(wcwa[0].value("SIZE").to_number(), 25);
    EXPECT_DOUBLE_EQ(wcwa[0].value("MHGD").to_number(), 50);
    EXPECT_EQ(w1->windowTitle(), "W/C비건축공식");
    EXPECT_EQ(w1->grid()->grid_model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "K강도");
    EXPECT_TRUE(w1->grid()
                    ->grid_model()
                    ->data(w1->grid()->grid_model()->index(0, 0), Qt::ToolTipRole)
                    .toString()
                    .startsWith("여기서 Insert 키 혹은 마우스  오른쪽"));
    DesignDataWindow* w9 = w1->group[8];
    EXPECT_FALSE(
        w9->grid()->grid_model()->data(w9->grid()->grid_model()->index(0, 0), Qt::ToolTipRole).isValid());

    // A click on window 1 picks 6 for both W/C formula windows; window 3 keeps its number.
    w1->pick("6");
    w1->confirm("6");
    EXPECT_EQ(w1->group[1]->number(), "6");
    EXPECT_EQ(w1->group[2]->number(), "1");
    const auto dew = stored("DEWCIP", "6");
    ASSERT_EQ(dew.size(), 1);
    EXPECT_DOUBLE_EQ(dew[0].value("SIZE").to_number(), 25);
    EXPECT_EQ(stored("TEWCIP", "6").size(), 1);  // a bare row

    // A number keyed in outside 1..20 is refused: no row with a stray MSX appears.
    DesignDataWindow* w3 = w1->group[2];
    const int shown = int(msgs->shown.size());
    w3->confirm("abc");
    w3->confirm("21");
    EXPECT_EQ(int(msgs->shown.size()), shown + 2);
    EXPECT_EQ(w3->number(), "1");
    Cursor peek(shell->mdbf, "BDGS", "peek");
    EXPECT_EQ(peek.count_visible(), 1);

    // Insert adds a pending row of the window's number; closing one window commits all nine.
    DesignDataWindow* fly = w1->group[3];
    fly->pick("5");
    fly->insert_row();
    fly->insert_row();
    CursorGridModel* m = fly->grid()->grid_model();
    m->reset();
    ASSERT_EQ(m->rowCount(), 3);
    m->setData(m->index(1, 3), "20", Qt::EditRole);
    EXPECT_EQ(stored("FLY", "5").size(), 1);
    look(fly, "NEW_PMDA_FLY");
    look(w1, "NEW_PMDA_DEWCIP");
    const QList<QPointer<DesignDataWindow>> group = w1->group;
    w9->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stored("FLY", "5").size(), 3);
    EXPECT_DOUBLE_EQ(stored("FLY", "5")[1].value("FLYC2").to_number(), 20);
    for (const QPointer<DesignDataWindow>& w : group) EXPECT_TRUE(w.isNull());  // all nine closed
}

TEST_F(DesignScreens, TheMenuOpensTheNineWindowsTogether)
{
    QWidget* w = open_screen("NEW_PMDA", Window::Modeless);
    auto* first = qobject_cast<DesignDataWindow*>(w);
    ASSERT_NE(first, nullptr);
    for (const QPointer<DesignDataWindow>& x : first->group) EXPECT_TRUE(x && x->isVisible());
    first->close();
    QWidget* m = open_screen("MDESIGN", Window::Modeless);
    EXPECT_EQ(m->windowTitle(), "시방배합설계");
    m->close();
}

TEST(TypeTextSplit, HyphensAndTheFlexuralMark)
{
    TypeParts p = 배합분리("25 - 휨4.5 - 150");
    EXPECT_EQ(p.골재크기, "25");
    EXPECT_EQ(p.강도, "휨4.5");
    EXPECT_EQ(p.N강도, "4.5");
    EXPECT_EQ(p.슬럼프, "150");
    p = 배합분리("25-24");
    EXPECT_EQ(p.골재크기, "25");
    EXPECT_TRUE(p.강도.isEmpty() && p.슬럼프.isEmpty());
    p = 배합분리("2524");
    EXPECT_TRUE(p.골재크기.isEmpty());
}

class TypeTextGlobals : public MixScreensTest {};

TEST_F(TypeTextGlobals, TheSplitIsPublishedUnderItsNames)
{
    배합분리("25-휨4.5-150");
    auto named = [&](const char* n) { return shell->names.value(QString::fromUtf8(n))->to_text(); };
    EXPECT_EQ(named("STYPE_골재크기"), "25");
    EXPECT_EQ(named("STYPE_강도"), "휨4.5");
    EXPECT_EQ(named("STYPE_N강도"), "4.5");
    EXPECT_EQ(named("STYPE_슬럼프"), "150");
    배합분리("2524");  // no hyphen: every part empty again
    for (const char* n : {"STYPE_골재크기", "STYPE_강도", "STYPE_N강도", "STYPE_슬럼프"})
        EXPECT_TRUE(named(n).isEmpty()) << n;
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The nine range-table windows tile inside a 1280 x 1024 screen, frames included, without
// covering one another, and each takes its place at that size.
TEST_F(DesignScreens, NineDesignWindowsTileInsideTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const QList<QRect> places = tile_design_windows(screen);
    ASSERT_EQ(places.size(), 9);
    for (int i = 0; i < 9; ++i) {
        const QRect framed = places[i].adjusted(0, 0, 8, 32);
        EXPECT_TRUE(screen.contains(framed)) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(framed.intersects(places[j].adjusted(0, 0, 8, 32))) << i << j;
    }
    auto* first = qobject_cast<DesignDataWindow*>(open_new_pmda(nullptr));
    ASSERT_NE(first, nullptr);
    for (const QPointer<DesignDataWindow>& w : first->group) {
        ASSERT_TRUE(w);
        EXPECT_LE(w->width(), places[0].width());
        EXPECT_LE(w->height(), places[0].height());
    }
    first->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace kv::test
