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

// Refreshes every bound control inside `root`.
inline void refresh_bound(QWidget* root)
{
    for (QWidget* child : root->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<Bound*>(child)) b->refresh();
}

}  // namespace kv
