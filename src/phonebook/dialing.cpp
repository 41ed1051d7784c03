/*
 * Turns a call into modem command text and modem output back into result codes. Text for the dial
 * command passes is_dial_text first, which keeps a stray carriage return or letter from altering
 * the command. Numbers from the pop-up or the log are brought into dialable form by their own
 * helpers. ReplyGatherer is the one part with state: it holds an unfinished line between reads
 * until clear() resets it.
 */
#include "phonebook/dialing.h"

namespace kv::phone {

bool is_dial_text(const QString& text)
{
    if (text.size() > kMaxDialChars) return false;
    // isDigit() also accepts digits of other scripts, which toLatin1() could not carry into the
    // command, hence the ASCII bound.
    for (QChar ch : text)
        if (!(ch.isDigit() && ch.unicode() < 128) && !QStringLiteral("*#,-").contains(ch)) return false;
    return true;
}

QString dial_text_message()
{
    return QStringLiteral("전화번호에는 숫자와 * # , - 만 %1자까지 쓸 수 있습니다.").arg(kMaxDialChars);
}

QString speaker_command(int volume)
{
    switch (volume) {
        case 2:
            return QStringLiteral("L2");
        case 3:
            return QStringLiteral("L1");
        case 4:
            return QStringLiteral("M0");
        // The default covers volume 1 and also any value outside 1 to 4.
        default:
            return QStringLiteral("L3");
    }
}

QList<QByteArray> setup_commands(int volume)
{
    // Volume 2 gives "AT&C1X3L2" and then "ATE0". DialSession waits for one final reply per
    // command, so its count of two depends on this list.
    return {"AT&C1X3" + speaker_command(volume).toLatin1() + "\r", QByteArray("ATE0\r")};
}

std::optional<QByteArray> dial_command(const Call& call, const QString& prefix)
{
    const QString p = prefix.trimmed();
    const QString number = call.number.trimmed();
    const QString back = call.callback.trimmed();
    // Each part is limited to 40 characters separately, so the finished command may be longer.
    if (!is_dial_text(p) || !is_dial_text(number) || !is_dial_text(back)) return std::nullopt;
    QString cmd = QStringLiteral("ATDT");
    if (!p.isEmpty()) cmd += p + QLatin1Char(',');
    cmd += number;
    // With prefix 9, number 123, the mailbox flag and call-back 456, the text is
    // "ATDT9,123,,,,,1,456*,*" and a carriage return.
    if (call.kind == CallKind::Pager) {
        cmd += QStringLiteral(",,,,,");
        if (call.vms) cmd += QStringLiteral("1,");
        cmd += back + QStringLiteral("*,*");
    }
    return cmd.toLatin1() + "\r";
}

QString clean_popup_number(const QString& row)
{
    QString out;
    // "12-3+45" becomes "12-3,,,,,,45"; spaces, commas, * and # are dropped.
    for (QChar ch : row.trimmed()) {
        if (ch == QLatin1Char('+'))
            out += QStringLiteral(",,,,,,");
        else if ((ch.isDigit() && ch.unicode() < 128) || ch == QLatin1Char('-'))
            out += ch;
    }
    return out;
}

// Empty pieces are kept: "12,,34" gives three entries, the middle one empty.
QStringList split_numbers(const QString& text) { return text.split(QLatin1Char(',')); }

Call call_from_log(const QString& othertel, const QString& mytel, bool vms, const QString& name,
                   const QString& company)
{
    Call c;
    c.number = othertel.trimmed();
    c.callback = mytel.trimmed();
    c.name = name;
    c.company = company;
    // The call-back number is tested first, so a row that has one is a page even if its number
    // begins with 01.
    if (!c.callback.isEmpty()) {
        c.kind = CallKind::Pager;
        c.vms = vms;
    } else {
        c.kind = c.number.startsWith(QStringLiteral("01")) ? CallKind::Mobile : CallKind::Telephone;
    }
    return c;
}

QString code_text(ModemCode c)
{
    switch (c) {
        case ModemCode::Busy:
            return QStringLiteral("BUSY");
        case ModemCode::NoCarrier:
            return QStringLiteral("NO CARRIER");
        case ModemCode::NoAnswer:
            return QStringLiteral("NO ANSWER");
        case ModemCode::Error:
            return QStringLiteral("ERROR");
    }
    return {};
}

void ReplyGatherer::feed(const QByteArray& bytes)
{
    all_ += bytes;
    for (char ch : bytes) {
        // Either character ends a line, so "\r\n" leaves an empty second line, skipped below. "BU"
        // in one read and "SY\r" in the next make one BUSY.
        if (ch != '\r' && ch != '\n') {
            line_ += ch;
            continue;
        }
        const QByteArray line = line_.trimmed();
        line_.clear();
        if (line.isEmpty()) continue;
        std::optional<ModemCode> code;
        if (line == "BUSY")
            code = ModemCode::Busy;
        else if (line == "NO CARRIER")
            code = ModemCode::NoCarrier;
        else if (line == "NO ANSWER")
            code = ModemCode::NoAnswer;
        else if (line == "ERROR")
            code = ModemCode::Error;
        else if (line != "OK")
            continue;
        ++finals_;
        // Later failures raise the count but do not replace the first code.
        if (code && !failure_) failure_ = code;
    }
}

void ReplyGatherer::clear() { *this = ReplyGatherer(); }

}  // namespace kv::phone
