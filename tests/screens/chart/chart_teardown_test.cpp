// A chart document screen deleted while it is shown, after a click on its data grid: the
// grid reads the family's work areas, which go with the screen's own part, so nothing may
// read them on the way out; a coefficient being typed is stored first.
#include "chart_fixture.h"
#include "framework/field_edit.h"
#include "screens/chart/area_grid.h"
#include "screens/user_input.h"

namespace kv::test {
namespace {

TEST_F(ChartScreens, DeletedAfterAGridClickReadsNoFreedAreaAndStoresTheBoxBeingTyped)
{
    add_document(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), 4, 2, QStringLiteral("25-21-12"));
    seed_strengths(QStringLiteral("RCHK"));
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "a coefficient typed after the click" : "the grid focused");
        ChartDocumentScreen* s = open(QStringLiteral("XRSCHART"));
        s->제품검사1->click();
        show_active(s);
        ASSERT_EQ(s->grid->row_count(), 3);
        click_cell(s->grid, 1, 3);
        if (typed) {
            auto* gesu2 = s->findChild<FieldEdit*>(QStringLiteral("GESU2"));
            ASSERT_TRUE(gesu2);
            type_into(gesu2, QStringLiteral("2.5"));
        }
        delete s;
        QApplication::processEvents();
        EXPECT_EQ(stored(QStringLiteral("XRSCHART"), QStringLiteral("2024031501"), QStringLiteral("GESU2"))
                      .to_number(),
                  typed ? 2.5 : 3.267);
        EXPECT_EQ(stored_rows(QStringLiteral("XBAR"), QStringLiteral("2024031501")).size(), 3);
    }
}

}  // namespace
}  // namespace kv::test
