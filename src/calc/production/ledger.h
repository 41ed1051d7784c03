#pragma once
// The plant's material stock ledger over its production days. Pure: the rows in, the figures
// out; the caller reads the rows of the production table and writes the results back.
//
// What a caller supplies, one DayRow per row of the production table in table order (the
// order the rows were typed, not by date; the rows of one date are one day):
//   docuno, date        DOCUNO, TDATE
//   receipt[m]          the receipt fields of material m (I5 ... IA5)
//   opening[m]          its opening stock (J5 ... JA5), as stored
//   issue[m]            its issues (OJ ... CA6), after the issue step
//   closing[m]          its closing stock (B51 ... BA6), as stored
//   m3, hours, power    M3, H, V
// Materials: G1-G4 and S1-S3 (aggregates, counted in m³ of bulk volume), C1-C3 (binders,
// kg), A1-A6 (admixtures, kg).
//
// What the caller writes back:
//   opening_stock(): when `previous` is a row, `stock` into the opening fields of the day's
//   first row, and zero into those of every row listed in `cleared`;
//   day_ledger(): `closing` into the closing fields of the row that was current.
#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kv::production {

constexpr int kMaterials = 16;
constexpr int kAggregates = 7;
constexpr int kBinders = 3;  // after the aggregates
using Amounts = std::array<double, kMaterials>;
using UnitMasses = std::array<double, kAggregates>;

// Decimals a material's amounts are kept with: whole kilograms of binder, else 2.
int amount_decimals(int material);

struct DayRow {
    QString docuno;
    QDate date;
    Amounts receipt{}, opening{}, issue{}, closing{};
    double m3 = 0, hours = 0, power = 0;
};

// The index of the first row of document `docuno`, -1 when it has none.
int first_row_of(const QList<DayRow>& rows, const QString& docuno);

struct Opening {
    int previous = -1;   // the last row of the latest earlier day, -1 when none
    Amounts stock{};     // its closing stock, or the first row's own opening stock
    QList<int> cleared;  // the day's later rows, whose opening stock is zero
};
// The opening stock of the day of the document whose first row is rows[first].
Opening opening_stock(const QList<DayRow>& rows, int first);

struct Totals {
    double hours = 0, power = 0, m3 = 0;
};

struct DayLedger {
    Amounts in_to_date{}, out_to_date{};  // every row up to the day's date
    Amounts in_day{}, out_day{};          // the day's rows
    Amounts closing{};                    // opening + in - out, rounded to 2 places
    Totals document;                      // the document's own rows
    Totals month, year;                   // the month and the year up to the day's date
};
// The day's ledger of the document whose first row is rows[first], its opening stock given.
DayLedger day_ledger(const QList<DayRow>& rows, int first, const Amounts& opening);

struct MonthLedger {
    Amounts opening{}, in{}, out{}, closing{};
    Totals totals;
};
// The month `month` of `year`: the opening stock of its first row, its receipts and issues,
// its closing stock, its hours, power and volume.
MonthLedger month_ledger(const QList<DayRow>& rows, int year, int month);

// What one production row issues: per-m³ quantities `per_m3` (field quantities for the
// aggregates, specified ones for binders and admixtures) for `m3` m³, the aggregates turned
// into bulk volume by their unit masses (kg/m³; a unit mass of 0 issues nothing).
Amounts production_issues(const Amounts& per_m3, double m3, const UnitMasses& unit);

// A quotient of the report as a text of width 6 with 3 decimals; blank with a divisor of 0.
QString ratio_text(double numerator, double divisor);

}  // namespace kv::production
