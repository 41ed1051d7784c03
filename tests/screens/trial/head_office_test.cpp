// The exchange with the head office from the trial-batch design: the material-code choice
// (품 명 선 택) and the bill-of-materials upload of the specified-mix screen, against a real
// PostgreSQL server on loopback reached through ODBC, the remote rows read back after each
// step.
#include "shell/periphery/head_office.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "pg_server.h"
#include "screens/trial/b_code.h"
#include "screens/trial/trial_screens_fixture.h"
#include "screens/trial/ymdesign1.h"
#include "shell/main_window.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/settings.h"

namespace kv::test {
namespace {

class HeadOfficeTest : public TrialScreensTest {
protected:
    void SetUp() override
    {
        pg = &PgServer::get();
        if (!PgServer::running()) GTEST_SKIP() << "no test server";
        pg->clear();
        TrialScreensTest::SetUp();
        qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(tmp.filePath(QStringLiteral("home/local.ini"))));
        login(QStringLiteral("Valmere"), QString::fromLatin1(PgServer::password));
    }
    void TearDown() override
    {
        qunsetenv("KVQC_LOCAL_SETTINGS");
        if (pg && !PgServer::running()) pg->start();
        TrialScreensTest::TearDown();
    }

    void login(const QString& dsn, const QString& password)
    {
        QSettings s(settings_file(shell->program_folder()), QSettings::IniFormat);
        s.setValue(QStringLiteral("head_office_codes/data_source"), dsn);
        s.setValue(QStringLiteral("head_office_codes/user"), QString::fromLatin1(PgServer::user));
        s.sync();
        ASSERT_TRUE(
            store_local_secret(QStringLiteral("head_office_codes"), QStringLiteral("password"), password));
    }

    QStringList texts() const
    {
        QStringList r;
        for (const MessageRequest& m : msgs->shown) r << m.text;
        return r;
    }
    const MessageRequest* box_titled(const QString& title) const
    {
        for (const MessageRequest& m : msgs->shown)
            if (m.title == title) return &m;
        return nullptr;
    }

    // JEPUM's stored row as another PC reads it.
    Value jepum(const QString& field)
    {
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("JEPUM"), QStringLiteral("check"));
        c.go_top();
        return c.get(field);
    }

    PgServer* pg = nullptr;
};

// ---- material codes -----------------------------------------------------------------------

class MaterialCodes : public HeadOfficeTest {
protected:
    void seed_head_office()
    {
        pg->admin(
            QStringLiteral("INSERT INTO vrp_remi_mtrl VALUES "
                           "('1', '일공장', 'G100', '굵은골재', '25mm', '원부재료'),"
                           "('1', '일공장', 'G100', '굵은골재', '25mm', '원부재료'),"  // one row in the list
                           "('10', '십공장', 'S200', '잔골재', NULL, '원부재료'),"
                           "('2', '이공장', 'C300', '시멘트', '1종', '원부재료'),"
                           "('1', '일공장', 'R900', '레미콘', '25-24-15', '원부재료'),"
                           "('1', '일공장', 'P500', '포장재', '', '제품');"
                           "INSERT INTO vbp_cpnd_type VALUES ('H1', '고성능감수제'), ('A1', 'AE감수제');"));
    }
    BCodeScreen* open_from_menu()
    {
        main_window = std::make_unique<MainWindow>(*shell);
        main_window->finish_startup();
        QAction* a = main_window->action_of(QStringLiteral("B_CODE"));
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        for (QWidget* w : shell->open_screens())
            if (auto* b = qobject_cast<BCodeScreen*>(w)) return b;
        ADD_FAILURE() << "B_CODE did not open";
        return nullptr;
    }
    static QStringList items(QComboBox* box)
    {
        QStringList r;
        for (int i = 0; i < box->count(); ++i) r << box->itemText(i);
        return r;
    }
    static void pick(QComboBox* box, const QString& starting)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).startsWith(starting)) {
                box->setCurrentIndex(i);
                emit box->activated(i);
                return;
            }
        ADD_FAILURE() << "no item " << starting.toStdString();
    }
    void TearDown() override
    {
        if (shell) shell->close_screens();
        main_window.reset();
        HeadOfficeTest::TearDown();
    }
    std::unique_ptr<MainWindow> main_window;
};

