#include "screens/aggregate/grade25.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "calc/grading/curve.h"
#include "chart/chart.h"
#include "coarse_fixture.h"
#include "framework/lot_header.h"
#include "framework/record_list.h"
#include "pdf_text.h"
#include "screens/aggregate/gr_curve.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class Grade25Test : public CoarseTest {};

void type_masses(GradingSheet* sheet, const std::vector<double>& m)
{
    for (size_t i = 0; i < m.size(); ++i) type(sheet->남은량(int(i) + 1), QString::number(m[i]));
}

TEST_F(Grade25Test, TypedMassesGivePassingFinenessModulusVerdictAndStoredRow)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    auto* s = open<Grade25Screen>();
    GradingSheet* sh = s->sheet();
    type_masses(sh, kExample);

    const QStringList passing = {"0.0", "100.0", "97.0", "0.0", "45.0", "0.0", "5.0", "2.0", "0.0"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sh->통과율(i + 1)->text(), passing[i]) << i + 1;
    EXPECT_EQ(sh->시료량->text(), QStringLiteral("10000.0"));
    EXPECT_EQ(sh->조립율->text(), QStringLiteral("6.51"));
    EXPECT_EQ(sh->row_caption(5)->text(), QStringLiteral("15mm"));  // crushed
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("합    격"));
    EXPECT_EQ(s->report_value("j4").to_number(), 77.0);  // computed although not in use
    EXPECT_EQ(s->report_value("t3").to_text(), QStringLiteral(" 9700.0"));

    // Stored: the masses and the in-use mark.
    EXPECT_EQ(stored("GRADE25", "2024031501", "JR5").to_number(), 3200);
    EXPECT_EQ(stored("GRADE25", "2024031501", "USE_CHK").to_number(), 1);

    // One property failing fails the lot: absorption 0.8 and 1.2 against at most 1.0.
    type(sh->property_cell(QStringLiteral("흡수1")), "0.8");
    type(sh->property_cell(QStringLiteral("흡수2")), "1.2");
    type(sh->property_cell(QStringLiteral("기흡수")), "1.0");
    EXPECT_EQ(sh->property_label(QStringLiteral("흡판"))->text(), QStringLiteral("불합격"));
    EXPECT_EQ(sh->property_label(QStringLiteral("흡평"))->text(), QStringLiteral("1.00"));
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("불 합 격"));
    EXPECT_EQ(stored("GRADE25", "2024031501", "G_HUB").to_number(), 1.0);
}

TEST_F(Grade25Test, VerdictsAreColouredAsTheyTurn)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    GradingSheet* sh = s->sheet();
    QLabel* absorption = sh->property_label(QStringLiteral("흡판"));
    const QColor plain = sh->palette().color(QPalette::WindowText);
    // The fill as painted, left of the centred text and inside the border.
    auto fill = [](QLabel* l, int border) {
        return l->grab().toImage().pixelColor(border + 1, l->height() / 2);
    };
    struct Case {
        const char* second;
        QString verdict, overall;
        QColor text, fill, overall_text, overall_fill;
    } cases[] = {
        {"1.2", QStringLiteral("불합격"), QStringLiteral("불 합 격"), kFailText, kShownFill, kFailText,
         QColor(0xff, 0xf0, 0xf0)},
        {"0.9", QStringLiteral("합   격"), QStringLiteral("합    격"), plain, kShownFill,
         QColor(0x00, 0x60, 0x00), QColor(0xf0, 0xff, 0xf0)},
    };
    type(sh->property_cell(QStringLiteral("흡수1")), "0.8");
    type(sh->property_cell(QStringLiteral("기흡수")), "1.0");
    for (const Case& c : cases) {
        type(sh->property_cell(QStringLiteral("흡수2")), c.second);
        EXPECT_EQ(absorption->text(), c.verdict) << c.second;
        EXPECT_EQ(absorption->palette().color(QPalette::WindowText), c.text) << c.second;
        EXPECT_EQ(fill(absorption, 1), c.fill) << c.second;
        EXPECT_EQ(s->합부판정->text(), c.overall) << c.second;
        EXPECT_EQ(s->합부판정->palette().color(QPalette::WindowText), c.overall_text) << c.second;
        EXPECT_EQ(fill(s->합부판정, 2), c.overall_fill) << c.second;
    }
}

