#pragma once
#include <QString>
#include <stdexcept>

namespace kv {

// The one exception type of the system. Thrown by any layer, caught at the
// event boundary by the shell's error handler, which shows the message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A read that another PC's writing kept from starting, after the retries and the user's
// answer not to try again: the step is given up, nothing else (the event boundary shows no
// further box for it).
class BusyError : public Error {
public:
    using Error::Error;
};

}  // namespace kv
