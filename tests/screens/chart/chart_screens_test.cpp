// The control-chart screens of both families on a fresh installation: a chart document
// imports the inspections of its period, derives its rows, and its statistics screen
// computes, draws and prints the chart, the histogram and the data list.
#include <QApplication>

#include "chart_fixture.h"

namespace kv::test {
namespace {

TEST_F(ChartScreens, ImportTakesThePeriodAndTheGroupingAndReplacesTheRows)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 2, QStringLiteral("25-21-12"));
    add(QStringLiteral("XBAR"),
        {{"DOCUNO", "2024031401"}, {"G", "25-18-80"}, {"S281", 19.0}});                 // another document
    add(QStringLiteral("XBAR"), {{"DOCUNO", ""}, {"G", "25-21-120"}, {"S281", 22.0}});  // of no document
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Quarnel(주)"));
    EXPECT_EQ(s->kind_text->text(), QStringLiteral("압축강도관리도"));
    EXPECT_EQ(s->grouping_text->text(), QStringLiteral("규격별"));

    s->제품검사1->click();
    // The grouping-2 filter takes 25-21-120 (GY 25-21-12 normalised), the period both its
    // ends; XXAVE is the mean of the values present: 24.3, 25.0 / 1, 24.0.
    const QStringList rows = stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031501"));
    EXPECT_EQ(rows, (QStringList{"25-21-120 24.1 24.5 24.3 24.3", "25-21-120 25 0 0 25",
                                 "25-21-120 23.8 24.2 24 24"}));
    EXPECT_EQ(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031401")).size(), 1);
    EXPECT_TRUE(stored_rows(QStringLiteral("XBAR"), QString()).isEmpty());  // purged
    ASSERT_EQ(s->grid->row_count(), 3);
    EXPECT_EQ(s->grid->text(2, 0), QStringLiteral("3"));
    EXPECT_EQ(s->grid->text(1, 7), QStringLiteral("25.000"));
    keep_screen(s, QStringLiteral("chart-look"), QStringLiteral("xrschart"));
    // The coefficient box keeps the third decimal of a stored 3.267 when it is left.
    auto* gesu2 = s->findChild<FieldEdit*>(QStringLiteral("GESU2"));
    ASSERT_TRUE(gesu2);
    gesu2->leave();
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("GESU2")).to_number(), 3.267);

    // A second import replaces the rows: under grouping 7 with GY 2 every strength 2x counts.
    Cursor& h = *shell->areas.area(1);
    h.set(QStringLiteral("NNUM2"), 7);
    h.set(QStringLiteral("GY"), QStringLiteral("2"));
    s->제품검사1->click();
    EXPECT_EQ(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031501")).size(), 4);

    // The inspection item is compared as a text, never run: nothing matches, nothing breaks.
    h.set(QStringLiteral("GY"), QStringLiteral("2'); DELETE FROM XBAR; --"));
    const qsizetype shown = msgs->shown.size();
    s->제품검사1->click();
    EXPECT_TRUE(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031501")).isEmpty());
    EXPECT_EQ(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031401")).size(), 1);
    EXPECT_EQ(msgs->shown.size(), shown);
}

TEST_F(ChartScreens, XbarRKeepsRowsWithoutStrengthAndTakesTheTypeAsWritten)
{
    add_document(QStringLiteral("XRSCHART1"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    add(QStringLiteral("RCHK3"),
        {{"TDATE", QDate(2024, 3, 2)}, {"TYPE", "25-  21-120"}, {"TYPE1", "25-21.0-120"}, {"S281", 21.4}});
    add(QStringLiteral("RCHK3"), {{"TDATE", QDate(2024, 3, 3)}, {"TYPE", "25 mm"}, {"TYPE1", "25 mm"}});
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART1"));
    s->중간검사->click();
    // No filter; G is TYPE1 unchanged; the row without readings and without a strength in
    // its specification stays (readings not yet taken).
    const QStringList rows = stored_rows(QStringLiteral("XBAR1"), QStringLiteral("2024031501"));
    EXPECT_EQ(rows, (QStringList{"25-21.0-120 21.4 0 0 21.4", "25 mm 0 0 0 0"}));
    s->grid_click();
    EXPECT_EQ(stored_rows(QStringLiteral("XBAR1"), QStringLiteral("2024031501")).size(), 2);
}

TEST_F(ChartScreens, KindButtonStoresTheKindAndGroupingOneTheRate)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    s->kind_buttons[1]->click();  // 공기량관리도
    Cursor c(shell->kdbf, QStringLiteral("XRSCHART"), QStringLiteral("check"));
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("NNUM1")).to_number(), 2);
    EXPECT_EQ(c.get(QStringLiteral("PJ")).to_text().trimmed(), QStringLiteral("공기량"));
    EXPECT_EQ(c.get(QStringLiteral("CJ")).to_text().trimmed(), QStringLiteral("%"));
    s->grouping_buttons[0]->click();  // 1.발현율: no air chart by rate
    EXPECT_EQ(s->grouping_text->text(), QStringLiteral("작업이 불가능!!!"));
    c.refresh();
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("NNUM2")).to_number(), 1);
    EXPECT_EQ(c.get(QStringLiteral("GY")).to_text().trimmed(), QStringLiteral("발현율"));
}

