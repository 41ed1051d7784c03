#include "screens/aggregate/aggregate_tables.h"

#include "chart/chart.h"
#include "shell/schemas.h"

namespace kv {

namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }
FieldDef D(const QString& name) { return {name, 'D', 8, 0}; }

// The lot header's fields, typed as the lot register types them so the lot copy takes them.
QList<FieldDef> header_fields()
{
    return {C("DOCUNO", 10), D("TDATE"),       D("CDATE"),     D("NDATE"),     D("NDATE1"),
            C("NAP", 40),    C("NAP_CODE", 4), C("MAN", 20),   C("M_CODE", 4), C("CMAN", 20),
            C("C_CODE", 4),  C("HMAN", 20),    C("H_CODE", 4), C("SANJI", 30), C("SA_CODE", 4),
            C("AGG", 30),    C("J_CODE", 4),   C("TNO", 15),   C("LOT", 10)};
}

QList<FieldDef> masses()
{
    QList<FieldDef> f;
    for (int i = 1; i <= 10; ++i) f << N(QStringLiteral("JR%1").arg(i), 8, 1);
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
            for (const FieldDef& g : t.fields)
                have = have || g.name.compare(f.name, Qt::CaseInsensitive) == 0;
            if (!have) merged.fields << f;
        }
        s.add(store, merged);
        return;
    }
    s.add(store, def);
}

}  // namespace

TableDef grade25_table()
{
    QList<FieldDef> f = header_fields();
    f << masses();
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
    f << masses() << N("USE_CHK", 1);
    return {"NEWGR25", f};
}

TableDef gtp2_table()
{
    QList<FieldDef> f = header_fields();
    f << N("TEST1", 8, 2) << N("TEST1_2", 8, 2);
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

TableDef gr_curve_table()
{
    return {"GR_CURVE",
            {N(QStringLiteral("체크기"), 6, 2),
             N(QStringLiteral("상한"), 5, 1),
             N(QStringLiteral("하한"), 5, 1),
             N(QStringLiteral("통과율"), 5, 1),
             {QStringLiteral("gen1"), 'G', 10, 0}}};
}

QList<double> gr_curve_sizes() { return {50, 40, 25, 20, 13, 10, 5, 2.5, 1.25}; }

QByteArray default_grading_chart()
{
    ChartFormat f;
    f.size_mm = QSizeF(120, 80);
    f.legend = LegendPlace::Bottom;
    f.font_pt = 8;
    f.x.title = QStringLiteral("체크기 (mm)");
    f.x.scale = AxisScale::LogExponent;
    f.x.ticks_at_categories = true;
    f.x.reversed = true;
    // The data give each sieve as its logarithm to one decimal; these are the sieves' names.
    f.x.labels = {{1.7, "50"}, {1.6, "40"}, {1.4, "25"},  {1.3, "20"},  {1.1, "13"},
                  {1.0, "10"}, {0.7, "5"},  {0.4, "2.5"}, {0.1, "1.25"}};
    f.y.title = QStringLiteral("통과율 (%)");
    f.y.min = 0;
    f.y.max = 100;
    f.y.major = 10;
    f.series = {
        {QStringLiteral("상한"), QColor(0, 70, 200), LineStyle::Dash, 1.0, Marker::None, 0},
        {QStringLiteral("하한"), QColor(0, 70, 200), LineStyle::DashDot, 1.0, Marker::None, 0},
        {QStringLiteral("통과율"), QColor(210, 0, 60), LineStyle::Solid, 1.5, Marker::FilledCircle, 4.5},
    };
    return Chart(ChartKind::XY, f).to_bytes();
}

void declare_aggregate_tables()
{
    merge(Store::KDBF, grade25_table());
    merge(Store::KDBF, newgr25_table());
    merge(Store::KDBF, gtp2_table());
    for (const TableDef& t : property_test_tables()) merge(Store::KDBF, t);

    FreeTableDef curve{kGrCurvePath, gr_curve_table(), {}};
    bool first = true;
    for (double size : gr_curve_sizes()) {
        curve.first_rows.append({Value(size), Value(0), Value(0), Value(0),
                                 first ? Value::binary(default_grading_chart()) : Value::binary({})});
        first = false;
    }
    Schemas::instance().add_free(curve);
}

}  // namespace kv
