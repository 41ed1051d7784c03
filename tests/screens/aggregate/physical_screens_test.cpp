// The physical tests of aggregates on their screens: typed results turn back into readings
// only when they changed, densities are taken over from the density test, the water-density
// rows are installed, and every layout prints from its screen as its golden page text.
#include "screens/aggregate/physical_screens.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <cmath>

#include "../binder/binder_fixture.h"
#include "calc/aggregate/physical.h"
#include "framework/services.h"
#include "shell/menu_table.h"

namespace kv::test {

namespace {

const QString kDoc = QStringLiteral("2024031501");

using PhysicalTest = BinderTest;

TEST_F(PhysicalTest, WaterDensityRowsAreInstalledAndEveryScreenIsOnTheMenu)
{
    auto db = Database::open(shell->kdbf->path());
    Cursor c(db, QStringLiteral("GUNI_MIL"), QStringLiteral("check"));
    QList<double> ondo;
    for (c.go_top(); !c.eof(); c.skip()) ondo << c.get(QStringLiteral("ONDO")).to_number();
    ASSERT_FALSE(ondo.isEmpty());
    EXPECT_EQ(ondo.front(), 4);
    EXPECT_EQ(ondo.back(), 31);
    for (const QString& name : physical_screen_names())
        EXPECT_TRUE(ScreenRegistry::find(name)) << name.toStdString();
}

// The document category decides which lot list the lot number opens: the correction-factor
// test takes incoming lots, the 5 mm sieve test is a report.
TEST_F(PhysicalTest, DocumentCategoryOfTheCorrectionFactorAndTheFiveMillimetreSieve)
{
    for (const auto& [name, kind] : {std::pair{"GULGAE", 1}, std::pair{"JNO4", 2}}) {
        BinderScreen* s = open(QString::fromLatin1(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(shell->g.검사종류, Value(kind)) << name;
        delete s;
    }
}

// Window captions, headings, row and column captions and tool tips as the lab's forms write
// them (blanks inside a caption are part of it; a vertical caption stands a character a line).
TEST_F(PhysicalTest, CaptionsAndTipsOfTheTestScreens)
{
    struct Case {
        const char* screen;
        const char* window;
        const char* heading;
        QList<const char*> captions;
    };
    const Case cases[] = {
        {"SAND",
         "Quarnel(주)",
         "잔골재 밀도 및 흡수율 시험",
         {"  물  의  온  도     (℃)", "  물  의   밀  도   (g/㎤)", "  표면건조포화상태 시료의질량 (g)",
          "  프라스크+물질량     (g)", "  프라스크+물+시료질량(g)", "  시료의 표건상태밀도(g/㎤)",
          "  시료의 절건상태밀도(g/㎤)", "  흡   수   율       (%)", "비         고"}},
        {"GUNIT",
         "Quarnel(주)",
         "골재 단위용적 질량시험",
         {"용\n기\n의\n검\n정", "실\n적\n율", " 1. 공 극 율  계 산", "(Kg)", "(℃)", "(㎏/ℓ)", "(%)"}},
        {"IPTEST", "Quarnel(주)", "입형판정실적율", {"입형판정\n단위질량", "입형판정\n실적율", "(Kg)"}},
        {"JNO4",
         "NO.4 잔류",
         "5mm체 잔류량및통과량 시험",
         {"항               목", "측   정   치 1", "측  정  치  2", "평     균     치    (%)",
          "잔 골 재  질  량    (g)", "5mm 체   잔류율    (%)", "굵    은    골    재", "골재의  질량    (g)",
          "5mm체 통과율    (%)", "MM골재"}},
        {"JUMTO",
         "Quarnel(주)",
         "점토덩어리 함유량 시험",
         {" 3. 시료중 점토질량 1-2 (g)", " 4. 점토  덩어리        (%)", "측정치1", "평  균", "기 준", "합 부",
          "비  고"}},
        {"NO200",
         "Quarnel(주)",
         "0.08mm체 통과량 시험",
         {" 1.씻기전의 시료건조질량(g)", " 2.씻은후의 시료건조질량(g)", " 3.손실된 시료의 질량(g)",
          " 4.0.08mm체통과잔입자율(%)", " 1.잔재의 질량(g)", " 2.검사한 잔입자 백분율(%)", "시\n험",
          "검\n산\n결\n과", "평   균"}},
        {"YUHAE",
         "Quarnel(주)",
         "골재 유해물 함유량 시험",
         {"   합   부    판   정   ", "유기불순물 시험결과", "번     호", "표준색", "< 1 >", "< 5 >",
          "무색,담황색", "암 적 갈 색", "잔류량시험", "시     험", "g", "%"}},
        {"YUM",
         "Quarnel(주)",
         "잔골재 염화물 함유량 시험",
         {" 6.염화물량", "측정치1", "평  균", "질산은 용액구분", "0.1 N 질산은 용액",
          "질\n산\n은\n적\n정\n법", "구   분", "측정시간", "측 정 자", "측정값(%)", "1  회", "5  회",
          "시험기기명"}},
        {"GULGAE",
         "Quarnel(주)",
         "골재수정계수 시험성적서",
         {"    1. 시험에 사용하는 배합 재료량", "     2. 사용골재 계산", "     3. 골재수정계수의 측정결과",
          "콘크리트시료의 용적(S)", "1배치의 콘크리트의 성형된용적(B)", "1배치에 사용하는 잔골재의질량(Fb)",
          "1배치에 사용하는 굵은골재의질량(Cb)", " 사용하는 잔골재의 질량(Fs)",
          "  S / B X Fb  =", "사용하는 굵은골재의 질량(Cs)", "  S / B X Cb  =", "1   회", "평   균",
          "측\n정\n치", "시   험   방   법", "공정관리자", "관리 빈도"}},
        {"PYO",
         "모래표면",
         "잔골재 표면수 측정일지",
         {"   구         분", "오  전", "오  후", "X1", "X2", "D. Vs = A + B - C(g)", "E. Vd = B / 밀도",
          "P1=(D-E)/(B-D)x100(%)", "P2=(D-E)/(B-E)x100(%)", "P1:표  면 수 (%)", "P1:시험 오차 (R)",
          "P1:평 균  치 (X)", "J.신속표면측정기", "측정시간", "K.측 정 치", "L.시험오차", "M.평균치"}},
    };
    for (const Case& c : cases) {
        BinderScreen* s = open(QString::fromLatin1(c.screen));
        ASSERT_NE(s, nullptr) << c.screen;
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.window)) << c.screen;
        QStringList labels;
        for (QLabel* l : s->findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.heading))) << c.screen;
        for (const char* caption : c.captions)
            EXPECT_TRUE(labels.contains(QString::fromUtf8(caption))) << c.screen << ": " << caption;
        delete s;
    }
    // Tool tips: where a form gives one, and none where it gives none.
    const struct {
        const char* screen;
        const char* box;
        const char* tip;
    } tips[] = {{"GUNIT", "용기물무게2", "0을 입력 하면 1회 시험값만 계산 됩니다!!!"},
                {"IPTEST", "용기물무게2", "0을 입력 하면 1회 시험값만 계산 됩니다!!!"},
                {"LOS", "Text4", "사용시료 등급을 입력 하십시오!!!"},
                {"LOS", "시료무게1", "시료등급은 D 입니다!!!"},
                {"LOS", "시료무게6", "시료등급은 A또는 F, G 입니다!!!"},
                {"LOS", "후무게10", "이곳에 값을 넣으면 ctrl+A와 같이 계산됨"},
                {"JUMTO", "전무게2", "0을 입력 하면 1회 시험값만 계산 됩니다!!!"},
                {"JUMTO", "Text3", "이곳에 값을 넣으면 ctrl+A와 같이 계산됨"},
                {"JUMTO", "Text1", ""},
                {"NO200", "전무게1", "이곳에 값을 넣으면 ctrl+A와 같이 계산됨"},
                {"NO200", "Text1", ""},
                {"JNO4", "Text3", ""},
                {"JNO4", "Text6", ""},
                {"YUNSUK", "Text7", "이곳에 값을 넣으면 ctrl+A와 같이 계산됨"},
                {"YUNSUK", "Text2", "이곳에 값을 넣으면 ctrl+A와 같이 계산됨"},
                {"YUNSUK", "Text12", ""}};
    for (const auto& t : tips) {
        BinderScreen* s = open(QString::fromLatin1(t.screen));
        ASSERT_NE(s, nullptr) << t.screen;
        auto* w = s->findChild<QWidget*>(QString::fromUtf8(t.box));
        ASSERT_NE(w, nullptr) << t.screen << " " << t.box;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(t.tip)) << t.screen << " " << t.box;
        delete s;
    }
}

