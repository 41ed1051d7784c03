// Every registered screen opened in the main window at its size, 1050×700, on a fresh
// installation: each control lies inside the window's workspace and inside the control that
// holds it, so nothing is cut or out of reach, a window of its own is no larger than the
// main window, and the screen opens with at most one message, none of them an error. The
// names come from the registry, so a screen added later is held to the same; the windows a
// screen's button opens are held to it as well.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QSet>
#include <QTimer>
#include <cstring>

#include "framework/record_list.h"
#include "pdf_text.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"
#include "table/table.h"

namespace kv::test {
namespace {

QString describe(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    if (auto* l = qobject_cast<const QLabel*>(w)) n += QStringLiteral(" \"%1\"").arg(l->text().left(30));
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        n += QStringLiteral(" \"%1\"").arg(b->text().left(30));
    return n;
}

QString rect_text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each visible control lies inside `visible` (global), the part of what holds it that is
// shown; what a scroll area shows may run past it and scrolls.
void check_inside(QWidget* w, const QRect& visible, QStringList& faults)
{
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || !c->isVisible() || c->isWindow()) continue;
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (!visible.contains(r)) {
            faults << QStringLiteral("%1 at %2 outside %3")
                          .arg(describe(c), rect_text(r.translated(-visible.topLeft())),
                               rect_text(QRect(QPoint(0, 0), visible.size())));
            continue;  // its own controls would only repeat it
        }
        if (!qobject_cast<QAbstractScrollArea*>(c)) check_inside(c, r, faults);
    }
    if (w->layout()) return;
    // Controls at fixed places: two that cover part of each other hide what lies under.
    QList<QWidget*> shown;
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisible() && !c->isWindow()) shown << c;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
            const QRect both = a.intersected(b);
            if (both.width() <= 2 || both.height() <= 2 || a.contains(b) || b.contains(a)) continue;
            faults << QStringLiteral("%1 and %2 overlap by %3")
                          .arg(describe(shown[i]), describe(shown[j]), rect_text(both));
        }
}

void check_window(QWidget* w, const QSize& main_size, QStringList& faults)
{
    if (w->isMaximized()) return;  // it takes the desktop, whatever its size
    if (w->width() > main_size.width() || w->height() > main_size.height())
        faults << QStringLiteral("window %1 of %2 larger than the main window")
                      .arg(describe(w), rect_text(w->rect()));
    check_inside(w, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), faults);
}

class ScreenFit : public ProgramScreenTest {};

