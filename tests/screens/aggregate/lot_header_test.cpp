/*
 * Checks how a lot of the register in area 6 gets into the current document through two
 * containers, the header and the lot number box, and how the test date spreads to the other dates.
 * Opening the lot list holds the calling test until the list closes, so a timer plays the user's
 * part. The tests compare both the cursor's buffer and the stored row, which tells a copied value
 * from a committed one. They also count recomputes, since taking a lot must not cause one while
 * leaving the lot number box must.
 */
#include "framework/lot_header.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "framework/containers/container_fixture.h"
#include "screens/aggregate/lot_register.h"
#include "screens/register_screens.h"

namespace kv::test {
namespace {

class LotHeaderTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        add_codes(2, {{"0001", "한국건설"}, {"0002", "대한골재"}});
        add_codes(3, {{"0001", "김철수"}, {"0002", "홍길동"}});
        Cursor& lots = *sh->areas.area(6);
        // The two lots differ in number, size, test date, SL and RNO, so a test can tell which was
        // taken: lot 2 has 1000톤, 12 May, 152 and 72.
        for (int i = 1; i <= 2; ++i) {
            lots.append_blank();
            lots.set("TNO", QStringLiteral("L-2024-%1").arg(i));
            lots.set("LOT", QStringLiteral("%1톤").arg(500 * i));
            lots.set("NAP_CODE", "0002");
            lots.set("NAP", "대한골재");
            lots.set("TDATE", QDate(2024, 5, 10 + i));
            lots.set("NDATE", QDate(2024, 5, 1));
            lots.set("NDATE1", QDate(2024, 5, 9));
            lots.set("CDATE", QDate(2024, 5, 10));
            lots.set("M_CODE", "0001");
            lots.set("MAN", "김철수");
            lots.set("J_CODE", "0003");
            lots.set("AGG", "25mm 쇄석");
            lots.set("SL", 150.0 + i);
            lots.set("RNO", 70 + i);
            lots.set("CTIME", "10:30");
        }
        EXPECT_TRUE(lots.commit_all());
        lots.go_top();
        Cursor& d = documents(2);
        d.set("RNO", 5);
        // A marker: as long as TNO reads OLD, no lot has been copied into the document.
        d.set("TNO", "OLD");
        EXPECT_TRUE(d.commit_all());
    }
    // The application's own lot list, which the user closes on lot `n` each time it opens
    // (0: closed without a choice).
    void lot_list(const QString& name, int n)
    {
        register_screens();
        // A later call only adds or replaces a choice, as one timer serves all the lists.
        picks.insert(name, n);
        if (closer) return;
        closer = std::make_unique<QTimer>();
        // Runs inside the event loop of the open list, the only time the waiting test can act on
        // it. A visible list without an entry in picks is left open, so a test must register each
        // list it may open.
        QObject::connect(closer.get(), &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* l = dynamic_cast<LotRegister*>(w);
                if (!l || !l->isVisible() || !picks.contains(l->objectName())) continue;
                opened << l->objectName();
                // Lots count from 1 and rows from 0: choice 2 goes to row 1, and choice 0 gives
                // row -1, which chooses nothing.
                l->go_row(picks.value(l->objectName()) - 1);
                l->close();
            }
        });
        closer->start(5);
    }
    void TearDown() override
    {
        // Stopped before the base class tears down, so the timer can't fire on windows that are
        // going away.
        closer.reset();
        ContainerTest::TearDown();
    }
    QHash<QString, int> picks;
    std::unique_ptr<QTimer> closer;
    QStringList opened;
};

