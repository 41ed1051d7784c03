/*
 * Builds the field lists of the process-control log and of its tolerance row and declares them in
 * the shared schema list. The slot columns of both tables come from one helper that numbers a stem
 * over the 22 material slots, so both count slots alike. The field-mix inputs come from the
 * field-mix driver, whose tables are declared first.
 */
#include "screens/process/process_tables.h"

#include "shell/fieldmix/field_mix_driver.h"

namespace kv {
namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }

// Appends one field per material slot: SIL gives SIL1 to SIL22. The order of the calls fixes the
// order of the fields.
void add_slots(QList<FieldDef>& f, const char* stem, char type, int width, int decimals = 0)
{
    for (int i = 1; i <= 22; ++i)
        f.append({QString::fromLatin1(stem) + QString::number(i), type, width, decimals});
}

}  // namespace

TableDef gongjung_table()
{
    QList<FieldDef> f{C("DOCUNO", 10), N("USE_CHK", 1), {"TDATE", 'D', 8, 0}, C("NAP", 40), C("NAP_CODE", 4),
                      C("MAN", 20),    C("M_CODE", 4),  C("TYPE", 20),        N("AD", 1)};
    f.append(field_mix_input_fields());
    // The weighing table: set value, weighed value, error (whole %), verdict, standard.
    add_slots(f, "SIL", 'C', 6);
    add_slots(f, "SIR", 'C', 6);
    add_slots(f, "OC", 'C', 4);
    add_slots(f, "PA", 'C', 4);
    add_slots(f, "GI", 'N', 8, 2);
    // The admixture summary of the printed form: the first four admixtures with a set value.
    for (int j = 1; j <= 4; ++j) {
        const QString n = QString::number(j);
        f << C("AD_CHK" + n, 2) << C("P_SIL" + n, 6) << C("P_SIR" + n, 6) << C("P_OC" + n, 4)
          << C("P_PA" + n, 4) << N("P_GI" + n, 8, 2);
    }
    f << C("TI1", 5) << C("CH1", 4) << C("FM1", 4) << C("FM2", 4) << C("TYP1", 20) << C("NAP1", 40)
      << C("TI5", 8) << C("SEC1", 8) << C("SEC9", 4) << C("CAR1", 12) << C("TI9", 5) << C("TI13", 5)
      << C("TI17", 5) << C("TYP2", 20) << C("NAP2", 40) << C("CAR2", 12) << C("TI21", 5) << N("ONDO", 5, 1)
      << N("YUM", 6, 3) << N("AIR", 5, 1) << N("SL", 5, 1) << C("MAN1", 20) << C("MAN5", 20) << C("JO1", 60)
      << C("BI1", 60);
    return {QStringLiteral("GONGJUNG"), f};
}

TableDef dong1_table()
{
    QList<FieldDef> f;
    add_slots(f, "AL", 'N', 5, 1);
    add_slots(f, "AR", 'N', 5, 1);
    return {QStringLiteral("DONG1"), f};
}

void declare_process_tables()
{
    Schemas& s = Schemas::instance();
    declare_fieldmix_tables(s);
    s.add(Store::KDBF, gongjung_table());
    const TableDef dong1 = dong1_table();
    // The starting row needs one value for each field, here 44 zeros: 22 lower and 22 upper
    // tolerances.
    s.add_free({kDong1Table, dong1, {QList<Value>(dong1.fields.size(), Value(0.0))}});
    // Both print tables take the log's own field list, since prt_gong gathers whole log rows into
    // them as bare lists of values; another field order would put values in the wrong columns.
    const QList<FieldDef> print = gongjung_table().fields;
    s.add_free({kGongjunPrint1, {QStringLiteral("GONGJUN"), print}, {}});
    s.add_free({kGongjunPrint2, {QStringLiteral("GONGJUN1"), print}, {}});
}

}  // namespace kv
