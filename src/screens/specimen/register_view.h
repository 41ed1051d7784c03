#pragma once
// The shipping system's specimen register, the view 공시체대장 of its database, as the
// register screen works on it. The rows of a period are read into a local mirror table (a
// work area like any other, so boxes, lists and the print engine work on it); what the user
// changed in the mirror is written back to the view in one write transaction, whose lock is
// the view's lock. Rows are told apart by the view's key column ID. The period's dates are
// bound parameters of the select, never part of its text.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "base/value.h"
#include "table/table.h"

namespace kv {

class PeerDatabase;

inline const QString kRegisterView = QStringLiteral("공시체대장");

class RegisterView {
public:
    explicit RegisterView(std::shared_ptr<PeerDatabase> db);

    bool available() const { return db_ != nullptr; }
    // The view's columns (empty without a database).
    QStringList columns() const { return columns_; }

    // Empties `mirror` and fills it with the view's rows whose casting date lies in the
    // period, in number order; what was read is kept to tell changes by.
    void query(Cursor& mirror, const QDate& from, const QDate& to);
    // Stores the mirror's pending rows locally, then writes to the view, all or none, the
    // fields changed here since the query of every row (and every row added in the mirror).
    // A row changed meanwhile on the shipping side keeps that side's changes, and the mirror
    // takes them; where both changed one field, or the row was deleted there, the user is
    // asked, as a document's save asks. False when the view stayed locked: nothing was
    // written and the changes stay in the mirror.
    bool commit(Cursor& mirror);
    // Appends rows (field name to value; fields the view lacks are dropped) to the view in
    // one transaction. False when the view stayed locked.
    bool append(const QList<QHash<QString, Value>>& rows);
    // Deletes the rows of these keys in one transaction. False when the view stayed locked.
    bool remove(const QList<qint64>& ids);
    // Whether the mirror holds changes that are not in the view yet.
    bool has_changes(Cursor& mirror) const;

private:
    QList<QString> shared_fields(const Cursor& mirror) const;
    std::shared_ptr<PeerDatabase> db_;
    QStringList columns_;
    QHash<qint64, QStringList> read_;  // key -> the row's values as the mirror took them
    QHash<qint64, QStringList> raw_;   // key -> the row's values as the view held them
};

// A value as the view stores it: dates as yyyy-MM-dd, dates with a time as ISO text.
Value view_param(const Value& v);

}  // namespace kv
