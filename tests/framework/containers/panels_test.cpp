/*
 * Tests the water, dilution, impurity, origin and mix ratio panels on two documents. Panels edit
 * the cursor's buffer, read with doc().get, while stored() reads what has reached the table;
 * comparing the two shows whether an action committed. The screen counts its recomputes, which
 * separates panels that recompute when a box is left from those that do not. After a move to
 * another document, refresh_bound makes the boxes read the new row.
 */
#include "framework/panels.h"

#include "base/cp949.h"
#include "container_fixture.h"
#include "framework/panels_origin.h"

namespace kv::test {
namespace {

// documents(2) leaves the cursor on the second document. The impurity test depends on it: it
// chooses without moving first and later finds its word on document 2.
class PanelsTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        documents(2);
    }
};

TEST_F(PanelsTest, TheSurfaceWaterMethodIsNormalisedOnTheOpeningDocumentOnly)
{
    doc().go_to(1);
    // Document 1 gets a valid method and document 2, where the panel opens, gets 0, so the two can
    // be told apart afterwards.
    doc().set("HON", 2);
    doc().go_to(2);
    doc().set("HON", 0);
    EXPECT_TRUE(doc().commit_all());
    auto* p = place(new 표면수);
    EXPECT_EQ(p->Label10->text(), "표면수보정방법");
    EXPECT_EQ(doc().get("HON").to_number(), 1);
    // Nothing was chosen, yet the 0 is now 1 in the table too: opening the panel commits the
    // corrected method.
    EXPECT_EQ(stored("HON").to_number(), 1);
    EXPECT_EQ(p->표면수->text(), "표건");
    EXPECT_EQ(p->표면수보정->currentText(), "1");
    doc().go_to(1);
    refresh_bound(screen.get());
    EXPECT_EQ(p->표면수->text(), "습윤");
    EXPECT_EQ(p->표면수보정->currentText(), "2");
    EXPECT_EQ(stored("HON", 1).to_number(), 2);
}

TEST_F(PanelsTest, ChoosingTheStoredMethodStillCommitsAndRecomputes)
{
    doc().set("HON", 2);
    EXPECT_TRUE(doc().commit_all());
    auto* p = place(new 표면수);
    // A change in an unrelated field is the probe: HON does not change in the next step, so S71
    // reaching the table is what shows the commit.
    doc().set("S71", 30.0);  // pending
    // The argument is a list index and the stored method is one higher: index 1 is method 2,
    // already stored.
    p->표면수보정->choose(1);
    EXPECT_EQ(screen->recomputes, 1);
    EXPECT_EQ(stored("S71").to_number(), 30);
    p->표면수보정->choose(0);
    EXPECT_EQ(stored("HON").to_number(), 1);
    EXPECT_EQ(p->표면수->text(), "표건");
    EXPECT_EQ(screen->recomputes, 2);
}

TEST_F(PanelsTest, LeavingAnyDilutionBoxRecomputes)
{
    auto* d = place(new 희석율);
    auto* other = place(new QLineEdit);
    show();
    ASSERT_EQ(d->혼화제.size(), 14);
    EXPECT_EQ(d->box("표준제")->field(), "Hmult");
    EXPECT_EQ(d->box("혼화제14")->field(), "Hmult14");
    focus(d->box("혼화제3"));
    d->box("혼화제3")->setText("2.5");
    // Needed after setText, which clears the flag; without it the text would not count as typed.
    d->box("혼화제3")->setModified(true);
    focus(other);
    EXPECT_EQ(doc().get("Hmult3").to_number(), 2.5);
    // Entered and left with no edit, and it still recomputes. With the edited box before it that
    // makes two.
    focus(d->표준제);
    focus(other);
    EXPECT_EQ(screen->recomputes, 2);
    QStringList labels;
    for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
    // findChildren follows the order of the child list, so first and last depend on the order in
    // which the panel adds its labels.
    EXPECT_EQ(labels.first(), "AD1");
    EXPECT_EQ(labels.last(), "15");
}

TEST_F(PanelsTest, TheImpurityColourStoresItsWordAndRow)
{
    auto* p = place(new 유기불순물);
    ASSERT_EQ(ayugi().size(), 6);
    // A Hangul syllable takes two bytes in CP949 and a blank one: "진하다" is six bytes and needs
    // four blanks to reach ten.
    for (const QString& w : ayugi()) EXPECT_EQ(cp949_len(w), 10) << w.toStdString();
    p->유기불순물->choose(5);
    EXPECT_EQ(doc().get("YU_CODE").to_number(), 6);
    // A text field keeps its words without the padding blanks; padded to its ten bytes it
    // is the word of the list.
    EXPECT_EQ(cp949_pad(stored("YUPAN").to_text(), 10), "측정 안함 ");
    p->유기불순물->choose(1);
    EXPECT_EQ(doc().get("YU_CODE").to_number(), 2);
    EXPECT_EQ(cp949_pad(stored("YUPAN").to_text(), 10), "진하다    ");
    doc().go_to(1);
    refresh_bound(screen.get());
    // Document 1 has no colour word, so nothing is selected; the choice made on document 2 must
    // not linger.
    EXPECT_EQ(p->유기불순물->currentIndex(), -1);
    doc().go_to(2);
    refresh_bound(screen.get());
    EXPECT_EQ(p->유기불순물->currentText(), "진하다    ");
    // One for each choice; moving between documents and refreshing added none.
    EXPECT_EQ(screen->recomputes, 2);
    EXPECT_EQ(globals().R_마우스, Value(false));  // untouched
    EXPECT_EQ(sh->names.value("AYUGI", {2})->to_text(), "진하다    ");
}

