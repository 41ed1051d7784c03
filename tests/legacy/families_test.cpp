#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QMouseEvent>

#include "framework/date_picker.h"
#include "framework/lot_header.h"
#include "legacy/older_bars.h"
#include "legacy/older_fields.h"
#include "legacy/older_forms.h"
#include "legacy/older_list.h"
#include "older_fixture.h"

namespace kv::test {
namespace {

using older::Copy;

// --- Record list layouts: the columns and the order each heading sets, by screen name ---

struct ListCase {
    Copy copy;
    const char* finame;
    QStringList fields;
    QStringList shown;     // fields of columns 1 to 5 ("-" none)
    QStringList headings;  // of columns 2 to 5
    QStringList order_by;  // of headings 1 to 3 (empty: order kept)
};

TEST(OlderListLayout, ColumnsAndOrdersFollowEachCopysRules)
{
    const QStringList type_first = {"DOCUNO", "NAP", "TYPE", "AGG", "TDATE", "TNO"};
    const QStringList agg_first = {"DOCUNO", "NAP", "AGG", "TYPE", "TDATE", "TNO"};
    const QList<ListCase> cases = {
        // A listed RCHK matches RCHK2, whose AGG-first table still shows TYPE.
        {Copy::Oldest,
         "RCHK2",
         agg_first,
         {"DOCUNO", "NAP", "TYPE", "TDATE", "TNO"},
         {"납 품 처", "규 격 명", "시험일자", "로트번호"},
         {"DOCUNO", "NAP", "TYPE"}},
        {Copy::Middle,
         "GRADE25",
         agg_first,
         {"DOCUNO", "NAP", "AGG", "TDATE", "TNO"},
         {"납 품 처", "규 격 명", "시험일자", "로트번호"},
         {"DOCUNO", "NAP", "AGG"}},
        // Date-first screens: the oldest copy heads column 4 without a field.
        {Copy::Oldest,
         "JUNG",
         type_first,
         {"DOCUNO", "TDATE", "TYPE", "-", "TNO"},
         {"시험일자", "규 격 명", "납 품 처", "로트번호"},
         {"DOCUNO", "TDATE", "TYPE"}},
        // The middle copy lists JUNG by customer but orders its column 2 by date.
        {Copy::Middle,
         "JUNG",
         type_first,
         {"DOCUNO", "NAP", "TYPE", "TDATE", "TNO"},
         {"납 품 처", "규 격 명", "시험일자", "로트번호"},
         {"DOCUNO", "TDATE", "TYPE"}},
        {Copy::Middle,
         "WCON",
         type_first,
         {"DOCUNO", "TDATE", "TYPE", "NAP", "TNO"},
         {"시험일자", "규 격 명", "납 품 처", "로트번호"},
         {"DOCUNO", "TDATE", "TYPE"}},
        {Copy::Oldest,
         "DONG",
         type_first,
         {"DOCUNO", "TNO", "TYPE", "MAN", "TDATE"},
         {"로트번호", "규 격 명", "시험자", "시험일자"},
         {"DOCUNO", "TNO", "TYPE"}},
        // GULGAE: the oldest copy orders by what column 2 shows, the middle one by customer;
        // a column 3 its own layout bound keeps the middle copy's order.
        {Copy::Oldest,
         "GULGAE",
         type_first,
         {"DOCUNO", "TNO", "TDATE", "MAN", "TNO"},
         {"로트번호", "시험일자", "시험자", "로트번호"},
         {"DOCUNO", "TNO", "TDATE"}},
        {Copy::Middle,
         "GULGAE",
         type_first,
         {"DOCUNO", "TNO", "TDATE", "MAN", "TNO"},
         {"로트번호", "시험일자", "시험자", "로트번호"},
         {"DOCUNO", "NAP", ""}},
        {Copy::Oldest,
         "NASATEST1",
         type_first,
         {"DOCUNO", "TDATE", "TYPE", "TDATE", "TNO"},
         {"시험일자", "규격명", "시험일자", "로트번호"},
         {"DOCUNO", "TDATE", "TYPE"}},
        {Copy::Middle,
         "CPKT",
         type_first,
         {"DOCUNO", "NAP", "TYPE", "TNO", "TDATE"},
         {"납품처", "규    격", "로트번호", "시험일자"},
         {"DOCUNO", "NAP", ""}},
        {Copy::Middle,
         "SUSU",
         type_first,
         {"DOCUNO", "TNO", "TDATE", "MAN", "CMAN"},
         {"로트번호", "시험일자", "시험자", "채취자"},
         {"DOCUNO", "TNO", "TDATE"}},
        // Neither TYPE nor AGG: column 3 shows nothing and its heading orders nothing.
        {Copy::Oldest,
         "OLDHOST",
         {"DOCUNO", "NAP", "TDATE", "TNO"},
         {"DOCUNO", "NAP", "-", "TDATE", "TNO"},
         {"납 품 처", "규 격 명", "시험일자", "로트번호"},
         {"DOCUNO", "NAP", ""}},
    };
    for (const ListCase& k : cases) {
        SCOPED_TRACE(std::string(k.finame) + (k.copy == Copy::Middle ? " middle" : " oldest"));
        const older::OlderListLayout l =
            older::older_list_layout(k.copy, QString::fromUtf8(k.finame), k.fields);
        ASSERT_EQ(l.columns.size(), 5);
        QStringList shown, headings;
        for (int i = 0; i < 5; ++i) {
            shown << l.columns[i].field;
            if (i) headings << l.columns[i].header;
            EXPECT_EQ(l.columns[i].width, 65);
        }
        EXPECT_EQ(shown, k.shown);
        EXPECT_EQ(headings, k.headings);
        EXPECT_EQ(l.order_by, k.order_by);
    }
}

class FamiliesTest : public OlderHostTest {};

// The set-up marks column 1 light green; a heading click paints its column yellow and bold with
// a red heading and gives the column marked before its saved colours back, so after two clicks
// only the second is yellow.
TEST_F(FamiliesTest, HeadingClicksMoveTheColumnMark)
{
    older::OlderHost* host = open(QStringLiteral("OLDHOST"), {{Copy::Oldest, "data_show"}},
                                  {{{"DOCUNO", "2024031507"}, {"NAP", "가나"}}});
    ASSERT_NE(host, nullptr);
    auto* list = host->placed_as<older::OlderRecordList>("data_show");
    ASSERT_NE(list, nullptr);
    const QColor green(192, 220, 192), white(255, 255, 255), yellow(255, 255, 0), red(255, 0, 0);
    EXPECT_EQ(list->look(0).back, green);
    EXPECT_EQ(list->look(1).back, white);

    list->header_click(1);
    EXPECT_EQ(list->look(0).back, green);  // what it had to give back
    EXPECT_EQ(list->look(1).back, yellow);
    EXPECT_TRUE(list->look(1).bold);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_TRUE(list->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    list->header_click(2);
    EXPECT_EQ(list->look(1).back, white);
    EXPECT_FALSE(list->look(1).bold);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 0));
    EXPECT_EQ(list->look(2).back, yellow);
    EXPECT_EQ(list->marked_column(), QStringLiteral("Column3"));
}

// A heading click orders the documents in memory: the bars' steps follow it, and no index
// file is written anywhere (the working folder least of all).
TEST_F(FamiliesTest, HeadingOrdersInMemoryAndNewNumbersIgnoreTheOrder)
{
    older::OlderHost* host =
        open(QStringLiteral("OLDHOST"), {{Copy::Middle, "data_show"}, {Copy::Middle, "분석단추"}},
             {{{"DOCUNO", "2024031507"}, {"NAP", "가나"}},
              {{"DOCUNO", "2024031502"}, {"NAP", "하늘"}},
              {{"DOCUNO", "2024031405"}, {"NAP", "다리"}}});
    ASSERT_NE(host, nullptr);
    auto* list = host->placed_as<older::OlderRecordList>("data_show");
    auto* bar = host->placed_as<older::OlderBar>("분석단추");
    ASSERT_TRUE(list && bar);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quarnel"));
    EXPECT_EQ(list->objectName(), QStringLiteral("OLDHOST"));
    EXPECT_EQ(bar->button_names(),
              QStringList({"Command1", "Command2", "Command3", "Command5", "종료", "정리", "작업"}));

    list->header_click(1);
    EXPECT_EQ(list->marked_column(), QStringLiteral("Column2"));
    EXPECT_EQ(doc().order(), QStringLiteral("NAP_idx"));
    bar->step(Step::Last);
    EXPECT_EQ(docuno(), QStringLiteral("2024031502"));  // 하늘, last by name
    bar->step(Step::First);
    EXPECT_EQ(docuno(), QStringLiteral("2024031507"));  // 가나
    bar->step(Step::Previous);
    EXPECT_TRUE(messages_shown().contains(QStringLiteral("보고 계신것이 이미 첫번째 입니다!")));
    EXPECT_EQ(docuno(), QStringLiteral("2024031507"));

    // The last record by name carries serial 02: the new number is still today's next free one,
    // and the copy is of the document shown.
    bar->new_document();
    EXPECT_EQ(docuno(), QStringLiteral("2024031508"));
    EXPECT_EQ(doc().get(QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("가나"));
    EXPECT_EQ(stored("OLDHOST", "2024031508", "NAP").to_text().trimmed(), QStringLiteral("가나"));

    for (const QString& root : {tmp.path(), QDir::currentPath()}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            EXPECT_FALSE(f.contains(QLatin1String("_idx"), Qt::CaseInsensitive)) << f.toStdString();
        }
    }
}

TEST_F(FamiliesTest, FullBarPrintsTheDesignProcessThroughItsOwnDialog)
{
    const QList<QPair<const char*, const char*>> cases = {{"NASATEST3", "dialog 인쇄_nasa"},
                                                          {"YNASATESTZ", "dialog 인쇄대화상자"},
                                                          {"GRADE25Z", "dialog 인쇄대화상자"}};
    for (const char* dialog : {"인쇄_nasa", "인쇄대화상자"})
        stand_ins[QString::fromUtf8(dialog)] = [] { return true; };
    for (const auto& [table, entry] : cases) {
        SCOPED_TRACE(table);
        delete screen.data();
        older::OlderHost* host =
            open(QString::fromUtf8(table), {{Copy::Oldest, "작업버튼"}}, {{{"DOCUNO", "2024031501"}}});
        ASSERT_NE(host, nullptr);
        auto* bar = host->placed_as<older::OlderBar>("작업버튼");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->button_names(), QStringList({"작업", "결제", "Command1", "Command2", "Command3",
                                                    "Command4", "종료", "인쇄", "정리"}));
        bar->print();
        EXPECT_TRUE(host->log.contains(QString::fromUtf8(entry))) << host->log.join(" | ").toStdString();
        host->log.clear();
        // The grading screens redraw and recompute on every step.
        bar->step(Step::First);
        EXPECT_EQ(host->log.contains(QStringLiteral("screen 골재그래프표시")),
                  QString::fromUtf8(table).startsWith(QLatin1String("GRADE")));
    }
}

