// The mix report and the production daily and monthly reports on a fresh installation: a
// known mix gives the report's specified mix and designated items, three production days
// give their issues and stock ledger, the month its summary, and each prints to PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "framework/panels_origin.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "pdf_text.h"
#include "printed_texts.h"
#include "report/render.h"
#include "screens/register_screens.h"
#include "screens/reports/baehap.h"
#include "screens/reports/baehapsu.h"
#include "screens/reports/sengsan.h"
#include "screens/screen_fixture.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/print_output.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

class Copies : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    QList<ReportDocument> copies;
};

class Reports : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
        shell->g.빈양식인쇄매수 = 0;
        shell->g.top_margin = 0;
        shell->g.hor_margin = 0;

        // Mix 1, code 2: G1 600, G2 400, S1 800, C1 300, C2 60, W1 170, AD1 3.2, AD6 0.8
        // (the mix of the field-mix tests with a second binder); code 3 without admixtures.
        Cursor& md = *shell->areas.area(mix_area::MDESIGN);
        md.append_blank();
        set(md, {{"MSX", "1"},
                 {"CODE", 2},
                 {"GMAX", "25"},
                 {"HCGD", 24},
                 {"SLMP", 150},
                 {"WC", 47.2},
                 {"SA", 45},
                 {"G25", 600},
                 {"G40", 400},
                 {"SAND", 800},
                 {"CEMENT", 300},
                 {"CEMENT2", 60},
                 {"WATER", 170},
                 {"ADM", 3.2},
                 {"ADM5", 0.8}});
        md.append_blank();
        set(md, {{"MSX", "1"},
                 {"CODE", 3},
                 {"GMAX", "25"},
                 {"HCGD", 21},
                 {"SLMP", 120},
                 {"WC", 55},
                 {"SA", 47},
                 {"G25", 1000},
                 {"SAND", 820},
                 {"CEMENT", 310},
                 {"WATER", 175}});
        EXPECT_TRUE(md.commit_all());
    }
    void add_row(const TableDef& def, const Fields& values)
    {
        shell->kdbf->ensure(def);
        Cursor c(shell->kdbf, def.name, QStringLiteral("seed"));
        c.append_blank();
        set(c, values);
    }
    Value stored(const QString& table, const char* field, int recno)
    {
        Cursor c(shell->kdbf, table, QStringLiteral("check"));
        c.go_to(recno);
        return c.get(QString::fromLatin1(field));
    }
    void grab(const QString& name) { keep_screen(screen, QStringLiteral("sengsan-look"), name); }
    QString out(const QString& name) const { return QDir(tmp.path()).filePath(name); }
};

// The worked example: WATER 170, HSUSU 30: W2 51, W1 119; C1 300, C2 60: SANGWC 56.667,
// SANGWC1 47.222, SANGCE 300, wwc1 56.7, wwc2 the specification's W/C 47.2.
TEST_F(Reports, MixReportReadsTheSpecifiedMixAndSplitsTheWater)
{
    add_row(baehapsu_table(), {{"DOCUNO", "2024031501"},
                               {"MSX", "1"},
                               {"SNO", 2},
                               {"HSUSU", 30},
                               {"GMC", "한빛 물류센터 신축공사"},
                               {"NAP", "한빛건설(주)"},
                               {"TYPE", "25-24-150"}});
    auto* s = new BaehapsuScreen;
    screen = s;
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("BAEHAPSU")));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("배합보고서"));
    EXPECT_EQ(shell->g.prt_jong, Value(1));
    const MixReportValues& v = s->values();
    EXPECT_EQ(v.SIW2, 51);
    EXPECT_EQ(v.SIW1, 119);
    EXPECT_DOUBLE_EQ(v.wwc1, 56.7);
    EXPECT_DOUBLE_EQ(v.wwc2, 47.2);
    EXPECT_EQ(v.UUTW, 600 + 400 + 800 + 300 + 60 + 170);  // no admixture counted
    EXPECT_EQ(v.P_AT[0], QStringLiteral("AD1"));
    EXPECT_EQ(v.P_AT[1], QStringLiteral("AD6"));
    EXPECT_EQ(v.P_AT[2], QStringLiteral("AD"));
    EXPECT_NEAR(stored("BAEHAPSU", "SANGWC", 1).to_number(), 56.6667, 1e-4);
    EXPECT_NEAR(stored("BAEHAPSU", "SANGWC1", 1).to_number(), 47.2222, 1e-4);
    EXPECT_EQ(stored("BAEHAPSU", "SANGCE", 1).to_number(), 300);
    EXPECT_EQ(stored("BAEHAPSU", "UWET", 1).to_number(), 2330);
    EXPECT_EQ(stored("BAEHAPSU", "WC", 1).to_number(), 47.2);
    EXPECT_EQ(shell->areas.area(mix_area::MDESIGN)->get(QStringLiteral("UTW")).to_number(), 2330);
    EXPECT_EQ(s->시방.value(QStringLiteral("W1"))->text(), QStringLiteral("119"));
    EXPECT_EQ(s->시방.value(QStringLiteral("A1"))->text(), QStringLiteral("3.2"));
    grab(QStringLiteral("baehapsu"));

    // Designated items not printed: cleared and kept so through recomputes.
    s->set_designated_off(true);
    EXPECT_EQ(stored("BAEHAPSU", "UWET", 1).to_number(), 0);
    EXPECT_EQ(stored("BAEHAPSU", "SANGCE", 1).to_number(), 0);
    EXPECT_NEAR(stored("BAEHAPSU", "SANGWC_1", 1).to_number(), 56.6667, 1e-4);
    s->set_designated_off(false);
    EXPECT_EQ(stored("BAEHAPSU", "UWET", 1).to_number(), 2330);

    PrintRequest req;
    req.ss_docu = req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = out(QStringLiteral("baehapsu.pdf"));
    QFile::remove(req.pdf_path);
    prt_docu(1, req);
    const QString text = pdf_text(req.pdf_path);
    EXPECT_TRUE(text.contains(QStringLiteral("레미콘 배합 보고서")));
    EXPECT_TRUE(text.contains(QStringLiteral("한빛 물류센터 신축공사")));
    EXPECT_TRUE(text.contains(QStringLiteral("119")));
    EXPECT_TRUE(text.contains(QStringLiteral("56.7")));
    EXPECT_TRUE(text.contains(QStringLiteral("AD6")));
}

