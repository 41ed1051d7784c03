// The process-control log on a fresh installation: a row's set values, errors, verdicts and
// durations from the field-mix correction and the PC's tolerances; the loaders from the
// surface-water log, the intermediate inspection and the weighing report; the split of the
// loaded ratios; two rows a page on the printed form (golden text: KV_UPDATE_GOLDEN=1).
#include "framework/value_fields.h"
#include "gongjung_fixture.h"
#include "screens/figure_look.h"
#include "shell/menu_table.h"

namespace kv::test {
namespace {

// Mix 1 code 2 (G1 600, G2 400, S1 800, C1 320, W1 175, AD1 3.2, AD6 0.8) for 2 m³ with the
// surface water G1 1.0 %, G2 0.5 %, S1 4.0 % on the saturated-surface-dry basis:
//   G1 600 × 1.010 × 2 = 1212; G2 400 × 1.005 × 2 = 804; S1 800 × 1.04 × 2 = 1664;
//   C1 320 × 2 = 640; AD1 3.2 × 1 × 2 = 6.40; AD6 0.8 × 1 × 2 = 1.60.
TEST_F(GongjungTest, ARowsSetValuesErrorsVerdictsAndDurations)
{
    seed_row(QStringLiteral("2024031501"), {{"SIR1", "1230"},
                                            {"SIR5", "1600"},
                                            {"SIR13", "6.40"},
                                            {"TI5", "08:10:05"},
                                            {"SEC1", "08:11:35"},
                                            {"TI9", "09:50"},
                                            {"TI13", "10:35"}});
    set_tolerances({{"AL1", 2}, {"AR1", 1}, {"AL5", 3}, {"AR5", 5}, {"AL8", 100}, {"AR8", 100}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    const QString no = QStringLiteral("2024031501");
    EXPECT_EQ(stored(no, "SIL1").to_text(), QStringLiteral("  1212"));
    EXPECT_EQ(stored(no, "SIL2").to_text(), QStringLiteral("   804"));
    EXPECT_EQ(stored(no, "SIL5").to_text(), QStringLiteral("  1664"));
    EXPECT_EQ(stored(no, "SIL8").to_text(), QStringLiteral("   640"));
    EXPECT_EQ(stored(no, "SIL13").to_text(), QStringLiteral("  6.40"));
    EXPECT_EQ(stored(no, "SIL18").to_text(), QStringLiteral(" 1.60"));
    // (1230 − 1212) ÷ 1212 × 100 = 1.49 → 1, not above the upper tolerance 1.
    EXPECT_EQ(stored(no, "OC1").to_text(), QStringLiteral("   1"));
    EXPECT_EQ(stored(no, "PA1").to_text(), QStringLiteral("양호"));
    // (1600 − 1664) ÷ 1664 × 100 = −3.85 → −4, above the lower tolerance 3.
    EXPECT_EQ(stored(no, "OC5").to_text(), QStringLiteral("  -4"));
    EXPECT_EQ(stored(no, "PA5").to_text(), QStringLiteral("불량"));
    // The cement was set and not weighed: no error and no verdict, whatever the tolerance.
    EXPECT_TRUE(stored(no, "OC8").to_text().trimmed().isEmpty());
    EXPECT_TRUE(stored(no, "PA8").to_text().trimmed().isEmpty());
    // No set value: no error and no verdict.
    EXPECT_TRUE(stored(no, "OC3").to_text().trimmed().isEmpty());
    EXPECT_TRUE(stored(no, "PA3").to_text().trimmed().isEmpty());
    EXPECT_EQ(stored(no, "SEC9").to_text(), QStringLiteral("  90"));
    EXPECT_EQ(stored(no, "TI17").to_text(), QStringLiteral("   45"));
    // The summary of the printed form: AD1 then AD6.
    EXPECT_EQ(stored(no, "AD_CHK1").to_text(), QStringLiteral("1"));
    EXPECT_EQ(stored(no, "AD_CHK2").to_text(), QStringLiteral("6"));
    EXPECT_EQ(stored(no, "P_PA1").to_text(), QStringLiteral("양호"));
    EXPECT_TRUE(stored(no, "AD_CHK3").to_text().isEmpty());
    EXPECT_EQ(stored(no, "NAP1").to_text(), QStringLiteral("가나건설(주)"));
    EXPECT_EQ(stored(no, "TYP2").to_text(), QStringLiteral("25-24-150"));
    EXPECT_EQ(s->report_value(QStringLiteral("CAL1"))->to_text(), QStringLiteral(" 2024"));
    keep_screen(s, QStringLiteral("process-look"), QStringLiteral("GONGJUNG-screen"));

    // A tolerance typed on the screen counts at the next recompute: 3 now passes the sand.
    ValueBox* weighed = s->계량치[4];
    ASSERT_NE(weighed, nullptr);
    s->하한[4]->setText(QStringLiteral("4"));
    s->하한[4]->leave();
    EXPECT_EQ(stored(no, "PA5").to_text(), QStringLiteral("불량"));
    s->화면계산표시();
    EXPECT_EQ(stored(no, "PA5").to_text(), QStringLiteral("양호"));
}

// The set values, errors and verdicts are painted by one control, each as the read-only box
// it stands for would show it, fitted with the screen; the weighed value's Tab goes on to
// the tolerance beside it.
TEST_F(GongjungTest, TheComputedFiguresAreDrawnAsTheirBoxes)
{
    // 99 m³: set values of five digits, the widest the stored texts hold.
    seed_row(QStringLiteral("2024031501"),
             {{"M3", 99}, {"SIR1", "60000"}, {"SIR5", "1600"}, {"SIR13", "6.40"}});
    set_tolerances({{"AL1", 2}, {"AR1", 1}, {"AL5", 3}, {"AR5", 5}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    s->show();
    QStringList names;
    for (int n = 1; n <= 18; ++n)
        for (const char* stem : {"SIL", "OC", "PA"}) names << QString::fromLatin1(stem) + QString::number(n);
    const FiguresSeen seen = expect_figures_drawn_as_boxes(
        s, s->계산값, names, {Qt::AlignLeft | Qt::AlignVCenter, false, true}, QSize(930, 640));
    EXPECT_GT(seen.shown, 10);
    QWidget* next = s->계량치[0]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, s->하한[0]);
}

// The tolerance boxes show the PC's row after every recompute: a tolerance typed and stored
// in the row's form, a text typed but never stored back as the row holds it, and a change
// made to the row elsewhere as the row now stands.
TEST_F(GongjungTest, TheToleranceBoxesShowThePcsRowAfterEveryRecompute)
{
    seed_row(QStringLiteral("2024031501"));
    set_tolerances({{"AL1", 2}, {"AR1", 1}, {"AR2", 0}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->하한[0]->text(), QStringLiteral("2.0"));
    EXPECT_EQ(s->상한[0]->text(), QStringLiteral("1.0"));
    s->하한[0]->setText(QStringLiteral("4"));
    s->하한[0]->leave();
    s->화면계산표시();
    EXPECT_EQ(s->하한[0]->text(), QStringLiteral("4.0"));
    s->상한[0]->setText(QStringLiteral("7"));  // typed, not left: nothing stored
    s->화면계산표시();
    EXPECT_EQ(s->상한[0]->text(), QStringLiteral("1.0"));
    Cursor& row = *shell->areas.area(gongjung_area::dong1);
    row.go_top();
    row.set(QStringLiteral("AR2"), 3);
    s->화면계산표시();
    EXPECT_EQ(s->상한[1]->text(), QStringLiteral("3.0"));
}

TEST_F(GongjungTest, TheMenuOpensTheLog)
{
    ASSERT_NE(menu_entry_of(QStringLiteral("GONGJUNG")), nullptr);
    EXPECT_EQ(menu_entry_of(QStringLiteral("GONGJUNG"))->caption, QStringLiteral("공 정  관 리"));
    EXPECT_TRUE(ScreenRegistry::find(QStringLiteral("GONGJUNG")));
    EXPECT_EQ(open()->windowTitle(), QStringLiteral("공정관리"));
}

// The hidden AD7-AD10 panel is made only when asked for, then as it was made with the screen.
TEST_F(GongjungTest, TheHiddenAdmixturePanelIsMadeWhenAskedFor)
{
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("gong_ad")), nullptr);
    GongAdPanel* p = s->gong_ad();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->gong_ad(), p);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->objectName(), QStringLiteral("gong_ad"));
    ASSERT_NE(p->box(QStringLiteral("설정19")), nullptr);
    GongAdPanel same(s);
    for (int slot = 19; slot <= 22; ++slot)
        for (const char* row : {"설정", "계량", "오차"}) {
            const QString name = QString::fromUtf8(row) + QString::number(slot);
            QLineEdit* a = p->box(name);
            QLineEdit* b = same.box(name);
            ASSERT_EQ(a == nullptr, b == nullptr) << name.toStdString();
            if (a) {
                EXPECT_EQ(a->text(), b->text()) << name.toStdString();
            }
        }
}

TEST_F(GongjungTest, TheCheckTimeTakesTheSurfaceWaterLogsAfternoonColumns)
{
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor log(db, QStringLiteral("PYO1"), QStringLiteral("seed"));
        log.append_blank();
        set(log, {{"DOCUNO", "2024031501"},
                  {"HY1", 3.0},
                  {"HY2", 3.5},
                  {"GHY1", 0.8},
                  {"GHY2", 0.9},
                  {"JP1", 4.0},
                  {"JP2", 4.5},
                  {"JP5", 6.0},
                  {"JP6", 6.5}});
        EXPECT_TRUE(log.commit_all());
    }
    seed_row(QStringLiteral("2024031501"), {{"TI1", "12:01"}});
    GongjungScreen* s = open();
    s->입도불러오기->click();
    const QString no = QStringLiteral("2024031501");
    EXPECT_DOUBLE_EQ(stored(no, "PS1").to_number(), 3.5);
    EXPECT_DOUBLE_EQ(stored(no, "PG1").to_number(), 0.9);
    EXPECT_DOUBLE_EQ(stored(no, "G1S1").to_number(), 4.5);
    EXPECT_DOUBLE_EQ(stored(no, "G4S1").to_number(), 4.5);
    EXPECT_DOUBLE_EQ(stored(no, "S1G1").to_number(), 6.5);
    EXPECT_DOUBLE_EQ(stored(no, "S3G1").to_number(), 6.5);
    // S1 at 3.5 %: 800 × 1.035 × 2 = 1656.
    EXPECT_EQ(stored(no, "SIL5").to_text(), QStringLiteral("  1656"));
    EXPECT_FALSE(s->입도불러오기->isChecked());

