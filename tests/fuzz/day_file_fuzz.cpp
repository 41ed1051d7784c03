// The batch plant's day file through the batch import's own steps: the choice table made
// from the file's fields, its rows written in batch-time order with the day and the mix
// number, read back and summed. A value the table cannot hold is refused with kv::Error.
#include <QDir>

#include "base/error.h"
#include "calc/process/batch_sum.h"
#include "dbf/dbf_file.h"
#include "fuzz_support.h"
#include "screens/process/batch_choice.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratch_file(QStringLiteral("DS240315.DBF"), fuzz::bytes_of(data, size));
    DbfFile file;
    try {
        file = DbfFile::read(path);
    } catch (const Error&) {
        return 0;
    }
    static std::shared_ptr<Database> db =
        Database::open(QDir(fuzz::scratch_dir()).filePath(QStringLiteral("gubun1.kvdb")), true);
    try {
        const TableDef def = choice_table(file);
        if (db->has_table(def.name)) db->drop_table(def.name);
        db->create_table(def);
    } catch (const Error&) {
        return 0;  // a field list the engine does not take (two fields of one name ...)
    }
    Cursor gubun1(db, QStringLiteral("GUBUN1"), QStringLiteral("gubun1"));
    try {
        write_choice_rows(gubun1, file, QDate(2024, 3, 15), QStringLiteral("12"));
    } catch (const Error&) {
        gubun1.revert_all();
        return 0;
    }
    const int date = gubun1.structure().position(QStringLiteral("DATE"));
    for (gubun1.go_top(); !gubun1.eof(); gubun1.skip()) {
        gubun1.set(QStringLiteral("CHK"), 1);
        if (date && gubun1.get(date).to_text() != QLatin1String("20240315"))
            fuzz::broken("the choice table holds the whole day");
    }
    const std::vector<process::BatchSum> sums = process::sum_batches(choice_rows(gubun1));
    int batches = 0;
    for (const process::BatchSum& s : sums) batches += s.batches;
    if (batches != gubun1.count_visible()) fuzz::broken("every ticked batch is in one sum");
    return 0;
}
