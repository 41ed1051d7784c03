#include "calc/design/ynarrative.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Num;
namespace y = design::ynasa;

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

// A 25-24-150 design under the civil formula with a standard deviation of 3.0: F1 28.02,
// F2 27.49, so Fcr 28.02; the recompute's W/C from it is 44.9 (no durability cap). The
// engine's own W/C (from F0 27.4) is 50.3; the document's target slump is 180.
y::Input fixture()
{
    y::Input in;
    y::Engine& e = in.e;
    e.G = "25", e.Fck = 24, e.type_slump = 150;
    e.ssdate = QDate(2026, 3, 2), e.S_MAN = "김설계";
    e.hjs = 1.10, e.aaod = 1.0, e.bgado = 27.4, e.building = false, e.bunja = 21, e.bunmo = 22, e.wcp = 50.3;
    e.v_vv = 4.5, e.vvv = 4.5, e.aadq = {1.0, 0, 0, 0};
    e.ccbij = 3.15, e.ccbij2 = 0, e.ccbij3 = 0, e.hhsy1 = 20, e.hhsy2 = 0;
    e.ggjong = {25, 0, 0}, e.ggbiju = {2.65, 0, 0}, e.gbiju = 2.65;
    e.ssbiju = 2.60, e.ssbiju1 = 2.58, e.ssbiju2 = 2.62, e.ss1pro = 60, e.ss2pro = 40, e.ssfm = 2.90;
    e.psa = 44.0, e.pwa = 170.0;
    e.ppfm = 2.80, e.mmfm = 0.5, e.safm = 0.5, e.sso = 0, e.ppsl = 80, e.sssj = 0.1, e.sasl = 0.7;
    e.ppwc = 55.0, e.mmul = 1.0, e.sawc = -0.9;
    e.sss = 1.2, e.jjan = 1.5, e.aair = 3.0, e.aair1 = 1.0;
    in.Ts = 180, in.Ta = 4.5, in.s = 3.0, in.NWC = 0, in.TNO = " 보통 ", in.AJEJO = "AE감수제";
    in.wc_before_cap = 44.9, in.wc_after_cap = 44.9;
    for (int k = 0; k < 4; ++k) {
        y::Trial& t = in.trial[size_t(k)];
        t.WC = 44.9, t.SA = 44.0, t.WA = 180, t.SL = 150, t.AR = 4.2, t.MI = 30;
        t.dSa = 0.3, t.dSw = 0.0;
    }
    in.trial[0].BI = "불량";
    in.trial[1].dSw = 0.5;
    in.trial[3].WA = 175, in.trial[3].MI = 100;
    for (int i = 0; i < 3; ++i) {
        y::SpecimenBatch& s = in.specimen[size_t(i)];
        s.WC = 39.9 + 5 * i, s.SA = 44.0, s.WA = 175, s.SL = 150, s.AR = 4.5, s.MI = 30;
    }
    in.specimen[1].WC = 50.0;  // 30 L at 175 kg and W/C 50.0: Wb 5.25, Cb 10.5
    in.CHWC = 45.0, in.PYOSA = 44.0, in.MOWA = 175.0, in.MOCE = 389;
    in.MOSTR = 28.0;
    in.reg.a = {2.5, 2.2, 1.9}, in.reg.M = {35.0, 30.0, 25.0};
    in.reg.c = 2.105;
    return in;
}

