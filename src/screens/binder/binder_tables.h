#pragma once
// The document tables of the binder, admixture and fly-ash tests, and the print work table
// of the fly-ash moisture and ignition-loss list.
#include <QList>

#include "shell/schemas.h"

namespace kv {

QList<TableDef> binder_tables();
TableDef gang_table();
// The list's rows as printed: each with its own two verdicts.
TableDef gang_print_table();
// The document tables of the water tests.
QList<TableDef> water_tables();
void declare_binder_tables();

}  // namespace kv
