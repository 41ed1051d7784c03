#include "framework/banner.h"

#include <QDir>
#include <QImage>

#include "container_fixture.h"

namespace kv::test {
namespace {

class BannerTest : public ContainerTest {
protected:
    QString logo_file() const { return QDir(tmp.path()).filePath(QStringLiteral("program/bmpico/zrt.gif")); }
    void put_logo(int width)
    {
        QDir(tmp.path()).mkpath(QStringLiteral("program/bmpico"));
        QImage picture(width, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(logo_file(), "PNG"));
    }
};

// The logo is looked for once, but one put in or changed later still shows on the next screen.
TEST_F(BannerTest, ShowsTheLogoAsTheInstallationHasItNow)
{
    HeaderBanner without;
    EXPECT_TRUE(without.Image1->pixmap().isNull());
    EXPECT_FALSE(without.Image1->text().isEmpty());  // the link is still there to click

    put_logo(40);
    HeaderBanner with;
    ASSERT_FALSE(with.Image1->pixmap().isNull());
    EXPECT_EQ(with.Image1->pixmap().size(), QSize(56, 28));
    EXPECT_TRUE(with.Image1->text().isEmpty());

    put_logo(80);
    HeaderBanner changed;
    EXPECT_EQ(changed.Image1->pixmap().size(), QSize(112, 28));

    ASSERT_TRUE(QFile::remove(logo_file()));
    HeaderBanner removed;
    EXPECT_TRUE(removed.Image1->pixmap().isNull());
}

}  // namespace
}  // namespace kv::test
