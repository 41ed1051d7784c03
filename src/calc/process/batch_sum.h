#pragma once
// The day's batch records of a mixing unit summed per customer, site, specification and
// vehicle: the rows the user ticked are grouped by SCODE, HCODE, SNO and CNO; the volume and
// every material are the group's sums, every other column is the group's last row in time
// order (the later of two rows of equal time is the one further down the day file). Groups
// come ordered by the four keys. Pure.
#include <QString>
#include <array>
#include <vector>

namespace kv::process {

// G1-G3, S1, S2, C1-C3, W1, W2, AD1-AD10, in the summary's column order.
constexpr int kBatchMaterials = 20;
const std::array<const char*, kBatchMaterials>& batch_material_fields();

struct BatchRow {
    double CHK = 0;  // 1: taken
    QString DATE, SAHO, HYUN, MSX, TYPE, TIME, CNO, SCODE, HCODE;
    double SNO = 0;
    double M3 = 0;
    double SMS1 = 0, SMS2 = 0, SMG1 = 0, SMG2 = 0, SMG3 = 0;
    std::array<double, kBatchMaterials> qty{};
};

// One summary row; the keys are kept for ordering, not written as columns.
struct BatchSum {
    QString SCODE, HCODE, CNO;
    QString DATE, SAHO, HYUN, MSX, TYPE, TIME;
    double SNO = 0;
    double M3 = 0;
    double SMS1 = 0, SMS2 = 0, SMG1 = 0, SMG2 = 0, SMG3 = 0;
    std::array<double, kBatchMaterials> qty{};
    int batches = 0;
};

// `rows` in the order of the day file.
std::vector<BatchSum> sum_batches(const std::vector<BatchRow>& rows);

}  // namespace kv::process
