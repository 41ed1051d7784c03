#pragma once
// The storage behind the table engine. Cursors keep record pointers, orders, filters
// and buffers themselves and ask the storage only for stored rows, writes in one
// transaction, and the locks between connections; a client-server engine can serve
// the same cursors by implementing this interface.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "base/value.h"
#include "table/table.h"

namespace kv {

// A row as stored: values in stored form (texts cut and without trailing blanks,
// numbers rounded), one per field in structure order.
struct StoredRow {
    int recno = 0;
    qint64 version = 0;
    bool deleted = false;
    QList<Value> values;
    // A row read with some of its fields only: for each field position the index of its
    // value in `values` after `base`, -1 where it was not read (rows read together may
    // share one list of values). Null: `values` holds every field.
    std::shared_ptr<const std::vector<int>> slot_of;
    int base = 0;
    // The value of the field at 0-based position `pos`, or null when the row lacks it.
    const Value* find(int pos) const
    {
        if (!slot_of) return &values[pos];
        const int s = (*slot_of)[size_t(pos)];
        return s < 0 ? nullptr : &values[base + s];
    }
};

// One row of a write. An insert takes the next record number; an update writes the
// listed fields and the deleted mark, and only while the row is still at `version`
// unless the write is forced.
struct RowWrite {
    bool insert = false;
    int recno = 0;
    qint64 version = 0;
    bool deleted = false;
    QList<int> fields;    // 0-based positions written by an update
    QList<Value> values;  // the full row, stored form
};

// Where a table stands in the history of its writes: `seq` grows with every write of rows,
// `gen` with every pack or zap (which renumber or remove rows, so that what was known of
// the rows by number no longer holds).
//
// A write transaction that is rolled back takes its steps of the history with it, and the
// next write takes the same `seq` again: a mark read while a write transaction was open
// (`tentative`) holds only while the connection has rolled back no transaction since
// (`rollbacks` counts them).
struct ChangeMark {
    qint64 gen = 0;
    qint64 seq = 0;
    qint64 rollbacks = 0;
    bool tentative = false;
    // Whether the rows written between `earlier` and this mark are those written after
    // `earlier.seq` (Storage::changed_after), so that what was known at `earlier` can be
    // brought up to this mark row by row.
    bool follows(const ChangeMark& earlier) const
    {
        return gen == earlier.gen && seq >= earlier.seq &&
               (!earlier.tentative || rollbacks == earlier.rollbacks);
    }
};

struct WriteOutcome {
    bool written = false;  // false: another connection changed the row since it was read
    int recno = 0;
    qint64 version = 0;  // 0 when not known (a forced update)
    // Where the table stands just after the write, none where its history is not kept.
    std::optional<ChangeMark> mark;
};

// Rows of one table in record order, forward or backward, with the fields asked for.
class RowScan {
public:
    virtual ~RowScan() = default;
    virtual bool next() = 0;
    virtual int recno() const = 0;
    virtual bool deleted() const = 0;
    // Whether the scan carries the field at 0-based position `pos`.
    virtual bool has(int pos) const = 0;
    // Field at 0-based position `pos`, one that has() reports.
    virtual Value value(int pos) const = 0;
};

struct SelectResult {
    QList<FieldDef> fields;
    QList<QList<Value>> rows;
};

class Storage {
public:
    virtual ~Storage() = default;
    virtual QString path() const = 0;

    // Catalog. Table names are matched case-insensitively; canonical() gives the name as
    // the catalog holds it, or an empty text for an unknown table.
    virtual QStringList tables() = 0;
    virtual QString canonical(const QString& table) = 0;
    virtual QList<FieldDef> fields(const QString& table) = 0;
    virtual void create_table(const TableDef& def) = 0;
    // Creates what is missing of each definition, all in one transaction.
    virtual void ensure(const QList<TableDef>& defs) = 0;
    virtual void drop_table(const QString& table) = 0;

