#include "screens/design/design_screens.h"

#include "framework/services.h"
#include "screens/design/nasa_data.h"
#include "screens/design/nasatest.h"
#include "screens/design/nasatest1.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"

namespace kv {

void open_nasa_print(QWidget*)
{
    if (!ScreenRegistry::has(kNasaPrintDialog)) {
        messages().info(QStringLiteral("인쇄 기능은 아직 준비되지 않았습니다."));
        return;
    }
    open_screen(kNasaPrintDialog, Window::Modal);
}

void register_design_screens()
{
    ScreenRegistry::add(QStringLiteral("NASATEST"),
                        [](QWidget* parent) -> QWidget* { return new NasatestScreen(parent); });
    ScreenRegistry::add(QStringLiteral("NASATEST1"),
                        [](QWidget* parent) -> QWidget* { return new Nasatest1Screen(parent); });
    ScreenRegistry::add(kDesignDataScreen,
                        [](QWidget* parent) -> QWidget* { return new NasaDataScreen(parent); });
    // Both screens' "인쇄" (the action bar's, and the second screen's own bar) open the report
    // set's page dialog.
    framework_services().인쇄_nasa = [](QWidget* screen) { open_nasa_print(screen); };
}

}  // namespace kv
