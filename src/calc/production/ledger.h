#pragma once
// The plant's material stock ledger over its production days. Pure: the rows in, the figures
// out; the caller reads the rows of the production table and writes the results back.
//
// What a caller supplies, one LedgerRow per row of the production table in table order (the
// order the rows were typed, not by date; the rows of one date are one day):
//   date                TDATE
//   receipt[m]          the receipt fields of material m (I5 ... IA5)
//   issue[m]            its issues (OJ ... CA6), after the issue step
//   m3, hours, power    M3, H, V
// and of a few rows only, as the functions ask: the positions of the document's rows (its
// DOCUNO), the opening stock (J5 ... JA5) and the closing stock (B51 ... BA6), as stored.
// Materials: G1-G4 and S1-S3 (aggregates, counted in m³ of bulk volume), C1-C3 (binders,
// kg), A1-A6 (admixtures, kg).
//
// What the caller writes back:
//   opening_stock(): the opening stock (the closing stock of the row `previous`, when it is
//   one) into the opening fields of the day's first row, and zero into those of every row
//   listed in `cleared`;
//   day_ledger(): `closing` into the closing fields of the row that was current.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace kv::production {

constexpr int kMaterials = 16;
constexpr int kAggregates = 7;
constexpr int kBinders = 3;  // after the aggregates
using Amounts = std::array<double, kMaterials>;
using UnitMasses = std::array<double, kAggregates>;

// Decimals a material's amounts are kept with: whole kilograms of binder, else 2.
int amount_decimals(int material);

// What the rules read of every row.
struct LedgerRow {
    QDate date;
    Amounts receipt{}, issue{};
    double m3 = 0, hours = 0, power = 0;
};

struct Totals {
    double hours = 0, power = 0, m3 = 0;
};

// Receipts, issues, volume, running time and power of a run of rows.
struct LedgerSums {
    Amounts in{}, out{};
    Totals totals;
};

constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();

// What the day's rules ask of the rows of the production table: rows by their positions,
// which ascend in table order (not necessarily 0, 1, 2 ...), found by their dates. The
// days are Julian days, kNoDay for a row without a date.
class LedgerRows {
public:
    virtual ~LedgerRows() = default;
    virtual int begin() const = 0;  // where the run to date starts
    virtual int end() const = 0;    // past the last row
    virtual qint64 day(int pos) const = 0;
    // The first row dated after `day`, end() when there is none; rows without a date are
    // not dated after any.
    virtual int first_after(qint64 day) const = 0;
    // The first row dated from `from` to `to`; with both kNoDay, the first without a date.
    virtual int first_between(qint64 from, qint64 to) const = 0;
    // The first row at or after `from` not dated from `lo` to `hi` (both kNoDay: the first
    // with a date), end() when there is none.
    virtual int run_end(int from, qint64 lo, qint64 hi) const = 0;
    // The last row of the latest day before `day`, -1 when there is none.
    virtual int last_of_latest_before(qint64 day) const = 0;
    // The rows after `from` and before `to`.
    virtual QList<int> rows_between(int from, int to) const = 0;
    // The rows from `from` to before `to`, added in table order from `from`: to the last bit
    // what one walk over them adds up.
    virtual LedgerSums sums(int from, int to) const = 0;
    // Running time, power and volume of the rows at `rows`, added in that order.
    virtual Totals totals(const QList<int>& rows) const = 0;
};

// The rows of the table in table order, pointed to, not copied. A production table grows to
// a hundred thousand rows and a screen works the ledger out at every entry, while the rows
// of one recompute are mostly those of the last: what does not depend on the rows that
// changed (the dates in a row of their own, the sums over stretches of 64 rows of the runs
// the rules add up) is kept from one assign() to the next.
class LedgerTable : public LedgerRows {
public:
    // The rows; the first `unchanged` of them are the very rows given to the last assign()
    // (the same rows in memory, holding the same values; 0: none are), whatever replace()
    // put in their places since. The rows, and those replace() puts, must stay in place
    // until the next assign().
    void assign(const std::vector<const LedgerRow*>& rows, size_t unchanged);
    // Row i now reads `row`.
    void replace(size_t i, const LedgerRow* row);
    int size() const { return int(rows_.size()); }
    const LedgerRow& row(int i) const { return *rows_[size_t(i)]; }

