#include "screens/basis/basis_screens.h"

#include "screens/basis/basis_tables.h"
#include "screens/basis/conmix.h"
#include "screens/basis/mwonga.h"
#include "screens/basis/satest.h"
#include "screens/basis/stip.h"
#include "screens/basis/sttest.h"
#include "shell/screen_registry.h"

namespace kv {

void register_basis_screens()
{
    declare_basis_tables();
    ScreenRegistry::add(QStringLiteral("SATEST"),
                        [](QWidget* parent) -> QWidget* { return new SatestScreen(parent); });
    ScreenRegistry::add(QStringLiteral("STTEST"),
                        [](QWidget* parent) -> QWidget* { return new SttestScreen(parent); });
    ScreenRegistry::add(QStringLiteral("STIP"),
                        [](QWidget* parent) -> QWidget* { return new StipScreen(parent); });
    ScreenRegistry::add(QStringLiteral("MWONGA"),
                        [](QWidget* parent) -> QWidget* { return new MwongaScreen(parent); });
    ScreenRegistry::add(QStringLiteral("CONMIX"),
                        [](QWidget* parent) -> QWidget* { return new ConmixScreen(parent); });
}

}  // namespace kv
