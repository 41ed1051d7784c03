// Every screen of the registry deleted while it is shown, a box of it being typed into and a
// cell of its grid clicked: a screen's controls are destroyed after its own state, and
// nothing of the screen (a box's leave handler, a grid's reads, a recompute) may run on that
// state on the way out. The names come from the registry, so a screen added later is held to
// the same; run under the sanitizer build, a read of freed state fails here.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "framework/input_box.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "screens/user_input.h"
#include "shell/menu_table.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

bool shown_on(QWidget* w, QWidget* screen)
{
    return w->isVisibleTo(screen) && w->isEnabled() && w->window() == screen->window();
}

// The box a user would type into: an input box that takes typing, else any line box.
QLineEdit* box_of(QWidget* screen)
{
    QLineEdit* any = nullptr;
    for (QLineEdit* e : screen->findChildren<QLineEdit*>()) {
        if (!shown_on(e, screen) || e->isReadOnly() || e->focusPolicy() == Qt::NoFocus) continue;
        if (qobject_cast<InputBox*>(e)) return e;
        if (!any) any = e;
    }
    return any;
}

// The grids of the screen that show a cell to click.
QList<QPointer<QAbstractItemView>> grids_of(QWidget* screen)
{
    QList<QPointer<QAbstractItemView>> out;
    for (QAbstractItemView* v : screen->findChildren<QAbstractItemView*>())
        if (shown_on(v, screen) && v->model() && v->model()->rowCount() > 0 && v->model()->columnCount() > 0)
            out << v;
    return out;
}

class Teardown : public ProgramScreenTest {};

TEST_F(Teardown, EveryScreenDeletedWithABoxFocusedAndAGridClickedRunsNothingOnItsFreedState)
{
    QStringList names = ScreenRegistry::names();
    names.sort();
    // Procedures that leave the program (the conversion and the daily close end it, the home
    // page opens the browser) show no screen.
    const QStringList leaves = {kDataConversion.toUpper(), QStringLiteral("FINSH"), kHomePage.toUpper()};
    // A modal window a screen runs (a list, a dialog) is closed, so that the test goes on.
    QPointer<QWidget> current;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (m && m != current && !(current && current->isAncestorOf(m))) m->close();
    });
    closer.start(30);
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    int screens = 0, focused = 0, clicked = 0;
    QStringList faults;
    for (const QString& name : names) {
        if (leaves.contains(name.toUpper())) continue;
        // Twice where there is a grid: the box focused last, then the grid clicked last.
        for (int round = 0; round < 2; ++round) {
            QWidget* w = nullptr;
            try {
                w = ScreenRegistry::find(name)(nullptr);
            } catch (const Error& e) {
                faults << QStringLiteral("%1: %2").arg(name, e.message());
            } catch (const ProgramEnd&) {
                faults << QStringLiteral("%1: the program ended").arg(name);
            }
            if (!w) break;
            current = w;
            shell->g.form_name = w;
            show_active(w);
            const QList<QPointer<QAbstractItemView>> grids = grids_of(w);
            QPointer<QLineEdit> box = box_of(w);
            auto focus_box = [&] {
                if (!box || !current) return;
                box->setFocus(Qt::MouseFocusReason);
                settle();
            };
            auto click = [&] {
                for (const QPointer<QAbstractItemView>& v : grids)
                    if (current && v && v->model()->rowCount() > 0) click_cell(v);
            };
            if (round == 0) {
                click();
                focus_box();
            } else {
                focus_box();
                click();
            }
            if (round == 0) {
                ++screens;
                if (box) ++focused;
                if (!grids.isEmpty()) ++clicked;
            }
            shell->g.form_name = nullptr;
            delete current.data();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The windows the screen opened of its own go with it.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (!before.contains(t) && t->isVisible()) t->close();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (grids.isEmpty()) break;
        }
    }
    closer.stop();
    EXPECT_GT(screens, 60);
    EXPECT_GT(focused, 50);
    // A fresh installation has rows in few grids: those of its codes and its mix designs.
    EXPECT_GT(clicked, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kv::test
