// The head office's mix-ratio screen pmdes, opened by name through the program's registry
// (no menu item opens it) on a fresh installation, against the loopback head-office server;
// every operation is checked by reading the remote rows back.
#include "screens/trial/pmdes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "../head_office_fixture.h"
#include "../screen_fixture.h"
#include "screens/register_screens.h"
#include "shell/menu_table.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

class PmdesTest : public ScreenTest<PmdesScreen> {
protected:
    void SetUp() override
    {
        begin();
        register_screens();
        start_shell();
        office.prepare(shell->program_folder(), HeadOfficeUse::MixRatio);
        office.pg.admin(QStringLiteral("INSERT INTO honhwa VALUES ('AE감수제'), ('고성능감수제');"));
        msgs->shown.clear();
    }
    void own_division() { office.set(QStringLiteral("division_column"), kDivisionColumn); }

    PmdesScreen* open()
    {
        screen = qobject_cast<PmdesScreen*>(open_screen(QStringLiteral("pmdes"), Window::Modeless));
        return screen.data();
    }
    QStringList remote(const QString& where = QStringLiteral("true"))
    {
        return office.pg.rows(
            QStringLiteral("SELECT \"PLANT_DIV\", mixcode, speccode, honkind, seqno, wc, w1, "
                           "honhwa1, ks, filler FROM mixratio WHERE %1 "
                           "ORDER BY \"PLANT_DIV\", mixcode, speccode, seqno")
                .arg(where));
    }
    static void seed_rows(PgServer& pg)
    {
        pg.admin(QStringLiteral(
            "INSERT INTO mixratio (\"PLANT_DIV\", mixcode, speccode, honkind, seqno, wc, w1, ks) VALUES "
            "('001', '0999', '252415', '1', '1', 50, 170, '0'), ('001', '1000', '252415', '1', '1', 50, 170, "
            "'0'), "
            "('001', '1000', '252418', '1', '2', 48, 175, '0'), ('001', '1100', '252421', '1', '1', 45, 180, "
            "'1'), "
            "('001', '1101', '252424', '1', '1', 42, 185, '1'), ('002', '1000', '252415', '1', '1', 55, 160, "
            "'0');"));
    }
    static void type(QLineEdit* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        box->setText(text);
    }
    QString last_text() const { return msgs->shown.isEmpty() ? QString() : msgs->shown.last().text; }

    HeadOffice office;
};

TEST_F(PmdesTest, OpensByNameOnlyWithTheHeadOfficesAdmixtures)
{
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("pmdes")));
    EXPECT_EQ(menu_entry_of(QStringLiteral("pmdes")), nullptr);
    for (const ToolButtonDef& b : toolbar_buttons()) EXPECT_NE(b.screen.toLower(), QStringLiteral("pmdes"));
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("배합비"));
    EXPECT_TRUE(msgs->shown.isEmpty()) << last_text().toStdString();
    for (const char* name : {"혼화제1", "혼화제2"}) {
        QComboBox* l = s->list(QString::fromUtf8(name));
        ASSERT_EQ(l->count(), 2);
        EXPECT_EQ(l->itemText(0), QStringLiteral("AE감수제"));
    }
    EXPECT_EQ(s->list(QStringLiteral("KS"))->count(), 2);
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("추가"));
    EXPECT_LE(s->width(), 970);
    EXPECT_LE(s->height(), 680);
}

TEST_F(PmdesTest, ARangeListsThisPlantsCodesAndARowFillsTheBoxes)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    // 1000 lists 1000 to 1100, both ends included, of plant 001 only.
    s->getmixratio(QStringLiteral("1000"));
    QTableWidget* g = s->grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->columnCount(), 29);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("공장구분"));
    EXPECT_LE(g->columnWidth(0), 1);
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("배합비코드"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("1000"));
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("1100"));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(g->item(r, 0)->text(), QStringLiteral("001"));
    g->setCurrentCell(2, 1);
    EXPECT_EQ(s->box(QStringLiteral("MIXCODE"))->text(), QStringLiteral("1100"));
    EXPECT_EQ(s->box(QStringLiteral("SPECCODE"))->text(), QStringLiteral("252421"));
    EXPECT_EQ(s->box(QStringLiteral("WC"))->text(), QStringLiteral("45"));
    EXPECT_EQ(s->box(QStringLiteral("SA"))->text(), QString());  // null: empty
    EXPECT_EQ(s->list(QStringLiteral("KS"))->currentText(), QStringLiteral("비KS"));
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("수정"));
    // 0100 lists up to 0200; none there.
    s->getmixratio(QStringLiteral("0100"));
    EXPECT_EQ(g->rowCount(), 0);
}

