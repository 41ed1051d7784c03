#pragma once
// The screens of the trial-batch design (menu 배합설계1, bars 1 to 5) and the tables they
// need beside the mix-design tables: the chart tables GWC1..GWC3 of the design-basis report,
// the working table t_mdesign of the transfer and the material-code mapping JEPUM.
#include "table/table.h"

namespace kv {

// JEPUM: one row of texts; per slot G1..G4, S1..S3, C1..C3, W1, W2, A1..A10 the head-office
// material's code, name and main specification, per admixture slot its type code and name,
// and the plant's organisation code and name.
TableDef jepum_table();

void register_trial_screens();

}  // namespace kv
