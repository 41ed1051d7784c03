// Makes, in the folder named, every table file of a fresh installation as the set-up makes
// it, with the list a set-up reads to copy them (shell/schemas.h, TableTemplates).
#include <QCoreApplication>
#include <cstdio>

#include "screens/register_screens.h"
#include "shell/schemas.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: kvqc_templates FOLDER\n", stderr);
        return 2;
    }
    try {
        kv::register_screens();
        kv::declare_shell_tables(kv::Schemas::instance());
        kv::make_table_templates(args[1], kv::Schemas::instance());
    } catch (const kv::Error& e) {
        std::fprintf(stderr, "kvqc_templates: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
