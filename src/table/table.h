#pragma once
// The table engine: databases and free tables on SQLite, numbered work areas with
// aliases, record pointers, orders, filters, buffering and locks, as the system's
// procedures use them. Everything is in terms of 1-based record numbers in physical
// order and 1-based field positions in structure order.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "base/error.h"
#include "base/value.h"

namespace kv {

// Field types: C (text, width in 949 bytes), N and F (number, width, decimals), D (date),
// T (datetime), L (logical), M (memo), G (general: binary, e.g. a chart picture),
// I (integer), Y (currency, 4 decimals), B (double).
struct FieldDef {
    QString name;  // as declared; looked up case-insensitively
    char type = 'C';
    int width = 10;
    int decimals = 0;
};

// A table's declaration in code, next to the module that owns it. Each index is the list
// of its SQL expressions over the table's fields (a field name, or an expression such as
// CAST(DOCUNO AS REAL) that a lookup matches on); the set-up creates missing ones.
struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<QStringList> indexes = {};
    // C fields looked up by any part of their text: the file keeps an index of every
    // three-character piece of them (see Database::containing).
    QStringList searched = {};
};

// An SQL condition over a table's fields with its parameters, for a select of the table.
struct Condition {
    QString sql;
    QList<Value> params;
};

// Field list in structure order, positions 1-based.
class Structure {
public:
    Structure() = default;
    explicit Structure(QList<FieldDef> fields);
    int count() const { return int(fields_.size()); }
    const FieldDef& field(int pos) const;     // throws kv::Error outside 1..count
    int position(const QString& name) const;  // 0 when absent (case-insensitive)
    const QList<FieldDef>& fields() const { return fields_; }
    QStringList names() const;

private:
    QList<FieldDef> fields_;
    QHash<QString, int> positions_;  // upper-case name to position
};

class Cursor;
class Storage;

// A value a field cannot hold, naming the table, the field and, where known, the record.
// Nothing is written when it is thrown.
class FieldValueError : public Error {
public:
    FieldValueError(const QString& message, const QString& field);
    const QString& field() const { return field_; }

private:
    QString field_;
};

// A number too wide for its numeric field (counted as a DBF numeric field counts its
// width: sign and point included), so that every stored value can still be written to a
// DBF file.
class FieldWidthError : public FieldValueError {
public:
    FieldWidthError(const QString& table, const FieldDef& f, double value, int recno = 0);
};

// The one check of every write into a table (set, gather, append_from): the value `v` as
// field `f` of `table` stores it. A number wider than an N or F field, or beyond an I
// field, throws FieldWidthError; a text that is not a number ("2,5", "abc"; blanks alone
// are an empty number) for a numeric field throws FieldValueError. `recno` (0: none) is
// the record named.
Value checked_store_form(const QString& table, const FieldDef& f, const Value& v, int recno = 0);

// True when the number `v` can be written to the N or F field `f` of a DBF file: sign and
// integer digits within the width (decimals that do not fit are rounded off there, as the
// DBF writer does); always true for other types.
bool fits_field(const FieldDef& f, double v);

// A buffered row that another connection changed or deleted after this cursor read it.
struct RowConflict {
    int recno = 0;
    bool gone = false;    // marked deleted or no longer there
    QStringList theirs;   // fields the other side changed
    QStringList clashes;  // of those, fields this cursor changed to another value
};

// Storage is opened behind one interface so another engine can serve later.
enum class OpenMode { Shared, Exclusive };
enum class Buffering { None, Row, Table };

