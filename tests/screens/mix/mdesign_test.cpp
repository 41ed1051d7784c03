// The specified-mix screen from end to end: design data entered through the screens, the
// calculation, the mix list, the copy of a number and the print of the table to PDF.
#include "screens/mix/mdesign.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "pdf_text.h"
#include "screens/mix/mda.h"
#include "screens/mix/mix_copy_dialog.h"
#include "screens/mix/mix_screens_fixture.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/new_pmda.h"
#include "screens/mix/pmda.h"
#include "screens/mix/print_sibang.h"
#include "shell/print/print_output.h"

namespace kv::test {
namespace {

void type(MaskEdit* e, const QString& text)
{
    ASSERT_NE(e, nullptr);
    e->setText(text);
    e->leave();
}

void set_cell(CursorGridModel* m, int row, const QString& header, const QString& value)
{
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == header) {
            ASSERT_TRUE(m->setData(m->index(row, c), value, Qt::EditRole)) << header.toStdString();
            return;
        }
    FAIL() << "no column " << header.toStdString();
}

class MdesignFlow : public MixScreensTest {
protected:
    void TearDown() override
    {
        set_mixbrow_hook({});
        set_mix_copy_hook({});
        set_sibang_dialog_hook({});
        MixScreensTest::TearDown();
    }

    // Number 3 as an engineer enters it: conditions, base values, range tables, one
    // specification typed into the direct-entry list.
    void enter_number_3()
    {
        // The number's rows come from the copy of a number: here, bare rows.
        seed(mix_area::MDATA, {{"MSX", "3"}});
        seed(mix_area::MIXDATA, {{"MSX", "3"}, {"SIZE", 25}, {"IHGD", 180}, {"MHGD", 300}});
        shell->g.msx = "3";
        {
            MdaScreen s;
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"SDATE", "2024.03.07"}, {"S_MAN", "김설계"}, {"GJONG1", "25"},   {"GJONG2", "40"},
                     {"GJONG3", "30"},        {"GBIJU1", "2.60"},  {"GBIJU2", "2.62"}, {"GBIJU3", "2.61"},
                     {"SBIJU", "2.58"},       {"SFM", "2.90"},     {"S1PRO", "70"},    {"S2PRO", "30"},
                     {"CBIJ", "3.15"},        {"CBIJ2", "2.90"},   {"CBIJ3", "2.25"},  {"VV", "4.5"},
                     {"WATER2", "20"},        {"ADQ", "0.80"},     {"ADQ1", "0.50"},   {"MULT", "1.0"},
                     {"MULT1", "2.0"}})
                type(s.box(QString::fromLatin1(f)), QString::fromUtf8(v));
            s.close();
        }
        {
            PmdaScreen s;  // 180..300 kgf/cm² becomes 18..30 MPa
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"PWC", "50"},
                                                                                          {"PFM", "2.8"},
                                                                                          {"PSA", "45"},
                                                                                          {"PWA", "175"},
                                                                                          {"PSL", "120"},
                                                                                          {"PAR", "4.5"}})
                type(s.line_box(1, QString::fromLatin1(f)), QString::fromUtf8(v));
            for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"MFM", "0.5"},
                                                                                          {"SSJ", "1.0"},
                                                                                          {"SS", "1.2"},
                                                                                          {"AIR1", "0.5"},
                                                                                          {"AIR", "3.0"},
                                                                                          {"MUL", "1.0"},
                                                                                          {"JAN", "1.5"}})
                type(s.panel_box(QString::fromLatin1(f)), QString::fromUtf8(v));
            s.close();
        }
        {
            QWidget* first = open_new_pmda(nullptr);
            auto* w1 = qobject_cast<DesignDataWindow*>(first);
            const QList<QPointer<DesignDataWindow>> group = w1->group;
            struct Cells {
                int window;
                QList<std::pair<const char*, const char*>> cells;
            };
            const QList<Cells> entries{
                {1, {{"K강도", "40"}, {"분모", "0.34"}, {"분자", "0.61"}}},
                {2, {{"-A", "15"}, {"BxC/W", "22"}}},
                {3, {{"할증", "1.1"}}},
                {4, {{"C2", "20"}, {"C3", "10"}}},
                {5, {{"G1", "60"}, {"G2", "40"}}},
                {6, {{"W/SA", "4.5"}, {"체적", "4.5"}}},
                {7, {{"보정", "1.0"}}},
                {8, {{"보정", "0"}}},
            };
            for (const Cells& e : entries) {
                DesignDataWindow* w = group[e.window - 1];
                w->pick("3");  // a new number starts with the band 25 mm, 0 to below 50
                for (auto [h, v] : e.cells)
                    set_cell(w->grid()->grid_model(), 0, QString::fromUtf8(h), QString::fromUtf8(v));
            }
            group[0]->close();
            QApplication::processEvents();
        }
        // One specification, typed into the direct-entry list.
        shell->g.mmsx = "3";
        shell->areas.select(mix_area::MDESIGN);
        set_mixbrow_hook([this](MixBrowse& b) {
            b.grid()->insert_row();
            CursorGridModel* m = b.model();
            ASSERT_EQ(m->rowCount(), 1);
            set_cell(m, 0, "코드", "5");
            set_cell(m, 0, "골재", "25");
            set_cell(m, 0, "강도", "24");
            set_cell(m, 0, "슬럼", "150");
            look(&b, "mixbrow1");
        });
        mixbrow1();
        set_mixbrow_hook({});
    }
};