TEST_F(MaterialCodes, TheMenuOpensItAndEveryChoiceIsStoredAtOnce)
{
    seed_head_office();
    // A document screen's table in area 1 stays where it is.
    shell->areas.use(1, shell->sdbf, QStringLiteral("JEPUM"), QStringLiteral("docu"));
    BCodeScreen* s = open_from_menu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shell->areas.area(1)->alias(), QStringLiteral("docu"));
    EXPECT_TRUE(texts().contains(QStringLiteral("연결성공!")));
    EXPECT_TRUE(QFileInfo::exists(QDir(shell->program_folder()).filePath(QStringLiteral("SDBF/자료.db"))));

    // First use, no plant: every plant's raw materials, R codes and products left out.
    EXPECT_EQ(items(s->plant_box()), (QStringList{"", "1  일공장", "10  십공장", "2  이공장"}));
    EXPECT_EQ(items(s->slot_box("G1")),
              (QStringList{"", "[1] G100  굵은골재  25mm", "[10] S200  잔골재  ", "[2] C300  시멘트  1종"}));
    EXPECT_EQ(items(s->type_box(1)), (QStringList{"", "A1  AE감수제", "H1  고성능감수제"}));

    // Plant "1" keeps plant 10's material in the list, marked as plant 10's.
    pick(s->plant_box(), QStringLiteral("1  "));
    EXPECT_EQ(jepum("COM_CODE").to_text(), QStringLiteral("1"));
    EXPECT_EQ(jepum("COM_NAME").to_text(), QStringLiteral("일공장"));
    EXPECT_EQ(s->plant_name()->text(), QStringLiteral("일공장"));
    EXPECT_EQ(items(s->slot_box("S1")), (QStringList{"", "[1] G100  굵은골재  25mm", "[10] S200  잔골재  "}));

    pick(s->slot_box("G1"), QStringLiteral("[1] G100"));
    pick(s->slot_box("S1"), QStringLiteral("[10] S200"));
    pick(s->type_box(2), QStringLiteral("H1"));
    EXPECT_EQ(jepum("G1_CODE").to_text(), QStringLiteral("G100"));
    EXPECT_EQ(jepum("G1_NAME").to_text(), QStringLiteral("굵은골재"));
    EXPECT_EQ(jepum("G1_SPEC").to_text(), QStringLiteral("25mm"));
    EXPECT_EQ(jepum("S1_CODE").to_text(), QStringLiteral("S200"));
    EXPECT_TRUE(jepum("S1_SPEC").to_text().trimmed().isEmpty());  // a null spec is blank
    EXPECT_EQ(jepum("A2_GCODE").to_text(), QStringLiteral("H1"));
    EXPECT_EQ(jepum("A2_GNAME").to_text(), QStringLiteral("고성능감수제"));
    EXPECT_EQ(s->slot_name("G1")->text(), QStringLiteral("굵은골재"));

    // Another plant rebuilds the list but keeps every slot's choice.
    pick(s->plant_box(), QStringLiteral("2  "));
    EXPECT_EQ(items(s->slot_box("G1")).size(), 3);  // blank, C300, and the stored G100
    EXPECT_EQ(s->slot_box("G1")->currentText(), QStringLiteral("G100"));
    EXPECT_EQ(jepum("G1_CODE").to_text(), QStringLiteral("G100"));

    // Emptying a box empties what it stood for.
    pick(s->slot_box("G1"), QString());
    pick(s->type_box(2), QString());
    EXPECT_TRUE(jepum("G1_NAME").to_text().isEmpty());
    EXPECT_TRUE(jepum("G1_SPEC").to_text().isEmpty());
    EXPECT_TRUE(jepum("A2_GCODE").to_text().isEmpty());
    EXPECT_TRUE(jepum("A2_GNAME").to_text().isEmpty());

    s->resize(970, 680);
    look(s, QStringLiteral("b_code"));
    EXPECT_LE(s->sizeHint().width(), 970);
    EXPECT_LE(s->sizeHint().height(), 680);
}

