/*
 * Moves a record pointer over a table's stored rows, with the rows changed in memory laid over
 * them, and writes those changes back. A move first lets before_move() save a buffered row it
 * leaves, then opens a read scope, runs sync() to catch up with other writers, searches with one
 * of the walks, lands and notifies. The walks hand each row to a callback as a Probe; while one is
 * set, field reads answer for that row, not the pointer. Cached row, read-ahead page and index
 * depend on the change stamp, so sync() has to run before a search.
 */
#include <algorithm>
#include <climits>
#include <cstdio>

#include "base/numtext.h"
#include "table/cursor_impl.h"
#include "table/memory_storage.h"

namespace kv {

// A plain comparison of 16-bit units would put surrogates (D800 to DFFF) before E000 to FFFF,
// although the characters they encode come after. The result matches the byte order of UTF-8 text.
int compare_code_points(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = x[i].unicode(), q = y[i].unicode();
        if (p == q) continue;
        const bool ps = QChar::isSurrogate(p), qs = QChar::isSurrogate(q);
        if (ps != qs) return ps ? 1 : -1;  // a surrogate stands for a code point above U+FFFF
        return p < q ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

// The former probe is put back even when a callback throws, and keeping it lets guards nest.
struct ProbeGuard {
    const Probe*& slot;
    const Probe* old;
    ProbeGuard(const Probe*& s, const Probe* p) : slot(s), old(s) { slot = p; }
    ~ProbeGuard() { slot = old; }
};

// What a field holds when nothing was written to it: a number is empty (no reading, told from
// a typed 0), every other type its type's empty value.
Value empty_stored(const FieldDef& f)
{
    if (f.type == 'N' || f.type == 'F') return Value();
    return store_form(f, Value::empty_of(f.type));
}

QString locked_message(const QString& table, const QString& path)
{
    return QStringLiteral("'%1' 테이블을 다른 사용자가 잠그고 있어 쓸 수 없습니다: %2").arg(table, path);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Synchronising

void Cursor::Impl::sync(bool force)
{
    // An unchanged stamp ends the call here; otherwise the cached row is dropped, the index
    // follows the changes and the new rows are renumbered after the stored ones.
    const quint64 s = st->change_stamp(table);
    if (!force && s == stamp) return;
    stamp = s;
    cur.reset();
    follow_changes();
    disk_max = st->max_recno(table);
    normalize_new();
    // Checked after normalize_new(), which may have moved the pointer along with a new row. A
    // pointer whose stored row no longer exists goes to the end.
    if (!at_eof && recno > disk_max && !buf.count(recno)) land_eof(false);
}

// Queues the rows written since the index's mark for re-keying. If the marks do not connect, the
// index is given up and ensure_index() builds it anew.
void Cursor::Impl::follow_changes()
{
    if (!index_valid) return;
    const std::optional<ChangeMark> m = st->change_mark(table);
    if (!m || !index_mark || !m->follows(*index_mark)) {
        index_valid = false;
        return;
    }
    if (m->seq != index_mark->seq)
        for (int r : st->changed_after(table, index_mark->seq)) rekey.insert(r);
    index_mark = m;
}

// With a stamp of 7 before the write, 8 afterwards means ours was the only one; at 9 the stamp
// becomes ~0, which makes the next sync() run in full.
void Cursor::Impl::after_own_write(quint64 before, const QList<WriteOutcome>& outcome)
{
    const quint64 s = st->change_stamp(table);
    // Only our own write happened since the last look: what we know stays true, and the
    // rows written are re-keyed already.
    stamp = s == before + 1 ? s : ~0ull;
    if (stamp == ~0ull || !index_mark || outcome.isEmpty()) return;
    const std::optional<ChangeMark>& m = outcome.first().mark;
    // From sequence 12 a mark of 13 is taken over; at 14 the old mark stays, so that
    // follow_changes() still asks for the rows after 12.
    if (m && m->seq == index_mark->seq + 1 && m->follows(*index_mark)) index_mark = m;
}

void Cursor::Impl::normalize_new()
{
    // Rows appended in the buffer carry the numbers that follow the stored rows, in the
    // order they were appended; when another PC appended meanwhile they move up.
    std::vector<int> news;
    bool orphans = false;
    for (const auto& [r, b] : buf) {
        if (b.is_new)
            news.push_back(r);
        else if (r > disk_max)
            orphans = true;
    }
    // Nothing moves while the new rows run without a gap from disk_max + 1. A changed row numbered
    // above disk_max forces the rebuild below, which leaves it out.
    bool same = !orphans;
    for (int i = 0; same && i < int(news.size()); ++i) same = news[i] == disk_max + 1 + i;
    if (same) return;
    std::map<int, Buffered> nb;
    // Kept apart because the loop compares recno with old numbers: when 11 and 12 become 12 and
    // 13, a pointer set to 12 at once would match the second row and end on 13.
    int pointer = recno;
    for (auto& [r, b] : buf)
        if (!b.is_new && r <= disk_max) nb.emplace(r, std::move(b));
    for (int i = 0; i < int(news.size()); ++i) {
        const int nr = disk_max + 1 + i;
        if (!at_eof && recno == news[i]) pointer = nr;
        nb.emplace(nr, std::move(buf[news[i]]));
    }
    buf.swap(nb);
    recno = pointer;
    // The index holds record numbers, so it cannot outlast a renumbering.
    index_valid = false;
}

int Cursor::Impl::reccount() const
{
    int n = disk_max;
    if (!buf.empty() && buf.rbegin()->second.is_new) n = std::max(n, buf.rbegin()->first);
    return n;
}

// ---------------------------------------------------------------------------------------
// Reading

void Cursor::Impl::want(int i) const
{
    // A field asked for the first time raises wanted_ver, which outdates the list in
    // wanted_fields() and the page step_ahead() read without it.
    if (wanted.size() <= size_t(i)) wanted.resize(size_t(structure.count()), 0);
    if (wanted[size_t(i)]) return;
    wanted[size_t(i)] = 1;
    ++wanted_ver;
}

const QList<int>& Cursor::Impl::wanted_fields() const
{
    if (wanted_list_ver != wanted_ver) {
        wanted_list.clear();
        for (int i = 0; i < int(wanted.size()); ++i)
            if (wanted[size_t(i)]) wanted_list.append(i);
        wanted_list_ver = wanted_ver;
    }
    return wanted_list;
}

// Adds a field to those a record scan carries along; the flag keeps out duplicates and the insert
// keeps hot_list ascending.
void Cursor::Impl::mark_hot(int i)
{
    if (hot.size() < size_t(structure.count())) hot.resize(size_t(structure.count()), 0);
    if (hot[size_t(i)]) return;
    hot[size_t(i)] = 1;
    hot_list.insert(std::lower_bound(hot_list.begin(), hot_list.end(), i), i);
}

// The pointer leads into buf or cur and holds only until either changes. Null means the end of the
// table or a row that is not stored.
const QList<Value>* Cursor::Impl::current_values() const
{
    if (at_eof) return nullptr;
    auto it = buf.find(recno);
    if (it != buf.end()) return &it->second.values;
    // A row read ahead with some fields only is read whole when all of it is asked for.
    if (!cur || cur->recno != recno || cur->slot_of) {
        cur = st->read(table, recno);
        if (!cur) return nullptr;
    }
    return &cur->values;
}

// A probe comes first, so a callback sees the walked row. The partly read row is used only when
// the buffer has no entry for it, as the buffer's values are newer.
Value Cursor::Impl::stored(int i) const
{
    if (probe) return probe_value(*probe, i);
    want(i);
    if (cur && cur->slot_of && !at_eof && cur->recno == recno && (buf.empty() || !buf.count(recno)))
        if (const Value* v = cur->find(i)) return *v;
    const QList<Value>* v = current_values();
    return v ? (*v)[i] : empty_stored(structure.fields()[i]);
}

// Uses what the probe has at hand, and otherwise reads the whole row once into p.loaded, which
// serves further fields of that row.
Value Cursor::Impl::probe_value(const Probe& p, int i) const
{
    if (p.full) return (*p.full)[i];
    if (p.part)
        if (const Value* v = p.part->find(i)) return *v;
    if (p.scan && p.scan->has(i)) return p.scan->value(i);
    if (!p.loaded) p.loaded = st->read(table, p.recno);
    if (p.scan || p.part) {
        // This row is still answered from p.loaded, while `missed` makes walk_records() go on with
        // a new scan that carries the field.
        p.missed = true;
        const_cast<Impl*>(this)->mark_hot(i);
        want(i);
    }
    return p.loaded ? p.loaded->values[i] : empty_stored(structure.fields()[i]);
}

bool Cursor::Impl::eval(const Probe& p, const std::function<bool()>& fn) const
{
    ProbeGuard g(probe, &p);
    return fn();
}

// Deletion is tested first, so the filter is not run for a deleted row.
bool Cursor::Impl::visible(const Probe& p) const
{
    if (p.deleted) return false;
    if (!filter) return true;
    return eval(p, [&] { return filter(*self); });
}

// A buffered row replaces the stored one, deletion mark included. p.full points into buf, so the
// entry must outlive the probe.
bool Cursor::Impl::take_buffered(Probe& p) const
{
    auto it = buf.find(p.recno);
    if (it == buf.end()) return false;
    p.full = &it->second.values;
    p.deleted = it->second.deleted;
    return true;
}

// A number without a row gives a probe marked deleted, so callers need no separate test for it.
Probe Cursor::Impl::probe_row(int r) const
{
    Probe p;
    p.recno = r;
    if (take_buffered(p)) return p;
    p.loaded = st->read(table, r);
    p.deleted = !p.loaded || p.loaded->deleted;
    return p;
}

// ---------------------------------------------------------------------------------------
// Walking

int Cursor::Impl::walk_records(int from, bool back, const std::function<bool(const Probe&)>& fn)
{
    // Every walk is after rows that are not deleted, so SQLite may skip the deleted ones;
    // unless the buffer recalls one.
    bool live_only = true;
    for (const auto& e : buf)
        if (e.second.disk_deleted && !e.second.deleted) live_only = false;

    auto visit_disk = [&](RowScan& sc, int r, bool& missed) {
        Probe p;
        p.recno = r;
        if (!take_buffered(p)) {
            p.scan = &sc;
            // A scan limited to live rows gives no deleted ones, so the mark is not asked for.
            p.deleted = !live_only && sc.deleted();
        }
        const bool hit = fn(p);
        missed = p.missed;
        return hit;
    };
    auto visit_new = [&](int r, const Buffered& b) {
        Probe p;
        p.recno = r;
        p.full = &b.values;
        p.deleted = b.deleted;
        return fn(p);
    };

    // One scan of the disk rows from pos towards `to`: the row fn took, 0 at the scan's end, or
    // -1 when fn read a field the scan did not carry (pos is then where to go on with a scan
    // that carries it).
    auto scan_disk = [&](int& pos, int to, bool backwards) {
        auto sc = st->scan(table, pos, to, backwards, hot_list, live_only);
        while (sc->next()) {
            const int r = sc->recno();
            // Set before fn runs: positions are exclusive, so after a miss the next scan starts
            // behind this row, which fn has already judged in full.
            pos = r;
            bool missed = false;
            if (visit_disk(*sc, r, missed)) return r;
            if (missed) return -1;
        }
        return 0;
    };

    if (!back) {
        // Forward from 5 the first row is 6, and 0 starts at row 1. The loop repeats only after a
        // miss; as each miss adds a field to hot_list, the restarts end.
        int pos = std::max(from, 0);
        while (pos < disk_max) {
            const int r = scan_disk(pos, disk_max, false);
            if (r > 0) return r;
            if (r == 0) break;
        }
        // New rows follow the stored ones. Starting above disk_max keeps changed stored rows,
        // which the scan has handed out, from coming twice.
        for (auto it = buf.upper_bound(std::max(from, disk_max)); it != buf.end(); ++it)
            if (it->second.is_new && visit_new(it->first, it->second)) return it->first;
        return 0;
    }

    // Backward the new rows come first; lower_bound leaves out `from` itself, and the stored part
    // below is left to the scan.
    for (auto it = std::make_reverse_iterator(buf.lower_bound(from)); it != buf.rend(); ++it) {
        if (it->first <= disk_max) break;
        if (it->second.is_new && visit_new(it->first, it->second)) return it->first;
    }
    // INT_MAX, a start from the end, is cut to disk_max + 1, so the last stored row is the first
    // one read.
    int pos = std::min(from, disk_max + 1);
    while (pos > 1) {
        const int r = scan_disk(pos, 0, true);
        if (r > 0) return r;
        if (r == 0) break;
    }
    return 0;
}

// `from` is a place in the index, not a record number, and is itself left out: -1 starts at the
// first entry, the size at the last.
int Cursor::Impl::walk_index(int from, bool back, const std::function<bool(const Probe&)>& fn)
{
    const int n = index.size();
    int i = back ? from - 1 : from + 1;
    if (i < 0 || i >= n) return 0;
    for (auto it = index.at(i);;) {
        // Index entries are rows not deleted when the index was made or last changed here;
        // a field is read from the row only when the condition asks for one.
        Probe p;
        p.recno = it->recno;
        take_buffered(p);
        if (fn(p)) return p.recno;
        if (back) {
            if (--i < 0) return 0;
            --it;
        } else {
            if (++i >= n) return 0;
            ++it;
        }
    }
}

int Cursor::Impl::walk(bool back, int from_recno, bool from_end, const std::function<bool(const Probe&)>& fn)
{
    if (!key) {
        if (from_end) return walk_records(back ? INT_MAX : 0, back, fn);
        return walk_records(from_recno, back, fn);
    }
    // An empty result means the storage cannot page by this field, and the index is used instead;
    // 0 is a real answer, no row taken.
    if (by_field && !index_valid)
        if (const std::optional<int> r = walk_by_field(back, from_recno, from_end, fn)) return *r;
    ensure_index();
    if (from_end) return walk_index(back ? int(index.size()) : -1, back, fn);
    int pos = index_pos(from_recno);
    if (pos < 0) {
        // The row is not in the order (deleted, or reached by record number): start at the
        // place its key would take.
        const Probe p = probe_row(from_recno);
        const int ins = index.insertion_point(key_of(p), from_recno);
        // With an insertion point of 4, forward starts from 3 and reads entry 4 first, backward
        // starts from 4 and reads entry 3 first.
        pos = back ? ins : ins - 1;
    }
    return walk_index(pos, back, fn);
}

// Merges two sorted streams, pages of stored rows and the buffered rows sorted here, so that a
// walk in field order needs no index. The record number is part of a place, so a page may end
// between equal keys.
std::optional<int> Cursor::Impl::walk_by_field(bool back, int from_recno, bool from_end,
                                               const std::function<bool(const Probe&)>& fn)
{
    const IndexLess less;
    // After (back: before) this place in the order.
    std::optional<IndexEntry> start;
    if (!from_end) start = IndexEntry{key_of(probe_row(from_recno)), from_recno};
    // Strictly beyond, so the row the walk starts from is not handed out.
    auto beyond = [&](const IndexEntry& e) { return !start || (back ? less(e, *start) : less(*start, e)); };
    // The buffered rows take the places of their buffered texts; their stored places are passed.
    std::vector<IndexEntry> mine;
    for (const auto& [r, b] : buf) {
        if (b.deleted) continue;
        Probe p;
        p.recno = r;
        p.full = &b.values;
        IndexEntry e{key_of(p), r};
        if (beyond(e)) mine.push_back(std::move(e));
    }
    std::sort(mine.begin(), mine.end(),
              [&](const IndexEntry& a, const IndexEntry& b) { return back ? less(b, a) : less(a, b); });

    std::vector<Storage::KeyedRow> page;
    size_t at = 0;
    int asked = 32;
    bool more = true;
    auto read_page = [&]() {
        std::optional<IndexEntry> after = start;
        if (!page.empty()) after = IndexEntry{page.back().key, page.back().recno};
        auto rows = st->rows_by_text(table, by_field - 1, after ? &after->key : nullptr,
                                     after ? after->recno : 0, back, asked);
        if (!rows) return false;
        // Compared with the size just asked for, hence before `asked` doubles; a short page is the
        // last.
        more = int(rows->size()) == asked;
        asked = std::min(2 * asked, 1024);
        page = std::move(*rows);
        at = 0;
        return true;
    };
    // Given up before fn has seen a row, so that walk() can start over with the index without
    // repeating any.
    if (!read_page()) return std::nullopt;
    auto next_stored = [&]() -> std::optional<IndexEntry> {
        // A page may consist of buffered rows alone, so pages are read until one yields a stored
        // row or none is left.
        for (;;) {
            while (at < page.size()) {
                const Storage::KeyedRow& k = page[at++];
                if (!buf.count(k.recno)) return IndexEntry{k.key, k.recno};
            }
            if (!more || page.empty() || !read_page() || page.empty()) return std::nullopt;
        }
    };
    std::optional<IndexEntry> stored_next = next_stored();
    size_t mi = 0;
    for (;;) {
        // Takes whichever stream is next in the walking direction, and what remains once one has
        // run out.
        const bool take_mine =
            mi < mine.size() &&
            (!stored_next || (back ? less(*stored_next, mine[mi]) : less(mine[mi], *stored_next)));
        if (!take_mine && !stored_next) return 0;
        Probe p;
        if (take_mine) {
            p.recno = mine[mi++].recno;
            take_buffered(p);
        } else {
            p.recno = stored_next->recno;
        }
        if (fn(p)) return p.recno;
        // Only the stream that gave the row moves on; `mi` was raised when its row was taken.
        if (!take_mine) stored_next = next_stored();
    }
}

void Cursor::Impl::walk_visible(const std::function<void()>& fn)
{
    // fn takes no argument: it reads the row through the cursor, where the probe stands in for the
    // pointer, which stays put.
    walk(false, 0, true, [&](const Probe& p) {
        if (visible(p))
            eval(p, [&] {
                fn();
                return false;
            });
        return false;
    });
}

// ---------------------------------------------------------------------------------------
// Orders

QString Cursor::Impl::key_of(const Probe& p)
{
    ProbeGuard g(probe, &p);
    return key(*self);
}

void Cursor::Impl::build_index()
{
    // Buffered values and new rows come in through walk_records(). The queue of rows to re-key is
    // dropped, as this reading covers them.
    index.clear();
    rekey.clear();
    // The mark before the rows: a write that lands in between is re-keyed once more later.
    index_mark = st->change_mark(table);
    walk_records(0, false, [&](const Probe& p) {
        if (!p.deleted) index.insert(key_of(p), p.recno);
        return false;
    });
    index_valid = true;
}

void Cursor::Impl::ensure_index()
{
    // Run before positions are asked for, since queued rows still stand under old keys. With 800
    // entries up to 116 rows are re-keyed one by one, and 117 lead to a rebuild.
    if (!key) return;
    // Re-keying a row reads it: beyond a good part of the table one scan is cheaper.
    if (index_valid && int(rekey.size()) > index.size() / 8 + 16) index_valid = false;
    if (!index_valid) {
        build_index();
        return;
    }
    for (int r : rekey) {
        // Removed by record number, as the old key is no longer known; a row now deleted is not
        // put back.
        index.erase(r);
        const Probe p = probe_row(r);
        if (!p.deleted) index.insert(key_of(p), r);
    }
    rekey.clear();
}

int Cursor::Impl::index_pos(int r) const { return index.position(r); }

void Cursor::Impl::mark_rekey(int r)
{
    // Without a valid index nothing is queued, because build_index() will read the row anyway.
    if (key && index_valid) rekey.insert(r);
}

// ---------------------------------------------------------------------------------------
// Moving

void Cursor::Impl::before_move()
{
    // With row buffering, leaving a changed row writes it. The commit is not forced, so a row that
    // could not be written stays pending while the move goes on.
    if (buffering == Buffering::Row && !at_eof && buf.count(recno)) commit(true, false);
}

// Sets the pointer without reading the row. at_bof is cleared here, so a caller that needs it sets
// it afterwards.
void Cursor::Impl::land(int r)
{
    recno = r;
    at_eof = false;
    at_bof = false;
    cur.reset();
}

void Cursor::Impl::land_read(int r)
{
    land(r);
    current_values();  // read now, in the move's read transaction, as callers read fields next
}

// recno 0 belongs to no row. `bof` is true where the cursor has no row to stand on, as in an empty
// table.
void Cursor::Impl::land_eof(bool bof)
{
    recno = 0;
    at_eof = true;
    at_bof = bof;
    cur.reset();
}

void Cursor::Impl::notify()
{
    if (moved) moved();
}

// Returns 0 when no row is visible. The storage's answer counts only up to disk_max, the last row
// this cursor knows.
int Cursor::Impl::first_visible(bool back)
{
    // In record order with nothing buffered and no filter, the first (last) row not deleted
    // is the answer, which the storage may know without reading the file.
    if (!key && !filter && buf.empty())
        if (const std::optional<int> r = st->live_end(table, back); r && *r <= disk_max) return *r;
    return walk(back, 0, true, [&](const Probe& p) { return visible(p); });
}

int Cursor::Impl::step_from_current(bool back, const std::function<bool(const Probe&)>& fn)
{
    // From the end, going back starts at the last row and going forward finds nothing.
    if (at_eof) return back ? walk(true, 0, true, fn) : 0;
    return walk(back, recno, false, fn);
}

// ---------------------------------------------------------------------------------------
// Writing

void Cursor::Impl::check_writable() const
{
    if (read_only) throw Error(QStringLiteral("'%1'은(는) 읽기 전용이라 고칠 수 없습니다").arg(alias));
}

Buffered* Cursor::Impl::buffer_entry()
{
    auto it = buf.find(recno);
    if (it != buf.end()) return &it->second;
    const QList<Value>* v = current_values();
    if (!v) return nullptr;
    Buffered b;
    b.values = *v;
    b.changed = QList<bool>(v->size(), false);
    b.original = *v;
    // cur is set here: with no entry in buf, current_values() answered from it. Version and
    // original values are kept as read, for commit() to pass on and conflicts() to compare.
    b.version = cur->version;
    b.deleted = b.disk_deleted = cur->deleted;
    return &buf.emplace(recno, std::move(b)).first->second;
}

void Cursor::Impl::write_now(const QList<std::pair<int, Value>>& changes, std::optional<bool> deleted)
{
    // sync() comes first, so w starts from the row as stored now and `before` is a current stamp.
    sync();
    const QList<Value>* v = current_values();
    if (!v) return;
    RowWrite w;
    w.recno = recno;
    w.version = cur->version;
    w.values = *v;
    w.deleted = deleted.value_or(cur->deleted);
    for (const auto& [i, val] : changes) {
        w.values[i] = val;
        // A field given twice is listed once and keeps its last value.
        if (!w.fields.contains(i)) w.fields.append(i);
    }
    const quint64 before = stamp;
    auto res = st->write(table, {w}, true);
    if (!res) throw Error(locked_message(table, st->path()));
    after_own_write(before, *res);
    cur.reset();  // read again when needed, with the version the write gave it
    // Needed because the index mark may already have passed this write, and follow_changes() would
    // then not report the row.
    mark_rekey(recno);
}

void Cursor::Impl::append_rows(const QList<QList<Value>>& rows)
{
    check_writable();
    before_move();
    sync();
    if (rows.isEmpty()) return;
    if (buffering == Buffering::None) {
        QList<RowWrite> ws;
        ws.reserve(rows.size());
        for (const QList<Value>& row : rows) {
            RowWrite w;
            w.insert = true;
            w.values = row;
            ws.append(std::move(w));
        }
        const quint64 before = stamp;
        auto res = st->write(table, ws, true);
        if (!res) throw Error(locked_message(table, st->path()));
        after_own_write(before, *res);
        int last = 0;
        for (const WriteOutcome& o : *res) {
            last = o.recno;
            // Raised here because after_own_write() can leave the stamp current, and sync() would
            // then not read it again.
            disk_max = std::max(disk_max, o.recno);
            mark_rekey(o.recno);
        }
        land(last);
    } else {
        // With 10 stored rows and new rows 11 and 12, the next one becomes 13.
        int r = reccount();
        for (const QList<Value>& row : rows) {
            Buffered b;
            b.values = row;
            b.changed = QList<bool>(row.size(), true);
            b.is_new = true;
            buf.emplace(++r, std::move(b));
            mark_rekey(r);
        }
        land(r);
    }
    notify();
}

bool Cursor::Impl::commit(bool only_current, bool force)
{
    if (buf.empty()) return true;
    // Record numbers are collected after sync(), which may renumber new rows.
    sync();
    std::vector<int> rs;
    if (only_current) {
        if (at_eof || !buf.count(recno)) return true;
        rs.push_back(recno);
    } else {
        // Ascending order keeps new rows in the order they were appended.
        for (const auto& e : buf) rs.push_back(e.first);
    }
    QList<RowWrite> ws;
    ws.reserve(qsizetype(rs.size()));
    for (int r : rs) {
        const Buffered& b = buf.at(r);
        RowWrite w;
        w.insert = b.is_new;
        w.recno = r;
        w.version = b.version;
        w.deleted = b.deleted;
        w.values = b.values;
        if (!b.is_new)
            for (int i = 0; i < int(b.changed.size()); ++i)
                if (b.changed[i]) w.fields.append(i);
        ws.append(std::move(w));
    }
    const quint64 before = stamp;
    auto res = st->write(table, ws, force);
    if (!res) return false;
    after_own_write(before, *res);
    int pointer_to = 0;
    bool renumbered = false;
    // Entry k of rs, ws and the result belong to one row. Rows the storage did not write stay in
    // the buffer.
    for (int k = 0; k < int(rs.size()); ++k) {
        const WriteOutcome& o = res->at(k);
        if (!o.written) continue;
        if (ws[k].insert) {
            disk_max = std::max(disk_max, o.recno);
            if (o.recno != rs[k]) renumbered = true;
            if (!at_eof && recno == rs[k]) pointer_to = o.recno;
        }
        buf.erase(rs[k]);
    }
    cur.reset();
    normalize_new();
    // Applied after normalize_new(): if of the new rows 11 and 12 only 12 was written, as 11, a
    // pointer already on 11 would move to 12 with the unwritten row.
    if (pointer_to) recno = pointer_to;
    if (renumbered) index_valid = false;
    return only_current ? !buf.count(recno) : buf.empty();
}

bool Cursor::Impl::exclusive_do(const std::function<void()>& fn)
{
    // A cursor opened for exclusive use already holds the table, so it is not opened a second
    // time.
    if (mode == OpenMode::Exclusive) {
        fn();
        return true;
    }
    if (!st->open_table(table, true))
        throw Error(QStringLiteral("'%1' 테이블을 다른 사용자가 쓰고 있어 단독으로 쓸 수 없습니다: %2")
                        .arg(table, st->path()));
    // Gives the table back even when fn throws.
    struct Close {
        Storage* s;
        QString t;
        ~Close() { s->close_table(t, true); }
    } close{st, table};
    fn();
    return true;
}

// ---------------------------------------------------------------------------------------
// Cursor

Cursor::Cursor() : d(std::make_unique<Impl>()) { d->self = this; }

Cursor::Cursor(std::shared_ptr<Database> db, const QString& table, const QString& alias, OpenMode mode)
    : d(std::make_unique<Impl>())
{
    d->self = this;
    if (!db) throw Error(QStringLiteral("테이블 '%1'을(를) 열 데이터베이스가 없습니다").arg(table));
    d->db = db;
    d->st = &db->storage();
    // One read of the file for the catalog and the first row.
    ReadScope rs(*d->st);
    d->table = d->st->canonical(table);
    if (d->table.isEmpty())
        throw Error(QStringLiteral("테이블 '%1'이(가) 파일에 없습니다: %2").arg(table, d->st->path()));
    d->structure = db->structure(d->table);
    d->alias = alias.trimmed().isEmpty() ? d->table.toLower() : alias.trimmed();
    d->mode = mode;
    if (!d->st->open_table(d->table, mode == OpenMode::Exclusive)) {
        if (mode == OpenMode::Exclusive)
            throw Error(QStringLiteral("'%1' 테이블을 다른 사용자가 쓰고 있어 단독으로 열 수 없습니다: %2")
                            .arg(d->table, d->st->path()));
        throw Error(QStringLiteral("'%1' 테이블을 다른 사용자가 단독으로 쓰고 있어 열 수 없습니다: %2")
                        .arg(d->table, d->st->path()));
    }
    // Tells the destructor there is a table to close; from_rows() cursors have none.
    d->registered = true;
    // Forced, since nothing has been read yet, disk_max included.
    d->sync(true);
    const int r = d->first_visible(false);
    r ? d->land(r) : d->land_eof(true);
}

namespace {
Cursor::CloseHandler& close_handler()
{
    // A local static exists from its first use, whatever the order of static initialisation; all
    // cursors share the one handler.
    static Cursor::CloseHandler h;
    return h;
}
}  // namespace

Cursor::CloseHandler Cursor::set_close_handler(CloseHandler h)
{
    CloseHandler old = std::move(close_handler());
    close_handler() = std::move(h);
    return old;
}

QList<int> Cursor::pending_rows() const
{
    QList<int> r;
    for (const auto& e : d->buf) r.append(e.first);
    return r;
}

// Each stage catches its own exceptions: one leaving a destructor would end the program, and a
// failed save must not keep the lock or the table open.
Cursor::~Cursor()
{
    // A change never goes lost by closing: what nobody else changed is written; what stays
    // is handed to the close handler, which asks the user, or is at least reported.
    try {
        if (!d->read_only && !d->buf.empty()) {
            bool stored = false;
            try {
                stored = d->commit(false, false);
            } catch (...) {
            }
            // The cursor still works here, so the handler may write or revert; the buffer is
            // looked at again afterwards.
            if (!stored && close_handler()) close_handler()(*this);
            if (!d->buf.empty()) {
                QStringList rows;
                for (const auto& e : d->buf) rows << QString::number(e.first);
                std::fprintf(stderr, "kvqc: '%s' 표의 저장하지 못한 행(레코드 %s)을 닫으며 버립니다\n",
                             d->table.toLocal8Bit().constData(),
                             rows.join(QStringLiteral(", ")).toLocal8Bit().constData());
            }
        }
    } catch (...) {
    }
    try {
        if (d->locked) d->st->unlock_table(d->table);
        if (d->registered) d->st->close_table(d->table, d->mode == OpenMode::Exclusive);
    } catch (...) {
    }
}

std::unique_ptr<Cursor> Cursor::from_rows(const QString& alias, const Structure& structure,
                                          QList<QList<Value>> rows, QList<bool> deleted)
{
    std::unique_ptr<Cursor> c(new Cursor());
    Impl& d = *c->d;
    d.table = alias;
    d.alias = alias;
    d.structure = structure;
    d.own = std::make_unique<MemoryStorage>(alias, structure.fields(), std::move(rows), std::move(deleted));
    // The memory storage takes the file's place, so the rest of the class needs few special cases;
    // the cursor owns it.
    d.st = d.own.get();
    d.read_only = true;
    d.sync(true);
    const int r = d.first_visible(false);
    r ? d.land(r) : d.land_eof(true);
    return c;
}

QString Cursor::alias() const { return d->alias; }
QString Cursor::table() const { return d->table; }
std::shared_ptr<Database> Cursor::database() const { return d->db; }
const Structure& Cursor::structure() const { return d->structure; }
bool Cursor::read_only() const { return d->read_only; }

void Cursor::Impl::go_end(bool back)
{
    // The read scope closes before notify(), so listeners do not run inside it.
    before_move();
    {
        ReadScope rs(*st);
        sync();
        const int r = first_visible(back);
        r ? land_read(r) : land_eof(true);
    }
    notify();
}

void Cursor::go_top() { d->go_end(false); }

void Cursor::go_bottom() { d->go_end(true); }

void Cursor::skip(int n)
{
    d->before_move();
    if (n == 0) {
        // skip(0) stays in place but drops the cached row, so the next read shows what is stored
        // now.
        d->sync();
        d->cur.reset();
        d->notify();
        return;
    }
    if (n > 0 && d->at_eof) return;
    if (n == 1 && d->step_ahead()) {
        d->notify();
        return;
    }
    {
        ReadScope rs(*d->st);
        d->sync();
        d->skip_in_scope(n);
    }
    d->notify();
}

// True means the step is done, on a row or at the end; false leaves the pointer untouched for the
// general way in skip().
bool Cursor::Impl::step_ahead()
{
    // Only over stored rows in record order, and only while nobody wrote the table since
    // the last look (the one check each step still makes): then a page of rows read in
    // one statement serves the steps that follow.
    if (own || key || !buf.empty() || at_eof) return false;
    if (st->change_stamp(table) != stamp) return false;
    // A walk that goes on reads pages twice as long each time, up to a bound: few reads of
    // the file over a long walk, little read in vain by a short one.
    constexpr int kFirstPage = 32, kLongestPage = 1024;
    int pos = recno;  // the row the next step starts after
    for (;;) {
        // A page read before a field was first asked for is read again, with the field.
        const bool follows = ahead_stamp == stamp && ahead_ver == wanted_ver &&
                             (ahead_at == 0 ? ahead_from == pos : ahead[ahead_at - 1].recno == pos);
        if (!follows || ahead_at >= ahead.size()) {
            if (follows && ahead.size() < size_t(ahead_n)) {
                land_eof(false);  // the last page came short: no stored row after it
                return true;
            }
            ReadScope rs(*st);
            // The check before ran outside the read scope; repeated inside, it ties the page to
            // the stamp.
            if (st->change_stamp(table) != stamp) return false;
            if (follows) {
                ahead_n = std::min(2 * ahead_n, kLongestPage);
            } else {
                // A new walk starts with the length of the last: after 200 steps the first page
                // has 200 rows, after 5 it has 32, and later pages double up to 1024.
                if (walk_steps > 0) last_walk = walk_steps;
                walk_steps = 0;
                ahead_n = std::clamp(last_walk, kFirstPage, kLongestPage);
            }
            // Only the fields readers of this cursor have asked for: the others are read with
            // the whole row when one of them is asked for.
            ahead = st->read_after(table, pos, ahead_n, wanted_fields());
            ahead_at = 0;
            ahead_from = pos;
            ahead_stamp = stamp;
            ahead_ver = wanted_ver;
            if (ahead.empty()) {
                land_eof(false);
                return true;
            }
        }
        const StoredRow& row = ahead[ahead_at++];
        ++walk_steps;
        Probe p;
        p.recno = row.recno;
        p.part = &row;
        if (visible(p)) {
            land(row.recno);
            // After land(), which clears cur.
            cur = row;
            return true;
        }
        pos = row.recno;  // passed over by the filter
    }
}

void Cursor::Impl::skip_in_scope(int n)
{
    const bool back = n < 0;
    const int steps = back ? -n : n;
    int count = 0;
    // Only visible rows raise the count: skip(3) passes two of them and lands on the third.
    const int r = step_from_current(back, [&](const Probe& p) { return visible(p) && ++count == steps; });
    if (r) {
        land_read(r);
    } else if (!back) {
        land_eof(false);
    } else {
        // Before the first row: the start-of-table state stays on the first row.
        const int first = first_visible(false);
        first ? land(first) : land_eof(true);
        at_bof = true;
    }
}

void Cursor::go_to(int n)
{
    d->before_move();
    {
        ReadScope rs(*d->st);
        d->sync();
        // The order, the filter and the deletion mark play no part here; the number only has to
        // exist.
        if (n < 1 || n > d->reccount())
            throw Error(QStringLiteral("'%1'에 레코드 %2이(가) 없습니다 (레코드 수 %3)")
                            .arg(d->alias, QString::number(n), QString::number(d->reccount())));
        d->land_read(n);
    }
    d->notify();
}

void Cursor::go_to_or_last(int n)
{
    d->before_move();
    {
        ReadScope rs(*d->st);
        d->sync();
        if (n >= 1 && n <= d->reccount()) {
            d->land_read(n);
        } else {
            const int r = d->first_visible(true);
            r ? d->land_read(r) : d->land_eof(true);
        }
    }
    d->notify();
}

bool Cursor::eof() const { return d->probe ? false : d->at_eof; }
bool Cursor::bof() const { return d->probe ? false : d->at_bof; }

int Cursor::recno() const
{
    if (d->probe) return d->probe->recno;
    if (d->at_eof) {
        d->sync();
        return d->reccount() + 1;
    }
    return d->recno;
}

int Cursor::reccount() const
{
    d->sync();
    return d->reccount();
}

int Cursor::count_visible() const
{
    ReadScope rs(*d->st);
    d->sync();
    if (!d->filter) {
        // With 100 live rows stored, two appended and one deleted in the buffer, the count is 101.
        int n = d->st->count_live(d->table);
        for (const auto& [r, b] : d->buf) {
            if (b.is_new)
                n += b.deleted ? 0 : 1;
            else if (b.deleted != b.disk_deleted)
                n += b.deleted ? -1 : 1;
        }
        return n;
    }
    int n = 0;
    d->walk_records(0, false, [&](const Probe& p) {
        if (d->visible(p)) ++n;
        return false;
    });
    return n;
}

Value Cursor::get(const QString& field) const
{
    // Conditions and keys read the same field row after row.
    int pos = field == d->last_field ? d->last_pos : 0;
    if (!pos) {
        // Positions count from 1 and 0 means no such field; value lists count from 0.
        pos = d->structure.position(field);
        if (!pos) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, d->alias));
        d->last_field = field;
        d->last_pos = pos;
    }
    return get(pos);
}

Value Cursor::get(int pos) const
{
    d->structure.field(pos);  // throws outside the structure
    return d->stored(pos - 1);
}

void Cursor::set(const QString& field, const Value& v)
{
    const int pos = d->structure.position(field);
    if (!pos) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, d->alias));
    set(pos, v);
}

