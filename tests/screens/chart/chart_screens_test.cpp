// The control-chart screens of both families on a fresh installation: a chart document
// imports the inspections of its period, derives its rows, and its statistics screen
// computes, draws and prints the chart, the histogram and the data list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <random>

#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "pdf_text.h"
#include "report/render.h"
#include "screens/chart/area_grid.h"
#include "screens/chart/chart_print.h"
#include "screens/chart/chart_stats.h"
#include "screens/chart/ga_xrs.h"
#include "screens/chart/xrschart.h"
#include "screens/mix/print_sibang.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "sheet/workbook.h"
#include "shell/menu_table.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

class Copies : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    QList<ReportDocument> copies;
};

QString golden_path(const QString& name)
{
    return QStringLiteral(KV_FIXTURES "/print/golden/%1.txt").arg(name);
}

// The page texts of a print, page by page, one text a line.
QString page_text(const QList<ReportDocument>& docs)
{
    QStringList out;
    for (const ReportDocument& d : docs)
        for (int p = 0; p < d.pages.size(); ++p) {
            out << QStringLiteral("--- page");
            ReportDocument one = d;
            one.pages = {d.pages[p]};
            for (const QString& t : one.texts())
                if (!t.trimmed().isEmpty()) out << t.trimmed();
        }
    return out.join(u'\n') + u'\n';
}

// Compares with the golden file; KV_UPDATE_GOLDEN=1 writes it instead.
void expect_golden(const QString& name, const QString& text)
{
    const QString path = golden_path(name);
    if (qEnvironmentVariableIsSet("KV_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), text.toStdString());
}

class ChartScreens : public ScreenTest<ChartDocumentScreen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        shell->g.빈양식인쇄매수 = 0;
        shell->g.top_margin = 0;
        shell->g.hor_margin = 0;
    }
    void TearDown() override
    {
        ChartStatsScreen::set_browse_hook({});
        set_chart_dialog_hook({});
        set_sibang_dialog_hook({});
        ScreenTest::TearDown();
    }

    void add(const QString& table, const Fields& values)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("seed"));
        c.append_blank();
        set(c, values);
        EXPECT_TRUE(c.commit_all());
    }
    // A chart document of March 2024: strength, grouping `grouping`, limits 21 to 30.
    void add_document(const QString& table, const QString& docuno, int kind, int grouping, const QString& gy)
    {
        add(table, {{"DOCUNO", docuno},
                    {"GG1", QDate(2024, 3, 1)},
                    {"GG2", QDate(2024, 3, 31)},
                    {"NNUM1", kind},
                    {"NNUM2", grouping},
                    {"GY", gy},
                    {"UL", 30},
                    {"LL", 21},
                    {"GESU1", 2.66},
                    {"GESU2", 3.267},
                    {"MAN", "김시험"},
                    {"HMAN", "이확인"}});
    }
    void add_sample(const QString& table, const QDate& d, const QString& type, double a, double b, double c)
    {
        add(table, {{table == QLatin1String("RCHK3") ? "TDATE" : "CDATE", d},
                    {"TYPE", type},
                    {"S281", a},
                    {"S282", b},
                    {"S283", c},
                    {"SL", 150},
                    {"AIR", 4.5}});
    }
    ChartDocumentScreen* open(const QString& name)
    {
        auto* s = static_cast<ChartDocumentScreen*>(ScreenRegistry::find(name)(nullptr));
        screen = s;
        return s;
    }
    // The stored (committed) rows of a document: G and the three chart values.
    QStringList stored_rows(const QString& table, const QString& docuno)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno)
                r << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(c.get(QStringLiteral("G")).to_text().trimmed())
                         .arg(c.get(QStringLiteral("SS281")).to_number())
                         .arg(c.get(QStringLiteral("SS282")).to_number())
                         .arg(c.get(QStringLiteral("SS283")).to_number())
                         .arg(c.get(QStringLiteral("XXAVE")).to_number());
        return r;
    }
    QStringList shown_texts() const
    {
        QStringList t;
        for (const MessageRequest& m : msgs->shown) t << m.text;
        return t;
    }
    // Three March samples of 25-21-120 and one of another specification and one of April.
    void seed_strengths(const QString& table)
    {
        add_sample(table, QDate(2024, 3, 1), QStringLiteral("25-  21- 12"), 24.1, 24.5, 24.3);
        add_sample(table, QDate(2024, 3, 10), QStringLiteral("25-  21-120"), 25.0, 0, 0);
        add_sample(table, QDate(2024, 3, 31), QStringLiteral("25-  21-120"), 23.8, 24.2, 24.0);
        add_sample(table, QDate(2024, 3, 12), QStringLiteral("25-  24-150"), 27.0, 27.2, 27.1);
        add_sample(table, QDate(2024, 4, 1), QStringLiteral("25-  21-120"), 30.0, 30.0, 30.0);
    }
};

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

    // A row added and typed: closing the screen (by its close box) writes it back, numbered.
    st->new_row();
    ASSERT_EQ(st->grid->row_count(), 4);
    st->grid->type(3, 4, QStringLiteral("24.6"));
    st->buttons.value(QStringLiteral("그래프표시"))->click();
    st->close();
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
    s->open_statistics()->close();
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
    Cursor& w = *shell->areas.area(chart_area::WORKING);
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

