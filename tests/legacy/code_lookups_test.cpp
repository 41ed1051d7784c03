#include <QCalendarWidget>
#include <QToolButton>

#include "framework/search_box.h"
#include "legacy/older_forms.h"
#include "lookup_fixture.h"

namespace kv::test {
namespace {

using older::Copy;
using older::OlderCodeLookup;
using older::OlderLotHeader;

const QString kCommonTip = "좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!";

// Caption, boxes, bound fields and tool tips of every lookup class of both copies.
TEST_F(LookupHostTest, EachLookupClassHasItsCaptionBoxesAndBindings)
{
    struct Case {
        const char *cls, *caption, *code_box, *name_box, *code_field, *name_field, *table;
        bool switches;  // a double-click switches the list's order
    };
    const Case cases[] = {
        {"확인자", "확 인 자", "확인자번호", "확인자", "H_CODE", "HMAN", "MAN", true},
        {"시험자", "시 험 자", "시험자번호", "시험자", "M_CODE", "MAN", "MAN", true},
        {"채취자", "채 취 자", "채취자번호", "채취자", "C_CODE", "CMAN", "MAN", false},
        {"납품처", "납 품 처", "납품처번호", "납품처", "NAP_CODE", "NAP", "GORAE", false},
        {"채취장소", "채취장소", "채취장소번호", "채취장소", "SA_CODE", "SANJI", "SANJI", false},
        {"규격", "", "규격번호", "규격", "J_CODE", "AGG", "JONG", false},
        {"현장명", "현 장 명", "납품처번호", "납품처", "NAP_CODE", "NAP", "GORAE", true},
    };
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        SCOPED_TRACE(older::copy_name(copy).toStdString());
        QList<QPair<Copy, QString>> classes;
        for (const Case& c : cases) classes.append({copy, QString::fromUtf8(c.cls)});
        if (screen) delete screen.data();
        ASSERT_TRUE(host(classes));
        EXPECT_EQ(older::older_lookup_classes(copy).size(), std::size(cases));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.cls);
            auto* l = placed<OlderCodeLookup>(c.cls);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->label() ? l->label()->text() : QString(), QString::fromUtf8(c.caption));
            EXPECT_EQ(l->code()->objectName(), QString::fromUtf8(c.code_box));
            EXPECT_EQ(l->name()->objectName(), QString::fromUtf8(c.name_box));
            EXPECT_EQ(l->code()->def().code_field, QString::fromUtf8(c.code_field));
            EXPECT_EQ(l->name()->field(), QString::fromUtf8(c.name_field));
            EXPECT_EQ(l->code()->def().table, QString::fromUtf8(c.table));
            EXPECT_EQ(l->code()->def().double_click_switches, c.switches);
            EXPECT_FALSE(l->code()->def().recomputes);
            if (QString::fromUtf8(c.cls) == "규격") {
                EXPECT_EQ(l->code()->toolTip(),
                          "여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!");
                EXPECT_EQ(l->name()->toolTip(),
                          "여기에서 새로 입력하고 엔터키를 치면 수정,INSER=신규입력,DEL=삭제 됩니다.!!!");
            } else {
                EXPECT_EQ(l->code()->toolTip(), kCommonTip);
            }
        }
        EXPECT_EQ(globals().R_마우스.to_number(), 1);
        // The customer lookup shows the name of the document's customer at the start.
        EXPECT_EQ(placed<OlderCodeLookup>("납품처")->name()->text(), "가나산업");
    }
    // The two name boxes of the middle copy without a list.
    delete screen.data();
    host({{Copy::Middle, "검사원"}, {Copy::Middle, "공정관리자"}});
    auto* inspector = placed<older::PlainNameField>("검사원");
    EXPECT_EQ(inspector->label()->text(), "검  사  원");
    EXPECT_EQ(inspector->box()->field(), "man");
    EXPECT_EQ(placed<older::PlainNameField>("공정관리자")->box()->field(), "goman");
}

