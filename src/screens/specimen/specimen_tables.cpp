/*
 * Defines the field lists of the two specimen registers and derives the print and mirror tables
 * from them, so a field added to gcre_table or gcre2_table reaches the derived tables too.
 * declare_specimen_tables adds the registers to the KDBF store and the derived tables as free
 * tables under their PDBF paths.
 */
#include "screens/specimen/specimen_tables.h"

#include "shell/schemas.h"

namespace kv {

namespace {

// Reads the name as UTF-8 because gcre_table has Korean text fields such as 법인코드; the other three
// helpers read Latin-1, so names given to them must stay ASCII.
FieldDef C(const char* name, int width) { return {QString::fromUtf8(name), 'C', width, 0}; }
FieldDef N(const char* name, int width, int decimals = 0)
{
    return {QString::fromLatin1(name), 'N', width, decimals};
}
FieldDef D(const char* name) { return {QString::fromLatin1(name), 'D', 8, 0}; }
FieldDef T(const char* name) { return {QString::fromLatin1(name), 'T', 8, 0}; }

}  // namespace

TableDef gcre_table()
{
    return {QStringLiteral("GCRE"),
            {C("DOCUNO", 20),  T("CDATE"),       D("CDAT7"),        D("CDATE28"),      N("STR71", 6, 1),
             N("STR72", 6, 1), N("STR73", 6, 1), N("STR281", 6, 1), N("STR282", 6, 1), N("STR283", 6, 1),
             N("SINUM", 3),    C("LOT", 7),      C("MSX", 2),       N("SNO", 4),       C("TYPE", 20),
             C("SAHO", 40),    C("HYUN", 40),    C("POSI1", 40),    C("REMK", 60),     C("CMAN", 20),
             C("C_CODE", 4),   C("HMAN", 20),    N("CAIR", 4, 1),   N("CONDO", 5, 1),  N("AONDO", 5, 1),
             N("YUM", 6, 3),   N("SLUMP", 5, 0), N("CLUBE", 7, 2),  N("LUBE", 5, 2),   C("CNO", 10),
             C("TIME", 8),     C("NAME", 20),    N("AIR", 5, 1),    C("MAN", 20),      N("SL", 6, 1),
             C("법인코드", 3), C("공장코드", 3), C("NAP", 40),      N("USE_CHK", 1)}};
}

TableDef gcre2_table()
{
    return with_document_indexes(
        {QStringLiteral("GCRE2"),
         {C("DOCUNO", 10), C("GONGNO", 10), C("TNO", 15), D("CDATE"), D("DAY7"), D("DAY28"), C("MSX", 2),
          N("SNO", 4), C("TYPE", 20), N("NUMBER", 3), C("LOT", 10), C("NAP", 40), C("NAP_CODE", 4),
          C("CMAN", 20), C("C_CODE", 4), D("TDATE"), N("USE_CHK", 1)}});
}

namespace {

// A print work table prints its numbers as texts, so that the filler rows of a page stay
// blank instead of printing zeros.
TableDef printed(TableDef t)
{
    t.indexes.clear();
    // STR71, a number of width 6 with 1 decimal, becomes a text of width 6. The decimals are lost
    // here, which is why append_print_row takes them from the register row.
    for (FieldDef& f : t.fields)
        if (f.type == 'N') f = {f.name, 'C', f.width, 0};
    return t;
}

}  // namespace

TableDef gcre_print_table() { return printed(gcre_table()); }

TableDef gcre_mirror_table()
{
    TableDef t = gcre_table();
    t.name = QStringLiteral("GCREV");
    // Added last, so the fields shared with GCRE keep the positions they have there.
    t.fields.append(N("ID", 12));
    return t;
}

TableDef gcre2_print_table() { return printed(gcre2_table()); }

void declare_specimen_tables()
{
    Schemas& s = Schemas::instance();
    s.add(Store::KDBF, gcre_table());
    s.add(Store::KDBF, gcre2_table());
    s.add_free({QStringLiteral("PDBF\\GCRE"), gcre_print_table(), {}});
    s.add_free({QStringLiteral("PDBF\\GCRE2"), gcre2_print_table(), {}});
    s.add_free({QStringLiteral("PDBF\\GCREV"), gcre_mirror_table(), {}});
}

}  // namespace kv
