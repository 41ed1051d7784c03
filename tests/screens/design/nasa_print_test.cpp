// The report set of the design-process document: its page dialog, the page set-up and the
// eleven pages of each folder, printed on a fresh installation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "pdf_text.h"
#include "report/render.h"
#include "screens/design/nasa_fixture.h"
#include "shell/design/prt_nasatest.h"
#include "shell/print/print_settings_panel.h"

namespace kv::test {
namespace {

QString page_text(const ReportDocument& d) { return d.texts().join(QLatin1Char('\n')); }

// The top of the first text item that reads `text`; -1 when none does.
double top_of(const ReportDocument& d, const QString& text)
{
    for (const ReportPage& p : d.pages)
        for (const ReportItem& it : p.items)
            if (it.kind == ReportItem::Kind::Text && it.text == text) return it.rect.top();
    return -1;
}

class NasaPrintTest : public NasaTest {
protected:
    // The page's print row of SEO, made with these values.
    void page_row(const QString& key, const QList<QPair<const char*, Value>>& values)
    {
        Cursor& seo = print_row(key);
        for (const auto& [f, v] : values) seo.set(QString::fromLatin1(f), v);
    }
    Value row_value(const QString& key, const char* field)
    {
        EXPECT_TRUE(find_print_row(key)) << key.toStdString();
        return seo_area().get(QString::fromLatin1(field));
    }
    QByteArray bytes(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    // The set-up of `page` opened from the page dialog.
    NasaSetDialog* set_up(DesignHost* h, int page)
    {
        NasaPrintDialog* d = 인쇄_nasa(h);
        EXPECT_NE(d, nullptr);
        return d ? d->set_up(page) : nullptr;
    }
    // One page printed from its set-up.
    ReportDocument print_page(DesignHost* h, int page)
    {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        NasaSetDialog* s = set_up(h, page);
        EXPECT_NE(s, nullptr);
        if (s) s->print(1, req);
        EXPECT_EQ(c.docs.size(), 1);
        return c.docs.value(0);
    }
};

struct FolderCase {
    const char* golden;
    int form;
    design::Screen screen;
};

class NasaFolders : public NasaPrintTest, public ::testing::WithParamInterface<FolderCase> {};

// print\ prints the first screen's texts, sprint\ the second's; wprint\ (which no screen
// selects) the first screen's too.
TEST_P(NasaFolders, TheElevenPagesPrintAsTheGoldenText)
{
    const FolderCase& c = GetParam();
    DesignHost* h = host(c.screen);
    shell->g.인쇄양식 = c.form;
    const QString out_dir = QStringLiteral(KV_BINARY_DIR "/golden-out");
    QDir().mkpath(out_dir);
    const QString pdf = QStringLiteral("%1/%2.pdf").arg(out_dir, QString::fromLatin1(c.golden));
    QFile::remove(pdf);
    QStringList warnings;
    set_print_observer([&](const ReportDocument& d) {
        for (const ReportWarning& w : d.warnings) warnings << w.text();
    });
    NasaPrintDialog* d = 인쇄_nasa(h);
    ASSERT_NE(d, nullptr);
    PrintRequest req;
    req.pdf_path = pdf;
    d->print_all(req);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const QStringList pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), kNasaPages);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                       QStringLiteral("%1/%2").arg(out_dir, QString::fromLatin1(c.golden))});
    expect_golden(pages.join(QLatin1Char('\f')),
                  QStringLiteral(KV_SOURCE_DIR "/tests/screens/design/golden/%1.txt")
                      .arg(QString::fromLatin1(c.golden)));
}

INSTANTIATE_TEST_SUITE_P(ThreeFolders, NasaFolders,
                         ::testing::Values(FolderCase{"NASATEST_print", 1, design::Screen::First},
                                           FolderCase{"NASATEST_wprint", 2, design::Screen::First},
                                           FolderCase{"NASATEST_sprint", 3, design::Screen::Second}),
                         [](const ::testing::TestParamInfo<FolderCase>& i) {
                             return std::string(i.param.golden).substr(9);
                         });

