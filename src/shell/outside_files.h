#pragma once
// The DBF files an import reads from outside the program's own tables: the batch plant's
// day files, the shipping office's invoices, an older installation's tables. A file that
// cannot be read, or that the reader read only in part, is never taken without a word.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "dbf/dbf_file.h"

namespace kv {

class Cursor;

// Whether the user takes the `records` records read from `path` despite `warnings` (what
// the reader tolerated: a file cut short, a record count that disagrees with its size, a
// damaged mark). Without warnings: true, nothing asked. The question names the file, what
// was read and each warning; its default is No.
bool accept_read_warnings(const QString& path, int records, const QStringList& warnings);

// Reads `path` for an import. A file that cannot be read is said with its name and why and
// gives nothing; a file whose records are in doubt (DbfFile::doubts) gives them only when
// the user takes them (accept_read_warnings).
std::optional<DbfFile> read_for_import(const QString& path);
// The same, as a read-only cursor that append_from reads (null: nothing to import).
std::unique_ptr<Cursor> open_for_import(const QString& path, const QString& alias = {});

}  // namespace kv
