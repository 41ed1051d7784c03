#include "shell/print/document_rows.h"

namespace kv {

namespace {

QString docuno_of(const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text().trimmed(); }

// The stored numbers that may read as `prefix` once trimmed: those beginning with it, and
// those beginning with a blank or another character that trimming may remove (every one
// below '!' or beyond ASCII). Each part is a range of the number index.
const QString& prefix_narrowing()
{
    static const QString n = QStringLiteral(
        "(DOCUNO >= ?1 AND DOCUNO < ?1 || char(1114111)) OR DOCUNO < '!' OR DOCUNO >= char(128)");
    return n;
}

}  // namespace

bool locate_docuno_prefix(Cursor& c, const QString& prefix)
{
    const QString p = prefix.trimmed();
    // Every number begins with nothing: the first row.
    if (p.isEmpty()) {
        c.go_top();
        return !c.eof();
    }
    return c.locate_indexed(prefix_narrowing(), {Value(p)},
                            [p](const Cursor& row) { return docuno_of(row).startsWith(p); });
}

bool locate_document(Cursor& c, const QString& docuno)
{
    const QString no = docuno.trimmed();
    return c.locate_indexed(prefix_narrowing(), {Value(no)},
                            [no](const Cursor& row) { return docuno_of(row) == no; });
}

QList<int> document_rows(Cursor& c, const QString& docuno, const RowPredicate& also, int limit)
{
    const QString no = docuno.trimmed();
    return c.rows_indexed(
        prefix_narrowing(), {Value(no)},
        [no, also](const Cursor& row) { return docuno_of(row) == no && (!also || also(row)); }, limit);
}

QList<int> rows_with_prefix(Cursor& c, const QString& prefix, int limit)
{
    const QString p = prefix.trimmed();
    return c.rows_indexed(
        prefix_narrowing(), {Value(p)}, [p](const Cursor& row) { return docuno_of(row).startsWith(p); },
        limit);
}

std::unique_ptr<Cursor> copy_document(Cursor& c, const QString& docuno, const RowPredicate& also)
{
    QList<QList<Value>> rows;
    for (int r : document_rows(c, docuno, also)) {
        c.go_to(r);
        rows.append(c.scatter());
    }
    return Cursor::from_rows(c.alias(), c.structure(), std::move(rows));
}

}  // namespace kv
