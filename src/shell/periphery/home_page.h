#pragma once
// The maker's home page in the desktop's browser (intnet), after a reminder of the home
// page's login ID.
#include <QString>
#include <QUrl>
#include <functional>

namespace kv {

// The full address: "http://" + address + "/" for an address beginning with "kr",
// "http://www." + address + "/" otherwise; the address is trimmed first.
QString home_page_address(const QString& address);

// Shows the reminder, then asks the desktop to open the page; returns without waiting.
// What the desktop answers is not looked at.
void intnet(const QString& address, const QString& login_id);

// Opens an address in the desktop's browser (QDesktopServices by default); tests replace
// it. Returns the previous opener.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener set_url_opener(UrlOpener opener);

}  // namespace kv
