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

QByteArray surface_water_chart_object()
{
    ChartFormat f;
    f.title = QStringLiteral("표면수별 [시료 + 물] 질량");
    f.x.title = QStringLiteral("표면수 (%)");
    f.y.title = QStringLiteral("질량 (g)");
    f.legend = LegendPlace::None;
    f.series = {{QString(), QColor(0, 70, 200), LineStyle::Solid, 1.5, Marker::FilledCircle, 4.5}};
    return Chart(ChartKind::Line, f).to_bytes();
}

// The fields every test document here begins with: its number and date, the customer, the
// tester and the mix it was made to.
QList<FieldDef> test_header()
{
    return {C("DOCUNO", 10), D("TDATE"),  C("NAP_CODE", 4), C("NAP", 40), C("M_CODE", 4),
            C("MAN", 20),    C("MSX", 2), N("SNO", 4),      C("TYPE", 20)};
}

}  // namespace

QByteArray cw_strength_chart(const QString& title)
{
    ChartFormat f;
    f.title = title;
    f.x.title = QStringLiteral("C/W");
    f.y.title = QStringLiteral("28일 강도 (MPa)");
    f.legend = LegendPlace::None;
    f.series = {
        {QStringLiteral("28일 강도"), QColor(210, 0, 60), LineStyle::None, 1.0, Marker::FilledCircle, 4.5}};
    f.trend_series = 1;
    return Chart(ChartKind::XY, f).to_bytes();
}

QList<TableDef> fresh_tables()
{
    QList<TableDef> t;
    {
        QList<FieldDef> f = test_header();
        f << C("H", 10) << N("S", 5, 2) << N("V1", 6, 3) << N("V2", 6, 3) << N("A1", 5, 1) << N("A2", 5, 1)
          << N("C1", 7, 3) << N("C2", 7, 3) << N("B1", 7, 3) << N("B2", 7, 3) << N("T", 4) << N("STT", 4)
          << N("ST1", 4, 1) << N("USE_CHK", 1);
        t << TableDef{"MISUNG", f};
    }
    {
        QList<FieldDef> f = test_header();
        f << C("T", 12) << N("S1", 3) << N("S2", 3) << C("OCH", 4) << C("PAN", 10) << N("USE_CHK", 1);
        t << TableDef{"MTRUCK", f};
    }
    {
        QList<FieldDef> f = test_header();
        for (int i = 1; i <= 5; ++i) f << C(QStringLiteral("T%1").arg(i), 8);
        f << C("SI", 30);
        for (int i = 1; i <= 13; ++i) f << C(QStringLiteral("G%1").arg(i), 10);
        for (int i = 1; i <= 16; ++i) f << C(QStringLiteral("O%1").arg(i), 6);
        f << N("L1", 7, 2) << N("L2", 7, 2) << N("L3", 7, 2) << N("L4", 7, 1) << C("L5", 8) << C("L6", 8)
          << N("L7", 8, 4) << C("L8", 8) << N("USE_CHK", 1);
        t << TableDef{"BLTEST", f};
    }
    {
        QList<FieldDef> f = test_header();
        f << C("H_CODE", 4) << C("HMAN", 20) << C("TNO", 15) << C("SUSIN", 40) << N("M1", 5, 2)
          << N("M2", 5, 2) << N("MA", 4, 1) << N("M3", 6, 2) << N("M4", 8, 3) << N("M5", 6) << N("M6", 8, 3)
          << N("M7", 6) << N("M8", 6) << N("M9", 8, 1) << N("M10", 8, 1) << N("M11", 8, 1) << N("M12", 8, 1)
          << N("M13", 8, 1) << N("M14", 6) << N("M15", 6) << N("M16", 8, 1);
        add_numbers(f, {"MC", "MS", "MG", "MW"}, 6, 0);
        f << N("MWC", 6, 1) << N("MSA", 6, 1);
        add_numbers(f, {"OC", "OS", "OG", "OW"}, 7, 2);
        f << N("OD", 6) << N("USE_CHK", 1);
        t << TableDef{"WASH", f};
    }
    {
        QList<FieldDef> f = header_fields();
        add_numbers(f, {"SS1", "SS2", "SS3", "SS4"}, 7, 2);
        f << N("USE_CHK", 1);
        t << TableDef{"PYOCHK", f};
    }
    return t;
}

FreeTableDef pyochk_chart_table()
{
    const QByteArray chart = surface_water_chart_object();
    TableDef t{"PYOCHK1",
               {C("DOCUNO", 10), {QStringLiteral("GEN1"), 'G', 4, 0}, {QStringLiteral("GEN2"), 'G', 4, 0}}};
    return {QStringLiteral("GRDBF\\PYOCHK1"), t, {{Value(), Value::binary(chart), Value::binary(chart)}}};
}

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
    return {QStringLiteral("GRDBF\\WSACHK1"),
            t,
            {{Value(), Value::binary(cw_strength_chart(QStringLiteral("C/W - 28일 강도")))}}};
}

void declare_fresh_tables()
{
    merge(Store::KDBF, wsachk_table());
    // The print copy: each batch also as the texts it prints with (its own number, as every
    // row of a print copy takes the printed number), so the rows that fill a page stay blank.
    TableDef print = wsachk_table();
    print.fields << C("RDOCUNO", 10) << C("RTDATE", 10);
    for (const char* f : {"RWC1", "RWC2", "RSA1", "RSA2", "RPA10", "RXAVE"}) print.fields << C(f, 8);
    Schemas::instance().add_free({QStringLiteral("PDBF\\WSACHK"), print, {}});
    Schemas::instance().add_free(
        {QStringLiteral("PDBF\\WWSACH"), {"WWSACH", {N("WC1", 6, 1), N("XAVE", 6, 1), D("TDATE")}}, {}});
    Schemas::instance().add_free(wsachk_chart_table());
    for (const TableDef& t : fresh_tables()) merge(Store::KDBF, t);
    // Each printed truck shows its own slumps, difference and verdict (blank rows blank).
    TableDef trucks = fresh_tables()[1];
    trucks.fields << C("RS1", 4) << C("RS2", 4) << C("ROCH", 4) << C("RPAN", 10);
    Schemas::instance().add_free({QStringLiteral("PDBF\\MTRUCK"), trucks, {}});
    Schemas::instance().add_free(pyochk_chart_table());
}

}  // namespace kv
