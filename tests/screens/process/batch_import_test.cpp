// The batch plant's day files, written by an independent tool (python3-dbf) into the folders
// of both mixing units, imported into the process-control log from its list
// "출하데이타 입력": the ticked batches summed per customer, site, specification and
// vehicle, every summary row a new document under the next free number of its day, the
// customer found by exact name; and the invoice import beside it.
#include "screens/process/batch_import.h"

#include <QFileInfo>
#include <functional>

#include "../../dbf/pydbf.h"
#include "gongjung_fixture.h"
#include "shell/db_open.h"

namespace kv::test {
namespace {

class BatchImportTest : public GongjungTest {
protected:
    // The day file of `unit` for 15 March 2024 with `rows` (python tuples), in the plant's
    // layout: texts in code page 949.
    void write_day_file(int unit, const QString& rows, int date_width = 8, int sno_width = 4)
    {
        const QString path = shell->resolve(batch_day_file(unit, QDate(2024, 3, 15)));
        QDir().mkpath(QFileInfo(path).absolutePath());
        kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('%1', 'DATE C(%3); SAHO C(40); HYUN C(40); MSX C(2); SNO C(%4); TYPE C(20); TIME C(8); CNO C(12); '
    'M3 N(6,2); SMS1 N(5,2); SMS2 N(5,2); SMG1 N(5,2); SMG2 N(5,2); SMG3 N(5,2); '
    'G1 N(8,1); G2 N(8,1); G3 N(8,1); S1 N(8,1); S2 N(8,1); C1 N(8,1); C2 N(8,1); C3 N(8,1); W1 N(8,1); W2 N(8,1); '
    'AD1 N(8,2); AD2 N(8,2); AD3 N(8,2); AD4 N(8,2); AD5 N(8,2); AD6 N(8,2); AD7 N(8,2); AD8 N(8,2); AD9 N(8,2); '
    'AD10 N(8,2); SCODE C(4); HCODE C(4)', codepage='cp949')
t.open(dbf.READ_WRITE)
def batch(saho, hyun, sno, time, cno, m3, sms1, smg1, g1, scode, hcode):
    t.append(('240315', saho, hyun, '9', sno, '25-24-150', time, cno, m3, sms1, 3.0, smg1, 0.5, 0.2,
              g1, 400.0, 0, 800.0, 0, 320.0, 0, 0, 175.0, 0, 3.2, 0, 0, 0, 0, 0.8, 0, 0, 0, 0, scode, hcode))
%2
t.close()
)")
                              .arg(path, rows)
                              .arg(date_width)
                              .arg(sno_width),
                          QFileInfo(path).absolutePath());
    }
    QString day_file_path() { return shell->resolve(batch_day_file(1, QDate(2024, 3, 15))); }
    // The day file's bytes, changed by `edit`, written back.
    void edit_day_file(const std::function<void(QByteArray&)>& edit)
    {
        QFile f(day_file_path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        edit(bytes);
        f.resize(0);
        f.seek(0);
        f.write(bytes);
    }

    int gubun2_rows()
    {
        auto db = Database::open(shell->resolve(kGubun2Table) + kTableFileExt, true);
        Cursor c(db, QStringLiteral("GUBUN2"), QStringLiteral("check"));
        return c.reccount();
    }

    void add_customer(const QString& code, const QString& name)
    {
        Cursor& g = *shell->areas.area(area::GORAE);
        g.append_blank();
        g.set(QStringLiteral("CODE"), code);
        g.set(QStringLiteral("GONAME"), name);
        ASSERT_TRUE(g.commit_all());
    }

    // Ticks every batch but those at `left_out` times.
    void tick_all_but(const QStringList& left_out)
    {
        batch_chooser() = [left_out, this](Cursor& g, const QString& title) {
            chooser_title = title;
            for (g.go_top(); !g.eof(); g.skip())
                if (!left_out.contains(g.get(QStringLiteral("TIME")).to_text().trimmed()))
                    g.set(QStringLiteral("CHK"), 1);
        };
    }
    void TearDown() override
    {
        batch_chooser() = batch_choice_window;
        GongjungTest::TearDown();
    }

    QString chooser_title;
};

TEST_F(BatchImportTest, TwoTrucksOfUnitOneBecomeTwoDocumentsOfTheDay)
{
    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
batch('가나건설', '서울현장', '2', '10:05', '12가3456', 6.0, 4.5, 1.2, 1210.0, '0001', '01')
batch('가나건설', '서울현장', '2', '09:50', '34나7890', 5.0, 3.8, 0.9, 1000.0, '0001', '01')
batch('가나건설', '서울현장', '2', '11:00', '34나7890', 5.0, 3.9, 0.8, 1001.0, '0001', '01')
)"));
    // Unit 2 holds another day's work of another customer: not read for unit 1.
    write_day_file(2, QStringLiteral(R"(
batch('다라산업', '부산현장', '1', '08:00', '56다1234', 3.0, 2.0, 0.5, 600.0, '0002', '01')
)"));
    add_customer(QStringLiteral("0001"), QStringLiteral("가나건설(주)"));  // begins alike, not the same name
    add_customer(QStringLiteral("0009"), QStringLiteral("가나건설"));
    // The day already has 01 and 03: the next free serials are 04 and 05.
    seed_row(QStringLiteral("2024031501"));
    seed_row(QStringLiteral("2024031503"));
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    tick_all_but({QStringLiteral("11:00")});
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    EXPECT_EQ(chooser_title,
              QStringLiteral(" >   2024.03.15 일자 동하중 현황 조회( 선택=1 인 데이타만 입력됨) < "));
    EXPECT_EQ(gubun2_rows(), 2);
    EXPECT_EQ(numbers(), (QStringList{"2024031501", "2024031503", "2024031504", "2024031505"}));
    // The first group is vehicle 12가3456: its later batch (10:05) gives the surface water.
    EXPECT_DOUBLE_EQ(stored("2024031504", "PS1").to_number(), 4.5);
    EXPECT_DOUBLE_EQ(stored("2024031504", "PG1").to_number(), 1.2);
    EXPECT_DOUBLE_EQ(stored("2024031504", "PG3").to_number(), 0.2);
    EXPECT_EQ(stored("2024031504", "NAP").to_text(), QStringLiteral("가나건설"));
    EXPECT_EQ(stored("2024031504", "NAP_CODE").to_text(), QStringLiteral("0009"));
    // The mix number is the screen's, not the file's.
    EXPECT_EQ(stored("2024031504", "MSX").to_text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(stored("2024031504", "SNO").to_number(), 2);
    // The second vehicle's only ticked batch (09:50).
    EXPECT_DOUBLE_EQ(stored("2024031505", "PS1").to_number(), 3.8);
    EXPECT_EQ(ddocuno_text(), QStringLiteral("2024031505"));
    EXPECT_TRUE(msgs->shown.isEmpty()) << msgs->shown.value(0).text.toStdString();
}

TEST_F(BatchImportTest, UnitTwoReadsItsOwnFolderAndAMissingFileIsSaid)
{
    write_day_file(2, QStringLiteral(R"(
batch('다라산업', '부산현장', '1', '08:00', '56다1234', 3.0, 2.0, 0.5, 600.0, '0002', '01')
)"));
    seed_row(QStringLiteral("2024031501"), {{"BP", 0}});
    GongjungScreen* s = open();
    tick_all_but({});
    s->호기->setCurrentIndex(1);
    s->출하데이타입력(1);
    // BP 0 becomes 1 before the records are read; the unit read is the list's choice.
    EXPECT_DOUBLE_EQ(stored("2024031501", "BP").to_number(), 1);
    EXPECT_EQ(numbers(), (QStringList{"2024031501", "2024031502"}));
    // A new customer: the highest code + 1.
    EXPECT_EQ(stored("2024031502", "NAP").to_text(), QStringLiteral("다라산업"));
    const QString code = stored("2024031502", "NAP_CODE").to_text();
    EXPECT_EQ(code.size(), 4);
    EXPECT_NE(code, QStringLiteral("0000"));

    // Unit 1 has no file for the day.
    msgs->shown.clear();
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("         1호기 동하중작업 하세요!!!"));
    EXPECT_EQ(gubun2_rows(), 0);
    EXPECT_EQ(numbers().size(), 2);
}

TEST_F(BatchImportTest, ADayFileThatCannotBeReadLeavesNoEarlierSummary)
{
    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
)"));
    seed_row(QStringLiteral("2024031501"), {{"BP", 1}});
    GongjungScreen* s = open();
    tick_all_but({});
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    ASSERT_EQ(numbers().size(), 2);
    // The plant's file is overwritten by something that is no DBF file: said with its name.
    edit_day_file([](QByteArray& b) { b = "not a table"; });
    msgs->shown.clear();
    s->출하데이타입력(1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("DS240315.DBF")))
        << msgs->shown[0].text.toStdString();
    EXPECT_EQ(gubun2_rows(), 0);
    EXPECT_EQ(numbers().size(), 2);
}

