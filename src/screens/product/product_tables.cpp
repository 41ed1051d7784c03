/*
 * Builds the field lists of the inspection documents and hands them to the schemas. Each document
 * table has a builder function, and RCHK and RCHK2 share one. declare_product_tables adds the
 * results to the KDBF store, then reuses the same definitions for the free print work tables, most
 * of them widened with text columns for computed results. A field added to a printed document
 * therefore reaches its print table without a second edit.
 */
#include "screens/product/product_tables.h"

#include "shell/schemas.h"

namespace kv {

namespace {

// The one-letter helpers keep the field lists readable as tables. Names go through fromLatin1, so
// they must stay within Latin-1.
FieldDef C(const char* name, int width) { return {QString::fromLatin1(name), 'C', width, 0}; }
FieldDef N(const char* name, int width, int decimals = 0)
{
    return {QString::fromLatin1(name), 'N', width, decimals};
}
FieldDef D(const char* name) { return {QString::fromLatin1(name), 'D', 8, 0}; }

// The fields a product lot (L_CONTROL) shares with the inspections carry the lot's type, so
// that a lot taken into a row fills them.
QList<FieldDef> strengths()
{
    // One list serves both document builders, so these types cannot drift apart between RCHK,
    // RCHK2 and RCHK3. AV7 and AV28 are text while the six S fields are numbers, so a reader must
    // convert them before calculating.
    return {N("S71", 6, 1),  N("S72", 6, 1),  N("S73", 6, 1), N("S281", 6, 1),
            N("S282", 6, 1), N("S283", 6, 1), C("AV7", 5),    C("AV28", 5)};
}

}  // namespace

TableDef rchk_document_table(const QString& name)
{
    // SNO is text here, in AIR and in RECONJU, but numeric in RCHK3, so a value carried between
    // those tables changes type.
    QList<FieldDef> f{C("DOCUNO", 10),  N("USE_CHK", 1), D("CDATE"),     C("CTIME", 8),   C("CNO", 10),
                      D("TDATE"),       C("TNO", 15),    C("LOT", 10),   C("GONGNO", 10), C("NAP", 40),
                      C("NAP_CODE", 4), C("MAN", 20),    C("M_CODE", 4), C("CMAN", 20),   C("C_CODE", 4),
                      C("SIJANG", 40),  C("MSX", 2),     C("SNO", 5),    C("TYPE", 20),   C("G", 20),
                      N("SL", 6, 1),    N("AIR", 5, 1),  N("YUM", 7, 4), N("ONDO", 5, 1), N("Z1", 4),
                      N("SH1", 3),      N("Z2", 5, 1),   N("SH2", 5, 1), N("Z3", 7, 4),   N("SH4", 5, 1),
                      N("Z4", 5, 1)};
    f << strengths();
    f << C("PAN", 6) << D("DATE7") << D("DATE28") << C("HW_CODE", 4) << C("BIGO", 30);
    return {name, f};
}

TableDef rchk3_document_table()
{
    // The load has two sets of MSX, SNO and TYPE, the second with the suffix 1. Both sets have the
    // same types and widths, so a value fits either one; keep them equal when changing one.
    QList<FieldDef> f{C("DOCUNO", 10), N("USE_CHK", 1), D("TDATE"),     C("NAP_CODE", 4),  C("NAP", 40),
                      C("M_CODE", 4),  C("MAN", 20),    C("TNO", 15),   C("LOT", 10),      C("MSX", 2),
                      N("SNO", 4),     C("TYPE", 20),   C("MSX1", 2),   N("SNO1", 4),      C("TYPE1", 20),
                      C("G", 20),      N("BP", 1),      C("CNO", 10),   C("CTIME", 8),     N("M3", 7, 2),
                      N("TM3", 8, 2),  N("SL", 6, 1),   N("AIR", 5, 1), N("DAGION", 5, 1), N("ONDO", 5, 1),
                      N("YUM", 7, 4)};
    f << strengths();
    f << C("HW_CODE", 4) << C("BIGO", 30);
    // The volume and mass check of a loaded truck.
    f << C("TNO1", 15) << C("CNO1", 10) << C("STIME", 8) << N("M31", 7, 2) << N("JUK", 7, 2)
      << N("JUKTOT", 8, 1) << N("GONG", 8, 1) << N("YONG", 7, 1) << N("YVOL", 6, 2) << N("C_JIL", 9, 2)
      << N("S_JIL", 9, 2) << C("EE", 5) << C("PAN", 6);
    return {QStringLiteral("RCHK3"), f};
}

TableDef air_table()
{
    // YUM and YUMISA keep six decimals here, where YUM in the RCHK tables keeps four, so a value
    // copied from here to there loses digits.
    return {QStringLiteral("AIR"),
            {C("DOCUNO", 10),  N("USE_CHK", 1),   D("TDATE"),        C("NAP_CODE", 4), C("NAP", 40),
             C("TNO", 15),     C("MSX", 2),       C("SNO", 5),       C("TYPE", 20),    C("CNO", 10),
             N("BP", 1),       C("TIME", 5),      N("SLISA", 3),     N("SLMI", 2),     N("AIRISA", 4, 1),
             N("AIRMI", 4, 1), N("YUMISA", 8, 6), N("CONISA", 5, 1), N("CONMI", 5, 1), N("SLUMP", 3),
             N("AIR", 5, 1),   N("YUM", 8, 6),    N("ONDO", 5, 1)}};
}

TableDef reconju_table()
{
    return {
        QStringLiteral("RECONJU"),
        {C("DOCUNO", 10), N("USE_CHK", 1), D("CDATE"), D("TDATE"), C("MSX", 2), C("SNO", 5), C("TYPE", 20),
         C("CNO", 10), C("MAN", 20), C("M_CODE", 4), C("NAP", 40), C("NAP_CODE", 4), C("TNO", 15),
         N("JUKTOT", 8, 1), N("GONG", 8, 1), N("GUK", 6, 2), N("YONG", 7, 1), C("BIGO", 60)}};
}

namespace {

// A print work table: the document's fields and, as texts, what each printed row shows of
// its own recompute (R + the value's name), so that every row prints its own results.
TableDef print_table(const TableDef& doc, const QString& name, const QStringList& results)
{
    // The document's fields come first and unchanged, so a document row can be carried over by
    // field name.
    TableDef t{name, doc.fields};
    // The prefix keeps a result apart from the document field of the same name: SL stays the
    // numeric field and RSL holds its printed text. A new result name must not, with R in front,
    // equal an existing field. Texts are limited to 20 characters.
    for (const QString& r : results) t.fields << FieldDef{QStringLiteral("R") + r, 'C', 20, 0};
    return t;
}

}  // namespace

void declare_product_tables()
{
    Schemas& s = Schemas::instance();
    // The definitions are held in locals because the print tables below are derived from them.
    // RECONJU has no print table and is built in place.
    const TableDef rchk = rchk_document_table(QStringLiteral("RCHK"));
    const TableDef rchk2 = rchk_document_table(QStringLiteral("RCHK2"));
    const TableDef rchk3 = rchk3_document_table();
    const TableDef air = air_table();
    s.add(Store::KDBF, {rchk, rchk2, rchk3, air, reconju_table()});
    const QStringList sample_results = {"G",     "Z1",  "AV7",  "AV28", "PAN", "DATE7", "DATE28",
                                        "CTIME", "CNO", "SL",   "AIR",  "YUM", "ONDO",  "S71",
                                        "S72",   "S73", "S281", "S282", "S283"};
    // The key is the path PDBF\RCHK while the table's own name is plain RCHK, the same as the
    // document's, so the key is what tells the two apart.
    s.add_free({kRchkPrintTable, print_table(rchk, QStringLiteral("RCHK"), sample_results), {}});
    s.add_free({kRchk2PrintTable, print_table(rchk2, QStringLiteral("RCHK2"), sample_results), {}});
    s.add_free({kRchk3PrintTable,
                print_table(rchk3, QStringLiteral("RCHK3"),
                            {"G", "AV7", "AV28", "PAN", "JIL", "ERR", "CTIME", "CNO", "M3", "SL", "AIR",
                             "ONDO", "YUM", "EE"}),
                {}});
    // The truck rows take the RCHK3 fields as they are, without R columns, so they bypass
    // print_table.
    s.add_free({kRchk3TruckPrintTable, {QStringLiteral("rchk31"), rchk3.fields}, {}});
    s.add_free({kAirPrintTable,
                print_table(air, QStringLiteral("AIR"),
                            {"SL_HAP", "AR_HAP", "YM_HAP", "ON_HAP", "JO_HAP", "TIME", "CNO", "BP", "TYPE",
                             "SLUMP", "AIR", "YUM", "ONDO"}),
                {}});
}

}  // namespace kv
