/*
 * Seeds a document, opens its screen and types into the boxes as a user would, then checks both
 * what the table stores and what the screen shows. Leaving a box stores the entry and, for most of
 * the boxes used here, recomputes the results, verdicts and labels that hang on it; the tests pin
 * down the exceptions too. Messages are collected by the fixture, so a test can count the boxes a
 * user would have been shown. A screen is deleted before another is opened in the same test. The
 * last test goes through the main window's menu instead.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "binder_fixture.h"
#include "framework/record_list.h"
#include "pdf_text.h"
#include "shell/main_window.h"

namespace kv::test {

namespace {

const QString kDoc = QStringLiteral("2024031501");

// Typing the first specimen copies it to the other two while they are empty. The copy is a
// convenience for entry and must not overwrite a reading that was typed.
TEST_F(BinderTest, SpecimenOneFillsOnlyTheBoxesStillEmpty)
{
    // A document with no readings at all, so the three strength boxes start empty.
    seed(QStringLiteral("CEREPORT"), kDoc, {});
    BinderScreen* s = open(QStringLiteral("CEREPORT"));
    // The one entry sets off everything checked next: the copy into STR282 and STR283, the mean of
    // three equal values, 40.1, and a failing verdict.
    type(s->box(QStringLiteral("STR281")), QStringLiteral("40.1"));
    EXPECT_EQ(stored("CEREPORT", kDoc, "STR282").to_text().trimmed(), QStringLiteral("40.1"));
    EXPECT_EQ(stored("CEREPORT", kDoc, "STR283").to_text().trimmed(), QStringLiteral("40.1"));
    EXPECT_EQ(s->shown_text(QStringLiteral("평균3")), QStringLiteral("40.1"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정5")), QStringLiteral("불합격"));
    type(s->box(QStringLiteral("STR282")), QStringLiteral("45"));
    type(s->box(QStringLiteral("STR283")), QStringLiteral("45"));
    // (40.1 + 45 + 45) / 3 = 43.37 -> 43.4
    EXPECT_EQ(s->shown_text(QStringLiteral("평균3")), QStringLiteral("43.4"));
    // The verdict has turned from fail to pass, so it follows the mean of the three and not the
    // first specimen, which is still 40.1.
    EXPECT_EQ(s->shown_text(QStringLiteral("판정5")), QStringLiteral("합  격"));
    // Leaving specimen 1 again keeps the specimens typed since.
    type(s->box(QStringLiteral("STR281")), QStringLiteral("41.0"));
    // STR282 is no longer empty, so the new 41.0 stays out of it. The mean is now (41.0 + 45 + 45)
    // / 3 = 43.67, shown as 43.7.
    EXPECT_EQ(stored("CEREPORT", kDoc, "STR282").to_text().trimmed(), QStringLiteral("45"));
    EXPECT_EQ(s->shown_text(QStringLiteral("평균3")), QStringLiteral("43.7"));
}

// A reading typed with no document under the box (an empty table, the table past its last
// row) cannot be kept: the box says so and shows the field again; a box left as it showed
// its empty field says nothing.
TEST_F(BinderTest, AReadingWithNoDocumentToKeepItIsSaid)
{
    // Counts the messages with this exact refusal instead of all messages, so an unrelated box
    // would not pass for it. It reads the list afresh at each call, which is why the list is
    // cleared before each stage.
    const auto told = [&] {
        int n = 0;
        for (const MessageRequest& m : msgs->shown)
            n += m.text.contains(
                QStringLiteral("입력한 값 '40.1'을(를) 저장할 서류가 없어 저장하지 못했습니다"));
        return n;
    };
    BinderScreen* s = open(QStringLiteral("CEREPORT"));
    // The starting condition of the first stage: nothing was seeded, so the cursor stands at the
    // end with no row to write to.
    ASSERT_TRUE(s->doc().eof());
    FieldEdit* box = s->box(QStringLiteral("STR281"));
    const QString empty = box->text();
    msgs->shown.clear();
    // Types back the text the box already shows. Leaving a box unchanged is not an entry, so no
    // message may come even though there is no document.
    type(s->box(QStringLiteral("STR282")), s->box(QStringLiteral("STR282"))->text());
    EXPECT_EQ(msgs->shown.size(), 0);
    type(box, QStringLiteral("40.1"));
    EXPECT_EQ(told(), 1);
    // The refused 40.1 must not stay in the box, where it would look as if it had been kept.
    EXPECT_EQ(box->text(), empty);
    delete s;

    seed(QStringLiteral("CEREPORT"), kDoc, {});
    s = open(QStringLiteral("CEREPORT"));
    // The second way to have no row: the table has one, but the cursor is moved one step past the
    // last.
    s->doc().go_bottom();
    s->doc().skip(1);
    msgs->shown.clear();
    type(s->box(QStringLiteral("STR281")), QStringLiteral("40.1"));
    EXPECT_EQ(told(), 1);
    // An untouched field may read as null or as zero, and both mean that nothing was written to
    // the row the cursor had left.
    EXPECT_TRUE(stored("CEREPORT", kDoc, "STR281").is_null() ||
                stored("CEREPORT", kDoc, "STR281").to_number() == 0);
}

TEST_F(BinderTest, TypedReceiptAndSamplingDatesAreKept)
{
    for (const char* name : {"CEREPORT", "FLYAS"}) {
        seed(QString::fromLatin1(name), kDoc,
             {{"NDATE", QDate(2024, 3, 1)}, {"NDATE1", QDate(2024, 3, 5)}, {"CDATE", QDate(2024, 3, 6)}});
        BinderScreen* s = open(QString::fromLatin1(name));
        // Runs the recompute directly, with no entry before it, because this is the step that
        // could replace the seeded dates with ones of its own.
        s->화면계산표시();
        EXPECT_EQ(stored(name, kDoc, "NDATE").to_date(), QDate(2024, 3, 1)) << name;
        EXPECT_EQ(stored(name, kDoc, "CDATE").to_date(), QDate(2024, 3, 6)) << name;
        delete s;
    }
}

TEST_F(BinderTest, ARefusedFlyAshKindIsToldOnceAndPrintsNoOtherDocumentsValues)
{
    // The two documents differ in BIJ1, 2.2 against 2.1. A 2.20 on the page of document 02 can
    // therefore only have come from 01.
    seed(QStringLiteral("FLYAS"), QStringLiteral("2024031501"),
         {{"GUBUN", 1}, {"BIJ1", 2.2}, {"KANG1", 2.0}});
    seed(QStringLiteral("FLYAS"), QStringLiteral("2024031502"), {{"GUBUN", 1}, {"BIJ1", 2.1}});
    BinderScreen* s = open(QStringLiteral("FLYAS"));  // the newest, 02, is current
    // Kind 3 is refused: one message box, the reason in the screen's note, and a verdict left
    // blank instead of judged against the limits of some other kind.
    type(s->box(QStringLiteral("종류")), QStringLiteral("3"));
    EXPECT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(s->note().contains(QStringLiteral("플라이애시 종류 다시입력해주세요!!!")));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정1")), QString());
    // The same refused kind left again, a row change, a recompute: no further box.
    type(s->box(QStringLiteral("종류")), QStringLiteral("3"));
    s->화면계산표시();
    EXPECT_EQ(msgs->shown.size(), 1);
    // Printing document 01 and then the refused 02: 02's page carries none of 01's values.
    print_text(s, QStringLiteral("2024031501"));
    // Document 01 has to be printed first. It fills the page values with results of its own, and
    // these are what could be left over on the page of the refused document.
    const QString text = print_text(s, QStringLiteral("2024031502"));
    EXPECT_EQ(msgs->shown.size(), 1);
    // Both verdict texts are looked for, since the pass text has two spaces inside and would not
    // be found within the fail text.
    EXPECT_FALSE(text.contains(QStringLiteral("적  합")));
    EXPECT_FALSE(text.contains(QStringLiteral("부적합")));
    EXPECT_FALSE(text.contains(QStringLiteral("2.20")));
}

TEST_F(BinderTest, AdmixtureTakesStrengthAndSlumpFromTheTypeTextParts)
{
    // GM is seeded with a wrong 99 on purpose. Finding 24 after opening shows that the middle part
    // of the type text replaces a stored strength, and 150, the last part, becomes the slump.
    seed(QStringLiteral("ADREP"), kDoc, {{"TYPE", "25-  24-150"}, {"MSX", "1"}, {"GM", "99"}});
    BinderScreen* s = open(QStringLiteral("ADREP"));
    EXPECT_EQ(stored("ADREP", kDoc, "GM").to_text().trimmed(), QStringLiteral("24"));
    EXPECT_EQ(stored("ADREP", kDoc, "S2").to_text().trimmed(), QStringLiteral("150"));
    // Typing the strength is undone by the recompute the entry runs.
    type(s->box(QStringLiteral("GM")), QStringLiteral("30"));
    EXPECT_EQ(stored("ADREP", kDoc, "GM").to_text().trimmed(), QStringLiteral("24"));
    type(s->box(QStringLiteral("GS1")), QStringLiteral("202"));
    type(s->box(QStringLiteral("GS2")), QStringLiteral("194"));
    // (202 - 194) / 202 × 100 = 3.96, shown with one decimal and padded to five characters, so the
    // leading spaces are part of the expected text.
    EXPECT_EQ(s->shown_text(QStringLiteral("k1")), QStringLiteral("  4.0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("p1")), QStringLiteral("적  합"));
    // JONG was not seeded, so the text found here was written by the screen.
    EXPECT_EQ(stored("ADREP", kDoc, "JONG").to_text().trimmed(), QStringLiteral("감수제"));
}

TEST_F(BinderTest, StrengthRecordDatesCountFromTheMakingDateTheScreenWrites)
{
    // ADATE holds a date a year off, so a record date counted from it would not match the days
    // checked below.
    seed(QStringLiteral("HEPT"), kDoc,
         {{"TDATE", QDate(2024, 2, 27)}, {"ADATE", QDate(2023, 1, 1)}, {"GU1", "10"}});
    BinderScreen* s = open(QStringLiteral("HEPT"));
    type(s->box(QStringLiteral("HA1")), QStringLiteral("300000"));
    // 300000 over the section of a 100 mm cylinder: 300000 / (π × 50²) = 38.197, stored as 38.20
    // and shown with one decimal.
    EXPECT_NEAR(stored("HEPT", kDoc, "KA1").to_number(), 38.20, 1e-9);
    EXPECT_EQ(s->shown_text(QStringLiteral("KA1")), QStringLiteral("38.2"));
    // Three days after 27 February 2024 is 1 March, because 2024 has a 29 February. Month and day
    // come as separate values padded to two characters.
    EXPECT_EQ(s->report_value(QStringLiteral("cbl2")), QStringLiteral(" 3"));
    EXPECT_EQ(s->report_value(QStringLiteral("cbl3")), QStringLiteral(" 1"));
    // Typing the specimen size does not recompute by itself.
    type(s->box(QStringLiteral("GU1")), QStringLiteral("15"));
    // A recompute with 15 would give about 16.98, so the unchanged 38.20 shows that none ran.
    EXPECT_NEAR(stored("HEPT", kDoc, "KA1").to_number(), 38.20, 1e-9);
}

TEST_F(BinderTest, MoistureRowsAddedAndPrintedInFullPages)
{
    seed(QStringLiteral("GANG"), kDoc, {{"WEI1", 10.0}, {"CWEI1", 9.95}, {"GI1", 1.0}, {"GI2", 3.0}});
    BinderScreen* s = open(QStringLiteral("GANG"));
    // (10.0 - 9.95) / 10.0 × 100 = 0.50, within the 1.0 in GI1, so the first verdict is a pass.
    EXPECT_NEAR(stored("GANG", kDoc, "SUB1").to_number(), 0.50, 1e-9);
    EXPECT_EQ(s->shown_text(QStringLiteral("판정1")), QStringLiteral("적  합"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정2")), QString(6, u' '));  // no ignition sample
    // Each call adds a row copied from the current one. With the seeded row that makes 15, one
    // more than a page holds, which forces a second page.
    for (int i = 0; i < 14; ++i) s->연속입력();
    // Rows are counted from 0 here, so 14 is the last of the fifteen.
    EXPECT_NEAR(stored("GANG", kDoc, "SUB1", 14).to_number(), 0.50, 1e-9);  // the copy keeps the results
    const QString text = print_text(s, kDoc);
    // 15 rows: two pages of 14 lines, 15 of them filled.
    EXPECT_EQ(text.count(u'적'), 15);
    // Two form feeds for two pages: the last page is closed by one as well.
    EXPECT_EQ(text.count(u'\f'), 2);
}

TEST_F(BinderTest, ResultBoxesAndKindLabelsFollowTheRecompute)
{
    seed(QStringLiteral("BUNMAL"), kDoc, {{"CELL1", 50.0}, {"SU1", 76.40}, {"S_MIL1", 13.53}});
    BinderScreen* s = open(QStringLiteral("BUNMAL"));
    // A value typed into a result box is undone as the box is left: Wa = 76.40 - 50 = 26.40.
    type(s->box(QStringLiteral("WEI1")), QStringLiteral("99"));
    EXPECT_NEAR(stored("BUNMAL", kDoc, "WEI1").to_number(), 26.40, 1e-9);
    EXPECT_FALSE(s->note().isEmpty());  // one determination: no agreement verdict
    delete s;

    seed(QStringLiteral("GOROCMNT"), kDoc, {{"GORO", 1}});
    s = open(QStringLiteral("GOROCMNT"));
    EXPECT_EQ(s->shown_text(QStringLiteral("강도28")), QStringLiteral("28.0 이상"));
    // The kind changes from 1 to 3 by an entry, and the limit labels have to change with it, or a
    // reading would be judged beside the wrong limit.
    type(s->box(QStringLiteral("종류")), QStringLiteral("3"));
    EXPECT_EQ(s->shown_text(QStringLiteral("강도28")), QStringLiteral("27.0 이상"));
    EXPECT_EQ(s->shown_text(QStringLiteral("비표면")), QStringLiteral("3300 이상"));
    EXPECT_EQ(s->shown_text(QStringLiteral("안정도")), QStringLiteral("0.8 이하"));
    delete s;

    seed(QStringLiteral("SLAG"), kDoc, {{"GUBUN", 7}});
    s = open(QStringLiteral("SLAG"));
    EXPECT_EQ(stored("SLAG", kDoc, "GUBUN").to_number(), 1);  // a kind outside 1 to 3 is stored as 1
    // The label is the one of kind 1, so the corrected kind and not the seeded 7 chose it.
    EXPECT_EQ(s->shown_text(QStringLiteral("표면")), QStringLiteral("8000-10000"));
}

TEST_F(BinderTest, EveryScreenOpensFromItsMenuItem)
{
    MainWindow window(*shell);
    window.finish_startup();
    QMenu* pad = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == QStringLiteral("관리시험2")) pad = a->menu();
    ASSERT_NE(pad, nullptr);
    // Menu text to screen name. The items are matched by their whole text, so the spaces inside
    // the names count.
    const QHash<QString, QString> items = {
        {"시 멘 트  인 수", "CEREPORT"}, {"시멘트  분말도", "BUNMAL"}, {"고 로  시 멘 트", "GOROCMNT"},
        {"슬래그 미분말", "SLAG"},       {"슬래그 미분말1", "SLAG1"},  {"혼 화 제  인 수", "ADREP"},
        {"혼 화 제  강 도", "HEPT"},     {"플 라 이  애 시", "FLYAS"}, {"강  열    감  량", "GANG"},
        {"물    검    사 1", "SUTEST"},  {"물    검    사 2", "UWAT"}, {"지 하 수  검 사", "WPT"},
        {"회 수 수  검 사", "SUSU"}};
    // The screens expected to open modally; the others must not.
    const QStringList modal = {"CEREPORT", "BUNMAL", "GOROCMNT"};
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        QAction* item = nullptr;
        for (QAction* a : pad->actions())
            if (a->text() == it.key()) item = a;
        // Stops at the first missing item, since the pointer is used next.
        ASSERT_NE(item, nullptr) << it.key().toStdString();
        EXPECT_TRUE(item->isEnabled()) << it.key().toStdString();
        QString opened;
        bool was_modal = false;
        // Notes the name and kind of the open document screen and closes it. Closing is needed in
        // both cases: it lets a modal item return, and it leaves nothing open for the next item to
        // be mistaken for.
        auto look = [&] {
            for (QWidget* w : shell->open_screens())
                if (auto* b = dynamic_cast<BinderScreen*>(w)) {
                    opened = b->screen_name();
                    was_modal = b->window_kind() == Window::Modal;
                    b->close();
                }
        };
        // A modal screen holds the menu until it is closed: it is looked at and closed.
        QTimer::singleShot(0, look);
        // For a modal screen this returns only after the timer set above has run and closed it, so
        // the timer has to be started first.
        item->trigger();
        // A screen that is not modal returns at once, before the timer has had its turn, so it is
        // looked at here.
        if (opened.isEmpty()) look();
        // Gives a timer still waiting its turn within this round. It writes through references to
        // opened and was_modal, which end with the round.
        QApplication::processEvents();
        EXPECT_EQ(opened, it.value());
        EXPECT_EQ(was_modal, modal.contains(it.value())) << it.value().toStdString();
    }
}

}  // namespace

}  // namespace kv::test