void Cursor::set(int pos, const Value& v)
{
    d->check_writable();
    const FieldDef& f = d->structure.field(pos);
    // At the end of the table, or inside a callback judging a row, the call changes nothing.
    if (d->at_eof || d->probe) return;
    const Value sv = checked_store_form(d->table, f, v, d->recno);
    if (d->buffering == Buffering::None) {
        d->write_now({{pos - 1, sv}}, std::nullopt);
        return;
    }
    Buffered* b = d->buffer_entry();
    if (!b) return;
    b->values[pos - 1] = sv;
    b->changed[pos - 1] = true;
    // The row may belong elsewhere in the order now; ensure_index() moves it when the index is
    // next used.
    d->mark_rekey(d->recno);
}

QList<Value> Cursor::scatter() const
{
    QList<Value> out;
    out.reserve(d->structure.count());
    for (int i = 1; i <= d->structure.count(); ++i) out.append(get(i));
    return out;
}

void Cursor::gather(const QList<Value>& values)
{
    d->check_writable();
    if (d->at_eof || d->probe) return;
    const int n = std::min(int(values.size()), d->structure.count());
    QList<std::pair<int, Value>> changes;
    // All values are checked before one is stored, so a value that does not fit changes nothing.
    // Fields beyond a short list keep their values.
    for (int i = 0; i < n; ++i) {
        const FieldDef& f = d->structure.fields()[i];
        changes.append({i, checked_store_form(d->table, f, values[i], d->recno)});
    }
    if (d->buffering == Buffering::None) {
        d->write_now(changes, std::nullopt);
        return;
    }
    Buffered* b = d->buffer_entry();
    if (!b) return;
    for (const auto& [i, v] : changes) {
        b->values[i] = v;
        b->changed[i] = true;
    }
    d->mark_rekey(d->recno);
}

