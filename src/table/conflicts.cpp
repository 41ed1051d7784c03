// Which buffered rows another connection changed since this cursor read them, and how.
#include "table/cursor_impl.h"

namespace kv {

// A row is reported when its stored version differs from the buffered one; new rows have no stored
// counterpart and are passed over.
QList<RowConflict> Cursor::conflicts() const
{
    QList<RowConflict> out;
    if (d->read_only) return out;
    for (const auto& [recno, b] : d->buf) {
        if (b.is_new) continue;
        const std::optional<StoredRow> disk = d->st->read(d->table, recno);
        if (disk && disk->version == b.version) continue;
        RowConflict c;
        c.recno = recno;
        // A row that was already deleted when it was buffered does not count as gone.
        c.gone = !disk || (disk->deleted && !b.disk_deleted);
        if (disk) {
            const QList<FieldDef>& fields = d->structure.fields();
            for (int i = 0; i < int(fields.size()) && i < int(disk->values.size()); ++i) {
                const bool theirs = i < int(b.original.size()) && disk->values[i] != b.original[i];
                if (!theirs) continue;
                c.theirs.append(fields[i].name);
                // If both sides wrote the same value there is no clash, only a changed field.
                if (i < int(b.changed.size()) && b.changed[i] && b.values[i] != disk->values[i])
                    c.clashes.append(fields[i].name);
            }
        }
        out.append(c);
    }
    return out;
}

}  // namespace kv
