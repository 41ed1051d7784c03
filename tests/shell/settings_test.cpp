/*
 * Checks how the drive letter in config.qrv and the marker test.txt choose the shared data folder,
 * and how the installation settings are stored. The first test makes one installation and runs a
 * table of cases over it, with new files and a new shell for each case. The other two work in
 * their own temporary folder without a shell, calling the read, load and save functions directly.
 */
#include "shell/settings.h"

#include <QFileInfo>
#include <QSettings>

#include "shell_fixture.h"

namespace kv::test {
namespace {

// The settings file as older installations hold it: 40 bytes, the drive at byte 37.
QByteArray config_with(char drive, int size = 40)
{
    QByteArray b(size, ' ');
    // Byte 37 counted from 1 is index 36. A 36-byte file has no such byte, so the drive argument
    // is then ignored.
    if (size >= 37) b[36] = drive;
    return b;
}

using SettingsFile = ShellFixture;

TEST_F(SettingsFile, DriveAndMarkerGiveTheSharedDataFolder)
{
    make_installation();
    // The file server's share is mounted here, drive G lies there.
    const QString share = QDir(root()).filePath(QStringLiteral("server_data_share"));
    const QString drive_g = QDir(root()).filePath(QStringLiteral("drive_g"));
    {
        // The inner block destroys the QSettings, which writes its pending changes to disk before
        // a shell reads the file.
        QSettings ini(settings_file(program()), QSettings::IniFormat);
        ini.setValue(QStringLiteral("server/address"), QStringLiteral("192.168.0.10"));
        ini.setValue(QStringLiteral("server/share_folder"), share);
        ini.setValue(QStringLiteral("drives/G"), drive_g);
    }
    struct Case {
        const char* what;
        bool has_file;
        QByteArray bytes;
        bool test_txt;
        // sha_d is the path as the program's own text states it; local is the folder on this
        // machine that it must lead to.
        const char* sha_d;
        QString local;
        bool missing_message;
    };
    const QString beside = QDir(root()).filePath(QStringLiteral("sever_data"));
    const QString on_server = share + QStringLiteral("/sever_data");
    // A capital C gives the folder beside the program, with or without the marker. Another letter
    // gives the drive's root with the marker and the server without it: G with test.txt gives
    // drive_g, D without it gives on_server. The letter's case counts, so c goes to the server. A
    // missing or blank letter acts as G.
    const Case cases[] = {
        {"C without marker", true, config_with('C'), false, "..\\sever_data", beside, false},
        {"C with marker", true, config_with('C'), true, "..\\sever_data", beside, false},
        {"lower-case c: the server", true, config_with('c'), false, "\\\\192.168.0.10\\data\\sever_data",
         on_server, false},
        {"D without marker: the server", true, config_with('D'), false, "\\\\192.168.0.10\\data\\sever_data",
         on_server, false},
        {"G with marker: the drive itself", true, config_with('G'), true, "G:", drive_g, false},
        {"36 bytes: G, the server", true, config_with('C', 36), false, "\\\\192.168.0.10\\data\\sever_data",
         on_server, false},
        {"blank at 37: G, the server", true, config_with(' '), false, "\\\\192.168.0.10\\data\\sever_data",
         on_server, false},
        {"empty file", true, QByteArray(), false, "\\\\192.168.0.10\\data\\sever_data", on_server, false},
        {"no file, marker: root of G", false, {}, true, "G:", drive_g, true},
        {"no file, no marker: message, server",
         false,
         {},
         false,
         "\\\\192.168.0.10\\data\\sever_data",
         on_server,
         true},
    };
    QDir().mkpath(drive_g);
    QDir().mkpath(on_server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString config = QDir(program()).filePath(QStringLiteral("config.qrv"));
        const QString marker = QDir(program()).filePath(QStringLiteral("test.txt"));
        // Files of the previous case must go first, or the cases without a file or marker would
        // still find them.
        QFile::remove(config);
        QFile::remove(marker);
        // An empty array still creates a file of zero length. That case expects no message, unlike
        // a file that is absent.
        if (c.has_file) write_file(config, c.bytes);
        if (c.test_txt) write_file(marker, "");
        msgs->shown.clear();
        Shell& s = make_shell();
        s.com_ini();
        s.resolve_data_folder();
        EXPECT_EQ(s.g.sha_d, QString::fromUtf8(c.sha_d));
        EXPECT_EQ(s.data_folder(), c.local);
        // ASSERT leaves the test on a wrong count, so shown[0] below is never read from an empty
        // list.
        ASSERT_EQ(msgs->shown.size(), c.missing_message ? 1 : 0);
        if (c.missing_message) {
            EXPECT_EQ(msgs->shown[0].text, QStringLiteral(" 환경 화일 열기 실패 "));
            EXPECT_FALSE(msgs->shown[0].yes_no);
        }
        // make_shell() builds the new shell before its assignment drops the old one, so without
        // this reset two shells would exist at once on the same folder.
        shell.reset();
    }
}

TEST(ConfigQrv, ReadsOnlyTheDriveAtByte37)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("config.qrv"));
    QByteArray full = "1231A   1096001 0  2096001 0 01ABCD D01 ";  // every field filled
    ASSERT_EQ(full.size(), 40);
    {
        // The block closes the file, so the bytes are on disk before read_config_qrv opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(full);
    }
    EXPECT_EQ(read_config_qrv(path).drive, QStringLiteral("D:"));
    EXPECT_TRUE(read_config_qrv(path).opened);
    // A missing file is reported through opened, yet the drive is still filled in with the
    // fallback G:.
    const ComIni missing = read_config_qrv(tmp.filePath(QStringLiteral("none.qrv")));
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.drive, QStringLiteral("G:"));
    EXPECT_EQ(make_config_qrv(QLatin1Char('C')).size(), 40);
    EXPECT_EQ(make_config_qrv(QLatin1Char('C')).at(36), 'C');
}

TEST(InstallSettingsFile, DefaultsWithoutFileAndRoundTrip)
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const InstallSettings d = InstallSettings::load(program);
    // Without a stored setting, drive C is the parent of the program folder: for tmp/program it is
    // tmp.
    EXPECT_EQ(d.drives.value(QLatin1Char('C')), QDir::cleanPath(tmp.path()));
    EXPECT_EQ(d.lock_retries, 1000);
    EXPECT_FALSE(d.firm_spaced.isEmpty());
    EXPECT_EQ(d.shipping_database, QStringLiteral("vask출하"));

    // Starting from the loaded defaults keeps drive C in the map, so the comparison of drives
    // after loading covers a default entry as well as the added K.
    InstallSettings s = d;
    s.firm_spaced = QStringLiteral("한 국 레 미 콘 (주)");
    s.plant_telephone = QStringLiteral("(031) 123-4567");
    s.drives.insert(QLatin1Char('K'), tmp.filePath(QStringLiteral("k")));
    s.lock_retries = 5;
    s.save(program);
    const InstallSettings r = InstallSettings::load(program);
    EXPECT_EQ(r.firm_spaced, s.firm_spaced);
    EXPECT_EQ(r.plant_telephone, s.plant_telephone);
    EXPECT_EQ(r.drives, s.drives);
    EXPECT_EQ(r.lock_retries, 5);
    // Drive folders are kept relative to the program folder, so an installation can move.
    QSettings ini(settings_file(program), QSettings::IniFormat);
    // The stored text is relative, while load() gives back full paths equal to those saved. C is
    // the program folder's parent, hence two dots.
    EXPECT_EQ(ini.value(QStringLiteral("drives/C")).toString(), QStringLiteral(".."));
}

}  // namespace
}  // namespace kv::test