// Three batches of three vehicles.
const QString kThreeTrucks = QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
batch('가나건설', '서울현장', '2', '09:50', '34나7890', 5.0, 3.8, 0.9, 1000.0, '0001', '01')
batch('가나건설', '서울현장', '2', '10:05', '56다1234', 5.0, 3.9, 0.8, 1001.0, '0001', '01')
)");

// A file cut in the middle of its third batch, or whose header counts fewer batches than it
// holds, is said with its name and what was read; nothing is taken without the user's Yes.
TEST_F(BatchImportTest, ACutOrMiscountedDayFileIsTakenOnlyWhenTheUserSaysSo)
{
    write_day_file(1, kThreeTrucks);
    const int record = [&] {
        QFile f(day_file_path());
        f.open(QIODevice::ReadOnly);
        const QByteArray h = f.read(12);
        return int(quint8(h[10])) | int(quint8(h[11])) << 8;
    }();
    edit_day_file([record](QByteArray& b) { b.chop(1 + record / 2); });
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    tick_all_but({});
    s->호기->setCurrentIndex(0);
    msgs->push(Answer::No);
    s->출하데이타입력(1);
    ASSERT_EQ(msgs->shown.size(), 1);
    const MessageRequest& asked = msgs->shown[0];
    EXPECT_TRUE(asked.yes_no);
    EXPECT_EQ(asked.default_answer, Answer::No);
    EXPECT_TRUE(asked.text.contains(QStringLiteral("DS240315.DBF"))) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QStringLiteral("레코드 2개를 읽었습니다"))) << asked.text.toStdString();
    EXPECT_EQ(gubun2_rows(), 0);
    EXPECT_EQ(numbers().size(), 1);
    // Yes takes the two whole batches.
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    s->출하데이타입력(1);
    EXPECT_EQ(gubun2_rows(), 2);
    EXPECT_EQ(numbers().size(), 3);

    // A header that counts no batch over the three the file holds.
    write_day_file(1, kThreeTrucks);
    edit_day_file([](QByteArray& b) { b[4] = b[5] = b[6] = b[7] = 0; });
    msgs->shown.clear();
    msgs->push(Answer::No);
    s->출하데이타입력(1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].yes_no);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("레코드 0개를 읽었습니다")))
        << msgs->shown[0].text.toStdString();
    EXPECT_EQ(numbers().size(), 3);
}

