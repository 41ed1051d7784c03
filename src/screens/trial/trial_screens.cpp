#include "screens/trial/trial_screens.h"

#include "calc/trial/bom.h"
#include "screens/fresh/fresh_tables.h"
#include "screens/trial/b_code.h"
#include "screens/trial/ymda.h"
#include "screens/trial/ymdesign.h"
#include "screens/trial/ymdesign1.h"
#include "screens/trial/yn_pmda.h"
#include "screens/trial/ypmda.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"

namespace kv {

namespace {

void declare_trial_tables()
{
    Schemas& s = Schemas::instance();
    const TableDef jepum = jepum_table();
    s.add(Store::SDBF, jepum);
    s.add_rows(Store::SDBF, jepum.name, {QList<Value>(jepum.fields.size(), Value(QString()))});
    // Four rows per chart table, one per W/C level; the first carries the chart.
    const char* sizes[] = {"20", "25", "40"};
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("GWC%1").arg(k + 1);
        TableDef t{name, {{"RR", 'N', 6, 1}, {"WC", 'N', 6, 1}, {"GEN1", 'G', 4, 0}}};
        QList<QList<Value>> rows;
        rows << QList<Value>{Value(0), Value(0),
                             Value::binary(cw_strength_chart(
                                 QStringLiteral("W/C - 28일 강도 (%1mm)").arg(QLatin1String(sizes[k]))))};
        for (int r = 1; r < 4; ++r) rows << QList<Value>{Value(0), Value(0), Value::binary(QByteArray())};
        s.add_free({QStringLiteral("PDBF\\") + name, t, rows});
    }
    TableDef work = mix_design_table(QStringLiteral("MDESIGN"));
    work.name = QStringLiteral("t_mdesign");
    s.add_free({QStringLiteral("t_mdesign"), work, {}});
}

}  // namespace

TableDef jepum_table()
{
    QList<FieldDef> f{{"COM_CODE", 'C', 20, 0}, {"COM_NAME", 'C', 60, 0}};
    for (const QString& s : bom::slot_names()) {
        f.append({s + QStringLiteral("_CODE"), 'C', 20, 0});
        f.append({s + QStringLiteral("_NAME"), 'C', 60, 0});
        f.append({s + QStringLiteral("_SPEC"), 'C', 60, 0});
    }
    for (int i = 1; i <= 10; ++i) {
        f.append({QStringLiteral("A%1_GCODE").arg(i), 'C', 20, 0});
        f.append({QStringLiteral("A%1_GNAME").arg(i), 'C', 60, 0});
    }
    return {QStringLiteral("JEPUM"), f};
}

void register_trial_screens()
{
    declare_trial_tables();
    ScreenRegistry::add(QStringLiteral("YPMDA"),
                        [](QWidget* parent) -> QWidget* { return new YpmdaScreen(parent); });
    ScreenRegistry::add(QStringLiteral("YMDA"),
                        [](QWidget* parent) -> QWidget* { return new YmdaScreen(parent); });
    ScreenRegistry::add(QStringLiteral("YN_PMDA"),
                        [](QWidget* parent) -> QWidget* { return open_yn_pmda(parent); });
    ScreenRegistry::add(QStringLiteral("YMDESIGN"),
                        [](QWidget* parent) -> QWidget* { return new YmdesignScreen(parent); });
    ScreenRegistry::add(QStringLiteral("YMDESIGN1"),
                        [](QWidget* parent) -> QWidget* { return new Ymdesign1Screen(parent); });
    ScreenRegistry::add(QStringLiteral("B_CODE"),
                        [](QWidget* parent) -> QWidget* { return new BCodeScreen(parent); });
}

}  // namespace kv