TEST(FourBatchNarrative, LinesByteForByte)
{
    const y::Output o = y::build(fixture());
    const QMap<QString, QString>& t = o.texts;
    const std::pair<QString, QString> lines[] = {
        {"TITLE", "  콘크리트 배합 설계서"},
        {"APR", "AE감수제( 시멘트질량 x 1.00 % )"},
        // The mix name and slump of the specification the design was made for (150), not the
        // target slump of the corrections (180), nor a 0 where none was typed.
        {"PRT101",
         sp(7) + "배  합   명: 25-24.0-150" + sp(4) + "설계일자:2026.03.02  , 설계자:김설계,종류:보통"},
        {"PRT107", sp(8) + "2)   슬        럼        프    :        150 mm "},
        {"PRT103", sp(8) + "1) 배합강도 Fcr=Fck1.34s :  24+1.34x 3.00=28.02N/㎟ "},
        {"PRT104", sp(20) + "Fcr=(Fck-3.50)+2.33s : ( 24-3.50)+2.33 x 3.00=27.49N/㎟ "},
        {"PRT105", sp(20) + "배합강도 결정   위 값중 큰 값 적용: Fcr =28.02N/㎟ "},
        // The W/C beside Fcr is the one computed from it, not the engine's 50.3 from F0.
        {"PRT122", sp(11) + "  ▶ W/C = 22.00 / (  28.0 + 21.0 ) x 100 = 44.9%" + sp(9)},
        {"PRT114", sp(8) + "4)   25 mm  골 재   밀  도    :        2.65"},
        {"PRT115", sp(4)},
        // binder 2's density was never given: blank, never 0.00, beside the share it is used at
        {"PRT112", sp(8) + "2)   시   멘   트 (2)  밀  도    :        " + sp(4) + ",  C2사용량:20.0%"},
        // The corrections beside the figures they were computed from: ssfm, the type's slump,
        // the engine's W/C and base S/a.
        {"PRT202", sp(6) + "굵은골재 최대치수  :  25㎜ 일때  S/a  =  44.0 %"},
        {"PRT203", sp(5) + "1)  모래 조립율에 대한 보정  :  ( 2.90 - 2.80 ) / 0.1 x 0.5 =  0.50 %"},
        {"PRT204", sp(5) + "2)  SLUMP에 대한 보정        :  (150 +   0 -  80 )/10 x 0.10 =  0.70 %"},
        {"PRT205", sp(5) + "3)  W/C에 대한 보정            :  ( 50.3 -  55.0 ) / 5 x  1.0 = -0.90 %"},
        // Batch 1: cement from the W/C its first line prints.
        {"PRT3031", sp(7) + "W/C  =   44.9%  ,  S/a  =  44.0%  ,  W  =  180Kg"},
        // The masses of the 30 L batch are its kilograms, not per m³.
        {"PRT3061", sp(8) + "② 시     멘      트  질         량   :  5.40 / 0.449 = 12.0     Kg "},
        {"PRT3091", sp(8) + "⑤ 골     재     의   절 대 용 적   :  30 - 5.40 - 3.81 - 1.35 = 19.44   ℓ     "},
        {"PRT3151", sp(7) + "* 결과 = 슬럼프  :  150  ,  공기량  :  4.2  ,  워커빌리티  : 불량"},
        // The S/a sentence gives the recorded word as its reason, and none where nothing was
        // recorded (batch 2), whatever the figure.
        {"PRT3161", sp(7) + "위 시험 결과와 워커빌리티에 따라 단위수량 및 S/a  보정 함"},
        {"PRT3162", sp(7) + "위 시험 결과에 따라 단위수량 및 S/a  보정 함"},
        {"PRT3241", sp(9) + "② S/a 변동 보정  :  워커빌리티가 불량하므로 S/a보정를 보정하지 않음"},
        {"PRT3242", sp(9) + "② S/a 변동 보정  :  S/a보정를  0.5%조정 함"},
        // A 100 L batch prints whole and computes from 100.
        {"PRT3044", sp(7) + "콘크리트 100ℓ를 만들기 위한 재료량"},
        {"PRT3094",
         sp(8) + "⑤ 골     재     의   절 대 용 적   :  100 - 17.5 - 12.4 - 4.50 = 65.60   ℓ     "},
        // No word recorded for batch 4: its readings as measured, no verdict on them.
        {"PRT3154", sp(7) + "* 결과 = 슬럼프  : 150  ,  공기량  :  4.2  ,  워커빌리티  : "},
        {"PRT3164", sp(7) + "위 시험 결과 슬럼프 150 mm, 공기량 4.2 %"},
        {"PRT3174", sp(7) + "단위수량및 공기량에 따른 S/a 보정 하지 않음"},
        {"PRT4011", sp(5) + "※ 위 시험결과의 배합을 기준으로 W/C값을 +/- 5%씩 증감하여,공시체를 제작하여"},
        {"PRT4082", sp(8) + "② 시     멘      트  질         량   :  5.25 / 0.500 = 10.5     Kg"},
        // The binder lines show the stored binder C1 was split from.
        {"PRT503", sp(7) + "W/C =  45.0% , S/a=44.0% , W=175.0Kg/㎥"},
        {"PRT504", sp(7) + "C  1          질         량  =  389.0 - 78.0 -   0 =  311 Kg"},
        {"PRT514", sp(7) + "모래1의 중량=299.76x0.60x2.58=    464 Kg"},
        {"PRT5141", sp(7) + "모래2의 중량=299.76x0.40x2.62=    314 Kg"},
    };
    for (const auto& [key, want] : lines) EXPECT_EQ(t.value(key), want) << key.toStdString();
}