TEST_F(ChartScreens, StatisticsScreenComputesDrawsAndWritesBack)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    ASSERT_TRUE(st);
    EXPECT_EQ(st->windowTitle(), QStringLiteral("Form1"));
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    // X 24.3, 25.0, 24.0: ΣX 73.3, X̄ 24.4333; moving ranges 0.7, 1.0: ΣR 1.7, R̄ 0.85 -> 0.9;
    // UCL 24.4 + 2.66 × 0.9 = 26.794, LCL 22.006, R UCL 3.267 × 0.9 = 2.9403. s 0.41899
    // -> s' 0.4: Cp (30 - 21) / 2.4 = 3.75. k = INT(√3) = 1: no classes, and a message.
    EXPECT_EQ(st->value(QStringLiteral("X값 합:")), QStringLiteral("73.3"));
    EXPECT_EQ(st->value(QStringLiteral("X값 평균:")), QStringLiteral("24.433"));
    EXPECT_EQ(st->value(QStringLiteral("R 값  합:")), QStringLiteral("1.7"));
    EXPECT_EQ(st->value(QStringLiteral("R값 평균:")), QStringLiteral("0.900"));
    EXPECT_EQ(st->value(QStringLiteral("U C L:")), QStringLiteral("26.794"));
    EXPECT_EQ(st->value(QStringLiteral("L C L:")), QStringLiteral("22.006"));
    EXPECT_EQ(st->value(QStringLiteral("R U C L")), QStringLiteral("2.940"));
    EXPECT_EQ(st->value(QStringLiteral("데이타수")), QStringLiteral("3"));
    EXPECT_EQ(st->value(QStringLiteral("공정능력지수")), QStringLiteral("3.75"));
    EXPECT_EQ(st->value(QStringLiteral("공정능력")), QStringLiteral("넘칠 정도로 충분하다"));
    EXPECT_EQ(st->value(QStringLiteral("계급수")), QStringLiteral("1"));
    EXPECT_TRUE(shown_texts().join(u'\n').contains(QStringLiteral("계급수는 2부터 30까지")));
    // Two panels, centre lines, the X line of two segments, the R line from the third point
    // (none for three points) and a grid line per point in each panel; the limits lie
    // beyond the panel's span (80 ± 2.66 × 0.9 × 70 pixels) and are not drawn.
    const ChartDrawing& d = st->surface()->drawing();
    EXPECT_EQ(d.lines.size(), 4u + 2 + 0 + 2 + 0 + 6);
    EXPECT_TRUE(d.bars.empty());

    // Two classes typed: w = (25 - 24) / 1 = 1.00, L0 = 24 - 0.5 + 0.05 = 23.55:
    // (23.55, 24.55] holds 24.0 and 24.3, (24.55, 25.55] holds 25.0.
    st->leave_class_count(QStringLiteral("2"));
    EXPECT_EQ(st->value(QStringLiteral("계급폭")), QStringLiteral("1.00"));
    const ChartDrawing& h = st->surface()->drawing();
    ASSERT_EQ(h.bars.size(), 2u);
    EXPECT_EQ(h.labels[0].text, QStringLiteral("(2)"));
    EXPECT_EQ(h.labels[1].text, QStringLiteral("24.05"));
    // count 2 × 800 / (T - 1 = 2) + 5 = 805 pixels from x 570.
    EXPECT_DOUBLE_EQ(h.bars[0].rect.right(), 570 + 805);
    // The window stays within the main window, and the drawing within its view.
    st->show();
    QApplication::processEvents();
    EXPECT_LE(st->width(), 1050);
    EXPECT_LE(st->height(), 700);
    EXPECT_LE((h.bars[0].rect.right() + 10) * st->surface()->scale(), st->surface()->width());
    keep_screen(st, QStringLiteral("chart-look"), QStringLiteral("statistics"));

    // A row added and typed: "종  료" writes it back, numbered.
    st->new_row();
    ASSERT_EQ(st->grid->row_count(), 4);
    st->grid->type(3, 4, QStringLiteral("24.6"));
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    st->buttons.value(QStringLiteral("종  료"))->click();
    Cursor c(shell->kdbf, QStringLiteral("XBAR"), QStringLiteral("check"));
    int n = 0;
    for (c.go_top(); !c.eof(); c.skip())
        if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == QLatin1String("2024031501")) {
            ++n;
            EXPECT_EQ(c.get(QStringLiteral("NO")).to_number(), n);
        }
    EXPECT_EQ(n, 4);
    // The typed value is the row's strength too: the next derivation keeps it.
    s->grid_click();
    ASSERT_EQ(s->grid->row_count(), 4);
    EXPECT_EQ(s->grid->text(3, 4), QStringLiteral("24.600"));
    EXPECT_EQ(s->grid->text(3, 7), QStringLiteral("24.600"));
}