TEST_F(Grade25Test, AKindTypedRatherThanChosenNamesNoLimitsAndIsNotJudged)
{
    // A 규격 typed into the header names no kind of the list: no limits on any sieve. The
    // masses give their passings, but no fineness modulus (every sieve counted as fully
    // retained gave 6.00 whatever the masses) and no verdict; the screen says why.
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    // No sieve is in use, yet the sheet shows the passings the printed form gives (it showed
    // 0.0 on every sieve while the form printed 97.0 on 25 mm).
    const QStringList passing = {"100.0", "100.0", "97.0", "77.0", "45.0", "24.0", "5.0", "2.0", "1.0"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s->sheet()->통과율(i + 1)->text(), passing[i]) << i + 1;
        EXPECT_EQ(s->report_value(QStringLiteral("j%1").arg(i + 1)).to_number(), passing[i].toDouble())
            << i + 1;
    }
    EXPECT_EQ(s->sheet()->조립율->text(), QString());
    EXPECT_EQ(s->합부판정->text(), QString());
    EXPECT_EQ(s->report_value("ptot").to_text(), QString());
    EXPECT_EQ(s->grading_note(), QStringLiteral("규격에 입도 기준이 없어 조립율과 판정을 내지 않습니다."));
    keep_screen(s, QStringLiteral("coarse-look"), QStringLiteral("GRADE25-typed-kind"));
    // The same masses with the kind chosen: 6.51 and a pass, and nothing to say.
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031502"), "0001", "25mm 부순 굵은골재", kExample);
    s->record_list()->initialise();
    shell->g.ddocuno = QStringLiteral("2024031502");
    s->recompute();
    EXPECT_EQ(s->sheet()->조립율->text(), QStringLiteral("6.51"));
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("합    격"));
    EXPECT_EQ(s->grading_note(), QString());
}

TEST_F(Grade25Test, AnEmptyDocumentShowsNoVerdictAndNoFinenessModulus)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    auto* s = open<Grade25Screen>();
    EXPECT_EQ(s->sheet()->조립율->text(), QString());  // it read 6.00
    EXPECT_EQ(s->sheet()->통과율(2)->text(), QString());
    EXPECT_EQ(s->sheet()->시료량->text(), QString());
    EXPECT_EQ(s->합부판정->text(), QString());  // it read 불 합 격
    EXPECT_EQ(s->grading_note(), QString());
}

TEST_F(Grade25Test, TwentyMillimetreKindFailingOneSieve)
{
    // 11 % through the 5 mm sieve against at most 10 %.
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0003", "20mm 굵은골재");
    auto* s = open<Grade25Screen>();
    type_masses(s->sheet(), {0, 0, 0, 800, 3000, 2000, 3100, 600, 0, 500});
    EXPECT_EQ(s->sheet()->통과율(7)->text(), QStringLiteral("11.0"));
    EXPECT_FALSE(s->grading().within_limits);
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("불 합 격"));
    EXPECT_EQ(s->sheet()->row_caption(5)->text(), QStringLiteral("13mm"));
}

TEST_F(Grade25Test, CurveGeometryAndClickReadout)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    const grading::CurveGeometry& g = s->curve()->geometry_shown();
    ASSERT_TRUE(g.drawable);
    // 40, 25, 13, 5 and 2.5 mm; 50 mm is never plotted.
    ASSERT_EQ(g.points.size(), 5u);
    const double span = std::log10(50.0) - std::log10(1.25);
    EXPECT_NEAR(g.points[0].x, 652 + (std::log10(50.0) - std::log10(40.0)) / span * 220, 1e-9);
    EXPECT_NEAR(g.points[4].x, 652 + (std::log10(50.0) - std::log10(2.5)) / span * 220, 1e-9);
    EXPECT_DOUBLE_EQ(g.max, 100);
    EXPECT_DOUBLE_EQ(g.min, 2);
    EXPECT_NEAR(g.points[1].y_passing, 368 + 3 * 170 / 98.0, 1e-9);
    // The curve lies where the screen places it.
    const QRect area = s->curve()->geometry();
    EXPECT_TRUE(area.contains(652, 368) && area.contains(872, 538));

    s->surface_click(QPoint(700, 368 + 85));
    EXPECT_EQ(s->curve()->readout(), grading::readout_text(100 - 0.5 * 98));

    // Sieve labels: each centred on its line, none touching another (50 and 40 mm lie 13
    // pixels apart on this scale), all inside the curve's area.
    QFont small = s->curve()->font();
    small.setPointSizeF(6.5);
    const std::vector<QRectF> labels = s->curve()->label_places(QFontMetricsF(small));
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_NEAR(labels[0].center().x(), 652, 1e-9);
    EXPECT_NEAR(labels[8].center().x(), 872, 1e-9);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(QRectF(area).contains(labels[i])) << i;
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " " << j;
    }

    // A document without masses has a scale without span: nothing is drawn, no readout.
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031502"), "0001", "25mm 부순 굵은골재");
    s->refresh_record_list();
    EXPECT_FALSE(s->curve()->geometry_shown().drawable);
    s->surface_click(QPoint(700, 400));
    EXPECT_TRUE(s->curve()->readout().isEmpty());
}

