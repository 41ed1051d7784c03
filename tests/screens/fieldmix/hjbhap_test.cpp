// The field-mix design sheet on a fresh installation: a known mix corrected to the field mix,
// the admixture list, the export into the workbook read back by an independent reader, and
// the special print of a range, each document with its own computed values.
#include "screens/fieldmix/hjbhap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "framework/services.h"
#include "pdf_text.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/figure_look.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "sheet/workbook.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/print_output.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

class Hjbhap : public ScreenTest<HjbhapScreen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        framework_services().browse = [](const BrowseRequest&) { return -1; };
        HjbhapScreen::open_workbook() = [this](const QString& p) { opened.append(p); };
        register_screens();
        start_shell();
        seed_field_mix_design();
    }
    void add_doc(const QString& docuno, const Fields& values = {})
    {
        shell->kdbf->ensure(hjbhap_table());
        Cursor c(shell->kdbf, QStringLiteral("HJBHAP"), QStringLiteral("seed"));
        c.append_blank();
        set(c, field_mix_inputs());
        set(c, {{"DOCUNO", docuno},
                {"NAP", "한빛 아파트 현장"},
                {"MAN", "김 민 수"},
                {"TYPE", "25-24-150"},
                {"ADJONG", "고성능감수제"},
                {"JDATE", QDate(2024, 3, 5)}});
        set(c, values);
        EXPECT_TRUE(c.commit_all());
    }
    HjbhapScreen* open() { return open_registered(QStringLiteral("HJBHAP")); }
    void grab(const QString& name) { keep_screen(screen, QStringLiteral("hjbhap-look"), name); }

    QStringList opened;
};

TEST_F(Hjbhap, OpensAsTheSheetOfItsMenuName)
{
    shell->g.특별양식 = 1;  // left by another screen
    add_doc(QStringLiteral("2024031501"));
    auto* s = open();
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("HJBHAP")));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("현장배합보고서1"));
    EXPECT_EQ(s->window_kind(), Window::Modeless);
    EXPECT_EQ(shell->g.특별양식, 0);
    EXPECT_FALSE(s->특별양식인쇄->isChecked());
    EXPECT_EQ(shell->g.prt_jong, Value(1));
    EXPECT_EQ(shell->g.검사종류, Value(2));
    EXPECT_NE(shell->areas.area(8), nullptr);
    EXPECT_NE(shell->areas.area(fieldmix_area::PYO1), nullptr);
}

// The worked mix (pairwise): S1 800 → 852, G1 600 → 599 (598.9); binders as specified; AD1
// 3.20 diluted × 1.5 = 4.80; AD6 0.80 × its multiplier 1 (stored 0, read as 1).
TEST_F(Hjbhap, ShowsTheSpecifiedAndFieldQuantitiesAndTheAdmixtureList)
{
    add_doc(QStringLiteral("2024031501"));
    auto* s = open();
    ASSERT_TRUE(s->state());
    struct Expect {
        int slot;
        const char *si, *hj;
    } cases[] = {{1, "  600", "  599"},
                 {5, "  800", "  852"},
                 {8, "  320", "  320"},
                 {13, " 3.20", " 4.80"},
                 {18, " 0.80", " 0.80"}};
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(s->수량->text(QStringLiteral("시방%1").arg(e.slot)), QString::fromLatin1(e.si));
        EXPECT_EQ(s->수량->text(QStringLiteral("현장%1").arg(e.slot)), QString::fromLatin1(e.hj));
    }
    EXPECT_EQ(s->수량->text(QStringLiteral("현장11")),
              QString::number(qRound(s->state()->H1_Sibang[slot::W1])).rightJustified(4));
    // Painted by one control, each figure as the box it stands for would show it.
    s->show();
    QStringList names;
    for (int slot = 1; slot <= slot::count; ++slot)
        names << QStringLiteral("시방%1").arg(slot) << QStringLiteral("현장%1").arg(slot);
    const FiguresSeen seen = expect_figures_drawn_as_boxes(s, s->수량, names, {Qt::AlignRight, false, false},
                                                           QSize(930, 640), true);
    EXPECT_GT(seen.shown, 10);
    EXPECT_GT(seen.wide, 0);
    const AdmixtureList& a = s->admixtures();
    EXPECT_EQ(a.P_AT[0], QStringLiteral("AD1"));
    EXPECT_EQ(a.P_AD1[0], 4.8);
    EXPECT_EQ(a.P_AT[1], QStringLiteral("AD6"));
    EXPECT_EQ(a.P_AD[1], 0.8);
    EXPECT_EQ(a.P_AT[2], QStringLiteral("AD"));
    EXPECT_EQ(a.P_AD[2], 0);
    Cursor c(shell->kdbf, QStringLiteral("HJBHAP"), QStringLiteral("check"));
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("WC")).to_number(), 50);
    EXPECT_EQ(c.get(QStringLiteral("USE_CHK")).to_number(), 1);
    EXPECT_EQ(c.get(QStringLiteral("HMULT5")).to_number(), 1);  // a zero multiplier is stored as 1
    EXPECT_EQ(s->report_value(QStringLiteral("G1")).value_or(Value()).to_text(), QStringLiteral("G25"));
    grab(QStringLiteral("sheet"));
}

