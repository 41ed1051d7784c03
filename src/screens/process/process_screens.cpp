#include "screens/process/process_screens.h"

#include "screens/process/process_tables.h"

namespace kv {

void register_process_screens() { declare_process_tables(); }

}  // namespace kv