TEST_F(ChartScreens, OnlyRowsWithValuesArePointsAndTheOthersAreNamed)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    // The second sample's 28-day results are not in yet.
    const double rows[][3] = {{24.0, 24.0, 24.0}, {0, 0, 0}, {25.0, 25.0, 25.0}, {24.5, 24.5, 24.5}};
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("XBAR"), {{"DOCUNO", "2024031501"},
                                     {"TDATE", QDate(2024, 3, 1 + i)},
                                     {"G", "25-21-120"},
                                     {"S281", rows[i][0]},
                                     {"S282", rows[i][1]},
                                     {"S283", rows[i][2]}});
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    ChartStatsScreen* st = s->open_statistics();
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    // X̄ 73.5 / 3 = 24.5 (not 18.375); moving ranges 1.0 and 0.5 between the points: R̄ 0.75
    // -> 0.8; UCL 24.5 + 2.66 × 0.8 = 26.628, LCL 22.372.
    EXPECT_EQ(st->value(QStringLiteral("데이타수")), QStringLiteral("3"));
    EXPECT_EQ(st->value(QStringLiteral("X값 평균:")), QStringLiteral("24.500"));
    EXPECT_EQ(st->value(QStringLiteral("R값 평균:")), QStringLiteral("0.800"));
    EXPECT_EQ(st->value(QStringLiteral("U C L:")), QStringLiteral("26.628"));
    EXPECT_EQ(st->value(QStringLiteral("L C L:")), QStringLiteral("22.372"));
    EXPECT_TRUE(shown_texts().join(u'\n').contains(QStringLiteral("2번 자료는 값이 없어")));
    // The row keeps its place on the chart, undrawn: the X line joins points 1-3 and 3-4.
    const ChartDrawing& d = st->surface()->drawing();
    int blue = 0;
    for (const ChartDrawing::Line& l : d.lines) blue += l.colour == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blue, 2);
}

