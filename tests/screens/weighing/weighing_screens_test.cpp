// The two weighing reports on a fresh installation: a known mix corrected to the field mix
// of a 2.5 m³ batch, the set weights of the batch, the weighed quantities judged against
// the row's tolerances, the admixture rows AD7-AD10, the row continuation, the day's
// surface water, the ratio split and the printed rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "pdf_text.h"
#include "printed_texts.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/figure_look.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "screens/weighing/dong.h"
#include "screens/weighing/wcon.h"
#include "screens/weighing/weighing_tables.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

// Keeps every copy a print sends.
class Copies : public PrintSink {
public:
    void put(const ReportDocument& doc) override { copies.append(doc); }
    QList<ReportDocument> copies;
};

template <class Screen>
class WeighingTest : public ScreenTest<Screen> {
protected:
    using Base = ScreenTest<Screen>;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(this->begin());
        framework_services().browse = [this](const BrowseRequest& r) {
            browsed.append(r);
            return r.rows.isEmpty() ? -1 : 0;
        };
        register_screens();
        this->start_shell();
        this->seed_field_mix_design();
    }
    // A batch row of mix 1 code 2 as another PC would have committed it: 2.5 m³, G1 at 1 %
    // and G2 at 0.5 % surface water, S1 at 4 %, AD1 diluted 1.5 times, no recovered water.
    void add_row(const QString& table, const Fields& values)
    {
        Cursor c(this->shell->kdbf, table, QStringLiteral("seed"));
        c.append_blank();
        this->set(c, Base::field_mix_inputs());
        this->set(c, {{"DOCUNO", "2024031501"}, {"M3", 2.5}, {"UTW", 0}, {"SLUG", 0}});
        this->set(c, values);
    }
    Screen* open()
    {
        return this->open_registered(std::is_same_v<Screen, DongScreen> ? QStringLiteral("DONG")
                                                                        : QStringLiteral("WCON"));
    }
    QString stored(const QString& table, const char* field, int recno = 1)
    {
        Cursor c(this->shell->kdbf, table, QStringLiteral("check"));
        c.go_to(recno);
        return c.get(QString::fromLatin1(field)).to_text();
    }
    static void type(QLineEdit* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        box->setText(text);
        box->setModified(true);
        if (auto* b = dynamic_cast<ValueBox*>(box))
            b->leave();
        else
            emit box->editingFinished();
    }
    void print_document(const QString& pdf, Copies* sink)
    {
        this->shell->g.빈양식인쇄매수 = 0;
        this->shell->g.top_margin = 0;
        this->shell->g.hor_margin = 0;
        PrintRequest req;
        req.ss_docu = req.ll_docu = QStringLiteral("2024031501");
        req.sink = sink;
        if (!sink) req.pdf_path = QDir(this->tmp.path()).filePath(pdf);
        prt_docu(1, req);
    }
    QList<BrowseRequest> browsed;
};

using Dong = WeighingTest<DongScreen>;
using Wcon = WeighingTest<WconScreen>;

const QString kDong = QStringLiteral("DONG");
const QString kWcon = QStringLiteral("WCON");

TEST_F(Dong, OpensAsTheDynamicLoadReport)
{
    EXPECT_TRUE(ScreenRegistry::has(kDong));
    add_row(kDong, {});
    auto* s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("동하중"));
    EXPECT_EQ(s->window_kind(), Window::Modeless);
    EXPECT_EQ(shell->g.prt_jong, Value(2));
    EXPECT_EQ(shell->g.검사종류, Value(2));
    EXPECT_EQ(shell->g.특별양식, 1.0);  // the simultaneous correction, whatever the sands
    EXPECT_EQ(s->state()->method, CorrectionMethod::Simultaneous);
    EXPECT_EQ(shell->areas.selected(), 1);
}

