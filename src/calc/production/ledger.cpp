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
Totals period_totals(const LedgerTable& rows, qint64 from, qint64 to)
{
    const int n = rows.size();
    auto in_period = [&](int k) {
        const qint64 d = rows.day(k);
        return d != LedgerTable::kNoDay && d >= from && d <= to;
    };
    int first = 0;
    while (first < n && !in_period(first)) ++first;
    int end = first;
    while (end < n && in_period(end)) ++end;
    return rows.sums(first, end).totals;
}

qint64 day_of(const QDate& d) { return d.isValid() ? d.toJulianDay() : LedgerTable::kNoDay; }

}  // namespace

void LedgerTable::assign(const std::vector<const LedgerRow*>& rows, size_t unchanged)
{
    // A row replaced since the last assign() differs from the one given there.
    unchanged = std::min({unchanged, replaced_, rows.size(), rows_.size()});
    replaced_ = SIZE_MAX;
    rows_.resize(rows.size());
    std::copy(rows.begin() + std::ptrdiff_t(unchanged), rows.end(),
              rows_.begin() + std::ptrdiff_t(unchanged));
    days_.resize(rows_.size());
    for (size_t i = unchanged; i < rows_.size(); ++i) days_[i] = day_of(rows_[i]->date);
    invalidate(unchanged);
}

void LedgerTable::replace(size_t i, const LedgerRow* row)
{
    rows_[i] = row;
    days_[i] = day_of(row->date);
    replaced_ = std::min(replaced_, i);
    invalidate(i);
}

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
    const size_t j = (end - begin) / kStretch;
    if (run->at.size() < j + 1) run->at.resize(j + 1);
    // Each stretch's sums start from the last one's and add its rows in order.
    for (; run->valid < j; ++run->valid) {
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

Opening opening_stock(const LedgerTable& rows, int first)
{
    Opening o;
    const qint64 date = rows.day(first);
    qint64 previous_date = 0;
    const int n = rows.size();
    if (date != LedgerTable::kNoDay)
        for (int i = 0; i < n; ++i) {
            const qint64 d = rows.day(i);
            if (d == LedgerTable::kNoDay || d >= date) continue;
            if (o.previous < 0 || d >= previous_date) {
                o.previous = i;
                previous_date = d;
            }
        }
    for (int i = first + 1; i < n && rows.day(i) == date; ++i) o.cleared.append(i);
    return o;
}

DayLedger day_ledger(const LedgerTable& rows, int first, const QList<int>& document, const Amounts& opening)
{
    DayLedger l;
    const QDate date = rows.row(first).date;
    const qint64 day = rows.day(first);
    const int n = rows.size();
    // To date: up to the first row dated after the day.
    int end = 0;
    if (day == LedgerTable::kNoDay)
        end = n;
    else
        while (end < n && (rows.day(end) == LedgerTable::kNoDay || rows.day(end) <= day)) ++end;
    const LedgerTable::Sums to_date = rows.sums(0, end);
    l.in_to_date = to_date.in;
    l.out_to_date = to_date.out;
    // The day: the first run of rows of its date (rows without a date are a day of their own).
    int day_first = 0;
    while (day_first < n && rows.day(day_first) != day) ++day_first;
    int day_end = day_first;
    while (day_end < n && rows.day(day_end) == day) ++day_end;
    const LedgerTable::Sums of_day = rows.sums(day_first, day_end);
    l.in_day = of_day.in;
    l.out_day = of_day.out;
    for (int m = 0; m < kMaterials; ++m)
        l.closing[m] = round_half_away(l.in_day[m] - l.out_day[m] + opening[m], 2);
    for (int k : document) add(l.document, rows.row(k));
    if (day != LedgerTable::kNoDay) {
        l.month = period_totals(rows, QDate(date.year(), date.month(), 1).toJulianDay(), day);
        l.year = period_totals(rows, QDate(date.year(), 1, 1).toJulianDay(), day);
    }
    return l;
}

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

int first_of_month(const LedgerTable& rows, int year, int month)
{
    qint64 from = 0, to = 0;
    if (!month_days(year, month, from, to)) return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.day(i) != LedgerTable::kNoDay && rows.day(i) >= from && rows.day(i) <= to) return i;
    return -1;
}

MonthLedger month_ledger(const LedgerTable& rows, int year, int month, const Amounts& opening)
{
    MonthLedger l;
    qint64 from = 0, to = 0;
    const int first = first_of_month(rows, year, month);
    if (first >= 0 && month_days(year, month, from, to)) {
        l.opening = opening;
        int end = first;
        while (end < rows.size() && rows.day(end) != LedgerTable::kNoDay && rows.day(end) >= from &&
               rows.day(end) <= to)
            ++end;
        const LedgerTable::Sums s = rows.sums(first, end);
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