TEST_F(LookupHostTest, NoStartPurgesASharedCodeTable)
{
    // A row without a name may be another station's code being named right now.
    Cursor& man = *shell->areas.area(3);
    man.append_blank();
    man.set("CODE", "0008");
    Cursor& gorae = *shell->areas.area(2);
    gorae.append_blank();
    gorae.set("CODE", "0004");
    gorae.set("GONAME", " ");
    Cursor& sanji = *shell->areas.area(5);
    sanji.append_blank();
    sanji.set("CODE", "0002");
    Cursor& jong = *shell->areas.area(4);
    jong.append_blank();
    jong.set("CODE", "0005");
    for (Cursor* c : {&man, &gorae, &sanji, &jong}) ASSERT_TRUE(c->commit_all());
    QList<QPair<Copy, QString>> classes;
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        for (const QString& cls : older::older_lookup_classes(copy)) classes.append({copy, cls});
        classes.append({copy, "title"});
    }
    ASSERT_TRUE(host(classes));
    EXPECT_EQ(stored_rows("MAN"), 4);
    EXPECT_EQ(stored_rows("GORAE"), 3);
    EXPECT_EQ(stored_rows("SANJI"), 2);
    EXPECT_EQ(stored_rows("JONG"), 3);
}

TEST_F(LookupHostTest, AChoiceWritesCodeAndNameWithoutRecomputingOrStoring)
{
    host({{Copy::Oldest, "확인자"}});
    auto* l = placed<OlderCodeLookup>("확인자");
    const QString docuno = doc().get("DOCUNO").to_text().trimmed();
    l->code()->pick_row(2);  // 0007
    EXPECT_EQ(doc().get("H_CODE").to_text().trimmed(), "0007");
    EXPECT_EQ(doc().get("HMAN").to_text().trimmed(), "박영희");
    EXPECT_EQ(recomputes(), 0);
    EXPECT_EQ(stored_doc(docuno, "H_CODE").to_text().trimmed(), "");  // pending for the screen's commit
}

