#pragma once
// The document tables of the fresh-concrete tests and the production analysis, with their
// print work tables and chart tables.
#include <QList>

#include "shell/schemas.h"

namespace kv {

// The analysis of weighed batches: one row per batch, typed or written by the batch import.
TableDef wsachk_table();
// A chart object of 28-day strengths over C/W with the fitted line, titled `title`.
QByteArray cw_strength_chart(const QString& title);
// The chart table of the analysis: C/W against the 28-day strength of the period's batches.
FreeTableDef wsachk_chart_table();
// The documents of the fresh-concrete tests: MISUNG, MTRUCK, BLTEST, WASH and PYOCHK.
QList<TableDef> fresh_tables();
// The chart table of the surface-water calibration: the document charted last and its
// two chart objects.
FreeTableDef pyochk_chart_table();
void declare_fresh_tables();

}  // namespace kv
