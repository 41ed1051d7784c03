#pragma once
// The banner shown at start: four flashing labels over the banner picture. It plays the
// start sound, and after 3 seconds, a key, a click or Esc it closes and opens the main
// window, once.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "phonebook/services.h"

namespace kv::phone {

// A flashing label's two looks: resting and bright, colour and point size.
struct FlashLook {
    QColor rest;
    QColor bright;
};
// The next colour of a flashing label: bright from its resting colour, else resting.
QColor next_flash(const FlashLook& look, const QColor& now);

class LogoWindow : public QWidget {
    Q_OBJECT
public:
    LogoWindow(const QString& folder, PhoneServices& services, std::function<void()> open_main);
    void flash();   // one step of the timer
    void finish();  // close and open the main window (once)
    QLabel* labels[4] = {};
    static const FlashLook kLooks[4];

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> open_main_;
    QTimer flash_timer_;
    QTimer wait_;
    bool done_ = false;
};

}  // namespace kv::phone
