// The surface-water and grading log on a fresh installation, opened from the registry as the
// menu and the toolbar open it: a column worked by hand, the reverse entry of a typed rate,
// the take-over of the day's grading tests, and the printed page against its golden text
// (KV_UPDATE_GOLDEN=1 writes it again).
#include "../binder/binder_fixture.h"
#include "framework/services.h"
#include "shell/menu_table.h"

namespace kv::test {
namespace {

class Pyo1Test : public BinderTest {
protected:
    // A morning sand column (worked in the calculation's tests), a gravel column and two
    // sieve columns.
    static Fields readings()
    {
        return {{"HON", 1},           {"BX1", 500},       {"CX1", 700},
                {"DX1", 1000},        {"BI1", 2.60},      {"GBX1", 505},
                {"GCX1", 310},        {"GDX1", 2.65},     {"JAX1", 500},
                {"JBX1", 17},         {"JAX5", 487},      {"JBX5", 17},
                {"HY1", 2.5},         {"GHY1", 1.2},      {"TIME1", "09:10"},
                {"MAN", "김시험"},    {"HMAN", "박확인"}, {"SANJI", "제1 골재장"},
                {"BIGO", "오전 측정"}};
    }
    QLineEdit* rate(BinderScreen* s, int k) { return s->result_box(QStringLiteral("JP%1").arg(k)); }
};

TEST_F(Pyo1Test, TheMenuAndTheToolbarOpenTheLog)
{
    EXPECT_TRUE(ScreenRegistry::find(QStringLiteral("PYO1")));
    ASSERT_NE(menu_entry_of(QStringLiteral("PYO1")), nullptr);
    EXPECT_EQ(menu_entry_of(QStringLiteral("PYO1"))->caption, QStringLiteral("표 면  일 지"));
    bool on_bar = false;
    for (const ToolButtonDef& b : toolbar_buttons())
        on_bar = on_bar || (b.butno == 11 && b.screen == QLatin1String("PYO1"));
    EXPECT_TRUE(on_bar);
}

TEST_F(Pyo1Test, TheColumnsAreWorkedOutAndStored)
{
    seed(QStringLiteral("PYO1"), QStringLiteral("2024031501"), readings());
    BinderScreen* s = open(QStringLiteral("PYO1"));
    ASSERT_NE(s, nullptr);
    // D' = 200.0, E = 192.31, (200.0 − 192.31) ÷ 300.0 × 100 = 2.6.
    EXPECT_EQ(s->shown_text(QStringLiteral("CDX1")), QStringLiteral(" 200.0"));
    EXPECT_EQ(s->report_value(QStringLiteral("CFX1")), QStringLiteral(" 2.6"));
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "P1").to_number(), 2.6);
    // N = 497.9; (505 − 497.9) ÷ 497.9 × 100 = 1.4.
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "GP1").to_number(), 1.4);
    // 17 ÷ 500 = 3.4 % retained, 96.6 passing; 17 ÷ 487 = 3.5 % passing the gravel's sieve.
    EXPECT_EQ(rate(s, 1)->text(), QStringLiteral("3.4"));
    EXPECT_EQ(s->shown_text(QStringLiteral("CSX1")), QStringLiteral(" 96.6"));
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JP5").to_number(), 3.5);
    EXPECT_TRUE(s->note().isEmpty()) << s->note().toStdString();
    keep_screen(s, QStringLiteral("process-look"), QStringLiteral("PYO1-screen"));

    // Basis 2 (wet): 7.69 ÷ 307.69 × 100 = 2.5.
    type(s->box(QStringLiteral("BI1")), QStringLiteral("2.60"));
    Cursor& c = *shell->areas.area(1);
    c.set(QStringLiteral("HON"), 2);
    s->화면계산표시();
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "P1").to_number(), 2.5);
}

