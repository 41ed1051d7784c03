// The static-load check worked through its screen: the three pages judged at once, a new
// check carrying the last one's loads, the printed report, and the older two-page check
// opened through a test host (nothing in the program opens it).
#include "screens/equipment/jung_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "equipment_fixture.h"
#include "framework/action_bar.h"
#include "framework/field_edit.h"
#include "screens/equipment/jung_table.h"
#include "shell/db_open.h"

namespace kv::test {
namespace {

class JungTest : public EquipmentTest {
protected:
    StaticLoadScreen* open_jung(const QString& name = QStringLiteral("JUNG"))
    {
        auto* s = dynamic_cast<StaticLoadScreen*>(open(name));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Types into the entry box of `field` on page n, shown or not.
    static void enter(StaticLoadScreen* s, int page, const QString& field, const QString& text)
    {
        FieldEdit* e = s->page(page)->entry(field);
        ASSERT_NE(e, nullptr) << field.toStdString();
        e->setText(text);
        e->setModified(true);
        e->leave();
    }
    static QString box(StaticLoadScreen* s, int page, int n) { return s->page(page)->text_box(n)->text(); }
    Value stored(const QString& field, int nth = 0)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QStringLiteral("JUNG"), QStringLiteral("check"));
        for (c.go_top(); !c.eof(); c.skip())
            if (nth-- == 0) return c.get(field);
        return {};
    }
    // A document of the program folder's table, as an earlier run of the older pages left it.
    void seed_older(const QString& docuno, const QList<QPair<QString, Value>>& values)
    {
        auto db = shell->open_free_table(QStringLiteral("KDBF\\jung"));
        Cursor c(db, QStringLiteral("JUNG"), QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), docuno);
        c.set(QStringLiteral("TDATE"), QDate(2024, 3, 15));
        for (const auto& [f, v] : values) c.set(f, v);
        ASSERT_TRUE(c.commit_all());
    }
};

TEST_F(JungTest, EveryStepJudgedOnEveryPageAsTyped)
{
    StaticLoadScreen* s = open_jung();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->page(1)->isVisibleTo(s));
    EXPECT_FALSE(s->page(2)->isVisibleTo(s));
    new_document(s);
    // G1 step 1: (502 - 500) / 500 x 100 = 0.40 within 0.5; then 503: 0.60 past it.
    enter(s, 1, "GIG1", "0.5");
    enter(s, 1, "SG11", "500");
    enter(s, 1, "G11", "502");
    EXPECT_EQ(box(s, 1, 1), " 0.40");
    EXPECT_EQ(box(s, 1, 7), "적  합");
    enter(s, 1, "G11", "503");
    EXPECT_EQ(box(s, 1, 1), " 0.60");
    EXPECT_EQ(box(s, 1, 7), "부적합");
    // G3 step 4 shows in boxes 28 and 34: (530 - 500) / 500 x 100 = 6.00 against no tolerance.
    enter(s, 1, "SG34", "500");
    enter(s, 1, "G34", "530");
    EXPECT_EQ(box(s, 1, 28), " 6.00");
    EXPECT_EQ(box(s, 1, 34), "부적합");
    // Sand 3 on the hidden cement and water page, its own tolerance: -4.00 at 4 passes,
    // 479.9 gives -4.02 and fails.
    enter(s, 2, "GIS3", "4");
    enter(s, 2, "SS31", "500");
    enter(s, 2, "S31", "480");
    EXPECT_EQ(box(s, 2, 61), "-4.00");
    EXPECT_EQ(box(s, 2, 67), "적  합");
    EXPECT_EQ(s->report_value("PS31"), "적  합");
    enter(s, 2, "S31", "479.9");
    EXPECT_EQ(box(s, 2, 67), "부적합");
    // An admixture scale not in use: nothing loaded, so no verdict at any step.
    EXPECT_EQ(box(s, 3, 61), "0.00");
    EXPECT_EQ(box(s, 3, 72), QString());
    // Raising G1's tolerance re-judges its steps at once.
    enter(s, 1, "GIG1", "0.6");
    EXPECT_EQ(box(s, 1, 7), "적  합");
    s->show_page(2);
    EXPECT_TRUE(s->page(2)->isVisibleTo(s));
    EXPECT_FALSE(s->page(1)->isVisibleTo(s));

    EXPECT_EQ(stored("USE_CHK").to_number(), 1);
    EXPECT_NEAR(stored("S31").to_number(), 479.9, 1e-9);
    // A new check starts from this one's loads and tolerances.
    new_document(s);
    EXPECT_NEAR(stored("GIG1", 1).to_number(), 0.6, 1e-9);
    EXPECT_NEAR(stored("SS31", 1).to_number(), 500, 1e-9);
    s->close();
    EXPECT_EQ(stored("USE_CHK", 1).to_number(), 0);
}

