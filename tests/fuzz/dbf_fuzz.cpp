// A DBF file with its memo file, as a peer system or an older installation leaves them:
// the reader refuses what it cannot read with kv::Error and nothing else; what it reads
// and what the writer then writes reads back with the same fields and records.
#include "base/error.h"
#include "dbf/dbf_file.h"
#include "fuzz_support.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [table, memo] = fuzz::split_input(data, size);
    const QString path = fuzz::scratch_file(QStringLiteral("T.DBF"), table);
    fuzz::scratch_file(QStringLiteral("T.FPT"), memo);
    fuzz::scratch_file(QStringLiteral("T.DBT"), memo);
    DbfFile file;
    try {
        file = DbfFile::read(path);
    } catch (const Error&) {
        return 0;
    }
    if (file.rows.size() != file.deleted.size()) fuzz::broken("a deleted mark per row");
    for (const QList<Value>& row : file.rows)
        if (row.size() != file.fields.size()) fuzz::broken("a value per field");
    try {
        std::unique_ptr<Cursor> c = dbf_cursor(file);
        for (c->go_top(); !c->eof(); c->skip())
            for (int i = 1; i <= c->structure().count(); ++i) (void)c->get(i).to_text();
    } catch (const Error&) {
        fuzz::broken("a file read opens as a cursor");
    }
    const QString copy = fuzz::scratch_dir() + QStringLiteral("/COPY.DBF");
    try {
        DbfFile::write(copy, file.fields, file.rows, file.code_page == 949 ? 949 : 0, 0, file.deleted);
    } catch (const Error&) {
        return 0;  // a value the writer refuses (a text in a numeric field of a VFP file ...)
    }
    try {
        const DbfFile back = DbfFile::read(copy);
        if (back.count() != file.count() || back.fields.size() != file.fields.size())
            fuzz::broken("what was written reads back whole");
        if (!back.warnings.isEmpty()) fuzz::broken("what the writer writes reads without warnings");
    } catch (const Error&) {
        fuzz::broken("what the writer writes can be read");
    }
    return 0;
}
