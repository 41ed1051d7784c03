#pragma once
// The weighing window of one batch of a field mix: per material slot the specified and the
// field quantity per m³ as the texts the field-mix calculation stores, and the upper and
// lower limit within which the batch's weighed quantity must lie. Pure: the correction's
// result and the row's volume, tolerances and sludge share in, texts out.
#include <QString>
#include <array>

#include "calc/fieldmix/fieldmix.h"

namespace kv {

// Width and decimals of a slot's texts: gravels and sands 4, binders 3, waters 5 (whole
// kg); admixtures 4 with two decimals (fewer when the whole part needs the room).
struct SlotFormat {
    int width = 4;
    int decimals = 0;
};
SlotFormat slot_format(int slot);
// A number right-aligned in the slot's width; a value whose whole part does not fit is
// shown in as many characters as it needs rather than as asterisks.
QString slot_text(int slot, double v);

struct AdmixturePrintSlot {
    QString AD_CHK;  // the admixture's number 1 ... 10 as text, empty when unused
    QString P_SI, P_HJ;
    double P_AR = 0;
};

struct WeighingWindow {
    std::array<QString, slot::count> SI, HJ;        // specified and field per m³, as stored
    std::array<QString, slot::count> upper, lower;  // limits of the batch, shown only
    std::array<double, slot::count> field{};        // the number each field text reads
    std::array<AdmixturePrintSlot, 4> print;        // the first four admixtures in use
};

// `st` the correction of the row, `AR` its tolerances % per slot, `M3` the batch volume,
// `SLUG` the sludge solids % (W1 of the field mix is the correction's W1 plus SLUG % of it).
// Binders are taken as specified; admixture n as specified × its dilution factor. The limits
// are F × M3 × (1 ± AR / 100) of the rounded field text F.
WeighingWindow weighing_window(const FieldMixState& st, const std::array<double, slot::count>& AR, double M3,
                               double SLUG);

}  // namespace kv