// The pages not shown at open are built when first shown or reached: one built after the
// recompute shows that recompute's rates and the row's loads, and each takes its place in
// the tab order as if all had been built at once, whichever is built first.
TEST_F(JungTest, APageBuiltLateShowsTheLastRecomputeInItsPlace)
{
    StaticLoadScreen* s = open_jung();
    ASSERT_NE(s, nullptr);
    new_document(s);
    // Sand 3 (the second page) and admixture 6 (the third) written without their pages.
    Cursor& c = s->doc();
    for (const auto& [f, v] : {std::pair{"GIS3", 4.0},
                               {"SS31", 500.0},
                               {"S31", 480.0},
                               {"GIA6", 3.0},
                               {"SA61", 10.0},
                               {"A61", 10.41}})
        c.set(QString::fromLatin1(f), Value(v));
    s->recompute();
    s->show_page(3);
    EXPECT_TRUE(s->page(3)->isVisibleTo(s));
    EXPECT_EQ(box(s, 3, 61), " 4.10");
    EXPECT_EQ(box(s, 3, 67), "부적합");
    EXPECT_EQ(s->page(3)->entry(QStringLiteral("SA61"))->text().trimmed(), QStringLiteral("10.000"));
    // Reached by code while hidden.
    EXPECT_FALSE(s->page(2)->isVisibleTo(s));
    EXPECT_EQ(box(s, 2, 61), "-4.00");
    EXPECT_EQ(box(s, 2, 67), "적  합");
    EXPECT_EQ(s->report_value("PS31"), "적  합");

    // The focus order: every box of page 1, then 2, then 3, then the buttons under them.
    s->show();
    QWidget* first = s->page(1)->entry(QStringLiteral("SG11"));
    int last_page = 1, steps = 0;
    bool bar_after_pages = false;
    for (QWidget* w = first->nextInFocusChain(); w != s && steps < 5000; w = w->nextInFocusChain(), ++steps) {
        if (w->focusPolicy() == Qt::NoFocus && !dynamic_cast<ActionBar*>(w)) continue;
        int on = 0;
        for (int n = 1; n <= 3; ++n)
            if (s->page(n)->isAncestorOf(w)) on = n;
        if (on) {
            EXPECT_GE(on, last_page) << w->objectName().toStdString();
            EXPECT_FALSE(bar_after_pages) << w->objectName().toStdString();
            last_page = on;
        } else if (last_page == 3 && dynamic_cast<ActionBar*>(w)) {
            bar_after_pages = true;
        }
    }
    EXPECT_TRUE(bar_after_pages);
}

TEST_F(JungTest, ReportPrintsEachCheckWithItsOwnRatesAndVerdicts)
{
    StaticLoadScreen* s = open_jung();
    ASSERT_NE(s, nullptr);
    new_document(s);
    type(s, "TDATE", "2024.03.15");
    enter(s, 1, "GIG1", "0.5");
    enter(s, 1, "SG11", "500");
    enter(s, 1, "G11", "502");
    enter(s, 1, "SG12", "1000");
    enter(s, 1, "G12", "1006");
    enter(s, 2, "GIC1", "1");
    enter(s, 2, "SC11", "300");
    enter(s, 2, "C11", "301.5");
    enter(s, 3, "GIA6", "3");
    enter(s, 3, "SA61", "10");
    enter(s, 3, "A61", "10.41");
    // The second check: G1 step 1 now fails (503: 0.60).
    new_document(s);
    enter(s, 1, "G11", "503");
    const QString text = print_golden(s, QStringLiteral("JUNG"));
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    // (1006 - 1000) / 1000 x 100 = 0.60 > 0.5; (301.5 - 300) / 300 x 100 = 0.50 <= 1;
    // (10.41 - 10) / 10 x 100 = 4.10 > 3.
    EXPECT_TRUE(pages[0].contains("0.40"));
    EXPECT_FALSE(pages[1].contains("0.40"));
    EXPECT_TRUE(pages[1].contains("0.60"));
    EXPECT_TRUE(pages[0].contains("4.10"));
}

