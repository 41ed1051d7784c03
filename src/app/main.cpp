#include "shell/application.h"
#include "shell/program.h"
#include "shell/screen_registry.h"

// The screens layer's register_screens lives in a static library and the shell holds only a
// weak stand-in, so the linker takes the real one only when the program names it.
static void (*volatile const link_screens)() = &kv::register_screens;

int main(int argc, char** argv)
{
    kv::Application app(argc, argv);
    if (!link_screens) return 1;
    return kv::run_program(kv::parse_options(QCoreApplication::arguments()));
}
