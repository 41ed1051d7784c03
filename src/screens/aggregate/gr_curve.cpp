/*
 * Binds the shared curve functions to the coarse grading table by handing each of them the same
 * CurveSpec.
 */
#include "screens/aggregate/gr_curve.h"

#include "calc/grading/grading.h"
#include "screens/aggregate/aggregate_tables.h"
#include "screens/aggregate/family_curve.h"

namespace kv {

namespace {

const aggregate_family::CurveSpec& spec()
{
    // The members left out keep their defaults: sizeless rows stay, each feed rewrites the chart
    // object, and the area is 7.
    static const aggregate_family::CurveSpec s{kGrCurvePath, QStringLiteral("GR_CURVE"), gr_curve_table,
                                               gr_curve_sizes, default_grading_chart};
    return s;
}

}  // namespace

Cursor& open_gr_curve() { return aggregate_family::open_curve(spec()); }

Cursor& gr_curve() { return aggregate_family::curve(spec()); }

void write_gr_curve(const grading::Grading& g) { aggregate_family::write_curve(spec(), g); }

// Index 4 is the fifth sieve and 1.1 its axis position, which must equal a label's position in the
// chart for the renaming to take effect.
void feed_gr_curve_chart(const QString& tsv, const QString& agg)
{
    // The fifth sieve of a crushed aggregate is named 15 on the axis, as in its row.
    aggregate_family::feed_curve_chart(spec(), tsv,
                                       {{1.1, grading::axis_label(grading::coarse_series(), 4, agg)}});
}

QString gr_curve_chart_data() { return aggregate_family::curve_chart_data(spec()); }

}  // namespace kv
