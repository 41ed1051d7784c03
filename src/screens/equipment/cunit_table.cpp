#include "screens/equipment/cunit_table.h"

#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

TableDef cunit_table()
{
    // The header fields keep the lot register's types, so a chosen lot is copied in.
    QList<FieldDef> f;
    for (const FieldDef& h : header_fields())
        for (const char* n : {"DOCUNO", "TDATE", "TNO", "LOT", "NAP_CODE", "NAP", "M_CODE", "MAN"})
            if (h.name == QLatin1String(n)) f << h;
    // The truck number and the slump are texts of their masks (9999, 999); the container
    // masses and the permitted error are text numbers the recompute reads.
    f << C("MSX", 2) << N("SNO", 4) << C("TYPE", 20) << C("CNO", 4) << C("SL", 3) << N("AIR", 4, 1)
      << C("Y", 8) << C("YS", 8) << N("YVOL", 8, 3) << C("EE", 6) << C("TIME1", 8) << N("ON", 5, 1)
      << N("LOWON", 5, 1) << N("HIGHON", 4, 1) << C("PANA", 6) << C("TIME2", 8) << N("ON2", 5, 1)
      << N("LOWON2", 5, 1) << N("HIGHON2", 4, 1) << C("PANB", 6) << N("AVE", 7, 3) << N("USE_CHK", 1);
    return {"CUNIT", f};
}

TableDef cunit_print_table()
{
    TableDef t = cunit_table();
    for (const char* f : {"su", "k", "o", "e", "p1", "WAT", "PANA", "PANB", "AIR", "YVOL", "ON", "LOWON",
                          "HIGHON", "ON2", "LOWON2", "HIGHON2"})
        t.fields << C(QStringLiteral("R") + QString::fromLatin1(f).toUpper(), 10);
    return t;
}

void declare_cunit_table()
{
    merge(Store::KDBF, cunit_table());
    Schemas::instance().add_free({QStringLiteral("PDBF\\CUNIT"), cunit_print_table(), {}});
}

}  // namespace kv
