#include "shell/screen_registry.h"

#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "base/error.h"
#include "shell/shell.h"

namespace kv {

namespace {

QHash<QString, ScreenFactory>& table()
{
    static QHash<QString, ScreenFactory> t;
    return t;
}

QString key(const QString& name) { return name.trimmed().toUpper(); }

std::function<void()>& checks()
{
    static std::function<void()> c;
    return c;
}

std::function<void()>& preparation()
{
    static std::function<void()> p;
    return p;
}

// While a new sub-window is placed and maximised, the workspace moves the focus in and out of
// the screen (a maximised sub-window is hidden, resized and shown again): none of that is the
// user entering or leaving a box, whose checks and recompute would run for nothing. The
// screen's widgets get no focus event meanwhile; afterwards the box that ends up with the
// focus is told so, and one that was told it had it and lost it is told that.
class PlacingFocus : public QObject {
public:
    explicit PlacingFocus(QWidget* screen) : screen_(screen), before_(inside(QApplication::focusWidget()))
    {
        qApp->installEventFilter(this);
    }
    ~PlacingFocus() override
    {
        qApp->removeEventFilter(this);
        QWidget* now = inside(QApplication::focusWidget());
        if (now == before_) return;
        if (before_) {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(before_, &out);
        }
        if (now) {
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(now, &in);
        }
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
        return o->isWidgetType() && inside(static_cast<QWidget*>(o));
    }

private:
    QWidget* inside(QWidget* w) const
    {
        return screen_ && w && (w == screen_ || screen_->isAncestorOf(w)) ? w : nullptr;
    }
    QPointer<QWidget> screen_;
    QPointer<QWidget> before_;
};

}  // namespace

void ScreenRegistry::add(const QString& name, ScreenFactory factory)
{
    table().insert(key(name), std::move(factory));
}

void ScreenRegistry::remove(const QString& name) { table().remove(key(name)); }

bool ScreenRegistry::has(const QString& name) { return table().contains(key(name)); }

ScreenFactory ScreenRegistry::find(const QString& name) { return table().value(key(name)); }

QStringList ScreenRegistry::names() { return table().keys(); }

void set_startup_checks(std::function<void()> c) { checks() = std::move(c); }

std::function<void()> set_opening_preparation(std::function<void()> prepare)
{
    return std::exchange(preparation(), std::move(prepare));
}

void prepare_openings()
{
    if (preparation()) preparation()();
}

void run_startup_checks()
{
    if (checks()) checks()();
}

QMdiArea* workspace_of(const QWidget* main_window)
{
    return main_window ? main_window->findChild<QMdiArea*>(QStringLiteral("workspace")) : nullptr;
}

QWidget* open_screen(const QString& name, Window window, bool as_form_name)
{
    const ScreenFactory factory = ScreenRegistry::find(name);
    if (!factory) throw Error(QStringLiteral("화면 '%1'을(를) 찾을 수 없습니다").arg(name));
    Shell& s = shell();
    QPointer<QWidget> w = factory(s.main_window.data());
    if (!w) return nullptr;
    // The screen's own load may have set form_name to something else; the opener names it.
    if (as_form_name) s.g.form_name = w.data();
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A modeless screen built as a child of the main window is a sub-window of its
    // workspace; a modal one, or one built as a window of its own, stays a window.
    QMdiArea* workspace = workspace_of(s.main_window.data());
    if (window == Window::Modeless && workspace && !w->isWindow()) {
        const QSize size = w->size();
        PlacingFocus placing(w);
        QMdiSubWindow* sub = workspace->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(w.data(), &QObject::destroyed, sub, &QObject::deleteLater);
        s.add_open_screen(w);
        // The sub-window takes the size the screen gave itself, plus its frame, or the
        // whole workspace when the screen opens maximised or would not fit it framed (a
        // document screen is the size of the main window). One shown while another is
        // maximised is maximised on showing already and keeps that size. It is shown once,
        // in its final state: shown framed and then maximised, every box would be laid out
        // twice and the focused box left and entered again, running its checks.
        const QSize framed = size + (sub->sizeHint() - w->sizeHint());
        const QSize room = workspace->viewport()->size();
        const bool fits = framed.width() <= room.width() && framed.height() <= room.height();
        // Maximising shows the sub-window framed for a moment first. One that does not fit
        // is framed around the workspace's size then, the size the screen keeps maximised,
        // so that the screen is fitted to it once and not first to its own size.
        const QMargins edge = sub->contentsMargins();
        const QSize around_room = room + QSize(edge.left() + edge.right(), edge.top() + edge.bottom());
        if (!sub->isMaximized()) sub->resize(fits ? framed : around_room);
        w->show();
        if (!sub->isMaximized() && (w->property("maximized").toBool() || !fits))
            sub->showMaximized();
        else
            sub->show();
        return w;
    }
    if (!w->isWindow()) w->setWindowFlag(Qt::Window);
    s.add_open_screen(w);
    const bool maximised = w->property("maximized").toBool();
    if (window == Window::Modeless) {
        maximised ? w->showMaximized() : w->show();
        return w;
    }
    w->setWindowModality(Qt::ApplicationModal);
    maximised ? w->showMaximized() : w->show();
    QEventLoop loop;
    QObject::connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return nullptr;
}

}  // namespace kv
