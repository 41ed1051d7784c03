#pragma once
// The tables of the process-control records: the process-control log GONGJUNG (one row per
// checked batch, the rows of a document sharing its number), the per-PC tolerance row
// KDBF\DONG1, the log's two print work tables, and the surface-water and grading log PYO1
// (declared with the field-mix driver, which reads it).
#include <QString>

#include "shell/schemas.h"

namespace kv {

inline const QString kDong1Table = QStringLiteral("KDBF\\DONG1");
inline const QString kGongjunPrint1 = QStringLiteral("PDBF\\GONGJUN");
inline const QString kGongjunPrint2 = QStringLiteral("PDBF\\GONGJUN1");

TableDef gongjung_table();
// AL1-AL22 (lower) and AR1-AR22 (upper tolerance), % of the set value; starts with one row of 0.
TableDef dong1_table();
// Declares GONGJUNG, PYO1, DONG1 and the two print work tables; idempotent.
void declare_process_tables();

}  // namespace kv
