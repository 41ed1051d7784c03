/*
 * Adds up a stock ledger by finding rows by day and summing ranges of their positions. LedgerTable
 * holds pointers to the rows, their days in a parallel vector, and four cached runs of partial
 * sums; assign() fills it before any query, and assign() and replace() both cut the cached sums
 * back through invalidate(). The opening, day and month functions reach it through LedgerRows.
 * Table order need not be date order, so day, month and year figures come from the first unbroken
 * run of matching rows.
 */
#include "calc/production/ledger.h"

#include <algorithm>

#include "base/numtext.h"

namespace kv::production {

namespace {

void add(Amounts& to, const Amounts& a)
{
    for (int m = 0; m < kMaterials; ++m) to[m] += a[m];
}

void add(Totals& to, const LedgerRow& r)
{
    to.hours += r.hours;
    to.power += r.power;
    to.m3 += r.m3;
}

// The first run of rows, in table order, dated from `from` to `to` (Julian days).
Totals period_totals(const LedgerRows& rows, qint64 from, qint64 to)
{
    const int first = rows.first_between(from, to);
    if (first >= rows.end()) return {};
    // The run ends at its first row outside the period: for day 15 and rows dated 3, 20 and 10 of
    // one month, only the first is added.
    return rows.sums(first, rows.run_end(first, from, to)).totals;
}

// Whether day `d` is from `lo` to `hi`; with both kNoDay, whether it is none.
bool dated_in(qint64 d, qint64 lo, qint64 hi)
{
    if (lo == kNoDay) return d == kNoDay;
    return d != kNoDay && d >= lo && d <= hi;
}

qint64 day_of(const QDate& d) { return d.isValid() ? d.toJulianDay() : LedgerTable::kNoDay; }

}  // namespace

void LedgerTable::assign(const std::vector<const LedgerRow*>& rows, size_t unchanged)
{
    // A row replaced since the last assign() differs from the one given there.
    unchanged = std::min({unchanged, replaced_, rows.size(), rows_.size()});
    replaced_ = SIZE_MAX;
    rows_.resize(rows.size());
    // An earlier replace() lowers `unchanged`: with 500 given and row 120 replaced, copying
    // restarts at 120, so the caller's pointer overwrites the replacement and its day is read
    // again.
    std::copy(rows.begin() + std::ptrdiff_t(unchanged), rows.end(),
              rows_.begin() + std::ptrdiff_t(unchanged));
    days_.resize(rows_.size());
    for (size_t i = unchanged; i < rows_.size(); ++i) days_[i] = day_of(rows_[i]->date);
    invalidate(unchanged);
}

// `i` must be below size(). Days and sums are cached, so a row edited in place needs this call
// too, or queries go on using its old values.
void LedgerTable::replace(size_t i, const LedgerRow* row)
{
    rows_[i] = row;
    days_[i] = day_of(row->date);
    replaced_ = std::min(replaced_, i);
    invalidate(i);
}

// With origin 100 and a change at row 300, (300 - 100) / 64 keeps 3 stretches, rows 100 to 291; a
// change at or before the origin keeps only the zero sums of at[0].
void LedgerTable::invalidate(size_t from)
{
    // A run's stretch j holds while none of its first 64j rows changed.
    for (Run& r : runs_)
        if (r.origin != SIZE_MAX)
            r.valid = from <= r.origin ? 0 : std::min(r.valid, (from - r.origin) / kStretch);
}

namespace {
void add(LedgerTable::Sums& s, const LedgerRow& r)
{
    add(s.in, r.receipt);
    add(s.out, r.issue);
    add(s.totals, r);
}
}  // namespace

// Answers from partial sums that begin exactly at `from`. Though const, it writes runs_ and
// clock_, so calls on one table must not overlap between threads.
LedgerTable::Sums LedgerTable::sums(int from, int to) const
{
    const size_t begin = size_t(std::clamp(from, 0, size()));
    const size_t end = std::max(begin, size_t(std::clamp(to, 0, size())));
    Run* run = &runs_[0];
    for (Run& r : runs_) {
        if (r.origin == begin) {
            run = &r;
            break;
        }
        if (r.used < run->used) run = &r;
    }
    if (run->origin != begin) *run = Run{begin, 0, {Sums{}}, 0};
    run->used = ++clock_;
    // Rows 10 to 149 are 140 rows: at[2] covers rows 10 to 137, and the last loop adds the other
    // 12.
    const size_t j = (end - begin) / kStretch;
    if (run->at.size() < j + 1) run->at.resize(j + 1);
    // Each stretch's sums start from the last one's and add its rows in order.
    for (; run->valid < j; ++run->valid) {
        // Floating-point sums depend on order, so each stretch continues one running sum; adding
        // separate subtotals could change the last bits.
        Sums s = run->at[run->valid];
        const size_t first = begin + run->valid * kStretch;
        for (size_t i = first; i < first + kStretch; ++i) add(s, *rows_[i]);
        run->at[run->valid + 1] = s;
    }
    Sums s = run->at[j];
    for (size_t i = begin + j * kStretch; i < end; ++i) add(s, *rows_[i]);
    return s;
}

int amount_decimals(int material)
{
    return material >= kAggregates && material < kAggregates + kBinders ? 0 : 2;
}

int LedgerTable::first_after(qint64 day) const
{
    int end = 0;
    while (end < size() && (days_[size_t(end)] == kNoDay || days_[size_t(end)] <= day)) ++end;
    return end;
}

int LedgerTable::first_between(qint64 from, qint64 to) const
{
    int i = 0;
    while (i < size() && !dated_in(days_[size_t(i)], from, to)) ++i;
    return i;
}

int LedgerTable::run_end(int from, qint64 lo, qint64 hi) const
{
    int i = std::max(from, 0);
    while (i < size() && dated_in(days_[size_t(i)], lo, hi)) ++i;
    return i;
}

int LedgerTable::last_of_latest_before(qint64 date) const
{
    int previous = -1;
    qint64 previous_date = 0;
    for (int i = 0; i < size(); ++i) {
        const qint64 d = days_[size_t(i)];
        if (d == kNoDay || d >= date) continue;
        // Of days 5, 7, 6, 7 before 8, `>=` picks the second 7, so the last row of the latest day
        // wins.
        if (previous < 0 || d >= previous_date) {
            previous = i;
            previous_date = d;
        }
    }
    return previous;
}

QList<int> LedgerTable::rows_between(int from, int to) const
{
    QList<int> out;
    for (int i = std::max(from + 1, 0); i < std::min(to, size()); ++i) out.append(i);
    return out;
}

Totals LedgerTable::totals(const QList<int>& rows) const
{
    Totals t;
    for (int k : rows) add(t, row(k));
    return t;
}

// `first` must be a real position, as its day is read at once; rule out the -1 of first_row_of()
// beforehand. An undated row leaves `previous` at -1.
Opening opening_stock(const LedgerRows& rows, int first)
{
    Opening o;
    const qint64 date = rows.day(first);
    if (date != kNoDay) o.previous = rows.last_of_latest_before(date);
    o.cleared = rows.rows_between(first, rows.run_end(first, date, date));
    return o;
}

DayLedger day_ledger(const LedgerRows& rows, int first, const QList<int>& document, const Amounts& opening)
{
    DayLedger l;
    const qint64 day = rows.day(first);
    // To date: up to the first row dated after the day.
    const int end = day == kNoDay ? rows.end() : rows.first_after(day);
    const LedgerSums to_date = rows.sums(rows.begin(), end);
    l.in_to_date = to_date.in;
    l.out_to_date = to_date.out;
    // The day: the first run of rows of its date (rows without a date are a day of their own).
    const int day_first = rows.first_between(day, day);
    const int day_end = day_first >= rows.end() ? day_first : rows.run_end(day_first, day, day);
    const LedgerSums of_day = rows.sums(day_first, day_end);
    l.in_day = of_day.in;
    l.out_day = of_day.out;
    // The opening stock already carries the earlier days, so only the day's own movements are
    // added; the to-date sums would count those days twice.
    for (int m = 0; m < kMaterials; ++m)
        l.closing[m] = round_half_away(l.in_day[m] - l.out_day[m] + opening[m], 2);
    l.document = rows.totals(document);
    if (day != kNoDay) {
        const QDate date = QDate::fromJulianDay(day);
        l.month = period_totals(rows, QDate(date.year(), date.month(), 1).toJulianDay(), day);
        l.year = period_totals(rows, QDate(date.year(), 1, 1).toJulianDay(), day);
    }
    return l;
}

// Tests each row instead of stopping at the end of a run, so later rows still count after a gap;
// an invalid date gives zeros.
Totals totals_up_to(const LedgerTable& rows, const QDate& date)
{
    Totals t;
    if (!date.isValid()) return t;
    const qint64 day = date.toJulianDay();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.day(i) != LedgerTable::kNoDay && rows.day(i) <= day) add(t, rows.row(i));
    return t;
}