Value Cursor::committed(const QString& field) const
{
    const int pos = d->structure.position(field);
    if (!pos) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, d->alias));
    const FieldDef& f = d->structure.field(pos);
    const int r = d->probe ? d->probe->recno : d->recno;
    if (!d->probe && d->at_eof) return empty_stored(f);
    auto it = d->buf.find(r);
    // Tested before the read: another connection may have stored a row under a new row's
    // provisional number.
    if (it != d->buf.end() && it->second.is_new) return empty_stored(f);
    const auto row = d->st->read(d->table, r);
    return row ? row->values[pos - 1] : empty_stored(f);
}

void Cursor::append_blank()
{
    QList<Value> row;
    row.reserve(d->structure.count());
    for (const FieldDef& f : d->structure.fields()) row.append(empty_stored(f));
    d->append_rows({row});
}

void Cursor::append_copy(const QStringList& skip_prefixes)
{
    d->check_writable();
    const QList<Value>* v = d->current_values();
    // Copied out of v, which may point into a buffer that append_rows() changes.
    QList<Value> row;
    row.reserve(d->structure.count());
    for (int i = 0; i < d->structure.count(); ++i) {
        const FieldDef& f = d->structure.fields()[i];
        bool skip = !v;
        // An empty prefix would match each name, so it is ignored.
        for (const QString& p : skip_prefixes)
            if (!p.isEmpty() && f.name.startsWith(p, Qt::CaseInsensitive)) skip = true;
        row.append(skip ? empty_stored(f) : (*v)[i]);
    }
    d->append_rows({row});
}

