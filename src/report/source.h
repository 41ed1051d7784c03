#pragma once
// What a report reads: rows to run the detail band over, further row sources whose current
// row prints beside them, and named values (globals, a screen's report values, arrays).
// The report layer knows nothing of the shell; the shell hands these in.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/value.h"

namespace kv {

class Cursor;

// Rows by alias, walked from the first to the end.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual QString alias() const = 0;
    virtual void go_top() = 0;
    virtual void skip() = 0;
    virtual bool eof() const = 0;
    // A field of the current row (name case-insensitive); nullopt when there is no such
    // field. Past the end, fields read empty.
    virtual std::optional<Value> field(const QString& name) const = 0;
};

// A work area's cursor as a row source: its visible rows in its current order, under its
// filter, or the rows `recnos` in that order (the rows of one document). A run leaves the
// cursor at its end (on the last of `recnos`).
class CursorRows : public RowSource {
public:
    explicit CursorRows(Cursor& cursor, QString alias = {});
    CursorRows(Cursor& cursor, QList<int> recnos, QString alias = {});
    QString alias() const override;
    void go_top() override;
    void skip() override;
    bool eof() const override;
    std::optional<Value> field(const QString& name) const override;

private:
    void go();
    Cursor& c_;
    QString alias_;
    std::optional<QList<int>> only_;
    int at_ = 0;  // in `only_`
};

// Rows held in memory (fixtures, tests, rows a screen builds for one print).
class MemoryRows : public RowSource {
public:
    MemoryRows(QString alias, QStringList fields, QList<QList<Value>> rows = {});
    void append(const QList<Value>& row);
    int size() const { return int(rows_.size()); }
    int position() const { return pos_; }  // 0-based; size() at the end

    QString alias() const override { return alias_; }
    void go_top() override { pos_ = 0; }
    void skip() override
    {
        if (pos_ < size()) ++pos_;
    }
    bool eof() const override { return pos_ >= size(); }
    std::optional<Value> field(const QString& name) const override;

private:
    QString alias_;
    QStringList fields_;
    QHash<QString, int> index_;  // upper-case name to column
    QList<QList<Value>> rows_;
    int pos_ = 0;
};

// A named value: `indices` empty for a plain value, else the 1-based element of an array
// ("STT(1,2)" asks for "STT" with {1, 2}); a name with a dot that no row source answers
// comes as "ALIAS.NAME". nullopt when the name names nothing.
using ValueResolver = std::function<std::optional<Value>(const QString& name, const QList<int>& indices)>;
// Decides whether the current row of the detail source prints.
using RowCondition = std::function<bool(const RowSource& row)>;

struct ReportSource {
    RowSource* rows = nullptr;  // the detail rows; null prints one page without detail rows
    RowCondition condition;     // empty: every row
    // Other row sources: a field "ALIAS.NAME" of one of them prints its first row, beside
    // the detail rows.
    QList<RowSource*> beside;
    ValueResolver values;
};

// Named values held in memory: plain values and arrays of one or two dimensions. Names are
// case-insensitive, as the system's variables are.
class ValueMap {
public:
    void set(const QString& name, const Value& v);
    // An array: element (i) or (i, j), 1-based; a one-dimensional array also answers (i, 1).
    void set_array(const QString& name, QList<QList<Value>> rows);
    bool contains(const QString& name) const;
    std::optional<Value> get(const QString& name, const QList<int>& indices = {}) const;
    // A resolver over this map; valid while the map lives.
    ValueResolver resolver() const;

private:
    QHash<QString, Value> values_;
    QHash<QString, QList<QList<Value>>> arrays_;
};

}  // namespace kv