// A density never given prints blank, never 0.00, and where a figure depends on it a note
// says what was taken: binder 2 (20 %, 78 kg) takes no volume; a sand without its own density
// prints none on page 1 and is weighed at the combined one on page 5.
TEST(FourBatchNarrative, ADensityNeverGivenPrintsBlankWithANote)
{
    y::Input in = fixture();
    in.e.ssbiju1 = 0;
    const y::Output o = y::build(in);
    EXPECT_EQ(o.texts.value("PRT1161"),
              sp(8) + "7)   잔   골   재 (1)  밀  도    : " + sp(4) + " , S1사용량:60.0%");
    EXPECT_EQ(o.texts.value("PRT508"), sp(7) + "C  2          절 대 용 적  =   78.0 /      = 0.00 ℓ");
    EXPECT_TRUE(o.notes.contains(QStringLiteral("C2의 밀도가 없어 절대용적을 0으로 계산합니다")))
        << o.notes.join('\n').toStdString();
    for (const QString& text : o.texts)
        EXPECT_FALSE(text.contains(QStringLiteral("0.00,"))) << text.toStdString();
}

// Batch 4 prints the water batch 3's corrections reached; the specimen batches start from the
// target water, and where that is another figure their sentence says so.
TEST(FourBatchNarrative, TheSpecimenSentenceNamesTheTargetWaterBatchFourDidNotReach)
{
    y::Input in = fixture();
    in.PYOWA = 175;
    EXPECT_EQ(y::build(in).texts.value("PRT4011"),
              sp(5) + "※ 위 시험결과의 배합을 기준으로 W/C값을 +/- 5%씩 증감하여,공시체를 제작하여");
    in.trial[3].WA = 151, in.PYOWA = 176;
    const QMap<QString, QString> t = y::build(in).texts;
    EXPECT_EQ(t.value("PRT3034"), sp(7) + "W/C  =   44.9%  ,  S/a  =  44.0%  ,  W  =  151Kg");
    EXPECT_EQ(t.value("PRT4011"),
              sp(5) +
                  "※ 위 시험결과의 배합에 목표 단위수량 176Kg을 적용하여 W/C값을 +/- 5%씩 "
                  "증감하여,공시체를 제작하여");
}

// Only the combined sand density known: page 5 weighs both sands at it, and prints it.
TEST(FourBatchNarrative, ASandWithoutItsDensityIsWeighedAtTheCombinedOne)
{
    y::Input in = fixture();
    in.e.ssbiju1 = 0, in.e.ssbiju2 = 0;
    const y::Output o = y::build(in);
    // 299.76 × 2.60 × 0.60 = 467.6 → 468, × 0.40 = 311.8 → 312
    EXPECT_EQ(o.texts.value("PRT514"), sp(7) + "모래1의 중량=299.76x0.60x2.60=    468 Kg");
    EXPECT_EQ(o.texts.value("PRT5141"), sp(7) + "모래2의 중량=299.76x0.40x2.60=    312 Kg");
}

TEST(FourBatchNarrative, OneSandPrintsOneLineAndTheSecondIsBlank)
{
    y::Input in = fixture();
    in.e.ss1pro = 100;
    const y::Output o = y::build(in);
    EXPECT_TRUE(o.texts.value("PRT514").startsWith(sp(7) + "모래의 중량="));
    EXPECT_EQ(o.texts.value("PRT5141"), sp(7));
}