TEST_F(MaterialCodes, WithoutTheHeadOfficeTheLastListsStay)
{
    seed_head_office();
    ASSERT_NE(open_from_menu(), nullptr);
    shell->close_screens();
    msgs->shown.clear();

    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"server stopped", [&] { pg->stop(); }},
        {"wrong password", [&] { login(QStringLiteral("Valmere"), QStringLiteral("not-the-password")); }},
        {"nobody listening",
         [&] { login(QStringLiteral("KvRefused"), QString::fromLatin1(PgServer::password)); }},
    };
    for (const Case& c : cases) {
        c.make();
        msgs->shown.clear();
        BCodeScreen* s = open_from_menu();
        ASSERT_NE(s, nullptr) << c.what;
        const MessageRequest* box = box_titled(QStringLiteral("MQC Connect Error"));
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_EQ(box->kind, BoxKind::Error);
        EXPECT_TRUE(box->text.startsWith(QStringLiteral("서버에 연결할 수 없습니다."))) << c.what;
        EXPECT_GT(box->text.size(), QStringLiteral("서버에 연결할 수 없습니다.").size())
            << "the server's reason";
        EXPECT_FALSE(box->text.contains(QString::fromLatin1(PgServer::password))) << c.what;
        EXPECT_FALSE(texts().contains(QStringLiteral("연결성공!"))) << c.what;
        EXPECT_EQ(items(s->plant_box()).size(), 4) << c.what;  // the copy of the last refresh
        shell->close_screens();
        if (!PgServer::running()) {
            ASSERT_TRUE(pg->start());
        }
        login(QStringLiteral("Valmere"), QString::fromLatin1(PgServer::password));
    }

    // No materials at the head office: said so, and the lists are not rebuilt.
    pg->clear();
    msgs->shown.clear();
    BCodeScreen* s = open_from_menu();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(texts().contains(QStringLiteral("자료가 없습니다!")));
    EXPECT_EQ(items(s->plant_box()).size(), 4);
}

// ---- bill-of-materials upload ---------------------------------------------------------------

class BomUpload : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        if (IsSkipped()) return;
        auto db = shell->sdbf;
        Cursor j(db, QStringLiteral("JEPUM"), QStringLiteral("jep"));
        j.go_top();
        j.set(QStringLiteral("COM_CODE"), Value(QStringLiteral("P1")));
        for (const char* slot : {"G1", "S1", "C1", "W1", "A1", "A2", "A5"})
            j.set(QString::fromLatin1(slot) + QStringLiteral("_CODE"), Value(QStringLiteral("M-") + slot));
        j.set(QStringLiteral("A2_GCODE"), Value(QStringLiteral(" H1 ")));
        j.set(QStringLiteral("A2_GNAME"), Value(QStringLiteral("고성능감수제")));
        ASSERT_TRUE(j.commit_all());
        seed(mix_area::MDAT, {{"MSX", "1"}, {"SDATE", QDate(2026, 1, 2)}, {"S_MAN", "남궁길동"}});
    }

    // A specified-mix row of number 1 with its quantities by field.
    void spec(double code, const char* gmax, double hcgd, double slmp, Pairs quantities)
    {
        const int recno = seed(
            mix_area::MDESIGN,
            {{"MSX", "1"}, {"CODE", code}, {"GMAX", gmax}, {"HCGD", hcgd}, {"SLMP", slmp}, {"KS_GU", "Y"}});
        Cursor& m = area(mix_area::MDESIGN);
        m.clear_filter();
        m.go_to(recno);
        for (const auto& [f, v] : quantities) m.set(QString::fromLatin1(f), v);
        ASSERT_TRUE(m.commit_all());
    }

    Ymdesign1Screen* upload()
    {
        if (!screen_) screen_ = open<Ymdesign1Screen>(QStringLiteral("YMDESIGN1"));
        EXPECT_NE(screen_, nullptr);
        if (!screen_) return nullptr;
        msgs->shown.clear();
        msgs->push(Answer::Yes);
        QPushButton* b = screen_->button(QStringLiteral("Command5"));
        EXPECT_TRUE(b->isEnabled());
        b->click();
        return screen_;
    }
    QString progress() const { return screen_->findChild<QLabel*>(QStringLiteral("Text7"))->text(); }
    std::string headers()
    {
        return rows(QStringLiteral(
            "SELECT org_code, mix_code, prod_code, coalesce(mtrl_code, '<null>'), mix_spec, "
            "coalesce(cpnd_name, '<null>'), create_emp_no, cpnd_type_code, site_mix_type, ks_spec_yn, use_yn "
            "FROM tml_prdt_bom ORDER BY mix_code"));
    }
    std::string details()
    {
        return rows(
            QStringLiteral("SELECT mix_code, mtrl_code, start_date, mix_rat, end_date, create_emp_no "
                           "FROM tml_prdt_bom_dtl ORDER BY mix_code, mtrl_code"));
    }
    // Rows as one text, a line each (gtest prints it readably when a comparison fails).
    std::string rows(const QString& sql) { return pg->rows(sql).join(QLatin1Char('\n')).toStdString(); }
    static std::string lines(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }
    Ymdesign1Screen* screen_ = nullptr;
};