TEST_F(PhysicalTest, AbrasionClassFillRunsOnlyFromItsButtonAndNeverOverAWeighing)
{
    seed(QStringLiteral("LOS"), kDoc, {{"DUNG", "A"}, {"GSWT03", 1251.0}, {"GCSW1", 3000.0}, {"GIBIJU", 40}});
    BinderScreen* s = open(QStringLiteral("LOS"));
    s->화면계산표시();
    // Entering a standard-mass box by hand fills nothing.
    type(s->box(QStringLiteral("시료무게4")), QStringLiteral("1250"));
    EXPECT_EQ(stored("LOS", kDoc, "GSWT04").to_number(), 0);
    s->run_action(QStringLiteral("등급채움4"));
    const double drawn = stored("LOS", kDoc, "GSWT04").to_number();
    // 1250 ± 0.8..0.808 × 10
    EXPECT_GE(std::abs(drawn - 1250), 8.0);
    EXPECT_LE(std::abs(drawn - 1250), 8.08 + 1e-9);
    EXPECT_DOUBLE_EQ(stored("LOS", kDoc, "GSWT03").to_number(), 1251.0);  // weighed: kept
    EXPECT_EQ(s->shown_text(QStringLiteral("FM4")), QStringLiteral("*"));
    EXPECT_EQ(s->shown_text(QStringLiteral("FM3")), QString());
    // Weighing fraction 4 takes its mark away; the next fill leaves it alone.
    type(s->box(QStringLiteral("전무게4")), QStringLiteral("1249"));
    EXPECT_EQ(s->shown_text(QStringLiteral("FM4")), QString());
    s->run_action(QStringLiteral("등급채움3"));
    EXPECT_DOUBLE_EQ(stored("LOS", kDoc, "GSWT04").to_number(), 1249.0);
    EXPECT_DOUBLE_EQ(stored("LOS", kDoc, "GSWT03").to_number(), 1251.0);
    // 2500 before, 3000 retained is impossible but stands as typed: loss (2500 − 3000)/2500.
    EXPECT_DOUBLE_EQ(stored("LOS", kDoc, "LOS1").to_number(), -20.0);
}

