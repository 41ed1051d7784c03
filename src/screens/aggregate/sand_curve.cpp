#include "screens/aggregate/sand_curve.h"

#include "screens/aggregate/family_curve.h"
#include "screens/aggregate/sand_tables.h"

namespace kv {

namespace {

// The table ends with exactly its seven sieve rows: rows without a sieve size go, missing
// rows come back, and the first row carries a chart object.
const aggregate_family::CurveSpec& spec()
{
    static const aggregate_family::CurveSpec s{
        kSaCurvePath, QStringLiteral("SA_CURVE"), sa_curve_table, sa_curve_sizes, default_sand_chart, true,
        true};
    return s;
}

}  // namespace

Cursor& open_sa_curve() { return aggregate_family::open_curve(spec()); }

Cursor& sa_curve() { return aggregate_family::curve(spec()); }

void write_sa_curve(const grading::Grading& g) { aggregate_family::write_curve(spec(), g); }

void feed_sa_curve_chart(const QString& tsv) { aggregate_family::feed_curve_chart(spec(), tsv); }

QString sa_curve_chart_data() { return aggregate_family::curve_chart_data(spec()); }

}  // namespace kv
