// The production and shipping data reader on peer files written by python3-dbf: the day's
// working copies, the batch import into the dynamic-load table and its row limit, the
// production room's text cut into the batch template, and the site import's customer.
#include "screens/production/data_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "dbf/dbf_file.h"
#include "framework/document_services.h"
#include "pdf_text.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/per_number.h"

namespace kv::test {
namespace {

class DataReaderTest : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        msgs->shown.clear();
        shell->g.qc_bp = 1;
        shared = shell->resolve(shell->g.sha_d);
        local = shell->resolve(QStringLiteral("C:"));
        for (const char* d : {"KVCHUL/NCHUL/SODBF", "KVCHUL/chul_sup/pdata", "KVCHUL/chul_sup/data"}) {
            QDir().mkpath(QDir(shared).filePath(QString::fromLatin1(d)));
            QDir().mkpath(QDir(local).filePath(QString::fromLatin1(d)));
        }
        // The invoices of 14 March (shared), the empty invoice template (local), the QC room's
        // batches of the day (shared) and the production room's empty batch template (local).
        pydbf(QStringLiteral(
            "import dbf, datetime, sys\n"
            "inv='DATE D; TIME C(4); CHEK_CONT C(10); BCODE C(6); CNO C(8); LUBE N(6,2); NAME C(10); "
            "BNO C(6); BHAP C(12); SAHO C(20); HYUN C(20)'\n"
            "t=dbf.Table(sys.argv[1]+'/KVCHUL/NCHUL/SODBF/so240314.dbf',inv,codepage='cp949')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append((datetime.date(2024,3,14),'1015','','2A','12가3456',6.0,'박기사','1','25-24-15',"
            "'한빛건설','물류센터'))\n"
            "t.append((datetime.date(2024,3,14),'1100','','1B','34나7890',6.0,'최기사','2','25-210-12','','"
            "'))\n"
            "t.close()\n"
            "t=dbf.Table(sys.argv[2]+'/KVCHUL/NCHUL/SODBF/so000000.dbf',inv,codepage='cp949')\n"
            "t.open(dbf.READ_WRITE); t.close()\n"
            "bat='MSX C(2); TIME C(5); SNO N(4,0); M3 N(5,1); G1 N(5,0); G2 N(5,0); S1 N(5,0); "
            "S2 N(5,0); C1 N(5,0); C2 N(5,0); C3 N(5,0); W1 N(5,0); W2 N(5,0); AD1 N(5,2); AD2 N(5,2); "
            "AD3 N(5,2); SMS1 N(4,1); SMS2 N(4,1)'\n"
            "t=dbf.Table(sys.argv[1]+'/KVCHUL/chul_sup/pdata/dS240314.dbf',bat,codepage='cp949')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('','08:15',3,6.0,600,400,800,0,320,0,0,175,0,3.2,0,0,4.0,0))\n"
            "t.append(('2','10:20',5,6.0,610,410,810,20,330,10,5,170,5,3.3,0.5,0.1,4.5,3.0))\n"
            "t.close()\n"
            "t=dbf.Table(sys.argv[2]+'/KVCHUL/chul_sup/data/dA000000.dbf','MSX C(2); TIME C(5); SNO N(4,0); "
            "M3 N(5,1); G1 N(5,0)',codepage='cp949')\n"
            "t.open(dbf.READ_WRITE); t.close()\n"));
    }
    // Runs the python with the two folders as arguments.
    void pydbf(const QString& script)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, shared, local});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // MDBF\MDESIGN<n> with spec rows (CODE, TYPE).
    void mix_file(int n, const QList<std::pair<int, const char*>>& rows)
    {
        TableDef def = mix_design_table(QStringLiteral("MDESIGN"));
        def.name = QStringLiteral("MDESIGN%1").arg(n);
        std::shared_ptr<Database> db = Database::open(
            QDir(shell->program_folder()).filePath(QStringLiteral("MDBF/%1.db").arg(def.name)), true);
        db->create_table(def);
        Cursor c(db, def.name, QStringLiteral("mk"));
        c.set_buffering(Buffering::Table);
        for (const auto& [code, type] : rows) {
            c.append_blank();
            set(c, {{"MSX", QString::number(n)},
                    {"CODE", code},
                    {"TYPE", QString::fromUtf8(type)},
                    {"GMAX", "25"},
                    {"HCGD", 24},
                    {"SLMP", 15}});
        }
        ASSERT_TRUE(c.commit_all());
    }
    // The calling screen's table in work area 1, as a document screen leaves it.
    Cursor& calling(const QString& table)
    {
        Cursor& c = open_document_area(table);
        shell->g.finame = table;
        return c;
    }
    QString shared, local;
};