TEST_F(ScreenFit, EveryRegisteredScreenFitsTheMainWindowAndOpensQuietly)
{
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(1050, 700));
    auto* workspace = window.findChild<QMdiArea*>(QStringLiteral("workspace"));
    ASSERT_NE(workspace, nullptr);
    QWidget* port = workspace->viewport();
    const QRect area(port->mapToGlobal(QPoint(0, 0)), port->size());

    QStringList names = ScreenRegistry::names();
    names.sort();
    QMap<QString, QStringList> faults;
    QString current;
    // A modal window (a dialog a screen opens, a modal screen) is checked on the screen's
    // behalf, then closed so that the test goes on.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->isModal()) continue;
            check_window(w, window.size(), faults[current]);
            w->close();
        }
    });
    closer.start(30);
    // Procedures that leave the program (the conversion and the daily close end it, the home
    // page opens the browser) show no screen to check.
    const QStringList leaves = {kDataConversion.toUpper(), QStringLiteral("FINSH"), kHomePage.toUpper()};
    int checked = 0;
    // The screen `name`, and the windows of its own it shows, inside the main window.
    auto check_open = [&](const QString& name) {
        QString picture = name;
        picture.replace(QLatin1Char('/'), QLatin1Char('_'));
        for (QWidget* w : shell->open_screens()) {
            if (!w || !w->isVisible()) continue;
            ++checked;
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            if (!sub) {
                check_window(w, window.size(), faults[name]);
                keep_screen(w, QStringLiteral("screens"), picture + QStringLiteral(" window"));
                continue;
            }
            const QRect r(sub->mapToGlobal(QPoint(0, 0)), sub->size());
            if (!area.contains(r))
                faults[name] << QStringLiteral("screen at %1 outside the workspace %2")
                                    .arg(rect_text(r.translated(-area.topLeft())), rect_text(port->rect()));
            check_inside(sub, r.intersected(area), faults[name]);
            keep_screen(&window, QStringLiteral("screens"), picture);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible() && !w->isModal() && w->windowType() != Qt::SplashScreen &&
                !shell->open_screens().contains(w)) {
                check_window(w, window.size(), faults[name]);
                keep_screen(w, QStringLiteral("screens"), picture + QStringLiteral(" window"));
            }
    };
    auto close_all = [&] {
        for (QWidget* w : shell->open_screens())
            if (w) w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const QString& name : names) {
        if (leaves.contains(name)) continue;
        current = name;
        msgs->shown.clear();
        try {
            open_screen(name, Window::Modeless);
        } catch (const Error& e) {
            faults[name] << QStringLiteral("error: ") + e.message();
        }
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        check_open(name);
        if (msgs->shown.size() > 1) {
            QStringList texts;
            for (const MessageRequest& m : msgs->shown) texts << m.text;
            faults[name] << QStringLiteral("%1 messages: %2")
                                .arg(msgs->shown.size())
                                .arg(texts.join(QStringLiteral(" / ")));
        }
        for (const MessageRequest& m : msgs->shown)
            // The material-code choice connects to the head office as it opens; this test
            // has none to reach, so its connection box is the one error expected.
            if ((m.kind == BoxKind::Error && m.title != QStringLiteral("MQC Connect Error")) ||
                m.title == QStringLiteral("에러 발생"))
                faults[name] << QStringLiteral("error message: ") + m.text;
        close_all();
    }
    // Windows a screen's button opens: the control chart's statistics and its data generator.
    const struct {
        const char* screen;
        const char* button;
    } reached[] = {{"XRSCHART", "데이타입력/인쇄"},
                   {"XRSCHART", "HELP"},
                   {"XRSCHART1", "데이타입력/인쇄"},
                   {"XRSCHART1", "HELP"}};
    for (const auto& r : reached) {
        const QString name =
            QStringLiteral("%1 › %2").arg(QString::fromUtf8(r.screen), QString::fromUtf8(r.button));
        current = name;
        QWidget* scr = open_screen(QString::fromUtf8(r.screen), Window::Modeless);
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : scr ? scr->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
            if (b->text() == QString::fromUtf8(r.button)) button = b;
        if (!button) {
            faults[name] << QStringLiteral("no button");
            close_all();
            continue;
        }
        msgs->shown.clear();
        button->click();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        check_open(name);
        for (const MessageRequest& m : msgs->shown)
            if (m.kind == BoxKind::Error || m.title == QStringLiteral("에러 발생"))
                faults[name] << QStringLiteral("error message: ") + m.text;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible()) w->close();
        close_all();
    }
    closer.stop();
    EXPECT_GT(checked, 60);
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        if (!it->isEmpty())
            ADD_FAILURE() << it.key().toStdString() << ":\n  "
                          << it->join(QStringLiteral("\n  ")).toStdString();
}

// The design data set tiles the workspace even when the screen before it, now closed, was
// maximised (the workspace shows a new window maximised then): no window of the set hides
// another.
TEST_F(ScreenFit, TheDesignDataSetTilesAfterAMaximisedScreen)
{
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    auto* workspace = window.findChild<QMdiArea*>(QStringLiteral("workspace"));
    ASSERT_NE(workspace, nullptr);
    QWidget* before = open_screen(QStringLiteral("GONGJUNG"), Window::Modeless);
    ASSERT_NE(before, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(before->parentWidget())->isMaximized());
    before->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_NE(open_screen(QStringLiteral("NEW_PMDA"), Window::Modeless), nullptr);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QList<QMdiSubWindow*> set = workspace->subWindowList();
    ASSERT_EQ(set.size(), 9);
    for (int i = 0; i < set.size(); ++i) {
        EXPECT_FALSE(set[i]->isMaximized()) << set[i]->windowTitle().toStdString();
        for (int j = i + 1; j < set.size(); ++j) {
            const QRect both = set[i]->geometry().intersected(set[j]->geometry());
            EXPECT_TRUE(both.width() <= 2 || both.height() <= 2)
                << set[i]->windowTitle().toStdString() << " covers " << set[j]->windowTitle().toStdString();
        }
    }
}

