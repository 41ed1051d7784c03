#pragma once
// The one place the program learns its screens: every screen and every table of the screens
// layer is registered here. The program's main calls it before the start-up; the developers'
// tools and the tests that open the application's screens call the same function.

namespace kv {

void register_screens();

}  // namespace kv
