/*
 * Runs whole calls through a dial session against an in-memory port and a clock that moves when
 * told, so long waits finish at once. Each test starts a call, lets ticks and fake time advance
 * together, then checks the step reached and what the session's callbacks stored. Calls made, or
 * failed on a modem reply, reach the log; cancelled or stuck ones and a port that will not open do
 * not.
 */
#include "phonebook/dial_session.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace kv::phone {
namespace {

using test::Answer;
using test::FakeClock;
using test::FakePort;

// The session is declared last, so it is destroyed first, while the port and the lists its
// callbacks write to still exist. Those callbacks capture `this`, so the object must stay where it
// was built; after a move they would still write to the old address.
struct CallRun {
    FakePort port;
    FakeClock clock;
    QStringList notices;
    QList<DialResult> logged;
    std::optional<DialResult> finished;
    std::unique_ptr<DialSession> session;

    CallRun()
    {
        DialSession::Events ev;
        ev.notice = [this](const QString& t, qint64) { notices << t; };
        ev.log = [this](const Call&, const DialResult& r) { logged << r; };
        ev.finished = [this](const DialResult& r) { finished = r; };
        session = std::make_unique<DialSession>(port, clock.clock(), std::move(ev));
    }
    // Ticks every 100 ms of fake time for `ms` milliseconds or until the call ends.
    void run(qint64 ms)
    {
        // The bound is inclusive and each tick comes before its advance: run(500) makes six ticks
        // and moves the clock 600 ms. Back-to-back runs therefore each add 100 ms to the nominal
        // total.
        for (qint64 t = 0; t <= ms && session->step() != DialSession::Step::Done; t += 100) {
            session->tick();
            clock.advance(100);
        }
    }
};

const Call kPhone{
    QStringLiteral("02-123-4567"), CallKind::Telephone, false, {}, QStringLiteral("강민호"), {}};

TEST(DialSession, SilenceAfterDialIsAVoiceCallMade)
{
    CallRun r;
    r.session->start(kPhone, DialSettings{3, 2, QStringLiteral("9")});
    EXPECT_EQ(r.port.opened_port, 3);
    // The last tick here falls at 9900 ms and the next run covers 10000 to 10500, which brackets
    // the ten-second wait.
    r.run(9900);
    // Still waiting just before the reply time: no answer is the normal voice call.
    EXPECT_EQ(r.session->step(), DialSession::Step::Waiting);
    r.run(500);
    ASSERT_EQ(r.session->step(), DialSession::Step::Notice);
    EXPECT_EQ(r.notices.last(), QStringLiteral("전화를 하였습니다. 취소 또는 확인 버튼을 누르십시요. "));
    ASSERT_EQ(r.logged.size(), 1);
    EXPECT_EQ(r.logged[0].outcome, DialOutcome::Made);
    EXPECT_TRUE(r.port.is_open()) << "the line is held until the user confirms";
    r.run(19000);
    EXPECT_EQ(r.session->step(), DialSession::Step::Notice);
    r.run(2000);
    EXPECT_EQ(r.session->step(), DialSession::Step::Done);
    EXPECT_FALSE(r.port.is_open());
    EXPECT_EQ(r.port.log.commands, (QStringList{QStringLiteral("AT&C1X3L2"), QStringLiteral("ATE0"),
                                                QStringLiteral("ATDT9,02-123-4567")}));
}

TEST(DialSession, FailingResultCodesEndTheCallAndAreLogged)
{
    // BusySplit delivers the word in two reads, so it gives the same code only if the session
    // keeps a partial reply between ticks.
    const std::pair<Answer, ModemCode> cases[] = {{Answer::Busy, ModemCode::Busy},
                                                  {Answer::BusySplit, ModemCode::Busy},
                                                  {Answer::NoCarrier, ModemCode::NoCarrier},
                                                  {Answer::NoAnswer, ModemCode::NoAnswer},
                                                  {Answer::Error, ModemCode::Error}};
    for (const auto& [answer, code] : cases) {
        CallRun r;
        r.port.answer = answer;
        r.session->start(kPhone, {});
        // These 3000 ms must cover the reply and the whole notice, whereas the notice of a made
        // call is still up after 19 seconds.
        r.run(3000);
        ASSERT_EQ(r.logged.size(), 1) << code_text(code).toStdString();
        EXPECT_EQ(r.logged[0].outcome, DialOutcome::Failed);
        EXPECT_EQ(r.logged[0].code, code);
        EXPECT_EQ(r.notices.last(), failed_notice(code));
        EXPECT_EQ(r.session->step(), DialSession::Step::Done) << "the notice of a failed call is short";
    }
    EXPECT_EQ(failed_notice(ModemCode::Busy), QStringLiteral("통화 중 입니다."));
}

TEST(DialSession, EscCancelsInEveryPassAndLogsNothing)
{
    for (const bool stuck : {false, true}) {
        CallRun r;
        r.port.stuck = stuck;
        r.session->start(kPhone, {});
        r.run(1500);
        r.session->cancel();
        // No tick follows the cancel, so cancel() itself has to close the port, report the result
        // and reach Done.
        EXPECT_EQ(r.session->step(), DialSession::Step::Done);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.finished->outcome, DialOutcome::Cancelled);
        EXPECT_TRUE(r.logged.isEmpty());
        EXPECT_FALSE(r.port.is_open());
        EXPECT_EQ(r.notices.last(), QStringLiteral("전화걸기가 취소되었습니다."));
    }
}

