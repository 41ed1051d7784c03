#pragma once
// The W/C basis trial: six trial mixes at six W/C steps. From the base S/A, unit water and
// slump of the optimum S/A trial each step's S/A and unit water are adjusted by the typed
// rules, then the mix per m³ is worked out by absolute volume and scaled to the batch volume.
// Pure: the document's values in, the result texts out; nothing here reads a table.
//
// What a caller supplies: the trial's values (a value never typed is missing) and the
// optimum S/A trial's `wc0` (the W/C of its batch No. 1) when that document exists.
// What the caller does with the result: shows and prints the texts of each step (blank
// where a step was not computed) and shows `notes`. It stores nothing of them.
//
// Every result is a right-aligned text of a given width and decimals (fewer decimals when
// the whole part needs the room); later steps read the value the text shows.
//   base W/C   wc0 when one of the steps equals it, else the W/C of step 3
//   SA_i       sa + (W/C_i − base) / 5 × wwcsa                          (4.1)
//   ΔW_i       W/C_i ≥ GWC: GWA1 × (SA_i − sa) / GSA1; else GWA2 × (sa − SA_i) / GSA2
//   W_i        wa + ΔW_i (3.0); batch water W_i × mmi / 1000            (5.3)
//   C_i        W_i / W/C_i × 100 (3.0); batch cement W_i / W/C_i × mmi / 10, unrounded C (5.3)
//   V_i        su − (C_i / cbij + W_i), litres
//   S_i        V_i × SA_i / 100 × sbij (4.0); corrected × (1 + spy / 100) (4.0);
//              batch S_i × mmi / 1000 (6.3)
//   G_i        V_i × (1 − SA_i / 100) × gbij (4.0); corrected × (1 + gpy / 100) (4.0);
//              batch G_i × mmi / 1000 (6.3)
//   AD_i       C_i × hon / 100 (5.2); batch C_i × hon / 100 × mmi, grams (6.3)
// A step without its W/C is an unused step: blank, without a note. A divisor of 0 (a step's
// W/C, the cement density, GSA1 or GSA2) or a value a step needs and does not have leaves
// what depends on it blank, with a note naming it.
#include <QString>
#include <QStringList>
#include <array>

#include "calc/basis/basis_num.h"

namespace kv::basis {

struct WcStepsInput {
    Num su, mmi;                      // specified-mix and batch volumes, litres
    std::array<Num, 6> wc{};          // W/C of steps 1 to 6, %
    Num sa, wa;                       // base S/A % and unit water kg/m³ (of the optimum trial)
    Num wc0;                          // W/C of the optimum trial's batch No. 1
    Num wwcsa;                        // change of S/A in % for each 5 % of W/C
    Num gwc, gsa1, gwa1, gsa2, gwa2;  // the water rule
    Num cbij, sbij, gbij;             // densities
    Num hon;                          // admixture dosage, % of the cement
    Num spy, gpy;                     // surface water of sand and gravel, %
};

struct WcStep {
    QString SA, WA, CE;               // S/A, unit water, cement
    QString S, G;                     // sand and gravel per m³, uncorrected (as the screen shows them)
    QString SD, GR;                   // sand and gravel corrected for surface water
    QString AD;                       // admixture per m³
    QString MWA, MCE, MSD, MGR, MAD;  // batch water, cement, sand, gravel (kg), admixture (g)
};

struct WcSteps {
    Num base_wc;
    std::array<WcStep, 6> step;
    QStringList notes;
};

WcSteps wc_steps(const WcStepsInput& in);

}  // namespace kv::basis
