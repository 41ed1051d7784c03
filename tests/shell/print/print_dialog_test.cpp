#include "shell/print/print_dialog.h"

#include <QGroupBox>
#include <QProcess>

#include "base/dates.h"
#include "pdf_text.h"
#include "shell/print/document_number_box.h"
#include "shell/print/gul.h"
#include "shell/print/print_fixture.h"
#include "shell/print/prt_docu.h"

namespace kv::test {
namespace {

class PrintDialogTest : public PrintFixture {
protected:
    void TearDown() override
    {
        set_print_program(QStringLiteral("prt_docu"), {});
        set_print_program(QStringLiteral("prt_hjb"), {});
        set_print_program(QStringLiteral("prt_seng"), {});
        set_print_program(QStringLiteral("prt_xgra"), {});
        set_print_program(QStringLiteral("prt_xgra1"), {});
        PrintDialog::set_pdf_chooser({});
        PrintFixture::TearDown();
    }
    // Records what the dialog asks a print program for.
    void record(const QString& program)
    {
        set_print_program(program, [this, program](int mode, const PrintRequest& r) {
            calls << program;
            modes << mode;
            requests << r;
        });
    }
    Cursor& print_row_of(const QString& kind)
    {
        EXPECT_TRUE(find_print_row(kind));
        return seo_area();
    }
    QString master(const QString& kind)
    {
        return QDir(program()).filePath(QStringLiteral("PRINT/") + kind + ".layout");
    }

    QStringList calls;
    QList<int> modes;
    QList<PrintRequest> requests;
};

TEST_F(PrintDialogTest, OpeningFindsTheApprovalRowAsPrintRowAndStoresTheFooter)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031502"), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    gul();  // as form_load does
    const int rows = seo_area().reccount();
    shell->g.lq1551 = QStringLiteral("사무실 프린터");
    PrintDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("인쇄"));
    EXPECT_EQ(seo_area().reccount(), rows);
    EXPECT_EQ(dlg.range_entries(), (QStringList{"2024031501", "2024031502"}));
    EXPECT_EQ(dlg.from(), QStringLiteral("2024031502"));
    EXPECT_EQ(dlg.to(), QStringLiteral("2024031502"));
    EXPECT_TRUE(dlg.ink_checked());
    EXPECT_FALSE(dlg.dot_checked());
    EXPECT_EQ(dlg.dot_margin_text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.left_margin_text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.footer_text(), QStringLiteral("6000"));
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("PRTNAME")),
              Value(QStringLiteral(" 6000")));
    EXPECT_EQ(shell->g.빈양식인쇄매수, Value(0));
    // The layout names the printer, in the master itself.
    EXPECT_EQ(Layout::load(master(QStringLiteral("TESTDOC"))).device(), QStringLiteral("사무실 프린터"));
    EXPECT_TRUE(dlg.printer_entries().contains(pdf_printer_name()));
    EXPECT_TRUE(dlg.environment_text().contains(QStringLiteral("DEVICE=사무실 프린터")));
}

TEST_F(PrintDialogTest, AMissingPrintRowCopiesTheLastRowAndSparesThePrinterRow)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    Cursor& seo = seo_area();
    seo.go_top();
    seo.set(QStringLiteral("PRTMODEL"), QStringLiteral("1200dpi 레이저"));  // the printer row
    for (const char* key : {"GRADE505", "", "GRADE5051"}) {
        seo.append_blank();
        seo.set(QStringLiteral("SEO"), QString::fromUtf8(key));
        seo.set(QStringLiteral("PRT_TYPE"), 1);
        seo.set(QStringLiteral("T1_MARGIN"), 8000);
        seo.set(QStringLiteral("T2_MARGIN"), 3000);
    }
    shell->g.finame = QStringLiteral("GRADE5");
    QFile::remove(master(QStringLiteral("GRADE5")));  // print on the test form, not the shipped one
    QFile::copy(master(QStringLiteral("TESTDOC")), master(QStringLiteral("GRADE5")));
    PrintDialog dlg;
    Cursor& row = print_row_of(QStringLiteral("GRADE5"));
    EXPECT_EQ(row.get(QStringLiteral("PRT_TYPE")), Value(1));
    EXPECT_EQ(row.get(QStringLiteral("T1_MARGIN")), Value(8000));
    EXPECT_EQ(row.get(QStringLiteral("T2_MARGIN")), Value(3000));
    // Born with the three default approval boxes: where the kind's approval key is its name
    // the row is also its approval row.
    EXPECT_EQ(row.get(QStringLiteral("NO1")), Value(3));
    EXPECT_EQ(row.get(QStringLiteral("MAN1")).to_text().trimmed(), QStringLiteral("담  당"));
    EXPECT_TRUE(dlg.dot_checked());
    EXPECT_EQ(dlg.dot_margin_text(), QStringLiteral("8000"));
    EXPECT_EQ(dlg.ink_margin_text(), QStringLiteral("0"));
    EXPECT_EQ(shell->g.top_margin, Value(8000));
    // The blank kind row went; the printer row, blank too, stayed first with its printer,
    // and its name is not taken for a left margin.
    QStringList keys;
    for (seo.go_top(); !seo.eof(); seo.skip(1)) keys << seo.get(QStringLiteral("SEO")).to_text().trimmed();
    EXPECT_EQ(keys, (QStringList{"", "GRADE505", "GRADE5051", "GRADE5"}));
    seo.go_top();
    EXPECT_EQ(text(seo, "PRTMODEL"), QStringLiteral("1200dpi 레이저"));
    EXPECT_EQ(dlg.left_margin_text(), QStringLiteral("0"));
}

