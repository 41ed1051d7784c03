#pragma once
// A database of another system (the shipping system's): a plain SQLite file whose tables
// and views that system defines. It is reached by SQL with bound parameters only; rows come
// back as read-only cursors, so the screens read them like any work area.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "base/value.h"
#include "table/table.h"

struct sqlite3;

namespace kv {

class PeerDatabase {
public:
    // Opens an existing file; throws kv::Error when it is missing or not a database.
    static std::shared_ptr<PeerDatabase> open(const QString& path);
    ~PeerDatabase();
    PeerDatabase(const PeerDatabase&) = delete;
    PeerDatabase& operator=(const PeerDatabase&) = delete;

    QString path() const { return path_; }
    // The rows of a select (none with `fetch_rows` false: the columns only), as a
    // read-only cursor under `alias`. Field types follow the declared column types.
    std::unique_ptr<Cursor> select(const QString& sql, const QList<Value>& params, const QString& alias,
                                   bool fetch_rows = true);
    // A statement that changes rows; returns the number of rows changed.
    int exec(const QString& sql, const QList<Value>& params);
    // Statements that change rows, all in one write transaction: all of them or none. False
    // (nothing written) when the database stayed locked through the retries; throws
    // kv::Error when a statement fails.
    struct Statement {
        QString sql;
        QList<Value> params;
    };
    bool exec_all(const QList<Statement>& statements);
    // One write transaction that reads before it writes: `plan` reads the rows as they stand
    // (through select) with the database held, so nothing another connection writes comes
    // between what it read and the statements it returns, which are then run. An empty plan
    // writes nothing. False (nothing written) when the database stayed locked.
    bool exec_after_reading(const std::function<QList<Statement>()>& plan);

private:
    PeerDatabase() = default;
    QString path_;
    sqlite3* db_ = nullptr;
};

}  // namespace kv
