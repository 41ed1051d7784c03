#include "screens/aggregate/sand_tables.h"

#include "chart/chart.h"
#include "screens/aggregate/aggregate_tables.h"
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
    for (int i = 1; i <= 8; ++i) f << N(QStringLiteral("JR%1").arg(i), 8, 1);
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

TableDef grade5_table()
{
    QList<FieldDef> f = header_fields();
    f << masses();
    for (const char* stem :
         {"JULGUN", "PYOGUN", "GUDBOGI", "HUBSU", "DANWI", "TONG", "ANJUNG", "JUMTO", "SILJUK"})
        f << N(QString::fromLatin1(stem) + u'1', 9, 3) << N(QString::fromLatin1(stem) + u'2', 9, 3);
    // Salt content is read to four decimals.
    f << N("YUM1", 9, 4) << N("YUM2", 9, 4);
    for (const char* g : {"G_JGUN", "G_PGUN", "G_GGUN", "G_HUB", "G_DAN", "G_TONG", "G_AN", "G_JUM", "G_IP"})
        f << N(QString::fromLatin1(g), 9, 3);
    f << N("G_YUM", 9, 4);
    f << C("YUPAN", 10) << N("YU_CODE", 1) << N("USE_CHK", 1);
    return {"GRADE5", f};
}

TableDef newgr5_table()
{
    QList<FieldDef> f = header_fields();
    f << masses() << N("USE_CHK", 1);
    return {"NEWGR5", f};
}

TableDef gtp_table()
{
    QList<FieldDef> f = header_fields();
    for (int i = 1; i <= 9; ++i) {
        if (i == 8)
            f << C("TEST8", 20);  // organic impurities: the colour compared with the standard
        else
            f << N(QStringLiteral("TEST%1").arg(i), 10, 4);
    }
    for (int i = 1; i <= 9; ++i) f << N(QStringLiteral("GI%1").arg(i), 10, 4);
    for (int i = 1; i <= 9; ++i) f << D(QStringLiteral("DATE%1").arg(i));
    f << N("DISP", 1) << N("USE_CHK", 1);
    return {"GTP", f};
}

QList<TableDef> sand_test_tables()
{
    auto t = [](const char* name, const QList<FieldDef>& numbers) {
        TableDef d{QString::fromLatin1(name), {C("DOCUNO", 10)}};
        d.fields << numbers << N("USE_CHK", 1);
        return d;
    };
    return {
        t("SAND", {N("BIJUNG1", 9, 3), N("BIJUNG2", 9, 3), N("BIJUNG11", 9, 3), N("BIJUNG12", 9, 3),
                   N("BIJUNG21", 9, 3), N("BIJUNG22", 9, 3), N("HUBSU1", 9, 3), N("HUBSU2", 9, 3),
                   N("GIBIJU", 9, 3), N("GIHUB", 9, 3)}),
        t("ANJUNG2", {N("ANJUNG", 9, 3), N("HAPBU", 9, 3)}),
        t("YUM", {N("YUMAVE1", 9, 4), N("YUMAVE2", 9, 4), N("KIJUN", 9, 4)}),
    };
}

TableDef sa_curve_table()
{
    return {"SA_CURVE",
            {N(QStringLiteral("체크기"), 6, 2),
             N(QStringLiteral("상한"), 5, 1),
             N(QStringLiteral("하한"), 5, 1),
             N(QStringLiteral("통과율"), 5, 1),
             {QStringLiteral("gen1"), 'G', 10, 0}}};
}

QList<double> sa_curve_sizes() { return {10, 5, 2.5, 1.2, 0.6, 0.3, 0.15}; }

QByteArray default_sand_chart()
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
    f.x.labels = {{1.0, "10"},   {0.7, "5"},    {0.4, "2.5"},  {0.1, "1.2"},
                  {-0.2, "0.6"}, {-0.5, "0.3"}, {-0.8, "0.15"}};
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

void declare_sand_tables()
{
    merge(Store::KDBF, grade5_table());
    merge(Store::KDBF, newgr5_table());
    merge(Store::KDBF, gtp_table());
    // The tests shared with coarse aggregate first, so their declaration stands either way.
    for (const TableDef& t : property_test_tables()) merge(Store::KDBF, t);
    for (const TableDef& t : sand_test_tables()) merge(Store::KDBF, t);

    FreeTableDef curve{kSaCurvePath, sa_curve_table(), {}};
    bool first = true;
    for (double size : sa_curve_sizes()) {
        curve.first_rows.append({Value(size), Value(0), Value(0), Value(0),
                                 first ? Value::binary(default_sand_chart()) : Value::binary({})});
        first = false;
    }
    Schemas::instance().add_free(curve);
}

}  // namespace kv
