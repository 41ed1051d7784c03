// The document of the first screen worked on the second: its own lookups and bar, the
// coefficients of the document's W/C formula with their partner, the trial batches drawn on
// the check box, whole-number strengths from the spinners, the layouts of sprint\ while it is
// open and the folder before it afterwards.
#include "base/numtext.h"
#include "design_screens_fixture.h"
#include "framework/code_lookup.h"
#include "pdf_text.h"

namespace kv::test {
namespace {

class SecondScreen : public DesignScreensTest {
protected:
    // A document made on the first screen, then the second screen open on it.
    Nasatest1Screen* start()
    {
        NasatestScreen* first = open_first();
        if (!first) return nullptr;
        new_design(first, first->배합명);
        for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"PYOSA", "46"}, {"PYOWA", "170"}, {"CHWC", "50"}, {"PYAR", "4.5"}})
            type(first, QString::fromLatin1(f), QString::fromUtf8(v));
        first->close();
        opened.removeAll(first);
        delete first;
        return open_second();
    }
    // A field of the document's coefficient row as stored; none when it has no row.
    std::optional<Value> coefficient(const char* f)
    {
        Cursor k(shell->kdbf, kCoefficientTable, QStringLiteral("peek"));
        const QString no = field("DOCUNO").to_text().trimmed();
        if (!k.locate(
                [&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; }))
            return std::nullopt;
        return k.get(QString::fromUtf8(f));
    }
};

TEST_F(SecondScreen, WorksTheDocumentWithItsOwnCoefficients)
{
    Nasatest1Screen* s = start();
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(shell->g.인쇄양식, 3);
    EXPECT_DOUBLE_EQ(shell->g.work, 1);
    EXPECT_EQ(field("TYPE").to_text().trimmed(), QStringLiteral("25-  24-150"));
    // The first document's coefficient row is made by its first recompute, all 0: its formula
    // gives no W/C yet, and the screen says so.
    ASSERT_TRUE(coefficient("토목A").has_value());
    EXPECT_TRUE(s->warning->text().contains(QStringLiteral("W/C"))) << s->warning->text().toStdString();

    // The civil formula of the document, F = A + B × C/W, typed: A = −15, B = 22. Without a
    // W/C of the document yet neither gets a partner; together they give, with F = 27.4,
    // W/C = 22 / (27.4 + 15) × 100 = 51.89 → 51.9.
    s->choose_formula(2);
    type_box(s->목표_A, QStringLiteral("-15"));
    type_box(s->목표_B, QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(coefficient("토목A")->to_number(), -15);
    EXPECT_DOUBLE_EQ(coefficient("토목B")->to_number(), 22);
    EXPECT_DOUBLE_EQ(field("MOSTR").to_number(), 27.4);
    EXPECT_EQ(s->배합강도->text(), QStringLiteral("27.4"));
    EXPECT_DOUBLE_EQ(s->process().named_values().value(QStringLiteral("WCP")).to_number(), 51.9);
    // The trial W/C five points apart around it.
    EXPECT_DOUBLE_EQ(stored("WC1").to_number(), 46.9);
    EXPECT_DOUBLE_EQ(stored("WC2").to_number(), 51.9);
    // A = −10 typed: its partner keeps the W/C at the required strength,
    // B = (27.4 + 10) / (100 / 51.9) = 19.41 → 19.4.
    msgs->shown.clear();
    type_box(s->목표_A, QStringLiteral("-10"));
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_DOUBLE_EQ(coefficient("토목A")->to_number(), -10);
    EXPECT_DOUBLE_EQ(coefficient("토목B")->to_number(), 19.4);
    EXPECT_EQ(s->목표_B->text(), QStringLiteral("19.4"));

    // The trial slumps and airs of all three batches, drawn and marked.
    s->sl_air->click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(field(QStringLiteral("SL%1").arg(i).toLatin1()).to_number(), 0) << i;
        EXPECT_TRUE(s->batch[size_t(i - 1)].mark->isVisible()) << i;
    }
    // Whole-number strengths from the spinners (rw 0, factor 1): 30 up by one, both draws 0.25:
    // 31.25 → 31, 30.75 → 31, 93 − 62 = 31.
    s->평균[0]->show_mean(30, true);
    s->평균[0]->stepBy(1);
    EXPECT_DOUBLE_EQ(field("S11").to_number(), 31);
    EXPECT_DOUBLE_EQ(field("S12").to_number(), 31);
    EXPECT_DOUBLE_EQ(field("S13").to_number(), 31);
    // The 0.5 step box sets one decimal.
    s->step_box[1]->click();
    EXPECT_EQ(s->rw, 1);
    EXPECT_EQ(s->평균[0]->decimals(), 1);
    EXPECT_FALSE(s->강도초기->isVisible());

    s->resize(966, 676);
    QApplication::processEvents();
    keep_screen(s, QStringLiteral("design"), QStringLiteral("nasatest1"));

    s->close();
    EXPECT_DOUBLE_EQ(shell->g.인쇄양식, 1);  // the first screen prints from print\ again
    EXPECT_DOUBLE_EQ(shell->g.work, 0);
}

// A K of 0 gives no partner coefficient; the user is told why.
TEST_F(SecondScreen, ACoefficientWithoutItsReferenceGetsNoPartner)
{
    Nasatest1Screen* s = start();
    ASSERT_NE(s, nullptr);
    s->choose_formula(1);
    // The building formula of the document: 0.61 / (F / K + 0.34).
    type_box(s->분자, QStringLiteral("0.61"));
    type_box(s->분모, QStringLiteral("0.34"));
    ASSERT_FALSE(s->k강도->text().isEmpty());
    msgs->shown.clear();
    // K of 0 typed into its box: the numerator is stored, its partner left.
    s->k강도->setText(QStringLiteral("0"));
    type_box(s->분자, QStringLiteral("0.5"));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("K"))) << msgs->shown[0].text.toStdString();
    EXPECT_DOUBLE_EQ(coefficient("분자")->to_number(), 0.5);
    EXPECT_DOUBLE_EQ(coefficient("분모")->to_number(), 0.34);
}

// The set-up of the people lookups deletes nobody, a person without a name included.
TEST_F(SecondScreen, OpeningDeletesNoPeople)
{
    Cursor& man = *shell->areas.area(3);
    for (const char* code : {"0001", "0002"}) {
        man.append_blank();
        man.set(QStringLiteral("CODE"), QString::fromLatin1(code));
    }
    man.set(QStringLiteral("NAME"), QStringLiteral("김시험"));
    ASSERT_TRUE(man.commit_all());
    const int people = man.reccount();
    Nasatest1Screen* s = start();
    ASSERT_NE(s, nullptr);
    Cursor peek(shell->sdbf, QStringLiteral("MAN"), QStringLiteral("peek"));
    EXPECT_EQ(peek.reccount(), people);
    EXPECT_EQ(peek.count_visible(), people);
}

// Printing refuses a number that two documents carry.
TEST_F(SecondScreen, PrintingRefusesADocumentNumberUsedTwice)
{
    Nasatest1Screen* s = start();
    ASSERT_NE(s, nullptr);
    const QString no = field("DOCUNO").to_text().trimmed();
    new_document(s);
    type(s, QStringLiteral("DOCUNO"), no);
    shell->g.ddocuno = no;
    msgs->shown.clear();
    const int here = doc().recno();
    s->bar->print();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text,
              QStringLiteral("서류번호") + no + QStringLiteral("가 1개 이상 입니다 확인 하세요!"));
    EXPECT_EQ(doc().recno(), here);
}

}  // namespace
}  // namespace kv::test