// The material panels other than the first are built when first shown (or asked for): each
// then shows the document's values, fitted to the screen's window, as a panel built at the
// opening does.
TEST_F(Reports, MixReportMaterialPanelsBuiltLaterShowTheDocument)
{
    add_row(baehapsu_table(), {{"DOCUNO", "2024031502"},
                               {"MSX", "1"},
                               {"SNO", 2},
                               {"S_JEP1", "한빛골재"},
                               {"S_FM1", 2.85},
                               {"A_JEP5", "대한화학"},
                               {"G_PM2", 2.61}});
    auto* s = new BaehapsuScreen;
    screen = s;
    s->show();
    QApplication::processEvents();
    ASSERT_NE(s->panels[0], nullptr);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(s->panels[size_t(i)], nullptr) << i;
    auto texts = [](const OriginPanel* p) {
        QStringList t;
        for (const ValueBox* b : p->boxes()) t << b->field() + QLatin1Char('=') + b->text();
        return t;
    };
    // Asked for before it is shown.
    OriginPanel* chemical = s->panel(4);
    ASSERT_NE(chemical, nullptr);
    EXPECT_FALSE(chemical->isVisible());
    EXPECT_EQ(chemical->box(QStringLiteral("a_jep5"))->text().trimmed(), QStringLiteral("대한화학"));
    // Shown from its button, on a window smaller than the screen was drawn for.
    s->resize(900, 600);
    QApplication::processEvents();
    s->panel_buttons[1]->click();
    QApplication::processEvents();
    OriginPanel* sand = s->panels[1];
    ASSERT_NE(sand, nullptr);
    EXPECT_TRUE(sand->isVisible());
    EXPECT_FALSE(s->panels[0]->isVisible());
    // Fitted to the window as every control is, as it is again after the window changes.
    const QRect fitted = sand->geometry();
    EXPECT_LT(fitted.width(), 936);
    s->resize(1050, 700);
    QApplication::processEvents();
    s->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(sand->geometry(), fitted);
    EXPECT_EQ(sand->objectName(), QStringLiteral("배합잔골1"));
    EXPECT_EQ(sand->box(QStringLiteral("s_jep1"))->text().trimmed(), QStringLiteral("한빛골재"));
    // Box for box what a panel made with the screen's document shows.
    SandOriginPanel same(s);
    EXPECT_EQ(texts(sand), texts(&same));
    s->show_panel(2);
    GravelOriginPanel gravel(s);
    EXPECT_EQ(texts(s->panels[2]), texts(&gravel));
    EXPECT_EQ(s->panel(2), s->panels[2]);  // built once
}

TEST_F(Reports, OlderMixReportSumsTheBinders)
{
    add_row(baehap_table(), {{"DOCUNO", "2024031501"}, {"MSX", "1"}, {"SNO", 2}});
    auto* s = new BaehapScreen;
    screen = s;
    EXPECT_EQ(s->values().SIW1, 170);
    EXPECT_EQ(s->values().SIW2, 0);
    EXPECT_EQ(stored("BAEHAP", "SANGCE", 1).to_number(), 360);
    EXPECT_EQ(stored("BAEHAP", "SANGWC", 1).to_number(), 47.2);
    EXPECT_EQ(s->시방.value(QStringLiteral("G2"))->text(), QStringLiteral("400"));
    grab(QStringLiteral("baehap"));
    s->clear_designated();
    EXPECT_EQ(s->단위질량->text(), QStringLiteral("0"));
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("SANGCE")).to_number(), 0);
    // The next recompute puts the values back and unticks the box.
    s->list->choose(0);
    EXPECT_EQ(stored("BAEHAP", "SANGCE", 1).to_number(), 360);
    EXPECT_FALSE(s->지정사항->isChecked());
}

