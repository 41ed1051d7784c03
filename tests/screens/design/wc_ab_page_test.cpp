// The W/C a,b page of the first design-process screen: its row made on the first click, the
// nine batches' strengths drawn only by a spinner's own action and never over a measured one,
// the spinners following the document shown, the line of the usable batches only, and the
// workbook written as a fresh copy of the template and read back by an independent reader.
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "design_screens_fixture.h"
#include "office_pdf.h"
#include "pdf_text.h"
#include "sheet/workbook.h"

namespace kv::test {
namespace {

class WcAbPageTest : public DesignScreensTest {
protected:
    NasatestScreen* start()
    {
        NasatestScreen* s = open_first();
        if (!s) return nullptr;
        new_design(s, s->배합명);
        type(s, QStringLiteral("CHWC"), QStringLiteral("50"));
        type(s, QStringLiteral("PYAR"), QStringLiteral("4.5"));
        type(s, QStringLiteral("BIGO"), QStringLiteral("100"));
        s->choose_reference_batch(0);
        s->PageFrame1->setCurrentIndex(1);
        s->choose_page(2);
        return s;
    }
    Cursor& page2() { return *shell->areas.area(design_area::PAGE2); }
    Value p2(const QString& f) { return page2().get(f); }
    int page2_rows_of(const QString& docuno)
    {
        Cursor c(shell->kdbf, kPage2Table, QStringLiteral("peek"));
        int n = 0;
        for (c.go_top(); !c.eof(); c.skip(1))
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno) ++n;
        return n;
    }
    QString docuno() { return field("DOCUNO").to_text().trimmed(); }
    // Batches 1-3 at W/C 45, 50, 55 with three strengths each of 34, 30, 27.
    static void type_three_batches(WcAbPage* p)
    {
        const double wc[] = {45, 50, 55};
        const double mean[] = {34, 30, 27};
        for (int b = 1; b <= 3; ++b) {
            type_box(p->wc[size_t(b - 1)], QString::number(wc[b - 1]));
            for (int n = 1; n <= 3; ++n)
                type_box(p->s[size_t(b - 1)][size_t(n - 1)], QString::number(mean[b - 1]));
        }
    }
};

TEST_F(WcAbPageTest, TheFirstClickMakesTheRowAndABlankPageGivesANoteNotAnError)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->wc_ab, 1);
    EXPECT_EQ(page2_rows_of(docuno()), 1);
    // Nine blank batches: no line, a note, no error box.
    EXPECT_TRUE(s->page2()->Text28->text().isEmpty());
    EXPECT_FALSE(s->page2()->notes->text().isEmpty());
    for (const MessageRequest& m : msgs->shown)
        EXPECT_NE(m.title, QStringLiteral("에러 발생")) << m.text.toStdString();
    s->choose_page(1);
    EXPECT_EQ(s->wc_ab, 0);
    s->choose_page(2);
    EXPECT_EQ(page2_rows_of(docuno()), 1);  // found, not made again
}

TEST_F(WcAbPageTest, OnlyTheSpinnersOwnActionDrawsAndNeverOverAMeasuredStrength)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    WcAbPage* p = s->page2();
    type_box(p->wc[0], QStringLiteral("45"));
    // 30 typed into spinner 1 and Enter: nine values around it, 270.0 together (every draw
    // 0.25, as worked by hand in the page's calculation test).
    p->평균[0]->setValue(30);
    p->평균[0]->on_typed();
    const double expected[] = {29.7, 30.1, 30.1, 29.7, 30.1, 30.1, 29.7, 30.1, 30.4};
    for (int n = 1; n <= 9; ++n)
        EXPECT_DOUBLE_EQ(p2(QStringLiteral("SL1%1").arg(n)).to_number(), expected[n - 1]);
    EXPECT_EQ(p2(QStringLiteral("GEN_P1")).to_text(), QStringLiteral("111111111"));
    EXPECT_TRUE(p->mark[0]->isVisible());
    EXPECT_DOUBLE_EQ(p->평균[0]->value(), 30.0);

    // Leaving a specimen box draws nothing: the typed value stays, the others as they were,
    // and the value typed is a measurement.
    type_box(p->s[0][0], QStringLiteral("31.5"));
    EXPECT_DOUBLE_EQ(p2(QStringLiteral("SL11")).to_number(), 31.5);
    EXPECT_DOUBLE_EQ(p2(QStringLiteral("SL12")).to_number(), 30.1);
    EXPECT_FALSE(design::is_marked(p2(QStringLiteral("GEN_P1")).to_text(), 0));
    EXPECT_TRUE(design::is_marked(p2(QStringLiteral("GEN_P1")).to_text(), 1));
    // The spinner's arrow then refuses to draw over the measured strength.
    msgs->shown.clear();
    p->평균[0]->stepBy(1);
    EXPECT_DOUBLE_EQ(p2(QStringLiteral("SL11")).to_number(), 31.5);
    EXPECT_DOUBLE_EQ(p2(QStringLiteral("SL12")).to_number(), 30.1);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("측정값")));
    // Leaving the spinner draws nothing either.
    p->평균[1]->setValue(28);
    p->평균[1]->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(p2(QStringLiteral("SL21")).to_number(), 0);  // never typed
}