TEST_F(PmdesTest, ALookupThatFindsNothingEmptiesTheBoxesSoAnInsertSendsOnlyWhatIsTyped)
{
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("2000"));
    type(s->box(QStringLiteral("W1")), QStringLiteral("999"));
    s->look_up();
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("추가"));
    for (const char* c : {"WC", "C3", "C4", "W1", "SPECCODE", "FILLER"})
        EXPECT_EQ(s->box(QString::fromLatin1(c))->text(), QString()) << c;
    EXPECT_EQ(s->list(QStringLiteral("KS"))->currentText(), QStringLiteral("비KS"));
    type(s->box(QStringLiteral("SPECCODE")), QStringLiteral("252415"));
    type(s->box(QStringLiteral("W1")), QStringLiteral("172.5"));
    s->list(QStringLiteral("혼화제1"))->setCurrentIndex(1);
    s->update_button()->click();
    EXPECT_TRUE(msgs->shown.isEmpty()) << last_text().toStdString();
    // Without a division setting the row goes without one; what was not typed stays null.
    EXPECT_EQ(remote(), QStringList{QStringLiteral("|2000|252415||||172.50|고성능감수제|1|")});
    EXPECT_EQ(office.pg.rows(QStringLiteral("SELECT count(*) FROM mixratio WHERE wc IS NULL AND c3 IS NULL")),
              QStringList{QStringLiteral("1")});
}

TEST_F(PmdesTest, AnAddedRowCarriesThePlantAndARowAlreadyThereIsRefused)
{
    seed_rows(office.pg);
    own_division();
    office.set(QStringLiteral("division"), QStringLiteral("002"));
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1100"));
    s->look_up();  // plant 002 has no 1100
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("추가"));
    type(s->box(QStringLiteral("SPECCODE")), QStringLiteral("252421"));
    type(s->box(QStringLiteral("HONKIND")), QStringLiteral("1"));
    type(s->box(QStringLiteral("SEQNO")), QStringLiteral("1"));
    s->list(QStringLiteral("KS"))->setCurrentText(QStringLiteral("KS"));
    // Plant 001's row of the same code, specification, kind and serial does not stand in the way.
    s->mixinsert();
    EXPECT_TRUE(msgs->shown.isEmpty()) << last_text().toStdString();
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1100'")),
              (QStringList{QStringLiteral("001|1100|252421|1|1|45.00|180.00||1|"),
                           QStringLiteral("002|1100|252421|1|1||||0|")}));
    // The same row again is refused.
    s->mixinsert();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(last_text().contains(QStringLiteral("이미 있어 추가하지 않았습니다")))
        << last_text().toStdString();
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1100'")).size(), 2);
}

TEST_F(PmdesTest, WithoutADivisionSettingChangesAndDeletesAreRefused)
{
    seed_rows(office.pg);
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    const QStringList before = remote();
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
    s->look_up();
    type(s->box(QStringLiteral("W1")), QStringLiteral("150"));
    s->mixupdate();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(last_text().contains(QStringLiteral("공장구분 설정이 없어 수정하지 않습니다")))
        << last_text().toStdString();
    s->mixdelete();
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_TRUE(last_text().contains(QStringLiteral("공장구분 설정이 없어 삭제하지 않습니다")));
    EXPECT_EQ(remote(), before);
}

