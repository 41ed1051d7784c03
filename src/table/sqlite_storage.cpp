#include "table/sqlite_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "base/cp949.h"
#include "base/numtext.h"
#include "base/paths.h"

namespace kv {

namespace {

constexpr const char* kCatalog =
    "CREATE TABLE IF NOT EXISTS _kv_tables(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE "
    "COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS _kv_fields(tbl INTEGER NOT NULL, pos INTEGER NOT NULL, name TEXT "
    "NOT NULL, type TEXT NOT NULL, width INTEGER NOT NULL, decimals INTEGER NOT NULL, PRIMARY "
    "KEY(tbl, pos));"
    "CREATE TABLE IF NOT EXISTS _kv_gen(tbl INTEGER PRIMARY KEY, seq INTEGER NOT NULL DEFAULT 0, "
    "gen INTEGER NOT NULL DEFAULT 0);";

constexpr const char* kGenerations =
    "CREATE TABLE IF NOT EXISTS _kv_gen(tbl INTEGER PRIMARY KEY, seq INTEGER NOT NULL DEFAULT 0, gen "
    "INTEGER NOT NULL DEFAULT 0)";

// A name made of parts for an object of the engine's own: letters and digits kept, the rest '_'.
QString object_name(QString n)
{
    for (QChar& c : n)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    return n;
}

// An index's name from its table and expressions.
QString index_name(const QString& table, const QStringList& exprs)
{
    return object_name(QStringLiteral("_kv_ix_") + table + QLatin1Char('_') + exprs.join(QLatin1Char('_')));
}

// The index of three-character pieces of a field: the SQLite full-text table kept beside
// the table, as named like the field's other indexes.
QString pieces_name(const QString& table, const QString& field)
{
    return object_name(QStringLiteral("_kv_fts_") + table.trimmed() + QLatin1Char('_') + field.trimmed());
}

QString sql_literal(const QString& text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// FNV-1a over the UTF-8 of the texts fed to it, piece by piece.
class Fnv {
public:
    void byte(quint8 c) { h_ = (h_ ^ c) * 16777619u; }
    void latin(QLatin1StringView t)
    {
        for (const char c : t) byte(quint8(c));
    }
    void number(int n) { latin(QLatin1StringView(QByteArray::number(n))); }
    void text(const QString& t)
    {
        for (const QChar c : t) {
            if (c.unicode() >= 0x80) {
                for (const char b : t.toUtf8()) byte(quint8(b));
                return;
            }
        }
        for (const QChar c : t) byte(quint8(c.unicode()));
    }
    // `name` without blanks around it, in upper case.
    void name(const QString& n)
    {
        qsizetype from = 0, to = n.size();
        while (from < to && n[from].isSpace()) ++from;
        while (to > from && n[to - 1].isSpace()) --to;
        for (qsizetype i = from; i < to; ++i) {
            if (n[i].unicode() >= 0x80) {
                text(n.trimmed().toUpper());
                return;
            }
        }
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = n[i].unicode();
            byte(quint8(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
        }
    }
    quint32 value() const { return h_ ? h_ : 1; }

private:
    quint32 h_ = 2166136261u;
};

// A stamp of table definitions as ensure() takes them: names without case or blanks around
// them, types, widths, decimals, indexes and searched fields, in order (FNV-1a of that
// text; never 0, the user version of a file nobody stamped). Every open of a database
// stamps the definitions of all its tables: the text is hashed as it is read, never made.
Fnv schema_hash(const QList<TableDef>& defs)
{
    Fnv h;
    for (const TableDef& d : defs) {
        h.name(d.name);
        h.byte('(');
        for (const FieldDef& f : d.fields) {
            h.name(f.name);
            h.byte(' ');
            h.byte(quint8(f.type));
            h.byte(' ');
            h.number(f.width);
            h.byte(' ');
            h.number(f.decimals);
            h.byte(',');
        }
        for (const QStringList& ix : d.indexes) {
            h.byte('[');
            for (qsizetype i = 0; i < ix.size(); ++i) {
                if (i) h.byte(',');
                h.text(ix[i]);
            }
            h.byte(']');
        }
        for (const QString& f : d.searched) {
            h.byte('<');
            h.name(f);
            h.byte('>');
        }
        h.byte(')');
    }
    return h;
}

// The stamp of a file complete for `defs` (first), and the mark of one complete for them but
// for the indexes of pieces of searched tables that held no rows then, which come with their
// first rows (never the stamp itself).
std::pair<quint32, quint32> schema_stamps(const QList<TableDef>& defs)
{
    Fnv h = schema_hash(defs);
    const quint32 full = h.value();
    h.latin(QLatin1StringView("~waiting"));
    const quint32 waiting = h.value();
    return {full, waiting == full ? waiting ^ 1u : waiting};
}

// SQLite counts every allocation of every connection under one lock for its memory
// statistics, which nothing here reads: connections working side by side (a set-up making
// its files) would take turns at that lock. Set before SQLite starts, so before main().
const bool kStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// Whether the file holds the table `name`, told from the schema the connection holds (no
// statement to prepare, no walk over the schema's rows). In a write transaction that schema
// is the file's.
bool has_table(sqlite3* db, const char* name)
{
    return sqlite3_table_column_metadata(db, "main", name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// What the file's change counter says holds for at most this long: a file server's client
// may cache the header, so the full checks are made again after it all the same.
constexpr qint64 kRecheckMs = 250;

// Milliseconds of a monotonic clock; the coarse one, read at every cursor move, costs
// less and is fine enough for the bound above.
qint64 now_ms()
{
    timespec t;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) != 0) clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Bytes of the side file per table: the whole-table lock and the open mode. Table ids
// start at 1: byte 0 is the lock of whoever makes the file (see Database::make).
qint64 lock_byte(int id) { return qint64(id) * 2; }
qint64 open_byte(int id) { return qint64(id) * 2 + 1; }
constexpr qint64 kMakingByte = 0;

int busy_handler(void*, int count)
{
    if (count >= Database::lock_retries()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// Population standard deviation (divisor n), Welford's running form for stability.
struct StdevState {
    qint64 n;
    double mean;
    double m2;
};

void stdev_step(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    auto* s = static_cast<StdevState*>(sqlite3_aggregate_context(ctx, sizeof(StdevState)));
    if (!s) return;
    const double x = sqlite3_value_double(argv[0]);
    ++s->n;
    const double delta = x - s->mean;
    s->mean += delta / double(s->n);
    s->m2 += delta * (x - s->mean);
}

void stdev_final(sqlite3_context* ctx)
{
    auto* s = static_cast<StdevState*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->n == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, std::sqrt(s->m2 / double(s->n)));
}

const char* sql_type(char type)
{
    switch (type) {
        case 'N':
        case 'F':
        case 'Y':
        case 'B':
            return "REAL NOT NULL DEFAULT 0";
        case 'I':
        case 'L':
            return "INTEGER NOT NULL DEFAULT 0";
        case 'G':
            return "BLOB NOT NULL DEFAULT x''";
        default:
            return "TEXT NOT NULL DEFAULT ''";
    }
}

int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

QDate parse_iso_date(const char* p, int n)
{
    if (n < 10 || p[4] != '-' || p[7] != '-') return QDate();
    const int y = digits(p, 4), m = digits(p + 5, 2), d = digits(p + 8, 2);
    if (y < 0 || m < 0 || d < 0) return QDate();
    return QDate(y, m, d);
}

QString text_of(sqlite3_stmt* st, int col)
{
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!p) return QString();
    return QString::fromUtf8(p, sqlite3_column_bytes(st, col));
}

// A stored value of a field of `type` from a result column.
Value column_value(sqlite3_stmt* st, int col, char type)
{
    switch (type) {
        case 'C':
            return Value(text_of(st, col));
        case 'M':
            return Value::memo(text_of(st, col));
        case 'N':
        case 'F':
            if (sqlite3_column_type(st, col) == SQLITE_TEXT) return Value();  // an empty number
            return Value(sqlite3_column_double(st, col));
        case 'Y':
        case 'B':
        case 'I':
            return Value(sqlite3_column_double(st, col));
        case 'L':
            return Value(sqlite3_column_int64(st, col) != 0);
        case 'D': {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            return Value(p ? parse_iso_date(p, sqlite3_column_bytes(st, col)) : QDate());
        }
        case 'T': {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            const int n = p ? sqlite3_column_bytes(st, col) : 0;
            if (n < 19) return Value(QDateTime());
            const QDate d = parse_iso_date(p, n);
            const int h = digits(p + 11, 2), mi = digits(p + 14, 2), s = digits(p + 17, 2);
            if (!d.isValid() || h < 0 || mi < 0 || s < 0) return Value(QDateTime());
            return Value(QDateTime(d, QTime(h, mi, s)));
        }
        case 'G': {
            const void* b = sqlite3_column_blob(st, col);
            return Value::binary(QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(st, col)));
        }
        default:
            return Value(text_of(st, col));
    }
}

// The stored values of a row's fields from result columns `first`... A number, the most
// common field, is made in its place in the list, not made and then moved there.
void append_columns(QList<Value>& out, sqlite3_stmt* st, int first, const QList<FieldDef>& fields)
{
    out.reserve(out.size() + fields.size());
    for (int i = 0; i < int(fields.size()); ++i) {
        switch (fields[i].type) {
            case 'N':
            case 'F':
                if (sqlite3_column_type(st, first + i) == SQLITE_TEXT)
                    out.emplaceBack();  // an empty number
                else
                    out.emplaceBack(sqlite3_column_double(st, first + i));
                break;
            case 'Y':
            case 'B':
            case 'I':
                out.emplaceBack(sqlite3_column_double(st, first + i));
                break;
            default:
                out.emplaceBack(column_value(st, first + i, fields[i].type));
        }
    }
}

// A value of a select column that no catalog field describes.
Value column_plain(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER:
            return Value(double(sqlite3_column_int64(st, col)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(st, col));
        case SQLITE_TEXT:
            return Value(text_of(st, col));
        case SQLITE_BLOB: {
            const void* b = sqlite3_column_blob(st, col);
            return Value::binary(QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(st, col)));
        }
        default:
            return Value();
    }
}

int decimals_of(double v)
{
    const QString s = num_plain(v);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(s.size() - dot - 1);
}

// A query parameter: numbers that are whole bind as integers so that texts made of them
// ("5", not "5.0") compare as the user wrote them.
int bind_param(sqlite3_stmt* st, int idx, const Value& v)
{
    switch (v.type()) {
        case ValueType::Null:
            return sqlite3_bind_null(st, idx);
        case ValueType::Number: {
            const double n = v.to_number();
            if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9e15)
                return sqlite3_bind_int64(st, idx, qint64(n));
            return sqlite3_bind_double(st, idx, n);
        }
        case ValueType::Logical:
            return sqlite3_bind_int(st, idx, v.to_bool() ? 1 : 0);
        case ValueType::Binary: {
            const QByteArray b = v.to_binary();
            return sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        case ValueType::Date:
        case ValueType::DateTime: {
            QByteArray t;
            if (v.type() == ValueType::Date && v.to_date().isValid())
                t = v.to_date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            if (v.type() == ValueType::DateTime && v.to_datetime().isValid())
                t = v.to_datetime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
            return sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        default: {
            const QByteArray t = v.to_text().toUtf8();
            return sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
}

class SqliteScan : public RowScan {
public:
    SqliteScan(SqliteStorage& s, const QString& sql, QList<FieldDef> fields, const QList<int>& want)
        : stmt_(s, sql), fields_(std::move(fields)), col_(fields_.size(), -1)
    {
        for (int i = 0; i < int(want.size()); ++i) col_[want[i]] = 2 + i;
    }
    Stmt& stmt() { return stmt_; }
    bool next() override { return stmt_.step() == SQLITE_ROW; }
    int recno() const override { return int(sqlite3_column_int64(stmt_.get(), 0)); }
    bool deleted() const override { return sqlite3_column_int64(stmt_.get(), 1) != 0; }
    bool has(int pos) const override { return col_.value(pos, -1) >= 0; }
    Value value(int pos) const override
    {
        const int c = col_.value(pos, -1);
        if (c < 0) return Value::empty_of(fields_[pos].type);
        return column_value(stmt_.get(), c, fields_[pos].type);
    }

private:
    Stmt stmt_;
    QList<FieldDef> fields_;
    QList<int> col_;
};

}  // namespace

QString quote_ident(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------
// Statements and transactions

Stmt::Stmt(SqliteStorage& s, const QString& sql) : s_(&s), sql_(sql), st_(s.take_stmt(sql)) {}

Stmt::Stmt(sqlite3* db, const QString& sql) : db_(db), sql_(sql)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
        throw Error(QStringLiteral("SQL 오류: %1 (%2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), sql));
    }
}

Stmt::~Stmt()
{
    if (s_)
        s_->give_stmt(sql_, st_);
    else
        sqlite3_finalize(st_);
}

void Stmt::fail(const QString& what) const
{
    if (s_) s_->fail(what);
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    throw Error(what.isEmpty() ? QStringLiteral("SQL 오류: ") + msg
                               : QStringLiteral("%1: %2").arg(what, msg));
}

void Stmt::bind_value(int idx, const Value& v)
{
    switch (v.type()) {
        case ValueType::Null:
            if (sqlite3_bind_null(st_, idx) != SQLITE_OK) fail(QStringLiteral("값을 묶을 수 없습니다"));
            return;
        case ValueType::Number:
            return bind(idx, v, 'N');
        case ValueType::Logical:
            return bind(idx, v, 'L');
        case ValueType::Binary:
            return bind(idx, v, 'G');
        default:
            return bind(idx, v, 'C');
    }
}

void Stmt::bind(int idx, const Value& v, char type)
{
    auto bind_text = [&](const QByteArray& t) {
        return sqlite3_bind_text(st_, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    };
    int rc = SQLITE_OK;
    switch (type) {
        case 'N':
        case 'F':
            // An empty number is kept as an empty text: the column's NOT NULL stays true of
            // every older file, SQL's arithmetic reads it as 0, and no number equals it.
            rc = v.is_null() ? bind_text(QByteArray("")) : sqlite3_bind_double(st_, idx, v.to_number());
            break;
        case 'Y':
        case 'B':
            rc = sqlite3_bind_double(st_, idx, v.to_number());
            break;
        case 'I':
            rc = sqlite3_bind_int64(st_, idx, qint64(std::llround(v.to_number())));
            break;
        case 'L':
            rc = sqlite3_bind_int(st_, idx, v.to_bool() ? 1 : 0);
            break;
        case 'D': {
            const QDate d = v.to_date();
            rc = bind_text(d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() : QByteArray());
            break;
        }
        case 'T': {
            const QDateTime d = v.to_datetime();
            rc = bind_text(d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()
                                       : QByteArray());
            break;
        }
        case 'G': {
            const QByteArray b = v.to_binary();
            rc = sqlite3_bind_blob(st_, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            rc = bind_text(v.to_text().toUtf8());
            break;
    }
    if (rc != SQLITE_OK) fail(QStringLiteral("값을 묶을 수 없습니다"));
}

void Stmt::bind_int(int idx, qint64 v)
{
    if (sqlite3_bind_int64(st_, idx, v) != SQLITE_OK) fail(QStringLiteral("값을 묶을 수 없습니다"));
}

int Stmt::step(bool busy_ok)
{
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    if (busy_ok && (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)) return SQLITE_BUSY;
    // A read gets "busy" only while it waits for its shared lock, before any row: it starts
    // again from the top, as a commit is tried again, and never ends the user's work.
    if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && s_ && sqlite3_stmt_readonly(st_)) {
        rc = s_->retry_read(st_);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    }
    fail(QString());
}

void Stmt::reset()
{
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

Transaction::~Transaction()
{
    if (open_) exec("ROLLBACK");
}

int Transaction::exec(const char* sql)
{
    return s_ ? s_->exec(sql) : sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

void Transaction::fail(const QString& what) const
{
    if (s_) s_->fail(what);
    throw Error(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db_))));
}

QString Transaction::path() const
{
    if (s_) return s_->path();
    const char* file = sqlite3_db_filename(db_, "main");
    return QString::fromUtf8(file ? file : "");
}

bool Transaction::begin()
{
    // Inside a DatabaseTransaction of this connection the write joins it.
    if (s_ && s_->in_outer_write()) {
        nested_ = true;
        return true;
    }
    const int rc = exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        open_ = true;
        return true;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return false;
    fail(QStringLiteral("쓰기를 시작할 수 없습니다"));
}

bool Transaction::commit()
{
    if (nested_) return true;
    const int rc = exec("COMMIT");
    if (rc == SQLITE_OK) {
        open_ = false;
        return true;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return false;  // the destructor rolls back
    fail(QStringLiteral("쓰기를 마칠 수 없습니다"));
}

void Transaction::begin_or_throw()
{
    if (!begin())
        throw Error(QStringLiteral("다른 사용자가 쓰고 있어 파일을 고칠 수 없습니다: %1").arg(path()));
}

void Transaction::commit_or_throw()
{
    if (!commit())
        throw Error(QStringLiteral("다른 사용자가 쓰고 있어 파일을 고칠 수 없습니다: %1").arg(path()));
}

// ---------------------------------------------------------------------------------------
// Opening

std::unique_ptr<SqliteStorage> SqliteStorage::connect(const QString& path, bool create)
{
    std::unique_ptr<SqliteStorage> s(new SqliteStorage);
    s->path_ = path;
    const QByteArray p = path.toUtf8();
    // A connection serves one thread at a time: no mutex around every call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(p.constData(), &s->db_, flags, nullptr) != SQLITE_OK) {
        const QString msg = s->db_ ? QString::fromUtf8(sqlite3_errmsg(s->db_)) : QString();
        throw Error(QStringLiteral("테이블 파일을 열 수 없습니다: %1 (%2)").arg(path, msg));
    }
    sqlite3_extended_result_codes(s->db_, 0);
    sqlite3_busy_handler(s->db_, busy_handler, nullptr);
    sqlite3_rollback_hook(
        s->db_, [](void* self) { static_cast<SqliteStorage*>(self)->rolled_back(); }, s.get());
    sqlite3_create_function(s->db_, "stdev_pop", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            stdev_step, stdev_final);
    return s;
}

std::unique_ptr<SqliteStorage> SqliteStorage::open(const QString& path, bool create)
{
    const QFileInfo fi(path);
    if (!create && !fi.exists()) throw Error(QStringLiteral("테이블 파일이 없습니다: %1").arg(path));
    if (fi.exists() && !fi.isFile()) throw Error(QStringLiteral("테이블 파일이 아닙니다: %1").arg(path));
    const bool made = create && !fi.exists();

    std::unique_ptr<SqliteStorage> s = connect(path, create);

    // The first read tells a file that is not SQLite at all.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(s->db_, "SELECT count(*) FROM sqlite_master WHERE name='_kv_tables'", -1, &st,
                                nullptr);
    int has_catalog = 0;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) has_catalog = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) {
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            throw Error(QStringLiteral("SQLite 테이블 파일이 아니거나 손상되었습니다: %1").arg(path));
        throw Error(QStringLiteral("테이블 파일을 읽을 수 없습니다: %1 (%2)")
                        .arg(path, QString::fromUtf8(sqlite3_errmsg(s->db_))));
    }
    // Never WAL: a file share cannot hold its shared memory. The mode is stored in the
    // file, so an older file set to WAL elsewhere is brought back too.
    // The page cache survives between transactions while nobody else wrote the file; a
    // document table of some ten thousand rows should fit in it.
    if (s->exec("PRAGMA journal_mode=DELETE") != SQLITE_OK ||
        s->exec("PRAGMA synchronous=FULL") != SQLITE_OK || s->exec("PRAGMA cache_size=-32768") != SQLITE_OK)
        s->fail(QStringLiteral("파일 설정을 할 수 없습니다"));
    if (!has_catalog) {
        if (!create)
            throw Error(QStringLiteral("이 시스템의 테이블 파일이 아닙니다 (목록이 없음): %1").arg(path));
        Transaction tx(*s);
        tx.begin_or_throw();
        if (s->exec(kCatalog) != SQLITE_OK) s->fail(QStringLiteral("목록을 만들 수 없습니다"));
        tx.commit_or_throw();
    }
    // A new file is for every user of the data folder's group, whatever this one's umask;
    // SQLite gives its journals the file's own permissions.
    if (made) share_with_group(path);
    s->lockfile_ = std::make_unique<LockFile>(path + QStringLiteral(".lock"));
    s->header_fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // The header is mapped only once the file holds it: SQLite never makes a database file
    // shorter than its first page again, so the mapped counter stays readable.
    struct stat st_buf;
    if (s->header_fd_ >= 0 && ::fstat(s->header_fd_, &st_buf) == 0 && st_buf.st_size >= 100) {
        void* m = ::mmap(nullptr, 100, PROT_READ, MAP_SHARED, s->header_fd_, 0);
        if (m != MAP_FAILED) {
            s->header_map_ = static_cast<const volatile unsigned char*>(m);
            s->header_map_len_ = 100;
        }
    }
    {
        // The catalog's reads in one read transaction: one lock and one look for a journal
        // left behind, not one of each for every statement.
        const ReadScope reading(*s);
        s->load_catalog(true);
    }
    return s;
}

std::unique_ptr<SqliteStorage> SqliteStorage::open_scratch(const QString& path)
{
    std::unique_ptr<SqliteStorage> s = connect(path, true);
    // Nobody else opens the file while it is being made, and a file left half made is
    // thrown away, never read: no journal, no sync of each write (the maker syncs the
    // whole once), no locks to share.
    if (s->exec("PRAGMA journal_mode=OFF") != SQLITE_OK || s->exec("PRAGMA synchronous=OFF") != SQLITE_OK ||
        s->exec("PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK)
        s->fail(QStringLiteral("파일 설정을 할 수 없습니다"));
    s->lockfile_ = std::make_unique<LockFile>();
    return s;
}

std::unique_ptr<LockFile> SqliteStorage::lock_making(const QString& path)
{
    auto lock = std::make_unique<LockFile>(path + QStringLiteral(".lock"));
    if (!lock->set_retrying(kMakingByte, LockFile::Kind::Write, Database::lock_retries()))
        throw Error(QStringLiteral("다른 PC에서 만들고 있어 테이블 파일을 만들 수 없습니다: %1").arg(path));
    return lock;
}

namespace {

bool sync_path(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool SqliteStorage::publish(const QString& made, const QString& path)
{
    const QByteArray from = QFile::encodeName(made), to = QFile::encodeName(path);
    // Its rows on the disk before its name: a name that outlives a power cut must never
    // stand for pages that did not.
    if (!sync_path(from, O_RDONLY))
        throw Error(QStringLiteral("테이블 파일을 디스크에 쓸 수 없습니다: %1").arg(made));
    share_with_group(made);
    // Never over a file of that name: one there is somebody's, rows and all.
    bool given = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
    if (!given && errno != EEXIST) {
        // A file system that cannot: a second name, which cannot replace one either; then,
        // where there are no second names, a plain rename, which only the maker of the file
        // gives (it holds the making lock and looked for the name under it).
        given = ::link(from.constData(), to.constData()) == 0;
        if (given)
            ::unlink(from.constData());
        else if (errno != EEXIST)
            given = !QFileInfo::exists(path) && ::rename(from.constData(), to.constData()) == 0;
    }
    if (!given) {
        const bool there = QFileInfo::exists(path);
        ::unlink(from.constData());
        if (there) return false;
        throw Error(QStringLiteral("만든 테이블 파일의 이름을 바꿀 수 없습니다: %1").arg(path));
    }
    // The new name on the disk too; a folder that cannot be synced still holds it.
    sync_path(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}

void SqliteStorage::make_catalog()
{
    Transaction tx(*this);
    tx.begin_or_throw();
    if (exec(kCatalog) != SQLITE_OK) fail(QStringLiteral("목록을 만들 수 없습니다"));
    tx.commit_or_throw();
    load_catalog(true);
}

SqliteStorage::~SqliteStorage()
{
    if (header_map_) ::munmap(const_cast<unsigned char*>(header_map_), header_map_len_);
    if (header_fd_ >= 0) ::close(header_fd_);
    for (auto& list : free_stmts_)
        for (sqlite3_stmt* st : list) sqlite3_finalize(st);
    if (db_) sqlite3_close_v2(db_);
}

int SqliteStorage::retry_read(sqlite3_stmt* st)
{
    // Each round waits through the busy handler's retries again.
    constexpr int kRounds = 5;
    for (;;) {
        for (int round = 0; round < kRounds; ++round) {
            sqlite3_reset(st);
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) return rc;
        }
        const QString table = last_name_.isEmpty() ? QFileInfo(path_).completeBaseName() : last_name_;
        const Database::BusyReadHandler& ask = Database::busy_read_handler();
        if (!ask || !ask(table, path_))
            throw BusyError(QStringLiteral("'%1' 테이블을 다른 사용자가 쓰고 있어 읽지 못했습니다: %2")
                                .arg(table, path_));
    }
}

void SqliteStorage::fail(const QString& what) const
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    if (what.isEmpty()) throw Error(QStringLiteral("테이블 파일 오류: %1 (%2)").arg(path_, msg));
    throw Error(QStringLiteral("%1: %2 (%3)").arg(what, path_, msg));
}

sqlite3_stmt* SqliteStorage::take_stmt(const QString& sql)
{
    auto it = free_stmts_.find(sql);
    if (it != free_stmts_.end() && !it->isEmpty()) return it->takeLast();
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK)
        fail(QStringLiteral("문장을 준비할 수 없습니다"));
    return st;
}

void SqliteStorage::give_stmt(const QString& sql, sqlite3_stmt* st)
{
    if (!st) return;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    free_stmts_[sql].append(st);
}

int SqliteStorage::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

// ---------------------------------------------------------------------------------------
// Catalog

void SqliteStorage::load_catalog(bool force)
{
    // Every change of the schema by another connection is a commit, which changes the
    // file's change counter: while the counter reads as it did before the last look (and
    // for a quarter of a second at most), the catalog read stands without a read of the file.
    if (std::exchange(catalog_stale_, false)) force = true;
    const std::optional<quint32> counter = change_counter();
    const qint64 now = now_ms();
    if (!force && counter && catalog_counter_ == counter && now >= catalog_at_ms_ &&
        now - catalog_at_ms_ < kRecheckMs)
        return;
    int version = 0;
    {
        Stmt st(*this, QStringLiteral("PRAGMA schema_version"));
        if (st.step() == SQLITE_ROW) version = sqlite3_column_int(st.get(), 0);
    }
    catalog_counter_ = counter;
    catalog_at_ms_ = now;
    if (!force && version == schema_version_) return;
    last_info_ = nullptr;
    catalog_.clear();
    std::vector<TableInfo> read;
    QHash<int, int> by_id;  // table id to its place in `read`
    {
        Stmt t(*this, QStringLiteral("SELECT id, name FROM _kv_tables"));
        while (t.step() == SQLITE_ROW) {
            TableInfo& info = read.emplace_back();
            info.id = sqlite3_column_int(t.get(), 0);
            info.name = text_of(t.get(), 1);
            info.quoted = QStringLiteral("main.") + quote_ident(info.name);
            by_id.insert(info.id, int(read.size()) - 1);
        }
    }
    {
        // In the order of the primary key: no sort, and no join to find the table.
        Stmt f(*this,
               QStringLiteral("SELECT tbl, name, type, width, decimals FROM _kv_fields ORDER BY tbl, pos"));
        TableInfo* at = nullptr;
        int at_id = -1;
        while (f.step() == SQLITE_ROW) {
            const int id = sqlite3_column_int(f.get(), 0);
            if (id != at_id) {
                at_id = id;
                const int i = by_id.value(id, -1);
                at = i < 0 ? nullptr : &read[size_t(i)];
            }
            if (!at) continue;
            FieldDef d;
            d.name = text_of(f.get(), 1);
            const unsigned char* type = sqlite3_column_text(f.get(), 2);
            d.type = type && *type ? char(*type) : 'C';
            d.width = sqlite3_column_int(f.get(), 3);
            d.decimals = sqlite3_column_int(f.get(), 4);
            at->fields.append(d);
        }
    }
    for (TableInfo& info : read) catalog_.insert(info.name.toUpper(), std::move(info));
    has_gen_ = false;
    pieces_.clear();
    {
        // Tables made before rows carried their write sequence have no _kv_seq until the
        // set-up adds it; the column, made or added, is in the table's stored definition.
        Stmt q(*this, QStringLiteral("SELECT name, instr(sql, ', _kv_seq INTEGER') > 0 FROM sqlite_master "
                                     "WHERE type='table'"));
        while (q.step() == SQLITE_ROW) {
            const QString name = text_of(q.get(), 0);
            if (name == QLatin1String("_kv_gen")) has_gen_ = true;
            if (name.startsWith(QLatin1String("_kv_fts_"))) pieces_.insert(name);
            if (sqlite3_column_int(q.get(), 1) == 0) continue;
            auto it = catalog_.find(name.toUpper());
            if (it != catalog_.end()) it->has_seq = true;
        }
    }
    schema_version_ = version;
}

void SqliteStorage::TableInfo::make_statements() const
{
    QString fields_only;
    for (const FieldDef& field : fields) fields_only += QStringLiteral(", ") + quote_ident(field.name);
    ahead_sql = QStringLiteral(
                    "SELECT _kv_recno, _kv_del, _kv_ver%1 FROM %2 WHERE _kv_recno>?1 AND "
                    "_kv_del=0 ORDER BY _kv_recno LIMIT ?2")
                    .arg(fields_only, quoted);
    QString cols = fields_only, vals = QStringLiteral("?1, 1");
    for (int i = 0; i < int(fields.size()); ++i) vals += QStringLiteral(", ?") + QString::number(i + 2);
    if (has_seq) {
        cols += QStringLiteral(", _kv_seq");
        vals += QStringLiteral(", ?%1").arg(fields.size() + 2);
    }
    read_sql = QStringLiteral("SELECT _kv_recno, _kv_del, _kv_ver%1 FROM %2 WHERE _kv_recno=?1")
                   .arg(fields_only, quoted);
    insert_sql = QStringLiteral("INSERT INTO %1(_kv_del, _kv_ver%2) VALUES(%3)").arg(quoted, cols, vals);
}

const SqliteStorage::TableInfo& SqliteStorage::info(const QString& table, bool fresh)
{
    if (fresh || catalog_stale_) load_catalog();
    if (last_info_ && table == last_name_) return *last_info_;
    auto it = catalog_.constFind(table.trimmed().toUpper());
    if (it == catalog_.constEnd())
        throw Error(QStringLiteral("테이블 '%1'이(가) 파일에 없습니다: %2").arg(table, path_));
    // A file holds many tables and a run reads few of them: their statements are written
    // when a table is first asked for, not with the catalog.
    if (it->read_sql.isEmpty()) it->make_statements();
    last_name_ = table;
    last_info_ = &it.value();
    return it.value();
}

QStringList SqliteStorage::tables()
{
    load_catalog();
    QStringList out;
    for (const TableInfo& t : std::as_const(catalog_)) out << t.name;
    out.sort(Qt::CaseInsensitive);
    return out;
}

QString SqliteStorage::canonical(const QString& table)
{
    load_catalog();
    auto it = catalog_.constFind(table.trimmed().toUpper());
    return it == catalog_.constEnd() ? QString() : it->name;
}

int SqliteStorage::known_id(const QString& table)
{
    // A table opened or locked is in the catalog already read, under the id its lock bytes
    // were taken with; only a name not there needs the file's catalog, a read of its own.
    auto it = catalog_.constFind(table.trimmed().toUpper());
    if (it != catalog_.constEnd()) return it->id;
    const QString name = canonical(table);
    return name.isEmpty() ? -1 : catalog_.value(name.toUpper()).id;
}

QList<FieldDef> SqliteStorage::fields(const QString& table) { return info(table, true).fields; }

void SqliteStorage::validate(const TableDef& def) const
{
    const QString name = def.name.trimmed();
    if (name.isEmpty()) throw Error(QStringLiteral("테이블 이름이 비어 있습니다: %1").arg(path_));
    if (name.startsWith(QLatin1String("_kv_"), Qt::CaseInsensitive) ||
        name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        throw Error(QStringLiteral("테이블 이름 '%1'은(는) 쓸 수 없습니다").arg(name));
    QSet<QString> seen;
    for (const FieldDef& f : def.fields) {
        const QString fn = f.name.trimmed();
        if (fn.isEmpty()) throw Error(QStringLiteral("테이블 '%1'에 이름 없는 필드가 있습니다").arg(name));
        if (fn.startsWith(QLatin1String("_kv_"), Qt::CaseInsensitive))
            throw Error(QStringLiteral("필드 이름 '%1'은(는) 쓸 수 없습니다 (테이블 '%2')").arg(fn, name));
        if (!valid_field_type(f.type))
            throw Error(QStringLiteral("필드 '%1'의 형식 '%2'을(를) 알 수 없습니다 (테이블 '%3')")
                            .arg(fn, QString(QLatin1Char(f.type)), name));
        if (f.width < 1 || f.decimals < 0)
            throw Error(
                QStringLiteral("필드 '%1'의 폭 또는 소수 자리가 잘못되었습니다 (테이블 '%2')").arg(fn, name));
        if (seen.contains(fn.toUpper()))
            throw Error(QStringLiteral("필드 '%1'이(가) 두 번 있습니다 (테이블 '%2')").arg(fn, name));
        seen.insert(fn.toUpper());
    }
}

namespace {

const QString kInsertField = QStringLiteral(
    "INSERT INTO _kv_fields(tbl, pos, name, type, width, decimals) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");

// One row of the field catalogue through kInsertField: field `f` at position `pos` of table `tbl`.
void record_field(Stmt& ins, qint64 tbl, int pos, const FieldDef& f)
{
    ins.bind_int(1, tbl);
    ins.bind_int(2, pos);
    ins.bind(3, Value(f.name.trimmed()), 'C');
    ins.bind(4, Value(QString(QLatin1Char(f.type))), 'C');
    ins.bind_int(5, f.width);
    ins.bind_int(6, f.decimals);
    ins.step();
    ins.reset();
}

}  // namespace

void SqliteStorage::create_in_tx(const TableDef& def)
{
    const QString name = def.name.trimmed();
    if (!has_table(db_, "_kv_gen") && exec(kGenerations) != SQLITE_OK)
        fail(QStringLiteral("목록을 만들 수 없습니다"));
    QString sql = QStringLiteral(
                      "CREATE TABLE main.%1(_kv_recno INTEGER PRIMARY KEY, _kv_del INTEGER NOT NULL "
                      "DEFAULT 0, _kv_ver INTEGER NOT NULL DEFAULT 1, _kv_seq INTEGER NOT NULL DEFAULT 0")
                      .arg(quote_ident(name));
    for (const FieldDef& f : def.fields)
        sql += QStringLiteral(", %1 %2").arg(quote_ident(f.name.trimmed()), QLatin1String(sql_type(f.type)));
    sql += QLatin1Char(')');
    if (exec(sql.toUtf8().constData()) != SQLITE_OK)
        fail(QStringLiteral("테이블 '%1'을(를) 만들 수 없습니다").arg(name));
    {
        Stmt st(*this, QStringLiteral("INSERT INTO _kv_tables(name) VALUES(?1)"));
        st.bind(1, Value(name), 'C');
        st.step();
    }
    const qint64 id = sqlite3_last_insert_rowid(db_);
    Stmt ins(*this, kInsertField);
    for (int i = 0; i < int(def.fields.size()); ++i) {
        const FieldDef& f = def.fields[i];
        record_field(ins, id, i + 1, f);
    }
    {
        // A table made anew starts a history of its own, also where an id is used again.
        Stmt st(*this, QStringLiteral("DELETE FROM _kv_gen WHERE tbl=?1"));
        st.bind_int(1, id);
        st.step();
    }
    drop_notes_in_tx(int(id));
    ensure_indexes_in_tx(name, def.indexes);
    // A new table holds no rows: its indexes of pieces come with a later completion.
}

void SqliteStorage::ensure_indexes_in_tx(const QString& table, const QList<QStringList>& indexes)
{
    // The write sequence is looked up by its rows changed after a known point. A declared
    // index carries the deleted mark too, so that a select over the rows not deleted can
    // be answered from the index alone.
    QList<QStringList> all = indexes;
    all.prepend({QStringLiteral("_kv_seq")});
    for (int i = 0; i < int(all.size()); ++i) {
        const QStringList& exprs = all[i];
        if (exprs.isEmpty()) continue;
        const QString cols =
            exprs.join(QStringLiteral(", ")) + (i > 0 ? QStringLiteral(", _kv_del") : QString());
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS main.%1 ON %2(%3)")
                                .arg(quote_ident(index_name(table, exprs)), quote_ident(table), cols);
        if (exec(sql.toUtf8().constData()) != SQLITE_OK)
            fail(QStringLiteral("테이블 '%1'의 색인을 만들 수 없습니다").arg(table));
    }
}

bool SqliteStorage::holds_rows(const QString& table)
{
    Stmt st(*this, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quote_ident(table)));
    return st.step() == SQLITE_ROW;
}

bool SqliteStorage::ensure_pieces_in_tx(const QString& table, const QStringList& searched, bool even_empty)
{
    // A full-text table of trigrams over the table's own rows, kept by triggers, so that every
    // write (of this program or any other on the file) keeps it, in the write's transaction.
    // It holds every stored row, deleted ones too: a select over the rows not deleted
    // narrows it.
    bool made = true;
    for (const QString& field : searched) {
        const QString n = pieces_name(table, field);
        if (pieces_.contains(n)) continue;
        if (!even_empty && !holds_rows(table)) {
            waiting_pieces_[table.toUpper()] = searched;
            made = false;
            continue;
        }
        {
            // Another PC may have made it since this one read the catalog.
            Stmt st(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name=?1"));
            st.bind(1, Value(n), 'C');
            if (st.step() == SQLITE_ROW) {
                pieces_.insert(n);
                continue;
            }
        }
        const QString q = quote_ident(n), t = quote_ident(table), f = quote_ident(field.trimmed());
        const QString sql =
            QStringLiteral(
                "CREATE VIRTUAL TABLE main.%1 USING fts5(%3, content=%4, content_rowid='_kv_recno', "
                "tokenize='trigram case_sensitive 1');"
                "CREATE TRIGGER main.%5 AFTER INSERT ON %2 BEGIN "
                "INSERT INTO %1(rowid, %3) VALUES(new._kv_recno, new.%3); END;"
                "CREATE TRIGGER main.%6 AFTER DELETE ON %2 BEGIN "
                "INSERT INTO %1(%1, rowid, %3) VALUES('delete', old._kv_recno, old.%3); END;"
                "CREATE TRIGGER main.%7 AFTER UPDATE OF _kv_recno, %3 ON %2 BEGIN "
                "INSERT INTO %1(%1, rowid, %3) VALUES('delete', old._kv_recno, old.%3); "
                "INSERT INTO %1(rowid, %3) VALUES(new._kv_recno, new.%3); END;"
                "INSERT INTO %1(%1) VALUES('rebuild');")
                .arg(q, t, f, sql_literal(table), quote_ident(n + QStringLiteral("_ai")),
                     quote_ident(n + QStringLiteral("_ad")), quote_ident(n + QStringLiteral("_au")));
        if (exec(sql.toUtf8().constData()) != SQLITE_OK)
            fail(QStringLiteral("테이블 '%1'의 찾기 색인을 만들 수 없습니다").arg(table));
        pieces_.insert(n);
    }
    return made;
}

QString SqliteStorage::pieces_index(const QString& table, const QString& field)
{
    load_catalog();
    const QString n = pieces_name(canonical(table), field);
    return pieces_.contains(n) ? n : QString();
}

void SqliteStorage::add_fields_in_tx(const TableInfo& t, const QList<FieldDef>& add)
{
    Stmt ins(*this, kInsertField);
    int pos = int(t.fields.size());
    for (const FieldDef& f : add) {
        const QString sql =
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(t.quoted, quote_ident(f.name.trimmed()), QLatin1String(sql_type(f.type)));
        if (exec(sql.toUtf8().constData()) != SQLITE_OK)
            fail(QStringLiteral("테이블 '%1'에 필드 '%2'을(를) 더할 수 없습니다").arg(t.name, f.name));
        record_field(ins, t.id, ++pos, f);
    }
}

void SqliteStorage::create_table(const TableDef& def)
{
    validate(def);
    if (!canonical(def.name).isEmpty())
        throw Error(QStringLiteral("테이블 '%1'이(가) 이미 있습니다: %2").arg(def.name, path_));
    Transaction tx(*this);
    tx.begin_or_throw();
    create_in_tx(def);
    tx.commit_or_throw();
    load_catalog(true);
}

bool SqliteStorage::complete(const QList<TableDef>& defs, bool& deferred)
{
    load_catalog();
    QSet<QString> indexes;
    {
        Stmt st(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"));
        while (st.step() == SQLITE_ROW) indexes.insert(text_of(st.get(), 0));
    }
    if (!has_gen_) return false;
    for (const TableDef& d : defs) {
        auto it = catalog_.constFind(d.name.trimmed().toUpper());
        if (it == catalog_.constEnd() || !it->has_seq) return false;
        QSet<QString> have;
        for (const FieldDef& f : it->fields) have.insert(f.name.toUpper());
        for (const FieldDef& f : d.fields)
            if (!have.contains(f.name.trimmed().toUpper())) return false;
        QList<QStringList> all = d.indexes;
        all.prepend({QStringLiteral("_kv_seq")});
        for (const QStringList& exprs : std::as_const(all))
            if (!exprs.isEmpty() && !indexes.contains(index_name(it->name, exprs))) return false;
        for (const QString& f : d.searched) {
            if (pieces_.contains(pieces_name(it->name, f))) continue;
            if (holds_rows(it->name)) return false;
            waiting_pieces_[it->name.toUpper()] = d.searched;
            deferred = true;
        }
    }
    return true;
}

quint32 SqliteStorage::user_version()
{
    Stmt st(*this, QStringLiteral("PRAGMA user_version"));
    return st.step() == SQLITE_ROW ? quint32(sqlite3_column_int64(st.get(), 0)) : 0;
}

bool SqliteStorage::completed_for(const QString& path, const QList<TableDef>& defs)
{
    // A journal beside the file may hold a change not yet undone: then the header does not
    // tell what the file holds.
    if (QFileInfo::exists(path + QStringLiteral("-journal"))) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(60)) return false;
    const QByteArray b = f.read(4);
    if (b.size() != 4) return false;
    const quint32 v = quint32(quint8(b[0])) << 24 | quint32(quint8(b[1])) << 16 | quint32(quint8(b[2])) << 8 |
                      quint32(quint8(b[3]));
    return v == schema_stamps(defs).first;
}

bool SqliteStorage::only_pieces_wait(const QList<TableDef>& defs)
{
    load_catalog();
    QStringList waiting;  // tables, as the catalog names them
    QList<QStringList> searched;
    for (const TableDef& d : defs) {
        if (d.searched.isEmpty()) continue;
        auto it = catalog_.constFind(d.name.trimmed().toUpper());
        if (it == catalog_.constEnd()) return false;
        for (const QString& f : d.searched) {
            if (pieces_.contains(pieces_name(it->name, f))) continue;
            waiting << it->name;
            searched << d.searched;
            break;
        }
    }
    if (waiting.isEmpty()) return true;
    // Whether any of them holds a row, a hundred tables a statement (the engine bounds an
    // expression's depth): rows that came without their indexes (a program that did not
    // know of them wrote them) get them now.
    for (qsizetype from = 0; from < waiting.size(); from += 100) {
        QString sql = QStringLiteral("SELECT 0");
        for (qsizetype i = from; i < std::min(from + 100, waiting.size()); ++i)
            sql += QStringLiteral(" OR EXISTS(SELECT 1 FROM main.%1)").arg(quote_ident(waiting[i]));
        Stmt st(*this, sql);
        if (st.step() != SQLITE_ROW || sqlite3_column_int(st.get(), 0) != 0) return false;
    }
    for (int i = 0; i < int(waiting.size()); ++i) waiting_pieces_[waiting[i].toUpper()] = searched[i];
    return true;
}

void SqliteStorage::mark_waiting(const QList<TableDef>& defs, quint32 mark)
{
    // Only if nobody writes the file just now: one another PC is writing is checked again at
    // a later open. Under the write lock the file is checked again, as it is now.
    sqlite3_busy_handler(db_, nullptr, nullptr);
    {
        Transaction tx(*this);
        if (tx.begin()) {
            load_catalog(true);
            bool deferred = false;
            if (complete(defs, deferred) && deferred &&
                exec(QStringLiteral("PRAGMA user_version=%1").arg(qint32(mark)).toUtf8().constData()) ==
                    SQLITE_OK)
                tx.commit();
        }
    }
    sqlite3_busy_handler(db_, busy_handler, nullptr);
}

quint32 SqliteStorage::stamp_of(const QList<TableDef>& defs) { return schema_stamps(defs).first; }

void SqliteStorage::ensure(const QList<TableDef>& defs)
{
    // A file that holds everything already is left alone: no write transaction, which
    // would take the file's write lock at every open of a free table. One stamped for these
    // very definitions was completed for them, which checked them first; one marked
    // complete but for indexes that wait for rows needs only its waiting tables looked at.
    const auto [stamp, waiting] = schema_stamps(defs);
    const quint32 version = user_version();
    if (version == stamp || (version == waiting && only_pieces_wait(defs))) return;
    for (const TableDef& d : defs) validate(d);
    bool deferred = false;
    if (complete(defs, deferred)) {
        // Complete before such marks were kept: marked now, once.
        if (deferred) mark_waiting(defs, waiting);
        return;
    }
    Transaction tx(*this);
    tx.begin_or_throw();
    if (!has_table(db_, "_kv_gen") && exec(kGenerations) != SQLITE_OK)
        fail(QStringLiteral("목록을 만들 수 없습니다"));
    load_catalog(true);  // as of the write lock: another PC may have just set up the same
    for (const TableDef& d : defs) {
        auto it = catalog_.constFind(d.name.trimmed().toUpper());
        if (it == catalog_.constEnd()) {
            create_in_tx(d);
            if (!d.searched.isEmpty()) {
                waiting_pieces_[d.name.trimmed().toUpper()] = d.searched;
                deferred = true;
            }
            continue;
        }
        QSet<QString> have;
        for (const FieldDef& f : it->fields) have.insert(f.name.toUpper());
        QList<FieldDef> add;
        for (const FieldDef& f : d.fields)
            if (!have.contains(f.name.trimmed().toUpper())) add << f;
        if (!add.isEmpty()) add_fields_in_tx(*it, add);
        if (!it->has_seq &&
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN _kv_seq INTEGER NOT NULL DEFAULT 0")
                     .arg(it->quoted)
                     .toUtf8()
                     .constData()) != SQLITE_OK)
            fail(QStringLiteral("테이블 '%1'을(를) 고칠 수 없습니다").arg(it->name));
        ensure_indexes_in_tx(it->name, d.indexes);
        if (!ensure_pieces_in_tx(it->name, d.searched)) deferred = true;
    }
    // With an index left for later, a later set-up has to look at the tables it waits for.
    if (exec(QStringLiteral("PRAGMA user_version=%1")
                 .arg(qint32(deferred ? waiting : stamp))
                 .toUtf8()
                 .constData()) != SQLITE_OK)
        fail(QStringLiteral("목록을 고칠 수 없습니다"));
    tx.commit_or_throw();
    load_catalog(true);
}

void SqliteStorage::drop_table(const QString& table)
{
    const TableInfo t = info(table, true);
    if (!open_table(t.name, true))
        throw Error(QStringLiteral("테이블 '%1'을(를) 다른 사용자가 쓰고 있어 지울 수 없습니다: %2")
                        .arg(t.name, path_));
    struct Close {
        SqliteStorage* s;
        QString n;
        ~Close() { s->close_table(n, true); }
    } close{this, t.name};
    Transaction tx(*this);
    tx.begin_or_throw();
    {
        // Its indexes of pieces go first; the triggers that keep them go with the table.
        QStringList pieces;
        {
            Stmt st(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                          "name GLOB '_kv_fts_*' AND instr(sql, ?1) > 0"));
            st.bind(1, Value(QStringLiteral("content=") + sql_literal(t.name) + QLatin1Char(',')), 'C');
            while (st.step() == SQLITE_ROW) pieces << text_of(st.get(), 0);
        }
        for (const QString& p : std::as_const(pieces))
            if (exec(QStringLiteral("DROP TABLE main.%1").arg(quote_ident(p)).toUtf8().constData()) !=
                SQLITE_OK)
                fail(QStringLiteral("테이블 '%1'을(를) 지울 수 없습니다").arg(t.name));
    }
    if (exec(QStringLiteral("DROP TABLE %1").arg(t.quoted).toUtf8().constData()) != SQLITE_OK)
        fail(QStringLiteral("테이블 '%1'을(를) 지울 수 없습니다").arg(t.name));
    {
        Stmt st(*this, QStringLiteral("DELETE FROM _kv_fields WHERE tbl=?1"));
        st.bind_int(1, t.id);
        st.step();
    }
    if (has_gen_) {
        Stmt st(*this, QStringLiteral("DELETE FROM _kv_gen WHERE tbl=?1"));
        st.bind_int(1, t.id);
        st.step();
    }
    drop_notes_in_tx(t.id);
    {
        Stmt st(*this, QStringLiteral("DELETE FROM _kv_tables WHERE id=?1"));
        st.bind_int(1, t.id);
        st.step();
    }
    // The file no longer holds what its last completion made.
    if (exec("PRAGMA user_version=0") != SQLITE_OK) fail(QStringLiteral("목록을 고칠 수 없습니다"));
    tx.commit_or_throw();
    if (views_.remove(t.name.toUpper()))
        exec(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quote_ident(t.name)).toUtf8().constData());
    load_catalog(true);
}

// ---------------------------------------------------------------------------------------
// Rows

SqliteStorage::TableInfo::Facts& SqliteStorage::facts_of(const TableInfo& t)
{
    const quint64 stamp = change_stamp(t.name);
    if (t.facts.stamp != stamp) t.facts = TableInfo::Facts{stamp};
    return t.facts;
}

int SqliteStorage::max_recno(const QString& table)
{
    const TableInfo& t = info(table);
    TableInfo::Facts& f = facts_of(t);
    if (f.max_recno >= 0) return f.max_recno;
    Stmt st(*this, QStringLiteral("SELECT max(_kv_recno) FROM %1").arg(t.quoted));
    const int n = st.step() == SQLITE_ROW ? int(sqlite3_column_int64(st.get(), 0)) : 0;
    f.max_recno = n;
    return n;
}

std::optional<int> SqliteStorage::live_end(const QString& table, bool last)
{
    const TableInfo& t = info(table);
    TableInfo::Facts& f = facts_of(t);
    int& known = last ? f.last_live : f.first_live;
    if (known >= 0) return known;
    Stmt st(*this, QStringLiteral("SELECT _kv_recno FROM %1 WHERE _kv_del=0 ORDER BY _kv_recno %2 LIMIT 1")
                       .arg(t.quoted, last ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    known = st.step() == SQLITE_ROW ? int(sqlite3_column_int64(st.get(), 0)) : 0;
    return known;
}

int SqliteStorage::count_live(const QString& table)
{
    const TableInfo& t = info(table);
    TableInfo::Facts& f = facts_of(t);
    if (f.live >= 0) return f.live;
    Stmt st(*this, QStringLiteral("SELECT count(*) FROM %1 WHERE _kv_del=0").arg(t.quoted));
    f.live = st.step() == SQLITE_ROW ? int(sqlite3_column_int64(st.get(), 0)) : 0;
    return f.live;
}

std::optional<StoredRow> SqliteStorage::read(const QString& table, int recno)
{
    const TableInfo t = info(table);
    Stmt st(*this, t.read_sql);
    st.bind_int(1, recno);
    if (st.step() != SQLITE_ROW) return std::nullopt;
    StoredRow r;
    r.recno = recno;
    r.deleted = sqlite3_column_int64(st.get(), 1) != 0;
    r.version = sqlite3_column_int64(st.get(), 2);
    append_columns(r.values, st.get(), 3, t.fields);
    return r;
}

std::vector<StoredRow> SqliteStorage::read_after(const QString& table, int after, int n)
{
    const TableInfo& t = info(table);
    Stmt st(*this, t.ahead_sql);
    st.bind_int(1, after);
    st.bind_int(2, n);
    std::vector<StoredRow> out;
    out.reserve(size_t(n));
    while (st.step() == SQLITE_ROW) {
        StoredRow r;
        r.recno = int(sqlite3_column_int64(st.get(), 0));
        r.deleted = false;
        r.version = sqlite3_column_int64(st.get(), 2);
        append_columns(r.values, st.get(), 3, t.fields);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<StoredRow> SqliteStorage::read_after(const QString& table, int after, int n,
                                                 const QList<int>& fields)
{
    const TableInfo& t = info(table);
    if (!t.part || t.part->fields != fields) {
        TableInfo::Part p;
        p.fields = fields;
        p.sql = QStringLiteral("SELECT _kv_recno, _kv_ver");
        for (int pos : fields) p.sql += QStringLiteral(", ") + quote_ident(t.fields[pos].name);
        p.sql += QStringLiteral(" FROM %1 WHERE _kv_recno>?1 AND _kv_del=0 ORDER BY _kv_recno LIMIT ?2")
                     .arg(t.quoted);
        auto where = std::make_shared<std::vector<int>>(t.fields.size(), -1);
        for (int i = 0; i < int(fields.size()); ++i) (*where)[size_t(fields[i])] = i;
        p.slot_of = std::move(where);
        t.part = std::move(p);
    }
    const std::shared_ptr<const std::vector<int>> slot_of = t.part->slot_of;
    Stmt st(*this, t.part->sql);
    st.bind_int(1, after);
    st.bind_int(2, n);
    // The values of every row in one list, which the rows share.
    QList<Value> values;
    values.reserve(qsizetype(n) * fields.size());
    std::vector<StoredRow> out;
    out.reserve(size_t(n));
    while (st.step() == SQLITE_ROW) {
        StoredRow r;
        r.recno = int(sqlite3_column_int64(st.get(), 0));
        r.version = sqlite3_column_int64(st.get(), 1);
        r.base = int(values.size());
        for (int i = 0; i < int(fields.size()); ++i) {
            const char type = t.fields[fields[i]].type;
            if (type == 'Y' || type == 'B' || type == 'I' ||
                ((type == 'N' || type == 'F') && sqlite3_column_type(st.get(), 2 + i) != SQLITE_TEXT))
                values.emplaceBack(sqlite3_column_double(st.get(), 2 + i));
            else
                values.emplaceBack(column_value(st.get(), 2 + i, type));
        }
        out.push_back(std::move(r));
    }
    for (StoredRow& r : out) {
        r.values = values;
        r.slot_of = slot_of;
    }
    return out;
}

std::unique_ptr<RowScan> SqliteStorage::scan(const QString& table, int from, int upto, bool backwards,
                                             const QList<int>& want, bool live_only)
{
    const TableInfo& t = info(table);
    QString sql = QStringLiteral("SELECT _kv_recno, _kv_del");
    for (int pos : want) sql += QStringLiteral(", ") + quote_ident(t.fields[pos].name);
    sql += QStringLiteral(" FROM ") + t.quoted;
    sql += backwards ? QStringLiteral(" WHERE _kv_recno<?1")
                     : QStringLiteral(" WHERE _kv_recno>?1 AND _kv_recno<=?2");
    if (live_only) sql += QStringLiteral(" AND _kv_del=0");
    sql += backwards ? QStringLiteral(" ORDER BY _kv_recno DESC") : QStringLiteral(" ORDER BY _kv_recno");
    auto s = std::make_unique<SqliteScan>(*this, sql, t.fields, want);
    s->stmt().bind_int(1, from);
    if (!backwards) s->stmt().bind_int(2, upto);
    return s;
}

std::optional<QList<WriteOutcome>> SqliteStorage::write(const QString& table, const QList<RowWrite>& rows,
                                                        bool force)
{
    if (read_depth_ > 0) throw Error(QStringLiteral("읽는 중에는 쓸 수 없습니다: %1").arg(path_));
    const TableInfo t = info(table);
    // Writers that do not hold the whole-table lock take its byte shared for the write,
    // so that nobody writes while another PC holds the lock.
    LockState& ls = lock_state(t.id);
    const bool checked = ls.locks == 0;
    if (checked && !lockfile_->set_retrying(lock_byte(t.id), LockFile::Kind::Read, Database::lock_retries()))
        return std::nullopt;
    struct Release {
        LockFile* f;
        qint64 byte;
        bool on;
        ~Release()
        {
            if (on) f->set(byte, LockFile::Kind::None);
        }
    } release{lockfile_.get(), lock_byte(t.id), checked};

    Transaction tx(*this);
    if (!tx.begin()) return std::nullopt;
    // Whatever happens from here, this connection may have changed the rows: what is known
    // of them as of the last stamp must not be taken for the table's state again.
    struct Written {
        quint64& serial;
        ~Written() { ++serial; }
    } written{serial_[t.name]};
    std::optional<ChangeMark> mark;
    if (t.has_seq && has_gen_) mark = next_seq(t.id);
    const qint64 seq = mark ? mark->seq : 0;
    if (auto w = waiting_pieces_.constFind(t.name.toUpper()); w != waiting_pieces_.constEnd()) {
        // The first rows of a searched table: its indexes of pieces come first, in this
        // transaction, so that they hold every row from the first on.
        const bool appends =
            std::any_of(rows.begin(), rows.end(), [](const RowWrite& r) { return r.insert; });
        if (appends && ensure_pieces_in_tx(t.name, *w, true)) waiting_pieces_.remove(t.name.toUpper());
    }
    QList<WriteOutcome> out;
    out.reserve(rows.size());
    // Rows of one commit mostly change the same fields: one statement serves them all.
    std::unique_ptr<Stmt> insert, update;
    QList<int> update_fields;
    for (const RowWrite& w : rows) {
        WriteOutcome o;
        if (w.insert) {
            if (!insert) insert = std::make_unique<Stmt>(*this, t.insert_sql);
            Stmt& st = *insert;
            st.bind_int(1, w.deleted ? 1 : 0);
            for (int i = 0; i < int(t.fields.size()); ++i)
                st.bind(i + 2, i < w.values.size() ? w.values[i] : store_form(t.fields[i], Value()),
                        t.fields[i].type);
            if (t.has_seq) st.bind_int(int(t.fields.size()) + 2, seq);
            st.step();
            st.reset();
            o.written = true;
            o.recno = int(sqlite3_last_insert_rowid(db_));
            o.version = 1;
        } else {
            if (!update || update_fields != w.fields) {
                QString sql = QStringLiteral("UPDATE %1 SET _kv_del=?1, _kv_ver=_kv_ver+1").arg(t.quoted);
                int idx = 3;
                for (int pos : w.fields)
                    sql += QStringLiteral(", %1=?%2")
                               .arg(quote_ident(t.fields[pos].name), QString::number(idx++));
                if (t.has_seq) sql += QStringLiteral(", _kv_seq=?%1").arg(idx + 1);
                sql += QStringLiteral(" WHERE _kv_recno=?2");
                if (!force) sql += QStringLiteral(" AND _kv_ver=?%1").arg(idx);
                update.reset();
                update = std::make_unique<Stmt>(*this, sql);
                update_fields = w.fields;
            }
            Stmt& st = *update;
            st.bind_int(1, w.deleted ? 1 : 0);
            st.bind_int(2, w.recno);
            int idx = 3;
            for (int pos : w.fields) st.bind(idx++, w.values[pos], t.fields[pos].type);
            if (!force) st.bind_int(idx, w.version);
            if (t.has_seq) st.bind_int(idx + 1, seq);
            o.recno = w.recno;
            st.step();
            st.reset();
            // Not forced, the row was at the version read and is one above it now; a forced
            // write does not tell the version (0: read the row again to know it).
            o.written = sqlite3_changes(db_) == 1;
            o.version = o.written && !force ? w.version + 1 : 0;
        }
        out.append(o);
    }
    if (!tx.commit()) return std::nullopt;
    if (mark) {
        // Joined to a transaction still open, the write may yet be rolled back.
        mark->tentative = sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE;
        for (WriteOutcome& o : out) o.mark = mark;
    }
    return out;
}

void SqliteStorage::read_begin()
{
    if (read_depth_++ > 0) return;
    if (outer_write_) {
        read_joined_ = true;
        return;
    }
    Stmt st(*this, QStringLiteral("BEGIN"));
    if (sqlite3_step(st.get()) != SQLITE_DONE) {
        read_depth_ = 0;
        fail(QStringLiteral("읽기를 시작할 수 없습니다"));
    }
}

void SqliteStorage::read_end()
{
    if (read_depth_ == 0 || --read_depth_ > 0) return;
    if (read_joined_) {
        read_joined_ = false;
        return;
    }
    Stmt st(*this, QStringLiteral("COMMIT"));
    sqlite3_step(st.get());
}

void SqliteStorage::pack(const QString& table)
{
    const TableInfo t = info(table);
    Transaction tx(*this);
    tx.begin_or_throw();
    {
        Stmt del(*this, QStringLiteral("DELETE FROM %1 WHERE _kv_del<>0").arg(t.quoted));
        del.step();
    }
    // Record numbers become 1..n again in their old order. Only the rows after the first
    // gap move, each once and in ascending order, so that the number a row takes is free.
    std::vector<int> recnos;
    {
        Stmt all(*this, QStringLiteral("SELECT _kv_recno FROM %1 ORDER BY _kv_recno").arg(t.quoted));
        while (all.step() == SQLITE_ROW) recnos.push_back(int(sqlite3_column_int64(all.get(), 0)));
    }
    {
        Stmt move(*this, QStringLiteral("UPDATE %1 SET _kv_recno=?1 WHERE _kv_recno=?2").arg(t.quoted));
        for (int i = 0; i < int(recnos.size()); ++i) {
            if (recnos[size_t(i)] == i + 1) continue;
            move.bind_int(1, i + 1);
            move.bind_int(2, recnos[size_t(i)]);
            move.step();
            move.reset();
        }
    }
    bump_generation(t.id);
    tx.commit_or_throw();
    ++serial_[t.name];
}

void SqliteStorage::zap(const QString& table)
{
    const TableInfo t = info(table);
    Transaction tx(*this);
    tx.begin_or_throw();
    if (exec(QStringLiteral("DELETE FROM %1").arg(t.quoted).toUtf8().constData()) != SQLITE_OK)
        fail(QStringLiteral("테이블 '%1'을(를) 비울 수 없습니다").arg(t.name));
    bump_generation(t.id);
    tx.commit_or_throw();
    ++serial_[t.name];
}

ChangeMark SqliteStorage::next_seq(int id)
{
    {
        Stmt up(*this, QStringLiteral("INSERT INTO _kv_gen(tbl, seq) VALUES(?1, 1) "
                                      "ON CONFLICT(tbl) DO UPDATE SET seq=seq+1"));
        up.bind_int(1, id);
        up.step();
    }
    return read_mark(id);
}

ChangeMark SqliteStorage::read_mark(int id)
{
    Stmt st(*this, QStringLiteral("SELECT gen, seq FROM _kv_gen WHERE tbl=?1"));
    st.bind_int(1, id);
    ChangeMark m;
    if (st.step() == SQLITE_ROW) {
        m.gen = sqlite3_column_int64(st.get(), 0);
        m.seq = sqlite3_column_int64(st.get(), 1);
    }
    m.rollbacks = rollbacks_;
    m.tentative = sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE;
    return m;
}

void SqliteStorage::bump_generation(int id)
{
    if (!has_gen_) return;
    Stmt up(*this, QStringLiteral("INSERT INTO _kv_gen(tbl, gen) VALUES(?1, 1) "
                                  "ON CONFLICT(tbl) DO UPDATE SET gen=gen+1"));
    up.bind_int(1, id);
    up.step();
}

std::optional<ChangeMark> SqliteStorage::change_mark(const QString& table)
{
    const TableInfo& t = info(table);
    if (!t.has_seq || !has_gen_) return std::nullopt;
    return read_mark(t.id);
}

std::vector<int> SqliteStorage::changed_after(const QString& table, qint64 seq)
{
    const TableInfo& t = info(table);
    std::vector<int> out;
    if (!t.has_seq) return out;
    // No ORDER BY: with one the planner walks the whole table in record order rather
    // than the few rows the sequence index gives.
    Stmt st(*this, QStringLiteral("SELECT _kv_recno FROM %1 WHERE _kv_seq>?1").arg(t.quoted));
    st.bind_int(1, seq);
    while (st.step() == SQLITE_ROW) out.push_back(int(sqlite3_column_int64(st.get(), 0)));
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::vector<int>> SqliteStorage::rows_where(const QString& table, const QString& condition,
                                                          const QList<Value>& params)
{
    const TableInfo& t = info(table);
    // Sorted here: with an ORDER BY the planner walks the whole table in record order
    // rather than search the index once for each part of a condition of several ranges.
    Stmt st(*this,
            QStringLiteral("SELECT _kv_recno FROM %1 WHERE _kv_del=0 AND (%2)").arg(t.quoted, condition));
    for (int i = 0; i < int(params.size()); ++i)
        if (bind_param(st.get(), i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    std::vector<int> out;
    while (st.step() == SQLITE_ROW) out.push_back(int(sqlite3_column_int64(st.get(), 0)));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<int> SqliteStorage::end_where(const QString& table, const QString& condition,
                                            const QList<Value>& params, bool last)
{
    const TableInfo& t = info(table);
    // `+_kv_recno`: the extreme of an expression, so that the planner finds the rows through
    // the condition's index rather than walk the table in record order from one end.
    Stmt st(*this, QStringLiteral("SELECT %1(+_kv_recno) FROM %2 WHERE _kv_del=0 AND (%3)")
                       .arg(last ? QStringLiteral("max") : QStringLiteral("min"), t.quoted, condition));
    for (int i = 0; i < int(params.size()); ++i)
        if (bind_param(st.get(), i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    if (st.step() != SQLITE_ROW) return 0;
    return int(sqlite3_column_int64(st.get(), 0));
}

std::optional<int> SqliteStorage::next_where(const QString& table, int after, const QString& condition,
                                             const QList<Value>& params)
{
    const TableInfo& t = info(table);
    const int n = int(params.size());
    Stmt st(*this, QStringLiteral("SELECT _kv_recno FROM %1 WHERE _kv_recno>?%2 AND _kv_del=0 AND (%3) "
                                  "ORDER BY _kv_recno LIMIT 1")
                       .arg(t.quoted, QString::number(n + 1), condition));
    for (int i = 0; i < n; ++i)
        if (bind_param(st.get(), i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    st.bind_int(n + 1, after);
    if (st.step() != SQLITE_ROW) return 0;
    return int(sqlite3_column_int64(st.get(), 0));
}

std::optional<Value> SqliteStorage::max_where(const QString& table, int field, const QString& condition,
                                              const QList<Value>& params)
{
    const TableInfo& t = info(table);
    if (field < 0 || field >= int(t.fields.size())) return std::nullopt;
    const FieldDef& f = t.fields[field];
    // The first row of a descending order, not max(): the planner walks the field's index
    // back from the condition's upper end and stops at the first row not deleted, where an
    // aggregate would read every row of the range.
    Stmt st(*this, QStringLiteral("SELECT %1 FROM %2 WHERE _kv_del=0 AND (%3) ORDER BY %1 DESC LIMIT 1")
                       .arg(quote_ident(f.name.trimmed()), t.quoted, condition));
    for (int i = 0; i < int(params.size()); ++i)
        if (bind_param(st.get(), i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    if (st.step() != SQLITE_ROW) return Value();
    return column_value(st.get(), 0, f.type);
}

std::optional<int> SqliteStorage::keyed_end(const QString& table, const QString& key, const Value& lo,
                                            const Value& hi, int bound, bool last)
{
    const TableInfo& t = info(table);
    // The distinct values of the range one after the other, each the first entry of the
    // index past the last (deleted rows' values too, which then give no row), and for each
    // the first (last) row past `bound`: one search of the index each, since the entries
    // of one value stand in record order.
    Stmt st(*this, QStringLiteral(
                       "WITH RECURSIVE k(v) AS ("
                       "SELECT (SELECT %1 FROM %2 WHERE %1 >= ?1 AND %1 <= ?2 ORDER BY %1 LIMIT 1) "
                       "UNION ALL SELECT (SELECT %1 FROM %2 WHERE %1 > k.v AND %1 <= ?2 ORDER BY %1 LIMIT 1) "
                       "FROM k WHERE k.v IS NOT NULL) "
                       "SELECT %3((SELECT _kv_recno FROM %2 WHERE %1 = k.v AND _kv_del=0 AND _kv_recno %4 ?3 "
                       "ORDER BY _kv_recno %5 LIMIT 1)) FROM k WHERE k.v IS NOT NULL")
                       .arg(key, t.quoted, last ? QStringLiteral("max") : QStringLiteral("min"),
                            last ? QStringLiteral("<") : QStringLiteral(">"),
                            last ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    if (bind_param(st.get(), 1, lo) != SQLITE_OK || bind_param(st.get(), 2, hi) != SQLITE_OK)
        fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    st.bind_int(3, bound);
    if (st.step() != SQLITE_ROW) return 0;
    return int(sqlite3_column_int64(st.get(), 0));
}

// ---------------------------------------------------------------------------------------
// Notes: figures worked out from a table's rows, kept beside them

namespace {

constexpr const char* kNotes =
    "CREATE TABLE IF NOT EXISTS _kv_notes(tbl INTEGER NOT NULL, name TEXT NOT NULL, a INTEGER NOT NULL, "
    "b INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(tbl, name, a, b)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS _kv_note_marks(tbl INTEGER NOT NULL, name TEXT NOT NULL, gen INTEGER NOT "
    "NULL, seq INTEGER NOT NULL, rows INTEGER NOT NULL, PRIMARY KEY(tbl, name)) WITHOUT ROWID;";

bool has_notes(sqlite3* db) { return has_table(db, "_kv_note_marks"); }

}  // namespace

void SqliteStorage::drop_notes_in_tx(int id)
{
    if (!has_notes(db_)) return;
    for (const char* sql :
         {"DELETE FROM _kv_notes WHERE tbl=?1", "DELETE FROM _kv_note_marks WHERE tbl=?1"}) {
        Stmt st(*this, QString::fromLatin1(sql));
        st.bind_int(1, id);
        st.step();
    }
}

std::optional<Storage::NoteMark> SqliteStorage::note_mark(const QString& table, const QString& name)
{
    const TableInfo& t = info(table);
    if (!has_notes(db_)) return std::nullopt;
    Stmt st(*this, QStringLiteral("SELECT gen, seq, rows FROM _kv_note_marks WHERE tbl=?1 AND name=?2"));
    st.bind_int(1, t.id);
    st.bind(2, Value(name), 'C');
    if (st.step() != SQLITE_ROW) return std::nullopt;
    NoteMark m;
    m.mark.gen = sqlite3_column_int64(st.get(), 0);
    m.mark.seq = sqlite3_column_int64(st.get(), 1);
    m.rows = int(sqlite3_column_int64(st.get(), 2));
    return m;
}

std::optional<Storage::NoteEntry> SqliteStorage::note_floor(const QString& table, const QString& name,
                                                            qint64 a, qint64 upto)
{
    const TableInfo& t = info(table);
    if (!has_notes(db_)) return std::nullopt;
    Stmt st(*this, QStringLiteral("SELECT b, data FROM _kv_notes WHERE tbl=?1 AND name=?2 AND a=?3 AND b<=?4 "
                                  "ORDER BY b DESC LIMIT 1"));
    st.bind_int(1, t.id);
    st.bind(2, Value(name), 'C');
    st.bind_int(3, a);
    st.bind_int(4, upto);
    if (st.step() != SQLITE_ROW) return std::nullopt;
    NoteEntry e;
    e.a = a;
    e.b = sqlite3_column_int64(st.get(), 0);
    const void* p = sqlite3_column_blob(st.get(), 1);
    e.data = QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st.get(), 1));
    return e;
}

bool SqliteStorage::note_update(const QString& table, const QString& name, const std::optional<NoteMark>& was,
                                const NoteMark& now, qint64 drop_above, const std::vector<NoteEntry>& entries)
{
    // Notes go with what they were worked out from: never inside another transaction, whose
    // rollback or whose reads would leave them beside other rows.
    if (outer_write_ || read_depth_ > 0 || sqlite3_txn_state(db_, "main") != SQLITE_TXN_NONE) return false;
    const TableInfo t = info(table);
    if (!t.has_seq || !has_gen_) return false;
    Transaction tx(*this);
    if (!tx.begin()) return false;
    if (exec(kNotes) != SQLITE_OK) fail(QStringLiteral("목록을 만들 수 없습니다"));
    const ChangeMark m = read_mark(t.id);
    if (m.gen != now.mark.gen || m.seq != now.mark.seq) return false;
    const std::optional<NoteMark> held = note_mark(t.name, name);
    if (held.has_value() != was.has_value()) return false;
    if (held &&
        (held->mark.gen != was->mark.gen || held->mark.seq != was->mark.seq || held->rows != was->rows))
        return false;
    {
        Stmt st(*this, QStringLiteral("DELETE FROM _kv_notes WHERE tbl=?1 AND name=?2 AND b>?3"));
        st.bind_int(1, t.id);
        st.bind(2, Value(name), 'C');
        st.bind_int(3, drop_above);
        st.step();
    }
    {
        Stmt st(*this, QStringLiteral("INSERT OR REPLACE INTO _kv_notes(tbl, name, a, b, data) "
                                      "VALUES(?1, ?2, ?3, ?4, ?5)"));
        for (const NoteEntry& e : entries) {
            st.bind_int(1, t.id);
            st.bind(2, Value(name), 'C');
            st.bind_int(3, e.a);
            st.bind_int(4, e.b);
            if (sqlite3_bind_blob(st.get(), 5, e.data.constData(), int(e.data.size()), SQLITE_TRANSIENT) !=
                SQLITE_OK)
                fail(QStringLiteral("값을 묶을 수 없습니다"));
            st.step();
            st.reset();
        }
    }
    {
        Stmt st(*this, QStringLiteral("INSERT OR REPLACE INTO _kv_note_marks(tbl, name, gen, seq, rows) "
                                      "VALUES(?1, ?2, ?3, ?4, ?5)"));
        st.bind_int(1, t.id);
        st.bind(2, Value(name), 'C');
        st.bind_int(3, now.mark.gen);
        st.bind_int(4, now.mark.seq);
        st.bind_int(5, now.rows);
        st.step();
    }
    if (note_hook_) note_hook_();
    return tx.commit();
}

std::optional<std::vector<Storage::KeyedRow>> SqliteStorage::rows_by_text(const QString& table, int field,
                                                                          const QString* key, int recno,
                                                                          bool back, int n)
{
    const TableInfo& t = info(table);
    if (field < 0 || field >= int(t.fields.size()) || t.fields[field].type != 'C') return std::nullopt;
    const QString f = quote_ident(t.fields[field].name.trimmed());
    {
        // A row without a text (a field added after it was written) has no place in the order
        // SQL gives.
        Stmt st(*this, QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1").arg(t.quoted, f));
        if (st.step() == SQLITE_ROW) return std::nullopt;
    }
    const QString dir = back ? QStringLiteral(" DESC") : QString();
    const QString beyond = key ? QStringLiteral(" AND (%1, _kv_recno) %2 (?2, ?3)")
                                     .arg(f, back ? QStringLiteral("<") : QStringLiteral(">"))
                               : QString();
    Stmt st(*this, QStringLiteral(
                       "SELECT _kv_recno, %2 FROM %1 WHERE _kv_del=0%3 ORDER BY %2%4, _kv_recno%4 LIMIT ?1")
                       .arg(t.quoted, f, beyond, dir));
    st.bind_int(1, n);
    if (key) {
        st.bind(2, Value(*key), 'C');
        st.bind_int(3, recno);
    }
    std::vector<KeyedRow> out;
    while (st.step() == SQLITE_ROW)
        out.push_back({int(sqlite3_column_int64(st.get(), 0)), text_of(st.get(), 1)});
    return out;
}

std::optional<quint32> SqliteStorage::change_counter() const
{
    unsigned char b[4];
    if (header_map_) {
        for (int i = 0; i < 4; ++i) b[i] = header_map_[24 + i];
    } else if (header_fd_ < 0 || ::pread(header_fd_, b, 4, 24) != 4) {
        return std::nullopt;
    }
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

quint64 SqliteStorage::change_stamp(const QString& table)
{
    // The data version needs a read lock on the file: a lock round trip each time a cursor
    // moves. In rollback-journal mode every commit that changes the file also changes its
    // change counter (header offset 24, read through the mapping without a lock), so while
    // the counter reads as it did just before the last full check, nobody has committed
    // since and that check's version still holds. The counter is read before the check,
    // never after, so a commit between the two is seen at the next look. A file server's
    // client may cache the header for a moment: the full check is made again at least
    // every quarter of a second all the same.
    const std::optional<quint32> counter = change_counter();
    const qint64 now = now_ms();
    const bool holds = have_version_ && counter && *counter == version_counter_ && now >= version_at_ms_ &&
                       now - version_at_ms_ < kRecheckMs;
    if (!holds) {
        quint64 dv = 0;
        {
            Stmt st(*this, QStringLiteral("PRAGMA data_version"));
            if (st.step() == SQLITE_ROW) dv = quint64(sqlite3_column_int64(st.get(), 0));
        }
        version_ = dv;
        have_version_ = counter.has_value();
        version_counter_ = counter.value_or(0);
        version_at_ms_ = now;
    }
    return (version_ << 32) + (serial_.value(info(table).name) & 0xffffffffu);
}

void SqliteStorage::rolled_back()
{
    ++rollbacks_;
    // Views made inside the transaction are gone with it; those made before stand, and are
    // made again all the same (dropped first) at the next select.
    views_.clear();
    catalog_stale_ = true;
    last_info_ = nullptr;
    for (const TableInfo& t : std::as_const(catalog_)) ++serial_[t.name];
}

// ---------------------------------------------------------------------------------------
// Locks between connections

bool SqliteStorage::open_table(const QString& table, bool exclusive)
{
    const int id = info(table).id;
    LockState& ls = lock_state(id);
    if (exclusive) {
        if (ls.exclusive == 0 && !lockfile_->set(open_byte(id), LockFile::Kind::Write)) return false;
        ++ls.exclusive;
    } else {
        if (ls.exclusive == 0 && ls.shared == 0 && !lockfile_->set(open_byte(id), LockFile::Kind::Read))
            return false;
        ++ls.shared;
    }
    return true;
}

void SqliteStorage::close_table(const QString& table, bool exclusive)
{
    const int id = known_id(table);
    if (id < 0) return;
    LockState& ls = lock_state(id);
    int& n = exclusive ? ls.exclusive : ls.shared;
    if (n > 0) --n;
    if (ls.exclusive > 0) return;
    lockfile_->set(open_byte(id), ls.shared > 0 ? LockFile::Kind::Read : LockFile::Kind::None);
}

bool SqliteStorage::lock_table(const QString& table, int retries)
{
    const int id = info(table).id;
    LockState& ls = lock_state(id);
    if (ls.locks == 0 && !lockfile_->set_retrying(lock_byte(id), LockFile::Kind::Write, retries))
        return false;
    ++ls.locks;
    return true;
}

void SqliteStorage::unlock_table(const QString& table)
{
    const int id = known_id(table);
    if (id < 0) return;
    LockState& ls = lock_state(id);
    if (ls.locks == 0) return;
    if (--ls.locks == 0) lockfile_->set(lock_byte(id), LockFile::Kind::None);
}

// ---------------------------------------------------------------------------------------
// Selects

void SqliteStorage::ensure_views()
{
    load_catalog();
    // A temporary view of each table under the table's own name hides the deleted rows
    // and the engine's own columns from every select; unqualified names find temp first.
    for (const TableInfo& t : std::as_const(catalog_)) {
        QStringList names;
        for (const FieldDef& f : t.fields) names << f.name;
        const QString key = t.name.toUpper();
        auto it = views_.constFind(key);
        if (it != views_.constEnd() && *it == names) continue;
        QString cols;
        for (const QString& n : names)
            cols += (cols.isEmpty() ? QString() : QStringLiteral(", ")) + quote_ident(n);
        if (cols.isEmpty()) cols = QStringLiteral("NULL AS _kv_empty");
        const QString drop = QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quote_ident(t.name));
        const QString make = QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM %3 WHERE _kv_del=0")
                                 .arg(quote_ident(t.name), cols, t.quoted);
        if (exec(drop.toUtf8().constData()) != SQLITE_OK || exec(make.toUtf8().constData()) != SQLITE_OK)
            fail(QStringLiteral("테이블 '%1'의 조회용 뷰를 만들 수 없습니다").arg(t.name));
        views_.insert(key, names);
    }
}

SelectResult SqliteStorage::select(const QString& sql, const QList<Value>& params)
{
    ensure_views();
    // A query the program runs at every opening of a screen (a code list, a number search)
    // is parsed and checked once: later runs take the statement the storage keeps.
    if (!checked_selects_.contains(sql)) {
        const QByteArray u = sql.toUtf8();
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &raw, &tail) != SQLITE_OK) {
            sqlite3_finalize(raw);
            fail(QStringLiteral("조회문이 잘못되었습니다 [%1]").arg(sql));
        }
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> checked(raw, sqlite3_finalize);
        if (!raw) throw Error(QStringLiteral("조회문이 비어 있습니다"));
        if (tail && !QByteArray(tail).trimmed().isEmpty() && QByteArray(tail).trimmed() != ";")
            throw Error(QStringLiteral("조회문은 하나만 쓸 수 있습니다 [%1]").arg(sql));
        if (!sqlite3_stmt_readonly(raw) || sqlite3_column_count(raw) == 0)
            throw Error(QStringLiteral("조회(SELECT)만 할 수 있습니다 [%1]").arg(sql));
        checked_selects_.insert(sql);
    }
    Stmt st(*this, sql);
    sqlite3_stmt* raw = st.get();
    const int np = sqlite3_bind_parameter_count(raw);
    if (np != int(params.size()))
        throw Error(QStringLiteral("조회문의 매개변수는 %1개인데 값은 %2개입니다 [%3]")
                        .arg(QString::number(np), QString::number(params.size()), sql));

    SelectResult r;
    const int nc = sqlite3_column_count(raw);
    QList<char> types(nc, 0);  // field type from the catalog, 0 for an expression
    for (int i = 0; i < nc; ++i) {
        FieldDef f;
        f.name = QString::fromUtf8(sqlite3_column_name(raw, i));
        const char* tname = sqlite3_column_table_name(raw, i);
        const char* cname = sqlite3_column_origin_name(raw, i);
        if (tname && cname) {
            auto it = catalog_.constFind(QString::fromUtf8(tname).toUpper());
            if (it != catalog_.constEnd()) {
                const QString c = QString::fromUtf8(cname);
                for (const FieldDef& src : it->fields)
                    if (src.name.compare(c, Qt::CaseInsensitive) == 0) {
                        f.type = src.type;
                        f.width = src.width;
                        f.decimals = src.decimals;
                        types[i] = src.type;
                    }
            }
        }
        r.fields.append(f);
    }
    for (int i = 0; i < np; ++i)
        if (bind_param(raw, i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("조회 매개변수를 묶을 수 없습니다"));
    for (;;) {
        const int rc = sqlite3_step(raw);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(QStringLiteral("조회할 수 없습니다 [%1]").arg(sql));
        QList<Value> row;
        row.reserve(nc);
        for (int i = 0; i < nc; ++i) {
            if (types[i] && sqlite3_column_type(raw, i) != SQLITE_NULL)
                row.append(column_value(raw, i, types[i]));
            else
                row.append(types[i] ? Value() : column_plain(raw, i));
        }
        r.rows.append(std::move(row));
    }
    // Expressions get a field from their values: numbers N(20, the most decimals seen),
    // texts C as wide as the widest (M beyond 254 bytes), binaries G.
    for (int i = 0; i < nc; ++i) {
        if (types[i]) continue;
        FieldDef& f = r.fields[i];
        ValueType vt = ValueType::Null;
        int width = 1, dec = 0;
        for (const QList<Value>& row : std::as_const(r.rows)) {
            const Value& v = row[i];
            if (v.is_null()) continue;
            if (vt == ValueType::Null) vt = v.type();
            if (v.type() == ValueType::Number) dec = std::max(dec, std::min(decimals_of(v.to_number()), 10));
            if (v.type() == ValueType::Text) width = std::max(width, cp949_len(v.to_text()));
        }
        switch (vt) {
            case ValueType::Number:
                f.type = 'N';
                f.width = 20;
                f.decimals = dec;
                break;
            case ValueType::Binary:
                f.type = 'G';
                f.width = 4;
                break;
            default:
                f.type = width > 254 ? 'M' : 'C';
                f.width = width > 254 ? 4 : width;
                if (f.type == 'M')
                    for (QList<Value>& row : r.rows)
                        if (row[i].type() == ValueType::Text) row[i] = Value::memo(row[i].to_text());
                break;
        }
    }
    return r;
}

}  // namespace kv