TEST_F(FamiliesTest, PictureBarCopiesTheLastDocumentAndHandsItsTablesToTheScreen)
{
    older::OlderHost* host =
        open(QStringLiteral("PICBAR"), {{Copy::Oldest, "작업버튼_pic"}},
             {{{"DOCUNO", "2024031503"}, {"NAP", "가나"}}, {{"DOCUNO", "2024031404"}, {"NAP", "다라"}}});
    ASSERT_NE(host, nullptr);
    auto* bar = host->placed_as<older::PictureBar>("작업버튼_pic");
    ASSERT_NE(bar, nullptr);
    doc().go_top();
    bar->add_document();
    EXPECT_EQ(docuno(), QStringLiteral("2024031504"));
    EXPECT_EQ(doc().get(QStringLiteral("NAP")).to_text().trimmed(),
              QStringLiteral("다라"));  // the last one's
    // (The list set up again recomputes the document it shows.)
    host->log.removeAll(QStringLiteral("screen 화면계산표시"));
    EXPECT_EQ(host->log, QStringList({"screen 신규데이타입력 재료시험결과 2024031504",
                                      "screen 신규데이타입력 설계기준자료 2024031504", "focus grid1"}));
    host->log.clear();
    bar->button(QStringLiteral("cmdPrev"))->click();
    EXPECT_EQ(host->log, QStringList({"focus grid1"}));
}