// The heaviest screens are made in their fitted fonts: opened in a workspace of a size they
// were not fitted to yet (from the extent their header gives) and opened again at the size
// of their last fit, their fit changes no control's font, and every control ends in the
// font and at the place a plain fit to the same room gives it.
TEST_F(ScreenFit, TheHeaviestScreensAreMadeInTheirFittedFonts)
{
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    auto* workspace = window.findChild<QMdiArea*>(QStringLiteral("workspace"));
    ASSERT_NE(workspace, nullptr);
    // The fonts changed once the screen is built: from when it is in its sub-window.
    struct FontChanges : QObject {
        int count = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::FontChange || !o->isWidgetType()) return false;
            for (QWidget* w = static_cast<QWidget*>(o); w; w = w->parentWidget())
                if (qobject_cast<QMdiSubWindow*>(w)) {
                    ++count;
                    break;
                }
            return false;
        }
    };
    // Every control of the screen, in the order they were made: its class, font and place.
    // A list box's list, made when it is first needed, is no control of the screen's.
    auto look = [](QWidget* form) {
        QStringList rows;
        const QList<QWidget*> all = form->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (w->window() != form->window()) continue;
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                             w->font().toString(), rect_text(w->geometry()));
        }
        return rows;
    };
    auto settle_and_close = [](QWidget* w) {
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const char* name : {"DONG", "WCON", "GONGJUNG"}) {
        SCOPED_TRACE(name);
        const MenuEntry* entry = menu_entry_of(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr);
        // A size of the window no test before fitted a screen to, then the window's own.
        for (const QSize size : {QSize(1010 + int(std::strlen(name)), 660), QSize(1050, 700)}) {
            window.resize(size);
            QApplication::processEvents();
            const QSize room = workspace->viewport()->size();
            QList<QStringList> looks;
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round == 0 ? "first at this size" : "again");
                FontChanges changes;
                qApp->installEventFilter(&changes);
                QWidget* w = open_screen(QString::fromLatin1(name), entry->window, entry->as_form_name);
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
                qApp->removeEventFilter(&changes);
                ASSERT_NE(w, nullptr);
                ASSERT_EQ(w->size(), room);
                EXPECT_EQ(changes.count, 0);
                looks << look(w);
                settle_and_close(w);
            }
            // The plain fit: the screen made outside the workspace, then given the room.
            QWidget outside;
            outside.resize(room);
            QWidget* plain = ScreenRegistry::find(QString::fromLatin1(name))(&outside);
            ASSERT_NE(plain, nullptr);
            plain->setGeometry(QRect(QPoint(0, 0), room));
            outside.show();
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            const QStringList fitted = look(plain);
            settle_and_close(plain);
            for (const QStringList& now : looks) {
                EXPECT_EQ(now.size(), fitted.size());
                for (int i = 0; i < std::min(now.size(), fitted.size()); ++i)
                    EXPECT_EQ(now[i].toStdString(), fitted[i].toStdString());
            }
        }
    }
}

// A screen that is a window of its own is fitted when the window system gives it its
// maximised size, after the window has asked to be painted: the layouts the fit asks for
// run before that paint, so no box of a laid-out sheet is painted at its place before the
// fit and again a pixel further.
TEST_F(ScreenFit, AWindowOfItsOwnIsPaintedOnlyAtItsFittedPlaces)
{
    struct Places : QObject {
        QHash<QWidget*, QSet<QString>> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
                seen[w].insert(rect_text(QRect(at, w->size())));
            }
            return false;
        }
    };
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    for (const char* name : {"GRADE25", "NEWGR5"}) {
        SCOPED_TRACE(name);
        const MenuEntry* entry = menu_entry_of(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->window, Window::Modal);
        Places places;
        qApp->installEventFilter(&places);
        QStringList moved;
        int painted = 0;
        // The window waits for the user: looked at once everything it asked for is done.
        QTimer::singleShot(0, [&] {
            for (int quiet = 0, round = 0; quiet < 2 && round < 200; ++round)
                quiet = QApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents)
                            ? 0
                            : quiet + 1;
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            for (auto it = places.seen.cbegin(); it != places.seen.cend(); ++it) {
                if (it.key() != w && !w->isAncestorOf(it.key())) continue;
                ++painted;
                if (it.value().size() > 1)
                    moved << describe(it.key()) + QStringLiteral(": ") +
                                 it.value().values().join(QStringLiteral(" / "));
            }
            w->close();
        });
        open_screen(QString::fromLatin1(name), entry->window, entry->as_form_name);
        qApp->removeEventFilter(&places);
        EXPECT_GT(painted, 100);
        EXPECT_TRUE(moved.isEmpty()) << moved.join(QLatin1Char('\n')).toStdString();
    }
}

