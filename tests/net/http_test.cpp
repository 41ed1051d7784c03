#include "net/http.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "net/loopback_server.h"

namespace kv::test {
namespace {

TEST(Http, GetsAFileAndReportsMissingOnes)
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("version.txt")), "1.25\n");
    LoopbackServer server;
    ASSERT_TRUE(server.start_http(dir.path())) << server.output().toStdString();

    const HttpReply ok = http_get(QUrl(server.http_url(QStringLiteral("version.txt"))));
    EXPECT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, QByteArray("1.25\n"));

    const HttpReply missing = http_get(QUrl(server.http_url(QStringLiteral("none.txt"))));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.body.isEmpty());
}

TEST(Http, DownloadReplacesTheFileOnlyWhenItArrivedWhole)
{
    QTemporaryDir dir;
    QByteArray big(300 * 1024, 'x');
    for (int i = 0; i < big.size(); i += 97) big[i] = char('a' + i % 26);
    write(dir.filePath(QStringLiteral("update.bin")), big);
    LoopbackServer server;
    ASSERT_TRUE(server.start_http(dir.path()));

    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("qrv1.exe"));
    write(target, "old");
    HttpReply r = http_download(QUrl(server.http_url(QStringLiteral("update.bin"))), target);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(read(target), big);

    write(target, "old");
    r = http_download(QUrl(server.http_url(QStringLiteral("none.bin"))), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(read(target), QByteArray("old"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("qrv1.exe")});
}

TEST(Http, NoServerOrNoAddressIsAFailureNotAHang)
{
    LoopbackServer server;
    QTemporaryDir dir;
    ASSERT_TRUE(server.start_http(dir.path()));
    const QString url = server.http_url(QStringLiteral("x"));
    server.stop();
    EXPECT_FALSE(http_get(QUrl(url), 3000).ok);
    EXPECT_FALSE(http_get(QUrl(), 3000).ok);
    EXPECT_FALSE(http_get(QUrl(QStringLiteral("file:///etc/passwd")), 3000).ok);
}

}  // namespace
}  // namespace kv::test
