#include "framework/code_lookup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

#include "container_fixture.h"

namespace kv::test {
namespace {

TEST(NextCode, HighestNumericCodePlusOneInFourDigits)
{
    EXPECT_EQ(next_code({"0123"}), "0124");
    EXPECT_EQ(next_code({"0007", "12"}), "0013");
    EXPECT_EQ(next_code({"0007", "12ab", " 9"}), "0013");  // leading digits; blanks around a code
    EXPECT_EQ(next_code({"abc", "x1"}), "0001");
    EXPECT_EQ(next_code({}), "0001");
    EXPECT_EQ(next_code({"9998"}), "9999");
    EXPECT_EQ(next_code({"9999"}), "");  // a fifth digit does not fit
}

class CodeLookupTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        add_codes(3, {{"0002", "홍길동"}, {"0001", "김철수"}, {"0007", "박영희"}});
        add_codes(2, {{"0001", "한국건설"}, {"0003", "가나산업"}});
        Cursor& c = documents(2);
        c.set("M_CODE", "0001");
        c.set("MAN", "김철수");
        c.set("NAP_CODE", "0003");
        c.set("NAP", "옛 이름");
        EXPECT_TRUE(c.commit_all());
    }
    QString man_name(const QString& code)
    {
        auto other = Database::open(path("KVQC_SDBF.db"));
        Cursor c(other, "MAN", "m");
        return c.locate([&](const Cursor& r) { return r.get("CODE").to_text().trimmed() == code; })
                   ? c.get("NAME").to_text().trimmed()
                   : QStringLiteral("<none>");
    }
};

TEST_F(CodeLookupTest, StartLoadsTheListInCodeOrderAndShowsTheDocument)
{
    globals().R_마우스 = Value(0);
    auto* t = place(new 시험자);
    EXPECT_EQ(globals().R_마우스.to_number(), 1);
    EXPECT_EQ(t->시험자번호->list_codes(), (QStringList{"0001", "0002", "0007"}));
    EXPECT_EQ(t->시험자번호->code(), "0001");
    EXPECT_EQ(t->시험자->text(), "김철수");
    EXPECT_EQ(t->label()->text(), "시 험 자");
    EXPECT_EQ(t->시험자번호->toolTip(),
              "좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!");

    // The site lookup starts in name order; its name box shows the table's name of the code.
    auto* s = place(new 현장명);
    EXPECT_TRUE(s->납품처번호->list_by_name());
    EXPECT_EQ(s->납품처번호->list_names(), (QStringList{"가나산업", "한국건설"}));
    EXPECT_EQ(s->납품처->text(), "가나산업");
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "옛 이름");  // shown only
    EXPECT_EQ(s->납품처번호->maxVisibleItems(), 20);
}

TEST_F(CodeLookupTest, PickingACodeWritesCodeAndNameAndRecomputes)
{
    auto* t = place(new 시험자);
    auto* n = place(new 납품처);
    t->시험자번호->pick_row(2);  // 0007
    EXPECT_EQ(doc().get("M_CODE").to_text().trimmed(), "0007");
    EXPECT_EQ(doc().get("MAN").to_text().trimmed(), "박영희");
    EXPECT_EQ(t->시험자->text(), "박영희");
    EXPECT_EQ(screen->recomputes, 1);

    // A customer's choice is committed at once, before the recompute.
    doc().set("NAP", "손으로 쓴 이름");
    n->납품처번호->pick_row(1);  // 0003, the same code: the table's name again
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "가나산업");
    EXPECT_EQ(stored("NAP").to_text().trimmed(), "가나산업");
    EXPECT_EQ(screen->recomputes, 2);
}