namespace {
// The Julian days of the month, none when the month is not one.
bool month_days(int year, int month, qint64& from, qint64& to)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) return false;
    from = first.toJulianDay();
    to = first.addMonths(1).toJulianDay() - 1;
    return true;
}
}  // namespace

int first_of_month(const LedgerRows& rows, int year, int month)
{
    qint64 from = 0, to = 0;
    if (!month_days(year, month, from, to)) return -1;
    const int first = rows.first_between(from, to);
    return first < rows.end() ? first : -1;
}

MonthLedger month_ledger(const LedgerRows& rows, int year, int month, const Amounts& opening)
{
    MonthLedger l;
    qint64 from = 0, to = 0;
    const int first = first_of_month(rows, year, month);
    // month_days() is called again for `from` and `to`. A month without rows leaves every figure
    // zero, the opening stock included.
    if (first >= 0 && month_days(year, month, from, to)) {
        l.opening = opening;
        // The month's first run of rows in table order.
        const LedgerSums s = rows.sums(first, rows.run_end(first, from, to));
        l.in = s.in;
        l.out = s.out;
        l.totals = s.totals;
    }
    for (int m = 0; m < kMaterials; ++m) l.closing[m] = round_half_away(l.in[m] - l.out[m] + l.opening[m], 2);
    return l;
}

Amounts production_issues(const Amounts& per_m3, double m3, const UnitMasses& unit)
{
    Amounts out{};
    const double q = shown_value(m3, 8, 2);
    for (int m = 0; m < kMaterials; ++m) {
        if (m < kAggregates) {
            // The volume comes from the already rounded mass: 3900 kg at 1500 kg/m³ gives 2.6.
            // `unit` has entries for the aggregates alone, so index it only in this branch.
            const double mass = shown_value(round_half_away(per_m3[m] * q, 2), 8, 0);
            out[m] = mass == 0 || unit[m] == 0 ? 0 : round_half_away(mass / unit[m], 2);
        } else if (m < kAggregates + kBinders) {
            out[m] = shown_value(round_half_away(per_m3[m] * q, 2), 8, 0);
        } else {
            out[m] = shown_value(round_half_away(per_m3[m] * q, 2), 8, 2);
        }
    }
    return out;
}

QString ratio_text(double numerator, double divisor)
{
    if (divisor == 0) return QString();
    return num_to_text(numerator / divisor, 6, 3);
}

}  // namespace kv::production
