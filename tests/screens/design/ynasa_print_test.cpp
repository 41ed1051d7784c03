// The four-batch report: its page dialog, the page set-ups and the ten pages, printed on a
// fresh installation from a host standing in for the document's screen.
#include "screens/design/ynasa_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "pdf_text.h"
#include "report/render.h"
#include "screens/print/lab_fixture.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/design/prt_ynasa.h"
#include "shell/print/gul.h"
#include "shell/print/print_settings_panel.h"

namespace kv::test {
namespace {

namespace y = design::ynasa;

class YnasaHost : public QWidget, public YnasaScreen {
public:
    const YnasaReport& ynasa_report() const override { return report; }
    YnasaReport report;
};

const QString kDoc = QStringLiteral("2026030201");

// The narrative of a 25-24-150 design with a standard deviation of 3.0 (Fcr 28.02, W/C 44.9).
y::Input narrative_input()
{
    y::Input in;
    y::Engine& e = in.e;
    e.G = "25", e.Fck = 24, e.type_slump = 150, e.ssdate = QDate(2026, 3, 2), e.S_MAN = "김설계";
    e.hjs = 1.10, e.aaod = 1.0, e.bgado = 27.4, e.bunja = 21, e.bunmo = 22, e.wcp = 50.3;
    e.v_vv = 4.5, e.vvv = 4.5, e.aadq = {1.0, 0, 0, 0}, e.ccbij = 3.15, e.hhsy1 = 20;
    e.ggjong = {25, 0, 0}, e.ggbiju = {2.65, 0, 0}, e.gbiju = 2.65;
    e.ssbiju = 2.60, e.ssbiju1 = 2.58, e.ssbiju2 = 2.62, e.ss1pro = 60, e.ss2pro = 40, e.ssfm = 2.90;
    e.psa = 44.0, e.pwa = 170.0, e.ppfm = 2.80, e.mmfm = 0.5, e.safm = 0.5, e.ppsl = 80, e.sssj = 0.1;
    e.sasl = 0.7, e.ppwc = 55.0, e.mmul = 1.0, e.sawc = -0.9, e.sss = 1.2, e.jjan = 1.5, e.aair = 3.0;
    e.aair1 = 1.0, e.prsa = 44.3, e.wasl = 14.3, e.prwa = 184;
    in.Ts = 150, in.Ta = 4.5, in.s = 3.0, in.TNO = "보통", in.AJEJO = "AE감수제";
    in.wc_before_cap = 44.9, in.wc_after_cap = 44.9;
    const double sa[] = {44.3, 44.6, 45.1, 45.1}, wa[] = {184, 180, 178, 178}, sl[] = {130, 140, 155, 150},
                 ar[] = {4.0, 4.2, 4.4, 4.5};
    for (int k = 0; k < 4; ++k) {
        y::Trial& t = in.trial[size_t(k)];
        t.WC = 44.9, t.SA = sa[k], t.WA = wa[k], t.SL = sl[k], t.AR = ar[k], t.MI = 30;
        t.dWs = 1.0, t.dWa = 2.7, t.dSa = 0.5, t.dSw = 0.0, t.dWsa = 0.5;
        if (k < 3) t.SA_next = sa[k + 1], t.WA_next = wa[k + 1];
        t.BI = "양호";
    }
    in.trial[0].BI = "불량", in.trial[0].generated = true;
    for (int i = 0; i < 3; ++i) {
        y::SpecimenBatch& s = in.specimen[size_t(i)];
        s.WC = 39.9 + 5 * i, s.SA = 44.1 + i, s.WA = 178, s.SL = 150, s.AR = 4.5, s.MI = 30;
    }
    in.CHWC = 45.0, in.PYOSA = 45.1, in.MOWA = 178, in.MOCE = 396, in.MOSTR = 28.0;
    in.reg.a = {2.51, 2.23, 2.00}, in.reg.M = {38.2, 33.1, 28.9};
    in.reg.aa = 16.3330, in.reg.sa = 6.74, in.reg.aM = 226.64, in.reg.sM = 100.2;
    in.reg.A = -7.0510, in.reg.B = 18.0850, in.reg.c = 1.938;
    return in;
}

class YnasaPrintTest : public LabTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LabTest::SetUp());
        Shell& s = *shell;
        Cursor& doc = s.areas.use(design_area::DOCUMENT, s.kdbf, kFourBatchTable);
        doc.set_buffering(Buffering::Table);
        for (const QString& no : {QStringLiteral("2026030101"), kDoc}) {
            doc.append_blank();
            doc.set(QStringLiteral("DOCUNO"), no);
            doc.set(QStringLiteral("TDATE"), QDate(2026, 3, 2));
            doc.set(QStringLiteral("TYPE"), QStringLiteral("25-24-150"));
            doc.set(QStringLiteral("TSL"), 46.0);
        }
        doc.set(QStringLiteral("GEN_B1"), QStringLiteral("11"));  // batch 1's slump and air were drawn
        ASSERT_TRUE(doc.commit_all());
        s.g.ddocuno = Value(kDoc);
        s.g.finame = Value(QStringLiteral("YNASATEST"));
        gul();
        s.areas.select(design_area::DOCUMENT);
        host.report.set(kDoc, y::build(narrative_input()));
        s.g.form_name = &host;
    }
    void TearDown() override
    {
        shell->g.form_name = nullptr;
        LabTest::TearDown();
    }
    QList<ReportDocument> print_all()
    {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        YnasaPrintDialog* d = 인쇄_ynasa(&host);
        EXPECT_NE(d, nullptr);
        if (d) d->print_all(req);
        return c.docs;
    }
    YnasaHost host;
};

