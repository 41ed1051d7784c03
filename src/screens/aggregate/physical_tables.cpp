#include "screens/aggregate/physical_tables.h"

#include "calc/aggregate/physical.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

TableDef document(const char* name, const QList<FieldDef>& own)
{
    QList<FieldDef> f = header_fields();
    f << own << N("USE_CHK", 1);
    return {QString::fromLatin1(name), f};
}

QList<FieldDef> pair(const char* stem, int width, int decimals)
{
    return {N(QString::fromLatin1(stem) + u'1', width, decimals),
            N(QString::fromLatin1(stem) + u'2', width, decimals)};
}

QList<FieldDef> density_fields()
{
    QList<FieldDef> f;
    for (const char* m : {"GCSW", "GSWT", "DSWT", "CWT"}) f << pair(m, 8, 1);
    f << pair("WON", 5, 1) << pair("WMIL", 7, 4);
    for (const char* r : {"BIJUNG", "BIJUNG1", "BIJUNG2", "HUBSU"}) f << pair(r, 9, 3);
    for (const char* l : {"GIBIJU", "HUBIJU", "GIHUB", "HUHUB"}) f << N(QString::fromLatin1(l), 6, 3);
    return f;
}

QList<FieldDef> soundness_fields(int fractions)
{
    QList<FieldDef> f;
    for (const char* m : {"A", "C", "D"})
        for (int i = 7; i < 7 + fractions; ++i) f << N(QString::fromLatin1(m) + QString::number(i), 8, 1);
    f << N("ANJUNG", 9, 3) << N("HAPBU", 5, 1) << C("SIYAK", 20) << N("SI", 3);
    for (const char* d : {"BU", "HA", "BA", "GU", "KI"}) f << pair(d, 3, 0);
    f << N("SIRO", 9, 2) << N("NARO", 9, 2);
    return f;
}

QList<FieldDef> container_fields(const char* temperature)
{
    QList<FieldDef> f;
    f << pair("CWWT", 8, 3) << pair("CWT", 8, 3) << pair(temperature, 5, 1) << pair("WUNIT", 7, 4);
    // Back-filled container masses are kept unrounded.
    f << pair("GCSW", 12, 4);
    return f;
}

}  // namespace

QList<TableDef> physical_test_tables()
{
    QList<FieldDef> gunit = container_fields("WAT_ON");
    gunit << pair("WMIL", 7, 4) << pair("HUBSU", 6, 2) << pair("BIJU", 6, 3) << pair("GUNIT", 9, 3)
          << N("GIBIJU", 7, 3) << N("GIHUB", 6, 1);
    QList<FieldDef> iptest = container_fields("WAT_ON");
    iptest << pair("WMIL", 7, 4) << pair("HUBSU", 6, 2) << pair("BIJU", 6, 3) << pair("IPAN", 9, 3)
           << N("GIHUB", 6, 1) << N("IP", 9, 3);
    QList<FieldDef> busunip = container_fields("W_ON");
    // The remark boxes of the three result rows are kept with the document.
    busunip << N("AA2", 6, 3) << N("BB2", 6, 3) << C("BIGO1", 30) << C("BIGO2", 30) << C("BIGO3", 30);
    return {
        document("AGG40", density_fields()),
        document("SAND", density_fields()),
        document("ANJUNG", soundness_fields(5)),
        document("ANJUNG2", soundness_fields(7)),
        document("GULPYO", {N("GSWT1", 12, 4), N("GCSW1", 12, 4), N("GSWT2", 12, 4), N("GCSW2", 12, 4)}),
        document("GUNIT", gunit),
        document("IPTEST", iptest),
        document("BUSUNIP", busunip),
    };
}

TableDef water_density_table() { return {QStringLiteral("GUNI_MIL"), {N("ONDO", 5, 1), N("UNIT_WT", 7, 4)}}; }

void declare_physical_tables()
{
    for (const TableDef& t : physical_test_tables()) merge(Store::KDBF, t);
    merge(Store::KDBF, water_density_table());
    QList<QList<Value>> rows;
    for (const aggregate::WaterRow& w : aggregate::water_table_rows())
        rows.append({Value(w.ondo), Value(w.unit_wt)});
    Schemas::instance().add_rows(Store::KDBF, QStringLiteral("GUNI_MIL"), rows);
}

}  // namespace kv
