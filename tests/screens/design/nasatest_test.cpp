// One design-process document worked on the first screen as the engineer works it: the mix
// looked up, the design calculated, three trial batches with their slumps, airs and
// strengths, the line and the final mix; and the marks of what the generators drew.
#include "design_screens_fixture.h"
#include "framework/services.h"
#include "pdf_text.h"
#include "report/render.h"
#include "screens/design/nasa_print.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"

namespace kv::test {
namespace {

class FirstScreen : public DesignScreensTest {
protected:
    NasatestScreen* start()
    {
        NasatestScreen* s = open_first();
        if (!s) return nullptr;
        new_design(s, s->배합명);
        for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"TNO", "동절기"},
                                                                                      {"PYOSA", "46"},
                                                                                      {"PYOWA", "170"},
                                                                                      {"CHWC", "50"},
                                                                                      {"PYAR", "4.5"},
                                                                                      {"BIGO", "100"}})
            type(s, QString::fromLatin1(f), QString::fromUtf8(v));
        s->choose_reference_batch(0);
        return s;
    }
    ValueBox* mix_box(NasatestScreen* s) { return s->배합명->규격명; }
};

TEST_F(FirstScreen, BothMenuItemsOpenTheirScreens)
{
    MainWindow window(*shell);
    window.finish_startup();
    for (const char* name : {"NASATEST", "NASATEST1"}) {
        QAction* a = window.action_of(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
}

TEST_F(FirstScreen, WorksADocumentFromTheMixToTheFinalMix)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    // The mix lookup: specification 1 of mix 1, and the design of its range rows.
    EXPECT_EQ(field("TYPE").to_text().trimmed(), QStringLiteral("25-  24-150"));
    EXPECT_EQ(field("MSX").to_text().trimmed(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(stored("MOSLMP").to_number(), 150);
    EXPECT_DOUBLE_EQ(stored("GIWA").to_number(), 175);
    EXPECT_DOUBLE_EQ(stored("GISA").to_number(), 45);
    // fcr = 24 × 1.1 + 1.0 (the temperature correction) = 27.4; the building formula
    // W/C = 0.61 / (27.4 / 40 + 0.34) × 100 = 59.51 → 59.5, the trial batches five points
    // apart from it (reference batch 1: 59.5, 64.5, 69.5).
    EXPECT_DOUBLE_EQ(stored("MOSTR").to_number(), 27.4);
    EXPECT_DOUBLE_EQ(stored("WC1").to_number(), 59.5);
    EXPECT_DOUBLE_EQ(stored("WC3").to_number(), 69.5);
    EXPECT_EQ(s->batch[0].wc->text(), QStringLiteral("59.5"));
    EXPECT_EQ(s->하한->text(), QStringLiteral("59.5"));
    EXPECT_EQ(s->상한->text(), QStringLiteral("69.5"));

    // The trial slumps and airs, drawn on the check box, marked and said to be so.
    EXPECT_FALSE(s->batch[0].mark->isVisible());
    s->sl_air->click();
    EXPECT_FALSE(s->sl_air->isChecked());
    EXPECT_NE(field("SL1").to_number(), 0);
    EXPECT_EQ(field("GEN_B1").to_text(), QStringLiteral("11"));
    EXPECT_TRUE(s->batch[0].mark->isVisible());
    EXPECT_TRUE(s->batch[2].mark->isVisible());
    // The final mix: batch 3's water is the target 170, its cement at the target W/C
    // 170 / 50 × 100 = 340; W2 is 20 % of 170.
    EXPECT_DOUBLE_EQ(stored("WA3").to_number(), 170);
    EXPECT_DOUBLE_EQ(stored("MOCE").to_number(), 340);
    EXPECT_EQ(s->final_values.value(QStringLiteral("INW1"))->text(), QStringLiteral("136"));
    EXPECT_EQ(s->final_values.value(QStringLiteral("INW2"))->text(), QStringLiteral("34"));

    // The batch strengths from the spinners: 30 up by one with both draws 0.25 gives 30.3,
    // 29.8 and 32.9 (mean 31.0).
    s->평균[0]->show_mean(30, true);
    s->평균[0]->stepBy(1);
    EXPECT_DOUBLE_EQ(field("S11").to_number(), 30.3);
    EXPECT_DOUBLE_EQ(field("S12").to_number(), 29.8);
    EXPECT_DOUBLE_EQ(field("S13").to_number(), 32.9);
    EXPECT_DOUBLE_EQ(s->평균[0]->value(), 31.0);
    EXPECT_TRUE(s->strength_mark[0]->isVisible());
    // Batch 2 typed by the user: a measurement, not marked.
    type_box(s->strength[1][0], QStringLiteral("27"));
    type_box(s->strength[1][1], QStringLiteral("28"));
    type_box(s->strength[1][2], QStringLiteral("26.5"));
    EXPECT_EQ(field("GEN_S2").to_text().count(QLatin1Char('1')), 0);
    EXPECT_FALSE(s->strength_mark[1]->isVisible());
    // Batch 3 on the line through batch 1 and the design point.
    s->강도초기->click();
    EXPECT_NE(field("S31").to_number(), 0);
    EXPECT_TRUE(s->strength_mark[2]->isVisible());

    // The line through the three batches and the W/C it gives for the required strength.
    EXPECT_FALSE(s->Text28->text().isEmpty());
    EXPECT_FALSE(s->Text29->text().isEmpty());
    EXPECT_FALSE(s->wc->text().isEmpty());
    EXPECT_TRUE(Chart::is_chart(s->chart->chart_bytes()));
    EXPECT_EQ(stored("MOWC").to_number(), 50);
    EXPECT_TRUE(s->warning->text().isEmpty() || !s->warning->text().contains(QStringLiteral("에러")));

    s->resize(966, 676);
    QApplication::processEvents();
    keep_screen(s, QStringLiteral("design"), QStringLiteral("nasatest-page1"));
    s->PageFrame1->setCurrentIndex(1);
    s->choose_page(2);
    keep_screen(s, QStringLiteral("design"), QStringLiteral("nasatest-page2"));
}

// The screen's "인쇄" opens the report set's page dialog on this screen's design: the pages
// print the figures of its last recompute (fcr 27.4, the trial W/C 59.5), not blanks.
TEST_F(FirstScreen, PrintOpensTheReportSetOnThisScreensDesign)
{
    NasatestScreen* s = start();
    ASSERT_NE(s, nullptr);
    framework_services().인쇄_nasa(s);
    NasaPrintDialog* d = s->findChild<NasaPrintDialog*>();
    ASSERT_NE(d, nullptr);
    struct Collect : PrintSink {
        void put(const ReportDocument& doc) override { docs << doc; }
        QList<ReportDocument> docs;
    } sink;
    PrintRequest req;
    req.sink = &sink;
    d->print_all(req);
    ASSERT_FALSE(sink.docs.isEmpty());
    QString all;
    for (const ReportDocument& doc : sink.docs) all += doc.texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("27.4"))) << all.left(3000).toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("59.5")));

    // The same set as the user prints it to a file, kept to look at.
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("nasatest-report.pdf"));
    framework_services().인쇄_nasa(s);
    NasaPrintDialog* again = s->findChildren<NasaPrintDialog*>().value(1);
    ASSERT_NE(again, nullptr);
    PrintRequest to_file;
    to_file.pdf_path = pdf;
    again->print_all(to_file);
    EXPECT_EQ(pdf_pages(pdf).size(), int(sink.docs.size()));
    keep_pdf(pdf, QStringLiteral("design"), QStringLiteral("nasatest-report"));
}

}  // namespace
}  // namespace kv::test
