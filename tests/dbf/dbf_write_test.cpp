/*
 * Checks DbfFile::write from three directions. python3-dbf reads the files and dumps them as JSON,
 * which proves the format without our own reader; DbfFile::read brings values back to show how
 * each field type rounds, cuts or blanks them; and bad input must throw kv::Error with the files
 * on disk untouched. When no version is given, the writer picks one that suits the field types,
 * and two tests check that choice.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/numtext.h"
#include "dbf/dbf_file.h"
#include "pydbf.h"

namespace {

using kv::DbfFile;
using kv::FieldDef;
using kv::Value;

QString u(const char* s) { return QString::fromUtf8(s); }

class DbfWrite : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString at(const QString& name) const { return tmp.path() + "/" + name; }
    // Gives an empty array when the file cannot be opened, so a file that has vanished shows up as
    // a difference from its earlier content.
    QByteArray bytes_of(const QString& name) const
    {
        QFile f(at(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir tmp;
};

// Our files read by python3-dbf, in each format we write.
TEST_F(DbfWrite, PythonDbfReadsWhatWeWrite)
{
    const QList<FieldDef> common{
        {"NAME", 'C', 12, 0}, {"QTY", 'N', 8, 2}, {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}};
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would store
    // 2.67. The 2.68 expected below shows that the decimal value is what gets rounded.
    const QList<QList<Value>> common_rows{{u("한글 이름"), 2.675, QDate(2024, 3, 15), true},
                                          {u("적  합"), -0.5, Value::blank_date(), false}};
    const struct {
        const char* file;
        quint8 version;
        bool memo;
    } cases[] = {{"plain.dbf", DbfFile::kDbase3, false},
                 {"db3memo.dbf", DbfFile::kDbase3Memo, true},
                 {"fox.dbf", DbfFile::kFoxPro2Memo, true},
                 {"vfp.dbf", DbfFile::kVisualFoxPro, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Fresh copies for each case, so that the memo column added below does not carry over to
        // the next one.
        QList<FieldDef> fields = common;
        QList<QList<Value>> rows = common_rows;
        if (c.memo) {
            fields << FieldDef{"NOTE", 'M', 10, 0};
            rows[0] << Value::memo(u("첫 줄\r\n둘째 줄 똠"));
            rows[1] << Value::memo("");
        }
        // The last argument holds one deletion mark per row; here the second row is deleted.
        DbfFile::write(at(c.file), fields, rows, 949, c.version, {false, true});
        QJsonObject head;
        const auto got = kvtest::json_rows(kvtest::run_pydbf(kvtest::pydbf_dump(c.file), tmp.path()), &head);
        EXPECT_EQ(head["version"].toInt(), c.version);
        EXPECT_EQ(head["codepage"].toString(), "cp949");
        ASSERT_EQ(got.size(), 2);
        EXPECT_EQ(got[0][0].toString(), u("한글 이름"));
        EXPECT_EQ(got[0][1].toString(), "2.68");  // stored rounded half away from zero
        EXPECT_EQ(got[0][2].toString(), "2024-03-15");
        EXPECT_EQ(got[0][3].toBool(), true);
        EXPECT_EQ(got[1][0].toString(), u("적  합"));
        EXPECT_EQ(got[1][1].toString(), "-0.5");
        EXPECT_TRUE(got[1][2].isNull());
        EXPECT_EQ(got[1][3].toBool(), false);
        if (c.memo) {
            EXPECT_EQ(got[0][4].toString(), u("첫 줄\r\n둘째 줄 똠"));
            EXPECT_EQ(got[1][4].toString(), "");
        }
        // The dump puts the deletion mark after the fields, so last() finds it with or without the
        // memo column.
        EXPECT_EQ(got[0].last().toBool(), false);
        EXPECT_EQ(got[1].last().toBool(), true);
    }
}

TEST_F(DbfWrite, PythonDbfReadsOurVisualFoxProOnlyTypes)
{
    const QList<FieldDef> fields{{"TS", 'T', 8, 0},
                                 {"CNT", 'I', 4, 0},
                                 {"PRICE", 'Y', 8, 0},
                                 {"RATIO", 'B', 8, 2},
                                 {"PIC", 'G', 10, 0}};
    // The binary value holds a zero byte, so its length of 6 is given explicitly. No version is
    // passed.
    DbfFile::write(at("types.dbf"), fields,
                   {{QDateTime(QDate(2024, 3, 15), QTime(23, 59, 58)), -7, 1234.56785, 0.1,
                     Value::binary(QByteArray("\x89PNG\x00\xff", 6))}});
    QJsonObject head;
    const auto got = kvtest::json_rows(kvtest::run_pydbf(kvtest::pydbf_dump("types.dbf"), tmp.path()), &head);
    EXPECT_EQ(head["version"].toInt(), 0x30);  // picked for the field types
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0][0].toString(), "2024-03-15T23:59:58");
    EXPECT_EQ(got[0][1].toString(), "-7");
    EXPECT_EQ(got[0][2].toString(), "1234.5679");  // four decimals, half away from zero
    EXPECT_EQ(got[0][3].toString(), "0.1");
    EXPECT_EQ(got[0][4].toString(), "89504e4700ff");
}

TEST_F(DbfWrite, StoresAsTheFieldTypesStoreAndReadsBack)
{
    // The names are in lower case to show that they are stored in upper case, while a Korean name
    // stays as it is.
    const QList<FieldDef> fields{{"name", 'C', 5, 0}, {"qty", 'N', 6, 2}, {"k", 'N', 3, 0},
                                 {"dt", 'D', 8, 0},   {"ok", 'L', 1, 0},  {"note", 'M', 10, 0},
                                 {"자료", 'C', 4, 0}};
    // The first row changes on its way through. The third letter of the name would need bytes 5
    // and 6 of C(5), so only two remain; 1.005 becomes 1.01 and -2.5 becomes -3, both away from
    // zero; the dotted text becomes a date and "T" a true value; the last text loses its A as the
    // fifth byte of C(4). The fourth row shows that a leading blank is kept and that 999.994 fills
    // N(6,2) exactly as 999.99.
    const QList<QList<Value>> rows{
        {u("가나다"), 1.005, -2.5, "2024.02.29", "T", Value::memo(u("메모")), u("토목A")},
        {"abcdefg", "12.5", Value(), Value(), Value(), Value(), Value()},
        {},  // every field blank
        {" 가", 999.994, 999, QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 0, Value::memo(""), ""},
    };
    // Version 0 leaves the choice to the writer, which takes the FoxPro 2 format here because of
    // the memo field.
    DbfFile::write(at("round.dbf"), fields, rows, 949, 0, {false, false, true, false});
    const DbfFile t = DbfFile::read(at("round.dbf"));
    EXPECT_EQ(t.version, DbfFile::kFoxPro2Memo);
    EXPECT_EQ(t.code_page_mark, 0x79);
    EXPECT_EQ(t.fields[0].name, "NAME");
    EXPECT_EQ(t.fields[6].name, u("자료"));
    // Blanks do not all come back alike: a number reads as an empty Value, a date as a blank date,
    // a logical as false, and a memo or text as empty text.
    const QList<QList<Value>> want{
        {u("가나"), 1.01, -3, QDate(2024, 2, 29), true, Value::memo(u("메모")), u("토목")},
        {"abcde", 12.5, Value(), Value::blank_date(), false, Value::memo(""), ""},  // a blank number is empty
        {"", Value(), Value(), Value::blank_date(), false, Value::memo(""), ""},
        {" 가", 999.99, 999, QDate(2000, 1, 1), false, Value::memo(""), ""},
    };
    ASSERT_EQ(t.count(), 4);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(t.rows[r][i], want[r][i]) << "row " << r + 1 << " " << fields[i].name.toStdString()
                                                << ": " << t.rows[r][i].to_text().toStdString();
    EXPECT_EQ(t.deleted, (QList<bool>{false, false, true, false}));
    EXPECT_TRUE(QFile::exists(at("round.fpt")));
    // Numbers of every size read back as the decimal value they were rounded to.
    QList<QList<Value>> numbers;
    // The first column runs from about -1781 to 1774 and the second from 0 to about 71 million, so
    // signs, sizes and many different fractions are covered.
    for (int i = 0; i < 500; ++i)
        numbers << QList<Value>{(i - 250) * 7.123456789 + i * 0.00005, i * 1.0e6 / 7};
    DbfFile::write(at("numbers.dbf"), QList<FieldDef>{{"A", 'N', 12, 4}, {"B", 'F', 20, 6}}, numbers);
    const DbfFile nt = DbfFile::read(at("numbers.dbf"));
    for (int i = 0; i < 500; ++i) {
        // The comparison is exact: the text in the file must parse to the very double that
        // round_half_away gives, not merely to one close by.
        EXPECT_EQ(nt.rows[i][0].to_number(), kv::round_half_away(numbers[i][0].to_number(), 4)) << i;
        EXPECT_EQ(nt.rows[i][1].to_number(), kv::round_half_away(numbers[i][1].to_number(), 6)) << i;
    }
    // A number that needs fewer decimals to fit keeps its integer digits.
    DbfFile::write(at("narrow.dbf"), QList<FieldDef>{{"V", 'N', 5, 2}}, {{123.456}});
    // 123.46 needs six characters and the field has five, so one decimal is given up and 123.5 is
    // stored.
    EXPECT_EQ(DbfFile::read(at("narrow.dbf")).rows[0][0], Value(123.5));
}

// Values a field cannot hold are refused before anything is written: a new file is not
// created and an existing one keeps its content.
TEST_F(DbfWrite, RefusesBadValuesAndWritesNothing)
{
    const QList<FieldDef> fields{
        {"NAME", 'C', 6, 0}, {"QTY", 'N', 5, 1}, {"DT", 'D', 8, 0}, {"NOTE", 'M', 10, 0}};
    // Includes a memo, so that the .fpt file must survive the refused writes as well as the .dbf.
    DbfFile::write(at("keep.dbf"), fields, {{"old", 1.0, QDate(2024, 1, 1), Value::memo("memo")}});
    const QByteArray before = bytes_of("keep.dbf");
    const QByteArray memo_before = bytes_of("keep.fpt");
    // Each case has one reason to be refused, and its last member is a text the message must
    // contain. 123456 has six digits and cannot fit N(5,1) even without decimals; "A" and "a"
    // clash because names ignore case; N(3,2) has no room for a digit before the point.
    const struct {
        const char* what;
        QList<FieldDef> fields;
        QList<Value> row;
        const char* names;
    } cases[] = {
        {"text in a number", fields, {"new", "12kg", Value(), Value()}, "QTY"},
        {"number too wide", fields, {"new", 123456, Value(), Value()}, "QTY"},
        {"logical in a number", fields, {"new", true, Value(), Value()}, "QTY"},
        {"not a date", fields, {"new", 1, "2024.13.01", Value()}, "DT"},
        {"too many values", fields, {"a", 1, Value(), Value(), "extra"}, ""},
        {"long field name", {{"ABCDEFGHIJK", 'C', 5, 0}}, {"x"}, "ABCDEFGHIJK"},
        {"same name twice", {{"A", 'C', 5, 0}, {"a", 'N', 5, 0}}, {"x", 1}, "a"},
        {"decimals too many", {{"Q", 'N', 3, 2}}, {1}, "Q"},
        {"type not in dBase III", {{"T", 'T', 8, 0}}, {Value()}, "T"},
        {"unknown type", {{"X", 'Q', 8, 0}}, {Value()}, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The version is chosen by the case's label: only a label containing "dBase" forces dBase
        // III, which has no T type. Rewording that label changes what is tested.
        const quint8 version = QString(c.what).contains("dBase") ? DbfFile::kDbase3 : 0;
        for (const QString file : {"keep.dbf", "new.dbf"}) {
            try {
                // The bad row comes second, after one that suits the common fields, so a writer
                // that stored rows while checking them would already have changed the file.
                DbfFile::write(at(file), c.fields, {{"ok", 1.0, Value(), Value()}, c.row}, 949, version);
                ADD_FAILURE() << "no error";
            } catch (const kv::Error& e) {
                EXPECT_TRUE(e.message().contains(at(file))) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(c.names)) << e.message().toStdString();
            }
        }
        // Compared after both attempts, the one on the existing file and the one on the new name,
        // and for table and memo file alike.
        EXPECT_EQ(bytes_of("keep.dbf"), before);
        EXPECT_EQ(bytes_of("keep.fpt"), memo_before);
        EXPECT_FALSE(QFile::exists(at("new.dbf")));
        EXPECT_FALSE(QFile::exists(at("new.fpt")));
    }
}

}  // namespace
