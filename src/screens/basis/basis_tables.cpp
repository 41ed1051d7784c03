#include "screens/basis/basis_tables.h"

#include "screens/aggregate/family_tables.h"

namespace kv {

using aggregate_family::C;
using aggregate_family::D;
using aggregate_family::N;

namespace {

void add_numbers(QList<FieldDef>& f, const QString& stem, int from, int to, int width, int decimals)
{
    for (int i = from; i <= to; ++i) f << N(stem + QString::number(i), width, decimals);
}

}  // namespace

TableDef satest_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"),      C("CJEJO", 30),  C("SJEJO", 30),  C("GJEJO", 30),
                         C("AJEJO", 30),  N("CBIJ", 5, 2), N("SBIJ", 5, 2), N("GBIJ", 5, 2), N("HON", 6, 3),
                         N("SPYO", 6, 2), N("GPYO", 6, 2), N("WCSA", 5, 2), N("SAW", 6, 2),  N("LSA", 5, 1),
                         N("LWA", 6, 1),  N("TSL", 5, 1)};
    // The three trial batches: No. 1 ends in 0, No. 2 in 01, No. 3 in 02.
    for (const char* no : {"0", "01", "02"}) {
        const QString s = QString::fromLatin1(no);
        f << N("SU" + s, 7, 1) << N("MI" + s, 7, 1) << N("WC" + s, 5, 1) << N("SA" + s, 5, 1)
          << N("WA" + s, 6, 1) << N("SL" + s, 5, 1) << N("AR" + s, 5, 1) << N("TE" + s, 5, 1)
          << C("BI" + s, 10);
    }
    f << N("USE_CHK", 1);
    return {"SATEST", f};
}

TableDef sttest_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"), N("SU", 7, 1), N("MMI", 7, 1)};
    add_numbers(f, QStringLiteral("WC"), 1, 6, 5, 1);
    f << N("SA", 5, 1) << N("WA", 6, 1) << N("PSL", 5, 1) << N("WWCSA", 5, 2) << N("GWC", 4, 1)
      << N("GSA1", 5, 2) << N("GWA1", 5, 2) << N("GSA2", 5, 2) << N("GWA2", 5, 2) << N("CBIJ", 5, 2)
      << N("SBIJ", 5, 2) << N("GBIJ", 5, 2) << N("HON", 6, 3) << N("SFM", 5, 2) << N("GFM", 5, 2)
      << N("SHU", 5, 2) << N("GHU", 5, 2) << N("SYM", 7, 4) << N("GYM", 7, 4) << N("SPY", 6, 2)
      << N("GPY", 6, 2) << N("CEK", 5, 1) << N("GGM", 3) << N("USE_CHK", 1);
    return {"STTEST", f};
}

TableDef stip_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), C("TNO", 15), D("TDATE")};
    add_numbers(f, QStringLiteral("WC"), 1, 6, 5, 1);
    f << N("CEK", 5, 1);
    add_numbers(f, QStringLiteral("SL"), 1, 6, 5, 1);
    add_numbers(f, QStringLiteral("AR"), 1, 6, 5, 1);
    add_numbers(f, QStringLiteral("ON"), 1, 6, 5, 1);
    // s7 / s8, then the step (1 to 6), then the specimen (1 to 3).
    for (const char* age : {"S7", "S8"})
        for (int j = 1; j <= 6; ++j)
            for (int n = 1; n <= 3; ++n)
                f << N(QStringLiteral("%1%2%3").arg(QLatin1String(age)).arg(j).arg(n), 5, 1);
    f << N("USE_CHK", 1);
    return {"STIP", f};
}

TableDef mwonga_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("JDATE"),      C("JMAN", 20),  C("MSX", 2), N("SNO", 4),
                         C("TYPE", 20),   N("KKGD", 5, 1), C("KINDG", 20), N("UG1", 6), N("UG2", 6),
                         N("UG3", 6),     N("UG4", 6),     N("US1", 6),    N("US2", 6), N("US3", 6)};
    for (const char* p : {"G1G", "G2G", "G3G", "S1G", "S2G", "S3G"}) f << N(QString::fromLatin1(p), 8);
    for (const char* p : {"C1G", "C2G", "C3G", "AG", "AG1", "AG2", "AG3", "AG4", "AG5"})
        f << N(QString::fromLatin1(p), 9, 1);
    for (int i = 1; i <= 15; ++i) f << C(QStringLiteral("S%1").arg(i), 10);
    for (int i = 1; i <= 15; ++i) f << C(QStringLiteral("SAN%1").arg(i), 10);
    f << N("USE_CHK", 1);
    return {"MWONGA", f};
}

TableDef mwonga_print_table()
{
    TableDef t = mwonga_table();
    // What each printed row shows as text, worked out from the row itself: its total cost per
    // m³ and the materials it leaves out, its mix and code, its prices and unit masses (blank
    // where none was given).
    t.fields << C("RT_WONGA", 10) << C("RT_MIX", 10) << C("RT_LEFT", 40);
    for (int i = 1; i <= 15; ++i) t.fields << C(QStringLiteral("RP%1").arg(i), 10);
    for (int i = 1; i <= 6; ++i) t.fields << C(QStringLiteral("RU%1").arg(i), 8);
    return t;
}

TableDef conmix_table()
{
    // The specification's fields as the specified-mix table holds them.
    return {"CONMIX",
            {C("DOCUNO", 10), C("MSX", 2), N("SNO", 5), C("GMAX", 2), N("HCGD", 6, 1), N("SLMP", 5, 1),
             C("TYPE", 20), N("USE_CHK", 1)}};
}

void declare_basis_tables()
{
    for (const TableDef& t : {satest_table(), sttest_table(), stip_table(), mwonga_table(), conmix_table()})
        aggregate_family::merge(Store::KDBF, t);
    Schemas::instance().add_free({kMwongaPrintPath, mwonga_print_table(), {}});
}

}  // namespace kv
