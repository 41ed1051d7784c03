// The analysis of weighed batches on a fresh installation: each batch against its specified
// mix, the period's statistics and chart, and the period's rows printed 20 a page.
#include "chart/chart.h"
#include "framework/date_picker.h"
#include "fresh_fixture.h"

namespace kv::test {

namespace {

class WsachkTest : public FreshTest {
protected:
    // Mix 1 code 2 (G1 600, G2 400, S1 800, C1 320, W1 175, AD1 3.2, W/C 50, S/A 45) with the
    // densities G1 and G2 2.60, S1 2.50; two batches of it, on 1 and 8 March.
    void seed_batches()
    {
        seed_field_mix_design();
        // An installation holds a design row for every mix number: mix 1's gets the densities.
        Cursor& md = *shell->areas.area(mix_area::MDATA);
        md.clear_filter();
        md.go_top();
        ASSERT_TRUE(md.locate(
            [](const Cursor& c) { return c.get(QStringLiteral("MSX")).to_text().trimmed() == "1"; }));
        set(md, {{"GBIJU1", 2.60}, {"GBIJU2", 2.60}, {"SBIJU1", 2.50}});
        EXPECT_TRUE(md.commit_all());
        const Fields batch = {{"MSX", "1"},   {"SNO", 2},     {"M3", 1.0},
                              {"HON", 1},     {"SU1", 600.0}, {"SU2", 400.0},
                              {"SU5", 800.0}, {"SU12", 3.2},  {"TYPE", "25-24-150"}};
        Fields first = batch, second = batch;
        first << qMakePair(QStringLiteral("TDATE"), Value(QDate(2024, 3, 1)))
              << qMakePair(QStringLiteral("SU10"), Value(175.0))
              << qMakePair(QStringLiteral("S281"), Value(30.0))
              << qMakePair(QStringLiteral("S282"), Value(31.0));
        second << qMakePair(QStringLiteral("TDATE"), Value(QDate(2024, 3, 8)))
               << qMakePair(QStringLiteral("SU10"), Value(160.0))
               << qMakePair(QStringLiteral("S281"), Value(27.0))
               << qMakePair(QStringLiteral("S282"), Value(30.0))
               << qMakePair(QStringLiteral("S283"), Value(33.0));
        seed("WSACHK", "2024030101", first);
        seed("WSACHK", "2024030801", second);
        // seed() dates every document 15 March: the batches keep their own dates.
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("WSACHK"), QStringLiteral("dates"));
        c.go_top();
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 1));
        c.skip();
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 8));
        EXPECT_TRUE(c.commit_all());
    }
};

TEST_F(WsachkTest, BatchAgainstItsSpecifiedMixAndThePeriod)
{
    seed_batches();
    BinderScreen* s = open(QStringLiteral("WSACHK"));
    ASSERT_NE(s, nullptr);
    // The last batch is current: W1 160 against 175, (175 - 160) / 175 = 8.57 %; W/C 160 / 320
    // = 50.0; S/A by volumes 600 / 2.6 = 230.77, 400 / 2.6 = 153.8, 800 / 2.5 = 320.0:
    // 320.0 / 704.57 = 45.4; strengths (27 + 30 + 33) / 3 = 30.0.
    EXPECT_EQ(s->shown_text(QStringLiteral("실재W1")), "160");
    EXPECT_EQ(s->shown_text(QStringLiteral("차율W1")), "8.57");
    EXPECT_EQ(stored("WSACHK", "2024030801", "WC1").to_number(), 50.0);
    EXPECT_EQ(stored("WSACHK", "2024030801", "SA1").to_number(), 45.4);
    EXPECT_EQ(stored("WSACHK", "2024030801", "XAVE").to_number(), 30.0);
    EXPECT_EQ(stored("WSACHK", "2024030801", "WC2").to_number(), 50);
    // The period runs from the first row's date to the last's: strengths 20.3 and 30.0
    // ((30 + 31 + 0) / 3), mean 25.15, deviation 4.85.
    EXPECT_EQ(s->report_value(QStringLiteral("START_DATE")), "2024.03.01");
    EXPECT_EQ(s->report_value(QStringLiteral("END_DATE")), "2024.03.08");
    EXPECT_EQ(s->report_value(QStringLiteral("AVR")), "25.2");
    EXPECT_EQ(s->report_value(QStringLiteral("ST_DEV")), "4.85");
    EXPECT_EQ(s->report_value(QStringLiteral("ANA_PAN")), "유의하다");
    Cursor* chart = shell->areas.area(kWsachkChartArea);
    ASSERT_NE(chart, nullptr);
    chart->go_top();
    // C/W 100 / 54.7 = 1.8 (W1 175 / 320 = 54.7 %) and 100 / 50.0 = 2.0.
    EXPECT_EQ(Chart::from_bytes(chart->get(QStringLiteral("GEN1")).to_binary()).data_tsv(),
              "\t  1.8\t  2.0\r\n\t 20.3\t 30.0\r\n");
    Cursor* work = shell->areas.area(7);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->count_visible(), 2);

    // A shorter period: its end typed into the end box runs the analysis on one batch.
    auto* end = s->findChild<DateBox*>(QStringLiteral("몇일까지"));
    ASSERT_NE(end, nullptr);
    end->set_value(Value(QDate(2024, 3, 5)));
    end->leave();
    EXPECT_EQ(s->report_value(QStringLiteral("AVR")), "20.3");
    EXPECT_EQ(s->report_value(QStringLiteral("HAL1")), "1.00");
    EXPECT_EQ(work->count_visible(), 1);
    // The period's values outlive the recompute a typed weight starts.
    type(s->box(QStringLiteral("계량W1")), QStringLiteral("170"));
    EXPECT_EQ(s->report_value(QStringLiteral("AVR")), "20.3");
    keep_screen(s, QStringLiteral("fresh-look"), QStringLiteral("WSACHK"));
}