    // Rows.
    virtual int max_recno(const QString& table) = 0;
    virtual int count_live(const QString& table) = 0;  // rows not marked deleted
    virtual std::optional<StoredRow> read(const QString& table, int recno) = 0;
    // Rows after `from` (backwards: before `from`) up to `upto` inclusive (backwards: from
    // `from` - 1 down to 1; `upto` ignored); with `live_only`, none marked deleted.
    virtual std::unique_ptr<RowScan> scan(const QString& table, int from, int upto, bool backwards,
                                          const QList<int>& fields, bool live_only) = 0;
    // Up to `n` whole rows not marked deleted after record `after`, ascending.
    virtual std::vector<StoredRow> read_after(const QString& table, int after, int n)
    {
        std::vector<StoredRow> out;
        auto sc = scan(table, after, max_recno(table), false, {}, true);
        while (int(out.size()) < n && sc->next())
            if (auto r = read(table, sc->recno())) out.push_back(std::move(*r));
        return out;
    }
    // The same rows carrying only the fields at the 0-based positions `fields` (ascending):
    // each row's `slot_of` tells where they are.
    virtual std::vector<StoredRow> read_after(const QString& table, int after, int n,
                                              const QList<int>& fields)
    {
        std::vector<StoredRow> out = read_after(table, after, n);
        auto slot_of = std::make_shared<std::vector<int>>(this->fields(table).size(), -1);
        for (int i = 0; i < int(fields.size()); ++i) (*slot_of)[size_t(fields[i])] = i;
        for (StoredRow& r : out) {
            QList<Value> part;
            part.reserve(fields.size());
            for (int pos : fields) part.append(r.values[pos]);
            r.values = std::move(part);
            r.slot_of = slot_of;
        }
        return out;
    }
    // Record number of the first (`last`: the last) row not marked deleted, 0 when there is
    // none; nothing where the storage does not keep it.
    virtual std::optional<int> live_end(const QString&, bool /*last*/) { return std::nullopt; }
    // Writes the rows in one transaction. Empty when the writes could not start (the
    // table is locked by another connection, or the file stayed busy through the
    // retries): then nothing was written.
    virtual std::optional<QList<WriteOutcome>> write(const QString& table, const QList<RowWrite>& rows,
                                                     bool force) = 0;
    virtual void pack(const QString& table) = 0;
    virtual void zap(const QString& table) = 0;
    // Changes whenever rows of the table may have changed through another cursor or
    // another connection; a write through this storage adds exactly 1.
    virtual quint64 change_stamp(const QString& table) = 0;
    // The table's mark, or none where the storage does not follow the history of a table.
    virtual std::optional<ChangeMark> change_mark(const QString&) { return std::nullopt; }
    // Record numbers of the rows written after `seq` of the current generation, ascending.
    virtual std::vector<int> changed_after(const QString&, qint64) { return {}; }
    // Record numbers of the rows not marked deleted for which `condition` holds, ascending:
    // an SQL condition over the table's fields, written in code (never a user's text),
    // with `?` placeholders taking `params`. None where the storage cannot select.
    virtual std::optional<std::vector<int>> rows_where(const QString&, const QString&, const QList<Value>&)
    {
        return std::nullopt;
    }

    // The first (`last`: the last) record number of the rows not marked deleted for which
    // `condition` (as rows_where() takes it) holds, 0 when there is none: looked up through
    // the index the condition's fields have, not by walking the rows. None where the storage
    // cannot select.
    virtual std::optional<int> end_where(const QString&, const QString&, const QList<Value>&, bool /*last*/)
    {
        return std::nullopt;
    }
    // The first record number after `after` of such a row, 0 when there is none: the rows
    // walked in record order from there, for a row expected close by.
    virtual std::optional<int> next_where(const QString&, int /*after*/, const QString&, const QList<Value>&)
    {
        return std::nullopt;
    }
    // The greatest stored value of field `field` (0-based position) over such rows, null
    // when there is none.
    virtual std::optional<Value> max_where(const QString&, int /*field*/, const QString&, const QList<Value>&)
    {
        return std::nullopt;
    }
    // The first record number after `bound` (`last`: the last before it) of the rows not
    // marked deleted whose value of `key` lies from `lo` to `hi`, 0 when there is none.
    // `key`: a field or an expression over the table's fields, written in code, that an
    // index of the table leads with: looked up through it once for each distinct value in
    // the range, however many rows hold each and wherever they stand, so that the cost
    // follows the values in the range rather than the rows. None where the storage cannot
    // select.
    virtual std::optional<int> keyed_end(const QString&, const QString& /*key*/, const Value& /*lo*/,
                                         const Value& /*hi*/, int /*bound*/, bool /*last*/)
    {
        return std::nullopt;
    }

