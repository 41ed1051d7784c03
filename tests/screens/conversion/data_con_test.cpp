// The conversion of an older installation, made here by Debian's python3-dbf (code tables,
// documents, per-number mix files with slumps in cm), into the databases of a fresh
// installation, checked row by row; and the menu's way to it.
#include "shell/conversion/data_con.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "dbf/pydbf.h"
#include "framework/generated_mark.h"
#include "screens/conversion/conversion_fixture.h"
#include "shell/main_window.h"
#include "shell/schemas.h"

namespace kv::test {
namespace {

// FILE\KDBF: GRADE25 with two documents and one deleted row. FILE\SDBF: GORAE, a table the
// databases do not have, and a file whose name is not a table name. FILE\MDBF: MDESIGN of
// mix 3 (slumps in cm), MIXDATA of mix 2, DEWCIP of mixes 1, 2 and 5; FILE\MDBF1: MDAT of
// mix 1 (no slump rule there).
const char* kOlder = R"(
import os
for d in ('KDBF', 'SDBF', 'MDBF', 'MDBF1'):
    os.makedirs('FILE/' + d, exist_ok=True)
def table(path, spec, rows, deleted=()):
    t = dbf.Table(path, spec, codepage='cp949', dbf_type='fp' if ' M' in spec else 'db3')
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    for i in deleted:
        dbf.delete(t[i])
    t.close()
table('FILE/KDBF/GRADE25.dbf', 'DOCUNO C(10); TDATE D; NAP C(30); AGG C(30); JR3 N(8,1); NOTE M',
      [('2024031501', dbf.Date(2024, 3, 15), '한빛골재(주)', '25mm 부순 굵은골재', 300.5, '첫 시험'),
       ('2024031502', dbf.Date(2024, 3, 16), '대성건설', '40mm 굵은골재', 120.0, ''),
       ('2024031503', dbf.Date(2024, 3, 17), '지운 자료', '', 0, '')], deleted=(2,))
table('FILE/KDBF/MEMOTEST.dbf', 'DOCUNO C(10); NOTE M', [('2024031501', '첫 줄\r\n둘째 줄 똠방각하')])
table('FILE/SDBF/GORAE.dbf', 'CODE C(4); GONAME C(40)', [('0001', '한빛건설(주)'), ('0002', '대성건설')])
table('FILE/SDBF/FOO.dbf', 'CODE C(4)', [('0001',)])
table('FILE/SDBF/BAD-NAME.dbf', 'CODE C(4)', [('0001',)])
table('FILE/MDBF/MDESIGN3.dbf', 'MSX C(2); CODE N(5,0); SLMP N(5,1)', [('', 1, 8), ('', 2, 12), ('', 3, 150), ('', 4, 0)])
table('FILE/MDBF/MIXDATA2.dbf', 'MSX C(2); SIZE N(2,0); PSL N(4,0)', [('', 25, 18)])
for n in (1, 2, 5):
    table('FILE/MDBF/DEWCIP%d.dbf' % n, 'MSX C(2); SIZE N(2,0); CC N(7,2)', [('', 25, n * 1.5)])
table('FILE/MDBF1/MDAT1.dbf', 'MSX C(2); SS N(5,2)', [('', 12)])
)";

class DataConversion : public ConversionTest {
protected:
    void SetUp() override
    {
        ConversionTest::SetUp();
        kvtest::run_pydbf(QString::fromUtf8(kOlder), program);
    }

    std::shared_ptr<Database> store(Store st, const QString& folder = {})
    {
        // The conversion's data folder: the one beside the program folder, as the shell's is here.
        const QString where = folder.isEmpty() ? conversion_paths(program).data_folder : folder;
        return Database::open(QDir(where).filePath(store_name(st) + kTableFileExt));
    }

    // Every visible row of `table`, the named fields joined by '|'.
    QStringList rows(Store st, const char* table, const QStringList& fields, const QString& folder = {})
    {
        Cursor c(store(st, folder), QString::fromLatin1(table), QStringLiteral("check"));
        QStringList out;
        for (c.go_top(); !c.eof(); c.skip()) {
            QStringList v;
            for (const QString& f : fields) v << c.get(f).to_text().trimmed();
            out << v.join(u'|');
        }
        return out;
    }

