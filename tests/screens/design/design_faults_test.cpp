// What the design-process screens do where leaving things as they were would lose or mix up
// readings: the close stores what is pending, a new number is the next free one of the day,
// nothing is drawn but on its own control and never over a measurement, the spinners show the
// document on the screen, the formula option is stored at once, the boxes a recompute
// overwrites take no typing, and the design-data screen names its specification by its parts,
// follows another mix number and says what it could not store.
#include "design_screens_fixture.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv::test {
namespace {

class DesignFaults : public DesignScreensTest {
protected:
    NasatestScreen* first()
    {
        NasatestScreen* s = open_first();
        if (!s) return nullptr;
        new_design(s, s->배합명);
        type(s, QStringLiteral("CHWC"), QStringLiteral("50"));
        type(s, QStringLiteral("PYAR"), QStringLiteral("4.5"));
        s->choose_reference_batch(0);
        return s;
    }
    Cursor& area(int n) { return *shell->areas.area(n); }
    double stored_flag(int a, const char* field)
    {
        Cursor c(shell->mdbf, mix_table_of_area(a), QStringLiteral("peek"));
        select_mix_number(c, QStringLiteral("1"));
        c.go_top();
        return c.get(QString::fromLatin1(field)).to_number();
    }
};

// Closing either screen stores what was typed and not yet stored, and the document is no
// longer in use.
TEST_F(DesignFaults, ClosingStoresWhatIsPendingAndClearsTheInUseMark)
{
    for (int which = 1; which <= 2; ++which) {
        DesignForm* s = which == 1 ? static_cast<DesignForm*>(first()) : open_second();
        ASSERT_NE(s, nullptr);
        if (which == 2) new_document(s);
        const QString source = QStringLiteral("보령산 %1").arg(which);
        doc().set(QStringLiteral("USE_CHK"), 1);
        doc().set(QStringLiteral("SJEJO"), source);  // typed, waiting for a commit
        ASSERT_TRUE(doc().has_changes());
        s->close();
        Cursor peek(shell->kdbf, kDesignTable, QStringLiteral("peek"));
        peek.go_bottom();
        EXPECT_EQ(peek.get(QStringLiteral("SJEJO")).to_text().trimmed(), source) << which;
        EXPECT_DOUBLE_EQ(peek.get(QStringLiteral("USE_CHK")).to_number(), 0) << which;
        opened.removeAll(s);
        delete s;
    }
}

// 입력 numbers a document with the next free serial of its day; a 100th is refused.
TEST_F(DesignFaults, ANewNumberIsTheNextFreeSerialOfTheDayAndTheHundredthIsRefused)
{
    Nasatest1Screen* s = open_second();
    ASSERT_NE(s, nullptr);
    new_document(s);
    EXPECT_EQ(field("DOCUNO").to_text().trimmed(), QStringLiteral("2024031501"));
    // An older document of today numbered 07 (the last one of the table being 01).
    Cursor& c = doc();
    c.go_top();
    c.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031507"));
    ASSERT_TRUE(c.commit_all());
    new_document(s);
    EXPECT_EQ(field("DOCUNO").to_text().trimmed(), QStringLiteral("2024031508"));
    c.go_top();
    c.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031599"));
    ASSERT_TRUE(c.commit_all());
    const int before = c.reccount();
    msgs->shown.clear();
    new_document(s);
    EXPECT_EQ(c.reccount(), before);
    ASSERT_EQ(msgs->shown.size(), 1);
}

// Passing through a specimen box or a spinner draws nothing; the spinners follow the document.
TEST_F(DesignFaults, OnlyTheirOwnControlsDrawStrengthsAndTheSpinnersFollowTheDocument)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    s->평균[0]->show_mean(30, true);
    s->평균[0]->stepBy(1);
    const double s11 = field("S11").to_number(), s12 = field("S12").to_number();
    ASSERT_GT(s11, 0);
    // A specimen box left without typing, and the spinner left: the values stay.
    s->strength[0][1]->leave();
    s->평균[0]->setValue(40);
    s->평균[0]->clearFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(field("S11").to_number(), s11);
    EXPECT_DOUBLE_EQ(field("S12").to_number(), s12);
    // A typed strength is a measurement: the spinner then draws nothing over its batch.
    type_box(s->strength[0][2], QStringLiteral("33.5"));
    EXPECT_FALSE(design::is_marked(field("GEN_S1").to_text(), 2));
    msgs->shown.clear();
    s->평균[0]->stepBy(1);
    EXPECT_DOUBLE_EQ(field("S11").to_number(), s11);
    EXPECT_DOUBLE_EQ(field("S13").to_number(), 33.5);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("측정값")));
    // Another document: the spinners show its means (none), not the previous document's.
    const double mean = s->평균[0]->value();
    ASSERT_GT(mean, 0);
    new_document(s);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) doc().set(QStringLiteral("S%1%2").arg(i).arg(j), Value());
    s->recompute();
    EXPECT_DOUBLE_EQ(s->평균[0]->value(), 0);
    s->bar->step(Step::First);
    EXPECT_DOUBLE_EQ(s->평균[0]->value(), mean);
}

