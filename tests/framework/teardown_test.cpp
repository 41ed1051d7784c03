// A document screen deleted without being closed while a box of it is being typed into:
// the screen's own part is gone before the base form's, so leaving the box can run nothing of
// it; what was typed is still stored with the document, and nothing reaches the screen on the
// way out.
#include <QApplication>

#include "framework_fixture.h"

namespace kv::test {
namespace {

using Teardown = FrameworkTest;

TEST_F(Teardown, ADeletedScreenStoresTheReadingBeingTypedWithItsDocument)
{
    add_docs({{"2024031401", "가나건설", 21}, {"2024031501", "마바건설", 22}});
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "the active window" : "a window in the background");
        auto* s = open();
        s->show();
        QApplication::setActiveWindow(s);
        QApplication::processEvents();
        s->r1->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(s->focusWidget(), s->r1);
        s->r1->selectAll();
        s->r1->insert(active ? QStringLiteral("30.5") : QStringLiteral("31.5"));
        if (!active) QApplication::setActiveWindow(nullptr);
        delete s;
        QApplication::processEvents();
        EXPECT_EQ(stored(2, QStringLiteral("R1")).to_number(), active ? 30.5 : 31.5);
        EXPECT_EQ(stored(1, QStringLiteral("R1")).to_number(), 21);
        EXPECT_EQ(shell->g.form_name.data(), nullptr);
    }
}

}  // namespace
}  // namespace kv::test
