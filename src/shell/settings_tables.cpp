#include "shell/settings_tables.h"

namespace kv {

namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }

}  // namespace

QList<FreeTableDef> settings_tables()
{
    // Print settings per document kind; the first row also names the printer chosen last,
    // so PRTMODEL is wide enough for a printer's name.
    const TableDef seo{"SEO",
                       {C("SEO", 15), N("NO1", 1), C("MAN1", 10), C("MAN2", 10), C("MAN3", 10), C("MAN4", 10),
                        C("MAN5", 10), C("SEONO", 40), N("PRT_TYPE", 1), N("T1_MARGIN", 10, 2),
                        N("T2_MARGIN", 10, 2), C("PRTNAME", 5), C("PRTMODEL", 80), N("T_MARGIN", 10, 2)}};
    // Picture number of every screen's background (bmpico\pic1.jpg .. pic16.jpg); another number leaves
    // the screens plain.
    const TableDef timedbf{"TIMEDBF", {C("ETIME", 2)}};
    const TableDef drive{"DRIVE",
                         {C("종류", 20), C("이름", 40), C("DRIVE", 1), C("DRIVE1", 40), C("ID", 20),
                          C("PW", 60), C("조회", 10), C("PWKEY", 32)}};
    return {
        {QStringLiteral("TDBF\\SEO"), seo, {}},
        {QStringLiteral("TDBF\\TIMEDBF"), timedbf, {{Value(QStringLiteral("1"))}}},
        {QStringLiteral("TDBF\\DRIVE"), drive, {}},
        {QStringLiteral("TDBF1\\DRIVE"), drive, {}},
    };
}

}  // namespace kv
