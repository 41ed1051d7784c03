/*
 * Runs the update check against a web server on the same machine, an ini file in the program
 * folder and a small script that records its arguments. SetUp serves version 1.5 while the ini
 * says 1.00, so a check finds an update unless the test changes one side. The download is accepted
 * by its SHA-256 digest, which trust() puts into the local settings; context() picks those up, so
 * trust() has to come before it. Outcomes are read from the boxes in msgs, the ini keys, the
 * downloaded file and the script's output.
 */
#include "shell/periphery/update_check.h"

#include <QCryptographicHash>
#include <QDate>
#include <QThread>

#include "base/cp949.h"
#include "net/ini_file.h"
#include "net/loopback_server.h"
#include "periphery_fixture.h"

namespace kv::test {
namespace {

class UpdateCheck : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        ASSERT_TRUE(served.isValid());
        write_file(served.filePath(QStringLiteral("version.txt")), "1.5\n");
        write_file(served.filePath(QStringLiteral("qrv1.exe")), update_bytes);
        ASSERT_TRUE(server.start_http(served.path())) << server.output().toStdString();
        ini = QDir(program()).filePath(QStringLiteral("SampleApp.ini"));
        write_file(ini, "[Main]\r\nVersionUpdateUrl=" +
                            server.http_url(QStringLiteral("version.txt")).toUtf8() + "\r\nVersion=1.00\r\n");
        // The script the installation trusts: it writes its arguments, one a line.
        script = local.filePath(QStringLiteral("install-update.sh"));
        write_file(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                               local.filePath(QStringLiteral("args.out")).toUtf8() + "\"\n");
        QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set_local(QStringLiteral("update/script"), script);
        trust(update_bytes);
    }
    // Replaces the accepted digest, as lower-case hex. Given other bytes than the served ones, it
    // makes the download fail the comparison.
    void trust(const QByteArray& bytes)
    {
        set_local(QStringLiteral("update/sha256"),
                  QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    // The fixed day makes the expected LastVersionCheck 2024.03.07 whenever the tests run. The
    // executable's path is only looked for again among the script's arguments.
    UpdateContext context() const
    {
        UpdateContext c;
        c.program_folder = program();
        c.settings = settings();
        c.today = QDate(2024, 3, 7);
        c.executable = QStringLiteral("/opt/kvqc/bin/kvqc");
        c.check_timeout_ms = 5000;
        c.download_timeout_ms = 10000;
        return c;
    }
    QString key(const QString& k) const { return ini_read(ini, QStringLiteral("Main"), k); }
    // The script's arguments once it ran; empty when it did not run within a second.
    QStringList script_arguments()
    {
        const QString out = local.filePath(QStringLiteral("args.out"));
        // 100 rounds of 10 ms make the second, and a test that expects no run waits it out in
        // full. Otherwise the loop stops at the first bytes, and the extra 20 ms let the remaining
        // lines arrive.
        for (int i = 0; i < 100 && read(out).isEmpty(); ++i) QThread::msleep(10);
        QThread::msleep(20);
        const QString text = QString::fromUtf8(read(out));
        // Splitting an empty text would give a list with one empty string, and the isEmpty()
        // checks would fail.
        return text.isEmpty() ? QStringList() : text.trimmed().split(QLatin1Char('\n'));
    }
    QString downloaded() const { return QDir(program()).filePath(QStringLiteral("qrv1.exe")); }

    QTemporaryDir served;
    LoopbackServer server;
    QString ini, script;
    QByteArray update_bytes = "#!/bin/sh\necho 1.50\n";
};

TEST_F(UpdateCheck, ANewVersionIsAnnouncedDownloadedVerifiedAndHandedToTheScript)
{
    write_file(served.filePath(QStringLiteral("update.dat")), "1.50: 배합표 인쇄 개선");
    // sampleappmain() goes on to the message file after the check; checkfornewversion() is the
    // check alone.
    sampleappmain(context());

    EXPECT_EQ(key(QStringLiteral("LastVersionCheck")), QStringLiteral("2024.03.07"));
    EXPECT_EQ(key(QStringLiteral("Version")), QStringLiteral("1.50"));
    EXPECT_EQ(key(QStringLiteral("VersionUpdateUrl")), server.http_url(QStringLiteral("version.txt")));
    // The verified update's message is shown once, then the file is gone: the end of the
    // check finds nothing to show again.
    ASSERT_EQ(msgs->shown.size(), 2) << texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("프로그램 업데이트 버젼이 있읍니다!!"));
    EXPECT_EQ(msgs->shown[1].text, QStringLiteral("1.50: 배합표 인쇄 개선"));
    EXPECT_FALSE(QFileInfo::exists(update_dat(program())));

    EXPECT_EQ(read(downloaded()), update_bytes);
    EXPECT_EQ(script_arguments(), (QStringList{downloaded(), QStringLiteral("/opt/kvqc/bin/kvqc"),
                                               QStringLiteral("/auto"), program(), QStringLiteral("QRV1")}));
}

TEST_F(UpdateCheck, TheSameVersionIsNotOfferedAgain)
{
    // 1.50 here and 1.5 on the server are different texts but the same number, so nothing is
    // offered. The old date shows that the day is recorded even then.
    write_file(ini, "[Main]\r\nVersionUpdateUrl=" + server.http_url(QStringLiteral("version.txt")).toUtf8() +
                        "\r\nVersion=1.50\r\nLastVersionCheck=2020.01.01\r\n");
    sampleappmain(context());
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(downloaded()));
    EXPECT_EQ(key(QStringLiteral("LastVersionCheck")), QStringLiteral("2024.03.07"));
    EXPECT_TRUE(script_arguments().isEmpty());
}

