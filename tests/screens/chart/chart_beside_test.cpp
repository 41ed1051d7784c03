// Every pair of screens that can be open together over the chart rows, in both orders:
// each keeps its own tables, and both work after the other was opened.
#include <QCheckBox>

#include "chart_fixture.h"
#include "framework/base_form.h"
#include "shell/print/print_services.h"
#include "shell/print/prt_docu.h"

namespace kv::test {
namespace {

// The chart document worked in these tests. The product sheets use 2024030501, so rows of the two
// cannot be confused.
const QString kDoc = QStringLiteral("2024031501");

// Two screens by name, in the order they are opened.
struct Pair {
    const char* first;
    const char* second;
};

// Gives each pair a readable test name, such as RCHK_then_XRSCHART. The order is part of it, so
// the two orders of a pair stay distinct.
std::string pair_name(const ::testing::TestParamInfo<Pair>& i)
{
    return std::string(i.param.first) + "_then_" + i.param.second;
}

// Fills both chart families and the product tables with rows that can be told apart by document
// number, and offers one routine to work a chart and one to work a sheet. The tests are about
// mixed-up tables: a screen reading or writing through an area that the other screen had opened.
class OpenTogether : public ChartScreens, public ::testing::WithParamInterface<Pair> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the rows below need its tables.
        ChartScreens::SetUp();
        install_print_services(framework_services());
        // The chart of a measured row the product sheets may take, then the documents worked.
        add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024030101"), 4, 6, QStringLiteral("2521"));
        // The same document number in both chart families, so a screen that went to the wrong
        // family's table would still find a document, and only the row checks can tell.
        for (const char* table : {"XRSCHART", "XRSCHART1"})
            add_document(QString::fromLatin1(table), kDoc, 4, 6, QStringLiteral("2521"));
        // The product inspections of March: documents of their own, and the chart imports'
        // source.
        for (const char* table : {"RCHK", "RCHK2"})
            for (int day = 1; day <= 3; ++day)
                add(QString::fromLatin1(table), {{"DOCUNO", "2024030501"},
                                                 {"CDATE", QDate(2024, 3, day)},
                                                 {"TYPE", "25-  21-120"},
                                                 {"S281", 24.0 + day / 10.0},
                                                 {"S282", 24.2},
                                                 {"S283", 24.4}});
        add(QStringLiteral("RCHK3"), {{"DOCUNO", "2024030501"},
                                      {"TDATE", QDate(2024, 3, 5)},
                                      {"TYPE", "25-  21-120"},
                                      {"S281", 24.1}});
        // That measured chart row, and the generators' kept rows.
        add(QStringLiteral("XBAR"), {{"DOCUNO", "2024030101"},
                                     {"TDATE", QDate(2024, 3, 2)},
                                     {"G", "25-21-120"},
                                     {"S281", 25.5},
                                     {"S282", 25.5},
                                     {"S283", 25.5}});
        // Index 7 of GA_XBAR is its closing zero, which is false, and of GA_XBAR1 the digit 1. The
        // two tables so get the numbers 2024020101 and 2024020201, by which the list check tells
        // them apart.
        for (const char* table : {"GA_XBAR", "GA_XBAR1"})
            add(QString::fromLatin1(table), {{"DOCUNO", table[7] ? "2024020201" : "2024020101"},
                                             {"TDATE", QDate(2024, 2, 1)},
                                             {"G", "25-21-120"},
                                             {"SS281", 31.5}});
    }
    // Both hooks live outside the fixture and refer to local variables of the work routines. They
    // are emptied so that no later test calls into them.
    void TearDown() override
    {
        GeneratorScreen::set_browse_hook({});
        framework_services().browse = {};
        ChartScreens::TearDown();
    }

    // True for XRSCHART and for XRSCHART1, since both begin that way.
    static bool is_chart(const QString& name) { return name.startsWith(QLatin1String("XRSCHART")); }
    static spc::Family family_of(const QString& name)
    {
        return name == QLatin1String("XRSCHART") ? spc::Family::XRs : spc::Family::XbarR;
    }
    // A failed check here leaves only this function, so the test wraps the call to stop as well.
    void open_named(const QString& name)
    {
        if (is_chart(name))
            open_beside(name);
        else
            ASSERT_TRUE(dynamic_cast<BaseForm*>(open_beside(name))) << name.toStdString();
    }

