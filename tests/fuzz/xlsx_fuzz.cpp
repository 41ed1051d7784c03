// A workbook template as the spreadsheet export opens it: anything but a workbook is
// refused with kv::Error, whatever sizes its entries claim; one that opens takes a value
// and saves.
#include "base/error.h"
#include "fuzz_support.h"
#include "sheet/workbook.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratch_file(QStringLiteral("T.xlsx"), fuzz::bytes_of(data, size));
    try {
        Workbook wb = Workbook::open(path);
        const QStringList sheets = wb.sheets();
        if (!sheets.isEmpty()) {
            wb.set(sheets.first(), QStringLiteral("B2"), Value(12.5));
            wb.set(sheets.first(), QStringLiteral("C3"), Value(QStringLiteral("현장배합")));
            (void)wb.get(sheets.first(), QStringLiteral("A1"));
        }
        wb.save();
    } catch (const Error&) {
    }
    return 0;
}
