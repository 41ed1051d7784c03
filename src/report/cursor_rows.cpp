#include "report/source.h"
#include "table/table.h"

namespace kv {

CursorRows::CursorRows(Cursor& cursor, QString alias) : c_(cursor), alias_(std::move(alias)) {}

QString CursorRows::alias() const { return alias_.isEmpty() ? c_.alias() : alias_; }

void CursorRows::go_top() { c_.go_top(); }

void CursorRows::skip() { c_.skip(1); }

bool CursorRows::eof() const { return c_.eof(); }

std::optional<Value> CursorRows::field(const QString& name) const
{
    if (c_.structure().position(name) == 0) return std::nullopt;
    return c_.get(name);
}

}  // namespace kv
