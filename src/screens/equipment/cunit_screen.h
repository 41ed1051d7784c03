#pragma once
// The intermediate-inspection certificate screen CUNIT.

namespace kv {

void register_cunit_screen();

}  // namespace kv