    void seed(Store st, const char* table, const QList<std::pair<const char*, Value>>& values)
    {
        Cursor c(store(st), QString::fromLatin1(table), QStringLiteral("seed"));
        c.append_blank();
        for (const auto& [f, v] : values) c.set(QString::fromLatin1(f), v);
    }
};

TEST_F(DataConversion, BringsTheOlderTablesIntoTheDatabasesRowByRow)
{
    seed(Store::KDBF, "GRADE25", {{"DOCUNO", "2023010101"}, {"NAP", "덮어쓸 자료"}});
    seed(Store::KDBF, "NEWGR5", {{"DOCUNO", "2023010102"}, {"NAP", "남을 자료"}});
    seed(Store::MDBF, "TEWCIP", {{"MSX", "7"}, {"AA", 1.5}});
    store(Store::KDBF)->create_table({"MEMOTEST", {{"DOCUNO", 'C', 10, 0}, {"NOTE", 'M', 10, 0}}});
    shell->close_all();

    const ConversionReport r = convert_older_installation(conversion_paths(program));
    EXPECT_TRUE(msgs->shown.isEmpty()) << msgs->shown.value(0).text.toStdString();

    // Documents: the older rows in place of the stored ones, the deleted row left behind.
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"DOCUNO", "TDATE", "NAP", "AGG", "JR3"}),
              (QStringList{"2024031501|2024.03.15|한빛골재(주)|25mm 부순 굵은골재|300.5",
                           "2024031502|2024.03.16|대성건설|40mm 굵은골재|120"}));
    // Memo texts come from the memo file.
    EXPECT_EQ(rows(Store::KDBF, "MEMOTEST", {"DOCUNO", "NOTE"}),
              QStringList{QStringLiteral("2024031501|첫 줄\r\n둘째 줄 똠방각하")});
    // A table without older rows keeps its own.
    EXPECT_EQ(rows(Store::KDBF, "NEWGR5", {"DOCUNO", "NAP"}), QStringList{"2023010102|남을 자료"});
    EXPECT_EQ(rows(Store::SDBF, "GORAE", {"CODE", "GONAME"}),
              (QStringList{"0001|한빛건설(주)", "0002|대성건설"}));
    EXPECT_EQ(r.skipped, QStringList{"SDBF/BAD-NAME.dbf"});

    // Mix files: the number of the file in MSX, slumps in cm taken to mm in MDESIGN and
    // MIXDATA only.
    EXPECT_EQ(rows(Store::MDBF, "MDESIGN", {"MSX", "CODE", "SLMP"}),
              (QStringList{"3|1|80", "3|2|120", "3|3|150", "3|4|0"}));
    EXPECT_EQ(rows(Store::MDBF, "MIXDATA", {"MSX", "PSL"}), QStringList{"2|180"});
    EXPECT_EQ(rows(Store::MDBF, "DEWCIP", {"MSX", "CC"}), (QStringList{"1|1.5", "2|3", "5|7.5"}));
    EXPECT_EQ(rows(Store::MDBF, "MDAT", {"MSX", "SS"}), QStringList{"1|12"});
    // A mix-design table without any older file keeps its rows.
    EXPECT_EQ(rows(Store::MDBF, "TEWCIP", {"MSX", "AA"}), QStringList{"7|1.5"});
    EXPECT_TRUE(r.kept.contains(QStringLiteral("KVQC_MDBF.TEWCIP")));
    EXPECT_FALSE(r.kept.contains(QStringLiteral("KVQC_MDBF.MDESIGN")));

    // Progress: two tables of KDBF, three files of SDBF (BAD-NAME first, not taken), each line then its
    // closing line.
    EXPECT_EQ(r.progress,
              (QStringList{"1:  (작업 진행율:  50%)", "1:  (작업 진행율: 100%)", "2:  파일입력 완료",
                           "5:  (작업 진행율:  33%)", "5:  (작업 진행율:  67%)", "5:  (작업 진행율: 100%)",
                           "6:  파일입력 완료"}));

    // Each database was kept whole before its first table was emptied.
    ASSERT_EQ(r.backups.size(), 3);
    const QString kdbf_backup = r.backups[0];
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"NAP"}, QString()).size(), 2);
    auto kept = Database::open(kdbf_backup);
    Cursor old(kept, QStringLiteral("GRADE25"), QStringLiteral("old"));
    EXPECT_EQ(old.get(QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("덮어쓸 자료"));
}

