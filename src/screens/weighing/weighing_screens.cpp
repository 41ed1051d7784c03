#include "screens/weighing/weighing_screens.h"

#include "screens/weighing/weighing_tables.h"

namespace kv {

void register_weighing_screens() { declare_weighing_tables(); }

}  // namespace kv
