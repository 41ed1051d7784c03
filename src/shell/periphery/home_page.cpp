/*
 * Turns a short address into a full one and hands it to a replaceable opener after showing the
 * login ID. The opener is a single process-wide function, so a replacement holds until the next
 * one is set.
 */
#include "shell/periphery/home_page.h"

#include <QDesktopServices>

#include "shell/messages.h"

namespace kv {

namespace {

UrlOpener& opener()
{
    static UrlOpener o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}

}  // namespace

QString home_page_address(const QString& address)
{
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("kr"))) return QStringLiteral("http://") + a + QLatin1Char('/');
    return QStringLiteral("http://www.") + a + QLatin1Char('/');
}

void intnet(const QString& address, const QString& login_id)
{
    messages().info(QStringLiteral("홈페이지 로그인 ID: ") + login_id);
    opener()(QUrl(home_page_address(address)));
}

UrlOpener set_url_opener(UrlOpener o)
{
    UrlOpener previous = opener();
    // An empty function restores the desktop opener, so the stored one can always be called.
    opener() = o ? std::move(o) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return previous;
}

}  // namespace kv
