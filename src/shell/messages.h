#pragma once
// Every message box and question of the program goes through this one service, so
// tests replace it with scripted answers and no test ever blocks on a dialog.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace kv {

enum class Answer { Ok, Yes, No, Cancel };
enum class BoxKind { Info, Warning, Error, Question };

struct MessageRequest {
    BoxKind kind = BoxKind::Info;
    QString title;  // empty: the program's caption
    QString text;
    bool yes_no = false;  // a Yes/No question; otherwise an OK box
    bool cancel = false;  // a Yes/No question with a third button, 취소
    Answer default_answer = Answer::Yes;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(const MessageRequest& req) = 0;

    // Shorthands.
    void info(const QString& text, const QString& box_title = {});
    void warn(const QString& text, const QString& box_title = {});
    bool ask(const QString& text, const QString& box_title = {}, Answer default_answer = Answer::Yes);
};

// The service in use (a QMessageBox-based one unless a test installed another).
MessageService& messages();
// Installs a service; returns the previous one. Null restores the QMessageBox service.
std::unique_ptr<MessageService> set_messages(std::unique_ptr<MessageService> service);

// Whether the user has pressed a key or a mouse button in this run yet. Until then a box
// that waits for an answer is also named on the error output: a program started from a
// terminal, on a display nobody looks at yet (a virtual one), is not silently stuck.
void note_user_input();
bool user_input_seen();

// A service that answers from a script and records every box shown, for tests.
class ScriptedMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override;
    void push(Answer a) { script_.append(a); }  // answers in order; default when empty
    QList<MessageRequest> shown;
    // Runs while a box is open, before it is answered: what another PC does meanwhile.
    std::function<void(const MessageRequest&)> while_open;

private:
    QList<Answer> script_;
};

}  // namespace kv
