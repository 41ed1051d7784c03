#include "net/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/cp949.h"
#include "file_bytes.h"

namespace kv::test {
namespace {

TEST(IniFile, ReadsKeysOfASectionIgnoringCaseBlanksAndQuotes)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("SampleApp.ini"));
    write(p,
          "; settings\r\n[Other]\r\nVersion=9.99\r\n[main]\r\n  versionupdateurl = \"http://h/v.txt\" \r\n"
          "Version=1.25\r\n;Version=2\r\n");
    EXPECT_EQ(ini_read(p, QStringLiteral("Main"), QStringLiteral("VersionUpdateUrl")),
              QStringLiteral("http://h/v.txt"));
    EXPECT_EQ(ini_read(p, QStringLiteral("MAIN"), QStringLiteral("Version")), QStringLiteral("1.25"));
    EXPECT_EQ(ini_read(p, QStringLiteral("Main"), QStringLiteral("None"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(ini_read(dir.filePath(QStringLiteral("no.ini")), QStringLiteral("Main"),
                       QStringLiteral("Version"), QStringLiteral("0")),
              QStringLiteral("0"));
}

TEST(IniFile, WritingAKeyKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("SampleApp.ini"));
    write(p, "; 설정\r\n[Main]\r\nVersionUpdateUrl=http://h/v.txt\r\nVersion=1.00\r\n\r\n[Other]\r\nA=1\r\n");
    ASSERT_TRUE(ini_write(p, QStringLiteral("main"), QStringLiteral("version"), QStringLiteral("1.50")));
    ASSERT_TRUE(ini_write(p, QStringLiteral("Main"), QStringLiteral("LastVersionCheck"),
                          QStringLiteral("2024.03.07")));
    ASSERT_TRUE(ini_write(p, QStringLiteral("New"), QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_EQ(read(p),
              QByteArray("; 설정\r\n[Main]\r\nVersionUpdateUrl=http://h/v.txt\r\nversion=1.50\r\n"
                         "LastVersionCheck=2024.03.07\r\n\r\n[Other]\r\nA=1\r\n\r\n[New]\r\nK=v\r\n"));

    // A file that is not there yet.
    const QString q = dir.filePath(QStringLiteral("new.ini"));
    ASSERT_TRUE(ini_write(q, QStringLiteral("Main"), QStringLiteral("Version"), QStringLiteral("1.25")));
    EXPECT_EQ(read(q), QByteArray("[Main]\nVersion=1.25\n"));
    EXPECT_FALSE(ini_write(dir.filePath(QStringLiteral("no/such/dir.ini")), QStringLiteral("Main"),
                           QStringLiteral("Version"), QStringLiteral("1")));
}

TEST(IniFile, OlderFilesInTheWindowsCodePageAreRead)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("old.ini"));
    write(p, "[Main]\r\nName=" + to_cp949(QStringLiteral("레미콘")) + "\r\n");
    EXPECT_EQ(ini_read(p, QStringLiteral("Main"), QStringLiteral("Name")), QStringLiteral("레미콘"));
}

}  // namespace
}  // namespace kv::test