class ChartPrints : public ChartScreens {
protected:
    // Prints through the real print programs into `copies`, through the print dialog the
    // screen's button opens.
    void capture(const QString& program, spc::Family f)
    {
        set_print_program(program, [this, f, program](int mode, const PrintRequest& req) {
            PrintRequest r = req;
            r.sink = &copies;
            ChartState& st = ChartDocumentScreen::open_for(f)->state();
            if (program == QLatin1String("prt_gxgr"))
                그래프인쇄(st, mode, r, QStringLiteral("XRS_GRAPH"));
            else if (program == QLatin1String("prt_gxrsd"))
                prt_gxrsd(st, mode, r);
            else if (program.startsWith(QLatin1String("prt_xgra")))
                prt_xgra(st, mode, r);
            else
                prt_xrsd(st, mode, r);
        });
        set_chart_dialog_hook([](PrintDialog& d) { d.print(1); });
    }
    void look(const QString& name)
    {
        ASSERT_FALSE(copies.copies.isEmpty());
        ReportDocument all = copies.copies.first();
        for (int i = 1; i < copies.copies.size(); ++i) all.pages += copies.copies[i].pages;
        const QString folder = look_folder(QStringLiteral("chart-look"));
        if (!folder.isEmpty()) write_pdf(all, QStringLiteral("%1/%2.pdf").arg(folder, name));
        for (const ReportDocument& d : copies.copies)
            EXPECT_TRUE(d.warnings.isEmpty()) << d.warning_texts().join(u'\n').toStdString();
    }
    ChartStatsScreen* prepared(const QString& table)
    {
        add_document(table, QStringLiteral("2024031501"), 4, 6, QStringLiteral("2521"));
        add_document(table, QStringLiteral("2024031502"), 4, 6, QStringLiteral("2521"));
        seed_strengths(QStringLiteral("RCHK"));
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 20), QStringLiteral("25-  21-120"), 22.9, 23.4,
                   23.1);
        add_sample(QStringLiteral("RCHK"), QDate(2024, 3, 21), QStringLiteral("25-  21-120"), 24.8, 25.1, 0);
        ChartDocumentScreen* s = open(table);
        s->제품검사1->click();
        return s->open_statistics();
    }
    Copies copies;
};

TEST_F(ChartPrints, ChartPageOfTheCurrentDocument)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    capture(QStringLiteral("prt_xgra"), spc::Family::XRs);
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    look(QStringLiteral("XRS_GRAPH"));
    expect_golden(QStringLiteral("XRS_GRAPH"), page_text(copies.copies));
    // The chart objects hold the page's data: five points, CL, UCL and LCL.
    EXPECT_TRUE(
        chart_table_data(chart_area::X_CHART).startsWith(QStringLiteral("\t  1\t  2\t  3\t  4\t  5\r\n")));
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
    expect_golden(QStringLiteral("XRS_HISTO"), text);
}

TEST_F(ChartPrints, DataListOfThePeriod)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART"));
    capture(QStringLiteral("prt_xrsd"), spc::Family::XRs);
    set_sibang_dialog_hook([](SibangPrintDialog& d) { d.print(1); });
    st->buttons.value(QStringLiteral("자료 인쇄"))->click();
    ASSERT_EQ(copies.copies.size(), 1);
    look(QStringLiteral("XRSCHART"));
    expect_golden(QStringLiteral("XRSCHART"), page_text(copies.copies));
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
    EXPECT_TRUE(chart_table_data(chart_area::X_CHART).startsWith(QStringLiteral("\t 32\r\n")));
}

TEST_F(ChartPrints, XbarRChartPageAndList)
{
    ChartStatsScreen* st = prepared(QStringLiteral("XRSCHART1"));
    capture(QStringLiteral("prt_xgra1"), spc::Family::XbarR);
    st->buttons.value(QStringLiteral("그래프 인쇄"))->click();
    look(QStringLiteral("XRS_GRAPH1"));
    expect_golden(QStringLiteral("XRS_GRAPH1"), page_text(copies.copies));
    copies.copies.clear();
    st->leave_class_count(QStringLiteral("2"));
    st->buttons.value(QStringLiteral("히스토그래프인쇄"))->click();
    look(QStringLiteral("XRS_HISTO1"));
    expect_golden(QStringLiteral("XRS_HISTO1"), page_text(copies.copies));
    copies.copies.clear();
    capture(QStringLiteral("prt_xrsd1"), spc::Family::XbarR);
    set_sibang_dialog_hook([](SibangPrintDialog& d) { d.print(1); });
    st->buttons.value(QStringLiteral("자료 인쇄"))->click();
    look(QStringLiteral("XRSCHART1"));
    expect_golden(QStringLiteral("XRSCHART1"), page_text(copies.copies));
}