// 모두인쇄: pages 1 to 11 in order, the working copies of pages 1 to 10 left in the folder.
TEST_F(NasaPrintTest, AllPagesPrintInOrderAndLeaveTheWorkingCopiesOfAllButTheLast)
{
    DesignHost* h = host(design::Screen::First);
    Collect c;
    PrintRequest req;
    req.sink = &c;
    NasaPrintDialog* d = 인쇄_nasa(h);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->view_mode(), 1);
    d->print_all(req);
    ASSERT_EQ(c.docs.size(), kNasaPages);
    for (int n = 1; n <= kNasaPages; ++n)
        EXPECT_TRUE(c.docs[n - 1].texts().contains(QStringLiteral("- %1 / 11 -").arg(n))) << n;
    const QDir folder(nasa_folder(1));
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(Layout::find(folder.path(), QStringLiteral("PRT_DOCU%1").arg(n)).isEmpty()) << n;
    EXPECT_TRUE(Layout::find(folder.path(), QStringLiteral("PRT_DOCU11")).isEmpty());
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("NASATEST"));
    EXPECT_EQ(shell->g.빈양식인쇄매수.to_number(), 0);
}

// The all-pages margin is the first page's dot margin, else its ink-jet margin, else 0; it
// moves every element of the page up by as much.
TEST_F(NasaPrintTest, TheFirstPagesRowGivesTheTopMarginThatMovesEveryElementUp)
{
    DesignHost* h = host(design::Screen::First);
    struct Case {
        Value t1, t2;
        bool row;
        double margin;
    };
    for (const Case& m : {Case{0, 0, false, 0}, Case{0, 1500, true, 1500}, Case{2000, 1500, true, 2000}}) {
        if (m.row) page_row(nasa_page_key(1), {{"T1_MARGIN", m.t1}, {"T2_MARGIN", m.t2}});
        NasaPrintDialog* d = 인쇄_nasa(h);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(shell->g.top_margin.to_number(), m.margin);
        d->close();
    }
    auto page3 = [&](double margin) {
        shell->g.top_margin = margin;
        Collect c;
        PrintRequest req;
        req.sink = &c;
        prt_nasatest(1, 3, &h->process, req);
        return c.docs.value(0);
    };
    const ReportDocument flat = page3(0), moved = page3(2000);
    for (const char* t : {"서류번호:", "잔골재율 및 단위수량"})
        EXPECT_DOUBLE_EQ(top_of(flat, QString::fromUtf8(t)) - top_of(moved, QString::fromUtf8(t)), 2000) << t;
    const QString line = h->process.named_values().value("PRT201").to_text();
    EXPECT_DOUBLE_EQ(top_of(flat, line) - top_of(moved, line), 2000);
}

// Each page finds its own row by its whole key, and the set-up of page 10 prints page 10.
TEST_F(NasaPrintTest, ThePageSetUpFindsItsOwnRowAndPrintsItsOwnPage)
{
    DesignHost* h = host(design::Screen::First);
    page_row(nasa_page_key(1), {{"PRT_TYPE", 1}, {"T1_MARGIN", 1000}, {"T2_MARGIN", 500}});
    page_row(nasa_page_key(10), {{"PRT_TYPE", 1}, {"T1_MARGIN", 3000}, {"T2_MARGIN", 700}});
    NasaSetDialog* one = set_up(h, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->panel()->dot_margin_text(), QStringLiteral("1000"));
    one->cancel();
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("NASATEST"));
    NasaSetDialog* ten = set_up(h, 10);
    ASSERT_NE(ten, nullptr);
    keep_screen(ten, QStringLiteral("nasa_print"), QStringLiteral("nasa_set"));
    EXPECT_LE(ten->sizeHint().width(), 970);
    EXPECT_EQ(ten->page(), 10);
    EXPECT_EQ(ten->panel()->dot_margin_text(), QStringLiteral("3000"));
    EXPECT_EQ(shell->g.top_margin.to_number(), 3000);
    const ReportDocument printed = print_page(h, 10);
    EXPECT_TRUE(printed.texts().contains(QStringLiteral("- 10 / 11 -")));

    // A page without a row gets one with the last row's printer type and margins, and the
    // default approval boxes of every new print row.
    NasaSetDialog* eleven = set_up(h, 11);
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(row_value(nasa_page_key(11), "T1_MARGIN").to_number(), 3000);
    EXPECT_EQ(row_value(nasa_page_key(11), "PRT_TYPE").to_number(), 1);
    EXPECT_EQ(row_value(nasa_page_key(11), "NO1").to_number(), 3);
}

