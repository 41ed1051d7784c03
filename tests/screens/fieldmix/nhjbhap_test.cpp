// The field-mix calculation screen on a fresh installation: a known mix corrected to the
// field mix of a 2.5 m³ batch with its weighing limits, the panels on the current row, the
// day's surface water taken from the log, and the admixture rows shown on request.
#include "screens/fieldmix/nhjbhap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "framework/action_bar.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "pdf_text.h"
#include "printed_texts.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/figure_look.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

class Nhjbhap : public ScreenTest<NhjbhapScreen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        framework_services().browse = [this](const BrowseRequest& r) {
            browsed.append(r);
            return r.rows.isEmpty() ? -1 : 0;
        };
        register_screens();
        start_shell();
        seed_field_mix_design();
    }
    // A batch row written as another PC would have committed it.
    void add_row(const Fields& values)
    {
        shell->kdbf->ensure(nhjbhap_table());
        Cursor c(shell->kdbf, QStringLiteral("NHJBHAP"), QStringLiteral("seed"));
        c.append_blank();
        set(c, field_mix_inputs());
        set(c, {{"DOCUNO", "2024031501"},
                {"M3", 2.5},
                {"AR1", 1},
                {"AR5", 2},
                {"AR8", 1},
                {"AR13", 3},
                {"AR18", 2},
                {"TIME", "12:30"}});
        set(c, values);
    }
    NhjbhapScreen* open() { return open_registered(QStringLiteral("NHJBHAP")); }
    QString stored(const char* field, int recno = 1)
    {
        Cursor c(shell->kdbf, QStringLiteral("NHJBHAP"), QStringLiteral("check"));
        c.go_to(recno);
        return c.get(QString::fromLatin1(field)).to_text();
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        box->setModified(true);
        if (auto* b = dynamic_cast<ValueBox*>(box)) b->leave();
    }
    void grab(const QString& name) { keep_screen(screen, QStringLiteral("fmscr-look"), name); }

    QList<BrowseRequest> browsed;
};

TEST_F(Nhjbhap, RegisteredUnderItsMenuName)
{
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("NHJBHAP")));
    add_row({});
    auto* s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("현장배합2"));
    EXPECT_EQ(s->window_kind(), Window::Modeless);
    EXPECT_TRUE(s->maximized);
    EXPECT_EQ(shell->g.prt_jong, Value(2));
    EXPECT_EQ(shell->g.검사종류, Value(2));
    ASSERT_NE(shell->areas.area(fieldmix_area::PYO1), nullptr);
    EXPECT_EQ(shell->areas.selected(), 1);
}

// The worked mix (pairwise, recovered water 20 %, sludge 5 %) for 2.5 m³:
// S1 852 → 852 × 2.5 × 1.02 = 2172.6 → 2173 and × 0.98 = 2087.4 → 2087;
// G1 599 (598.9) at 1 %: 1512 and 1483; C1 320 at 1 %: 808 and 792; the dilution water of AD1
// (3.2 × 0.5 = 1.6, 2 kg) leaves W1 net 132.3, recovered 26.5, fresh 105.8 + solids 1.3 = 107,
// shown with the sludge share 107 × 1.05 = 112.35 → 112;
// AD1 3.20 × 1.5 = 4.80 at 3 %: 4.8 × 2.5 × 1.03 = 12.36 and 11.64.
TEST_F(Nhjbhap, ShowsTheSetValuesAndTheWeighingLimitsOfTheBatch)
{
    add_row({});
    auto* s = open();
    struct Expect {
        int slot;
        const char *si, *hj, *upper, *lower;
    } cases[] = {{1, " 600", " 599", "1512", "1483"},      {5, " 800", " 852", "2173", "2087"},
                 {8, "320", "320", "808", "792"},          {11, "  175", "  112", "  280", "  280"},
                 {12, "    0", "   27", "   68", "   68"}, {13, "3.20", "4.80", "12.4", "11.6"}};
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.slot);
        const int i = e.slot - 1;
        EXPECT_EQ(s->수량->text(QStringLiteral("시방%1").arg(i + 1)), QString::fromLatin1(e.si));
        EXPECT_EQ(s->수량->text(QStringLiteral("현장%1").arg(i + 1)), QString::fromLatin1(e.hj));
        EXPECT_EQ(s->한계->text(QStringLiteral("상한%1").arg(i + 1)), QString::fromLatin1(e.upper));
        EXPECT_EQ(s->한계->text(QStringLiteral("하한%1").arg(i + 1)), QString::fromLatin1(e.lower));
        EXPECT_EQ(stored(QStringLiteral("HJ%1").arg(e.slot).toLatin1().constData()).trimmed(),
                  QString::fromLatin1(e.hj).trimmed());
    }
    EXPECT_EQ(s->state()->method, CorrectionMethod::Pairwise);
    EXPECT_EQ(stored("WC").toDouble(), 50);
    EXPECT_EQ(stored("USE_CHK"), QStringLiteral("1"));
    // Print slots: AD1 and AD6 are in use.
    EXPECT_EQ(stored("AD_CHK1").trimmed(), QStringLiteral("1"));
    EXPECT_EQ(stored("P_HJ1").trimmed(), QStringLiteral("4.80"));
    EXPECT_EQ(stored("AD_CHK2").trimmed(), QStringLiteral("6"));
    EXPECT_EQ(stored("AD_CHK3").trimmed(), QString());
    // The panel's AD6 row repeats the screen's own AD6 column.
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("시방18"))->text(), s->수량->text(QStringLiteral("시방18")));
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("상한18"))->text(), s->한계->text(QStringLiteral("상한18")));
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("하한18"))->text(), QStringLiteral("1.96"));
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("상한19"))->text(), QStringLiteral("0.00"));
    EXPECT_EQ(s->report_value(QStringLiteral("SUJUNG_G1")), Value(593.0));
    grab(QStringLiteral("nhjbhap"));

    // A typed tolerance recomputes the limits.
    type(s->오차[4], QStringLiteral("3"));
    EXPECT_EQ(s->한계->text(QStringLiteral("상한5")), QStringLiteral("2194"));  // 852 × 2.5 × 1.03 = 2193.9
}

