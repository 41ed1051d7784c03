// What the design-process screens keep of what the user typed, and what they show of what
// nobody typed: a reading is stored whether or not the recompute can run, closing stores the
// box being typed in, printing leaves the document where it stood, every number box takes
// only numbers, a box without a document says so, nothing never typed shows as 0 and the
// chart is never another document's.
#include <QApplication>

#include "base/numtext.h"
#include "design_screens_fixture.h"
#include "framework/action_bar.h"
#include "report/render.h"
#include "screens/design/nasa_print.h"
#include "screens/design/ynasatest.h"
#include "shell/print/print_output.h"

namespace kv::test {
namespace {

class DesignStoring : public DesignScreensTest {
protected:
    NasatestScreen* designed() { return designed_first(); }
    bool told(const QString& part) const
    {
        for (const QString& t : shown_texts())
            if (t.contains(part)) return true;
        return false;
    }
    static void type_unleft(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->setText(text);
        e->setModified(true);
    }
    DesignBox* box(QWidget* s, const char* field)
    {
        return s->findChild<DesignBox*>(QString::fromLatin1(field));
    }
};

// Before a mix is chosen (first and four-batch screens) and before the document's coefficients
// give a W/C (second screen) the recompute cannot run; what was typed is stored all the same.
TEST_F(DesignStoring, AReadingIsStoredWhenTheRecomputeCannotRun)
{
    NasatestScreen* first = open_first();
    ASSERT_NE(first, nullptr);
    new_document(first);  // no mix chosen: nothing to compute from
    type_box(first->strength[0][0], QStringLiteral("30.5"));
    EXPECT_DOUBLE_EQ(stored("S11").to_number(), 30.5);
    EXPECT_FALSE(doc().has_changes());
    first->close();

    // The second screen on a document whose coefficient row holds nothing yet.
    NasatestScreen* source = designed();
    ASSERT_NE(source, nullptr);
    source->close();
    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->last_outcome().ran);
    type(second, QStringLiteral("PYOWA"), QStringLiteral("171"));
    EXPECT_DOUBLE_EQ(stored("PYOWA").to_number(), 171);
    second->close();

    auto* four = dynamic_cast<YnasatestScreen*>(open(QStringLiteral("YNASATEST")));
    ASSERT_NE(four, nullptr);
    new_document(four);
    type(four, QStringLiteral("PYOWA"), QStringLiteral("172"));
    Cursor& c = *shell->areas.area(design_area::DOCUMENT);
    EXPECT_DOUBLE_EQ(c.committed(QStringLiteral("PYOWA")).to_number(), 172);
}

// The window's close box leaves the box being typed in first: a heading box and a coefficient
// box keep what was typed.
TEST_F(DesignStoring, TheCloseBoxStoresTheBoxBeingTypedIn)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    type_unleft(box(s, "SJEJO"), QStringLiteral("보령산"));
    s->close();
    EXPECT_EQ(stored("SJEJO").to_text().trimmed(), QStringLiteral("보령산"));

    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    const QString no = field("DOCUNO").to_text().trimmed();
    type_unleft(second->목표_A, QStringLiteral("-15"));
    second->close();
    Cursor k(shell->kdbf, kCoefficientTable, QStringLiteral("peek"));
    ASSERT_TRUE(
        k.locate([&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; }));
    EXPECT_DOUBLE_EQ(k.get(QStringLiteral("토목A")).to_number(), -15);
}

// A print from the page dialog leaves work area 1 on the document it was on, so the next typed
// value is stored into it; a box with no document under it says that it stored nothing.
TEST_F(DesignStoring, PrintingLeavesTheDocumentWhereItStood)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    new_design(s, s->배합명);
    s->bar->step(Step::First);  // the older of two documents
    const QString first_no = field("DOCUNO").to_text().trimmed();
    const int here = doc().recno();
    struct Collect : PrintSink {
        void put(const ReportDocument& d) override
        {
            ++pages;
            (void)d;
        }
        int pages = 0;
    } sink;
    framework_services().인쇄_nasa(s);
    NasaPrintDialog* d = s->findChild<NasaPrintDialog*>();
    ASSERT_NE(d, nullptr);
    PrintRequest req;
    req.sink = &sink;
    d->print_all(req);
    ASSERT_GT(sink.pages, 0);
    EXPECT_FALSE(doc().eof());
    EXPECT_EQ(doc().recno(), here);
    type(s, QStringLiteral("SJEJO"), QStringLiteral("모래산지"));
    type(s, QStringLiteral("SL1"), QStringLiteral("155"));
    EXPECT_EQ(field("DOCUNO").to_text().trimmed(), first_no);
    EXPECT_EQ(stored("SJEJO").to_text().trimmed(), QStringLiteral("모래산지"));
    EXPECT_DOUBLE_EQ(stored("SL1").to_number(), 155);

    // Past the last row nothing can be stored, and the box says so.
    doc().go_bottom();
    doc().skip(1);
    msgs->shown.clear();
    type_box(s->batch[0].슬럼프, QStringLiteral("150"));
    EXPECT_TRUE(told(QStringLiteral("저장할 서류가 없어"))) << shown_texts().join('|').toStdString();
}

