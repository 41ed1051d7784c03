#include "report/source.h"

namespace kv {

MemoryRows::MemoryRows(QString alias, QStringList fields, QList<QList<Value>> rows)
    : alias_(std::move(alias)), fields_(std::move(fields)), rows_(std::move(rows))
{
    for (int i = 0; i < fields_.size(); ++i) index_.insert(fields_[i].toUpper(), i);
}

void MemoryRows::append(const QList<Value>& row) { rows_ << row; }

std::optional<Value> MemoryRows::field(const QString& name) const
{
    auto it = index_.constFind(name.toUpper());
    if (it == index_.cend()) return std::nullopt;
    if (eof()) return Value(QString());
    const QList<Value>& row = rows_[pos_];
    return *it < row.size() ? row[*it] : Value();
}

void ValueMap::set(const QString& name, const Value& v)
{
    arrays_.remove(name.toUpper());
    values_.insert(name.toUpper(), v);
}

void ValueMap::set_array(const QString& name, QList<QList<Value>> rows)
{
    values_.remove(name.toUpper());
    arrays_.insert(name.toUpper(), std::move(rows));
}

bool ValueMap::contains(const QString& name) const
{
    return values_.contains(name.toUpper()) || arrays_.contains(name.toUpper());
}

std::optional<Value> ValueMap::get(const QString& name, const QList<int>& indices) const
{
    const QString key = name.toUpper();
    if (indices.isEmpty()) {
        auto it = values_.constFind(key);
        if (it != values_.cend()) return *it;
        return std::nullopt;
    }
    auto it = arrays_.constFind(key);
    if (it == arrays_.cend()) return std::nullopt;
    const QList<QList<Value>>& rows = *it;
    if (indices.size() == 1) {
        // One index counts elements row by row, as the system's arrays do.
        int k = indices[0] - 1;
        for (const auto& row : rows) {
            if (k < row.size()) return k >= 0 ? std::optional<Value>(row[k]) : std::nullopt;
            k -= int(row.size());
        }
        return std::nullopt;
    }
    if (indices.size() != 2) return std::nullopt;
    const int r = indices[0] - 1, c = indices[1] - 1;
    if (r < 0 || r >= rows.size() || c < 0 || c >= rows[r].size()) return std::nullopt;
    return rows[r][c];
}

ValueResolver ValueMap::resolver() const
{
    return [this](const QString& name, const QList<int>& indices) { return get(name, indices); };
}

}  // namespace kv
