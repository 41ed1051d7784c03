/*
 * Builds the field lists of the aggregate test documents in memory and merges them into the KDBF
 * store. Small helpers expand a stem into numbered field names, one function per kind of test
 * strings those together, and document() wraps the result in the common header and closing fields.
 * physical_test_tables() collects the finished definitions, and declare_physical_tables() merges
 * them one by one, then adds GUNI_MIL and its rows. Field names exist only as stem plus number, so
 * a search for a full name such as GCSW2 often finds nothing here.
 */
#include "screens/aggregate/physical_tables.h"

#include "calc/aggregate/physical.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

// Puts the shared header fields first, the test's own fields next and USE_CHK last, so no caller
// lists those itself.
TableDef document(const char* name, const QList<FieldDef>& own)
{
    QList<FieldDef> f = header_fields();
    f << own << N("USE_CHK", 1);
    return {QString::fromLatin1(name), f};
}

// Appends 1 and 2 to the stem, even when it already ends in a digit: "NO200" gives NO2001 and
// NO2002.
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
    // The stems overlap without clashing: BIJUNG yields BIJUNG1 and BIJUNG2, while the stem
    // BIJUNG1 yields BIJUNG11 and BIJUNG12.
    for (const char* r : {"BIJUNG", "BIJUNG1", "BIJUNG2", "HUBSU"}) f << pair(r, 9, 3);
    for (const char* l : {"GIBIJU", "HUBIJU", "GIHUB", "HUHUB"}) f << N(QString::fromLatin1(l), 6, 3);
    return f;
}

QList<FieldDef> soundness_fields(int fractions)
{
    QList<FieldDef> f;
    // Numbering starts at 7, so 5 fractions give A7 to A11 and 7 give A7 to A13; the longer table
    // holds every field of the shorter one.
    for (const char* m : {"A", "C", "D"})
        for (int i = 7; i < 7 + fractions; ++i) f << N(QString::fromLatin1(m) + QString::number(i), 8, 1);
    f << N("ANJUNG", 9, 3) << N("HAPBU", 5, 1) << C("SIYAK", 20) << N("SI", 3);
    for (const char* d : {"BU", "HA", "BA", "GU", "KI"}) f << pair(d, 3, 0);
    f << N("SIRO", 9, 2) << N("NARO", 9, 2);
    return f;
}

// The temperature stem is a parameter because BUSUNIP names it W_ON where GUNIT and IPTEST use
// WAT_ON.
QList<FieldDef> container_fields(const char* temperature)
{
    QList<FieldDef> f;
    f << pair("CWWT", 8, 3) << pair("CWT", 8, 3) << pair(temperature, 5, 1) << pair("WUNIT", 7, 4);
    // Back-filled container masses are kept unrounded.
    f << pair("GCSW", 12, 4);
    return f;
}

// Both ends are included, and a range with from above to gives an empty list.
QList<FieldDef> numbered(const char* stem, int from, int to, int width, int decimals)
{
    QList<FieldDef> f;
    for (int i = from; i <= to; ++i) f << N(QString::fromLatin1(stem) + QString::number(i), width, decimals);
    return f;
}

QList<FieldDef> texts(const char* stem, int from, int to, int width)
{
    QList<FieldDef> f;
    for (int i = from; i <= to; ++i) f << C(QString::fromLatin1(stem) + QString::number(i), width);
    return f;
}

QList<FieldDef> los_fields()
{
    QList<FieldDef> f;
    // The stem GSWT0 gives GSWT01 to GSWT09, which stay distinct from the single GSWT1 added
    // further down.
    f << C("DUNG", 1) << numbered("WEA", 1, 9, 7, 1) << numbered("W_O", 1, 9, 5, 1);
    // Drawn masses keep their hundredths; GS_FILL marks which of them were drawn.
    f << numbered("GSWT0", 1, 9, 9, 2) << C("GS_FILL", 9);
    f << N("GSWT1", 8, 1) << N("GCSW1", 12, 4) << N("LOS1", 5, 1) << N("GIBIJU", 5, 1);
    return f;
}

QList<FieldDef> soft_fields()
{
    QList<FieldDef> f;
    for (const char* n : {"N40", "N25", "N19", "N10", "N4", "W40", "W25", "W19", "W10", "W4"})
        f << N(QString::fromLatin1(n), 7, 1);
    f << N("GIJUN", 6, 1) << N("YUNSUK", 5, 1);
    return f;
}

