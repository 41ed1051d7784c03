/*
 * Shows boxes and questions through one replaceable service object. Callers fill a MessageRequest,
 * directly or through the shorthands, and the show() of the installed service returns the answer.
 * One static pointer holds that service: it starts as the QMessageBox version, and set_messages
 * swaps it, for example for ScriptedMessages, which records requests and answers from a queue.
 */
#include "shell/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

namespace kv {

namespace {

const QString kProgramCaption = QStringLiteral("레미콘 품질관리 시스템");

bool user_input = false;

void tell_waiting(const QString& title, const QString& text)
{
    if (user_input) return;
    // The text is copied because replace() changes a string in place. Only carriage returns become
    // spaces; line feeds are printed as they are.
    std::fprintf(stderr, "kvqc: 메시지 상자가 답을 기다립니다: [%s] %s\n", title.toUtf8().constData(),
                 QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
    std::fflush(stderr);
}

// The boxes of the program with Korean buttons, parented to the window in front so
// they stay over the screen that asked.
class BoxMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override
    {
        QMessageBox::Icon icon = QMessageBox::Information;
        switch (req.kind) {
            case BoxKind::Info:
                icon = QMessageBox::Information;
                break;
            case BoxKind::Warning:
                icon = QMessageBox::Warning;
                break;
            case BoxKind::Error:
                icon = QMessageBox::Critical;
                break;
            case BoxKind::Question:
                icon = QMessageBox::Question;
                break;
        }
        QWidget* parent = QApplication::activeWindow();
        const QString title = req.title.isEmpty() ? kProgramCaption : req.title;
        QMessageBox box(icon, title, req.text, QMessageBox::NoButton, parent);
        // Has to come before exec(), which does not return until the box is answered.
        tell_waiting(title, req.text);
        if (req.yes_no) {
            QPushButton* yes = box.addButton(QStringLiteral("예"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("아니오"), QMessageBox::NoRole);
            QPushButton* cancel =
                req.cancel ? box.addButton(QStringLiteral("취소"), QMessageBox::RejectRole) : nullptr;
            // A default of Cancel counts only when that button exists. With cancel false, a
            // default of Cancel falls through to Yes, as does Ok.
            box.setDefaultButton(req.default_answer == Answer::No                 ? no
                                 : req.default_answer == Answer::Cancel && cancel ? cancel
                                                                                  : yes);
            // Escape or closing the window then gives the mildest answer on offer: Cancel if there
            // is one, otherwise No.
            box.setEscapeButton(cancel ? cancel : no);
            box.exec();
            // The buttons are compared by pointer because exec() gives no usable standard code for
            // buttons added with a text and a role.
            if (box.clickedButton() == yes) return Answer::Yes;
            return cancel && box.clickedButton() == cancel ? Answer::Cancel : Answer::No;
        }
        QPushButton* ok = box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
};

std::unique_ptr<MessageService>& current()
{
    static std::unique_ptr<MessageService> service = std::make_unique<BoxMessages>();
    return service;
}

}  // namespace

void MessageService::info(const QString& text, const QString& title)
{
    MessageRequest req;
    req.kind = BoxKind::Info;
    req.title = title;
    req.text = text;
    show(req);
}

void MessageService::warn(const QString& text, const QString& title)
{
    MessageRequest req;
    req.kind = BoxKind::Warning;
    req.title = title;
    req.text = text;
    show(req);
}

// True for Yes alone; any other answer counts as a refusal.
bool MessageService::ask(const QString& text, const QString& title, Answer default_answer)
{
    MessageRequest req;
    req.kind = BoxKind::Question;
    req.title = title;
    req.text = text;
    req.yes_no = true;
    req.default_answer = default_answer;
    return show(req) == Answer::Yes;
}

void note_user_input() { user_input = true; }

bool user_input_seen() { return user_input; }

MessageService& messages() { return *current(); }

std::unique_ptr<MessageService> set_messages(std::unique_ptr<MessageService> service)
{
    // Moved out before the slot is filled again, otherwise the assignment would destroy the
    // service that the caller is to get back.
    std::unique_ptr<MessageService> previous = std::move(current());
    current() = service ? std::move(service) : std::make_unique<BoxMessages>();
    return previous;
}

Answer ScriptedMessages::show(const MessageRequest& req)
{
    // Recorded first, then the hook, then the script, so an answer pushed from inside while_open
    // can still answer this very box.
    shown.append(req);
    if (while_open) while_open(req);
    // OK boxes take an answer from the queue too, so a script needs one for an info() that comes
    // before a question.
    if (!script_.isEmpty()) return script_.takeFirst();
    return req.yes_no ? req.default_answer : Answer::Ok;
}

}  // namespace kv
