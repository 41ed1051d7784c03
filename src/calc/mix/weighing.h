#pragma once
// The weighing window of one specification's batch: per material the specified quantity
// per m³, the field quantity per m³ after the field-mix correction, and the upper and
// lower limits within which the weighed quantity of the batch must lie.
#include <QMap>
#include <QString>
#include <array>

namespace kv {

// What the field-mix correction is given for the specification and what it gives back.
struct FieldMixRequest {
    QString msx;
    double code = 0;
    double hon = 0;  // 1 surface-dry, 2 wet
    // cross-grading ratios G1S1, G2S1, G1S2, G2S2, G3S1, G3S2, S1G1, S2G1, S1G2, S2G2, S1G3, S2G3
    std::array<double, 12> ratios{};
    std::array<double, 2> ps{};           // surface water % of sands 1, 2
    std::array<double, 3> pg{};           // of gravels 1..3
    double wwc = 0, ssa = 0;              // W/C and S/A of the specification
    double boad = 0;                      // admixture dilution water
    std::array<double, 3> mult{1, 1, 1};  // dilution factors of admixtures 1 to 3
};
struct FieldMixQuantities {
    std::array<double, 3> wg{};   // gravels G1..G3 per m³
    std::array<double, 2> ws{};   // sands S1, S2
    std::array<double, 2> aaw{};  // waters W1, W2
};

// The specification as read from its row, and the batch.
struct WeighingInput {
    QString gmax;
    double hcgd = 0, slmp = 0;
    std::array<double, 3> gravel{};  // G25, G40, G19
    std::array<double, 2> sand{};    // SAND, SAND2
    std::array<double, 2> cement{};  // CEMENT, CEMENT2
    std::array<double, 2> water{};   // WATER, WATER2
    std::array<double, 3> adm{};     // ADM, ADM1, ADM2 as specified (undiluted)
    std::array<double, 3> mult{};    // their dilution factors (already 0 → 1)
    double volume = 0;               // batch volume, m³
};

// The admixture dilution water ADM × (MMULT − 1) + …
double dilution_water(const WeighingInput& in);

// Label texts of the display by label name (sig1, hyg1, sag1, hag1, …, gugyk).
QMap<QString, QString> weighing_labels(const WeighingInput& in, const FieldMixQuantities& field);

}  // namespace kv
