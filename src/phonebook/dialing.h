#pragma once
// What a call is and the texts the modem is sent: pure functions, no port, no tables.
//
// A call: the number to dial, its kind, the voice-mailbox flag (pager calls only), the
// call-back number a page leaves (pager calls only), and the contact it was dialled for
// (empty for a number dialled by hand). The modem speaks Hayes AT commands; every text
// that reaches a command is first checked to hold dial characters only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kv::phone {

enum class CallKind { Telephone = 1, Mobile = 2, Pager = 3 };

struct Call {
    QString number{};
    CallKind kind = CallKind::Telephone;
    bool vms = false;
    QString callback{};
    QString name{};  // the contact dialled: copied into the call log
    QString company{};
};

// Settings read at the moment of dialling: port 1..5 (COM1..COM5), speaker volume 1..4
// (크게, 중간, 작게, MUTE) and the outside-line digit (may be empty).
struct DialSettings {
    int port = 1;
    int volume = 1;
    QString prefix;
};

// Longest number a box accepts and a dial command takes.
inline constexpr int kMaxDialChars = 40;

// True when `text` holds only 0-9, *, #, comma and hyphen, at most 40 of them (empty is
// allowed: it dials nothing).
bool is_dial_text(const QString& text);
// The message an entry box shows when it refuses a text.
QString dial_text_message();

// The speaker command of a volume choice: 크게 L3, 중간 L2, 작게 L1, MUTE M0.
QString speaker_command(int volume);
// The modem set-up, each command ended by a carriage return: carrier detect follows the
// carrier, busy detection without waiting for a dial tone, the speaker, then no echo.
QList<QByteArray> setup_commands(int volume);
// The dial command: ATDT, the prefix and a pause when there is one, the number; a page
// adds five pauses, "1," for the voice mailbox, the call-back number and "*,*". Empty when
// a number, the call-back number or the prefix is not dial text.
std::optional<QByteArray> dial_command(const Call& call, const QString& prefix);

// A row of the number pop-up made dialable: only 0-9, '-' and '+' are kept, trimmed, and
// each '+' becomes six pauses.
QString clean_popup_number(const QString& row);
// The pieces of a text of numbers separated by commas, in their order.
QStringList split_numbers(const QString& text);

// A logged number dialled again: a page when the row holds a call-back number, a mobile
// call when the number begins with 01, a telephone call otherwise.
Call call_from_log(const QString& othertel, const QString& mytel, bool vms, const QString& name,
                   const QString& company);

// Result codes that end a call as failed.
enum class ModemCode { Busy, NoCarrier, NoAnswer, Error };
QString code_text(ModemCode c);

// The modem's replies gathered across reads: a reply split over two reads is one reply.
// Complete lines are recognised as result codes.
class ReplyGatherer {
public:
    void feed(const QByteArray& bytes);
    void clear();
    // The first failing result code among the complete lines so far.
    std::optional<ModemCode> failure() const { return failure_; }
    // How many final codes (OK or a failure) have arrived.
    int finals() const { return finals_; }
    QByteArray text() const { return all_; }

private:
    QByteArray all_;
    QByteArray line_;
    std::optional<ModemCode> failure_;
    int finals_ = 0;
};

}  // namespace kv::phone
