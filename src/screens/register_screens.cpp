#include "screens/aggregate/aggregate_screens.h"
#include "screens/fieldmix/nhjbhap.h"
#include "screens/mix/mix_screens.h"
#include "shell/screen_registry.h"

namespace kv {

void register_screens()
{
    register_aggregate_screens();
    register_mix_screens();
    register_fieldmix_screens();
}

}  // namespace kv
