/*
 * Builds the field lists of the two weighing reports and enters them in the shared schema
 * registry. Both reports start with their document fields, take in the common field-mix input
 * fields and then add numbered groups for 22 slots, the measured names coming from the two
 * slot-to-name functions. The reports go in as tables of the KDBF store, the tolerance and print
 * tables as free tables under their own paths.
 */
#include "screens/weighing/weighing_tables.h"

#include "shell/fieldmix/field_mix_driver.h"
#include "shell/schemas.h"

namespace kv {
namespace {

FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }
FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }

// The number is not padded: nth("SU", 12) gives SU12.
QString nth(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

// The lower and upper tolerance, %, a new installation starts with for slots 1-18: the
// batching tolerances of the standard (aggregates ±3, cement -1/+2, additions ±2, water
// -2/+1, admixtures ±3), so that a first report judges by the usual figures until the lab
// types its own.
constexpr double kLower[18] = {3, 3, 3, 3, 3, 3, 3, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
constexpr double kUpper[18] = {3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 3, 3, 3, 3, 3, 3};

}  // namespace

// Each offset makes the 0-based slot count from 1 within its group: slots 0-3 give GO1-GO4, 4-6
// SA1-SA3, 7-9 CE1-CE3, 10-11 WA1-WA2 and 12-21 AE1-AE10.
QString dong_measured_field(int s)
{
    if (s < 4) return nth("GO", s + 1);
    if (s < 7) return nth("SA", s - 3);
    if (s < 10) return nth("CE", s - 6);
    if (s < 12) return nth("WA", s - 9);
    return nth("AE", s - 11);
}

// The first 13 names follow no single pattern and are listed. After them the number restarts, so
// slot 12 is AD, slot 13 AD1 and slot 21 AD9.
QString wcon_measured_field(int s)
{
    static const char* names[] = {"G1", "G2",  "G3", "G4", "S",  "S2", "S3",
                                  "C",  "FLY", "C3", "W1", "W2", "AD"};
    if (s < 13) return QString::fromLatin1(names[s]);
    return nth("AD", s - 12);
}

TableDef dong_table()
{
    QList<FieldDef> f{C("DOCUNO", 10),  N("USE_CHK", 1), {"TDATE", 'D', 8, 0}, C("TNO", 20),
                      C("NAP_CODE", 4), C("NAP", 40),    C("M_CODE", 4),       C("MAN", 20),
                      C("H_CODE", 4),   C("HMAN", 20),   C("TYPE", 20),        C("TI", 5),
                      N("AD", 1)};
    f.append(field_mix_input_fields());
    // Slots 0-6 keep whole numbers, 7-11 one decimal and 12-21 two.
    for (int s = 0; s < 22; ++s) {
        const QString m = dong_measured_field(s);
        if (s < 7)
            f.append(N(m, 5));
        else if (s < 12)
            f.append(N(m, 6, 1));
        else
            f.append(N(m, 6, 2));
    }
    for (int i = 1; i <= 22; ++i) f.append(C(nth("SU", i), 8));
    // The error and its rate as the last recompute showed them, for the printed rows.
    for (int i = 1; i <= 22; ++i) f.append(C(nth("OC", i), 8));
    for (int i = 1; i <= 22; ++i) f.append(C(nth("ER", i), 6));
    for (int i = 1; i <= 22; ++i) f.append(C(nth("PA", i), 5));
    for (int i = 1; i <= 22; ++i) f.append(N(nth("AR", i), 5, 1));
    // The lower tolerances the row was made with, judged against errors below the set value.
    for (int i = 1; i <= 18; ++i) f.append(N(nth("AL", i), 5, 1));
    for (int j = 1; j <= 4; ++j) {
        f.append(C(nth("AD_CHK", j), 2));
        f.append(C(nth("P_SU", j), 8));
        f.append(N(nth("P_GE", j), 6, 2));
        f.append(C(nth("P_PA", j), 5));
        f.append(N(nth("P_AR", j), 5, 1));
        f.append(N(nth("P_AL", j), 5, 1));
    }
    return {QStringLiteral("DONG"), f};
}

TableDef wcon_table()
{
    QList<FieldDef> f{C("DOCUNO", 10), N("USE_CHK", 1), {"TDATE", 'D', 8, 0}, C("NAP_CODE", 4), C("NAP", 40),
                      C("H_CODE", 4),  C("HMAN", 20),   C("GOMAN", 20),       C("TYPE", 20),    N("AJ", 1)};
    f.append(field_mix_input_fields());
    for (int s = 0; s < 22; ++s) f.append(N(wcon_measured_field(s), 8, 2));
    for (int i = 1; i <= 22; ++i) f.append(C(nth("SS", i), 8));
    for (int i = 1; i <= 22; ++i) f.append(N(nth("EE", i), 5));
    // The errors as shown (blank where a slot was not judged), for the printed rows.
    for (int i = 1; i <= 22; ++i) f.append(C(nth("EET", i), 6));
    for (int i = 1; i <= 22; ++i) f.append(N(nth("GI", i), 5, 1));
    for (int i = 1; i <= 22; ++i) f.append(C(nth("PAN", i), 4));
    for (int i = 1; i <= 22; ++i) f.append(C(nth("O", i), 10));
    f << N("GIUT", 9, 2) << N("DWI", 8, 1) << N("ERR", 6, 1) << C("TPA", 4) << C("TIME", 5) << N("T", 4)
      << N("UT", 4) << N("JT", 4) << C("JOPA", 5);
    for (int j = 1; j <= 4; ++j) {
        f.append(C(nth("AD_CHK", j), 2));
        f.append(C(nth("P_SS", j), 8));
        f.append(N(nth("P_GI", j), 5, 1));
        f.append(N(nth("P_EE", j), 5));
        f.append(C(nth("P_EET", j), 6));
        f.append(C(nth("P_PAN", j), 4));
        f.append(C(nth("P_O", j), 10));
        f.append(N(nth("P_GE", j), 8, 2));
    }
    return {QStringLiteral("WCON"), f};
}

// Shares the table name DONG with the report; only the path it is declared under tells them apart.
// The AL fields must stay ahead of the AR fields to match the first row built in
// declare_weighing_tables.
TableDef dong_tolerance_table()
{
    QList<FieldDef> f;
    for (int i = 1; i <= 18; ++i) f.append(N(nth("AL", i), 5, 1));
    for (int i = 1; i <= 18; ++i) f.append(N(nth("AR", i), 5, 1));
    return {QStringLiteral("DONG"), f};
}

void declare_weighing_tables()
{
    Schemas& s = Schemas::instance();
    s.add(Store::KDBF, dong_table());
    s.add(Store::KDBF, wcon_table());
    // The row is filled by position, 18 lower values and then 18 upper ones. Slot 8 thus starts
    // with AL8 = 1 and AR8 = 2; swapping the loops would exchange them.
    QList<Value> first;
    for (double v : kLower) first.append(Value(v));
    for (double v : kUpper) first.append(Value(v));
    s.add_free({kDongTolerancePath, dong_tolerance_table(), {first}});
    // The print tables reuse the report definitions, so a field added to a report reaches its
    // print table too. They start without rows.
    s.add_free({kDongPrintPath, dong_table(), {}});
    s.add_free({kWconPrintPath, wcon_table(), {}});
}

}  // namespace kv
