#include "net/ftp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "net/loopback_server.h"

namespace kv::test {
namespace {

class Ftp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(served.path()).mkpath(QStringLiteral("품질사진")));
        QFile f(QDir(served.path()).filePath(QStringLiteral("품질사진/083 공시체 01.jpg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        photo = QByteArray(70000, '\xd8');
        photo[0] = '\xff';
        f.write(photo);
        f.close();
        ASSERT_TRUE(server.start_ftp(served.path(), QStringLiteral("lab"), QStringLiteral("s3cret")))
            << server.output().toStdString();
        port = QString::number(server.port());
    }

    QTemporaryDir served, local;
    LoopbackServer server;
    QString port;
    QByteArray photo;
};

TEST_F(Ftp, LogsInAndFetchesFilesWithKoreanAndBlankNames)
{
    FtpClient ftp;
    ASSERT_TRUE(ftp.open(QStringLiteral("lab"), QStringLiteral("s3cret"), QStringLiteral("127.0.0.1"), port))
        << ftp.last_error().toStdString();
    const QString target = local.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(ftp.get_file(QStringLiteral("품질사진/083 공시체 01.jpg"), target))
        << ftp.last_error().toStdString();
    EXPECT_EQ(read(target), photo);
    // The same connection serves a second request.
    EXPECT_TRUE(
        ftp.get_file(QStringLiteral("/품질사진/083 공시체 01.jpg"), local.filePath(QStringLiteral("b.jpg"))));
    ftp.close();
    EXPECT_FALSE(ftp.is_open());
    EXPECT_FALSE(ftp.get_file(QStringLiteral("품질사진/083 공시체 01.jpg"), target));
}

TEST_F(Ftp, AMissingFileLeavesNothingBehind)
{
    FtpClient ftp;
    ASSERT_TRUE(ftp.open(QStringLiteral("lab"), QStringLiteral("s3cret"), QStringLiteral("127.0.0.1"), port));
    const QString target = local.filePath(QStringLiteral("none.jpg"));
    EXPECT_FALSE(ftp.get_file(QStringLiteral("품질사진/none.jpg"), target));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(local.path()).entryList(QDir::Files).isEmpty());
    // The connection is still usable after a failed transfer.
    EXPECT_TRUE(ftp.get_file(QStringLiteral("품질사진/083 공시체 01.jpg"), target))
        << ftp.last_error().toStdString();
}

TEST_F(Ftp, AWrongPasswordOrNoServerFailsToOpenAndNeverShowsThePassword)
{
    FtpClient ftp;
    EXPECT_FALSE(
        ftp.open(QStringLiteral("lab"), QStringLiteral("wrong-pw-42"), QStringLiteral("127.0.0.1"), port));
    EXPECT_FALSE(ftp.is_open());
    EXPECT_FALSE(ftp.last_error().isEmpty());
    EXPECT_FALSE(ftp.last_error().contains(QStringLiteral("wrong-pw-42")));
    server.stop();
    EXPECT_FALSE(
        ftp.open(QStringLiteral("lab"), QStringLiteral("s3cret"), QStringLiteral("127.0.0.1"), port));
    EXPECT_FALSE(ftp.open(QStringLiteral("lab"), QStringLiteral("s3cret"), QString(), QStringLiteral("21")));
    EXPECT_FALSE(ftp.open(QStringLiteral("lab"), QStringLiteral("s3cret"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("x")));
}

}  // namespace
}  // namespace kv::test