class Production : public Reports {
protected:
    // The ledger screen as its menu item makes it, through the program's registry.
    SengsanScreen* open_sengsan()
    {
        screen = ScreenRegistry::find(QStringLiteral("SENGSAN"))(nullptr);
        auto* s = dynamic_cast<SengsanScreen*>(screen.data());
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Mix 1 code 3 without surface water or cross-grading: the field mix is the
    // specified one: G1 1000, S1 820, C1 310 per m³.
    Fields day(const char* docuno, QDate date, double m3)
    {
        return {{"DOCUNO", docuno},
                {"TDATE", Value(date)},
                {"MSX", "1"},
                {"SNO", 3},
                {"TYPE", "25-21-120"},
                {"HON", 1},
                {"M3", m3},
                {"H", 8},
                {"V", 400},
                {"U2", 1600},
                {"US", 1640}};
    }
};

// Three days. Day 1 (typed opening G1 100 m³, S1 80 m³, C1 20000 kg; receipts G1 50, C1 30000):
// 100 m³ issues G1 100000 kg / 1600 = 62.5 m³, S1 82000 / 1640 = 50 m³, C1 31000 kg;
// closing G1 87.5, S1 30, C1 19000. Day 2 (50 m³, receipts S1 40): G1 31.25, S1 25, C1 15500;
// closing G1 56.25, S1 45, C1 3500. Day 3 takes day 2's closing.
TEST_F(Production, DailyLedgerOverThreeDays)
{
    Fields d1 = day("2024031101", QDate(2024, 3, 11), 100);
    d1 << QPair<QString, Value>{"J5", 100} << QPair<QString, Value>{"JS", 80}
       << QPair<QString, Value>{"JC", 20000} << QPair<QString, Value>{"I5", 50}
       << QPair<QString, Value>{"IC", 30000};
    add_row(sengsan_table(), d1);
    Fields d2 = day("2024031201", QDate(2024, 3, 12), 50);
    d2 << QPair<QString, Value>{"IS", 40} << QPair<QString, Value>{"JS", 999};
    add_row(sengsan_table(), d2);
    add_row(sengsan_table(), day("2024031301", QDate(2024, 3, 13), 20));

    auto* s = new SengsanScreen;
    screen = s;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("생산일보/월보"));
    EXPECT_EQ(shell->g.prt_jong, Value(2));
    for (int row = 0; row < 3; ++row) s->list->choose(row);
    const QString T = QStringLiteral("SENGSAN");
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 1).to_number(), 62.5);
    EXPECT_DOUBLE_EQ(stored(T, "MJ", 1).to_number(), 50);
    EXPECT_DOUBLE_EQ(stored(T, "CJ", 1).to_number(), 31000);
    EXPECT_DOUBLE_EQ(stored(T, "B51", 1).to_number(), 87.5);
    EXPECT_DOUBLE_EQ(stored(T, "BM1", 1).to_number(), 30);
    EXPECT_DOUBLE_EQ(stored(T, "BC1", 1).to_number(), 19000);
    // Day 2: the typed opening is replaced by day 1's closing.
    EXPECT_DOUBLE_EQ(stored(T, "JS", 2).to_number(), 30);
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 2).to_number(), 31.25);
    EXPECT_DOUBLE_EQ(stored(T, "B51", 2).to_number(), 56.25);
    EXPECT_DOUBLE_EQ(stored(T, "BM1", 2).to_number(), 45);
    EXPECT_DOUBLE_EQ(stored(T, "BC1", 2).to_number(), 3500);
    // Day 3 (the current one): 20 m³ issue G1 12.5, S1 10, C1 6200.
    EXPECT_DOUBLE_EQ(stored(T, "J5", 3).to_number(), 56.25);
    EXPECT_DOUBLE_EQ(stored(T, "B51", 3).to_number(), 43.75);
    EXPECT_DOUBLE_EQ(stored(T, "BC1", 3).to_number(), -2700);
    EXPECT_EQ(s->report_value(QStringLiteral("IB25")), Value(50.0));
    EXPECT_EQ(s->report_value(QStringLiteral("CU25")), Value(106.25));
    EXPECT_EQ(s->report_value(QStringLiteral("mh")), Value(QStringLiteral(" 2.500")));  // 20 m³ / 8 h
    EXPECT_EQ(s->report_value(QStringLiteral("wh")), Value(QStringLiteral("20.000")));  // 400 / 20
    EXPECT_EQ(s->report_value(QStringLiteral("mm3")), Value(170.0));
    EXPECT_EQ(s->금일재고[0]->text().trimmed(), QStringLiteral("43.75"));
    grab(QStringLiteral("sengsan"));

    // The year to date ends at the document's date, not at the end of its month.
    s->list->choose(1);
    EXPECT_EQ(s->report_value(QStringLiteral("ym3")), Value(150.0));

    PrintRequest req;
    req.ss_docu = req.ll_docu = QStringLiteral("2024031201");
    Copies sink;
    req.sink = &sink;
    prt_docu(1, req);
    ASSERT_EQ(sink.copies.size(), 1);
    EXPECT_EQ(sink.copies[0].pages[0].rows, 7);
    const QStringList texts = printed_texts(sink.copies[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("생 산 일 보")));
    EXPECT_TRUE(texts.contains(QStringLiteral("31.25")));
    EXPECT_TRUE(texts.contains(QStringLiteral("56.25")));
    req.sink = nullptr;
    req.pdf_path = out(QStringLiteral("sengsan.pdf"));
    QFile::remove(req.pdf_path);
    prt_docu(1, req);
    EXPECT_TRUE(pdf_text(req.pdf_path).contains(QStringLiteral("56.25")));
}

// The day's later rows carry no opening stock of their own: a recompute of the day's first
// document stores zero into the later rows' opening stock where it was typed or never
// written, and leaves rows holding zero as they are.
TEST_F(Production, TheDaysLaterRowsOpeningStockIsZero)
{
    Fields first = day("2024031101", QDate(2024, 3, 11), 10);
    first << QPair<QString, Value>{"J5", 100};
    add_row(sengsan_table(), first);
    Fields typed = day("2024031102", QDate(2024, 3, 11), 10);
    typed << QPair<QString, Value>{"J5", 7} << QPair<QString, Value>{"JC", 300};
    add_row(sengsan_table(), typed);
    Fields zero = day("2024031103", QDate(2024, 3, 11), 10);
    for (int m = 0; m < ledger::count; ++m) zero << QPair<QString, Value>{ledger::opening(m), 0};
    add_row(sengsan_table(), zero);
    add_row(sengsan_table(), day("2024031104", QDate(2024, 3, 11), 10));  // openings never written

    SengsanScreen* s = open_sengsan();
    ASSERT_NE(s, nullptr);
    s->list->choose(0);
    const QString T = QStringLiteral("SENGSAN");
    EXPECT_DOUBLE_EQ(stored(T, "J5", 1).to_number(), 100);
    for (int recno : {2, 3, 4})
        for (int m = 0; m < ledger::count; ++m) {
            const Value v = stored(T, ledger::opening(m).toLatin1().constData(), recno);
            EXPECT_FALSE(v.is_null()) << recno << ' ' << ledger::opening(m).toStdString();
            EXPECT_EQ(v.to_number(), 0) << recno << ' ' << ledger::opening(m).toStdString();
        }
}

