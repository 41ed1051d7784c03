/*
 * Builds the main window and carries it from start-up to exit. The constructor sets up the
 * workspace and starts drawing the splash on another thread; finish_startup() then shows the
 * splash, places the banner, fills the menus and toolbar, and posts one low-priority event that
 * prepares the opening of screens. Menu entries and toolbar buttons both end in open_screen(), run
 * under guarded(), and register their actions by upper-case screen name so that refresh_items()
 * can enable or disable them together. The Window pad works on the workspace's sub-windows and on
 * screens that are windows of their own. Both exits close the screens before the tables, then
 * leave the event loop.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSplashScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <system_error>

#include "shell/application.h"
#include "shell/error_handler.h"
#include "shell/find_text.h"
#include "shell/menu_table.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kCaption = QStringLiteral("레미콘 품질관리 시스템");

// The main window's own event: make what every screen's opening needs, once.
const QEvent::Type kPrepareOpenings = QEvent::Type(QEvent::registerEventType());

// Turns a failed lookup or load into a null pixmap, so a missing picture never stops the start-up.
// Callers must test isNull() and choose their own substitute.
QPixmap load_picture(Shell& s, const QString& windows_path)
{
    try {
        return s.pictures.pixmap(s.resolve(windows_path));
    } catch (const Error&) {
        return {};
    }
}

// Both paths are written the Windows way and pass through Shell::resolve() before a file is
// opened.
const QString kSplashPicture = QStringLiteral("bmpico\\ski2_12_4.jpg");
const QString kBannerPicture = QStringLiteral("bmpico\\레미콘.jpg");

// Keeps a widget centred in the one it watches (the banner in the workspace).
class Centring : public QObject {
public:
    // The centred child owns this object, so it goes when the child goes, and Qt then drops the
    // event filter by itself. Nobody needs to keep the pointer.
    Centring(QWidget* area, QWidget* child) : QObject(child), area_(area), child_(child)
    {
        area->installEventFilter(this);
        centre();
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == area_ && e->type() == QEvent::Resize) centre();
        // Returning false lets the area handle its own resize as well; true would swallow the
        // event.
        return false;
    }
    void centre()
    {
        // The size is settled first because the position depends on it. An area of 1000 by 600 and
        // a child of 520 by 400 give (240, 100). A child wider than the area gets a negative x, so
        // it is cut equally on both sides.
        child_->adjustSize();
        child_->move((area_->width() - child_->width()) / 2, (area_->height() - child_->height()) / 2);
    }

private:
    QWidget* area_;
    QWidget* child_;
};

// An edit command for the widget that has the focus; widgets without it ignore it.
void edit_command(const char* slot)
{
    // The slot is looked up by name at run time, so the name must be that of an invokable method
    // without arguments, such as "undo". Nothing happens when no widget has the focus.
    if (QWidget* w = QApplication::focusWidget()) QMetaObject::invokeMethod(w, slot);
}

}  // namespace

Banner::Banner(Shell& shell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("log"));
    setWindowTitle(QString());
    // Closing is what frees the banner: 종료() relies on this attribute, and the window's QPointer
    // to it becomes null after the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* pic = new QLabel(this);
    const QPixmap p = load_picture(shell, kBannerPicture);
    // The picture is fitted inside 520 by 300 with its proportions kept: one of 1040 by 300
    // becomes 520 by 150. Without a picture the label stays empty and the two text lines still
    // show.
    if (!p.isNull()) pic->setPixmap(p.scaled(520, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pic->setAlignment(Qt::AlignCenter);
    lay->addWidget(pic);
    auto* maker = new QLabel(
        QStringLiteral("Quarnel (TEL:") + shell.settings.maker_telephone + QStringLiteral(")"), this);
    maker->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("레미콘 품질관리 프로그램"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    // The size is relative to the label's own font, so the title follows the application's font
    // setting.
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    title->setFont(f);
    lay->addWidget(title);
    lay->addWidget(maker);
}

// The object outlives this call: deletion on close is deferred until control is back in the event
// loop.
void Banner::종료() { close(); }

// The application font, the shell's settings and its path lookup must be ready before this runs,
// because the splash takes its copies of them here.
MainWindow::MainWindow(Shell& shell) : shell_(shell)
{
    setObjectName(QStringLiteral("screen"));
    setWindowTitle(kCaption);
    resize(1050, 700);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("desk"));
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    // The workspace: modeless screens are its sub-windows.
    auto* workspace = new QMdiArea(central);
    workspace->setObjectName(QStringLiteral("workspace"));
    workspace->setBackground(palette().window());
    lay->addWidget(workspace);
    setCentralWidget(central);
    shell_.main_window = this;
    // Its lettering, in sizes no other text of the start-up has, is most of the splash's cost.
    try {
        // splash_maker() itself runs here, on the calling thread, and only the function it returns
        // runs on the new one. The future waits for that function when it is destroyed, so the
        // window cannot go while the drawing still uses the shell's pictures.
        splash_ = std::async(std::launch::async, splash_maker());
    } catch (const std::system_error&) {
        // No thread to be had: it is drawn when it is shown.
    }
}

QStringList MainWindow::startup_pictures(Shell& s)
{
    // In the order the start-up shows them.
    QStringList files{program_icon_file(s.program_folder())};
    // The toolbar's paths are added to these in button order. Files named twice are kept once, at
    // their first place.
    QStringList windows_paths{kSplashPicture, kBannerPicture};
    for (const ToolButtonDef& b : toolbar_buttons()) windows_paths << b.picture;
    for (const QString& p : std::as_const(windows_paths)) {
        try {
            const QString f = s.resolve(p);
            if (!files.contains(f)) files << f;
        } catch (const Error&) {
            // Not a picture of the program folder: shown without it, as before.
        }
    }
    return files;
}

void MainWindow::finish_startup()
{
    show_splash();
    open_banner();
    install_toolbar_and_menu();
    // This must follow the three steps above, which take their pictures from the shell.
    shell_.pictures.forget();
    startup_done_ = true;
    // Behind the paints and everything else the showing posted: the window is drawn first.
    if (!openings_prepared_)
        QCoreApplication::postEvent(this, new QEvent(kPrepareOpenings), Qt::LowEventPriority);
}

bool MainWindow::event(QEvent* e)
{
    if (e->type() != kPrepareOpenings) return QMainWindow::event(e);
    if (!openings_prepared_) {
        // The flag is set before the call, so a second such event, even one delivered while the
        // preparation is still running, does nothing.
        openings_prepared_ = true;
        prepare_openings();
    }
    return true;
}

// The rectangles are laid out for a surface 480 wide and 300 high, the size splash_picture()
// makes. Bold stays on for the first two lines and is switched off for the telephone line.
void letter_splash(QPainter& p, const QFont& font, const QString& telephone)
{
    p.setPen(Qt::white);
    QFont f = font;
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 40, 480, 50), Qt::AlignCenter, QStringLiteral("Quarnel"));
    f.setPointSize(16);
    p.setFont(f);
    p.drawText(QRect(0, 120, 480, 40), Qt::AlignCenter, QStringLiteral("레미콘 품질관리(LAN버젼) 시스템"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 230, 480, 30), Qt::AlignCenter, QStringLiteral("TEL :") + telephone);
}

// Works on a QImage and not a QPixmap, because it may run outside the GUI thread. The fill colour
// is what shows when `base` is null or has transparent parts.
QImage splash_picture(const QImage& base, const QFont& font, const QString& telephone, QImage::Format format)
{
    QImage pix(480, 300, format);
    pix.fill(QColor(30, 60, 110));
    QPainter p(&pix);
    if (!base.isNull()) p.drawImage(pix.rect(), base);
    letter_splash(p, font, telephone);
    // The painter has to let go of the image before the image is returned.
    p.end();
    return pix;
}

// Collects on the GUI thread everything the drawing needs and returns a function that can run on
// another thread. The font, file name, telephone and format are copied into it; the picture store
// is held by pointer, so the shell must outlive the function.
std::function<QImage()> MainWindow::splash_maker() const
{
    QString file;
    try {
        file = shell_.resolve(kSplashPicture);
    } catch (const Error&) {
        // Not a picture of the program folder: the splash is drawn without it.
    }
    // The surface a picture of the screen is drawn on, as the splash's window shows it.
    QPixmap surface(1, 1);
    surface.fill(QColor(30, 60, 110));
    return [pictures = &shell_.pictures, file, font = QApplication::font(),
            telephone = shell_.settings.maker_telephone, format = surface.toImage().format()] {
        const QImage base = file.isEmpty() ? QImage() : pictures->image(file);
        return splash_picture(base, font, telephone, format);
    };
}

void MainWindow::show_splash()
{
    // get() waits for the drawing thread if it is not done, and leaves the future invalid. A later
    // call, or a start without a thread, therefore draws the picture here.
    const QImage picture = splash_.valid() ? splash_.get() : splash_maker()();
    auto* splash = new QSplashScreen(QPixmap::fromImage(picture));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // With the splash as the timer's context, the timeout is dropped if the splash has been
    // destroyed before the 1.5 seconds are over.
    QTimer::singleShot(1500, splash, &QWidget::close);
}

void MainWindow::open_banner()
{
    // The pointer becomes null once the banner is deleted, so a banner that was released can be
    // opened again, while a living one is never doubled.
    if (banner_) return;
    QMdiArea* workspace = this->workspace();
    // Placed on the viewport, the banner shares a parent with the sub-windows without being one,
    // so cascading and cycling pass it by.
    QWidget* under = workspace ? workspace->viewport() : centralWidget();
    banner_ = new Banner(shell_, under);
    new Centring(under, banner_);
    banner_->show();
    // Puts the banner beneath its siblings, so that screens cover it.
    banner_->lower();
    shell_.g.log = banner_.data();
}

void MainWindow::install_toolbar_and_menu()
{
    // Emptied before the rebuild: screen_actions_ keeps several actions under one name, so old
    // entries would stay beside the new ones. refresh_items() comes last because it needs the
    // entries of both the menus and the toolbar.
    menuBar()->clear();
    screen_actions_.clear();
    actions_.clear();
    build_standard_pads();
    build_application_pads();
    build_toolbar();
    refresh_items();
}

void MainWindow::build_standard_pads()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    QAction* setup = file->addAction(QStringLiteral("페이지 설정..."));
    setup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(setup, &QAction::triggered, this, [this] {
        guarded(QStringLiteral("페이지 설정"), [this] {
            QPrinter printer;
            // With an empty name the printer object stays on the system's default printer.
            if (!shell_.g.lq1551.isEmpty()) printer.setPrinterName(shell_.g.lq1551);
            QPageSetupDialog dlg(&printer, this);
            dlg.exec();
        });
    });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("편집(&E)"));
    // Adds one edit item. A null `slot` gives an item that is shown but disabled. The connection
    // keeps only the pointer to the name, so `slot` must be a string literal.
    auto cmd = [this, edit](const QString& caption, QKeySequence key, const char* slot) {
        QAction* a = edit->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        if (slot)
            connect(a, &QAction::triggered, this, [slot] { edit_command(slot); });
        else
            a->setEnabled(false);
        return a;
    };
    cmd(QStringLiteral("실행 취소"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo");
    cmd(QStringLiteral("다시 실행"), QKeySequence(Qt::CTRL | Qt::Key_R), "redo");
    edit->addSeparator();
    cmd(QStringLiteral("잘라내기"), QKeySequence(Qt::CTRL | Qt::Key_X), "cut");
    cmd(QStringLiteral("복사"), QKeySequence(Qt::CTRL | Qt::Key_C), "copy");
    cmd(QStringLiteral("붙여넣기"), QKeySequence(Qt::CTRL | Qt::Key_V), "paste");
    cmd(QStringLiteral("선택하여 붙여넣기..."), {}, nullptr);
    QAction* clear = edit->addAction(QStringLiteral("지우기"));
    connect(clear, &QAction::triggered, this, [] {
        if (QWidget* w = QApplication::focusWidget()) {
            // The key press goes to the widget as if typed, so the widget decides what Delete
            // means: the selection, the next character, or nothing. sendEvent() returns after
            // delivery, so the event can live on the stack.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
        }
    });
    edit->addSeparator();
    cmd(QStringLiteral("모두 선택"), QKeySequence(Qt::CTRL | Qt::Key_A), "selectAll");
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("찾기..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] { open_find(false); });
    QAction* again = edit->addAction(QStringLiteral("다시 찾기"));
    again->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(again, &QAction::triggered, this, [this] { find_again(); });
    QAction* replace = edit->addAction(QStringLiteral("바꾸기..."));
    replace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(replace, &QAction::triggered, this, [this] { open_find(true); });
    edit->addSeparator();
    cmd(QStringLiteral("개체 삽입..."), {}, nullptr);
    cmd(QStringLiteral("개체"), {}, nullptr);
    cmd(QStringLiteral("연결..."), {}, nullptr);
    edit->addSeparator();
    cmd(QStringLiteral("속성..."), {}, nullptr);

    QMenu* view = menuBar()->addMenu(QStringLiteral("보기(&V)"));
    QAction* bars = view->addAction(QStringLiteral("도구 모음"));
    connect(bars, &QAction::triggered, this, [this] {
        if (tool_) tool_->setVisible(!tool_->isVisible());
    });

    QMenu* win = menuBar()->addMenu(QStringLiteral("창(&W)"));
    QAction* arrange = win->addAction(QStringLiteral("모두 정렬"));
    connect(arrange, &QAction::triggered, this, [this] { arrange_all(); });
    win->addSeparator();
    QAction* hide = win->addAction(QStringLiteral("숨기기"));
    connect(hide, &QAction::triggered, this, [this] { hide_current(); });
    QAction* hide_all = win->addAction(QStringLiteral("모두 숨기기"));
    connect(hide_all, &QAction::triggered, this, [this] { show_all(false); });
    QAction* show_all_screens = win->addAction(QStringLiteral("모두 표시"));
    connect(show_all_screens, &QAction::triggered, this, [this] { show_all(true); });
    // Clear empties the box that has the focus.
    QAction* wipe = win->addAction(QStringLiteral("지우기"));
    connect(wipe, &QAction::triggered, this, [] {
        QWidget* w = QApplication::focusWidget();
        if (!replaceable(w)) return;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
            // Marked by hand so that the emptied box counts as edited by the user.
            e->setModified(true);
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            pe->clear();
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            te->clear();
        }
    });
    QAction* cycle = win->addAction(QStringLiteral("순환"));
    cycle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    connect(cycle, &QAction::triggered, this, [this] { cycle_screens(); });
    win->addSeparator();
    QAction* command = win->addAction(QStringLiteral("명령 창"));
    command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    command->setEnabled(false);
    win->addAction(QStringLiteral("데이터 세션"))->setEnabled(false);
}

QMdiArea* MainWindow::workspace() const { return workspace_of(this); }

QList<QWidget*> MainWindow::screen_windows() const
{
    // The workspace's sub-windows and the screens that are windows of their own (a modal
    // screen holds the input anyway; a reference text stands beside the main window).
    QList<QWidget*> r;
    // Sub-windows come first, in creation order, then the separate windows. The main window is
    // left out, so callers can hide every entry without hiding it.
    if (QMdiArea* w = workspace())
        for (QMdiSubWindow* sub : w->subWindowList(QMdiArea::CreationOrder)) r.append(sub);
    for (QWidget* s : shell_.open_screens())
        if (s->isWindow() && s != this && !r.contains(s)) r.append(s);
    return r;
}

void MainWindow::arrange_all()
{
    QMdiArea* w = workspace();
    if (!w) return;
    // Windows are put back to normal size first, so that minimized ones take part in the cascade
    // too.
    for (QMdiSubWindow* sub : w->subWindowList())
        if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
    w->cascadeSubWindows();
}

void MainWindow::hide_current()
{
    QMdiArea* w = workspace();
    // The current sub-window goes first. Only if there is none, or it is already hidden, is the
    // active separate window considered.
    if (QMdiSubWindow* sub = w ? w->currentSubWindow() : nullptr; sub && !sub->isHidden()) {
        sub->hide();
        w->activateNextSubWindow();
        return;
    }
    QWidget* active = QApplication::activeWindow();
    // Modal windows are left alone, since hiding a dialog that is in exec() ends its loop as if it
    // had been closed.
    if (active && active != this && !active->isModal() && screen_windows().contains(active)) {
        active->hide();
        // Only separate windows are noted for show_all(); hidden sub-windows can be found again
        // through the workspace.
        hidden_by_pad_.append(active);
    }
}

void MainWindow::show_all(bool shown)
{
    QMdiArea* w = workspace();
    if (!shown) {
        for (QWidget* s : screen_windows())
            if (!s->isHidden() && !s->isModal()) {
                s->hide();
                if (s->isWindow()) hidden_by_pad_.append(s);
            }
        return;
    }
    // Every screen of the workspace, and the windows of their own that the pad hid; a window
    // a screen keeps hidden for itself stays so.
    if (w)
        for (QMdiSubWindow* sub : w->subWindowList(QMdiArea::CreationOrder))
            if (sub->isHidden()) sub->show();
    for (const QPointer<QWidget>& s : hidden_by_pad_)
        if (s) s->show();
    hidden_by_pad_.clear();
    // Hiding everything can leave the workspace without a current sub-window. The most recently
    // created one is then made current, so that commands on the current screen have a target.
    if (w && !w->currentSubWindow() && !w->subWindowList().isEmpty())
        w->setActiveSubWindow(w->subWindowList().last());
}

void MainWindow::cycle_screens()
{
    QMdiArea* w = workspace();
    if (!w) return;
    const QList<QMdiSubWindow*> subs = w->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    // Without a current sub-window the index is -1, so the next one is number 0. With three
    // windows, the one after number 2 is (2 + 1) % 3 = 0, the first again.
    const int at = int(subs.indexOf(w->currentSubWindow()));
    QMdiSubWindow* next = subs[(at + 1) % subs.size()];
    // A hidden screen comes back when its turn comes.
    if (next->isHidden()) next->show();
    w->setActiveSubWindow(next);
    next->raise();
}

void MainWindow::open_find(bool replace)
{
    // The target is taken before the dialog appears, because the dialog takes the focus when it is
    // shown.
    QWidget* target = QApplication::focusWidget();
    if (replace ? !replaceable(target) : !searchable(target)) {
        messages().info(replace ? QStringLiteral("바꿀 글이 있는 입력 상자에 커서를 두고 다시 하십시오.")
                                : QStringLiteral("찾을 입력 상자나 목록에 커서를 두고 다시 하십시오."));
        return;
    }
    auto* d = new FindDialog(target, replace, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    last_find_ = d;
}

void MainWindow::find_again()
{
    QWidget* target = QApplication::focusWidget();
    // With nothing searched yet, or no searchable target, this falls back to the dialog;
    // open_find() itself tells the user when the focus is in the wrong place.
    if (last_search().isEmpty() || !searchable(target)) {
        open_find(false);
        return;
    }
    if (!find_in(target, last_search()))
        messages().info(QStringLiteral("'%1'을(를) 찾을 수 없습니다.").arg(last_search()),
                        QStringLiteral("다시 찾기"));
}

void MainWindow::build_application_pads()
{
    // Walks the menu table depth first. The function is held in a std::function so that it can
    // call itself for submenus.
    std::function<void(QMenu*, const QList<MenuEntry>&)> fill = [&](QMenu* menu,
                                                                    const QList<MenuEntry>& entries) {
        for (const MenuEntry& e : entries) {
            if (e.kind == MenuEntry::Kind::Submenu) {
                fill(menu->addMenu(e.caption), e.sub);
                continue;
            }
            QAction* a = menu->addAction(e.caption);
            // The connection keeps this address, so the entries of application_menu() must stay in
            // place as long as the menu can be used.
            const MenuEntry* entry = &e;
            switch (e.kind) {
                case MenuEntry::Kind::Screen:
                    connect(a, &QAction::triggered, this, [this, entry] { run_entry(*entry); });
                    screen_actions_.insert(e.screen.toUpper(), a);
                    // Only screen items of the menu are entered here, so action_of() gives neither
                    // a toolbar button nor the data conversion. If a screen appears twice in the
                    // menu, the later item is the one found.
                    actions_.insert(e.screen.toUpper(), a);
                    break;
                case MenuEntry::Kind::DataConversion:
                    connect(a, &QAction::triggered, this, [this] { run_data_conversion(); });
                    screen_actions_.insert(e.screen.toUpper(), a);
                    break;
                case MenuEntry::Kind::Exit:
                    // The exit item enters neither table, so refresh_items() never disables it.
                    connect(a, &QAction::triggered, this, [this] { exit_from_menu(); });
                    break;
                case MenuEntry::Kind::Submenu:
                    break;
            }
        }
    };
    for (const MenuPad& pad : application_menu()) fill(menuBar()->addMenu(pad.caption), pad.entries);
}

// `fallback` is a QStyle::StandardPixmap value, used when the file cannot be loaded, so each
// toolbar button has an icon to ask the style for.
QIcon MainWindow::picture(const QString& windows_path, int fallback) const
{
    const QPixmap p = load_picture(shell_, windows_path);
    if (!p.isNull()) return QIcon(p);
    return style()->standardIcon(QStyle::StandardPixmap(fallback));
}

void MainWindow::build_toolbar()
{
    if (tool_) {
        removeToolBar(tool_);
        delete tool_;
    }
    tool_ = new QToolBar(QStringLiteral("Zentoria"), this);
    tool_->setObjectName(QStringLiteral("TOOL"));
    tool_->setMovable(true);
    tool_->setFloatable(true);
    tool_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Fourteen buttons with captions fit the window's height docked at its left edge.
    tool_->setIconSize(QSize(20, 20));
    QFont small = tool_->font();
    // Takes 1.5 points off the font but never goes below 7: 9 points become 7.5, and 8 become 7. A
    // font sized in pixels reports -1 and also ends at 7.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
    tool_->setFont(small);
    for (const ToolButtonDef& b : toolbar_buttons()) {
        if (b.separator_before) tool_->addSeparator();
        QAction* a = tool_->addAction(
            picture(b.picture, b.butno ? int(QStyle::SP_FileIcon) : int(QStyle::SP_DialogCloseButton)),
            b.caption);
        a->setObjectName(b.name);
        a->setToolTip(b.tooltip);
        // Number 0 is the exit button; it has no screen entry and so stays enabled. The others are
        // added to the same table as the menu items of their screens.
        if (b.butno == 0) {
            connect(a, &QAction::triggered, this, [this] { exit_from_toolbar(); });
        } else {
            const int no = b.butno;
            connect(a, &QAction::triggered, this, [this, no] { run_button(no); });
            screen_actions_.insert(b.screen.toUpper(), a);
        }
    }
    addToolBar(Qt::LeftToolBarArea, tool_);
    // Set again at each build, because a rebuilt toolbar is a new object.
    shell_.g.oriloset = tool_.data();
}

void MainWindow::dock_toolbar_left()
{
    if (!tool_) return;
    // A toolbar already docked at the left is not added again.
    if (tool_->isFloating() || toolBarArea(tool_) != Qt::LeftToolBarArea)
        addToolBar(Qt::LeftToolBarArea, tool_);
}

void MainWindow::refresh_items()
{
    // An action is enabled exactly when its screen is registered. This must be called again after
    // screens are registered later.
    for (auto it = screen_actions_.constBegin(); it != screen_actions_.constEnd(); ++it)
        it.value()->setEnabled(ScreenRegistry::has(it.key()));
}

void MainWindow::run_entry(const MenuEntry& e)
{
    guarded(QStringLiteral("DO FORM ") + e.screen, [&] { open_screen(e.screen, e.window, e.as_form_name); });
}

// Hides the toolbar while the screen is being opened and brings it back at the left edge. While
// g.work is 1 nothing opens: the user gets a message and the toolbar returns.
void MainWindow::run_button(int butno)
{
    if (!tool_) return;
    dock_toolbar_left();
    tool_->hide();
    if (shell_.g.work == 1) {
        messages().info(QStringLiteral("현재 작업중인 작업을 종료 하고 다시 하세요!"));
        dock_toolbar_left();
        tool_->show();
        return;
    }
    for (const ToolButtonDef& b : toolbar_buttons()) {
        // The range keeps 0, the exit button, from being treated as a screen.
        if (b.butno != butno || butno < 1 || butno > 13) continue;
        // The menu's entry for the same screen decides how it opens, so button and menu behave
        // alike. A screen without a menu entry opens modeless and without a form name.
        const MenuEntry* e = menu_entry_of(b.screen);
        const Window window = e ? e->window : Window::Modeless;
        const bool named = e && e->as_form_name;
        guarded(QStringLiteral("DO FORM ") + b.screen, [&] { open_screen(b.screen, window, named); });
        break;
    }
    // Events can run while the screen is open, and the toolbar may be gone by now; the QPointer is
    // then null.
    if (!tool_) return;
    dock_toolbar_left();
    tool_->show();
}

void MainWindow::run_data_conversion()
{
    if (!messages().ask(QStringLiteral("기존 데이타를 신규 버젼으로 읽어 들입니다.하시겠습니까?"),
                        QStringLiteral("삭제"), Answer::No))
        return;
    guarded(QStringLiteral("DO data_con"), [] { open_screen(kDataConversion, Window::Modal); });
}

// Unlike the toolbar's exit, this releases the banner and leaves the toolbar in place.
void MainWindow::exit_from_menu()
{
    if (banner_) banner_->종료();
    shell_.close_screens();
    shell_.close_all();
    menuBar()->clear();
    // The tables hold plain pointers to actions and are emptied together with the menu, so that no
    // lookup finds an item that was taken away.
    screen_actions_.clear();
    actions_.clear();
    // Only asks the event loop to end; this method and its callers still return normally.
    QCoreApplication::exit(0);
}

void MainWindow::exit_from_toolbar()
{
    // Open screens unload first, so what they hold is committed before the tables close.
    shell_.close_screens();
    shell_.close_all();
    if (tool_) {
        removeToolBar(tool_);
        // The click being handled came from one of this toolbar's own actions. Deleting it at once
        // would destroy the sender while its signal is still running, so deletion is deferred.
        tool_->deleteLater();
    }
    menuBar()->clear();
    screen_actions_.clear();
    actions_.clear();
    QCoreApplication::exit(0);
}

}  // namespace kv