// The quantities and limits are painted by two controls, each figure as the box it stands
// for would show it, fitted with the screen; Tab goes from tolerance to tolerance.
TEST_F(Nhjbhap, TheQuantitiesAndLimitsAreDrawnAsTheirBoxes)
{
    add_row({});
    auto* s = open();
    s->show();
    const FigureLook look{Qt::AlignRight | Qt::AlignVCenter, false, false};
    // The quantities are the document's fields; the limits, texts the recompute sets.
    for (const auto& [grid, words, set] :
         {std::tuple{s->수량, QStringList{QStringLiteral("시방"), QStringLiteral("현장")}, false},
          std::tuple{s->한계, QStringList{QStringLiteral("상한"), QStringLiteral("하한")}, true}}) {
        QStringList names;
        for (const QString& word : words)
            for (int slot = 1; slot <= 18; ++slot) names << word + QString::number(slot);
        EXPECT_GT(expect_figures_drawn_as_boxes(s, grid, names, look, QSize(930, 640), set).shown, 10);
    }
    QWidget* next = s->오차[0]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, s->오차[1]);
}

TEST_F(Nhjbhap, MethodDoesNotDependOnTheScreenRecomputedBefore)
{
    add_row({});
    shell->g.특별양식 = 1;  // left so by a weighing screen
    auto* s = open();
    EXPECT_EQ(s->state()->method, CorrectionMethod::Pairwise);
    EXPECT_EQ(s->수량->text(QStringLiteral("현장1")), QStringLiteral(" 599"));
    EXPECT_EQ(shell->g.특별양식, 1.0);
}

TEST_F(Nhjbhap, WithoutCrossGradingTheStoredRatiosStay)
{
    add_row({{"BP", 1}, {"G3S1", 3}});
    auto* s = open();
    EXPECT_EQ(stored("G3S1").toDouble(), 3);
    EXPECT_EQ(s->수량->text(QStringLiteral("현장1")), QStringLiteral(" 606"));  // 600 × 1.01, no ratios
    type(s->입도계산, QStringLiteral("0"));
    EXPECT_EQ(stored("G3S1").toDouble(), 0);
    EXPECT_EQ(s->수량->text(QStringLiteral("현장1")), QStringLiteral(" 599"));
}

TEST_F(Nhjbhap, NoFieldMixGivesAMessageAndNoLimits)
{
    add_row({{"HON", 2}, {"PS1", 100}});
    auto* s = open();
    EXPECT_FALSE(s->state().has_value());
    EXPECT_FALSE(s->경고->text().isEmpty());
    EXPECT_TRUE(s->한계->text(QStringLiteral("상한5")).isEmpty());
    EXPECT_TRUE(stored("HJ5").trimmed().isEmpty());
    // Back to a moisture that has a field mix: the row is computed again.
    type(s->입도율1->box(QStringLiteral("S1표면수")), QStringLiteral("4"));
    EXPECT_TRUE(s->state().has_value());
    EXPECT_TRUE(s->경고->text().isEmpty());
    EXPECT_FALSE(stored("HJ5").trimmed().isEmpty());
}

