#include "shell/mixdesign/mix_tables.h"

#include <QMap>

#include "base/error.h"

namespace kv {
namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }
FieldDef D(const QString& name) { return {name, 'D', 8, 0}; }

// name, name1 .. name<last>
void series(QList<FieldDef>& f, const QString& base, bool with_plain, int first, int last, int width,
            int decimals, char type = 'N')
{
    if (with_plain) f.append({base, type, width, decimals});
    for (int i = first; i <= last; ++i) f.append({base + QString::number(i), type, width, decimals});
}

// The mix number is a short text: "1" to "20" are in use, older data may hold "01".
// Texts read back padded to their width, so the gravel size is exactly two characters
// ("25", "05" for mortar) and the type texts built from it carry no blanks.
FieldDef msx() { return C("MSX", 2); }

// Range key of every range table: gravel size, strength band [IHGD, MHGD) in MPa (older
// MIXDATA rows hold kgf/cm² bounds, so the widths take 999.9).
QList<FieldDef> range_key() { return {msx(), N("SIZE", 2), N("IHGD", 5, 1), N("MHGD", 5, 1)}; }

TableDef mdesign()
{
    QList<FieldDef> f{msx(),           N("CODE", 5),    C("GMAX", 2),   N("HCGD", 6, 1),
                      N("SLMP", 5, 1), C("TYPE", 20),   N("WC", 5, 1),  N("SA", 5, 1),
                      N("PSA", 5, 1),  N("BDGS", 6, 3), N("HHSY", 5, 1)};
    for (const char* g : {"G25", "G40", "G19", "G13"}) f.append(N(g, 5));
    series(f, "GOL", false, 1, 4, 5, 0);
    f.append(N("SAND", 9, 3));
    f.append(N("SAND2", 9, 3));
    f.append(N("SAND3", 9, 3));
    f.append(N("CEMENT", 5));
    f.append(N("CEMENT2", 5));
    f.append(N("CEMENT3", 5));
    f.append(N("WATER", 8, 2));
    f.append(N("WATER2", 8, 2));
    series(f, "ADM", true, 1, 9, 7, 2);
    series(f, "MMULT", true, 1, 9, 6, 2);
    f.append(N("UTW", 9, 3));
    // Written only by the trial-batch design.
    f.append(N("CEMENT4", 5));
    f.append(N("CEMENT5", 5));
    series(f, "ADM", false, 10, 14, 7, 2);
    series(f, "MMULT", false, 10, 14, 6, 2);
    f.append(N("MC1", 5, 1));
    f.append(C("KS_GU", 6));
    return {"MDESIGN", f};
}

TableDef range_table(const QString& name, const QList<FieldDef>& values)
{
    QList<FieldDef> f = range_key();
    f.append(values);
    return {name, f};
}

TableDef mdata()
{
    QList<FieldDef> f{msx(), D("SDATE"), C("S_MAN", 20)};
    series(f, "GJONG", false, 1, 4, 3, 0);
    series(f, "GBIJU", false, 1, 4, 5, 2);
    f.append(N("SBIJU", 5, 2));
    series(f, "SBIJU", false, 1, 3, 5, 2);
    f.append(N("SFM", 5, 2));
    f.append(N("S1FM", 5, 2));
    f.append(N("S2FM", 5, 2));
    f.append(N("S3FM", 5, 2));
    f.append(N("S1PRO", 4));
    f.append(N("S2PRO", 4));
    f.append(N("S3PRO", 4));
    f.append(N("CBIJ", 5, 2));
    f.append(N("CBIJ2", 5, 2));
    f.append(N("CBIJ3", 5, 2));
    f.append(N("VV", 4, 1));
    f.append(N("WATER2", 5, 1));
    series(f, "ADQ", true, 1, 9, 5, 2);
    series(f, "MULT", true, 1, 9, 4, 1);
    f.append(N("SV", 8, 2));
    f.append(N("YJ", 1));
    // The fourth binder of the trial-batch design process.
    f.append(N("CBIJ4", 5, 2));
    return {"MDATA", f};
}

TableDef mixdata()
{
    return range_table("MIXDATA",
                       {N("PWC", 5, 1), N("PFM", 5, 2), N("PSA", 5, 1), N("PWA", 6, 1), N("PSL", 4),
                        N("PAR", 5, 1), N("MFM", 4, 1), N("SSJ", 5, 1), N("SS", 4, 1), N("AIR1", 4, 1),
                        N("AIR", 4, 1), N("MUL", 4, 1), N("JAN", 4, 1), N("NC1", 4, 1), N("NC", 5, 1),
                        N("SC1", 4, 1), N("SC", 5, 1), N("KC1", 4, 1), N("KC", 5, 1)});
}

