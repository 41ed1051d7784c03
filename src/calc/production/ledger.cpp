#include "calc/production/ledger.h"

#include "base/numtext.h"

namespace kv::production {

namespace {

void add(Amounts& to, const Amounts& a)
{
    for (int m = 0; m < kMaterials; ++m) to[m] += a[m];
}

void add(Totals& to, const DayRow& r)
{
    to.hours += r.hours;
    to.power += r.power;
    to.m3 += r.m3;
}

// The first run of rows, in table order, whose dates `in_period` holds.
template <class In>
Totals period_totals(const QList<DayRow>& rows, const QDate& date, In in_period)
{
    Totals t;
    bool started = false;
    for (const DayRow& r : rows) {
        if (r.date.isValid() && date.isValid() && in_period(r.date)) {
            started = true;
            add(t, r);
        } else if (started) {
            break;
        }
    }
    return t;
}

}  // namespace

int amount_decimals(int material)
{
    return material >= kAggregates && material < kAggregates + kBinders ? 0 : 2;
}

int first_row_of(const QList<DayRow>& rows, const QString& docuno)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].docuno == docuno) return i;
    return -1;
}

Opening opening_stock(const QList<DayRow>& rows, int first)
{
    Opening o;
    const QDate date = rows[first].date;
    QDate previous_date;
    for (int i = 0; i < rows.size(); ++i) {
        const QDate d = rows[i].date;
        if (!d.isValid() || !date.isValid() || d >= date) continue;
        if (o.previous < 0 || d >= previous_date) {
            o.previous = i;
            previous_date = d;
        }
    }
    o.stock = o.previous >= 0 ? rows[o.previous].closing : rows[first].opening;
    for (int i = first + 1; i < rows.size() && rows[i].date == date; ++i) o.cleared.append(i);
    return o;
}

DayLedger day_ledger(const QList<DayRow>& rows, int first, const Amounts& opening)
{
    DayLedger l;
    const DayRow& doc = rows[first];
    const QDate date = doc.date;
    for (const DayRow& r : rows) {
        if (date.isValid() && r.date.isValid() && r.date > date) break;
        add(l.in_to_date, r.receipt);
        add(l.out_to_date, r.issue);
    }
    bool in_day = false;
    for (const DayRow& r : rows) {
        if (r.date == date) {
            in_day = true;
            add(l.in_day, r.receipt);
            add(l.out_day, r.issue);
        } else if (in_day) {
            break;
        }
    }
    for (int m = 0; m < kMaterials; ++m)
        l.closing[m] = round_half_away(l.in_day[m] - l.out_day[m] + opening[m], 2);
    for (const DayRow& r : rows)
        if (r.docuno == doc.docuno) add(l.document, r);
    l.month = period_totals(rows, date, [&](const QDate& d) {
        return d.year() == date.year() && d.month() == date.month() && d.day() <= date.day();
    });
    l.year = period_totals(rows, date, [&](const QDate& d) { return d.year() == date.year() && d <= date; });
    return l;
}

MonthLedger month_ledger(const QList<DayRow>& rows, int year, int month)
{
    MonthLedger l;
    bool started = false;
    for (const DayRow& r : rows) {
        if (r.date.isValid() && r.date.year() == year && r.date.month() == month) {
            if (!started) l.opening = r.opening;
            started = true;
            add(l.in, r.receipt);
            add(l.out, r.issue);
            add(l.totals, r);
        } else if (started) {
            break;
        }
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
