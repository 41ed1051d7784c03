#include "framework/mix_lookup.h"

#include "framework/containers/container_fixture.h"
#include "screens/mix/mixbrow.h"
#include "screens/register_screens.h"

namespace kv::test {
namespace {

class MixLookupTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        Cursor& md = *sh->areas.area(50);
        struct Row {
            const char* msx;
            int code;
            const char* gmax;
            double hcgd, slmp;
        };
        for (const Row& r : {Row{"1", 11, "25", 24, 150}, Row{"1", 12, "25", 240, 120},
                             Row{"2", 11, "19", 27, 180}, Row{"02", 21, "40", 4.5, 80}}) {
            md.append_blank();
            md.set("MSX", r.msx);
            md.set("CODE", r.code);
            md.set("GMAX", r.gmax);
            md.set("HCGD", r.hcgd);
            md.set("SLMP", r.slmp);
        }
        EXPECT_TRUE(md.commit_all());
        documents(1);
        // The application's own browse, with the user's pick scripted.
        register_screens();
        set_mixbrow_hook([this](MixBrowse& b) {
            ++browses;
            if (in_browse) in_browse(b);
            if (b.model()->rowCount() >= browse_pick) b.go_row(browse_pick - 1);
        });
    }
    void TearDown() override
    {
        set_mixbrow_hook({});
        ContainerTest::TearDown();
    }
    int browses = 0;
    int browse_pick = 1;                        // the row of the filtered table the user leaves the browse on
    std::function<void(MixBrowse&)> in_browse;  // what the user does in the list before that
    // MDESIGN as another PC reads it: per row, its mix number, code, slump and unit mass.
    QStringList stored_mixes()
    {
        auto other = Database::open(path("KVQC_MDBF.db"));
        Cursor c(other, "MDESIGN", "check");
        QStringList out;
        for (c.go_top(); !c.eof(); c.skip())
            out << QStringLiteral("%1/%2 %3 %4")
                       .arg(c.get("MSX").to_text().trimmed(), c.get("CODE").to_text().trimmed(),
                            c.get("SLMP").to_text().trimmed(), c.get("UTW").to_text().trimmed());
        return out;
    }
};

TEST_F(MixLookupTest, AnEmptyMixNumberShowsAsOneAndIsSearched)
{
    auto* m = place(new 배합명);
    EXPECT_EQ(m->mda_Cbo->currentText(), "1");
    EXPECT_EQ(m->mda_Cbo->count(), 20);
    EXPECT_EQ(m->Label7->text(), "배 합 명");
    EXPECT_TRUE(doc().get("MSX").to_text().trimmed().isEmpty());  // shown, not written
    EXPECT_EQ(globals().msx, "1");
    doc().set("SNO", "12");
    m->look_up();
    EXPECT_EQ(browses, 0);
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "12");
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "25-  24-120");
    EXPECT_EQ(stored("TYPE").to_text().trimmed(), "25-  24-120");
    EXPECT_EQ(globals().현레코드위치.to_number(), 1);
    EXPECT_EQ(screen->recomputes, 1);
}

TEST_F(MixLookupTest, ACodeNotUnderTheMixNumberOpensTheBrowse)
{
    auto* m = place(new 배합명);
    m->mda_Cbo->choose(1);  // mix number 2: written, committed, mmsx set, recomputed
    EXPECT_EQ(stored("MSX").to_text().trimmed(), "2");
    EXPECT_EQ(globals().mmsx.to_text(), "2");
    EXPECT_EQ(screen->recomputes, 1);
    EXPECT_TRUE(doc().get("SNO").to_text().trimmed().isEmpty());  // the code waits for the code box
    doc().set("SNO", "12");                                       // 12 is a code of mix number 1 only
    browse_pick = 2;                                              // "02" is mix number 2 too
    m->look_up();
    EXPECT_EQ(browses, 1);
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "21");
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "40- 4.5- 80");
    EXPECT_EQ(globals().msx1, "2");
}

TEST_F(MixLookupTest, TheFilterOnMmsxFollowsLaterChanges)
{
    auto* m = place(new 배합명);
    doc().set("SNO", "11");
    m->look_up();
    Cursor& md = *sh->areas.area(50);
    EXPECT_EQ(md.count_visible(), 2);
    globals().mmsx = Value("2");  // set elsewhere later
    EXPECT_EQ(md.count_visible(), 2);
    md.go_top();
    EXPECT_EQ(md.get("GMAX").to_text(), "19");
    globals().mmsx = Value("3");
    EXPECT_EQ(md.count_visible(), 0);
}

