#pragma once
// The document tables of the product inspections: the product inspection sheets RCHK and
// RCHK2 (one row per sample), the product (intermediate) inspection RCHK3 (one row per
// inspected load), the slump, air and temperature sheet AIR (one row per measurement) and
// the delivered-volume check RECONJU (one row per truck), with the print work tables of
// the many-row sheets. The certificates, the specimen registers and the control charts
// read these tables.
#include <QList>

#include "table/table.h"

namespace kv {

TableDef rchk_document_table(const QString& name);  // RCHK, RCHK2
TableDef rchk3_document_table();
TableDef air_table();
TableDef reconju_table();

// The print work tables of the program folder, each with its document table's fields.
inline const QString kRchkPrintTable = QStringLiteral("PDBF\\RCHK");
inline const QString kRchk2PrintTable = QStringLiteral("PDBF\\RCHK2");
inline const QString kRchk3PrintTable = QStringLiteral("PDBF\\RCHK3");
inline const QString kRchk3TruckPrintTable = QStringLiteral("PDBF\\rchk31");  // volume-check rows
inline const QString kAirPrintTable = QStringLiteral("PDBF\\AIR");

// Declares every table above in the schemas (idempotent).
void declare_product_tables();

}  // namespace kv