TableDef wcsa()
{
    return {"WCSA",
            {msx(), N("WC1", 5, 1), N("SA1", 5, 1), N("WA1", 5, 1), N("WC2", 5, 1), N("SA2", 5, 1),
             N("WA2", 5, 1), N("SLSA", 6, 2)}};
}

// Trial-batch method tables (carried along by the copy of a mix number).
TableDef mdat()
{
    QList<FieldDef> f{msx(),
                      D("SDATE"),
                      C("S_MAN", 20),
                      N("SBIJ", 5, 2),
                      N("SFM", 5, 2),
                      N("GBIJ20", 5, 2),
                      N("GBIJ25", 5, 2),
                      N("GBIJ40", 5, 2),
                      N("CSY", 5, 1),
                      N("CBIJ", 5, 2),
                      N("HSY", 5, 2),
                      N("CBIJ3", 5, 2),
                      N("CBIJ4", 5, 2),
                      N("CBIJ5", 5, 2),
                      N("KGD1", 6, 1),
                      N("KSU1", 7, 3),
                      N("KSU2", 7, 3),
                      N("T_GE1", 7, 3),
                      N("T_GE2", 7, 3),
                      N("AOD", 5, 1),
                      N("TOD", 5, 1),
                      N("KSY", 5, 1),
                      N("VV", 4, 1),
                      N("VV1", 4, 1),
                      N("SM1", 5, 1),
                      N("SM2", 5, 1),
                      N("W2PRO", 5, 1),
                      N("WBBW", 5, 1)};
    for (const char* a : {"ADQ1", "ADQ2", "ADQ3", "ADQ"}) f.append(N(a, 5, 2));
    series(f, "ADQ", false, 4, 14, 5, 2);
    for (const char* a : {"MULT1", "MULT2", "MULT3", "MULT"}) f.append(N(a, 5, 2));
    series(f, "MULT", false, 4, 14, 5, 2);
    for (const char* s : {"20", "25", "40"}) f.append(N(QString("YG") + s, 5, 1));
    for (const char* s : {"20", "25", "40"}) f.append(N(QString("AV") + s, 4, 1));
    for (const char* s : {"20", "25", "40"}) f.append(N(QString("S_") + s, 5, 1));
    for (const char* s : {"20", "25", "40"}) f.append(N(QString("W_") + s, 5, 1));
    for (const char* c : {"MFM", "MUL", "AIR1", "SSJ", "SS", "AIR", "JAN"}) f.append(N(c, 5, 2));
    for (const char* p : {"JS", "JW", "SS", "SW"})
        for (const char* s : {"20", "25", "40"}) f.append(N(QString(p) + s, 5, 1));
    for (const char* c : {"KGD2", "SSY", "VV2", "BHW", "BHS"}) f.append(N(c, 7, 2));
    return {"MDAT", f};
}

TableDef bch()
{
    QList<FieldDef> f{msx()};
    for (const char* p : {"S", "J", "G", "K"}) {
        series(f, QString(p) + "NM", false, 1, 4, 20, 0, 'C');
        series(f, QString(p) + "B", false, 1, 4, 6, 0, 'C');
        series(f, QString(p) + "M", false, 1, 4, 6, 0, 'C');
        series(f, QString(p) + "Y", false, 1, 4, 6, 0, 'C');
    }
    f.append(N("JFM", 5, 2));
    f.append(N("GFM", 5, 2));
    f.append(N("KFM", 5, 2));
    f.append(C("CNM", 20));
    f.append(C("CBJ", 10));
    f.append(C("HNM", 20));
    f.append(C("HNM1", 20));
    series(f, "ADM", false, 1, 10, 20, 0, 'C');
    series(f, "AYY", false, 1, 10, 10, 0, 'C');
    series(f, "GDT", false, 1, 5, 20, 0, 'C');
    const QStringList trials{"20", "21", "22", "25", "26", "27", "40", "41", "42"};
    for (const QString& s : trials) f.append(N("AIR" + s, 4, 1));
    for (const QString& s : trials) f.append(N("SLM" + s, 5, 1));
    for (const QString& s : trials) f.append(N("WK_" + s, 5, 1));
    for (const QString& s : trials) f.append(C("WKS" + s, 20));
    series(f, "TGK", false, 1, 4, 4, 0, 'C');
    return {"BCH", f};
}

}  // namespace