    // "입도율자동계산" splits the loaded totals among the partners in proportion to their
    // specified quantities; with one sand and two gravels: G1S1 and G2S1 keep the S1 total
    // 4.5 split 600 : 400 = 2.7 and 1.8, not all ratios 0.
    s->입도율자동->click();
    EXPECT_NE(stored(no, "G1S1").to_number(), 0.0);
    EXPECT_NE(stored(no, "S1G1").to_number(), 0.0);
}

TEST_F(GongjungTest, TheInspectionAndTheWeighingReportFillTheRow)
{
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor cu(db, QStringLiteral("CUNIT"), QStringLiteral("seed"));
        cu.append_blank();
        set(cu, {{"DOCUNO", "2024031501"},
                 {"CNO", "3456"},
                 {"SL", "150"},
                 {"AIR", 4.5},
                 {"AVE", 0.021},
                 {"ON", 18.5}});
        EXPECT_TRUE(cu.commit_all());
        Cursor w(db, QStringLiteral("WCON"), QStringLiteral("seed"));
        w.append_blank();
        set(w, {{"DOCUNO", "2024031501"},
                {"TYPE", "25-24-150"},
                {"NAP", "다라건설"},
                {"NAP_CODE", "0007"},
                {"MSX", "1"},
                {"SNO", 2},
                {"M3", 2},
                {"AJ", 1},
                {"PS1", 4.0},
                {"PG1", 1.0},
                {"G1S1", 3.0},
                {"S1G2", 5.0},
                {"S1G1", 2.0},
                {"G1", 1215},
                {"S", 1660},
                {"C", 641},
                {"AD", 6.38}});
        EXPECT_TRUE(w.commit_all());
    }
    seed_row(QStringLiteral("2024031501"), {{"BP", 2}});
    GongjungScreen* s = open();
    s->불러오기->click();
    const QString no = QStringLiteral("2024031501");
    EXPECT_EQ(stored(no, "CAR1").to_text(), QStringLiteral("3456"));
    EXPECT_EQ(stored(no, "CAR2").to_text(), QStringLiteral("3456"));
    EXPECT_DOUBLE_EQ(stored(no, "SL").to_number(), 150);
    EXPECT_DOUBLE_EQ(stored(no, "YUM").to_number(), 0.021);
    EXPECT_DOUBLE_EQ(stored(no, "ONDO").to_number(), 18.5);
    EXPECT_EQ(stored(no, "NAP").to_text(), QStringLiteral("다라건설"));
    EXPECT_EQ(stored(no, "SIR1").to_text(), QStringLiteral("  1215"));
    EXPECT_EQ(stored(no, "SIR13").to_text(), QStringLiteral("  6.38"));
    // Mirrored ratios: the report's S1G2 is the log's G2S1, its G1S1 the log's S1G1.
    EXPECT_DOUBLE_EQ(stored(no, "G2S1").to_number(), 5.0);
    EXPECT_DOUBLE_EQ(stored(no, "S1G1").to_number(), 3.0);
    EXPECT_DOUBLE_EQ(stored(no, "G1S1").to_number(), 2.0);
    EXPECT_EQ(stored(no, "FM1").to_text(), QStringLiteral(" 3.0"));
    EXPECT_EQ(stored(no, "FM2").to_text(), QStringLiteral(" 2.0"));
    EXPECT_EQ(stored(no, "CH1").to_text(), QStringLiteral(" 4.0"));
    // The report's grading choice goes to the log's grading choice, not its plant unit.
    EXPECT_DOUBLE_EQ(stored(no, "AD").to_number(), 1);
    EXPECT_DOUBLE_EQ(stored(no, "BP").to_number(), 2);
    // Recomputed: 1215 against 1212 is 0 %.
    EXPECT_EQ(stored(no, "OC1").to_text(), QStringLiteral("   0"));
}

