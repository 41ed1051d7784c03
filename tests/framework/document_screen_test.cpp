// The sample document screen driven as a user drives it: open, type, move, create,
// search, renumber, delete, save, close.
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "base/numtext.h"
#include "framework/document_number.h"
#include "framework_fixture.h"
#include "shell/db_open.h"

namespace kv::test {
namespace {

using DocumentScreen = FrameworkTest;

TEST_F(DocumentScreen, OpensOnTheNewestDocumentRecomputedAndMarked)
{
    add_docs({{"2024031401", "가나건설", 21}, {"2024031402", "다라산업", 30}, {"2024031501", "마바건설", 0}});
    auto* s = open();
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("FWTEST")));
    EXPECT_EQ(shell->g.form_name.data(), s);
    EXPECT_EQ(shell->g.prt_jong, Value(1));
    EXPECT_EQ(shell->g.검사종류, Value(2));
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
    EXPECT_EQ(현레코드위치(), 3);
    EXPECT_EQ(s->size(), QSize(1050, 700));
    EXPECT_GE(s->recomputes, 1);
    // The list: named like the table, three rows, columns by the table's fields.
    EXPECT_EQ(s->list->objectName(), QStringLiteral("FWTEST"));
    ASSERT_EQ(s->list->row_count(), 3);
    EXPECT_EQ(s->list->text(1, 1), QStringLiteral("다라산업"));
    const QList<ListColumn> cols = s->list->columns();
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[0].header, QStringLiteral("서류번호"));
    EXPECT_EQ(cols[1].field, QStringLiteral("NAP"));
    EXPECT_EQ(cols[3].field, QStringLiteral("TYPE"));
    EXPECT_EQ(cols[3].width, 110);
    EXPECT_EQ(s->list->width(), 340);
    EXPECT_EQ(s->list->model()->data(s->list->model()->index(2, 0), Qt::BackgroundRole).value<QColor>(),
              RecordList::kMarked);
    EXPECT_EQ(s->list->model()->data(s->list->model()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 255));
    EXPECT_EQ(s->number->number_box()->text(), QStringLiteral("2024031501"));
    // The recompute marks the document in use and stores it.
    EXPECT_EQ(stored(3, QStringLiteral("USE_CHK")), Value(1));
    // The background picture of TIMEDBF's first row.
    EXPECT_EQ(s->background_path(), QStringLiteral("bmpico\\pic1.jpg"));
}

// The form's background picture, painted a part at a time, is the same picture wherever
// a repaint starts and ends: a part painted alone holds what the whole form painted shows.
TEST_F(DocumentScreen, APartOfTheBackgroundRepaintedIsThePictureOfTheWhole)
{
    auto* s = open();
    QImage picture(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 251, y % 241, (x + 3 * y) % 239));
    s->set_background(QPixmap::fromImage(picture), QStringLiteral("bmpico\\test.jpg"));
    QImage whole(s->size(), QImage::Format_RGB32);
    s->render(&whole);
    for (const QRect& part :
         {QRect(37, 23, 301, 77), QRect(0, 15, s->width(), 2), QRect(5, 0, 40, s->height())}) {
        QImage alone(s->size(), QImage::Format_RGB32);
        alone.fill(Qt::black);
        // Drawn where the part stands on the form.
        s->render(&alone, part.topLeft(), QRegion(part));
        EXPECT_EQ(alone.copy(part), whole.copy(part)) << part.x() << "," << part.y();
    }
}

TEST_F(DocumentScreen, EmptyTableLeavesNumberBlankAndPointerPastTheEnd)
{
    auto* s = open();
    EXPECT_EQ(ddocuno(), QString());
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(s->list->row_count(), 0);
    s->close();
    EXPECT_TRUE(stored_numbers().isEmpty());
}