TEST_F(Pyo1Test, AMissingDensityLeavesTheSurfaceWaterBlankAndSaysSo)
{
    Fields f = readings();
    f << qMakePair(QStringLiteral("BI1"), Value(0.0));
    seed(QStringLiteral("PYO1"), QStringLiteral("2024031501"), f);
    BinderScreen* s = open(QStringLiteral("PYO1"));
    // Not 200.0 ÷ 300.0 × 100 = 66.7.
    EXPECT_TRUE(s->report_value(QStringLiteral("CFX1")).isEmpty());
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "P1").to_number(), 0);
    EXPECT_TRUE(s->note().contains(QStringLiteral("잔골재 1 오전"))) << s->note().toStdString();
}

TEST_F(Pyo1Test, ATypedRateRewritesOnlyItsOwnMassAndOnlyWhenItChanged)
{
    seed(QStringLiteral("PYO1"), QStringLiteral("2024031501"), readings());
    BinderScreen* s = open(QStringLiteral("PYO1"));
    // Leaving the gravel's rate as it is (3.5 from 17 of 487) keeps the mass 17.
    s->leave_result(QStringLiteral("JP5"), QStringLiteral("3.5"));
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JBX5").to_number(), 17);
    // A new rate of the sand's column: 4.0 × 500 ÷ 100 = 20; the gravel's mass stays 17.
    s->leave_result(QStringLiteral("JP1"), QStringLiteral("4.0"));
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JBX1").to_number(), 20);
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JBX5").to_number(), 17);
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JP1").to_number(), 4.0);
    // 3.6 × 487 ÷ 100 = 17.532.
    s->leave_result(QStringLiteral("JP5"), QStringLiteral("3.6"));
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031501", "JBX5").to_number(), 17.532);
}

TEST_F(Pyo1Test, TheDaysGradingTestsGiveTheSievesOfALogNumberedTwo)
{
    // The day's first and second sand tests, and the coarse test of the log's own number.
    seed(QStringLiteral("NEWGR5"), QStringLiteral("2024031501"),
         {{"JR1", 0},
          {"JR2", 12},
          {"JR3", 80},
          {"JR4", 100},
          {"JR5", 120},
          {"JR6", 110},
          {"JR7", 60},
          {"JR8", 18}});
    seed(QStringLiteral("NEWGR5"), QStringLiteral("2024031502"), {{"JR2", 20}, {"JR3", 480}});
    seed(QStringLiteral("NEWGR25"), QStringLiteral("2024031502"),
         {{"JR3", 500}, {"JR4", 1500}, {"JR5", 2000}, {"JR8", 30}, {"JR9", 20}, {"JR10", 10}});
    seed(QStringLiteral("PYO1"), QStringLiteral("2024031502"), {{"HON", 1}});
    BinderScreen* s = open(QStringLiteral("PYO1"));
    int browsed = 0;
    framework_services().browse = [&](const BrowseRequest&) {
        ++browsed;
        return 0;
    };
    s->import_readings();
    EXPECT_EQ(browsed, 0);
    // First sand: the test ...01: 500 in all, 0 + 12 retained on 5 mm.
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JAX1").to_number(), 500);
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JBX1").to_number(), 12);
    // Second sand: the test ...02: 500 in all, 20 retained.
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JAX3").to_number(), 500);
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JBX3").to_number(), 20);
    // Gravel: 4060 in all, 30 + 20 + 10 = 60 passing; 60 ÷ 4060 × 100 = 1.48 → 1.5.
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JAX5").to_number(), 4060);
    EXPECT_DOUBLE_EQ(stored("PYO1", "2024031502", "JP5").to_number(), 1.5);
}

TEST_F(Pyo1Test, ThePageMatchesItsGoldenText)
{
    seed(QStringLiteral("PYO1"), QStringLiteral("2024031501"), readings());
    BinderScreen* s = open(QStringLiteral("PYO1"));
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, QStringLiteral("2024031501"), QStringLiteral("PYO1"));
    EXPECT_TRUE(text.contains(QStringLiteral("표면수 및 입도관리일지")));
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/process/golden/PYO1.txt"));
}

}  // namespace
}  // namespace kv::test
