#pragma once
// Screens and procedures that the menu and the toolbar open by name. A later module makes
// its screen reachable by registering it; until then the items that open it are disabled.
#include <QString>
#include <QStringList>
#include <functional>

class QMdiArea;
class QWidget;

namespace kv {

// Builds the screen (its load runs here) with the main window as parent and returns it; a
// procedure that shows no window of its own does its work and returns null.
using ScreenFactory = std::function<QWidget*(QWidget* parent)>;

class ScreenRegistry {
public:
    static void add(const QString& name, ScreenFactory factory);
    static void remove(const QString& name);
    static bool has(const QString& name);
    static ScreenFactory find(const QString& name);  // empty when not registered
    static QStringList names();
};

// The instance and update checks of the start; they run before the main window gets its
// caption, unless the marker file test.txt lies in the program folder.
void set_startup_checks(std::function<void()> checks);
void run_startup_checks();

// What the first opening of any screen would otherwise make, once for the run (the pictures
// of the screens' button bars): made when the main window is up and the program's loop has
// handled what its showing asked for, while the user has not reached a menu yet.
// Returns the preparation set before.
std::function<void()> set_opening_preparation(std::function<void()> prepare);
void prepare_openings();

// How a screen holds the input: a modal one until it is closed (the opener waits), a
// modeless one hands control back at once.
enum class Window { Modeless, Modal };

// The workspace of the main window `main_window`, whose sub-windows the modeless screens
// are; null when there is none (no main window, or one without a workspace).
QMdiArea* workspace_of(const QWidget* main_window);

// Opens a registered screen by name: builds it, shows it as a window of its own and, for a
// modal one, waits until it is closed. With `as_form_name` the global form_name refers to
// it. Throws kv::Error for a name that is not registered.
QWidget* open_screen(const QString& name, Window window, bool as_form_name = false);

}  // namespace kv
