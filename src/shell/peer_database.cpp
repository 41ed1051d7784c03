/*
 * Runs SQL on another system's SQLite file over one connection that the object owns. Reads step
 * through a statement and copy the rows into a cursor, which is handed no database handle. Writes
 * run inside a transaction, and exec_all is exec_after_reading with a plan that reads nothing. The
 * busy handler set in open applies to the whole connection, so reads and writes wait for locks
 * alike.
 */
#include "shell/peer_database.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <chrono>
#include <thread>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/error.h"
#include "table/sqlite_storage.h"

namespace kv {

namespace {

// The same patience as our own tables: the lock-retry setting, a millisecond apart.
int busy(void*, int count)
{
    // `count` is how often SQLite has already called for this lock. With 5 retries, calls 0 to 4
    // sleep and call 5 returns 0, which makes SQLite give up with a busy error.
    if (count >= Database::lock_retries()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// Declared text is matched by substring, so the order counts: DATETIME also contains DATE and must
// be tested first. A column computed by an expression, such as count(*), has no declared type and
// takes that of its first value: an integer gives 'N', while a null or no row at all (0) gives
// 'C'.
char type_of(const char* decltype_text, int sqlite_type)
{
    const QString t = QString::fromUtf8(decltype_text ? decltype_text : "").toUpper();
    if (t.contains(QLatin1String("DATETIME")) || t.contains(QLatin1String("TIMESTAMP"))) return 'T';
    if (t.contains(QLatin1String("DATE"))) return 'D';
    if (t.contains(QLatin1String("BOOL"))) return 'L';
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")) ||
        t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return 'N';
    if (t.contains(QLatin1String("BLOB"))) return 'G';
    if (!t.isEmpty()) return 'C';
    switch (sqlite_type) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return 'N';
        case SQLITE_BLOB:
            return 'G';
        default:
            return 'C';
    }
}

Value value_of(sqlite3_stmt* st, int col, char type)
{
    // The type is asked before the text, as SQLite leaves it undefined once a read has converted
    // the value.
    const int t = sqlite3_column_type(st, col);
    if (t == SQLITE_NULL) return Value::empty_of(type);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)));
    switch (type) {
        case 'N':
            return Value(sqlite3_column_double(st, col));
        case 'L':
            return Value(sqlite3_column_int(st, col) != 0);
        case 'D':
            return Value(parse_date(text));
        case 'T':
            return Value(QDateTime::fromString(text, Qt::ISODate));
        case 'G':
            // QByteArray copies the bytes, since SQLite's buffer lasts only until the next step.
            return Value::binary(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)),
                                            sqlite3_column_bytes(st, col)));
        default:
            return Value(text);
    }
}

}  // namespace

std::shared_ptr<PeerDatabase> PeerDatabase::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("데이터베이스 파일이 없습니다: ") + path);
    std::shared_ptr<PeerDatabase> p(new PeerDatabase());
    p->path_ = path;
    // Even a failed open can leave a handle to close; `p` already holds it, so the destructor
    // releases it on the throw. Without SQLITE_OPEN_CREATE a missing file is not created.
    if (sqlite3_open_v2(path.toUtf8().constData(), &p->db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("데이터베이스를 열 수 없습니다: ") + path);
    sqlite3_busy_handler(p->db_, busy, nullptr);
    // Reading the schema tells a database from any other file.
    Stmt probe(p->db_, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    probe.step();
    return p;
}

PeerDatabase::~PeerDatabase() { sqlite3_close(db_); }

namespace {

void bind_all(Stmt& st, const QList<Value>& params)
{
    // SQL parameters count from 1, list elements from 0.
    for (int i = 0; i < params.size(); ++i) st.bind_value(i + 1, params[i]);
}

}  // namespace

std::unique_ptr<Cursor> PeerDatabase::select(const QString& sql, const QList<Value>& params,
                                             const QString& alias, bool fetch_rows)
{
    Stmt st(db_, sql);
    bind_all(st, params);
    const int n = sqlite3_column_count(st.get());
    QList<FieldDef> fields;
    QList<char> types;
    QList<QList<Value>> rows;
    // The first row is fetched before the columns are described, because undeclared columns need
    // its value types. `more` then carries that row into the loop below, which must read it before
    // stepping again.
    bool more = st.step() == SQLITE_ROW;
    for (int c = 0; c < n; ++c) {
        const char t =
            type_of(sqlite3_column_decltype(st.get(), c), more ? sqlite3_column_type(st.get(), c) : 0);
        types.append(t);
        fields.append(
            {QString::fromUtf8(sqlite3_column_name(st.get(), c)), t, t == 'N' ? 20 : 1, t == 'N' ? 6 : 0});
    }
    while (fetch_rows && more) {
        QList<Value> row;
        for (int c = 0; c < n; ++c) {
            row.append(value_of(st.get(), c, types[c]));
            // Text columns start at width 1 and grow to their longest value in code page 949
            // bytes: "abc" and "가나" give 4.
            if (types[c] == 'C') fields[c].width = std::max(fields[c].width, cp949_len(row.last().to_text()));
        }
        rows.append(row);
        more = st.step() == SQLITE_ROW;
    }
    return Cursor::from_rows(alias, Structure(fields), std::move(rows));
}

int PeerDatabase::exec(const QString& sql, const QList<Value>& params)
{
    Transaction tr(db_);
    tr.begin_or_throw();
    int changed = 0;
    {
        Stmt st(db_, sql);
        bind_all(st, params);
        // The change count is read straight after the step, before anything else on this
        // connection can replace it. The block ends the statement's life ahead of the commit.
        st.step();
        changed = sqlite3_changes(db_);
    }
    tr.commit_or_throw();
    return changed;
}

bool PeerDatabase::exec_all(const QList<Statement>& statements)
{
    return exec_after_reading([&statements] { return statements; });
}

bool PeerDatabase::exec_after_reading(const std::function<QList<Statement>()>& plan)
{
    Transaction tr(db_);
    // The plan is not called unless the transaction has begun. Its selects use this same
    // connection and so belong to the transaction; they see none of the returned statements'
    // effects, as those run after the plan is done. A throw leaves before the commit.
    if (!tr.begin()) return false;
    for (const Statement& s : plan()) {
        Stmt st(db_, s.sql);
        bind_all(st, s.params);
        st.step();
    }
    return tr.commit();
}

}  // namespace kv
