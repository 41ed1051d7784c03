/*
 * Hands the screen registry the factories of the surface-water log and the process-control log,
 * after declaring the tables those screens work on.
 */
#include "screens/process/process_screens.h"

#include "screens/process/gongjung.h"
#include "screens/process/process_tables.h"
#include "screens/process/pyo1.h"
#include "shell/screen_registry.h"

namespace kv {

void register_process_screens()
{
    declare_process_tables();
    ScreenRegistry::add(QStringLiteral("PYO1"),
                        [](QWidget* parent) -> QWidget* { return new BinderScreen(pyo1_spec(), parent); });
    register_gongjung_screen();
}

}  // namespace kv