// A document screen opened from the menu shows the document it opens at whole in its list,
// and the list's headers in the list's fitted font. Opened alone it is laid out at one size
// only, the size it keeps maximised, and not first at its own size as well.
TEST_F(ScreenFit, AScreenOpensAtItsSizeWithItsDocumentInView)
{
    {
        auto db = Database::open(shell->kdbf->path());
        for (const char* table : {"DONG", "YUM"}) {
            Cursor c(db, QString::fromLatin1(table), QStringLiteral("seed"));
            c.set_buffering(Buffering::None);  // each row stored at once, within the transaction
            DatabaseTransaction tx(*db);
            for (int i = 1; i <= 40; ++i) {
                c.append_blank();
                c.set(QStringLiteral("DOCUNO"),
                      Value(QStringLiteral("202403%1").arg(i, 4, 10, QLatin1Char('0'))));
            }
            tx.commit();
        }
    }
    struct Sizes : QObject {
        QString form;
        QList<QSize> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // The screen itself, not its list (which bears its name too).
            if (e->type() == QEvent::Resize && o->objectName() == form && o->parent() &&
                qobject_cast<QMdiSubWindow*>(o->parent()))
                seen << static_cast<QResizeEvent*>(e)->size();
            return false;
        }
    };
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    QWidget* port = window.findChild<QMdiArea*>(QStringLiteral("workspace"))->viewport();
    // YUM opens while DONG stays open, maximised.
    for (const char* name : {"DONG", "YUM"}) {
        SCOPED_TRACE(name);
        const bool alone = shell->open_screens().isEmpty();
        const MenuEntry* entry = menu_entry_of(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr);
        Sizes sizes;
        sizes.form = QString::fromLatin1(name);
        qApp->installEventFilter(&sizes);
        QWidget* w = open_screen(sizes.form, entry->window, entry->as_form_name);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        qApp->removeEventFilter(&sizes);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
        if (alone) {
            EXPECT_EQ(sizes.seen, QList<QSize>{port->size()});
        }
        auto* list = w->findChild<RecordList*>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->currentIndex().isValid());
        const QRect row = list->visualRect(list->currentIndex());
        EXPECT_TRUE(list->viewport()->rect().contains(row))
            << row.top() << "-" << row.bottom() << " of " << list->viewport()->height();
        EXPECT_EQ(list->horizontalHeader()->font(), list->font());
        // DONG is drawn larger than the workspace: its list's font is fitted, the header's too.
        if (alone) {
            EXPECT_LT(list->font().pointSizeF(), QApplication::font().pointSizeF());
        }
    }
}

// Every window of the run carries the program's own icon, not the toolkit's logo: the main
// window, a maximised screen's sub-window (whose icon the menu bar shows) and each window of
// the tiled design-data set.
TEST_F(ScreenFit, EveryWindowCarriesTheProgramsIcon)
{
    const QIcon own = program_icon(shell->program_folder());
    ASSERT_FALSE(own.isNull());
    const QImage expected = own.pixmap(QSize(32, 32)).toImage();
    auto check = [&](QWidget* w, const QString& what) {
        const QIcon icon = w->windowIcon();
        EXPECT_FALSE(icon.isNull()) << what.toStdString();
        EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(), expected) << what.toStdString();
    };
    MainWindow window(*shell);
    window.finish_startup();
    window.show();
    QApplication::processEvents();
    check(&window, QStringLiteral("main window"));
    QWidget* maximised = open_screen(QStringLiteral("GONGJUNG"), Window::Modeless);
    ASSERT_NE(maximised, nullptr);
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(maximised->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isMaximized());
    check(sub, QStringLiteral("GONGJUNG"));
    maximised->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_NE(open_screen(QStringLiteral("NEW_PMDA"), Window::Modeless), nullptr);
    QApplication::processEvents();
    auto* workspace = window.findChild<QMdiArea*>(QStringLiteral("workspace"));
    ASSERT_NE(workspace, nullptr);
    const QList<QMdiSubWindow*> set = workspace->subWindowList();
    ASSERT_EQ(set.size(), 9);
    for (QMdiSubWindow* w : set) check(w, w->windowTitle());
}

}  // namespace
}  // namespace kv::test
