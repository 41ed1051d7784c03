// The four-batch design-process document worked on its screen as the engineer works it: the
// mix looked up, the design calculated, the four trial batches generated on the explicit
// action, the specimen batches beside them, the line and the chart; and what the screen must
// never do: write a production mix, generate on the formula choice, keep a failed run, undo a
// typed target, put specimen values over the trial batches, drop what is pending at close.
#include "screens/design/ynasatest.h"

#include <QDir>
#include <QFile>

#include "design_screens_fixture.h"
#include "pdf_text.h"
#include "shell/main_window.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv::test {
namespace {

class FourBatchScreen : public DesignScreensTest {
protected:
    YnasatestScreen* start()
    {
        auto* s = dynamic_cast<YnasatestScreen*>(open(QStringLiteral("YNASATEST")));
        if (!s) return nullptr;
        s->random = [this] { return next_draw(); };
        new_document(s);
        s->배합명->mda_Cbo->choose(s->배합명->mda_Cbo->row_of(QStringLiteral("1")));
        s->배합명->순번->setText(QStringLiteral("1"));
        s->배합명->순번->setModified(true);
        s->배합명->순번->leave();
        QApplication::processEvents();
        for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"PYOSA", "45"}, {"PYOWA", "176"}, {"CHWC", "50"}, {"PYAR", "4.5"}, {"MOSLMP", "150"}})
            type(s, QString::fromLatin1(f), QString::fromUtf8(v));
        for (int i = 1; i <= 4; ++i) type(s, QStringLiteral("MI%1").arg(i), QStringLiteral("30"));
        return s;
    }
    // Every value of every row of a work area, committed or pending.
    QStringList snapshot(int area)
    {
        QStringList rows;
        Cursor* c = shell->areas.area(area);
        if (!c) return rows;
        CursorPlace place(*c);
        for (c->go_top(); !c->eof(); c->skip(1)) {
            QStringList v;
            for (int f = 1; f <= c->structure().count(); ++f) v << c->get(f).to_text();
            rows << v.join(QLatin1Char('|'));
        }
        return rows;
    }
    double num(const char* f) { return field(f).to_number(); }
    QString text(const char* f) { return field(f).to_text().trimmed(); }
};

TEST_F(FourBatchScreen, MenuItemOpensTheScreenThatFitsTheWindow)
{
    MainWindow window(*shell);
    window.finish_startup();
    QAction* a = window.action_of(QStringLiteral("YNASATEST"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("설계과정"));
    const QSize need = s->minimumSizeHint();
    EXPECT_LE(need.width(), 970);
    EXPECT_LE(need.height(), 680);
    // The guidance to tune strengths until the two W/C agree is not given.
    for (QLabel* l : s->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("지도록 강도값")));
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    s->resize(970, 680);
    keep_screen(s, QStringLiteral("ynasatest"), QStringLiteral("screen"));
}

