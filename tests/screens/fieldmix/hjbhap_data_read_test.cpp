// Reading the tables of an older installation: DBF files made by an independent tool
// (python3-dbf) refill the tables of the same name, fields matched by name, with a backup
// of every table emptied; the installation's own folder is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include "base/error.h"
#include "framework/action_bar.h"
#include "screens/fieldmix/data_read.h"
#include "screens/register_screens.h"
#include "shell/db_open.h"
#include "shell/fieldmix/older_installation.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv::test {
namespace {

class OlderInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        program = QDir(tmp.path()).filePath(QStringLiteral("program"));
        older = QDir(tmp.path()).filePath(QStringLiteral("OLDQC"));
        for (const char* f : {"TDBF", "SDBF", "KDBF", "MDBF", "MDBF1"}) QDir().mkpath(program + "/" + f);
        QDir().mkpath(older + "/TDBF");
        QDir().mkpath(older + "/sdbf");  // folder names compare without case
        // This installation: TDBF\ALPHA (with a field the older one lacks), TDBF\MINE (only
        // here), TDBF\FOXUSER (never read), SDBF\EMPTIED.
        table(QStringLiteral("TDBF/ALPHA"), {{"CODE", 'C', 4, 0}, {"NAME", 'C', 20, 0}, {"NEWF", 'N', 5, 1}},
              {{"9999", "지워질 행", 1.0}});
        table(QStringLiteral("TDBF/MINE"), {{"CODE", 'C', 4, 0}}, {{"0001"}});
        table(QStringLiteral("TDBF/FOXUSER"), {{"CODE", 'C', 4, 0}}, {{"0001"}});
        table(QStringLiteral("SDBF/EMPTIED"), {{"CODE", 'C', 4, 0}}, {{"0001"}, {"0002"}});
        // The older installation's files.
        python(QStringLiteral(
            "import dbf,sys\n"
            "t=dbf.Table(sys.argv[1]+'/TDBF/ALPHA.DBF','CODE C(4); NAME C(20); OLDF C(5)',codepage='cp949')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('0001','한빛 현장','x'))\n"
            "t.append(('0002','두번째','y'))\n"
            "t.close()\n"
            "for n in ['FOXUSER','ONLYOLD']:\n"
            "  t=dbf.Table(sys.argv[1]+'/TDBF/'+n+'.DBF','CODE C(4)',codepage='cp949'); "
            "t.open(dbf.READ_WRITE)\n"
            "  t.append(('0007',)); t.close()\n"
            "t=dbf.Table(sys.argv[1]+'/sdbf/emptied.dbf','CODE C(4)',codepage='cp949'); "
            "t.open(dbf.READ_WRITE); t.close()\n"));
    }
    void table(const QString& rel, const QList<FieldDef>& fields, const QList<QList<Value>>& rows)
    {
        auto db = Database::open(QDir(program).filePath(rel + kTableFileExt), true);
        const QString name = QFileInfo(rel).fileName();
        db->ensure(TableDef{name, fields});
        Cursor c(db, name, QStringLiteral("seed"));
        c.set_buffering(Buffering::None);
        for (const auto& r : rows) {
            c.append_blank();
            for (int i = 0; i < r.size(); ++i) c.set(fields[i].name, r[i]);
        }
    }
    void python(const QString& script)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, older});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QList<QStringList> rows(const QString& rel, const QStringList& fields)
    {
        auto db = Database::open(QDir(program).filePath(rel + kTableFileExt), false);
        Cursor c(db, QFileInfo(rel).fileName(), QStringLiteral("check"));
        QList<QStringList> out;
        for (c.go_top(); !c.eof(); c.skip()) {
            QStringList r;
            for (const QString& f : fields) r << c.get(f).to_text().trimmed();
            out << r;
        }
        return out;
    }

    QTemporaryDir tmp;
    QString program, older;
};