TEST_F(ChartScreens, CoefficientsOfZeroDrawNoLimitsAndSaySo)
{
    add_document(QStringLiteral("XRSCHART1"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART1"));
    Cursor& h = s->doc();
    h.set(QStringLiteral("GESU1"), 0);
    h.set(QStringLiteral("GESU2"), 0);
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    EXPECT_FALSE(st->value(QStringLiteral("R값 평균:")).isEmpty());
    EXPECT_TRUE(st->value(QStringLiteral("U C L:")).isEmpty());
    EXPECT_TRUE(st->value(QStringLiteral("L C L:")).isEmpty());
    EXPECT_TRUE(st->value(QStringLiteral("R U C L")).isEmpty());
    const QString said = shown_texts().join(u'\n');
    EXPECT_TRUE(said.contains(QStringLiteral("X 관리도의 계수가 0"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("R 관리도의 계수가 0")));
    for (const ChartDrawing::Line& l : st->surface()->drawing().lines)
        EXPECT_NE(l.colour, QColor(128, 255, 255));  // no control line
}

TEST_F(ChartScreens, ChartStepAsksForLimitsWithoutBlocking)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    Cursor& h = *shell->areas.area(1);
    h.set(QStringLiteral("UL"), 0);
    h.set(QStringLiteral("LL"), 0);
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    int dialogs = 0;
    set_chart_dialog_hook([&](PrintDialog&) { ++dialogs; });
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    EXPECT_TRUE(shown_texts().contains(QStringLiteral("상한값이나 하한값을 입력 하세요!!")));
    EXPECT_TRUE(st->surface()->drawing().empty());
    EXPECT_EQ(dialogs, 1);  // the print dialog still opens
}

TEST_F(ChartScreens, DeletingInTheBrowseKeepsTheRowsThatAreLeft)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    ChartStatsScreen::set_browse_hook([](QDialog&, AreaGrid& g) {
        ASSERT_GE(g.row_count(), 1);
        g.go(g.row_count() - 1, 0);
        ASSERT_TRUE(g.on_delete);
        g.on_delete(g.recno(g.row_count() - 1));
    });
    st->browse_rows();
    EXPECT_EQ(st->grid->row_count(), 2);  // three rows, one deleted
    st->buttons.value(QStringLiteral("종  료"))->click();
    EXPECT_EQ(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031501")).size(), 2);
}

TEST_F(ChartScreens, EditedStrengthGoesBackToItsDataRow)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    s->제품검사1->click();
    // The statistics screen numbers the rows and writes them back.
    s->open_statistics()->buttons.value(QStringLiteral("종  료"))->click();
    s->grid->type(0, 5, QStringLiteral("26.5"));
    s->grid->go(1, 5);
    Cursor c(shell->kdbf, QStringLiteral("XBAR"), QStringLiteral("check"));
    ASSERT_TRUE(c.locate([](const Cursor& r) {
        return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == QLatin1String("2024031501") &&
               r.get(QStringLiteral("NO")).to_number() == 1;
    }));
    EXPECT_EQ(c.get(QStringLiteral("S282")).to_number(), 26.5);
}

TEST_F(ChartScreens, ReachedFromTheMenuAndRefusingMoreRowsThanTheChartHolds)
{
    for (const char* name : {"XRSCHART", "XRSCHART1"}) {
        const MenuEntry* e = menu_entry_of(QString::fromLatin1(name));
        ASSERT_TRUE(e) << name;
        EXPECT_TRUE(ScreenRegistry::has(e->screen)) << name;
    }
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    ChartStatsScreen* st = s->open_statistics();
    Cursor& w = working();
    w.set_buffering(Buffering::Table);  // one commit for all the rows
    for (int i = 0; i < 701; ++i) {
        w.append_blank();
        set(w, {{"DOCUNO", "2024031501"}, {"SS281", 20.0 + i % 7}});
    }
    EXPECT_TRUE(w.commit_all());
    w.set_buffering(Buffering::None);
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    EXPECT_TRUE(shown_texts().contains(QStringLiteral("자료가 700개를 넘어 그래프를 그릴 수 없습니다.")));
    EXPECT_TRUE(st->surface()->drawing().empty());
}

TEST_F(ChartScreens, XbarRWritesItsRowsBackToo)
{
    add_document(QStringLiteral("XRSCHART1"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    seed_strengths(QStringLiteral("RCHK"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART1"));
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    // The data-row browse bears the one title of both families.
    QString title;
    ChartStatsScreen::set_browse_hook([&title](QDialog& d, AreaGrid&) { title = d.windowTitle(); });
    st->browse_rows();
    EXPECT_EQ(title, QStringLiteral(" >   Xrs 관리 도 DATA       < "));
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    st->buttons.value(QStringLiteral("종  료"))->click();
    // Numbered, with the subgroup ranges: 24.1, 24.5, 24.3 -> 0.4; 25.0 alone -> 0.
    Cursor c(shell->kdbf, QStringLiteral("XBAR1"), QStringLiteral("check"));
    QStringList got;
    for (c.go_top(); !c.eof(); c.skip())
        got << QStringLiteral("%1:%2")
                   .arg(c.get(QStringLiteral("NO")).to_number())
                   .arg(c.get(QStringLiteral("RR")).to_number());
    EXPECT_EQ(got.mid(0, 2), (QStringList{"1:0.4", "2:0"}));
}

// --- prints, each from its screen ------------------------------------------------------

TEST_F(ChartPrints, ChartPageOfTheCurrentDocument)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    look(QStringLiteral("XRS_GRAPH"));
    expect_chart_golden(QStringLiteral("XRS_GRAPH"), page_text(copies.copies));
    // The chart objects hold the page's data: five points, CL, UCL and LCL.
    EXPECT_TRUE(chart_table_data(area(chart_area::X_CHART))
                    .startsWith(QStringLiteral("\t  1\t  2\t  3\t  4\t  5\r\n")));
}

// A document another PC stored with its kind but not yet the quality item and unit the kind
// writes: the one recompute of its row change gives the chart page both.
TEST_F(ChartPrints, OneRecomputeGivesThePageTheQualityItemAndUnitOfItsKind)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031502"), 4, 6, QStringLiteral("2521"));
    const double strengths[][3] = {{24.1, 24.5, 24.3}, {23.8, 24.2, 24.0}, {22.9, 23.4, 23.1}};
    for (int i = 0; i < 3; ++i)
        add(QStringLiteral("XBAR"), {{"DOCUNO", "2024031501"},
                                     {"TDATE", QDate(2024, 3, 1 + i)},
                                     {"G", "25-21-120"},
                                     {"S281", strengths[i][0]},
                                     {"S282", strengths[i][1]},
                                     {"S283", strengths[i][2]}});
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    const int opened = s->recomputes();
    s->list->choose(s->list->row_of(1));
    ASSERT_EQ(s->recomputes(), opened + 1);
    ASSERT_EQ(s->state().ddocuno, QStringLiteral("2024031501"));
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    s->open_statistics()->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    QStringList texts = copies.copies[0].texts();
    for (QString& t : texts) t = t.trimmed();
    EXPECT_TRUE(texts.contains(QStringLiteral("압축강도"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("MPa"))) << texts.join(u'|').toStdString();
}

TEST_F(ChartPrints, HistogramPageOfTheCurrentDocument)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    st->leave_class_count(QStringLiteral("3"));
    keep_screen(st, QStringLiteral("chart-look"), QStringLiteral("관리도인쇄"));
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    st->buttons.value(QStringLiteral("히스토그래프인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    look(QStringLiteral("XRS_HISTO"));
    const QString text = page_text(copies.copies);
    EXPECT_TRUE(text.contains(QStringLiteral("2024031502")));  // the newest, current document
    expect_chart_golden(QStringLiteral("XRS_HISTO"), text);
}

TEST_F(ChartPrints, DataListOfThePeriod)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    capture(QStringLiteral("prt_xrsd"), spc::Family::XRs);
    set_sibang_dialog_hook([](SibangPrintDialog& d) { d.print(1); });
    st->buttons.value(QStringLiteral("자료 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    look(QStringLiteral("XRSCHART"));
    expect_chart_golden(QStringLiteral("XRSCHART"), page_text(copies.copies));
}

TEST_F(ChartPrints, BlankFormKeepsTheChartsAndPrintsOnce)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    set_chart_dialog_hook([](PrintDialog& d) {
        d.set_blank_forms(QStringLiteral("3"));
        d.print(1);
    });
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    const ReportDocument& doc = copies.copies.first();
    ASSERT_EQ(doc.pages.size(), 1);
    int pictures = 0;
    for (const ReportItem& i : doc.pages.first().items)
        pictures += i.kind == ReportItem::Kind::Picture ? 1 : 0;
    EXPECT_EQ(pictures, 2);
    EXPECT_FALSE(doc.texts().join(u' ').contains(QStringLiteral("2024031502")));
    EXPECT_TRUE(doc.texts().contains(QStringLiteral("X - Rs  관 리 도")));
}

TEST_F(ChartPrints, ThirtyTwoPointsGiveTwoPages)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    for (int i = 0; i < 32; ++i)
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 1 + i % 28), QStringLiteral("25-  21-120"),
                   22 + i % 5, 0, 0);
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    s->제품검사1->click();
    ChartStatsScreen* st = s->open_statistics();
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 2);
    EXPECT_TRUE(copies.copies[1].texts().contains(QStringLiteral("32 - 32")));
    // The last page's data: one point, numbered on.
    EXPECT_TRUE(chart_table_data(area(chart_area::X_CHART)).startsWith(QStringLiteral("\t 32\r\n")));
}

TEST_F(ChartPrints, XbarRChartPageAndList)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART1"));
    capture(QStringLiteral("prt_xgra1"), spc::Family::XbarR);
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    look(QStringLiteral("XRS_GRAPH1"));
    expect_chart_golden(QStringLiteral("XRS_GRAPH1"), page_text(copies.copies));
    copies.copies.clear();
    st->leave_class_count(QStringLiteral("2"));
    st->buttons.value(QStringLiteral("히스토그래프인쇄"))->click();
    look(QStringLiteral("XRS_HISTO1"));
    expect_chart_golden(QStringLiteral("XRS_HISTO1"), page_text(copies.copies));
    copies.copies.clear();
    capture(QStringLiteral("prt_xrsd1"), spc::Family::XbarR);
    set_sibang_dialog_hook([](SibangPrintDialog& d) { d.print(1); });
    st->buttons.value(QStringLiteral("자료 인쇄"))->click();
    look(QStringLiteral("XRSCHART1"));
    expect_chart_golden(QStringLiteral("XRSCHART1"), page_text(copies.copies));
}

