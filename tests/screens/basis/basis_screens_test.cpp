// The mix-basis documents as the lab works them, on a fresh installation: what each
// recompute shows and stores, what closing stores, the documents that cannot be worked
// out, and the bulk print of a mix number.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

#include "basis_fixture.h"
#include "framework/input_box.h"
#include "screens/basis/conmix.h"
#include "screens/basis/mwonga.h"
#include "screens/basis/sttest.h"
#include "shell/main_window.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/gul.h"

namespace kv::test {
namespace {

const QString kDoc = QStringLiteral("2024031501");
const QString kDoc2 = QStringLiteral("2024031502");

Fields trial_batch()
{
    return {{"CBIJ", 3.15}, {"SBIJ", 2.60}, {"GBIJ", 2.65}, {"HON", 0.6}, {"SPYO", 3.0},
            {"GPYO", 1.0},  {"SU0", 1000},  {"MI0", 30},    {"WC0", 50},  {"SA0", 42},
            {"WA0", 180},   {"LSA", 42},    {"LWA", 180},   {"TSL", 15},  {"CJEJO", "한빛시멘트(주)"}};
}

void go_to(BasisForm* s, int recno)
{
    s->doc().go_to(recno);
    s->row_changed();
}

TEST_F(BasisTest, OptimumTrialRecomputesOnEveryEntryButTheDateAndTexts)
{
    seed(QStringLiteral("SATEST"), kDoc, trial_batch());
    BasisForm* s = open(QStringLiteral("SATEST"));
    ASSERT_NE(s, nullptr);
    // 180 / 50 × 100 = 360; the corrected water 146 and the batch cement 10.8 (30 L).
    EXPECT_EQ(s->shown_text(QStringLiteral("CCE")), QStringLiteral("360"));
    EXPECT_EQ(s->report_value(QStringLiteral("WA1")), QStringLiteral("146"));
    EXPECT_EQ(s->report_value(QStringLiteral("CE2")), QStringLiteral("10.8"));
    // The printed form also reads them as the array GE: batch 1, column 3 is the cement.
    const std::optional<Value> ge = shell->names.resolver()(QStringLiteral("GE"), {1, 3});
    ASSERT_TRUE(ge.has_value());
    EXPECT_EQ(ge->to_number(), 360);
    // Batches 2 and 3 were never mixed: the form leaves them blank, not 0.0.
    EXPECT_EQ(s->report_value(QStringLiteral("P_WC0")), QStringLiteral("50.0"));
    for (const char* blank : {"P_SU01", "P_WC01", "P_SL02", "P_TE02"})
        EXPECT_TRUE(s->report_value(QString::fromLatin1(blank)).isEmpty()) << blank;

    look(s, QStringLiteral("SATEST"));
    type(s, QStringLiteral("WA0"), QStringLiteral("190"));
    EXPECT_EQ(s->report_value(QStringLiteral("CCE")), QStringLiteral("380"));
    EXPECT_EQ(stored(QStringLiteral("SATEST"), kDoc, QStringLiteral("WA0")).to_number(), 190);
    EXPECT_EQ(stored(QStringLiteral("SATEST"), kDoc, QStringLiteral("USE_CHK")).to_number(), 1);

    // The date and the four texts only record what was typed.
    s->doc().set(QStringLiteral("WA0"), 200.0);
    type(s, QStringLiteral("TDATE"), QStringLiteral("2024.03.16"));
    type(s, QStringLiteral("SJEJO"), QStringLiteral("남한강"));
    EXPECT_EQ(s->report_value(QStringLiteral("CCE")), QStringLiteral("380"));
    type(s, QStringLiteral("HON"), QStringLiteral("0.6"));
    EXPECT_EQ(s->report_value(QStringLiteral("CCE")), QStringLiteral("400"));
}

// Closing runs the common unload: what was typed and waits for a recompute or 저장 is
// stored, and the document is no longer marked in use.
TEST_F(BasisTest, EveryScreenClosesThroughTheCommonUnload)
{
    struct Case {
        const char* screen;
        const char* field;  // a box that only records its value
        const char* text;
    };
    const Case cases[] = {{"SATEST", "CJEJO", "성신양회"},
                          {"STTEST", nullptr, nullptr},
                          {"STIP", nullptr, nullptr},
                          {"MWONGA", "JMAN", "김작성"},
                          {"CONMIX", nullptr, nullptr}};
    seed_mix_design();
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.screen);
        const bool mix = name == QLatin1String("MWONGA") || name == QLatin1String("CONMIX");
        seed(name, kDoc,
             name == QLatin1String("SATEST") ? trial_batch()
             : mix                           ? Fields{{"MSX", "3"}, {"SNO", 1}}
                                             : Fields{});
        BasisForm* s = open(name);
        ASSERT_NE(s, nullptr) << c.screen;
        EXPECT_EQ(stored(name, kDoc, QStringLiteral("USE_CHK")).to_number(), 1) << c.screen;
        if (c.field) type(s, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        s->close();
        delete s;
        EXPECT_EQ(stored(name, kDoc, QStringLiteral("USE_CHK")).to_number(), 0) << c.screen;
        if (c.field) {
            EXPECT_EQ(stored(name, kDoc, QString::fromLatin1(c.field)).to_text(), QString::fromUtf8(c.text))
                << c.screen;
        }
    }
}

TEST_F(BasisTest, WcBasisTakesItsTrialAndWithoutItStoresNothing)
{
    seed(QStringLiteral("SATEST"), kDoc, trial_batch());
    const Fields steps = {{"SU", 1000},  {"MMI", 30},    {"WC1", 40},   {"WC2", 50},    {"WC3", 60},
                          {"WWCSA", 1},  {"GWC", 50},    {"GSA1", 1},   {"GWA1", 1.5},  {"GSA2", 1},
                          {"GWA2", 1.5}, {"CBIJ", 3.15}, {"SBIJ", 2.6}, {"GBIJ", 2.65}, {"HON", 0.6},
                          {"SPY", 3},    {"GPY", 1}};
    seed(QStringLiteral("STTEST"), kDoc, steps);
    Fields orphan = steps;
    orphan << qMakePair(QStringLiteral("SA"), Value(40.0)) << qMakePair(QStringLiteral("WA"), Value(175.0));
    seed(QStringLiteral("STTEST"), kDoc2, orphan);
    BasisForm* s = open(QStringLiteral("STTEST"));
    ASSERT_NE(s, nullptr);

    // The newest document has no trial of its number: it says so, shows no step and keeps
    // the base values it had.
    EXPECT_EQ(s->note(), sttest_missing_trial(kDoc2));
    EXPECT_TRUE(s->shown_text(QStringLiteral("SA1")).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("STTEST"), kDoc2, QStringLiteral("SA")).to_number(), 40);
    EXPECT_EQ(stored(QStringLiteral("STTEST"), kDoc2, QStringLiteral("WA")).to_number(), 175);
    // Its typed steps still print; the steps never typed print blank.
    EXPECT_EQ(s->report_value(QStringLiteral("P_WC3")), QStringLiteral("60.0"));
    EXPECT_TRUE(s->report_value(QStringLiteral("P_WC4")).isEmpty());

