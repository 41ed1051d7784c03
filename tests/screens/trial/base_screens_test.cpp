// The entry screens of the trial-batch design: base data, design basis, bands, trial batches.
#include <QComboBox>
#include <QLabel>

#include "screens/trial/trial_screens.h"
#include "screens/trial/trial_screens_fixture.h"
#include "screens/trial/ymda.h"
#include "screens/trial/ymdesign.h"
#include "screens/trial/yn_pmda.h"
#include "screens/trial/ypmda.h"
#include "shell/mixdesign/trial_tables.h"
#include "table/table.h"

namespace kv::test {
namespace {

class BaseData : public TrialScreensTest {};

TEST_F(BaseData, CompositesOfBlocksWhoseSharesMake100AreStoredAndCommitted)
{
    shell->g.msx = "3";
    auto* s = open<YpmdaScreen>("YPMDA");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "단위수량S/A입력");
    // Opening does not make rows; choosing the number does.
    EXPECT_TRUE(stored("BCH", "3").isEmpty());
    s->choose("3");
    ASSERT_EQ(stored("MDAT", "3").size(), 1);
    ASSERT_EQ(stored("BCH", "3").size(), 1);
    // Sands 60 % of 2.61 and 40 % of 2.57: 1.566 + 1.028 = 2.594, shown 2.59.
    type(s->box("SB1"), "2.61");
    type(s->box("SY1"), "60");
    type(s->box("SB2"), "2.57");
    type(s->box("SM1"), "2.80");
    type(s->box("SM2"), "2.60");
    type(s->box("SY2"), "40");
    EXPECT_EQ(s->composite(0, false)->text(), "2.59");
    EXPECT_EQ(s->composite(0, true)->text(), "2.72");
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("SBIJ").to_number(), 2.59);
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("SFM").to_number(), 2.72);
    EXPECT_EQ(stored("BCH", "3")[0].value("SY2").to_text(), "40");
    // The binder densities and admixture numbers mirror MDAT.
    type(s->mirror("HSY"), "2.90");
    type(s->mirror("ADQ"), "0.80");
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("HSY").to_number(), 2.9);
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("ADQ").to_number(), 0.8);
    look(s, "YPMDA");
}

// The Part writes 0.9 × the mean for shares 50 and 40, and 0 for a block without shares over
// what the design-basis screen holds; neither is written, and the sum is named.
TEST_F(BaseData, BlocksWithoutSharesOrNotMaking100LeaveTheDesignBasisAlone)
{
    seed(mix_area::MDAT, {{"MSX", "4"}, {"GBIJ20", 2.66}, {"SBIJ", 2.58}});
    seed(mix_area::BCH, {{"MSX", "4"}, {"SB1", "2.61"}, {"SY1", "50"}, {"SB2", "2.57"}, {"SY2", "40"}});
    shell->g.msx = "4";
    auto* s = open<YpmdaScreen>("YPMDA");
    ASSERT_NE(s, nullptr);
    const auto mdat = stored("MDAT", "4")[0];
    EXPECT_DOUBLE_EQ(mdat.value("SBIJ").to_number(), 2.58);
    EXPECT_DOUBLE_EQ(mdat.value("GBIJ20").to_number(), 2.66);
    EXPECT_EQ(s->composite(0, false)->text(), "");
    EXPECT_TRUE(s->warning()->text().contains("점유율 50 + 40의 합계가 90"));
    EXPECT_TRUE(s->composite(0, false)->isReadOnly());
}

class DesignBasis : public TrialScreensTest {};

TEST_F(DesignBasis, SizeRowsOptimumValuesAndCommits)
{
    shell->g.msx = "3";
    auto* s = open<YmdaScreen>("YMDA");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number_box()->currentText(), "3");
    // The size rows a new number lacks are made (strength 21, slump 8) and stored with the
    // next commit; choosing the number commits them.
    Cursor& gsa = area(mix_area::GSA);
    EXPECT_EQ(gsa.count_visible(), 3);
    s->choose("3");
    const auto g = stored("GSA", "3");
    ASSERT_EQ(g.size(), 3);
    EXPECT_DOUBLE_EQ(g[2].value("HKGD").to_number(), 21);
    EXPECT_DOUBLE_EQ(g[2].value("SL").to_number(), 8);
    ASSERT_EQ(stored("GW", "3").size(), 3);
    // The 40 mm row's strength set to 24: the next optimum edit writes it into every row.
    ASSERT_TRUE(go_size_row(gsa, "3", "SIZE", "40"));
    gsa.set("HKGD", 24);
    s->choose("3");
    type(s->optimum(1, false), "44.5");
    const auto g2 = stored("GSA", "3");
    EXPECT_DOUBLE_EQ(g2[0].value("HKGD").to_number(), 24);
    EXPECT_DOUBLE_EQ(g2[1].value("CHS").to_number(), 44.5);
    EXPECT_DOUBLE_EQ(stored("GW", "3")[0].value("KGD").to_number(), 24);
    // A bound box edits the MDAT row; closing stores it.
    type(s->box("KSU1"), "0.61");
    type(s->box("KGD1", true), "40");
    s->close();
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("KSU1").to_number(), 0.61);
    EXPECT_DOUBLE_EQ(stored("MDAT", "3")[0].value("KGD1").to_number(), 40);
}

