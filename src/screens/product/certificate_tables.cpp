/*
 * Builds the field lists of the product-test document tables in code and registers them with the
 * schemas. A certificate's list is one common block plus a few fields chosen by its name, and its
 * print table is that same list with text columns added, so a field added to the certificate
 * reaches the print table too. declare_certificate_tables merges the document tables into the KDBF
 * store and adds one free print table per certificate; CMPT, CPKT and CONJIL get no print table
 * here.
 */
#include "screens/product/certificate_tables.h"

#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

// Appends a run of numbered fields, both ends included: stem "S7" from 1 to 3 gives S71, S72 and
// S73.
void add(QList<FieldDef>& f, const char* stem, int from, int to, char type, int width, int decimals = 0)
{
    for (int i = from; i <= to; ++i)
        f << FieldDef{QString::fromLatin1(stem) + QString::number(i), type, width, decimals};
}

}  // namespace

QStringList certificate_names() { return {"STREP", "STREP2", "KANGDO"}; }

TableDef certificate_table(const QString& name)
{
    // The name is compared in upper case, so "strep2" gets the STREP2 fields. A name outside the
    // family is not refused: it gets the common block with HW_CODE and GUGYK.
    const QString n = name.toUpper();
    // Every row carries the whole header: a row added to the certificate is a full copy.
    QList<FieldDef> f = {
        C("DOCUNO", 10),   D("TDATE"),        D("CDATE"),        D("BDATE"),          D("JDATE"),
        C("SAHO", 40),     C("NAP", 40),      C("NAP_CODE", 4),  C("MAN", 20),        C("M_CODE", 4),
        C("HMAN", 20),     C("H_CODE", 4),    C("SANJI", 30),    C("SA_CODE", 4),     C("TNO", 15),
        C("GONGNO", 10),   C("MSX", 2),       N("SNO", 4),       C("TYPE", 20),       C("AGG", 30),
        C("GJ", 30),       C("PORT", 30),     C("AD", 30),       N("YUNAIR11", 4, 1), N("YUNAIR12", 4, 1),
        C("YANGSANG1", 5), C("YANGSANG2", 5), N("KONGSIZE0", 3), N("KONGSIZE1", 3),   C("SIJANGSO", 30),
        C("SIREO", 20),    C("SIREOSU", 20),  C("BIGO", 60),     N("GI_K", 5, 1),     N("GI_SL", 3),
        N("GI_SL1", 2),    N("GI_A", 4, 1),   N("GI_A1", 4, 1),  N("GI_Y", 8, 6),     N("SL", 3),
        N("AIR", 5, 1),    N("YUM", 7, 4)};
    add(f, "S7", 1, 3, 'N', 6, 1);
    add(f, "S2", 1, 3, 'N', 6, 1);
    f << C("PPA", 6);
    if (n != QLatin1String("KANGDO")) f << C("HW_CODE", 4) << C("GUGYK", 20);
    // The lot copy fills these; the specimen register reads them (TASL as its remark).
    if (n == QLatin1String("STREP2")) f << N("ONDO", 5, 1) << C("LOT", 10) << C("CMAN", 20) << C("TASL", 20);
    f << N("USE_CHK", 1);
    return {n, f};
}

TableDef cmpt_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"),     C("TNO", 15),  C("NAP", 40), C("NAP_CODE", 4),
                         C("MAN", 20),    C("M_CODE", 4), C("JONG", 20), N("HU", 3)};
    add(f, "H", 1, 9, 'N', 8, 0);
    add(f, "K", 1, 9, 'N', 10, 4);
    add(f, "B", 1, 9, 'C', 20);
    f << N("USE_CHK", 1);
    return {"CMPT", f};
}

TableDef cpkt_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"),       D("CDATE"),   C("TNO", 15),
                         C("NAP", 40),    C("NAP_CODE", 4), C("MAN", 20), C("M_CODE", 4),
                         C("MSX", 2),     N("SNO", 4),      C("TYPE", 20)};
    add(f, "H", 1, 6, 'N', 8, 0);
    // K is short text in this table but a number with four decimals in CMPT, so code that reads
    // both cannot treat K1 alike.
    add(f, "K", 1, 6, 'C', 5);
    f << N("YUM", 6, 3);
    // There is no B1: this run starts at 2, while H and K start at 1.
    add(f, "B", 2, 6, 'N', 6, 3);
    f << N("GTEM", 5, 1) << N("STEM", 5, 1) << N("TEM", 5, 1) << N("SUL", 5, 1) << N("GGUY1", 5, 1)
      << N("GGUY2", 5, 1) << N("USE_CHK", 1);
    return {"CPKT", f};
}

TableDef conjil_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10),  D("TDATE"),    C("TNO", 15),   C("NAP", 40),
                         C("NAP_CODE", 4), C("MAN", 20),  C("M_CODE", 4), C("MSX", 2),
                         N("SNO", 4),      C("TYPE", 20), N("CSL", 5, 1), N("GICL", 7, 3)};
    // Per measurement: A, B, F, V, the ion amount per mL, and the result C in kg/m³.
    for (int m = 0; m < 2; ++m) {
        // The six fields of a measurement are numbered on without a gap: m = 0 gives CHK1 to CHK6,
        // m = 1 gives CHK7 to CHK12.
        for (int i = 1; i <= 5; ++i) f << N(QStringLiteral("CHK%1").arg(m * 6 + i), 9, 4);
        f << N(QStringLiteral("CHK%1").arg(m * 6 + 6), 8, 3);
    }
    f << N("AVE", 8, 3) << N("CL1", 7, 3) << N("CL2", 8, 3) << N("CL3", 7, 3) << N("CL4", 8, 3)
      << N("AVE1", 8, 3) << N("USE_CHK", 1);
    return {"CONJIL", f};
}

TableDef certificate_print_table(const QString& name)
{
    // The numeric fields stay beside the new texts: YUM remains a number and RYUM is its text.
    TableDef t = certificate_table(name);
    // Each printed row's readings and verdict as texts (R + the field), worked out from that
    // row itself, so the blank rows that fill the page stay blank.
    for (const char* f : {"SL", "AIR", "YUM", "S71", "S72", "S73", "S21", "S22", "S23", "PPA"})
        t.fields << FieldDef{QStringLiteral("R") + QString::fromLatin1(f), 'C', 10, 0};
    return t;
}

void declare_certificate_tables()
{
    for (const QString& n : certificate_names()) {
        merge(Store::KDBF, certificate_table(n));
        // The escaped backslash is a single one in the key, so STREP is registered as PDBF\STREP.
        Schemas::instance().add_free({QStringLiteral("PDBF\\") + n, certificate_print_table(n), {}});
    }
    merge(Store::KDBF, cmpt_table());
    merge(Store::KDBF, cpkt_table());
    merge(Store::KDBF, conjil_table());
}

}  // namespace kv