TEST_F(PrintDialogTest, APrinterRowKeyedLikeAKindIsNotThatKindsPrintRow)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    Cursor& seo = seo_area();
    seo.go_top();
    seo.set(QStringLiteral("SEO"), QStringLiteral("TESTDOC"));  // an older table: a kind row first
    seo.set(QStringLiteral("PRTMODEL"), QStringLiteral("1200dpi 레이저"));
    PrintDialog dlg;
    EXPECT_EQ(dlg.left_margin_text(), QStringLiteral("0"));
    dlg.leave_left_margin(QStringLiteral("500"));
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("PRTMODEL")),
              Value(QStringLiteral("  500")));
    EXPECT_EQ(shell->g.hor_margin, Value(500));
    seo.go_top();
    EXPECT_EQ(text(seo, "PRTMODEL"), QStringLiteral("1200dpi 레이저"));

    dlg.choose_printer(QStringLiteral("새 프린터"));
    EXPECT_EQ(shell->g.lq1551, QStringLiteral("새 프린터"));
    seo.go_top();
    EXPECT_EQ(text(seo, "PRTMODEL"), QStringLiteral("새 프린터"));
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("PRTMODEL")),
              Value(QStringLiteral("  500")));
    EXPECT_EQ(Layout::load(master(QStringLiteral("TESTDOC"))).device(), QStringLiteral("새 프린터"));
}

TEST_F(PrintDialogTest, PrinterTypeShiftsTheFooterOnceForEachRealChange)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    PrintDialog dlg;  // ink-jet, both margins 0, footer 6000
    auto footer = [&] { return *Layout::load(master(QStringLiteral("TESTDOC"))).footer_height(); };

    dlg.click_dot();  // T1 0 becomes 8000; the band grows by 8000 - 0
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("T1_MARGIN")), Value(8000));
    EXPECT_EQ(shell->g.top_margin, Value(8000));
    EXPECT_EQ(footer(), 14000);
    dlg.click_dot();  // again: no further shift
    EXPECT_EQ(footer(), 14000);
    EXPECT_TRUE(dlg.dot_checked());

    dlg.leave_ink_margin(QStringLiteral("3000"));
    // Leaving the ink-jet box stores the ink-jet type though the dot box stays ticked.
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("PRT_TYPE")), Value(0));
    EXPECT_EQ(shell->g.top_margin, Value(3000));
    EXPECT_TRUE(dlg.dot_checked());

    dlg.click_ink();  // from dot: shrinks by 8000 - 3000
    EXPECT_EQ(footer(), 9000);
    EXPECT_EQ(dlg.footer_text(), QStringLiteral("9000"));
    EXPECT_EQ(print_row_of(QStringLiteral("TESTDOC")).get(QStringLiteral("PRTNAME")),
              Value(QStringLiteral(" 9000")));
    dlg.click_ink();
    dlg.click_ink();
    EXPECT_EQ(footer(), 9000);
    EXPECT_TRUE(dlg.ink_checked());
    EXPECT_FALSE(dlg.dot_checked());
    dlg.click_dot();
    EXPECT_EQ(footer(), 14000);
    EXPECT_EQ(shell->g.top_margin, Value(8000));

    // A typed footer height goes into the layout and the print row.
    dlg.leave_footer(QStringLiteral("20"));
    EXPECT_EQ(footer(), 20);
    dlg.click_ink();  // would go below zero: the band stops at 0
    EXPECT_EQ(footer(), 0);
}