TEST_F(FourBatchScreen, GeneratesOnTheExplicitActionAndKeepsTheSpecimensApart)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->process().state().valid) << s->last_outcome().warning_line.join('\n').toStdString();
    EXPECT_EQ(text("TYPE"), QStringLiteral("25-  24-150"));
    // No generation yet: no trial slumps.
    EXPECT_FALSE(design_reading(doc(), QStringLiteral("SL1")).ok());
    type(s, QStringLiteral("BI1"), QStringLiteral("불량"));

    draws = {0.9, 0.0002, 0.5};
    s->sl_air->click();
    EXPECT_FALSE(s->sl_air->isChecked());
    ASSERT_TRUE(s->process().state().valid);
    // fcr = 24 × 1.1 + 1.0 = 27.4; building W/C 0.61 / (27.4 / 40 + 0.34) × 100 = 59.5; four
    // trial batches at it; |59.5 − 50| ≥ 2.5 above the target: reference position 3.
    EXPECT_DOUBLE_EQ(stored("MOSTR").to_number(), 27.4);
    for (const char* f : {"WC1", "WC2", "WC3", "WC4"}) EXPECT_DOUBLE_EQ(stored(f).to_number(), 59.5) << f;
    EXPECT_DOUBLE_EQ(stored("NUMBER").to_number(), 3);
    // Slump 150 + 10 × 0 … the spread BO is 0: batch 1 and 4 stand on the design slump.
    EXPECT_DOUBLE_EQ(stored("SL1").to_number(), 150);
    EXPECT_DOUBLE_EQ(stored("SL4").to_number(), 150);
    EXPECT_DOUBLE_EQ(stored("AR4").to_number(), 4.5);
    for (const char* f : {"GEN_B1", "GEN_B2", "GEN_B3", "GEN_B4"})
        EXPECT_EQ(stored(f).to_text().trimmed(), "11") << f;
    // The workability words are the user's.
    EXPECT_EQ(stored("BI1").to_text().trimmed(), QStringLiteral("불량"));
    EXPECT_TRUE(stored("BI4").to_text().trimmed().isEmpty());
    // The specimen batches go to their own fields, 5 points apart ending on the design W/C.
    EXPECT_DOUBLE_EQ(stored("GUWC1").to_number(), 49.5);
    EXPECT_DOUBLE_EQ(stored("GUWC2").to_number(), 54.5);
    EXPECT_DOUBLE_EQ(stored("GUWC3").to_number(), 59.5);
    EXPECT_EQ(stored("GEN_GU").to_text().trimmed(), QStringLiteral("111111"));
    EXPECT_TRUE(s->specimen_mark->isVisibleTo(s));
    EXPECT_TRUE(s->batch[0].mark->isVisibleTo(s));
    // The chart rows carry the specimen W/C (written after the specimen step) and the target.
    Cursor* g = shell->areas.area(design_area::CHART);
    ASSERT_NE(g, nullptr);
    g->go_top();
    for (double want : {49.5, 54.5, 59.5, 50.0}) {
        EXPECT_DOUBLE_EQ(g->get(QStringLiteral("WC")).to_number(), want);
        g->skip(1);
    }

    // A recompute without the action draws nothing new.
    const double sl2 = stored("SL2").to_number(), ar1 = stored("AR1").to_number();
    const double gusl1 = stored("GUSL1").to_number(), guar1 = stored("GUAR1").to_number();
    draws = {0.1, 0.9, 0.9, 0.9, 0.9, 0.9};
    type(s, QStringLiteral("PYOSA"), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(stored("SL2").to_number(), sl2);
    EXPECT_DOUBLE_EQ(stored("AR1").to_number(), ar1);
    EXPECT_DOUBLE_EQ(stored("GUSL1").to_number(), gusl1);
    EXPECT_DOUBLE_EQ(stored("GUAR1").to_number(), guar1);
    for (const char* f : {"WC1", "WC2", "WC3"}) EXPECT_DOUBLE_EQ(stored(f).to_number(), 59.5) << f;
}

// With a standard deviation the document has one required strength, Fmax, and the W/C of the
// formula at it: the target strength and every batch use them.
TEST_F(FourBatchScreen, OneRequiredStrengthWithAStandardDeviation)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    type(s, QStringLiteral("PJPC"), QStringLiteral("3"));
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    ASSERT_TRUE(s->process().state().valid);
    // F1 = 24 + 1.34 × 3 = 28.02, F2 = 20.5 + 2.33 × 3 = 27.49: Fcr 28.02 (the engine's F0 is
    // 27.4); W/C = 0.61 / (28.02 / 40 + 0.34) × 100 = 58.63 → 58.6.
    EXPECT_DOUBLE_EQ(stored("MOSTR").to_number(), 28.02);
    for (const char* f : {"WC1", "WC4"}) EXPECT_DOUBLE_EQ(stored(f).to_number(), 58.6) << f;
    EXPECT_DOUBLE_EQ(stored("GUWC3").to_number(), 58.6);
    EXPECT_DOUBLE_EQ(s->process().state().strength.HJS.value(), 28.02 / 24);
}

TEST_F(FourBatchScreen, TheFormulaChoiceStoresTheFlagsButGeneratesNothing)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    const double ar1 = stored("AR1").to_number(), sl3 = stored("SL3").to_number();
    draws = {0.1, 0.9, 0.9, 0.95, 0.1, 0.1};
    s->공식->button(2)->click();
    Cursor* t = shell->areas.area(mix_area::TEWCIP);
    ASSERT_NE(t, nullptr);
    t->go_top();
    EXPECT_DOUBLE_EQ(t->get(QStringLiteral("TOM")).to_number(), 1);
    EXPECT_DOUBLE_EQ(stored("AR1").to_number(), ar1);
    EXPECT_DOUBLE_EQ(stored("SL3").to_number(), sl3);
    type(s, QStringLiteral("PYOWA"), QStringLiteral("176"));
    EXPECT_DOUBLE_EQ(stored("AR1").to_number(), ar1);
}

TEST_F(FourBatchScreen, NoViewWritesTheProductionMix)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    const QStringList mdesign = snapshot(mix_area::MDESIGN);
    ASSERT_FALSE(mdesign.isEmpty());
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    new_document(s);
    s->list->setFocus();
    s->화면계산표시();
    EXPECT_EQ(snapshot(mix_area::MDESIGN), mdesign);
    Cursor* md = shell->areas.area(mix_area::MDESIGN);
    EXPECT_FALSE(md->has_changes());
}