// The ledger's rows are kept from one opening of the screen to the next: what another PC
// stores meanwhile, or while the screen is open, counts at the next recompute. G1: 1000 kg
// per m³ over a unit mass of 1600.
TEST_F(Production, AnotherPcsRowsCountAtTheNextRecompute)
{
    Fields d1 = day("2024031101", QDate(2024, 3, 11), 100);
    d1 << QPair<QString, Value>{"I5", 50};
    add_row(sengsan_table(), d1);
    add_row(sengsan_table(), day("2024031201", QDate(2024, 3, 12), 50));
    SengsanScreen* s = open_sengsan();
    EXPECT_EQ(s->report_value(QStringLiteral("IB25")), Value(50.0));
    EXPECT_EQ(s->report_value(QStringLiteral("CU25")), Value(31.25));  // row 2's 50 m³ only
    delete screen.data();

    auto theirs_db = Database::open(shell->kdbf->path());
    {
        Cursor theirs(theirs_db, QStringLiteral("SENGSAN"), QStringLiteral("theirs"));
        theirs.go_to(1);
        theirs.set(QStringLiteral("I5"), 70);
        theirs.set(QStringLiteral("OJ"), 10);
        theirs.append_blank();
        set(theirs, day("2024031301", QDate(2024, 3, 13), 20));
        theirs.set(QStringLiteral("I5"), 5);
    }
    s = open_sengsan();
    EXPECT_EQ(s->report_value(QStringLiteral("IB25")), Value(75.0));   // 70 + 0 + 5
    EXPECT_EQ(s->report_value(QStringLiteral("CU25")), Value(53.75));  // 10 + 31.25 + 12.5
    {
        Cursor theirs(theirs_db, QStringLiteral("SENGSAN"), QStringLiteral("theirs"));
        theirs.go_to(2);
        theirs.set(QStringLiteral("I5"), 7);
    }
    s->list->choose(2);
    EXPECT_EQ(s->report_value(QStringLiteral("IB25")), Value(82.0));
}

// The earlier recompute: receipts on the first row only, the opening stock from the day
// before (the third sand as typed), and the totals to date on the document's first row.
TEST_F(Production, EarlierRecomputeCountsReceiptsOnceAndStoresTheTotals)
{
    Fields a = day("2024031101", QDate(2024, 3, 11), 10);
    a << QPair<QString, Value>{ledger::closing(0), 100} << QPair<QString, Value>{ledger::closing(6), 50};
    add_row(sengsan_table(), a);
    Fields b = day("2024031201", QDate(2024, 3, 12), 5);
    b << QPair<QString, Value>{ledger::receipt(0), 20} << QPair<QString, Value>{ledger::opening(6), 7};
    add_row(sengsan_table(), b);
    Fields b2 = day("2024031201", QDate(2024, 3, 12), 5);
    b2 << QPair<QString, Value>{ledger::receipt(0), 20};
    add_row(sengsan_table(), b2);
    auto* s = new SengsanScreen;
    screen = s;
    // The opening recompute took the third sand over as well; typed again here.
    Cursor& d = *shell->areas.area(1);
    d.go_to(2);
    d.set(ledger::opening(6), 7);
    shell->g.ddocuno = QStringLiteral("2024031201");
    s->생산일보수정();
    const QString T = QStringLiteral("SENGSAN");
    EXPECT_EQ(stored(T, ledger::receipt(0).toLatin1().constData(), 3).to_number(), 0);  // second row
    EXPECT_EQ(stored(T, ledger::receipt(0).toLatin1().constData(), 2).to_number(), 20);
    EXPECT_EQ(stored(T, ledger::opening(0).toLatin1().constData(), 2).to_number(), 100);
    EXPECT_EQ(stored(T, ledger::opening(6).toLatin1().constData(), 2).to_number(), 7);  // S3 as typed
    // Three rows to date: 8 + 8 + 8 h, 400 × 3 kWh, 10 + 5 + 5 m³.
    EXPECT_EQ(stored(T, "NH", 2).to_number(), 24);
    EXPECT_EQ(stored(T, "NW", 2).to_number(), 1200);
    EXPECT_EQ(s->report_value(QStringLiteral("NPH")), Value(QStringLiteral("  0.83")));    // 20 / 24
    EXPECT_EQ(s->report_value(QStringLiteral("NWP")), Value(QStringLiteral("  60.000")));  // 1200 / 20
    // The day's issues are those of the issue step: each row's own volume.
    EXPECT_GT(stored(T, ledger::issue(0).toLatin1().constData(), 2).to_number(), 0);
}