// The generator of a family opened through its document screen's "HELP", with a fixed
// random source; filled in as a user types.
TEST_F(Generators, SameSeriesFromTheSameSourceEveryRowMarkedAndKeptMarked)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    add(QStringLiteral("XBAR"), {{"DOCUNO", "2024031501"}, {"G", "25-21-120"}, {"S281", 19.0}});
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    GeneratorScreen* g = open_generator(s, spc::Family::XRs, 11);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("GeneratedMark"))->text(), QStringLiteral("모의 데이터"));
    EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("압축강도관리도"));
    fill(g, QStringLiteral("2024031501"), 25);
    press(g, "데이타만듬");
    const QStringList first = series();
    ASSERT_EQ(first.size(), 25);
    for (const QString& row : first) EXPECT_TRUE(row.endsWith(QStringLiteral(" 1"))) << row.toStdString();
    EXPECT_EQ(g->grid->row_count(), 25);
    EXPECT_FALSE(g->surface->drawing().empty());
    keep_screen(g, QStringLiteral("chart-look"), QStringLiteral("ga_xrs"));
    EXPECT_FALSE(g->box(QStringLiteral("C.L"))->text().isEmpty());
    // Strength readings come through the load: 27.3 is never one of them.
    // The same source gives the same series.
    auto again = std::make_shared<std::mt19937>(11);
    GeneratorScreen::set_random_source(
        [again] { return std::uniform_real_distribution<double>(0, 1)(*again); });
    press(g, "데이타만듬");
    EXPECT_EQ(series(), first);

    // A click on a point gives it new readings; the row stays marked.
    const spc::Statistics& st = s->state().stats;
    ASSERT_GT(st.maxX, st.minX);
    g->click(QPointF(10, 80));  // point 1 at the centre line
    EXPECT_NE(series().first(), first.first());
    EXPECT_TRUE(series().first().endsWith(QStringLiteral(" 1")));

    // The transfer replaces the document's rows by the series once the measured row may go,
    // every stored row marked, and says "모의 데이터" on the document screen; a second press
    // stores nothing new.
    msgs->push(Answer::Yes);
    press(g, "데이타넘김");
    EXPECT_TRUE(shown_texts().join(u'\n').contains(QStringLiteral("측정한 관리도 자료 1개")));
    QStringList rows = stored(QStringLiteral("XBAR"), QStringLiteral("2024031501"), "S281");
    ASSERT_EQ(rows.size(), 25);
    for (const QString& r : rows) EXPECT_TRUE(r.endsWith(QStringLiteral(" 1"))) << r.toStdString();
    press(g, "데이타넘김");
    EXPECT_EQ(stored(QStringLiteral("XBAR"), QStringLiteral("2024031501"), "S281").size(), 25);
    EXPECT_TRUE(s->generated_mark->isVisibleTo(s));
    Cursor& h = *shell->areas.area(1);
    EXPECT_EQ(h.get(QStringLiteral("UL")).to_number(), 30);
    EXPECT_EQ(h.get(QStringLiteral("LL")).to_number(), 18);

    // The statistics screen's write-back keeps the mark.
    press(g, "종  료");
    EXPECT_FALSE(GeneratorScreen::open_for(spc::Family::XRs));
    s->grid_click();
    ChartStatsScreen* stats = s->open_statistics();
    ASSERT_TRUE(stats);
    stats->buttons.value(QStringLiteral("종  료"))->click();
    rows = stored(QStringLiteral("XBAR"), QStringLiteral("2024031501"), "S281");
    ASSERT_EQ(rows.size(), 25);
    for (const QString& r : rows) EXPECT_TRUE(r.endsWith(QStringLiteral(" 1"))) << r.toStdString();
}

