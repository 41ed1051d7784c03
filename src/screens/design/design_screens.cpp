#include "screens/design/design_screens.h"

#include "screens/design/nasa_data.h"
#include "screens/design/nasatest.h"
#include "screens/design/nasatest1.h"
#include "screens/design/ynasatest.h"
#include "shell/screen_registry.h"

namespace kv {

void register_design_screens()
{
    ScreenRegistry::add(QStringLiteral("NASATEST"),
                        [](QWidget* parent) -> QWidget* { return new NasatestScreen(parent); });
    ScreenRegistry::add(QStringLiteral("NASATEST1"),
                        [](QWidget* parent) -> QWidget* { return new Nasatest1Screen(parent); });
    ScreenRegistry::add(QStringLiteral("YNASATEST"),
                        [](QWidget* parent) -> QWidget* { return new YnasatestScreen(parent); });
    ScreenRegistry::add(kDesignDataScreen,
                        [](QWidget* parent) -> QWidget* { return new NasaDataScreen(parent); });
}

}  // namespace kv
