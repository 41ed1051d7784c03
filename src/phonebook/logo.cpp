/*
 * Shows the start banner and hands over to the main window through the open_main callback. One
 * repeating timer swaps the labels between their two looks, and a single-shot timer limits how
 * long the banner stays. The timer, a key and a click all meet in finish(), where done_ lets the
 * handover happen once. Each label carries its current colour as a property, from which flash()
 * works out the next look.
 */
#include "phonebook/logo.h"

#include <QDir>
#include <QKeyEvent>
#include <QScreen>

#include "phonebook/tables.h"

namespace kv::phone {

// Entry i belongs to labels[i]. The two colours of an entry must differ, because the colour alone
// tells which look is showing.
const FlashLook LogoWindow::kLooks[4] = {
    {QColor(128, 0, 128), QColor(255, 0, 0)},
    {QColor(128, 0, 64), QColor(255, 0, 255)},
    {QColor(255, 0, 128), QColor(0, 255, 0)},
    {QColor(64, 128, 128), QColor(0, 0, 255)},
};

QColor next_flash(const FlashLook& look, const QColor& now)
{
    // Any colour other than the resting one leads back to rest, so an unknown value recovers at
    // the next step.
    return now == look.rest ? look.bright : look.rest;
}

namespace {

void paint(QLabel* l, const QColor& c, bool bright)
{
    l->setStyleSheet(QStringLiteral("color:%1; font-size:%2pt; font-weight:bold; background:transparent;")
                         .arg(c.name())
                         .arg(bright ? 14 : 11));
    // flash() reads this property back, so it must be set together with the style sheet.
    l->setProperty("flash", c);
}

}  // namespace

LogoWindow::LogoWindow(const QString& folder, PhoneServices& services, std::function<void()> open_main)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen),
      open_main_(std::move(open_main))
{
    const QDir pics(QDir(folder).filePath(QStringLiteral("bmpico")));
    const QPixmap back(pics.filePath(QStringLiteral("mouse.bmp")));
    // Without the picture the banner falls back to a white 420 by 260 area.
    setFixedSize(back.isNull() ? QSize(420, 260) : back.size());
    QPalette pal;
    pal.setBrush(QPalette::Window, back.isNull() ? QBrush(Qt::white) : QBrush(back));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* tel = new QLabel(this);
    tel->setPixmap(QPixmap(pics.filePath(QStringLiteral("tel.bmp"))));
    tel->move(30, 60);
    const QString texts[4] = {QStringLiteral("전화"), QStringLiteral("번호부"), QStringLiteral("관리"),
                              QStringLiteral("프로그램")};
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(texts[i], this);
        // The labels form two rows of two: i = 3 gives column 1 and row 1, so x = 270 and y = 110.
        labels[i]->setGeometry(150 + (i % 2) * 120, 50 + (i / 2) * 60, 120, 40);
        paint(labels[i], kLooks[i].rest, false);
    }
    auto* maker = new QLabel(QStringLiteral("Quarnel"), this);
    maker->setStyleSheet(QStringLiteral("color:#404040; font-style:italic;"));
    maker->setGeometry(width() - 100, height() - 36, 90, 24);
    // Centring uses rect(), so the fixed size has to be set before this.
    if (QScreen* s = screen()) move(s->geometry().center() - rect().center());

    // Only the settings table, for the start sound.
    try {
        auto conf = PhoneTables::settings_only(folder);
        services.sounds->play(conf->conf().get(QStringLiteral("startwav")).to_text());
    } catch (const Error&) {
        // Missing settings play nothing; the main window reports what is missing.
    }
    connect(&flash_timer_, &QTimer::timeout, this, &LogoWindow::flash);
    flash_timer_.start(500);
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &LogoWindow::finish);
}

void LogoWindow::flash()
{
    for (int i = 0; i < 4; ++i) {
        const QColor now = labels[i]->property("flash").value<QColor>();
        const QColor next = next_flash(kLooks[i], now);
        paint(labels[i], next, next == kLooks[i].bright);
    }
}

void LogoWindow::showEvent(QShowEvent*)
{
    // The three seconds count from the first showing, not from construction; a repeated show
    // neither extends a running wait nor starts one after the end.
    if (!wait_.isActive() && !done_) wait_.start(3000);
}

void LogoWindow::finish()
{
    if (done_) return;
    // Set before close() and the callback, so an event handled while the main window is opening
    // cannot open a second one.
    done_ = true;
    flash_timer_.stop();
    wait_.stop();
    close();
    if (open_main_) open_main_();
}

void LogoWindow::keyPressEvent(QKeyEvent*) { finish(); }

void LogoWindow::mousePressEvent(QMouseEvent*) { finish(); }

}  // namespace kv::phone
