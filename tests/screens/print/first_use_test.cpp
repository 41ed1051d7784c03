// The first minutes of a new user: a document screen opens with the focus in its record
// list (never in the search box), and the first click on 입력 makes a new document instead
// of running a search; every window a document screen opens stays above it as its child.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "framework/record_list.h"
#include "framework/search_box.h"
#include "screens/print/lab_fixture.h"
#include "shell/main_window.h"

namespace kv::test {
namespace {

void click(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

TEST_F(LabTest, FirstClickOnNewMakesADocument)
{
    int searches = 0;
    framework_services().browse = [&](const BrowseRequest&) {
        ++searches;
        return -1;
    };
    // Opened from the menu of the main window, as the user opens them.
    MainWindow main(*shell);
    main.show();
    QApplication::processEvents();
    struct Case {
        const char* name;
        Window window;  // as the menu opens it
    };
    for (const Case& c :
         {Case{"GRADE25", Window::Modal}, Case{"NEWGR5", Window::Modal}, Case{"GTP2", Window::Modal},
          Case{"NHJBHAP", Window::Modeless}, Case{"HJBHAP", Window::Modeless},
          Case{"BAEHAPSU", Window::Modeless}, Case{"SENGSAN", Window::Modeless}}) {
        SCOPED_TRACE(c.name);
        // What the user sees once the screen is up: checked while a modal one waits.
        auto first_click = [&](QWidget* s) {
            auto* search = s->findChild<SearchBox*>();
            ASSERT_NE(search, nullptr);
            QWidget* focus = s->focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_FALSE(search->isAncestorOf(focus)) << focus->objectName().toStdString();
            EXPECT_NE(dynamic_cast<DocumentList*>(focus), nullptr) << focus->objectName().toStdString();
            Cursor& doc = *shell->areas.area(1);
            const int before = doc.count_visible();
            auto* bar = s->findChild<ActionBar*>();
            ASSERT_NE(bar, nullptr);
            click(bar->button(QStringLiteral("작업")));
            EXPECT_EQ(searches, 0);
            EXPECT_EQ(doc.count_visible(), before + 1);
            EXPECT_EQ(doc.get(QStringLiteral("DOCUNO")).to_text().trimmed(), QStringLiteral("2024031501"));
        };
        if (c.window == Window::Modal) {
            QTimer::singleShot(0, [&] {
                QWidget* s = QApplication::activeModalWidget();
                EXPECT_NE(s, nullptr);
                if (s) {
                    first_click(s);
                    s->close();
                }
            });
            open_screen(QString::fromLatin1(c.name), Window::Modal, true);
        } else {
            QWidget* s = open_screen(QString::fromLatin1(c.name), Window::Modeless, true);
            ASSERT_NE(s, nullptr);
            QApplication::processEvents();
            first_click(s);
            s->close();
        }
        QApplication::processEvents();
    }
    shell->close_screens();
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The search window, the background-picture box and the print dialog of a modal document
// screen are its children, so they stay above it; titles fit their windows.
TEST_F(LabTest, WindowsOfADocumentScreenAreItsChildren)
{
    reset_framework_services();  // the program's own dialogs
    framework_services().today = [] { return QDate(2024, 3, 15); };
    install_print_services(framework_services());
    MainWindow main(*shell);
    main.show();
    QStringList seen;
    auto check_modal = [&](QWidget* scr, const char* what) {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr) << what;
        EXPECT_EQ(d->parentWidget(), scr) << what;
        EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle())) << what;
        seen << QString::fromLatin1(what);
        d->close();
    };
    QTimer::singleShot(0, [&] {
        QWidget* scr = QApplication::activeModalWidget();
        ASSERT_NE(scr, nullptr);
        // 찾는 서류번호, typed and confirmed.
        QTimer::singleShot(0, [&] { check_modal(scr, "search"); });
        auto* search = scr->findChild<SearchBox*>();
        search->서류날짜->setText(QStringLiteral("2024"));
        emit search->서류날짜->returnPressed();
        // A right click on the screen asks for its background picture.
        QTimer::singleShot(0, [&] { check_modal(scr, "picture"); });
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), scr->mapToGlobal(QPointF(5, 5)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(scr, &right);
        // 인쇄.
        QTimer::singleShot(0, [&] { check_modal(scr, "print"); });
        scr->findChild<ActionBar*>()->button(QStringLiteral("인쇄"))->click();
        scr->close();
    });
    open_screen(QStringLiteral("GRADE25"), Window::Modal, true);
    EXPECT_EQ(seen, (QStringList{"search", "picture", "print"}));
    shell->close_screens();
}

}  // namespace
}  // namespace kv::test