TEST_F(MixLookupTest, TheSecondMixChangesOnlyItsOwnFields)
{
    doc().set("MSX", "1");
    doc().set("SNO", "12");
    doc().set("TYPE", "25-  24-120");
    auto* first = place(new 배합명);
    auto* second = place(new 배합명1);
    (void)first;
    EXPECT_EQ(second->Label7->text(), "배합명");
    doc().set("SNO1", "11");
    second->look_up();
    EXPECT_EQ(doc().get("TYPE1").to_text().trimmed(), "25-24.0-150");
    EXPECT_EQ(doc().get("MSX1").to_text().trimmed(), "1");
    EXPECT_EQ(doc().get("SNO1").to_text().trimmed(), "11");
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "25-  24-120");
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "12");
    EXPECT_EQ(sh->areas.area(50)->order(), "코드순");
    EXPECT_EQ(second_mix_type("25", 24, 150), "25-24.0-150");
}

TEST_F(MixLookupTest, AMixNumberWithoutRowsLeavesTheDocument)
{
    auto* m = place(new 배합명);
    m->mda_Cbo->choose(4);  // mix number 5 has no rows
    doc().set("SNO", "11");
    doc().set("TYPE", "손입력");
    const int before = screen->recomputes;
    m->look_up();
    EXPECT_EQ(browses, 1);
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "11");
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "손입력");
    EXPECT_EQ(screen->recomputes, before);
}

TEST_F(MixLookupTest, TheOriginalLookupCopiesTheAdmixturesAndWritesNumberAndCode)
{
    Cursor& md = *sh->areas.area(50);
    md.go_to(2);  // mix 1, code 12
    md.set("ADM", 2.5);
    md.set("ADM1", 0.8);
    ASSERT_TRUE(md.commit_all());
    globals().mmsx = Value("7");
    auto* m = place(new 배합명_org);
    EXPECT_EQ(globals().mmsx.to_text(), "1");  // an empty mix number is number 1
    doc().set("SNO", "12");
    m->look_up();
    EXPECT_EQ(browses, 0);
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "25-  24-120");
    EXPECT_EQ(stored("MSX").to_text().trimmed(), "1");
    EXPECT_EQ(stored("SNO").to_text().trimmed(), "12");
    EXPECT_EQ(globals().AADM, "2.5");
    EXPECT_EQ(globals().AADM1, "0.8");
    EXPECT_EQ(sh->areas.area(50)->order(), "코드순");
    EXPECT_EQ(screen->recomputes, 1);
    doc().set("SNO", "99");  // not under number 1: the browse
    m->look_up();
    EXPECT_EQ(browses, 1);
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "11");
}

// The mix list stores what the user changed in it and the unit mass of the row chosen, in
// one store, and leaves the shared table's buffering as it found it; closed on a number
// without rows it adds no row without number or code.
TEST_F(MixLookupTest, TheMixListStoresOnlyItsChangesAndAddsNoBlankRow)
{
    Cursor& md = *sh->areas.area(50);
    md.go_to(2);  // mix 1, code 12
    md.set("G25", 1000);
    md.set("SAND", 800);
    md.set("CEMENT", 300);
    md.set("WATER", 170);
    ASSERT_TRUE(md.commit_all());
    const QStringList before = stored_mixes();
    auto* m = place(new 배합명);
    m->mda_Cbo->choose(4);  // mix number 5 has no rows
    doc().set("SNO", "11");
    m->look_up();
    EXPECT_EQ(browses, 1);
    EXPECT_EQ(stored_mixes(), before);
    EXPECT_EQ(md.buffering(), Buffering::Table);

    m->mda_Cbo->choose(0);  // mix number 1
    doc().set("SNO", "99");
    browse_pick = 2;
    in_browse = [](MixBrowse& b) {
        // The user types a slump on the first row, then leaves the list on the second.
        int column = -1;
        for (int i = 0; i < b.model()->columnCount(); ++i)
            if (b.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() ==
                QStringLiteral("슬럼"))
                column = i;
        ASSERT_GE(column, 0);
        ASSERT_TRUE(b.model()->setData(b.model()->index(0, column), QStringLiteral("130"), Qt::EditRole));
    };
    m->look_up();
    EXPECT_EQ(browses, 2);
    EXPECT_EQ(doc().get("SNO").to_text().trimmed(), "12");
    EXPECT_EQ(stored_mixes(), (QStringList{"1/11 130 ", "1/12 120 2270", "2/11 180 ", "02/21 80 "}));
    EXPECT_EQ(md.buffering(), Buffering::Table);
    EXPECT_FALSE(md.has_changes());
}

}  // namespace
}  // namespace kv::test
