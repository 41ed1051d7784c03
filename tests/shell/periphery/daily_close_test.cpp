// The start-up module's pieces that no menu reaches: SEO2, the error-list form, the choice
// box and the daily close, the zip procedures, the address screen and the drive settings.
#include "shell/periphery/daily_close.h"

#include <zip.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "periphery_fixture.h"
#include "shell/periphery/drive_screen.h"
#include "shell/periphery/get_url.h"
#include "shell/periphery/home_page.h"
#include "shell/periphery/network_drives.h"
#include "shell/periphery/periphery.h"
#include "shell/print/gul.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

class DailyClose : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(local_file()));
        make_shell().start();
        register_periphery();
    }
    void TearDown() override
    {
        set_choice_asker({});
        qunsetenv("KVQC_LOCAL_SETTINGS");
        PeripheryFixture::TearDown();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList entries(const QString& zip_file)
    {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip_file).constData(), ZIP_RDONLY, &err);
        QStringList r;
        if (!z) return r;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
            r << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        zip_discard(z);
        return r;
    }
};

TEST_F(DailyClose, Seo2AddsLineFeedsToTheExpression)
{
    shell->g.prtkssm = QStringLiteral("M.TEXT");
    SEO2(2);
    EXPECT_EQ(shell->g.prtkssm, QStringLiteral("M.TEXT+chr(10)+chr(10)"));
    SEO2(0);
    EXPECT_EQ(shell->g.prtkssm, QStringLiteral("M.TEXT+chr(10)+chr(10)"));
}

TEST_F(DailyClose, ChoiceBoxOptionsKeysAndEsc)
{
    const QString options = QStringLiteral("3,8,☞아니요☞  예  ☞재작업");
    EXPECT_EQ(yesno_options(options),
              (QStringList{QStringLiteral("☞아니요"), QStringLiteral("☞  예  "), QStringLiteral("☞재작업")}));
    EXPECT_TRUE(yesno_options(QStringLiteral("2,8,")).isEmpty());
    ChoiceBox box(QStringLiteral("  물음  "), options, 2);
    EXPECT_EQ(box.current(), 2);
    box.move(+1);
    box.move(+1);  // wraps to the first
    EXPECT_EQ(box.current(), 1);
    box.move(-1);
    EXPECT_EQ(box.current(), 3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    EXPECT_EQ(box.answer(), 3);
    ChoiceBox esc(QStringLiteral("물음"), options);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&esc, &key);
    EXPECT_EQ(esc.answer(), 0);
}

TEST_F(DailyClose, RedoReturnsYesArchivesAndNoEndsWithoutArchive)
{
    const QString archive = QDir(program()).filePath("qcdbf.zip");
    write(QDir(program()).filePath("GDBF/GR.db"), "gr");
    write(QDir(program()).filePath("KDBF/SKDBF/SK.db"), "sk");
    QString asked;
    set_choice_asker([&](const QString& q, const QString& o, int first) {
        asked = q + o + QString::number(first);
        return 3;
    });
    EXPECT_EQ(Finsh(*shell), 3);  // back to work, the tables open
    EXPECT_TRUE(asked.contains(QStringLiteral("오늘자료를 마감하시겠읍니까")));
    EXPECT_NE(shell->sdbf, nullptr);

    set_choice_asker([](const QString&, const QString&, int) { return 1; });
    EXPECT_EQ(Finsh(*shell), 1);
    EXPECT_EQ(shell->sdbf, nullptr);  // the run ends
    EXPECT_FALSE(QFile::exists(archive));

    shell->start();
    set_choice_asker([](const QString&, const QString&, int) { return 2; });
    EXPECT_EQ(Finsh(*shell), 2);
    EXPECT_EQ(shell->sdbf, nullptr);
    const QStringList in = entries(archive);
    EXPECT_TRUE(in.contains(QStringLiteral("GDBF/GR.db")));
    EXPECT_TRUE(in.contains(QStringLiteral("KDBF/SKDBF/SK.db")));
}

