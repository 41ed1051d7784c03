/*
 * Registers the document print engine and the CHOGI screen by name; a repeated call replaces the
 * first with its equal and skips the second.
 */
#include "shell/print/print_services.h"

#include "shell/print/chogi_screen.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"

namespace kv {

void register_print_services()
{
    set_print_program(QStringLiteral("prt_docu"),
                      [](int mode, const PrintRequest& req) { prt_docu(mode, req); });
    if (!ScreenRegistry::has(QStringLiteral("CHOGI")))
        ScreenRegistry::add(QStringLiteral("CHOGI"), [](QWidget* parent) { return new ChogiScreen(parent); });
}

}  // namespace kv
