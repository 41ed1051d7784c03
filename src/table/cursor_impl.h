#pragma once
// Inside of a cursor, shared by the engine's own units (queries, work areas).
#include <climits>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "table/storage.h"
#include "table/table.h"

namespace kv {

// A row looked at without moving the record pointer (while a filter, a key, a locate
// condition or a copy reads it): fields come from the buffer, from the running scan, or
// from one read of the row when the scan does not carry the field.
struct Probe {
    int recno = 0;
    bool deleted = false;
    const QList<Value>* full = nullptr;
    const StoredRow* part = nullptr;  // a row read ahead with some of its fields
    RowScan* scan = nullptr;
    mutable std::optional<StoredRow> loaded;
    mutable bool missed = false;  // a field the scan did not carry was read
};

// A changed row held in the buffer, values in stored form.
struct Buffered {
    QList<Value> values;
    QList<bool> changed;
    qint64 version = 0;  // the version the row was read at
    bool is_new = false;
    QList<Value> original;  // the row as it was read, to tell the other side's changes
    bool deleted = false;
    bool disk_deleted = false;
};

int compare_code_points(const QString& a, const QString& b);

struct IndexEntry {
    QString key;
    int recno = 0;
};

struct IndexLess {
    bool operator()(const IndexEntry& a, const IndexEntry& b) const
    {
        const int c = compare_code_points(a.key, b.key);
        return c < 0 || (c == 0 && a.recno < b.recno);
    }
};

// The rows of an order by key, equal keys by record number. Finding a row's place,
// inserting, removing and going to a position each take log n, so keeping an order
// through edits costs the same at 100,000 rows as at 1,000.
class OrderIndex {
public:
    using Tree = __gnu_pbds::tree<IndexEntry, __gnu_pbds::null_type, IndexLess, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    using iterator = Tree::const_iterator;

    void clear()
    {
        tree_.clear();
        keys_.clear();
    }
    int size() const { return int(tree_.size()); }
    void insert(const QString& key, int recno)
    {
        tree_.insert(IndexEntry{key, recno});
        keys_[recno] = key;
    }
    void erase(int recno)
    {
        auto it = keys_.find(recno);
        if (it == keys_.end()) return;
        tree_.erase(IndexEntry{it->second, recno});
        keys_.erase(it);
    }
    // Position of record `recno`, -1 when it is not in the order.
    int position(int recno) const
    {
        auto it = keys_.find(recno);
        return it == keys_.end() ? -1 : int(tree_.order_of_key(IndexEntry{it->second, recno}));
    }
    // Where an entry (key, recno) stands or would stand.
    int insertion_point(const QString& key, int recno) const
    {
        return int(tree_.order_of_key(IndexEntry{key, recno}));
    }
    // The first position whose key is not below `key`.
    int lower_bound(const QString& key) const { return int(tree_.order_of_key(IndexEntry{key, INT_MIN})); }
    iterator at(int pos) const { return tree_.find_by_order(size_t(pos)); }
    iterator end() const { return tree_.end(); }

private:
    Tree tree_;
    std::unordered_map<int, QString> keys_;
};

struct Cursor::Impl {
    Cursor* self = nullptr;
    std::shared_ptr<Database> db;
    Storage* st = nullptr;
    std::unique_ptr<Storage> own;  // rows held in memory
    QString table, alias;
    Structure structure;
    bool read_only = false;
    OpenMode mode = OpenMode::Shared;
    bool registered = false;
    Buffering buffering = Buffering::None;

    // Record pointer: on row `recno`, or at the end (the phantom row after the last).
    int recno = 0;
    bool at_eof = true;
    bool at_bof = false;
    mutable std::optional<StoredRow> cur;  // the stored row under the pointer, read when needed

    std::map<int, Buffered> buf;
    int disk_max = 0;  // rows on disk as last seen
    quint64 stamp = ~0ull;

    RowPredicate filter;
    RowPredicate locate_pred;
    std::map<QString, std::pair<QString, KeyFn>> orders;  // upper-case name to (name, key)
    QString order;
    KeyFn key;
    std::map<QString, int> field_orders;  // upper-case name to the 1-based position of its field
    int by_field = 0;                     // the current order's field, when it is a field order
    OrderIndex index;
    bool index_valid = false;
    std::set<int> rekey;  // rows whose index entry must be made again
    // The table's write history as of the index: another PC's commit then re-keys only
    // the rows written since, unless a pack or zap renumbered the table.
    std::optional<ChangeMark> index_mark;

