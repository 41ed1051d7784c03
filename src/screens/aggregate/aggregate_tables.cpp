/*
 * Builds the field lists of the coarse-aggregate documents and merges them into the KDBF schema,
 * then declares the grading curve's table with its sieve rows and starting chart. A document's
 * list opens with the shared header fields, or with DOCUNO alone for the physical tests, and
 * closes with USE_CHK. The table functions build a fresh value at each call; nothing is in force
 * until declare_aggregate_tables() has run.
 */
#include "screens/aggregate/aggregate_tables.h"

#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

TableDef grade25_table()
{
    QList<FieldDef> f = header_fields();
    f << masses(10);
    // A stem yields a pair of fields, so JULGUN becomes JULGUN1 and JULGUN2, both 9,3.
    for (const char* stem : {"JULGUN", "PYOGUN", "GUDBOGI", "HUBSU", "DANWI", "TONG", "ANJUNG", "JUMTO",
                             "SILJUK", "MAMO", "YUNSUK"}) {
        f << N(QString::fromLatin1(stem) + u'1', 9, 3) << N(QString::fromLatin1(stem) + u'2', 9, 3);
    }
    for (const char* g :
         {"G_JGUN", "G_PGUN", "G_GGUN", "G_HUB", "G_DAN", "G_TONG", "G_AN", "G_JUM", "G_IP", "G_MA", "G_YUN"})
        f << N(QString::fromLatin1(g), 9, 3);
    f << N("USE_CHK", 1);
    return {"GRADE25", f};
}

TableDef newgr25_table()
{
    QList<FieldDef> f = header_fields();
    f << masses(10) << N("USE_CHK", 1);
    return {"NEWGR25", f};
}

TableDef gtp2_table()
{
    QList<FieldDef> f = header_fields();
    f << N("TEST1", 8, 2) << N("TEST1_2", 8, 2);
    // TEST1 stays outside this loop because it is declared 8,2, while TEST2 to TEST9 are 10,4.
    for (int i = 2; i <= 9; ++i) f << N(QStringLiteral("TEST%1").arg(i), 10, 4);
    for (int i = 1; i <= 12; ++i) f << N(QStringLiteral("GI%1").arg(i), 8, 2);
    for (int i = 1; i <= 9; ++i) f << D(QStringLiteral("DATE%1").arg(i));
    f << N("DISP", 1) << N("USE_CHK", 1);
    return {"GTP2", f};
}

QList<TableDef> property_test_tables()
{
    auto t = [](const char* name, const QStringList& numbers) {
        TableDef d{QString::fromLatin1(name), {C("DOCUNO", 10)}};
        for (const QString& n : numbers) d.fields << N(n, 9, 3);
        d.fields << N("USE_CHK", 1);
        return d;
    };
    return {
        t("AGG40", {"BIJUNG1", "BIJUNG2", "BIJUNG11", "BIJUNG12", "BIJUNG21", "BIJUNG22", "HUBSU1", "HUBSU2",
                    "GIBIJU", "GIHUB"}),
        t("GUNIT", {"GUNIT1", "GUNIT2", "GIBIJU"}),
        t("JUMTO", {"JUMTO1", "JUMTO2", "JBI"}),
        t("NO200", {"NO2001", "NO2002", "GIBIJU"}),
        t("ANJUNG", {"ANJUNG", "HAPBU"}),
        t("LOS", {"LOS1", "GIBIJU"}),
        t("YUNSUK", {"YUNSUK", "GIJUN"}),
        t("IPTEST", {"IPAN1", "IPAN2", "IP"}),
    };
}

TableDef gr_curve_table() { return curve_table(QStringLiteral("GR_CURVE")); }

QList<double> gr_curve_sizes() { return {50, 40, 25, 20, 13, 10, 5, 2.5, 1.25}; }

// The first number of a pair is the base-10 logarithm of the sieve size, rounded to one decimal:
// log10(50) = 1.699 gives 1.7 and log10(1.25) = 0.097 gives 0.1. The pairs keep the order of
// gr_curve_sizes(), so a change of sieves has to be made in both.
QByteArray default_grading_chart()
{
    return grading_chart({{1.7, "50"},
                          {1.6, "40"},
                          {1.4, "25"},
                          {1.3, "20"},
                          {1.1, "13"},
                          {1.0, "10"},
                          {0.7, "5"},
                          {0.4, "2.5"},
                          {0.1, "1.25"}});
}

void declare_aggregate_tables()
{
    merge(Store::KDBF, grade25_table());
    merge(Store::KDBF, newgr25_table());
    merge(Store::KDBF, gtp2_table());
    for (const TableDef& t : property_test_tables()) merge(Store::KDBF, t);

    declare_curve(kGrCurvePath, gr_curve_table(), gr_curve_sizes(), default_grading_chart());
}

}  // namespace kv