TEST_F(LotHeaderTest, CaptionsAndMembers)
{
    auto* h = place(new title);
    QStringList captions;
    for (QLabel* l : h->findChildren<QLabel*>())
        if (l->isVisibleTo(h)) captions << l->text();
    for (const char* c :
         {"시  험  자", "채  취  자", "로트  크기", "확  인  자", "서류  번호", "시험  일자", "채취 일자",
          "납  품  처", "채취  장소", "입고  일자", "부터", "까지", "규      격", "로트 번호"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(h->objectName(), "Title1");
    EXPECT_EQ(h->로트번호->field(), "TNO");
    EXPECT_EQ(h->로트크기->field(), "LOT");
    EXPECT_EQ(h->서류번호->field(), "DOCUNO");
    EXPECT_EQ(h->Dpk3->field(), "NDATE1");
    EXPECT_EQ(h->규격번호->def().table, "JONG");
    EXPECT_EQ(h->채취장소번호->def().code_field, "SA_CODE");
    EXPECT_EQ(h->로트번호->toolTip(), "여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!");
    EXPECT_EQ(h->서류번호->toolTip(), "신규 입력은 입력단추를 눌려야만 가능 합니다!!.");
}

TEST_F(LotHeaderTest, TheTestDateSetsThePeriodAndTheSamplingDateAndCommits)
{
    auto* h = place(new title);
    show();
    focus(h->Dpk1);
    key(h->Dpk1, Qt::Key_Space, " ");  // today, 2024.05.17
    // The dates are copied when the focus leaves the test date, not at the key press.
    focus(h->로트크기);
    for (const char* f : {"TDATE", "NDATE", "NDATE1", "CDATE"}) {
        EXPECT_EQ(doc().get(f).to_date(), QDate(2024, 5, 17)) << f;
        EXPECT_EQ(stored(f).to_date(), QDate(2024, 5, 17)) << f;
    }
    EXPECT_EQ(h->Dpk2->date(), QDate(2024, 5, 17));  // the screen is redrawn
    EXPECT_EQ(screen->recomputes, 0);

    // An earlier receiving date stays until the test date is left again.
    focus(h->Dpk2);
    // Down steps the date back one day, from the 17th to the 16th.
    key(h->Dpk2, Qt::Key_Down);
    focus(h->로트크기);
    EXPECT_EQ(stored("NDATE").to_date(), QDate(2024, 5, 16));
    // The test date isn't edited here; merely passing through it overwrites the 16th with the 17th
    // again.
    focus(h->Dpk1);
    focus(h->로트크기);
    EXPECT_EQ(stored("NDATE").to_date(), QDate(2024, 5, 17));
    EXPECT_EQ(screen->recomputes, 0);
}

TEST_F(LotHeaderTest, ADoubleClickTakesALotIntoTheDocument)
{
    lot_list(kIncomingLotList, 2);
    // The product list gets a choice too, so opening the wrong list would show up in opened
    // instead of leaving the test waiting.
    lot_list(kProductLotList, 1);
    globals().검사종류 = Value(2);  // the header opens the incoming list all the same
    auto* h = place(new title);
    mouse(h->로트번호, QEvent::MouseButtonDblClick);
    EXPECT_EQ(opened, QStringList{kIncomingLotList});
    Cursor& d = doc();
    EXPECT_EQ(d.get("TNO").to_text().trimmed(), "L-2024-2");
    EXPECT_EQ(d.get("LOT").to_text().trimmed(), "1000톤");
    EXPECT_EQ(d.get("TDATE").to_date(), QDate(2024, 5, 12));
    EXPECT_EQ(d.get("NDATE1").to_date(), QDate(2024, 5, 9));
    EXPECT_EQ(d.get("AGG").to_text().trimmed(), "25mm 쇄석");
    EXPECT_EQ(d.get("SL").to_number(), 152);
    EXPECT_EQ(d.get("NAP_CODE").to_text().trimmed(), "0002");
    EXPECT_EQ(d.get("NAP").to_text().trimmed(), "대한골재");
    EXPECT_EQ(d.get("RNO").to_number(), 5);            // never copied
    EXPECT_FALSE(d.get("CTIME").to_date().isValid());  // a field of another type is left
    // The global record position must point at the document, not at the lot the copy was read
    // from.
    EXPECT_EQ(globals().현레코드위치.to_number(), d.recno());
    EXPECT_EQ(stored("TNO").to_text().trimmed(), "L-2024-2");
    EXPECT_EQ(stored("NAP").to_text().trimmed(), "대한골재");
    // Nothing is left in the buffer: the copy commits by itself.
    EXPECT_FALSE(d.has_changes());
    EXPECT_EQ(h->로트번호->text(), "L-2024-2");  // redrawn
    EXPECT_EQ(h->납품처->text(), "대한골재");
    EXPECT_EQ(screen->recomputes, 0);
}

TEST_F(LotHeaderTest, AnEmptyRegisterLeavesTheDocumentAsItWas)
{
    // With no rows there is nothing to choose, although the timer still asks for the first one.
    sh->areas.area(6)->zap();
    lot_list(kIncomingLotList, 1);
    auto* h = place(new title);
    h->take_lot();
    EXPECT_EQ(doc().get("TNO").to_text().trimmed(), "OLD");
    EXPECT_EQ(doc().get("RNO").to_number(), 5);
}

// The register opens on its last lot in code order: closing it without a choice copies
// nothing, into either box, and choosing that very lot copies it.
TEST_F(LotHeaderTest, OnlyALotTheUserChoseIsTaken)
{
    // Kind 1 makes the lot number box open the incoming list, as the header does whatever the
    // kind, so one entry in picks serves both.
    globals().검사종류 = Value(1);
    auto* h = place(new title);
    auto* l = place(new 로트번호);
    lot_list(kIncomingLotList, 0);
    h->take_lot();
    l->take_lot();
    EXPECT_EQ(opened, (QStringList{kIncomingLotList, kIncomingLotList}));
    EXPECT_EQ(sh->areas.area(6)->get("TNO").to_text().trimmed(), "L-2024-2");  // where it stands
    EXPECT_EQ(doc().get("TNO").to_text().trimmed(), "OLD");
    EXPECT_EQ(stored("TNO").to_text().trimmed(), "OLD");
    EXPECT_TRUE(doc().get("NAP").to_text().trimmed().isEmpty());
    EXPECT_FALSE(doc().has_changes());

    picks[kIncomingLotList] = 2;
    // The register already stands on this lot, so a test for a moved row would miss the choice;
    // the user's selection itself has to count.
    h->take_lot();
    EXPECT_EQ(stored("TNO").to_text().trimmed(), "L-2024-2");
    EXPECT_EQ(stored("NAP").to_text().trimmed(), "대한골재");
}

TEST_F(LotHeaderTest, TheLotNumberContainerChoosesTheListByTheInspectionKind)
{
    lot_list(kIncomingLotList, 2);
    lot_list(kProductLotList, 1);
    auto* l = place(new 로트번호);
    globals().검사종류 = Value(2);
    mouse(l->로트번호, QEvent::MouseButtonDblClick);
    // A logical value instead of a number; anything compared with the incoming kind 1 must cope
    // with it.
    globals().검사종류 = Value(false);  // unset: the product list too
    l->take_lot();
    globals().검사종류 = Value(1);
    l->take_lot();
    EXPECT_EQ(opened, (QStringList{kProductLotList, kProductLotList, kIncomingLotList}));
    EXPECT_EQ(l->label->text(), "로트 번호");
}

TEST_F(LotHeaderTest, TheContainerTakesTheLotWithoutRecomputingAndLeavingRecomputes)
{
    Cursor& lots = *sh->areas.area(6);
    lots.go_to(1);
    // Lot 1 gets a supplier of its own, name and code together as the code list pairs them, so
    // that the later recompute has a consistent pair to keep.
    lots.set("NAP", "한국건설");
    lots.set("NAP_CODE", "0001");
    EXPECT_TRUE(lots.commit_all());
    lot_list(kProductLotList, 1);
    globals().검사종류 = Value(2);
    auto* l = place(new 로트번호);
    auto* other = place(new QLineEdit);
    show();
    l->take_lot();
    EXPECT_EQ(doc().get("NAP").to_text().trimmed(), "한국건설");
    EXPECT_EQ(stored("TNO").to_text().trimmed(), "L-2024-1");  // lot_input commits through s_save
    EXPECT_EQ(screen->recomputes, 0);
    // The closed list had taken the activation, and without an active window the focus changes
    // below would not reach the boxes.
    screen->activateWindow();  // back from the list's window
    QApplication::processEvents();
    focus(l->로트번호);
    focus(other);
    // The single recompute comes from leaving the box, as the count was still 0 after the lot was
    // taken.
    EXPECT_EQ(screen->recomputes, 1);
    EXPECT_EQ(stored("NAP").to_text().trimmed(), "한국건설");
}

}  // namespace
}  // namespace kv::test