TEST_F(OlderInstallation, RefillsTheTablesBothHaveAndKeepsABackup)
{
    QString asked;
    // A trailing blank reaches the same folder.
    const OlderReadResult r =
        read_older_installation(program, older + QStringLiteral(" "), [&](const QString& f) {
            asked = f;
            return true;
        });
    EXPECT_EQ(asked, QFileInfo(older).canonicalFilePath());
    EXPECT_EQ(r.read, (QStringList{QStringLiteral("TDBF\\ALPHA"), QStringLiteral("SDBF\\EMPTIED")}));
    // Fields by name: NEWF empty in every row read, OLDF dropped.
    EXPECT_EQ(rows(QStringLiteral("TDBF/ALPHA"), {"CODE", "NAME", "NEWF"}),
              (QList<QStringList>{{"0001", "한빛 현장", ""}, {"0002", "두번째", ""}}));
    EXPECT_EQ(rows(QStringLiteral("TDBF/MINE"), {"CODE"}), (QList<QStringList>{{"0001"}}));
    EXPECT_EQ(rows(QStringLiteral("TDBF/FOXUSER"), {"CODE"}), (QList<QStringList>{{"0001"}}));
    EXPECT_TRUE(rows(QStringLiteral("SDBF/EMPTIED"), {"CODE"}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(QStringLiteral("TDBF/ONLYOLD") + kTableFileExt)));
    // The backups hold the rows as they were.
    ASSERT_EQ(r.backups.size(), 2);
    auto b = Database::open(r.backups[0], false);
    Cursor c(b, b->tables().first(), QStringLiteral("b"));
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("NAME")).to_text().trimmed(), QStringLiteral("지워질 행"));
    // Progress of the first folder: KDBF has no tables; TDBF three, the first of them.
    EXPECT_TRUE(r.progress.contains(QStringLiteral("No2\n총 DATA개수  3중  1개 읽음")));
}

TEST_F(OlderInstallation, RefusesItsOwnFolderAndReadsNothingWithoutConsent)
{
    EXPECT_THROW(read_older_installation(program, program, [](const QString&) { return true; }), Error);
    EXPECT_THROW(read_older_installation(program, older + QStringLiteral("/없음"), {}), Error);
    const OlderReadResult r = read_older_installation(program, older, [](const QString&) { return false; });
    EXPECT_TRUE(r.read.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("TDBF/ALPHA"), {"CODE"}), (QList<QStringList>{{"9999"}}));
}

// An older table whose value does not fit, or whose text is no number, stops the read with
// the table, the field and the row named, and leaves the table it was read into as it was.
TEST_F(OlderInstallation, AValueThatDoesNotFitStopsTheReadAndLeavesTheTableWhole)
{
    table(QStringLiteral("TDBF/DONG"), {{"DOCUNO", 'C', 10, 0}, {"AL1", 'N', 5, 1}}, {{"2024010101", 1.5}});
    // The second row of each: a number too wide for N(5,1), and two texts that are no numbers.
    for (const char* bad : {"'AL1 N(9,1)'; rows=[('2024031501', 2.0), ('2024031502', 123456.8)]",
                            "'AL1 C(6)'; rows=[('2024031501', '2.0'), ('2024031502', '2,5')]",
                            "'AL1 C(6)'; rows=[('2024031501', '2.0'), ('2024031502', 'abc')]"}) {
        python(QStringLiteral("import dbf,sys\n"
                              "spec=%1\n"
                              "t=dbf.Table(sys.argv[1]+'/TDBF/DONG.DBF','DOCUNO C(10); '+spec)\n"
                              "t.open(dbf.READ_WRITE)\n"
                              "for r in rows: t.append(r)\n"
                              "t.close()\n")
                   .arg(QString::fromLatin1(bad)));
        try {
            read_older_installation(program, older, [](const QString&) { return true; });
            ADD_FAILURE() << bad << ": read";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("'DONG'"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("'AL1'"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("2번 레코드"))) << e.message().toStdString();
        }
        EXPECT_EQ(rows(QStringLiteral("TDBF/DONG"), {"DOCUNO", "AL1"}),
                  (QList<QStringList>{{"2024010101", "1.5"}}))
            << bad;
    }
}