void Cursor::Impl::set_deleted(bool deleted)
{
    check_writable();
    if (at_eof || probe) return;
    if (buffering == Buffering::None) {
        write_now({}, deleted);
        return;
    }
    if (Buffered* b = buffer_entry()) {
        b->deleted = deleted;
        mark_rekey(recno);
    }
}

void Cursor::delete_row() { d->set_deleted(true); }

void Cursor::recall() { d->set_deleted(false); }

bool Cursor::is_deleted() const
{
    if (d->probe) return d->probe->deleted;
    if (d->at_eof) return false;
    auto it = d->buf.find(d->recno);
    if (it != d->buf.end()) return it->second.deleted;
    // A partly read row carries the mark too, which saves reading it whole.
    if (d->cur && d->cur->recno == d->recno) return d->cur->deleted;
    return d->current_values() && d->cur->deleted;
}

void Cursor::delete_where(const RowPredicate& pred)
{
    d->check_writable();
    d->before_move();
    // Rows are collected first and deleted after the walk, so the scan does not run over rows
    // being changed.
    std::vector<int> rs;
    {
        ReadScope scope(*d->st);
        d->sync();
        d->walk_records(0, false, [&](const Probe& p) {
            if (d->visible(p) && (!pred || d->eval(p, [&] { return pred(*this); }))) rs.push_back(p.recno);
            return false;
        });
    }
    if (d->buffering == Buffering::None) {
        if (!rs.empty()) {
            QList<RowWrite> ws;
            for (int r : rs) {
                RowWrite w;
                w.recno = r;
                w.deleted = true;
                ws.append(w);
            }
            const quint64 before = d->stamp;
            auto res = d->st->write(d->table, ws, true);
            if (!res) throw Error(locked_message(d->table, d->st->path()));
            d->after_own_write(before, *res);
            for (int r : rs) d->mark_rekey(r);
        }
    } else {
        for (int r : rs) {
            // buffer_entry() works on the row under the pointer, so the pointer visits each one.
            d->land(r);
            if (Buffered* b = d->buffer_entry()) b->deleted = true;
            d->mark_rekey(r);
        }
    }
    // As a command over all rows, it ends past the last one.
    d->land_eof(false);
    d->notify();
}

