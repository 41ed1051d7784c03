#include "sheet/zip_library.h"

#include <QLibrary>
#include <type_traits>

namespace kv {

const ZipLibrary& zip_library()
{
    static const ZipLibrary loaded = [] {
        ZipLibrary z;
        // The name the loader knows it by, as the build found it.
        QLibrary lib(QStringLiteral(KV_LIBZIP_SONAME));
        if (!lib.load()) {
            z.error = lib.errorString();
            return z;
        }
        auto take = [&lib](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(lib.resolve(name));
            return f != nullptr;
        };
        // Resolved all or none: a half-resolved table would be called through a null. The
        // one loaded() looks at comes last.
        ZipLibrary r;
        if (take(r.zip_open, "zip_open") && take(r.zip_close, "zip_close") &&
            take(r.zip_discard, "zip_discard") && take(r.zip_get_num_entries, "zip_get_num_entries") &&
            take(r.zip_get_name, "zip_get_name") && take(r.zip_stat_index, "zip_stat_index") &&
            take(r.zip_fopen_index, "zip_fopen_index") && take(r.zip_fread, "zip_fread") &&
            take(r.zip_fclose, "zip_fclose") && take(r.zip_source_buffer, "zip_source_buffer") &&
            take(r.zip_source_file, "zip_source_file") && take(r.zip_source_free, "zip_source_free") &&
            take(r.zip_file_add, "zip_file_add") &&
            take(r.zip_file_set_encryption, "zip_file_set_encryption") &&
            take(r.zip_set_default_password, "zip_set_default_password"))
            return r;
        z.error = lib.errorString();
        return z;
    }();
    return loaded;
}

}  // namespace kv
