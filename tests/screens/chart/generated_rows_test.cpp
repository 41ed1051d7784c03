// Generated chart values never mix with measured ones: the paths that write chart values
// into a document's rows carry the mark or write nothing, closing a screen stores nothing a
// user did not ask for, a transfer asks before it replaces measured rows, and the screens
// that can be open together keep their tables apart.
#include <QCheckBox>
#include <QLabel>

#include "base/numtext.h"
#include "chart_fixture.h"
#include "shell/print/print_services.h"
#include "shell/print/prt_docu.h"

namespace kv::test {
namespace {

// The measured document in these tests carries this number, and readings() selects by it. Rows
// seeded for another document use a different number, so a row that strays between documents or
// tables shows up in a comparison.
const QString kDoc = QStringLiteral("2024031501");

class GeneratedRows : public Generators {
protected:
    // A strength document (grouping 6) with three measured rows taken from RCHK.
    ChartDocumentScreen* measured_document()
    {
        // The document and its samples are stored before the screen opens, because the click on
        // 제품검사1 below is what takes the samples into the document's rows. A sample added after
        // that click would not be among the rows the tests compare with kMeasured.
        add_document(QStringLiteral("XRSCHART"), kDoc, 4, 6, QStringLiteral("2521"));
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 1), QStringLiteral("25-  21-120"), 24.1, 24.5,
                   24.3);
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 2), QStringLiteral("25-  21-120"), 23.8, 24.2,
                   24.0);
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 3), QStringLiteral("25-  21-120"), 24.6, 24.9,
                   24.4);
        ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
        s->제품검사1->click();
        return s;
    }
    // The document's stored rows: three strengths and the mark.
    QStringList readings(const QString& table = QStringLiteral("XBAR"), const QString& docuno = kDoc)
    {
        // Reads the table through a cursor of its own, so the result is what is stored and not
        // what a screen happens to show. Numbers go through QString::arg with its default format,
        // which drops a trailing zero: readings 23.8, 24.2 and 24.0 with no mark give "23.8 24.2
        // 24 / 0". The document number is trimmed so that padding does not prevent a match.
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno)
                r << QStringLiteral("%1 %2 %3 / %4")
                         .arg(c.get(QStringLiteral("S281")).to_number())
                         .arg(c.get(QStringLiteral("S282")).to_number())
                         .arg(c.get(QStringLiteral("S283")).to_number())
                         .arg(c.get(kGeneratedMark).to_number());
        return r;
    }
    // The samples of measured_document() in the order they are added, written the way readings()
    // prints them; the final 0 says the row is not marked as generated. Changing a sample there
    // means changing its text here.
    const QStringList kMeasured{"24.1 24.5 24.3 / 0", "23.8 24.2 24 / 0", "24.6 24.9 24.4 / 0"};
};

TEST_F(GeneratedRows, MovingACellAfterAGenerationWritesNoGeneratedValueIntoAMeasuredRow)
{
    // The sequence matters: the rows are first stored and numbered, then a series is generated
    // over them, then the cell moves. The check in between proves that the measured rows were
    // there beforehand, so the equal result at the end means they survived.
    ChartDocumentScreen* s = measured_document();
    // "종  료" numbers the stored rows, so that a cell move finds them by number.
    s->open_statistics()->buttons.value(QStringLiteral("종  료"))->click();
    ASSERT_EQ(readings(), kMeasured);
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 7);
    ASSERT_TRUE(g);
    // Three generated rows against three measured ones, so each row of the series has a stored row
    // at the same position that a cell move could overwrite by mistake.
    fill(g, kDoc, 3);
    press(g, "데이타만듬");
    // The moves go through all three rows, and the last one changes the column as well, so the
    // grid leaves a cell both in the first row and in the second.
    s->grid->go(0, 4);
    s->grid->go(1, 4);
    s->grid->go(2, 5);
    EXPECT_EQ(readings(), kMeasured);
}

