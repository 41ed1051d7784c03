// The mix design's workbook report: the shipped template found in the program folder, every
// print a fresh copy of it filled with the current document's cells (read back by an
// independent reader and held against a golden text), the same cells on a second print, no
// cell of the document printed before, and the simulated-data marks of generated strengths.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QToolButton>

#include "new_nasatest_fixture.h"
#include "office_pdf.h"
#include "pdf_text.h"
#include "sheet/workbook.h"

namespace kv::test {
namespace {

using namespace nasa;

class NewNasatestReport : public NewNasatestFixture {
protected:
    // The cells the print filled (those that differ from the template), one "cell value"
    // line each in sheet order, as openpyxl reads them.
    QString filled_cells(const QString& path)
    {
        const QString script = QStringLiteral(
            "import openpyxl,sys\n"
            "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
            "tp=openpyxl.load_workbook(sys.argv[2])['sheet1']\n"
            "for row in ws.iter_rows():\n"
            "  for c in row:\n"
            "    if c.value is not None and c.value != tp[c.coordinate].value:\n"
            "      v=c.value\n"
            "      if isinstance(v,float): v=round(v,6)\n"
            "      print(c.coordinate, v)\n");
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, path, NewNasatestScreen::template_path()});
        EXPECT_TRUE(py.waitForFinished(30000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        return QString::fromUtf8(py.readAllStandardOutput());
    }
    static QString cell(const QString& dump, const QString& name)
    {
        for (const QString& line : dump.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.section(QLatin1Char(' '), 0, 0) == name)
                return line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        return {};
    }
    QString print(NewNasatestScreen* s)
    {
        opened.clear();
        s->bar()->button(QStringLiteral("Command2"))->click();
        EXPECT_EQ(opened, QStringList{NewNasatestScreen::workbook_path()});
        return filled_cells(NewNasatestScreen::workbook_path());
    }
};

// The template the installation ships is made by its generator; KVQC_WRITE_TEMPLATE=1 writes
// it into resources/excel.
TEST(NewNasatestTemplate, GeneratorWritesTheCaptionsAroundTheCells)
{
    QTemporaryDir tmp;
    const bool ship = qEnvironmentVariableIsSet("KVQC_WRITE_TEMPLATE");
    const QString path = ship ? QDir(resources_folder()).filePath(QStringLiteral("excel/new_nasatest.xlsx"))
                              : QDir(tmp.path()).filePath(QStringLiteral("new_nasatest.xlsx"));
    make_new_nasatest_template(path);
    Workbook w = Workbook::open(path);
    EXPECT_EQ(w.sheets(), QStringList{QStringLiteral("sheet1")});
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("K1")).to_text(),
              QStringLiteral("콘 크 리 트  배 합 설 계"));
    EXPECT_TRUE(w.get(QStringLiteral("sheet1"), QStringLiteral("W34")).is_null());
    EXPECT_TRUE(
        QFileInfo::exists(QDir(resources_folder()).filePath(QStringLiteral("excel/new_nasatest.xlsx"))));
}

// A worked document (batch 2 derived from batch 1, page 6 worked): the filled cells as the golden text has
// them; the air rules print with the opposite sign, the binders' shares as stored and the others' as a
// fraction, Q64 the S/A change per W/B step the page uses; a second print gives the same cells.
TEST_F(NewNasatestReport, PrintFillsAFreshCopyOfTheTemplate)
{
    const QString d = QStringLiteral("2024031401");
    seed(d, true);
    NewNasatestScreen* s = open();
    ASSERT_TRUE(QFileInfo::exists(NewNasatestScreen::template_path()))
        << "the installation ships the template";
    ASSERT_TRUE(QFileInfo(NewNasatestScreen::workbook_path()).isAbsolute());
    // Batch 1's slump typed: batch 2 derived, as the trial-batch test has it.
    s->page_clicked(4);
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("75"));
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("80"));
    s->page_clicked(6);  // the line; the final S/A and water typed
    set_text(s->bound(강도시험결과, QStringLiteral("최종sa")), QStringLiteral("44.5"));
    set_text(s->bound(강도시험결과, QStringLiteral("w")), QStringLiteral("190"));
    const QString first = print(s);
    expect_golden(first, QStringLiteral(KV_SOURCE_DIR "/tests/screens/design/golden/new_nasatest.txt"));
    EXPECT_EQ(cell(first, QStringLiteral("Q68")).toDouble(), 0.75);
    EXPECT_EQ(cell(first, QStringLiteral("X68")).toDouble(), 3);
    EXPECT_EQ(cell(first, QStringLiteral("T22")).toDouble(), 20);  // 혼합재1, as stored
    EXPECT_EQ(cell(first, QStringLiteral("T24")).toDouble(), 1);   // 굵은골재1, 100 %
    EXPECT_EQ(cell(first, QStringLiteral("Q64")).toDouble(), 1);   // sa_변동, not SAP_변동
    EXPECT_TRUE(cell(first, QStringLiteral("B34"))
                    .contains(QStringLiteral("따라서 설계기준강도가 21MPa이상 35MPa이하")));
    EXPECT_EQ(cell(first, QStringLiteral("M305")).toDouble(), -10.3);  // the line the regression stored
    EXPECT_EQ(cell(first, QStringLiteral("Z369")).toDouble(), 0.445);
    // Batch 2 was worked out, not measured: its slump and air print marked, and so does the sheet.
    EXPECT_EQ(cell(first, QStringLiteral("F147")).toDouble(), 155);
    EXPECT_EQ(cell(first, QStringLiteral("R147")), QStringLiteral("모의 데이터"));
    EXPECT_EQ(cell(first, QStringLiteral("AB2")), QStringLiteral("모의 데이터"));
    EXPECT_EQ(print(s), first);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("기울기b")), 19.8);
}

