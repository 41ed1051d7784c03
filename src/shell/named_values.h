#pragma once
// Values by name: the print layouts and several procedures read globals, a screen's report
// values and fields of open work areas by name. One registry resolves them all; typed code
// uses the members of the globals directly.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "base/value.h"

namespace kv {

class WorkAreas;

class NamedValues {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;
    // What the report writer takes: a name and its indices (1-based, empty for a scalar).
    using Resolver = std::function<std::optional<Value>(const QString& name, const QList<int>& indices)>;

    // A scalar value under `name` (case-insensitive, as the system's names are). A value
    // without setter cannot be set by name.
    void add(const QString& name, Getter get, Setter set = {});
    // An array value: elements 1..size().
    void add_array(const QString& name, std::function<int()> size, std::function<Value(int)> get,
                   std::function<void(int, const Value&)> set = {});
    bool contains(const QString& name) const;
    void remove(const QString& name);

    // The current screen's report values; they are looked up before the globals, as a
    // screen's public report variables stand in for globals of the same name.
    void set_screen_values(Resolver screen);
    void clear_screen_values();

    // Work areas whose fields are reached as ALIAS.FIELD.
    void set_work_areas(WorkAreas* areas) { areas_ = areas; }

    // The value of a name: a screen's report value, a global (M.NAME names a global
    // explicitly), or ALIAS.FIELD of an open work area; none when nothing answers, when an
    // index is out of range or indices are given to a scalar.
    std::optional<Value> value(const QString& name, const QList<int>& indices = {}) const;
    // Sets a global by name; false when there is no such global or it cannot be set.
    bool set(const QString& name, const Value& v, const QList<int>& indices = {});

    Resolver resolver() const;

private:
    struct Entry {
        Getter get;
        Setter set;
        bool array = false;
        std::function<int()> size;
        std::function<Value(int)> get_at;
        std::function<void(int, const Value&)> set_at;
    };
    static QString key(const QString& name);
    std::optional<Value> global(const QString& k, const QList<int>& indices) const;

    QHash<QString, Entry> entries_;
    Resolver screen_;
    WorkAreas* areas_ = nullptr;
};

}  // namespace kv