// New codes: the highest numeric code plus one, in four digits or as wide as the highest
// customer code, stored at once, refused when they no longer fit.
TEST_F(LookupHostTest, NewCodesFollowEachClasssWidthAndAreStoredAtOnce)
{
    host({{Copy::Oldest, "확인자"},
          {Copy::Oldest, "시험자"},
          {Copy::Oldest, "채취장소"},
          {Copy::Oldest, "납품처"},
          {Copy::Middle, "현장명"}});
    struct Case {
        const char* cls;
        int area;
        QList<QPair<QString, QString>> codes;
        const char* expected;  // empty: refused
    };
    const QList<Case> cases = {
        {"확인자", 3, {{"0002", "가"}, {"0099", "나"}}, "0100"},
        {"채취장소", 5, {{"0001", "가"}}, "0002"},
        {"납품처", 2, {{"0003", "가"}, {"12", "나"}}, "13"},
        {"납품처", 2, {{"0012", "가"}}, "0013"},
        {"납품처", 2, {}, "0001"},
        {"현장명", 2, {{"99", "가"}}, "100"},
        {"시험자", 3, {{"9999", "가"}}, ""},
        {"납품처", 2, {{"9999", "가"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.expected);
        set_codes(c.area, c.codes);
        const char* table = c.area == 5 ? "SANJI" : c.area == 2 ? "GORAE" : "MAN";
        const int before = stored_rows(table);
        msgs->shown.clear();
        auto* l = placed<OlderCodeLookup>(c.cls);
        l->code()->new_code();
        if (QString::fromUtf8(c.expected).isEmpty()) {
            EXPECT_EQ(stored_rows(table), before);
            EXPECT_EQ(msgs->shown.size(), 1);
        } else {
            EXPECT_EQ(stored_rows(table), before + 1);
            EXPECT_EQ(stored_name(table, c.expected), "");
            EXPECT_EQ(l->code()->own_code(), c.expected);
        }
    }
}

TEST_F(LookupHostTest, EnterNamesTheAddedCodeAndStoresIt)
{
    host({{Copy::Middle, "시험자"}});
    auto* l = placed<OlderCodeLookup>("시험자");
    l->code()->new_code();  // 0008, the lookup's own row
    l->name()->setText("이순신");
    key(l->name(), Qt::Key_Return);
    EXPECT_EQ(stored_name("MAN", "0008"), "이순신");
    EXPECT_EQ(stored_name("MAN", "0001"), "김철수");
    EXPECT_EQ(doc().get("M_CODE").to_text().trimmed(), "");  // taken only by a choice
}

TEST_F(LookupHostTest, DeleteAsksNamingTheCodeAndRemovesOnlyTheLookupsOwnRow)
{
    host({{Copy::Oldest, "확인자"}});
    auto* l = placed<OlderCodeLookup>("확인자");
    Cursor* man = shell->areas.area(3);
    l->code()->pick_row(1);  // 0002
    // Another person lookup moves the shared table meanwhile.
    man->go_top();
    msgs->shown.clear();
    msgs->push(Answer::No);
    key(l->code(), Qt::Key_Delete);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains("0002"));
    EXPECT_EQ(stored_rows("MAN"), 3);

    msgs->push(Answer::Yes);
    key(l->code(), Qt::Key_Delete);
    EXPECT_EQ(stored_rows("MAN"), 2);
    EXPECT_EQ(stored_name("MAN", "0002"), "<none>");
    EXPECT_EQ(stored_name("MAN", "0001"), "김철수");
    // The work area keeps the shared table; no other copy was opened in its place.
    EXPECT_EQ(shell->areas.area(3), man);
    EXPECT_EQ(man->database(), shell->sdbf);
    EXPECT_EQ(doc().get("H_CODE").to_text().trimmed(), "0002");  // the document is left as it is
}

TEST_F(LookupHostTest, DoubleClickSwitchesOrFlipsAsEachClassDoes)
{
    host({{Copy::Oldest, "확인자"}, {Copy::Oldest, "채취자"}});
    auto* checker = placed<OlderCodeLookup>("확인자");
    auto* sampler = placed<OlderCodeLookup>("채취자");
    globals().R_마우스 = Value(1);
    checker->code()->toggle_order();  // the first keeps code order
    EXPECT_FALSE(checker->code()->list_by_name());
    EXPECT_EQ(globals().R_마우스.to_number(), 0);
    sampler->code()->toggle_order();  // flips only
    EXPECT_EQ(globals().R_마우스.to_number(), 1);
    EXPECT_FALSE(sampler->code()->list_by_name());
    checker->code()->toggle_order();  // the sampler's flip keeps code order once more
    EXPECT_FALSE(checker->code()->list_by_name());
    checker->code()->toggle_order();
    EXPECT_TRUE(checker->code()->list_by_name());
}

// The kind's list is worked by the keyboard: an arrow moves to the next kind and chooses
// it; a typed code no row has is refused when the list is left.
TEST_F(LookupHostTest, KindListTakesKeysAndRefusesACodeNoRowHas)
{
    host({{Copy::Oldest, "규격"}});
    auto* k = placed<OlderCodeLookup>("규격");
    screen->show();
    QApplication::setActiveWindow(screen);
    k->code()->setFocus();
    key(k->code(), Qt::Key_Down);
    key(k->code(), Qt::Key_Down);
    EXPECT_EQ(doc().get("J_CODE").to_text().trimmed(), "0004");
    EXPECT_EQ(doc().get("AGG").to_text().trimmed(), "25-24-150");
    k->code()->lineEdit()->selectAll();
    for (const char* digit : {"0", "0", "9", "9"}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier,
                        QString::fromLatin1(digit));
        QApplication::sendEvent(k->code()->lineEdit(), &press);
    }
    EXPECT_EQ(k->code()->code(), "0099");
    k->name()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(doc().get("J_CODE").to_text().trimmed(), "0099");
    EXPECT_EQ(doc().get("AGG").to_text().trimmed(), "");
    EXPECT_EQ(shown("해당코드 번호가 없습니다!!!"), 1);
    EXPECT_TRUE(k->code()->hasFocus());
}

TEST_F(LookupHostTest, KindNameBoxKeysAddRenameAndDeleteTheirOwnRowStoredAtOnce)
{
    host({{Copy::Middle, "규격"}});
    auto* k = placed<OlderCodeLookup>("규격");
    k->name()->setText("25-27-150");
    key(k->name(), Qt::Key_Insert);  // a new kind of that name
    EXPECT_EQ(stored_name("JONG", "0005"), "25-27-150");
    k->name()->setText("25-27-180");
    key(k->name(), Qt::Key_Return);
    EXPECT_EQ(stored_name("JONG", "0005"), "25-27-180");
    msgs->shown.clear();
    key(k->name(), Qt::Key_Delete);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains("0005"));
    EXPECT_EQ(stored_name("JONG", "0005"), "<none>");
    EXPECT_EQ(stored_rows("JONG"), 2);
    // The kind 0001 is never deleted.
    k->code()->pick_row(0);
    key(k->name(), Qt::Key_Delete);
    EXPECT_EQ(stored_rows("JONG"), 2);
}