// Without cross-grading (AD 1) the field mix is the specified one with surface water:
// G1 600 × 1.01 = 606, S1 800 × 1.04 = 832; binders and admixtures as specified.
// Set values for 2.5 m³: G1 606 × 2.5 = 1515; S1 832 × 2.5 = 2080; C1 320 × 2.5 = 800;
// AD1 3.2 × 1.5 × 2.5 = 12.00.
TEST_F(Dong, JudgesEachSlotAgainstTheRowsTolerances)
{
    add_row(kDong, {{"AD", 1}, {"AR1", 3}, {"AR5", 3}, {"AL8", 1}, {"AR8", 2}, {"AR13", 3}, {"G3S1", 2.5}});
    auto* s = open();
    ASSERT_TRUE(s->state().has_value());
    EXPECT_EQ(s->matrix_text(QStringLiteral("설정1")), QStringLiteral("1515"));
    EXPECT_EQ(s->matrix_text(QStringLiteral("설정5")), QStringLiteral("2080"));
    EXPECT_EQ(stored(kDong, "SU8"), QStringLiteral("  800"));
    EXPECT_EQ(stored(kDong, "SU13"), QStringLiteral("12.00"));
    // The stored ratios stay as they are when the switch is 1.
    EXPECT_EQ(stored(kDong, "G3S1").toDouble(), 2.5);

    struct Typed {
        const char* box;
        const char* value;
        int slot;
        const char *oc, *er, *pa;
    } cases[] = {
        {"계량1", "1530", 1, "  15", "    1", "적합"},     // 15 / 1515 = 0.99 % → 1
        {"계량5", "2150", 5, "  70", "    3", "적합"},     // 70 / 2080 = 3.37 % → 3, not above 3
        {"계량5", "2160", 5, "  80", "    4", "부적"},     // 80 / 2080 = 3.85 % → 4
        {"계량8", "790", 8, "  -10", "   -1", "적합"},     // −10 / 800 = −1.25 % → −1, lower 1
        {"계량8", "788", 8, "  -12", "   -2", "부적"},     // −1.5 % → −2 below a lower 1 (upper 2)
        {"계량13", "12.3", 13, " 0.30", "    3", "적합"},  // 0.3 / 12 = 2.5 % → 3
    };
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.box);
        type(s->matrix_box(QString::fromUtf8(t.box)), QString::fromLatin1(t.value));
        const QByteArray n = QByteArray::number(t.slot);
        EXPECT_EQ(stored(kDong, ("OC" + n).constData()), QString::fromLatin1(t.oc));
        EXPECT_EQ(stored(kDong, ("ER" + n).constData()), QString::fromLatin1(t.er));
        EXPECT_EQ(stored(kDong, ("PA" + n).constData()).trimmed(), QString::fromUtf8(t.pa));
        // The matrix shows what the recompute stored.
        EXPECT_EQ(s->matrix_text(QStringLiteral("오차") + n), QString::fromLatin1(t.oc).trimmed());
        EXPECT_EQ(s->matrix_text(QStringLiteral("오차율") + n), QString::fromLatin1(t.er).trimmed());
        EXPECT_EQ(s->matrix_text(QStringLiteral("판정") + n), QString::fromUtf8(t.pa));
    }
    // The admixture print places: AD1 and AD6 have set values.
    EXPECT_EQ(stored(kDong, "AD_CHK1").trimmed(), QStringLiteral("1"));
    EXPECT_EQ(stored(kDong, "P_SU1"), QStringLiteral("12.00"));
    EXPECT_EQ(stored(kDong, "P_GE1").toDouble(), 12.3);
    EXPECT_EQ(stored(kDong, "AD_CHK2").trimmed(), QStringLiteral("6"));
    EXPECT_EQ(stored(kDong, "AD_CHK3").trimmed(), QString());
    EXPECT_EQ(s->report_value(QStringLiteral("P_ADCHK2")), Value(QStringLiteral("AD6")));
    EXPECT_EQ(s->report_value(QStringLiteral("P_ADCHK3")), Value(QStringLiteral("AD")));
    EXPECT_EQ(s->report_value(QStringLiteral("AAR5")), Value(3.0));
    EXPECT_EQ(stored(kDong, "USE_CHK"), QStringLiteral("1"));
    keep_screen(s, QStringLiteral("weighing-look"), QStringLiteral("dong"));
}

