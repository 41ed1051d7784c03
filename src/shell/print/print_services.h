#pragma once
// What the print module offers the layers above it: the approval, print and delete
// dialogs and gul for the screen framework's action bars and form_load, the print engine
// as the print program "prt_docu", and the print-position screen CHOGI.
#include <QWidget>

#include "shell/print/approval_dialog.h"
#include "shell/print/delete_dialog.h"
#include "shell/print/gul.h"
#include "shell/print/print_dialog.h"

namespace kv {

// Registers "prt_docu" among the print programs and CHOGI among the screens; idempotent.
void register_print_services();

// Fills the slots of a service table of the layer above (the framework's), whose members
// are named like the dialogs and take the screen: called as
// install_print_services(framework_services()). The shell knows nothing of that table's type.
template <typename Services>
void install_print_services(Services& s)
{
    register_print_services();
    s.인쇄대화상자 = [](QWidget* screen) { kv::인쇄대화상자(screen); };
    s.결재난대화상자 = [](QWidget* screen) { kv::결재난대화상자(screen); };
    s.삭제대화상자 = [](QWidget* screen) { kv::삭제대화상자(screen); };
    s.gul = [] { kv::gul(); };
}

}  // namespace kv