// Every page prints in order, once, for the current document; its page text is the golden's.
TEST_F(YnasaPrintTest, TheTenPagesPrintInOrderAsTheirGoldens)
{
    const QList<ReportDocument> docs = print_all();
    ASSERT_EQ(docs.size(), kYnasaPages);
    QStringList pages;
    for (int n = 1; n <= kYnasaPages; ++n) {
        EXPECT_TRUE(docs[n - 1].texts().contains(QStringLiteral("- %1 / 10 -").arg(n))) << n;
        pages << docs[n - 1].texts().join(QLatin1Char('\n'));
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Fcr =28.02N/㎟")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("모의 데이터")));  // batch 1's drawn slump and air
    EXPECT_TRUE(pages[8].contains(QStringLiteral(" W/C = 1 /  1.938 x 100 = 51.6")));
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("YNASATEST"));
    const QString out_dir = QStringLiteral(KV_BINARY_DIR "/golden-out");
    QDir().mkpath(out_dir);
    {
        PrintRequest req;
        req.pdf_path = out_dir + QStringLiteral("/YNASATEST.pdf");
        prt_ynasa(1, 0, &host.report, req);
    }
    expect_golden(pages.join(QLatin1Char('\f')),
                  QStringLiteral(KV_SOURCE_DIR "/tests/screens/design/golden/YNASATEST_print.txt"));
}

// A document whose recompute failed is not printed; another document's narrative never shows.
TEST_F(YnasaPrintTest, AFailedOrForeignRecomputePrintsNoNarrative)
{
    host.report.fail(kDoc, QStringLiteral("1번 설계기본데이타(S/A,물 입력)에 25-24-150 없음"));
    EXPECT_TRUE(print_all().isEmpty());
    bool told = false;
    for (const MessageRequest& m : msgs->shown)
        told = told || m.text.contains(QStringLiteral("설계기본데이타"));
    EXPECT_TRUE(told);

    host.report.set(QStringLiteral("2026030101"), y::build(narrative_input()));
    // The dialog prints nothing for a document the report is not of, and says so in a plain
    // message ...
    msgs->shown.clear();
    EXPECT_TRUE(print_all().isEmpty());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].kind, BoxKind::Info);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("배합 설계 결과가 없어")))
        << msgs->shown[0].text.toStdString();
    // ... and the pages themselves print none of another document's narrative.
    Collect c;
    PrintRequest req;
    req.sink = &c;
    prt_ynasa(1, 0, &host.report, req);
    const QList<ReportDocument> docs = c.docs;
    ASSERT_EQ(docs.size(), kYnasaPages);
    for (const ReportDocument& d : docs) {
        const QString t = d.texts().join('\n');
        EXPECT_FALSE(t.contains(QStringLiteral("배  합   명"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("시험배치")));
    }
}

// Each set-up prints the page it was opened for, whatever another set-up did to finame; the
// right click on "10페이지 인쇄" shows YNASATEST10.
TEST_F(YnasaPrintTest, ASetUpKeepsItsPageKey)
{
    YnasaPrintDialog* d = 인쇄_ynasa(&host);
    YnasaSetDialog* three = d->set_up(3);
    ASSERT_NE(three, nullptr);
    keep_screen(three, QStringLiteral("ynasa_print"), QStringLiteral("ynasa_set"));
    keep_screen(d, QStringLiteral("ynasa_print"), QStringLiteral("인쇄_ynasa"));
    EXPECT_LE(d->sizeHint().width(), 970);
    shell->g.finame = Value(ynasa_page_key(10));  // as a second set-up leaves it
    Collect c;
    PrintRequest req;
    req.sink = &c;
    three->print(2, req);
    ASSERT_EQ(c.docs.size(), 1);
    EXPECT_TRUE(c.docs[0].texts().contains(QStringLiteral("- 3 / 10 -")));
    EXPECT_EQ(ynasa_layout(10).section('/', -1), QStringLiteral("YNASATEST10.layout"));
}

