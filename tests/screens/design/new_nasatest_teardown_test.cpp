// The six-page design deleted while one of its boxes is being typed into, as the screenshot
// tool and a program ending delete it: the box is left while the tables are still open (its
// value and what it recomputes are stored), and no handler runs on the tables once they are
// gone.
#include "new_nasatest_fixture.h"
#include "screens/user_input.h"

namespace kv::test {
namespace {

using namespace nasa;

TEST_F(NewNasatestFixture, DeletedWithABoxBeingTypedStoresItAndItsRecomputeFirst)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    ASSERT_TRUE(s);
    show_active(s);
    click_cell(s->grid(QStringLiteral("list")));
    // fck 30: fcr 38.5, W/B = 21.6 / (38.5 + 13.5) × 100 = 41.54.
    type_into(s->bound(설계기준자료, QStringLiteral("설계기준강도")), QStringLiteral("30"));
    delete s;
    QApplication::processEvents();
    EXPECT_EQ(stored(설계기준자료, d, QStringLiteral("설계기준강도")).to_number(), 30);
    EXPECT_EQ(stored(배합강도결정, d, QStringLiteral("배합강도")).to_number(), 38.5);
    EXPECT_EQ(stored(배합강도결정, d, QStringLiteral("최종물비")).to_number(), 41.54);
}

}  // namespace
}  // namespace kv::test