// The screen on a running installation: Enter reads after the question and closes; every
// table of the program is let go first, so the shared tables can be emptied.
TEST(DataReadScreen, EnterReadsAndEscReadsNothing)
{
    QTemporaryDir tmp;
    auto scripted = std::make_unique<ScriptedMessages>();
    ScriptedMessages* msgs = scripted.get();
    auto previous = set_messages(std::move(scripted));
    register_screens();
    const QString program = install(tmp.path(), resources_folder());
    {
        auto db = Database::open(QDir(program).filePath(QStringLiteral("TDBF/ALPHA") + kTableFileExt), true);
        db->ensure(TableDef{QStringLiteral("ALPHA"), {{"CODE", 'C', 4, 0}}});
    }
    const QString older = QDir(tmp.path()).filePath(QStringLiteral("OLDQC"));
    QDir().mkpath(older + QStringLiteral("/TDBF"));
    QProcess p;
    p.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import dbf,sys\nt=dbf.Table(sys.argv[1]+'/TDBF/ALPHA.DBF','CODE C(4)');t.open(dbf.READ_WRITE)\n"
             "t.append(('0042',));t.close()\n"),
         older});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    auto shell = std::make_unique<Shell>(program);
    shell->start();
    msgs->shown.clear();

    auto* esc = new DataReadScreen;
    esc->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(esc->windowTitle(), QStringLiteral("데이터 읽음"));
    EXPECT_EQ(esc->SelDrive, QStringLiteral("C:\\OLDQC "));
    esc->show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(esc, &key);
    EXPECT_FALSE(esc->isVisible());
    delete esc;

    // No: the question comes first, and nothing is closed, neither another screen nor this
    // one nor a table.
    QPointer<QWidget> other = open_screen(QStringLiteral("NEWGR5"), Window::Modeless);
    ASSERT_NE(other.data(), nullptr);
    {
        DataReadScreen no;
        no.show();
        no.디렉토리->setText(older);
        msgs->push(Answer::No);
        emit no.디렉토리->returnPressed();
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("BACKUP")));
        EXPECT_TRUE(no.isVisible());
        ASSERT_FALSE(other.isNull());
        EXPECT_TRUE(other->isVisible());
        EXPECT_NE(shell->sdbf, nullptr);
        EXPECT_NE(shell->areas.area(area::GORAE), nullptr);
    }
    delete other.data();
    msgs->shown.clear();

    DataReadScreen screen;
    screen.show();
    screen.디렉토리->setText(older + QStringLiteral(" "));
    msgs->push(Answer::Yes);
    emit screen.디렉토리->returnPressed();
    EXPECT_FALSE(screen.isVisible());
    ASSERT_GE(msgs->shown.size(), 1);
    ASSERT_GE(msgs->shown.size(), 2);
    EXPECT_TRUE(msgs->shown[msgs->shown.size() - 2].text.contains(QStringLiteral("BACKUP")));  // asked first
    EXPECT_EQ(screen.SelDrive, older + QStringLiteral(" "));
    auto db = Database::open(QDir(program).filePath(QStringLiteral("TDBF/ALPHA") + kTableFileExt), false);
    Cursor c(db, QStringLiteral("ALPHA"), QStringLiteral("check"));
    c.go_top();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.get(QStringLiteral("CODE")).to_text().trimmed(), QStringLiteral("0042"));
    // The program goes on: the tables are open again and the user is told so.
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("다시 열었")));
    ASSERT_NE(shell->sdbf, nullptr);
    EXPECT_NE(shell->areas.area(area::GORAE), nullptr);
    EXPECT_NE(shell->areas.area(mix_area::MDESIGN), nullptr);
    // A document screen opened afterwards makes and stores a document.
    QPointer<QWidget> doc = open_screen(QStringLiteral("NEWGR5"), Window::Modeless);
    ASSERT_NE(doc.data(), nullptr);
    ASSERT_NE(doc->findChild<ActionBar*>(), nullptr);
    doc->findChild<ActionBar*>()->new_document();
    ASSERT_NE(shell->areas.area(1), nullptr);
    EXPECT_EQ(shell->areas.area(1)->count_visible(), 1);
    delete doc.data();
    shell.reset();
    set_messages(std::move(previous));
}

}  // namespace
}  // namespace kv::test