// A database (one SQLite file holding many tables) or a free table (a file holding one).
class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens (creating the file when `create` is true) a database file.
    static std::shared_ptr<Database> open(const QString& path, bool create = false);
    ~Database();
    // Makes the database file `path`, which is not there yet, whole: its catalog, the tables
    // `defs` and what `fill` writes (first rows) in one transaction, on a file of another
    // name beside it that takes the name only once it is complete and on the disk. However
    // the program stops meanwhile, no file of that name is ever there half made; a later
    // make starts over. False, with nothing changed, when a file of that name is there
    // already (another set-up made it meanwhile). Throws kv::Error when it cannot be made.
    // `fill` keeps no cursor or reference to the database it is given past its return.
    static bool make(const QString& path, const QList<TableDef>& defs,
                     const std::function<void(const std::shared_ptr<Database>&)>& fill = {});
    // Makes the database file `path`, which is not there yet, a copy of the whole file `from`
    // (a database nobody writes), as make() makes one: the copy takes the name once it is
    // complete and on the disk. False, with nothing changed, when a file of that name is there
    // already. Throws kv::Error when it cannot be made.
    static bool make_copy(const QString& path, const QString& from);
    // The stamp of the definitions `defs` that ensure() marks a file complete for: two lists
    // that stamp alike are alike for ensure().
    static quint32 stamp_of(const QList<TableDef>& defs);

    QString path() const;
    QString name() const;  // file name without folder and extension, upper case
    bool has_table(const QString& table) const;
    QStringList tables() const;
    Structure structure(const QString& table) const;  // throws kv::Error for an unknown table

    // Creates missing tables and adds missing fields (appended at the end of the structure).
    void ensure(const TableDef& def);
    void ensure(const QList<TableDef>& defs);
    // Whether ensure(defs) on the file at `path` would find nothing to do because the file's
    // last completion was for these very definitions, told from its header without opening
    // it (false whenever that cannot be told).
    static bool completed_for(const QString& path, const QList<TableDef>& defs);
    // The condition "`field` of `table` contains `text`" (case and every character as typed,
    // as instr(field, text) > 0 has it), served by the field's index of pieces where the
    // table declares one and the text is three characters or more, so that the work
    // follows the rows found, not the table's size.
    Condition containing(const QString& table, const QString& field, const QString& text) const;
    void create_table(const TableDef& def);  // replaces nothing: throws if it exists
    void drop_table(const QString& table);

    // Busy handling follows the shell's lock-retry settings: a lock or a busy file is tried
    // again that many times, a millisecond apart (1000 by default).
    static void set_lock_retries(int retries);
    static int lock_retries();
    // A read that other connections' writing keeps from starting is tried again through
    // several rounds of those retries; after them this handler (the shell asks the user)
    // is told which table could not be read and says whether to try again. Without a
    // handler, or when it says no, the read throws BusyError. Returns the previous handler.
    using BusyReadHandler = std::function<bool(const QString& table, const QString& path)>;
    static BusyReadHandler set_busy_read_handler(BusyReadHandler h);
    static const BusyReadHandler& busy_read_handler();

    Storage& storage();

private:
    Database();
    friend class Cursor;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A write transaction over one database: every commit its cursors make while it is open
// joins it, so they are stored together or not at all. Rolled back unless commit() is
// called; cursors that committed into a transaction that was rolled back must be dropped
// or refreshed. Throws kv::Error when the file stays busy through the retries.
class DatabaseTransaction {
public:
    explicit DatabaseTransaction(Database& db);
    ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Order key of a row; texts compare by code point.
using KeyFn = std::function<QString(const Cursor&)>;
using RowPredicate = std::function<bool(const Cursor&)>;

// A cursor on one table: the content of a work area. Fields of the current row read the
// buffered value where one is buffered; past the last row (end of table) they read empty
// and recno() is the count plus one.
//
// Texts of C fields are cut to the width in 949 bytes and kept without trailing blanks
// (read back so, like the DBF layer's, and compared so by SQL); a key that needs fixed
// columns pads its parts itself (cp949_pad). A condition, filter or key function reads
// the row it is asked about through the cursor it gets (without moving the pointer) and
// must not write.
class Cursor {
public:
    Cursor(std::shared_ptr<Database> db, const QString& table, const QString& alias,
           OpenMode mode = OpenMode::Shared);
    ~Cursor();
    // A read-only cursor over rows held in memory (a select's result, a DBF file read by
    // the dbf layer). `deleted` marks rows that navigation hides; empty means none.
    static std::unique_ptr<Cursor> from_rows(const QString& alias, const Structure& structure,
                                             QList<QList<Value>> rows, QList<bool> deleted = {});
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    QString alias() const;
    QString table() const;
    std::shared_ptr<Database> database() const;
    const Structure& structure() const;
    bool read_only() const;  // cursors of selects and DBF files

    // Record pointer. Deleted rows are hidden from navigation (the shell's setting);
    // reccount() counts every physical row, deleted ones included.
    void go_top();
    void go_bottom();
    // Past the last row skip() stays at the end; before the first, bof() is true and the
    // pointer stays on the first row.
    void skip(int n = 1);
    void go_to(int recno);          // a deleted or filtered row may be the target of go_to
    void go_to_or_last(int recno);  // go to record recno, or to the last record when there is none
    bool eof() const;
    bool bof() const;
    int recno() const;
    int reccount() const;
    int count_visible() const;  // rows that navigation reaches (not deleted, passing the filter)

