/*
 * Adds fields over runs of records and saves the partial sums, so that a later reading can start
 * from them. begin() opens a snapshot, and start() compares the stored mark with the table's
 * present one to decide how far kept sums still hold. sums() then takes the longest usable one and
 * reads on from its end. New partial sums wait in memory until finish() closes the snapshot and
 * writes them. Questions and sums belong between begin() and finish(), since they use the state
 * set there.
 */
#include "table/record_runs.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "table/cursor_impl.h"

namespace kv {

namespace {

// FNV-1a: the same figure in every run of the program, which qHash is not.
quint64 fnv(const char* p, qsizetype n, quint64 h = 1469598103934665603ull)
{
    for (qsizetype i = 0; i < n; ++i) {
        // The cast keeps bytes above 127 from being sign-extended, which would give another figure
        // where char is signed.
        h ^= quint8(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}

constexpr quint32 kMagic = 0x4b565253;  // "KVRS"

}  // namespace

RecordRuns::RecordRuns(const QString& name, QStringList fields) : fields_(std::move(fields))
{
    // The fields are part of the name: sums of other fields are other sums.
    const QByteArray f = fields_.join(QLatin1Char(',')).toUtf8();
    name_ = name + QLatin1Char('/') + QString::number(fnv(f.constData(), f.size()), 16);
}

RecordRuns::~RecordRuns() = default;

bool RecordRuns::serves(const Cursor& c)
{
    const Cursor::Impl& d = *c.d;
    return d.st && !d.key && !d.filter && d.buf.empty() && d.st->keeps_notes();
}

void RecordRuns::begin(Cursor& c)
{
    scope_.reset();
    Cursor::Impl& d = *c.d;
    st_ = d.st;
    table_ = d.table;
    positions_.clear();
    for (const QString& f : fields_) positions_ << position(f);
    scope_ = std::make_unique<ReadScope>(*st_);
    try {
        start(d);
    } catch (...) {
        // No read left open over the writes that follow.
        scope_.reset();
        // Without a mark, a later finish() returns before it writes.
        mark_.reset();
        throw;
    }
}

void RecordRuns::start(Cursor::Impl& d)
{
    d.sync();
    pending_.clear();
    rows_read_ = 0;
    taken_ = 0;
    drop_all_ = false;
    valid_upto_ = LLONG_MIN;
    mark_ = st_->change_mark(table_);
    rows_ = st_->max_recno(table_);
    held_ = st_->note_mark(table_, name_);
    if (!mark_ || !held_) {
        // With no mark to compare, sums() works from the rows alone, and finish(), if the table
        // has a mark, replaces whatever is kept.
        drop_all_ = true;
        return;
    }
    const ChangeMark& m = *mark_;
    const ChangeMark& was = held_->mark;
    // Pack and zap move the generation on; fewer rows than then is a history that went
    // back (or rows removed behind the engine's back): nothing known by number holds.
    if (m.gen != was.gen || m.seq < was.seq || rows_ < held_->rows) {
        drop_all_ = true;
        return;
    }
    valid_upto_ = LLONG_MAX;
    if (m.seq != was.seq) {
        const std::vector<int> changed = st_->changed_after(table_, was.seq);
        // Ends are exclusive, so a sum ending at the first changed record is still good. If record
        // 200 changed, sums from 1 ending at 65, 129 and 193 hold and the one ending at 257 does
        // not.
        if (!changed.empty()) valid_upto_ = changed.front();
    }
    // Rows appended since come after every kept run's end, which never passes the rows then.
}

void RecordRuns::finish()
{
    scope_.reset();
    if (!st_ || !mark_ || mark_->tentative) return;
    // Writing nothing leaves the older mark in place, and the next reading simply asks the history
    // from there.
    if (pending_.empty() && !drop_all_) return;
    const Storage::NoteMark now{*mark_, rows_};
    const qint64 drop = drop_all_ ? LLONG_MIN : valid_upto_;
    try {
        st_->note_update(table_, name_, held_, now, drop, pending_);
    } catch (const Error&) {
        // Kept sums save work only: a file that cannot take them now is read as it is.
    }
    pending_.clear();
}

int RecordRuns::position(const QString& field) const
{
    const QList<FieldDef> f = st_->fields(table_);
    for (int i = 0; i < int(f.size()); ++i)
        if (f[i].name.compare(field, Qt::CaseInsensitive) == 0) return i;
    throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, table_));
}

int RecordRuns::first_where(const QString& condition, const QList<Value>& params) const
{
    return st_->end_where(table_, condition, params, false).value_or(0);
}

int RecordRuns::last_where(const QString& condition, const QList<Value>& params) const
{
    return st_->end_where(table_, condition, params, true).value_or(0);
}

int RecordRuns::next_where(int after, const QString& condition, const QList<Value>& params) const
{
    return st_->next_where(table_, after, condition, params).value_or(0);
}

std::vector<int> RecordRuns::rows_where(const QString& condition, const QList<Value>& params) const
{
    // An empty list is a valid answer; no list at all means the storage could not answer, and is
    // not passed off as no rows.
    if (std::optional<std::vector<int>> r = st_->rows_where(table_, condition, params)) return *r;
    throw Error(QStringLiteral("'%1'의 행을 조건으로 고를 수 없습니다").arg(table_));
}

int RecordRuns::first_keyed(int after, const QString& key, const Value& lo, const Value& hi) const
{
    return st_->keyed_end(table_, key, lo, hi, after, false).value_or(0);
}

int RecordRuns::last_keyed(int before, const QString& key, const Value& lo, const Value& hi) const
{
    return st_->keyed_end(table_, key, lo, hi, before, true).value_or(0);
}

Value RecordRuns::max_where(const QString& field, const QString& condition, const QList<Value>& params) const
{
    return st_->max_where(table_, position(field), condition, params).value_or(Value());
}

std::vector<int> RecordRuns::records(int from, int to) const
{
    std::vector<int> out;
    if (to <= from) return out;
    // The scan takes the record before the first, and the last one included: from 10 to 20 becomes
    // 9 and 19, which reads 10 to 19.
    auto sc = st_->scan(table_, std::max(from, 1) - 1, to - 1, false, {}, true);
    while (sc->next()) out.push_back(sc->recno());
    return out;
}

void RecordRuns::read(int from, int to, const QStringList& fields,
                      const std::function<void(int, const QList<Value>&)>& row) const
{
    if (to <= from) return;
    QList<int> pos;
    for (const QString& f : fields) pos << position(f);
    // The scan gets each position once, in ascending order, while pos keeps the caller's order and
    // repeats: fields at 3, 1, 3 scan 1, 3 and hand over 3, 1, 3.
    QList<int> scanned = pos;
    std::sort(scanned.begin(), scanned.end());
    scanned.erase(std::unique(scanned.begin(), scanned.end()), scanned.end());
    auto sc = st_->scan(table_, std::max(from, 1) - 1, to - 1, false, scanned, true);
    QList<Value> values;
    while (sc->next()) {
        values.clear();
        for (int p : pos) values << sc->value(p);
        row(sc->recno(), values);
    }
}

QByteArray RecordRuns::encode(qint64 origin, qint64 end, const std::vector<double>& s) const
{
    // Layout: magic at 0, origin at 4, end at 12, count at 20, sums from 24, checksum last. Two
    // sums make 48 bytes with the checksum at 40.
    QByteArray b(int(4 + 8 + 8 + 4 + 8 * s.size() + 8), Qt::Uninitialized);
    char* p = b.data();
    qToLittleEndian<quint32>(kMagic, p);
    qToLittleEndian<qint64>(origin, p + 4);
    qToLittleEndian<qint64>(end, p + 12);
    qToLittleEndian<quint32>(quint32(s.size()), p + 20);
    for (size_t i = 0; i < s.size(); ++i) {
        quint64 bits = 0;
        std::memcpy(&bits, &s[i], 8);
        qToLittleEndian<quint64>(bits, p + 24 + 8 * i);
    }
    const qsizetype body = b.size() - 8;
    qToLittleEndian<quint64>(fnv(p, body), p + body);
    return b;
}

std::optional<std::vector<double>> RecordRuns::decode(const Storage::NoteEntry& e) const
{
    const qsizetype n = qsizetype(fields_.size());
    const QByteArray& b = e.data;
    // The size is checked first because the reads below rely on it for their bounds.
    if (b.size() != 4 + 8 + 8 + 4 + 8 * n + 8) return std::nullopt;
    const char* p = b.constData();
    const qsizetype body = b.size() - 8;
    if (qFromLittleEndian<quint64>(p + body) != fnv(p, body)) return std::nullopt;
    // Origin and end must match the entry's own, so a note stored for another run is refused.
    if (qFromLittleEndian<quint32>(p) != kMagic || qFromLittleEndian<qint64>(p + 4) != e.a ||
        qFromLittleEndian<qint64>(p + 12) != e.b || qFromLittleEndian<quint32>(p + 20) != quint32(n))
        return std::nullopt;
    std::vector<double> s(static_cast<size_t>(n), 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 bits = qFromLittleEndian<quint64>(p + 24 + 8 * i);
        std::memcpy(&s[size_t(i)], &bits, 8);
    }
    return s;
}

// For from 1 and to 200 the target is 193 (1 + 64 * 3). With a kept sum ending at 129, the scan
// reads records 129 to 199, notes a new sum at 193 and returns the total with 193 to 199 added.
std::vector<double> RecordRuns::sums(int from, int to)
{
    std::vector<double> s(size_t(fields_.size()), 0.0);
    from = std::max(from, 1);
    to = std::min(to, rows_ + 1);
    if (to <= from) return s;
    // The last stretch boundary at or before `to`: kept sums end on them.
    const qint64 target = from + qint64(kStretch) * ((to - from) / kStretch);
    qint64 start = from;
    // Sums this reading worked out already, then those kept.
    for (const Storage::NoteEntry& e : pending_)
        if (e.a == from && e.b <= target && e.b > start)
            if (auto v = decode(e)) {
                s = *v;
                start = e.b;
            }
    // Sums waiting in pending_ come from this snapshot and need no such limit; kept ones must also
    // end by valid_upto_.
    const qint64 bound = std::min(target, valid_upto_);
    if (!drop_all_ && bound > start)
        if (std::optional<Storage::NoteEntry> e = st_->note_floor(table_, name_, from, bound);
            e && e->b > start) {
            if (std::optional<std::vector<double>> v = decode(*e)) {
                s = *v;
                start = e->b;
                ++taken_;
            } else {
                // A kept sum that does not read back whole: none of them is trusted.
                drop_all_ = true;
                pending_.clear();
                // s may already hold a sum from pending_, so it goes back to zero together with
                // start.
                s.assign(s.size(), 0.0);
                start = from;
            }
        }
    qint64 boundary = start + kStretch;
    auto keep = [&](qint64 end) {
        if (end <= rows_ + 1) pending_.push_back({from, end, encode(from, end, s)});
    };
    QList<int> scanned = positions_;
    std::sort(scanned.begin(), scanned.end());
    scanned.erase(std::unique(scanned.begin(), scanned.end()), scanned.end());
    auto sc = st_->scan(table_, int(start) - 1, to - 1, false, scanned, true);
    while (sc->next()) {
        const int r = sc->recno();
        // A sum ending at a boundary excludes that record, so it is kept before the row is added.
        // A gap of deleted rows can pass several boundaries: from record 60 to 140, 65 and 129 are
        // both kept with the same figures.
        for (; boundary <= r && boundary <= target; boundary += kStretch) keep(boundary);
        for (size_t i = 0; i < s.size(); ++i) s[i] += sc->value(positions_[qsizetype(i)]).to_number();
        ++rows_read_;
    }
    // Boundaries with no live row at or after them were not reached in the loop: with to 193, the
    // last row read is 192 at most.
    for (; boundary <= target; boundary += kStretch) keep(boundary);
    return s;
}

}  // namespace kv