TEST_F(LookupHostTest, PlaceNameLeftRenamesItsRowAndTheDocumentTakesIt)
{
    host({{Copy::Middle, "채취장소"}});
    auto* p = placed<OlderCodeLookup>("채취장소");
    p->code()->pick_row(0);
    type_and_leave(p->name(), "2공장");
    EXPECT_EQ(stored_name("SANJI", "0001"), "2공장");
    EXPECT_EQ(doc().get("SA_CODE").to_text().trimmed(), "0001");
    EXPECT_EQ(doc().get("SANJI").to_text().trimmed(), "2공장");
    EXPECT_EQ(recomputes(), 0);
}

TEST_F(LookupHostTest, HeaderBoxesOfTheOldestFamily)
{
    ASSERT_TRUE(host({{Copy::Oldest, "시험번호"}, {Copy::Oldest, "로트번호"}, {Copy::Oldest, "시료번호"}}));
    // 시험번호: the last document becomes current; a number another document has is refused.
    auto* number = placed<older::OlderTestNumber>("시험번호");
    ASSERT_TRUE(number);
    EXPECT_EQ(doc().get("DOCUNO").to_text().trimmed(), "2024031502");
    EXPECT_EQ(globals().ddocuno.to_text().trimmed(), "2024031502");
    number->시험번호->setText("2024031501");
    number->left();
    EXPECT_EQ(shown("같은 서류 번호가 있습니다!"), 1);
    EXPECT_EQ(number->시험번호->text(), "2024031502");
    number->시험번호->setText("2024031505");
    number->left();
    ASSERT_TRUE(doc().commit_all());  // the new number waits for the screen's commit
    EXPECT_EQ(stored_doc("2024031505", "DOCUNO").to_text().trimmed(), "2024031505");
    EXPECT_TRUE(stored_doc("2024031502", "DOCUNO").to_text().isEmpty());

    // 로트번호: the product-lot list unless the screen tests incoming material; the lot is
    // taken only when the user confirms it.
    Cursor& lots = *shell->areas.area(6);
    lots.append_blank();
    lots.set("TNO", "P-7");
    ASSERT_TRUE(lots.commit_all());
    stand_ins[kIncomingLotList] = [] { return true; };
    stand_ins[kProductLotList] = [] { return true; };
    auto* lot = placed<older::OlderLotNumber>("로트번호");
    screen->log.clear();
    globals().검사종류 = Value(2);
    msgs->push(Answer::No);
    EXPECT_FALSE(lot->take_lot());
    EXPECT_EQ(doc().get("TNO").to_text().trimmed(), "");
    globals().검사종류 = Value(1);
    msgs->push(Answer::Yes);
    EXPECT_TRUE(lot->take_lot());
    EXPECT_EQ(screen->log,
              (QStringList{QStringLiteral("dialog ") + kProductLotList,
                           QStringLiteral("dialog ") + kIncomingLotList, QStringLiteral("proc lot_input")}));
    EXPECT_EQ(stored_doc("2024031505", "TNO").to_text().trimmed(), "P-7");

    auto* sample = placed<older::OlderSampleNumber>("시료번호");
    EXPECT_EQ(sample->번호->field(), "cno");
    EXPECT_EQ(sample->notes.size(), 4);
    EXPECT_EQ(sample->notes[0]->objectName(), "시료번호");
}

// --- The lot header ---