TEST_F(PmdesTest, AChangeReachesOnlyTheRowShownAndSendsOnlyWhatIsTyped)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
    s->look_up();  // the code's first row: 252415
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("수정"));
    type(s->box(QStringLiteral("SPECCODE")), QStringLiteral("  "));  // emptied: kept as stored
    type(s->box(QStringLiteral("W1")), QStringLiteral("168"));
    type(s->box(QStringLiteral("FILLER")), QStringLiteral("하절기"));
    s->update_button()->click();
    EXPECT_TRUE(msgs->shown.isEmpty()) << last_text().toStdString();
    // The code's other row and the other plant's row keep every value; the shown W/C, serial
    // number and KS are not sent back.
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1000'")),
              (QStringList{QStringLiteral("001|1000|252415|1|1|50.00|168.00||0|하절기"),
                           QStringLiteral("001|1000|252418|1|2|48.00|175.00||0|"),
                           QStringLiteral("002|1000|252415|1|1|55.00|160.00||0|")}));

    // The second row, chosen in the list: its own key, even when its key is changed.
    s->getmixratio(QStringLiteral("1000"));
    s->grid()->setCurrentCell(1, 1);
    ASSERT_EQ(s->box(QStringLiteral("SPECCODE"))->text(), QStringLiteral("252418"));
    type(s->box(QStringLiteral("SEQNO")), QStringLiteral("3"));
    s->list(QStringLiteral("KS"))->setCurrentText(QStringLiteral("비KS"));
    s->mixupdate();
    EXPECT_TRUE(msgs->shown.isEmpty()) << last_text().toStdString();
    // ... and a second change starts from the row as it now stands.
    type(s->box(QStringLiteral("W1")), QStringLiteral("176"));
    s->mixupdate();
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1000' AND \"PLANT_DIV\" = '001'")),
              (QStringList{QStringLiteral("001|1000|252415|1|1|50.00|168.00||0|하절기"),
                           QStringLiteral("001|1000|252418|1|3|48.00|176.00||1|")}));

    // Nothing typed: nothing sent, and the user is told.
    s->mixupdate();
    EXPECT_EQ(last_text(), QStringLiteral("바꾼 값이 없어 수정하지 않았습니다."));

    // The row changed at the head office since it was shown: not overwritten.
    office.pg.admin(QStringLiteral("UPDATE mixratio SET seqno = '4' WHERE speccode = '252418'"));
    type(s->box(QStringLiteral("W1")), QStringLiteral("190"));
    s->mixupdate();
    EXPECT_TRUE(last_text().contains(QStringLiteral("바뀌었거나 지워져 수정하지 않았습니다")))
        << last_text().toStdString();
    EXPECT_EQ(remote(QStringLiteral("speccode = '252418'")),
              QStringList{QStringLiteral("001|1000|252418|1|4|48.00|176.00||1|")});

    // A code typed but never looked up has no row to change.
    msgs->shown.clear();
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1100"));
    s->mixupdate();
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("수정할 행이 없습니다"))) << last_text().toStdString();
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1100'")),
              QStringList{QStringLiteral("001|1100|252421|1|1|45.00|180.00||1|")});
}

// The head-office session ended inside the change and inside the delete (after the question):
// the failure is said, and the server holds every row as it was.
TEST_F(PmdesTest, ASessionLostInTheMiddleOfAChangeOrADeleteChangesNothing)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    const QStringList before = remote();
    office.pg.admin(
        QStringLiteral("CREATE FUNCTION kv_end_session() RETURNS trigger AS $$ BEGIN "
                       "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$ LANGUAGE plpgsql;"
                       "CREATE TRIGGER kv_end_session BEFORE UPDATE ON mixratio FOR EACH ROW "
                       "EXECUTE FUNCTION kv_end_session();"));
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
    s->look_up();
    type(s->box(QStringLiteral("W1")), QStringLiteral("168"));
    s->mixupdate();
    office.pg.admin(
        QStringLiteral("DROP TRIGGER kv_end_session ON mixratio; DROP FUNCTION kv_end_session();"));
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("배합비를 수정하지 못했습니다.")))
        << last_text().toStdString();
    EXPECT_EQ(s->status(), QStringLiteral("배합비를 수정 실패"));
    EXPECT_EQ(remote(), before);

    // The server stops while the delete's question is open.
    msgs->while_open = [this](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("삭제하시겠습니까"))) office.pg.stop();
    };
    msgs->push(Answer::Yes);
    s->mixdelete();
    msgs->while_open = {};
    ASSERT_TRUE(office.pg.start());
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("배합비를 삭제하지 못했습니다.")))
        << last_text().toStdString();
    EXPECT_EQ(remote(), before);
}