// An optimum S/A or unit water never typed shows blank (not 0.0), stays no reading when its
// box is left empty, and makes no 30 L batch on the trial-batch screen.
TEST_F(DesignBasis, OptimumsNeverTypedShowBlankAndMakeNoBatch)
{
    shell->g.msx = "3";
    auto* s = open<YmdaScreen>("YMDA");
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i)
        for (bool water : {false, true}) EXPECT_EQ(s->optimum(i, water)->text(), "") << i << water;
    type(s->optimum(0, false), "");
    EXPECT_TRUE(stored("GSA", "3")[0].value("CHS").is_null());
    EXPECT_TRUE(stored("GW", "3")[0].value("UWAT").is_null());
    s->close();

    seed_design("4");
    Cursor& gsa = area(mix_area::GSA);
    ASSERT_TRUE(go_size_row(gsa, "4", "SIZE", "20"));
    gsa.set("CHS", Value());
    Cursor& gw = area(mix_area::GW);
    ASSERT_TRUE(go_size_row(gw, "4", "GSIZE", "25"));
    gw.set("UWAT", 0);
    ASSERT_TRUE(gsa.commit_all() && gw.commit_all());
    shell->g.msx = "4";
    auto* b = open<YmdesignScreen>("YMDESIGN");
    ASSERT_NE(b, nullptr);
    for (const char* c : {"sa", "w", "s", "g", "ad"}) {
        EXPECT_EQ(b->batch_box(c, 1)->text(), "") << c;  // 20 mm
        EXPECT_EQ(b->batch_box(c, 2)->text(), "") << c;  // 25 mm
    }
    EXPECT_NE(b->batch_box("w", 3)->text(), "");  // 40 mm has its batch
    const QString said = b->warning()->problems().join('\n');
    EXPECT_TRUE(said.contains("20mm: 배합설계자료 입력의 최적 잔골재율")) << said.toStdString();
    EXPECT_TRUE(said.contains("25mm: 배합설계자료 입력의 최적 단위수량")) << said.toStdString();
}

class Bands : public TrialScreensTest {};

TEST_F(Bands, DefaultRowInsertAndTheSetClosesTogether)
{
    shell->g.msx = "";
    auto* w = open<BandWindow>("YN_PMDA");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->group.size(), 2);
    BandWindow* other = w->group[1];
    EXPECT_EQ(w->windowTitle(), "할증계수입력");
    EXPECT_EQ(other->windowTitle(), "혼화재입력");
    EXPECT_EQ(w->number(), "1");
    w->choose("6");
    w->choose("6");
    EXPECT_EQ(area(mix_area::HGESU).count_visible(), 1);  // one default row, once
    w->insert_row();
    EXPECT_EQ(w->grid()->grid_model()->rowCount(), 2);
    other->choose("6");
    w->close();
    EXPECT_FALSE(other->isVisible());
    const auto h = stored("HGESU", "6");
    ASSERT_EQ(h.size(), 2);
    EXPECT_DOUBLE_EQ(h[0].value("SIZE").to_number(), 25);
    EXPECT_DOUBLE_EQ(h[0].value("HGD1").to_number(), 50);
    EXPECT_EQ(stored("FLY_M1", "6").size(), 1);
    delete other;
}

class TrialBatchScreen : public TrialScreensTest {};

TEST_F(TrialBatchScreen, OpensOnANewNumberWithAMessageAndBlankBatches)
{
    shell->g.msx = "5";
    auto* s = open<YmdesignScreen>("YMDESIGN");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(stored("BCH", "5").size(), 1);  // made and stored
    EXPECT_EQ(s->batch_box("wc", 1)->text(), "");
    EXPECT_EQ(s->batch_box("g", 12)->text(), "");
    EXPECT_FALSE(s->warning()->problems().isEmpty());
    EXPECT_TRUE(s->box("TGK1")->isReadOnly());
    EXPECT_EQ(s->strength_caption(1)->text(), "");
}

