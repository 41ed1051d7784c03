#include "screens/aggregate/sand_screens.h"

#include "screens/aggregate/blend_tables.h"
#include "screens/aggregate/grade5.h"
#include "screens/aggregate/gtp.h"
#include "screens/aggregate/newgr5.h"
#include "screens/aggregate/sand_tables.h"
#include "shell/screen_registry.h"

namespace kv {

void register_sand_screens()
{
    declare_sand_tables();
    declare_blend_tables();
    ScreenRegistry::add(QStringLiteral("GRADE5"),
                        [](QWidget* parent) -> QWidget* { return new Grade5Screen(parent); });
    ScreenRegistry::add(QStringLiteral("NEWGR5"),
                        [](QWidget* parent) -> QWidget* { return new Newgr5Screen(parent); });
    ScreenRegistry::add(QStringLiteral("GTP"),
                        [](QWidget* parent) -> QWidget* { return new GtpScreen(parent); });
}

}  // namespace kv