    // The chart document screen imports, derives, computes its statistics and lists its
    // generator's kept rows: its own family's tables every time.
    void work_chart(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        const spc::Family f = family_of(name);
        ChartDocumentScreen* s = ChartDocumentScreen::open_for(f);
        ASSERT_TRUE(s);
        s->doc();
        s->제품검사1->click();
        // Three rows, one for each seeded inspection day. The first screen of a pair is worked
        // twice, so an import run again has to end at three rows and not at six.
        EXPECT_EQ(stored_rows(chart_family(f).rows, kDoc).size(), 3);
        EXPECT_EQ(s->grid->row_count(), 3);
        ChartStatsScreen* st = s->open_statistics();
        ASSERT_TRUE(st);
        st->buttons.value(QStringLiteral("그래프표시"))->click();
        // The statistics count the same three rows, and closing them must leave the stored rows as
        // they are.
        EXPECT_EQ(st->value(QStringLiteral("데이타수")), QStringLiteral("3"));
        st->buttons.value(QStringLiteral("종  료"))->click();
        EXPECT_EQ(stored_rows(chart_family(f).rows, kDoc).size(), 3);
        s->help->click();
        GeneratorScreen* g = GeneratorScreen::open_for(f);
        ASSERT_TRUE(g);
        QStringList listed;
        // Called in place of a person looking at the list: it notes the first column of each row,
        // the document number.
        GeneratorScreen::set_browse_hook([&](QDialog&, AreaGrid& grid) {
            for (int r = 0; r < grid.row_count(); ++r) listed << grid.text(r, 0);
        });
        // Queued before the call that asks. Refusing the deletion keeps the row for the second
        // time this chart is worked.
        msgs->push(Answer::No);
        g->delete_kept();
        // Exactly one row, with the number seeded for this family. The other family's number here
        // would mean the generator had listed the wrong table.
        EXPECT_EQ(listed, QStringList{f == spc::Family::XRs ? "2024020101" : "2024020201"});
        g->close();
        // Lets the events left by closing be handled before the next screen is worked.
        QCoreApplication::processEvents();
    }

    // The product sheet recomputes and prints its own document; its chart import lists the
    // measured chart rows and nothing of another table.
    void work_sheet(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        BaseForm* sheet = nullptr;
        // A screen closed meanwhile leaves a null pointer in the list, which the cast passes over.
        for (QPointer<QWidget>& w : others)
            if (auto* b = dynamic_cast<BaseForm*>(w.data()); b && b->screen_name() == name) sheet = b;
        ASSERT_TRUE(sheet);
        sheet->doc();
        sheet->recompute();
        // Work area 1 must hold this sheet's table again, even if the chart was opened or worked
        // after it.
        EXPECT_EQ(shell->areas.area(1)->alias(), name);
        if (name != QLatin1String("RCHK3")) {
            QList<BrowseRequest> offered;
            framework_services().browse = [&](const BrowseRequest& r) {
                offered.append(r);
                // Answers that no row was picked, so the import stops after listing and the
                // sheet's rows stay unchanged.
                return -1;
            };
            sheet->findChild<QCheckBox*>(QStringLiteral("Check3"))->click();
            ASSERT_EQ(offered.size(), 1);
            // An empty list would pass the loop below without checking anything. The seeded
            // 2024030101 row is there to be listed even when no chart import has run yet.
            ASSERT_FALSE(offered[0].rows.isEmpty());
            for (const QStringList& r : offered[0].rows)
                EXPECT_TRUE(r[0] == kDoc || r[0] == QLatin1String("2024030101"))
                    << r.join(u' ').toStdString();
        }
        // Names the sheet as the current form for printing, since the other screen may have been
        // the last one in use.
        shell->g.form_name = sheet;
        const QString pdf = QDir(tmp.path()).filePath(name + QStringLiteral(".pdf"));
        // A sheet opened first is printed twice to the same path. Without this, the file of the
        // first round could satisfy the check in the second.
        QFile::remove(pdf);
        PrintRequest req;
        // First and last number are the same, which limits the print to one document.
        req.ss_docu = req.ll_docu = QStringLiteral("2024030501");
        req.pdf_path = pdf;
        prt_docu(1, req);
        EXPECT_TRUE(pdf_text(pdf).contains(QStringLiteral("2024030501")));
    }
    void work(const QString& name)
    {
        if (is_chart(name))
            work_chart(name);
        else
            work_sheet(name);
    }
};

// Both screens are opened before either is worked. The first is worked again at the end, because
// the work on the second is what could have moved its tables away.
TEST_P(OpenTogether, EachKeepsItsTablesAndBothWork)
{
    const QString first = QString::fromLatin1(GetParam().first);
    const QString second = QString::fromLatin1(GetParam().second);
    ASSERT_NO_FATAL_FAILURE(open_named(first));
    ASSERT_NO_FATAL_FAILURE(open_named(second));
    work(first);
    work(second);
    work(first);
}

// Each chart with each product sheet and the two charts with each other, in both orders. Two
// product sheets are not paired.
INSTANTIATE_TEST_SUITE_P(Pairs, OpenTogether,
                         ::testing::Values(Pair{"XRSCHART", "RCHK"}, Pair{"RCHK", "XRSCHART"},
                                           Pair{"XRSCHART", "RCHK2"}, Pair{"RCHK2", "XRSCHART"},
                                           Pair{"XRSCHART", "RCHK3"}, Pair{"RCHK3", "XRSCHART"},
                                           Pair{"XRSCHART1", "RCHK"}, Pair{"RCHK", "XRSCHART1"},
                                           Pair{"XRSCHART1", "RCHK2"}, Pair{"RCHK2", "XRSCHART1"},
                                           Pair{"XRSCHART1", "RCHK3"}, Pair{"RCHK3", "XRSCHART1"},
                                           Pair{"XRSCHART", "XRSCHART1"}, Pair{"XRSCHART1", "XRSCHART"}),
                         pair_name);

}  // namespace
}  // namespace kv::test