TEST_F(Hjbhap, NoCrossGradingWhenBpIsOneKeepsTheTypedRatios)
{
    add_doc(QStringLiteral("2024031501"), {{"BP", 1}});
    auto* s = open();
    ASSERT_TRUE(s->state());
    EXPECT_EQ(s->state()->GG[0][0], 0);
    Cursor c(shell->kdbf, QStringLiteral("HJBHAP"), QStringLiteral("check"));
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("G1S1")).to_number(), 6);  // stays stored
    EXPECT_EQ(c.get(QStringLiteral("S1G2")).to_number(), 5);
}

TEST_F(Hjbhap, ExportWritesTheCellMapIntoTheTemplate)
{
    add_doc(QStringLiteral("2024031501"));
    auto* s = open();
    const QString path = HjbhapScreen::workbook_path();
    ASSERT_TRUE(QFileInfo::exists(path)) << "the installation ships the template";
    s->엑셀->click();
    ASSERT_EQ(opened, QStringList{path});
    const FieldMixState& st = *s->state();

    Workbook w = Workbook::open(path);
    // Kept to look at in a spreadsheet program (it prints on one A4 page).
    if (const QString look = look_folder(QStringLiteral("fieldmix-look")); !look.isEmpty()) {
        QFile::remove(QDir(look).filePath(QStringLiteral("현장배합.xlsx")));
        QFile::copy(path, QDir(look).filePath(QStringLiteral("현장배합.xlsx")));
    }
    const QString sh = QStringLiteral("sheet1");
    EXPECT_EQ(w.get(sh, QStringLiteral("E3")).to_text(), QStringLiteral("한빛 아파트 현장"));
    EXPECT_EQ(w.get(sh, QStringLiteral("E4")).to_text(), QStringLiteral("품질관리 실장"));
    EXPECT_EQ(w.get(sh, QStringLiteral("Z4")).to_text(), QStringLiteral("2024- 3- 5"));
    EXPECT_EQ(w.get(sh, QStringLiteral("E5")).to_text(), QStringLiteral("25-24-150 ( 고성능감수제 )"));
    EXPECT_EQ(w.get(sh, QStringLiteral("W10")).to_number(), st.H1_Sibang[slot::S1]);
    EXPECT_EQ(w.get(sh, QStringLiteral("A1")).to_text(), QString());  // captions stay: K1 is the title
    EXPECT_EQ(w.get(sh, QStringLiteral("K1")).to_text(), QStringLiteral("현 장 배 합 설 계 표"));

    // The independent reader sees the same cells.
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
        "for c in "
        "['E3','Z4','G9','I9','K9','AA9','W9','AG9','AI9','K10','W10','AA10','AG10','AI10','B13','L13',"
        "'V13','B15','L15','AA15','AF15','Z32','Q9']:\n"
        "  print(c, ws[c].value)\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    QHash<QString, QString> got;
    for (const QString& line :
         QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        got.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
    EXPECT_EQ(got.value(QStringLiteral("E3")), QStringLiteral("한빛 아파트 현장"));
    EXPECT_EQ(got.value(QStringLiteral("Z4")), QStringLiteral("2024- 3- 5"));
    EXPECT_EQ(got.value(QStringLiteral("G9")).toDouble(), 50);
    EXPECT_EQ(got.value(QStringLiteral("I9")).toDouble(), 45);
    EXPECT_EQ(got.value(QStringLiteral("K9")).toDouble(), 320);
    EXPECT_EQ(got.value(QStringLiteral("AA9")).toDouble(), 600);
    EXPECT_EQ(got.value(QStringLiteral("W9")).toDouble(), 800);
    EXPECT_EQ(got.value(QStringLiteral("AG9")).toDouble(), 3.2);
    EXPECT_EQ(got.value(QStringLiteral("AI9")).toDouble(), 0.8);  // AD6, the second of the list
    EXPECT_EQ(got.value(QStringLiteral("K10")).toDouble(), 320);
    EXPECT_NEAR(got.value(QStringLiteral("W10")).toDouble(), 852, 0.5);
    EXPECT_NEAR(got.value(QStringLiteral("AA10")).toDouble(), 598.9, 0.05);
    EXPECT_EQ(got.value(QStringLiteral("AG10")).toDouble(), 4.8);
    EXPECT_EQ(got.value(QStringLiteral("B13")).toDouble(), 6);
    EXPECT_EQ(got.value(QStringLiteral("L13")).toDouble(), 7);
    EXPECT_EQ(got.value(QStringLiteral("V13")).toDouble(), 5);
    EXPECT_EQ(got.value(QStringLiteral("B15")).toDouble(), 4);
    EXPECT_EQ(got.value(QStringLiteral("L15")).toDouble(), 1);
    EXPECT_EQ(got.value(QStringLiteral("AA15")).toDouble(), 5);
    EXPECT_EQ(got.value(QStringLiteral("AF15")).toDouble(), 20);
    EXPECT_EQ(got.value(QStringLiteral("Q9")).toDouble(), 0);
    EXPECT_NEAR(got.value(QStringLiteral("Z32")).toDouble(), st.v_susu, 1e-9);

    // Every cell of the map against the values the screen computed.
    QHash<QString, double> named;
    for (const auto& [n, v] : named_values(st)) named.insert(n.toUpper(), v.to_number());
    auto nv = [&](const char* n) {
        EXPECT_TRUE(named.contains(QString::fromLatin1(n))) << n;
        return named.value(QString::fromLatin1(n));
    };
    const struct {
        const char* cell;
        double value;
    } cells[] = {
        {"G9", 50},
        {"I9", 45},
        {"AG6", st.uutw},
        {"K9", st.O_Sibang[slot::C1]},
        {"M9", st.O_Sibang[slot::C2]},
        {"O9", st.O_Sibang[slot::C3]},
        {"Q9", 0},
        {"S9", st.O_Sibang[slot::W1]},
        {"U9", st.O_Sibang[slot::W2]},
        {"W9", st.O_Sibang[slot::S1]},
        {"Y9", st.O_Sibang[slot::S2]},
        {"AA9", st.O_Sibang[slot::G1]},
        {"AC9", st.O_Sibang[slot::G2]},
        {"AE9", st.O_Sibang[slot::G3]},
        {"AG9", 3.2},  // AD1
        {"AI9", 0.8},  // AD6, the second admixture of the list
        {"K10", st.O_Sibang[slot::C1]},
        {"M10", st.O_Sibang[slot::C2]},
        {"O10", st.O_Sibang[slot::C3]},
        {"Q10", 0},
        {"S10", st.H1_Sibang[slot::W1]},
        {"U10", st.H1_Sibang[slot::W2]},
        {"W10", st.H1_Sibang[slot::S1]},
        {"Y10", st.H1_Sibang[slot::S2]},
        {"AA10", st.H1_Sibang[slot::G1]},
        {"AC10", st.H1_Sibang[slot::G2]},
        {"AE10", st.H1_Sibang[slot::G3]},
        {"AG10", 4.8},  // 3.2 diluted 1.5 times
        {"AI10", 0.8},  // undiluted
        {"B13", 6},
        {"G13", 0},
        {"L13", 7},
        {"Q13", 0},
        {"V13", 5},
        {"Z13", 0},
        {"AD13", 0},
        {"AH13", 0},
        {"B15", st.PPS[0]},
        {"G15", st.PPS[1]},
        {"L15", st.PPG[0]},
        {"Q15", st.PPG[1]},
        {"V15", st.PPG[2]},
        {"AA15", st.sslug},
        {"AF15", st.ssusu},
        {"M17", nv("S11BO")},
        {"Z17", nv("S21BO")},
        {"Z19", nv("SUJUNG_S1")},
        {"M20", nv("S12BO")},
        {"Z20", nv("S22BO")},
        {"Z22", nv("SUJUNG_S2")},
        {"M23", nv("G11BO")},
        {"Z23", nv("G21BO")},
        {"Z25", nv("SUJUNG_G1")},
        {"Z27", nv("P_SUJUNG_S1")},
        {"Z28", nv("P_SUJUNG_S2")},
        {"Z29", nv("P_SUJUNG_G1")},
        {"Z31", st.SANo[7]},
        {"Z32", st.v_susu},
        {"Z33", st.v_chungsu},
        {"Z35", st.v_slugj_il},
        {"Z36", st.v_chungsu1},
        {"Z38", st.v_jangol},
    };
    for (const auto& c : cells)
        EXPECT_NEAR(w.get(sh, QString::fromLatin1(c.cell)).to_number(), c.value, 1e-9) << c.cell;
    EXPECT_EQ(w.get(sh, QStringLiteral("Z5")).to_text(), QStringLiteral("김 민 수"));
    EXPECT_EQ(w.get(sh, QStringLiteral("A46")).to_text(), shell->names.value("YANG1")->to_text());
    EXPECT_EQ(w.get(sh, QStringLiteral("O46")).to_text(), shell->names.value("TFORM7")->to_text());

    // Without recovered water the water after the surface-water step is still W1.
    Cursor& doc = *shell->areas.area(1);
    doc.set(QStringLiteral("UTW"), 0);
    doc.set(QStringLiteral("SLUG"), 0);
    s->화면계산표시();
    s->엑셀->click();
    ASSERT_GT(s->state()->SANo[7], 100);
    EXPECT_NEAR(Workbook::open(path).get(sh, QStringLiteral("Z31")).to_number(), s->state()->SANo[7], 1e-9);
    EXPECT_EQ(Workbook::open(path).get(sh, QStringLiteral("Z32")).to_number(), 0);

    // A second export leaves the second document's values in the same file.
    Cursor& d = *shell->areas.area(1);
    d.set(QStringLiteral("NAP"), QStringLiteral("두번째 현장"));
    s->엑셀->click();
    EXPECT_EQ(Workbook::open(path).get(sh, QStringLiteral("E3")).to_text(), QStringLiteral("두번째 현장"));
}

TEST_F(Hjbhap, SpecialPrintRecomputesEachDocumentOfTheRange)
{
    add_doc(QStringLiteral("2024031501"));
    add_doc(QStringLiteral("2024031502"), {{"PS1", 0.0}, {"NAP", "둘째 현장"}});
    auto* s = open();
    Cursor& d = *shell->areas.area(1);
    s->특별양식인쇄->click();
    ASSERT_EQ(shell->g.특별양식, 1);
    // The field sand of each document as the special form's method computes it.
    d.go_to(2);
    s->화면계산표시();
    const QString second_s1 = s->수량->text(QStringLiteral("현장%1").arg(slot::S1 + 1));
    d.go_top();
    s->화면계산표시();
    const QString first_s1 = s->수량->text(QStringLiteral("현장%1").arg(slot::S1 + 1));
    ASSERT_NE(first_s1, second_s1);
    ASSERT_EQ(s->state()->method, CorrectionMethod::Simultaneous);
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("special.pdf"));
    QFile::remove(pdf);
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031502");
    req.pdf_path = pdf;
    shell->g.finame = QStringLiteral("HJBHAP1");
    run_print_program(QStringLiteral("prt_hjb"), 1, req);
    EXPECT_EQ(shell->g.특별양식, 0);
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("HJBHAP"));
    EXPECT_TRUE(s->특별양식인쇄->isChecked());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdf_text(pdf);
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    // Each page carries its own document's field quantities, never those of the document
    // that was on the screen.
    auto field_row = [](const QString& page) {
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("현장(kg")) && line.contains(QStringLiteral("320"))) return line;
        return QString();
    };
    EXPECT_TRUE(field_row(pages[0]).contains(first_s1.trimmed())) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("둘째 현장")));
    EXPECT_TRUE(field_row(pages[1]).contains(second_s1.trimmed())) << pages[1].toStdString();
    EXPECT_FALSE(field_row(pages[1]).contains(first_s1.trimmed())) << pages[1].toStdString();
    // The screen stands on the document it started from.
    EXPECT_EQ(d.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031501"));
}

