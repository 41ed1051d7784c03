#include "shell/application.h"
#include "shell/program.h"

int main(int argc, char** argv)
{
    kv::Application app(argc, argv);
    return kv::run_program(kv::parse_options(QCoreApplication::arguments()));
}