// Inputs without a field mix (wet basis at 100 % moisture), or a volume of 0: the user is
// told, and no set value or verdict is left standing.
TEST_F(Dong, NoFieldMixOrNoVolumeIsToldAndSetsNothing)
{
    add_row(kDong, {{"AD", 1}, {"HON", 2}, {"PS1", 100}, {"GO1", 1500}, {"PA1", "적합"}});
    auto* s = open();
    EXPECT_FALSE(s->state().has_value());
    EXPECT_FALSE(s->warning_text().isEmpty());
    EXPECT_TRUE(stored(kDong, "SU1").trimmed().isEmpty());
    EXPECT_TRUE(stored(kDong, "PA1").trimmed().isEmpty());
    type(s->입도율1->box(QStringLiteral("S1표면수")), QStringLiteral("4"));
    EXPECT_TRUE(s->state().has_value());
    EXPECT_TRUE(s->warning_text().isEmpty());
    EXPECT_EQ(stored(kDong, "SU1"), QStringLiteral("1515"));
    type(s->findChild<QLineEdit*>(QStringLiteral("용량")), QStringLiteral("0"));
    EXPECT_TRUE(s->warning_text().contains(QStringLiteral("M3")));
    EXPECT_EQ(stored(kDong, "PA1").trimmed(),
              QStringLiteral("부적"));  // 1500 kg weighed against no set value
    // No set weight can be made, so none is shown, nor an error taken of one.
    EXPECT_TRUE(stored(kDong, "SU1").trimmed().isEmpty());
    EXPECT_TRUE(stored(kDong, "OC1").trimmed().isEmpty());
    // Nothing weighed, and no set weight to have weighed it against: no pass, and no error.
    EXPECT_TRUE(stored(kDong, "PA2").trimmed().isEmpty());
    EXPECT_TRUE(stored(kDong, "OC2").trimmed().isEmpty());
    EXPECT_EQ(s->matrix_text(QStringLiteral("오차2")), QString());
}

// The panel is hidden at open and built when first shown: it shows the row and what the
// recompute at open gave its display boxes, the same as a recompute with the panel built,
// and its boxes follow the matrix in the tab order.
TEST_F(Dong, AdmixturePanelBuiltWhenShownHoldsWhatTheRecomputeGave)
{
    add_row(kDong, {{"AD", 1}, {"AE7", 0.5}, {"AE9", 2.0}});
    auto* s = open();
    EXPECT_FALSE(s->ad_panel.built());
    s->show();
    s->혼화제단추->click();
    ASSERT_TRUE(s->ad_panel.built());
    QStringList shown;
    for (int slot = 19; slot <= 22; ++slot)
        for (QLineEdit* b : s->ad_panel->row_boxes(slot)) shown << b->text();
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("오차19"))->text(), QStringLiteral(" 0.50"));
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("오차21"))->text(), QStringLiteral(" 2.00"));
    EXPECT_EQ(s->ad_panel->row_boxes(21)[1]->text().trimmed(), QStringLiteral("2.00"));  // AE9
    s->recompute();
    QStringList again;
    for (int slot = 19; slot <= 22; ++slot)
        for (QLineEdit* b : s->ad_panel->row_boxes(slot)) again << b->text();
    EXPECT_EQ(again, shown);

    QWidget* last = s->matrix_box(QStringLiteral("상한18"));
    QWidget* next = last->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, s->ad_panel->row_boxes(19)[0]);
    bool bar_after = false;
    for (QWidget* w = next; w != s; w = w->nextInFocusChain()) {
        if (dynamic_cast<ActionBar*>(w)) bar_after = true;
        if (w->focusPolicy() != Qt::NoFocus && s->ad_panel.get()->isAncestorOf(w)) {
            EXPECT_FALSE(bar_after);
        }
    }
    EXPECT_TRUE(bar_after);
}

