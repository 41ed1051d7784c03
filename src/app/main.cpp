#include <thread>

#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/program.h"

int main(int argc, char** argv)
{
    if (!kv::choose_platform(argc, argv)) return 1;
    // The screens' factories and tables are plain data (no object, picture or font of the
    // toolkit): they are registered while the toolkit starts, and are complete before the
    // run looks at any of them. An installation asked for is begun there too, once the tables
    // it makes are declared, from the command line as it was before the toolkit took its own
    // options out of it.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    kv::BegunInstall begun;
    std::jthread registering([&begun, args] {
        kv::register_screens();
        begun = kv::begin_install(args);
    });
    kv::Application app(argc, argv);
    registering.join();
    return kv::run_program(kv::parse_options(QCoreApplication::arguments()), std::move(begun));
}
