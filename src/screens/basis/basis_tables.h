#pragma once
// The document tables of the mix-basis documents (KVQC_KDBF) and the print work table of
// the mix cost.
#include "table/table.h"

namespace kv {

TableDef satest_table();
TableDef sttest_table();
TableDef stip_table();
TableDef mwonga_table();
TableDef conmix_table();
// PDBF\MWONGA: the rows of one cost document as printed, each with its own total.
TableDef mwonga_print_table();
inline const QString kMwongaPrintPath = QStringLiteral("PDBF\\MWONGA");

void declare_basis_tables();

}  // namespace kv