    // Fields of the current row.
    Value get(const QString& field) const;  // throws kv::Error for an unknown field
    Value get(int pos) const;
    // Stored as the field type stores it (a text that is a number into a number field gives
    // its value); at the end of the table nothing is written. Unbuffered, it is written at
    // once and throws kv::Error when another PC holds the table lock beyond the retries. A
    // value the field cannot hold (checked_store_form) throws and changes nothing.
    void set(const QString& field, const Value& v);
    void set(int pos, const Value& v);
    QList<Value> scatter() const;
    void gather(const QList<Value>& values);      // by position; missing trailing values untouched
    Value committed(const QString& field) const;  // the value on disk, ignoring the buffer

    // Rows. An appended row takes the next record number at once (the count plus one) and
    // keeps it through its commit, unless another PC appended meanwhile: buffered new rows
    // then move up to follow the stored rows, in the order they were appended.
    void append_blank();
    // Appends a copy of the current row, leaving empty every field whose name begins
    // with one of `skip_prefixes` (the document number fields).
    void append_copy(const QStringList& skip_prefixes = {QStringLiteral("DOCUNO")});
    void delete_row();
    void recall();
    bool is_deleted() const;
    void delete_where(const RowPredicate& pred);  // over the visible rows; ends at the end
    // Exclusive use: a table opened shared is taken exclusively for the moment, and
    // kv::Error says so when another PC has it open. pack() refuses pending changes.
    void pack();  // renumbers; ends on the first row
    void zap();   // drops the buffer too
    // Appends every row of `source` (all visible rows), fields matched by name,
    // values converted to this table's types through checked_store_form, missing fields
    // left empty. A value that does not fit throws before any row is appended.
    // With `same_type_only`, a field is copied only where the types agree.
    void append_from(Cursor& source, bool same_type_only = false);

    // Locate / continue over the visible rows in the current order.
    bool locate(const RowPredicate& pred);
    bool continue_locate();
    // locate(pred) for a condition that a stored row can meet only where `narrowing` holds:
    // an SQL condition over the table's fields, written in code, that an index serves,
    // `?` placeholders taking `params`. Lands where locate(pred) would, reading only the
    // rows the condition selects and the buffered ones.
    bool locate_indexed(const QString& narrowing, const QList<Value>& params, const RowPredicate& pred);
    // The visible rows locate_indexed would land on one after the other (those `narrowing`
    // selects and `pred` passes, in the current order), up to `limit` of them, without
    // moving the record pointer.
    QList<int> rows_indexed(const QString& narrowing, const QList<Value>& params, const RowPredicate& pred,
                            int limit = INT_MAX);
    // Calls `fn` with the visible rows after record `from` in the current order (`back`:
    // before it), `from` 0 standing for the end the walk starts from, until fn returns
    // false. The record pointer does not move; fn reads the row through the cursor it gets.
    void visit(int from, bool back, const std::function<bool(const Cursor& row)>& fn);
    // Values of `field` in the rows this cursor holds new or changed, not deleted.
    QList<Value> pending_values(const QString& field) const;

    // Filter: re-evaluated at every move, so it may follow a live global.
    void set_filter(const RowPredicate& pred);
    void clear_filter();
    bool has_filter() const;

    // Orders: named keys. set_order("") returns to record order. seek() finds the first
    // row of the order whose key begins with `key` (the system's prefix equality).
    void define_order(const QString& name, const KeyFn& key);
    // An order by the text of C field `field` as stored (equal texts by record number), which
    // the storage reads by its index where it can: moving along it reads the rows it passes
    // without first ordering the whole table.
    void define_field_order(const QString& name, const QString& field);
    void set_order(const QString& name);
    QString order() const;
    bool seek(const QString& key);

