#pragma once
// Test stand-ins of the phone book's seams: an in-memory modem port, a fake clock,
// scripted prompts and recorded sounds, and a modem on the far side of a pseudo-terminal.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "phonebook/dial_session.h"
#include "phonebook/services.h"

namespace kv::phone::test {

// How the modem answers the dial command.
enum class Answer { Silence, Busy, BusySplit, NoCarrier, NoAnswer, Error, Ok };

inline QList<QByteArray> reply_chunks(Answer a)
{
    switch (a) {
        case Answer::Silence:
            return {};
        case Answer::Busy:
            return {"\r\nBUSY\r\n"};
        case Answer::BusySplit:
            return {"\r\nBU", "SY\r\n"};
        case Answer::NoCarrier:
            return {"\r\nNO CARRIER\r\n"};
        case Answer::NoAnswer:
            return {"\r\nNO ANSWER\r\n"};
        case Answer::Error:
            return {"\r\nERROR\r\n"};
        case Answer::Ok:
            return {"\r\nOK\r\n"};
    }
    return {};
}

// Splits written bytes into commands ended by a carriage return.
struct CommandLog {
    QByteArray pending;
    QStringList commands;
    // Returns the commands completed by `bytes`.
    QStringList feed(const QByteArray& bytes)
    {
        QStringList done;
        pending += bytes;
        int cr;
        while ((cr = pending.indexOf('\r')) >= 0) {
            done << QString::fromLatin1(pending.left(cr));
            pending.remove(0, cr + 1);
        }
        commands << done;
        return done;
    }
};

// A port whose modem lives in memory: set-up commands get OK, the dial command the answer
// chosen; `stuck` keeps characters pending in the output buffer for ever.
class FakePort : public ModemPort {
public:
    Answer answer = Answer::Silence;
    bool stuck = false;
    bool refuse_open = false;
    int opened_port = 0;
    int opens = 0;
    CommandLog log;
    QList<QByteArray> input;  // chunks waiting, one per read

    bool open(int port) override
    {
        if (refuse_open) return false;
        opened_port = port;
        ++opens;
        open_ = true;
        return true;
    }
    bool is_open() const override { return open_; }
    void close() override { open_ = false; }
    bool write(const QByteArray& bytes) override
    {
        for (const QString& cmd : log.feed(bytes)) {
            if (cmd.startsWith(QStringLiteral("ATD")))
                input << reply_chunks(answer);
            else
                input << QByteArray("\r\nOK\r\n");
        }
        return open_;
    }
    qint64 pending_output() override { return stuck ? 5 : 0; }
    QByteArray read_all() override { return input.isEmpty() ? QByteArray() : input.takeFirst(); }
    void clear_input() override { input.clear(); }
    QString error_text() const override { return QStringLiteral("no such port"); }

private:
    bool open_ = false;
};

struct FakeClock {
    std::shared_ptr<qint64> ms = std::make_shared<qint64>(0);
    Clock clock() const
    {
        auto p = ms;
        return [p] { return *p; };
    }
    void advance(qint64 by) const { *ms += by; }
};

struct ScriptedPrompts : Prompts {
    QList<bool> answers;  // yes/no and ok/cancel answers in order; yes when empty
    QStringList asked, stops, notices;
    bool ask_yes_no(QWidget*, const QString& title, const QString& text) override
    {
        asked << title + QLatin1Char('|') + text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    bool ask_ok_cancel(QWidget* w, const QString& title, const QString& text) override
    {
        return ask_yes_no(w, title, text);
    }
    void stop(QWidget*, const QString& title, const QString& text) override
    {
        stops << title + QLatin1Char('|') + text;
    }
    std::function<void()> dismiss_notice;  // what a click on the last notice does
    void notice(QWidget*, const QString& text, qint64, std::function<void()> dismissed) override
    {
        notices << text;
        dismiss_notice = std::move(dismissed);
    }
    void notice_over() override {}
};

struct RecordedSounds : Sounds {
    QStringList played;
    void play(const QString& path) override { played << path; }
    void beep() override { played << QStringLiteral("beep"); }
};

// A modem on the master side of a pseudo-terminal: the phone book opens the slave side
// as its serial port. It records every command and answers as told.
class PtyModem {
public:
    PtyModem()
    {
        fd_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0) return;
        slave_ = QString::fromLocal8Bit(ptsname(fd_));
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~PtyModem()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0 && !slave_.isEmpty(); }
    QString device() const { return slave_; }

    Answer answer = Answer::Silence;
    CommandLog log;

    // Reads what the port sent, answers the commands it completes; writes at most one
    // waiting chunk of an answer per call, so a split answer arrives in two reads.
    void pump()
    {
        char buf[512];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (const QString& cmd : log.feed(QByteArray(buf, int(n)))) {
                if (cmd.startsWith(QStringLiteral("ATD")))
                    out_ << reply_chunks(answer);
                else if (cmd.startsWith(QStringLiteral("AT")))
                    out_ << QByteArray("\r\nOK\r\n");
            }
        }
        ++since_write_;
        if (!out_.isEmpty() && since_write_ >= 5) {
            const QByteArray chunk = out_.takeFirst();
            [[maybe_unused]] const ssize_t w = ::write(fd_, chunk.constData(), size_t(chunk.size()));
            since_write_ = 0;
        }
    }
    // Nothing left to answer and `pumps` calls since the last write: the port has had time
    // to take what was written.
    bool quiet(int pumps) const { return out_.isEmpty() && since_write_ >= pumps; }

private:
    int fd_ = -1;
    QString slave_;
    QList<QByteArray> out_;
    int since_write_ = 0;
};

}  // namespace kv::phone::test