// The computed figures of the matrix (set weights, errors, verdicts) are painted by one
// control: each must look as the line box it stands for would, fitted with the screen, the
// figures too wide for their box included; and none takes the focus, so Tab goes from a
// weighed quantity to the next box that takes typing.
void expect_matrix_figures(WeighingForm* s, const QStringList& words, const QString& after_weighed)
{
    s->show();
    QApplication::processEvents();
    auto* grid = s->findChild<FigureGrid*>(QStringLiteral("계산값"));
    ASSERT_NE(grid, nullptr);
    QStringList names;
    for (const QString& word : words)
        for (int slot = 1; slot <= 18; ++slot) names << word + QString::number(slot);
    const FiguresSeen seen = expect_figures_drawn_as_boxes(s, grid, names, {}, QSize(930, 640));
    EXPECT_GT(seen.shown, 10);
    EXPECT_GT(seen.wide, 0);
    QWidget* next = s->matrix_box(QStringLiteral("계량1"))->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, s->matrix_box(after_weighed));
}

TEST_F(Dong, TheComputedFiguresAreDrawnAsTheirBoxes)
{
    // 99 m³: set weights of five digits, wider than their box.
    add_row(kDong, {{"AD", 1}, {"M3", 99}, {"GO1", 60000}, {"SA1", 80000}, {"AR1", 3}, {"AR5", 3}});
    expect_matrix_figures(
        open(),
        {QStringLiteral("설정"), QStringLiteral("오차"), QStringLiteral("오차율"), QStringLiteral("판정")},
        QStringLiteral("하한1"));
}

TEST_F(Wcon, TheComputedFiguresAreDrawnAsTheirBoxes)
{
    add_row(kWcon, {{"AJ", 1}, {"M3", 99}, {"G1", 60000}, {"S", 80000}});
    expect_matrix_figures(open(), {QStringLiteral("설정"), QStringLiteral("오차"), QStringLiteral("판정")},
                          QStringLiteral("기준1"));
}

// The AD7-AD10 block shows every column whole: each box and each heading lies inside the
// block, and each heading stands over its column (the last column, 판정, was cut off at the
// block's right edge, the boxes standing right of their headings).
void expect_whole_admixture_block(WeighingForm* s, const QString& picture)
{
    s->show();
    s->혼화제단추->click();
    QApplication::processEvents();
    QWidget* block = s->ad_block;
    ASSERT_TRUE(block->isVisible());
    const QList<QLabel*> heads = block->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(heads.isEmpty());
    EXPECT_EQ(heads.last()->text(), QStringLiteral("판정"));
    const auto in_block = [block](QWidget* w) { return QRect(w->mapTo(block, QPoint(0, 0)), w->size()); };
    for (int slot = 19; slot <= 22; ++slot) {
        const QList<QLineEdit*> boxes = s->ad_panel->row_boxes(slot);
        ASSERT_EQ(boxes.size(), heads.size());
        for (int c = 0; c < boxes.size(); ++c) {
            const QRect r = in_block(boxes[c]);
            EXPECT_TRUE(block->rect().contains(r)) << "AD" << slot - 12 << " column " << c;
            // Over its column, to the layout's rounding of a pixel.
            EXPECT_NEAR(r.left(), heads[c]->geometry().left(), 1) << "AD" << slot - 12 << " column " << c;
        }
    }
    for (QLabel* h : heads) {
        EXPECT_TRUE(block->rect().contains(h->geometry())) << h->text().toStdString();
        EXPECT_LE(h->sizeHint().width(), h->width()) << h->text().toStdString();
    }
    keep_screen(s, QStringLiteral("weighing-look"), picture);
}