// The day's log: the time of the last recompute picks the afternoon columns (14:00), so S1
// gets P2 = 5 % and G1 GP2 = 2 %; the box clears its tick.
TEST_F(Hjbhap, SurfaceWaterComesFromTheLogAtTheTimeOfTheLastRecompute)
{
    add_doc(QStringLiteral("2024031501"), {{"T_HH", "14"}, {"T_MM", "00"}});
    {
        shell->kdbf->ensure(pyo1_table());
        Cursor log(shell->kdbf, QStringLiteral("PYO1"), QStringLiteral("seed"));
        log.append_blank();
        set(log, {{"DOCUNO", "2024031501"}, {"P1", 3.0}, {"P2", 5.0}, {"GP1", 1.5}, {"GP2", 2.0}});
        EXPECT_TRUE(log.commit_all());
    }
    auto* s = open();
    s->표면수불러오기단추->click();
    EXPECT_FALSE(s->표면수불러오기단추->isChecked());
    Cursor c(shell->kdbf, QStringLiteral("HJBHAP"), QStringLiteral("check"));
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("PS1")).to_number(), 5);
    EXPECT_EQ(c.get(QStringLiteral("PG1")).to_number(), 2);
    EXPECT_EQ(s->state()->PPS[0], 5);
}

TEST_F(Hjbhap, NormalPrintCarriesTheSheetsValues)
{
    add_doc(QStringLiteral("2024031501"));
    open();
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("normal.pdf"));
    QFile::remove(pdf);
    PrintRequest req;
    req.ss_docu = req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    shell->g.finame = QStringLiteral("HJBHAP");
    run_print_program(QStringLiteral("prt_docu"), 1, req);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("현장배합설계표")) ||
                text.contains(QStringLiteral("현 장 배 합 설 계 표")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("한빛 아파트 현장")));
    EXPECT_TRUE(text.contains(QStringLiteral("852")));
    EXPECT_TRUE(text.contains(QStringLiteral("4.80")));
}