// A click on a printer type shifts the footer band only when the type changes, and never
// below 0; the set-up this way writes the row, never the shipped layout.
TEST_F(NasaPrintTest, APrinterTypeClickShiftsTheFooterOnlyOnARealChange)
{
    DesignHost* h = host(design::Screen::First);
    const QString shipped = nasa_layout(1, 2);
    const QByteArray before = bytes(shipped);
    page_row(nasa_page_key(2), {{"PRT_TYPE", 0}, {"T1_MARGIN", 8000}, {"T2_MARGIN", 2000}});
    NasaSetDialog* s = set_up(h, 2);
    ASSERT_NE(s, nullptr);
    PrintSettingsPanel* p = s->panel();
    EXPECT_EQ(p->footer_text(), QStringLiteral("12000"));  // the layout's band
    struct Step {
        bool dot;
        const char* footer;  // the Part's own steps lengthen twice: 18000, 24000
    };
    for (const Step& st :
         {Step{true, "18000"}, Step{true, "18000"}, Step{false, "12000"}, Step{false, "12000"}}) {
        st.dot ? p->click_dot() : p->click_ink();
        EXPECT_EQ(p->footer_text(), QString::fromLatin1(st.footer));
        EXPECT_EQ(row_value(nasa_page_key(2), "PRTNAME").to_text(),
                  QString::fromLatin1(st.footer).rightJustified(5, QLatin1Char(' ')));
        EXPECT_EQ(p->dot_checked(), st.dot);
        EXPECT_EQ(row_value(nasa_page_key(2), "PRT_TYPE").to_number(), st.dot ? 1 : 0);
    }
    // An ink-jet margin above the dot margin would shorten the band past its top.
    page_row(nasa_page_key(2), {{"T1_MARGIN", 1000}, {"T2_MARGIN", 20000}});
    p->click_dot();
    EXPECT_EQ(p->footer_text(), QStringLiteral("0"));
    EXPECT_EQ(bytes(shipped), before);
}

// The footer height, the printer and its text persist in the page's row and reach the
// working copy when the page prints; the shipped layout stays as it was.
TEST_F(NasaPrintTest, ThePagesSettingsLiveInItsRowAndReachTheWorkingCopy)
{
    DesignHost* h = host(design::Screen::First);
    const QString shipped = nasa_layout(1, 3);
    const QByteArray before = bytes(shipped);
    const double plain_footer = top_of(print_page(h, 3), QStringLiteral("- 3 / 11 -"));

    NasaSetDialog* s = set_up(h, 3);
    ASSERT_NE(s, nullptr);
    s->panel()->leave_footer(QStringLiteral("9000"));
    s->panel()->choose_printer(pdf_printer_name());
    EXPECT_EQ(shell->g.lq1551, pdf_printer_name());
    Cursor& seo = seo_area();
    seo.go_top();
    EXPECT_EQ(seo.get(QStringLiteral("PRTMODEL")).to_text().trimmed(), pdf_printer_name());
    EXPECT_EQ(row_value(nasa_page_key(3), "PRTNAME").to_text(), QStringLiteral(" 9000"));
    s->cancel();

    // Reopened, the set-up shows what the row keeps.
    NasaSetDialog* again = set_up(h, 3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->panel()->footer_text(), QStringLiteral("9000"));
    EXPECT_TRUE(again->panel()->environment_text().contains(QStringLiteral("DEVICE=") + pdf_printer_name()));
    again->cancel();
    const ReportDocument shorter = print_page(h, 3);
    EXPECT_DOUBLE_EQ(top_of(shorter, QStringLiteral("- 3 / 11 -")) - plain_footer, 3000);
    EXPECT_EQ(shorter.device, pdf_printer_name());

    // The printer text typed into the set-up: a landscape page.
    NasaSetDialog* env = set_up(h, 3);
    ASSERT_NE(env, nullptr);
    QString text = env->panel()->environment_text();
    text.replace(QStringLiteral("ORIENTATION=0"), QStringLiteral("ORIENTATION=1"));
    env->panel()->leave_environment(text);
    EXPECT_EQ(row_value(nasa_page_key(3), "PRTENV").to_text(), text);
    env->cancel();
    EXPECT_EQ(print_page(h, 3).orientation, QPageLayout::Landscape);
    EXPECT_EQ(bytes(shipped), before);
    EXPECT_TRUE(Layout::find(nasa_folder(1), QStringLiteral("PRT_DOCU3")).isEmpty());
}