TEST_F(FamiliesTest, NumberBoxesRefuseANumberAnotherDocumentHas)
{
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        SCOPED_TRACE(older::copy_name(copy).toStdString());
        delete screen.data();
        older::OlderHost* host =
            open(QStringLiteral("NUMBOX"), {{copy, "서류번호"}},
                 copy == Copy::Middle ? QList<Fields>{{{"DOCUNO", "2024031401"}}, {{"DOCUNO", "2024031501"}}}
                                      : QList<Fields>{});
        ASSERT_NE(host, nullptr);
        auto* box = host->placed_as<older::OlderNumberBox>("서류번호");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->box()->text().trimmed(), QStringLiteral("2024031501"));  // the last document
        msgs->shown.clear();
        box->box()->setText(QStringLiteral("2024031401"));
        box->leave();
        EXPECT_EQ(docuno(), QStringLiteral("2024031501"));
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_EQ(msgs->shown[0].text, older::number_taken_message(QStringLiteral("2024031401")));
        // A free number renames the document; it is stored with the screen's next commit.
        box->box()->setText(QStringLiteral("2024031509"));
        box->leave();
        EXPECT_EQ(docuno(), QStringLiteral("2024031509"));
        EXPECT_EQ(stored("NUMBOX", "2024031509", "DOCUNO"), Value());
        host->화면계산표시();
        EXPECT_EQ(stored("NUMBOX", "2024031509", "DOCUNO").to_text().trimmed(), QStringLiteral("2024031509"));
        box->box()->setText(QStringLiteral("2024031501"));  // its own former number is free again
        box->leave();
        EXPECT_EQ(docuno(), QStringLiteral("2024031501"));
    }
}