// A document printed after another keeps none of the other's cells; its generated strengths
// print with "모의 데이터" beside them and on top of the sheet.
TEST_F(NewNasatestReport, NoCellOfAnEarlierDocumentAndGeneratedStrengthsMarked)
{
    const QString a = QStringLiteral("2024031401"), b = QStringLiteral("2024031402");
    seed(a, true);
    seed(b);
    NewNasatestScreen* s = open();
    s->show_document(a);
    EXPECT_FALSE(cell(print(s), QStringLiteral("Q294")).isEmpty());
    s->show_document(b);
    const QString plain = print(s);
    EXPECT_TRUE(cell(plain, QStringLiteral("Q294")).isEmpty());
    EXPECT_TRUE(cell(plain, QStringLiteral("M305")).isEmpty());

    s->page_clicked(5);  // the strength rows
    s->strength_check()->click();
    const QString marked = print(s);
    EXPECT_FALSE(cell(marked, QStringLiteral("Q294")).isEmpty());
    EXPECT_EQ(cell(marked, QStringLiteral("Z294")), QStringLiteral("모의 데이터"));
    EXPECT_EQ(cell(marked, QStringLiteral("AB2")), QStringLiteral("모의 데이터"));
}

// The workbook as a lab prints it from the spreadsheet program: the form across a portrait A4
// page, the design through the trial batches on the first page and the series, the line
// and the final mix on the second, every caption on the line of its figure with its digits.
TEST_F(NewNasatestReport, TheWorkbookPrintsOnA4PagesWithItsCaptions)
{
    KV_SKIP_WITHOUT_SOFFICE();
    const QString d = QStringLiteral("2024031401");
    seed(d, true);
    NewNasatestScreen* s = open();
    s->page_clicked(4);
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("75"));
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("80"));
    s->page_clicked(6);
    print(s);
    const QStringList pages = office_a4_pages(NewNasatestScreen::workbook_path(), tmp.path(),
                                              QStringLiteral("new_nasatest-workbook"));
    ASSERT_EQ(pages.size(), 2);
    const QString &p1 = pages[0], &p2 = pages[1];
    EXPECT_TRUE(p1.trimmed().startsWith(QStringLiteral("콘크리트 배합설계")));
    EXPECT_EQ(line_of(p1, QStringLiteral("골재최대치수(mm)")).toStdString(),
              "골재최대치수(mm) 설계기준강도(MPa) 슬럼프(mm)");
    EXPECT_EQ(line_of(p1, QStringLiteral("에서 a =")).toStdString(),
              "Fcr = a + b x B/W 에서 a = -13.5 b = 21.6");
    EXPECT_EQ(line_of(p1, QStringLiteral("W/B = b /")).toStdString(), "W/B = b / (Fcr - a) = 0.4696");
    EXPECT_EQ(line_of(p1, QStringLiteral("기준배합")).toStdString(),
              "항목 기준배합 배합조건 S/A 보정 W 보정");
    EXPECT_EQ(line_of(p1, QStringLiteral("제2 시험배치")).toStdString(),
              "제2 시험배치 슬럼프 165 공기량 4.2 모의 데이터");
    EXPECT_EQ(line_of(p1, QStringLiteral("제3 시험배치")).toStdString(),
              "제3 시험배치 슬럼프 150 목표 공기량 4.5");
    EXPECT_TRUE(p2.trimmed().startsWith(QStringLiteral("8. 시방배합의 산출 및 시험"))) << p2.toStdString();
    EXPECT_EQ(line_of(p2, QStringLiteral("A=")).toStdString(), "A= -10.3 B/W 2.162");
    EXPECT_EQ(line_of(p2, QStringLiteral("목표 W/B")).toStdString(), "목표 W/B 46.96 32.5");
    EXPECT_EQ(line_of(p2, QStringLiteral("W/B (%)")).toStdString(), "W/B (%) 46.96 S/A");
}

}  // namespace
}  // namespace kv::test
