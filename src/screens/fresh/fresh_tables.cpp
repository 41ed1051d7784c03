#include "screens/fresh/fresh_tables.h"

#include "chart/chart.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

void add_numbers(QList<FieldDef>& f, const QStringList& names, int width, int decimals)
{
    for (const QString& n : names) f << N(n, width, decimals);
}

QStringList numbered(const char* stem, int from, int to)
{
    QStringList s;
    for (int i = from; i <= to; ++i) s << QString::fromLatin1(stem) + QString::number(i);
    return s;
}

QByteArray cw_chart()
{
    ChartFormat f;
    f.title = QStringLiteral("C/W - 28일 강도");
    f.x.title = QStringLiteral("C/W");
    f.y.title = QStringLiteral("28일 강도 (MPa)");
    f.legend = LegendPlace::None;
    f.series = {
        {QStringLiteral("28일 강도"), QColor(210, 0, 60), LineStyle::None, 1.0, Marker::FilledCircle, 4.5}};
    f.trend_series = 1;
    return Chart(ChartKind::XY, f).to_bytes();
}

}  // namespace

TableDef wsachk_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"),      C("NAP_CODE", 4), C("NAP", 40),
                         C("M_CODE", 4),  C("MAN", 20),    C("TNO", 15),     C("MSX", 2),
                         N("SNO", 4),     C("TYPE", 20),   N("M3", 5, 2),    N("SL", 5, 1),
                         N("S281", 6, 1), N("S282", 6, 1), N("S283", 6, 1),  N("XAVE", 6, 1)};
    add_numbers(f, numbered("SU", 1, 9), 7, 0);
    add_numbers(f, numbered("SU", 10, 11), 7, 1);
    add_numbers(f, numbered("SU", 12, 15), 7, 2);
    f << N("HON", 1);
    add_numbers(f, numbered("PS", 1, 3), 5, 2);
    add_numbers(f, numbered("PG", 1, 4), 5, 2);
    // Shares of the cross-grading panel: gravel-size grains in each sand, sand-size grains in
    // each gravel (the third sand is carried by the panel and used by nothing).
    for (int s = 1; s <= 3; ++s)
        for (int g = 1; g <= 4; ++g) f << N(QStringLiteral("G%1S%2").arg(g).arg(s), 5, 1);
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 3; ++s) f << N(QStringLiteral("S%1G%2").arg(s).arg(g), 5, 1);
    f << N("HMULT", 6, 2);
    add_numbers(f, numbered("HMULT", 1, 14), 6, 2);
    const QStringList analysed = {"1", "2", "3", "4", "5", "6", "10", "11", "12", "13", "14", "15"};
    for (const QString& q : analysed) f << N(QStringLiteral("PA") + q, 8, 2);
    for (const QString& q : analysed) f << N(QStringLiteral("AR") + q, 8, 2);
    f << N("WC1", 6, 1) << N("SA1", 6, 1) << N("WC2", 6, 1) << N("SA2", 6, 1) << N("USE_CHK", 1);
    return {"WSACHK", f};
}

FreeTableDef wsachk_chart_table()
{
    TableDef t{"WSACHK1", {C("DOCUNO", 10), {QStringLiteral("GEN1"), 'G', 4, 0}}};
    return {QStringLiteral("GRDBF\\WSACHK1"), t, {{Value(), Value::binary(cw_chart())}}};
}

void declare_fresh_tables()
{
    merge(Store::KDBF, wsachk_table());
    TableDef print = wsachk_table();
    print.name = QStringLiteral("WSACHK");
    Schemas::instance().add_free({QStringLiteral("PDBF\\WSACHK"), print, {}});
    Schemas::instance().add_free(
        {QStringLiteral("PDBF\\WWSACH"), {"WWSACH", {N("WC1", 6, 1), N("XAVE", 6, 1), D("TDATE")}}, {}});
    Schemas::instance().add_free(wsachk_chart_table());
}

}  // namespace kv
