#pragma once
// The main window "레미콘 품질관리 시스템": its standard pads and the nine application pads,
// the toolbar docked at its left edge, the banner inside it and the splash.
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <future>

class QMdiArea;
class QPainter;

namespace kv {

class Shell;
struct MenuEntry;

// The banner: a borderless picture with the maker's line, centred in the main window for
// the whole run.
class Banner : public QWidget {
    Q_OBJECT
public:
    Banner(Shell& shell, QWidget* parent);
    // Releases the banner.
    void 종료();
};

// The splash's picture: `base` (the splash picture file's, null where there is none)
// stretched over it, the program's name and the maker's telephone `telephone` lettered on it
// in `font`'s family, on an image of `format` (a picture of the screen's). Drawn on any thread.
QImage splash_picture(const QImage& base, const QFont& font, const QString& telephone, QImage::Format format);
// Its lettering, in white on what `p` paints on.
void letter_splash(QPainter& p, const QFont& font, const QString& telephone);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Shell& shell);

    // The files of the pictures the start-up shows (icon, splash, banner, toolbar), for the
    // shell to read ahead while the stores open.
    static QStringList startup_pictures(Shell& s);
    // The end of start-up: splash, banner, toolbar and main menu.
    void finish_startup();
    void show_splash();
    void open_banner();
    void install_toolbar_and_menu();

    // Enables the items whose screens are registered.
    void refresh_items();

    // The menu's exit: releases the banner, closes the screens, every table and database,
    // takes the menu away and leaves the event loop.
    void exit_from_menu();
    // The toolbar's exit.
    void exit_from_toolbar();
    // A toolbar button by its number (1..13).
    void run_button(int butno);
    // A menu bar that opens a screen.
    void run_entry(const MenuEntry& e);
    void run_data_conversion();

    QToolBar* toolbar() const { return tool_; }
    QAction* action_of(const QString& screen) const { return actions_.value(screen.toUpper()); }
    void dock_toolbar_left();
    // Find and Replace on the box or list that has the focus; the dialog stays open.
    void open_find(bool replace);
    void find_again();
    QDialog* find_dialog() const { return last_find_; }
    // The Window pad on the screens of the workspace: cascade them, hide the current one,
    // hide or show them all, make the next one current.
    void arrange_all();
    void hide_current();
    void show_all(bool shown);
    void cycle_screens();

protected:
    bool event(QEvent* e) override;

private:
    QMdiArea* workspace() const;
    QList<QWidget*> screen_windows() const;
    void build_standard_pads();
    void build_application_pads();
    void build_toolbar();
    QIcon picture(const QString& windows_path, int fallback) const;

    std::function<QImage()> splash_maker() const;

    Shell& shell_;
    // The splash, drawn on a thread of its own while the start-up goes on.
    std::future<QImage> splash_;
    QPointer<QToolBar> tool_;
    QPointer<Banner> banner_;
    QPointer<QDialog> last_find_;
    QList<QPointer<QWidget>> hidden_by_pad_;        // windows of their own that the Window pad hid
    QMultiHash<QString, QAction*> screen_actions_;  // by screen name, for enabling
    QHash<QString, QAction*> actions_;
    bool startup_done_ = false;
    bool openings_prepared_ = false;
};

}  // namespace kv
