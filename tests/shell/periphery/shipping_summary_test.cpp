/*
 * Checks the daily shipping summary by writing invoices into a real SQLite file and looking at the
 * table the summary leaves behind. Tests that need data call shipping_database() first, because it
 * gives the shell its connection, then 출하현황 with a day, a mix number and usually a callback in
 * place of the browse window. Results are read from the hyun cursor, which stays open after the
 * call, and from the boxes collected in msgs. The last test leaves the callback out and works the
 * real dialog.
 */
#include "shell/periphery/shipping_summary.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "periphery_fixture.h"

namespace kv::test {
namespace {

// The date goes into the database as written here, so a test can store a time with it or use dots
// instead of hyphens.
struct Invoice {
    const char* date;
    const char* customer;
    const char* site;
    const char* code;
    const char* type;
    double volume;
};

class ShippingSummary : public PeripheryFixture {
protected:
    // The shipping system's database with its invoice view, where the settings look for it.
    void shipping_database(std::initializer_list<Invoice> invoices)
    {
        // resolve() turns the Windows path into one usable here. sqlite3_open creates a missing
        // file but not its folders, hence mkpath.
        const QString path = shell->resolve(QStringLiteral("C:\\KVCHUL\\PDATA\\vask출하.db"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // ASSERT_EQ needs a function that returns nothing and leaves only the lambda: a failed
        // statement is reported, and the statements after it are still tried.
        auto exec = [&](const QString& sql) {
            char* err = nullptr;
            ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK) << err;
        };
        // NO is left out of the inserts, so SQLite numbers the rows in the order the invoices are
        // listed; 취소 falls back to 0, which keeps the inserted rows visible in the view.
        exec(
            QStringLiteral("CREATE TABLE 출하 (NO INTEGER PRIMARY KEY, 출하일 DATE, 거래처 TEXT, 현장 TEXT, "
                           "배합코드 TEXT, 규격 TEXT, 수량 REAL, 취소 INTEGER DEFAULT 0)"));
        exec(QStringLiteral(
            "CREATE VIEW 송장 AS SELECT 출하일 AS DATE, 거래처 AS SAHO, 현장 AS HYUN, 배합코드 AS BCODE, "
            "규격 AS BHAP, 수량 AS LUBE FROM 출하 WHERE 취소 = 0"));
        for (const Invoice& i : invoices)
            exec(QStringLiteral("INSERT INTO 출하 (출하일, 거래처, 현장, 배합코드, 규격, 수량) VALUES "
                                "('%1', '%2', '%3', '%4', '%5', %6)")
                     .arg(QString::fromUtf8(i.date), QString::fromUtf8(i.customer), QString::fromUtf8(i.site),
                          QString::fromUtf8(i.code), QString::fromUtf8(i.type))
                     .arg(i.volume));
        sqlite3_close(db);
        // SetUp has already started the shell, so the connection to the file just written must be
        // opened here.
        shell->vask = shell->open_shipping_database();
        ASSERT_TRUE(shell->vask);
    }
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        started();
        msgs->shown.clear();  // start-up's own boxes
    }
    struct Row {
        QString date, customer, site, msx, code, type;
        double volume;
    };
    // Reading moves the shared cursor, so the record number is kept and restored; the first test
    // checks hyun's current row after calling this.
    QList<Row> rows()
    {
        QList<Row> r;
        Cursor* c = shell->areas.alias(QStringLiteral("hyun"));
        const int at = c->recno();
        for (c->go_top(); !c->eof(); c->skip())
            r.append({c->get(QStringLiteral("일자")).to_text(),
                      c->get(QStringLiteral("납품처")).to_text().trimmed(),
                      c->get(QStringLiteral("현장명")).to_text().trimmed(),
                      c->get(QStringLiteral("MSX")).to_text().trimmed(),
                      c->get(QStringLiteral("CODE")).to_text().trimmed(),
                      c->get(QStringLiteral("TYPE")).to_text().trimmed(),
                      c->get(QStringLiteral("출하량")).to_number()});
        c->go_to_or_last(at);
        return r;
    }
};

// For 7 March the site 평택 아파트 adds up to 6 + 6 + 4.5 = 16.5: a time after the date and blanks
// around the names make no difference. The volumes 7 and 9 belong to the neighbouring days and
// would show up in the sums if the day's limits were too wide.
TEST_F(ShippingSummary, InvoicesOfTheDayAreSummedPerSiteOrderedBySite)
{
    shipping_database({
        {"2024-03-07", "한빛건설", "평택 아파트", "0101", "25-24-150", 6},
        {"2024-03-06", "한빛건설", "평택 아파트", "0101", "25-24-150", 7},  // the day before
        {"2024-03-07 13:20:00", "한빛건설 ", "평택 아파트", "0102", "25-27-150", 6},
        {"2024-03-07", "가람산업", "가람 물류센터", "0201", "25-30-180", 3.25},
        {"2024-03-08", "가람산업", "가람 물류센터", "0201", "25-30-180", 9},  // the day after
        {"2024-03-07", "한빛건설", "  평택 아파트", "0103", "25-21-120", 4.5},
    });
    QString title;
    int browsed = 0;
    출하현황(*shell, QDate(2024, 3, 7), QStringLiteral("3"), [&](Cursor& hyun, const QString& t) {
        ++browsed;
        title = t;
        hyun.go_top();
        hyun.skip();  // the user leaves on the second site
    });
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(title, QStringLiteral(" >   2024.03.07 일자 출하현황 조회 < "));
    EXPECT_EQ(shell->g.yydate, QStringLiteral("2024.03.07"));
    EXPECT_EQ(shell->g.mmsx.to_text(), QStringLiteral("3"));
    const QList<Row> r = rows();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].site, QStringLiteral("가람 물류센터"));
    EXPECT_DOUBLE_EQ(r[0].volume, 3.25);
    EXPECT_EQ(r[1].site, QStringLiteral("평택 아파트"));
    EXPECT_DOUBLE_EQ(r[1].volume, 16.5);
    // The invoice columns are the site's last invoice's; the mix number is the screen's.
    EXPECT_EQ(r[1].code, QStringLiteral("0103"));
    EXPECT_EQ(r[1].type, QStringLiteral("25-21-120"));
    EXPECT_EQ(r[1].customer, QStringLiteral("한빛건설"));
    EXPECT_EQ(r[1].date, QStringLiteral("2024.03.07"));
    for (const Row& row : r) EXPECT_EQ(row.msx, QStringLiteral("3"));
    // hyun is selected, on the row the browse was left on.
    Cursor* hyun = shell->areas.current();
    ASSERT_TRUE(hyun);
    EXPECT_EQ(hyun->alias(), QStringLiteral("hyun"));
    EXPECT_FALSE(hyun->eof());
    EXPECT_EQ(hyun->get(QStringLiteral("현장명")).to_text().trimmed(), QStringLiteral("평택 아파트"));
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(QDir(program()).filePath(QStringLiteral("KDBF/hyun.db"))));
}