TEST_F(UpdateCheck, AnUpdateWhoseDigestIsNotTrustedIsNeverRun)
{
    trust("something else");
    checkfornewversion(context());
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_EQ(msgs->shown[1].kind, BoxKind::Warning);
    EXPECT_TRUE(msgs->shown[1].text.contains(QStringLiteral("SHA-256")));
    EXPECT_FALSE(QFileInfo::exists(downloaded()));
    EXPECT_TRUE(script_arguments().isEmpty());
    // Offered once: the next start says nothing.
    EXPECT_EQ(key(QStringLiteral("Version")), QStringLiteral("1.50"));
    msgs->shown.clear();
    checkfornewversion(context());
    EXPECT_TRUE(msgs->shown.isEmpty());
}

TEST_F(UpdateCheck, TheMessageOfARejectedUpdateIsDeletedUnshown)
{
    write_file(served.filePath(QStringLiteral("update.dat")), "지금 이 주소에서 받으십시오");
    trust("something else");
    // A message file left behind would be shown at the end of sampleappmain(), so running the
    // check alone would not prove enough here.
    sampleappmain(context());
    ASSERT_EQ(msgs->shown.size(), 2) << texts().join(QLatin1Char('|')).toStdString();
    for (const QString& t : texts()) EXPECT_FALSE(t.contains(QStringLiteral("주소에서"))) << t.toStdString();
    EXPECT_TRUE(msgs->shown[1].text.contains(QStringLiteral("SHA-256")));
    EXPECT_FALSE(QFileInfo::exists(update_dat(program())));
}

TEST_F(UpdateCheck, DigestsKeptInsideTheProgramFolderAreNotTrusted)
{
    // Whoever may write the program folder could put a matching digest beside his file.
    const QString inside = QDir(program()).filePath(QStringLiteral("local.ini"));
    // The copy holds the right digest and script, so its place inside the program folder is the
    // only reason to ignore them.
    QFile::copy(local_file(), inside);
    UpdateContext c = context();
    c.settings = PeripherySettings::load(program(), inside);
    EXPECT_FALSE(c.settings.local_file_trusted);
    EXPECT_TRUE(c.settings.update_sha256.isEmpty());
    checkfornewversion(c);
    EXPECT_TRUE(script_arguments().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(downloaded()));
}

TEST_F(UpdateCheck, ADownloadThatFailsIsReportedAndNotOfferedAgain)
{
    // The second line names the file to fetch in place of qrv1.exe. The server has no such file,
    // so the announcement is followed by a warning.
    write_file(served.filePath(QStringLiteral("version.txt")), "2.05\nmissing/qrv1.exe\n");
    checkfornewversion(context());
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_EQ(msgs->shown[1].title, QStringLiteral("Download Error"));
    EXPECT_EQ(msgs->shown[1].kind, BoxKind::Warning);
    EXPECT_TRUE(msgs->shown[1].text.contains(QStringLiteral("missing/qrv1.exe")));
    EXPECT_EQ(key(QStringLiteral("Version")), QStringLiteral("2.05"));
    msgs->shown.clear();
    checkfornewversion(context());
    EXPECT_TRUE(msgs->shown.isEmpty());
}

TEST_F(UpdateCheck, NoVersionInformationEndsTheCheckSilently)
{
    for (const QByteArray& url : {server.http_url(QStringLiteral("none.txt")).toUtf8(), QByteArray()}) {
        // Written afresh for each address, so the date found afterwards comes from this round's
        // check: first a file the server lacks, then an empty address.
        write_file(ini, "[Main]\r\nVersionUpdateUrl=" + url + "\r\nVersion=1.00\r\n");
        checkfornewversion(context());
        EXPECT_TRUE(msgs->shown.isEmpty());
        EXPECT_EQ(key(QStringLiteral("Version")), QStringLiteral("1.00"));
        EXPECT_EQ(key(QStringLiteral("LastVersionCheck")), QStringLiteral("2024.03.07"));
    }
    // Without a settings file the check makes one with the date alone.
    QFile::remove(ini);
    checkfornewversion(context());
    EXPECT_EQ(read(ini), QByteArray("[Main]\nLastVersionCheck=2024.03.07\n"));
}

TEST_F(UpdateCheck, TheMessageFileIsShownWhenNotEmptyAndAlwaysDeleted)
{
    // With no address the check shows no box, so the counts below concern the message file alone.
    write_file(ini, "[Main]\r\nVersionUpdateUrl=\r\n");
    write_file(update_dat(program()), "");
    sampleappmain(context());
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(update_dat(program())));

    // CP949 here, UTF-8 in the served messages above: both are read correctly. This text comes out
    // with a carriage return at its end, which the verified update's message does not have.
    write_file(QDir(program()).filePath(QStringLiteral("update.dat")), to_cp949(QStringLiteral("점검 안내")));
    sampleappmain(context());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("점검 안내\r"));
    EXPECT_FALSE(QFileInfo::exists(update_dat(program())));
}

TEST(UpdateVersion, IsWrittenWithTwoDecimals)
{
    EXPECT_EQ(version_text(1.5), QStringLiteral("1.50"));
    EXPECT_EQ(version_text(1.25), QStringLiteral("1.25"));
    EXPECT_EQ(version_text(12), QStringLiteral("12.00"));
    // The double nearest to 1.005 lies slightly below it, so plain rounding to two decimals would
    // give 1.00; the expected 1.01 follows the decimal value instead.
    EXPECT_EQ(version_text(1.005), QStringLiteral("1.01"));
}

}  // namespace
}  // namespace kv::test
