#pragma once

namespace kv {

// Declares the tables of the sand screens and registers GRADE5, NEWGR5 and GTP under the
// names the menu and the toolbar open them by.
void register_sand_screens();

}  // namespace kv
