#pragma once
// A copy in memory of chosen fields of every stored row of one table, by record number, for
// a calculation that reads those fields of every row at each recompute while only a few rows
// change in between. The copy follows the table's write history: a refresh asks the storage
// where the table stands and reads again only the rows written since (by any cursor or any
// connection), and everything again where the history cannot tell (a pack or zap, a storage
// that keeps none, another table). Rows a cursor holds changed are read through the cursor
// every time and never copied as stored.
//
// A mirror outlives the cursors it serves: one kept beside the program's session lets each
// opening of a screen start from what the last one read.
#include <QStringList>
#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/storage.h"
#include "table/table.h"

namespace kv {

// The values of one row's mirrored fields, by their index in the mirror's list of fields.
class MirrorValues {
public:
    virtual ~MirrorValues() = default;
    virtual Value get(int i) const = 0;
};

// The part of a mirror that follows the table; RowMirror keeps the rows.
class MirrorBase {
public:
    MirrorBase(const MirrorBase&) = delete;
    MirrorBase& operator=(const MirrorBase&) = delete;

    const QStringList& fields() const { return fields_; }
    // Rows the last view() read from the storage, and whether it read every row.
    int rows_read() const { return rows_read_; }
    bool read_all() const { return read_all_; }
    // Stored rows the copy holds, deleted ones included.
    int stored_rows() const { return int(deleted_.size()); }

protected:
    explicit MirrorBase(QStringList fields);
    virtual ~MirrorBase() = default;

    // Receives the visible rows of a cursor in its order: first where the rows it is handed
    // begin (the rows of the last view before record `recno` stay as they were), then runs
    // of rows as the copy holds them (some of them deleted, which the receiver leaves out),
    // and rows read through the cursor.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void begin(int recno) = 0;
        virtual void stored(int from, int to) = 0;  // record numbers, inclusive
        virtual void through_cursor(int recno, const MirrorValues& values) = 0;
    };
    // Brings the copy up to the table of `c` as stored now, then hands `r` the rows a walk of
    // `c` over its visible rows would give, in its order, from the first one that may differ
    // from the last view; every row when `kept` is false (the last view is gone).
    void walk(Cursor& c, Receiver& r, bool kept);

    // The copy's rows: as many as `rows` record numbers (keeping the first ones), and row
    // `recno` read again.
    virtual void resize_rows(int rows) = 0;
    virtual void put_row(int recno, const MirrorValues& values) = 0;
    // Whether the copy's rows moved in memory (while growing) since the last call.
    virtual bool rows_moved() = 0;

    bool deleted(int recno) const { return deleted_[size_t(recno - 1)] != 0; }

private:
    void refresh(Cursor& c);
    void reset(int rows);
    void put(int recno, bool deleted, const MirrorValues& values);

    QStringList fields_;
    std::vector<int> positions_;  // 0-based field positions as of the copy
    std::weak_ptr<Database> db_;
    const Storage* storage_ = nullptr;
    QString table_;
    std::optional<ChangeMark> mark_;
    std::vector<char> deleted_;  // by record number - 1; rows past the stored ones count as deleted
    int rows_read_ = 0;
    bool read_all_ = false;
    int first_read_ = INT_MAX;  // the first record read again by the last refresh
    // What the last view was made of: rows read through the cursor, the stored rows the
    // cursor walked, and whether it walked them in record order.
    std::vector<int> last_buffered_;
    int last_disk_rows_ = 0;
    bool last_in_order_ = false;
};

// A mirror whose rows are `Row`s, each made by `read` from the row's values.
template <class Row>
class RowMirror : public MirrorBase {
public:
    using Read = std::function<void(const MirrorValues& values, Row& row)>;
    RowMirror(QStringList fields, Read read) : MirrorBase(std::move(fields)), read_(std::move(read)) {}

    struct View {
        std::vector<const Row*> rows;  // the visible rows of the cursor, in its order
        std::vector<int> recnos;
        // At least this many of the first rows are those of the last view: the same records,
        // the same values, the same rows in memory.
        size_t unchanged = 0;
        bool in_record_order = true;
    };
    // The visible rows of `c` as a walk of it reads them now: its buffered rows read through
    // it, every other row from the copy, brought up to date first. Valid until the next call.
    const View& view(Cursor& c)
    {
        const bool kept = complete_;
        complete_ = false;
        Receiver r(*this);
        walk(c, r, kept);
        complete_ = true;
        return view_;
    }

private:
    class Receiver : public MirrorBase::Receiver {
    public:
        explicit Receiver(RowMirror& m) : m_(m), v_(m.view_) {}
        void begin(int recno) override
        {
            // The rows before `recno` stay; those read through the cursor come after it.
            auto at = std::lower_bound(v_.recnos.begin(), v_.recnos.end(), recno);
            if (recno <= 1) at = v_.recnos.begin();
            const size_t keep = size_t(at - v_.recnos.begin());
            v_.rows.resize(keep);
            v_.recnos.resize(keep);
            v_.unchanged = keep;
            v_.in_record_order = true;
            m_.own_.clear();
        }
        void stored(int from, int to) override
        {
            to = std::min(to, int(m_.rows_.size()));
            if (to < from) return;
            // A hundred thousand rows when everything is walked: written in place.
            const size_t at = v_.rows.size(), n = size_t(to - from + 1);
            v_.rows.resize(at + n);
            v_.recnos.resize(at + n);
            const Row** rows = v_.rows.data() + at;
            int* recnos = v_.recnos.data() + at;
            size_t k = 0;
            for (int r = from; r <= to; ++r)
                if (!m_.deleted(r)) {
                    rows[k] = &m_.rows_[size_t(r - 1)];
                    recnos[k] = r;
                    ++k;
                }
            v_.rows.resize(at + k);
            v_.recnos.resize(at + k);
        }
        void through_cursor(int recno, const MirrorValues& values) override
        {
            Row& row = m_.own_.emplace_back();
            m_.read_(values, row);
            if (!v_.recnos.empty() && recno < v_.recnos.back()) v_.in_record_order = false;
            v_.rows.push_back(&row);
            v_.recnos.push_back(recno);
        }

    private:
        RowMirror& m_;
        View& v_;
    };

    void resize_rows(int rows) override
    {
        const Row* was = rows_.data();
        // A table grows by a few rows at a time: room for some more, not twice as many.
        if (size_t(rows) > rows_.capacity()) rows_.reserve(size_t(rows) + size_t(rows) / 16 + 64);
        rows_.resize(size_t(rows));
        if (rows_.data() != was) moved_ = true;
    }
    void put_row(int recno, const MirrorValues& values) override
    {
        Row& row = rows_[size_t(recno - 1)];
        row = Row{};
        read_(values, row);
    }
    bool rows_moved() override
    {
        const bool moved = moved_;
        moved_ = false;
        return moved;
    }

    Read read_;
    std::vector<Row> rows_;
    std::deque<Row> own_;  // rows read through the cursor, for the current view
    View view_;
    bool complete_ = false;  // the last view was made whole
    bool moved_ = false;
};

}  // namespace kv