// The plant writes DATE six characters wide: the choice table holds the day whole, and the
// batch of 15 March becomes a document of 15 March.
TEST_F(BatchImportTest, ASixCharacterDateFieldStillGivesTheWholeDay)
{
    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
)"),
                   6);
    seed_row(QStringLiteral("2024031401"));
    GongjungScreen* s = open();
    QString seen;
    batch_chooser() = [&seen](Cursor& g, const QString&) {
        g.go_top();
        seen = g.get(QStringLiteral("DATE")).to_text();
        g.set(QStringLiteral("CHK"), 1);
    };
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    EXPECT_EQ(seen, QStringLiteral("20240315"));
    EXPECT_EQ(numbers(), (QStringList{"2024031401", "2024031501"}));
}

// A day the summary cannot read stops the import, naming the file; a code wider than the
// summary's SNO leaves the summary empty, never with a blank row.
TEST_F(BatchImportTest, AnUnreadableDayOrATooWideCodeMakesNoDocument)
{
    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
)"));
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    batch_chooser() = [](Cursor& g, const QString&) {
        g.go_top();
        g.set(QStringLiteral("CHK"), 1);
        g.set(QStringLiteral("DATE"), QStringLiteral("2024ab15"));  // every column can be edited
    };
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    EXPECT_EQ(numbers().size(), 1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("GUBUN2"))) << msgs->shown[0].text.toStdString();
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("2024ab15")));

    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '12345', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
)"),
                   8, 6);
    tick_all_but({});
    msgs->shown.clear();
    s->출하데이타입력(1);
    EXPECT_EQ(gubun2_rows(), 0);
    EXPECT_EQ(numbers().size(), 1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("'GUBUN2'")))
        << msgs->shown[0].text.toStdString();
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("'SNO'")));
}

