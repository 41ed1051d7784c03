#pragma once
// Mix-number selection on the work areas of the mix-design tables, and the reading and
// writing of their rows for the calculations.
#include <QString>
#include <array>

#include "calc/mix/specified_mix.h"
#include "table/table.h"

namespace kv {

// Keeps, on the cursor's work area, the rows whose MSX read as a number equals `number`
// (an empty MSX belongs to none). The filter stays until another number is selected there.
void select_mix_number(Cursor& c, double number);
// The same for a mix number given as text ("01" selects number 1).
void select_mix_number(Cursor& c, const QString& msx);

// Remembers a cursor's order and record pointer and puts them back when it goes, so a
// reading in record order leaves a shared work area as the user left it.
class CursorPlace {
public:
    explicit CursorPlace(Cursor& c);
    ~CursorPlace();
    CursorPlace(const CursorPlace&) = delete;
    CursorPlace& operator=(const CursorPlace&) = delete;

private:
    Cursor& c_;
    QString order_;
    int recno_ = 0;
    bool eof_ = false;
};

// Numeric field of the current row, 0 for a field the table lacks (older per-number files).
double num_field(const Cursor& c, const QString& field);

// Rows of the cursor's visible rows in record order.
QList<BaseRow> read_base_rows(Cursor& c);
QList<BuildingWcRow> read_building_rows(Cursor& c);
QList<CivilWcRow> read_civil_rows(Cursor& c);
QList<PremiumRow> read_premium_rows(Cursor& c);
QList<BinderShareRow> read_binder_share_rows(Cursor& c);
QList<GravelShareRow> read_gravel_share_rows(Cursor& c);
QList<AirRow> read_air_rows(Cursor& c);
QList<CorrectionRow> read_correction_rows(Cursor& c);
// The first visible row of MDATA (zeros without one) and of WCSA.
MixConditions read_conditions(Cursor& mdata);
bool read_wcsa(Cursor& wcsa, WcsaRule& rule);

// The two orders of the specified-mix table: 코드순 by CODE, 규격순 by gravel size,
// strength and slump (numerically).
void define_mdesign_orders(Cursor& mdesign);

// Writes a computed specification into the current row of a specified-mix table; the
// gravel slots go to the fields at the positions of `chg` (0: the field of its usual name).
void write_specified_row(Cursor& mdesign, const SpecifiedMixRow& row, const std::array<int, 4>& chg);
// Names of the fields of the four gravel slots.
std::array<QString, 4> gravel_fields(const Structure& mdesign, const std::array<int, 4>& chg);

}  // namespace kv
