#pragma once
// The tables of the blended-grading screens: the documents HAPSUNG (two sands) and
// HAPSUN25 (two coarse aggregates), and their per-PC curve tables of the first material,
// the second material and the blend.
#include <QList>
#include <QString>

#include "table/table.h"

namespace kv {

TableDef hapsung_table();
TableDef hapsun25_table();

// The program folder's curve tables, in the order first material, second material, blend.
QList<QString> hapsung_curve_paths();
QList<QString> hapsun25_curve_paths();
// Opened with the coarse ones; nothing reads or writes it.
inline const QString kGhapCuv0Path = QStringLiteral("GRDBF\\Ghap_cuv0");

// The sieve sizes of the curve rows: 10 mm to 0.15 mm, and 50 mm to 1.25 mm.
QList<double> hapsung_curve_sizes();
QList<double> hapsun25_curve_sizes();

// The chart objects an installation starts the sand curve tables with.
QByteArray hapsung_chart();

void declare_blend_tables();

}  // namespace kv
