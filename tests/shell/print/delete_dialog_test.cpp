#include "shell/print/delete_dialog.h"

#include <QTableWidget>

#include "shell/design/design_tables.h"
#include "shell/print/chogi_screen.h"
#include "shell/print/print_fixture.h"

namespace kv::test {
namespace {

using DeleteDialogTest = PrintFixture;

// The document numbers the table holds, committed, one per row.
QStringList stored(Shell& s, const QString& kind)
{
    Cursor c(s.kdbf, kind, QStringLiteral("stored"));
    QStringList r;
    for (c.go_top(); !c.eof(); c.skip(1)) r << c.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    return r;
}

TEST_F(DeleteDialogTest, DeletesEveryRowOfTheRangeInEitherOrderAfterConfirmation)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031401"), 2);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031502"), 3);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031503"), 1);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031601"), 2);
    open_screen(QStringLiteral("WCON"), 2);
    DeleteDialog dlg;
    EXPECT_EQ(dlg.entries().size(), 9);  // once per row
    EXPECT_EQ(dlg.from(), QStringLiteral("2024031601"));
    EXPECT_EQ(dlg.to(), QStringLiteral("2024031601"));
    dlg.set_from(QStringLiteral("2024031503"));
    EXPECT_EQ(dlg.to(), QStringLiteral("2024031503"));  // "to" follows "from"
    dlg.set_to(QStringLiteral("2024031501"));

    msgs->push(Answer::No);
    EXPECT_FALSE(dlg.delete_range());
    EXPECT_EQ(stored(*shell, QStringLiteral("WCON")).size(), 9);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].yes_no);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("5개 행")));

    msgs->push(Answer::Yes);
    EXPECT_TRUE(dlg.delete_range());
    EXPECT_EQ(stored(*shell, QStringLiteral("WCON")),
              (QStringList{"2024031401", "2024031401", "2024031601", "2024031601"}));
    EXPECT_EQ(screen->list_refreshed, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(DeleteDialogTest, TheDefaultRangeIsTheCurrentDocument)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 2);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031502"), 2);
    Cursor& doc = open_screen(QStringLiteral("WCON"), 2);
    doc.go_top();
    DeleteDialog dlg;
    msgs->push(Answer::Yes);
    EXPECT_TRUE(dlg.delete_range());
    EXPECT_EQ(stored(*shell, QStringLiteral("WCON")), (QStringList{"2024031502", "2024031502"}));
}

TEST_F(DeleteDialogTest, RefusesBoundsThatAreNoDocumentNumbers)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    add_rows(QStringLiteral("WCON"), QString(), 1);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031502"), 1);
    open_screen(QStringLiteral("WCON"), 2);
    for (const char* from : {"", "  ", "5", "abc", "2024-03-15"}) {
        DeleteDialog dlg;
        dlg.set_from(QString::fromUtf8(from));
        dlg.set_to(QStringLiteral("2024031502"));
        msgs->shown.clear();
        EXPECT_FALSE(dlg.delete_range()) << from;
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_FALSE(msgs->shown[0].yes_no);
        EXPECT_EQ(stored(*shell, QStringLiteral("WCON")).size(), 3);
    }
    // A range without documents deletes nothing and says so.
    DeleteDialog dlg;
    dlg.set_from(QStringLiteral("2023010101"));
    msgs->shown.clear();
    EXPECT_FALSE(dlg.delete_range());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("삭제할 자료가 없습니다")));

    dlg.finish();  // 종료 leaves every row
    EXPECT_EQ(stored(*shell, QStringLiteral("WCON")).size(), 3);
    EXPECT_EQ(screen->list_refreshed, 1);
}