TEST(DialSession, OutputThatNeverLeavesEndsAfterItsTimeout)
{
    CallRun r;
    r.port.stuck = true;
    r.session->start(kPhone, {});
    // The port accepts both set-up commands but keeps reporting five pending characters, and the
    // dial command waits for that count to fall.
    r.run(4800);
    EXPECT_EQ(r.session->step(), DialSession::Step::SettingUp);
    EXPECT_EQ(r.port.log.commands.size(), 2) << "nothing is dialled while the set-up is stuck";
    r.run(10000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.finished->outcome, DialOutcome::OutputStuck);
    EXPECT_TRUE(r.logged.isEmpty());
    EXPECT_FALSE(r.port.is_open());
}

TEST(DialSession, RefusedNumbersAndPortsDialNothing)
{
    CallRun bad;
    bad.session->start(Call{QStringLiteral("02-123;H"), CallKind::Telephone, false, {}, {}, {}}, {});
    ASSERT_TRUE(bad.finished);
    EXPECT_EQ(bad.finished->outcome, DialOutcome::BadNumber);
    // The number is checked before the port is opened, and start() delivers the result itself,
    // without a tick.
    EXPECT_EQ(bad.port.opens, 0);
    CallRun empty;
    empty.session->start(Call{QStringLiteral("  "), CallKind::Mobile, false, {}, {}, {}}, {});
    ASSERT_TRUE(empty.finished);
    EXPECT_EQ(empty.finished->outcome, DialOutcome::BadNumber);
    EXPECT_EQ(empty.notices.last(), QStringLiteral("걸 전화번호가 없습니다."));

    CallRun closed;
    closed.port.refuse_open = true;
    closed.session->start(kPhone, DialSettings{5, 1, {}});
    ASSERT_TRUE(closed.finished);
    EXPECT_EQ(closed.finished->outcome, DialOutcome::PortFailed);
    EXPECT_TRUE(closed.notices.last().contains(QStringLiteral("COM5")));
    EXPECT_TRUE(closed.logged.isEmpty());
}

TEST(DialSession, WaitIsMeasuredOnTheMonotonicClockAcrossMidnight)
{
    // The clock counts from any origin; a start near a day's end still waits its 10 s.
    CallRun r;
    // The start is at 86,397,000 ms, so the 86,400,000 mark passes three seconds into the wait; a
    // time of day would fall back to zero there.
    r.clock.advance(86'400'000 - 3000);
    r.session->start(kPhone, {});
    r.run(9000);
    EXPECT_EQ(r.session->step(), DialSession::Step::Waiting);
    r.run(2000);
    EXPECT_EQ(r.session->step(), DialSession::Step::Notice);
}

}  // namespace
}  // namespace kv::phone