TEST_F(Dong, TheAdmixtureBlockShowsEveryColumnWhole)
{
    add_row(kDong, {{"AD", 1}});
    expect_whole_admixture_block(open(), QStringLiteral("DONG-admixtures"));
}

TEST_F(Wcon, TheAdmixtureBlockShowsEveryColumnWhole)
{
    add_row(kWcon, {});
    expect_whole_admixture_block(open(), QStringLiteral("WCON-admixtures"));
}

TEST_F(Dong, AdmixturesSevenToTenInTheirPanel)
{
    add_row(kDong, {{"AD", 1}});
    auto* s = open();
    s->show();
    EXPECT_TRUE(s->ad_block->isHidden());
    s->혼화제단추->click();
    EXPECT_TRUE(s->ad_block->isVisible());
    EXPECT_TRUE(s->구분[14]->isHidden());
    EXPECT_FALSE(s->matrix_shown(QStringLiteral("설정15")));
    EXPECT_FALSE(s->matrix_shown(QStringLiteral("오차율18")));
    EXPECT_FALSE(s->matrix_box(QStringLiteral("계량18"))->isHidden());
    EXPECT_TRUE(s->matrix_shown(QStringLiteral("설정14")));
    // The weighed AD8 goes to AE8 and the slot is recomputed: no set value, so it fails.
    type(s->ad_panel->row_boxes(20)[1], QStringLiteral("1.25"));
    EXPECT_EQ(stored(kDong, "AE8").toDouble(), 1.25);
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("설정20"))->text(), QStringLiteral(" 0.00"));
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("오차20"))->text(), QStringLiteral(" 1.25"));
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("판정20"))->text(), QStringLiteral("부적"));
    s->혼화제단추->click();
    EXPECT_TRUE(s->ad_block->isHidden());
    EXPECT_TRUE(s->matrix_shown(QStringLiteral("설정15")));
    EXPECT_FALSE(s->구분[14]->isHidden());
}

// A row takes the standing tolerances when it is made; a tolerance typed on the screen is
// the row's and the next rows start with it.
TEST_F(Dong, NewRowsTakeTheStandingTolerances)
{
    add_row(kDong, {{"AD", 1}, {"AR1", 9}});
    auto* s = open();
    s->bar->new_document();
    ASSERT_EQ(s->list->row_count(), 2);
    EXPECT_EQ(stored(kDong, "DOCUNO", 2).trimmed(), QStringLiteral("2024031502"));
    EXPECT_EQ(stored(kDong, "AR1", 2).toDouble(), 3);  // the standing table's aggregates ±3
    EXPECT_EQ(stored(kDong, "AL8", 2).toDouble(), 1);  // cement −1 / +2
    EXPECT_EQ(stored(kDong, "AR8", 2).toDouble(), 2);
    EXPECT_EQ(s->matrix_box(QStringLiteral("상한1"))->text(), QStringLiteral("3.0"));

    type(s->matrix_box(QStringLiteral("상한1")), QStringLiteral("1.5"));
    EXPECT_EQ(stored(kDong, "AR1", 2).toDouble(), 1.5);
    s->연속입력단추->click();
    ASSERT_EQ(s->list->row_count(), 3);
    EXPECT_EQ(stored(kDong, "DOCUNO", 3).trimmed(), QStringLiteral("2024031502"));
    EXPECT_EQ(stored(kDong, "AR1", 3).toDouble(), 1.5);
    // The first row keeps the tolerance it was judged by.
    EXPECT_EQ(stored(kDong, "AR1", 1).toDouble(), 9);
}

// A standing table left without its row gets the one an installation ships with.
TEST_F(Dong, AnEmptyStandingTableGetsItsRow)
{
    {
        Cursor t(shell->open_free_table(kDongTolerancePath), kDong, QStringLiteral("emptied"));
        t.zap();
    }
    add_row(kDong, {{"AD", 1}});
    auto* s = open();
    s->bar->new_document();
    EXPECT_EQ(stored(kDong, "AR1", 2).toDouble(), 3);
    EXPECT_EQ(stored(kDong, "AL11", 2).toDouble(), 2);  // water −2 / +1
}

