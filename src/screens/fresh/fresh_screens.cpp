#include "screens/fresh/fresh_screens.h"

#include "screens/fresh/fresh_specs.h"
#include "screens/fresh/fresh_tables.h"
#include "screens/fresh/wsachk.h"
#include "shell/screen_registry.h"

namespace kv {

void register_fresh_screens()
{
    declare_fresh_tables();
    for (const QString& name : fresh_screen_names())
        ScreenRegistry::add(
            name, [name](QWidget* parent) -> QWidget* { return new BinderScreen(fresh_spec(name), parent); });
    ScreenRegistry::add(QStringLiteral("WSACHK"),
                        [](QWidget* parent) -> QWidget* { return new BinderScreen(wsachk_spec(), parent); });
}

}  // namespace kv
