#include "net/update_package.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "file_bytes.h"
#include "net/loopback_server.h"

namespace kv::test {
namespace {

TEST(UpdatePackage, VersionText)
{
    struct Case {
        const char* text;
        double version;
    };
    for (const Case& c :
         {Case{"1.25\n", 1.25}, Case{"\n  1.5  \r\nqrv1.exe\n", 1.5}, Case{"2", 2.0}, Case{"", 0},
          Case{"abc", 0}, Case{"-1.0", 0}, Case{"0", 0}, Case{"1.2.3", 0}, Case{"<html>", 0}})
        EXPECT_DOUBLE_EQ(parse_version_text(QString::fromUtf8(c.text)), c.version) << c.text;
    QUrl address;
    parse_version_text(QStringLiteral("1.3\nfiles/new.bin\n"), &address,
                       QUrl(QStringLiteral("http://h:8/u/v.txt")));
    EXPECT_EQ(address, QUrl(QStringLiteral("http://h:8/u/files/new.bin")));
}

TEST(UpdatePackage, OffersDownloadsAndBringsTheMessageFile)
{
    QTemporaryDir served;
    write(served.filePath(QStringLiteral("version.txt")), "1.5\n");
    write(served.filePath(QStringLiteral("qrv1.exe")), "#!/bin/sh\necho new\n");
    write(served.filePath(QStringLiteral("update.dat")), "새 기능");
    LoopbackServer server;
    ASSERT_TRUE(server.start_http(served.path()));

    Updater u(server.http_url(QStringLiteral("version.txt")), QStringLiteral("N"),
              QStringLiteral("qrv1.exe"));
    EXPECT_DOUBLE_EQ(u.offered_version(), 1.5);
    QTemporaryDir program;
    ASSERT_TRUE(u.download(program.path())) << u.error_message().toStdString();
    EXPECT_EQ(u.downloaded_file(), QDir(program.path()).filePath(QStringLiteral("qrv1.exe")));
    EXPECT_EQ(read(u.downloaded_file()), QByteArray("#!/bin/sh\necho new\n"));
    EXPECT_EQ(read(QDir(program.path()).filePath(QStringLiteral("update.dat"))), QByteArray("새 기능"));

    // No version file, another version type, no address: nothing on offer.
    EXPECT_DOUBLE_EQ(
        Updater(server.http_url(QStringLiteral("none.txt")), QStringLiteral("N"), QStringLiteral("q"))
            .offered_version(),
        0);
    EXPECT_DOUBLE_EQ(
        Updater(server.http_url(QStringLiteral("version.txt")), QStringLiteral("S"), QStringLiteral("q"))
            .offered_version(),
        0);
    EXPECT_DOUBLE_EQ(Updater(QString(), QStringLiteral("N"), QStringLiteral("q")).offered_version(), 0);
}

TEST(UpdatePackage, AFailedDownloadSaysWhy)
{
    QTemporaryDir served;
    write(served.filePath(QStringLiteral("version.txt")), "1.5\nmissing.exe\n");
    LoopbackServer server;
    ASSERT_TRUE(server.start_http(served.path()));
    Updater u(server.http_url(QStringLiteral("version.txt")), QStringLiteral("N"),
              QStringLiteral("qrv1.exe"));
    EXPECT_DOUBLE_EQ(u.offered_version(), 1.5);
    QTemporaryDir program;
    EXPECT_FALSE(u.download(program.path()));
    EXPECT_TRUE(u.error_message().contains(QStringLiteral("missing.exe")));
    EXPECT_TRUE(QDir(program.path()).entryList(QDir::Files).isEmpty());
}

TEST(UpdatePackage, DigestAndDetachedStart)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("u.bin"));
    write(f, "abc");
    const QString abc = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256_of_file(f), abc);
    EXPECT_TRUE(digest_trusted(f, {QStringLiteral("0000"), abc.toUpper()}));
    EXPECT_TRUE(digest_trusted(
        f, {QStringLiteral(" ba7816bf 8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad ")}));
    EXPECT_FALSE(digest_trusted(f, {}));
    EXPECT_FALSE(digest_trusted(f, {abc.left(63) + QLatin1Char('0')}));
    EXPECT_FALSE(digest_trusted(dir.filePath(QStringLiteral("none")), {abc}));

    // Arguments reach the program as they are, blanks and shell characters included.
    const QString script = dir.filePath(QStringLiteral("args.sh"));
    write(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PWD/args.out\"\n");
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString error;
    ASSERT_TRUE(start_detached(script, {QStringLiteral("a b"), QStringLiteral("$(touch x); rm -rf y")},
                               dir.path(), &error))
        << error.toStdString();
    const QString out = dir.filePath(QStringLiteral("args.out"));
    for (int i = 0; i < 200 && read(out).isEmpty(); ++i) QThread::msleep(10);
    QThread::msleep(20);
    EXPECT_EQ(read(out), QByteArray("a b\n$(touch x); rm -rf y\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(start_detached(dir.filePath(QStringLiteral("none.sh")), {}, dir.path(), &error));
    EXPECT_FALSE(start_detached(f, {}, dir.path(), &error));  // not executable
}

}  // namespace
}  // namespace kv::test