TEST_F(GeneratedRows, EveryScreenSaysSoAtOnce)
{
    ChartDocumentScreen* s = measured_document();
    // The statistics screen is opened before anything is generated, so its label has to change
    // while the screen is already open. isVisibleTo asks whether the label would show if the given
    // screen were shown, so the answer does not depend on that screen being on display.
    ChartStatsScreen* st = s->open_statistics();
    auto* stats_mark = st->findChild<QLabel*>(QStringLiteral("GeneratedMark"));
    ASSERT_TRUE(stats_mark);
    EXPECT_FALSE(s->generated_mark->isVisibleTo(s));
    EXPECT_FALSE(stats_mark->isVisibleTo(st));
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 3);
    ASSERT_TRUE(g);
    fill(g, kDoc, 4);
    press(g, "데이타만듬");
    // The document screen and the statistics screen show the series at once, marked.
    EXPECT_TRUE(s->generated_mark->isVisibleTo(s));
    EXPECT_TRUE(stats_mark->isVisibleTo(st));
    // Four rows where the document had three: the grid has switched to the generated series and is
    // not showing the measured rows with marks added.
    ASSERT_EQ(s->grid->row_count(), 4);
    EXPECT_EQ(s->grid->text(0, 8), QStringLiteral("모의 데이터"));
    EXPECT_EQ(st->grid->text(3, 8), QStringLiteral("모의 데이터"));
    EXPECT_EQ(g->grid->text(0, 8), QStringLiteral("모의 데이터"));
    keep_screen(s, QStringLiteral("chart-look"), QStringLiteral("xrschart-generated"));
    keep_screen(st, QStringLiteral("chart-look"), QStringLiteral("관리도인쇄-generated"));
    keep_screen(g, QStringLiteral("chart-look"), QStringLiteral("ga_xrs-generated"));

    // Transferred, the document's rows are the series; the row browse says so per row.
    msgs->push(Answer::Yes);
    press(g, "데이타넘김");
    QStringList marks;
    // The hook is set before browse_rows() because the rows are read from inside the browse
    // dialog. The mark is in column 6 here, while the screens' own grids have it in column 8.
    ChartStatsScreen::set_browse_hook([&](QDialog& dlg, AreaGrid& grid) {
        for (int r = 0; r < grid.row_count(); ++r) marks << grid.text(r, 6);
        keep_screen(&dlg, QStringLiteral("chart-look"), QStringLiteral("자료삭제-generated"));
    });
    st->browse_rows();
    // Exactly four marked entries: a measured row left behind by the transfer would add a fifth
    // entry, and an unmarked generated row would break the match.
    EXPECT_EQ(marks, QStringList(4, QStringLiteral("모의 데이터")));
}

// How the screens are closed after a generation that was not transferred.
enum class Closing { StatisticsFirst, DocumentFirst, StatisticsEnd };

// Each closing order runs as a test of its own with a fresh fixture, since the screens cannot be
// closed a second time in another order.
class ClosingAfterGeneration : public GeneratedRows, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingAfterGeneration, StoresNothingOfTheSeries)
{
    ChartDocumentScreen* s = measured_document();
    ChartStatsScreen* st = s->open_statistics();
    ASSERT_TRUE(st);
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 9);
    ASSERT_TRUE(g);
    fill(g, kDoc, 4);
    press(g, "데이타만듬");
    // The orders differ in what is still open when the document closes. DocumentFirst leaves the
    // statistics screen open, StatisticsFirst closes it beforehand, and StatisticsEnd leaves it
    // through its own button, which also writes rows back. The generator is not closed in any of
    // them.
    switch (GetParam()) {
        case Closing::StatisticsFirst:
            st->close();
            s->close();
            break;
        case Closing::DocumentFirst:
            s->close();
            break;
        case Closing::StatisticsEnd:
            st->buttons.value(QStringLiteral("종  료"))->click();
            s->close();
            break;
    }
    // Lets events posted by the closing run before the table is read, so that a late write would
    // still be caught.
    QCoreApplication::processEvents();
    EXPECT_EQ(readings(), kMeasured);
}

INSTANTIATE_TEST_SUITE_P(Orders, ClosingAfterGeneration,
                         ::testing::Values(Closing::StatisticsFirst, Closing::DocumentFirst,
                                           Closing::StatisticsEnd));