TEST_F(DocumentScreen, TypedReadingsAreRecomputedStoredAndShown)
{
    add_docs({{"2024031501", "가나건설"}});
    auto* s = open();
    type(s->r1, QStringLiteral("21.5"));
    type(s->r2, QStringLiteral("26.5"));
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(21.5));
    EXPECT_EQ(stored(1, QStringLiteral("AVG")), Value(24.0));
    EXPECT_EQ(stored(1, QStringLiteral("PAN")).to_text().trimmed(), QStringLiteral("적합"));
    EXPECT_EQ(s->findChild<FieldEdit*>(QStringLiteral("AVG"))->text(), QStringLiteral("24.00"));
    EXPECT_EQ(s->r1->text(), QStringLiteral("21.5"));
    type(s->r3, QStringLiteral("abc"));  // not a number: nothing goes in, the reading stays empty
    EXPECT_TRUE(stored(1, QStringLiteral("R3")).is_null());
    EXPECT_FALSE(shell->areas.area(1)->has_changes());
    // Closing marks the document free again.
    s->close();
    EXPECT_EQ(stored(1, QStringLiteral("USE_CHK")), Value(0));
}

TEST_F(DocumentScreen, MovingBetweenRowsMakesThemCurrentAndRecomputesEach)
{
    add_docs({{"2024031401", "가", 30}, {"2024031402", "나", 10}, {"2024031501", "다", 25}});
    auto* s = open();
    s->list->choose(0);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031401"));
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(s->r1->text(), QStringLiteral("30.0"));
    EXPECT_EQ(stored(1, QStringLiteral("AVG")), Value(30.0));
    const int before = s->recomputes;
    s->list->choose(0, 2);  // another column of the same row recomputes it again
    EXPECT_EQ(s->recomputes, before + 1);
    s->list->choose(1);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031402"));
    EXPECT_EQ(stored(2, QStringLiteral("PAN")).to_text().trimmed(), QStringLiteral("부적"));
    EXPECT_EQ(s->list->model()->data(s->list->model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
              RecordList::kMarked);
}

TEST_F(DocumentScreen, NavigationButtonsStepAndSayWhenAtEitherEnd)
{
    add_docs({{"2024031401", "가"}, {"2024031402", "나"}, {"2024031501", "다"}});
    auto* s = open();
    s->bar->button(QStringLiteral("Command1"))->click();
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031401"));
    EXPECT_EQ(현레코드위치(), 1);
    s->bar->button(QStringLiteral("Command2"))->click();
    EXPECT_EQ(shown(QStringLiteral("보고 계신것이 이미 첫번째 입니다!")), 1);
    EXPECT_EQ(현레코드위치(), 1);
    s->bar->button(QStringLiteral("Command3"))->click();
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031402"));
    s->bar->button(QStringLiteral("Command4"))->click();
    EXPECT_EQ(현레코드위치(), 3);
    s->bar->button(QStringLiteral("Command3"))->click();
    EXPECT_EQ(shown(QStringLiteral("보고 계신것이 이미 마지막번째 입니다!")), 1);
    EXPECT_EQ(현레코드위치(), 3);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
}

TEST_F(DocumentScreen, TheListReadsTheRowsAroundTheCurrentDocumentAndMoreAsTheUserScrolls)
{
    const int total = 450;  // several pages of the list
    auto number = [](int i) { return QString::number(2024000000 + i); };
    {
        auto db = Database::open(kdbf_path());
        db->ensure(sample::sample_table());
        Cursor c(db, QStringLiteral("FWTEST"), QStringLiteral("seed"));
        c.set_buffering(Buffering::Table);
        for (int i = 1; i <= total; ++i) {
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"), number(i));
            c.set(QStringLiteral("NAP"), QStringLiteral("납품처 %1").arg(i));
        }
        ASSERT_TRUE(c.commit_all());
    }
    auto* s = open();
    RecordList* list = s->list;
    // Opening reads the newest documents only, the newest one last and marked.
    const int opened = list->row_count();
    EXPECT_LT(opened, total);
    EXPECT_EQ(현레코드위치(), total);
    EXPECT_EQ(list->row_of(total), opened - 1);
    EXPECT_EQ(list->row_of(1), -1);
    auto rows_are_consecutive = [&] {
        const int first = text_value(list->text(0, 0)) - 2024000000;
        for (int r = 0; r < list->row_count(); ++r)
            if (list->text(r, 0) != number(first + r) || list->row_of(first + r) != r) return false;
        return true;
    };
    EXPECT_TRUE(rows_are_consecutive());
    list->initialise();  // as a new document does, scrolled down to the newest
    EXPECT_EQ(list->row_count(), opened);

    // Scrolling to the top reads the page before, the rows in view staying in view.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const int before = list->row_count();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->minimum());
    const int added = list->row_count() - before;
    EXPECT_GT(added, 0);
    EXPECT_EQ(list->row_of(total), list->row_count() - 1);
    EXPECT_TRUE(rows_are_consecutive());

    // A search that lands on the first document reads the rows around it.
    s->search->text_box()->setText(number(1));
    choose_row = 0;
    s->search->search();
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(list->row_of(1), 0);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(rows_are_consecutive());
    // Stepping down onto the last row read reads the next page, so the arrow keys go on.
    const int window = list->row_count();
    list->choose(window - 1);
    EXPECT_EQ(현레코드위치(), window);
    EXPECT_GT(list->row_count(), window);
    EXPECT_TRUE(rows_are_consecutive());
    // The last button goes beyond the rows read: the list follows.
    s->bar->button(QStringLiteral("Command4"))->click();
    EXPECT_EQ(현레코드위치(), total);
    EXPECT_EQ(list->currentIndex().row(), list->row_of(total));
    EXPECT_GE(list->row_of(total), 0);
    EXPECT_EQ(list->row_count(), opened);  // read afresh: the rows around it, no page more
}

TEST_F(DocumentScreen, TheBarHasElevenButtonsInOrderWithTheirTips)
{
    auto* s = open();
    EXPECT_EQ(s->bar->button_names(),
              (QStringList{"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "인쇄",
                           "정리", "Command5", "Command6"}));
    EXPECT_EQ(s->bar->button(QStringLiteral("작업"))->text(), QStringLiteral("입력"));
    EXPECT_EQ(s->bar->button(QStringLiteral("정리"))->text(), QStringLiteral("삭제"));
    EXPECT_EQ(s->bar->button(QStringLiteral("Command3"))->toolTip(),
              QStringLiteral("지금 데이타의 다음 으로  갑니다"));
    EXPECT_FALSE(s->bar->button(QStringLiteral("Command6"))->isVisibleTo(s));
    EXPECT_TRUE(ButtonBar::shows_reference(QStringLiteral("PYOCHK")));
    EXPECT_TRUE(ButtonBar::shows_reference(QStringLiteral("PYO1")));
    EXPECT_FALSE(ButtonBar::shows_reference(QStringLiteral("GRADE25")));
    // 인쇄 opens the print dialog on this screen.
    QWidget* printed = nullptr;
    framework_services().인쇄대화상자 = [&](QWidget* w) { printed = w; };
    s->bar->button(QStringLiteral("인쇄"))->click();
    EXPECT_EQ(printed, s);
}

TEST_F(DocumentScreen, NewDocumentTakesTheDaysNextSerialAndCopiesTheCurrentOne)
{
    add_docs(
        {{"2024031201", "옛 납품처", 11, "2024031201"}, {"2024031501", "가", 21}, {"2024031507", "나", 22}});
    auto* s = open();
    s->list->choose(0);  // the current document is one of three days earlier
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031201", "2024031501", "2024031507", "2024031508"}));
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031508"));
    EXPECT_EQ(현레코드위치(), 4);
    EXPECT_EQ(stored(4, QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("옛 납품처"));
    EXPECT_EQ(stored(4, QStringLiteral("R1")), Value(11.0));
    EXPECT_EQ(stored(4, QStringLiteral("DOCUNO2")).to_text().trimmed(),
              QString());                                      // number fields not copied
    EXPECT_EQ(stored(4, QStringLiteral("AVG")), Value(11.0));  // recomputed
    EXPECT_EQ(stored(4, QStringLiteral("USE_CHK")), Value(1));
    EXPECT_EQ(s->list->row_count(), 4);
    EXPECT_EQ(s->list->row_of(현레코드위치()), 3);
    EXPECT_EQ(s->number->number_box()->text(), QStringLiteral("2024031508"));
}

TEST_F(DocumentScreen, NewDocumentOnAnEmptyTableIsBlankWithSerialOne)
{
    auto* s = open();
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(stored_numbers(), QStringList{"2024031501"});
    EXPECT_EQ(stored(1, QStringLiteral("NAP")).to_text().trimmed(), QString());
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
    EXPECT_EQ(현레코드위치(), 1);
}

TEST_F(DocumentScreen, WconNewDocumentResetsTheCorrectionMethod)
{
    add_docs({{"2024031501", "가", 20}}, QStringLiteral("WCON"));
    {
        auto db = Database::open(kdbf_path());
        Cursor c(db, QStringLiteral("WCON"), QStringLiteral("w"));
        c.go_to(1);
        c.set(QStringLiteral("HON"), 2);
    }
    auto* s = open(QStringLiteral("WCON"));
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(stored(2, QStringLiteral("HON"), QStringLiteral("WCON")), Value(1));
    EXPECT_EQ(stored(2, QStringLiteral("NAP"), QStringLiteral("WCON")).to_text().trimmed(),
              QStringLiteral("가"));
    // On WCON the list shows the test date before the customer.
    EXPECT_EQ(s->list->columns()[1].field, QStringLiteral("TDATE"));
}

TEST_F(DocumentScreen, HundredthDocumentOfTheDayIsRefused)
{
    QList<Doc> docs;
    for (int i = 1; i <= 99; ++i)
        docs.append({QStringLiteral("20240315%1").arg(i, 2, 10, QLatin1Char('0')), "가"});
    add_docs(docs);
    auto* s = open();
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(shown(QStringLiteral("이미 99건입니다")), 1);
    EXPECT_EQ(stored_numbers().size(), 99);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031599"));
}

TEST_F(DocumentScreen, NewDocumentSeesAnotherPcsNumbersAndWaitsForItsLock)
{
    add_docs({{"2024031501", "가"}});
    auto* s = open();
    add_docs({{"2024031502", "다른 PC"}});  // committed by another PC after this one opened
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    ASSERT_TRUE(holder.lock_table(0));
    const int retries = Database::lock_retries();
    Database::set_lock_retries(0);
    s->bar->button(QStringLiteral("작업"))->click();
    Database::set_lock_retries(retries);
    EXPECT_EQ(shown(QStringLiteral("잠시 후 다시")), 1);
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031501", "2024031502"}));
    holder.unlock();
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031501", "2024031502", "2024031503"}));
    EXPECT_EQ(s->list->row_count(), 3);
}

TEST_F(DocumentScreen, SearchByNumberOrCustomerThroughABoundParameter)
{
    add_docs({{"2024031401", "가나%건설"},
              {"2024031402", "ABC_산업"},
              {"2024031501", "abc 상사"},
              {"2024031502", "다라건설"}});
    auto* s = open();
    // Four digits of a month and a day: every number that holds them, in number order.
    s->search->text_box()->setText(QStringLiteral("0315"));
    choose_row = 1;
    s->search->search();
    ASSERT_EQ(browsed.size(), 1);
    EXPECT_EQ(browsed[0].title, QStringLiteral(" >   데이타 조회 < "));
    EXPECT_EQ(browsed[0].rows, (QList<QStringList>{{"2024031501", "abc 상사"}, {"2024031502", "다라건설"}}));
    EXPECT_EQ(s->search->text_box()->text(), QStringLiteral("2024031502"));
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031502"));
    EXPECT_EQ(현레코드위치(), 4);
    EXPECT_NE(shell->areas.alias(QStringLiteral("di_finame")), nullptr);

    struct Case {
        const char* text;
        QStringList numbers;
    };
    const Case cases[] = {
        {"ABC", {"2024031402"}},  // a customer's name, case respected
        {" 20240314", {}},        // a leading blank searches the names
        {"%", {"2024031401"}},    // % and _ are characters, not wildcards
        {"_", {"2024031402"}},
        {"건설' OR '1'='1", {}},                       // quotes are characters too
        {"20240314  ", {"2024031401", "2024031402"}},  // trailing blanks removed
    };
    for (const Case& c : cases) {
        browsed.clear();
        choose_row = 0;
        s->search->text_box()->setText(QString::fromUtf8(c.text));
        s->search->search();
        ASSERT_EQ(browsed.size(), 1) << c.text;
        QStringList numbers;
        for (const QStringList& r : browsed[0].rows) numbers.append(r[0]);
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
    EXPECT_EQ(stored_numbers().size(), 4);  // nothing the search text held reached the table
}

TEST_F(DocumentScreen, SearchThatFindsNothingLeavesNoCurrentDocumentAndNewOneStaysUnique)
{
    add_docs({{"2024031501", "가", 21}, {"2024031502", "나", 22}});
    auto* s = open();
    s->search->text_box()->clear();  // leaving without typing: the empty browse
    s->search->search();
    ASSERT_EQ(browsed.size(), 1);
    EXPECT_TRUE(browsed[0].rows.isEmpty());
    EXPECT_TRUE(shell->areas.area(1)->eof());
    EXPECT_EQ(현레코드위치(), 3);
    EXPECT_EQ(ddocuno(), QString());
    // Next does not move past the end.
    s->bar->button(QStringLiteral("Command3"))->click();
    EXPECT_TRUE(shell->areas.area(1)->eof());
    // A new document in this state is blank and takes a number not in use.
    s->bar->button(QStringLiteral("작업"))->click();
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031501", "2024031502", "2024031503"}));
    EXPECT_EQ(stored(3, QStringLiteral("NAP")).to_text().trimmed(), QString());
}

TEST_F(DocumentScreen, NumberBoxRenumbersADocument)
{
    add_docs({{"2024031501", "가"}, {"2024031502", "나"}, {"2024031502", "나"}});
    auto* s = open();
    // Init entered and left the number box once: the first row of the newest number.
    EXPECT_EQ(현레코드위치(), 2);
    s->list->choose(0);
    s->number->click();
    type(s->number->number_box(), QStringLiteral("2024031509"));
    EXPECT_EQ(stored(1, QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031509"));
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031509"));
    // One row of a two-row document: that row only, and back to the first row of the old
    // number.
    s->list->choose(2);
    s->number->click();
    s->number->number_box()->setText(QStringLiteral("2024031503"));
    s->number->leave();
    EXPECT_EQ(현레코드위치(), 2);
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031509", "2024031502", "2024031503"}));
    // A number that is not a date and a serial is refused.
    s->number->click();
    s->number->number_box()->setText(QStringLiteral("2024-13"));
    s->number->leave();
    EXPECT_EQ(shown(QStringLiteral("서류번호는 작성일 8자리")), 1);
    EXPECT_EQ(stored(2, QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031502"));
}

TEST_F(DocumentScreen, DeleteThroughTheDialogSlotAndTheListFollows)
{
    add_docs({{"2024031501", "가"}, {"2024031502", "나"}, {"2024031503", "다"}});
    // What the delete dialog does: mark the chosen documents, commit, list again.
    framework_services().삭제대화상자 = [](QWidget* screen) {
        Cursor& c = *kv::shell().areas.area(1);
        const QString gone = globals().ddocuno.to_text().trimmed();
        c.delete_where(
            [&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == gone; });
        EXPECT_TRUE(c.commit_all());
        qobject_cast<BaseForm*>(screen)->refresh_record_list();
    };
    auto* s = open();
    s->list->choose(1);
    s->bar->button(QStringLiteral("정리"))->click();
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031501", "2024031503"}));
    EXPECT_EQ(s->list->row_count(), 2);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031503"));
    EXPECT_EQ(현레코드위치(), 3);
    // A deleted serial of the day is free again.
    s->bar->button(QStringLiteral("Command4"))->click();
    EXPECT_EQ(next_document_number(*shell->areas.area(1), today), QStringLiteral("2024031504"));
}

TEST_F(DocumentScreen, SaveButtonClearsTheMarkAndReturnsToTheDocument)
{
    add_docs({{"2024031501", "가"}, {"2024031502", "나"}});
    auto* s = open();
    s->list->choose(0);
    s->bar->button(QStringLiteral("Command5"))->click();
    // The list's row change after 저장 recomputes, which marks the document again.
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
    EXPECT_FALSE(shell->areas.area(1)->has_changes());
}

TEST_F(DocumentScreen, RowContinuationCopiesTheCurrentRowWithItsNumber)
{
    add_docs({{"2024031502", "가", 21}, {"2024031507", "나", 22}});
    auto* s = open();
    s->list->choose(0);
    yun_input();
    EXPECT_EQ(stored_numbers(), (QStringList{"2024031502", "2024031507", "2024031502"}));
    EXPECT_EQ(stored(3, QStringLiteral("R1")), Value(21.0));
    EXPECT_EQ(현레코드위치(), 3);
    // A row without a number starts a new document of today.
    shell->areas.area(1)->set(QStringLiteral("DOCUNO"), QString());
    yun_input();
    EXPECT_EQ(stored_numbers().last(), QStringLiteral("2024031508"));
}

TEST_F(DocumentScreen, AnalysisBarCopiesTheNewestDocument)
{
    add_docs({{"2024031501", "가", 21}, {"2024031502", "나", 22}});
    auto* s = open();
    auto* bar = new AnalysisBar(s);
    EXPECT_EQ(bar->button(QStringLiteral("Command4"))->text(), QStringLiteral("입력"));
    EXPECT_EQ(bar->button(QStringLiteral("인쇄")), nullptr);
    s->list->choose(0);
    bar->button(QStringLiteral("Command4"))->click();
    EXPECT_EQ(stored_numbers().last(), QStringLiteral("2024031503"));
    EXPECT_EQ(stored(3, QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("나"));
    s->list->choose(0);
    bar->button(QStringLiteral("Command12"))->click();
    EXPECT_EQ(현레코드위치(), 3);  // after 저장 the newest document is current
}

TEST_F(DocumentScreen, RefusedLockKeepsChangesUntilTheNextCommit)
{
    add_docs({{"2024031501", "가"}});
    auto* s = open();
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    ASSERT_TRUE(holder.lock_table(0));
    type(s->r1, QStringLiteral("30"));
    EXPECT_EQ(s->findChild<FieldEdit*>(QStringLiteral("AVG"))->text(), QStringLiteral("30.00"));  // shown
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(0.0));  // not stored
    EXPECT_TRUE(msgs->shown.isEmpty());
    holder.unlock();
    type(s->r2, QStringLiteral("20"));
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(30.0));
    EXPECT_EQ(stored(1, QStringLiteral("AVG")), Value(25.0));
}

TEST_F(DocumentScreen, PendingChangesAreCommittedByUnloadAndByTheProgramsEnd)
{
    add_docs({{"2024031501", "가"}});
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    {
        auto* s = open();
        ASSERT_TRUE(holder.lock_table(0));
        type(s->r1, QStringLiteral("30"));
        holder.unlock();
        s->close();
        EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(30.0));
    }
    {
        auto* s = open();
        ASSERT_TRUE(holder.lock_table(0));
        type(s->r2, QStringLiteral("40"));
        holder.unlock();
        shell->close_all();  // the program ends with the screen still open
        EXPECT_EQ(stored(1, QStringLiteral("R2")), Value(40.0));
    }
}

// The window's close box takes no focus: the box the user was typing in is left first, so
// its value is stored as a click on 종료 stores it, whether the window is active or not.
TEST_F(DocumentScreen, TheCloseBoxStoresWhatIsTypedInTheFocusedBox)
{
    add_docs({{"2024031501", "가"}});
    QMainWindow main;
    auto* workspace = new QMdiArea(&main);
    workspace->setObjectName(QStringLiteral("workspace"));
    main.setCentralWidget(workspace);
    shell->main_window = &main;
    main.show();
    for (const bool active : {true, false}) {
        auto* s = static_cast<sample::SampleScreen*>(open_screen(QStringLiteral("FWTEST"), Window::Modeless));
        ASSERT_NE(s, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(s->parentWidget());
        ASSERT_NE(sub, nullptr);
        QApplication::setActiveWindow(&main);
        s->r1->setFocus();
        s->r1->setText(active ? QStringLiteral("31.5") : QStringLiteral("32.5"));
        s->r1->setModified(true);
        if (!active) QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(s->focusWidget(), s->r1);
        sub->close();
        QApplication::processEvents();
        EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(active ? 31.5 : 32.5)) << active;
        EXPECT_EQ(stored(1, QStringLiteral("USE_CHK")), Value(0)) << active;
    }
    shell->main_window = nullptr;
}

TEST_F(DocumentScreen, UnloadOffersAStoreAgainWhileAnotherPcHoldsTheTable)
{
    add_docs({{"2024031501", "가"}});
    auto* s = open();
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    ASSERT_TRUE(holder.lock_table(0));
    const int retries = Database::lock_retries();
    Database::set_lock_retries(0);
    type(s->r1, QStringLiteral("30"));
    msgs->push(Answer::No);  // give up: the user is told what that means
    s->close();
    Database::set_lock_retries(retries);
    EXPECT_EQ(shown(QStringLiteral("저장하지 못했습니다")), 1);
    holder.unlock();
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(0.0));
}

TEST_F(DocumentScreen, TwoScreensShareWorkAreaOneAndEachTakesItBack)
{
    add_docs({{"2024031501", "가", 21}});
    add_docs({{"2024031501", "W", 5}, {"2024031502", "W", 6}}, QStringLiteral("WCON"));
    auto* a = open();
    a->r2->setText(QStringLiteral("27"));
    auto* w = open(QStringLiteral("WCON"));
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("WCON")));
    EXPECT_EQ(shell->areas.area(1)->alias(), QStringLiteral("WCON"));
    // Back on the first screen: leaving the box it was in writes into its own table.
    a->r2->leave();
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("FWTEST")));
    EXPECT_EQ(stored(1, QStringLiteral("R2")), Value(27.0));
    EXPECT_TRUE(stored(1, QStringLiteral("R2"), QStringLiteral("WCON")).is_null());  // never written
    w->list->choose(0);
    EXPECT_EQ(ddocuno(), QStringLiteral("2024031501"));
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("WCON")));
}

