/*
 * Builds the column layouts of the binder, admixture and fly-ash tables in code and registers them
 * with the schemas. Each layout starts from header_fields(), takes its own columns from small
 * helpers that turn a name stem into numbered column names, and is collected by binder_tables().
 * declare_binder_tables() then merges that list and water_tables() into the KDBF store and adds
 * one free table for printing. gang_table() feeds both the stored table and the print table, so a
 * change there reaches both.
 */
#include "screens/binder/binder_tables.h"

#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

// The shared header columns come first and the table's own follow in the order written, so callers
// pass only what is particular to their table.
QList<FieldDef> with_header(std::initializer_list<FieldDef> own)
{
    QList<FieldDef> f = header_fields();
    for (const FieldDef& d : own) f << d;
    return f;
}

// Appends to the caller's list, so the order of the calls is the order of the columns.
void add_texts(QList<FieldDef>& f, const QStringList& names, int width)
{
    for (const QString& n : names) f << C(n, width);
}

void add_numbers(QList<FieldDef>& f, const QStringList& names, int width, int decimals)
{
    for (const QString& n : names) f << N(n, width, decimals);
}

// Gives nine names, age first and specimen number last: STR31, STR32, STR33, STR71 and so on to
// STR283. The age is 3, 7 or 28 and the last digit is always the specimen, so STR281 reads as age
// 28, specimen 1.
QStringList specimens(const char* stem)
{
    QStringList s;
    for (const char* age : {"3", "7", "28"})
        for (int n = 1; n <= 3; ++n)
            s << QString::fromLatin1(stem) + QString::fromLatin1(age) + QString::number(n);
    return s;
}

// Appends 1, 2 and 3 to the stem: BIJ gives BIJ1, BIJ2, BIJ3.
QStringList three(const char* stem)
{
    return {QString::fromLatin1(stem) + u'1', QString::fromLatin1(stem) + u'2',
            QString::fromLatin1(stem) + u'3'};
}

// Nine names in two patterns. The first age carries no age number, giving HA1 to HA3, while the
// second and third put it before an underscore, giving HA2_1 to HA3_3.
QStringList loads(const char* stem)
{
    QStringList s;
    const QString st = QString::fromLatin1(stem);
    for (int n = 1; n <= 3; ++n) s << st + QString::number(n);
    // The underscore keeps age and number apart; this loop starts at 2 because the loop above has
    // already named the first age.
    for (int age = 2; age <= 3; ++age)
        for (int n = 1; n <= 3; ++n) s << st + QStringLiteral("%1_%2").arg(age).arg(n);
    return s;
}

}  // namespace