// A number wider than the database's field stops that table's conversion, naming the
// table, the field and the row; the table keeps its rows, and the tables beside it are
// converted.
TEST_F(DataConversion, AValueThatDoesNotFitLeavesItsTableAsItWas)
{
    kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('FILE/KDBF/GRADE25.dbf', 'DOCUNO C(10); JR3 N(12,1)', codepage='cp949')
t.open(dbf.READ_WRITE)
t.append(('2024031501', 300.5))
t.append(('2024031502', 123456789.5))
t.close()
)"),
                      program);
    seed(Store::KDBF, "GRADE25", {{"DOCUNO", "2023010101"}, {"JR3", 7.5}});
    shell->close_all();
    msgs->push(Answer::Yes);  // the error box: go on
    const ConversionReport r = convert_older_installation(conversion_paths(program));
    ASSERT_FALSE(msgs->shown.isEmpty());
    const QString said = msgs->shown[0].text;
    EXPECT_TRUE(said.contains(QStringLiteral("'GRADE25'")) && said.contains(QStringLiteral("'JR3'")) &&
                said.contains(QStringLiteral("2번 레코드")))
        << said.toStdString();
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"DOCUNO", "JR3"}), QStringList{"2023010101|7.5"});
    EXPECT_FALSE(r.filled.contains(QStringLiteral("KVQC_KDBF.GRADE25")));
    EXPECT_EQ(rows(Store::SDBF, "GORAE", {"CODE", "GONAME"}),
              (QStringList{"0001|한빛건설(주)", "0002|대성건설"}));
}

TEST_F(DataConversion, ChartRowsOfAnOlderInstallationAreMeasured)
{
    kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('FILE/KDBF/XBAR.dbf', 'DOCUNO C(10); TDATE D; G C(20); S281 N(6,1); S282 N(6,1); S283 N(6,1)',
              codepage='cp949')
t.open(dbf.READ_WRITE)
t.append(('2019031501', dbf.Date(2019, 3, 1), '25-21-120', 24.1, 24.5, 24.3))
t.append(('2019031501', dbf.Date(2019, 3, 2), '25-21-120', 23.8, 24.2, 24.0))
t.close()
)"),
                      program);
    // A generated row of this installation, which the older rows replace.
    seed(Store::KDBF, "XBAR", {{"DOCUNO", "2024031501"}, {"S281", 30.0}, {"GEN_CHK", 1}});
    shell->close_all();
    convert_older_installation(conversion_paths(program));
    EXPECT_EQ(rows(Store::KDBF, "XBAR", {"DOCUNO", "S281", "GEN_CHK"}),
              (QStringList{"2019031501|24.1|0", "2019031501|23.8|0"}));
    Cursor c(store(Store::KDBF), QStringLiteral("XBAR"), QStringLiteral("check"));
    for (c.go_top(); !c.eof(); c.skip()) EXPECT_FALSE(is_generated(c));
}

TEST_F(DataConversion, AMissingOlderFolderEmptiesNothing)
{
    QDir(QDir(program).filePath(QStringLiteral("FILE"))).removeRecursively();
    seed(Store::KDBF, "GRADE25", {{"DOCUNO", "2023010101"}});
    seed(Store::MDBF, "MDESIGN", {{"MSX", "1"}, {"CODE", 1}});
    shell->close_all();
    const ConversionReport r = convert_older_installation(conversion_paths(program));
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"DOCUNO"}), QStringList{"2023010101"});
    EXPECT_EQ(rows(Store::MDBF, "MDESIGN", {"MSX", "CODE"}), QStringList{"1|1"});
    EXPECT_TRUE(r.filled.isEmpty());
    EXPECT_TRUE(r.backups.isEmpty());
}