TEST_F(GeneratedRows, TransferAsksBeforeItReplacesMeasuredRowsNamingHowMany)
{
    ChartDocumentScreen* s = measured_document();
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 4);
    ASSERT_TRUE(g);
    fill(g, kDoc, 5);
    press(g, "데이타만듬");
    // Drops messages from the earlier steps, so that the last one shown belongs to the transfer.
    // The emptiness check below has to stop the test, because last() needs a non-empty list.
    msgs->shown.clear();
    msgs->push(Answer::No);
    press(g, "데이타넘김");
    ASSERT_FALSE(msgs->shown.isEmpty());
    // The number named is that of the measured rows about to be lost, 3, and not the 5 generated
    // rows that would take their place.
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("3개")))
        << msgs->shown.last().text.toStdString();
    EXPECT_EQ(readings(), kMeasured);
    // Answered yes, the series replaces them, every row marked.
    msgs->push(Answer::Yes);
    // Pressed again without generating anew: the refusal must leave the series in place for a
    // later transfer. Five rows afterwards, not eight, show that the measured ones were replaced
    // and not added to.
    press(g, "데이타넘김");
    const QStringList rows = readings();
    ASSERT_EQ(rows.size(), 5);
    for (const QString& r : rows) EXPECT_TRUE(r.endsWith(QStringLiteral("/ 1"))) << r.toStdString();
}

TEST_F(GeneratedRows, APointMovedOnAMeasuredRowReachesTheDocumentOnlyByTransferMarked)
{
    ChartDocumentScreen* s = measured_document();
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 5);
    ASSERT_TRUE(g);
    fill(g, kDoc, 3);
    press(g, "그래프표시");     // the document's own rows, charted
    g->click(QPointF(10, 80));  // point 1 moved: made-up readings
    // The edited row carries the generated mark as soon as the point is moved, although its series
    // began as measured rows.
    EXPECT_TRUE(series().first().endsWith(QStringLiteral(" 1")));
    // Neither the statistics screen's write-back nor a cell move stores it.
    s->open_statistics()->buttons.value(QStringLiteral("종  료"))->click();
    s->grid->go(0, 4);
    s->grid->go(1, 4);
    EXPECT_EQ(readings(), kMeasured);
    // The transfer does, marked, after asking for the one measured row it replaces; the
    // other two stay measured as they were.
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    press(g, "데이타넘김");
    EXPECT_TRUE(shown_texts().join(u'\n').contains(QStringLiteral("측정한 관리도 자료 1개")));
    const QStringList rows = readings();
    ASSERT_EQ(rows.size(), 3);
    // Row 1 was the one moved, so measured rows 2 and 3 remain and are read first, while the
    // marked row is read last. The total stays 3: one row out, one in.
    EXPECT_EQ(rows.mid(0, 2), kMeasured.mid(1));
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral("/ 1"))) << rows[2].toStdString();
}

// The slump and air readings of a transferred series reach the fields the derivation reads.
class TransferReadings : public GeneratedRows, public ::testing::WithParamInterface<int> {};

TEST_P(TransferReadings, EveryReadingIsCharted)
{
    const int kind = GetParam();
    add_document(QStringLiteral("XRSCHART"), kDoc, kind, 4, QStringLiteral("120 mm"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 21);
    ASSERT_TRUE(g);
    fill(g, kDoc, 6);
    // The target mean has to suit the kind of reading, 150 for slump and 4.5 for air, so the
    // default branch also serves as the air case.
    type(g, "평 균 값", kind == spc::Slump ? QStringLiteral("150") : QStringLiteral("4.5"));
    press(g, "데이타만듬");
    // The series is copied before the transfer, so the stored rows are compared with what was
    // generated. working() is held by reference: this loop moves the shared cursor itself and
    // leaves it at the end.
    QList<std::array<double, 3>> made;
    Cursor& w = working();
    for (w.go_top(); !w.eof(); w.skip())
        made.append({w.get(QStringLiteral("SS281")).to_number(), w.get(QStringLiteral("SS282")).to_number(),
                     w.get(QStringLiteral("SS283")).to_number()});
    ASSERT_EQ(made.size(), 6);
    press(g, "데이타넘김");
    s->grid_click();
    Cursor c(shell->kdbf, QStringLiteral("XBAR"), QStringLiteral("check"));
    int i = 0;
    for (c.go_top(); !c.eof(); c.skip()) {
        if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() != kDoc) continue;
        // Stops the test before a surplus stored row could index past the copied series.
        ASSERT_LT(i, made.size());
        const std::array<double, 3>& m = made[i++];
        EXPECT_NEAR(c.get(QStringLiteral("SS281")).to_number(), m[0], 1e-9) << "row " << i;
        EXPECT_NEAR(c.get(QStringLiteral("SS282")).to_number(), m[1], 1e-9) << "row " << i;
        EXPECT_NEAR(c.get(QStringLiteral("SS283")).to_number(), m[2], 1e-9) << "row " << i;
        // The stored average is the mean rounded to one decimal, halves away from zero. Readings
        // 4.5, 4.6 and 4.6 sum to 13.7, the mean is 4.5667, and 4.6 is expected.
        EXPECT_NEAR(c.get(QStringLiteral("XXAVE")).to_number(), round_half_away((m[0] + m[1] + m[2]) / 3, 1),
                    1e-9)
            << "row " << i;
    }
    // Without this count the loop would pass when too few rows, or none at all, had been
    // transferred.
    EXPECT_EQ(i, 6);
}

