// Workbooks filled in place: cells set and read back through a fresh open, styles kept,
// texts with blanks kept, shared strings of a template read, the file replaced whole, and
// named macros.
#include "sheet/workbook.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/error.h"

namespace kv::test {
namespace {

QByteArray entry(const QString& path, const char* name)
{
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!z) return {};
    zip_stat_t st;
    QByteArray out;
    if (zip_stat(z, name, 0, &st) == 0) {
        out.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen(z, name, 0);
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

TEST(Workbook, CellsSetAreReadBackAfterReopening)
{
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("현장배합.xlsx"));
    {
        Workbook w = Workbook::create(path, {QStringLiteral("sheet1"), QStringLiteral("두번째")});
        w.set_style(QStringLiteral("sheet1"), QStringLiteral("B2"), 2);
        w.save();
    }
    Workbook w = Workbook::open(path);
    EXPECT_EQ(w.sheets(), (QStringList{QStringLiteral("sheet1"), QStringLiteral("두번째")}));
    // Out of order, so rows and cells must be placed in order.
    w.set(QStringLiteral("sheet1"), QStringLiteral("AG10"), 3.84);
    w.set(QStringLiteral("sheet1"), QStringLiteral("B2"), 600);
    w.set_range(QStringLiteral("'sheet1'!E3"), QStringLiteral("한빛 아파트 현장"));
    w.set_range(QStringLiteral("sheet1!Z4"), QStringLiteral("2024- 3- 5"));
    w.set(QStringLiteral("sheet1"), QStringLiteral("A1"), QStringLiteral("  앞뒤 공백 "));
    w.set(QStringLiteral("SHEET1"), QStringLiteral("C2"), 1.0 / 3.0);
    w.set(QStringLiteral("두번째"), QStringLiteral("A1"), 7);
    w.save();

    Workbook r = Workbook::open(path);
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("AG10")).to_number(), 3.84);
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("B2")).type(), ValueType::Number);
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("B2")).to_number(), 600);
    EXPECT_EQ(r.style(QStringLiteral("sheet1"), QStringLiteral("B2")), 2);  // the style stayed
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("E3")).to_text(),
              QStringLiteral("한빛 아파트 현장"));
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("Z4")).to_text(), QStringLiteral("2024- 3- 5"));
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("A1")).to_text(),
              QStringLiteral("  앞뒤 공백 "));
    EXPECT_EQ(r.get(QStringLiteral("sheet1"), QStringLiteral("C2")).to_number(),
              1.0 / 3.0);  // full precision
    EXPECT_EQ(r.get(QStringLiteral("두번째"), QStringLiteral("A1")).to_number(), 7);
    EXPECT_TRUE(r.get(QStringLiteral("sheet1"), QStringLiteral("D4")).is_null());

    // Cells stand in row and column order, as spreadsheet programs require.
    const QByteArray xml = entry(path, "xl/worksheets/sheet1.xml");
    EXPECT_LT(xml.indexOf("r=\"A1\""), xml.indexOf("r=\"B2\""));
    EXPECT_LT(xml.indexOf("r=\"B2\""), xml.indexOf("r=\"C2\""));
    EXPECT_LT(xml.indexOf("r=\"C2\""), xml.indexOf("r=\"E3\""));
    EXPECT_LT(xml.indexOf("r=\"Z4\""), xml.indexOf("r=\"AG10\""));

    // A second fill replaces the values; no temporary file is left beside the workbook.
    r.set(QStringLiteral("sheet1"), QStringLiteral("AG10"), QStringLiteral("두번째 값"));
    r.set(QStringLiteral("sheet1"), QStringLiteral("B2"), Value());
    r.save();
    Workbook again = Workbook::open(path);
    EXPECT_EQ(again.get(QStringLiteral("sheet1"), QStringLiteral("AG10")).to_text(),
              QStringLiteral("두번째 값"));
    EXPECT_TRUE(again.get(QStringLiteral("sheet1"), QStringLiteral("B2")).is_null());
    EXPECT_EQ(again.style(QStringLiteral("sheet1"), QStringLiteral("B2")), 2);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Workbook, SharedStringsOfATemplateAreRead)
{
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("t.xlsx"));
    Workbook::create(path, {QStringLiteral("sheet1")});
    // Rewrite the sheet as a spreadsheet program would: shared strings and a formula.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, nullptr);
    ASSERT_TRUE(z);
    static const char sheet[] =
        "<?xml version=\"1.0\"?><worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\"><f>1+1</f><v>2</v></c></row>"
        "</sheetData></worksheet>";
    static const char sst[] =
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>첫째</t></si><si><r><t>둘</t></r><r><t>째</t></r></si></sst>";
    zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, sheet, sizeof sheet - 1, 0),
                 ZIP_FL_OVERWRITE);
    zip_file_add(z, "xl/sharedStrings.xml", zip_source_buffer(z, sst, sizeof sst - 1, 0), ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);

    Workbook w = Workbook::open(path);
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("A1")).to_text(), QStringLiteral("둘째"));
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("B1")).to_number(), 2);
    w.set(QStringLiteral("sheet1"), QStringLiteral("B1"), 5);  // the formula gives way to the value
    w.save();
    EXPECT_EQ(Workbook::open(path).get(QStringLiteral("sheet1"), QStringLiteral("B1")).to_number(), 5);
    EXPECT_EQ(entry(path, "xl/worksheets/sheet1.xml").indexOf("<f>"), -1);
    EXPECT_FALSE(entry(path, "xl/sharedStrings.xml").isEmpty());  // other parts are carried over
}