TEST_F(PrintDialogTest, PrintHandsTheOrderedRangeAndCopiesToTheEngine)
{
    for (int i = 1; i <= 3; ++i) add_rows(QStringLiteral("TESTDOC"), QStringLiteral("202403150%1").arg(i), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    gul();  // as form_load does
    record(QStringLiteral("prt_docu"));
    {
        PrintDialog dlg;
        dlg.choose_from(QStringLiteral("2024031503"));
        EXPECT_EQ(dlg.to(), QStringLiteral("2024031503"));  // the second list follows
        dlg.choose_to(QStringLiteral("2024031501"));
        dlg.set_copies(QStringLiteral("3"));
        dlg.set_blank_forms(QStringLiteral("2"));
        dlg.print(2);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(modes[0], 2);
    EXPECT_EQ(requests[0].ss_docu, QStringLiteral("2024031501"));
    EXPECT_EQ(requests[0].ll_docu, QStringLiteral("2024031503"));
    EXPECT_EQ(requests[0].p_copy, 2);                             // the blank forms
    EXPECT_EQ(shell->g.결재33, Value(QStringLiteral("담  당")));  // gul ran
    EXPECT_EQ(ge_name(), QStringLiteral("GE_TESTDOC"));
    EXPECT_EQ(shell->names.value(QStringLiteral("GE_NAME")), Value(QStringLiteral("GE_TESTDOC")));
    EXPECT_EQ(shell->areas.selected(), area::DOCUMENT);
    EXPECT_EQ(shell->areas.area(area::DOCUMENT)->buffering(), Buffering::Table);

    PrintDialog again;  // each opening starts with no blank forms and one copy
    again.set_copies(QStringLiteral("3"));
    again.print(1);
    EXPECT_EQ(requests[1].p_copy, 3);
}

// The range lists hold the numbers around the current document, a page of them either way,
// read more as the user scrolls, and move to a number as it is typed; the print takes what
// the boxes say.
TEST_F(PrintDialogTest, TheRangeListsReadTheNumbersAroundTheCurrentDocumentPageByPage)
{
    auto number = [](int i) {
        return date_ymd8(QDate(2024, 1, 1).addDays(i / 10)) +
               QStringLiteral("%1").arg(i % 10 + 1, 2, 10, QLatin1Char('0'));
    };
    {
        Cursor c(shell->kdbf, QStringLiteral("TESTDOC"), QStringLiteral("add"));
        c.set_buffering(Buffering::Table);
        for (int i = 0; i < 450; ++i) {
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"), number(i));
        }
        ASSERT_TRUE(c.commit_all());
    }
    open_screen(QStringLiteral("TESTDOC"), 1);
    record(QStringLiteral("prt_docu"));
    PrintDialog dlg;
    const QStringList shown = dlg.range_entries();
    ASSERT_EQ(shown.size(), 101);  // the newest and the page before it
    EXPECT_EQ(shown.first(), number(349));
    EXPECT_EQ(shown.last(), number(449));
    EXPECT_EQ(dlg.from(), number(449));
    EXPECT_EQ(dlg.to(), number(449));

    DocumentNumberBox* from = dlg.findChildren<DocumentNumberBox*>().value(0);
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->numbers()->fetch(true), 100);  // scrolled to the top
    EXPECT_EQ(dlg.range_entries().first(), number(249));

    from->search(number(3).left(9));  // the first number of that beginning, and those around it
    const QStringList found = dlg.range_entries();
    EXPECT_EQ(found.first(), number(0));
    EXPECT_EQ(found.size(), 101);
    EXPECT_EQ(found.last(), number(100));
    EXPECT_EQ(dlg.from(), number(3).left(9));  // the box keeps what was typed
    from->search(QStringLiteral("1999"));      // no such number: the list stays
    EXPECT_EQ(dlg.range_entries(), found);

    dlg.choose_from(number(3));
    dlg.choose_to(number(420));
    dlg.print(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].ss_docu, number(3));
    EXPECT_EQ(requests[0].ll_docu, number(420));
}

TEST_F(PrintDialogTest, GradingKindsMakeTheirChartAndTheSpecialFormGoesToItsProgram)
{
    add_rows(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("GRADE25"), 1);
    QFile::remove(master(QStringLiteral("GRADE25")));  // print on the test form, not the shipped one
    QFile::copy(master(QStringLiteral("TESTDOC")), master(QStringLiteral("GRADE25")));
    record(QStringLiteral("prt_docu"));
    PrintDialog(PrintDialog::Variant::Common).print(1);
    EXPECT_EQ(screen->charts, QStringList{"2024031501"});
    EXPECT_EQ(calls, QStringList{"prt_docu"});

    shell->g.finame = QStringLiteral("HJBHAP");
    shell->g.특별양식 = 1;
    QString kind_during;
    set_print_program(QStringLiteral("prt_hjb"), [&](int, const PrintRequest&) {
        kind_during = shell->g.finame.to_text();
        shell->g.finame = QStringLiteral("HJBHAP");
        shell->g.특별양식 = 0;
    });
    PrintDialog(PrintDialog::Variant::Common).print(1);
    EXPECT_EQ(kind_during, QStringLiteral("HJBHAP1"));
    EXPECT_EQ(shell->g.finame, Value(QStringLiteral("HJBHAP")));
}