void Cursor::pack()
{
    d->check_writable();
    if (!d->buf.empty())
        throw Error(QStringLiteral("'%1'에 저장하지 않은 변경이 있어 압축할 수 없습니다").arg(d->alias));
    d->exclusive_do([&] { d->st->pack(d->table); });
    d->sync(true);
    // The old record number may name another row after packing, so the pointer starts over.
    const int r = d->first_visible(false);
    r ? d->land(r) : d->land_eof(true);
    d->notify();
}

void Cursor::zap()
{
    d->check_writable();
    d->exclusive_do([&] {
        // A table without a row, stored or buffered, is left as it is: emptying it would
        // write and sync the file for nothing, which every screen that empties its work
        // tables at opening would pay.
        d->sync();
        if (d->reccount() > 0) d->st->zap(d->table);
    });
    // Cleared before sync(), which would otherwise renumber the new rows behind an emptied table.
    d->buf.clear();
    d->sync(true);
    d->land_eof(true);
    d->notify();
}

void Cursor::append_from(Cursor& source, bool same_type_only)
{
    d->check_writable();
    const Structure& target = d->structure;
    const Structure& from = source.structure();
    // For each target field the source position, or 0 where the field is to be left empty.
    QList<int> map;
    for (const FieldDef& f : target.fields()) {
        int j = from.position(f.name);
        if (j && same_type_only && from.field(j).type != f.type) j = 0;
        map.append(j);
    }
    // Gathered in full before the append, so a source over the same table does not read rows it
    // has just received.
    QList<QList<Value>> rows;
    {
        ReadScope rs(*source.d->st);
        source.d->sync();
        source.d->walk_visible([&] {
            QList<Value> row;
            row.reserve(target.count());
            for (int i = 0; i < target.count(); ++i) {
                const FieldDef& f = target.fields()[i];
                // The same check as every other write: a value that does not fit stops the
                // append before anything is written, naming the source's record.
                row.append(map[i] ? checked_store_form(d->table, f, source.get(map[i]), source.recno())
                                  : empty_stored(f));
            }
            rows.append(std::move(row));
        });
    }
    d->append_rows(rows);
}