// The formula option of the first screen stores its flags at once, as the second screen does.
TEST_F(DesignFaults, TheFormulaOptionIsStoredAtOnce)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    s->공식->button(2)->click();
    EXPECT_DOUBLE_EQ(stored_flag(mix_area::DEWCIP, "GUN"), 0);
    EXPECT_DOUBLE_EQ(stored_flag(mix_area::TEWCIP, "TOM"), 1);
    EXPECT_TRUE(s->공식->button(2)->isChecked());
    s->공식->button(1)->click();
    EXPECT_DOUBLE_EQ(stored_flag(mix_area::DEWCIP, "GUN"), 1);
    EXPECT_DOUBLE_EQ(stored_flag(mix_area::TEWCIP, "TOM"), 0);
    EXPECT_FALSE(area(mix_area::DEWCIP).has_changes());
}

// The boxes the next recompute overwrites take no typing; the workability words do.
TEST_F(DesignFaults, BoxesTheRecomputeOverwritesTakeNoTyping)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    for (const char* f : {"MOSLMP", "WCSA", "GIWA", "GISA", "GIWC"}) {
        auto* b = s->findChild<DesignBox*>(QString::fromLatin1(f));
        ASSERT_NE(b, nullptr) << f;
        EXPECT_TRUE(b->isReadOnly()) << f;
    }
    EXPECT_TRUE(s->Text18->isReadOnly());
    EXPECT_TRUE(s->page2()->Text18->isReadOnly());
    const double mostr = field("MOSTR").to_number();
    type_box(s->Text18, QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(field("MOSTR").to_number(), mostr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->batch[size_t(i)].작업성->isReadOnly());
    type_box(s->batch[0].작업성, QStringLiteral("양호"));
    EXPECT_EQ(stored("BI1").to_text().trimmed(), QStringLiteral("양호"));
    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->findChild<DesignBox*>(QStringLiteral("MOSLMP"))->isReadOnly());
    EXPECT_TRUE(second->Text18->isReadOnly());
}

// A dragged chart point gives its batch new strengths, marked; the target point stores nothing;
// a batch with a measured strength is not dragged.
TEST_F(DesignFaults, ADraggedPointWritesMarkedStrengthsOnly)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    type(s, QStringLiteral("PYOSA"), QStringLiteral("46"));
    for (int i = 1; i <= 3; ++i) {
        s->평균[size_t(i - 1)]->show_mean(36 - 4 * i, true);
        s->평균[size_t(i - 1)]->stepBy(1);
    }
    s->chart->resize(300, 200);
    const auto p1 = s->chart->point_at(1);
    ASSERT_TRUE(p1.has_value());
    const double before = field("S11").to_number() + field("S12").to_number() + field("S13").to_number();
    s->chart->press(*p1 + QPointF(2, -3));
    EXPECT_EQ(s->chart->selected(), 1);
    s->chart->release(*p1 - QPointF(0, 30));
    const double after = field("S11").to_number() + field("S12").to_number() + field("S13").to_number();
    EXPECT_GT(after, before);
    EXPECT_EQ(field("GEN_S1").to_text(), QStringLiteral("111"));
    // Four pixels off selects nothing.
    const auto p2 = s->chart->point_at(2);
    ASSERT_TRUE(p2.has_value());
    s->chart->press(*p2 + QPointF(4, 0));
    EXPECT_EQ(s->chart->selected(), 0);
    // The target point stores nothing.
    const auto p4 = s->chart->point_at(4);
    if (p4) {
        const Value s21 = field("S21");
        s->chart->press(*p4);
        s->chart->release(*p4 - QPointF(0, 20));
        EXPECT_EQ(field("S21"), s21);
    }
    // A measured strength: the drag is refused.
    type_box(s->strength[1][0], QStringLiteral("29"));
    const double b2 = field("S22").to_number();
    s->chart->press(*s->chart->point_at(2));
    s->chart->release(*s->chart->point_at(2) - QPointF(0, 20));
    EXPECT_DOUBLE_EQ(field("S22").to_number(), b2);
}

class DesignDataScreen : public DesignFaults {
protected:
    NasaDataScreen* open_data(DesignForm* from)
    {
        shell->g.form_name = from;
        auto* w = dynamic_cast<NasaDataScreen*>(open(kDesignDataScreen));
        EXPECT_NE(w, nullptr);
        return w;
    }
};

