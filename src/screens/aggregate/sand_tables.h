#pragma once
// The tables of the sand screens: the documents GRADE5, NEWGR5 and GTP, the sand tests whose
// results the acceptance report loads, and the per-PC chart table SA_CURVE of the sand
// grading curve.
#include <QList>
#include <QString>

#include "table/table.h"

namespace kv {

TableDef grade5_table();
TableDef newgr5_table();
TableDef gtp_table();
// SAND, ANJUNG2 and YUM as far as the acceptance report reads them (the tests it shares
// with coarse aggregate come with the coarse tables).
QList<TableDef> sand_test_tables();

// GRDBF\SA_CURVE: its seven sieve rows and, in the first row's gen1, the chart object.
inline const QString kSaCurvePath = QStringLiteral("GRDBF\\SA_CURVE");
TableDef sa_curve_table();
// The sieve sizes of its rows, 10 mm to 0.15 mm.
QList<double> sa_curve_sizes();
// The chart object an installation starts with: an XY chart on log paper of the sieves.
QByteArray default_sand_chart();

// Declares all of them; a table another module declared keeps its declaration and only
// gains the fields listed here that it lacks.
void declare_sand_tables();

}  // namespace kv
