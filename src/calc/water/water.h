#pragma once
// Water tests: the mixing-water test report, the water acceptance log, the ground-water
// strength record and the recovered-water sludge and solids log.
// Pure: a document's fields in, the fields to store, the report values and notes out, in the
// shape of the binder tests (the same Record and Outcome), so one screen family shows them.
//
// What a caller supplies: the current record (every field by upper-case name).
// What a caller does with the Outcome: writes `store` into the record (null: an empty
// result), hands `values` to the labels and the printed layout by name, shows `notes` and
// commits.
//
// Rules shared by the four:
//   - a division whose divisor is 0 gives an empty result, never a number; the note says so
//     when the reading it would have divided was typed;
//   - a mean is taken over the readings that were made;
//   - the water acceptance log leaves an item marked not tested out of its overall verdict.
#include "calc/binder/binder.h"

namespace kv::water {

using binder::Outcome;
using binder::Record;

// Verdict words of the water screens.
binder::Words water_words();   // "적  합", "부적합", six blanks
binder::Words report_words();  // "적      합", "부  적  합", six blanks (the mixing-water report)

// The not-tested markers of the water acceptance log.
inline constexpr double kNotTestedSolids = 9.9;
inline constexpr double kNotTestedChloride = 999;
inline constexpr double kNotTestedResidue = 9.9;

// --- mixing-water test report (SUTEST) ---
// P1 to P7, the strength means, the overall verdict T and the print dates. A strength
// ratio without its reference-water strength is empty and fails the water.
Outcome mixing_water(const Record& r);

// --- water acceptance log (UWAT) ---
// G1 to G4, the item verdicts P1 to P7, the overall verdict JP and the print date.
Outcome water_acceptance(const Record& r);

// --- ground-water strength record (WPT) ---
// A cube's strength from its load on the 50 mm face: load / 2500 to 2 decimals.
double cube_strength(double load_n);
// K1..K6 and KA1..KA6 stored; mean loads and strengths over the cubes tested; the making,
// 7-day and 28-day dates counted from the making date TDATE.
Outcome ground_water_strength(const Record& r);

// --- recovered-water sludge and solids log (SUSU) ---
// The concentration of one sample: dry / sludge × 100 − 0.2 to 2 decimals; none when the
// sludge-water mass is 0.
std::optional<double> sludge_concentration(double sludge_mass, double dry_mass);
Outcome recovered_water(const Record& r);

}  // namespace kv::water
