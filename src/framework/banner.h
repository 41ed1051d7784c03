#pragma once
// The strip across the top of a document screen: the maker's logo, which opens the maker's
// home page when clicked, and "DATE :" with the day the screen was opened.
#include <QFrame>
#include <QLabel>
#include <QRect>

namespace kv {

// Where a document screen under the header places the strip: across the top, the whole of
// its drawn width.
inline constexpr QRect kHeaderBannerPlace(0, 0, 1050, 34);

class HeaderBanner : public QFrame {
public:
    explicit HeaderBanner(QWidget* parent = nullptr);

    QFrame* Container1 = nullptr;
    QFrame* Container2 = nullptr;
    QFrame* Container3 = nullptr;
    QLabel* Image1 = nullptr;  // the logo bmpico\ZRT.gif
    QLabel* Label2 = nullptr;  // "DATE :"
    QLabel* Label3 = nullptr;  // the date, set once when the strip is made

    // A click on the logo: the maker's home page (the registered home-page link).
    void open_home_page();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
using 서류상단제목 = HeaderBanner;

}  // namespace kv
