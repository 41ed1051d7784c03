#pragma once
// What the phone book asks of the desktop, behind one seam so tests script it: questions
// and message boxes, transient notices, sounds, pickers, the clock and the modem port.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "phonebook/dial_session.h"

class QWidget;

namespace kv::phone {

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;  // question icon
    virtual bool ask_ok_cancel(QWidget* parent, const QString& title,
                               const QString& text) = 0;                                // exclamation
    virtual void stop(QWidget* parent, const QString& title, const QString& text) = 0;  // stop sign
    // A notice shown for `ms` milliseconds; a key or a click on it ends it sooner and
    // calls `dismissed`.
    virtual void notice(QWidget* parent, const QString& text, qint64 ms,
                        std::function<void()> dismissed = {}) = 0;
    virtual void notice_over() = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(const QString& wav_path) = 0;  // silence for a missing file
    virtual void beep() = 0;
};

struct PhoneServices {
    std::shared_ptr<Prompts> prompts;
    std::shared_ptr<Sounds> sounds;
    std::function<std::unique_ptr<ModemPort>()> make_port;
    Clock clock;                     // monotonic milliseconds
    std::function<QDateTime()> now;  // the call log's date and time
    int tick_ms = 50;                // how often the dialling looks at the port
    DialTimings timings;
    std::function<std::optional<QColor>(QWidget*, QColor)> pick_color;
    std::function<QString(QWidget*, const QString& filter)> pick_file;  // empty: cancelled
};

// The desktop's own: message boxes, a notice window, Qt Multimedia, Qt Serial Port for
// the ports of the program folder `folder`.
PhoneServices desktop_services(const QString& folder);

}  // namespace kv::phone
