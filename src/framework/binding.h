#pragma once
// Controls bound to fields of open work areas. A bound control re-reads its field on every
// move of the record pointer and writes it back on validation, after which the screen it
// sits on recomputes (its 화면계산표시). The base form refreshes every bound control it
// holds after each row change, so containers need no knowledge of the form's class.
#include <QWidget>

#include "shell/screen_hooks.h"

namespace kv {

class Bound {
public:
    virtual ~Bound() = default;
    // Show the field's value of the current row of its work area.
    virtual void refresh() = 0;
};

// The document screen a control sits on (the nearest ancestor that has screen hooks), or null.
inline ScreenHooks* screen_of(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* h = hooks_of(p)) return h;
    return nullptr;
}

namespace detail {
// The bound controls under `o`, parents before their children, in the order of findChildren.
inline void collect_bound(const QObject* o, QList<Bound*>& out)
{
    for (QObject* child : o->children()) {
        if (child->isWidgetType())
            if (auto* b = dynamic_cast<Bound*>(child)) out.append(b);
        collect_bound(child, out);
    }
}
}  // namespace detail

// Refreshes every bound control inside `root`. A screen does it after every recompute over
// all its widgets, most of them not bound: the walk only tests what it must.
inline void refresh_bound(QWidget* root)
{
    QList<Bound*> bound;
    detail::collect_bound(root, bound);
    for (Bound* b : bound) b->refresh();
}

}  // namespace kv
