// The fresh-concrete test screens on a fresh installation, opened as the program opens
// them: what typing into their boxes stores, what they print and what their close keeps.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "chart/chart.h"
#include "framework/record_list.h"
#include "fresh_fixture.h"
#include "screens/fresh/fresh_chart.h"
#include "shell/main_window.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv::test {

namespace {

TEST_F(FreshTest, EachScreenOpensFromItsMenuItem)
{
    MainWindow window(*shell);
    window.finish_startup();
    // A screen the menu holds modal is seen and closed by the timer, one held modeless after
    // the trigger returns.
    QStringList opened;
    auto take = [&] {
        for (QWidget* w : shell->open_screens())
            if (auto* f = qobject_cast<BaseForm*>(w)) {
                opened << f->screen_name();
                f->close();
            }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<BaseForm*>(w); f && f->isVisible()) {
                opened << f->screen_name();
                f->close();
            }
    };
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, take);
    closer.start(20);
    for (const char* name : {"MISUNG", "MTRUCK", "BLTEST", "WASH", "PYOCHK", "WSACHK"}) {
        QAction* a = window.action_of(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
        take();
        EXPECT_TRUE(opened.contains(QString::fromLatin1(name))) << name;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    closer.stop();
}

TEST_F(FreshTest, MixingPerformanceJudgesTheTypedSamples)
{
    seed("MISUNG", "2024031501", mixing_readings());
    BinderScreen* s = open(QStringLiteral("MISUNG"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shown_text(QStringLiteral("단위용적중량")).trimmed(), "2226");
    EXPECT_EQ(s->shown_text(QStringLiteral("중량차")), "0.63");
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), "적  합");
    // A standard time the test misses fails it; the time typed is stored at once.
    type(s->box(QStringLiteral("기준1")), QStringLiteral("60"));
    type(s->box(QStringLiteral("기준2")), QStringLiteral("5"));
    type(s->box(QStringLiteral("혼합시간")), QStringLiteral("54"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), "부적합");
    EXPECT_EQ(stored("MISUNG", "2024031501", "T").to_number(), 54);
    // Without the last sample nothing is judged, and the screen says why.
    type(s->box(QStringLiteral("혼합시간")), QStringLiteral("60"));
    type(s->box(QStringLiteral("남은골재량1")), QStringLiteral("0"));
    type(s->box(QStringLiteral("CA제외용적1")), QStringLiteral("0"));
    type(s->box(QStringLiteral("용기용적1")), QStringLiteral("0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("골재량차")), "");
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), "");
    EXPECT_FALSE(s->note().isEmpty());
}