TEST_F(DailyClose, ZipProceduresPackAFolderAndRefuseEntriesOutsideTheTarget)
{
    const QString from = QDir(root()).filePath("pack");
    write(from + "/a.txt", "alpha");
    write(from + "/b.txt", "beta");
    write(from + "/sub/c.txt", "not packed");
    const QString zip_file = QDir(root()).filePath("p.zip");
    EXPECT_EQ(zipfiles(zip_file, from, QStringLiteral("비밀")), 2);
    EXPECT_EQ(entries(zip_file), (QStringList{"a.txt", "b.txt"}));
    const QString to = QDir(root()).filePath("unpacked");
    EXPECT_EQ(unzipfiles(zip_file, to, QStringLiteral("비밀")), 2);
    QFile a(to + "/a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "alpha");
    EXPECT_EQ(unzipfiles(QDir(root()).filePath("none.zip"), to), -1);

    // An entry that climbs out of the target folder: nothing is unpacked.
    const QString evil = QDir(root()).filePath("evil.zip");
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(evil).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    static const char ok_text[] = "fine", bad_text[] = "escaped";
    zip_file_add(z, "ok.txt", zip_source_buffer(z, ok_text, 4, 0), 0);
    zip_file_add(z, "../escaped.txt", zip_source_buffer(z, bad_text, 7, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    const QString target = QDir(root()).filePath("target");
    EXPECT_EQ(unzipfiles(evil, target), -1);
    EXPECT_FALSE(QFile::exists(root() + "/escaped.txt"));
    EXPECT_FALSE(QFile::exists(target + "/ok.txt"));
}

TEST_F(DailyClose, ErrorListFormEndsTheRun)
{
    ASSERT_TRUE(ScreenRegistry::has(QStringLiteral("errorchk")));
    ErrorCheckForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Command1"));
    f.show();
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(shell->sdbf, nullptr);
}

TEST_F(DailyClose, AddressScreenOpensTheHomePageAndATypedAddress)
{
    set_install("maker/home_page", "quarnel.co.kr");
    QList<QUrl> opened;
    UrlOpener previous = set_url_opener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    {
        GetUrlScreen g;
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Load URL to string"));
        EXPECT_EQ(g.주소->text(), QStringLiteral("quarnel.co.kr"));
        ASSERT_EQ(opened.size(), 1);
        g.주소->setText(QStringLiteral("kr.example.org"));
        g.주소->setModified(true);
        emit g.주소->editingFinished();
        ASSERT_EQ(opened.size(), 2);
        EXPECT_EQ(opened[1], QUrl(QStringLiteral("http://kr.example.org/")));
        g.show();
        g.종료->click();
        EXPECT_FALSE(g.isVisible());
        EXPECT_NE(shell->sdbf, nullptr);  // the program's tables stay open
    }
    set_url_opener(previous);
}

TEST_F(DailyClose, DriveSettingsGridKeepsPasswordsOutOfTheTable)
{
    DriveScreen d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Form1"));
    DriveModel* m = d.model();
    QStringList heads;
    for (int c = 0; c < m->columnCount(); ++c)
        heads << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(heads,
              (QStringList{"연결부서", "컴퓨터이름", "연결드라이브", "공유드라이브", "I D", "Password"}));
    const int before = m->rowCount();
    d.grid()->setCurrentIndex(m->index(before - 1, 0));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(d.grid(), &down);
    ASSERT_EQ(m->rowCount(), before + 1);
    const int r = before;
    EXPECT_TRUE(m->setData(m->index(r, 0), QStringLiteral("시험실"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 1), QStringLiteral("LABPC"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 3), QStringLiteral("DATA"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 5), QStringLiteral("s3cret"), Qt::EditRole));
    EXPECT_EQ(m->data(m->index(r, 5), Qt::DisplayRole).toString(), QStringLiteral("********"));
    // Stored at once, the password only in the local settings.
    Cursor c(shell->open_free_table(QStringLiteral("TDBF\\DRIVE")), QStringLiteral("DRIVE"),
             QStringLiteral("peek"));
    c.go_to(c.reccount());
    EXPECT_EQ(c.get(QStringLiteral("이름")).to_text().trimmed(), QStringLiteral("LABPC"));
    EXPECT_TRUE(c.get(QStringLiteral("PW")).to_text().trimmed().isEmpty());
    const QString key = c.get(QStringLiteral("PWKEY")).to_text().trimmed();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(settings().drive_password(key), QStringLiteral("s3cret"));
}

// A fresh machine has no local settings folder yet: storing a password makes it, for this
// user alone; the password stays with its row when the row's computer or share is renamed.
TEST_F(DailyClose, DrivePasswordsOnAFreshMachineAndAcrossARenamedRow)
{
    const QString fresh = local.filePath(QStringLiteral("home/.config/kvqc/local.ini"));
    qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(fresh));
    msgs->shown.clear();
    DriveScreen d;
    DriveModel* m = d.model();
    m->append_row();
    const int r = m->rowCount() - 1;
    EXPECT_TRUE(m->setData(m->index(r, 0), QStringLiteral("시험실"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 1), QStringLiteral("LABPC"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 2), QStringLiteral("K"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 3), QStringLiteral("DATA"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 5), QStringLiteral("s3cret"), Qt::EditRole));
    EXPECT_TRUE(msgs->shown.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(fresh));
    EXPECT_EQ(QFileInfo(fresh).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(QFileInfo(QFileInfo(fresh).absolutePath()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
              0);

    EXPECT_TRUE(m->setData(m->index(r, 1), QStringLiteral("LABPC2"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(r, 3), QStringLiteral("SHARED"), Qt::EditRole));
    EXPECT_EQ(m->data(m->index(r, 5), Qt::DisplayRole).toString(), QStringLiteral("********"));
    QList<ShareRequest> asked;
    const ShareConnector connector = [&asked](const ShareRequest& req, QString*) {
        asked << req;
        return QDir::tempPath();
    };
    PeripherySettings settings = PeripherySettings::load(program(), fresh);
    settings.drive_computer = QStringLiteral("LABPC2");
    shell->areas.select(30);
    (void)drive_연결(*shell, settings, connector);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].share, QStringLiteral("SHARED"));
    EXPECT_EQ(asked[0].password, QStringLiteral("s3cret"));
    qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(local_file()));
}

}  // namespace
}  // namespace kv::test
