#pragma once
// One key of one section of an INI-format file, read and written the way Windows' profile
// functions do: sections and keys match without regard to letter case, a value is taken
// without surrounding blanks or quotes, and writing one key keeps every other line of the
// file (comments, other sections, their order) as it was.
#include <QString>

namespace kv {

// The value, or `fallback` when the file, the section or the key is missing.
QString ini_read(const QString& path, const QString& section, const QString& key,
                 const QString& fallback = {});

// Sets the key (adding the section and the key where they are missing, creating the file
// when there is none); false when the file cannot be written. The file is replaced whole,
// so a failure leaves the old file intact.
bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace kv