TEST_F(BatchImportTest, NothingTickedMakesNoDocument)
{
    write_day_file(1, QStringLiteral(R"(
batch('가나건설', '서울현장', '2', '09:40', '12가3456', 6.0, 4.0, 1.0, 1200.0, '0001', '01')
)"));
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    batch_chooser() = [](Cursor& g, const QString&) {
        for (g.go_top(); !g.eof(); g.skip()) g.set(QStringLiteral("CHK"), 2);  // not 1
    };
    s->호기->setCurrentIndex(0);
    s->출하데이타입력(1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("데이타를 선택 하세요!!!"));
    EXPECT_EQ(numbers().size(), 1);
}

// The shipping system's file whose presence allows the invoice import, and the shipping
// summary's row the user left on (selected, as the summary leaves it).
void invoice_row(Shell& sh, const QString& folder, const QString& customer, QDate day)
{
    const QString marker = sh.resolve(kShippingProcessFile);
    QDir().mkpath(QFileInfo(marker).absolutePath());
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto db = Database::open(QDir(folder).filePath(QStringLiteral("hyun.db")), true);
    if (!db->has_table(QStringLiteral("hyun")))
        db->create_table({QStringLiteral("hyun"),
                          {{"MSX", 'C', 2, 0},
                           {"일자", 'D', 8, 0},
                           {"납품처", 'C', 30, 0},
                           {"CODE", 'C', 6, 0},
                           {"TYPE", 'C', 20, 0}}});
    Cursor& hyun = sh.areas.use(0, db, QStringLiteral("hyun"), QStringLiteral("hyun"));
    hyun.set_buffering(Buffering::None);
    hyun.append_blank();
    hyun.set(QStringLiteral("MSX"), QStringLiteral("1"));
    hyun.set(QStringLiteral("일자"), day);
    hyun.set(QStringLiteral("납품처"), customer);
    hyun.set(QStringLiteral("CODE"), QStringLiteral("2"));
    hyun.set(QStringLiteral("TYPE"), QStringLiteral("25-24-150"));
}

TEST_F(BatchImportTest, AHundredthDocumentOfTheDayIsRefusedAndSaid)
{
    for (int i = 1; i <= 99; ++i) seed_row(QStringLiteral("20240315%1").arg(i, 2, 10, QLatin1Char('0')));
    GongjungScreen* s = open();
    invoice_row(*shell, tmp.path(), QStringLiteral("가나건설"), QDate(2024, 3, 15));
    EXPECT_EQ(data_입력(s, 0), 0);
    EXPECT_EQ(numbers().size(), 99);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("가나건설")))
        << msgs->shown[0].text.toStdString();
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("이미 99건")))
        << msgs->shown[0].text.toStdString();
}

TEST_F(BatchImportTest, AnInvoiceWithoutACustomerNameTakesNoCode)
{
    seed_row(QStringLiteral("2024031501"));
    GongjungScreen* s = open();
    const int customers = shell->areas.area(area::GORAE)->reccount();
    invoice_row(*shell, tmp.path(), QString(), QDate(2024, 3, 16));
    EXPECT_EQ(data_입력(s, 0), 1);
    EXPECT_EQ(numbers(), (QStringList{"2024031501", "2024031601"}));
    EXPECT_TRUE(stored("2024031601", "NAP_CODE").to_text().isEmpty());
    EXPECT_EQ(shell->areas.area(area::GORAE)->reccount(), customers);
}

}  // namespace
}  // namespace kv::test