// The issue step run on its own finds the document's rows through the number index: the
// same rows a walk of the table finds, visible ones only, taken in the cursor's order
// (here by volume, downwards, so neither record nor number order), ending on the first.
TEST_F(Production, IssueStepFindsTheDocumentsRowsInTableOrder)
{
    struct Row {
        const char* docuno;
        double m3;
    };
    for (const Row& r : {Row{"2024031201", 10}, Row{"2024031101", 20}, Row{"2024031201", 30},
                         Row{"2024031201", 40}, Row{"2024031301", 5}})
        add_row(sengsan_table(), day(r.docuno, QDate(2024, 3, 12), r.m3));
    {
        Cursor seed(shell->kdbf, QStringLiteral("SENGSAN"), QStringLiteral("seed"));
        seed.go_to(3);
        seed.delete_row();
    }
    auto* s = new SengsanScreen;
    screen = s;
    Cursor& d = *shell->areas.area(1);
    d.define_order(QStringLiteral("BYVOLUME"), [](const Cursor& c) {
        return QString::number(100000 - c.get(QStringLiteral("M3")).to_number()).rightJustified(8, '0');
    });
    d.set_order(QStringLiteral("BYVOLUME"));
    shell->g.ddocuno = QStringLiteral("2024031201");
    s->소모량계산();
    const QString T = QStringLiteral("SENGSAN");
    // G1 1000 kg per m³ over a unit mass of 1600.
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 1).to_number(), 6.25);
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 4).to_number(), 25);
    EXPECT_EQ(stored(T, "OJ", 2).to_number(), 0);  // another document
    EXPECT_EQ(stored(T, "OJ", 3).to_number(), 0);  // deleted
    EXPECT_EQ(s->report_value(QStringLiteral("CHSR")), Value(50.0));
    EXPECT_EQ(d.recno(), 4);
}

// Rows without a number are one document too, apart from the numbered rows among them.
TEST_F(Production, RowsWithoutANumberAreTheirOwnDocument)
{
    add_row(sengsan_table(), day("", QDate(2024, 3, 12), 10));
    add_row(sengsan_table(), day("2024031201", QDate(2024, 3, 12), 20));
    add_row(sengsan_table(), day("", QDate(2024, 3, 12), 30));
    shell->g.ddocuno = QString();
    auto* s = new SengsanScreen;
    screen = s;
    EXPECT_EQ(s->report_value(QStringLiteral("CHSR")), Value(40.0));
    const QString T = QStringLiteral("SENGSAN");
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 1).to_number(), 6.25);
    EXPECT_EQ(stored(T, "OJ", 2).to_number(), 0);
    EXPECT_DOUBLE_EQ(stored(T, "OJ", 3).to_number(), 18.75);
}

// A copied row does not carry the receipts over; the admixture issue is the specified
// quantity divided by its dilution multiplier (a multiplier of 0 counts as 1).
TEST_F(Production, ContinuedRowAndAdmixtures)
{
    Fields d = day("2024031101", QDate(2024, 3, 11), 10);
    d << QPair<QString, Value>{"SNO", 2} << QPair<QString, Value>{"IA", 500}
      << QPair<QString, Value>{"HMULT", 2};
    add_row(sengsan_table(), d);
    auto* s = new SengsanScreen;
    screen = s;
    const QString T = QStringLiteral("SENGSAN");
    EXPECT_DOUBLE_EQ(stored(T, "AJ", 1).to_number(), 16);   // 3.2 ÷ 2 × 10
    EXPECT_DOUBLE_EQ(stored(T, "CA6", 1).to_number(), 8);   // 0.8 ÷ 1 × 10
    EXPECT_DOUBLE_EQ(stored(T, "CS", 1).to_number(), 600);  // C2 60 × 10
    s->연속입력단추->click();
    EXPECT_EQ(stored(T, "DOCUNO", 2).to_text().trimmed(), QStringLiteral("2024031101"));
    EXPECT_EQ(stored(T, "IA", 2).to_number(), 0);
    EXPECT_EQ(s->report_value(QStringLiteral("IBA1")), Value(500.0));
    EXPECT_EQ(s->report_value(QStringLiteral("CUA1")), Value(32.0));   // two rows of 16
    EXPECT_EQ(s->report_value(QStringLiteral("JEA1")), Value(468.0));  // 500 - 32
}

