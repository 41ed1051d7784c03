// The design-basis workbook of a document: a fresh copy of the template filled with the
// document and its last recompute, read back by an independent reader.
#include "shell/design/design_workbook.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include "office_pdf.h"
#include "pdf_text.h"
#include "shell/design/design_process_fixture.h"

namespace kv::test {
namespace {

class DesignWorkbookTest : public DesignProcessTest {
protected:
    void SetUp() override
    {
        DesignProcessTest::SetUp();
        previous = design_workbook_opener();
        design_workbook_opener() = [this](const QString& path) { opened << path; };
    }
    void TearDown() override
    {
        design_workbook_opener() = previous;
        DesignProcessTest::TearDown();
    }

    // The cells as python3-openpyxl reads them: "cell value" per line, None when empty.
    static QHash<QString, QString> read_back(const QString& path, const QStringList& cells)
    {
        const QString script = QStringLiteral(
            "import openpyxl,sys\n"
            "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
            "for c in sys.argv[2:]:\n"
            "  print(c, repr(ws[c].value))\n");
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, path} + cells);
        EXPECT_TRUE(py.waitForFinished(30000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        QHash<QString, QString> got;
        for (const QString& line :
             QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            got.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
        return got;
    }
    static QByteArray digest(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QStringList opened;
    std::function<void(const QString&)> previous;
};

TEST_F(DesignWorkbookTest, FillsAFreshCopyOfTheTemplateAndOpensIt)
{
    Cursor& doc = area(1);
    set(doc,
        {{"BIGO", "100"}, {"GHUB", 6.8}, {"TSL", 50.5}, {"PJPC", 3.0}, {"GEN_B1", "11"}, {"GEN_S2", "001"}});
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    ASSERT_TRUE(p.화면계산표시().ran);
    const QString blank = basis_template_path();
    EXPECT_TRUE(QFileInfo(blank).isAbsolute());
    const QByteArray before = digest(blank);

    const BasisWorkbook w = 엑셀인쇄(p);
    EXPECT_EQ(opened, QStringList{w.path});
    EXPECT_EQ(w.path, basis_workbook_path(kDoc));
    EXPECT_EQ(digest(blank), before);  // the template is never written

    const QHash<QString, QString> got =
        read_back(w.path, {"A1",   "O5",   "O6",   "O7",   "O8",   "O9",    "J14",   "J17",   "O17",
                           "T14",  "T15",  "T17",  "Y17",  "AD16", "AD17",  "AI103", "AM103", "H126",
                           "H130", "G160", "H160", "M160", "N160", "AL160", "AM160", "G198",  "F236",
                           "L236", "G236", "Y359", "Z359", "Y364", "Z364",  "AV359", "AB421"});
    EXPECT_EQ(got["A1"], QStringLiteral("'콘 크 리 트 배 합 설 계 내 역 서'"));
    EXPECT_EQ(got["O5"].toDouble(), 24);
    EXPECT_EQ(got["O6"], QStringLiteral("'25'"));  // the size as written, a text
    EXPECT_EQ(got["O7"].toDouble(), 150);
    EXPECT_EQ(got["O8"].toDouble(), 5);
    EXPECT_EQ(got["O9"].toDouble(), 3);
    EXPECT_EQ(got["J14"].toDouble(), 3.15);
    EXPECT_EQ(got["J17"].toDouble(), 0.8);  // (100 − FLYC2 20) ÷ 100
    EXPECT_EQ(got["O17"].toDouble(), 1);
    EXPECT_EQ(got["T14"].toDouble(), 2.6);  // GBIJU1: GJONG1 is 25
    EXPECT_EQ(got["T15"].toDouble(), 6.8);
    EXPECT_EQ(got["T17"].toDouble(), 0.6);  // TESLW2 AA 60
    EXPECT_EQ(got["Y17"].toDouble(), 0.2);
    EXPECT_EQ(got["AD16"].toDouble(), 12);
    EXPECT_EQ(got["AD17"], QStringLiteral("'B*0.8%'"));
    EXPECT_EQ(got["AI103"].toDouble(), 45);
    EXPECT_EQ(got["AM103"].toDouble(), 175);
    EXPECT_EQ(got["H126"].toDouble(), 50);
    EXPECT_EQ(got["H130"].toDouble(), 10);
    EXPECT_EQ(got["G160"].toDouble(), 160);
    EXPECT_EQ(got["F236"].toDouble(), 165);
    // Slump and air of batch 1 are marked generated, but only the slump holds a value: the
    // air was never made, so neither it nor the S/A adjustment made from it has a mark.
    EXPECT_EQ(got["H160"], QStringLiteral("'모의 데이터'"));
    EXPECT_EQ(got["N160"], QStringLiteral("None"));
    EXPECT_EQ(got["AM160"], QStringLiteral("None"));
    EXPECT_EQ(got["G236"], QStringLiteral("None"));
    // S11 = 36 MPa at d 100: 36 × 7.8539816325 kN; S23 (generated) = 33 MPa.
    EXPECT_NEAR(got["Y359"].toDouble(), 282.74333877, 1e-8);
    EXPECT_EQ(got["Z359"], QStringLiteral("None"));
    EXPECT_NEAR(got["Y364"].toDouble(), 259.18139387, 1e-8);
    EXPECT_EQ(got["Z364"], QStringLiteral("'모의 데이터'"));
    EXPECT_EQ(got["AV359"].toDouble(), 100);
    EXPECT_EQ(got["AB421"].toDouble(), 50.5);
}

// A document whose recompute gave no result gets none of another document's figures: its
// workbook starts from the blank template, whatever was written before.
TEST_F(DesignWorkbookTest, NoCellOfAnotherDocumentSurvives)
{
    Cursor& doc = area(1);
    set(doc, {{"BIGO", "100"}, {"TSL", 50.5}});
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    ASSERT_TRUE(p.화면계산표시().ran);
    const BasisWorkbook first = 엑셀인쇄(p);

    const QString other = QStringLiteral("2024031502");
    add_document(other);
    set(doc, {{"TYPE", "40-  24-150"}, {"BIGO", ""}});  // no 40 mm row: the calculation fails
    ASSERT_TRUE(doc.commit_all());
    shell->g.ddocuno = Value(other);
    EXPECT_FALSE(p.화면계산표시().ran);
    const BasisWorkbook second = 엑셀인쇄(p);
    EXPECT_NE(second.path, first.path);
    EXPECT_FALSE(second.notes.isEmpty());
    const QHash<QString, QString> got =
        read_back(second.path, {"O6", "J14", "AI103", "Y359", "AV359", "AB421", "G160"});
    EXPECT_EQ(got["O6"], QStringLiteral("'40'"));
    for (const char* c : {"J14", "AI103", "Y359", "AV359", "AB421"})
        EXPECT_EQ(got[QString::fromLatin1(c)], QStringLiteral("None")) << c;
    EXPECT_EQ(got["G160"].toDouble(), 160);  // the document's own reading
}

// The W/C a,b page's workbook goes the same way: its template shipped, each write a fresh
// copy of it, so a second export of the document keeps nothing of the first, and a number
// that names a path stays a file name in excel/.
TEST_F(DesignWorkbookTest, TheWcAbWorkbookIsAFreshCopyOfItsTemplateEveryTime)
{
    const QString blank = design_template_path(kWcAbWorkbook);
    ASSERT_TRUE(QFileInfo::exists(blank)) << blank.toStdString();
    const QByteArray before = digest(blank);
    const QString first = write_design_workbook(kWcAbWorkbook, kDoc,
                                                {{"Z156", 235.619448975},
                                                 {"AA156", "모의 데이터"},
                                                 {"C103", "45.0%"},
                                                 {"G125", 45.0},
                                                 {"A37", "한빛레미콘(주)"},
                                                 {"AW149", 100}});
    EXPECT_EQ(opened, QStringList{first});
    EXPECT_EQ(first, design_workbook_path(kWcAbWorkbook, kDoc));
    EXPECT_EQ(digest(blank), before);
    QHash<QString, QString> got = read_back(first, {"Z156", "AA156", "C103", "G125", "A37", "AW149"});
    EXPECT_NEAR(got["Z156"].toDouble(), 235.619448975, 1e-9);
    EXPECT_EQ(got["AA156"], QStringLiteral("'모의 데이터'"));
    EXPECT_EQ(got["C103"], QStringLiteral("'45.0%'"));
    EXPECT_EQ(got["G125"].toDouble(), 45);
    EXPECT_EQ(got["A37"], QStringLiteral("'한빛레미콘(주)'"));

    // The same document again, its batch 1 no longer drawn and its diameter blank.
    const QString second = write_design_workbook(kWcAbWorkbook, kDoc, {{"Z156", 200.0}, {"AW149", Value()}});
    EXPECT_EQ(second, first);
    got = read_back(second, {"Z156", "AA156", "C103", "AW149"});
    EXPECT_EQ(got["Z156"].toDouble(), 200);
    for (const char* c : {"AA156", "C103", "AW149"})
        EXPECT_EQ(got[QString::fromLatin1(c)], QStringLiteral("None")) << c;

    const QString odd = design_workbook_path(kWcAbWorkbook, QStringLiteral("../../x/y"));
    EXPECT_EQ(QFileInfo(odd).absolutePath(), QFileInfo(blank).absolutePath());

    EXPECT_THROW(write_design_workbook(QStringLiteral("없는양식"), kDoc, {}), Error);
}

// The workbook as a lab prints it from the spreadsheet program: the form across one A4
// page (landscape), every caption on the line of its figure, no page of blank space.
TEST_F(DesignWorkbookTest, TheBasisWorkbookPrintsOnA4PagesWithItsCaptions)
{
    KV_SKIP_WITHOUT_SOFFICE();
    Cursor& doc = area(1);
    set(doc, {{"BIGO", "100"}, {"TSL", 50.5}, {"PJPC", 3.0}, {"GEN_B1", "11"}, {"GEN_S2", "001"}});
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    ASSERT_TRUE(p.화면계산표시().ran);
    const QStringList pages =
        office_a4_pages(엑셀인쇄(p).path, tmp.path(), QStringLiteral("basis-workbook"), true);
    ASSERT_EQ(pages.size(), 1);
    const QString& t = pages[0];
    EXPECT_TRUE(t.trimmed().startsWith(QStringLiteral("콘크리트배합설계내역서"))) << t.toStdString();
    EXPECT_TRUE(line_of(t, QStringLiteral("설계기준강도 (fck)")).contains(QStringLiteral("24.0 MPa")));
    EXPECT_TRUE(line_of(t, QStringLiteral("표준편차 (s)")).contains(QStringLiteral("3.00 MPa")));
    EXPECT_TRUE(line_of(t, QStringLiteral("밀 도 (g/㎤)")).contains(QStringLiteral("3.15")));
    EXPECT_TRUE(line_of(t, QStringLiteral("굵은골재 최대치수와 설계기준강도에 따른 기준값"))
                    .contains(QStringLiteral("45.0 175.0")));
    EXPECT_EQ(line_of(t, QStringLiteral("시험결과")).toStdString(),
              "시험결과 160 모의 데이터 다음 배치의 S/A - S/A - 공기량 보정");
    EXPECT_TRUE(line_of(t, QStringLiteral("공시체 지름")).contains(QStringLiteral("282.74 공시체 지름 100")));
    EXPECT_TRUE(line_of(t, QStringLiteral("최종 W/C (%)")).endsWith(QStringLiteral("50.5")));
}

}  // namespace
}  // namespace kv::test
