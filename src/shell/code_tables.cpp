#include "shell/code_tables.h"

namespace kv {

namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }
FieldDef D(const QString& name) { return {name, 'D', 8, 0}; }

KeyFn field_key(const QString& field)
{
    return [field](const Cursor& c) { return c.get(field).to_text(); };
}

}  // namespace

QList<TableDef> code_tables()
{
    QList<FieldDef> jong = {C("CODE", 4), C("NAME", 30)};
    for (int i = 1; i <= 10; ++i) jong.append(N(QStringLiteral("SA%1").arg(i), 5, 1));
    for (int i = 1; i <= 10; ++i) jong.append(N(QStringLiteral("HA%1").arg(i), 5, 1));

    // The lot register carries the header fields of the test documents under the same
    // names, so a lot is copied into a document field by field.
    const QList<FieldDef> lots = {
        C("TNO", 15),   C("AGG", 30),    C("J_CODE", 4), C("NAP", 40),    C("NAP_CODE", 4), D("NDATE"),
        D("NDATE1"),    C("LOT", 10),    D("CDATE"),     D("TDATE"),      C("MAN", 20),     C("M_CODE", 4),
        C("CMAN", 20),  C("C_CODE", 4),  C("HMAN", 20),  C("H_CODE", 4),  C("SANJI", 30),   C("SA_CODE", 4),
        C("SNO", 5),    C("MSX", 2),     C("TYPE", 15),  C("GONGNO", 10), N("SL", 6, 1),    N("YUM", 6, 3),
        N("AIR", 5, 1), N("S71", 6, 1),  N("S72", 6, 1), N("S73", 6, 1),  N("S21", 6, 1),   N("S22", 6, 1),
        N("S23", 6, 1), N("ONDO", 5, 1), C("CNO", 10),   C("CTIME", 8),   N("RNO", 6),
    };

    return {
        {"GORAE", {C("CODE", 4), C("GONAME", 40)}},
        {"MAN", {C("CODE", 4), C("NAME", 20)}},
        {"JONG", jong},
        {"SANJI", {C("CODE", 4), C("NAME", 30)}},
        {"L_CONTROL", lots},
        {"HONHWA", {C("CODE", 4), C("NAME", 30)}},
        {"PAN", {C("CODE", 4), C("NAME", 30)}},
    };
}

void define_code_orders(Cursor& c)
{
    const QString t = c.table().toUpper();
    if (t == QLatin1String("L_CONTROL")) {
        c.define_order(QStringLiteral("코드별"), field_key(QStringLiteral("TNO")));
        return;
    }
    c.define_order(QStringLiteral("코드별"), field_key(QStringLiteral("CODE")));
    if (t == QLatin1String("GORAE"))
        c.define_order(QStringLiteral("거래처별"), field_key(QStringLiteral("GONAME")));
    else
        c.define_order(QStringLiteral("이름별"), field_key(QStringLiteral("NAME")));
}

}  // namespace kv