bool Cursor::locate(const RowPredicate& pred)
{
    d->before_move();
    int r = 0;
    {
        ReadScope rs(*d->st);
        d->sync();
        d->locate_pred = pred;
        r = d->walk(false, 0, true, [&](const Probe& p) {
            return d->visible(p) && (!pred || d->eval(p, [&] { return pred(*this); }));
        });
        r ? d->land_read(r) : d->land_eof(false);
    }
    d->notify();
    return r != 0;
}

bool Cursor::continue_locate()
{
    if (!d->locate_pred || d->at_eof) return false;
    d->before_move();
    int r = 0;
    {
        ReadScope rs(*d->st);
        d->sync();
        // A copy, in case something run during the walk sets locate_pred anew.
        const RowPredicate pred = d->locate_pred;
        r = d->step_from_current(
            false, [&](const Probe& p) { return d->visible(p) && d->eval(p, [&] { return pred(*this); }); });
        r ? d->land_read(r) : d->land_eof(false);
    }
    d->notify();
    return r != 0;
}

// `narrowing` only limits the candidates and pred still decides, so it must let through each
// stored row pred could accept.
QList<int> Cursor::Impl::indexed_rows(const QString& narrowing, const QList<Value>& params,
                                      const RowPredicate& pred, int limit)
{
    QList<int> out;
    if (limit <= 0) return out;
    auto passes = [&](const Probe& p) {
        return visible(p) && (!pred || eval(p, [&] { return pred(*self); }));
    };
    const std::optional<std::vector<int>> rows = st->rows_where(table, narrowing, params);
    if (!rows) {
        // Rows held in memory: no index to ask, every row is looked at.
        walk(false, 0, true, [&](const Probe& p) {
            if (passes(p)) out.append(p.recno);
            return int(out.size()) >= limit;
        });
        return out;
    }
    // The stored rows the condition selects, and every buffered row, whose values may
    // differ from the stored ones; each is judged as locate() judges it, in the order's turn.
    std::set<int> candidates(rows->begin(), rows->end());
    // The set drops duplicates and gives record order, which is the answer when no key is set.
    for (const auto& e : buf) candidates.insert(e.first);
    std::vector<int> turn;
    if (!key) {
        turn.assign(candidates.begin(), candidates.end());
    } else if (by_field && !index_valid) {
        // An order the storage reads: the few rows selected are put in it by their own texts.
        std::vector<IndexEntry> placed;
        for (int x : candidates)
            if (const Probe p = probe_row(x); !p.deleted) placed.push_back({key_of(p), x});
        std::sort(placed.begin(), placed.end(), IndexLess());
        for (const IndexEntry& e : placed) turn.push_back(e.recno);
    } else {
        // Sorting by place in the index avoids computing the keys again; a row without an entry is
        // left out.
        ensure_index();
        std::vector<std::pair<int, int>> placed;
        for (int x : candidates)
            if (const int pos = index_pos(x); pos >= 0) placed.emplace_back(pos, x);
        std::sort(placed.begin(), placed.end());
        for (const auto& [pos, x] : placed) turn.push_back(x);
    }
    for (int x : turn) {
        if (passes(probe_row(x))) out.append(x);
        if (int(out.size()) >= limit) break;
    }
    return out;
}