TEST_F(Grade25Test, BackCalculationFromTypedPassingPercentages)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    auto* s = open<Grade25Screen>();
    GradingSheet* sh = s->sheet();
    sh->시료량->setText(QStringLiteral("10000"));
    sh->통과율(2)->setText(QStringLiteral("100"));
    sh->통과율(3)->setText(QStringLiteral("97"));
    sh->통과율(5)->setText(QStringLiteral("45"));
    sh->통과율(7)->setText(QStringLiteral("5"));
    type(sh->통과율(8), QStringLiteral("2"));
    const std::vector<double> want = {0, 0, 300, 0, 5200, 0, 4000, 300, 0, 200};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(stored("GRADE25", "2024031501", QStringLiteral("JR%1").arg(i + 1)).to_number(),
                  want[size_t(i)])
            << i + 1;
    // Recomputed back to the typed percentages.
    EXPECT_EQ(sh->통과율(3)->text(), QStringLiteral("97.0"));
    EXPECT_EQ(sh->통과율(5)->text(), QStringLiteral("45.0"));
    EXPECT_EQ(sh->통과율(8)->text(), QStringLiteral("2.0"));
    // Merely leaving a passing cell unchanged keeps weighed masses as they are.
    type(sh->남은량(3), QStringLiteral("300.4"));
    emit sh->통과율(3)->editingFinished();
    EXPECT_EQ(stored("GRADE25", "2024031501", "JR3").to_number(), 300.4);
}

TEST_F(Grade25Test, ChartDataFollowTheDocument)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    s->그래프인쇄();
    EXPECT_EQ(gr_curve_chart_data(), QStringLiteral("\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"
                                                    "\t100.0\t100.0\t 60.0\t 10.0\t  5.0\r\n"
                                                    "\t100.0\t 95.0\t 25.0\t  0.0\t  0.0\r\n"
                                                    "\t100.0\t 97.0\t 45.0\t  5.0\t  2.0\r\n"));
    // The chart object's picture, as the printed reports show it.
    Cursor& chart = gr_curve();
    chart.go_top();
    keep_picture(Chart::from_bytes(chart.get(QStringLiteral("gen1")).to_binary()).to_image(QSize(1240, 1000)),
                 QStringLiteral("coarse-look"), QStringLiteral("grading_curve"));
    // The chart table holds the stored passing of every sieve.
    Cursor& c = gr_curve();
    c.go_to(3);
    EXPECT_EQ(c.get(QStringLiteral("통과율")).to_number(), 97.0);
    c.go_to(4);
    EXPECT_EQ(c.get(QStringLiteral("통과율")).to_number(), 0.0);
}

