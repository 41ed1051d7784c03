// The shipping system's specimen register on a fixture shipping database: copies of whole
// documents, edits that reach the view before it is read again (and wait while it is
// locked), deletes of this installation's rows only, a renumbered row followed, the find
// box, and the photo fetched from a loopback FTP server.
#include "screens/specimen/gcre.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "framework/record_list.h"
#include "net/loopback_server.h"
#include "screens/print/lab_fixture.h"
#include "screens/specimen/shipping_register_fixture.h"
#include "shell/settings.h"

namespace kv::test {
namespace {

class GcreTest : public LabTest {
protected:
    void SetUp() override
    {
        LabTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(make_shipping_register(*shell));
        // The source documents, as the product inspection and the second certificate keep them.
        const QList<FieldDef> common = {{"DOCUNO", 'C', 10, 0}, {"CDATE", 'D', 8, 0}, {"NAP", 'C', 40, 0},
                                        {"MSX", 'C', 2, 0},     {"SNO", 'N', 4, 0},   {"TYPE", 'C', 20, 0},
                                        {"SL", 'N', 6, 1},      {"AIR", 'N', 5, 1},   {"YUM", 'N', 6, 3},
                                        {"ONDO", 'N', 5, 1},    {"S71", 'N', 6, 1},   {"S72", 'N', 6, 1},
                                        {"S73", 'N', 6, 1},     {"LOT", 'C', 10, 0},  {"CMAN", 'C', 20, 0}};
        QList<FieldDef> rchk = common, strep2 = common;
        rchk << FieldDef{"TDATE", 'D', 8, 0} << FieldDef{"S281", 'N', 6, 1} << FieldDef{"S282", 'N', 6, 1}
             << FieldDef{"S283", 'N', 6, 1} << FieldDef{"SIJANG", 'C', 40, 0};
        strep2 << FieldDef{"S21", 'N', 6, 1} << FieldDef{"S22", 'N', 6, 1} << FieldDef{"S23", 'N', 6, 1}
               << FieldDef{"TASL", 'C', 40, 0};
        shell->kdbf->ensure({QStringLiteral("RCHK"), rchk});
        shell->kdbf->ensure({QStringLiteral("STREP2"), strep2});
        Database::set_lock_retries(50);
    }
    void TearDown() override
    {
        GcreScreen::set_find_hook({});
        GcreScreen::set_delete_hook({});
        Database::set_lock_retries(1000);
        LabTest::TearDown();
    }
    // A row the shipping side made today (no codes of ours).
    void shipping_row(const char* docuno, const char* saho = "대한건설")
    {
        shipping_sql(*shell, QStringLiteral("INSERT INTO 공시체 (DOCUNO, CDATE, SAHO, TYPE) VALUES ('%1', "
                                            "'2024-03-15T09:30:00', '%2', '25-24-150')")
                                 .arg(QString::fromUtf8(docuno), QString::fromUtf8(saho)));
    }
    // Two rows of one product inspection.
    void inspection(const char* docuno)
    {
        Cursor c(shell->kdbf, QStringLiteral("RCHK"), QStringLiteral("rchk_seed"));
        for (double s71 : {18.5, 19.1}) {
            c.append_blank();
            set(c, {{"DOCUNO", QString::fromUtf8(docuno)},
                    {"CDATE", QDate(2024, 3, 15)},
                    {"TDATE", QDate(2024, 3, 15)},
                    {"NAP", "한빛건설(주)"},
                    {"MSX", "1"},
                    {"SNO", 2},
                    {"TYPE", "25-24-150"},
                    {"SL", 150},
                    {"AIR", 4.5},
                    {"S71", s71},
                    {"CMAN", "김채취"},
                    {"SIJANG", "083-0315-01"}});
        }
        ASSERT_TRUE(c.commit_all());
    }
    GcreScreen* open_register()
    {
        auto* g = dynamic_cast<GcreScreen*>(open(QStringLiteral("GCRE")));
        EXPECT_NE(g, nullptr);
        return g;
    }
    // The stored register rows: field values by row, in key order.
    QStringList stored(const char* field)
    {
        std::unique_ptr<Cursor> c = shell->vask->select(
            QStringLiteral("SELECT \"%1\" FROM 공시체 ORDER BY ID").arg(QString::fromUtf8(field)), {},
            QStringLiteral("s"));
        QStringList out;
        for (c->go_top(); !c->eof(); c->skip(1)) out << c->get(1).to_text().trimmed();
        return out;
    }
};

TEST_F(GcreTest, ACopiedInspectionGivesItsRowsWithOurCodesAndTheBoxesShowTheFirst)
{
    inspection("2024031502");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    msgs->push(Answer::Yes);
    ASSERT_TRUE(g->copy_document(GcreScreen::Source::Inspection, QStringLiteral("2024031502")));
    EXPECT_EQ(msgs->shown.last().text, QStringLiteral("2024031502를 입력 합니까?"));
    EXPECT_EQ(stored("DOCUNO"), QStringList({"2024031502", "2024031502"}));
    EXPECT_EQ(stored("법인코드"), QStringList({"083", "083"}));
    EXPECT_EQ(stored("공장코드"), QStringList({"001", "001"}));
    EXPECT_EQ(stored("SAHO"), QStringList({"한빛건설(주)", "한빛건설(주)"}));
    EXPECT_EQ(stored("SLUMP"), QStringList({"150", "150"}));  // the inspection's SL
    EXPECT_EQ(stored("MAN"), QStringList({"김채취", "김채취"}));
    EXPECT_EQ(stored("REMK"), QStringList({"083-0315-01", "083-0315-01"}));

    // Whichever row of the number was chosen, the recompute returns to the first one, and
    // the test dates of 15 March (+7 = 22 March, +28 = 43 - 31 = 12 April) reach the view.
    Cursor& c = *shell->areas.area(1);
    c.go_bottom();
    shell->g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    g->화면계산표시();
    EXPECT_EQ(c.recno(), 1);
    EXPECT_EQ(c.get(QStringLiteral("STR71")).to_number(), 18.5);
    g->화면계산표시();
    EXPECT_EQ(stored("CDAT7").first(), QStringLiteral("2024.03.22"));
    EXPECT_EQ(stored("CDATE28").first(), QStringLiteral("2024.04.12"));

    // Answered No, nothing is copied.
    msgs->push(Answer::No);
    EXPECT_FALSE(g->copy_document(GcreScreen::Source::Inspection, QStringLiteral("2024031502")));
    EXPECT_EQ(stored("DOCUNO").size(), 2);
}

TEST_F(GcreTest, ACertificateOutsideThePeriodIsCopiedAndThenNoLongerListed)
{
    Cursor cert(shell->kdbf, QStringLiteral("STREP2"), QStringLiteral("strep2_seed"));
    cert.append_blank();
    set(cert, {{"DOCUNO", "2024031001"},
               {"CDATE", QDate(2024, 3, 10)},
               {"NAP", "대한건설"},
               {"SL", 120},
               {"S21", 27.4},
               {"CMAN", "이채취"},
               {"TASL", "083-0310-02"}});
    ASSERT_TRUE(cert.commit_all());
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    msgs->push(Answer::Yes);
    ASSERT_TRUE(g->copy_document(GcreScreen::Source::Certificate, QStringLiteral("2024031001")));
    EXPECT_EQ(stored("CMAN"), QStringList({"이채취"}));  // the certificate's sampler
    EXPECT_EQ(stored("SL"), QStringList({"120"}));       // and slump, in their own fields
    EXPECT_EQ(stored("STR281"), QStringList({"27.4"}));
    EXPECT_EQ(stored("REMK"), QStringList({"083-0310-02"}));
    // Cast on 10 March, outside today's period: the list no longer holds it, the view does.
    g->화면계산표시();
    EXPECT_EQ(shell->areas.area(1)->reccount(), 0);
    EXPECT_EQ(stored("DOCUNO"), QStringList({"2024031001"}));
}

TEST_F(GcreTest, EditsReachTheViewBeforeItIsReadAgainAndWaitWhileItIsLocked)
{
    shipping_row("2024031501");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    type(g, "SAHO", "한빛건설");  // a box without events: kept until the next recompute
    type(g, "STR71", "21.5");     // a box that recomputes
    EXPECT_EQ(stored("SAHO"), QStringList({"한빛건설"}));
    EXPECT_EQ(stored("STR71"), QStringList({"21.5"}));

    // Another PC holds the database: the edit stays in the register, not read over.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(shipping_register_path(*shell).toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    type(g, "SAHO", "우리건설");
    type(g, "STR72", "22.0");
    EXPECT_EQ(stored("SAHO"), QStringList({"한빛건설"}));
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("SAHO")).to_text().trimmed(),
              QStringLiteral("우리건설"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    g->화면계산표시();
    EXPECT_EQ(stored("SAHO"), QStringList({"우리건설"}));
    EXPECT_EQ(stored("STR72"), QStringList({"22"}));
}

// The shipping side keeps writing the register while the lab edits a row: a save sends only
// the fields typed here, keeps what the shipping side changed meanwhile and asks where both
// changed one field or the row is gone.
TEST_F(GcreTest, ASaveSendsOnlyTheTypedFieldsAndKeepsTheShippingSidesChanges)
{
    shipping_row("2024031501");
    shipping_sql(*shell, QStringLiteral("UPDATE 공시체 SET CLUBE = 5"));
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    msgs->shown.clear();
    shipping_sql(*shell, QStringLiteral("UPDATE 공시체 SET CLUBE = 6.5"));
    type(g, "POSI1", "3층 슬래브");
    type(g, "STR71", "21.5");
    EXPECT_EQ(stored("CLUBE"), QStringList({"6.5"}));
    EXPECT_EQ(stored("POSI1"), QStringList({"3층 슬래브"}));
    EXPECT_EQ(stored("STR71"), QStringList({"21.5"}));
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("CLUBE")).to_number(), 6.5);
    ASSERT_EQ(msgs->shown.size(), 1);  // told, not asked
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("CLUBE")));

    // Both sides changed the position: the user decides; No keeps the shipping side's.
    shipping_sql(*shell, QStringLiteral("UPDATE 공시체 SET POSI1 = '2층 기둥'"));
    type(g, "POSI1", "옥탑");
    msgs->push(Answer::No);
    type(g, "STR72", "22.0");
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("POSI1")));
    EXPECT_EQ(stored("POSI1"), QStringList({"2층 기둥"}));
    EXPECT_EQ(stored("STR72"), QStringList({"22"}));
    // ... and Yes keeps the lab's.
    shipping_sql(*shell, QStringLiteral("UPDATE 공시체 SET POSI1 = '지하'"));
    type(g, "POSI1", "옥탑");
    msgs->push(Answer::Yes);
    type(g, "STR73", "23.0");
    EXPECT_EQ(stored("POSI1"), QStringList({"옥탑"}));
    EXPECT_EQ(stored("CLUBE"), QStringList({"6.5"}));

    // A row the shipping side deleted is not brought back unasked.
    shipping_sql(*shell, QStringLiteral("DELETE FROM 공시체"));
    msgs->push(Answer::No);
    type(g, "STR281", "30.0");
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("삭제")));
    EXPECT_TRUE(stored("DOCUNO").isEmpty());
}