TEST_F(CodeLookupTest, InsertAndRightClickAddConsecutiveCodesUnderTheTablesLock)
{
    auto* t = place(new 시험자);
    show();
    globals().R_마우스 = Value(1);
    t->시험자번호->toggle_order();  // code order, flag 0
    t->시험자번호->toggle_order();  // name order, flag 1
    ASSERT_TRUE(t->시험자번호->list_by_name());
    focus(t->시험자번호);
    key(t->시험자번호, Qt::Key_Insert);
    mouse(t->시험자번호->lineEdit(), QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(t->시험자번호->list_codes(), (QStringList{"0001", "0002", "0007", "0008", "0009"}));
    EXPECT_FALSE(t->시험자번호->list_by_name());   // reloaded in code order
    EXPECT_EQ(globals().R_마우스.to_number(), 1);  // the flag is not changed
    EXPECT_EQ(stored_rows("KVQC_SDBF.db", "MAN"), 5);
    EXPECT_EQ(man_name("0008"), "");
    EXPECT_EQ(man_name("0009"), "");
    EXPECT_EQ(doc().get("M_CODE").to_text().trimmed(), "0001");  // the document keeps its code
    EXPECT_TRUE(t->시험자->hasFocus());

    // Typing a name then renames the code still shown, not the new row.
    t->시험자->setText("김철수2");
    t->시험자->setModified(true);
    t->시험자->leave();
    EXPECT_EQ(man_name("0001"), "김철수2");
    EXPECT_EQ(man_name("0009"), "");
}

TEST_F(CodeLookupTest, TwoStationsNeverAddTheSameCode)
{
    const int retries = Database::lock_retries();
    Database::set_lock_retries(3);
    auto* t = place(new 시험자);
    // Another station holds the table while it adds a code of its own.
    auto other = Database::open(path("KVQC_SDBF.db"));
    Cursor b(other, "MAN", "man");
    b.set_buffering(Buffering::Table);
    ASSERT_TRUE(b.lock_table());
    t->시험자번호->new_code();
    EXPECT_EQ(stored_rows("KVQC_SDBF.db", "MAN"), 3);
    ASSERT_EQ(msgs->shown.size(), 1);
    b.append_blank();
    b.set("CODE", "0008");
    ASSERT_TRUE(b.commit_all());
    b.unlock();
    t->시험자번호->new_code();  // this station's list had not seen 0008
    EXPECT_EQ(t->시험자번호->list_codes().last(), "0009");
    EXPECT_EQ(stored_rows("KVQC_SDBF.db", "MAN"), 5);
    Database::set_lock_retries(retries);
}

TEST_F(CodeLookupTest, AnyOtherKeyMovesOnToTheNameBox)
{
    auto* t = place(new 시험자);
    show();
    focus(t->시험자번호);
    key(t->시험자번호, Qt::Key_A, "a");
    EXPECT_TRUE(t->시험자->hasFocus());
    EXPECT_EQ(t->시험자번호->code(), "0001");
    // Leaving the code box chose the shown code again.
    EXPECT_EQ(screen->recomputes, 1);
}

// The box is built without the toolkit's editable set-up; it must still look, size and drop
// down as that editable, read-only combo box of four characters does.
TEST_F(CodeLookupTest, TheBoxLooksAndDropsDownAsAnEditableComboBox)
{
    auto* t = place(new 시험자);
    show();
    CodeBox* box = t->시험자번호;
    QComboBox plain(screen.get());
    plain.setEditable(true);
    plain.lineEdit()->setReadOnly(true);
    plain.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plain.setMinimumContentsLength(4);
    plain.addItems(box->list_codes());
    plain.setCurrentIndex(0);
    plain.setFixedWidth(box->width());
    plain.move(box->mapTo(screen.get(), QPoint(0, 0)) + QPoint(0, 60));  // not under the pointer
    plain.show();
    QApplication::processEvents();
    for (int points : {0, 20}) {
        if (points) {
            QFont f = box->font();
            f.setPointSize(points);
            box->setFont(f);
            plain.setFont(f);
            QApplication::processEvents();
        }
        EXPECT_EQ(box->sizeHint(), plain.sizeHint()) << points;
        if (points == 0) {
            EXPECT_EQ(box->minimumSizeHint(), plain.minimumSizeHint());
        }
        plain.resize(box->size());
        EXPECT_EQ(box->grab().toImage(), plain.grab().toImage()) << points;
    }
    EXPECT_TRUE(box->isEditable());
    EXPECT_TRUE(box->lineEdit()->isReadOnly());
    // Tab goes on from the code box to its name box.
    focus(box);
    key(box, Qt::Key_Tab);
    EXPECT_TRUE(t->시험자->hasFocus());

    // Dropped down, the list shows code and name side by side; Enter on a row chooses it.
    box->showPopup();
    auto* view = qobject_cast<QTreeView*>(box->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->columnCount(), 2);
    EXPECT_EQ(view->model()->index(2, 1).data().toString(), "박영희");
    view->setCurrentIndex(view->model()->index(2, 0));
    key(view, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(doc().get("M_CODE").to_text().trimmed(), "0007");
    EXPECT_EQ(t->시험자->text(), "박영희");
}

TEST_F(CodeLookupTest, NoCodeIsAddedPast9999)
{
    add_codes(3, {{"9999", "끝"}});
    auto* t = place(new 시험자);
    t->시험자번호->new_code();
    EXPECT_EQ(stored_rows("KVQC_SDBF.db", "MAN"), 4);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown.first().text.contains("9999"));
}

TEST_F(CodeLookupTest, LeavingTheNameBoxRenamesTheCodeInTheTableAndTheDocument)
{
    auto* t = place(new 시험자);
    show();
    focus(t->시험자);
    t->시험자->setText("김민수");
    t->시험자->setModified(true);
    focus(t->시험자번호);  // leaving by the focus
    EXPECT_EQ(man_name("0001"), "김민수");
    EXPECT_EQ(doc().get("MAN").to_text().trimmed(), "김민수");
    EXPECT_EQ(stored("MAN").to_text().trimmed(), "김민수");  // the document is committed at once
    EXPECT_GE(screen->recomputes, 1);

    // Tabbing through without typing writes nothing: the box may show this document's old
    // copy of a name the table has since changed.
    const int recomputes = screen->recomputes;
    {
        auto other = Database::open(path("KVQC_SDBF.db"));  // another station renames 0001
        Cursor c(other, "MAN", "m");
        c.set_buffering(Buffering::Table);
        ASSERT_TRUE(c.locate([](const Cursor& r) { return r.get("CODE").to_text().trimmed() == "0001"; }));
        c.set("NAME", "김민수 과장");
        ASSERT_TRUE(c.commit_all());
    }
    t->시험자->leave();
    EXPECT_EQ(man_name("0001"), "김민수 과장");
    EXPECT_EQ(doc().get("MAN").to_text().trimmed(), "김민수");
    EXPECT_EQ(screen->recomputes, recomputes);
}

TEST_F(CodeLookupTest, TheCheckersChoiceDoesNotMoveTheTestersRename)
{
    auto* t = place(new 시험자);
    auto* h = place(new 확인자);
    h->확인자번호->pick_row(1);  // 0002 홍길동
    EXPECT_EQ(doc().get("H_CODE").to_text().trimmed(), "0002");
    t->시험자->setText("김씨");
    t->시험자->setModified(true);
    t->시험자->leave();
    EXPECT_EQ(man_name("0001"), "김씨");
    EXPECT_EQ(man_name("0002"), "홍길동");
}

TEST_F(CodeLookupTest, DoubleClicksFlipTheSharedOrderFlag)
{
    auto* t = place(new 시험자);
    auto* h = place(new 확인자);
    mouse(t->시험자번호->lineEdit(), QEvent::MouseButtonDblClick);
    EXPECT_FALSE(t->시험자번호->list_by_name());  // the first double-click: code order again
    EXPECT_EQ(globals().R_마우스.to_number(), 0);
    mouse(h->확인자번호->lineEdit(), QEvent::MouseButtonDblClick);  // another lookup flips the same flag
    EXPECT_TRUE(h->확인자번호->list_by_name());
    EXPECT_EQ(h->확인자번호->list_names(), (QStringList{"김철수", "박영희", "홍길동"}));
    EXPECT_EQ(globals().R_마우스.to_number(), 1);
}

TEST_F(CodeLookupTest, ACodeMissingFromTheTableShowsNoNameAndKeepsTheDocumentsCopy)
{
    doc().set("NAP_CODE", "0099");
    doc().set("NAP", "없는 거래처");
    auto* n = place(new 납품처);
    EXPECT_EQ(n->납품처->text(), "");
    n->납품처->leave();  // passing through without typing
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "없는 거래처");
    // Typing a name changes only the document.
    n->납품처->setText("새 거래처");
    n->납품처->setModified(true);
    n->납품처->leave();
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "새 거래처");
    EXPECT_EQ(stored_rows("KVQC_SDBF.db", "GORAE"), 2);
    auto other = Database::open(path("KVQC_SDBF.db"));
    Cursor g(other, "GORAE", "g");
    EXPECT_FALSE(
        g.locate([](const Cursor& r) { return r.get("GONAME").to_text().trimmed() == "새 거래처"; }));
}