// The three W/C sections: which lines are filled for which case.
TEST(FourBatchNarrative, WcSectionCases)
{
    struct Case {
        double s;
        bool building;
        double NWC;
        QStringList filled;
    };
    const Case cases[] = {
        {0, true, 0, {"PRT120", "PRT121", "PRT122", "PRT123"}},
        {0, false, 45, {"PRT120", "PRT121", "PRT122", "PRT123", "PRT124", "PRT125", "PRT126"}},
        {3, true, 0, {"PRT120", "PRT121", "PRT122"}},
    };
    for (const Case& c : cases) {
        y::Input in = fixture();
        in.s = c.s, in.e.building = c.building, in.NWC = c.NWC;
        in.wc_before_cap = 50.0, in.wc_after_cap = c.NWC != 0 ? 45.0 : 50.0;
        const y::Output o = y::build(in);
        for (int n = 120; n <= 130; ++n) {
            const QString key = QStringLiteral("PRT%1").arg(n);
            EXPECT_EQ(!o.texts.value(key).isEmpty(), c.filled.contains(key))
                << key.toStdString() << " s=" << c.s;
        }
        if (c.NWC != 0) {
            EXPECT_EQ(o.texts.value("PRT124"), sp(7) + "▶ W/C = 22.0 / (  27.4 + 21.0 ) =  50.0%");
            EXPECT_EQ(o.texts.value("PRT125"), sp(7) + "▶ 내구성에 소요되는 물-시멘트비(W/C) = 45.0 %");
            EXPECT_EQ(o.texts.value("PRT126"), sp(7) + "▶ 최종 결정  W/C비 =  45.0 % 로 결정한다");
        }
    }
}

// With a standard deviation the premium factor is Fmax / Fck; a 휨 strength (Fck 0) leaves it
// blank and says why.
TEST(FourBatchNarrative, PremiumFactorOfFmaxAndOfAZeroFck)
{
    y::Output o = y::build(fixture());
    ASSERT_TRUE(o.HJS.ok());
    EXPECT_NEAR(o.HJS.value(), 28.02 / 24, 1e-12);
    EXPECT_DOUBLE_EQ(o.Fmax.value(), 28.02);
    EXPECT_EQ(o.texts.value("HJS"), "1.168");
    y::Input in = fixture();
    in.e.Fck = 0;
    in.e.ccbij2 = 2.90;  // binder 2's density given: its note is not this one
    o = y::build(in);
    EXPECT_FALSE(o.HJS.ok());
    EXPECT_EQ(o.texts.value("HJS"), sp(5));
    EXPECT_FALSE(o.texts.value("HJS_NOTE").isEmpty());
    EXPECT_EQ(o.notes.size(), 1);
}

// The last line of the regression states 100 / c; an adjusted W/C typed beside it is not put
// in its place.
TEST(FourBatchNarrative, RegressionStatesItsOwnWcAndTheCorrectedFormula)
{
    const y::Output o = y::build(fixture());
    const QStringList nn = o.texts.value("NN").split(QChar(13));
    ASSERT_EQ(nn.size(), 10);
    EXPECT_EQ(nn[9], " W/C = 1 /  2.105 x 100 = 47.5");
    EXPECT_NEAR(o.final_wc.value(), 100 / 2.105, 1e-12);
    const QString k = o.texts.value("기준설명");
    EXPECT_TRUE(k.contains("F= A + BxC/W 에서"));
    EXPECT_TRUE(k.contains(" 2) B=( 3[aM] - [a][M] )"));
    EXPECT_FALSE(k.contains("BxW/C"));
    EXPECT_EQ(k.count(QChar(13)), 12);
}

// A workability word prints only as recorded; a drawn slump and air carry the mark.
TEST(FourBatchNarrative, WorkabilityAsRecordedAndGeneratedMarks)
{
    y::Input in = fixture();
    in.trial[3].BI = "양호";
    in.trial[1].generated = true;
    in.specimen[2].generated = true;
    const y::Output o = y::build(in);
    EXPECT_TRUE(o.texts.value("PRT3154").endsWith("워커빌리티  : 양호"));
    EXPECT_EQ(o.texts.value("PRT3174"),
              sp(7) + "워커빌리티가 양호하므로 단위수량및 공기량에 따른 S/a 보정 하지 않음");
    // A specimen batch has no workability of its own recorded: batch 4's word is not its.
    EXPECT_EQ(o.texts.value("PRT4183"), sp(4) + "슬  럼  프  : 150 ,   공  기  량  :  4.5");
    EXPECT_EQ(o.texts.value("GEN_T_BATCH2"), "모의 데이터");
    EXPECT_EQ(o.texts.value("GEN_T_BATCH1"), "");
    EXPECT_EQ(o.texts.value("GEN_T_GUSL3"), "모의 데이터");
    // A 120 mm slump against the target of 150 is stated as measured, never as good.
    in.trial[3].SL = 120;
    EXPECT_EQ(y::build(in).texts.value("PRT3164"), sp(7) + "위 시험 결과 슬럼프 120 mm, 공기량 4.2 %");
}