TEST_F(GcreTest, ClosingStoresWhatWasTyped)
{
    shipping_row("2024031501");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    type(g, "POSI1", "3층 슬래브");
    g->close();
    EXPECT_EQ(stored("POSI1"), QStringList({"3층 슬래브"}));
}

// The document list keeps its fixed width; no caption or box right of it may sit under it.
TEST_F(GcreTest, NoCaptionOrBoxLiesUnderTheDocumentList)
{
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    auto* list = g->findChild<RecordList*>();
    ASSERT_NE(list, nullptr);
    const QRect under = list->geometry();
    for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == list || !(qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)))
            continue;
        EXPECT_FALSE(w->geometry().intersects(under))
            << (w->objectName().isEmpty()
                    ? qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString()
                    : w->objectName())
                   .toStdString();
    }
}

TEST_F(GcreTest, DeleteTakesOnlyOurRowsAfterAQuestionWithTheirCount)
{
    shipping_row("2024031501");
    inspection("2024031502");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    msgs->push(Answer::Yes);
    ASSERT_TRUE(g->copy_document(GcreScreen::Source::Inspection, QStringLiteral("2024031502")));
    GcreScreen::set_delete_hook([](QString& from, QString& to) {
        from = QStringLiteral("2024031501");
        to = QStringLiteral("2024031599");
        return true;
    });
    msgs->push(Answer::No);
    g->bar->button(QStringLiteral("정리"))->click();

    EXPECT_EQ(msgs->shown.last().text,
              QStringLiteral("공시체 2개를 지웁니까?\r출하실에서 만든 공시체 1개는 지우지 않습니다."));
    EXPECT_EQ(stored("DOCUNO").size(), 3);
    msgs->push(Answer::Yes);
    g->bar->button(QStringLiteral("정리"))->click();
    EXPECT_EQ(stored("DOCUNO"), QStringList({"2024031501"}));
}

