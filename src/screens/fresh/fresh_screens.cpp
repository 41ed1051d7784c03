#include "screens/fresh/fresh_screens.h"

#include "screens/fresh/fresh_tables.h"

namespace kv {

void register_fresh_screens() { declare_fresh_tables(); }

}  // namespace kv