// Each printed chain computes from the figures it prints: batch 3 of 30 L at water 151, W/C
// 59.5 and S/a 46.2 has Wb 4.53, Cb 7.61, Vc 2.42, Va 1.35, Vagg 21.70 and a sand volume of
// 21.70 × 0.462 = 10.0254, printed 10.03, so line ⑦ gives 21.70 − 10.03 = 11.67, the gravel
// line ⑨ weighs (not 21.70 − 10.025 = 11.68); and its result is the water the chain gave,
// 151 + 2.7 − 1.2 − 1.8 = 150.7 → 151, not batch 4's target 176.
TEST(FourBatchNarrative, ChainsComputeFromTheFiguresTheyPrint)
{
    y::Input in = fixture();
    y::Trial& t3 = in.trial[2];
    t3.WC = 59.5, t3.WA = 151, t3.SA = 46.2, t3.MI = 30;
    t3.dWs = 2.7, t3.dWa = -1.2, t3.dWsa = -1.8, t3.SA_next = 45.0, t3.WA_next = 151;
    in.trial[3].WA = 176, in.trial[3].SA = 45.0;
    const QMap<QString, QString> t = y::build(in).texts;
    EXPECT_EQ(t.value("PRT3093"),
              sp(8) + "⑤ 골     재     의   절 대 용 적   :  30 - 4.53 - 2.42 - 1.35 = 21.70   ℓ     ");
    EXPECT_EQ(t.value("PRT3113"), sp(8) + "⑦ 굵 은 골 재 의   절 대 용 적   :  21.70 - 10.03 = 11.67   ℓ  ");
    EXPECT_TRUE(t.value("PRT3133").contains(":  11.67 x 2.65 = ")) << t.value("PRT3133").toStdString();
    EXPECT_EQ(t.value("PRT3263"), sp(9) + "①  S  /  a    :  45.0 % ");
    EXPECT_EQ(t.value("PRT3273"), sp(9) + "② 단위수량  :  151 Kg ");

    // A drawn air of 4.86 is printed as the corrections took it: −(4.86 − 4.5) × 3.0 × 175/100
    // = −1.89 → −1.9, where a printed 4.9 would give −2.1.
    y::Trial& t2 = in.trial[1];
    t2.AR = 4.86, t2.WA = 175, t2.dWa = -1.9, t2.dSa = -0.4;
    const QMap<QString, QString> u = y::build(in).texts;
    EXPECT_EQ(u.value("PRT3202"),
              sp(9) + "② 공기량에  의한 W 보정   :  -(4.86-( 4.5))/1 x 3.0x 175.0/100= -1.9 Kg");
    EXPECT_TRUE(u.value("PRT3232").startsWith(sp(9) + "① 공 기 량  보정  : -(4.86-( 4.5))/1 x"))
        << u.value("PRT3232").toStdString();
}

// A batch W/C of 0 leaves the cement blank with a note, never a division by zero.
TEST(FourBatchNarrative, ZeroBatchWcLeavesItsCementBlank)
{
    y::Input in = fixture();
    in.trial[2].WC = 0.0;
    in.e.ccbij2 = 2.90;  // binder 2's density given: its note is not this one
    const y::Output o = y::build(in);
    EXPECT_EQ(o.texts.value("PRT3063"),
              sp(8) + "② 시     멘      트  질         량   :  5.40 / 0.000 = " + sp(4) + "     Kg ");
    EXPECT_EQ(o.notes.size(), 1);
}

}  // namespace
}  // namespace kv
