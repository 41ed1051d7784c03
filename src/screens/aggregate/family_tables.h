#pragma once
// What the coarse and sand tables have in common: the lot header, the sieve masses, the
// merging declaration and the per-PC grading-curve chart table. The two families differ only
// in the data handed in here (sieve series, table names, label texts).
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "shell/schemas.h"
#include "table/table.h"

namespace kv::aggregate_family {

inline FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
inline FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }
inline FieldDef D(const QString& name) { return {name, 'D', 8, 0}; }

// The lot header's fields, typed as the lot register types them so the lot copy takes them.
QList<FieldDef> header_fields();
// The sieve masses JR1..JR<count>.
QList<FieldDef> masses(int count);
// Declares `def` in `store`; a table another module declared already keeps its declaration
// and only gains the fields of `def` it lacks.
void merge(Store store, const TableDef& def);

// The chart table of a grading curve, named `name`: sieve, limits, passing and the chart.
TableDef curve_table(const QString& name);
// The chart object an installation starts with: an XY chart on log paper of the sieves,
// `labels` giving each sieve's logarithm and its name.
QByteArray grading_chart(const std::vector<std::pair<double, QString>>& labels);
// Declares the free curve table at `path` with one row per sieve of `sizes`, the first row
// holding `chart`.
void declare_curve(const QString& path, const TableDef& def, const QList<double>& sizes,
                   const QByteArray& chart);

}  // namespace kv::aggregate_family