TEST_F(PhysicalTest, DensityTypedResultRewritesOnlyItsOwnMass)
{
    // Weighed masses that a back-fill to one decimal would not give back exactly.
    seed(QStringLiteral("AGG40"), kDoc,
         {{"GCSW1", 2500.0},
          {"GSWT1", 2463.0},
          {"DSWT1", 1870.0},
          {"CWT1", 300.0},
          {"WON1", 20},
          {"GCSW2", 2500.0},
          {"GSWT2", 2465.0},
          {"DSWT2", 1871.0},
          {"CWT2", 300.0},
          {"WON2", 20},
          {"GIBIJU", 2.5},
          {"HUBIJU", 0.02},
          {"GIHUB", 3.0},
          {"HUHUB", 0.1}});
    BinderScreen* s = open(QStringLiteral("AGG40"));
    s->화면계산표시();
    const QString shown = s->result_box(QStringLiteral("Text3"))->text();
    // Leaving the box as it stands rewrites nothing.
    s->leave_result(QStringLiteral("Text3"), shown);
    EXPECT_DOUBLE_EQ(stored("AGG40", kDoc, "DSWT1").to_number(), 1870.0);
    EXPECT_DOUBLE_EQ(stored("AGG40", kDoc, "DSWT2").to_number(), 1871.0);
    // A changed SSD density rewrites the basket mass of its own portion only.
    s->leave_result(QStringLiteral("Text3"), QStringLiteral("2.70"));
    EXPECT_NE(stored("AGG40", kDoc, "DSWT1").to_number(), 1870.0);
    EXPECT_DOUBLE_EQ(stored("AGG40", kDoc, "DSWT2").to_number(), 1871.0);
    EXPECT_DOUBLE_EQ(stored("AGG40", kDoc, "GSWT1").to_number(), 2463.0);
    EXPECT_EQ(s->result_box(QStringLiteral("Text3"))->text(), QStringLiteral("2.70"));
    EXPECT_DOUBLE_EQ(stored("AGG40", kDoc, "BIJUNG1").to_number(), 2.70);
}

