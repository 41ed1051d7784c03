#include "screens/equipment/cunit_screen.h"

#include "screens/equipment/cunit_table.h"

namespace kv {

void register_cunit_screen() { declare_cunit_table(); }

}  // namespace kv