// GCSW has four decimals here but one in the density tables; a stem's format belongs to its table,
// not to the name.
QList<FieldDef> sieve5_fields()
{
    QList<FieldDef> f = numbered("GSWT", 1, 5, 7, 1);
    f << numbered("GCSW", 1, 5, 12, 4) << C("GUGUK", 4);
    return f;
}

QList<FieldDef> clay_fields()
{
    QList<FieldDef> f = pair("GSWT", 8, 1);
    f << pair("GCSW", 12, 4) << pair("JUMTO", 5, 2) << N("JBI", 5, 2) << C("BIGO", 10) << C("BIGO1", 10)
      << C("BIGO2", 10);
    return f;
}

QList<FieldDef> passing_fields()
{
    QList<FieldDef> f = pair("GSWT", 7, 1);
    // The six remark boxes are kept with the document.
    f << pair("GCSW", 7, 1) << pair("JAN", 4, 1) << pair("NO200", 5, 2) << N("GIBIJU", 5, 2)
      << texts("BIGO", 1, 6, 5);
    return f;
}

QList<FieldDef> harmful_fields()
{
    // Written out singly because the two halves don't share names: GIHUB and JUMTO in the first
    // answer to NHUB and NO200 in the second.
    return {N("GSWT1", 8, 2), N("GCSW1", 8, 2), N("GIHUB", 5, 2), N("JUMTO", 6, 2), N("GSWT2", 8, 2),
            N("GCSW2", 8, 2), N("NHUB", 5, 2),  N("NO200", 6, 2), N("YUGI", 1),     C("YUPAN", 12)};
}

QList<FieldDef> chloride_fields()
{
    QList<FieldDef> f;
    for (const char* m : {"WTEST", "CTEST", "DTEST"}) f << pair(m, 5, 1);
    f << pair("ATEST", 6, 2) << pair("BTEST", 6, 2) << pair("YUMAVE", 6, 4) << N("KIJUN", 5, 3);
    f << numbered("ION", 1, 5, 7, 4) << texts("TI", 1, 5, 5) << texts("CM", 1, 5, 6) << C("GIGI", 10);
    return f;
}

QList<FieldDef> correction_fields()
{
    QList<FieldDef> f{C("GOMAN", 10), C("BINDO", 8), C("MSX", 2), C("SNO", 5), C("TYPE", 15)};
    f << numbered("A", 1, 19, 8, 1) << numbered("G", 1, 4, 9, 3) << N("JA_G", 9, 3) << N("GUL_G", 9, 3)
      << numbered("M", 1, 3, 6, 3) << C("SI_WAY", 20) << C("BIGO", 40) << C("BIGO1", 40);
    return f;
}

QList<FieldDef> surface_log_fields()
{
    // TIME1 to TIME8 match the eight numbered fields of AX, BX and CX, so a change to one range
    // must be made in both.
    QList<FieldDef> f = texts("TIME", 1, 8, 5);
    f << numbered("GS", 1, 3, 6, 3);
    for (const char* m : {"AX", "BX", "CX"}) f << numbered(m, 1, 8, 7, 1);
    f << numbered("EX", 1, 4, 6, 2) << texts("DX", 1, 2, 5);
    return f;
}

}  // namespace

QList<TableDef> physical_test_tables()
{
    // GUNIT, IPTEST and BUSUNIP start from the same container fields and append their own results.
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
        document("LOS", los_fields()),
        document("YUNSUK", soft_fields()),
        document("JNO4", sieve5_fields()),
        document("JUMTO", clay_fields()),
        document("NO200", passing_fields()),
        document("YUHAE", harmful_fields()),
        document("YUM", chloride_fields()),
        document("GULGAE", correction_fields()),
        document("PYO", surface_log_fields()),
    };
}

TableDef water_density_table() { return {QStringLiteral("GUNI_MIL"), {N("ONDO", 5, 1), N("UNIT_WT", 7, 4)}}; }

void declare_physical_tables()
{
    for (const TableDef& t : physical_test_tables()) merge(Store::KDBF, t);
    merge(Store::KDBF, water_density_table());
    QList<QList<Value>> rows;
    // Values are positional: ONDO then UNIT_WT, the field order in water_density_table().
    // Reordering one without the other would put densities under temperatures.
    for (const aggregate::WaterRow& w : aggregate::water_table_rows())
        rows.append({Value(w.ondo), Value(w.unit_wt)});
    Schemas::instance().add_rows(Store::KDBF, QStringLiteral("GUNI_MIL"), rows);
}

}  // namespace kv