TEST_F(ShippingSummary, ADayWithoutInvoicesSaysSoAndLeavesAnEmptyTableAtItsEnd)
{
    shipping_database({{"2024-03-06", "한빛건설", "평택 아파트", "0101", "25-24-150", 6}});
    // An earlier summary's rows do not survive.
    출하현황(*shell, QDate(2024, 3, 6), QStringLiteral("1"), [](Cursor&, const QString&) {});
    // The row must be there first; otherwise the count of 0 at the end would not show that the
    // table is emptied.
    ASSERT_EQ(rows().size(), 1);
    int browsed = 0;
    출하현황(*shell, QDate(2024, 3, 7), QStringLiteral("1"), [&](Cursor&, const QString&) { ++browsed; });
    EXPECT_EQ(browsed, 0);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("해당일자 출하자료가 없습니다!!!"));
    Cursor* hyun = shell->areas.current();
    ASSERT_TRUE(hyun);
    EXPECT_EQ(hyun->alias(), QStringLiteral("hyun"));
    EXPECT_TRUE(hyun->eof());
    EXPECT_EQ(hyun->reccount(), 0);
}

TEST_F(ShippingSummary, WithoutADayTheDayOfYydateIsTaken)
{
    // Stored with dots, while the other tests store hyphens: both forms are found as the same day.
    shipping_database({{"2024.03.05", "한빛건설", "평택 아파트", "0101", "25-24-150", 6}});
    shell->g.yydate = QStringLiteral("2024.03.05");
    출하현황(*shell, std::nullopt, QStringLiteral("2"), [](Cursor&, const QString&) {});
    ASSERT_EQ(rows().size(), 1);
    EXPECT_DOUBLE_EQ(rows()[0].volume, 6);
}

TEST_F(ShippingSummary, WithoutTheShippingDatabaseItIsAnError)
{
    shell->vask.reset();
    EXPECT_THROW(출하현황(*shell, QDate(2024, 3, 7), QStringLiteral("1"), [](Cursor&, const QString&) {}),
                 Error);
}

TEST_F(ShippingSummary, TheBrowseWindowWritesWhatTheUserTypesAndLeavesOnHisRow)
{
    shipping_database({{"2024-03-07", "한빛건설", "평택 아파트", "0101", "25-24-150", 6},
                       {"2024-03-07", "가람산업", "가람 물류센터", "0201", "25-30-180", 3}});
    QStringList headers;
    // The call below blocks in the dialog's own event loop, so the user's actions are queued
    // beforehand and run once that loop turns.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || !dlg->isVisible()) continue;
            auto* table = dlg->findChild<QTableWidget*>();
            for (int c = 0; c < table->columnCount(); ++c)
                headers.append(table->horizontalHeaderItem(c)->text());
            // Row 1 is the second site in name order, 평택 아파트, and column 6 its volume, so 6
            // becomes 7.5. The edit reaches hyun although the dialog is closed with reject(), and
            // the current cell decides the row hyun is left on.
            table->item(1, 6)->setText(QStringLiteral("7.5"));
            table->setCurrentCell(1, 2);
            dlg->reject();
        }
    });
    출하현황(*shell, QDate(2024, 3, 7), QStringLiteral("1"));
    EXPECT_EQ(headers, (QStringList{QStringLiteral("출하일자"), QStringLiteral("납품처"),
                                    QStringLiteral("현장명"), QStringLiteral("종류"), QStringLiteral("코드"),
                                    QStringLiteral("규격명"), QStringLiteral("출하량")}));
    Cursor* hyun = shell->areas.current();
    ASSERT_TRUE(hyun);
    EXPECT_EQ(hyun->get(QStringLiteral("현장명")).to_text().trimmed(), QStringLiteral("평택 아파트"));
    EXPECT_DOUBLE_EQ(hyun->get(QStringLiteral("출하량")).to_number(), 7.5);
}

}  // namespace
}  // namespace kv::test