    // Rows read ahead for stepping forward in record order: after record `ahead_from`,
    // as of `ahead_stamp`; `ahead_at` is the next one to step onto.
    std::vector<StoredRow> ahead;
    size_t ahead_at = 0;
    int ahead_from = -1;
    quint64 ahead_stamp = ~0ull;
    int ahead_n = 0;  // rows the page asked for
    // Rows the walk going on has stepped onto, and how many the one before it took: a walk
    // that starts again (a list shown page after page) reads in its first page what the
    // last walk needed, not a short page and then ever longer ones.
    int walk_steps = 0;
    int last_walk = 0;

    // Fields that filters, keys and conditions read, so that scans carry them.
    std::vector<char> hot;
    QList<int> hot_list;
    // Fields that anything read through this cursor, so that the rows read ahead carry
    // them and no others; `wanted_ver` counts the additions, and a page read before the
    // last one is read again.
    mutable std::vector<char> wanted;
    mutable int wanted_ver = 0;
    mutable QList<int> wanted_list;  // as of wanted_list_ver
    mutable int wanted_list_ver = -1;
    int ahead_ver = -1;

    mutable const Probe* probe = nullptr;
    mutable QString last_field;  // the field name looked up last
    mutable int last_pos = 0;
    std::function<void()> moved;
    bool locked = false;

    // Synchronising with the storage.
    void sync(bool force = false);
    // The rows another connection wrote since the index was made are re-keyed.
    void follow_changes();
    void after_own_write(quint64 before, const QList<WriteOutcome>& outcome);
    void normalize_new();
    int reccount() const;

    // Reading.
    void want(int i) const;
    const QList<int>& wanted_fields() const;  // positions, ascending
    void mark_hot(int i);
    const QList<Value>* current_values() const;
    Value stored(int i) const;
    Value probe_value(const Probe& p, int i) const;
    bool visible(const Probe& p) const;
    bool eval(const Probe& p, const std::function<bool()>& fn) const;
    // A buffered row p.recno gives p its values and deletion mark; false when it is not buffered.
    bool take_buffered(Probe& p) const;
    Probe probe_row(int r) const;

    // Walking without moving the pointer; each returns the recno where `fn` said yes, or 0.
    int walk_records(int from, bool back, const std::function<bool(const Probe&)>& fn);
    int walk_index(int from, bool back, const std::function<bool(const Probe&)>& fn);
    int walk(bool back, int from_recno, bool from_end, const std::function<bool(const Probe&)>& fn);
    // walk() along a field order read from the storage page by page, the buffered rows in
    // their places; none where the storage cannot read the order.
    std::optional<int> walk_by_field(bool back, int from_recno, bool from_end,
                                     const std::function<bool(const Probe&)>& fn);
    void walk_visible(const std::function<void()>& fn);  // every visible row in the current order

    // Rows of Cursor::rows_indexed, in a read scope of the caller's.
    QList<int> indexed_rows(const QString& narrowing, const QList<Value>& params, const RowPredicate& pred,
                            int limit);

    // Orders.
    void ensure_index();
    void build_index();
    QString key_of(const Probe& p);
    int index_pos(int r) const;
    void mark_rekey(int r);

    // Moving.
    void before_move();
    void land(int r);
    void land_read(int r);
    void land_eof(bool bof);
    void notify();
    int first_visible(bool back);
    // go_top (back false) and go_bottom: the first visible row from that end, else EOF.
    void go_end(bool back);
    int step_from_current(bool back, const std::function<bool(const Probe&)>& fn);
    void skip_in_scope(int n);
    // skip(1) from the rows read ahead; false where the general way must serve.
    bool step_ahead();
    bool seek_in_scope(const QString& key);

    // Writing.
    void check_writable() const;
    Buffered* buffer_entry();
    void write_now(const QList<std::pair<int, Value>>& changes, std::optional<bool> deleted);
    // delete_row and recall: the deletion mark of the current row, written or buffered.
    void set_deleted(bool deleted);
    void append_rows(const QList<QList<Value>>& rows);
    bool commit(bool only_current, bool force);
    bool exclusive_do(const std::function<void()>& fn);
};

}  // namespace kv