bool Cursor::locate_indexed(const QString& narrowing, const QList<Value>& params, const RowPredicate& pred)
{
    d->before_move();
    int r = 0;
    {
        ReadScope rs(*d->st);
        d->sync();
        const QList<int> rows = d->indexed_rows(narrowing, params, pred, 1);
        // continue_locate() goes on from here with pred alone.
        d->locate_pred = pred;
        r = rows.isEmpty() ? 0 : rows.first();
        r ? d->land_read(r) : d->land_eof(false);
    }
    d->notify();
    return r != 0;
}

QList<int> Cursor::rows_indexed(const QString& narrowing, const QList<Value>& params,
                                const RowPredicate& pred, int limit)
{
    // The pointer stays, so no buffered row is written and no notice sent.
    ReadScope rs(*d->st);
    d->sync();
    return d->indexed_rows(narrowing, params, pred, limit);
}

void Cursor::visit(int from, bool back, const std::function<bool(const Cursor& row)>& fn)
{
    ReadScope rs(*d->st);
    d->sync();
    d->walk(back, from, from == 0, [&](const Probe& p) {
        if (!d->visible(p)) return false;
        bool more = true;
        d->eval(p, [&] {
            more = fn(*this);
            return false;
        });
        // walk() stops on true, while fn asks to go on with true.
        return !more;
    });
}