QList<TableDef> mix_design_tables()
{
    const FieldDef a51{"AA", 'N', 5, 1};
    return {
        mdesign(),
        range_table("DEWCIP", {N("CC", 7, 2), N("AA", 8, 3), N("BB", 8, 3), N("GUN", 1)}),
        range_table("TEWCIP", {N("AA", 8, 3), N("BB", 8, 3), N("TOM", 1)}),
        range_table("BDGS", {N("HJGS", 6, 3)}),
        mdata(),
        mixdata(),
        range_table("FLY", {N("FLYC2", 5, 1), N("FLYC3", 5, 1)}),
        range_table("TESLW2", {N("AA", 5, 1), N("BB", 5, 1), N("CC", 5, 1), N("DD", 5, 1)}),
        range_table("DEAIRON", {N("AA", 4, 1), N("BB", 4, 1)}),
        range_table("TEAIRON", {a51}),
        range_table("DESLW2", {a51}),
        wcsa(),
        range_table("WCWA", {N("AA", 6, 1)}),
        mdat(),
        bch(),
        {"GSA", {msx(), C("SIZE", 2), N("HKGD", 5, 1), N("SL", 5, 1), N("CHS", 5, 1)}},
        {"GW", {msx(), C("GSIZE", 2), N("KGD", 5, 1), N("SLS", 5, 1), N("UWAT", 6, 1), N("WC", 5, 1)}},
        {"FLY_M1",
         {msx(), N("FSIZE", 2), N("FHGD", 5, 1), N("FHGD1", 5, 1), N("FHJGS", 5, 1), N("FHJGS1", 5, 1)}},
        {"HGESU", {msx(), N("SIZE", 2), N("HGD", 5, 1), N("HGD1", 5, 1), N("HJGS", 6, 3), N("BDSU", 5, 2)}},
        // Its fields belong to the trial-batch design; the copy only needs the mix number.
        {"MDES", {msx()}},
    };
}

TableDef mix_design_table(const QString& name)
{
    for (const TableDef& t : mix_design_tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
    throw Error(QStringLiteral("배합설계 테이블이 아닙니다: ") + name);
}

QString mix_input_mask(const QString& table, const QString& field)
{
    const QString t = table.toUpper();
    const QString f = field.toUpper();
    static const QStringList range{"DEWCIP", "TEWCIP",  "BDGS",    "MIXDATA", "FLY",
                                   "TESLW2", "DEAIRON", "TEAIRON", "DESLW2",  "WCWA"};
    if (range.contains(t)) {
        if (f == "SIZE") return "99";
        if (f == "IHGD" || f == "MHGD") return "99.9";
    }
    static const QMap<QString, QString> mdata{{"GJONG", "99"}, {"GBIJU", "9.99"}, {"SBIJU", "9.99"},
                                              {"SFM", "9.99"}, {"CBIJ", "9.99"},  {"VV", "9.9"},
                                              {"ADQ", "9.99"}, {"MULT", "9.9"}};
    static const QMap<QString, QString> mixdata{
        {"PWC", "99.9"}, {"PFM", "9.99"}, {"PSA", "99.9"}, {"PWA", "999.9"}, {"PSL", "999"},
        {"PAR", "99.9"}, {"MFM", "9.9"},  {"SSJ", "99.9"}, {"SS", "9.9"},    {"AIR1", "9.9"},
        {"AIR", "9.9"},  {"MUL", "9.9"},  {"JAN", "9.9"},  {"NC1", "9.9"},   {"NC", "99.9"},
        {"SC1", "9.9"},  {"SC", "99.9"},  {"KC1", "9.9"},  {"KC", "99.9"}};
    if (t == "MDATA") {
        if (f.size() == 4 && f.startsWith('S') && f.endsWith("FM")) return "9.99";  // S1FM..S3FM
        if (f.size() == 5 && f.startsWith('S') && f.endsWith("PRO")) return "999";  // S1PRO..S3PRO
        QString stem = f;
        while (!stem.isEmpty() && stem.back().isDigit()) stem.chop(1);
        return mdata.value(stem);
    }
    if (t == "MIXDATA") return mixdata.value(f);
    if (t == "TESLW2" && f == "DD") return "999.9";
    if (t == "WCSA")
        return f == "SLSA"                                                         ? "99.99"
               : QStringList{"WC1", "SA1", "WA1", "WC2", "SA2", "WA2"}.contains(f) ? "99.9"
                                                                                   : "";
    return {};
}

QString mix_table_of_area(int area)
{
    static const QStringList names{"MDESIGN", "DEWCIP",  "TEWCIP",  "BDGS",   "MDATA", "MIXDATA", "FLY",
                                   "TESLW2",  "DEAIRON", "TEAIRON", "DESLW2", "WCSA",  "WCWA",    "MDAT",
                                   "BCH",     "GSA",     "GW",      "FLY_M1", "HGESU", "MDES"};
    if (area < mix_area::MDESIGN || area > mix_area::MDES) return {};
    return names[area - mix_area::MDESIGN];
}

QStringList mix_copy_order()
{
    QStringList order;
    for (int a = mix_area::DEWCIP; a <= mix_area::MDES; ++a) order << mix_table_of_area(a);
    order << "MDESIGN";
    return order;
}

}  // namespace kv
