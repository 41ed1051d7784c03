#include "shell/error_handler.h"

#include <cstdio>
#include <cstdlib>

#include "base/cp949.h"
#include "shell/messages.h"

namespace kv {

namespace {

EndHandler& end_handler()
{
    static EndHandler h;
    return h;
}

}  // namespace

QString error_box_text(const ErrorReport& r)
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("이 상  번 호: ") + QString::number(r.number) + cr +
           QStringLiteral("이 상  내 용: ") + r.message + cr + QStringLiteral("발 생  라 인: ") +
           cp949_cut(r.line.trimmed(), 40) + cr + QStringLiteral("행   번   호: ") +
           QString::number(r.line_no) + cr + QStringLiteral("프로그램이름: ") + r.program + cr + cr +
           QStringLiteral("계속 하시겠습니까?");
}

bool err_chk(const ErrorReport& r)
{
    MessageRequest req;
    req.kind = BoxKind::Question;
    req.title = QStringLiteral("에러 발생");
    req.text = error_box_text(r);
    req.yes_no = true;
    req.default_answer = Answer::Yes;
    if (messages().show(req) == Answer::Yes) return true;
    end_program(0);
}

EndHandler set_end_handler(EndHandler handler)
{
    EndHandler previous = std::move(end_handler());
    end_handler() = std::move(handler);
    return previous;
}

void end_program(int code)
{
    if (end_handler()) end_handler()(code);
    // Everything is closed by the handler; nothing of the running screens may go on.
    std::fflush(nullptr);
    std::_Exit(code);
}

QString procedure_name(const std::source_location& loc)
{
    QString f = QString::fromUtf8(loc.function_name());
    const int paren = f.indexOf(QLatin1Char('('));
    if (paren >= 0) f = f.left(paren);
    const int cut = std::max(f.lastIndexOf(QLatin1Char(':')), f.lastIndexOf(QLatin1Char(' ')));
    return f.mid(cut + 1);
}

void report_exception(const QString& message, const QString& step, const std::source_location& loc)
{
    ErrorReport r;
    r.number = kSignalledError;
    r.message = message;
    r.line = step;
    r.program = procedure_name(loc);
    r.line_no = int(loc.line());
    err_chk(r);
}

}  // namespace kv
