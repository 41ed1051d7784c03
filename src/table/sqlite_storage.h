#pragma once
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>

#include "table/lockfile.h"
#include "table/storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

class SqliteStorage;

// A prepared statement taken from the storage's cache and given back (reset) when the
// handle ends, so no statement keeps a read lock on the file between two calls. On a plain
// SQLite connection (another system's database) it is prepared for the handle alone and
// finalised when the handle ends.
class Stmt {
public:
    Stmt(SqliteStorage& s, const QString& sql);
    Stmt(sqlite3* db, const QString& sql);
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    sqlite3_stmt* get() const { return st_; }
    void bind(int idx, const Value& v, char type);  // stored form of a field of `type`
    void bind_int(int idx, qint64 v);
    // A value by its own type: numbers, logicals and binaries as such, null as NULL, the
    // rest as text.
    void bind_value(int idx, const Value& v);
    // SQLITE_ROW or SQLITE_DONE; SQLITE_BUSY only when `busy_ok`; throws kv::Error otherwise.
    int step(bool busy_ok = false);
    void reset();

private:
    [[noreturn]] void fail(const QString& what) const;
    SqliteStorage* s_ = nullptr;  // null on a plain connection
    sqlite3* db_ = nullptr;
    QString sql_;
    sqlite3_stmt* st_ = nullptr;
};

// A write transaction, begun IMMEDIATE so that two writers never deadlock, and rolled
// back unless committed; on a storage or on a plain SQLite connection.
class Transaction {
public:
    explicit Transaction(SqliteStorage& s) : s_(&s) {}
    explicit Transaction(sqlite3* db) : db_(db) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begin();   // false when the file stayed busy through the retries
    bool commit();  // false when the file stayed busy: then rolled back
    void begin_or_throw();
    void commit_or_throw();

private:
    int exec(const char* sql);
    [[noreturn]] void fail(const QString& what) const;
    QString path() const;
    SqliteStorage* s_ = nullptr;  // null on a plain connection
    sqlite3* db_ = nullptr;
    bool open_ = false;
    bool nested_ = false;  // joined a transaction already open on the connection
};

// One SQLite file: a database of many tables or a free table. Rollback journal (never
// WAL, which a file share cannot serve), full sync, a busy handler following the lock
// retries, and the field catalog in `_kv_tables` / `_kv_fields`.
class SqliteStorage : public Storage {
public:
    static std::unique_ptr<SqliteStorage> open(const QString& path, bool create);
    // A connection to a new file that no other connection opens while it is being made
    // (see Database::make): written without a journal or syncs and without locks for
    // others. It holds no catalog until make_catalog().
    static std::unique_ptr<SqliteStorage> open_scratch(const QString& path);
    void make_catalog();
    // The lock that the maker of the file at `path` holds (Database::make); throws kv::Error
    // when another keeps it through the lock retries.
    static std::unique_ptr<LockFile> lock_making(const QString& path);
    // Syncs the file `made` and gives it the name `path` unless a file of that name is there
    // (false then, and `made` is removed); throws kv::Error when it cannot.
    static bool publish(const QString& made, const QString& path);
    ~SqliteStorage() override;
    // See Database::completed_for. A completion that had to change the file leaves the
    // stamp of its definitions in the file's user version; dropping a table clears it.
    static bool completed_for(const QString& path, const QList<TableDef>& defs);
    static quint32 stamp_of(const QList<TableDef>& defs);  // see Database::stamp_of

    QString path() const override { return path_; }
    QStringList tables() override;
    QString canonical(const QString& table) override;
    QList<FieldDef> fields(const QString& table) override;
    void create_table(const TableDef& def) override;
    void ensure(const QList<TableDef>& defs) override;
    void drop_table(const QString& table) override;

    int max_recno(const QString& table) override;
    int count_live(const QString& table) override;
    std::optional<StoredRow> read(const QString& table, int recno) override;
    std::unique_ptr<RowScan> scan(const QString& table, int from, int upto, bool backwards,
                                  const QList<int>& fields, bool live_only) override;
    std::vector<StoredRow> read_after(const QString& table, int after, int n) override;
    std::vector<StoredRow> read_after(const QString& table, int after, int n,
                                      const QList<int>& fields) override;
    std::optional<int> live_end(const QString& table, bool last) override;
    std::optional<QList<WriteOutcome>> write(const QString& table, const QList<RowWrite>& rows,
                                             bool force) override;
    void pack(const QString& table) override;
    void zap(const QString& table) override;
    quint64 change_stamp(const QString& table) override;
    std::optional<ChangeMark> change_mark(const QString& table) override;
    std::vector<int> changed_after(const QString& table, qint64 seq) override;
    std::optional<std::vector<int>> rows_where(const QString& table, const QString& condition,
                                               const QList<Value>& params) override;
    std::optional<std::vector<KeyedRow>> rows_by_text(const QString& table, int field, const QString* key,
                                                      int recno, bool back, int n) override;

