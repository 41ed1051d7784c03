/*
 * Presents a table cursor as report rows, in the cursor's own order or through a list of record
 * numbers. With a list, `at_` is the position, and each step moves the cursor itself.
 */
#include "report/source.h"
#include "table/table.h"

namespace kv {

CursorRows::CursorRows(Cursor& cursor, QString alias) : c_(cursor), alias_(std::move(alias)) {}

CursorRows::CursorRows(Cursor& cursor, QList<int> recnos, QString alias)
    : c_(cursor), alias_(std::move(alias)), only_(std::move(recnos))
{
}

QString CursorRows::alias() const { return alias_.isEmpty() ? c_.alias() : alias_; }

void CursorRows::go()
{
    if (at_ < int(only_->size())) c_.go_to(only_->at(at_));
}

void CursorRows::go_top()
{
    if (!only_) {
        c_.go_top();
        return;
    }
    at_ = 0;
    go();
}

void CursorRows::skip()
{
    if (!only_) {
        c_.skip(1);
        return;
    }
    if (at_ < int(only_->size())) ++at_;
    go();
}

bool CursorRows::eof() const { return only_ ? at_ >= int(only_->size()) : c_.eof(); }

std::optional<Value> CursorRows::field(const QString& name) const
{
    const int pos = c_.structure().position(name);
    if (pos == 0) return std::nullopt;
    // go() does not move the cursor once the list is used up, so an empty value replaces the
    // leftover record's.
    if (only_ && eof()) return Value::empty_of(c_.structure().field(pos).type);
    return c_.get(pos);
}

}  // namespace kv
