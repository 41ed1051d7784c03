#include <thread>

#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/program.h"

int main(int argc, char** argv)
{
    if (!kv::choose_platform(argc, argv)) return 1;
    // The screens' factories and tables are plain data (no object, picture or font of the
    // toolkit): they are registered while the toolkit starts, and are complete before the
    // run looks at any of them.
    std::jthread registering([] { kv::register_screens(); });
    kv::Application app(argc, argv);
    registering.join();
    return kv::run_program(kv::parse_options(QCoreApplication::arguments()));
}
