/*
 * Checks that DbfFile::read turns table files into the right fields, values, deletion marks and
 * warnings. Files from python3-dbf show that foreign formats are understood; files made with
 * DbfFile::write and then changed byte by byte show which faults are only reported in warnings and
 * which throw kv::Error. The byte offsets used for those changes are worked out from the field
 * lists, so a changed field width shifts them. Each test works in its own temporary directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dbf/dbf_file.h"
#include "pydbf.h"

namespace {

using kv::DbfFile;
using kv::Value;

QString u(const char* s) { return QString::fromUtf8(s); }

class DbfRead : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString at(const QString& name) const { return tmp.path() + "/" + name; }
    QTemporaryDir tmp;
};

// Visual FoxPro table with every field type, Korean texts in code page 949, a memo with
// a line break, a general field and a deleted row, written by python3-dbf.
TEST_F(DbfRead, ReadsAnIndependentVisualFoxProTableExactly)
{
    // The raw string hands \r\n and \x00 to Python as escapes, and Python makes the bytes. The
    // second row holds the hard values: blanks, an integer close to the 32-bit limit, the smallest
    // step of the four-decimal Y type and a double far too large for a fixed-width number field.
    kvtest::run_pydbf(R"(
t = dbf.Table('vfp1.dbf', 'name C(20); qty N(8,2); dt D; ok L; note M; ts T; cnt I; price Y; ratio B; pic G',
              codepage='cp949', dbf_type='vfp')
t.open(dbf.READ_WRITE)
t.append(('한글 이름', 12.5, dbf.Date(2024, 3, 15), True, '메모 내용\r\n둘째 줄 똠방각하',
          datetime.datetime(2024, 3, 15, 9, 7, 1), -42, 1234.5678, 0.1, b'\x00\x01\xff'))
t.append(('abc', -0.25, None, False, '', None, 2147483000, -0.0001, -1e300, b''))
dbf.delete(t[1])
t.close()
)",
                      tmp.path());
    const DbfFile t = DbfFile::read(at("vfp1.dbf"));
    EXPECT_EQ(t.version, 0x30);
    EXPECT_EQ(t.code_page, 949);
    EXPECT_EQ(t.code_page_mark, 0x4E);
    // python3-dbf ends only dBase files with the end marker: a tolerated fault.
    EXPECT_EQ(t.warnings, QStringList{u("파일 끝 표시(0x1A)가 없습니다")});
    // Memo and general fields are 4 bytes wide in a Visual FoxPro table, where the block number is
    // stored in binary; the older formats use 10 characters of text.
    const struct {
        const char* name;
        char type;
        int width;
        int decimals;
    } want_fields[] = {{"NAME", 'C', 20, 0}, {"QTY", 'N', 8, 2}, {"DT", 'D', 8, 0},  {"OK", 'L', 1, 0},
                       {"NOTE", 'M', 4, 0},  {"TS", 'T', 8, 0},  {"CNT", 'I', 4, 0}, {"PRICE", 'Y', 8, 0},
                       {"RATIO", 'B', 8, 0}, {"PIC", 'G', 4, 0}};
    ASSERT_EQ(t.fields.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.fields[i].name, want_fields[i].name);
        EXPECT_EQ(t.fields[i].type, want_fields[i].type) << want_fields[i].name;
        EXPECT_EQ(t.fields[i].width, want_fields[i].width) << want_fields[i].name;
        EXPECT_EQ(t.fields[i].decimals, want_fields[i].decimals) << want_fields[i].name;
    }
    ASSERT_EQ(t.count(), 2);
    // The binary value is built with an explicit length of 3, because its first byte is zero and a
    // plain C string would end there.
    const QList<Value> first = {u("한글 이름"),
                                12.5,
                                QDate(2024, 3, 15),
                                true,
                                Value::memo(u("메모 내용\r\n둘째 줄 똠방각하")),
                                QDateTime(QDate(2024, 3, 15), QTime(9, 7, 1)),
                                -42,
                                1234.5678,
                                0.1,
                                Value::binary(QByteArray("\x00\x01\xff", 3))};
    // Python's None and empty values come back as the blank of the field's own type: a blank date,
    // an invalid QDateTime, an empty memo, an empty binary.
    const QList<Value> second = {
        "abc",   -0.25,  Value::blank_date(), false, Value::memo(""), Value(QDateTime()), 2147483000,
        -0.0001, -1e300, Value::binary({})};
    // Both rows are compared, the deleted one too: read() keeps deleted records in rows and only
    // marks them in the deleted list.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.rows[0][i], first[i])
            << t.fields[i].name.toStdString() << ": " << t.rows[0][i].to_text().toStdString();
        EXPECT_EQ(t.rows[1][i], second[i])
            << t.fields[i].name.toStdString() << ": " << t.rows[1][i].to_text().toStdString();
    }
    EXPECT_EQ(t.deleted, (QList<bool>{false, true}));
    EXPECT_EQ(t.value(0, "name"), Value(u("한글 이름")));
}

// The older formats: FoxPro 2 with an FPT memo file, dBase III with a DBT memo file and
// dBase III without memos, each with Korean text.
TEST_F(DbfRead, ReadsIndependentFoxProAndDbaseTables)
{
    // The version byte depends on the format and on the presence of a memo field: the same db3
    // kind gives 0x83 with NOTE and 0x03 without it.
    const struct {
        const char* kind;
        const char* spec;
        int version;
    } cases[] = {
        {"fp", "name C(10); qty N(6,1); dt D; ok L; note M", 0xF5},
        {"db3", "name C(10); qty N(6,1); dt D; ok L; note M", 0x83},
        {"db3", "name C(10); qty N(6,1); dt D; ok L", 0x03},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString file = QString("t%1.dbf").arg(++n);
        const bool memo = QString(c.spec).contains("note");
        // The last two placeholders add a fifth value to each row only when the table has a memo
        // field, as the number of values must match the spec. The doubled backslashes in the memo
        // text leave \r\n for Python to turn into a line break.
        kvtest::run_pydbf(
            QString(R"(
t = dbf.Table('%1', '%2', codepage='cp949', dbf_type='%3')
t.open(dbf.READ_WRITE)
t.append(('적  합', -3.5, dbf.Date(1999, 12, 31), False%4))
t.append(('가나다라마', 9999.9, None, True%5))
t.close()
)")
                .arg(file, c.spec, c.kind, memo ? ", '골재 입도 시험\\r\\n2행'" : "", memo ? ", ''" : ""),
            tmp.path());
        SCOPED_TRACE(file.toStdString());
        const DbfFile t = DbfFile::read(at(file));
        EXPECT_EQ(t.version, c.version);
        EXPECT_EQ(t.code_page, 949);
        // Only the FoxPro file lacks the end marker and so brings one warning; the dBase files
        // must read without any.
        EXPECT_EQ(t.warnings.size(), c.version == 0xF5 ? 1 : 0) << t.warnings.join("; ").toStdString();
        ASSERT_EQ(t.count(), 2);
        EXPECT_EQ(t.rows[0][0], Value(u("적  합")));
        EXPECT_EQ(t.rows[0][1], Value(-3.5));
        EXPECT_EQ(t.rows[0][2], Value(QDate(1999, 12, 31)));
        EXPECT_EQ(t.rows[0][3], Value(false));
        // Five Korean letters take 10 bytes in code page 949 and fill C(10) to the last byte;
        // likewise 9999.9 takes all six characters of N(6,1). Neither may lose its end or run into
        // the next field.
        EXPECT_EQ(t.rows[1][0], Value(u("가나다라마")));
        EXPECT_EQ(t.rows[1][1], Value(9999.9));
        EXPECT_EQ(t.rows[1][2], Value::blank_date());
        EXPECT_EQ(t.rows[1][3], Value(true));
        if (memo) {
            EXPECT_EQ(t.rows[0][4], Value::memo(u("골재 입도 시험\r\n2행")));
            EXPECT_EQ(t.rows[1][4], Value::memo(""));
        }
    }
}

TEST_F(DbfRead, FindsTheFileAndItsMemoFileWhateverTheirCase)
{
    kvtest::run_pydbf(R"(
t = dbf.Table('ds240315.dbf', 'name C(10); note M', codepage='cp949', dbf_type='fp')
t.open(dbf.READ_WRITE)
t.append(('배합', '메모'))
t.close()
)",
                      tmp.path());
    const DbfFile t = DbfFile::read(at("DS240315.DBF"));
    // The path in the result is the name found on disk, not the one asked for.
    EXPECT_EQ(t.path, at("ds240315.dbf"));
    EXPECT_EQ(t.value(0, "NOTE"), Value::memo(u("메모")));
    EXPECT_EQ(t.value(0, "Name"), Value(u("배합")));
}

// A writer that crashed or a copy cut short: the complete records are kept and the fault
// is reported on the reader object.
TEST_F(DbfRead, ToleratesAndReportsAMissingEndMarkerOrAWrongRecordCount)
{
    kv::FieldDef name{"NAME", 'C', 6, 0};
    kv::FieldDef qty{"QTY", 'N', 5, 1};
    DbfFile::write(at("good.dbf"), QList<kv::FieldDef>{name, qty},
                   {{u("가"), 1.5}, {u("나"), 2.5}, {u("다"), 3.5}});
    QFile f(at("good.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // One byte for the deletion mark, 6 for NAME and 5 for QTY.
    const int record_len = 12;
    // Writes the changed bytes under a new name and reads them back; closing first makes sure that
    // the reader sees them all.
    auto variant = [&](const QString& file, QByteArray bytes) {
        QFile o(at(file));
        EXPECT_TRUE(o.open(QIODevice::WriteOnly));
        o.write(bytes);
        o.close();
        return DbfFile::read(at(file));
    };
    {
        // The end marker is the last byte of the file, so dropping one byte removes just that and
        // leaves all three records whole.
        const DbfFile t = variant("noend.dbf", good.left(good.size() - 1));
        EXPECT_EQ(t.count(), 3);
        ASSERT_EQ(t.warnings.size(), 1);
        EXPECT_TRUE(t.warnings[0].contains("0x1A")) << t.warnings[0].toStdString();
    }
    {
        // Cut in the middle of the third record.
        const DbfFile t = variant("cut.dbf", good.left(good.size() - 1 - record_len / 2));
        // Besides the end marker, 6 of the third record's 12 bytes are gone. Records 1 and 2 stay,
        // and the header's count of 3 no longer fits, which makes two warnings. They are joined
        // before the search so that their order does not matter.
        EXPECT_EQ(t.count(), 2);
        EXPECT_EQ(t.rows[1][0], Value(u("나")));
        EXPECT_EQ(t.warnings.size(), 2);
        EXPECT_TRUE(t.warnings.join(' ').contains(u("레코드 수 3"))) << t.warnings.join(' ').toStdString();
    }
    {
        // The header says 2; three records and the end marker follow.
        QByteArray b = good;
        // Byte 4 is the lowest byte of the little-endian record count, so this turns 3 into 2. The
        // header's count then wins and the third record is not read.
        b[4] = 2;
        const DbfFile t = variant("short.dbf", b);
        EXPECT_EQ(t.count(), 2);
        ASSERT_EQ(t.warnings.size(), 1);
        EXPECT_TRUE(t.warnings[0].contains(u("레코드 수 2"))) << t.warnings[0].toStdString();
    }
}

// Garbled files: each is refused with a message naming the file (and the field where one
// is to blame), and the file is left as it was.
TEST_F(DbfRead, RefusesGarbledFilesNamingFileAndField)
{
    const QList<kv::FieldDef> fields{
        {"NAME", 'C', 6, 0}, {"QTY", 'N', 5, 1}, {"DT", 'D', 8, 0}, {"NOTE", 'M', 10, 0}};
    DbfFile::write(at("base.dbf"), fields, {{u("가"), 1.5, QDate(2024, 3, 15), Value::memo(u("메모"))}}, 949,
                   DbfFile::kFoxPro2Memo);
    QFile f(at("base.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // The fixed 32 bytes, one 32-byte descriptor for each of the four fields and the closing 0x0D.
    // The only record follows: deletion mark at 0, NAME at 1, QTY at 7, DT at 12 and NOTE at 20.
    const int header_len = 32 + 4 * 32 + 1;
    // Overwrites bytes in place without changing the file's length, so everything else keeps its
    // position and each case has just one fault.
    auto patched = [&](int pos, QByteArray with) {
        QByteArray b = good;
        b.replace(pos, with.size(), with);
        return b;
    };
    // Offsets within the header follow the DBF layout: 8 is the header length, 10 the record
    // length, and in a descriptor 11 is the type and 16 the width. For example, 32 + 2 * 32 + 16
    // is the width of the third field, DT, set to 5 where a date needs 8. The "fields" case ends 8
    // bytes into the second descriptor. "block" has a letter in the block number, while "farblock"
    // has a proper number that lies beyond the end of the memo file.
    const struct {
        const char* file;
        QByteArray bytes;
        const char* names;  // the message names the file and this
    } cases[] = {
        {"empty.dbf", QByteArray(), ""},
        {"head.dbf", good.left(20), ""},
        {"fields.dbf", good.left(32 + 40), ""},
        {"version.dbf", patched(0, "\x99"), "0x99"},
        {"noterm.dbf", patched(header_len - 1, "X"), "0x0D"},
        {"hdrlen.dbf", patched(8, QByteArray("\xff\x7f", 2)), ""},
        {"type.dbf", patched(32 + 11, "Z"), "NAME"},
        {"width.dbf", patched(32 + 2 * 32 + 16, "\x05"), "DT"},
        {"reclen.dbf", patched(10, QByteArray("\x05\x00", 2)), ""},
        {"number.dbf", patched(header_len + 1 + 6, "1a.5 "), "QTY"},
        {"date.dbf", patched(header_len + 1 + 11, "20241345"), "DT"},
        {"block.dbf", patched(header_len + 1 + 19, "     9999x"), "NOTE"},
        {"farblock.dbf", patched(header_len + 1 + 19, "     99999"), "NOTE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = at(c.file);
        {
            // The inner scope closes the file, and so flushes it, before read() opens it.
            QFile o(path);
            ASSERT_TRUE(o.open(QIODevice::WriteOnly));
            o.write(c.bytes);
        }
        // Only the two block cases get a memo file, since the fault lies in the pointer into it.
        // The number and date cases have none, yet their message must name QTY or DT, so a missing
        // memo file must not be reported in place of the field.
        if (QString(c.file).contains("block"))
            QFile::copy(at("base.fpt"), at(QString(c.file).replace(".dbf", ".fpt")));
        try {
            DbfFile::read(path);
            ADD_FAILURE() << "no error";
        } catch (const kv::Error& e) {
            // A bad block may be blamed on the memo file, so its name is accepted as well.
            EXPECT_TRUE(e.message().contains(path) ||
                        e.message().contains(QString(c.file).replace(".dbf", ".fpt")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.names)) << e.message().toStdString();
        }
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), c.bytes);
    }
    // A memo file that is not there, a file that is not there, a field that is not there.
    QFile::copy(at("base.dbf"), at("nomemo.dbf"));
    // The inner handler checks the message and throws again, because EXPECT_THROW sees only what
    // leaves the block. Only the .dbf was copied, so the memo file is truly absent.
    EXPECT_THROW(
        {
            try {
                DbfFile::read(at("nomemo.dbf"));
            } catch (const kv::Error& e) {
                EXPECT_TRUE(e.message().contains(at("nomemo.fpt"))) << e.message().toStdString();
                throw;
            }
        },
        kv::Error);
    EXPECT_THROW(DbfFile::read(at("absent.dbf")), kv::Error);
    const DbfFile t = DbfFile::read(at("base.dbf"));
    try {
        t.value(0, "NAMEX");
        ADD_FAILURE() << "no error";
    } catch (const kv::Error& e) {
        EXPECT_TRUE(e.message().contains("NAMEX")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(at("base.dbf"))) << e.message().toStdString();
    }
}

TEST_F(DbfRead, OtherCodePagesPassBytesThroughAsLatin1)
{
    DbfFile::write(at("latin.dbf"), QList<kv::FieldDef>{{"NAME", 'C', 6, 0}}, {{u("café")}}, 0);
    const DbfFile t = DbfFile::read(at("latin.dbf"));
    EXPECT_EQ(t.code_page, 0);
    EXPECT_EQ(t.code_page_mark, 0);
    EXPECT_EQ(t.rows[0][0], Value(u("café")));
    QFile f(at("latin.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In Latin-1 the é is the single byte E9, so the text takes 4 of the 6 bytes and two blanks
    // pad it.
    EXPECT_TRUE(f.readAll().contains("caf\xe9  "));
}

}  // namespace

namespace {

// Visual FoxPro marks null values of nullable fields in the hidden _NullFlags field.
TEST_F(DbfRead, NullableFieldsReadNullWhereTheirFlagIsSet)
{
    // No null is written here; the test sets the flag by hand below, so it does not depend on how
    // Python stores None.
    kvtest::run_pydbf(R"(
t = dbf.Table('nul.dbf', 'name C(10) null; qty N(5,1) null; dt D', codepage='cp949', dbf_type='vfp')
t.open(dbf.READ_WRITE)
t.append(('가', 1.5, None))
t.append(('나', 2.5, dbf.Date(2024, 1, 2)))
t.close()
)",
                      tmp.path());
    QFile f(at("nul.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    // Taken from the header, not computed, because Visual FoxPro puts an extra block between the
    // descriptors and the records. The quint8 casts keep bytes from 0x80 up from turning negative.
    const int header_len = quint8(b[8]) | quint8(b[9]) << 8;
    const int record_len = quint8(b[10]);
    // 1 for the deletion mark, 10 + 5 + 8 for the fields and 1 for _NullFlags, which comes last.
    // The next line relies on this sum to find the flag byte.
    ASSERT_EQ(record_len, 25);
    // Nullable fields take their bits in field order: bit 0 is NAME and bit 1 is QTY, hence 0x02.
    // DT is not nullable and has no bit.
    b[header_len + record_len - 1] = 0x02;  // row 1: QTY is null
    // readAll() left the position at the end; without going back, the changed copy would be
    // appended after the old content.
    f.seek(0);
    f.write(b);
    f.close();
    const DbfFile t = DbfFile::read(at("nul.dbf"));
    ASSERT_EQ(t.fields.size(), 3);  // _NullFlags stays hidden
    EXPECT_EQ(t.rows[0][0], Value(u("가")));
    // The bytes of QTY still spell 1.5; the flag alone makes the value null, and NAME beside it
    // keeps its text.
    EXPECT_TRUE(t.rows[0][1].is_null());
    EXPECT_EQ(t.rows[1][1], Value(2.5));
    EXPECT_EQ(t.rows[1][2], Value(QDate(2024, 1, 2)));
}

}  // namespace