TEST_F(CodeLookupTest, TheSupervisorWritesTheCodeAndThePlacePutsTheRowBack)
{
    add_codes(5, {{"0004", "1호 골재장"}});
    auto* p = place(new 공정자);
    p->공정관리자번호->pick_row(2);  // 0007
    p->공정관리자->setText("박과장");
    p->공정관리자->setModified(true);
    p->공정관리자->leave();
    EXPECT_EQ(doc().get("H_CODE").to_text().trimmed(), "0007");
    EXPECT_EQ(doc().get("HMAN").to_text().trimmed(), "박과장");
    EXPECT_EQ(man_name("0007"), "박과장");

    auto* s = place(new 채취장소);
    s->채취장소번호->pick_row(0);
    s->채취장소->setText("2호 골재장");
    s->채취장소->setModified(true);
    s->채취장소->leave();
    EXPECT_EQ(doc().get("SANJI").to_text().trimmed(), "2호 골재장");
    EXPECT_EQ(s->채취장소번호->code(), "0004");
    EXPECT_EQ(s->채취장소->text(), "2호 골재장");
}

TEST_F(CodeLookupTest, BoundBoxesFollowTheRowChange)
{
    auto* t = place(new 시험자);
    doc().go_to(1);
    doc().set("M_CODE", "0002");
    doc().set("MAN", "홍길동");
    refresh_bound(screen.get());
    EXPECT_EQ(t->시험자번호->code(), "0002");
    EXPECT_EQ(t->시험자->text(), "홍길동");
    // The name box now renames that document's code.
    t->시험자->setText("홍길순");
    t->시험자->setModified(true);
    t->시험자->leave();
    EXPECT_EQ(man_name("0002"), "홍길순");
}

}  // namespace
}  // namespace kv::test