TEST_F(DataReaderTest, BatchImportIntoTheDynamicLoadReportAndItsLimit)
{
    mix_file(2, {{2005, "25-24-150"}});
    Cursor& dong = calling(QStringLiteral("DONG"));
    msgs->push(Answer::Yes);  // the QC room's table: copy it (shown at the next choice)
    msgs->push(Answer::Yes);  // the invoices: copy them
    DataReaderDialog r;
    ASSERT_EQ(r.dates(), QList<QDate>({QDate(2024, 3, 14)}));
    EXPECT_EQ(r.batches().count(), 0);
    EXPECT_EQ(r.invoices().count(), 2);
    r.choose_date(QDate(2024, 3, 14));
    ASSERT_EQ(r.batches().count(), 2);
    // The batch without a mix number was given the reader's "1" and keeps it in the copy.
    EXPECT_EQ(DbfFile::read(QDir(local).filePath(QStringLiteral("KVCHUL/chul_sup/data/ds240314.dbf")))
                  .value(0, QStringLiteral("MSX"))
                  .to_text(),
              QStringLiteral("1"));

    r.set_current_invoice(0);  // 10:15
    r.position_batches();      // the first batch at 10:15 or later: 10:20
    EXPECT_EQ(r.current_batch(), 1);
    keep_screen(&r, QStringLiteral("reader"), QStringLiteral("data_reader"));
    ASSERT_TRUE(r.import_current());
    dong.go_bottom();
    EXPECT_EQ(dong.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031501"));
    EXPECT_EQ(dong.get(QStringLiteral("TDATE")).to_date(), QDate(2024, 3, 14));
    EXPECT_EQ(dong.get(QStringLiteral("TI")).to_text().trimmed(), QStringLiteral("10:20"));
    EXPECT_EQ(dong.get(QStringLiteral("GO1")).to_number(), 610);
    EXPECT_EQ(dong.get(QStringLiteral("CE2")).to_number(), 10);
    EXPECT_EQ(dong.get(QStringLiteral("AE3")).to_number(), 0.1);
    EXPECT_EQ(dong.get(QStringLiteral("PS2")).to_number(), 3.0);
    EXPECT_EQ(dong.get(QStringLiteral("SNO")).to_number(), 2005);  // 2 × 1000 + 5
    EXPECT_EQ(dong.get(QStringLiteral("TYPE")).to_text().trimmed(), QStringLiteral("25-24-150"));
    EXPECT_EQ(dong.get(QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("한빛건설물류센터"));
    EXPECT_TRUE(dong.pending_rows().size() >= 1);  // the calling screen's commit stores it

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(r.import_current());
    EXPECT_FALSE(r.import_current());
    EXPECT_EQ(msgs->shown.last().text, QStringLiteral("5개 이상 입력할 수가 없습니다!!"));
    EXPECT_EQ(dong.reccount(), 5);
    dong.go_bottom();
    EXPECT_EQ(dong.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031501"));
}

TEST_F(DataReaderTest, TheProductionRoomsTextIsCleanedAndCutIntoTheTemplate)
{
    // Line 1 bears a six-character prefix before "//"; the last line has no line feed; a
    // line whose time begins with a letter is no batch.
    QFile f(QDir(shared).filePath(QStringLiteral("KVCHUL/chul_sup/pdata/da240314.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "P0001//208:15   3  6.0  600\r\n"
        "x a0:00 9  1.0  100\n"
        "2 10:20   5  6.0  610");
    f.close();
    calling(QStringLiteral("DONG"));
    shell->g.qc_bp = 2;
    msgs->push(Answer::Yes);
    msgs->push(Answer::Yes);
    DataReaderDialog r;
    r.choose_date(QDate(2024, 3, 14));
    ASSERT_EQ(r.batches().count(), 2);
    EXPECT_EQ(r.batches().value(0, QStringLiteral("TIME")).to_text(), QStringLiteral("08:15"));
    EXPECT_EQ(r.batches().value(1, QStringLiteral("TIME")).to_text(), QStringLiteral("10:20"));
    EXPECT_EQ(r.batches().value(1, QStringLiteral("G1")).to_number(), 610);
    QFile cleaned(QDir(local).filePath(QStringLiteral("KVCHUL/chul_sup/data/da240314.dat")));
    ASSERT_TRUE(cleaned.open(QIODevice::ReadOnly));
    EXPECT_EQ(cleaned.readAll(),
              QByteArray("/208:15   3  6.0  600\r\nx a0:00 9  1.0  100\r\n2 10:20   5  6.0  610\r\n"));
}

TEST_F(DataReaderTest, SiteImportMatchesTheCustomerByExactNameAndAddsNoEmptyOne)
{
    mix_file(2, {{7, "25-24-150"}});
    mix_file(1, {{3, "25-21-12"}});
    Cursor* gorae = shell->areas.area(2);
    ASSERT_NE(gorae, nullptr);
    gorae->append_blank();
    set(*gorae, {{"CODE", "0004"}, {"GONAME", "한빛건설물류센터 2공구"}});  // longer: not the customer
    ASSERT_TRUE(gorae->commit_all());
    Cursor& doc = calling(QStringLiteral("GCRE2"));
    msgs->push(Answer::No);   // no batch copy wanted
    msgs->push(Answer::Yes);  // the invoices
    DataReaderDialog r;
    r.set_current_invoice(0);
    ASSERT_TRUE(r.import_current());
    doc.go_bottom();
    EXPECT_EQ(doc.get(QStringLiteral("NAP_CODE")).to_text().trimmed(), QStringLiteral("0005"));  // added
    EXPECT_EQ(doc.get(QStringLiteral("NAP")).to_text().trimmed(), QStringLiteral("한빛건설물류센터"));
    // 25-24-15 is mix 2's code 7 (the type text's parts between hyphens).
    EXPECT_EQ(doc.get(QStringLiteral("SNO")).to_number(), 7);

    const int customers = gorae->reccount();
    r.set_current_invoice(1);  // no customer text; spec 25-210-12 of mix 1: a row is added
    ASSERT_TRUE(r.import_current());
    EXPECT_EQ(gorae->reccount(), customers);
    doc.go_bottom();
    EXPECT_EQ(doc.get(QStringLiteral("SNO")).to_number(), 4);  // the next code of mix 1
    std::unique_ptr<Cursor> md =
        open_per_number(per_number_path(mdbf_folder(shell->program_folder()), QStringLiteral("MDESIGN"), 1),
                        QStringLiteral("chk"));
    md->go_bottom();
    EXPECT_EQ(md->get(QStringLiteral("HCGD")).to_number(), 210);
    EXPECT_EQ(md->get(QStringLiteral("SLMP")).to_number(), 12);
}

TEST_F(DataReaderTest, TodayIsRefusedForBothListsAndAnEarlierDayLoads)
{
    QFile::copy(QDir(shared).filePath(QStringLiteral("KVCHUL/NCHUL/SODBF/so240314.dbf")),
                QDir(shared).filePath(QStringLiteral("KVCHUL/NCHUL/SODBF/so240315.dbf")));
    calling(QStringLiteral("DONG"));
    DataReaderDialog r;
    ASSERT_EQ(r.dates().size(), 2);
    int refused = 0;
    for (const MessageRequest& m : msgs->shown)
        if (m.text == QStringLiteral("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)")) ++refused;
    EXPECT_EQ(refused, 2);  // the production list, then the shipping list
    EXPECT_EQ(r.invoices().count(), 0);
    EXPECT_EQ(r.batches().count(), 0);
    msgs->push(Answer::No);   // no batch copy
    msgs->push(Answer::Yes);  // the invoices
    r.choose_date(QDate(2024, 3, 14));
    EXPECT_EQ(r.invoices().count(), 2);
}

// The newest invoice file is no DBF file: it is said with its name, its list stays empty,
// and every other day can still be chosen.
TEST_F(DataReaderTest, AGarbageInvoiceFileBlocksNoOtherDay)
{
    QFile bad(QDir(shared).filePath(QStringLiteral("KVCHUL/NCHUL/SODBF/so240313.dbf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("garbage, not a table");
    bad.close();
    QFile::rename(QDir(shared).filePath(QStringLiteral("KVCHUL/NCHUL/SODBF/so240314.dbf")),
                  QDir(shared).filePath(QStringLiteral("KVCHUL/NCHUL/SODBF/so240312.dbf")));
    calling(QStringLiteral("DONG"));
    msgs->push(Answer::No);   // no batch copy of the 13th
    msgs->push(Answer::Yes);  // the invoices of the 13th: copy them
    std::unique_ptr<DataReaderDialog> r;
    ASSERT_NO_THROW(r = std::make_unique<DataReaderDialog>());
    ASSERT_EQ(r->dates(), (QList<QDate>{QDate(2024, 3, 12), QDate(2024, 3, 13)}));
    EXPECT_EQ(r->invoices().count(), 0);
    bool said = false;
    for (const MessageRequest& m : msgs->shown)
        said = said || m.text.contains(QStringLiteral("so240313.dbf"));
    EXPECT_TRUE(said);
    msgs->push(Answer::No);   // no batch copy of the 12th
    msgs->push(Answer::Yes);  // its invoices
    r->choose_date(QDate(2024, 3, 12));
    EXPECT_EQ(r->invoices().count(), 2);
}

}  // namespace
}  // namespace kv::test
