#pragma once

namespace kv {

// Declares the tables of the dynamic-load and the material weighing reports and registers
// their screens.
void register_weighing_screens();

}  // namespace kv
