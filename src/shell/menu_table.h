#pragma once
// The system's table of screens: the application pads of the main menu and the toolbar's
// buttons, as data. The main window is built from these tables.
#include <QList>
#include <QString>

#include "shell/screen_registry.h"

namespace kv {

struct MenuEntry {
    enum class Kind { Screen, Submenu, DataConversion, Exit };
    QString caption;
    Kind kind = Kind::Screen;
    QString screen;  // the registered name it opens
    Window window = Window::Modeless;
    bool as_form_name = false;  // opened under the global form_name
    QList<MenuEntry> sub;
};

struct MenuPad {
    QString caption;
    QList<MenuEntry> entries;
};

// The nine application pads in order.
const QList<MenuPad>& application_menu();

// The registered name of the data conversion, run from the menu after its question.
inline const QString kDataConversion = QStringLiteral("data_con");
// The registered name of the maker's home-page link (it reads the address from the settings).
inline const QString kHomePage = QStringLiteral("home_page");
// The registered name of the video screen.
inline const QString kVideoScreen = QStringLiteral("mci_play");

struct ToolButtonDef {
    QString name;  // POP1 ...
    QString caption;
    QString tooltip;
    QString picture;  // relative to the program folder
    int butno = 0;    // 0: the exit button
    QString screen;
    bool separator_before = false;
};

// The toolbar's buttons in order, the exit button last.
const QList<ToolButtonDef>& toolbar_buttons();

// The menu entry that opens `screen` (how it opens: window kind, form_name); null if none.
const MenuEntry* menu_entry_of(const QString& screen);

}  // namespace kv
