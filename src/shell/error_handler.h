#pragma once
// The one handler of run-time errors. Our code signals an error with kv::Error; the event
// boundary (a menu action, a button, a validation, a step of start-up) runs its work through
// guarded(), which shows the "에러 발생" box: Yes abandons the failed step and lets the
// caller go on with its next step, No closes everything and ends the program.
#include <QString>
#include <exception>
#include <functional>
#include <source_location>

#include "base/error.h"

namespace kv {

struct ErrorReport {
    int number = 0;
    QString message;
    QString line;     // the failing step
    QString program;  // the running procedure
    int line_no = 0;
};

// The error number of an error signalled by our own code.
constexpr int kSignalledError = 1098;

// The six lines of the error box.
QString error_box_text(const ErrorReport& r);

// Shows the box. Yes: returns true. No: ends the program through the end handler.
bool err_chk(const ErrorReport& r);

// Thrown by an end handler that must not leave the process (tests); nothing catches it
// but the code that installed that handler.
struct ProgramEnd {
    int code = 0;
};

// What "end the program" does: by default the shell closes every table and database and
// the process ends at once. Returns the previous handler.
using EndHandler = std::function<void(int code)>;
EndHandler set_end_handler(EndHandler handler);
[[noreturn]] void end_program(int code = 0);

// The procedure name of a source location ("db_open" for "void kv::Shell::db_open()").
QString procedure_name(const std::source_location& loc);

void report_exception(const QString& message, const QString& step, const std::source_location& loc);

// Runs `fn`; an error it raises is reported by err_chk (a read the user gave up waiting for
// is not reported again). True when `fn` completed.
template <typename Fn>
bool guarded(const QString& step, Fn&& fn, std::source_location loc = std::source_location::current())
{
    try {
        fn();
        return true;
    } catch (const BusyError&) {
        // The user was told which table could not be read and chose not to wait: the step is
        // given up and the screen goes on.
    } catch (const Error& e) {
        report_exception(e.message(), step, loc);
    } catch (const std::exception& e) {
        report_exception(QString::fromLocal8Bit(e.what()), step, loc);
    }
    return false;
}

}  // namespace kv
