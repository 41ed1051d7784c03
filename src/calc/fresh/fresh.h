#pragma once
// Fresh-concrete tests and the analysis of weighed batches: mixing performance of the plant
// mixer, truck-mixer slumps, bleeding, the washing test (with its reverse entry from typed
// weighing errors), the chart data of the sand surface-water calibration, and the unit
// water and S/A of a weighed batch against its specified mix with the period statistics of
// the 28-day strengths. Pure: a document's fields in, the fields to store, the report values
// and the notes out. Nothing here reads a table or a global.
//
// What a caller supplies: the current record as a Record (every field by upper-case name; a
// text reading counts as the number at its start, blank as 0) and, where a test compares with
// the specified mix, that mix as read from its specification row.
// What a caller does with the Outcome: writes `store` into the record (null: an empty
// result, which a numeric field keeps empty; the values show it blank), hands `values` to the screen labels
// and the printed layout by name, shows `notes` and commits.
//
// Results are held as fixed-width texts rounded half away from zero, and each later step
// reads the text back, so it works with the rounded value of the step before; a value too
// wide for its text keeps fewer decimals.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "calc/binder/binder.h"

namespace kv::fresh {

using binder::Outcome;
using binder::Record;

// --- mixing performance (MISUNG) ---
// Per sample (1 first, 2 last): container volume V, air A %, concrete mass C, mass B retained
// on 5 mm, with the coarse-aggregate density S: air volume A3/A4, aggregate volume J1/J2,
// mortar mass E11/E12 and volume K1/K2, mortar unit mass L1/L2, coarse-aggregate content
// O1/O2; the differences P1 (mortar, at most 0.8 %) and P2 (coarse aggregate, at most 5.0 %)
// and, with a standard time STT set, the mixing time T within STT ± ST1.
// A difference that lacks a sample's value is empty and not judged: the verdict P is then
// empty unless another item already failed.
Outcome mixing_performance(const Record& r);

// --- truck mixer (MTRUCK) ---
// OCH = |S1 - S2| (4 characters), PAN "합      격" up to 30 mm, "불  합  격" beyond; a row
// without both slumps (a slump never typed; a typed 0 is a reading) has no difference and no
// verdict.
// Values O1 and Z.
QString truck_pass();
QString truck_fail();
Outcome truck_mixer(const Record& r);

// --- bleeding (BLTEST) ---
// v1 = sum of the readings O1-O16, L3 = L1 - L2 (ll3 "%5.2f"), L7 = v1 / L4 (ll7, empty and
// L7 0 when L4 is 0).
Outcome bleeding(const Record& r);

// --- sand surface-water calibration (PYOCHK) ---
// The chart data: the steps " 3", " 6", " 9", "12" and the masses SS1-SS4 seven characters
// wide with two decimals (seven blanks for a mass not weighed, which is no point), each cell
// after a tab, each line ended by CR LF.
QString surface_water_chart(const Record& r);

// --- washing test (WASH) ---
// The specified mix of the document's specification row, as the report texts hold it.
struct WashMix {
    double C = 0, S = 0, G = 0, W = 0;  // cement, sand, coarse aggregate, water per m³
    double unit = 0;                    // their sum: the specified unit mass
    double SA = 0;                      // specified S/A, %
    double AD = 0;                      // admixtures ADM ... ADM9
    double UTW = 0;                     // the row's stored unit mass (the reverse entry's)
};
// From the MDESIGN row's fields by name (CEMENT..., SAND..., G19, G25, G40, G13, WATER,
// WATER2, SA, ADM, ADM1-ADM9, UTW).
WashMix wash_mix(const Record& mdesign_row);
// The report texts C1, S1, G1, W1, UUTW, SSA, AAD of a mix (none: blank texts).
void wash_mix_values(const std::optional<WashMix>& mix, QHash<QString, QString>& values);

// The full recompute: M5, M7, M8, M11, M14-M16, MC, MS, MG, MW, MWC, MSA and, against the
// mix, the weighing errors OC, OS, OG, OW ("%5.2f", fewer decimals where wider) and OD.
// Divisions follow the test's own zero rules (a zero divisor gives 0); a density of exactly
// 1, whose factor ρ / (ρ - 1) has no value, leaves what depends on it empty with a note.
// Without a mix the errors stay empty and a note says so.
Outcome washing(const Record& r, const std::optional<WashMix>& mix);
// The reverse entry: the raw masses M4, M6, M12, M13 (and the typed errors, the derived
// masses) that give the errors `errors` (OC, OS, OG, OW) with the record's M1, M2, M3, M9,
// M10. Empty when a divisor is 0 (nothing to work back from).
Record washing_back(const Record& r, const WashMix& mix, const std::array<double, 4>& errors);

// --- unit water and S/A of a weighed batch (WSACHK) ---
// The analysed slots of the material grid: G1-G4, S1, S2, W1, W2, AD1-AD4, with the number
// of the PA / AR field of each (1-6, 10-15) and its column caption.
struct GridSlot {
    int spec;  // index into BatchSpec::per_m3 (0-based slot of the 17)
    int field;
    const char* caption;
};
const std::array<GridSlot, 12>& grid_slots();

struct BatchSpec {
    std::array<double, 17> per_m3{};  // G1-G4, S1, S2, C1-C3, W1, W2, AD1-AD6 per m³
    double WC = 0, SA = 0;            // specified W/C and S/A, %
    std::array<double, 4> gravel_density{};
    std::array<double, 2> sand_density{};
};
// The batch against its spec: values 시방N, 계량N, 실재N, 오차N, 차율N (N the field number of
// the slot), WC_SPEC, WC_ACT, WC_DIFF, SA_SPEC, SA_ACT; stores PA*, WC1, SA1, WC2, SA2 and
// XAVE. A percentage whose specified quantity is 0, a W/C without specified binders and an
// S/A without volumes are left empty with a note; dilution water is counted for a multiplier
// above 1 only, the same for every admixture.
Outcome batch_analysis(const Record& r, const std::optional<BatchSpec>& spec);
// XAVE: the three strengths' sum over 3, one decimal.
double strength_mean(const Record& r);

struct PeriodRow {
    double wc1 = 0;   // actual W/C, %
    double xave = 0;  // mean 28-day strength, MPa
};
struct PeriodStats {
    int count = 0;
    std::optional<double> avr, st_dev, cv, hal1, hal2;
    QString chart;  // the chart data: C/W, then the strengths
    QStringList notes;
};
// Mean and standard deviation (divisor n) of the strengths, the coefficient of variation,
// the premium coefficients 0.85 / (1 - 3V/100) and 1 / (1 - 1.732V/100) (HAL1 the larger).
PeriodStats period_analysis(const QList<PeriodRow>& rows);

}  // namespace kv::fresh
