// An INI settings file as an administrator or an old installation left it: any text reads
// without harm, and a key written into it reads back as written, the rest kept.
#include "base/error.h"
#include "fuzz_support.h"
#include "net/ini_file.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratch_file(QStringLiteral("SampleApp.ini"), fuzz::bytes_of(data, size));
    const QString before = ini_read(path, QStringLiteral("Main"), QStringLiteral("VersionUpdateUrl"));
    (void)ini_read(path, QStringLiteral("Main"), QStringLiteral("Version"), QStringLiteral("0"));
    (void)ini_read(path, QStringLiteral("ports"), QStringLiteral("COM1"));
    if (!ini_write(path, QStringLiteral("Main"), QStringLiteral("LastVersionCheck"),
                   QStringLiteral("2024.03.07")))
        fuzz::broken("the scratch file takes a key");
    if (ini_read(path, QStringLiteral("Main"), QStringLiteral("LastVersionCheck")) !=
        QLatin1String("2024.03.07"))
        fuzz::broken("a key written reads back");
    if (ini_read(path, QStringLiteral("Main"), QStringLiteral("VersionUpdateUrl")) != before)
        fuzz::broken("writing one key keeps the others");
    return 0;
}
