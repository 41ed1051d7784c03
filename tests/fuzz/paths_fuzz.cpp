// Windows-style paths taken from data (picture files of the settings tables, folders of a
// settings file, table names from an older installation's listing) mapped onto the
// installation's folders: any text maps or is refused with kv::Error, and a name the
// conversion takes as plain never leads out of its folder.
#include <QDir>

#include "base/error.h"
#include "base/paths.h"
#include "calc/conversion/conversion.h"
#include "fuzz_support.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    static const QString program = [] {
        const QString p = QDir(fuzz::scratch_dir()).filePath(QStringLiteral("program"));
        QDir().mkpath(p + QStringLiteral("/TDBF"));
        return p;
    }();
    PathMap map;
    map.set_program_folder(program);
    map.set_drive(u'C', fuzz::scratch_dir());
    try {
        (void)find_path_ci(map.resolve(text));
    } catch (const Error&) {
    }
    if (conversion::is_plain_table_name(text)) {
        const QString folder = QDir(program).filePath(QStringLiteral("TDBF"));
        const QString path = QDir::cleanPath(QDir(folder).filePath(text + QStringLiteral(".dbf")));
        if (!path.startsWith(folder + u'/')) fuzz::broken("a plain table name stays in its folder");
    }
    return 0;
}