TEST_F(Grade25Test, LoadsResultsFromTheTestsOfTheSameNumber)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    add_doc(QStringLiteral("NEWGR25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("AGG40"), QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031501"));
        c.set(QStringLiteral("BIJUNG1"), 2.62);
        c.set(QStringLiteral("BIJUNG11"), 2.58);
        c.set(QStringLiteral("GIBIJU"), 2.5);
        c.set(QStringLiteral("HUBSU1"), 0.9);
        c.set(QStringLiteral("GIHUB"), 3.0);
    }
    auto* s = open<Grade25Screen>();
    type(s->sheet()->property_cell(QStringLiteral("마모1")), "18");
    s->불러오기->setChecked(true);
    s->data_load();
    EXPECT_FALSE(s->불러오기->isChecked());
    EXPECT_EQ(stored("GRADE25", "2024031501", "PYOGUN1").to_number(), 2.62);
    EXPECT_EQ(stored("GRADE25", "2024031501", "JULGUN1").to_number(), 2.58);
    EXPECT_EQ(stored("GRADE25", "2024031501", "G_PGUN").to_number(), 2.5);
    // No abrasion test of the number: the typed loss is kept (the load wrote 0 over it), and
    // the user is told which properties were not taken.
    EXPECT_EQ(stored("GRADE25", "2024031501", "MAMO1").to_number(), 18);
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("마모율")))
        << msgs->shown.last().text.toStdString();
    EXPECT_FALSE(msgs->shown.last().text.contains(QStringLiteral("표면건조")));
    EXPECT_EQ(stored("GRADE25", "2024031501", "JR4").to_number(), 2000);
    EXPECT_EQ(s->sheet()->조립율->text(), QStringLiteral("6.51"));
    // The apparent density was not measured: not judged (it failed on a 0), and a report
    // without a property it holds the standard of is not passed.
    EXPECT_EQ(s->sheet()->property_label(QStringLiteral("겉판"))->text(), QString());
    EXPECT_EQ(s->sheet()->property_label(QStringLiteral("표판"))->text(), QStringLiteral("합   격"));
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("불 합 격"));
    EXPECT_TRUE(browsed.isEmpty());
}

TEST_F(Grade25Test, LotCopyTakesTheLotIntoTheDocument)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    Cursor* lot = shell->areas.area(6);
    lot->append_blank();
    lot->set(QStringLiteral("TNO"), QStringLiteral("L-0315"));
    lot->set(QStringLiteral("AGG"), QStringLiteral("40mm 굵은골재"));
    lot->set(QStringLiteral("J_CODE"), QStringLiteral("0002"));
    lot->set(QStringLiteral("NAP"), QStringLiteral("대성산업"));
    lot->set(QStringLiteral("NDATE"), QDate(2024, 3, 11));
    lot->set(QStringLiteral("NDATE1"), QDate(2024, 3, 12));
    lot->set(QStringLiteral("RNO"), 7);
    EXPECT_TRUE(lot->commit_all());
    auto* s = open<Grade25Screen>();
    ASSERT_TRUE(lot_input(s));
    EXPECT_EQ(stored("GRADE25", "2024031501", "TNO").to_text(), QStringLiteral("L-0315"));
    EXPECT_EQ(stored("GRADE25", "2024031501", "J_CODE").to_text(), QStringLiteral("0002"));
    EXPECT_EQ(stored("GRADE25", "2024031501", "NDATE1").to_date(), QDate(2024, 3, 12));
    s->recompute();
    EXPECT_EQ(s->sheet()->row_caption(5)->text(), QStringLiteral("13mm"));
    EXPECT_EQ(s->sheet()->상한(1)->text(), QStringLiteral("100"));  // the 40 mm kind's limits
}

TEST_F(Grade25Test, PrintsToPdfWithItsValuesAndCurve)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    s->그래프인쇄();
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("GRADE25.pdf"));
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("굵은 골재 인수검사 성적서"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024031501")));
    EXPECT_TRUE(text.contains(QStringLiteral("6.51")));
    EXPECT_TRUE(text.contains(QStringLiteral("97.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("9700.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("15mm")));
    keep_pdf(pdf, QStringLiteral("coarse-look"), QStringLiteral("GRADE25"));
    keep_screen(s, QStringLiteral("coarse-look"), QStringLiteral("GRADE25-screen"));
}

}  // namespace

}  // namespace kv::test

namespace kv::test {

namespace {

TEST_F(Grade25Test, LimitEditsWaitUntilTheFocusLeavesTheSheet)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    auto* s = open<Grade25Screen>();
    GradingSheet* sh = s->sheet();
    auto stored_limit = [this] {
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("JONG"), QStringLiteral("check"));
        c.go_top();
        return c.get(QStringLiteral("SA7")).to_number();
    };
    type(sh->상한(7), "4");
    // No recompute of its own: the verdict stands until the next entry.
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("합    격"));
    EXPECT_EQ(stored_limit(), 10);
    // The next mass takes the new limit from the buffer: 5 % through 5 mm is above 4 %.
    type(sh->남은량(7), "1900");
    EXPECT_EQ(s->합부판정->text(), QStringLiteral("불 합 격"));
    sh->focus_left();
    EXPECT_EQ(stored_limit(), 4);
}

}  // namespace

}  // namespace kv::test
