#include "shell/named_values.h"

#include "table/table.h"

namespace kv {

QString NamedValues::key(const QString& name) { return name.trimmed().toLower(); }

void NamedValues::add(const QString& name, Getter get, Setter set)
{
    Entry e;
    e.get = std::move(get);
    e.set = std::move(set);
    entries_.insert(key(name), std::move(e));
}

void NamedValues::add_array(const QString& name, std::function<int()> size, std::function<Value(int)> get,
                            std::function<void(int, const Value&)> set)
{
    Entry e;
    e.array = true;
    e.size = std::move(size);
    e.get_at = std::move(get);
    e.set_at = std::move(set);
    entries_.insert(key(name), std::move(e));
}

bool NamedValues::contains(const QString& name) const { return entries_.contains(key(name)); }

void NamedValues::remove(const QString& name) { entries_.remove(key(name)); }

void NamedValues::set_screen_values(Resolver screen) { screen_ = std::move(screen); }

void NamedValues::clear_screen_values() { screen_ = nullptr; }

std::optional<Value> NamedValues::global(const QString& k, const QList<int>& indices) const
{
    auto it = entries_.constFind(k);
    if (it == entries_.constEnd()) return std::nullopt;
    const Entry& e = it.value();
    if (!e.array) {
        if (!indices.isEmpty()) return std::nullopt;
        return e.get();
    }
    if (indices.size() != 1) return std::nullopt;
    const int i = indices.first();
    if (i < 1 || i > e.size()) return std::nullopt;
    return e.get_at(i);
}

std::optional<Value> NamedValues::value(const QString& name, const QList<int>& indices) const
{
    const QString k = key(name);
    if (k.startsWith(QLatin1String("m."))) return global(k.mid(2), indices);
    if (screen_) {
        if (std::optional<Value> v = screen_(name.trimmed(), indices)) return v;
    }
    if (std::optional<Value> v = global(k, indices)) return v;
    const int dot = k.indexOf(QLatin1Char('.'));
    if (dot > 0 && areas_ && indices.isEmpty()) {
        Cursor* c = areas_->alias(k.left(dot));
        const QString field = k.mid(dot + 1);
        if (c && c->structure().position(field) > 0) return c->get(field);
    }
    return std::nullopt;
}

bool NamedValues::set(const QString& name, const Value& v, const QList<int>& indices)
{
    QString k = key(name);
    if (k.startsWith(QLatin1String("m."))) k = k.mid(2);
    auto it = entries_.find(k);
    if (it == entries_.end()) return false;
    Entry& e = it.value();
    if (!e.array) {
        if (!indices.isEmpty() || !e.set) return false;
        e.set(v);
        return true;
    }
    if (indices.size() != 1 || !e.set_at) return false;
    const int i = indices.first();
    if (i < 1 || i > e.size()) return false;
    e.set_at(i, v);
    return true;
}

NamedValues::Resolver NamedValues::resolver() const
{
    return [this](const QString& name, const QList<int>& indices) { return value(name, indices); };
}

}  // namespace kv
