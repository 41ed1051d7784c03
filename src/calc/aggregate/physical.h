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
#include <functional>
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

// --- abrasion loss (LOS): nine fractions, grading classes "A" to "G" ---
struct AbrasionStandard {
    double mass = 0;       // g
    double tolerance = 0;  // ± g
};
// The standard mass and tolerance of fraction 1..9 under class `cls`; none when the class
// does not use the fraction or is no class letter.
std::optional<AbrasionStandard> abrasion_standard(QChar cls, int fraction);
// A uniform number in [0, 1); the screen passes a real random source, tests a fixed one.
using Uniform = std::function<double()>;
// Which before-test masses the class fill wrote: GS_FILL holds one character per fraction,
// '1' filled, anything else weighed.
bool abrasion_filled(const Record& r, int fraction);
QString abrasion_mark_typed(const Record& r, int fraction);
// The class fill, run only by its own control for fraction k: the standard and tolerance of k
// and the cleared fractions, and a drawn before-test mass for every fraction that holds a
// standard mass and no weighed mass. A weighed mass is never drawn over nor cleared.
Record abrasion_fill(const Record& r, int fraction, const Uniform& uniform);
Outcome abrasion(const Record& r);
// A typed loss LOS1: the retained mass GCSW1 that gives it.
Record abrasion_backfill(const Record& r, double typed);

// --- soft-particle content (YUNSUK): five fractions N40..N4, soft masses W40..W4 ---
Outcome soft_particles(const Record& r);
// A rate typed into the rate box of fraction k (1..5): that fraction's soft mass.
Record soft_rate_backfill(const Record& r, int fraction, double typed);
// The contributions spread so that they add up to `typed`; none when they add up to 0.
std::optional<QList<double>> soft_spread(const QList<double>& contributions, double typed);
// A typed content YUNSUK: the soft masses of the fractions that keep their own rate.
Record soft_content_backfill(const Record& r, double typed);

// --- 5 mm sieve residue (JNO4): readings 1, 2 retained; columns 3..5 passing ---
Outcome sieve5(const Record& r);
// A percentage typed into the box of reading or column k (1..5): its GCSW<k>.
Record sieve5_backfill(const Record& r, int k, double typed);

// --- clay lumps (JUMTO) and 0.08 mm passing (NO200), two portions each ---
Outcome clay_lumps(const Record& r);
Record clay_lumps_backfill(const Record& r, int portion, double typed);
Outcome passing_008(const Record& r);
Record passing_008_backfill(const Record& r, int portion, double typed);

// --- harmful substances (YUHAE) ---
Outcome harmful(const Record& r);
// The masses and limits taken over from a clay-lump and a 0.08 mm document (either may be
// empty: its column is left as it stands).
Record harmful_load(const Record& clay, const Record& passing);
// A content typed into TEXT1 (k = 1) or TEXT2 (k = 2): that column's mass after the test.
Record harmful_backfill(const Record& r, int column, double typed);

// --- chloride content of sand (YUM) ---
Outcome chloride(const Record& r);

// --- aggregate correction factor (GULGAE) ---
Outcome correction_factor(const Record& r);
// The quantities A1..A19 and the serial SNO of a chosen mix row.
Record correction_mix_quantities(const Record& mix_row);

// --- sand surface-water log (PYO): eight flask readings in four pairs ---
Outcome surface_log(const Record& r);
// Mean X and error R typed for pair j (1..4): the C readings that give them.
Record surface_log_backfill(const Record& r, int pair, double x, double range);

}  // namespace kv::aggregate