    go_to(s, 1);
    EXPECT_EQ(stored(QStringLiteral("STTEST"), kDoc, QStringLiteral("SA")).to_number(), 42);
    EXPECT_EQ(stored(QStringLiteral("STTEST"), kDoc, QStringLiteral("PSL")).to_number(), 15);
    EXPECT_EQ(s->shown_text(QStringLiteral("SA1")), QStringLiteral("40.0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("WA1")), QStringLiteral("183"));
    EXPECT_EQ(s->shown_text(QStringLiteral("CCJEJO")), QStringLiteral("한빛시멘트(주)"));
    look(s, QStringLiteral("STTEST"));
    // The base values are the trial's: their boxes take no typing.
    for (const char* f : {"SA", "WA", "PSL"}) {
        ASSERT_NE(s->entry_box(QString::fromLatin1(f)), nullptr) << f;
        EXPECT_TRUE(s->entry_box(QString::fromLatin1(f))->isReadOnly()) << f;
    }
}

TEST_F(BasisTest, WcFormulaFitsTheStepsAndTellsAMissingBasis)
{
    seed(QStringLiteral("STTEST"), kDoc, {{"GGM", 25}, {"SFM", 2.85}, {"SBIJ", 2.6}});
    seed(QStringLiteral("STIP"), kDoc,
         {{"WC1", 40}, {"WC2", 50}, {"WC3", 60}, {"CEK", 40}, {"S811", 40}, {"S821", 32}, {"S831", 26}});
    BasisForm* s = open(QStringLiteral("STIP"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_EQ(s->shown_text(QStringLiteral("B")), QStringLiteral("16.7"));
    EXPECT_EQ(s->shown_text(QStringLiteral("R")), QStringLiteral("0.999"));
    EXPECT_EQ(s->shown_text(QStringLiteral("A")), QStringLiteral("0.418"));
    EXPECT_EQ(s->shown_text(QStringLiteral("BJ")), QStringLiteral("0.044"));
    EXPECT_EQ(s->report_value(QStringLiteral("SSBIJ")), QStringLiteral("2.60"));
    // The form prints the readings made and leaves the rest blank: a step never mixed, a
    // specimen never broken.
    EXPECT_EQ(s->report_value(QStringLiteral("P_WC1")), QStringLiteral("40.0"));
    EXPECT_EQ(s->report_value(QStringLiteral("P_S811")), QStringLiteral("40.0"));
    for (const char* blank : {"P_S812", "P_S711", "P_WC4", "P_SL4", "P_ON6"})
        EXPECT_TRUE(s->report_value(QString::fromLatin1(blank)).isEmpty()) << blank;
    look(s, QStringLiteral("STIP"));

    // A W/C typed is taken when its box is clicked: a step without its 28-day reading then
    // leaves the fit open.
    type(s, QStringLiteral("WC4"), QStringLiteral("70"));
    EXPECT_EQ(s->shown_text(QStringLiteral("B")), QStringLiteral("16.7"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(s->entry_box(QStringLiteral("WC4")), &press);
    EXPECT_TRUE(s->shown_text(QStringLiteral("B")).isEmpty());
    EXPECT_TRUE(s->note().contains(QStringLiteral("4단계"))) << s->note().toStdString();

    // A formula whose W/C basis is missing is told on every recompute.
    seed(QStringLiteral("STIP"), kDoc2, {{"WC1", 40}, {"WC2", 50}, {"S811", 40}, {"S821", 32}});
    msgs->shown.clear();
    go_to(s, 2);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("WC근거에 같은서류번호없음"));
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("확인하세요"));
    EXPECT_TRUE(s->report_value(QStringLiteral("GGGM")).isEmpty());
}

TEST_F(BasisTest, MixCostOfItsRowAndNoCostWhereTheRowIsMissing)
{
    seed_mix_design();
    const Fields prices = {{"MSX", "3"},   {"UG1", 1500},  {"UG2", 1550}, {"UG4", 1600}, {"G1G", 15000},
                           {"G2G", 14000}, {"S1G", 12000}, {"C1G", 95},   {"AG", 1800}};
    Fields row = prices;
    row << qMakePair(QStringLiteral("SNO"), Value(1));
    seed(QStringLiteral("MWONGA"), kDoc, row);
    Fields missing = prices;
    missing << qMakePair(QStringLiteral("SNO"), Value(9));
    seed(QStringLiteral("MWONGA"), kDoc2, missing);
    auto* s = dynamic_cast<MwongaScreen*>(open(QStringLiteral("MWONGA")));
    ASSERT_NE(s, nullptr);

    // Code 9 is not a specification of number 3: said, and no cost at all, not 0.
    EXPECT_TRUE(s->note().contains(QStringLiteral("3번 배합에 규격번호 9"))) << s->note().toStdString();
    EXPECT_TRUE(s->shown_text(QStringLiteral("T_WONGA")).isEmpty());
    for (int i = 1; i <= 15; ++i) {
        EXPECT_TRUE(stored(QStringLiteral("MWONGA"), kDoc2, QStringLiteral("SAN%1").arg(i))
                        .to_text()
                        .trimmed()
                        .isEmpty());
        EXPECT_TRUE(s->shown_text(QStringLiteral("S%1").arg(i)).isEmpty());
    }

    // G1 600 × 15000 / 1500, G2 400 × 14000 / 1550, S1 720 × 12000 / 1600 (UG4), C1 320 × 95,
    // AD1 2.35 × 1800: 6000 + 3613 + 5400 + 30400 + 4230.
    go_to(s, 1);
    EXPECT_EQ(s->shown_text(QStringLiteral("T_WONGA")), QStringLiteral("49,643"));
    EXPECT_EQ(stored(QStringLiteral("MWONGA"), kDoc, QStringLiteral("SAN4")).to_text().trimmed(),
              QStringLiteral("5400"));
    EXPECT_EQ(stored(QStringLiteral("MWONGA"), kDoc, QStringLiteral("S10")).to_text().trimmed(),
              QStringLiteral("2.35"));
    EXPECT_TRUE(s->note().isEmpty()) << s->note().toStdString();
    look(s, QStringLiteral("MWONGA"));

    // A further row of the document carries the prices and unit masses.
    s->연속입력();
    Cursor& c = s->doc();
    EXPECT_EQ(c.get(QStringLiteral("DOCUNO")).to_text().trimmed(), kDoc);
    EXPECT_EQ(c.get(QStringLiteral("G1G")).to_number(), 15000);
    EXPECT_EQ(c.get(QStringLiteral("UG4")).to_number(), 1600);
}

// A material in the mix without a price, an aggregate without its unit mass: the total says
// beside it, on the screen and on the sheet, which ones it leaves out.
TEST_F(BasisTest, MixCostTotalNamesWhatItLeavesOut)
{
    seed_mix_design();
    // G1 has no unit mass, G2 no price: 720 × 12000 / 1600 + 320 × 95 + 2.35 × 1800.
    seed(QStringLiteral("MWONGA"), kDoc,
         {{"MSX", "3"},
          {"SNO", 1},
          {"UG2", 1550},
          {"UG4", 1600},
          {"G1G", 15000},
          {"S1G", 12000},
          {"C1G", 95},
          {"AG", 1800}});
    auto* s = dynamic_cast<MwongaScreen*>(open(QStringLiteral("MWONGA")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shown_text(QStringLiteral("T_WONGA")), QStringLiteral("40,030"));
    EXPECT_EQ(s->shown_text(QStringLiteral("T_LEFT")), QStringLiteral("빠짐: G1,G2"));
    look(s, QStringLiteral("MWONGA-left-out"));
    const QString page = print_text(s, kDoc, {}, QStringLiteral("MWONGA-left-out"));
    EXPECT_TRUE(page.contains(QStringLiteral("40,030"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("빠짐: G1,G2"))) << page.toStdString();
}

class ConmixTest : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        seed_mix_design();
        // Codes 1 (computes), 2 (no range of 60 MPa), 3 (size "X") and 9 (not held).
        for (int code : {1, 2, 3, 9})
            seed(QStringLiteral("CONMIX"), QStringLiteral("202403150%1").arg(code),
                 {{"MSX", "3"}, {"SNO", code}});
        before = design_tables_as_stored();
        s = dynamic_cast<ConmixScreen*>(open(QStringLiteral("CONMIX")));
        ASSERT_NE(s, nullptr);
    }
    QStringList before;
    ConmixScreen* s = nullptr;
};

TEST_F(ConmixTest, SheetOfItsRowWithoutWritingTheMix)
{
    go_to(s, 1);
    EXPECT_TRUE(s->prints_document());
    EXPECT_EQ(s->report_value(QStringLiteral("P_TYPE")), QStringLiteral("25-  24-150"));
    EXPECT_TRUE(s->shown_text(QStringLiteral("C1"))
                    .startsWith(QStringLiteral("배합강도 Fcr=Fck x 할증계수+온도보정24.0")));
    // Five admixtures in use, five columns.
    const QStringList heads = {s->shown_text("P_AT1"), s->shown_text("P_AT2"), s->shown_text("P_AT3"),
                               s->shown_text("P_AT4"), s->shown_text("P_AT5"), s->shown_text("P_AT6")};
    EXPECT_EQ(heads, (QStringList{"AD1", "AD2", "AD4", "AD7", "AD9", ""}));
    EXPECT_EQ(stored(QStringLiteral("CONMIX"), kDoc, QStringLiteral("TYPE")).to_text(),
              QStringLiteral("25-  24-150"));
    look(s, QStringLiteral("CONMIX"));

    // Browsing and printing leave the specified mix and every design table as stored, and
    // nothing of them waiting to be stored.
    go_to(s, 4);
    go_to(s, 1);
    print_text(s, kDoc);
    EXPECT_EQ(design_tables_as_stored(), before);
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) EXPECT_FALSE(area(a).has_changes()) << a;
    // The engine's message of the view is its own log's.
    QFile log(QDir(shell->program_folder()).filePath(QStringLiteral("TDBF/CON_GAESAN.TXT")));
    ASSERT_TRUE(log.exists());
}

// The mix row: every box shown under its caption, the first four admixture columns always
// (headed "AD" until an admixture in use takes one), one more for each further admixture in
// use, none without a head. The civil formula's sheet shows no cement strength; the S/A block
// shows the air correction with the decimals it is added with.
TEST_F(ConmixTest, EveryBoxOfTheMixRowHasItsCaption)
{
    auto columns = [&] {
        QStringList heads;
        for (int a = 1; a <= 10; ++a) {
            auto* head = s->findChild<QLabel*>(QStringLiteral("P_AT%1").arg(a));
            auto* amount = s->findChild<QLabel*>(QStringLiteral("P_AD%1").arg(a));
            EXPECT_TRUE(head && amount) << a;
            if (!head || !amount) continue;
            EXPECT_EQ(head->isVisibleTo(s), amount->isVisibleTo(s)) << a;
            if (head->isVisibleTo(s)) heads << head->text();
        }
        return heads;
    };
    go_to(s, 1);
    EXPECT_EQ(columns(), (QStringList{"AD1", "AD2", "AD4", "AD7", "AD9"}));
    EXPECT_TRUE(s->shown_text(QStringLiteral("KKGD1")).isEmpty());
    EXPECT_EQ(s->shown_text(QStringLiteral("SAAR")), QStringLiteral("-2.25"));
    const QString page = print_text(s, kDoc, {}, QStringLiteral("CONMIX-captions"));
    EXPECT_EQ(line_of(page, QStringLiteral("시멘트강도 (MPa)")).toStdString(),
              "설계강도 (MPa) 24 설계공기량 (%) 4.5 시멘트강도 (MPa) 시멘트밀도 3.15");
    EXPECT_TRUE(line_of(page, QStringLiteral("- 0.50 x")).endsWith(QStringLiteral("-2.25 %")));
    // A sheet that cannot be built: four columns headed "AD", nothing in them.
    go_to(s, 4);
    EXPECT_EQ(columns(), (QStringList{"AD", "AD", "AD", "AD"}));
    EXPECT_TRUE(s->shown_text(QStringLiteral("P_AD1")).isEmpty());
}

TEST_F(ConmixTest, AGravelLeftOutLosesItsLine)
{
    go_to(s, 1);
    ASSERT_FALSE(s->report_value(QStringLiteral("KKK10")).isEmpty());
    // The design gives G2 no share any more: its line goes with it.
    Cursor& shares = area(mix_area::TESLW2);
    shares.clear_filter();
    shares.go_top();
    shares.set(QStringLiteral("AA"), 100);
    shares.set(QStringLiteral("BB"), 0);
    ASSERT_TRUE(shares.commit_all());
    go_to(s, 1);
    EXPECT_EQ(s->report_value(QStringLiteral("D3")).trimmed(), QStringLiteral("0"));
    EXPECT_TRUE(s->report_value(QStringLiteral("KKK10")).isEmpty());
    EXPECT_FALSE(s->report_value(QStringLiteral("KKK9")).isEmpty());
}

TEST_F(ConmixTest, ASheetThatCannotBeBuiltIsClearedToldAndNotPrinted)
{
    struct Case {
        int recno;
        const char* told;
    };
    for (const Case& c :
         {Case{2, "데이타 없음"}, Case{3, "골재종류가 정상이 아닙니다!!"}, Case{4, "규격번호 9"}}) {
        go_to(s, 1);
        ASSERT_FALSE(s->shown_text(QStringLiteral("C1")).isEmpty());
        msgs->shown.clear();
        go_to(s, c.recno);
        ASSERT_FALSE(msgs->shown.isEmpty()) << c.recno;
        EXPECT_TRUE(msgs->shown.last().text.contains(QString::fromUtf8(c.told)))
            << msgs->shown.last().text.toStdString();
        // Never the previous specification's lines.
        for (const char* v : {"C1", "C5", "CTW", "D2", "P_AD1"})
            EXPECT_TRUE(s->shown_text(QString::fromLatin1(v)).isEmpty()) << c.recno << " " << v;
        for (const char* v : {"KK", "KKK", "KKK9", "KKK13", "CTW"})
            EXPECT_TRUE(s->report_value(QString::fromLatin1(v)).isEmpty()) << c.recno << " " << v;
        EXPECT_FALSE(s->prints_document());
    }
    // The range prints only the document whose sheet stands.
    const QStringList pages = pdf_pages([&] {
        print_text(s, kDoc, QStringLiteral("2024031509"));
        return QDir(tmp.path()).filePath(QStringLiteral("CONMIX.pdf"));
    }());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("24-150")));
    EXPECT_EQ(design_tables_as_stored(), before);
}

TEST_F(ConmixTest, BulkPrintBuildsEachSheetForItsOwnRow)
{
    const QString master = layout_path(QStringLiteral("CONMIX"));
    QFile m(master);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    const QByteArray shipped = m.readAll();
    m.close();
    // The kind's print settings: an ink-jet printer without a top margin.
    ASSERT_TRUE(find_print_row(QStringLiteral("CONMIX")));
    seo_area().set(QStringLiteral("PRT_TYPE"), 0);
    seo_area().set(QStringLiteral("T2_MARGIN"), 0);
    ASSERT_TRUE(seo_area().commit_all());

    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("bulk.pdf"));
    PrintRequest req;
    req.pdf_path = pdf;
    s->bulk_number()->setText(QStringLiteral("3"));
    s->bulk_check()->setChecked(true);
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    s->leave_bulk_number(req);
    ASSERT_GE(msgs->shown.size(), 2);
    const MessageRequest& q = msgs->shown[0];
    EXPECT_EQ(q.text, bulk_print_question(QStringLiteral("3")));
    EXPECT_EQ(q.title, QStringLiteral("삭제"));
    EXPECT_TRUE(q.yes_no && q.cancel);
    EXPECT_EQ(q.default_answer, Answer::No);
    EXPECT_FALSE(s->bulk_check()->isChecked());
    // Codes 1 and 4 compute, 2 and 3 do not and are named.
    EXPECT_TRUE(msgs->shown[1].text.contains(QStringLiteral("2: ")));
    EXPECT_TRUE(msgs->shown[1].text.contains(QStringLiteral("3: ")));
    const QStringList pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("24-150")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("24.0 x1.10")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("21-120")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("21.0 x1.10")));
    keep_pdf(pdf, QStringLiteral("basis-look"), QStringLiteral("CONMIX-bulk"));
    EXPECT_EQ(design_tables_as_stored(), before);
    // The screen shows its own document again.
    EXPECT_EQ(s->report_value(QStringLiteral("P_SNO")), QStringLiteral("9"));

    // A kind without print settings gets a dot printer with a top margin of 8000: the
    // working copy moves up by it, the shipped layout stays as it is.
    ASSERT_TRUE(find_print_row(QStringLiteral("CONMIX")));
    seo_area().delete_row();
    ASSERT_TRUE(seo_area().commit_all());
    s->bulk_check()->setChecked(true);
    msgs->push(Answer::Yes);
    s->leave_bulk_number(req);
    ASSERT_TRUE(find_print_row(QStringLiteral("CONMIX")));
    EXPECT_EQ(seo_area().get(QStringLiteral("T1_MARGIN")).to_number(), 8000);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), shipped);
    const Layout copy = Layout::load(Layout::find(print_folder(), QStringLiteral("PRT_FILE")));
    const Layout original = Layout::load(master);
    ASSERT_EQ(copy.count(), original.count());
    for (int i = 0; i < copy.count(); ++i)
        if (original.records()[i].objtype == objtype::Text) {
            EXPECT_EQ(copy.records()[i].vpos, original.records()[i].vpos - 8000);
            break;
        }

    // No or Cancel: nothing printed, the box cleared.
    for (Answer a : {Answer::No, Answer::Cancel}) {
        QFile::remove(pdf);
        s->bulk_check()->setChecked(true);
        msgs->push(a);
        s->leave_bulk_number(req);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_FALSE(s->bulk_check()->isChecked());
    }

    // A mix number without rows prints nothing and writes none of its rows.
    QFile::remove(pdf);
    s->bulk_number()->setText(QStringLiteral("7"));
    s->bulk_check()->setChecked(true);
    msgs->push(Answer::Yes);
    s->leave_bulk_number(req);
    EXPECT_TRUE(!QFile::exists(pdf) || pdf_pages(pdf).isEmpty());
    EXPECT_EQ(design_tables_as_stored(), before);
}

TEST_F(BasisTest, MenuOpensEveryMixBasisScreen)
{
    MainWindow window(*shell);
    window.finish_startup();
    for (const char* name : {"SATEST", "STTEST", "STIP", "MWONGA", "CONMIX"}) {
        QAction* a = window.action_of(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QStringList open;
        for (QWidget* w : shell->open_screens())
            if (auto* f = dynamic_cast<BasisForm*>(w)) open << f->screen_name();
        EXPECT_TRUE(open.contains(QString::fromLatin1(name))) << name;
        for (QWidget* w : shell->open_screens())
            if (w) w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace kv::test
