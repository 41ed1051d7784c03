#include "shell/periphery/home_page.h"

#include "periphery_fixture.h"
#include "shell/menu_table.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

class HomePage : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        previous = set_url_opener([this](const QUrl& url) {
            // The reminder has been shown by the time the browser is asked.
            opened.append({url.toString(), int(msgs->shown.size())});
            return true;
        });
    }
    void TearDown() override
    {
        set_url_opener(previous);
        PeripheryFixture::TearDown();
    }
    UrlOpener previous;
    QList<QPair<QString, int>> opened;
};

TEST(HomePageAddress, KrAddressesGetNoWww)
{
    EXPECT_EQ(home_page_address(QStringLiteral("  remicon.co.kr ")),
              QStringLiteral("http://www.remicon.co.kr/"));
    EXPECT_EQ(home_page_address(QStringLiteral("kr.remicon.com")), QStringLiteral("http://kr.remicon.com/"));
    EXPECT_EQ(home_page_address(QStringLiteral(" kremicon.net")), QStringLiteral("http://kremicon.net/"));
    EXPECT_EQ(home_page_address(QStringLiteral("KR.remicon.com")),
              QStringLiteral("http://www.KR.remicon.com/"));
}

TEST_F(HomePage, TheReminderComesOnceBeforeTheBrowser)
{
    intnet(QStringLiteral(" remicon.co.kr "), QStringLiteral("lab083"));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("lab083")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, QStringLiteral("http://www.remicon.co.kr/"));
    EXPECT_EQ(opened[0].second, 1);
    intnet(QStringLiteral("kr.remicon.com"), QStringLiteral("lab083"));
    EXPECT_EQ(msgs->shown.size(), 2);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(HomePage, TheToolbarsButtonUsesTheInstallationsAddressAndID)
{
    set_install(QStringLiteral("maker/home_page"), QStringLiteral("remicon.co.kr"));
    set_install(QStringLiteral("maker/home_page_id"), QStringLiteral("plant7"));
    make_shell();
    register_periphery();
    ASSERT_TRUE(ScreenRegistry::has(kHomePage));
    EXPECT_EQ(open_screen(kHomePage, Window::Modeless), nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, QStringLiteral("http://www.remicon.co.kr/"));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("plant7")));
    for (const char* name : {"mci_play", "관련규격1", "관련규격"})
        EXPECT_TRUE(ScreenRegistry::has(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace kv::test