TEST_F(PhysicalTest, SoundnessTypedShareKeepsTheSampleTotal)
{
    seed(QStringLiteral("ANJUNG"), kDoc,
         {{"A7", 100.0},
          {"A8", 100.0},
          {"A9", 100.0},
          {"A10", 100.0},
          {"A11", 100.0},
          {"C7", 500.0},
          {"D7", 475.0},
          {"HAPBU", 12.0}});
    BinderScreen* s = open(QStringLiteral("ANJUNG"));
    s->화면계산표시();
    EXPECT_EQ(s->result_box(QStringLiteral("TEXT21"))->text(), QStringLiteral("20.0"));
    s->leave_result(QStringLiteral("TEXT21"), QStringLiteral("20.0"));
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "A7").to_number(), 100.0);
    // share 40 of the 500 g kept whole: A7 200, the fifth fraction gives up the 100 g; the
    // screen shows 40.0 again
    s->leave_result(QStringLiteral("TEXT21"), QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "A7").to_number(), 200.0);
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "A8").to_number(), 100.0);
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "A11").to_number(), 0.0);
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "D7").to_number(), 475.0);
    EXPECT_EQ(s->result_box(QStringLiteral("TEXT21"))->text(), QStringLiteral("40.0"));
    EXPECT_EQ(s->result_box(QStringLiteral("합계1"))->text(), QStringLiteral("500.0"));
    // loss 5.0, weighted 40.0 × 5.0 / 100 = 2.0, judged against 12 %
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("적  합"));
    EXPECT_DOUBLE_EQ(stored("ANJUNG", kDoc, "ANJUNG").to_number(), 2.0);
}

TEST_F(PhysicalTest, UnitMassTakesDensitiesOverFromTheSandTest)
{
    seed(QStringLiteral("SAND"), kDoc,
         {{"BIJUNG1", 2.60}, {"BIJUNG2", 2.61}, {"HUBSU1", 1.20}, {"HUBSU2", 1.30}});
    seed(QStringLiteral("GUNIT"), kDoc,
         {{"AGG", "잔골재"},
          {"CWT1", 2.5},
          {"CWWT1", 12.48},
          {"WAT_ON1", 20},
          {"GCSW1", 18.9},
          {"GIBIJU", 1.6},
          {"GIHUB", 60}});
    BinderScreen* s = open(QStringLiteral("GUNIT"));
    auto* load = s->findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(load, nullptr);
    load->click();
    EXPECT_DOUBLE_EQ(stored("GUNIT", kDoc, "BIJU1").to_number(), 2.60);
    EXPECT_DOUBLE_EQ(stored("GUNIT", kDoc, "HUBSU1").to_number(), 1.20);
    // 16.400 × (0.9982 / 9.980 = 0.1000) = 1.640; × 1.012 = 1.660
    EXPECT_DOUBLE_EQ(stored("GUNIT", kDoc, "GUNIT1").to_number(), 1.660);
    EXPECT_EQ(s->shown_text(QStringLiteral("단위판정")), QStringLiteral("적  합"));
    EXPECT_TRUE(msgs->shown.isEmpty());
    // A document number the density test lacks: its documents are listed and the one picked
    // is taken.
    QStringList listed;
    framework_services().browse = [&](const BrowseRequest& req) {
        listed = req.rows.value(0);
        return 0;
    };
    seed(QStringLiteral("GUNIT"), QStringLiteral("2024031502"), {{"AGG", "잔골재"}});
    delete s;
    s = open(QStringLiteral("GUNIT"));
    s->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    EXPECT_EQ(listed.value(0), kDoc);
    EXPECT_EQ(listed.value(3), QStringLiteral("2.60"));
    EXPECT_DOUBLE_EQ(stored("GUNIT", "2024031502", "BIJU2").to_number(), 2.61);
    EXPECT_TRUE(msgs->shown.isEmpty());
    // Gravel takes them from the coarse-aggregate test, which has no documents: said once,
    // nothing written.
    seed(QStringLiteral("GUNIT"), QStringLiteral("2024031503"), {{"AGG", "25mm 부순자갈"}});
    delete s;
    s = open(QStringLiteral("GUNIT"));
    s->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    EXPECT_EQ(msgs->shown.size(), 1);
    EXPECT_DOUBLE_EQ(stored("GUNIT", "2024031503", "BIJU1").to_number(), 0);
}

TEST_F(PhysicalTest, RemarksOfTheCrushedSandTestAreStored)
{
    seed(QStringLiteral("BUSUNIP"), kDoc, {});
    BinderScreen* s = open(QStringLiteral("BUSUNIP"));
    type(s->box(QStringLiteral("실적비고")), QStringLiteral("입형 양호"));
    EXPECT_EQ(stored("BUSUNIP", kDoc, "BIGO3").to_text().trimmed(), QStringLiteral("입형 양호"));
}

// --- every layout printed from its screen ---

struct PrintCase {
    const char* screen;
    Fields values;
};