TEST_F(LookupHostTest, HeaderChoicesStoreAndRecomputeInTheMiddleCopyOnly)
{
    struct Case {
        Copy copy;
        const char* box;
        int row;
        const char* code_field;
        bool stores;
        int recomputes;
    };
    const Case cases[] = {
        {Copy::Oldest, "시험자번호", 2, "M_CODE", false, 0},
        {Copy::Oldest, "납품처번호", 0, "NAP_CODE", false, 0},
        {Copy::Middle, "시험자번호", 2, "M_CODE", true, 1},
        {Copy::Middle, "채취장소번호", 0, "SA_CODE", true, 1},
        {Copy::Middle, "규격번호", 1, "J_CODE", true, 1},
        {Copy::Middle, "납품처번호", 1, "NAP_CODE", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        if (screen) delete screen.data();
        ASSERT_TRUE(host({{c.copy, "title"}}));
        auto* h = placed<OlderLotHeader>("title");
        CodeBox* box = h->code_box(QString::fromUtf8(c.box));
        ASSERT_TRUE(box);
        const QString docuno = doc().get("DOCUNO").to_text().trimmed();
        box->pick_row(c.row);
        const QString code = box->code();
        EXPECT_EQ(doc().get(c.code_field).to_text().trimmed(), code);
        EXPECT_EQ(recomputes(), c.recomputes);
        EXPECT_EQ(stored_doc(docuno, c.code_field).to_text().trimmed() == code, c.stores);
        ASSERT_TRUE(doc().commit_all());
        doc().set(c.code_field, Value(QString()));
        ASSERT_TRUE(doc().commit_all());
    }
}

TEST_F(LookupHostTest, HeaderCaptionsAndNewCodesOfEachCopy)
{
    set_codes(2, {{"0001", "한국건설"}, {"12", "가"}});
    host({{Copy::Oldest, "title"}, {Copy::Middle, "title"}});
    ASSERT_EQ(headers().size(), 2);
    for (OlderLotHeader* h : headers()) {
        const bool middle = h->copy() == Copy::Middle;
        SCOPED_TRACE(middle ? "middle" : "oldest");
        EXPECT_EQ(h->objectName(), "TITLE1");
        EXPECT_EQ(h->code_box("규격번호")->def().caption, "규    격");
        EXPECT_EQ(h->code_box("시험자번호")->toolTip(), kCommonTip);
        EXPECT_EQ(h->box("로트번호")->field(), "TNO");
        EXPECT_EQ(h->box("로트번호")->toolTip(), "여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!");
        EXPECT_EQ(h->서류번호->toolTip(), "신규 입력은 입력단추를 눌려야만 가능 합니다!!.");
        EXPECT_EQ(h->calendar("시험일자") != nullptr, middle);
        // The middle copy lists customers by name at the start, numbers every code in four
        // digits and deletes none.
        EXPECT_EQ(h->code_box("납품처번호")->list_by_name(), middle);
        EXPECT_EQ(h->code_box("납품처번호")->maxVisibleItems(), middle ? 20 : 10);
        EXPECT_EQ(h->code_box("납품처번호")->def().delete_key, !middle);
        h->code_box("납품처번호")->new_code();
    }
    EXPECT_EQ(stored_name("GORAE", "13"), "");    // the oldest copy: as wide as 12
    EXPECT_EQ(stored_name("GORAE", "0014"), "");  // the middle copy: four digits
}

TEST_F(LookupHostTest, HeaderNameBoxesNameTheirOwnRolesRow)
{
    host({{Copy::Middle, "title"}});
    auto* h = placed<OlderLotHeader>("title");
    h->code_box("시험자번호")->pick_row(0);  // 0001
    h->code_box("확인자번호")->pick_row(2);  // 0007: MAN stands there now
    type_and_leave(h->name_box("시험자"), "김철수 과장");
    EXPECT_EQ(stored_name("MAN", "0001"), "김철수 과장");
    EXPECT_EQ(stored_name("MAN", "0007"), "박영희");
    EXPECT_EQ(doc().get("MAN").to_text().trimmed(), "김철수 과장");
    EXPECT_EQ(recomputes(), 3);
}

TEST_F(LookupHostTest, ClosingTheLotListWithoutAChoiceCopiesNothing)
{
    Cursor& lots = *shell->areas.area(6);
    lots.append_blank();
    lots.set("TNO", "L-0001");
    lots.set("LOT", "300");
    ASSERT_TRUE(lots.commit_all());
    stand_ins[kIncomingLotList] = [] { return true; };
    host({{Copy::Oldest, "title"}});
    auto* h = placed<OlderLotHeader>("title");
    msgs->shown.clear();
    msgs->push(Answer::No);
    EXPECT_FALSE(h->take_lot());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains("L-0001"));
    EXPECT_EQ(doc().get("TNO").to_text().trimmed(), "");
    msgs->push(Answer::Yes);
    EXPECT_TRUE(h->take_lot());
    EXPECT_EQ(doc().get("TNO").to_text().trimmed(), "L-0001");
    EXPECT_EQ(stored_doc(doc().get("DOCUNO").to_text().trimmed(), "LOT").to_text().trimmed(), "300");
}