// Leaving a margin box as it was shown writes nothing; a typed value is stored.
TEST_F(YnasaPrintTest, LeavingAnUnchangedMarginBoxWritesNothing)
{
    Cursor& row = print_row(ynasa_page_key(2));
    row.set(QStringLiteral("PRT_TYPE"), 0);
    row.set(QStringLiteral("T1_MARGIN"), 8000);
    row.set(QStringLiteral("T2_MARGIN"), 2000);
    YnasaSetDialog* s = 인쇄_ynasa(&host)->set_up(2);
    ASSERT_NE(s, nullptr);
    auto* dot = s->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->text(), QStringLiteral("0"));  // the dot box shows 0 under ink-jet
    Q_EMIT dot->editingFinished();
    ASSERT_TRUE(find_print_row(ynasa_page_key(2)));
    EXPECT_EQ(seo_area().get(QStringLiteral("T1_MARGIN")).to_number(), 8000);
    dot->setText(QStringLiteral("6000"));
    dot->setModified(true);
    Q_EMIT dot->editingFinished();
    ASSERT_TRUE(find_print_row(ynasa_page_key(2)));
    EXPECT_EQ(seo_area().get(QStringLiteral("T1_MARGIN")).to_number(), 6000);
}

// A printer-type click shifts the footer of the working copy only on a real change of type,
// never below 0; the shipped layout stays as it is and the row holds what is ticked.
TEST_F(YnasaPrintTest, APrinterTypeClickShiftsTheFooterOnlyOnARealChange)
{
    QFile shipped(ynasa_layout(5));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray before = shipped.readAll();
    shipped.close();
    Cursor& row = print_row(ynasa_page_key(5));
    row.set(QStringLiteral("PRT_TYPE"), 0);
    row.set(QStringLiteral("T1_MARGIN"), 8000);
    row.set(QStringLiteral("T2_MARGIN"), 2000);
    YnasaSetDialog* s = 인쇄_ynasa(&host)->set_up(5);
    ASSERT_NE(s, nullptr);
    PrintSettingsPanel* p = s->panel();
    EXPECT_EQ(p->footer_text(), QStringLiteral("12000"));
    const std::pair<bool, const char*> steps[] = {
        {true, "18000"}, {true, "18000"}, {false, "12000"}, {false, "12000"}};
    for (const auto& [dot, footer] : steps) {
        dot ? p->click_dot() : p->click_ink();
        EXPECT_EQ(p->footer_text(), QString::fromLatin1(footer));
        ASSERT_TRUE(find_print_row(ynasa_page_key(5)));
        EXPECT_EQ(seo_area().get(QStringLiteral("PRT_TYPE")).to_number(), dot ? 1 : 0);
        EXPECT_EQ(p->dot_checked(), dot);
    }
    ASSERT_TRUE(find_print_row(ynasa_page_key(5)));
    seo_area().set(QStringLiteral("T2_MARGIN"), 30000);
    p->click_dot();
    EXPECT_EQ(p->footer_text(), QStringLiteral("0"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), before);
}

// The default positions: the page dialog keeps pages 1–6, a set-up its own page, as whole
// layouts under PRINT\FRX, and restores them from there.
TEST_F(YnasaPrintTest, DefaultPositionsAreSavedAndRestored)
{
    const QString frx = ynasa_saved_folder();
    YnasaPrintDialog* d = 인쇄_ynasa(&host);
    msgs->push(Answer::No);
    d->save_defaults();
    EXPECT_TRUE(Layout::find(frx, ynasa_page_key(1)).isEmpty());
    msgs->push(Answer::Yes);
    d->save_defaults();
    for (int n = 1; n <= kYnasaPages; ++n)
        EXPECT_EQ(!Layout::find(frx, ynasa_page_key(n)).isEmpty(), n <= 6) << n;
    YnasaSetDialog* eight = d->set_up(8);
    ASSERT_NE(eight, nullptr);
    msgs->push(Answer::Yes);
    eight->save_default();
    EXPECT_FALSE(Layout::find(frx, ynasa_page_key(8)).isEmpty());

    QFile shipped(ynasa_layout(8));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray before = shipped.readAll();
    shipped.close();
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly | QIODevice::Append));
    shipped.write("# moved\n");
    shipped.close();
    msgs->push(Answer::Yes);
    eight->restore_default();
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), before);
}

// ynasaset, which nothing opens: its page from the key's last one or two characters, printed
// alone.
TEST_F(YnasaPrintTest, TheReducedSetUpPrintsThePageOfItsKey)
{
    EXPECT_EQ(ynasa_reduced_page(QStringLiteral("YNASA7")), 7);
    EXPECT_EQ(ynasa_reduced_page(QStringLiteral("YNASA10")), 10);
    shell->g.finame = Value(QStringLiteral("YNASA10"));
    auto* r = new YnasaReducedSetDialog([this] { return host.report; }, &host);
    EXPECT_EQ(r->page(), 10);
    Collect c;
    PrintRequest req;
    req.sink = &c;
    r->print(1, req);
    ASSERT_EQ(c.docs.size(), 1);
    EXPECT_TRUE(c.docs[0].texts().contains(QStringLiteral("- 10 / 10 -")));
    EXPECT_TRUE(find_print_row(QStringLiteral("YNASA10")));
}

}  // namespace
}  // namespace kv::test