TEST_F(Nhjbhap, PanelsShowTheCurrentRow)
{
    add_row({});
    add_row({{"DOCUNO", "2024031502"}, {"PG1", 2.5}, {"G1S2", 0}, {"AR19", 4}});
    auto* s = open();
    EXPECT_EQ(s->입도율1->box(QStringLiteral("G1표면수"))->text(), QStringLiteral("2.50"));
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("오차19"))->text(), QStringLiteral("4.0"));
    s->list->choose(0);
    EXPECT_EQ(s->입도율1->box(QStringLiteral("G1표면수"))->text(), QStringLiteral("1.00"));
    EXPECT_EQ(s->입도율1->box(QStringLiteral("s1g1"))->text(), QStringLiteral("6.0"));  // G1S1
    EXPECT_EQ(s->입도율1->box(QStringLiteral("G1S1"))->text(), QStringLiteral("7.0"));  // S1G1
    EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("오차19"))->text(), QString());            // never worked out

    // Typing under G3 in row S2속 edits G3S2 only, and the recompute follows.
    type(s->입도율1->box(QStringLiteral("s2g3")), QStringLiteral("4.5"));
    EXPECT_EQ(stored("G3S2").toDouble(), 0);  // G3 is absent in the mix: the correction clears it
    type(s->입도율1->box(QStringLiteral("G1S1")), QStringLiteral("8"));
    EXPECT_EQ(stored("S1G1").toDouble(), 8);
    EXPECT_EQ(stored("G1S1").toDouble(), 6);
    EXPECT_NE(s->수량->text(QStringLiteral("현장5")), QStringLiteral(" 852"));
}

TEST_F(Nhjbhap, TakesTheDaysSurfaceWaterFromTheLog)
{
    add_row({});
    add_row({{"DOCUNO", "2024031601"}, {"TIME", "0930"}});
    shell->kdbf->ensure(pyo1_table());
    {
        Cursor log(shell->kdbf, QStringLiteral("PYO1"), QStringLiteral("seed"));
        log.append_blank();
        set(log,
            {{"DOCUNO", "2024031501"}, {"P1", 3.0}, {"P2", 5.0}, {"GP1", 0.5}, {"GP2", 0.8}, {"JP2", 2.0}});
    }
    auto* s = open();
    // The newest row's number has no log row: the log is offered to choose from (morning).
    s->Check2->click();
    ASSERT_EQ(browsed.size(), 1);
    EXPECT_EQ(browsed[0].title, QStringLiteral(" >  표면수 및 입도 관리 일보  < "));
    EXPECT_EQ(browsed[0].headers[5], QStringLiteral(" S1표면수 "));
    EXPECT_EQ(browsed[0].rows[0][5], QStringLiteral("3.0"));
    EXPECT_EQ(stored("PS1", 2).toDouble(), 3.0);
    EXPECT_FALSE(s->Check2->isChecked());

    s->list->choose(0);
    s->Check2->click();  // 12:30: the afternoon columns of its own log row
    EXPECT_EQ(browsed.size(), 1);
    EXPECT_FALSE(s->Check2->isChecked());
    EXPECT_EQ(stored("PS1").toDouble(), 5.0);
    EXPECT_EQ(stored("PG1").toDouble(), 0.8);
    EXPECT_EQ(s->입도율1->box(QStringLiteral("S1표면수"))->text(), QStringLiteral("5.00"));
    // G1S1 takes the sand's retained total 2.0; G2's takes it too (the split divides later).
    EXPECT_EQ(s->입도율1->box(QStringLiteral("s1g2"))->text(), QStringLiteral("2.0"));
    grab(QStringLiteral("nhjbhap-loaded"));
}

TEST_F(Nhjbhap, AdmixtureRowsAndContinuedRows)
{
    add_row({});
    auto* s = open();
    EXPECT_TRUE(s->ad_block->isHidden());
    s->show();
    s->혼화제단추->click();
    EXPECT_TRUE(s->ad_block->isVisible());
    EXPECT_TRUE(s->수량->figure_hidden(QStringLiteral("시방15")));
    EXPECT_TRUE(s->구분[17]->isHidden());
    EXPECT_FALSE(s->오차[17]->isHidden());
    EXPECT_FALSE(s->수량->figure_hidden(QStringLiteral("시방14")));
    grab(QStringLiteral("nhjbhap-admixtures"));
    s->혼화제단추->click();
    EXPECT_TRUE(s->ad_block->isHidden());
    EXPECT_FALSE(s->수량->figure_hidden(QStringLiteral("시방15")));

    s->연속입력단추->click();
    EXPECT_EQ(stored("DOCUNO", 2).trimmed(), QStringLiteral("2024031501"));
    EXPECT_EQ(s->list->row_count(), 2);
}