INSTANTIATE_TEST_SUITE_P(SlumpAndAir, TransferReadings, ::testing::Values(int(spc::Slump), int(spc::Air)));

// --- screens open side by side ----------------------------------------------------------

class BesideProductSheet : public GeneratedRows {
protected:
    void SetUp() override
    {
        GeneratedRows::SetUp();
        install_print_services(framework_services());
    }
    void TearDown() override
    {
        // A browse handler set by a test captures that test's locals by reference, and they are
        // gone once the body returns. It is emptied before the base class tears down the rest.
        framework_services().browse = {};
        GeneratedRows::TearDown();
    }
    // Two rows the generator keeps under another number, beside the measured document.
    void seed_kept_rows()
    {
        // Both rows share number, date and grade and differ in their readings alone, so a deletion
        // by number covers the two together.
        for (double v : {31.5, 32.5})
            add(QStringLiteral("GA_XBAR"), {{"DOCUNO", "2024020101"},
                                            {"TDATE", QDate(2024, 2, 1)},
                                            {"G", "25-21-120"},
                                            {"SS281", v},
                                            {"SS282", v},
                                            {"SS283", v}});
    }
    int kept_rows()
    {
        // Counts without filtering by document number, so 0 means that no kept row of any document
        // is left.
        Cursor c(shell->kdbf, QStringLiteral("GA_XBAR"), QStringLiteral("check"));
        return c.count_visible();
    }
};

TEST_F(BesideProductSheet, GeneratorDeletesOnlyItsKeptRowsWithTheSheetOpenedAfter)
{
    seed_kept_rows();
    ChartDocumentScreen* s = measured_document();
    ASSERT_TRUE(open_beside(QStringLiteral("RCHK")));
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 1);
    ASSERT_TRUE(g);
    QStringList listed;
    // Records the first column of every offered row, then puts the grid on the first one. With
    // that single choice and one Yes both kept rows are expected to go, while the measured
    // document's rows in XBAR stay as they were.
    GeneratorScreen::set_browse_hook([&](QDialog&, AreaGrid& grid) {
        for (int r = 0; r < grid.row_count(); ++r) listed << grid.text(r, 0);
        grid.go(0, 0);
    });
    msgs->push(Answer::Yes);
    g->delete_kept();
    EXPECT_EQ(listed, (QStringList{"2024020101", "2024020101"}));
    EXPECT_EQ(kept_rows(), 0);
    EXPECT_EQ(readings(), kMeasured);
}