// The month: rows of March 2024 as (mix, S.NO, type, m³) (1, 1, A, 10), (1, 2, B, 20),
// (2, 2, B, 5), (1, 3, A, 30) and a row of March 2023. Walked in S.NO order the types run
// A | B B | A, whatever the mix: three summary lines A 10, B 25, A 30 (grouping by mix and
// type would give A 40, B 20, B 5). Each is dated by its run's last row in that order: the
// B run ends on the mix-2 row of 5 March, though its other row is of 6 March.
TEST_F(Production, MonthlySummaryFollowsTheRunsOfOneTypeInSnoOrder)
{
    add_row(sengsan_table(), day("2023031501", QDate(2023, 3, 15), 99));
    const QString A = QStringLiteral("25-21-120"), B = QStringLiteral("25-24-150");
    struct Row {
        const char* docuno;
        int day;
        const char* msx;
        int sno;
        QString type;
        double m3;
    };
    for (const Row& r : {Row{"2024030401", 4, "1", 1, A, 10}, Row{"2024030601", 6, "1", 2, B, 20},
                         Row{"2024030501", 5, "2", 2, B, 5}, Row{"2024030701", 7, "1", 3, A, 30}}) {
        Fields f = day(r.docuno, QDate(2024, 3, r.day), r.m3);
        f << QPair<QString, Value>{"MSX", r.msx} << QPair<QString, Value>{"SNO", r.sno}
          << QPair<QString, Value>{"TYPE", r.type};
        add_row(sengsan_table(), f);
    }
    auto* s = new SengsanScreen;
    screen = s;
    for (int row = 0; row < 5; ++row) s->list->choose(row);
    shell->areas.area(1)->set(QStringLiteral("MM1"), QStringLiteral("202403"));
    s->생산월보();
    Cursor& mpan = *shell->areas.area(11);
    QStringList lines;
    for (mpan.go_top(); !mpan.eof(); mpan.skip(1))
        lines << QStringLiteral("%1 %2 %3")
                     .arg(mpan.get(QStringLiteral("TYPE")).to_text().trimmed())
                     .arg(mpan.get(QStringLiteral("M3")).to_number())
                     .arg(mpan.get(QStringLiteral("TDATE")).to_date().toString(QStringLiteral("MM-dd")));
    EXPECT_EQ(lines, QStringList({A + " 10 03-04", B + " 25 03-05", A + " 30 03-07"}));
    mpan.go_bottom();
    EXPECT_EQ(mpan.get(QStringLiteral("OJ")).to_number(), 18.75);  // 30 m³ × 1000 / 1600
    EXPECT_EQ(s->report_value(QStringLiteral("mm3")), Value(65.0));
    EXPECT_EQ(s->report_value(QStringLiteral("MO")), Value(3));
    EXPECT_EQ(shell->areas.area(10)->count_visible(), 4);

    shell->g.ddocuno = QStringLiteral("2024030701");
    PrintRequest req;
    Copies sink;
    req.sink = &sink;
    prt_seng(1, req);
    ASSERT_EQ(sink.copies.size(), 1);
    EXPECT_EQ(sink.copies[0].pages[0].rows, 10);
    EXPECT_TRUE(printed_texts(sink.copies[0]).contains(QStringLiteral("생 산 월 보")));
    EXPECT_EQ(shell->areas.area(7)->count_visible(), 0);
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("DOCUNO")).to_text().trimmed(),
              QStringLiteral("2024030701"));
    req.sink = nullptr;
    req.pdf_path = out(QStringLiteral("msengsan.pdf"));
    QFile::remove(req.pdf_path);
    prt_seng(1, req);
    const QString text = pdf_text(req.pdf_path);
    EXPECT_TRUE(text.contains(QStringLiteral("18.75")));
    EXPECT_TRUE(text.contains(QStringLiteral("25-24-150")));

    // A blank form: one copy, the form's own texts and none of the month's values.
    shell->g.빈양식인쇄매수 = 2;
    req.pdf_path.clear();
    Copies blank;
    req.sink = &blank;
    prt_seng(1, req);
    ASSERT_EQ(blank.copies.size(), 1);
    const QStringList blank_texts = printed_texts(blank.copies[0]);
    EXPECT_TRUE(blank_texts.contains(QStringLiteral("생 산 월 보")));
    EXPECT_FALSE(blank_texts.contains(QStringLiteral("25-24-150")));
    EXPECT_FALSE(blank_texts.contains(QStringLiteral("18.75")));
}

// A day of nine mixes prints on pages of 14 rows with five blank ones.
TEST_F(Production, LongDayPrintsOnTwoPageSizes)
{
    for (int i = 0; i < 9; ++i) add_row(sengsan_table(), day("2024031101", QDate(2024, 3, 11), 1 + i));
    auto* s = new SengsanScreen;
    screen = s;
    s->list->choose(0);
    EXPECT_EQ(s->report_value(QStringLiteral("CHSR")), Value(45.0));
    PrintRequest req;
    req.ss_docu = req.ll_docu = QStringLiteral("2024031101");
    Copies sink;
    req.sink = &sink;
    prt_docu(1, req);
    ASSERT_EQ(sink.copies.size(), 1);
    EXPECT_EQ(shell->areas.area(7)->count_visible(), 14);
    // Every row of the day issues its own volume: 9 m³ × 1000 / 1600 = 5.63 m³ of G1.
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SENGSAN"), "OJ", 9).to_number(), 5.63);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Months of production over a year's end, five rows a day, with amounts that do not add up
// exactly, some rows typed out of date order, one without a date and one deleted: every
// figure of a recompute is that of the rules over one plain walk of the rows as stored, also
// after another PC's writes, and a later opening reads only the rows near its runs' ends.
TEST_F(Production, LedgerFiguresAreThoseOfOnePlainWalk)
{
    shell->kdbf->ensure(sengsan_table());
    {
        DatabaseTransaction tx(*shell->kdbf);
        Cursor c(shell->kdbf, QStringLiteral("SENGSAN"), QStringLiteral("seed"));
        for (int i = 0; i < 450; ++i) {
            QDate date = QDate(2023, 12, 1).addDays(i / 5);
            if (i % 37 == 5) date = date.addDays(-20);
            c.append_blank();
            set(c, day("", i == 200 ? QDate() : date, 1.37 + 0.11 * (i % 9)));
            c.set(QStringLiteral("DOCUNO"), date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01"));
            c.set(QStringLiteral("H"), 0.7 + 0.1 * (i % 4));
            c.set(QStringLiteral("V"), 12.3 + 0.01 * i);
            c.set(QStringLiteral("I5"), 0.1 * (i % 7) + 0.01 * i);
            c.set(QStringLiteral("IC"), 0.3 * (i % 3));
            c.set(QStringLiteral("OJ"), 0.07 * (i % 11));
            c.set(QStringLiteral("CJ"), 0.13 * i);
            if (i == 120) c.delete_row();
        }
        tx.commit();
    }
    using production::LedgerRow;
    // The day ledger of document `no` as the rules give it over the stored rows, walked.
    auto walked = [&](const QString& no, const Amounts& opening) {
        Cursor c(shell->kdbf, QStringLiteral("SENGSAN"), QStringLiteral("walk"));
        std::deque<LedgerRow> rows;
        QList<int> document;
        c.visit(0, false, [&](const Cursor& r) {
            LedgerRow& l = rows.emplace_back();
            l.date = r.get(QStringLiteral("TDATE")).to_date();
            for (int m = 0; m < ledger::count; ++m) {
                l.receipt[m] = r.get(ledger::receipt(m)).to_number();
                l.issue[m] = r.get(ledger::issue(m)).to_number();
            }
            l.m3 = r.get(QStringLiteral("M3")).to_number();
            l.hours = r.get(QStringLiteral("H")).to_number();
            l.power = r.get(QStringLiteral("V")).to_number();
            if (r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no) document << int(rows.size() - 1);
            return true;
        });
        std::vector<const LedgerRow*> pointers;
        for (const LedgerRow& r : rows) pointers.push_back(&r);
        production::LedgerTable table;
        table.assign(pointers, 0);
        return production::day_ledger(table, document.first(), document, opening);
    };
    auto expect_walked = [&](SengsanScreen* s) {
        const QString no = shell->g.ddocuno.to_text().trimmed();
        Amounts opening{};
        for (int m = 0; m < ledger::count; ++m)
            if (auto v = s->report_value(QStringLiteral("JU") + ledger::suffix(m)))
                opening[m] = v->to_number();
        const production::DayLedger l = walked(no, opening);
        for (int m = 0; m < ledger::shown; ++m) {
            const QString x = ledger::suffix(m);
            EXPECT_EQ(s->report_value(QStringLiteral("IB") + x), Value(l.in_to_date[m]))
                << qPrintable(no + QLatin1Char(' ') + x);
            EXPECT_EQ(s->report_value(QStringLiteral("CU") + x), Value(l.out_to_date[m]))
                << qPrintable(no + QLatin1Char(' ') + x);
            EXPECT_EQ(s->report_value(QStringLiteral("DI") + x), Value(l.in_day[m]))
                << qPrintable(no + QLatin1Char(' ') + x);
            EXPECT_EQ(s->report_value(QStringLiteral("DO") + x), Value(l.out_day[m]))
                << qPrintable(no + QLatin1Char(' ') + x);
        }
        EXPECT_EQ(s->report_value(QStringLiteral("CHSR")), Value(l.document.m3)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("hh")), Value(l.month.hours)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("vv")), Value(l.month.power)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("mm3")), Value(l.month.m3)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("yh")), Value(l.year.hours)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("yv")), Value(l.year.power)) << qPrintable(no);
        EXPECT_EQ(s->report_value(QStringLiteral("ym3")), Value(l.year.m3)) << qPrintable(no);
    };
    SengsanScreen* s = open_sengsan();
    expect_walked(s);
    for (int row : {0, 1, 30, 31, 32, 60, 88}) {
        s->list->choose(row);
        expect_walked(s);
    }
    delete screen.data();

    // Another PC changes an early row and adds a day.
    auto theirs_db = Database::open(shell->kdbf->path());
    {
        Cursor theirs(theirs_db, QStringLiteral("SENGSAN"), QStringLiteral("theirs"));
        theirs.go_to(7);
        theirs.set(QStringLiteral("I5"), 123.45);
        theirs.go_to(300);
        theirs.set(QStringLiteral("V"), 0.1);
        theirs.go_bottom();
        theirs.append_copy();
        theirs.set(QStringLiteral("DOCUNO"), QStringLiteral("2024030101"));
        theirs.set(QStringLiteral("TDATE"), Value(QDate(2024, 3, 1)));
    }
    s = open_sengsan();
    expect_walked(s);
    // Opened again: the rows near the ends of its runs only.
    delete screen.data();
    s = open_sengsan();
    expect_walked(s);
    EXPECT_LT(sengsan_rows_summed(), 3 * 64);
    for (int row : {2, 45}) {
        s->list->choose(row);
        expect_walked(s);
    }
}

