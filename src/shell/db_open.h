#pragma once
// The databases and the fixed work areas every screen shares, and the column map PP of the
// specified-mix table.
#include <QString>

#include "table/table.h"

namespace kv {

// Fixed work areas.
namespace area {
constexpr int DOCUMENT = 1;
constexpr int GORAE = 2;
constexpr int MAN = 3;
constexpr int JONG = 4;
constexpr int SANJI = 5;
constexpr int L_CONTROL = 6;
constexpr int SEO = 40;
constexpr int MDESIGN = 50;
constexpr int PAN = 72;
constexpr int GCRE = 74;
constexpr int PP = 88;
constexpr int TIMEDBF = 99;
}  // namespace area

// The one-row column map: positions of MDESIGN's fields by material slot.
TableDef pp_table();

// The field of PP that receives the position of an MDESIGN field (upper case, blanks
// removed), or empty when the field has no slot: SAND, SAND2, SAND3 exactly; any name
// containing ADM, CEMENT or WATER under its own name; G25, G40, G19, G13 to G1..G4.
QString pp_slot_of(const QString& mdesign_field);

// Rewrites the map in the first row of `pp` (appending a blank row when it has none) from
// the structure of MDESIGN. A field whose slot PP lacks is an error reported through the
// error handler; Yes goes on with the next field. Afterwards PP is on its first row.
void write_pp_map(Cursor& pp, const Structure& mdesign);

class Shell;
// Opens the databases and every fixed work area; each step that fails is reported and
// leaves its area empty.
void db_open(Shell& shell);

}  // namespace kv