TEST_F(FreshTest, TruckRowsAreJudgedAddedAndStoredAtTheClose)
{
    seed("MTRUCK", "2024031501", {{"T", "7788"}, {"S1", 180}, {"S2", 150}});
    BinderScreen* s = open(QStringLiteral("MTRUCK"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored("MTRUCK", "2024031501", "PAN").to_text(), "합      격");
    type(s->box(QStringLiteral("슬럼프2")), QStringLiteral("149"));
    EXPECT_EQ(stored("MTRUCK", "2024031501", "OCH").to_text().trimmed(), "31");
    EXPECT_EQ(stored("MTRUCK", "2024031501", "PAN").to_text(), "불  합  격");
    // What is typed into the verdict is put back by the recompute its leaving starts.
    type(s->box(QStringLiteral("판정")), QStringLiteral("합격"));
    EXPECT_EQ(stored("MTRUCK", "2024031501", "PAN").to_text(), "불  합  격");
    // A further truck starts as a copy of the row it was added from.
    s->연속입력();
    EXPECT_EQ(stored("MTRUCK", "2024031501", "T", 1).to_text(), "7788");
    EXPECT_EQ(stored("MTRUCK", "2024031501", "S2", 1).to_number(), 149);
    // A truck number typed last is stored by the close, and the in-use mark cleared.
    FieldEdit* truck = s->box(QStringLiteral("차량번호"));
    ASSERT_NE(truck, nullptr);
    shell->areas.select(1);
    shell->areas.current()->set(QStringLiteral("T"), QStringLiteral("9911"));
    s->close();
    delete s;
    EXPECT_EQ(stored("MTRUCK", "2024031501", "T", 1).to_text(), "9911");
    EXPECT_EQ(stored("MTRUCK", "2024031501", "USE_CHK", 1).to_number(), 0);
}

TEST_F(FreshTest, WashingWorkedExampleAndReverseEntry)
{
    seed_wash_mix();
    seed("WASH", "2024031501", wash_readings());
    BinderScreen* s = open(QStringLiteral("WASH"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored("WASH", "2024031501", "MC").to_number(), 359);
    EXPECT_EQ(stored("WASH", "2024031501", "OC").to_number(), 2.57);
    EXPECT_EQ(stored("WASH", "2024031501", "OD").to_number(), 25);
    EXPECT_EQ(s->shown_text(QStringLiteral("기시멘")), " 350");
    EXPECT_EQ(s->shown_text(QStringLiteral("단위시멘")), "359");
    EXPECT_EQ(s->shown_text(QStringLiteral("결과1")), "359");
    // Typing the four errors as 0 gives the masses that match the specified mix.
    for (const char* box : {"오차1", "오차2", "오차3", "오차4"}) s->leave_result(QString::fromUtf8(box), "0");
    EXPECT_EQ(stored("WASH", "2024031501", "M4").to_number(), 15.925);
    EXPECT_EQ(stored("WASH", "2024031501", "M12").to_number(), 729);
    EXPECT_EQ(stored("WASH", "2024031501", "M13").to_number(), 490);
    EXPECT_EQ(stored("WASH", "2024031501", "MSA").to_number(), 45.7);
    // Leaving an error box as it was rewrites no reading.
    type(s->box(QStringLiteral("용적")), QStringLiteral("7.0"));
    s->leave_result(QStringLiteral("오차1"), s->result_box(QStringLiteral("오차1"))->text());
    EXPECT_EQ(stored("WASH", "2024031501", "M4").to_number(), 15.925);
    // A density of exactly 1 leaves the cement empty and says why.
    type(s->box(QStringLiteral("시멘트비중")), QStringLiteral("1"));
    EXPECT_EQ(s->shown_text(QStringLiteral("단위시멘")), "");
    EXPECT_EQ(s->result_box(QStringLiteral("오차1"))->text(), "");
    EXPECT_TRUE(s->note().contains(QStringLiteral("시멘트 밀도")));
}

TEST_F(FreshTest, WashingWithoutItsSpecifiedRowHasNoErrors)
{
    seed("WASH", "2024031501", wash_readings());
    BinderScreen* s = open(QStringLiteral("WASH"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored("WASH", "2024031501", "MC").to_number(), 359);
    EXPECT_EQ(s->result_box(QStringLiteral("오차1"))->text(), "");
    EXPECT_EQ(s->shown_text(QStringLiteral("기시멘")), "");
    EXPECT_FALSE(s->note().isEmpty());
}

// A document without a mix number is not compared with the specified mix of mix 1: it says
// that it has no mix number and shows no weighing errors.
TEST_F(FreshTest, WashingWithoutAMixNumberSaysSo)
{
    seed_wash_mix();
    Fields f;
    for (const auto& kv : wash_readings())
        if (kv.first != QLatin1String("MSX")) f << kv;
    seed("WASH", "2024031501", f);
    BinderScreen* s = open(QStringLiteral("WASH"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored("WASH", "2024031501", "MC").to_number(), 359);
    EXPECT_EQ(s->result_box(QStringLiteral("오차1"))->text(), "");
    EXPECT_EQ(s->shown_text(QStringLiteral("기시멘")), "");
    EXPECT_TRUE(s->note().contains(QStringLiteral("배합번호가 없어")));
}

TEST_F(FreshTest, BleedingAmountOverTheTopSurface)
{
    Fields f = {{"L1", 38.45}, {"L2", 8.20}, {"L4", 490.9}};
    const char* readings[] = {"2.0", "3.5", "4.0", "3.0", "2.5", "2.0", "4.0", "3.0", "2.0", "1.0"};
    for (int i = 0; i < 10; ++i) f << qMakePair(QStringLiteral("O%1").arg(i + 1), Value(readings[i]));
    seed("BLTEST", "2024031501", f);
    BinderScreen* s = open(QStringLiteral("BLTEST"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shown_text(QStringLiteral("시료중량")), "30.25");
    EXPECT_EQ(s->shown_text(QStringLiteral("블리딩양")), " 0.06");
    EXPECT_NEAR(stored("BLTEST", "2024031501", "L7").to_number(), 0.055, 1e-9);
    // A bleeding rate is only recorded.
    type(s->box(QStringLiteral("블리딩율")), QStringLiteral("3.5"));
    EXPECT_EQ(stored("BLTEST", "2024031501", "L8").to_text(), "3.5");
    EXPECT_NEAR(stored("BLTEST", "2024031501", "L7").to_number(), 0.055, 1e-9);
}

TEST_F(FreshTest, SurfaceWaterChartFollowsTheDocumentRecomputedLast)
{
    seed("PYOCHK", "2024031501", {{"SS1", 1020.5}, {"SS2", 1031.25}, {"SS3", 1042.0}, {"SS4", 1052.75}});
    seed("PYOCHK", "2024031502", {{"SS1", 1010.0}, {"SS2", 1020.0}, {"SS3", 1030.0}, {"SS4", 1040.0}});
    BinderScreen* s = open(QStringLiteral("PYOCHK"));
    ASSERT_NE(s, nullptr);
    Cursor* chart = shell->areas.area(kPyochkChartArea);
    ASSERT_NE(chart, nullptr);
    chart->go_top();
    EXPECT_EQ(chart->get(QStringLiteral("DOCUNO")).to_text(), "2024031502");
    EXPECT_EQ(Chart::from_bytes(chart->get(QStringLiteral("GEN2")).to_binary()).data_tsv(),
              "\t 3\t 6\t 9\t12\r\n\t1010.00\t1020.00\t1030.00\t1040.00\r\n");
    // Changing a mass redraws the chart at once and stores the document.
    type(s->box(QStringLiteral("표면수12")), QStringLiteral("1045.5"));
    EXPECT_EQ(stored("PYOCHK", "2024031502", "SS4").to_number(), 1045.5);
    chart->go_top();
    EXPECT_TRUE(
        Chart::from_bytes(chart->get(QStringLiteral("GEN1")).to_binary()).data_tsv().contains("1045.50"));
    auto* view = s->findChild<ChartView*>(QStringLiteral("차트"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Chart::is_chart(view->chart()));
    // The chart is drawn when the screen is shown, once, at the size it is shown at; until
    // then a blank picture of its size holds the chart's room in the layout.
    const QImage hidden = view->pixmap().toImage();
    EXPECT_EQ(hidden.size(), view->size());
    EXPECT_EQ(hidden.pixelColor(hidden.width() / 2, hidden.height() / 2).alpha(), 0);
    s->show();
    QApplication::processEvents();
    EXPECT_EQ(view->pixmap().toImage(),
              QPixmap::fromImage(Chart::from_bytes(view->chart()).to_image(view->size())).toImage());
    // Drawn at the size it was given, the picture asks for no more room: painted again and
    // again, the view keeps its size and the boxes beside it keep theirs.
    const QSize given = view->size();
    const int box_width = s->box(QStringLiteral("표면수3"))->width();
    for (int i = 0; i < 5; ++i) {
        view->repaint();
        QApplication::processEvents();
    }
    EXPECT_EQ(view->size(), given);
    EXPECT_EQ(s->box(QStringLiteral("표면수3"))->width(), box_width);
    EXPECT_GE(box_width, s->box(QStringLiteral("표면수3"))->sizeHint().width());
    // A picture drawn before is never shown for a chart that changed since.
    const QImage before = view->pixmap().toImage();
    type(s->box(QStringLiteral("표면수12")), QStringLiteral("1060"));
    view->repaint();
    EXPECT_NE(view->pixmap().toImage(), before);
    EXPECT_EQ(view->pixmap().toImage(),
              QPixmap::fromImage(Chart::from_bytes(view->chart()).to_image(view->size())).toImage());
    keep_screen(s, QStringLiteral("fresh-look"), QStringLiteral("PYOCHK"));
}

}  // namespace

}  // namespace kv::test
