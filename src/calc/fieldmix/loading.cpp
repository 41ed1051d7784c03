/*
 * Prepares the aggregate inputs of a correction: it finds the first log row of a document number,
 * overlays logged moistures and grading ratios on the current inputs, and splits a grading total
 * among the materials the mix uses. The split reads the total from the first material in use, so
 * the totals must be in place before it runs.
 */
#include "base/numtext.h"
#include "calc/fieldmix/fieldmix.h"

namespace kv {

int first_log_row(const QStringList& docunos, const QString& ddocuno)
{
    for (int i = 0; i < docunos.size(); ++i)
        if (text_exact(docunos[i], ddocuno)) return i;
    return -1;
}

AggregateInputs surface_water_from_log(const SurfaceLogRow& row, int minutes, const AggregateInputs& current)
{
    // Minute 720 itself still counts as morning; 721 is the first afternoon minute.
    const int o = minutes <= 720 ? 0 : 1;  // odd log columns morning, even afternoon
    AggregateInputs a = current;
    // The log covers two sands: the third gets moisture 0, while its ratios keep their current
    // values.
    a.PS = {row.P[0 + o], row.P[2 + o], 0};
    // The log holds one total per material; the automatic split divides it among the partners.
    for (int j = 0; j < 4; ++j) {
        a.GS[j][0] = row.JP[0 + o];
        a.GS[j][1] = row.JP[2 + o];
        a.SG[0][j] = a.SG[1][j] = row.JP[4 + 2 * j + o];
        a.PG[j] = row.GP[2 * j + o];
    }
    return a;
}

AggregateInputs 입도율자동분배(const Slots& O, AggregateInputs r)
{
    double s = 0;
    int first_sand = -1;
    for (int k = 0; k < 3; ++k) {
        s += O[slot::S1 + k];
        if (first_sand < 0 && O[slot::S1 + k] > 0) first_sand = k;
    }
    if (s > 0 && first_sand >= 0) {
        std::array<double, 3> share;
        for (int k = 0; k < 3; ++k) share[k] = O[slot::S1 + k] / s;
        for (int j = 0; j < 4; ++j) {
            // Read before the inner loop overwrites this very cell. With sands of 300 and 100, a
            // total of 8 becomes 6 and 2.
            const double t = r.SG[first_sand][j];
            for (int k = 0; k < 3; ++k) r.SG[k][j] = t * share[k];
        }
    }
    double g = 0;
    int first_gravel = -1;
    for (int j = 0; j < 4; ++j) {
        g += O[slot::G1 + j];
        if (first_gravel < 0 && O[slot::G1 + j] > 0) first_gravel = j;
    }
    if (g > 0 && first_gravel >= 0) {
        std::array<double, 4> share;
        for (int j = 0; j < 4; ++j) share[j] = O[slot::G1 + j] / g;
        for (int k = 0; k < 3; ++k) {
            const double t = r.GS[first_gravel][k];
            for (int j = 0; j < 4; ++j) r.GS[j][k] = t * share[j];
        }
    }
    return r;
}

}  // namespace kv