// The period's rows are those of a walk of the table in stored order that keeps the dates
// within the period: stored order, not date order; no deleted row, no row without a date,
// none a day outside; both ends included.
TEST_F(WsachkTest, ThePeriodTakesItsRowsInStoredOrder)
{
    const struct {
        const char* docuno;
        QDate date;
        bool deleted;
    } rows[] = {{"2024030101", QDate(2024, 3, 1), false},  {"2024031001", QDate(2024, 3, 10), false},
                {"2024030501", QDate(2024, 3, 5), false},  {"2024030401", QDate(2024, 3, 4), true},
                {"2024022901", QDate(2024, 2, 29), false}, {"2024000001", QDate(), false},
                {"2024030201", QDate(2024, 3, 2), false},  {"2024030801", QDate(2024, 3, 8), false}};
    for (const auto& r : rows) add_row("WSACHK", {{"DOCUNO", r.docuno}, {"TDATE", Value(r.date)}});
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("WSACHK"), QStringLiteral("marks"));
        c.go_to(4);
        c.delete_row();
    }
    // The period runs from the first row's date (1 March) to the last's (8 March).
    BinderScreen* s = open(QStringLiteral("WSACHK"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->report_value(QStringLiteral("START_DATE")), "2024.03.01");
    EXPECT_EQ(s->report_value(QStringLiteral("END_DATE")), "2024.03.08");
    auto listed = [&] {
        QStringList out;
        Cursor* work = shell->areas.area(7);
        if (!work) return out;
        for (work->go_top(); !work->eof(); work->skip())
            out << work->get(QStringLiteral("DOCUNO")).to_text().trimmed();
        return out;
    };
    EXPECT_EQ(listed(), QStringList({"2024030101", "2024030501", "2024030201", "2024030801"}));
    auto* end = s->findChild<DateBox*>(QStringLiteral("몇일까지"));
    ASSERT_NE(end, nullptr);
    end->set_value(Value(QDate(2024, 3, 10)));
    end->leave();
    EXPECT_EQ(listed(), QStringList({"2024030101", "2024031001", "2024030501", "2024030201", "2024030801"}));
}

TEST_F(WsachkTest, ABatchWithoutItsMixIsNotAnalysed)
{
    seed("WSACHK", "2024031501", {{"MSX", "7"}, {"SNO", 1}, {"SU1", 600.0}});
    BinderScreen* s = open(QStringLiteral("WSACHK"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shown_text(QStringLiteral("차율G1")), "");
    EXPECT_TRUE(s->note().contains(QStringLiteral("시방배합")));
}

TEST_F(WsachkTest, PrintsThePeriodsRows)
{
    seed_batches();
    BinderScreen* s = open(QStringLiteral("WSACHK"));
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, QStringLiteral("2024030801"), QStringLiteral("WSACHK"));
    EXPECT_TRUE(text.contains(QStringLiteral("2024030101")));
    EXPECT_TRUE(text.contains(QStringLiteral("2024030801")));
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/fresh/golden/WSACHK.txt"));
}

TEST_F(WsachkTest, PrintsItsOwnRowsAfterAnotherScreenTookThePrintArea)
{
    seed_batches();
    BinderScreen* s = open(QStringLiteral("WSACHK"));
    ASSERT_NE(s, nullptr);
    seed("MTRUCK", "2024031501", {{"T", "5555"}, {"S1", 150}, {"S2", 140}});
    // The truck-mixer screen opens its own print table in the same work area.
    std::unique_ptr<QWidget> trucks(ScreenRegistry::find(QStringLiteral("MTRUCK"))(nullptr));
    ASSERT_EQ(shell->areas.area(7)->alias(), "MTRUCK_PRT");
    trucks.reset();
    // Printing starts from the screen, which takes its document area back.
    s->doc();
    const QString text = print_text(s, QStringLiteral("2024030801"));
    EXPECT_TRUE(text.contains(QStringLiteral("2024030101")));
    EXPECT_FALSE(text.contains(QStringLiteral("5555")));
}

}  // namespace

}  // namespace kv::test
