/*
 * Builds the set of callbacks and objects through which the phone book reaches the desktop.
 * desktop_services() fills a PhoneServices with message boxes, one reusable notice window, a sound
 * player, a port factory, clocks and pickers; callers hold these through shared pointers and
 * function objects, so copies of the struct work on the same prompts, sounds and timer.
 */
#include "phonebook/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "phonebook/notice.h"
#include "phonebook/serial_port.h"

namespace kv::phone {

namespace {

class BoxPrompts : public Prompts {
public:
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    bool ask_ok_cancel(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::warning(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    }
    void stop(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::critical(parent, title, text);
    }
    void notice(QWidget* parent, const QString& text, qint64 ms, std::function<void()> dismissed) override
    {
        // The parent owns the notice and deletes it with itself; the QPointer then reads as null,
        // and the next call makes a new window instead of using a dead one.
        if (!window_) window_ = new NoticeWindow(parent);
        window_->show_text(text, ms, std::move(dismissed));
    }
    void notice_over() override
    {
        // Hiding runs no callback. A timer still going is restarted or stopped by the next
        // show_text(), so it cannot cut that notice short.
        if (window_) window_->hide();
    }

private:
    QPointer<NoticeWindow> window_;
};

class QtSounds : public Sounds {
public:
    void play(const QString& wav_path) override
    {
        const QString path = wav_path.trimmed();
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        // play() returns while the sound is still running, so the effect has to be a member that
        // outlives the call.
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }
    void beep() override { QApplication::beep(); }

private:
    QSoundEffect effect_;
};

}  // namespace

PhoneServices desktop_services(const QString& folder)
{
    PhoneServices s;
    s.prompts = std::make_shared<BoxPrompts>();
    s.sounds = std::make_shared<QtSounds>();
    s.make_port = [folder] { return std::make_unique<SerialModemPort>(folder); };
    // The lambda shares ownership of the timer, so each copy of the clock counts from the same
    // start and the timer lives as long as any copy.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    s.clock = [timer] { return timer->elapsed(); };
    s.now = [] { return QDateTime::currentDateTime(); };
    s.pick_color = [](QWidget* parent, QColor current) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(current, parent);
        // A cancelled colour dialog returns an invalid colour, which becomes an empty optional
        // here.
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    s.pick_file = [](QWidget* parent, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("열기"), {}, filter);
    };
    return s;
}

}  // namespace kv::phone
