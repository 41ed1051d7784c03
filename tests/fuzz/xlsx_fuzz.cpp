// A workbook template as the spreadsheet export opens it: anything but a workbook is
// refused with kv::Error, whatever sizes its entries claim; one that opens takes a value
// and saves. The first byte of the input says what it is: the whole file (0), or the
// sheet (1), the shared strings (2) or the workbook part (3) of an otherwise sound file,
// so that the parts' XML is reached as well as the zip around them.
#include <zip.h>

#include <QFile>

#include "base/error.h"
#include "fuzz_support.h"
#include "sheet/workbook.h"

using namespace kv;

namespace {

const char* const kTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)";
const char* const kWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="현장배합" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char* const kRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
const char* const kSheet =
    R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>12.5</v></c></row></sheetData></worksheet>)";
const char* const kStrings =
    R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><t>시멘트</t></si></sst>)";

// A sound workbook whose part `replaced` holds `part` instead.
bool write_workbook(const QString& path, int replaced, const QByteArray& part)
{
    QFile::remove(path);
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!z) return false;
    const QByteArray parts[] = {kTypes, replaced == 3 ? part : QByteArray(kWorkbook), kRels,
                                replaced == 1 ? part : QByteArray(kSheet),
                                replaced == 2 ? part : QByteArray(kStrings)};
    const char* const names[] = {"[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                 "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"};
    for (int i = 0; i < 5; ++i) {
        zip_source_t* src = zip_source_buffer(z, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        if (!src || zip_file_add(z, names[i], src, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int mode = data[0] % 4;
    const QByteArray rest = fuzz::bytes_of(data + 1, size - 1);
    QString path = fuzz::scratch_dir() + QStringLiteral("/T.xlsx");
    if (mode == 0)
        path = fuzz::scratch_file(QStringLiteral("T.xlsx"), rest);
    else if (!write_workbook(path, mode, rest))
        fuzz::broken("a workbook of sound parts is written");
    try {
        Workbook wb = Workbook::open(path);
        const QStringList sheets = wb.sheets();
        if (!sheets.isEmpty()) {
            (void)wb.get(sheets.first(), QStringLiteral("A1"));
            wb.set(sheets.first(), QStringLiteral("B2"), Value(12.5));
            wb.set(sheets.first(), QStringLiteral("C3"), Value(QStringLiteral("현장배합")));
        }
        wb.save();
    } catch (const Error&) {
    }
    return 0;
}