// A rename waits in the buffer for the screen's commit; when another PC changed the same
// number meanwhile, that commit asks, and the answer decides which number is kept.
TEST_F(FamiliesTest, ARenameAnotherPcChangedToIsAskedAboutAtTheCommit)
{
    for (Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "keep mine" : "take theirs");
        delete screen.data();
        const QString table = answer == Answer::Yes ? QStringLiteral("RENAME") : QStringLiteral("RENAME1");
        older::OlderHost* host =
            open(table, {{Copy::Oldest, "서류번호"}}, {{{"DOCUNO", "2024031501"}, {"NAP", "가나"}}});
        ASSERT_NE(host, nullptr);
        auto* box = host->placed_as<older::OlderNumberBox>("서류번호");
        box->box()->setText(QStringLiteral("2024031505"));
        box->leave();
        {
            auto db = Database::open(shell->kdbf->path());
            Cursor other(db, table, QStringLiteral("other"));
            other.set_buffering(Buffering::Table);
            other.go_top();
            other.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031507"));
            ASSERT_TRUE(other.commit_all());
        }
        msgs->shown.clear();
        msgs->push(answer);
        host->화면계산표시();
        bool asked = false;
        for (const MessageRequest& r : msgs->shown) asked = asked || r.yes_no;
        EXPECT_TRUE(asked);
        const QString kept =
            answer == Answer::Yes ? QStringLiteral("2024031505") : QStringLiteral("2024031507");
        EXPECT_EQ(stored(table, kept, "NAP").to_text().trimmed(), QStringLiteral("가나"));
    }
}

