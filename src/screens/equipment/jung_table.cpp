/*
 * Defines the static-load record once and declares it twice, for the documents database and for
 * the program folder, so one screen class can work on either by the same field names.
 */
#include "screens/equipment/jung_table.h"

#include "calc/equipment/static_load.h"
#include "screens/aggregate/family_tables.h"

namespace kv {

using namespace aggregate_family;

TableDef jung_table()
{
    QList<FieldDef> f = {C("DOCUNO", 10), D("TDATE"),   C("M_CODE", 4),
                         C("MAN", 20),    C("NAP", 40), N("USE_CHK", 1)};
    // Thirteen fields per scale: six set loads, six measured loads, one tolerance. A load of width
    // 10 with 3 decimals reaches 999999.999.
    for (const equipment::Scale& s : equipment::all_scales()) {
        for (int i = 1; i <= equipment::kLoadSteps; ++i) f << N(s.set_load(i), 10, 3);
        for (int i = 1; i <= equipment::kLoadSteps; ++i) f << N(s.measured_load(i), 10, 3);
        f << N(s.tolerance(), 6, 2);
    }
    return {"JUNG", f};
}

void declare_jung_tables()
{
    merge(Store::KDBF, jung_table());
    Schemas::instance().add_free({QStringLiteral("KDBF\\jung"), jung_table(), {}});
    // The program folder's own people list, which the older pages look testers up in.
    Schemas::instance().add_free({QStringLiteral("SDBF\\MAN"), {"MAN", {C("CODE", 4), C("NAME", 20)}}, {}});
}

}  // namespace kv