TEST_F(BesideProductSheet, SheetListsOnlyChartRowsWithTheChartScreenOpenedAfter)
{
    seed_kept_rows();
    add_document(QStringLiteral("XRSCHART"), kDoc, 4, 6, QStringLiteral("2521"));
    add(QStringLiteral("XBAR"), {{"DOCUNO", kDoc},
                                 {"TDATE", QDate(2024, 3, 14)},
                                 {"G", "25-21-120"},
                                 {"S281", 24.0},
                                 {"S282", 24.2},
                                 {"S283", 24.4}});
    add(QStringLiteral("RCHK"),
        {{"DOCUNO", "2024031401"}, {"CDATE", QDate(2024, 3, 14)}, {"TYPE", "25-  21-120"}});
    auto* sheet = dynamic_cast<BaseForm*>(open_beside(QStringLiteral("RCHK")));
    ASSERT_TRUE(sheet);
    open(QStringLiteral("XRSCHART"));
    QList<BrowseRequest> offered;
    // Records each request and answers -1, which is no row's index, so the test looks at what was
    // offered without picking a row. It must be in place before Check3 is clicked.
    framework_services().browse = [&](const BrowseRequest& r) {
        offered.append(r);
        return -1;
    };
    sheet->doc();
    sheet->findChild<QCheckBox*>(QStringLiteral("Check3"))->click();
    ASSERT_EQ(offered.size(), 1);
    QStringList numbers;
    for (const QStringList& r : offered[0].rows) numbers << r[0] + QLatin1Char(' ') + r[3];
    // One row from XBAR and neither of the two kept under 2024020101: had the sheet read the
    // generator's table, those would be listed. The value is the sheet's own text, hence "24.0"
    // where readings() would print "24".
    EXPECT_EQ(numbers, (QStringList{"2024031501 24.0"}));
}

// --- pages and workbooks of generated rows ---------------------------------------------

TEST_F(GeneratedRows, BlankChartFormOfGeneratedRowsSaysSo)
{
    // No samples are added, so the document starts without rows and everything printed later comes
    // from the transferred series.
    add_document(QStringLiteral("XRSCHART"), kDoc, 4, 6, QStringLiteral("2521"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 13);
    ASSERT_TRUE(g);
    fill(g, kDoc, 9);
    press(g, "데이타만듬");
    press(g, "데이타넘김");  // no measured row to replace: nothing asked
    g->close();
    ChartStatsScreen* st = s->open_statistics();
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    // The hook answers the print dialog that opens during the button click, so it is set first:
    // one blank form, then print.
    set_chart_dialog_hook([](PrintDialog& d) {
        d.set_blank_forms(QStringLiteral("1"));
        d.print(1);
    });
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    const QString text = page_text(copies.copies);
    // The charts still print their points on the blank form, and their mark with them.
    EXPECT_TRUE(text.contains(QStringLiteral("모의 데이터")));
    // The missing document number confirms that the page really is the blank form, which makes the
    // mark found on it meaningful.
    EXPECT_FALSE(text.contains(kDoc));
    look(QStringLiteral("XRS_GRAPH-blank-generated"));
    expect_chart_golden(QStringLiteral("XRS_GRAPH_blank_generated"), text);
}

TEST_F(GeneratedRows, DataListMarksEachGeneratedRow)
{
    // Two measured rows and three generated ones end up in the same list, so the printed page has
    // to tell them apart row by row.
    add_document(QStringLiteral("XRSCHART1"), kDoc, 4, 6, QStringLiteral("2521"));
    add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 1), QStringLiteral("25-  21-120"), 24.1, 24.5, 24.3);
    add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 2), QStringLiteral("25-  21-120"), 23.8, 24.2, 24.0);
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART1"));
    s->제품검사1->click();
    GeneratorScreen* g = open_generator(s, spc::Family::XbarR, 17);
    ASSERT_TRUE(g);
    fill(g, kDoc, 3);
    press(g, "데이타만듬");
    press(g, "데이타넘김");  // appended after the two measured rows
    g->close();
    ChartStatsScreen* st = s->open_statistics();
    capture(QStringLiteral("prt_xrsd1"), spc::Family::XbarR);
    set_sibang_dialog_hook([](SibangPrintDialog& d) { d.print(1); });
    st->buttons.value(QStringLiteral("자료 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    const QString text = page_text(copies.copies);
    // The page's mark, and one beside each of the three generated rows.
    EXPECT_EQ(text.count(QStringLiteral("모의 데이터")), 1 + 3);
    look(QStringLiteral("XRSCHART1-generated"));
    expect_chart_golden(QStringLiteral("XRSCHART1_generated"), text);
}

}  // namespace
}  // namespace kv::test