TEST_F(JungTest, OlderPagesThroughATestHost)
{
    for (const StaticLoadSpec& spec : {jung_spec(), jung1_spec(), jung2_spec()})
        for (const StaticLoadSpec::Nav& n : spec.nav)
            EXPECT_TRUE(ScreenRegistry::has(n.opens)) << n.opens.toStdString();
    // Cement 1 step 1: 500 -> 502 at 0.5 passes, step 2: 500 -> 503 fails. Admixture 2
    // step 1: 10 -> 10.4 at 4 passes (4.00); sand 3 step 1: 10 -> 10.41 at 4 fails (4.10).
    seed_older(QStringLiteral("2024031501"), {{"GIC1", 0.5},
                                              {"SC11", 500.0},
                                              {"C11", 502.0},
                                              {"SC12", 500.0},
                                              {"C12", 503.0},
                                              {"GIA2", 4.0},
                                              {"SA21", 10.0},
                                              {"A21", 10.4},
                                              {"GIS3", 4.0},
                                              {"SS31", 10.0},
                                              {"S31", 10.41}});
    seed_older(QStringLiteral("2024031502"), {});
    Cursor* shared_man = shell->areas.area(area::MAN);
    ASSERT_NE(shared_man, nullptr);
    const auto shared_db = shared_man->database();

    StaticLoadScreen* p1 = open_jung(QStringLiteral("jung1"));
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->windowTitle(), QStringLiteral("Quarnel"));
    EXPECT_EQ(shell->g.ddocuno.to_text().trimmed(), QStringLiteral("2024031501"));  // the first
    EXPECT_EQ(box(p1, 1, 1), " 0.40");
    EXPECT_EQ(box(p1, 1, 7), "합  격");
    EXPECT_EQ(box(p1, 1, 8), "불합격");
    EXPECT_EQ(box(p1, 1, 67), QString());                            // AD1, not in use: no verdict
    EXPECT_NE(shell->areas.area(area::MAN)->database(), shared_db);  // the program folder's people

    // "다음" opens the second page and waits for it; it is looked at and closed.
    QString sand, admixture, title;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p2 = dynamic_cast<StaticLoadScreen*>(w); p2 && p2->spec().screen == "jung2") {
                admixture = p2->page(1)->text_box(7)->text();
                sand = p2->page(1)->text_box(43)->text();
                title = p2->windowTitle();
                p2->close();
            }
    });
    p1->navigate(QStringLiteral("다음"));
    QApplication::processEvents();
    EXPECT_EQ(title, QStringLiteral("Quarnel"));
    EXPECT_EQ(admixture, "합   격");
    EXPECT_EQ(sand, "불합격");
    // Both pages closed: the shared people table is back and area 1 no longer holds the
    // program folder's table.
    ASSERT_NE(shell->areas.area(area::MAN), nullptr);
    EXPECT_EQ(shell->areas.area(area::MAN)->database(), shared_db);
    Cursor* one = shell->areas.area(1);
    EXPECT_TRUE(!one || one->database() == shell->kdbf);

    // "이전" opens the check of the documents database beside it and closes the page.
    StaticLoadScreen* again = open_jung(QStringLiteral("jung1"));
    ASSERT_NE(again, nullptr);
    again->navigate(QStringLiteral("이전"));
    QApplication::processEvents();
    EXPECT_FALSE(again->isVisible());
    StaticLoadScreen* main = nullptr;
    for (QWidget* w : shell->open_screens())
        if (auto* j = dynamic_cast<StaticLoadScreen*>(w); j && j->spec().screen == "JUNG") main = j;
    ASSERT_NE(main, nullptr);
    opened << main;
    ASSERT_NE(shell->areas.area(1), nullptr);
    EXPECT_EQ(shell->areas.area(1)->database(), shell->kdbf);
    EXPECT_EQ(shell->areas.area(area::MAN)->database(), shared_db);
}

TEST_F(JungTest, APagePrintsTheReportOfItsOwnScales)
{
    // Cement 1 step 1: (503 - 500) / 500 x 100 = 0.60 past 0.5; gravel 1 is not on the page.
    seed_older(QStringLiteral("2024031501"),
               {{"GIC1", 0.5}, {"SC11", 500.0}, {"C11", 503.0}, {"SG11", 500.0}, {"G11", 520.0}});
    StaticLoadScreen* p1 = open_jung(QStringLiteral("jung1"));
    ASSERT_NE(p1, nullptr);
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("jung1.pdf"));
    const QStringList warnings = print(Dialog::Common, p1, pdf);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("불합격")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.60")));
    EXPECT_FALSE(text.contains(QStringLiteral("4.00")));   // gravel 1's rate: not this page's
    EXPECT_TRUE(text.contains(QStringLiteral("520.00")));  // its loads print as stored
}

}  // namespace
}  // namespace kv::test