TEST_F(BomUpload, NewMixCodesAreSentAndHeldOnesNeverChanged)
{
    spec(7, "25", 24, 150,
         {{"G25", 1000.004}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 170}, {"ADM1", 2.5}});
    spec(12, "40", 18, 80, {});  // no quantity: its header only
    spec(15, "25", 30, 150, {{"G25", 990}});
    // The head office holds 0015 already, with another quantity.
    pg->admin(QStringLiteral(
        "INSERT INTO tml_prdt_bom (org_code, mix_code, prod_code) VALUES ('P1', '0015', 'OLD');"
        "INSERT INTO tml_prdt_bom_dtl (org_code, mix_code, mtrl_code, mix_rat) "
        "VALUES ('P1', '0015', 'M-G1', 980);"));

    ASSERT_NE(upload(), nullptr);
    ASSERT_FALSE(msgs->shown.isEmpty());
    const MessageRequest& q = msgs->shown.first();
    EXPECT_EQ(q.title, QStringLiteral("본사서버재료량등록"));
    EXPECT_EQ(q.text, QStringLiteral("사용재료별 품명선택하신후 작업해주세요!!! 작업하시겠습니까? "));
    EXPECT_TRUE(q.yes_no);
    EXPECT_TRUE(texts().contains(QStringLiteral("연결성공!!!")));
    ASSERT_TRUE(texts().last().startsWith(QStringLiteral("작업완료"))) << texts().last().toStdString();
    EXPECT_TRUE(texts().last().contains(QStringLiteral("재료량이 다른 배합코드: 0015")));
    EXPECT_EQ(progress(), QStringLiteral("설계일:2026.01.02일자,1번배합    3 개중    3개 전송완료, 100 %"));

    EXPECT_EQ(headers(), lines({
                             "P1|0007|R25024150|M-A2|25-24-15|고성능감수제|남궁길|H1|1|Y|Y",
                             "P1|0012|R40018080||40-18-08||남궁길||1|Y|Y",  // empty texts, not nulls
                             "P1|0015|OLD|<null>||<null>|||||",             // kept as it was
                         }));
    EXPECT_EQ(details(), lines({
                             "0007|M-A2|20260102|2.50|99991231|남궁길",
                             "0007|M-C1|20260102|300.00|99991231|남궁길",
                             "0007|M-G1|20260102|1000.00|99991231|남궁길",
                             "0007|M-S1|20260102|800.00|99991231|남궁길",
                             "0007|M-W1|20260102|170.00|99991231|남궁길",
                             "0015|M-G1||980.00||",
                         }));

    // Again: nothing more is sent.
    upload();
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT 1 FROM tml_prdt_bom")).size(), 3);
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT 1 FROM tml_prdt_bom_dtl")).size(), 6);
}

TEST_F(BomUpload, AHeaderLeftWithoutDetailsGetsThem)
{
    spec(7, "25", 24, 150, {{"G25", 1000}, {"ADM4", 1.5}});
    pg->admin(QStringLiteral(
        "INSERT INTO tml_prdt_bom (org_code, mix_code, prod_code) VALUES ('P1', '0007', 'OLD')"));
    upload();
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("작업완료")));
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT prod_code FROM tml_prdt_bom")), QStringList{"OLD"});
    EXPECT_EQ(details(), lines({"0007|M-A5|20260102|1.50|99991231|남궁길",
                                "0007|M-G1|20260102|1000.00|99991231|남궁길"}));
}

TEST_F(BomUpload, WhatCannotBeSentStopsItsMixCodeOnly)
{
    spec(7, "25", 24, 150, {{"G25", 1000}});
    spec(8, "25", 24, 150, {{"SAND2", 700}});  // S2 has no head-office code
    spec(9, "M", 24, 0, {{"CEMENT", 500}});    // a mortar row without a product code
    spec(10, "25", 24, 150, {{"CEMENT2", 60}});
    // The head office refuses one material: the whole mix code goes back.
    pg->admin(
        QStringLiteral("ALTER TABLE tml_prdt_bom_dtl ADD CONSTRAINT refused CHECK (mtrl_code <> 'M-C2')"));
    auto db = shell->sdbf;
    {
        Cursor j(db, QStringLiteral("JEPUM"), QStringLiteral("jep"));
        j.go_top();
        j.set(QStringLiteral("C2_CODE"), Value(QStringLiteral("M-C2")));
        ASSERT_TRUE(j.commit_all());
    }
    upload();
    const QString last = texts().last();
    EXPECT_FALSE(last.startsWith(QStringLiteral("작업완료")));
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0008: S2"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0009: 몰탈"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0010: 재료량을 보내지 못했습니다.")))
        << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("refused"))) << "the server's reason";
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT mix_code FROM tml_prdt_bom")), QStringList{"0007"});
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT mix_code FROM tml_prdt_bom_dtl")), QStringList{"0007"});
    EXPECT_EQ(progress(), QStringLiteral("설계일:2026.01.02일자,1번배합    4 개중    1개 전송완료,  25 %"));

    // Without the plant's code nothing goes.
    pg->clear();
    {
        Cursor j(db, QStringLiteral("JEPUM"), QStringLiteral("jep"));
        j.go_top();
        j.set(QStringLiteral("COM_CODE"), Value(QString()));
        ASSERT_TRUE(j.commit_all());
    }
    upload();
    EXPECT_TRUE(texts().last().contains(QStringLiteral("배합코드 0007: 본사 공장코드(COM_CODE)가 없습니다")));
    EXPECT_TRUE(headers().empty());
}

