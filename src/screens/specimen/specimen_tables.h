#pragma once
// The specimen registers' tables. GCRE2 is the quality system's own register, one row per
// specimen set, the rows of a document sharing DOCUNO. GCRE holds the same kind of rows as
// the shipping system's register view 공시체대장 (its fields under the view's names), so
// that the document database has a table of the register's name for the screen's load and
// a page of the register prints from rows of one shape.
#include <QList>

#include "table/table.h"

namespace kv {

TableDef gcre_table();
TableDef gcre2_table();
// The print work tables PDBF\GCRE and PDBF\GCRE2 (the rows of one printed document).
TableDef gcre_print_table();
TableDef gcre2_print_table();
// The local mirror PDBF\GCREV of the shipping register's rows of a period: GCRE's fields
// and the view's row key ID (0 for a row added here and not yet written to the view).
TableDef gcre_mirror_table();

// Adds both registers' tables to the schemas of the installation.
void declare_specimen_tables();

}  // namespace kv