TEST_F(LookupHostTest, RenumberingChangesEveryRowOfTheDocument)
{
    // A document of two rows, and another document.
    host({{Copy::Middle, "title"}, {Copy::Oldest, "title"}},
         {{{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031502"}}});
    ASSERT_EQ(headers().size(), 2);
    OlderLotHeader* oldest = headers()[0];
    OlderLotHeader* middle = headers()[1];
    doc().go_top();
    middle->서류번호->setText("2024031599");
    middle->number_left();
    EXPECT_EQ(stored_doc("2024031599", "DOCUNO").to_text().trimmed(), "2024031599");
    EXPECT_EQ(stored_doc("2024031599", "DOCUNO", 1).to_text().trimmed(), "2024031599");
    EXPECT_TRUE(stored_doc("2024031501", "DOCUNO").to_text().isEmpty());
    EXPECT_EQ(globals().ddocuno.to_text(), "2024031599");
    EXPECT_EQ(doc().recno(), 1);
    EXPECT_TRUE(screen->log.contains("focus OLDLOOK"));

    // A number another document has is refused, and the screen moves to that document.
    msgs->shown.clear();
    middle->서류번호->setText("2024031502");
    middle->number_left();
    EXPECT_EQ(shown("같은 서류 번호가 있습니다!"), 1);
    EXPECT_EQ(stored_doc("2024031599", "DOCUNO").to_text().trimmed(), "2024031599");
    EXPECT_EQ(doc().get("DOCUNO").to_text().trimmed(), "2024031502");

    // The oldest copy only moves to the document.
    oldest->서류번호->setText("2024031599");
    oldest->number_left();
    EXPECT_EQ(doc().recno(), 1);
    EXPECT_EQ(stored_doc("2024031502", "DOCUNO").to_text().trimmed(), "2024031502");
}

TEST_F(LookupHostTest, MiddleCopyCalendarOpensOnTodayAndWritesAPickedDay)
{
    host({{Copy::Middle, "title"}});
    auto* h = placed<OlderLotHeader>("title");
    screen->show();
    auto* button = h->findChild<QToolButton*>("Command4");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->toolTip(), "여기를 클릭하면 달력이 표시 됩니다!!");
    QCalendarWidget* cal = h->calendar("시험일자");
    EXPECT_FALSE(cal->isVisible());
    const QDate before = doc().get("TDATE").to_date();
    button->click();
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->selectedDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(h->b_code);
    button->click();  // closed without a day: the box keeps its date
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(doc().get("TDATE").to_date(), before);
    button->click();
    h->calendar_day("시험일자", QDate(2024, 3, 3));
    EXPECT_EQ(doc().get("TDATE").to_date(), QDate(2024, 3, 3));
    EXPECT_EQ(recomputes(), 0);
}

// A lookup's own row is the one chosen on the document shown: on the next document its
// name box names that document's code, and passing through it unchanged writes nothing,
// whatever copy of a name the document keeps.
TEST_F(LookupHostTest, TheOwnRowFollowsTheDocumentShown)
{
    struct Case {
        const char* what;
        Copy copy;
        const char* cls;       // a lookup class, or "title" for a lot header
        const char* code_box;  // the header's code box
        int area;
        const char* table;
        const char* code_field;
        QList<QPair<QString, QString>> codes;  // 0001 is chosen on the first document
        const char* second_code;               // the second document's code and copy of its name
        const char* second_name;
        bool by_enter;  // the lookup renames by Enter, else by leaving its name box
    };
    const QList<Case> cases = {
        {"place",
         Copy::Oldest,
         "채취장소",
         "",
         5,
         "SANJI",
         "SA_CODE",
         {{"0001", "1공장"}, {"0002", "둘째 공장"}},
         "0002",
         "2공장",
         false},
        {"customer",
         Copy::Oldest,
         "납품처",
         "",
         2,
         "GORAE",
         "NAP_CODE",
         {{"0001", "한국건설"}, {"0003", "가나산업"}},
         "0003",
         "가나산업",
         false},
        {"oldest header's kind",
         Copy::Oldest,
         "title",
         "규격번호",
         4,
         "JONG",
         "J_CODE",
         {{"0001", "표준"}, {"0004", "25-24-150"}},
         "0004",
         "25-24-150",
         false},
        {"middle header's tester",
         Copy::Middle,
         "title",
         "시험자번호",
         3,
         "MAN",
         "M_CODE",
         {{"0001", "김철수"}, {"0002", "홍길동"}},
         "0002",
         "홍길동",
         false},
        {"middle copy's checker",
         Copy::Middle,
         "확인자",
         "",
         3,
         "MAN",
         "H_CODE",
         {{"0001", "김철수"}, {"0002", "홍길동"}},
         "0002",
         "홍길동",
         true},
    };
    const QList<Fields> docs = {
        {{"DOCUNO", "2024031501"}},
        {{"DOCUNO", "2024031502"},
         {"SA_CODE", "0002"},
         {"SANJI", "2공장"},
         {"NAP_CODE", "0003"},
         {"NAP", "가나산업"},
         {"J_CODE", "0004"},
         {"AGG", "25-24-150"},
         {"M_CODE", "0002"},
         {"MAN", "홍길동"},
         {"H_CODE", "0002"},
         {"HMAN", "홍길동"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_codes(c.area, c.codes);
        if (screen) delete screen.data();
        ASSERT_TRUE(host({{c.copy, QString::fromUtf8(c.cls)}}, docs));
        CodeBox* code = nullptr;
        if (QString::fromUtf8(c.cls) == "title")
            code = placed<OlderLotHeader>("title")->code_box(QString::fromUtf8(c.code_box));
        else
            code = placed<OlderCodeLookup>(c.cls)->code();
        ASSERT_TRUE(code);
        NameBox* name = code->name_box();
        doc().go_to(1);
        refresh_screen(screen);
        code->pick_row(int(code->list_codes().indexOf("0001")));
        ASSERT_TRUE(doc().commit_all());

        doc().go_to(2);
        refresh_screen(screen);
        msgs->shown.clear();
        name->leave();  // passed through unchanged
        EXPECT_EQ(stored_name(c.table, "0001"), c.codes[0].second);
        EXPECT_EQ(stored_name(c.table, c.second_code), c.codes[1].second);
        EXPECT_EQ(doc().get(c.code_field).to_text().trimmed(), c.second_code);

        // A name typed on the second document renames that document's code only.
        name->setText("새 이름");
        name->setModified(true);
        if (c.by_enter)
            key(name, Qt::Key_Return);
        else
            name->leave();
        EXPECT_EQ(stored_name(c.table, c.second_code), "새 이름");
        EXPECT_EQ(stored_name(c.table, "0001"), c.codes[0].second);
        EXPECT_EQ(doc().get(c.code_field).to_text().trimmed(), c.second_code);
        ASSERT_TRUE(doc().commit_all());
    }
}

// Insert in the kind's name box makes its code under the table's lock: while another
// station holds the table (adding a kind of its own) it is refused and leaves nothing
// pending; afterwards it counts the other station's new kind.
TEST_F(LookupHostTest, TheKindsInsertAddsItsCodeUnderTheTableLock)
{
    const int retries = Database::lock_retries();
    Database::set_lock_retries(3);
    host({{Copy::Oldest, "규격"}});
    auto* k = placed<OlderCodeLookup>("규격");
    auto other = Database::open(shell->sdbf->path());
    Cursor b(other, "JONG", "jong");
    b.set_buffering(Buffering::Table);
    ASSERT_TRUE(b.lock_table());
    msgs->shown.clear();
    k->name()->setText("25-27-150");
    key(k->name(), Qt::Key_Insert);
    EXPECT_EQ(msgs->shown.size(), 1);
    EXPECT_FALSE(shell->areas.area(4)->has_changes());
    b.append_blank();
    b.set("CODE", "0005");
    b.set("NAME", "다른 PC의 종류");
    ASSERT_TRUE(b.commit_all());
    b.unlock();

    key(k->name(), Qt::Key_Insert);
    EXPECT_EQ(stored_name("JONG", "0005"), "다른 PC의 종류");
    EXPECT_EQ(stored_name("JONG", "0006"), "25-27-150");
    ASSERT_TRUE(shell->areas.area(4)->commit_all());
    EXPECT_EQ(stored_rows("JONG"), 4);
    Database::set_lock_retries(retries);
}

// Every box that renumbers a document refuses what is no whole document number (eight
// digits of a date and a serial 01..99), as the current number strip does, with its
// message: the document and all its rows keep their number, stored and pending alike.
TEST_F(LookupHostTest, NumberBoxesRefuseAPartialOrEmptyNumber)
{
    host({{Copy::Middle, "서류번호"},
          {Copy::Oldest, "서류번호"},
          {Copy::Middle, "시험번호"},
          {Copy::Oldest, "시험번호"},
          {Copy::Middle, "title"}},
         {{{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031502"}}});
    QList<older::OlderNumberBox*> boxes;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<older::OlderNumberBox*>(w)) boxes.append(b);
    ASSERT_EQ(boxes.size(), 3);  // the two 서류번호 and the middle copy's 시험번호
    older::OlderTestNumber* oldest_test = nullptr;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<older::OlderTestNumber*>(w)) oldest_test = t;
    auto* header = placed<OlderLotHeader>("title");
    ASSERT_TRUE(oldest_test && header);
    struct Box {
        QString what;
        std::function<void(const QString&)> type_and_leave;
    };
    QList<Box> entries;
    for (older::OlderNumberBox* b : boxes)
        entries.append({b->box()->objectName(), [b](const QString& t) {
                            b->box()->setText(t);
                            b->box()->setModified(true);
                            b->leave();
                        }});
    entries.append({"oldest 시험번호", [oldest_test](const QString& t) {
                        oldest_test->시험번호->setText(t);
                        oldest_test->left();
                    }});
    entries.append({"middle header", [header](const QString& t) {
                        header->서류번호->setText(t);
                        header->number_left();
                    }});
    const QString malformed = malformed_number_message();
    for (const Box& b : entries) {
        for (const char* typed : {"20240315", "", "2024031", "2024133101", "2024031500"}) {
            SCOPED_TRACE(b.what.toStdString() + " '" + typed + "'");
            doc().go_to(1);
            refresh_screen(screen);
            msgs->shown.clear();
            b.type_and_leave(QString::fromLatin1(typed));
            EXPECT_EQ(messages_shown(), QStringList{malformed});
            EXPECT_EQ(doc().recno(), 1);
            for (int row = 1; row <= 2; ++row) {
                doc().go_to(row);
                EXPECT_EQ(docuno(), "2024031501") << row;
            }
            EXPECT_EQ(stored_doc("2024031501", "DOCUNO", 1).to_text().trimmed(), "2024031501");
        }
    }
}

// The oldest copy's test number renumbers every row of the document, pending until the
// screen commits.
TEST_F(LookupHostTest, OldestTestNumberRenumbersTheDocumentPendingItsCommit)
{
    host({{Copy::Oldest, "시험번호"}},
         {{{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031501"}}, {{"DOCUNO", "2024031502"}}});
    auto* number = placed<older::OlderTestNumber>("시험번호");
    doc().go_to(1);
    msgs->shown.clear();
    number->시험번호->setText("2024031509");
    number->left();
    EXPECT_EQ(messages_shown(), QStringList{});
    EXPECT_EQ(stored_doc("2024031501", "DOCUNO", 1).to_text().trimmed(), "2024031501");  // pending
    for (int row = 1; row <= 2; ++row) {
        doc().go_to(row);
        EXPECT_EQ(docuno(), "2024031509");
    }
    ASSERT_TRUE(doc().commit_all());
    EXPECT_EQ(stored_doc("2024031509", "DOCUNO", 1).to_text().trimmed(), "2024031509");
    EXPECT_EQ(stored_doc("2024031502", "DOCUNO").to_text().trimmed(), "2024031502");
}

}  // namespace
}  // namespace kv::test
