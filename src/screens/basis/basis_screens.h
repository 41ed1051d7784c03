#pragma once
// The mix-basis documents of the menu 배합근거: the optimum S/A trial (SATEST), the W/C
// basis (STTEST), the W/C formula (STIP), the mix cost (MWONGA) and the mix-basis sheet
// (CONMIX).
namespace kv {

// Declares their tables and registers the screens.
void register_basis_screens();

}  // namespace kv