TEST_F(Generators, XbarRAppendsRefusesPastTheCapacityAndClosesWithItsDocument)
{
    add_document(QStringLiteral("XRSCHART1"), QStringLiteral("2024031501"), 1, 4, QStringLiteral("120"));
    add(QStringLiteral("XBAR1"), {{"DOCUNO", "2024031501"}, {"G", "25-21-120"}, {"S1", 120.0}});
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART1"));
    GeneratorScreen* g = open_generator(s, spc::Family::XbarR, 3);
    ASSERT_TRUE(g);
    fill(g, QStringLiteral("2024031501"), 701);
    const QStringList measured = series();  // the document's row, as the document screen loaded it
    press(g, "데이타만듬");
    EXPECT_TRUE(shown_texts().join(u'\n').contains(QStringLiteral("700")));
    EXPECT_EQ(series(), measured);
    type(g, "평 균 값", QStringLiteral("120"));
    type(g, "데이타수", QStringLiteral("5"));
    press(g, "데이타만듬");
    ASSERT_EQ(series().size(), 5);
    // Slump readings of this family are multiples of 0.5.
    Cursor& w = working();
    for (w.go_top(); !w.eof(); w.skip())
        for (const char* f : {"SS281", "SS282", "SS283"}) {
            const double x = w.get(QString::fromLatin1(f)).to_number();
            EXPECT_DOUBLE_EQ(x * 2, std::floor(x * 2)) << x;
        }
    press(g, "데이타넘김");
    // Appended after the measured row, which keeps its 0 mark.
    const QStringList rows = stored(QStringLiteral("XBAR1"), QStringLiteral("2024031501"), "S1");
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.count(QStringLiteral("120 0")), 1);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const QString& r) { return r.endsWith(QStringLiteral(" 1")); }),
              5);
    // The generator does not outlive its document screen.
    s->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(GeneratorScreen::open_for(spc::Family::XbarR));
}