TEST_F(PrintDialogTest, ProductionDialogPrintsThroughItsOwnProgram)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("WCON"), 2);
    shell->areas.area(area::DOCUMENT)->set_buffering(Buffering::Row);
    record(QStringLiteral("prt_seng"));
    record(QStringLiteral("prt_docu"));
    PrintDialog dlg(PrintDialog::Variant::Production);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Form1"));
    dlg.set_copies(QStringLiteral("3"));
    dlg.print(1);
    EXPECT_EQ(calls, QStringList{"prt_seng"});
    EXPECT_EQ(requests[0].p_copy, 3);
    EXPECT_EQ(shell->g.결재칸수, Value(false));                                 // no gul
    EXPECT_EQ(shell->areas.area(area::DOCUMENT)->buffering(), Buffering::Row);  // left as it was
    EXPECT_NE(shell->areas.area(area::SEO), nullptr);
}

TEST_F(PrintDialogTest, ChartDialogPrintsTheChartOnceThroughItsFamilysProgram)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    record(QStringLiteral("prt_xgra"));
    record(QStringLiteral("prt_xgra1"));
    for (const char* kind : {"XRSCHART1", "XRSCHART"}) {
        shell->g.finame = QString::fromLatin1(kind);
        PrintDialog dlg(PrintDialog::Variant::Chart);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Form1"));
        // No range and no copies: the current chart prints once.
        auto* range = dlg.findChild<QGroupBox*>();
        ASSERT_TRUE(range);
        EXPECT_TRUE(range->isHidden());
        dlg.set_copies(QStringLiteral("3"));
        dlg.print(1);
    }
    EXPECT_EQ(calls, (QStringList{"prt_xgra1", "prt_xgra"}));
    EXPECT_EQ(requests[0].p_copy, 1);
    EXPECT_NE(shell->g.결재칸수, Value(false));  // gul ran
}

// The printed test form, as the lab without a printer gets it: a PDF file (kept with its
// pages as pictures in the look folder, when KV_LOOK_DIR names one).
TEST_F(PrintDialogTest, PdfEntryPrintsTheRealPageToAFile)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1, [](Cursor& c, int) {
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 15));
        c.set(QStringLiteral("AGG"), QStringLiteral("25mm 부순 굵은골재"));
        c.set(QStringLiteral("SLUMP"), 150);
        c.set(QStringLiteral("CALC"), 41.5);
    });
    open_screen(QStringLiteral("TESTDOC"), 1);
    four_boxes(QStringLiteral("TESTDOC"), QStringLiteral("KVQC-701 (개정 3)"));
    shell->g.tform7 = QStringLiteral("한 빛 레 미 콘 (주)");

    const QString out_dir = QDir(tmp.path()).filePath(QStringLiteral("print-out"));
    const QString pdf = out_dir + QStringLiteral("/TESTDOC.pdf");
    QString suggested;
    PrintDialog::set_pdf_chooser([&](QWidget*, const QString& s) {
        suggested = s;
        return pdf;
    });
    PrintDialog dlg;
    dlg.choose_printer(pdf_printer_name());
    dlg.leave_ink_margin(QStringLiteral("2000"));    // the form moves up 0.2 inch
    dlg.leave_left_margin(QStringLiteral("-3000"));  // and right 0.3 inch
    dlg.print(1);
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("PDF/TESTDOC_2024031501.pdf")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_EQ(shell->g.결재44, Value(QStringLiteral("담  당")));
    EXPECT_EQ(shell->g.결재41, Value(QStringLiteral("실  장")));

    // Compared without blanks: the text tool spaces the letters as it sees fit.
    const QString page = pdf_text(pdf).remove(QLatin1Char(' '));
    for (const char* t : {"담당", "대리", "과장", "실장", "KVQC-701(개정3)", "2024031501", "2024.03.15",
                          "25mm부순굵은골재", "42.5"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t;
    keep_pdf(pdf, QStringLiteral("print"), QStringLiteral("TESTDOC"));
}

}  // namespace
}  // namespace kv::test
