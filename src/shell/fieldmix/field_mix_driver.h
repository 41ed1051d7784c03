#pragma once
// The field-mix correction on the shared work areas: the record of a field-mix document
// (work area 1), its specification row in MDESIGN (work area 50) found through the mix
// number and reached through the column map PP (work area 88), the correction itself
// (calc/fieldmix), and what it writes back into the record. Also the surface-water and
// grading daily log PYO1, from which a field-mix document takes the day's surface water.
// Every field-mix screen and report calls these; none of them commits, the caller's
// recompute does (the surface-water loading excepted, which commits what it loaded).
#include <QString>
#include <functional>
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "shell/schemas.h"
#include "table/table.h"

namespace kv {

class WorkAreas;

// The daily log's work area on the field-mix screens.
namespace fieldmix_area {
constexpr int PYO1 = 20;
}

// The surface-water and grading log PYO1 of KVQC_KDBF, the whole table: its own screen writes
// it, the field-mix screens and the process-control log read it.
TableDef pyo1_table();
// Declares the tables of this module (PYO1) in `s`; idempotent.
void declare_fieldmix_tables(Schemas& s);

// The fields every field-mix document table carries for the correction, with their types:
// MSX, SNO, the 24 ratios, PS1-PS3, PG1-PG4, HON, BP, M3, HMULT ... HMULT14, UTW, SLUG, WC, SA.
QList<FieldDef> field_mix_input_fields();

// Names of the 31 aggregate inputs: GjSk, SkGj, PSk, PGj (1-based).
QString gs_field(int j, int k);
QString sg_field(int k, int j);
QString ps_field(int k);
QString pg_field(int j);
// HMULT, HMULT1 ... HMULT9 for admixture n = 1 ... 10.
QString hmult_field(int n);

// What the record holds. A field the table lacks reads 0.
AggregateInputs read_aggregates(const Cursor& doc);
FieldMixRecord read_field_mix_record(const Cursor& doc);
// Writes the 31 aggregate fields (only those that change).
void write_aggregates(Cursor& doc, const AggregateInputs& a);

// The column positions of the 22 slots from the first row of PP (0 where it has none).
ColumnMap read_column_map(Cursor& pp);
// Keeps MDESIGN on the rows of mix number `msx` and makes the row with CODE `sno` current,
// else the first row of the number (in the area's order). Returns that row, with its 22
// quantities taken through `map`, or none when the number has no row. The filter stays.
std::optional<SpecRow> position_spec_row(Cursor& mdesign, const QString& msx, double sno,
                                         const ColumnMap& map);

// How the caller runs the correction; every caller sets each of these on every call.
struct DriverSettings {
    int 입도계산안함 = 0;  // 1: correct without the record's cross-grading ratios
    int 특별양식 = 0;      // 1: the simultaneous method whatever the sands
    double ssusu = 0;      // recovered-water use ratio, % (the record's UTW)
    double sslug = 0;      // sludge solids of the recovered water, % (the record's SLUG)
};

// The correction of the current record of `doc` against its specification row. Writes WC
// and SA, dilution factors stored as 0 as 1, and (unless 입도계산안함 is 1) the 31
// aggregate inputs as the correction used them. Does not commit. Throws kv::Error where no
// field mix exists (the engine's messages).
FieldMixState run_field_mix(Cursor& doc, Cursor& mdesign, Cursor& pp, const DriverSettings& settings);
// The same on the shared set: work areas 1, 50 and 88; work area 1 is selected afterwards.
FieldMixState run_field_mix(WorkAreas& areas, const DriverSettings& settings);
// What run_field_mix writes into the record after the correction.
void write_field_mix_back(Cursor& doc, const FieldMixState& st);

// Minutes of the day of a record's time text: its first two characters are the hour, its
// last two the minutes ("12:30" and "1230" are 750).
int minutes_of_time(const QString& time);

// One log row's columns.
SurfaceLogRow read_log_row(const Cursor& log);

// Chooses the log row when none carries the document's number: positions `log` on the
// chosen row and returns true, or returns false when there is none to choose.
using LogPicker = std::function<bool(Cursor& log, int minutes)>;

// 표면수입력: the day's surface moisture and 5 mm ratios of the log row whose DOCUNO is
// `ddocuno` (else the row `pick` chooses; none: zeros), morning columns up to 12:00, into
// the current record of `doc`; the third sand keeps the ratios of `current` (the working
// values of the last correction) and gets no moisture. Commits `doc`. Returns what it stored.
AggregateInputs 표면수입력(Cursor& doc, Cursor& log, const QString& ddocuno, int minutes,
                           const AggregateInputs& current, const LogPicker& pick);
// Opens PYO1 of KVQC_KDBF shared in work area 20 (again when it is open) and returns it.
Cursor& open_surface_log(WorkAreas& areas, std::shared_ptr<Database> kdbf);

}  // namespace kv