// The template the installation ships is made by its generator; KVQC_WRITE_TEMPLATE=1 writes
// it into resources/excel.
TEST(HjbhapTemplate, GeneratorWritesTheCaptionsAroundTheCellMap)
{
    QTemporaryDir tmp;
    const bool ship = qEnvironmentVariableIsSet("KVQC_WRITE_TEMPLATE");
    const QString path = ship ? QDir(resources_folder()).filePath(QStringLiteral("excel/현장배합.xlsx"))
                              : QDir(tmp.path()).filePath(QStringLiteral("현장배합.xlsx"));
    make_field_mix_template(path);
    Workbook w = Workbook::open(path);
    EXPECT_EQ(w.sheets(), QStringList{QStringLiteral("sheet1")});
    EXPECT_EQ(w.get(QStringLiteral("sheet1"), QStringLiteral("K1")).to_text(),
              QStringLiteral("현 장 배 합 설 계 표"));
    EXPECT_EQ(w.style(QStringLiteral("sheet1"), QStringLiteral("W10")), 2);
    EXPECT_TRUE(w.get(QStringLiteral("sheet1"), QStringLiteral("W10")).is_null());
    EXPECT_TRUE(QFileInfo::exists(QDir(resources_folder()).filePath(QStringLiteral("excel/현장배합.xlsx"))));
    // A form of one A4 page: its print area and the fit to one page wide and tall.
    for (const QString& file :
         {path, QDir(resources_folder()).filePath(QStringLiteral("excel/현장배합.xlsx"))}) {
        QProcess unzip;
        unzip.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                    "print(z.read('xl/workbook.xml').decode(), "
                                    "z.read('xl/worksheets/sheet1.xml').decode())"),
                     file});
        ASSERT_TRUE(unzip.waitForFinished(10000));
        const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
        EXPECT_TRUE(
            xml.contains(QStringLiteral("<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">"
                                        "'sheet1'!$A$1:$AJ$38</definedName>")))
            << file.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"")));
        EXPECT_TRUE(xml.contains(QStringLiteral("fitToWidth=\"1\" fitToHeight=\"1\"")));
    }
}

}  // namespace
}  // namespace kv::test
