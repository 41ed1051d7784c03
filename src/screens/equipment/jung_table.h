#pragma once
// The static-load check table: one record per check of the batching scales, the set and
// measured load of every scale at six load steps and each scale's tolerance. The older
// two-screen check keeps the same record in a table of the program folder.
#include "table/table.h"

namespace kv {

TableDef jung_table();
// Declares the documents database's table and the program folder's KDBF\jung.
void declare_jung_tables();

}  // namespace kv
