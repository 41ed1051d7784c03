/*
 * Carries one modem call from set-up to the final event, advancing only when tick(), cancel() or
 * dismiss() is called. start() checks the number, opens the port and writes the set-up; later
 * ticks send the dial command and judge the replies. A refused number, a port that will not open
 * and a cancel go straight to finish(), while the other endings pass through end_wait(), which
 * shows a notice first. since_ is restarted at each stage, so every time-out counts from the
 * latest write or notice.
 */
#include "phonebook/dial_session.h"

namespace kv::phone {

QString made_notice(CallKind kind)
{
    return (kind == CallKind::Pager ? QStringLiteral("호출을 ") : QStringLiteral("전화를 ")) +
           QStringLiteral("하였습니다.") + QStringLiteral(" 취소 또는 확인 버튼을 누르십시요. ");
}

QString failed_notice(ModemCode code)
{
    if (code == ModemCode::Busy) return QStringLiteral("통화 중 입니다.");
    return QStringLiteral("전화가 연결되지 않았습니다. (%1)").arg(code_text(code));
}

DialSession::DialSession(ModemPort& port, Clock clock, Events events, DialTimings timings)
    : port_(port), clock_(std::move(clock)), ev_(std::move(events)), t_(timings)
{
}

void DialSession::start(const Call& call, const DialSettings& settings)
{
    call_ = call;
    call_.number = call.number.trimmed();
    // Pager-only data is dropped for other kinds, so neither the dial text nor the log row carries
    // a leftover call-back number or mailbox flag.
    call_.callback = call.kind == CallKind::Pager ? call.callback.trimmed() : QString();
    if (call_.kind != CallKind::Pager) call_.vms = false;
    result_.reset();
    replies_.clear();
    const std::optional<QByteArray> dial = dial_command(call_, settings.prefix);
    // An empty number passes dial_command, since empty text counts as dial text, so it needs its
    // own test.
    if (!dial || call_.number.isEmpty()) {
        result_ = DialResult{DialOutcome::BadNumber, {}};
        if (ev_.notice)
            ev_.notice(
                call_.number.isEmpty() ? QStringLiteral("걸 전화번호가 없습니다.") : dial_text_message(),
                t_.failed_notice_ms);
        finish();
        return;
    }
    dial_ = *dial;
    if (port_.is_open()) port_.close();
    if (!port_.open(settings.port)) {
        result_ = DialResult{DialOutcome::PortFailed, {}};
        if (ev_.notice)
            ev_.notice(QStringLiteral("통신 포트 COM%1을(를) 열 수 없습니다. %2")
                           .arg(settings.port)
                           .arg(port_.error_text()),
                       t_.failed_notice_ms);
        finish();
        return;
    }
    port_.clear_input();
    bool ok = true;
    // The write stands before && so that the second command is still sent after the first has
    // failed.
    for (const QByteArray& cmd : setup_commands(settings.volume)) ok = port_.write(cmd) && ok;
    since_ = clock_();
    step_ = Step::SettingUp;
    if (!ok) end_wait(DialResult{DialOutcome::OutputStuck, {}});
}

bool DialSession::output_stuck()
{
    // True tells tick() to do nothing more, either because output is still leaving or because the
    // time-out has just ended the wait.
    if (port_.pending_output() <= 0) return false;
    if (clock_() - since_ > t_.output_ms) end_wait(DialResult{DialOutcome::OutputStuck, {}});
    return true;
}

void DialSession::send_dial()
{
    // Late set-up replies are thrown away here; an ERROR answering the set-up would otherwise be
    // taken as the dial command failing.
    port_.clear_input();
    replies_.clear();
    const bool ok = port_.write(dial_);
    since_ = clock_();
    step_ = Step::Waiting;
    if (!ok) end_wait(DialResult{DialOutcome::OutputStuck, {}});
}

void DialSession::tick()
{
    switch (step_) {
        case Step::SettingUp: {
            if (output_stuck()) return;
            replies_.feed(port_.read_all());
            // Two finals answer the two set-up commands. An ERROR counts as well as an OK, so a
            // modem that rejects the set-up is still dialled.
            if (replies_.finals() >= 2 || clock_() - since_ > t_.setup_reply_ms) send_dial();
            return;
        }
        case Step::Waiting: {
            if (output_stuck()) return;
            replies_.feed(port_.read_all());
            // Replies are read and tested before the clock, so a BUSY found by the tick that
            // passes 10000 ms still gives Failed, not Made.
            if (const auto code = replies_.failure()) {
                end_wait(DialResult{DialOutcome::Failed, code});
                return;
            }
            if (clock_() - since_ > t_.reply_ms) end_wait(DialResult{DialOutcome::Made, {}});
            return;
        }
        case Step::Notice:
            if (clock_() - since_ >= notice_ms_) dismiss();
            return;
        case Step::Idle:
        case Step::Done:
            return;
    }
}

void DialSession::end_wait(const DialResult& r)
{
    result_ = r;
    if (r.logged() && ev_.log) ev_.log(call_, r);
    QString text;
    switch (r.outcome) {
        case DialOutcome::Made:
            text = made_notice(call_.kind);
            notice_ms_ = t_.made_notice_ms;
            break;
        case DialOutcome::Failed:
            // The code is dereferenced unchecked, so a Failed result must carry one, as tick()
            // ensures.
            text = failed_notice(*r.code);
            notice_ms_ = *r.code == ModemCode::Busy ? t_.busy_notice_ms : t_.failed_notice_ms;
            break;
        // Only OutputStuck arrives here.
        default:
            text = QStringLiteral("모뎀으로 명령을 보내지 못했습니다. 모뎀과 통신 포트를 확인하세요.");
            notice_ms_ = t_.failed_notice_ms;
            break;
    }
    // The port is let go at once when nothing was dialled; a call made keeps it (and so
    // the line) until the user has lifted the handset and confirmed.
    if (!r.logged()) port_.close();
    if (ev_.notice) ev_.notice(text, notice_ms_);
    since_ = clock_();
    step_ = Step::Notice;
}

void DialSession::cancel()
{
    if (step_ == Step::SettingUp || step_ == Step::Waiting) {
        result_ = DialResult{DialOutcome::Cancelled, {}};
        finish();
        // The step is already Done, so no notice_over follows; the receiver has only the given
        // time to end this notice by.
        if (ev_.notice) ev_.notice(QStringLiteral("전화걸기가 취소되었습니다."), t_.failed_notice_ms);
    } else if (step_ == Step::Notice) {
        dismiss();
    }
}

void DialSession::dismiss()
{
    if (step_ != Step::Notice) return;
    if (ev_.notice_over) ev_.notice_over();
    finish();
}

void DialSession::finish()
{
    // The port is closed and the step is Done before the handler runs, so the handler finds the
    // call over.
    if (port_.is_open()) port_.close();
    step_ = Step::Done;
    if (ev_.finished && result_) ev_.finished(*result_);
}

}  // namespace kv::phone
