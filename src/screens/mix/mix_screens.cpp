#include "screens/mix/mix_screens.h"

#include "screens/mix/mda.h"
#include "screens/mix/mda1.h"
#include "screens/mix/mdesign.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/new_pmda.h"
#include "screens/mix/per_number_dialogs.h"
#include "screens/mix/pmda.h"
#include "screens/mix/print_sibang.h"
#include "screens/mix/superchk.h"
#include "shell/print/print_output.h"
#include "shell/screen_registry.h"

namespace kv {

void register_mix_screens()
{
    ScreenRegistry::add(QStringLiteral("MDA"),
                        [](QWidget* parent) -> QWidget* { return new MdaScreen(parent); });
    ScreenRegistry::add(QStringLiteral("PMDA"),
                        [](QWidget* parent) -> QWidget* { return new PmdaScreen(parent); });
    ScreenRegistry::add(QStringLiteral("NEW_PMDA"),
                        [](QWidget* parent) -> QWidget* { return open_new_pmda(parent); });
    ScreenRegistry::add(QStringLiteral("MDESIGN"),
                        [](QWidget* parent) -> QWidget* { return new MdesignScreen(parent); });
    // Opened by no menu item: the one-screen variant and the weighing window.
    ScreenRegistry::add(QStringLiteral("MDA1"),
                        [](QWidget* parent) -> QWidget* { return new Mda1Screen(parent); });
    ScreenRegistry::add(QStringLiteral("SUPERCHK"),
                        [](QWidget* parent) -> QWidget* { return new SuperchkScreen(parent); });
    // The mix lists: the lookups of the product documents open the browse of a number when
    // the typed code is not under it; both run modally and show their own window.
    ScreenRegistry::add(QStringLiteral("mixbrow"), [](QWidget* parent) -> QWidget* {
        mixbrow(parent);
        return nullptr;
    });
    ScreenRegistry::add(QStringLiteral("mixbrow1"), [](QWidget* parent) -> QWidget* {
        mixbrow1(parent);
        return nullptr;
    });
    register_per_number_dialogs();
    set_print_program(QStringLiteral("prt_mdes"),
                      [](int mode, const PrintRequest& req) { prt_mdes(mode, req); });
    set_print_program(QStringLiteral("prt_mdes1"),
                      [](int mode, const PrintRequest& req) { prt_mdes1(mode, req); });
}

}  // namespace kv