// The admixture panel is built the first time it is shown or reached. Built either way on a
// screen fitted to a smaller workspace, it shows the row and what the recompute at open gave
// its display boxes, looks the same, and its boxes follow the matrix in the tab order, before
// the action bar, where the panel built with the screen had them.
TEST_F(Nhjbhap, AdmixturePanelBuiltWhenShownIsTheOneBuiltAtOpen)
{
    add_row({{"AR19", 4}, {"AR22", 1.5}});
    struct Look {
        QStringList texts;
        QList<QRect> places;
        QImage picture;
    };
    auto look = [&](bool reached_before_shown) {
        Look l;
        auto* s = dynamic_cast<NhjbhapScreen*>(ScreenRegistry::find(QStringLiteral("NHJBHAP"))(nullptr));
        screen = s;
        EXPECT_FALSE(s->Nhj_ad1.built());
        if (reached_before_shown) {
            EXPECT_EQ(s->Nhj_ad1->box(QStringLiteral("오차19"))->text(), QStringLiteral("4.0"));
        }
        s->resize(960, 640);
        s->show();
        QApplication::processEvents();
        s->혼화제단추->click();
        QApplication::processEvents();
        EXPECT_TRUE(s->Nhj_ad1.built());
        for (int slot = 18; slot <= 22; ++slot)
            for (QLineEdit* b : s->Nhj_ad1->row_boxes(slot)) {
                l.texts << b->objectName() + '=' + b->text();
                l.places << b->geometry();
            }
        for (QLabel* c : s->ad_block->findChildren<QLabel*>()) {
            l.texts << c->text();
            l.places << c->geometry();
        }
        l.places << s->Nhj_ad1.get()->geometry() << s->ad_block->geometry();
        l.picture = s->ad_block->grab().toImage();

        // The panel's boxes come right after the matrix's last box and before the bar.
        QList<QWidget*> chain;
        for (QWidget* w = s->nextInFocusChain(); w != s; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) chain << w;
        const qsizetype last_matrix = chain.indexOf(s->오차[17]);  // its last box that takes typing
        const QList<QLineEdit*> first_row = s->Nhj_ad1->row_boxes(18);
        EXPECT_GE(last_matrix, 0);
        EXPECT_EQ(chain.value(last_matrix + 1), first_row.value(0));
        qsizetype last_panel = -1, first_bar = -1;
        for (qsizetype i = 0; i < chain.size(); ++i) {
            if (s->Nhj_ad1.get()->isAncestorOf(chain[i])) last_panel = i;
            if (first_bar < 0 && s->bar->isAncestorOf(chain[i])) first_bar = i;
        }
        EXPECT_GT(first_bar, last_panel);
        delete s;
        return l;
    };
    const Look reached = look(true);
    const Look shown = look(false);
    EXPECT_TRUE(reached.texts.contains(QStringLiteral("오차19=4.0")));
    EXPECT_TRUE(reached.texts.contains(QStringLiteral("하한18=1.96")));  // the recompute's limit of AD6
    EXPECT_TRUE(reached.texts.contains(QStringLiteral("시방")));
    EXPECT_EQ(shown.texts, reached.texts);
    EXPECT_EQ(shown.places, reached.places);
    EXPECT_EQ(shown.picture, reached.picture);
}

// Keeps every copy a print sends.
class Copies : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    QList<ReportDocument> copies;
};

TEST_F(Nhjbhap, PrintsTheRowsOfTheDocumentFiveAPage)
{
    for (int i = 0; i < 3; ++i)
        add_row({{"TIME", QStringLiteral("%1:00").arg(8 + i, 2, 10, QLatin1Char('0'))}, {"PS1", 4.0 + i}});
    auto* s = open();
    for (int row = 0; row < 3; ++row) s->list->choose(row);  // each batch recomputed once
    EXPECT_EQ(int(shell->g.현레코드위치.to_number()), 3);
    shell->g.빈양식인쇄매수 = 0;
    shell->g.top_margin = 0;
    shell->g.hor_margin = 0;
    PrintRequest req;
    req.ss_docu = req.ll_docu = QStringLiteral("2024031501");
    Copies sink;
    req.sink = &sink;
    prt_docu(1, req);
    ASSERT_EQ(sink.copies.size(), 1);
    const ReportDocument& d = sink.copies[0];
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(d.pages[0].rows, 5);  // three batches and two blank rows
    const QStringList texts = printed_texts(d);
    EXPECT_TRUE(texts.contains(QStringLiteral("852")));  // S1 of the first batch, 4 % moisture
    // The later batches at 5 % and 6 %: 820 × 1.05 = 861 and 869, less 1.3 kg of sludge solids.
    EXPECT_TRUE(texts.contains(QStringLiteral("860")));
    EXPECT_TRUE(texts.contains(QStringLiteral("868")));
    EXPECT_TRUE(texts.contains(QStringLiteral("09:00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4.80")));
    EXPECT_TRUE(texts.contains(QStringLiteral("현 장 배 합 계 산 표")));

    req.sink = nullptr;
    req.pdf_path = QDir(tmp.path()).filePath(QStringLiteral("nhjbhap.pdf"));
    QFile::remove(req.pdf_path);
    prt_docu(1, req);
    EXPECT_TRUE(QFileInfo(req.pdf_path).size() > 0);
}

