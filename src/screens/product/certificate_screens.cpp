/*
 * Declares the certificate tables, then registers one screen for each name on the record and
 * certificate lists, its spec looked up by that name.
 */
#include "screens/product/certificate_screens.h"

#include "screens/product/certificate_specs.h"
#include "screens/product/certificate_tables.h"
#include "screens/product/record_specs.h"
#include "shell/screen_registry.h"

namespace kv {

void register_certificate_screens()
{
    declare_certificate_tables();
    // The factories capture the name by copy, as the loop's reference is gone once the loop ends.
    for (const QString& name : record_screen_names())
        ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* {
            return new BinderScreen(record_spec(name), parent);
        });
    for (const QString& name : certificate_screen_names())
        ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* {
            return new BinderScreen(certificate_spec(name), parent);
        });
}

}  // namespace kv
