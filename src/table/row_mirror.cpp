#include "table/row_mirror.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "table/cursor_impl.h"

namespace kv {

namespace {

class ScanValues : public MirrorValues {
public:
    ScanValues(const RowScan& sc, const std::vector<int>& pos) : sc_(sc), pos_(pos) {}
    Value get(int i) const override { return sc_.value(pos_[size_t(i)]); }

private:
    const RowScan& sc_;
    const std::vector<int>& pos_;
};

class BufferValues : public MirrorValues {
public:
    BufferValues(const QList<Value>& values, const std::vector<int>& pos) : values_(values), pos_(pos) {}
    Value get(int i) const override { return values_[pos_[size_t(i)]]; }

private:
    const QList<Value>& values_;
    const std::vector<int>& pos_;
};

class CursorValues : public MirrorValues {
public:
    CursorValues(const Cursor& c, const std::vector<int>& pos) : c_(c), pos_(pos) {}
    Value get(int i) const override { return c_.get(pos_[size_t(i)] + 1); }

private:
    const Cursor& c_;
    const std::vector<int>& pos_;
};

// Rows written since the last refresh are read again in runs: a row this close to the last
// one of a run joins it, which reads the few rows between once more rather than start
// another read.
constexpr int kJoin = 16;

}  // namespace

MirrorBase::MirrorBase(QStringList fields) : fields_(std::move(fields)) {}

void MirrorBase::reset(int rows)
{
    resize_rows(0);
    resize_rows(rows);
    deleted_.assign(size_t(rows), 1);
}

void MirrorBase::put(int recno, bool deleted, const MirrorValues& values)
{
    deleted_[size_t(recno - 1)] = deleted ? 1 : 0;
    put_row(recno, values);
    first_read_ = std::min(first_read_, recno);
    ++rows_read_;
}

void MirrorBase::refresh(Cursor& c)
{
    Cursor::Impl& d = *c.d;
    Storage& st = *d.st;
    std::vector<int> positions;
    for (const QString& f : fields_) {
        const int p = d.structure.position(f);
        if (!p) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(f, d.alias));
        positions.push_back(p - 1);
    }
    QList<int> scanned(positions.begin(), positions.end());
    std::sort(scanned.begin(), scanned.end());
    scanned.erase(std::unique(scanned.begin(), scanned.end()), scanned.end());

    const bool same = storage_ == &st && db_.lock() == d.db && table_ == d.table && positions == positions_;
    const std::optional<ChangeMark> m = st.change_mark(d.table);
    const int n = st.max_recno(d.table);
    const int held = stored_rows();
    rows_read_ = 0;
    first_read_ = INT_MAX;
    // A refresh that does not end (a busy file) leaves no mark: the next one reads everything.
    const std::optional<ChangeMark> last = std::exchange(mark_, std::nullopt);
    // Without a history, or where it went back (a write transaction rolled back, the table
    // made anew) or restarted (pack, zap), nothing known of the rows by number holds.
    read_all_ = !same || !m || !last || !m->follows(*last) || n < held;
    auto read = [&](int after, int upto) {
        auto sc = st.scan(d.table, after, upto, false, scanned, false);
        while (sc->next()) {
            const ScanValues v(*sc, positions);
            put(sc->recno(), sc->deleted(), v);
        }
    };
    if (read_all_) {
        reset(n);
        read(0, n);
    } else if (m->seq != last->seq || n > held) {
        // Appends, deletions and recalls are writes of their rows like any other, by this
        // connection or another; rows past the copy's end are read in any case.
        std::vector<int> changed;
        if (m->seq != last->seq) changed = st.changed_after(d.table, last->seq);
        for (int r = held + 1; r <= n; ++r) changed.push_back(r);
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        resize_rows(n);
        deleted_.resize(size_t(n), 1);
        for (size_t i = 0; i < changed.size();) {
            const int from = changed[i];
            int to = from;
            while (++i < changed.size() && changed[i] - to <= kJoin) to = changed[i];
            if (from >= 1 && from <= n) read(from - 1, std::min(to, n));
        }
    }
    positions_ = std::move(positions);
    storage_ = &st;
    db_ = d.db;
    table_ = d.table;
    mark_ = m;
}

void MirrorBase::walk(Cursor& c, Receiver& r, bool kept)
{
    Cursor::Impl& d = *c.d;
    ReadScope scope(*d.st);
    d.sync();
    refresh(c);
    kept = !rows_moved() && kept;
    const bool in_order = !d.key && !d.filter;
    std::vector<int> buffered;
    buffered.reserve(d.buf.size());
    for (const auto& e : d.buf) buffered.push_back(e.first);
    // The rows of the last view stand as they were up to the first row read again, the first
    // row the cursor buffers now or buffered then, and the end of the stored rows it walked.
    int first = 1;
    if (kept && in_order && last_in_order_ && !read_all_) {
        first = std::min(first_read_, std::min(last_disk_rows_, d.disk_max) + 1);
        if (!buffered.empty()) first = std::min(first, buffered.front());
        if (!last_buffered_.empty()) first = std::min(first, last_buffered_.front());
    }
    last_in_order_ = false;
    r.begin(first);
    if (!in_order) {
        // An order or a filter decides which rows come and when: the cursor's own walk.
        c.visit(0, false, [&](const Cursor& row) {
            const CursorValues v(row, positions_);
            r.through_cursor(row.recno(), v);
            return true;
        });
    } else {
        // In record order, as the cursor walks: the stored rows it does not buffer, its
        // buffered rows in their places, then the rows it appended.
        int next = first;
        for (auto it = d.buf.lower_bound(first); it != d.buf.end() && it->first <= d.disk_max; ++it) {
            if (next < it->first) r.stored(next, it->first - 1);
            if (!it->second.deleted) r.through_cursor(it->first, BufferValues(it->second.values, positions_));
            next = it->first + 1;
        }
        if (next <= d.disk_max) r.stored(next, d.disk_max);
        for (auto it = d.buf.upper_bound(std::max(d.disk_max, first - 1)); it != d.buf.end(); ++it)
            if (it->second.is_new && !it->second.deleted)
                r.through_cursor(it->first, BufferValues(it->second.values, positions_));
    }
    last_buffered_ = std::move(buffered);
    last_disk_rows_ = d.disk_max;
    last_in_order_ = in_order;
}

}  // namespace kv