TEST_F(DocumentScreen, RegisteredScreensOpenAsSubWindowsOfTheWorkspace)
{
    QMainWindow main;
    auto* workspace = new QMdiArea(&main);
    workspace->setObjectName(QStringLiteral("workspace"));
    main.setCentralWidget(workspace);
    shell->main_window = &main;
    QWidget* w = open_screen(QStringLiteral("FWTEST"), Window::Modeless);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(workspace->subWindowList().size(), 1);
    EXPECT_EQ(workspace->subWindowList()[0]->widget(), w);
    QPointer<QWidget> alive = w;
    static_cast<sample::SampleScreen*>(w)->bar->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(workspace->subWindowList().isEmpty());
    shell->main_window = nullptr;
}

TEST_F(DocumentScreen, BackgroundPictureChosenOnOneScreenAppliesToTheNext)
{
    framework_services().ask_picture = [](const QString&, QWidget*) {
        return std::optional<QString>(QStringLiteral("3"));
    };
    auto* a = open();
    화면선택(a, 1);
    EXPECT_EQ(a->background_path(), QStringLiteral("bmpico\\pic3.jpg"));
    auto* b = open();
    EXPECT_EQ(b->background_path(), QStringLiteral("bmpico\\pic3.jpg"));
    EXPECT_EQ(background_picture_of(QStringLiteral("7")), QStringLiteral("bmpico\\pic7.jpg"));
    for (const char* none : {"0", "", "17", "x"})
        EXPECT_EQ(background_picture_of(QString::fromLatin1(none)), QString());
}

