#include "framework/screen_teardown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "framework/cursor_grid.h"
#include "framework/field_edit.h"
#include "framework/input_box.h"

namespace kv {

namespace {

constexpr const char* kTearingDown = "kv_tearing_down";

// Keeps the focus events from the widgets of a screen being destroyed: the handlers they
// would run belong to a screen whose state is going or gone.
class FocusBlock : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        return t == QEvent::FocusIn || t == QEvent::FocusOut || t == QEvent::FocusAboutToChange;
    }
};

FocusBlock& focus_block()
{
    static FocusBlock* block = new FocusBlock;  // lives as long as the program
    return *block;
}

// Writes what the focused box of a screen whose own part is gone holds, without a handler.
void store_focused_box(QWidget* screen)
{
    QWidget* box = screen->focusWidget();
    if (!box || box == screen || !screen->isAncestorOf(box)) return;
    if (auto* f = qobject_cast<FieldEdit*>(box))
        f->store_typed();
    else if (auto* b = qobject_cast<BoundEdit*>(box); b && b->isModified() && !b->cursor_fn)
        b->write();
}

}  // namespace

void leave_focused_box(QWidget* screen)
{
    QWidget* box = screen->focusWidget();
    if (!box || box == screen || !screen->isAncestorOf(box)) return;
    if (box->hasFocus()) {
        box->clearFocus();
        return;
    }
    // The window is not the active one: the box keeps its place as the window's focus but
    // Qt sends it nothing, so it is told it is left as Qt would tell it.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

bool tearing_down(const QObject* o)
{
    for (; o; o = o->parent())
        if (o->property(kTearingDown).toBool()) return true;
    return false;
}

void begin_teardown(QWidget* screen, Leaving leaving)
{
    if (!screen || screen->property(kTearingDown).toBool()) return;
    if (leaving == Leaving::Handlers)
        leave_focused_box(screen);
    else
        store_focused_box(screen);
    screen->setProperty(kTearingDown, true);

    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* w : widgets) {
        w->installEventFilter(&focus_block());
        if (qApp) QObject::disconnect(qApp, nullptr, w, nullptr);
    }
    // A grid reads its rows while it is hidden and painted on the way out; the work areas
    // they stand in may be freed before it.
    QList<CursorGridModel*> models = screen->findChildren<CursorGridModel*>();
    for (auto* view : screen->findChildren<QAbstractItemView*>())
        if (auto* m = qobject_cast<CursorGridModel*>(view->model()); m && !models.contains(m))
            models.append(m);
    for (CursorGridModel* m : models) m->detach();
}

}  // namespace kv