TEST_F(PmdesTest, ADeleteNamesHowManyRowsGoAndTakesOnlyThisPlantsRows)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
    msgs->push(Answer::No);
    s->mixdelete();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(last_text(), QStringLiteral("배합비코드 1000의 2행을 삭제하시겠습니까?"));
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1000'")).size(), 3);
    msgs->push(Answer::Yes);
    s->mixdelete();
    EXPECT_EQ(remote(QStringLiteral("mixcode = '1000'")),
              QStringList{QStringLiteral("002|1000|252415|1|1|55.00|160.00||0|")});
    // A code taken literally: "10%" deletes nothing and says so.
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("10%"));
    s->mixdelete();
    EXPECT_EQ(last_text(), QStringLiteral("배합비코드 10%의 행이 없습니다."));
    EXPECT_EQ(remote().size(), 4);
}

TEST_F(PmdesTest, AWildcardInTheCodeBoxIsTakenLiterally)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("10%"));
    s->look_up();
    // No row has the code "10%": the change or delete would reach none either.
    EXPECT_EQ(s->update_button()->text(), QStringLiteral("추가"));
}

TEST_F(PmdesTest, WhatTheServerRefusesIsReportedWithItsReason)
{
    seed_rows(office.pg);
    own_division();
    PmdesScreen* s = open();
    ASSERT_NE(s, nullptr);
    const QStringList before = remote();
    // A name longer than the head office's column.
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("3000"));
    s->list(QStringLiteral("혼화제1"))->setEditText(QString(30, u'가'));
    s->mixinsert();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("배합비를 추가하지 못했습니다.")))
        << last_text().toStdString();
    EXPECT_TRUE(last_text().contains(QStringLiteral("value too long"))) << last_text().toStdString();
    type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
    s->look_up();
    s->list(QStringLiteral("혼화제1"))->setEditText(QString(30, u'가'));
    s->mixupdate();
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("배합비를 수정하지 못했습니다.")))
        << last_text().toStdString();
    // A delete the server does not allow.
    office.pg.admin(QStringLiteral("REVOKE DELETE ON mixratio FROM kvtest;"));
    msgs->push(Answer::Yes);
    s->mixdelete();
    office.pg.admin(QStringLiteral("GRANT DELETE ON mixratio TO kvtest;"));
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("배합비를 삭제하지 못했습니다.")))
        << last_text().toStdString();
    EXPECT_TRUE(last_text().contains(QStringLiteral("permission denied"))) << last_text().toStdString();
    EXPECT_EQ(remote(), before);
}

TEST_F(PmdesTest, ARefusedConnectionOrAWrongPasswordStopsEveryOperation)
{
    seed_rows(office.pg);
    own_division();
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"refused", [this] { office.set(QStringLiteral("data_source"), QStringLiteral("KvRefused")); }},
        {"wrong password", [this] { office.wrong_password(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        msgs->shown.clear();
        PmdesScreen* s = open();
        ASSERT_NE(s, nullptr);
        // On opening: the stop box, and the lists stay empty.
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_EQ(msgs->shown[0].kind, BoxKind::Error);
        EXPECT_EQ(msgs->shown[0].title, QStringLiteral("MQC Connect Error"));
        EXPECT_EQ(msgs->shown[0].text, QStringLiteral("서버에 연결할 수 없습니다."));
        EXPECT_FALSE(msgs->shown[0].text.contains(QString::fromLatin1(PgServer::password)));
        EXPECT_EQ(s->list(QStringLiteral("혼화제1"))->count(), 0);
        type(s->box(QStringLiteral("MIXCODE")), QStringLiteral("1000"));
        s->getmixratio(QStringLiteral("1000"));
        s->mixinsert();
        msgs->push(Answer::Yes);
        s->mixdelete();
        EXPECT_EQ(msgs->shown.size(), 4);
        for (const MessageRequest& m : msgs->shown)
            EXPECT_EQ(m.text, QStringLiteral("서버에 연결할 수 없습니다."));
        EXPECT_EQ(remote().size(), 6);
        delete s;
        office.set(QStringLiteral("data_source"), QString());
        store_local_secret(head_office_section(HeadOfficeUse::MixRatio), QStringLiteral("password"),
                           QString::fromLatin1(PgServer::password));
    }
}

}  // namespace
}  // namespace kv::test
