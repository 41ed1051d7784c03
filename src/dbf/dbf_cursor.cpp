// The DBF layer's meeting point with the table engine: a DBF file as a read-only cursor,
// and the engine's structure as a DBF file's field list.
#include <QFileInfo>

#include "dbf/dbf_file.h"

namespace kv {

Structure DbfFile::structure() const { return Structure(fields); }

void DbfFile::write(const QString& path, const Structure& structure, const QList<QList<Value>>& rows,
                    int code_page, quint8 version, const QList<bool>& deleted)
{
    write(path, structure.fields(), rows, code_page, version, deleted);
}

std::unique_ptr<Cursor> open_dbf(const QString& path, const QString& alias)
{
    return dbf_cursor(DbfFile::read(path), alias);
}

std::unique_ptr<Cursor> dbf_cursor(DbfFile t, const QString& alias)
{
    const QString name = alias.isEmpty() ? QFileInfo(t.path).completeBaseName().toLower() : alias;
    return Cursor::from_rows(name, t.structure(), std::move(t.rows), std::move(t.deleted));
}

void append_dbf(Cursor& target, const QString& path, bool same_type_only)
{
    const auto source = open_dbf(path);
    target.append_from(*source, same_type_only);
}

}  // namespace kv
