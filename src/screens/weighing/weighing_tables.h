#pragma once
// The tables of the two weighing reports: the dynamic-load inspection report DONG and the
// material weighing process report WCON (documents of KVQC_KDBF, one row per batch), the
// program folder's standing tolerance table KDBF\DONG that both show, and their print work
// tables. The process log and the data reader read DONG and WCON by these fields.
#include <QString>

#include "table/table.h"

namespace kv {

TableDef dong_table();
TableDef wcon_table();
// First row only: lower limits AL1-AL18 and upper limits AR1-AR18 of slots 1-18, in %.
TableDef dong_tolerance_table();

inline const QString kDongTolerancePath = QStringLiteral("KDBF\\DONG");
inline const QString kDongPrintPath = QStringLiteral("PDBF\\DONG");
inline const QString kWconPrintPath = QStringLiteral("PDBF\\WCON");

// The measured field of slot s (0-based, in the field-mix slot order) of each table.
QString dong_measured_field(int s);
QString wcon_measured_field(int s);

// Declares the documents, the tolerance table (with its first row) and the print work tables.
void declare_weighing_tables();

}  // namespace kv
