/*
 * Declares the two blend documents and the curve tables that go with them. Both documents come
 * from one builder and differ only in name and number of masses. The curve paths are listed in the
 * order first material, second material, blend, and the screen picks them by that position.
 */
#include "screens/aggregate/blend_tables.h"

#include "screens/aggregate/aggregate_tables.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

// The lot header, the first material's masses JR1.., the second's JAN1.., the pan last in
// each, and the blend proportions.
TableDef blend_table(const QString& name, int masses_count)
{
    // The count includes the pan: 8 masses are seven sieves and the pan, 10 are nine and the pan.
    QList<FieldDef> f = header_fields();
    f << masses(masses_count);
    for (int i = 1; i <= masses_count; ++i) f << N(QStringLiteral("JAN%1").arg(i), 8, 1);
    f << N("BI", 5, 1) << N("BI1", 5, 1) << N("USE_CHK", 1);
    return {name, f};
}

}  // namespace

// Positions are base-10 logarithms of the sizes to one decimal, so sieves under 1 mm are negative:
// log10(0.15) = -0.824 gives -0.8.
QByteArray hapsung_chart()
{
    return grading_chart(
        {{1.0, "10"}, {0.7, "5"}, {0.4, "2.5"}, {0.1, "1.25"}, {-0.2, "0.6"}, {-0.5, "0.3"}, {-0.8, "0.15"}});
}

TableDef hapsung_table() { return blend_table(QStringLiteral("HAPSUNG"), 8); }
TableDef hapsun25_table() { return blend_table(QStringLiteral("HAPSUN25"), 10); }

QList<QString> hapsung_curve_paths()
{
    return {QStringLiteral("GRDBF\\hap_cuv"), QStringLiteral("GRDBF\\hap_cuv1"),
            QStringLiteral("GRDBF\\hap_cuv2")};
}

QList<QString> hapsun25_curve_paths()
{
    return {QStringLiteral("GRDBF\\Ghap_cuv"), QStringLiteral("GRDBF\\Ghap_cuv1"),
            QStringLiteral("GRDBF\\Ghap_cuv2")};
}

QList<double> hapsung_curve_sizes() { return {10, 5, 2.5, 1.25, 0.6, 0.3, 0.15}; }
QList<double> hapsun25_curve_sizes() { return {50, 40, 25, 20, 13, 10, 5, 2.5, 1.25}; }

void declare_blend_tables()
{
    merge(Store::KDBF, hapsung_table());
    merge(Store::KDBF, hapsun25_table());
    // The table name is what follows the last backslash: GRDBF\Ghap_cuv2 gives Ghap_cuv2.
    auto name_of = [](const QString& path) { return path.mid(path.lastIndexOf(u'\\') + 1); };
    for (const QString& p : hapsung_curve_paths())
        declare_curve(p, curve_table(name_of(p)), hapsung_curve_sizes(), hapsung_chart());
    for (const QString& p : hapsun25_curve_paths())
        declare_curve(p, curve_table(name_of(p)), hapsun25_curve_sizes(), default_grading_chart());
    // This table is declared with no sieve rows and no starting chart.
    declare_curve(kGhapCuv0Path, curve_table(name_of(kGhapCuv0Path)), {}, {});
}

}  // namespace kv