TEST_F(GcreTest, ARenumberedRowIsFollowedAndANewRowNumbersTodaysNext)
{
    shipping_row("2024031501");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    type(g, "DOCUNO", "2024031507");
    EXPECT_EQ(stored("DOCUNO"), QStringList({"2024031507"}));
    Cursor& c = *shell->areas.area(1);
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031507"));

    new_document(g);  // a copy of the current row under today's next number, with our codes
    EXPECT_EQ(stored("DOCUNO"), QStringList({"2024031507", "2024031508"}));
    EXPECT_EQ(stored("법인코드"), QStringList({"", "083"}));
    EXPECT_EQ(c.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031508"));
}

TEST_F(GcreTest, FindBoxSearchesNumbersByDigitsAndNamesOtherwise)
{
    shipping_row("2024031501", "대한건설");
    shipping_row("2024031502", "한빛건설");
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    QList<QPair<QString, QString>> offered;
    GcreScreen::set_find_hook([&](const QList<QPair<QString, QString>>& rows) {
        offered = rows;
        return rows.isEmpty() ? QString() : rows.first().first;
    });
    g->find(QStringLiteral("0315"));
    EXPECT_EQ(offered.size(), 2);
    g->find(QStringLiteral("한빛"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().first, QStringLiteral("2024031502"));
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("DOCUNO")).to_text().trimmed(),
              QStringLiteral("2024031502"));
}

