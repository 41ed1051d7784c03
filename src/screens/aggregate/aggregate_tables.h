#pragma once
// The tables of the coarse-aggregate screens: the documents GRADE25, NEWGR25 and GTP2, the
// physical-test documents whose results the acceptance report loads, and the per-PC chart
// table GR_CURVE of the grading curve.
#include <QList>
#include <QString>

#include "table/table.h"

namespace kv {

TableDef grade25_table();
TableDef newgr25_table();
TableDef gtp2_table();
// AGG40, GUNIT, JUMTO, NO200, ANJUNG, LOS, YUNSUK and IPTEST, as far as the acceptance
// report reads them.
QList<TableDef> property_test_tables();

// The chart table of the coarse grading curve (program folder, GRDBF\GR_CURVE): its nine
// sieve rows and, in the first row's gen1, the chart object the reports print.
inline const QString kGrCurvePath = QStringLiteral("GRDBF\\GR_CURVE");
TableDef gr_curve_table();
// The sieve sizes of its rows, 50 mm to 1.25 mm.
QList<double> gr_curve_sizes();
// The chart object an installation starts with: an XY chart on log paper of the sieve sizes.
QByteArray default_grading_chart();

// Declares all of them in the schemas; a table another module declared already keeps its
// declaration and only gains the fields listed here that it lacks.
void declare_aggregate_tables();

}  // namespace kv
