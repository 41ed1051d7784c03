/*
 * Builds the field lists, table definitions and starting chart of the aggregate tables and
 * registers them with Schemas. The lists from header_fields and masses can go into a definition
 * for merge, while curve_table and grading_chart supply what declare_curve registers as a free
 * table with starting rows. Those rows are filled by position, so their value order has to follow
 * the column order of curve_table.
 */
#include "screens/aggregate/family_tables.h"

#include "chart/chart.h"
#include "shell/schemas.h"

namespace kv::aggregate_family {

QList<FieldDef> header_fields()
{
    return {C("DOCUNO", 10), D("TDATE"),       D("CDATE"),     D("NDATE"),     D("NDATE1"),
            C("NAP", 40),    C("NAP_CODE", 4), C("MAN", 20),   C("M_CODE", 4), C("CMAN", 20),
            C("C_CODE", 4),  C("HMAN", 20),    C("H_CODE", 4), C("SANJI", 30), C("SA_CODE", 4),
            C("AGG", 30),    C("J_CODE", 4),   C("TNO", 15),   C("LOT", 10)};
}

// The screens build the same JR names by number when they read and write masses, so the pattern
// must stay the same in both places.
QList<FieldDef> masses(int count)
{
    QList<FieldDef> f;
    for (int i = 1; i <= count; ++i) f << N(QStringLiteral("JR%1").arg(i), 8, 1);
    return f;
}

void merge(Store store, const TableDef& def)
{
    Schemas& s = Schemas::instance();
    for (const TableDef& t : s.tables(store)) {
        if (t.name.compare(def.name, Qt::CaseInsensitive) != 0) continue;
        TableDef merged = t;
        for (const FieldDef& f : def.fields) {
            bool have = false;
            // A field already declared wins with its type and width, and case is ignored: DOCUNO
            // in the store and docuno, JR1 in def add only JR1.
            for (const FieldDef& g : t.fields)
                have = have || g.name.compare(f.name, Qt::CaseInsensitive) == 0;
            if (!have) merged.fields << f;
        }
        s.add(store, merged);
        return;
    }
    s.add(store, def);
}

TableDef curve_table(const QString& name)
{
    return {name,
            {N(QStringLiteral("체크기"), 6, 2),
             N(QStringLiteral("상한"), 5, 1),
             N(QStringLiteral("하한"), 5, 1),
             N(QStringLiteral("통과율"), 5, 1),
             {QStringLiteral("gen1"), 'G', 10, 0}}};
}

QByteArray grading_chart(const std::vector<std::pair<double, QString>>& labels)
{
    ChartFormat f;
    f.size_mm = QSizeF(120, 80);
    f.legend = LegendPlace::Bottom;
    f.font_pt = 8;
    f.x.title = QStringLiteral("체크기 (mm)");
    // Sieves sit at their logarithms: 25 mm has log10 25 = 1.398 and is placed at 1.4. Reversing
    // the axis puts the coarse sieves on the left.
    f.x.scale = AxisScale::LogExponent;
    f.x.ticks_at_categories = true;
    f.x.reversed = true;
    // The data give each sieve as its logarithm to one decimal; these are the sieves' names.
    f.x.labels = labels;
    f.y.title = QStringLiteral("통과율 (%)");
    f.y.min = 0;
    f.y.max = 100;
    f.y.major = 10;
    // The series carry the names of the curve table's limit and passing columns.
    f.series = {
        {QStringLiteral("상한"), QColor(0, 70, 200), LineStyle::Dash, 1.0, Marker::None, 0},
        {QStringLiteral("하한"), QColor(0, 70, 200), LineStyle::DashDot, 1.0, Marker::None, 0},
        {QStringLiteral("통과율"), QColor(210, 0, 60), LineStyle::Solid, 1.5, Marker::FilledCircle, 4.5},
    };
    return Chart(ChartKind::XY, f).to_bytes();
}

void declare_curve(const QString& path, const TableDef& def, const QList<double>& sizes,
                   const QByteArray& chart)
{
    FreeTableDef curve{path, def, {}};
    bool first = true;
    for (double size : sizes) {
        // Only the first row gets the chart, because the curve functions look for it there; the
        // others hold empty binaries. An empty size list would declare no rows and thus no chart.
        curve.first_rows.append(
            {Value(size), Value(0), Value(0), Value(0), first ? Value::binary(chart) : Value::binary({})});
        first = false;
    }
    Schemas::instance().add_free(curve);
}

}  // namespace kv::aggregate_family