    std::optional<int> end_where(const QString& table, const QString& condition, const QList<Value>& params,
                                 bool last) override;
    std::optional<int> next_where(const QString& table, int after, const QString& condition,
                                  const QList<Value>& params) override;
    std::optional<Value> max_where(const QString& table, int field, const QString& condition,
                                   const QList<Value>& params) override;
    std::optional<int> keyed_end(const QString& table, const QString& key, const Value& lo, const Value& hi,
                                 int bound, bool last) override;
    bool keeps_notes() override { return true; }
    std::optional<NoteMark> note_mark(const QString& table, const QString& name) override;
    std::optional<NoteEntry> note_floor(const QString& table, const QString& name, qint64 a,
                                        qint64 upto) override;
    bool note_update(const QString& table, const QString& name, const std::optional<NoteMark>& was,
                     const NoteMark& now, qint64 drop_above, const std::vector<NoteEntry>& entries) override;
    bool open_table(const QString& table, bool exclusive) override;
    void close_table(const QString& table, bool exclusive) override;
    bool lock_table(const QString& table, int retries) override;
    void unlock_table(const QString& table) override;

    SelectResult select(const QString& sql, const QList<Value>& params) override;
    void read_begin() override;
    void read_end() override;

    // The name of the index of three-character pieces of `field` of `table`, empty where the
    // file keeps none (see TableDef::searched).
    QString pieces_index(const QString& table, const QString& field);

    // While a DatabaseTransaction is open on the connection, writes and reads join it.
    bool in_outer_write() const { return outer_write_; }
    void set_outer_write(bool on) { outer_write_ = on; }

    // Used by Stmt and Transaction.
    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(const QString& what) const;
    // Steps a read statement that found the file busy again, round after round, asking the
    // busy-read handler between them; its result code, or BusyError when given up.
    int retry_read(sqlite3_stmt* st);
    sqlite3_stmt* take_stmt(const QString& sql);
    void give_stmt(const QString& sql, sqlite3_stmt* st);
    int exec(const char* sql);  // SQLite result code
    // Called inside note_update()'s transaction just before it commits (for tests of a
    // program ended there).
    void set_note_hook(std::function<void()> hook) { note_hook_ = std::move(hook); }

private:
    struct TableInfo {
        int id = 0;
        QString name;
        QList<FieldDef> fields;
        QString quoted;        // main."name"
        bool has_seq = false;  // rows carry _kv_seq, the write that last touched them
        // Made by info() the first time the table is asked for (make_statements):
        mutable QString read_sql;    // one whole row by record number
        mutable QString ahead_sql;   // whole rows not deleted after a record number, a page at a time
        mutable QString insert_sql;  // a new row with every field (and its write sequence where kept)
        void make_statements() const;
        // The page of rows with some fields read last, which a walk asks for page after
        // page: the fields, the statement and where each field's value stands in a row.
        struct Part {
            QList<int> fields;
            QString sql;
            std::shared_ptr<const std::vector<int>> slot_of;
        };
        mutable std::optional<Part> part;
        // What is known of the rows as of the change stamp `stamp`: the highest record
        // number, the first and last rows not deleted and how many there are (-1: not looked
        // up yet).
        struct Facts {
            quint64 stamp = ~0ull;
            int max_recno = -1;
            int first_live = -1;
            int last_live = -1;
            int live = -1;
        };
        mutable Facts facts;
    };
    struct LockState {
        int shared = 0;
        int exclusive = 0;
        int locks = 0;
    };

