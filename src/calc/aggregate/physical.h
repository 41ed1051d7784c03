#pragma once
// Physical tests of aggregates: density and absorption (wire basket for coarse aggregate,
// flask for sand), soundness (five coarse or seven sand fractions), the unit mass and voids,
// the solid volume of the particle shape (coarse, and crushed sand) and the surface water of
// coarse aggregate; each recompute and each back-fill of a typed result.
// Pure: a document's fields (and the water-density rows) in, the fields to store, the report
// values and notes out. Nothing here reads a table or a global.
//
// What a caller supplies: the current record as a Record (every field by upper-case name; a
// text reading counts as the number at its start, blank as 0) and the rows of GUNI_MIL in
// stored order.
// What a caller does with the Outcome: writes `store` into the record (null: an empty
// result), hands `values` to the screen and the layout by name, shows `notes`, commits.
//
// Rules shared by every test here:
//   - a division whose divisor is 0 (a fresh document, a missing reading) gives an empty
//     result and a note, never a number; a second portion with no readings at all is simply
//     a one-portion test (its results empty, no note);
//   - a difference needs two portions: with one it is empty;
//   - a verdict without its value or its limit is blank, never a pass;
//   - a mean is portion 1's value when portion 2 has none, else the average of the two.
#include <QList>
#include <QString>
#include <optional>

#include "calc/binder/binder.h"

namespace kv::aggregate {

using Record = binder::Record;
using Outcome = binder::Outcome;

// --- water density by temperature (GUNI_MIL) ---
struct WaterRow {
    double ondo = 0;     // °C
    double unit_wt = 0;  // g/cm³ (kg/L)
};
using WaterTable = QList<WaterRow>;
// The density of air-free water at `t` °C, g/cm³, by the recommended formula of Tanaka et al.
// (2001), to 4 decimals.
double water_density_formula(double t);
// The rows an installation starts with: 4 to 31 °C by whole degrees.
WaterTable water_table_rows();
// The band lookup: the row whose ONDO ≤ t < the next row's ONDO; none past the last row.
std::optional<double> water_density(const WaterTable& rows, double t);

// --- density and absorption (AGG40 wire basket, SAND flask) ---
enum class DensityMethod { Basket, Flask };
Outcome density(const Record& r, const WaterTable& rows, DensityMethod m);
// A result typed into its box (BIJUNG1/2 SSD density, HUBSU1/2 absorption): the one mass
// that gives it, of that portion only.
Record density_backfill(const Record& r, DensityMethod m, const QString& field, double typed);

// --- soundness (ANJUNG coarse, five fractions A7..A11; ANJUNG2 sand, seven A7..A13) ---
enum class SoundnessKind { Coarse, Sand };
Outcome soundness(const Record& r, SoundnessKind k);
// A result typed into its box: "합계1" total mass, "B<n>" a fraction's share, "E<n>" a
// fraction's loss, "F14" the total loss, "SON" the rock-test loss (n the field number 7..).
// Only the masses that depend on the typed box are rewritten.
Record soundness_backfill(const Record& r, SoundnessKind k, const QString& box, double typed);

// --- surface water of coarse aggregate (GULPYO) ---
Outcome surface_water(const Record& r);
// "G1" a typed absorption rewrites the dried SSD sample GCSW1; "G4" a typed surface water the
// dried aggregate GCSW2 (with the absorption as it stands).
Record surface_water_backfill(const Record& r, const QString& box, double typed, double absorption);

// --- container calibration tests: unit mass and voids (GUNIT), particle-shape solid volume
// (IPTEST), crushed-sand solid volume (BUSUNIP) ---
Outcome unit_mass(const Record& r, const WaterTable& rows);
// A typed SSD unit mass GUNIT1/GUNIT2: the container-with-aggregate mass of that portion.
Record unit_mass_backfill(const Record& r, const WaterTable& rows, const QString& field, double typed);
Outcome shape_solid_volume(const Record& r, const WaterTable& rows);
Outcome crushed_sand_shape(const Record& r, const WaterTable& rows);

}  // namespace kv::aggregate