    // Julian day of row i's date, kNoDay when it has none.
    static constexpr qint64 kNoDay = production::kNoDay;
    qint64 day(int i) const override { return days_[size_t(i)]; }

    // Receipts, issues, volume, running time and power of rows `from` .. `to` - 1, added in
    // table order from `from`: to the last bit what one walk over them adds up.
    using Sums = LedgerSums;
    Sums sums(int from, int to) const override;

    int begin() const override { return 0; }
    int end() const override { return size(); }
    int first_after(qint64 day) const override;
    int first_between(qint64 from, qint64 to) const override;
    int run_end(int from, qint64 lo, qint64 hi) const override;
    int last_of_latest_before(qint64 day) const override;
    QList<int> rows_between(int from, int to) const override;
    Totals totals(const QList<int>& rows) const override;

private:
    void invalidate(size_t from);

    static constexpr size_t kStretch = 64;
    std::vector<const LedgerRow*> rows_;
    std::vector<qint64> days_;
    size_t replaced_ = SIZE_MAX;  // the first row replaced since the last assign()
    // Sums of the rows from `origin` on: at[j] those of its first 64j rows, up to at[valid].
    // The rules add runs from the first row, from the day's, the month's and the year's
    // first rows: a run for each, the one used longest ago making way for another.
    struct Run {
        size_t origin = SIZE_MAX;
        size_t valid = 0;
        std::vector<Sums> at;
        quint64 used = 0;
    };
    mutable std::array<Run, 4> runs_;
    mutable quint64 clock_ = 0;
};

// The first position of `rows` (the positions of the document's rows), -1 when it has none.
inline int first_row_of(const QList<int>& rows) { return rows.isEmpty() ? -1 : rows.first(); }

struct Opening {
    // The last row of the latest earlier day, whose closing stock is the opening stock; -1
    // when there is none, and the day's first row keeps its own opening stock.
    int previous = -1;
    QList<int> cleared;  // the day's later rows, whose opening stock is zero
};
// The opening stock of the day of the document whose first row is rows[first].
Opening opening_stock(const LedgerRows& rows, int first);

struct DayLedger {
    Amounts in_to_date{}, out_to_date{};  // every row up to the day's date
    Amounts in_day{}, out_day{};          // the day's rows
    Amounts closing{};                    // opening + in - out, rounded to 2 places
    Totals document;                      // the document's own rows
    Totals month, year;                   // the month and the year up to the day's date
};
// The day's ledger of the document whose first row is rows[first] and whose rows are at the
// positions `document` (ascending), its opening stock given.
DayLedger day_ledger(const LedgerRows& rows, int first, const QList<int>& document, const Amounts& opening);

// Running time, power and volume of every row dated on or before `date`, wherever it stands.
Totals totals_up_to(const LedgerTable& rows, const QDate& date);

// The first row of the month `month` of `year`, -1 when it has none.
int first_of_month(const LedgerRows& rows, int year, int month);

struct MonthLedger {
    Amounts opening{}, in{}, out{}, closing{};
    Totals totals;
};
// The month `month` of `year`: its receipts and issues, its closing stock from `opening` (the
// opening stock of its first row), its hours, power and volume.
MonthLedger month_ledger(const LedgerRows& rows, int year, int month, const Amounts& opening);

// What one production row issues: per-m³ quantities `per_m3` (field quantities for the
// aggregates, specified ones for binders and admixtures) for `m3` m³, the aggregates turned
// into bulk volume by their unit masses (kg/m³; a unit mass of 0 issues nothing).
Amounts production_issues(const Amounts& per_m3, double m3, const UnitMasses& unit);

// A quotient of the report as a text of width 6 with 3 decimals; blank with a divisor of 0.
QString ratio_text(double numerator, double divisor);

}  // namespace kv::production
