/*
 * Turns one specification's batch into the texts of the weighing display. The field-mix correction
 * has to run first, as its quantities are an argument here; one lambda then writes the four labels
 * of a material. Cement and admixtures bypass the correction: their field quantity comes from the
 * specification itself.
 */
#include "calc/mix/weighing.h"

#include "base/numtext.h"

namespace kv {

double dilution_water(const WeighingInput& in)
{
    double w = 0;
    // The part of a factor above 1 is water: 2 kg at a factor of 3 brings 4 kg. A factor of 0
    // would subtract the admixture's own mass, so 0 must have become 1 beforehand.
    for (int i = 0; i < 3; ++i) w += in.adm[i] * (in.mult[i] - 1);
    return w;
}

QMap<QString, QString> weighing_labels(const WeighingInput& in, const FieldMixQuantities& field)
{
    QMap<QString, QString> l;
    // One material: specified, field, and the batch window field × volume × factor.
    auto put = [&](const QString& suffix, double specified, double fld, double up, double down,
                   int decimals) {
        l["si" + suffix] = num_to_text(specified, 4, decimals);
        l["hy" + suffix] = num_to_text(fld, 4, decimals);
        l["sa" + suffix] = num_to_text(fld * in.volume * up, 4, decimals);
        l["ha" + suffix] = num_to_text(fld * in.volume * down, 4, decimals);
    };
    for (int i = 0; i < 3; ++i) put("g" + QString::number(i + 1), in.gravel[i], field.wg[i], 1.03, 0.97, 0);
    for (int i = 0; i < 2; ++i) put("s" + QString::number(i + 1), in.sand[i], field.ws[i], 1.03, 0.97, 0);
    for (int i = 0; i < 2; ++i) put("c" + QString::number(i + 1), in.cement[i], in.cement[i], 1.01, 0.99, 0);
    put("w1", in.water[0], field.aaw[0], 1.01, 0.99, 0);
    put("w2", in.water[1], field.aaw[1], 1.01, 0.97, 0);
    for (int i = 0; i < 3; ++i)
        put("a" + QString::number(i + 1), in.adm[i], in.adm[i] * in.mult[i], 1.03, 0.97, 2);
    l["gugyk"] = in.gmax + "-" + num_to_text(in.hcgd, 3, 0) + "-" + num_to_text(in.slmp, 2, 0);
    return l;
}

}  // namespace kv