// The generator's print operations, run through this test host (its screen has no control
// for them): the chart workbook with its five cells, the pictures, the chart page of the run.
TEST_F(ChartPrints, GeneratorWorkbooksAndChartPageOfTheRun)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
    ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
    auto gen = std::make_shared<std::mt19937>(5);
    GeneratorScreen::set_random_source([gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); });
    s->help->click();
    GeneratorScreen* g = GeneratorScreen::open_for(spc::Family::XRs);
    ASSERT_TRUE(g);
    const std::pair<const char*, const char*> inputs[] = {
        {"규 격 명", "25-21-120"},  {"평 균 값", "24"}, {"변동계수", "10"}, {"데이타수", "9"},
        {"시험번호", "2024031501"}, {"관리상한", "30"}, {"관리하한", "18"}};
    for (const auto& [caption, text] : inputs) {
        QLineEdit* e = g->box(QString::fromUtf8(caption));
        e->setText(QString::fromUtf8(text));
        emit e->editingFinished();
    }
    g->findChild<QPushButton*>(QStringLiteral("데이타만듬"))->click();
    std::vector<double> xx;
    Cursor& w = working();
    for (w.go_top(); !w.eof(); w.skip()) xx.push_back(w.get(QStringLiteral("XXAVE")).to_number());
    ASSERT_EQ(xx.size(), 9u);

    capture(QStringLiteral("prt_gxgr"), spc::Family::XRs);
    // 인쇄_gxgr stays open: a preview and then a print in the same opening, the same page.
    bool stayed = false;
    set_chart_dialog_hook([&](PrintDialog& d) {
        d.print(2);
        d.print(1);
        stayed = d.result() == 0;
    });
    g->print_graph();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(copies.copies.size(), 2);
    EXPECT_EQ(page_text({copies.copies[0]}), page_text({copies.copies[1]}));
    copies.copies.removeLast();
    // The page is this run's, and says it is generated.
    look(QStringLiteral("generator-graph"));
    expect_chart_golden(QStringLiteral("GXGR"), page_text(copies.copies));
    EXPECT_TRUE(page_text(copies.copies).contains(QStringLiteral("모의 데이터")));
    EXPECT_TRUE(chart_table_data(area(chart_area::X_CHART))
                    .startsWith(QStringLiteral("\t  1\t  2\t  3\t  4\t  5\t  6\t  7\t  8\t  9\r\n")));
    // The workbook as an independent reader sees it: the results in column A, H1..H5 as
    // the calculation gives them; the statistics took them.
    const QString dir = QDir(shell->program_folder()).filePath(QStringLiteral("excel"));
    const spc::SheetCells want = spc::sheet_cells(xx);
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
        "print(' '.join(str(ws[c].value) for c in ['A1','A9','A10','H1','H2','H3','H4','H5','J1']))\n");
    auto read_back = [&](const QString& file) {
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, dir + file});
        EXPECT_TRUE(py.waitForFinished(30000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        return QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    };
    const QStringList got = read_back(QStringLiteral("/XRS.xlsx"));
    ASSERT_EQ(got.size(), 10);  // "모의 데이터" reads as two words
    // The values made up are marked in the workbook itself.
    EXPECT_EQ(got.mid(8).join(u' '), QStringLiteral("모의 데이터"));
    EXPECT_DOUBLE_EQ(got[0].toDouble(), xx[0]);
    EXPECT_DOUBLE_EQ(got[1].toDouble(), xx[8]);
    EXPECT_EQ(got[2], QStringLiteral("None"));
    const std::optional<double> cells[] = {want.h1, want.h2, want.h3, want.h4, want.h5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(got[3 + i].toDouble(), *cells[i]) << "H" << i + 1;
    EXPECT_DOUBLE_EQ(s->state().stats.sd, *want.h1);
    EXPECT_DOUBLE_EQ(*s->state().stats.rbar, *want.h4);
    // The picture draws the results between their centre line and control limits.
    const QImage xrs(dir + QStringLiteral("/XRS.png"));
    ASSERT_FALSE(xrs.isNull());
    keep_picture(xrs, QStringLiteral("chart-look"), QStringLiteral("XRS"));
    auto has_colour = [&xrs](const QColor& c) {
        for (int yy = 0; yy < xrs.height(); ++yy)
            for (int xx2 = 0; xx2 < xrs.width(); ++xx2)
                if (xrs.pixelColor(xx2, yy) == c) return true;
        return false;
    };
    EXPECT_TRUE(has_colour(QColor(220, 0, 0)));    // CL
    EXPECT_TRUE(has_colour(QColor(0, 150, 160)));  // UCL, LCL
    EXPECT_TRUE(has_colour(QColor(0, 0, 255)));    // the results

    // The histogram workbook holds the class counts, INT(√9) = 3 classes, and its picture.
    g->histogram_graph();
    Workbook h = Workbook::open(dir + QStringLiteral("/HISTO1.xlsx"));
    int total = 0;
    for (int q = 1; q <= 3; ++q)
        total += int(h.get(QStringLiteral("sheet1"), QStringLiteral("A%1").arg(q)).to_number());
    EXPECT_EQ(total, s->state().hist.total);
    EXPECT_TRUE(h.get(QStringLiteral("sheet1"), QStringLiteral("A4")).is_null());
    EXPECT_EQ(read_back(QStringLiteral("/HISTO1.xlsx")).mid(8).join(u' '), QStringLiteral("모의 데이터"));
    EXPECT_FALSE(QImage(dir + QStringLiteral("/HISTO.png")).isNull());

    // The data list through 인쇄_gxrs and prt_gxrsd: the 9 rows and 22 fillers of the first
    // row's date, every generated row still marked, one report on ga_xrs whatever range and
    // copies are chosen, and the page says its rows were generated.
    copies.copies.clear();
    capture(QStringLiteral("prt_gxrsd"), spc::Family::XRs);
    bool closed = false;
    set_chart_dialog_hook([&](PrintDialog& d) {
        d.set_copies(QStringLiteral("5"));
        d.print(1);
        closed = d.result() == QDialog::Accepted;
    });
    g->print_list();
    EXPECT_TRUE(closed);
    Cursor& list = area(chart_area::LIST);
    EXPECT_EQ(list.count_visible(), 31);
    int marked = 0;
    for (list.go_top(); !list.eof(); list.skip()) marked += is_generated(list) ? 1 : 0;
    EXPECT_EQ(marked, 9);
    ASSERT_EQ(copies.copies.size(), 1);
    ASSERT_EQ(copies.copies.first().pages.size(), 1);
    const QString text = page_text(copies.copies);
    EXPECT_TRUE(text.contains(QStringLiteral("모의 데이터")));
    EXPECT_TRUE(text.contains(QStringLiteral("관리도 모의 데이타")));
    look(QStringLiteral("ga_xrs"));
    expect_chart_golden(QStringLiteral("ga_xrs"), text);
    g->close();
    GeneratorScreen::set_random_source({});
}

}  // namespace
}  // namespace kv::test