// The real lot register opens on its last lot: closed without a choice it copies nothing;
// a lot chosen is copied field by field, the one it stood on too.
TEST_F(FamiliesTest, SearchStripTakesOnlyALotChosen)
{
    Cursor& lots = *shell->areas.area(6);
    for (const char* tno : {"L-01", "L-02", "L-03"}) {
        lots.append_blank();
        lots.set(QStringLiteral("TNO"), QString::fromUtf8(tno));
        lots.set(QStringLiteral("NDATE"), QDate(2024, 3, 1));
        lots.set(QStringLiteral("NDATE1"), QDate(2024, 3, 9));
    }
    ASSERT_TRUE(lots.commit_all());
    for (Copy copy : {Copy::Middle, Copy::Oldest}) {
        SCOPED_TRACE(older::copy_name(copy).toStdString());
        delete screen.data();
        lots.go_top();
        const QString table = copy == Copy::Middle ? QStringLiteral("STRIP") : QStringLiteral("STRIP1");
        older::OlderHost* host = open(table, {{copy, "찾기입력"}}, QList<Fields>{{{"DOCUNO", "2024031501"}}});
        auto* strip = host->placed_as<older::OlderSearchStrip>("찾기입력");
        ASSERT_NE(strip, nullptr);
        auto tno = [this] { return doc().get(QStringLiteral("TNO")).to_text().trimmed(); };
        work_lot_registers({-1, 2, 0});
        EXPECT_FALSE(strip->take_lot());  // closed without a choice
        EXPECT_TRUE(tno().isEmpty());
        EXPECT_TRUE(strip->take_lot());  // the lot it opened on, chosen
        EXPECT_EQ(tno(), QStringLiteral("L-03"));
        EXPECT_TRUE(strip->take_lot());
        EXPECT_EQ(tno(), QStringLiteral("L-01"));
        EXPECT_EQ(doc().get(QStringLiteral("NDATE1")).to_date(), QDate(2024, 3, 9));
        EXPECT_EQ(lots_opened.size(), 3);
        lots_opened.clear();
        EXPECT_TRUE(host->log.contains(QStringLiteral("dialog 로트리스트_검사")));

        // A number no document has: said; the oldest copy keeps the focus in the box.
        msgs->shown.clear();
        host->log.clear();
        strip->서류번호->setText(QStringLiteral("1999010101"));
        EXPECT_FALSE(strip->find_number());
        EXPECT_EQ(messages_shown(), QStringList({"해당 DATA가 없습니다!"}));
        EXPECT_EQ(host->log.contains(QStringLiteral("focus ") + table), copy == Copy::Middle);
    }
}

struct FieldCase {
    Copy copy;
    const char* name;
    QStringList captions;
    const char* member;
    const char* field;
    const char* mask;
    bool recomputes;
};

TEST_F(FamiliesTest, ValueContainersBindTheirFieldsAndRecomputeWhereTheySay)
{
    const QList<FieldCase> cases = {
        {Copy::Middle, "용량", {"용량"}, "용량", "M3", "9.99", true},
        {Copy::Oldest, "bp", {"B/P"}, "BP", "BP", "9", true},
        {Copy::Middle,
         "희석율",
         {"혼화제1", "혼화제2", "혼화제3", "혼화제4"},
         "환화제3",
         "HMULT3",
         "9",
         true},
        {Copy::Oldest, "배합비", {"배  합  비"}, "배합비", "TYPE", "99-999-99", false},
        {Copy::Oldest, "검사원", {"검  사  원"}, "검사원", "MAN", "XXXXXXXXXXXX", false},
        {Copy::Middle,
         "시료번호",
         {"시 료 번 호", "시 료 번 호", "시 료 번 호", "시 료 번 호", "시료 번호"},
         "번호",
         "CNO",
         "",
         false},
        {Copy::Oldest, "강도7", {"7일강도"}, "s72", "S72", "999.9", false},
    };
    QList<QPair<Copy, QString>> classes;
    for (const FieldCase& k : cases) classes.append({k.copy, QString::fromUtf8(k.name)});
    older::OlderHost* host = open(QStringLiteral("FIELDS"), classes, {{{"DOCUNO", "2024031501"}}});
    ASSERT_NE(host, nullptr);
    for (const FieldCase& k : cases) {
        SCOPED_TRACE(k.name);
        auto* f = host->placed_as<older::OlderValueField>(QString::fromUtf8(k.name));
        ASSERT_NE(f, nullptr);
        QStringList captions;
        for (QLabel* l : f->captions) captions << l->text();
        EXPECT_EQ(captions, k.captions);
        ValueBox* box = f->value_box(QString::fromUtf8(k.member));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->field(), QString::fromUtf8(k.field));
        EXPECT_EQ(older::field_spec(k.copy, QString::fromUtf8(k.name))->boxes.last().mask.isEmpty(),
                  QString::fromUtf8(k.mask).isEmpty());
        host->log.clear();
        box->leave();  // left unchanged
        EXPECT_EQ(host->log.contains(QStringLiteral("screen 화면계산표시")), k.recomputes)
            << messages_shown().join(" | ").toStdString();
    }
}