QList<Value> Cursor::pending_values(const QString& field) const
{
    const int pos = d->structure.position(field);
    if (!pos) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, d->alias));
    QList<Value> out;
    for (const auto& e : d->buf)
        if (!e.second.deleted) out.append(e.second.values[pos - 1]);
    return out;
}

// The index holds rows whatever the filter says, so it stays valid; the pointer is not moved even
// if its row is now hidden.
void Cursor::set_filter(const RowPredicate& pred) { d->filter = pred; }
void Cursor::clear_filter() { d->filter = nullptr; }
bool Cursor::has_filter() const { return bool(d->filter); }

void Cursor::define_order(const QString& name, const KeyFn& key)
{
    const QString k = name.trimmed().toUpper();
    if (k.isEmpty()) throw Error(QStringLiteral("이름 없는 순서는 정의할 수 없습니다 ('%1')").arg(d->alias));
    d->orders[k] = {name.trimmed(), key};
    d->field_orders.erase(k);
    if (d->order.toUpper() == k) {
        d->key = key;
        d->by_field = 0;
        d->index_valid = false;
    }
}

void Cursor::define_field_order(const QString& name, const QString& field)
{
    const int pos = d->structure.position(field);
    if (!pos || d->structure.field(pos).type != 'C')
        throw Error(QStringLiteral("'%1'에 문자 필드 '%2'이(가) 없습니다").arg(d->alias, field));
    define_order(name, [pos](const Cursor& r) { return r.get(pos).to_text(); });
    // Done after define_order(), which erases the field entry for this name and may reset
    // by_field.
    const QString k = name.trimmed().toUpper();
    d->field_orders[k] = pos;
    if (d->order.toUpper() == k) d->by_field = pos;
}

void Cursor::set_order(const QString& name)
{
    const QString k = name.trimmed().toUpper();
    if (k.isEmpty()) {
        d->order.clear();
        d->key = nullptr;
        d->by_field = 0;
        d->index.clear();
        d->index_valid = false;
        return;
    }
    auto it = d->orders.find(k);
    if (it == d->orders.end())
        throw Error(QStringLiteral("순서 '%1'이(가) '%2'에 정의되어 있지 않습니다").arg(name, d->alias));
    // Choosing the current order again keeps its index.
    if (d->order.toUpper() == k) return;
    d->order = it->second.first;
    d->key = it->second.second;
    const auto field = d->field_orders.find(k);
    d->by_field = field == d->field_orders.end() ? 0 : field->second;
    d->index.clear();
    d->index_valid = false;
}

QString Cursor::order() const { return d->order; }

bool Cursor::seek(const QString& key)
{
    if (!d->key) throw Error(QStringLiteral("'%1'에 순서가 정해지지 않아 찾을 수 없습니다").arg(d->alias));
    d->before_move();
    bool found = false;
    {
        ReadScope rs(*d->st);
        d->sync();
        found = d->seek_in_scope(key);
    }
    d->notify();
    return found;
}

bool Cursor::Impl::seek_in_scope(const QString& k)
{
    // A key search builds the index even for an order the storage can page; walk() uses it from
    // then on.
    ensure_index();
    // Every key that begins with `k` stands together from the first key not below it.
    for (auto it = index.at(index.lower_bound(k)); it != index.end() && text_begins(it->key, k); ++it) {
        Probe p;
        p.recno = it->recno;
        take_buffered(p);
        // A row the filter hides is passed over for the next key with the same beginning.
        if (visible(p)) {
            land_read(p.recno);
            return true;
        }
    }
    land_eof(false);
    return false;
}

void Cursor::set_buffering(Buffering b)
{
    if (b == d->buffering) return;
    if (b == Buffering::None && !d->buf.empty())
        throw Error(QStringLiteral("'%1'에 저장하지 않은 변경이 있어 버퍼링을 끌 수 없습니다").arg(d->alias));
    d->buffering = b;
}

Buffering Cursor::buffering() const { return d->buffering; }

bool Cursor::has_changes() const { return !d->buf.empty(); }

bool Cursor::commit_all(bool force) { return d->read_only || d->commit(false, force); }

bool Cursor::commit_row() { return d->read_only || d->commit(true, false); }

void Cursor::revert_all()
{
    // Asked before the buffer is cleared, as the new row is known nowhere else.
    const bool on_new = !d->at_eof && d->buf.count(d->recno) && d->buf.at(d->recno).is_new;
    // Only the rows the buffer held may stand elsewhere in the order: they take their
    // stored keys again (a new row, gone, leaves the order).
    for (const auto& e : d->buf) d->mark_rekey(e.first);
    d->buf.clear();
    d->cur.reset();
    if (on_new) {
        d->land_eof(false);
        d->notify();
    }
}

void Cursor::refresh()
{
    d->sync(true);
    d->cur.reset();
}

bool Cursor::lock_table(std::optional<int> retries)
{
    // Locks do not add up: a second call returns true at once, and one unlock() frees the table.
    if (d->read_only || d->locked) return true;
    d->locked = d->st->lock_table(d->table, retries.value_or(Database::lock_retries()));
    return d->locked;
}

void Cursor::unlock()
{
    if (!d->locked) return;
    d->st->unlock_table(d->table);
    d->locked = false;
}

bool Cursor::is_locked() const { return d->locked; }

}  // namespace kv