TEST_F(TrialBatchScreen, TheFirstBatchAndATrialTyped)
{
    seed_design();
    shell->g.msx = "1";
    auto* s = open<YmdesignScreen>("YMDESIGN");
    ASSERT_NE(s, nullptr);
    // Row 2, the 25 mm initial batch (tests/calc/trial): W/C 56.7, S/A 46, water 5.250 kg.
    EXPECT_EQ(s->batch_box("wc", 2)->text(), "56.7");
    EXPECT_EQ(s->batch_box("sa", 2)->text(), "46.0");
    EXPECT_EQ(s->batch_box("w", 2)->text(), "5.250");
    EXPECT_EQ(s->batch_box("s", 2)->text(), "24.411");
    EXPECT_EQ(s->batch_box("ad", 2)->text(), "0.0926");
    EXPECT_EQ(s->strength_caption(1)->text(), "21");
    EXPECT_EQ(s->strength_caption(2)->text(), "24.0");
    EXPECT_EQ(s->strength_caption(3)->text(), "24");
    EXPECT_EQ(s->strength_caption(6)->text(), "24.0");
    // The 1st trial of 25 mm: rows 5 (and only the 25 mm rows after it) change.
    const QString row1 = s->batch_box("g", 1)->text();
    type(s->box("AIR25"), "5.0");
    type(s->box("SLM25"), "10");
    type(s->box("WK_25"), "0.5");
    EXPECT_EQ(s->batch_box("w", 5)->text(), "5.340");
    EXPECT_EQ(s->batch_box("g", 5)->text(), "28.469");
    EXPECT_EQ(s->batch_box("g", 1)->text(), row1);
    // The notes are the computation's; typed trial results are committed with it.
    EXPECT_EQ(s->box("TGK2")->text(), "56.7");
    const auto bch = stored("BCH", "1")[0];
    EXPECT_DOUBLE_EQ(bch.value("AIR25").to_number(), 5.0);
    EXPECT_EQ(bch.value("TGK1").to_text(), "2.90");
    look(s, "YMDESIGN");
}

// The Part leaves the computation's writes for a later commit, so another PC's lock is never
// noticed; here the screen commits, keeps what the lock refused and says so.
TEST_F(TrialBatchScreen, ARefusedCommitIsKeptAndSaid)
{
    seed_design();
    auto* s = open<YmdesignScreen>("YMDESIGN");
    ASSERT_NE(s, nullptr);
    auto other = Database::open(shell->mdbf->path());
    Cursor holder(other, "BCH", "holder");
    Database::set_lock_retries(5);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->shown.clear();
    type(s->box("AIR20"), "4.0");
    EXPECT_DOUBLE_EQ(stored("BCH", "1")[0].value("AIR20").to_number(), 0);
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.last().text.contains("다시 저장합니다"));
    holder.unlock();
    Database::set_lock_retries(shell->settings.lock_retries);
    type(s->box("SLM20"), "11");
    EXPECT_DOUBLE_EQ(stored("BCH", "1")[0].value("AIR20").to_number(), 4.0);
    EXPECT_DOUBLE_EQ(stored("BCH", "1")[0].value("SLM20").to_number(), 11);
}

TEST(TrialTables, JepumHasItsEightyEightTextFields)
{
    const TableDef t = jepum_table();
    EXPECT_EQ(t.fields.size(), 88);
    for (const FieldDef& f : t.fields) EXPECT_EQ(f.type, 'C') << f.name.toStdString();
}

class TrialSetup : public TrialScreensTest {};

TEST_F(TrialSetup, AFreshInstallationHasJepumWithOneEmptyRowAndTheChartTables)
{
    Cursor j(shell->sdbf, "JEPUM", "peek");
    ASSERT_EQ(j.reccount(), 1);
    j.go_top();
    EXPECT_EQ(j.get("COM_CODE").to_text(), "");
    EXPECT_EQ(j.structure().count(), 88);
    for (int k = 1; k <= 3; ++k) {
        Cursor g(shell->open_free_table(QStringLiteral("PDBF\\GWC%1").arg(k)), QStringLiteral("GWC%1").arg(k),
                 "peek");
        EXPECT_EQ(g.reccount(), 4);
    }
}

}  // namespace
}  // namespace kv::test
