/*
 * Declares the field-mix tables and then the weighing tables before registering the two report
 * screens, so their schemas exist by then.
 */
#include "screens/weighing/weighing_screens.h"

#include "screens/weighing/dong.h"
#include "screens/weighing/wcon.h"
#include "screens/weighing/weighing_tables.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/schemas.h"

namespace kv {

void register_weighing_screens()
{
    declare_fieldmix_tables(Schemas::instance());
    declare_weighing_tables();
    register_dong_screen();
    register_wcon_screen();
}

}  // namespace kv