TEST_F(Dong, PrintsTheRowsOfADocumentFiveAPage)
{
    for (int i = 0; i < 3; ++i)
        add_row(kDong, {{"AD", 1}, {"TI", QStringLiteral("%1").arg(900 + 100 * i)}, {"GO1", 1500 + 10 * i}});
    auto* s = open();
    for (int row = 0; row < 3; ++row) s->list->choose(row);
    Copies sink;
    print_document({}, &sink);
    ASSERT_EQ(sink.copies.size(), 1);
    const ReportDocument& d = sink.copies[0];
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(d.pages[0].rows, 5);  // three batches and two blank rows
    const QStringList texts = printed_texts(d);
    EXPECT_TRUE(texts.contains(QStringLiteral("1515")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1520")));
    EXPECT_TRUE(texts.contains(QStringLiteral("동하중  검사성적서")));
    print_document(QStringLiteral("dong.pdf"), nullptr);
    keep_pdf(QDir(tmp.path()).filePath(QStringLiteral("dong.pdf")), QStringLiteral("weighing-look"),
             QStringLiteral("dong"));
}

TEST_F(Wcon, OpensAsTheMaterialWeighingReport)
{
    EXPECT_TRUE(ScreenRegistry::has(kWcon));
    add_row(kWcon, {});
    auto* s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("재료계량"));
    EXPECT_TRUE(s->maximized);
    EXPECT_EQ(s->state()->method, CorrectionMethod::Simultaneous);
}

// The same batch as the dynamic-load report's: G1 1515, S1 2080, C1 800, AD1 12.00 in six
// characters and AD6 0.8 × 2.5 = 2.00 in five.
TEST_F(Wcon, SetWeightsErrorsTotalsAndVerdicts)
{
    add_row(kWcon, {{"AJ", 1}, {"GI1", 2}, {"GI5", 3}, {"GI13", 3}, {"T", 75}, {"UT", 60}, {"JT", 90}});
    auto* s = open();
    EXPECT_EQ(stored(kWcon, "SS1"), QStringLiteral("  1515"));
    EXPECT_EQ(stored(kWcon, "SS8"), QStringLiteral("   800"));
    EXPECT_EQ(stored(kWcon, "SS13"), QStringLiteral(" 12.00"));
    EXPECT_EQ(stored(kWcon, "SS18"), QStringLiteral(" 2.00"));
    EXPECT_EQ(stored(kWcon, "SS3").trimmed(), QString());  // no G3 in the mix
    EXPECT_EQ(stored(kWcon, "JOPA").trimmed(), QStringLiteral("적합"));
    // Nothing weighed yet: no slot with a set weight is judged, nor the batch.
    EXPECT_EQ(stored(kWcon, "PAN1").trimmed(), QString());
    EXPECT_EQ(stored(kWcon, "PAN3").trimmed(), QStringLiteral("적합"));
    EXPECT_EQ(stored(kWcon, "TPA").trimmed(), QString());
    // Nor is there a total weighed, or an error of the totals, to print.
    EXPECT_TRUE(stored(kWcon, "GIUT").trimmed().isEmpty());
    EXPECT_TRUE(stored(kWcon, "ERR").trimmed().isEmpty());
    // The matrix shows the figures, not the blanks that right-align them in their width.
    EXPECT_EQ(s->matrix_text(QStringLiteral("설정1")), QStringLiteral("1515"));
    EXPECT_EQ(s->matrix_text(QStringLiteral("설정13")), QStringLiteral("12.00"));
    // An unjudged slot shows no error, as the form prints none; the pass of a slot the mix
    // does not use shows its error of nothing.
    EXPECT_EQ(s->matrix_text(QStringLiteral("오차1")), QString());
    EXPECT_EQ(s->matrix_text(QStringLiteral("오차3")), QStringLiteral("0"));

    type(s->matrix_box(QStringLiteral("계량1")), QStringLiteral("1530"));  // 0.99 % → 1
    // Weighed quantities in the scales' decimals: aggregates whole, binders 0.1, admixtures 0.01.
    EXPECT_EQ(s->matrix_box(QStringLiteral("계량1"))->text(), QStringLiteral("1530"));
    EXPECT_EQ(s->matrix_box(QStringLiteral("계량8"))->text(), QString());  // not weighed
    EXPECT_EQ(s->matrix_box(QStringLiteral("계량13"))->text(), QString());
    EXPECT_EQ(stored(kWcon, "EE1").toDouble(), 1);
    EXPECT_EQ(s->matrix_text(QStringLiteral("오차1")), QStringLiteral("1"));
    EXPECT_EQ(stored(kWcon, "PAN1").trimmed(), QStringLiteral("적합"));
    type(s->matrix_box(QStringLiteral("계량5")), QStringLiteral("2160"));  // 3.85 % → 4 > 3
    EXPECT_EQ(stored(kWcon, "PAN5").trimmed(), QStringLiteral("부적"));
    EXPECT_EQ(stored(kWcon, "TPA").trimmed(), QStringLiteral("부적"));
    // The weighed AD7 is the field AD6, and its error is shown in the panel only.
    type(s->ad_panel->box(QStringLiteral("계량19")), QStringLiteral("0.5"));
    EXPECT_EQ(stored(kWcon, "AD6").toDouble(), 0.5);
    EXPECT_EQ(s->ad_panel->box(QStringLiteral("판정19"))->text(), QStringLiteral("부적"));
    EXPECT_EQ(stored(kWcon, "GIUT").toDouble(), 1530 + 2160 + 0.5);
    // The set total: G1 1515 + G2 1005 + S1 2080 + C1 800 + W1 + AD1 12 + AD6 2 (W1 from the
    // correction's water, rounded and × 2.5).
    const double w1 = text_value(stored(kWcon, "SS11"));
    EXPECT_EQ(stored(kWcon, "DWI").toDouble(), 1515 + 1005 + 2080 + 800 + w1 + 12 + 2);
    EXPECT_EQ(text_value(s->혼합질량->text()), text_value(stored(kWcon, "DWI")));
    keep_screen(s, QStringLiteral("weighing-look"), QStringLiteral("wcon"));

    // A batch of no volume has no set total to print, nor an error of it.
    type(s->findChild<QLineEdit*>(QStringLiteral("용량")), QStringLiteral("0"));
    EXPECT_TRUE(s->warning_text().contains(QStringLiteral("M3")));
    EXPECT_TRUE(stored(kWcon, "DWI").trimmed().isEmpty());
    EXPECT_TRUE(stored(kWcon, "ERR").trimmed().isEmpty());
    EXPECT_EQ(s->혼합질량->text(), QString());
    EXPECT_EQ(stored(kWcon, "TPA").trimmed(), QStringLiteral("부적"));  // 1530 kg weighed in it
}

TEST_F(Wcon, ANewDocumentStartsOnTheSurfaceDryBasis)
{
    add_row(kWcon, {{"HON", 2}});
    auto* s = open();
    s->bar->new_document();
    EXPECT_EQ(stored(kWcon, "HON", 2).toDouble(), 1);
    s->연속입력단추->click();
    s->list->choose(0);
    s->연속입력단추->click();  // a further row of the first document keeps its basis
    EXPECT_EQ(stored(kWcon, "HON", 4).toDouble(), 2);
    EXPECT_EQ(stored(kWcon, "DOCUNO", 4).trimmed(), QStringLiteral("2024031501"));
}

// With the cross-grading off the correction works with no ratios: the split takes the row's
// own totals. Sand S1's retained 6 % (G1S1) is split G1 600 : G2 400, and G1's passing 7 %
// (S1G1) stays with the only sand.
TEST_F(Wcon, TheRatioSplitDividesTheRowsOwnTotals)
{
    add_row(kWcon, {{"AJ", 1}, {"G2S1", 0}});
    auto* s = open();
    s->입도율자동->click();
    EXPECT_TRUE(s->입도율자동->isChecked());
    EXPECT_DOUBLE_EQ(stored(kWcon, "G1S1").toDouble(), 3.6);  // 6 × 600 / 1000
    EXPECT_DOUBLE_EQ(stored(kWcon, "G2S1").toDouble(), 2.4);  // 6 × 400 / 1000
    EXPECT_DOUBLE_EQ(stored(kWcon, "S1G1").toDouble(), 7);
}

TEST_F(Wcon, TakesTheAfternoonSurfaceWaterAfterNoon)
{
    add_row(kWcon, {{"TIME", "12:30"}});
    shell->kdbf->ensure(pyo1_table());
    {
        Cursor log(shell->kdbf, QStringLiteral("PYO1"), QStringLiteral("seed"));
        log.append_blank();
        set(log, {{"DOCUNO", "2024031501"}, {"P1", 3.0}, {"P2", 5.0}, {"GP1", 0.5}, {"GP2", 0.8}});
    }
    auto* s = open();
    s->표면수불러오기단추->click();
    EXPECT_FALSE(s->표면수불러오기단추->isChecked());
    EXPECT_EQ(stored(kWcon, "PS1").toDouble(), 5.0);
    EXPECT_EQ(stored(kWcon, "PG1").toDouble(), 0.8);
    EXPECT_EQ(s->입도율1->box(QStringLiteral("S1표면수"))->text(), QStringLiteral("5.00"));
}

TEST_F(Wcon, PrintsTwoBatchesAPage)
{
    for (int i = 0; i < 3; ++i) add_row(kWcon, {{"AJ", 1}, {"G1", 1500 + 10 * i}, {"GI1", 2}});
    auto* s = open();
    for (int row = 0; row < 3; ++row) s->list->choose(row);
    Copies sink;
    print_document({}, &sink);
    ASSERT_EQ(sink.copies.size(), 1);
    const ReportDocument& d = sink.copies[0];
    ASSERT_EQ(d.pages.size(), 2);  // three rows padded to four, two a page
    const QStringList texts = printed_texts(d);
    EXPECT_TRUE(texts.contains(QStringLiteral("1515")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1520")));
    EXPECT_TRUE(texts.contains(QStringLiteral("재료계량공정관리보고서")));
    print_document(QStringLiteral("wcon.pdf"), nullptr);
    keep_pdf(QDir(tmp.path()).filePath(QStringLiteral("wcon.pdf")), QStringLiteral("weighing-look"),
             QStringLiteral("wcon"));
}

// The totals print as they are kept: a set total of 10000 kg or more has no decimal in its six
// characters, nor has a total error of -10 % or less in its four, and neither prints one.
TEST_F(Wcon, TheTotalsPrintInTheWidthsTheyAreKeptIn)
{
    add_row(kWcon, {{"AJ", 1}, {"M3", 5}, {"G1", 1530}});
    auto* s = open();
    s->list->choose(0);
    const double dwi = text_value(stored(kWcon, "DWI"));
    ASSERT_GE(dwi, 10000);
    ASSERT_EQ(dwi, std::round(dwi));
    const double err = text_value(stored(kWcon, "ERR"));
    ASSERT_EQ(err, std::round((1530 - dwi) / dwi * 100));
    Copies sink;
    print_document({}, &sink);
    ASSERT_EQ(sink.copies.size(), 1);
    const QStringList texts = printed_texts(sink.copies[0]);
    EXPECT_TRUE(texts.contains(QString::number(dwi))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QString::number(err))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QString::number(dwi, 'f', 1)));
    EXPECT_FALSE(texts.contains(QString::number(err, 'f', 1)));
}

}  // namespace
}  // namespace kv::test