// Leaving the ink-jet margin while the dot printer is ticked stores the margin and keeps
// the dot printer, as shown (the Part switches the row to the ink-jet printer behind the
// check boxes).
TEST_F(NasaPrintTest, LeavingTheInkJetMarginKeepsTheTickedType)
{
    DesignHost* h = host(design::Screen::First);
    page_row(nasa_page_key(4), {{"PRT_TYPE", 1}, {"T1_MARGIN", 8000}, {"T2_MARGIN", 2000}});
    NasaSetDialog* s = set_up(h, 4);
    ASSERT_NE(s, nullptr);
    s->panel()->leave_ink_margin(QStringLiteral("3000"));
    EXPECT_TRUE(s->panel()->dot_checked());
    EXPECT_FALSE(s->panel()->ink_checked());
    EXPECT_EQ(row_value(nasa_page_key(4), "PRT_TYPE").to_number(), 1);
    EXPECT_EQ(row_value(nasa_page_key(4), "T2_MARGIN").to_number(), 3000);
    EXPECT_EQ(shell->g.top_margin.to_number(), 8000);
}

// A page prints its own document's figures or none: a document whose recompute gave no
// result, or one the last recompute was not of, prints nothing of another document.
TEST_F(NasaPrintTest, APageNeverPrintsAnotherDocumentsFigures)
{
    DesignHost* h = host(design::Screen::First);
    const QString w_c = h->process.named_values().value("PRT121").to_text();
    ASSERT_FALSE(w_c.trimmed().isEmpty());
    EXPECT_TRUE(page_text(print_page(h, 2)).contains(w_c.trimmed()));

    const QString other = QStringLiteral("2024031502");
    add_document(other);
    Cursor& doc = *shell->areas.area(design_area::DOCUMENT);
    doc.set(QStringLiteral("TYPE"), QStringLiteral("40-  24-150"));  // no 40 mm design rows
    ASSERT_TRUE(doc.commit_all());
    QStringList warnings;
    set_print_observer([&](const ReportDocument& d) {
        for (const ReportWarning& w : d.warnings) warnings << w.text();
    });
    // The page printed without its dialog (which refuses a document without its design).
    auto page2 = [&] {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        prt_nasatest(1, 2, &h->process, req);
        return c.docs.value(0);
    };
    // Not recomputed since it became current: the figures are the other document's.
    const QString stale = page_text(page2());
    EXPECT_TRUE(stale.contains(other));
    EXPECT_FALSE(stale.contains(w_c.trimmed()));
    // Recomputed without a result.
    EXPECT_FALSE(h->process.화면계산표시().ran);
    const QString failed = page_text(page2());
    EXPECT_TRUE(failed.contains(other));
    EXPECT_FALSE(failed.contains(w_c.trimmed()));
    EXPECT_FALSE(failed.contains(QStringLiteral("압축강도에 소요되는")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// Every all-pages print carries the document kind's approval boxes on each page, whatever a
// page's set-up printed with before (its row has none).
TEST_F(NasaPrintTest, TheKindsApprovalBoxesPrintOnEveryPage)
{
    DesignHost* h = host(design::Screen::First);
    Cursor& seo = seo_area();
    ASSERT_TRUE(seo.locate(
        [](const Cursor& c) { return c.get(QStringLiteral("SEO")).to_text().trimmed() == "NASATEST"; }));
    seo.set(QStringLiteral("NO1"), 4);
    seo.set(QStringLiteral("MAN4"), QStringLiteral("부  장"));
    auto all = [&] {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        NasaPrintDialog* d = 인쇄_nasa(h);
        d->print_all(req);
        return c.docs;
    };
    EXPECT_TRUE(all().value(0).texts().contains(QStringLiteral("부  장")));
    // A page printed alone prints the kind's boxes as well, whatever its own row holds.
    const QStringList set_up_cover = print_page(h, 1).texts();
    EXPECT_TRUE(set_up_cover.contains(QStringLiteral("부  장")));
    const QList<ReportDocument> again = all();
    ASSERT_EQ(again.size(), kNasaPages);
    for (int page = 1; page <= kNasaPages; ++page)
        for (const char* t : {"담  당", "대  리", "실  장", "부  장"})
            EXPECT_TRUE(again[page - 1].texts().contains(QString::fromUtf8(t))) << page << " " << t;
}

// A value a generator made prints with "모의 데이터" beside it, and so do the lines and the
// chart made from it; a measured one prints alone.
TEST_F(NasaPrintTest, GeneratedValuesPrintMarkedBesideThem)
{
    Cursor& doc = *shell->areas.area(design_area::DOCUMENT);
    doc.set(QStringLiteral("GEN_B1"), QStringLiteral("11"));   // slump and air of trial batch 1
    doc.set(QStringLiteral("GEN_S3"), QStringLiteral("111"));  // the strengths of batch 3
    ASSERT_TRUE(doc.commit_all());
    DesignHost* h = host(design::Screen::First);
    Collect c;
    PrintRequest req;
    req.sink = &c;
    인쇄_nasa(h)->print_all(req);
    ASSERT_EQ(c.docs.size(), kNasaPages);
    const QString mark = QStringLiteral("모의 데이터");
    auto marks = [&](int page) { return int(c.docs[page - 1].texts().count(mark)); };
    EXPECT_EQ(marks(4), 2);   // batch 1's result and the sentence made from it
    EXPECT_EQ(marks(5), 0);   // batches 2 and 3 were measured
    EXPECT_EQ(marks(8), 1);   // the strengths of batch 3
    EXPECT_EQ(marks(9), 1);   // the line and its chart
    EXPECT_EQ(marks(11), 1);  // batch 1 in the record
    EXPECT_EQ(marks(7), 0);   // the specimen slumps and airs were typed
}

// The marks print from what the record stores beside the figures it prints, also where the last
// recompute gave no result (a document of the first screen on the second, its coefficients
// never typed): the drawn slumps and strengths of the record still print "모의 데이터".
TEST_F(NasaPrintTest, TheMarksAreTheRecordsOwn)
{
    Cursor& doc = *shell->areas.area(design_area::DOCUMENT);
    doc.set(QStringLiteral("GEN_B1"), QStringLiteral("11"));
    doc.set(QStringLiteral("GEN_S3"), QStringLiteral("111"));
    ASSERT_TRUE(doc.commit_all());
    DesignHost* h = host(design::Screen::First);
    // A type without its design rows: the next recompute gives nothing.
    doc.set(QStringLiteral("TYPE"), QStringLiteral("40-  24-150"));
    ASSERT_TRUE(doc.commit_all());
    EXPECT_FALSE(h->process.화면계산표시().ran);
    ASSERT_FALSE(h->process.state().valid);
    const QString mark = QStringLiteral("모의 데이터");
    for (const auto& [page, marks] : {std::pair{8, 1}, std::pair{11, 1}}) {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        prt_nasatest(1, page, &h->process, req);
        ASSERT_EQ(c.docs.size(), 1);
        EXPECT_EQ(c.docs[0].texts().count(mark), marks) << page;
    }
}

// The action bars' "인쇄" of a design-process document opens the page dialog; a right click
// on a page button shows the sprint\ layout's records, whatever folder prints.
TEST_F(NasaPrintTest, ThePrintButtonOpensThePageDialogAndARightClickTheSprintLayout)
{
    DesignHost* h = host(design::Screen::First);
    ASSERT_TRUE(framework_services().인쇄_nasa);
    framework_services().인쇄_nasa(h);
    NasaPrintDialog* d = h->findChild<NasaPrintDialog*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Form1"));
    keep_screen(d, QStringLiteral("nasa_print"), QStringLiteral("인쇄_nasa"));
    EXPECT_EQ(d->page_button(1)->toolTip(), QStringLiteral("1페이지 인쇄 위치가 조정 됩니다!!!"));
    EXPECT_EQ(d->page_button(11)->text(), QStringLiteral("11페이지 인쇄"));
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        for (QLabel* l : w->findChildren<QLabel*>()) shown += l->text();
        w->close();
    });
    d->show_layout(4);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("sprint/NASATEST4.layout"))) << shown.toStdString();
    d->finish();
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("NASATEST"));
}

}  // namespace
}  // namespace kv::test