TEST_F(GcreTest, APhotoNamedByTheRemarkIsFetchedFromThePhotoServer)
{
    QTemporaryDir served, local;
    QDir(served.path()).mkpath(QStringLiteral("품질사진"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(served.filePath(QStringLiteral("품질사진/083-0315-01.jpg"))));
    LoopbackServer server;
    ASSERT_TRUE(server.start_ftp(served.path(), QStringLiteral("quality"), QStringLiteral("photo-Pass-1")));
    {
        QSettings ini(settings_file(shell->program_folder()), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ftp/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("ftp/user"), QStringLiteral("quality"));
        ini.setValue(QStringLiteral("ftp/port"), QString::number(server.port()));
        QSettings secrets(local.filePath(QStringLiteral("local.ini")), QSettings::IniFormat);
        secrets.setValue(QStringLiteral("ftp/password"), QStringLiteral("photo-Pass-1"));
    }
    qputenv("KVQC_LOCAL_SETTINGS", local.filePath(QStringLiteral("local.ini")).toUtf8());
    shipping_sql(*shell, QStringLiteral("INSERT INTO 공시체 (DOCUNO, CDATE, REMK) VALUES ('2024031501', "
                                        "'2024-03-15T09:30:00', '083-0315-01')"));
    GcreScreen* g = open_register();
    qunsetenv("KVQC_LOCAL_SETTINGS");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(
        QFileInfo::exists(QDir(shell->program_folder()).filePath(QStringLiteral("img/083-0315-01.jpg"))));
    EXPECT_EQ(g->msg->text(), QStringLiteral("사진 다운로드 완료"));
    EXPECT_FALSE(g->Image2->pixmap().isNull());
    server.stop();
}

TEST_F(GcreTest, ARemarkThatIsNoPlainFileNameIsNeverFetchedNorOpened)
{
    shipping_sql(*shell, QStringLiteral("INSERT INTO 공시체 (DOCUNO, CDATE, REMK) VALUES ('2024031501', "
                                        "'2024-03-15T09:30:00', '../083-0315-01')"));
    GcreScreen* g = open_register();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->msg->text().isEmpty());
    EXPECT_TRUE(g->Image2->pixmap().isNull());
}

}  // namespace
}  // namespace kv::test
