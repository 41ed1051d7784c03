#include "shell/periphery/photo_download.h"

#include <QImage>

#include "net/loopback_server.h"
#include "periphery_fixture.h"

namespace kv::test {
namespace {

class Photos : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        ASSERT_TRUE(served.isValid());
        ASSERT_TRUE(QDir(served.path()).mkpath(QStringLiteral("품질사진")));
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(120, 130, 140));
        ASSERT_TRUE(img.save(QDir(served.path()).filePath(QStringLiteral("품질사진/083-240307-01.jpg"))));
        photo = read(QDir(served.path()).filePath(QStringLiteral("품질사진/083-240307-01.jpg")));
        ASSERT_TRUE(
            server.start_ftp(served.path(), QStringLiteral("quality"), QStringLiteral("ftp-Secret-9")))
            << server.output().toStdString();
        set_install(QStringLiteral("ftp/host"), QStringLiteral("127.0.0.1"));
        set_install(QStringLiteral("ftp/user"), QStringLiteral("quality"));
        set_install(QStringLiteral("ftp/port"), QString::number(server.port()));
        set_local(QStringLiteral("ftp/password"), QStringLiteral("ftp-Secret-9"));
        screen.set_msg = [this](const QString& t) { msg = t; };
        screen.show_picture = [this](const QString& p) { pictures.append(p); };
    }
    int sessions() { return int(server.output().count(QStringLiteral("FTP session opened"))); }
    bool fetch(const QString& name)
    {
        return ftp_file(name, screen, program(), settings(), QStringLiteral("083"));
    }
    QString img(const QString& name) const { return QDir(program()).filePath(QStringLiteral("img/") + name); }

    QTemporaryDir served;
    LoopbackServer server;
    QByteArray photo;
    PhotoScreen screen;
    QString msg = QStringLiteral("조회");
    QStringList pictures;
};

TEST_F(Photos, APhotoWithTheCompanyCodeIsFetchedAndShown)
{
    EXPECT_TRUE(fetch(QStringLiteral(" 083-240307-01.jpg ")));
    EXPECT_EQ(msg, QStringLiteral("사진 다운로드 완료"));
    EXPECT_EQ(pictures, QStringList{img(QStringLiteral("083-240307-01.jpg"))});
    EXPECT_EQ(read(img(QStringLiteral("083-240307-01.jpg"))), photo);
}

TEST_F(Photos, APhotoMissingOnTheServerSaysSoAndLeavesNoFile)
{
    EXPECT_FALSE(fetch(QStringLiteral("083-240307-02.jpg")));
    EXPECT_EQ(msg, QStringLiteral("사진 다운로드 미완료"));
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(img(QStringLiteral("083-240307-02.jpg"))));
}

TEST_F(Photos, WithoutTheCompanyCodeNoConnectionIsMade)
{
    const int before = sessions();
    EXPECT_FALSE(fetch(QStringLiteral("084-240307-01.jpg")));
    EXPECT_EQ(sessions(), before);
    EXPECT_EQ(msg, QStringLiteral("조회"));
    EXPECT_TRUE(pictures.isEmpty());
}

TEST_F(Photos, AFailedLoginShowsNothing)
{
    set_local(QStringLiteral("ftp/password"), QStringLiteral("wrong"));
    EXPECT_FALSE(fetch(QStringLiteral("083-240307-01.jpg")));
    EXPECT_EQ(msg, QStringLiteral("조회"));
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_FALSE(server.output().contains(QStringLiteral("ftp-Secret-9")));
}

TEST_F(Photos, NamesFromPeerDataMustBePlainFileNames)
{
    // Names another PC's remark could carry: folders, a drive, FTP commands.
    QDir(served.path()).mkpath(QStringLiteral("etc"));
    write_file(QDir(served.path()).filePath(QStringLiteral("etc/083.jpg")), "x");
    const int before = sessions();
    for (const char* bad : {"../083.jpg", "../../083.jpg", "a/083.jpg", "..\\083.jpg", "C:083.jpg",
                            "083\r\nDELE x.jpg", "083\t.jpg", "083\x7f.jpg", "..", ""}) {
        EXPECT_FALSE(plain_file_name(QString::fromUtf8(bad))) << bad;
        EXPECT_FALSE(fetch(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_EQ(sessions(), before);
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(program()).filePath(QStringLiteral("083.jpg"))));
    for (const char* good : {"083-240307-01.jpg", "공시체 083 (1).jpg", "083..jpg"})
        EXPECT_TRUE(plain_file_name(QString::fromUtf8(good))) << good;
}

TEST_F(Photos, TheRegisterShowsALocalCopyWithoutConnecting)
{
    show_quality_photo(QStringLiteral("083-240307-01   "), screen, program(), settings(),
                       QStringLiteral("083"));
    EXPECT_EQ(msg, QStringLiteral("사진 다운로드 완료"));
    EXPECT_EQ(pictures, (QStringList{QString(), img(QStringLiteral("083-240307-01.jpg"))}));
    const int before = sessions();
    pictures.clear();
    msg = QStringLiteral("조회");
    show_quality_photo(QStringLiteral("083-240307-01"), screen, program(), settings(), QStringLiteral("083"));
    EXPECT_EQ(pictures, (QStringList{QString(), img(QStringLiteral("083-240307-01.jpg"))}));
    EXPECT_EQ(msg, QStringLiteral("조회"));
    EXPECT_EQ(sessions(), before);
}

}  // namespace
}  // namespace kv::test