TEST_F(BomUpload, NoServerOrAServerLostMidWayIsAFailure)
{
    spec(7, "25", 24, 150, {{"G25", 1000}});
    spec(8, "25", 24, 150, {{"G25", 1010}});
    for (const char* dsn : {"KvRefused", "Valmere"}) {
        login(QString::fromLatin1(dsn), QString::fromLatin1(dsn[0] == 'K' ? "x" : "wrong-password"));
        upload();
        const MessageRequest* box = box_titled(QStringLiteral("SQL Connect Error"));
        ASSERT_NE(box, nullptr) << dsn;
        EXPECT_EQ(box->kind, BoxKind::Error);
        EXPECT_TRUE(box->text.startsWith(QStringLiteral("서버에 연결할 수 없습니다.")));
        EXPECT_FALSE(box->text.contains(QStringLiteral("wrong-password")));
        EXPECT_FALSE(texts().contains(QStringLiteral("연결성공!!!")));
    }
    EXPECT_TRUE(headers().empty());

    // The server goes away after the connection was made.
    login(QStringLiteral("Valmere"), QString::fromLatin1(PgServer::password));
    msgs->while_open = [&](const MessageRequest& r) {
        if (r.text == QStringLiteral("연결성공!!!")) pg->stop();
    };
    upload();
    msgs->while_open = {};
    const QString last = texts().last();
    EXPECT_FALSE(last.startsWith(QStringLiteral("작업완료")));
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0007:")));
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0008:")));
    EXPECT_TRUE(last.contains(QStringLiteral("2 개중 0개 완료")));
    ASSERT_TRUE(pg->start());
    EXPECT_TRUE(headers().empty());
}

// The head-office session ends between two codes (at the second code's first material):
// the first code stays whole, the second goes back whole, the third is not sent, and the
// user is told which.
TEST_F(BomUpload, ASessionLostBetweenTwoCodesKeepsEachCodeWholeOrAbsent)
{
    spec(7, "25", 24, 150, {{"G25", 1000}, {"SAND", 800}});
    spec(8, "25", 24, 150, {{"G25", 1010}, {"SAND", 790}});
    spec(9, "25", 30, 150, {{"G25", 990}});
    pg->admin(QStringLiteral(
        "CREATE FUNCTION kv_end_session() RETURNS trigger AS $$ BEGIN "
        "IF NEW.mix_code = '0008' THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
        "RETURN NEW; END $$ LANGUAGE plpgsql;"
        "CREATE TRIGGER kv_end_session BEFORE INSERT ON tml_prdt_bom_dtl FOR EACH ROW "
        "EXECUTE FUNCTION kv_end_session();"));
    upload();
    pg->admin(
        QStringLiteral("DROP TRIGGER kv_end_session ON tml_prdt_bom_dtl; DROP FUNCTION kv_end_session();"));
    const QString last = texts().last();
    EXPECT_TRUE(last.startsWith(QStringLiteral("전송하지 못한 배합코드가 있습니다 (3 개중 1개 완료)")))
        << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0008: 재료량을 보내지 못했습니다.")))
        << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("배합코드 0009:"))) << last.toStdString();
    EXPECT_EQ(headers(), lines({"P1|0007|R25024150||25-24-15||남궁길||1|Y|Y"}));
    EXPECT_EQ(details(), lines({"0007|M-G1|20260102|1000.00|99991231|남궁길",
                                "0007|M-S1|20260102|800.00|99991231|남궁길"}));
    EXPECT_EQ(progress(), QStringLiteral("설계일:2026.01.02일자,1번배합    3 개중    1개 전송완료,  33 %"));

    // The next upload sends what is missing and leaves the whole code alone.
    upload();
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("작업완료"))) << texts().last().toStdString();
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT mix_code, count(*) FROM tml_prdt_bom_dtl GROUP BY mix_code "
                                      "ORDER BY mix_code")),
              (QStringList{QStringLiteral("0007|2"), QStringLiteral("0008|2"), QStringLiteral("0009|1")}));
}

}  // namespace
}  // namespace kv::test
