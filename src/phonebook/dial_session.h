#pragma once
// One call through the modem as a state machine. The owner calls tick() from a timer; the
// clock is injected, so a test walks the whole call in fake milliseconds and a call begun
// just before midnight still waits its full time.
//
//   set-up sent → (output gone, both set-up replies or a short pause) → dial sent → wait:
//   a failing result code (BUSY, NO CARRIER, NO ANSWER, ERROR) ends it as failed; silence
//   until the reply time is a voice call made (the user lifts the handset) → notice →
//   finished. Output that never leaves the port ends it after the output time-out; Esc
//   (cancel()) ends it at any step before the notice, unlogged.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "phonebook/dialing.h"

namespace kv::phone {

// What the dialling needs of a serial port.
class ModemPort {
public:
    virtual ~ModemPort() = default;
    // Opens COM`port` at 9600 bit/s, no parity, 8 data bits, 1 stop bit.
    virtual bool open(int port) = 0;
    virtual bool is_open() const = 0;
    virtual void close() = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    virtual qint64 pending_output() = 0;  // characters not yet sent
    virtual QByteArray read_all() = 0;    // every waiting character
    virtual void clear_input() = 0;
    virtual QString error_text() const = 0;
};

using Clock = std::function<qint64()>;  // monotonic milliseconds

struct DialTimings {
    qint64 setup_reply_ms = 1000;  // longest wait for the set-up commands' replies
    qint64 output_ms = 5000;       // longest wait for written characters to leave the port
    qint64 reply_ms = 10000;       // wait after the dial command
    qint64 busy_notice_ms = 1000;
    qint64 failed_notice_ms = 2000;
    qint64 made_notice_ms = 20000;
};

enum class DialOutcome { Made, Failed, Cancelled, PortFailed, OutputStuck, BadNumber };

struct DialResult {
    DialOutcome outcome = DialOutcome::Made;
    std::optional<ModemCode> code;  // the failing result code
    bool logged() const { return outcome == DialOutcome::Made || outcome == DialOutcome::Failed; }
};

class DialSession {
public:
    enum class Step { Idle, SettingUp, Waiting, Notice, Done };

    struct Events {
        std::function<void(const QString& text, qint64 ms)> notice;  // show a transient notice
        std::function<void()> notice_over;                           // take it away
        std::function<void(const Call&, const DialResult&)> log;     // write the call-log row
        std::function<void(const DialResult&)> finished;             // cancel or confirm action
    };

    DialSession(ModemPort& port, Clock clock, Events events, DialTimings timings = {});

    // Starts a call; ends at once (finished() called) when the number is refused or the
    // port cannot be opened.
    void start(const Call& call, const DialSettings& settings);
    void tick();
    void cancel();   // Esc
    void dismiss();  // a key or a click on the notice
    Step step() const { return step_; }
    const Call& call() const { return call_; }
    std::optional<DialResult> result() const { return result_; }
    QByteArray dial_text() const { return dial_; }

private:
    void send_dial();
    void end_wait(const DialResult& r);
    void finish();
    bool output_stuck();

    ModemPort& port_;
    Clock clock_;
    Events ev_;
    DialTimings t_;
    Step step_ = Step::Idle;
    Call call_;
    QByteArray dial_;
    ReplyGatherer replies_;
    qint64 since_ = 0;
    qint64 notice_ms_ = 0;
    std::optional<DialResult> result_;
};

// Notices of the dialling.
QString made_notice(CallKind kind);
QString failed_notice(ModemCode code);

}  // namespace kv::phone