// Each block builds its own list f, so no columns carry over from one table to the next. USE_CHK
// closes every table in the result.
QList<TableDef> binder_tables()
{
    QList<TableDef> t;
    {
        QList<FieldDef> f = with_header({C("CHO", 5), C("JONG", 4)});
        add_texts(f, specimens("STR"), 6);
        f << C("BIPYO", 6) << C("OT", 6) << N("M", 6, 2) << N("C", 6, 2) << N("A", 6, 2) << N("K", 6, 2)
          << N("HN", 1) << C("WT", 4) << N("USE_CHK", 1);
        t << TableDef{"CEREPORT", f};
    }
    {
        QList<FieldDef> f = header_fields();
        add_numbers(f,
                    {"CELL1", "CELL2", "SU1", "SU2", "WEI1", "WEI2", "CIME1", "CIME2", "SCIME1", "SCIME2",
                     "WEI3", "WEI4"},
                    9, 4);
        f << N("S_MIL1", 7, 3) << N("ON1", 5, 1) << N("ON2", 5, 1) << N("SI_ZIL", 6, 0) << N("PPYO", 7, 0)
          << N("SPYO", 8, 1);
        add_numbers(f, {"PMIL", "SMIL", "PGIGON", "SGIGON", "GESU"}, 6, 3);
        add_numbers(f, {"SI_WEI1", "SI_WEI2"}, 8, 4);
        add_numbers(f, {"PNAK", "SNAK"}, 6, 1);
        f << N("USE_CHK", 1);
        t << TableDef{"BUNMAL", f};
    }
    {
        QList<FieldDef> f = with_header({N("GORO", 1), C("CHO", 5), C("JONG", 4)});
        add_texts(f, specimens("STR"), 6);
        f << C("BIPYO", 6) << C("OT", 6) << N("SUWA7", 6, 1) << N("SUWA28", 6, 1) << N("MOLTAL", 5, 1)
          << N("M", 6, 2) << N("C", 6, 2) << N("K", 6, 2) << N("HN", 1) << N("VGORO", 5, 1) << C("WT", 4)
          << N("USE_CHK", 1);
        t << TableDef{"GOROCMNT", f};
    }
    {
        QList<FieldDef> f = with_header({N("GUBUN", 1)});
        for (const char* stem : {"BIJ", "PYOM", "ST7", "ST28", "ST91", "FLOW", "MGO", "SO3", "GAM", "YUM"})
            add_numbers(f, three(stem), 10, 4);
        f << N("USE_CHK", 1);
        t << TableDef{"SLAG", f};
    }
    {
        QList<FieldDef> f = with_header({N("GUBUN", 1)});
        // Adds 39 columns, S11 to S133. The last digit is always n, from 1 to 3, so names stay
        // unique even when row has two digits: row 1 with n 3 gives S13, row 13 with n 3 gives
        // S133.
        for (int row = 1; row <= 13; ++row)
            for (int n = 1; n <= 3; ++n) f << C(QStringLiteral("S%1%2").arg(row).arg(n), 10);
        add_numbers(f, three("BIJ"), 9, 4);
        for (const char* stem : {"ST7", "ST28", "ST91", "FLOW", "GAM"}) add_numbers(f, three(stem), 9, 3);
        f << N("USE_CHK", 1);
        t << TableDef{"SLAG1", f};
    }
    {
        QList<FieldDef> f =
            with_header({C("MSX", 2), N("SNO", 4), C("TYPE", 20), C("PM", 15), C("COM", 15), C("JO", 1),
                         C("JO1", 1), C("JONG", 20), C("JONG1", 10), N("GB40", 5, 2), N("GB25", 5, 2),
                         N("SS", 5, 2), C("GGM", 4), C("GM", 4), C("S2", 4)});
        add_texts(f, {"WAT2", "C2", "M2", "J2", "AD2"}, 6);
        // The pairs are split by kind: WAT2 is added above as text of width 6, WAT1 here as a
        // number with two decimals. The two halves of a pair are therefore not interchangeable.
        add_numbers(f, {"WAT1", "C1", "M1", "J1", "AD1"}, 7, 2);
        add_texts(f, {"GS1", "GS2"}, 3);
        add_numbers(f, {"BL1", "BL2"}, 6, 2);
        f << N("BL3", 6, 1);
        add_texts(f, {"CH1", "CH2", "JH1", "JH2"}, 3);
        add_texts(f, {"CHSEC1", "CHSEC2", "JHSEC1", "JHSEC2"}, 2);
        add_texts(f, {"AS3", "AS7", "AS28", "BS3", "BS7", "BS28"}, 6);
        add_numbers(f, {"A1", "A2"}, 4, 1);
        f << N("USE_CHK", 1);
        t << TableDef{"ADREP", f};
    }
    {
        QList<FieldDef> f = with_header(
            {C("MSX", 2), N("SNO", 4), C("TYPE", 20), C("JONG", 20), C("GU1", 5), C("GU2", 5), D("ADATE")});
        // Four sets of nine columns: HA and AH without decimals, KA and AK with two. The shared
        // helper gives all four the same suffixes, so HA2_1 has its counterpart in KA2_1.
        add_numbers(f, loads("HA"), 8, 0);
        add_numbers(f, loads("AH"), 8, 0);
        add_numbers(f, loads("KA"), 7, 2);
        add_numbers(f, loads("AK"), 7, 2);
        f << N("USE_CHK", 1);
        t << TableDef{"HEPT", f};
    }
    {
        QList<FieldDef> f = with_header({N("GUBUN", 1)});
        add_numbers(f, {"BIJ1", "BIJ2"}, 6, 2);
        add_numbers(f, {"BUN1", "BUN2", "BUN3", "BUN4"}, 8, 1);
        add_numbers(f, {"DANWI1", "DANWI2", "STR1", "STR2", "STR3", "STR4", "ISAN1", "ISAN2"}, 6, 1);
        add_numbers(f, {"SUB1", "SUB2", "KANG1", "KANG2"}, 6, 2);
        f << N("USE_CHK", 1);
        t << TableDef{"FLYAS", f};
    }
    t << gang_table();
    return t;
}

TableDef gang_table()
{
    QList<FieldDef> f = header_fields();
    add_numbers(f, {"WEI1", "CWEI1", "HWEI1", "GWEI1", "BWEI1", "GHWEI1"}, 9, 4);
    add_numbers(f, {"SUB1", "GANG1", "GI1", "GI2"}, 7, 2);
    f << N("USE_CHK", 1);
    return {"GANG", f};
}

// Starts as a full copy of the stored layout, so the print columns come after USE_CHK.
TableDef gang_print_table()
{
    TableDef t = gang_table();
    // Twelve text columns, each a listed name with R in front, such as RWEI1. The prefix keeps
    // them apart from the numeric columns already in the copy. PAN1 and PAN2 are not among the
    // columns gang_table() adds, so they enter as RPAN1 and RPAN2 only.
    for (const char* f : {"WEI1", "CWEI1", "HWEI1", "SUB1", "GI1", "PAN1", "GWEI1", "BWEI1", "GHWEI1",
                          "GANG1", "GI2", "PAN2"})
        t.fields << C(QStringLiteral("R") + QString::fromLatin1(f), 10);
    return t;
}

void declare_binder_tables()
{
    for (const TableDef& t : binder_tables()) merge(Store::KDBF, t);
    for (const TableDef& t : water_tables()) merge(Store::KDBF, t);
    // The print table shares the name GANG with the stored one and is told apart by its PDBF path.
    Schemas::instance().add_free({QStringLiteral("PDBF\\GANG"), gang_print_table(), {}});
}

}  // namespace kv
