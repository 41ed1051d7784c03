// The dialling through the real serial port, against a modem on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "fakes.h"
#include "phonebook/call_log.h"
#include "phonebook/serial_port.h"
#include "phonebook/tables.h"

namespace kv::phone {
namespace {

using test::Answer;
using test::PtyModem;

// Scratch installation, pseudo-terminal modem and dialling session for one call. The session is
// declared after the port and the tables because it holds a reference to the port and its log
// callback writes through the tables; members are destroyed in reverse order, so it goes before
// both.
struct PtyCall {
    QTemporaryDir dir;
    PtyModem modem;
    test::FakeClock clock;
    std::unique_ptr<SerialModemPort> port;
    std::unique_ptr<PhoneTables> tables;
    std::unique_ptr<DialSession> session;
    QStringList notices;

    PtyCall()
    {
        install_phonebook(dir.path());
        QSettings ini(QDir(dir.path()).filePath(QStringLiteral("phonebook.ini")), QSettings::IniFormat);
        // COM2 goes with the port number 2 in the test's DialSettings. This entry leads the call
        // to the pseudo-terminal; without it the port would resolve to a default serial device.
        ini.setValue(QStringLiteral("ports/COM2"), modem.device());
        ini.sync();
        port = std::make_unique<SerialModemPort>(dir.path());
        tables = std::make_unique<PhoneTables>(dir.path());
        DialSession::Events ev;
        ev.notice = [this](const QString& t, qint64) { notices << t; };
        // The row is written with a fixed date and time, so nothing stored depends on when the
        // test runs.
        ev.log = [this](const Call& c, const DialResult& r) {
            log_call(tables->calls(), c, r, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        };
        session = std::make_unique<DialSession>(*port, clock.clock(), std::move(ev));
    }
    // Until the wait is over: each pass the modem answers and the port is read; fake time
    // moves on only once the modem's answer has had real time to arrive, so a busy machine
    // cannot turn an answered call into silence.
    void run()
    {
        // The 2000 passes are a ceiling. Each sleeps 2 ms, so a session that never reaches Notice
        // or Done gives up after at least 4 seconds of real time, and the caller's check of the
        // step fails instead of hanging.
        for (int i = 0; i < 2000 && session->step() != DialSession::Step::Notice &&
                        session->step() != DialSession::Step::Done;
             ++i) {
            modem.pump();
            QCoreApplication::processEvents();
            session->tick();
            if (modem.quiet(50)) clock.advance(100);
            QThread::msleep(2);
        }
    }
};

TEST(PtyModem, RecordsTheCommandsAndHearsEachAnswer)
{
    // Silence and Ok both count as a made call with an empty result; just the refusals carry a
    // text into the log.
    struct Case {
        Answer answer;
        DialOutcome outcome;
        const char* result;
    };
    for (const Case& c :
         {Case{Answer::Silence, DialOutcome::Made, ""}, Case{Answer::Ok, DialOutcome::Made, ""},
          Case{Answer::BusySplit, DialOutcome::Failed, "BUSY"},
          Case{Answer::NoCarrier, DialOutcome::Failed, "NO CARRIER"}}) {
        PtyCall t;
        ASSERT_TRUE(t.modem.ok());
        t.modem.answer = c.answer;
        const Call page{QStringLiteral("012-345-6789"), CallKind::Pager,          true,
                        QStringLiteral("02-765-4567"),  QStringLiteral("나영수"), QStringLiteral("가나상사")};
        t.session->start(page, DialSettings{2, 4, QStringLiteral("9")});
        // Checked before run() so that a failed open shows the port's own error text rather than a
        // missing modem command.
        ASSERT_TRUE(t.port->is_open()) << t.port->error_text().toStdString();
        t.run();
        ASSERT_EQ(t.session->step(), DialSession::Step::Notice) << c.result;
        EXPECT_EQ(t.session->result()->outcome, c.outcome) << c.result;
        // Two setup commands must come before the dial string. In that string the outside-line
        // digit 9 and a comma stand before the pager number, and the callback number 02-765-4567
        // follows it between further pauses and the closing *,*.
        EXPECT_EQ(t.modem.log.commands,
                  (QStringList{QStringLiteral("AT&C1X3M0"), QStringLiteral("ATE0"),
                               QStringLiteral("ATDT9,012-345-6789,,,,,1,02-765-4567*,*")}));
        // The log row already exists at the Notice step, before dismiss(); the append left the
        // cursor on it.
        Cursor& rec = t.tables->calls();
        ASSERT_FALSE(rec.eof());
        EXPECT_EQ(rec.get(QStringLiteral("name")).to_text(), QStringLiteral("나영수"));
        EXPECT_EQ(rec.get(QStringLiteral("othertel")).to_text(), QStringLiteral("012-345-6789"));
        EXPECT_EQ(rec.get(QStringLiteral("mytel")).to_text(), QStringLiteral("02-765-4567"));
        EXPECT_EQ(rec.get(QStringLiteral("vms")).to_number(), 1);
        EXPECT_EQ(rec.get(QStringLiteral("result")).to_text(), QString::fromLatin1(c.result));
        // The port stays open through the notice; dismissing is what releases it.
        t.session->dismiss();
        EXPECT_FALSE(t.port->is_open());
    }
}

TEST(PtyModem, PortsMapToDevicesBySetting)
{
    QTemporaryDir dir;
    // Without an entry in phonebook.ini, port n maps to /dev/ttyS(n-1): 1 gives ttyS0 and 5 gives
    // ttyS4. An entry ports/COMn replaces that default, as COM3 does below.
    EXPECT_EQ(port_device(dir.path(), 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(port_device(dir.path(), 5), QStringLiteral("/dev/ttyS4"));
    QSettings ini(QDir(dir.path()).filePath(QStringLiteral("phonebook.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ports/COM3"), QStringLiteral("/dev/ttyUSB0"));
    ini.sync();
    EXPECT_EQ(port_device(dir.path(), 3), QStringLiteral("/dev/ttyUSB0"));
    SerialModemPort port(dir.path());
    EXPECT_FALSE(port.open(3)) << "a device that is not there is reported, not dialled";
}

}  // namespace
}  // namespace kv::phone