TEST_F(DeleteDialogTest, ChartScreensLoseTheChartRowsOfTheirDocuments)
{
    const TableDef def{QStringLiteral("XRSCHART1"),
                       {{QStringLiteral("DOCUNO"), 'C', 12, 0}, {QStringLiteral("USE_CHK"), 'N', 1, 0}}};
    shell->kdbf->ensure(def);
    const TableDef xbar{QStringLiteral("XBAR1"), {{QStringLiteral("DOCUNO"), 'C', 12, 0}}};
    shell->kdbf->ensure(xbar);
    for (const char* no : {"2024031501", "2024031502"}) {
        add_rows(QStringLiteral("XRSCHART1"), QString::fromUtf8(no), 1);
        add_rows(QStringLiteral("XBAR1"), QString::fromUtf8(no), 3);
    }
    open_screen(QStringLiteral("XRSCHART1"), 0);
    // The chart screens keep their data rows in work areas of their own.
    Cursor chart(shell->kdbf, QStringLiteral("XBAR1"), QStringLiteral("XBAR2"));
    chart.set_buffering(Buffering::Table);
    screen->detail = &chart;
    shell->areas.select(area::DOCUMENT);
    DeleteDialog dlg;
    msgs->push(Answer::Yes);
    EXPECT_TRUE(dlg.delete_range());
    EXPECT_EQ(stored(*shell, QStringLiteral("XRSCHART1")), QStringList{"2024031501"});
    EXPECT_EQ(stored(*shell, QStringLiteral("XBAR1")),
              (QStringList{"2024031501", "2024031501", "2024031501"}));
}

// A design-process document takes its page-2 and coefficient rows with it, so a later
// document of the same number does not find them.
TEST_F(DeleteDialogTest, DesignProcessDocumentsLoseTheirSideRows)
{
    add_rows(kDesignTable, QStringLiteral("2024031501"), 1);
    add_rows(kDesignTable, QStringLiteral("2024031502"), 1);
    for (const QString& table : {kPage2Table, kCoefficientTable}) {
        add_rows(table, QStringLiteral("2024031501"), 1);
        add_rows(table, QStringLiteral("2024031502"), 1);
    }
    open_screen(kDesignTable, 1);
    DeleteDialog dlg;
    msgs->push(Answer::Yes);
    EXPECT_TRUE(dlg.delete_range());
    EXPECT_EQ(stored(*shell, kDesignTable), QStringList{"2024031501"});
    EXPECT_EQ(stored(*shell, kPage2Table), QStringList{"2024031501"});
    EXPECT_EQ(stored(*shell, kCoefficientTable), QStringList{"2024031501"});

    // Another PC holds the coefficient table: nothing goes, neither the document nor its
    // page-2 row, and the user is told.
    auto other = Database::open(shell->kdbf->path());
    Cursor holder(other, kCoefficientTable, QStringLiteral("holder"));
    const int retries = Database::lock_retries();
    Database::set_lock_retries(0);
    ASSERT_TRUE(holder.lock_table(0));
    DeleteDialog again;
    again.set_from(QStringLiteral("2024031501"));
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    EXPECT_FALSE(again.delete_range());
    holder.unlock();
    Database::set_lock_retries(retries);
    EXPECT_EQ(stored(*shell, kDesignTable), QStringList{"2024031501"});
    EXPECT_EQ(stored(*shell, kPage2Table), QStringList{"2024031501"});
    EXPECT_EQ(stored(*shell, kCoefficientTable), QStringList{"2024031501"});
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("자료는 바뀌지 않았습니다")))
        << msgs->shown.last().text.toStdString();
    EXPECT_EQ(shell->areas.area(1)->count_visible(), 1);
}

using ChogiTest = PrintFixture;

TEST_F(ChogiTest, EditsThePositionRowInItsBuffer)
{
    ChogiScreen w;
    EXPECT_EQ(w.objectName(), QStringLiteral("CHOGI"));
    EXPECT_EQ(w.windowTitle(), ChogiScreen::caption());
    ASSERT_EQ(w.grid()->columnCount(), 17);
    EXPECT_EQ(w.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("표면수"));
    EXPECT_EQ(w.grid()->horizontalHeaderItem(16)->text(), QStringLiteral("A3"));
    Cursor& pp = *shell->areas.area(area::PP);
    pp.go_top();
    EXPECT_EQ(w.grid()->item(0, 4)->text(), QString::number(pp.get(QStringLiteral("G1")).to_number()));

    w.grid()->item(0, 0)->setText(QStringLiteral("2"));  // as the user types
    w.edit(2, QStringLiteral("1"));
    w.edit(16, QStringLiteral("7"));  // edits nothing
    pp.go_top();
    EXPECT_EQ(pp.get(QStringLiteral("W1W2")), Value(2));
    EXPECT_EQ(pp.get(QStringLiteral("WCHK")), Value(1));
    EXPECT_EQ(pp.committed(QStringLiteral("W1W2")), Value(0));  // the screen commits nothing
}

}  // namespace
}  // namespace kv::test