TEST(Workbook, ErrorsNameWhatIsWrong)
{
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("t.xlsx"));
    EXPECT_THROW(Workbook::open(path), Error);  // missing
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    EXPECT_THROW(Workbook::open(path), Error);
    Workbook w = Workbook::create(path, {QStringLiteral("sheet1")});
    EXPECT_THROW(w.set(QStringLiteral("없는시트"), QStringLiteral("A1"), 1), Error);
    for (const char* bad : {"", "A", "1", "A0", "AAAA1", "A1B"})
        EXPECT_THROW(w.set(QStringLiteral("sheet1"), QString::fromLatin1(bad), 1), Error) << bad;
    EXPECT_THROW(w.set_range(QStringLiteral("A1"), 1), Error);
}

// A sheet that cannot be read is never saved over as if it had been filled.
TEST(Workbook, SavingAfterASheetThatCouldNotBeReadIsAnError)
{
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("t.xlsx"));
    Workbook::create(path, {QStringLiteral("sheet1")});
    zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, nullptr);
    ASSERT_TRUE(z);
    static const char broken[] = "<worksheet><sheetData><row";
    zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, broken, sizeof broken - 1, 0),
                 ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);
    const QByteArray before = entry(path, "xl/worksheets/sheet1.xml");

    Workbook w = Workbook::open(path);
    EXPECT_THROW(w.set(QStringLiteral("sheet1"), QStringLiteral("A1"), 1), Error);
    EXPECT_THROW(w.get(QStringLiteral("sheet1"), QStringLiteral("A1")),
                 Error);  // asked again: still an error
    try {
        w.save();
        ADD_FAILURE() << "saved";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("sheet1"))) << e.message().toStdString();
    }
    EXPECT_EQ(entry(path, "xl/worksheets/sheet1.xml"), before);
}

// Sets the uncompressed size an entry claims, in its local header and in the central
// directory, to `size`.
void claim_size(QByteArray& zipped, const QByteArray& name, quint32 size)
{
    auto put32 = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) zipped[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    for (qsizetype at = zipped.indexOf("PK\x03\x04"); at >= 0; at = zipped.indexOf("PK\x03\x04", at + 4))
        if (zipped.mid(at + 30, name.size()) == name) put32(at + 22);
    for (qsizetype at = zipped.indexOf("PK\x01\x02"); at >= 0; at = zipped.indexOf("PK\x01\x02", at + 4))
        if (zipped.mid(at + 46, name.size()) == name) put32(at + 24);
}

// Opens `path` with 1 GB of address space beyond what the process uses, and ends: 0 when
// the workbook is refused with kv::Error, 1 when it opens, 2 on anything else (memory).
[[noreturn]] void open_in_little_room(const QString& path)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    statm.open(QIODevice::ReadOnly);
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
    const rlimit rl{limit, limit};
    setrlimit(RLIMIT_AS, &rl);
    try {
        Workbook::open(path);
        std::_Exit(1);
    } catch (const Error&) {
        std::_Exit(0);
    } catch (...) {
        std::_Exit(2);
    }
}

// A small file whose entry claims 4 GB is refused as soon as what it really holds is read;
// the claimed size is never asked for. Run where the address space leaves no room for it.
TEST(Workbook, AnEntryClaimingGigabytesIsRefusedWithoutAskingForThem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("t.xlsx"));
    Workbook::create(path, {QStringLiteral("sheet1")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_LT(bytes.size(), 8 * 1024);
    claim_size(bytes, "xl/worksheets/sheet1.xml", 0xFFFFFFF0u);
    f.resize(0);
    f.seek(0);
    f.write(bytes);
    f.close();
    // In a child whose address space has 1 GB beyond what it uses.
    EXPECT_EXIT(open_in_little_room(path), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(Workbook, Addresses)
{
    int c = 0, r = 0;
    ASSERT_TRUE(parse_cell(QStringLiteral("AG10"), c, r));
    EXPECT_EQ(c, 33);
    EXPECT_EQ(r, 10);
    ASSERT_TRUE(parse_cell(QStringLiteral("$z$4"), c, r));
    EXPECT_EQ(c, 26);
    EXPECT_EQ(column_letters(33), QStringLiteral("AG"));
    EXPECT_EQ(column_letters(26), QStringLiteral("Z"));
    EXPECT_EQ(column_letters(703), QStringLiteral("AAA"));
    // No address, and no overflow while its letters are read (a damaged sheet's cell).
    EXPECT_FALSE(parse_cell(QStringLiteral("AAAAAAAAAAAAAAAAAAAA1"), c, r));
    EXPECT_FALSE(parse_cell(QStringLiteral("XFE1"), c, r));  // one column beyond the last
}

TEST(Workbook, NamedMacrosRunOnTheWorkbook)
{
    QTemporaryDir tmp;
    Workbook w =
        Workbook::create(QDir(tmp.path()).filePath(QStringLiteral("m.xlsx")), {QStringLiteral("sheet1")});
    register_sheet_macro(QStringLiteral("합계"), [](Workbook& b) {
        b.set(QStringLiteral("sheet1"), QStringLiteral("C1"),
              b.get(QStringLiteral("sheet1"), QStringLiteral("A1")).to_number() +
                  b.get(QStringLiteral("sheet1"), QStringLiteral("B1")).to_number());
    });
    w.set(QStringLiteral("sheet1"), QStringLiteral("A1"), 2);
    w.set(QStringLiteral("sheet1"), QStringLiteral("B1"), 3);
    EXPECT_TRUE(has_sheet_macro(QStringLiteral("합계")));
    run_sheet_macro(QStringLiteral("합계"), w);
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("C1")).to_number(), 5);
    EXPECT_THROW(run_sheet_macro(QStringLiteral("없는매크로"), w), Error);
}

}  // namespace
}  // namespace kv::test