TEST_F(MdesignFlow, EnterComputeListCopyAndPrint)
{
    enter_number_3();
    ASSERT_EQ(stored("MDESIGN", "3").size(), 1);
    EXPECT_DOUBLE_EQ(stored("MIXDATA", "3")[0].value("MHGD").to_number(), 30);

    shell->g.msx = "3";
    auto* s = new MdesignScreen;
    EXPECT_EQ(s->windowTitle(), "시방배합설계");
    EXPECT_EQ(shell->g.finame.to_text(), "MDESIGN");
    EXPECT_EQ(s->number_box()->currentText(), "3");
    EXPECT_EQ(s->START_CODE(), 5);
    EXPECT_EQ(s->LAST_CODE(), 5);
    EXPECT_TRUE(s->box("코드순")->isChecked());
    // The civil formula for this number; the rule row gets its S/A step.
    EXPECT_TRUE(s->box("토목공식")->isChecked());  // no flag set yet
    s->box("건축공식")->click();
    EXPECT_EQ(stored("DEWCIP", "3")[0].value("GUN").to_number(), 1);
    EXPECT_EQ(stored("TEWCIP", "3")[0].value("TOM").to_number(), 0);
    s->box("건축공식")->click();
    EXPECT_TRUE(s->box("토목공식")->isChecked());
    EXPECT_EQ(stored("TEWCIP", "3")[0].value("TOM").to_number(), 1);
    EXPECT_EQ(stored("DEWCIP", "3")[0].value("GUN").to_number(), 0);
    type(s->rule_box("SA1"), "1.0");
    EXPECT_DOUBLE_EQ(stored("WCSA", "3")[0].value("SA1").to_number(), 1);

    // 계 산: choose the number, type the start code, Enter.
    s->set_mode(MdesignScreen::Calculate);
    s->choose("3");
    s->first_code_box()->setText("10");
    s->enter_first_code();
    auto rows = stored("MDESIGN", "3");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("CODE").to_number(), 10);
    EXPECT_DOUBLE_EQ(rows[0].value("WC").to_number(), 51.9);
    EXPECT_DOUBLE_EQ(rows[0].value("SA").to_number(), 46.7);
    EXPECT_GT(rows[0].value("CEMENT").to_number(), 0);
    EXPECT_EQ(s->START_CODE(), 10);
    look(s, "MDESIGN");

    // 조 회: the list shows the computed row; leaving it recomputes the unit mass.
    int listed = -1;
    set_mixbrow_hook([&](MixBrowse& b) {
        listed = b.model()->rowCount();
        EXPECT_EQ(b.windowTitle(), " >   3 번 배합재료량 조회 < ");
        EXPECT_EQ(b.model()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), " G1 ");
        look(&b, "mixbrow");
    });
    s->set_mode(MdesignScreen::List);
    s->choose("3");
    EXPECT_EQ(listed, 1);
    rows = stored("MDESIGN", "3");
    double mass = 0;
    for (const char* f : {"G25", "G40", "G19", "G13", "SAND", "SAND2", "SAND3", "WATER", "WATER2", "CEMENT",
                          "CEMENT2", "CEMENT3"})
        mass += rows[0].value(f).to_number();
    EXPECT_NEAR(rows[0].value("UTW").to_number(), mass, 0.001);

    // 배합복사: number 3 to number 8.
    set_mix_copy_hook([&](MixCopyDialog& d) {
        d.from_box()->setCurrentText("3");
        d.to_box()->setCurrentText("8");
        msgs->push(Answer::Yes);
        EXPECT_TRUE(d.run());
        look(&d, "b_copy");
    });
    s->button("배합복사")->click();
    ASSERT_EQ(stored("MDESIGN", "8").size(), 1);
    // A copy that cannot be made is said once.
    set_mix_copy_hook([&](MixCopyDialog& d) {
        d.from_box()->setCurrentText("3");
        d.to_box()->setCurrentText("21");
        msgs->push(Answer::Yes);
        msgs->shown.clear();
        EXPECT_FALSE(d.run());
        int warnings = 0;
        for (const MessageRequest& m : msgs->shown) warnings += m.yes_no ? 0 : 1;
        EXPECT_EQ(warnings, 1);
    });
    s->button("배합복사")->click();
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "8")[0].value("WC").to_number(), 51.9);
    EXPECT_EQ(stored("MIXDATA", "8").size(), 1);

    // 인 쇄: choose the number, print to a PDF file through the print dialog.
    const QString pdf = tmp.filePath("mdesign.pdf");
    set_sibang_dialog_hook([&](SibangPrintDialog& d) {
        look(&d, "인쇄_시방");
        d.choose_printer(pdf_printer_name());
        SibangPrintDialog::pdf_target() = pdf;
        d.print(1);
    });
    s->set_mode(MdesignScreen::Print);
    s->choose("3");
    SibangPrintDialog::pdf_target().clear();
    ASSERT_TRUE(QFile::exists(pdf));
    keep_pdf(pdf, QStringLiteral("mixscr-look"), QStringLiteral("MDESIGN"));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(QString(text).remove(' ').contains("시방배합표")) << text.toStdString();
    EXPECT_TRUE(text.contains("25-24.0- 150")) << text.toStdString();
    EXPECT_TRUE(text.contains("51.9")) << text.toStdString();
    EXPECT_TRUE(text.contains("김설계")) << text.toStdString();
    // The print rewrote the type text and left the table in specification order.
    EXPECT_EQ(area(mix_area::MDESIGN).order(), "규격순");
    s->close();
}

