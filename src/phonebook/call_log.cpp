#include "phonebook/call_log.h"

namespace kv::phone {

void log_call(Cursor& rec, const Call& call, const DialResult& result, const QDateTime& when)
{
    const QString number = call.number.trimmed();
    rec.set_order(QStringLiteral("otherTel"));
    bool found = false;
    if (!number.isEmpty() && rec.seek(number)) {
        for (; !rec.eof(); rec.skip()) {
            const QString t = rec.get(QStringLiteral("othertel")).to_text().trimmed();
            if (t == number) {
                found = true;
                break;
            }
            if (!t.startsWith(number)) break;
        }
    }
    if (!found) rec.append_blank();
    rec.set(QStringLiteral("name"), call.name);
    rec.set(QStringLiteral("company"), call.company);
    rec.set(QStringLiteral("othertel"), number);
    rec.set(QStringLiteral("mytel"), call.kind == CallKind::Pager ? call.callback.trimmed() : QString());
    rec.set(QStringLiteral("vms"), call.kind == CallKind::Pager && call.vms ? 1 : 0);
    rec.set(QStringLiteral("nalja"), when);
    rec.set(QStringLiteral("result"), result.code ? code_text(*result.code) : QString());
}

}  // namespace kv::phone