// One walk of the production table: its rows not marked deleted in record order (date,
// the first receipt, volume), their record numbers, and the ledger table over them.
struct LedgerWalk {
    std::deque<production::LedgerRow> rows;
    std::vector<int> recnos;
    production::LedgerTable table;  // over `rows`: a walk is neither copied nor moved
    explicit LedgerWalk(const std::shared_ptr<Database>& db)
    {
        Cursor w(db, QStringLiteral("SENGSAN"), QStringLiteral("walk"));
        w.visit(0, false, [&](const Cursor& r) {
            production::LedgerRow& l = rows.emplace_back();
            l.date = r.get(QStringLiteral("TDATE")).to_date();
            l.receipt[0] = r.get(QStringLiteral("I5")).to_number();
            l.m3 = r.get(QStringLiteral("M3")).to_number();
            recnos.push_back(r.recno());
            return true;
        });
        std::vector<const production::LedgerRow*> pointers;
        for (const production::LedgerRow& r : rows) pointers.push_back(&r);
        table.assign(pointers, 0);
    }
    LedgerWalk(const LedgerWalk&) = delete;
    LedgerWalk& operator=(const LedgerWalk&) = delete;
};

// The rules' questions of the dates (where the rows of a day, a month, a year start, where
// a run of them ends, the latest earlier day) answered through the table's date indexes are
// those of one plain walk: over a year's end, with rows typed out of date order, runs of
// rows without a date, deleted rows (inside a run, at its start, a whole day), also after
// another PC's writes since the sums were kept.
TEST_F(Production, DateQuestionsAreThoseOfOnePlainWalk)
{
    shell->kdbf->ensure(sengsan_table());
    auto date_of = [](int i) -> QDate {
        if ((i >= 50 && i < 54) || i == 100 || i == 239) return {};
        QDate d = QDate(2023, 11, 20).addDays(i / 4);
        if (i % 29 == 7) d = d.addDays(-35);
        if (i % 31 == 11) d = d.addDays(40);
        return d;
    };
    {
        DatabaseTransaction tx(*shell->kdbf);
        Cursor c(shell->kdbf, QStringLiteral("SENGSAN"), QStringLiteral("seed"));
        for (int i = 0; i < 240; ++i) {
            c.append_blank();
            c.set(QStringLiteral("TDATE"), Value(date_of(i)));
            c.set(QStringLiteral("M3"), 1.0 + i);
            c.set(QStringLiteral("I5"), 0.1 * (i % 7) + 0.01 * i);
            c.set(QStringLiteral("MM1"), QStringLiteral("202310"));
            if (i % 23 == 4 || i == 120 || (i >= 160 && i < 164)) c.delete_row();
        }
        tx.commit();
    }
    using production::kNoDay;
    auto check = [&] {
        const LedgerWalk walk(shell->kdbf);
        const production::LedgerTable& walked = walk.table;
        const std::vector<int>& recnos = walk.recnos;
        const int n = walked.size();
        Cursor c(shell->kdbf, QStringLiteral("SENGSAN"), QStringLiteral("ask"));
        ask_stored_ledger(c, [&](const production::LedgerRows& stored) {
            // A position of the walk as a record number; past the last row, the table's end.
            auto recno = [&](int pos) {
                return pos < 0 ? -1 : pos >= n ? stored.end() : recnos[size_t(pos)];
            };
            for (qint64 d = QDate(2023, 9, 1).toJulianDay(); d <= QDate(2024, 3, 31).toJulianDay(); ++d) {
                const QDate date = QDate::fromJulianDay(d);
                const qint64 month = QDate(date.year(), date.month(), 1).toJulianDay();
                const qint64 year = QDate(date.year(), 1, 1).toJulianDay();
                const char* at = qPrintable(date.toString(Qt::ISODate));
                EXPECT_EQ(stored.first_after(d), recno(walked.first_after(d))) << at;
                EXPECT_EQ(stored.last_of_latest_before(d), recno(walked.last_of_latest_before(d))) << at;
                for (qint64 lo : {d, month, year, d - 40})
                    EXPECT_EQ(stored.first_between(lo, d), recno(walked.first_between(lo, d))) << at << lo;
            }
            EXPECT_EQ(stored.first_between(kNoDay, kNoDay), recno(walked.first_between(kNoDay, kNoDay)));
            // The months: where each starts, and its first run's figures.
            for (QDate m(2023, 9, 1); m <= QDate(2024, 3, 1); m = m.addMonths(1)) {
                const char* at = qPrintable(m.toString(Qt::ISODate));
                const int first = production::first_of_month(walked, m.year(), m.month());
                EXPECT_EQ(production::first_of_month(stored, m.year(), m.month()), recno(first)) << at;
                const Amounts opening{1.5, 2.25};
                const production::MonthLedger a =
                    production::month_ledger(stored, m.year(), m.month(), opening);
                const production::MonthLedger b =
                    production::month_ledger(walked, m.year(), m.month(), opening);
                EXPECT_EQ(a.in, b.in) << at;
                EXPECT_EQ(a.closing, b.closing) << at;
                EXPECT_EQ(a.totals.m3, b.totals.m3) << at;
            }
            // The end of each run the rules add up, from every row: its day's, its month's and
            // its year's to its date, one across a year's end, and that of the rows without a date.
            for (int i = 0; i < n; ++i) {
                const qint64 d = walked.day(i);
                const QList<std::pair<qint64, qint64>> runs =
                    d == kNoDay ? QList<std::pair<qint64, qint64>>{{kNoDay, kNoDay}}
                                : QList<std::pair<qint64, qint64>>{
                                      {d, d},
                                      {QDate::fromJulianDay(d)
                                           .addDays(1 - QDate::fromJulianDay(d).day())
                                           .toJulianDay(),
                                       d},
                                      {QDate(QDate::fromJulianDay(d).year(), 1, 1).toJulianDay(), d},
                                      {d - 40, d + 3},
                                      {kNoDay, kNoDay}};
                for (auto [lo, hi] : runs)
                    EXPECT_EQ(stored.run_end(recnos[size_t(i)], lo, hi), recno(walked.run_end(i, lo, hi)))
                        << "row " << recnos[size_t(i)] << " " << lo << "-" << hi;
            }
        });
    };
    check();
    // Another PC moves a row to another year, deletes the first of a day, gives an undated row
    // a date and appends rows, one without a date.
    auto theirs_db = Database::open(shell->kdbf->path());
    {
        Cursor theirs(theirs_db, QStringLiteral("SENGSAN"), QStringLiteral("theirs"));
        theirs.go_to(30);
        theirs.set(QStringLiteral("TDATE"), Value(QDate(2022, 6, 1)));
        theirs.go_to(81);
        theirs.delete_row();
        theirs.go_to(52);
        theirs.set(QStringLiteral("TDATE"), Value(QDate(2023, 12, 2)));
        for (const QDate& d : {QDate(2024, 1, 19), QDate(), QDate(2023, 10, 31)}) {
            theirs.append_blank();
            theirs.set(QStringLiteral("TDATE"), Value(d));
            theirs.set(QStringLiteral("M3"), 7.0);
            theirs.set(QStringLiteral("MM1"), QStringLiteral("202310"));
        }
    }
    check();

    // The monthly report of the screen: October's rows, typed in among November's and after,
    // wherever they stand, and its first run's receipts and volume.
    SengsanScreen* s = open_sengsan();
    s->생산월보();
    int october = 0;
    production::MonthLedger walked_month;
    {
        const LedgerWalk walk(shell->kdbf);
        for (const production::LedgerRow& l : walk.rows)
            if (l.date.isValid() && l.date.year() == 2023 && l.date.month() == 10) ++october;
        walked_month = production::month_ledger(walk.table, 2023, 10, {});
    }
    EXPECT_EQ(october, 3);
    EXPECT_EQ(shell->areas.area(10)->count_visible(), october);
    EXPECT_EQ(s->report_value(QStringLiteral("IB25")), Value(walked_month.in[0]));
    EXPECT_EQ(s->report_value(QStringLiteral("mm3")), Value(walked_month.totals.m3));
}

}  // namespace
}  // namespace kv::test