TEST_F(DataConversion, ATableWithoutMsxFirstIsShownReadOnlyAndStillMerged)
{
    // A site's GW whose mix number is not its first field.
    shell->close_all();
    auto mdbf = store(Store::MDBF);
    mdbf->drop_table("GW");
    mdbf->create_table({"GW", {{"GSIZE", 'C', 2, 0}, {"MSX", 'C', 2, 0}, {"KGD", 'N', 5, 1}}});
    mdbf.reset();
    kvtest::run_pydbf(
        QStringLiteral("t = dbf.Table('FILE/MDBF1/GW4.dbf', 'GSIZE C(2); KGD N(5,1)', dbf_type='db3')\n"
                       "t.open(dbf.READ_WRITE)\nt.append(('25', 2.6))\nt.close()\n"),
        program);
    shell->close_all();
    const ConversionReport r = convert_older_installation(conversion_paths(program));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("테이블 구조"));
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("GSIZE  C(2)")))
        << msgs->shown[0].text.toStdString();
    EXPECT_FALSE(msgs->shown[0].yes_no);
    EXPECT_EQ(rows(Store::MDBF, "GW", {"GSIZE", "MSX", "KGD"}), QStringList{"25|4|2.6"});
    EXPECT_EQ(store(Store::MDBF)->structure("GW").field(1).name, QStringLiteral("GSIZE"));
}

TEST_F(DataConversion, ATableInUseElsewhereIsSaidAndLeftWhole)
{
    // The running shell stands for another PC: it holds GORAE open.
    seed(Store::SDBF, "GORAE", {{"CODE", "0009"}, {"GONAME", "다른 PC의 자료"}});
    ASSERT_NE(shell->areas.alias("GORAE"), nullptr);
    for (int i = 0; i < 200; ++i) msgs->push(Answer::Yes);
    const ConversionReport r = convert_older_installation(conversion_paths(program));
    bool said = false;
    for (const MessageRequest& m : msgs->shown)
        if (m.title == QStringLiteral("에러 발생") && m.text.contains(QStringLiteral("GORAE"))) said = true;
    EXPECT_TRUE(said);
    EXPECT_EQ(rows(Store::SDBF, "GORAE", {"CODE"}), QStringList{"0009"});
    EXPECT_FALSE(r.filled.contains(QStringLiteral("KVQC_SDBF.GORAE")));
}

TEST_F(DataConversion, TheMenuAsksBothQuestionsBeforeAnythingCloses)
{
    auto window = std::make_unique<MainWindow>(*shell);
    window->finish_startup();
    msgs->shown.clear();
    QAction* conv = nullptr;
    for (QAction* pad : window->menuBar()->actions())
        if (pad->menu() && pad->text() == QStringLiteral("분석/종료"))
            for (QAction* a : pad->menu()->actions())
                if (a->text() == QStringLiteral("데이타변환")) conv = a;
    ASSERT_NE(conv, nullptr);
    ASSERT_TRUE(conv->isEnabled());
    // No to the second question: the program goes on as it was.
    msgs->push(Answer::Yes);
    msgs->push(Answer::No);
    conv->trigger();
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("기존 데이타를 신규 버젼으로 읽어 들입니다.하시겠습니까?"));
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("삭제"));
    EXPECT_EQ(msgs->shown[0].default_answer, Answer::No);
    EXPECT_EQ(msgs->shown[1].text, QStringLiteral("데이타 변환 작업 시작 합니까?"));
    EXPECT_EQ(msgs->shown[1].title, QStringLiteral("종료 확인"));
    EXPECT_NE(shell->areas.area(4), nullptr) << "the code tables are still open";
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"DOCUNO"}), QStringList{});

    // Yes to both: converted, and the program ends.
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    msgs->push(Answer::Yes);
    EXPECT_THROW(window->run_data_conversion(), ProgramEnd);
    EXPECT_EQ(msgs->shown.size(), 2);
    EXPECT_EQ(rows(Store::KDBF, "GRADE25", {"DOCUNO"}).size(), 2);
    window.reset();
}

}  // namespace
}  // namespace kv::test
