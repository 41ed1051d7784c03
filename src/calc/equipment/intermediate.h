#pragma once
// Intermediate inspection of fresh concrete taken from a truck: the unit mass of a sample
// weighed in a container of known volume against the unit mass of the specified mix, and
// the concrete temperature measured twice, each against a lower and an upper limit.
//
// What a caller supplies: the current row (Y, YS container and sample masses as text
// numbers in kg, YVOL the container volume in L, EE the permitted error in % as a text
// number, ON/LOWON/HIGHON and ON2/LOWON2/HIGHON2 the temperatures and their limits), the
// specified-mix row of the row's mix number and code when there is one, and the verdict
// words.
// What a caller does with the Outcome: writes `store` (PANA, PANB) into the row, shows the
// report values (su, k, o, e, p1, WAT, p2) and keeps them for the printed layout, shows the
// notes and commits.
//
// Each step works with the rounded text of the step before it, as the certificate shows:
//   su = UTW, whole, 4 characters; k = YS - Y, 3 decimals in 6 characters;
//   o = (YS - Y) / YVOL x 1000, whole, 5 characters;
//   e = (o - su) / su x 100 of the texts read back, rounded to 3 decimals, then shown with
//       2 decimals in 5 characters; p1 passes while |e| as shown is at most EE.
// Without a specified mix (or with its unit mass 0) there is no reference: e and p1 stay
// blank with a note. A container volume of 0 is not divided by: o, e and p1 stay blank with
// a note. A temperature limit of 0 leaves its verdict blank (six blanks); a temperature at
// either limit passes.
#include <optional>

#include "calc/binder/binder.h"

namespace kv::equipment {

struct SpecifiedMix {
    double utw = 0;    // unit mass of the specified mix, kg/m³
    double water = 0;  // its two unit waters, kg/m³
    double water2 = 0;
};

binder::Outcome intermediate_inspection(const binder::Record& row, const std::optional<SpecifiedMix>& mix,
                                        const binder::Words& words);

// The notes of the rules above.
QString no_mix_note();
QString no_volume_note();

}  // namespace kv::equipment
