/*
 * Exercises ready-made containers and grids over a few generated documents: captions, search by
 * number, search by first consonant, and columns bound to fields. The tests share one pattern:
 * documents(n) fills the table, a container is placed on the screen, it is operated, and the
 * cursor is then asked where it stands and what it holds. Rows edited for a search or a grid are
 * committed before that container is built.
 */
#include "framework/library_blocks.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include "container_fixture.h"

namespace kv::test {
namespace {

// Adds nothing to the fixture; the name becomes the suite name in the test output and in filters.
class LibraryBlocks : public ContainerTest {};

TEST_F(LibraryBlocks, LabelsAndUnboundBoxes)
{
    documents(1);
    EXPECT_EQ(place(new label1)->text(), "Label1");
    // Class and caption differ here: 중량 in the name, 질량 on the screen.
    auto* result = place(new 결과중량);
    auto* reference = place(new 기준중량);
    auto* time = place(new 채취시간);
    EXPECT_EQ(result->caption()->text(), "결과질량");
    EXPECT_EQ(reference->caption()->text(), "기준질량");
    EXPECT_EQ(time->caption()->text(), "채취 시간");
    result->결과중량->setText("1234.5");
    refresh_bound(screen.get());
    EXPECT_EQ(result->결과중량->text(), "1234.5");  // unbound: what was typed stays
}

TEST_F(LibraryBlocks, TestNumberShowsTheLastDocument)
{
    documents(3);
    // The cursor is put on the first row before the container is built, so showing the third row's
    // number cannot come from reading the row it stood on.
    doc().go_top();
    auto* n = place(new 시험번호);
    EXPECT_EQ(n->caption()->text(), "시험 번호");
    EXPECT_EQ(globals().ddocuno.to_text().trimmed(), "2024051301");
    EXPECT_EQ(n->시험번호->text().trimmed(), "2024051301");
    EXPECT_TRUE(n->시험번호->toolTip().startsWith("신규 입력은 입력단추를"));
    // Clicking the container has to enable its box again, so it is disabled first.
    n->시험번호->setEnabled(false);
    n->click();
    EXPECT_TRUE(n->시험번호->isEnabled());
}

TEST_F(LibraryBlocks, GradingFrameAndConsonantSearch)
{
    EXPECT_EQ(EmptyGradingChart::sieve_marks().size(), 8);
    EXPECT_EQ(EmptyGradingChart::passing_marks().first(), "100");
    EXPECT_EQ(EmptyGradingChart::passing_marks().last(), "0");
    // The index counts the fourteen plain consonants, each joined with ㅏ. Doubled ones are left
    // out, which is why 1 gives 나 and not 까.
    EXPECT_EQ(ConsonantSearch::syllable(0), "가");
    EXPECT_EQ(ConsonantSearch::syllable(1), "나");
    EXPECT_EQ(ConsonantSearch::syllable(7), "아");
    EXPECT_EQ(ConsonantSearch::syllable(13), "하");

    Cursor& c = documents(3);
    const char* names[] = {"하늘건설", "나라건설", "가람상사"};
    c.go_top();
    // The names land on rows 1 to 3 in this order, so 나라건설 is on row 2.
    for (const char* n : names) {
        c.set("NAP", QString::fromUtf8(n));
        c.skip();
    }
    ASSERT_TRUE(c.commit_all());
    auto* f = place(new 찾기);
    // Stops the test on a wrong count, since a button is indexed next.
    ASSERT_EQ(f->buttons.size(), 14);
    EXPECT_EQ(f->buttons[0]->text(), "ㄱ");
    f->search(1);  // ㄴ: the first customer beginning with 나
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "나라건설");
    f->search(2);  // ㄷ: none, the document stays
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "나라건설");
}

TEST_F(LibraryBlocks, NumberSearchStrip)
{
    documents(3);
    auto* s = place(new 찾기입력);
    EXPECT_EQ(s->번호->text().trimmed(), "2024051301");  // the last document
    s->번호->setText("2024051101");
    EXPECT_TRUE(s->find_number());
    EXPECT_EQ(doc().recno(), 1);
    // Cleared so that the count below covers the failed search alone.
    msgs->shown.clear();
    s->번호->setText("2099010101");
    EXPECT_FALSE(s->find_number());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, "해당 DATA가 없습니다!");
    EXPECT_EQ(doc().recno(), 1);

    // Leaving the box with another document's number searches for it and renames nothing.
    doc().go_bottom();
    // Loads the third document's number, so the text set next differs from what the box showed.
    s->번호->refresh();
    s->번호->setText("2024051101");
    // setText clears the modified flag, so it is set by hand to make the text count as typed.
    s->번호->setModified(true);
    s->번호->leave();
    EXPECT_EQ(doc().recno(), 1);
    // Back to the row the box was showing when the other number was entered: it must still have
    // its own number.
    doc().go_to(3);
    EXPECT_EQ(doc().get("DOCUNO").to_text().trimmed(), "2024051301");
    EXPECT_FALSE(doc().has_changes());
}

TEST_F(LibraryBlocks, GridsOverTheDocuments)
{
    Cursor& c = documents(2);
    c.go_top();
    c.set("TNO", "L-001");
    c.set("NDATE", QDate(2024, 5, 2));
    ASSERT_TRUE(c.commit_all());
    std::unique_ptr<LibraryGrid> mix(mixbrow_grid());
    EXPECT_EQ(mix->grid_model()->columnCount(), 20);
    // Columns count from zero, so 19 is the last of the twenty.
    EXPECT_EQ(mix->grid_model()->headerData(19, Qt::Horizontal, Qt::DisplayRole).toString(), "Header1");
    std::unique_ptr<LibraryGrid> seng(sengsan_grid());
    EXPECT_EQ(seng->grid_model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "작성일자");
    std::unique_ptr<LibraryGrid> lots(incoming_lot_grid());
    LibraryGridModel* m = lots->grid_model();
    ASSERT_EQ(m->columnCount(), 12);
    EXPECT_EQ(m->headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(), "채취장소");
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "L-001");
    EXPECT_EQ(m->data(m->index(0, 3), Qt::DisplayRole).toString(), "2024.05.02");
    EXPECT_FALSE(m->flags(m->index(0, 5)) & Qt::ItemIsEditable);  // unbound
    // The kinds column: a drop-down over the JONG codes and names; the name is stored.
    add_codes(4, {{"0003", "25mm 쇄석"}, {"0004", "세척사"}});
    EXPECT_EQ(LibraryGrid::kind_entries(), (QStringList{"0003 25mm 쇄석", "0004 세척사"}));
    QWidget host;
    QStyleOptionViewItem opt;
    // Declared after host, so it is destroyed first and drops out of the host's children. In the
    // other order the host would delete it and the unique_ptr would delete it again.
    std::unique_ptr<QWidget> editor(lots->itemDelegate()->createEditor(&host, opt, m->index(0, 1)));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    // Entry 1 is "0004 세척사"; the code in front is stripped before the name goes into AGG.
    box->setCurrentIndex(1);
    lots->itemDelegate()->setModelData(box, m, m->index(0, 1));
    // Model rows count from zero and records from one, so model row 0 is record 1.
    c.go_to(1);
    EXPECT_EQ(c.get("AGG").to_text().trimmed(), "세척사");
    EXPECT_TRUE(m->setData(m->index(1, 2), "한빛건설", Qt::EditRole));
    c.go_to(2);
    EXPECT_EQ(c.get("NAP").to_text().trimmed(), "한빛건설");
}

}  // namespace
}  // namespace kv::test