// The middle copy's lot number: the real register opens on its last lot; closing it and
// answering no keeps the document's own lot, stored as it was; a lot chosen and confirmed
// is copied and stored.
TEST_F(FamiliesTest, MiddleCopysLotNumberTakesOnlyALotTheUserConfirms)
{
    Cursor& lots = *shell->areas.area(6);
    for (const auto& [tno, size] : {std::pair{"L-01", "100"}, {"L-02", "200"}, {"L-03", "300"}}) {
        lots.append_blank();
        lots.set(QStringLiteral("TNO"), QString::fromUtf8(tno));
        lots.set(QStringLiteral("LOT"), QString::fromUtf8(size));
    }
    ASSERT_TRUE(lots.commit_all());
    older::OlderHost* host = open(QStringLiteral("LOTBOX"), {{Copy::Middle, "로트번호"}},
                                  {{{"DOCUNO", "2024031501"}, {"TNO", "OWN-7"}, {"LOT", "150"}}});
    ASSERT_NE(host, nullptr);
    auto* f = host->placed_as<older::OlderValueField>(QStringLiteral("로트번호"));
    ASSERT_NE(f, nullptr);
    globals().검사종류 = Value(2);
    work_lot_registers({-1, 0});
    msgs->push(Answer::No);
    f->take_lot();
    EXPECT_EQ(lots_opened, QStringList{kProductLotList});
    EXPECT_EQ(doc().get(QStringLiteral("TNO")).to_text().trimmed(), QStringLiteral("OWN-7"));
    EXPECT_EQ(stored("LOTBOX", "2024031501", "TNO").to_text().trimmed(), QStringLiteral("OWN-7"));
    EXPECT_EQ(stored("LOTBOX", "2024031501", "LOT").to_text().trimmed(), QStringLiteral("150"));
    msgs->push(Answer::Yes);
    f->take_lot();
    EXPECT_EQ(stored("LOTBOX", "2024031501", "TNO").to_text().trimmed(), QStringLiteral("L-01"));
    EXPECT_EQ(stored("LOTBOX", "2024031501", "LOT").to_text().trimmed(), QStringLiteral("100"));
}

TEST_F(FamiliesTest, ImpurityAndSurfaceWaterSetTheirVerdictAndMethod)
{
    older::OlderHost* host =
        open(QStringLiteral("CHOICE"), {{Copy::Oldest, "유기불순물"}, {Copy::Middle, "표면수"}},
             {{{"DOCUNO", "2024031501"}, {"HON", 0}}});
    ASSERT_NE(host, nullptr);
    auto* water = host->placed_as<older::OlderValueField>("표면수");
    auto* impurity = host->placed_as<older::OlderValueField>("유기불순물");
    // A method never set shows as it is and reads wet; nothing is written until one is chosen.
    EXPECT_EQ(water->word->text(), QStringLiteral("습윤"));
    EXPECT_EQ(doc().get(QStringLiteral("HON")).to_number(), 0);
    water->choose(1);
    EXPECT_EQ(water->word->text(), QStringLiteral("표건"));
    EXPECT_EQ(doc().get(QStringLiteral("HON")).to_number(), 1);

    impurity->choose(2);
    EXPECT_EQ(host->pan_yugi.to_text(), QStringLiteral("불합격"));
    EXPECT_EQ(host->ptot_pan.to_number(), 1);
    impurity->choose(6);
    EXPECT_EQ(host->pan_yugi.to_text(), QStringLiteral("합  격"));
    EXPECT_EQ(host->ptot_pan.to_number(), 1);  // only the screen resets it
    EXPECT_EQ(doc().get(QStringLiteral("YU_CODE")).to_number(), 6);
    EXPECT_EQ(doc().get(QStringLiteral("YUPAN")).to_text().trimmed(), QStringLiteral("측정 안함"));
}

