#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/program.h"

int main(int argc, char** argv)
{
    if (!kv::choose_platform(argc, argv)) return 1;
    kv::Application app(argc, argv);
    kv::register_screens();
    return kv::run_program(kv::parse_options(QCoreApplication::arguments()));
}
