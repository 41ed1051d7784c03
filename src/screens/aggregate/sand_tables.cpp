#include "screens/aggregate/sand_tables.h"

#include "screens/aggregate/aggregate_tables.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

TableDef grade5_table()
{
    QList<FieldDef> f = header_fields();
    f << masses(8);
    for (const char* stem :
         {"JULGUN", "PYOGUN", "GUDBOGI", "HUBSU", "DANWI", "TONG", "ANJUNG", "JUMTO", "SILJUK"})
        f << N(QString::fromLatin1(stem) + u'1', 9, 3) << N(QString::fromLatin1(stem) + u'2', 9, 3);
    // Salt content is read to four decimals.
    f << N("YUM1", 9, 4) << N("YUM2", 9, 4);
    for (const char* g : {"G_JGUN", "G_PGUN", "G_GGUN", "G_HUB", "G_DAN", "G_TONG", "G_AN", "G_JUM", "G_IP"})
        f << N(QString::fromLatin1(g), 9, 3);
    f << N("G_YUM", 9, 4);
    f << C("YUPAN", 10) << N("YU_CODE", 1) << N("USE_CHK", 1);
    return {"GRADE5", f};
}

TableDef newgr5_table()
{
    QList<FieldDef> f = header_fields();
    f << masses(8) << N("USE_CHK", 1);
    return {"NEWGR5", f};
}

TableDef gtp_table()
{
    QList<FieldDef> f = header_fields();
    for (int i = 1; i <= 9; ++i) {
        if (i == 8)
            f << C("TEST8", 20);  // organic impurities: the colour compared with the standard
        else
            f << N(QStringLiteral("TEST%1").arg(i), 10, 4);
    }
    for (int i = 1; i <= 9; ++i) f << N(QStringLiteral("GI%1").arg(i), 10, 4);
    for (int i = 1; i <= 9; ++i) f << D(QStringLiteral("DATE%1").arg(i));
    f << N("DISP", 1) << N("USE_CHK", 1);
    return {"GTP", f};
}

QList<TableDef> sand_test_tables()
{
    auto t = [](const char* name, const QList<FieldDef>& numbers) {
        TableDef d{QString::fromLatin1(name), {C("DOCUNO", 10)}};
        d.fields << numbers << N("USE_CHK", 1);
        return d;
    };
    return {
        t("SAND", {N("BIJUNG1", 9, 3), N("BIJUNG2", 9, 3), N("BIJUNG11", 9, 3), N("BIJUNG12", 9, 3),
                   N("BIJUNG21", 9, 3), N("BIJUNG22", 9, 3), N("HUBSU1", 9, 3), N("HUBSU2", 9, 3),
                   N("GIBIJU", 9, 3), N("GIHUB", 9, 3)}),
        t("ANJUNG2", {N("ANJUNG", 9, 3), N("HAPBU", 9, 3)}),
        t("YUM", {N("YUMAVE1", 9, 4), N("YUMAVE2", 9, 4), N("KIJUN", 9, 4)}),
    };
}

TableDef sa_curve_table() { return curve_table(QStringLiteral("SA_CURVE")); }

QList<double> sa_curve_sizes() { return {10, 5, 2.5, 1.2, 0.6, 0.3, 0.15}; }

QByteArray default_sand_chart()
{
    return grading_chart(
        {{1.0, "10"}, {0.7, "5"}, {0.4, "2.5"}, {0.1, "1.2"}, {-0.2, "0.6"}, {-0.5, "0.3"}, {-0.8, "0.15"}});
}

void declare_sand_tables()
{
    merge(Store::KDBF, grade5_table());
    merge(Store::KDBF, newgr5_table());
    merge(Store::KDBF, gtp_table());
    // The tests shared with coarse aggregate first, so their declaration stands either way.
    for (const TableDef& t : property_test_tables()) merge(Store::KDBF, t);
    for (const TableDef& t : sand_test_tables()) merge(Store::KDBF, t);

    declare_curve(kSaCurvePath, sa_curve_table(), sa_curve_sizes(), default_sand_chart());
}

}  // namespace kv
