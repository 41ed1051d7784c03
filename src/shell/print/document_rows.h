#pragma once
// The rows of documents found through the table's number index, so that printing a
// document, finding where a print starts and copying a document's rows into a work table
// cost the same at 100,000 documents as at a thousand. Numbers compare as the print walk
// compares them: trimmed, by code point; the index only narrows the rows looked at.
#include <QList>
#include <QString>
#include <memory>

#include "table/table.h"

namespace kv {

// Goes to the first row, in the cursor's current order, whose trimmed DOCUNO begins with
// the trimmed `prefix` (to the end when there is none); true when one was found.
bool locate_docuno_prefix(Cursor& c, const QString& prefix);
// Goes to the first row of the document numbered `docuno` (trimmed DOCUNO equal).
bool locate_document(Cursor& c, const QString& docuno);
// Record numbers of the document's visible rows in the cursor's current order, those for
// which `also` holds where it is given, up to `limit`; the pointer does not move.
QList<int> document_rows(Cursor& c, const QString& docuno, const RowPredicate& also = {},
                         int limit = INT_MAX);
// The first `limit` visible rows, in the current order, whose trimmed DOCUNO begins with
// the trimmed `prefix`; the pointer does not move.
QList<int> rows_with_prefix(Cursor& c, const QString& prefix, int limit);
// The document's rows of `c` as a read-only cursor of the same structure, in that order;
// `c` is left on the last of them.
std::unique_ptr<Cursor> copy_document(Cursor& c, const QString& docuno, const RowPredicate& also = {});

}  // namespace kv
