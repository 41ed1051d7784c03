#pragma once
// The tables of the trial-batch design (MDAT, BCH, GSA, GW, FLY_M1, HGESU in the fixed work
// areas 63 to 68, MDESIGN in 50) read into the computations of calc/trial and written back
// from them. Every lookup sees all rows of a table, whatever another screen left on its work
// area: the area is restricted to the mix number first (and stays so), and rows are taken in
// record order. Nothing here commits: the screen that runs a computation commits its tables.
#include <QList>
#include <QString>
#include <optional>

#include "calc/trial/design_report.h"
#include "calc/trial/specified_rows.h"
#include "calc/trial/trial_mix.h"
#include "table/table.h"

namespace kv {

// The row of mix number `n` of MDAT or BCH: the area restricted to the number, on its first
// row in record order. False, with the pointer at the end, when the number has none.
bool go_mix_row(Cursor& c, const QString& n);
// The same, appending a row that carries only MSX when there is none; true when one was made.
bool make_mix_row(Cursor& c, const QString& n);

// The size row of mix number `n` in GSA (`size_field` SIZE) or GW (GSIZE): the area
// restricted to the number, on the first row of the size; false at the end when none.
bool go_size_row(Cursor& c, const QString& n, const QString& size_field, const QString& size);

// A number field as a reading: nullopt for a field never typed (null).
trial::Num reading(const Cursor& c, const QString& field);
// A text field holding a number, by its numeric value (empty or not numeric: 0).
double text_number(const Cursor& c, const QString& field);

// The design basis of MDAT's current row (zeros at the end of the table).
trial::DesignBasis read_design_basis(const Cursor& mdat);
// The MDAT field of admixture slot k (0-based): ADQ1 ADQ2 ADQ3 ADQ ADQ4 … ADQ14, and the
// dilutions MULT1 MULT2 MULT3 MULT MULT4 … MULT14.
QString dosage_field(int k);
QString dilution_field(int k);

// The rows of mix number `n` (the area is restricted to it).
QList<trial::PremiumRow> read_hgesu(Cursor& hgesu, const QString& n);
QList<trial::BinderShareRow> read_fly_m1(Cursor& fly, const QString& n);
QList<trial::WaterRow> read_gw(Cursor& gw, const QString& n);

// BCH field suffix of trial t (0..2) of size i (0..2): "20", "21", "22", "25" … "42".
QString trial_suffix(int trial, int size);

// Everything compute_trials needs for mix number `n`, from the shared work areas.
trial::TrialInput read_trial_input(WorkAreas& areas, const QString& n);
// Writes the note texts into TGK1..TGK4 of the number's BCH row (only what changed).
void write_trial_notes(WorkAreas& areas, const QString& n, const trial::TrialResult& r);

// The sand shares SY1..SY4 of the number's BCH row.
std::array<double, 4> read_sand_shares(WorkAreas& areas, const QString& n);

// The MDESIGN rows of the number in record order, as the specified-mix computation reads
// them, and their record numbers.
struct DesignRows {
    QList<trial::SpecifiedInput::Row> rows;
    QList<int> recnos;
};
DesignRows read_design_rows(Cursor& mdesign, const QString& n);
// Writes a computed row into the MDESIGN row at `recno` (fields that do not change are not
// touched; a value too wide for its field is reported by the caller's WidthReport).
void write_design_row(Cursor& mdesign, int recno, const trial::SpecifiedRow& row);
// The rows of the number as they stand, for the report's water:S/A tables.
QList<trial::DesignRow> read_report_rows(Cursor& mdesign, const QString& n);

}  // namespace kv