TEST(FieldMixPanels, BoxesAndTheirFields)
{
    GradingRatioPanel g;
    EXPECT_EQ(g.boxes().size(), 31);
    EXPECT_EQ(g.box(QStringLiteral("s1g1"))->field(), QStringLiteral("G1S1"));
    EXPECT_EQ(g.box(QStringLiteral("S1G1"))->field(), QStringLiteral("G1S1"));  // names compare without case
    EXPECT_EQ(g.box(QStringLiteral("G1S1"))->objectName(), QStringLiteral("G1S1"));
    EXPECT_EQ(g.box(QStringLiteral("g1s1"))->field(), QStringLiteral("S1G1"));
    EXPECT_EQ(g.box(QStringLiteral("S3G4"))->field(), QStringLiteral("G4S3"));
    EXPECT_EQ(g.box(QStringLiteral("G4S3"))->field(), QStringLiteral("S3G4"));
    EXPECT_EQ(g.box(QStringLiteral("G2표면수"))->field(), QStringLiteral("PG2"));
    EXPECT_EQ(g.box(QStringLiteral("S3표면수"))->field(), QStringLiteral("PS3"));
    EXPECT_EQ(g.box(QStringLiteral("s2g3"))->mask(), QStringLiteral("99.9"));
    EXPECT_FALSE(g.box(QStringLiteral("s2g3"))->selects());
    EXPECT_TRUE(g.box(QStringLiteral("G1표면수"))->mask().isEmpty());

    struct Case {
        AdmixturePanelDef def;
        const char* box;
        const char* field;
        bool recomputes, selects;
    } cases[] = {
        {wcon_ad_def(), "계량19", "AD6", true, true},      {wcon_ad_def(), "계량22", "AD9", true, true},
        {wcon_ad_def(true), "계량23", "AD10", true, true}, {dong_ad_def(), "설정19", "SU19", false, false},
        {gong_ad_def(), "오차20", "OC20", true, false},    {nhj_ad_def(), "오차18", "AR18", true, false},
        {nhj_ad_def(), "오차19", "AR19", true, true},      {nhj_ad_def(true), "오차23", "AR23", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        AdmixturePanel p(c.def);
        auto* b = dynamic_cast<PanelBox*>(p.box(QString::fromUtf8(c.box)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->field(), QString::fromLatin1(c.field));
        EXPECT_EQ(b->recomputes(), c.recomputes);
        EXPECT_EQ(b->selects(), c.selects);
    }
    DongAdPanel dong;
    EXPECT_EQ(dynamic_cast<PanelBox*>(dong.box(QStringLiteral("설정19")))->mask(), QStringLiteral("99.99"));
    EXPECT_TRUE(dynamic_cast<PanelBox*>(dong.box(QStringLiteral("설정20")))->mask().isEmpty());
    EXPECT_EQ(dong.caption(19)->text(), QStringLiteral("AD7"));
    EXPECT_EQ(dynamic_cast<PanelBox*>(dong.row_boxes(20)[1])->field(), QStringLiteral("AE8"));
    EXPECT_EQ(dong.box(QStringLiteral("오차율21"))->metaObject()->className(),
              QLineEdit().metaObject()->className());
    NhjAdPanel nhj;
    EXPECT_EQ(nhj.caption(18)->text(), QStringLiteral("AD6"));

    PlantUnitBox unit;
    EXPECT_EQ(unit.Label1->text(), QStringLiteral("B/P"));
    EXPECT_EQ(unit.Label2->text(), QStringLiteral("호기"));
    EXPECT_EQ(unit.box->field(), QStringLiteral("BP"));
    EXPECT_EQ(unit.box->mask(), QStringLiteral("9"));
    EXPECT_TRUE(unit.box->selects());
}

}  // namespace
}  // namespace kv::test
