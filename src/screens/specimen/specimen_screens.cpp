/*
 * Declares the specimen tables first, then registers the two screens that work on them.
 */
#include "screens/specimen/specimen_screens.h"

#include "screens/specimen/gcre.h"
#include "screens/specimen/gcre2.h"
#include "screens/specimen/specimen_tables.h"

namespace kv {

void register_specimen_screens()
{
    declare_specimen_tables();
    register_gcre_screen();
    register_gcre2_screen();
}

}  // namespace kv