    // Buffering and commits. Row buffering commits the row that is left (not forced); a row
    // that cannot be written stays buffered as with table buffering. Closing a cursor
    // commits what it still holds, not forced.
    void set_buffering(Buffering b);  // not to None while changes are pending
    Buffering buffering() const;
    bool has_changes() const;
    // Writes every buffered row that nobody changed since it was read, in one transaction;
    // a row changed meanwhile stays in the buffer. Returns true when the buffer is empty
    // afterwards. `force` overwrites the other side's change. While another PC holds the
    // table lock (beyond the retries) nothing is written and false is returned.
    [[nodiscard]] bool commit_all(bool force = false);
    [[nodiscard]] bool commit_row();  // the current row only
    void revert_all();
    // Reloads rows from disk (other PCs' commits), keeping the pointer where it can.
    void refresh();
    // Record numbers of the rows the buffer holds, in order.
    QList<int> pending_rows() const;

    // Closing a cursor whose buffer a commit cannot empty (another PC holds the table)
    // hands it, still whole, to this handler, which may ask the user and try again. Without
    // a handler the rows left are reported on the standard error with their table and
    // record numbers. Returns the previous handler.
    using CloseHandler = std::function<void(Cursor&)>;
    static CloseHandler set_close_handler(CloseHandler h);

    // Whole-table lock across processes, retried `retries` times (default: the shell's setting).
    // The lock belongs to the database connection (this PC): every cursor of the same
    // Database may write, other connections cannot until unlock().
    [[nodiscard]] bool lock_table(std::optional<int> retries = std::nullopt);
    void unlock();
    bool is_locked() const;

    // The buffered rows that another connection changed since this cursor read them: the
    // rows a commit leaves in the buffer. A forced commit writes only the fields this
    // cursor changed, so the other side's changes to other fields stay.
    QList<RowConflict> conflicts() const;

private:
    friend class WorkAreas;
    friend class Query;
    friend class MirrorBase;
    friend class RecordRuns;
    Cursor();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Numbered work areas with aliases. The shell owns the one set every screen shares.
class WorkAreas {
public:
    WorkAreas();
    ~WorkAreas();

    // Opens `table` of `db` into area `area` (0: the lowest free area) under `alias`
    // (default: the table name in lower case), closing what the area held. Selects it.
    // An alias open in another area is an error; put() replaces a cursor of the same alias.
    Cursor& use(int area, std::shared_ptr<Database> db, const QString& table, QString alias = {},
                OpenMode mode = OpenMode::Shared);
    // Places a cursor made elsewhere (a select, a DBF file) into an area.
    Cursor& put(int area, std::unique_ptr<Cursor> cursor);
    void close(int area);
    void close_alias(const QString& alias);
    void close_all();

    void select(int area);
    void select(const QString& alias);  // throws kv::Error for an unknown alias
    int selected() const;
    Cursor* current();                        // null when the selected area is empty
    Cursor* area(int n);                      // null when empty
    Cursor* alias(const QString& alias);      // case-insensitive; null when absent
    int area_of(const QString& alias) const;  // 0 when absent
    int lowest_free() const;

    // A relation: moving `parent` moves the child to its first row whose key (child's
    // current order) begins with parent_key(parent), or to its end.
    void set_relation(int parent, int child, const KeyFn& parent_key);
    void clear_relations(int parent);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Selects with bound parameters into read-only named cursors or new free tables. The SQL
// names tables and fields as the catalog does; `?` placeholders take `params`.
class Query {
public:
    // A read-only cursor over the result, with a structure derived from the source fields.
    // Deleted rows are hidden; "contains" that respects case is instr(FIELD, ?) > 0 (LIKE
    // ignores ASCII case); stdev_pop(x) is the population standard deviation (divisor n).
    static std::unique_ptr<Cursor> select(std::shared_ptr<Database> db, const QString& sql,
                                          const QList<Value>& params, const QString& alias);
    // Grouping as SQL does not define it: the rows of `sql`, in the order it gives, are
    // grouped by the `keys` columns; each group gives one row whose `sums` columns hold
    // the group's sums and whose other columns hold the values of the group's last row.
    // Groups come out ordered by their keys.
    static std::unique_ptr<Cursor> group_last(std::shared_ptr<Database> db, const QString& sql,
                                              const QList<Value>& params, const QStringList& keys,
                                              const QStringList& sums, const QString& alias);
    // Copies the rows of `source` that pass `pred` into a new free table at `path` with the
    // same structure (field names cut to 10 characters where `dbf_names`).
    static void copy_to(Cursor& source, const QString& path, const RowPredicate& pred = {},
                        bool dbf_names = false);
    static void copy_structure(Cursor& source, const QString& path);
};

}  // namespace kv
