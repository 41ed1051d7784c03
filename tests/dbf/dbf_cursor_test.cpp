/*
 * Checks a day file from two sides: walked directly as a cursor, and copied into a database table
 * by append_dbf. Before each test the fixture has python3-dbf write the same three records into a
 * fresh directory, so the reader meets a file that the code under test did not produce. Both tests
 * depend on record 2 being deleted: the cursor must step over it and the copy must leave it out.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/cp949.h"
#include "dbf/dbf_file.h"
#include "pydbf.h"

namespace {

using kv::Value;

QString u(const char* s) { return QString::fromUtf8(s); }

// A peer's day file written by python3-dbf: three batches, the second deleted.
class DbfCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        kvtest::run_pydbf(R"(
t = dbf.Table('DS240315.DBF', 'saho C(20); m3 N(8,3); time C(8); dt D; note M', codepage='cp949', dbf_type='fp')
t.open(dbf.READ_WRITE)
t.append(('한라건설 주식회사', 6.125, '06:10:00', dbf.Date(2024, 3, 15), '첫 배치'))
t.append(('삭제된 배치', 1.0, '06:20:00', dbf.Date(2024, 3, 15), ''))
t.append(('제주레미콘', 3.5, '06:30:00', None, ''))
dbf.delete(t[1])
t.close()
)",
                          tmp.path());
    }
    QString at(const QString& name) const { return tmp.path() + "/" + name; }
    QTemporaryDir tmp;
};

TEST_F(DbfCursor, OpensAsAReadOnlyCursorWithDeletedRowsHidden)
{
    auto c = kv::open_dbf(at("ds240315.dbf"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->alias(), "ds240315");
    EXPECT_TRUE(c->read_only());
    EXPECT_EQ(c->structure().names(), (QStringList{"SAHO", "M3", "TIME", "DT", "NOTE"}));
    // Positions count from 1 and the lookup ignores case: M3 is the second field, so "m3" gives 2.
    EXPECT_EQ(c->structure().position("m3"), 2);
    EXPECT_EQ(c->reccount(), 3);
    EXPECT_EQ(c->count_visible(), 2);
    c->go_top();
    EXPECT_EQ(c->get("SAHO"), Value(u("한라건설 주식회사")));  // read back as stored, without trailing blanks
    EXPECT_EQ(c->get("NOTE").to_text(), u("첫 배치"));
    c->skip();
    // One skip leads from record 1 to record 3, since the deleted record 2 is passed over but
    // keeps its number.
    EXPECT_EQ(c->recno(), 3);
    EXPECT_EQ(c->get("SAHO"), Value(u("제주레미콘")));
    EXPECT_EQ(c->get("DT"), Value::blank_date());
    c->skip();
    EXPECT_TRUE(c->eof());
    // Past the end the record number is reccount() + 1, here 3 + 1.
    EXPECT_EQ(c->recno(), 4);
    try {
        c->get("HCODE");
        ADD_FAILURE() << "no error";
    } catch (const kv::Error& e) {
        EXPECT_TRUE(e.message().contains("HCODE")) << e.message().toStdString();
    }
    EXPECT_EQ(kv::open_dbf(at("DS240315.DBF"), "day")->alias(), "day");
}

TEST_F(DbfCursor, AppendsIntoAnEngineTableByFieldName)
{
    auto db = kv::Database::open(at("local.sqlite"), true);
    // The two sides differ on purpose: CHK and EXTRA have no source field, while the file's TIME
    // and NOTE have no column here.
    db->ensure(kv::TableDef{"GUBUN1",
                            {{"CHK", 'N', 1, 0},
                             {"SAHO", 'C', 10, 0},
                             {"M3", 'N', 6, 2},
                             {"DT", 'D', 8, 0},
                             {"EXTRA", 'C', 5, 0}}});
    kv::Cursor target(db, "GUBUN1", "gubun1");
    kv::append_dbf(target, at("DS240315.DBF"));
    ASSERT_EQ(target.reccount(), 2);  // the deleted batch is not copied
    target.go_top();
    // Cut to 10 bytes: "주" would need bytes 10 and 11, so it is left out whole.
    EXPECT_EQ(target.get("SAHO"), Value(u("한라건설")));
    // 6.125 is exact in binary, a true tie, so 6.13 shows that ties go away from zero; rounding to
    // even would give 6.12.
    EXPECT_EQ(target.get("M3"), Value(6.13));  // rounded to the target's decimals
    EXPECT_EQ(target.get("DT"), Value(QDate(2024, 3, 15)));
    EXPECT_TRUE(target.get("CHK").is_null());  // not in the file: left empty
    EXPECT_TRUE(target.get("EXTRA").is_empty());
    target.skip();
    EXPECT_EQ(target.get("SAHO"), Value(u("제주레미콘")));
    EXPECT_EQ(target.get("M3"), Value(3.5));
}

}  // namespace
