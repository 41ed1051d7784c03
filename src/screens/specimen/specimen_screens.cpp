#include "screens/specimen/specimen_screens.h"

#include "screens/specimen/specimen_tables.h"

namespace kv {

void register_specimen_screens() { declare_specimen_tables(); }

}  // namespace kv