    // Figures a caller works out from a table's rows and keeps beside them in the same file
    // (sums over stretches of rows, say), so that another run of the program need not read
    // the rows again: entries by two numbers `a`, `b` in sets by name, each set marked with
    // where the table stood (and its highest record number) when its entries were last
    // brought up to the rows. A pack or a zap moves the table's generation on, so that no
    // mark of an earlier one follows; the table made anew or dropped takes its sets with it.
    struct NoteMark {
        ChangeMark mark;
        int rows = 0;
    };
    struct NoteEntry {
        qint64 a = 0, b = 0;
        QByteArray data;
    };
    virtual bool keeps_notes() { return false; }
    virtual std::optional<NoteMark> note_mark(const QString&, const QString&) { return std::nullopt; }
    // The entry of `a` with the greatest `b` up to `upto`; none when there is none.
    virtual std::optional<NoteEntry> note_floor(const QString&, const QString&, qint64 /*a*/, qint64 /*upto*/)
    {
        return std::nullopt;
    }
    // In one write transaction, and only while the table stands at `now.mark` and the set
    // is as marked `was` (none: the set is not there): drops the set's entries whose `b` is
    // greater than `drop_above`, adds `entries` (replacing those of the same numbers) and
    // marks the set `now`. False when nothing was written: the table or the set had moved
    // on, a write transaction was open on the connection, or the file stayed busy.
    virtual bool note_update(const QString&, const QString&, const std::optional<NoteMark>& /*was*/,
                             const NoteMark& /*now*/, qint64 /*drop_above*/, const std::vector<NoteEntry>&)
    {
        return false;
    }

    // Up to `n` rows not marked deleted in the order of the stored text of field `field`
    // (0-based position of a C field), equal texts by record number: after (`back`: before)
    // the place of text `key` and record `recno`, or from the start (`back`: the end) when
    // `key` is null; each with its text. None where the storage cannot read rows so, or
    // where a row holds no text in the field at all.
    struct KeyedRow {
        int recno = 0;
        QString key;
    };
    virtual std::optional<std::vector<KeyedRow>> rows_by_text(const QString&, int /*field*/,
                                                              const QString* /*key*/, int /*recno*/,
                                                              bool /*back*/, int /*n*/)
    {
        return std::nullopt;
    }

    // Opens between connections: a shared open fails while another connection holds the
    // table exclusively, an exclusive one while any other connection has it open.
    virtual bool open_table(const QString& table, bool exclusive) = 0;
    virtual void close_table(const QString& table, bool exclusive) = 0;
    // The whole-table lock: while one connection holds it, other connections cannot
    // write the table.
    virtual bool lock_table(const QString& table, int retries) = 0;
    virtual void unlock_table(const QString& table) = 0;

    virtual SelectResult select(const QString& sql, const QList<Value>& params) = 0;

    // Reads between read_begin() and read_end() (nested freely) share one snapshot and one
    // acquisition of the file's read lock; no write may happen in between.
    virtual void read_begin() {}
    virtual void read_end() {}
};

// Holds reads together for one cursor operation.
class ReadScope {
public:
    explicit ReadScope(Storage& s) : s_(s) { s_.read_begin(); }
    ~ReadScope() { s_.read_end(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    Storage& s_;
};

// Stored form of a value for a field, which is also what cursors read back: texts cut to
// the width in 949 bytes without trailing blanks, numbers rounded to the decimals half away from zero, other
// types converted in the system's own way, null as the field's empty value, except that an
// N or F number keeps null: an empty number (no reading) is told from a typed 0. Reading
// it as a number gives 0.
Value store_form(const FieldDef& f, const Value& v);
// True for the type letters the engine knows.
bool valid_field_type(char type);

}  // namespace kv