TEST_F(FamiliesTest, MiddleCopysCalendarOpensOnTodayAndWritesTheDayClicked)
{
    older::OlderHost* host =
        open(QStringLiteral("CAL"),
             {{Copy::Middle, "제작일"}, {Copy::Middle, "입고일자"}, {Copy::Oldest, "작성일자"}},
             {{{"DOCUNO", "2024031501"}, {"CDATE", QDate(2024, 1, 2)}}});
    ASSERT_NE(host, nullptr);
    auto* made = host->placed_as<older::OlderDateField>("제작일");
    auto* received = host->placed_as<older::OlderDateField>("입고일자");
    auto* written = host->placed_as<older::OlderDateField>("작성일자");
    ASSERT_TRUE(made && received && written);
    EXPECT_TRUE(written->calendars.isEmpty());  // the oldest copy's boxes are plain
    EXPECT_EQ(older::date_spec(Copy::Middle, QStringLiteral("시험일자"))->button_caption,
              QStringLiteral("..."));
    EXPECT_EQ(received->buttons[0]->toolTip(), QStringLiteral("여기를 클릭하면 달력이 표시 됩니다!!"));

    made->press(0);
    EXPECT_TRUE(made->b_code);
    EXPECT_EQ(made->calendars[0]->selectedDate(), QDate(2024, 3, 15));  // today, not the box's date
    EXPECT_EQ(doc().get(QStringLiteral("CDATE")).to_date(), QDate(2024, 1, 2));
    made->click_day(0, QDate(2024, 12, 28));
    EXPECT_EQ(doc().get(QStringLiteral("CDATE")).to_date(), QDate(2024, 12, 28));
    EXPECT_EQ(host->TEXT1->text(), QStringLiteral("2025.01.04"));
    EXPECT_EQ(host->TEXT2->text(), QStringLiteral("2025.01.25"));
    made->double_click(0, QDate(2024, 12, 27));
    EXPECT_FALSE(made->b_code);
    EXPECT_EQ(doc().get(QStringLiteral("CDATE")).to_date(), QDate(2024, 12, 27));

    // Two calendars share one flag: the second button closes rather than opens.
    received->press(0);
    received->press(1);
    EXPECT_FALSE(received->b_code);
    EXPECT_FALSE(received->calendars[1]->isVisible());
    received->press(1);
    EXPECT_TRUE(received->b_code);
}

// Entering the box of 제작일 selects its text from the cursor to the end; the other date
// boxes keep selecting a part of the date.
TEST_F(FamiliesTest, MadeDateEntrySelectsFromTheCursorToTheEnd)
{
    older::OlderHost* host =
        open(QStringLiteral("CAL"), {{Copy::Middle, "제작일"}, {Copy::Middle, "시험일자1"}},
             {{{"DOCUNO", "2024031501"}, {"CDATE", QDate(2024, 1, 2)}}});
    ASSERT_NE(host, nullptr);
    host->show();
    QApplication::setActiveWindow(host);
    DateBox* made = host->placed_as<older::OlderDateField>("제작일")->dates[0];
    DateBox* tested = host->placed_as<older::OlderDateField>("시험일자1")->dates[0];
    ASSERT_EQ(made->text(), QStringLiteral("2024.01.02"));
    // From the keyboard the cursor enters at the beginning: the whole text.
    tested->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    made->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(made->hasFocus());
    EXPECT_EQ(made->selectionStart(), 0);
    EXPECT_EQ(made->selectedText(), QStringLiteral("2024.01.02"));
    // A click enters where it is made: from there to the end.
    tested->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    made->setCursorPosition(5);
    const QPoint at = made->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    made->setCursorPosition(0);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(at), made->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(made, &click);
    QApplication::processEvents();
    EXPECT_EQ(made->selectionStart(), 5);
    EXPECT_EQ(made->selectedText(), QStringLiteral("01.02"));
    made->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    tested->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_NE(tested->selectedText(), tested->text());  // a part of the date
}

}  // namespace
}  // namespace kv::test