TEST_F(MdesignFlow, TypedNumbersAreCheckedAndDeletionAsks)
{
    seed(mix_area::MDESIGN, {{"MSX", "5"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    seed(mix_area::MDESIGN, {{"MSX", "15"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    shell->g.msx = "7";
    MdesignScreen s;
    EXPECT_EQ(s.number_box()->currentText(), "7");
    // A number typed outside 1..20 is refused with a message and touches nothing.
    const QString before = shell->g.msx;
    s.set_mode(MdesignScreen::Delete);
    const int shown = int(msgs->shown.size());
    s.choose("55");
    ASSERT_EQ(msgs->shown.size(), shown + 1);
    EXPECT_TRUE(msgs->shown.last().text.contains("55"));
    EXPECT_EQ(shell->g.msx, before);
    // Delete asks with the number; No keeps the rows, Yes deletes number 5 only.
    msgs->push(Answer::No);
    s.choose("5");
    EXPECT_EQ(msgs->shown.last().text, "5번 배합을 모두 삭제 합니까?");
    EXPECT_EQ(msgs->shown.last().title, "종료 확인");
    EXPECT_EQ(stored("MDESIGN", "5").size(), 1);
    msgs->push(Answer::Yes);
    s.choose("5");
    EXPECT_TRUE(stored("MDESIGN", "5").isEmpty());
    EXPECT_EQ(stored("MDESIGN", "15").size(), 1);
    // Enter in the first-code box outside mode 1 does nothing.
    s.enter_first_code();
    EXPECT_EQ(stored("MDESIGN", "15")[0].value("CODE").to_number(), 1);
}

TEST_F(MdesignFlow, ListOnAnEmptyNumberAddsNoRowAndBlankFormPrintsOnce)
{
    shell->g.msx = "9";
    MdesignScreen s;
    set_mixbrow_hook([](MixBrowse& b) { EXPECT_EQ(b.model()->rowCount(), 0); });
    s.set_mode(MdesignScreen::List);
    s.choose("9");
    Cursor& m = area(mix_area::MDESIGN);
    EXPECT_TRUE(m.eof());  // nothing to choose: the table stands past its end
    EXPECT_FALSE(m.has_changes());
    Cursor peek(shell->mdbf, "MDESIGN", "peek");
    EXPECT_EQ(peek.count_visible(), 0);  // no row without mix number or code is stored

    // A blank-form count of 3 prints one blank form.
    const QString pdf = tmp.filePath("blank.pdf");
    set_sibang_dialog_hook([&](SibangPrintDialog& d) {
        d.set_blank_forms("3");
        d.choose_printer(pdf_printer_name());
        SibangPrintDialog::pdf_target() = pdf;
        d.print(1);
    });
    s.set_mode(MdesignScreen::Print);
    s.choose("9");
    SibangPrintDialog::pdf_target().clear();
    const QString text = pdf_text(pdf);
    EXPECT_EQ(QString(text).remove(' ').count("시방배합표"), 1);
    EXPECT_FALSE(text.contains("토목공식"));  // data fields are emptied
}

}  // namespace
}  // namespace kv::test