// Two rows a page: a fifth row goes on a third page, with a blank entry beside it.
TEST_F(GongjungTest, FiveRowsPrintOnThreePagesAndNoneIsLost)
{
    const QString no = QStringLiteral("2024031501");
    for (int i = 1; i <= 5; ++i)
        seed_row(no, {{"CAR1", QStringLiteral("차량%1").arg(i)}, {"SIR1", QString::number(1210 + i)}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 5; ++i) go_to_row(no, i);
    go_to_row(no, 0);
    const QStringList pages = print_pages(QStringLiteral("GONGJUNG-5"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("차량1")) && pages[0].contains(QStringLiteral("차량2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("차량3")) && pages[1].contains(QStringLiteral("차량4")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("차량5")));
}

TEST_F(GongjungTest, ThePageMatchesItsGoldenText)
{
    const QString no = QStringLiteral("2024031501");
    seed_row(no, {{"SIR1", "1230"},      {"SIR5", "1600"},   {"SIR8", "640"},     {"SIR13", "6.40"},
                  {"TI1", "09:30"},      {"CH1", " 4.0"},    {"TI5", "08:10:05"}, {"SEC1", "08:11:35"},
                  {"CAR1", "12가3456"},  {"TI9", "09:50"},   {"TI13", "10:35"},   {"CAR2", "12가3456"},
                  {"TI21", "10:40"},     {"ONDO", 18.5},     {"YUM", 0.021},      {"AIR", 4.5},
                  {"SL", 150},           {"MAN1", "김통보"}, {"MAN5", "이접수"},  {"JO1", "계량기 점검"},
                  {"BI1", "오전 출하분"}});
    seed_row(no, {{"CAR1", "34나7890"}});
    seed_row(no, {{"CAR1", "56다1234"}});
    set_tolerances({{"AL1", 2}, {"AR1", 2}, {"AL5", 3}, {"AR5", 3}, {"AL8", 1}, {"AR8", 1}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i) go_to_row(no, i);
    go_to_row(no, 0);
    const QStringList pages = print_pages(QStringLiteral("GONGJUNG"));
    ASSERT_EQ(pages.size(), 2);  // rows 1 and 2, then row 3 and a blank entry
    EXPECT_TRUE(pages[1].contains(QStringLiteral("56다1234")));
    expect_golden(pages.join(QStringLiteral("\f")),
                  QStringLiteral(KV_SOURCE_DIR "/tests/screens/process/golden/GONGJUNG.txt"));
}

TEST_F(GongjungTest, TheListsStoreTheirChoiceAndAFurtherRowKeepsEverything)
{
    const QString no = QStringLiteral("2024031501");
    seed_row(no, {{"AD", 1}, {"BP", 1}, {"SIR1", "1230"}, {"TI5", "08:10:05"}});
    GongjungScreen* s = open();
    // The grading list always opens on "입도계산  함"; the unit list shows the row's unit.
    EXPECT_EQ(s->입도계산->currentIndex(), 0);
    EXPECT_EQ(s->호기->currentIndex(), 0);
    s->호기->setCurrentIndex(1);
    emit s->호기->activated(1);
    EXPECT_DOUBLE_EQ(stored(no, "BP").to_number(), 2);
    emit s->입도계산->activated(0);
    EXPECT_DOUBLE_EQ(stored(no, "AD").to_number(), 0);
    // "연속입력": a further row of the same document with every value of the current one.
    s->연속입력();
    EXPECT_EQ(numbers(), (QStringList{no, no}));
    EXPECT_EQ(stored(no, "SIR1", 1).to_text(), QStringLiteral("1230"));
    EXPECT_EQ(stored(no, "TI5", 1).to_text(), QStringLiteral("08:10:05"));
    EXPECT_DOUBLE_EQ(stored(no, "BP", 1).to_number(), 2);
}

TEST_F(GongjungTest, ABlankFormKeepsTheFormAndEmptiesTheEntries)
{
    const QString no = QStringLiteral("2024031501");
    seed_row(no, {{"CAR1", "12가3456"}});
    GongjungScreen* s = open();
    ASSERT_NE(s, nullptr);
    go_to_row(no);
    shell->g.빈양식인쇄매수 = 1;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("blank.pdf"));
    shell->g.form_name = s;
    PrintRequest req;
    req.ss_docu = req.ll_docu = no;
    req.pdf_path = pdf;
    run_print_program(QStringLiteral("prt_gong"), 1, req);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("공 정 관 리 일 지")));
    EXPECT_TRUE(text.contains(QStringLiteral("A4 (210 X 297)")));
    EXPECT_TRUE(text.contains(QStringLiteral("담 당")));
    EXPECT_FALSE(text.contains(QStringLiteral("12가3456")));
    EXPECT_FALSE(text.contains(no));
    EXPECT_EQ(text.count(QChar(u'\f')), 1);  // one page for the document's one row
}

}  // namespace
}  // namespace kv::test
