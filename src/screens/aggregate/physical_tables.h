#pragma once
// The document tables of the physical tests of aggregates (densities, soundness, unit mass,
// particle shape, surface water) and the water-density table GUNI_MIL with its rows.
#include <QList>

#include "table/table.h"

namespace kv {

QList<TableDef> physical_test_tables();
TableDef water_density_table();
// Declares them; the tables the acceptance reports already declared gain the fields here.
void declare_physical_tables();

}  // namespace kv