    SqliteStorage() = default;
    static std::unique_ptr<SqliteStorage> connect(const QString& path, bool create);
    // Whatever rolled a transaction back (the engine, SQLite itself after an error), what
    // it undid is undone in memory too: the views made for selects, the catalog, and what
    // is known of the rows; every cursor looks at its table again. Called by SQLite's
    // rollback hook, so it touches no statement.
    void rolled_back();
    void load_catalog(bool force = false);
    // The facts of `t` valid at the table's change stamp now, emptied when it has moved on.
    TableInfo::Facts& facts_of(const TableInfo& t);
    // The file's change counter (header offset 24), read without a lock; none when the file
    // cannot be read so.
    std::optional<quint32> change_counter() const;
    // The table's catalog entry; `fresh` first re-reads the catalog when another
    // connection changed the schema (opening a cursor does; moves and writes need not).
    const TableInfo& info(const QString& table, bool fresh = false);
    // The id of a table in the catalog read last, or read afresh when it is not there (-1: none).
    int known_id(const QString& table);
    void create_in_tx(const TableDef& def);
    void add_fields_in_tx(const TableInfo& t, const QList<FieldDef>& add);
    void validate(const TableDef& def) const;
    // Whether the file holds every table, field and index of `defs` (read, not written); an
    // index of pieces of a table without rows counts as held, and sets `deferred`.
    bool complete(const QList<TableDef>& defs, bool& deferred);
    // For a file marked complete but for indexes of pieces waiting for rows: whether those
    // tables still hold none (each then noted as waiting).
    bool only_pieces_wait(const QList<TableDef>& defs);
    // Marks a file found complete but for such indexes, where it can be had without waiting.
    void mark_waiting(const QList<TableDef>& defs, quint32 mark);
    quint32 user_version();
    void ensure_views();
    void ensure_indexes_in_tx(const QString& table, const QList<QStringList>& indexes);
    // The indexes of pieces of `searched`, made with what keeps them with the rows and filled
    // from the rows stored, where missing; false when the table holds no row yet, and they
    // are left to a later completion (a search reads so few rows without them).
    bool ensure_pieces_in_tx(const QString& table, const QStringList& searched, bool even_empty = false);
    bool holds_rows(const QString& table);
    // The next write sequence of table `id`, inside the write transaction: where the table
    // stands after the write.
    ChangeMark next_seq(int id);
    ChangeMark read_mark(int id);
    void bump_generation(int id);
    LockState& lock_state(int id) { return locks_[id]; }

    QString path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<LockFile> lockfile_;
    QHash<QString, QList<sqlite3_stmt*>> free_stmts_;
    QSet<QString> checked_selects_;      // the texts select() found to be one read-only SELECT
    QHash<QString, TableInfo> catalog_;  // by upper-case name
    int schema_version_ = -1;
    // The change counter read just before the schema version was last read, and when: while
    // it holds, nobody changed the schema (see load_catalog).
    std::optional<quint32> catalog_counter_;
    qint64 catalog_at_ms_ = 0;
    // Drops the notes kept of table `id` (inside a write transaction).
    void drop_notes_in_tx(int id);
    bool has_gen_ = false;  // the file keeps _kv_gen, the write history marks of its tables
    QSet<QString> pieces_;  // the indexes of pieces the file keeps
    // Searched fields of tables whose indexes of pieces wait for the table's first rows, by
    // upper-case table name: the write that appends them makes the indexes first.
    QHash<QString, QStringList> waiting_pieces_;
    qint64 rollbacks_ = 0;               // transactions rolled back on this connection
    bool catalog_stale_ = false;         // a rollback may have undone a change of the schema
    QHash<QString, QStringList> views_;  // temp views made for selects, by upper-case name
    QHash<QString, quint64> serial_;     // local writes by upper-case table name
    // The data version of the last full check, with the file's change counter read just
    // before it and when it was made (see change_stamp).
    int header_fd_ = -1;
    // The file's first page, mapped shared, so that the counter is read without a system
    // call; null where the mapping is not to be had (the counter is then read by pread).
    const volatile unsigned char* header_map_ = nullptr;
    size_t header_map_len_ = 0;
    bool have_version_ = false;
    quint64 version_ = 0;
    quint32 version_counter_ = 0;
    qint64 version_at_ms_ = 0;
    QHash<int, LockState> locks_;
    std::function<void()> note_hook_;
    int read_depth_ = 0;
    bool outer_write_ = false;
    bool read_joined_ = false;
    QString last_name_;  // the table looked up last, which most calls ask for again
    const TableInfo* last_info_ = nullptr;
};

QString quote_ident(const QString& name);

}  // namespace kv