// The type text read by its parts; the design strength, not the required one; the base
// values the first screen computes shown but not typed.
TEST_F(DesignDataScreen, ShowsTheSpecificationByItsParts)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    NasaDataScreen* d = open_data(s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->box(QStringLiteral("Text2"))->text(), QStringLiteral("25-  24-150"));
    EXPECT_EQ(d->box(QStringLiteral("Text3"))->text(), QStringLiteral("24"));  // fck, not fcr 27.4
    EXPECT_EQ(d->box(QStringLiteral("Text4"))->text(), QStringLiteral("25mm"));
    EXPECT_EQ(d->box(QStringLiteral("Text9"))->text(), QStringLiteral("25mm"));
    EXPECT_EQ(d->box(QStringLiteral("Text5"))->text(), QStringLiteral("150mm"));
    EXPECT_TRUE(d->box(QStringLiteral("Text10"))->isReadOnly());
    EXPECT_TRUE(d->box(QStringLiteral("Text18"))->isReadOnly());
    EXPECT_EQ(d->number->currentText(), QStringLiteral("1"));
    d->close();
    // From the second screen the base values are the document's to type.
    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    NasaDataScreen* d2 = open_data(second);
    ASSERT_NE(d2, nullptr);
    EXPECT_FALSE(d2->box(QStringLiteral("Text10"))->isReadOnly());
    d2->close();
}

// Another mix number: the boxes show and edit that number's rows; closing stores them.
TEST_F(DesignDataScreen, AnotherMixNumberShowsAndEditsItsOwnRows)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    // Mix number 2: its base row for 25 mm and the band of 24 MPa.
    Cursor& mix = area(mix_area::MIXDATA);
    select_mix_number(mix, QStringLiteral("2"));
    mix.go_top();
    if (mix.eof()) mix.append_blank();
    for (const auto& [f, v] :
         Fields{{"MSX", "2"}, {"SIZE", 25}, {"IHGD", 0}, {"MHGD", 50}, {"PWC", 47}, {"MFM", 0.7}})
        mix.set(f, v);
    ASSERT_TRUE(mix.commit_all());
    s->recompute();  // the areas back on the document's mix number
    NasaDataScreen* d = open_data(s);
    ASSERT_NE(d, nullptr);
    const QString pwc1 = d->box(QStringLiteral("Text17"))->text();
    d->choose_number(1);  // "2"
    EXPECT_EQ(shell->g.msx1, QStringLiteral("2"));
    EXPECT_EQ(d->box(QStringLiteral("Text17"))->text(), QStringLiteral("47.0"));
    EXPECT_NE(d->box(QStringLiteral("Text17"))->text(), pwc1);
    EXPECT_EQ(d->box(QStringLiteral("MFM"))->text(), QStringLiteral("0.7"));
    type_box(d->box(QStringLiteral("MFM")), QStringLiteral("0.8"));
    d->close();
    Cursor peek(shell->mdbf, QStringLiteral("MIXDATA"), QStringLiteral("peek"));
    select_mix_number(peek, QStringLiteral("2"));
    peek.go_top();
    EXPECT_DOUBLE_EQ(peek.get(QStringLiteral("MFM")).to_number(), 0.8);
    EXPECT_DOUBLE_EQ(peek.get(QStringLiteral("PWC")).to_number(), 47);
    select_mix_number(peek, QStringLiteral("1"));
    peek.go_top();
    EXPECT_NE(peek.get(QStringLiteral("MFM")).to_number(), 0.8);
}

// A table another PC holds while the screen closes: its rows are offered again, and the user is
// told which could not be stored.
TEST_F(DesignDataScreen, ClosingSaysWhichRowsCouldNotBeStored)
{
    NasatestScreen* s = first();
    ASSERT_NE(s, nullptr);
    NasaDataScreen* d = open_data(s);
    ASSERT_NE(d, nullptr);
    type_box(d->box(QStringLiteral("MFM")), QStringLiteral("0.9"));
    auto other = Database::open(shell->mdbf->path());
    Cursor holder(other, QStringLiteral("MIXDATA"), QStringLiteral("holder"));
    Database::set_lock_retries(2);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->shown.clear();
    for (int i = 0; i < 5; ++i) msgs->push(Answer::No);  // let it go when asked again
    d->close();
    holder.unlock();
    Database::set_lock_retries(shell->settings.lock_retries);
    bool told = false;
    for (const MessageRequest& m : msgs->shown) told = told || m.text.contains(QStringLiteral("MIXDATA"));
    EXPECT_TRUE(told) << shown_texts().join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace kv::test