// The generator of a family opened through its document screen's "HELP", with a fixed
// random source; filled in as a user types.
class Generators : public ChartScreens {
protected:
    void TearDown() override
    {
        GeneratorScreen::set_random_source({});
        GeneratorScreen::set_browse_hook({});
        ChartScreens::TearDown();
    }
    GeneratorScreen* open_generator(ChartDocumentScreen* s, spc::Family f, unsigned seed)
    {
        auto gen = std::make_shared<std::mt19937>(seed);
        GeneratorScreen::set_random_source(
            [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); });
        EXPECT_TRUE(s->help->isEnabled());
        s->help->click();
        return GeneratorScreen::open_for(f);
    }
    void type(GeneratorScreen* g, const char* caption, const QString& text)
    {
        QLineEdit* e = g->box(QString::fromUtf8(caption));
        ASSERT_TRUE(e) << caption;
        e->setText(text);
        emit e->editingFinished();
    }
    void fill(GeneratorScreen* g, const QString& docuno, int count)
    {
        type(g, "규 격 명", QStringLiteral("25-21-120"));
        type(g, "평 균 값", QStringLiteral("24"));
        type(g, "변동계수", QStringLiteral("10"));
        type(g, "데이타수", QString::number(count));
        type(g, "시험번호", docuno);
        type(g, "관리상한", QStringLiteral("30"));
        type(g, "관리하한", QStringLiteral("18"));
    }
    void press(GeneratorScreen* g, const char* caption)
    {
        auto* b = g->findChild<QPushButton*>(QString::fromUtf8(caption));
        ASSERT_TRUE(b) << caption;
        b->click();
    }
    // The working copy's rows: three readings and the mark.
    QStringList series()
    {
        Cursor& w = *shell->areas.area(chart_area::WORKING);
        QStringList r;
        for (w.go_top(); !w.eof(); w.skip())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(w.get(QStringLiteral("SS281")).to_number())
                     .arg(w.get(QStringLiteral("SS282")).to_number())
                     .arg(w.get(QStringLiteral("SS283")).to_number())
                     .arg(w.get(kGeneratedMark).to_number());
        w.go_top();
        return r;
    }
    // Stored rows of a document: readings of the kind and the mark.
    QStringList stored(const QString& table, const QString& docuno, const char* first)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        QStringList r;
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno)
                r << QStringLiteral("%1 %2")
                         .arg(c.get(QString::fromLatin1(first)).to_number())
                         .arg(c.get(kGeneratedMark).to_number());
        return r;
    }
};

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

    // The transfer replaces the document's rows by the series, every stored row marked, and
    // says "모의 데이터" on the document screen; a second press stores nothing new.
    press(g, "데이타넘김");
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
    stats->close();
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
    Cursor& w = *shell->areas.area(chart_area::WORKING);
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
    Cursor& w = *shell->areas.area(chart_area::WORKING);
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
    expect_golden(QStringLiteral("GXGR"), page_text(copies.copies));
    EXPECT_TRUE(page_text(copies.copies).contains(QStringLiteral("모의 데이터")));
    EXPECT_TRUE(chart_table_data(chart_area::X_CHART)
                    .startsWith(QStringLiteral("\t  1\t  2\t  3\t  4\t  5\t  6\t  7\t  8\t  9\r\n")));
    // The workbook as an independent reader sees it: the results in column A, H1..H5 as
    // the calculation gives them; the statistics took them.
    const QString dir = QDir(shell->program_folder()).filePath(QStringLiteral("excel"));
    const spc::SheetCells want = spc::sheet_cells(xx);
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
        "print(' '.join(str(ws[c].value) for c in ['A1','A9','A10','H1','H2','H3','H4','H5']))\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), script, dir + QStringLiteral("/XRS.xlsx")});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList got = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(got.size(), 8);
    EXPECT_DOUBLE_EQ(got[0].toDouble(), xx[0]);
    EXPECT_DOUBLE_EQ(got[1].toDouble(), xx[8]);
    EXPECT_EQ(got[2], QStringLiteral("None"));
    const std::optional<double> cells[] = {want.h1, want.h2, want.h3, want.h4, want.h5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(got[3 + i].toDouble(), *cells[i]) << "H" << i + 1;
    EXPECT_DOUBLE_EQ(s->state().stats.sd, *want.h1);
    EXPECT_DOUBLE_EQ(*s->state().stats.rbar, *want.h4);
    EXPECT_FALSE(QImage(dir + QStringLiteral("/XRS.png")).isNull());

    // The histogram workbook holds the class counts, INT(√9) = 3 classes, and its picture.
    g->histogram_graph();
    Workbook h = Workbook::open(dir + QStringLiteral("/HISTO1.xlsx"));
    int total = 0;
    for (int q = 1; q <= 3; ++q)
        total += int(h.get(QStringLiteral("sheet1"), QStringLiteral("A%1").arg(q)).to_number());
    EXPECT_EQ(total, s->state().hist.total);
    EXPECT_TRUE(h.get(QStringLiteral("sheet1"), QStringLiteral("A4")).is_null());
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
    Cursor& list = *shell->areas.area(chart_area::LIST);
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
    expect_golden(QStringLiteral("ga_xrs"), text);
    g->close();
    GeneratorScreen::set_random_source({});
}

}  // namespace
}  // namespace kv::test
