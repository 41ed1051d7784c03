#pragma once
// Declarations of the mix-design tables of KVQC_MDBF (fixed work areas 50 to 69) and the
// work-area numbers the shell opens them in. Every table carries the mix number in MSX.
#include <QList>
#include <QString>
#include <QStringList>

#include "table/table.h"

namespace kv {

// The twenty tables, in work-area order 50..69 (MDESIGN first). The database set-up of
// KVQC_MDBF ensures them.
QList<TableDef> mix_design_tables();
// One of them by name (case-insensitive); throws kv::Error for a name that is not one.
TableDef mix_design_table(const QString& name);

// Work areas of the shared set, as db_open opens them.
namespace mix_area {
constexpr int MDESIGN = 50;
constexpr int DEWCIP = 51;
constexpr int TEWCIP = 52;
constexpr int BDGS = 53;
constexpr int MDATA = 54;
constexpr int MIXDATA = 55;
constexpr int FLY = 56;
constexpr int TESLW2 = 57;
constexpr int DEAIRON = 58;
constexpr int TEAIRON = 59;
constexpr int DESLW2 = 60;
constexpr int WCSA = 61;
constexpr int WCWA = 62;
constexpr int MDAT = 63;
constexpr int BCH = 64;
constexpr int GSA = 65;
constexpr int GW = 66;
constexpr int FLY_M1 = 67;
constexpr int HGESU = 68;
constexpr int MDES = 69;
constexpr int PP = 88;
}  // namespace mix_area

// The input mask of a field on the editing screens ("99.9"), empty when it has none; the
// field's decimals are those of its mask.
QString mix_input_mask(const QString& table, const QString& field);

// Table name of a fixed mix-design work area 50..69 (empty for any other area).
QString mix_table_of_area(int area);
// The tables in the order a copy of a mix number treats them (MDESIGN last).
QStringList mix_copy_order();

}  // namespace kv
