#pragma once
// libzip, loaded when a workbook or an archive is first read or written, not when the program
// starts: for encrypted archives it brings a cryptography library whose loading, thousands of
// symbol lookups, every start-up would pay. Only its header is built in.
#include <zip.h>

#include <QString>

namespace kv {

// Its functions, under their own names.
struct ZipLibrary {
    decltype(&::zip_open) zip_open = nullptr;
    decltype(&::zip_close) zip_close = nullptr;
    decltype(&::zip_discard) zip_discard = nullptr;
    decltype(&::zip_get_num_entries) zip_get_num_entries = nullptr;
    decltype(&::zip_get_name) zip_get_name = nullptr;
    decltype(&::zip_stat_index) zip_stat_index = nullptr;
    decltype(&::zip_fopen_index) zip_fopen_index = nullptr;
    decltype(&::zip_fread) zip_fread = nullptr;
    decltype(&::zip_fclose) zip_fclose = nullptr;
    decltype(&::zip_source_buffer) zip_source_buffer = nullptr;
    decltype(&::zip_source_file) zip_source_file = nullptr;
    decltype(&::zip_source_free) zip_source_free = nullptr;
    decltype(&::zip_file_add) zip_file_add = nullptr;
    decltype(&::zip_file_set_encryption) zip_file_set_encryption = nullptr;
    decltype(&::zip_set_default_password) zip_set_default_password = nullptr;
    QString error;  // why it could not be loaded

    bool loaded() const { return zip_set_default_password != nullptr; }
};

// The library, loaded at the first call: every function, or none and why.
const ZipLibrary& zip_library();

}  // namespace kv