// Every number box takes only a number it can hold: the second screen's coefficients and
// strengths, and the specimen diameter of the first screen, kept as a text.
TEST_F(DesignStoring, EveryNumberBoxRefusesATextThatIsNoNumber)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    DesignBox* bigo = box(s, "BIGO");
    ASSERT_NE(bigo, nullptr);
    type_box(bigo, QStringLiteral("150"));
    EXPECT_EQ(stored("BIGO").to_text().trimmed(), QStringLiteral("150"));
    for (const char* text : {"1OO", "1,00", "abc"}) {
        msgs->shown.clear();
        type_box(bigo, QString::fromLatin1(text));
        EXPECT_EQ(stored("BIGO").to_text().trimmed(), QStringLiteral("150")) << text;
        EXPECT_EQ(msgs->shown.size(), 1) << text;
    }
    s->close();

    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    const QString no = field("DOCUNO").to_text().trimmed();
    for (MaskEdit* e :
         {second->목표_A, second->목표_B, second->분자, second->분모, second->k강도, second->배합강도}) {
        msgs->shown.clear();
        const QString before = e->text();
        type_box(e, QStringLiteral("abc"));
        EXPECT_EQ(e->text(), before) << e->objectName().toStdString();
        EXPECT_EQ(msgs->shown.size(), 1) << e->objectName().toStdString();
    }
    Cursor k(shell->kdbf, kCoefficientTable, QStringLiteral("peek"));
    ASSERT_TRUE(
        k.locate([&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; }));
    for (const char* f : {"토목A", "토목B", "분자", "분모"})
        EXPECT_TRUE(k.get(QString::fromUtf8(f)).is_null()) << f;
}

// A recompute without a result shows no chart, never the one of the document drawn before.
TEST_F(DesignStoring, ADocumentWithoutAResultShowsNoChart)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->last_outcome().ran);
    ASSERT_FALSE(s->chart->chart_bytes().isEmpty());
    new_document(s);
    doc().set(QStringLiteral("TYPE"), Value(QString()));  // a document with no mix
    s->recompute();
    ASSERT_FALSE(s->last_outcome().ran);
    EXPECT_TRUE(s->chart->chart_bytes().isEmpty());
}

// A coefficient nobody typed shows blank, and one typed with its partner leaves the other
// formula's untouched; a screen without a document makes no row without a number.
TEST_F(DesignStoring, CoefficientsNeverTypedShowBlank)
{
    Nasatest1Screen* empty = open_second();
    ASSERT_NE(empty, nullptr);
    Cursor rows(shell->kdbf, kCoefficientTable, QStringLiteral("peek"));
    EXPECT_EQ(rows.count_visible(), 0);
    empty->close();

    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    s->close();
    Nasatest1Screen* second = open_second();
    ASSERT_NE(second, nullptr);
    for (MaskEdit* e : {second->목표_A, second->목표_B, second->분자, second->분모})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    second->choose_formula(2);
    type_box(second->목표_A, QStringLiteral("-15"));
    type_box(second->목표_B, QStringLiteral("22"));
    EXPECT_EQ(second->목표_A->text(), QStringLiteral("-15"));
    EXPECT_EQ(second->분자->text(), QString());
    EXPECT_EQ(second->분모->text(), QString());
}

using DesignDataBlanks = DesignStoring;

// A mix number nobody has designed yet shows its boxes blank, not 0, 0.0 or 0.00.
TEST_F(DesignDataBlanks, AFreshMixNumberShowsNoZeros)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    NasaDataScreen* d = open_data(s);
    ASSERT_NE(d, nullptr);
    d->choose_number(1);  // mix number 2, as the installation ships it
    QStringList zeros;
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        const QString t = e->text().trimmed();
        if (!t.isEmpty() && text_value(t) == 0) zeros << e->objectName() + "=" + t;
    }
    EXPECT_TRUE(zeros.isEmpty()) << zeros.join(' ').toStdString();
    EXPECT_EQ(d->box(QStringLiteral("Text31"))->text(), QString());  // no binder row: no C1 share
}

// The C1 share is what the C2 and C3 shares of the binder row the design uses leave, at opening
// (even when the calling screen's recompute gave nothing) and after the C2 share is typed.
TEST_F(DesignDataBlanks, TheC1ShareIsWhatC2AndC3Leave)
{
    NasatestScreen* s = designed();
    ASSERT_NE(s, nullptr);
    Cursor& fly = *shell->areas.area(mix_area::FLY);
    ASSERT_FALSE(fly.eof());
    const double c3 = fly.get(QStringLiteral("FLYC3")).to_number();
    new_document(s);
    doc().set(QStringLiteral("TYPE"), Value(QString()));
    s->recompute();  // nothing computed: no shares of a run to read
    ASSERT_FALSE(s->last_outcome().ran);
    NasaDataScreen* d = open_data(s);
    ASSERT_NE(d, nullptr);
    const double c2 = text_value(d->box(QStringLiteral("Text32"))->text());
    ASSERT_GT(c2 + c3, 0);
    EXPECT_EQ(d->box(QStringLiteral("Text31"))->text(), num_plain(100 - c2 - c3));
    type_box(d->box(QStringLiteral("Text32")), QStringLiteral("15"));
    EXPECT_EQ(d->box(QStringLiteral("Text31"))->text(), num_plain(100 - 15 - c3));
}

}  // namespace
}  // namespace kv::test