const std::vector<PrintCase>& print_cases()
{
    static const std::vector<PrintCase> cases = {
        {"AGG40",
         {{"AGG", "25mm 부순자갈"},
          {"GCSW1", 500.0},
          {"GSWT1", 492.6},
          {"DSWT1", 607.7},
          {"CWT1", 300.0},
          {"WON1", 20},
          {"GCSW2", 500.0},
          {"GSWT2", 493.0},
          {"DSWT2", 608.0},
          {"CWT2", 300.0},
          {"WON2", 21},
          {"GIBIJU", 2.5},
          {"HUBIJU", 0.02},
          {"GIHUB", 3.0},
          {"HUHUB", 0.1}}},
        {"SAND",
         {{"AGG", "잔골재"},
          {"GSWT1", 492.6},
          {"DSWT1", 500.0},
          {"GCSW1", 650.0},
          {"CWT1", 958.3},
          {"WON1", 20},
          {"GSWT2", 493.0},
          {"DSWT2", 500.0},
          {"GCSW2", 650.0},
          {"CWT2", 958.5},
          {"WON2", 20},
          {"GIBIJU", 2.5},
          {"HUBIJU", 0.02},
          {"GIHUB", 3.0},
          {"HUHUB", 0.05}}},
        {"ANJUNG",
         {{"AGG", "25mm 부순자갈"},
          {"A7", 1000.0},
          {"A8", 1500.0},
          {"A9", 1250.0},
          {"A10", 750.0},
          {"A11", 500.0},
          {"C7", 1000.0},
          {"D7", 968.0},
          {"C8", 1500.0},
          {"D8", 1461.0},
          {"C9", 750.0},
          {"D9", 722.0},
          {"C10", 500.0},
          {"D10", 478.0},
          {"C11", 300.0},
          {"D11", 285.0},
          {"HAPBU", 12.0},
          {"SIYAK", "황산나트륨"},
          {"SI", 50},
          {"BU1", 1},
          {"GU1", 2},
          {"SIRO", 1000.0},
          {"NARO", 25.0}}},
        {"ANJUNG2",
         {{"AGG", "잔골재"}, {"A7", 20.0},   {"A8", 30.0},   {"A9", 100.0},   {"A10", 20.0},
          {"A11", 160.0},    {"A12", 100.0}, {"A13", 70.0},  {"C9", 100.0},   {"D9", 95.0},
          {"C10", 100.0},    {"D10", 50.0},  {"C11", 100.0}, {"D11", 92.0},   {"C12", 100.0},
          {"D12", 90.0},     {"C13", 100.0}, {"D13", 94.0},  {"HAPBU", 10.0}, {"SIYAK", "황산나트륨"}}},
        {"GULPYO",
         {{"AGG", "25mm 부순자갈"}, {"GSWT1", 500.0}, {"GCSW1", 495.0}, {"GSWT2", 510.0}, {"GCSW2", 495.0}}},
        {"GUNIT",
         {{"AGG", "25mm 부순자갈"},
          {"CWT1", 2.5},
          {"CWWT1", 12.48},
          {"WAT_ON1", 20},
          {"GCSW1", 18.9},
          {"HUBSU1", 1.2},
          {"BIJU1", 2.6},
          {"CWT2", 2.5},
          {"CWWT2", 12.49},
          {"WAT_ON2", 21},
          {"GCSW2", 18.95},
          {"HUBSU2", 1.3},
          {"BIJU2", 2.61},
          {"GIBIJU", 1.6},
          {"GIHUB", 60}}},
        {"IPTEST",
         {{"AGG", "25mm 부순자갈"},
          {"CWT1", 2.5},
          {"CWWT1", 12.48},
          {"WAT_ON1", 20},
          {"GCSW1", 18.9},
          {"BIJU1", 2.56},
          {"GIHUB", 55}}},
        {"BUSUNIP",
         {{"AGG", "부순모래"},
          {"CWT1", 2.5},
          {"CWWT1", 12.48},
          {"W_ON1", 20},
          {"GCSW1", 18.9},
          {"AA2", 2.56},
          {"BIGO3", "입형 양호"}}},
        // Fractions 4 and 5 drawn by the class fill, fraction 3 weighed.
        {"LOS",
         {{"AGG", "25mm 부순자갈"},
          {"DUNG", "A"},
          {"WEA3", 1250},
          {"WEA4", 1250},
          {"WEA5", 1250},
          {"WEA6", 1250},
          {"W_O3", 10},
          {"W_O4", 10},
          {"W_O5", 25},
          {"W_O6", 25},
          {"GSWT03", 1251.0},
          {"GSWT04", 1241.95},
          {"GSWT05", 1270.1},
          {"GSWT06", 1248.0},
          {"GS_FILL", "000110000"},
          {"GCSW1", 3900.0},
          {"GIBIJU", 40}}},
        {"YUNSUK",
         {{"AGG", "25mm 부순자갈"},
          {"N25", 50},
          {"N19", 350},
          {"N10", 300},
          {"N4", 300},
          {"W25", 4},
          {"W19", 7},
          {"W10", 3},
          {"W4", 6},
          {"GIJUN", 5}}},
        {"JNO4",
         {{"AGG", "잔골재"},
          {"GSWT1", 500},
          {"GCSW1", 21.3},
          {"GSWT2", 500},
          {"GCSW2", 19.7},
          {"GSWT3", 1000},
          {"GCSW3", 12},
          {"GSWT4", 1000},
          {"GCSW4", 15},
          {"GUGUK", "20"}}},
        {"JUMTO",
         {{"AGG", "25mm 부순자갈"},
          {"GSWT1", 500},
          {"GCSW1", 495.5},
          {"GSWT2", 500},
          {"GCSW2", 495.0},
          {"JBI", 0.25},
          {"BIGO", "건조 후"}}},
        {"NO200",
         {{"AGG", "잔골재"},
          {"GSWT1", 500},
          {"GCSW1", 488.9},
          {"GSWT2", 500},
          {"GCSW2", 489.3},
          {"JAN1", 1.0},
          {"JAN2", 1.0},
          {"GIBIJU", 3.0},
          {"BIGO1", "세척"}}},
        {"YUHAE",
         {{"AGG", "잔골재"},
          {"GSWT1", 500},
          {"GCSW1", 495.25},
          {"GIHUB", 1.0},
          {"GSWT2", 500},
          {"GCSW2", 488.9},
          {"NHUB", 3.0},
          {"YUGI", 2}}},
        {"YUM",
         {{"AGG", "잔골재"},
          {"WTEST1", 500},
          {"CTEST1", 500},
          {"DTEST1", 50},
          {"ATEST1", 3.0},
          {"BTEST1", 0.2},
          {"WTEST2", 500},
          {"CTEST2", 500},
          {"DTEST2", 50},
          {"ATEST2", 3.2},
          {"BTEST2", 0.2},
          {"KIJUN", 0.04},
          {"ION1", 0.01},
          {"ION2", 0.012},
          {"TI1", "09:30"},
          {"CM1", "김시험"},
          {"GIGI", "CL-200"}}},
        {"GULGAE",
         {{"MSX", "1"},
          {"SNO", "3"},
          {"A1", 1000},
          {"A5", 800.4},
          {"A7", 300},
          {"A10", 170},
          {"A12", 1.5},
          {"A19", 2272},
          {"G1", 1},
          {"G2", 40},
          {"G3", 30},
          {"G4", 50},
          {"M1", 1.0},
          {"M3", 1.2},
          {"SI_WAY", "용적법"}}},
        {"PYO",
         {{"AGG", "잔골재"},
          {"GS1", 2.6},
          {"AX1", 700},
          {"BX1", 500},
          {"CX1", 1000},
          {"AX2", 700},
          {"BX2", 500},
          {"CX2", 998},
          {"TIME1", "08:00"},
          {"TIME2", "08:10"},
          {"EX1", -0.5},
          {"EX2", 0.3},
          {"DX1", "09:00"}}},
    };
    return cases;
}

class PhysicalPrint : public BinderTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PhysicalPrint, PageTextMatchesItsGoldenFile)
{
    const PrintCase& c = GetParam();
    const QString name = QString::fromLatin1(c.screen);
    seed(name, kDoc, c.values);
    BinderScreen* s = open(name);
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, kDoc, QStringLiteral("physical-") + name);
    if (text.isEmpty()) GTEST_SKIP() << "no pdftotext";
    const QString golden = QStringLiteral(KV_SOURCE_DIR "/tests/screens/aggregate/golden/%1.txt").arg(name);
    if (qEnvironmentVariableIsSet("KV_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).absolutePath());
        QFile f(golden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QFile f(golden);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(f.readAll())) << "page text of " << c.screen;
}

INSTANTIATE_TEST_SUITE_P(Layouts, PhysicalPrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& i) { return std::string(i.param.screen); });

}  // namespace

}  // namespace kv::test