// Page 2 is built when first shown: until then a recompute still stores its chart table, and
// the page built later shows what it shows when it was there from the start.
TEST_F(WcAbPageTest, APageBuiltWhenFirstShownStoresAndShowsAsFromTheStart)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    WcAbPage* p = s->page2();
    type_three_batches(p);
    const QStringList shown{p->Text28->text(), p->Text29->text(), p->wc_box->text(), p->notes->text()};
    ASSERT_EQ(shown[0], QStringLiteral("-4.78"));
    auto table = [this] {
        QStringList rows;
        Cursor* chart = shell->areas.area(design_area::CHART2);
        if (!chart) return rows;
        for (chart->go_top(); !chart->eof(); chart->skip(1))
            rows << QStringLiteral("%1 %2 %3")
                        .arg(chart->get(QStringLiteral("WC")).to_text(),
                             chart->get(QStringLiteral("RR")).to_text(),
                             chart->get(QStringLiteral("CW")).to_text());
        chart->go_top();
        rows << QString::fromLatin1(chart->get(QStringLiteral("GEN1")).to_binary().toBase64());
        return rows;
    };
    const QStringList stored_rows = table();
    s->close();
    QApplication::processEvents();

    NasatestScreen* again = open_first();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<WcAbPage*>(), nullptr);  // not built at the opening
    EXPECT_EQ(table(), stored_rows);
    // Emptied, so that only the recompute can fill it again, the page not being there.
    Cursor* chart = shell->areas.area(design_area::CHART2);
    ASSERT_NE(chart, nullptr);
    for (chart->go_top(); !chart->eof(); chart->skip(1))
        for (const char* f : {"WC", "RR"}) chart->set(QString::fromLatin1(f), Value());
    chart->go_top();
    chart->set(QStringLiteral("GEN1"), Value::binary({}));
    again->recompute();
    EXPECT_EQ(again->findChild<WcAbPage*>(), nullptr);
    EXPECT_EQ(table(), stored_rows);
    // Reached before it is shown, then shown: the same page either way.
    WcAbPage* late = again->page2();
    EXPECT_EQ(
        (QStringList{late->Text28->text(), late->Text29->text(), late->wc_box->text(), late->notes->text()}),
        shown);
    EXPECT_EQ(late->wc[1]->text().trimmed(), QStringLiteral("50.0"));
    again->PageFrame1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(again->findChildren<WcAbPage*>().size(), 1);
    EXPECT_EQ(table(), stored_rows);
}

// The chart tables are written at once, each change a commit of its file: a recompute that
// finds them as the line draws them leaves their files unwritten, and a changed line is
// written.
TEST_F(WcAbPageTest, ARecomputeThatChangesNothingLeavesTheChartTablesUnwritten)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    type_three_batches(s->page2());
    // The file's change counter (header offset 24), which every commit that changes it moves.
    auto commits = [this](int area) {
        QFile f(shell->areas.area(area)->database()->path());
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.read(28).mid(24);
    };
    s->recompute();
    const QByteArray page2_chart = commits(design_area::CHART2), chart = commits(design_area::CHART);
    ASSERT_EQ(page2_chart.size(), 4);
    s->recompute();
    s->recompute();
    EXPECT_EQ(commits(design_area::CHART2), page2_chart);
    EXPECT_EQ(commits(design_area::CHART), chart);
    type_box(s->page2()->s[0][0], QStringLiteral("36"));
    EXPECT_NE(commits(design_area::CHART2), page2_chart);
}

