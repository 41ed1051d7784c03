#pragma once
// The document tables of the product-test records and certificates: the mortar and concrete
// strength records (CMPT, CPKT), the chloride certificate (CONJIL), and the three
// certificates of one family (STREP, STREP2, KANGDO) with their print work tables.
#include <QList>
#include <QString>

#include "shell/schemas.h"

namespace kv {

// The certificates of the family; each has its own table, layout and print work table.
QStringList certificate_names();
TableDef certificate_table(const QString& name);
TableDef certificate_print_table(const QString& name);
TableDef cmpt_table();
TableDef cpkt_table();
TableDef conjil_table();

// Declares every table above (idempotent; a table declared already gains what it lacks).
void declare_certificate_tables();

}  // namespace kv