TEST_F(FourBatchScreen, AFailedEngineRunDoesNotStickAndIsShownInTheWarningLine)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->process().state().valid);
    // A mix number without design data: the engine fails.
    set_field(doc(), QStringLiteral("MSX"), QStringLiteral("7"));
    s->화면계산표시();
    const FourState& st = s->process().state();
    EXPECT_FALSE(st.valid);
    EXPECT_FALSE(st.failure.isEmpty());
    EXPECT_TRUE(s->warning->text().contains(st.failure.trimmed()));
    for (ShownBox* b : s->final_values) EXPECT_TRUE(b->text().isEmpty());
    const QString failure = st.failure.trimmed();
    // The log is under the program folder, made anew with the failure.
    QFile log(s->process().log_path());
    ASSERT_TRUE(log.exists());
    EXPECT_TRUE(log.fileName().startsWith(shell->program_folder()));
    EXPECT_GT(log.size(), 0);
    // Mended, the next recompute runs again.
    set_field(doc(), QStringLiteral("MSX"), QStringLiteral("1"));
    s->화면계산표시();
    EXPECT_TRUE(s->process().state().valid);
    EXPECT_FALSE(s->warning->text().contains(failure));
}

TEST_F(FourBatchScreen, ATypedTargetWcIsKeptAndPendingEntriesAreCommittedAtClose)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    auto* target = s->findChild<DesignBox*>(QStringLiteral("W/C(목표)"));
    ASSERT_NE(target, nullptr);
    type_box(target, QStringLiteral("48"));
    s->화면계산표시();
    EXPECT_DOUBLE_EQ(stored("CHWC").to_number(), 48);
    type_box(s->findChild<DesignBox*>(QStringLiteral("W/C(조정)")), QStringLiteral("49"));
    EXPECT_DOUBLE_EQ(field("CHWC").to_number(), 48);
    // A strength typed and the screen closed at once: it is stored.
    type(s, QStringLiteral("S11"), QStringLiteral("31.5"));
    const QString docuno = text("DOCUNO");
    s->close();
    QApplication::processEvents();
    Cursor c(shell->kdbf, kFourBatchTable, QStringLiteral("check"));
    ASSERT_TRUE(locate_design_document(c, docuno));
    EXPECT_DOUBLE_EQ(c.get(QStringLiteral("S11")).to_number(), 31.5);
    EXPECT_DOUBLE_EQ(c.get(QStringLiteral("TSL")).to_number(), 49);
}

TEST_F(FourBatchScreen, SpinnersDrawMarkedStrengthsAndTheLineFollows)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    draws = {0.9, 0.0002, 0.5};
    s->generate_trials();
    // Means 35, 30, 26 at the specimen W/C 49.5, 54.5, 59.5 (whole strengths, step 1).
    const double means[] = {35, 30, 26};
    for (int b = 1; b <= 3; ++b) {
        s->평균[size_t(b - 1)]->setValue(means[b - 1]);
        draws = {0.0, 0.0};
        s->spin(b, design::SpinAction::Up);
        EXPECT_EQ(stored(QStringLiteral("GEN_S%1").arg(b).toLatin1().constData()).to_text().trimmed(), "111");
    }
    EXPECT_DOUBLE_EQ(stored("S11").to_number() + stored("S12").to_number() + stored("S13").to_number(), 105);
    EXPECT_TRUE(s->strength_mark[0]->isVisibleTo(s));
    const design::FourLine& l = s->process().state().line;
    ASSERT_TRUE(l.ok) << l.notes.join('\n').toStdString();
    // C/W 2.0, 1.8, 1.7 (100 / 59.5 = 1.68): the line's W/C for 27.4 MPa.
    EXPECT_DOUBLE_EQ(l.a[0].value(), 2.0);
    EXPECT_DOUBLE_EQ(l.a[2].value(), 1.7);
    EXPECT_EQ(s->wc->text(), l.WC_text.trimmed());
    EXPECT_FALSE(s->wc->text().isEmpty());
    s->resize(970, 680);
    keep_screen(s, QStringLiteral("ynasatest"), QStringLiteral("line"));
}

// The design-data form opened from this screen edits this screen's document.
TEST_F(FourBatchScreen, DesignDataFormEditsTheDocument)
{
    YnasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    shell->g.form_name = s;
    auto* d = dynamic_cast<NasaDataScreen*>(open(kDesignDataScreen));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->box(QStringLiteral("Text2"))->text(), QStringLiteral("25-  24-150"));
    EXPECT_FALSE(d->box(QStringLiteral("Text10"))->isReadOnly());
    type_box(d->box(QStringLiteral("Text10")), QStringLiteral("44"));
    d->close();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(stored("GISA").to_number(), 44);
}

}  // namespace
}  // namespace kv::test
