#pragma once
// The call log keeps one row per dialled number, holding its latest call.
#include <QDateTime>

#include "phonebook/dial_session.h"
#include "table/table.h"

namespace kv::phone {

// Writes the row of `call` into the call log `rec` (left in the order otherTel, on the row):
// the row whose number equals the dialled number exactly, or a new one. The row takes the
// contact that was dialled, the call's own voice-mailbox flag and call-back number, the
// time and the failing result code (empty for a call made). Throws kv::Error when the
// table cannot be written.
void log_call(Cursor& rec, const Call& call, const DialResult& result, const QDateTime& when);

}  // namespace kv::phone
