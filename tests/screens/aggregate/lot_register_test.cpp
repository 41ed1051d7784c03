/*
 * Checks the lot register window: its order, copying, editing and picking, and what it stores when
 * closed. Grid and area 6 move together, so the tests change a row through the window and read the
 * result from the cursor. The count of stored lots comes from a separate database connection,
 * which shows when a new lot leaves the buffer. One test goes the whole way, from a double click
 * on a grading screen to the lot's values in the stored document.
 */
#include "screens/aggregate/lot_register.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "coarse_fixture.h"
#include "framework/lot_header.h"
#include "pdf_text.h"
#include "screens/aggregate/grade25.h"
#include "screens/aggregate/grading_sheet.h"

namespace kv::test {

namespace {

class LotRegisterTest : public CoarseTest {
protected:
    void add_lot(const char* tno, const char* nap)
    {
        Cursor* lot = shell->areas.area(6);
        lot->append_blank();
        lot->set(QStringLiteral("TNO"), QString::fromUtf8(tno));
        lot->set(QStringLiteral("NAP"), QString::fromUtf8(nap));
        lot->set(QStringLiteral("NDATE"), QDate(2024, 3, 11));
        // Filled so that a copy, which must drop this field, can be told from its source.
        lot->set(QStringLiteral("GONGNO"), QStringLiteral("G-7"));
        EXPECT_TRUE(lot->commit_all());
    }
    int stored_lots()
    {
        // Opened anew for each count, so rows still buffered in the shell's cursor are not
        // included.
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("L_CONTROL"), QStringLiteral("check"));
        return c.count_visible();
    }
};

TEST_F(LotRegisterTest, OpensOnTheLastLotAndCopiesALotWhichIsStoredOnClose)
{
    // Added against lot-number order, so the order in the grid can't come from the order of entry.
    add_lot("B-02", "둘째");
    add_lot("A-01", "첫째");
    auto* reg = new LotRegister(LotRegister::Kind::Product);
    screens.append(reg);
    // Lot-number order: A-01, B-02; the register opens on the last.
    ASSERT_EQ(reg->grid()->rowCount(), 2);
    EXPECT_EQ(reg->grid()->currentRow(), 1);
    EXPECT_EQ(shell->areas.area(6)->get(QStringLiteral("TNO")).to_text(), QStringLiteral("B-02"));

    // A copy of the first lot: same number and header, no results; it sorts beside it.
    reg->copy_row(0);
    ASSERT_EQ(reg->grid()->rowCount(), 3);
    // The copy sorts in at row 1 beside its source, which moves B-02 to row 2.
    EXPECT_EQ(reg->grid()->item(1, 0)->text(), QStringLiteral("A-01"));
    // The cursor now stands on the copy, so the reads below and the pick apply to it.
    Cursor* lot = shell->areas.area(6);
    EXPECT_EQ(lot->get(QStringLiteral("NAP")).to_text(), QStringLiteral("첫째"));
    EXPECT_EQ(lot->get(QStringLiteral("NDATE")).to_date(), QDate(2024, 3, 11));
    EXPECT_TRUE(lot->get(QStringLiteral("GONGNO")).to_text().isEmpty());

    // Picking a kind writes its code and trimmed name into the lot.
    reg->pick(1, 1, QStringLiteral("0002"));
    EXPECT_EQ(lot->get(QStringLiteral("J_CODE")).to_text(), QStringLiteral("0002"));
    EXPECT_EQ(lot->get(QStringLiteral("AGG")).to_text(), QStringLiteral("40mm 굵은골재"));

    // New lots outlast the run: closing the register stores them.
    EXPECT_EQ(stored_lots(), 2);
    reg->close();
    // Two lots before and three after: the copy was only buffered until the close.
    EXPECT_EQ(stored_lots(), 3);
}

TEST_F(LotRegisterTest, DownArrowInALotNumberAppendsACopyAndAnEmptyRegisterABlankLot)
{
    auto* reg = new LotRegister(LotRegister::Kind::Incoming);
    screens.append(reg);
    EXPECT_EQ(reg->grid()->rowCount(), 0);
    // Row -1 means there is no lot to copy, so a blank one is appended.
    reg->copy_row(-1);
    EXPECT_EQ(reg->grid()->rowCount(), 1);
    reg->edit(0, 0, QStringLiteral("C-03"));
    reg->edit(0, 3, QStringLiteral("2024.03.14"));
    EXPECT_EQ(shell->areas.area(6)->get(QStringLiteral("NDATE")).to_date(), QDate(2024, 3, 14));
    // The arrow appends only from a lot number, hence column 0, here of the last row.
    reg->grid()->setCurrentCell(0, 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(reg->grid(), &down);
    EXPECT_EQ(reg->grid()->rowCount(), 2);
    // The date typed into the first lot came along, so the new row is a copy and not a blank.
    EXPECT_EQ(reg->grid()->item(1, 3)->text(), QStringLiteral("2024.03.14"));
}

TEST_F(LotRegisterTest, LotNumberDoubleClickOpensTheRegisterAndTakesTheChosenLot)
{
    add_lot("A-01", "첫째");
    add_lot("B-02", "둘째");
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    bool seen = false;
    // Queued before the double click because sendEvent below returns only once the register is
    // closed; the timer fires in the register's own event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* reg = dynamic_cast<LotRegister*>(w);
            if (!reg || !reg->isVisible()) continue;
            seen = true;
            // The register opens on the last lot, B-02, so ending with A-01 proves that the user's
            // row is the one taken.
            reg->grid()->setCurrentCell(0, 0);  // the user moves to the first lot
            keep_screen(reg, QStringLiteral("coarse-look"), QStringLiteral("lot-register"));
            reg->close();
        }
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(s->lot_header()->로트번호, &dbl);
    ASSERT_TRUE(seen);
    EXPECT_EQ(stored("GRADE25", "2024031501", "TNO").to_text(), QStringLiteral("A-01"));
    EXPECT_EQ(stored("GRADE25", "2024031501", "NAP").to_text(), QStringLiteral("첫째"));
    // The grading stays as it was.
    EXPECT_EQ(stored("GRADE25", "2024031501", "JR5").to_number(), 3200);
}

TEST_F(LotRegisterTest, ProductLotTakesItsSpecificationTypeText)
{
    Cursor* m = shell->areas.area(50);
    ASSERT_NE(m, nullptr);
    m->append_blank();
    m->set(QStringLiteral("MSX"), QStringLiteral("1"));
    m->set(QStringLiteral("CODE"), 3);
    m->set(QStringLiteral("GMAX"), QStringLiteral("25"));
    m->set(QStringLiteral("HCGD"), 24);
    m->set(QStringLiteral("SLMP"), 150);
    // Differs on purpose from the text expected below: the lot's text is put together from size,
    // strength and slump, with 24 padded to three places, giving "25- 24-150".
    m->set(QStringLiteral("TYPE"), QStringLiteral("25-24-150"));
    EXPECT_TRUE(m->commit_all());
    add_lot("P-01", "현장");
    auto* reg = new LotRegister(LotRegister::Kind::Product);
    screens.append(reg);
    // Mix number and S.NO together find the specification, matching MSX 1 and CODE 3 above.
    reg->edit(0, 3, QStringLiteral("1"));  // 종류: the mix number
    reg->edit(0, 4, QStringLiteral("3"));  // S.NO
    EXPECT_EQ(shell->areas.area(6)->get(QStringLiteral("TYPE")).to_text(), QStringLiteral("25- 24-150"));
    EXPECT_TRUE(browsed.isEmpty());
    // A number the mix does not hold: the user picks from its specifications.
    reg->edit(0, 4, QStringLiteral("9"));
    ASSERT_EQ(browsed.size(), 1);
    // The 9 doesn't stay: the picked specification's number, 3, replaces it.
    EXPECT_EQ(shell->areas.area(6)->get(QStringLiteral("SNO")).to_text(), QStringLiteral("3"));
}

}  // namespace

}  // namespace kv::test