// Made ahead of the first screen, once the window is drawn: it holds no work area, so the
// screen that opens next takes the settings table as it always has and shows its picture;
// without the table it does nothing and says nothing (the opening reports it).
TEST_F(DocumentScreen, WhatTheFirstOpeningNeedsIsMadeAheadWithoutHoldingATable)
{
    const int selected = shell->areas.selected();
    prepare_document_openings();
    EXPECT_EQ(shell->areas.area_of(QStringLiteral("timedbf")), 0);
    EXPECT_EQ(shell->areas.selected(), selected);
    auto* a = open();
    EXPECT_EQ(a->background_path(), QStringLiteral("bmpico\\pic1.jpg"));
    EXPECT_NE(shell->areas.area_of(QStringLiteral("timedbf")), 0);

    shell->areas.close_alias(QStringLiteral("timedbf"));
    const QString table = shell->resolve(QStringLiteral("TDBF\\TIMEDBF") + kTableFileExt);
    ASSERT_TRUE(QFile::rename(table, table + QStringLiteral(".away")));
    EXPECT_NO_THROW(prepare_document_openings());
    ASSERT_TRUE(QFile::rename(table + QStringLiteral(".away"), table));
}

// With the workspace there, the preparation also paints a surface of the framework's
// controls nobody sees. It leaves no window, control or work area behind, takes nobody's
// focus, and the screen opened after it looks as it does without it.
TEST_F(DocumentScreen, TheSurfacePaintedAheadLeavesNothingBehind)
{
    add_docs({{"2024031501", "가", 21}});
    QMainWindow main;
    auto* workspace = new QMdiArea(&main);
    workspace->setObjectName(QStringLiteral("workspace"));
    main.setCentralWidget(workspace);
    main.resize(1000, 720);
    shell->main_window = &main;
    main.show();
    const auto picture = [&] {
        QWidget* w = open_screen(QStringLiteral("FWTEST"), Window::Modeless);
        QApplication::processEvents();
        const QImage shown = w->grab().toImage();
        w->parentWidget()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    };
    (void)picture();  // the first opening of the window hands the focus over
    const QImage before = picture();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const qsizetype inside = main.findChildren<QObject*>().size();
    QWidget* focus = QApplication::focusWidget();
    const int selected = shell->areas.selected();
    const int timedbf = shell->areas.area_of(QStringLiteral("timedbf"));
    const QFont font = QApplication::font();

    prepare_document_openings();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows.size());
    EXPECT_EQ(main.findChildren<QObject*>().size(), inside);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(shell->areas.selected(), selected);
    EXPECT_EQ(shell->areas.area_of(QStringLiteral("timedbf")), timedbf);
    EXPECT_EQ(QApplication::font(), font);
    EXPECT_TRUE(workspace->subWindowList().isEmpty());
    EXPECT_EQ(picture(), before);
    shell->main_window = nullptr;
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The older list: the in-use column in front, a document in use elsewhere is not taken,
// the row left loses its mark and leaving its number dates it.
TEST_F(DocumentScreen, OlderListShowsAndRespectsTheInUseMark)
{
    add_docs({{"2024031401", "가", 30}, {"2024031402", "나", 10}, {"2024031501", "다", 25}});
    {
        auto db = Database::open(kdbf_path());
        Cursor c(db, QStringLiteral("FWTEST"), QStringLiteral("other"));
        c.go_to(2);
        c.set(QStringLiteral("USE_CHK"), 1);
        ASSERT_TRUE(c.commit_all());
    }
    auto* s = open();
    auto* older = new data_show2(s);
    ASSERT_EQ(older->columns().first().header, QStringLiteral("구분"));
    EXPECT_EQ(older->text(1, 0), QStringLiteral("작업중"));
    EXPECT_EQ(older->width(), older_list_width(QStringLiteral("FWTEST")));
    int number = -1;
    for (int i = 0; i < older->columns().size(); ++i)
        if (older->text(0, i) == QStringLiteral("2024031401")) number = i;
    ASSERT_GT(number, 0);  // every field one column further right

    msgs->shown.clear();
    const int before = s->recomputes;
    older->choose(1, number);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("다른 사람이 작업하고 있습니다!!"));
    EXPECT_EQ(s->recomputes, before);
    EXPECT_NE(현레코드위치(), 2);

    older->choose(0, number);
    EXPECT_EQ(현레코드위치(), 1);
    EXPECT_EQ(s->recomputes, before + 1);
    EXPECT_EQ(stored(1, QStringLiteral("USE_CHK")).to_number(), 1);
    older->choose(2, 0);  // leaves row 1 from its number column
    EXPECT_EQ(현레코드위치(), 3);
    EXPECT_EQ(stored(1, QStringLiteral("USE_CHK")).to_number(), 0);
    EXPECT_EQ(stored(1, QStringLiteral("TDATE")).to_date(), QDate(2024, 3, 14));
}

}  // namespace
}  // namespace kv::test
