#pragma once
// The intermediate-inspection table: one row per set of readings on fresh concrete taken
// from a truck, several rows under one document number. The process log and the product
// inspections read its slump, air, chloride, temperature and truck number by document number.
#include "table/table.h"

namespace kv {

TableDef cunit_table();
// The print work table: the document's rows, each with its own results as texts (R + the
// report value's name).
TableDef cunit_print_table();
// Declares the table in the documents database.
void declare_cunit_table();

}  // namespace kv
