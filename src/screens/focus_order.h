#pragma once
// Parts of a screen built after the screen opened (a page or panel first built when shown)
// would come last in the tab order; this puts them where they stand on the screen.
#include <QList>
#include <QWidget>

namespace kv {

// Moves the controls inside `root` that take focus, in their own order, to follow the last
// control that takes focus at or before `anchor` in the window's focus chain.
inline void place_in_focus_order(QWidget* root, QWidget* anchor)
{
    const auto takes_focus = [](QWidget* w) { return w->focusPolicy() != Qt::NoFocus; };
    QList<QWidget*> moved;
    for (QWidget* w = root->nextInFocusChain(); root->isAncestorOf(w); w = w->nextInFocusChain())
        if (takes_focus(w)) moved << w;
    QWidget* before = anchor;
    for (QWidget* w = anchor->previousInFocusChain(); !takes_focus(before) && w != anchor;
         w = w->previousInFocusChain())
        before = w;
    for (QWidget* w : moved) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

}  // namespace kv
