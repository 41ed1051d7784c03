// The application's wiring as a whole: every name the code opens a screen by is registered,
// and every enabled item of the main menu and the toolbar opens its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

QStringList source_texts()
{
    QStringList texts;
    QDirIterator it(QStringLiteral(KV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}

// The screen names the code passes to `call` as argument `arg` (0-based): literals and
// named constants are resolved; any other expression is returned as written.
QStringList names_passed(const QStringList& texts, const QString& call, int arg)
{
    QHash<QString, QString> constants;
    const QRegularExpression decl(
        QStringLiteral(R"re(const QString (k\w+)\s*=\s*QStringLiteral\("([^"]*)"\))re"));
    for (const QString& t : texts)
        for (const auto& m : decl.globalMatch(t)) constants.insert(m.captured(1), m.captured(2));
    QStringList found;
    const QRegularExpression use(QStringLiteral(R"re((?<![\w:.>])%1\(([^;]*?)\)\s*[;{)])re").arg(call));
    for (const QString& t : texts)
        for (const auto& m : use.globalMatch(t)) {
            const QStringList args = m.captured(1).split(QLatin1Char(','));
            if (args.size() <= arg) continue;
            QString a = args[arg].trimmed();
            if (a.startsWith(QLatin1String("const QString&")) || a.startsWith(QLatin1String("QWidget*")))
                continue;  // the declaration or definition itself
            static const QRegularExpression lit(QStringLiteral(R"re(^QStringLiteral\("([^"]*)"\)$)re"));
            if (const auto l = lit.match(a); l.hasMatch())
                a = l.captured(1);
            else if (constants.contains(a))
                a = constants.value(a);
            found << a;
        }
    return found;
}

class Wiring : public ProgramScreenTest {};

TEST_F(Wiring, EveryNameTheCodeOpensIsRegistered)
{
    const QStringList texts = source_texts();
    // The menu and the toolbar open what their tables name (checked below); the lot header
    // opens the register its screen passes to take_lot.
    // Opened only once registered (the item or button that opens them stays disabled until
    // then), because they belong to modules not part of this program yet: the data
    // conversion and the chart-data generator of the control charts.
    const QStringList from_tables = {QStringLiteral("e.screen"), QStringLiteral("b.screen"),
                                     QStringLiteral("list"), kDataConversion,
                                     QStringLiteral("family().generator"),
                                     // the static-load pages' buttons, checked with their specs
                                     QStringLiteral("n.opens"),
                                     // the older copies' lookups open the list their row names
                                     QStringLiteral("list_name")};
    QStringList names = names_passed(texts, QStringLiteral("open_screen"), 0);
    ASSERT_FALSE(names.isEmpty());
    names += names_passed(texts, QStringLiteral("take_lot"), 1);
    for (const QString& n : names) {
        if (from_tables.contains(n)) continue;
        EXPECT_TRUE(ScreenRegistry::has(n)) << n.toStdString();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("mixbrow")));
}

// Closes whatever modal window a screen holds the test in (pickers, modal screens).
void close_modal_windows()
{
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) w->close();
}

TEST_F(Wiring, EveryEnabledMenuItemAndToolbarButtonOpensARegisteredScreen)
{
    MainWindow window(*shell);
    window.finish_startup();
    msgs->shown.clear();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &close_modal_windows);
    closer.start(20);

    auto check_opened = [&](const QString& what) {
        for (const MessageRequest& m : msgs->shown) {
            EXPECT_FALSE(m.text.contains(QStringLiteral("찾을 수 없습니다"))) << what.toStdString();
            EXPECT_FALSE(m.text.contains(QStringLiteral("에러")))
                << what.toStdString() << m.text.toStdString();
        }
        msgs->shown.clear();
        for (QWidget* w : shell->open_screens())
            if (w) w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    int opened = 0;
    std::function<void(const QList<MenuEntry>&)> walk = [&](const QList<MenuEntry>& entries) {
        for (const MenuEntry& e : entries) {
            if (e.kind == MenuEntry::Kind::Submenu) walk(e.sub);
            if (e.kind != MenuEntry::Kind::Screen) continue;
            QAction* a = window.action_of(e.screen);
            ASSERT_NE(a, nullptr) << e.screen.toStdString();
            EXPECT_EQ(a->isEnabled(), ScreenRegistry::has(e.screen)) << e.screen.toStdString();
            if (!a->isEnabled()) continue;
            a->trigger();
            if (e.window == Window::Modeless) {
                EXPECT_FALSE(shell->open_screens().isEmpty()) << e.screen.toStdString();
            }
            check_opened(e.caption + QLatin1Char(' ') + e.screen);
            ++opened;
        }
    };
    for (const MenuPad& pad : application_menu()) walk(pad.entries);
    EXPECT_GT(opened, 0);

    for (const ToolButtonDef& b : toolbar_buttons()) {
        if (b.butno == 0) continue;
        const QAction* a = nullptr;
        for (QAction* t : window.toolbar()->actions())
            if (t->objectName() == b.name) a = t;
        ASSERT_NE(a, nullptr) << b.name.toStdString();
        EXPECT_EQ(a->isEnabled(), ScreenRegistry::has(b.screen)) << b.name.toStdString();
        if (!a->isEnabled()) continue;
        window.run_button(b.butno);
        check_opened(b.name + QLatin1Char(' ') + b.screen);
    }
    closer.stop();
}

}  // namespace
}  // namespace kv::test