TEST_F(PanelsTest, OriginPanelsBindPrefixStemAndNumber)
{
    auto* c = place(new 배합시멘);
    auto* s = place(new 배합잔골);
    auto* g = place(new 배합골재);
    auto* f = place(new 배합혼화);
    auto* a = place(new 배합ad);
    EXPECT_EQ(
        c->boxes().size() + s->boxes().size() + g->boxes().size() + f->boxes().size() + a->boxes().size(),
        175);
    EXPECT_EQ(s->box("s_fm3")->field(), "s_fm3");
    EXPECT_EQ(a->box("a_jep5")->field(), "a_jep5");
    EXPECT_EQ(c->box("c_yum2")->field(), "c_yum2");
    EXPECT_EQ(c->box("c_mil3")->field(), "c_mil3");  // the third density has a field of its own
    // The named members are the boxes of row 1, reached here without the prefix, stem and number
    // lookup.
    EXPECT_EQ(c->시멘트제조사명->field(), "c_jep1");
    EXPECT_EQ(s->잔골재비중->field(), "s_pm1");
    EXPECT_EQ(g->골재비중->field(), "g_pm1");
    EXPECT_EQ(f->혼화재제조사명->field(), "f_jep1");
    EXPECT_EQ(a->혼화제비중->field(), "a_pm1");
    EXPECT_EQ(f->box("f_rem4")->field(), "f_rem4");
    EXPECT_EQ(g->box("g_sil3")->mask(), "");
    EXPECT_EQ(a->box("a_pm2")->mask(), "");
    EXPECT_EQ(s->box("s_jm2")->mask(), "9.99");
}

TEST_F(PanelsTest, TheFineAggregateDensityTakesOneDigitBeforeThePoint)
{
    auto* s = place(new 배합잔골);
    show();
    ValueBox* b = s->box("s_pm1");
    for (const char* t : {"2.65", "2.90"}) {
        b->setFocus();
        b->selectAll();
        key(b, Qt::Key_Delete);
        for (QChar ch : QString::fromLatin1(t)) key(b, Qt::Key_unknown, QString(ch));
        EXPECT_EQ(b->text(), t);
    }
    b->selectAll();
    key(b, Qt::Key_Delete);
    // The mask has one place before the point: 2 is taken, 6 is refused, then ".5" fits, leaving
    // "2.5".
    for (QChar ch : QStringLiteral("26.5")) key(b, Qt::Key_unknown, QString(ch));
    EXPECT_EQ(b->text(), "2.5");
}

TEST_F(PanelsTest, EveryOriginBoxLeftRecomputesAndAHiddenPanelFollowsTheDocument)
{
    doc().go_to(1);
    doc().set("g_jep2", "1호 쇄석");
    doc().go_to(2);
    auto* g = place(new 배합골재);
    auto* a = place(new 배합ad);
    show();
    // Hidden while the document changes, to show that refresh_bound reaches panels that are not
    // visible.
    g->hide();
    focus(a->box("a_jon1"));
    focus(a->box("a_jon2"));
    // Three boxes are entered but two are left, hence two recomputes.
    focus(a->box("a_jon3"));
    EXPECT_EQ(screen->recomputes, 2);  // once for every box left
    doc().go_to(1);
    refresh_bound(screen.get());
    g->show();
    EXPECT_EQ(g->box("g_jep2")->text(), "1호 쇄석");
}

TEST_F(PanelsTest, TheMixRatioBoxNeitherRecomputesNorCommits)
{
    auto* r = place(new 배합비);
    auto* other = place(new QLineEdit);
    show();
    EXPECT_EQ(r->배합비->mask(), "99-999-99");
    focus(r->배합비);
    r->배합비->setText("25-240-15");
    r->배합비->setModified(true);
    focus(other);
    EXPECT_EQ(doc().get("TYPE").to_text().trimmed(), "25-240-15");
    EXPECT_EQ(screen->recomputes, 0);
    // Leaving the box wrote the buffer, checked above, but the table still has no value.
    EXPECT_TRUE(stored("TYPE").to_text().trimmed().isEmpty());
}

}  // namespace
}  // namespace kv::test
