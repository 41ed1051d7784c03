#include "shell/periphery/head_office.h"

#include <QFileInfo>

#include "net/ini_file.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/settings.h"

namespace kv {

QString head_office_section(HeadOfficeUse use)
{
    switch (use) {
        case HeadOfficeUse::Codes:
            return QStringLiteral("head_office_codes");
        case HeadOfficeUse::MixRatio:
            return QStringLiteral("head_office_mixratio");
        case HeadOfficeUse::Strength:
            return QStringLiteral("head_office_strength");
    }
    return {};
}

OdbcLogin head_office_login(const QString& program_folder, HeadOfficeUse use)
{
    const QString section = head_office_section(use);
    const QString fallback_dsn =
        use == HeadOfficeUse::Strength ? QStringLiteral("Valmere1") : QStringLiteral("Valmere");
    const QString ini = settings_file(program_folder);
    OdbcLogin r;
    r.data_source = ini_read(ini, section, QStringLiteral("data_source")).trimmed();
    if (r.data_source.isEmpty()) r.data_source = fallback_dsn;
    r.user = ini_read(ini, section, QStringLiteral("user"));
    // The trust rules of the other secrets: a local file inside the program folder is
    // as writable as the folder itself and is not read.
    const PeripherySettings p = PeripherySettings::load(program_folder);
    if (p.local_file_trusted && QFileInfo(p.local_file).isFile())
        r.password = ini_read(p.local_file, section, QStringLiteral("password"));
    return r;
}

}  // namespace kv
