#pragma once
// The per-PC grading-curve chart table shared by the coarse and sand screens: one code path,
// the variant (path, table, sieve series, chart) handed in as data.
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "calc/grading/curve.h"
#include "calc/grading/grading.h"
#include "table/table.h"

namespace kv {

class Cursor;

namespace aggregate_family {

struct CurveSpec {
    QString path;   // free table, e.g. GRDBF\GR_CURVE
    QString alias;  // its table name and work-area alias
    TableDef (*table)();
    QList<double> (*sizes)();
    QByteArray (*default_chart)();
    // Rows without a sieve size are dropped so the table ends with exactly its sieve rows.
    bool drop_sizeless_rows = false;
    // The chart object is rewritten only when its data change.
    bool feed_only_changes = false;
    int area = 7;  // the chart work area it is opened in
};

// Opens the table in the chart work area (exclusively), completing its sieve rows and the
// chart object. Leaves the selected area as it was.
Cursor& open_curve(const CurveSpec& spec);
// The table in the chart work area, opened when it is not.
Cursor& curve(const CurveSpec& spec);
void write_curve(const CurveSpec& spec, const grading::Grading& g);
// Limits and passing of rows 1 ... of the table, in order.
void write_curve_rows(const CurveSpec& spec, const std::vector<grading::CurveRow>& rows);
// `names`: sieves of the axis named otherwise for this document (at their axis positions),
// kept in the chart until named again.
void feed_curve_chart(const CurveSpec& spec, const QString& tsv,
                      const std::vector<std::pair<double, QString>>& names = {});
QString curve_chart_data(const CurveSpec& spec);

}  // namespace aggregate_family
}  // namespace kv
