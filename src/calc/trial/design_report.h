#pragma once
// The printed figures of the trial-batch method: the design-basis report (required strength,
// W/C and premium factor at nine strength levels, the design basis and the trial batches of
// each size, the W/C series, the lines' correlation, the water:S/A tables by slump and
// strength, the chart data of the three lines) and the specification sheet of one specified
// mix. Pure: everything is taken from the computation that ran before (trial_mix.h,
// specified_rows.h), so the pages print the figures the computation used.
//
// What a caller supplies (ReportInput): the computations' inputs and result, the texts typed
// for the W/C series (slump, air, workability of each level) and the mix number's specified
// rows as they stand after the computation.
//
// Texts follow the number-to-text rule: right-aligned in w characters with d decimals,
// fewer decimals when needed, w asterisks when the integer part does not fit; a value that
// could not be computed, or a trial that was not counted, prints blank.
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/value.h"
#include "calc/trial/specified_rows.h"

namespace kv::trial {

// Names and values for the print layouts.
struct NamedValues {
    std::vector<std::pair<QString, Value>> scalars;
    std::vector<std::pair<QString, QList<QList<Value>>>> arrays;
    void set(const QString& name, const Value& v) { scalars.emplace_back(name, v); }
    // The value set last under `name` (tests read it; null when there is none).
    Value get(const QString& name) const;
};

// A number as the value the layouts print: the number, or null (blank) for none.
Value num_value(Num v);
// The text of a number, or `w` blanks for none.
QString num_text(Num v, int w, int d);

// A specified row as it stands after the computation (MDESIGN).
struct DesignRow {
    QString gmax;
    double hcgd = 0, slmp = 0, water = 0, water2 = 0, sa = 0;
};

struct ReportInput {
    TrialInput trial;
    SpecifiedInput in;
    SpecifiedResult result;
    std::array<std::array<QString, 3>, 6> series_typed;  // BAI(4..6, c): slump, air, workability
    QList<DesignRow> rows;
};

// The nine strength levels of the report (20 mm): 15, 18, 21, 24, 27, 30, 35, 40, 16 MPa.
const std::array<double, 9>& report_strengths();
// The slump levels of the water:S/A tables, cm: 5, 8, 10, 12, 15, 18, 21.
const std::array<double, 7>& report_slumps();

// Pearson's coefficient of C/W and strength over the levels with a strength above 0;
// nullopt with fewer than two such levels or when either side does not vary.
Num correlation(const std::array<Num, 4>& cw, const std::array<Num, 4>& strength);

// The chart text of one size's line: line 1 a tab and the C/W (100 / W/C, 5.3) of each of
// the four levels, line 2 a tab and its strength (5.1); each line ends with CR LF. A level
// without a W/C or a strength leaves its cell empty.
QString chart_text(const std::array<Num, 4>& wc, const std::array<Num, 4>& strength);

// prbogo: every value of the design-basis report under the names the pages print.
NamedValues design_report(const ReportInput& r);

// The specification sheet (규격별인쇄) of one specified row: the code and type text of the
// code box, the row's stored quantities after this computation (nullopt when this run did
// not compute the row), and the report input.
struct SheetRow {
    double code = 0;
    QString type;  // as stored: "25-  24-150", or an older "25- 24-15"
    // G25 G19 G40 SAND SAND2 SAND3 CEMENT CEMENT2 CEMENT3 WATER WATER2 ADM ADM1 ADM2 ADM3 UTW SA WC
    std::optional<std::array<double, 18>> quantities;
};
// Slots for the admixtures with a dilution factor: as many as there are admixtures on the sheet
// (a slot left over prints "AD" and no amount).
constexpr int kSheetAdmixtures = 10;
// The parts of a type text between its hyphens: size, strength, slump (cm; a slump of 25 or
// more is in mm and divided by 10). False when the text does not have three parts.
struct TypeParts {
    QString size;
    double strength = 0, slump_cm = 0;
};
std::optional<TypeParts> split_type(const QString& type);
NamedValues specification_sheet(const ReportInput& r, const SheetRow& row, QStringList* problems);

// The text the dynamic-load checking system reads in a specified mix's TYPE: the size, the
// strength in 3 characters and the slump in cm in 2 ("25- 24-15"), from the stored row.
QString peer_type_text(const QString& gmax, double hcgd, double slmp_mm);

}  // namespace kv::trial
