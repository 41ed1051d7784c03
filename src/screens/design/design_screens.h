#pragma once
// The screens of the design process on a trial-batch basis: the first and the second
// design-process screen (배합근거 › "설 계 과 정", "설 계 과 정2") and the design-data entry
// screen they open; the report set's page dialog is reached by its registered name.
namespace kv {

void register_design_screens();

}  // namespace kv
