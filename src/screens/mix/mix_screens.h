#pragma once
// The screens of the mix design (table-and-correction method), made reachable by name.

namespace kv {

// Registers MDA, PMDA, NEW_PMDA, MDESIGN, MDA1, SUPERCHK and the mix lists
// mixbrow / mixbrow1 among the screens and prt_mdes / prt_mdes1
// among the print programmes.
void register_mix_screens();

}  // namespace kv