TEST_F(WcAbPageTest, TheSpinnersShowTheMeansOfTheDocumentShown)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    WcAbPage* p = s->page2();
    p->평균[0]->setValue(30);
    p->평균[0]->on_typed();
    const QString first = docuno();
    // Another document: its own page-2 row, and the spinner shows its (blank) mean.
    new_document(s);
    s->choose_page(2);
    EXPECT_NE(docuno(), first);
    EXPECT_DOUBLE_EQ(p->평균[0]->value(), 0);
    EXPECT_FALSE(p->mark[0]->isVisible());
    // Back on the first document, its mean again.
    s->bar->step(Step::First);
    s->choose_page(2);
    EXPECT_EQ(docuno(), first);
    EXPECT_DOUBLE_EQ(p->평균[0]->value(), 30.0);
}

TEST_F(WcAbPageTest, TheLineTakesTheUsableBatchesAndTheWorkbookIsAFreshCopy)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    WcAbPage* p = s->page2();
    // Three batches typed; the other six left blank.
    type_three_batches(p);
    // The line of the three (worked by hand in the line's own test): A −4.78, B 17.44; the W/C
    // of the required strength 27.4 is 100 / ((27.4 + 4.78) / 17.44) = 54.2.
    EXPECT_EQ(p->Text28->text(), QStringLiteral("-4.78"));
    EXPECT_EQ(p->Text29->text(), QStringLiteral("17.44"));
    EXPECT_EQ(p->wc_box->text(), QStringLiteral("54.2"));
    EXPECT_TRUE(p->notes->text().isEmpty()) << p->notes->text().toStdString();
    Cursor& chart = *shell->areas.area(design_area::CHART2);
    chart.go_to(10);
    EXPECT_DOUBLE_EQ(chart.get(QStringLiteral("WC")).to_number(), 50);
    EXPECT_DOUBLE_EQ(chart.get(QStringLiteral("CW")).to_number(), 2);
    EXPECT_DOUBLE_EQ(chart.get(QStringLiteral("RR")).to_number(), 27.4);
    chart.go_top();
    EXPECT_TRUE(Chart::is_chart(chart.get(QStringLiteral("GEN1")).to_binary()));
    // Batch 4 drawn from a mean, to be marked in the workbook.
    type_box(p->wc[3], QStringLiteral("60"));
    p->평균[3]->setValue(25);
    p->평균[3]->on_typed();

    s->resize(966, 676);
    QApplication::processEvents();
    keep_screen(s, QStringLiteral("design"), QStringLiteral("nasatest-page2-line"));

    const QString template_path = design_template_path(kWcAbWorkbook);
    ASSERT_TRUE(QFileInfo::exists(template_path));
    const QByteArray shipped = [&] {
        QFile f(template_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    s->excel();
    ASSERT_EQ(workbooks.size(), 1);
    const QString path = workbooks.first();
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_NE(QFileInfo(path).absoluteFilePath(), QFileInfo(template_path).absoluteFilePath());
    {
        QFile f(template_path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), shipped);  // the template is never written
    }
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
        "for c in "
        "['Z156','Z157','Z159','Z172','Z207','AA207','AA156','G125','G131','G133','C103','C106','A37',"
        "'AW149','I33']:\n"
        "  print(c, ws[c].value)\n");
    auto read_back = [&](const QString& file) {
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
        EXPECT_TRUE(py.waitForFinished(30000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        QHash<QString, QString> got;
        for (const QString& line :
             QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            got.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
        return got;
    };
    QHash<QString, QString> got = read_back(path);
    // d = 100 mm: c = 3.141592653 × 100² / 4 / 1000 = 7.8539816325; 34 MPa is 267.035 kN.
    EXPECT_NEAR(got.value(QStringLiteral("Z156")).toDouble(), 34 * 7.8539816325, 1e-6);
    EXPECT_NEAR(got.value(QStringLiteral("Z172")).toDouble(), 30 * 7.8539816325, 1e-6);
    EXPECT_EQ(got.value(QStringLiteral("Z159")), QStringLiteral("None"));  // specimen 4 never measured
    EXPECT_EQ(got.value(QStringLiteral("AA156")), QStringLiteral("None"));
    EXPECT_EQ(got.value(QStringLiteral("AA207")), QStringLiteral("모의 데이터"));
    EXPECT_EQ(got.value(QStringLiteral("G125")).toDouble(), 45);
    EXPECT_EQ(got.value(QStringLiteral("G131")).toDouble(), 60);
    EXPECT_EQ(got.value(QStringLiteral("G133")), QStringLiteral("None"));
    EXPECT_EQ(got.value(QStringLiteral("C103")), QStringLiteral("45.0%"));
    EXPECT_EQ(got.value(QStringLiteral("A37")), QStringLiteral("한빛레미콘(주) 품질관리실"));
    EXPECT_EQ(got.value(QStringLiteral("AW149")).toDouble(), 100);
    EXPECT_EQ(got.value(QStringLiteral("I33")).toDouble(), 3.15);

    // A second export of the same document after batch 2's strengths were emptied: a fresh
    // copy, so nothing of the first export survives there.
    for (int n = 0; n < 3; ++n) type_box(p->s[1][size_t(n)], QString());
    s->excel();
    ASSERT_EQ(workbooks.size(), 2);
    got = read_back(workbooks.last());
    EXPECT_EQ(got.value(QStringLiteral("Z172")), QStringLiteral("None"));
}

// The workbook as a lab prints it from the spreadsheet program: the form across a portrait
// A4 page, every caption on the line of its figure, the first page the materials and the
// batches under the title (never a title over blank space).
TEST_F(WcAbPageTest, TheWorkbookPrintsOnA4PagesWithItsCaptions)
{
    KV_SKIP_WITHOUT_SOFFICE();
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    type_three_batches(s->page2());
    s->excel();
    ASSERT_EQ(workbooks.size(), 1);
    const QStringList pages = office_a4_pages(workbooks.first(), tmp.path(), QStringLiteral("wc-workbook"));
    ASSERT_EQ(pages.size(), 2);
    const QString& t = pages[0];
    EXPECT_TRUE(t.trimmed().startsWith(QStringLiteral("물-시멘트비결정"))) << t.toStdString();
    EXPECT_TRUE(line_of(t, QStringLiteral("밀도 C1")).startsWith(QStringLiteral("밀도 C1 3.15 S1")));
    EXPECT_EQ(line_of(t, QStringLiteral("1 배치")).toStdString(), "1 배치 45.0%");
    EXPECT_EQ(line_of(t, QStringLiteral("공시체 지름 (mm)")).toStdString(), "공시체 지름 (mm) 100");
    EXPECT_EQ(line_of(t, QStringLiteral("No1")).toStdString(), "No1 267.03538");
    EXPECT_TRUE(pages[1].contains(QStringLiteral("9 배치 28일 압축하중 (kN)")));
}

// The template the installation ships is made by its generator; KVQC_WRITE_TEMPLATE=1 writes
// it into resources/excel.
TEST(WcAbTemplate, GeneratorWritesTheCaptionsAroundTheCellMap)
{
    QTemporaryDir tmp;
    const bool ship = qEnvironmentVariableIsSet("KVQC_WRITE_TEMPLATE");
    const QString path =
        ship ? QDir(resources_folder())
                   .filePath(QStringLiteral("excel/") + kWcAbWorkbook + QStringLiteral(".xlsx"))
             : tmp.filePath(kWcAbWorkbook + QStringLiteral(".xlsx"));
    make_wc_ab_template(path);
    Workbook w = Workbook::open(path);
    EXPECT_EQ(w.sheets(), QStringList{QStringLiteral("sheet1")});
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("T155")).to_text(),
              QStringLiteral("1 배치 28일 압축하중 (kN)"));
    EXPECT_TRUE(w.get(QStringLiteral("sheet1"), QStringLiteral("Z156")).is_null());
    EXPECT_EQ(w.style(QStringLiteral("sheet1"), QStringLiteral("Z156")), 2);
    EXPECT_TRUE(
        QFileInfo::exists(QDir(resources_folder())
                              .filePath(QStringLiteral("excel/") + kWcAbWorkbook + QStringLiteral(".xlsx"))));
}

}  // namespace
}  // namespace kv::test
