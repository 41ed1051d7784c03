#pragma once
// The end of a screen. A screen is destroyed child by child after its own members are gone,
// and destroying its window moves the focus, which would run a box's leave handler, a grid's
// reads or a recompute on state already freed. So a screen begins its destruction first
// thing, while all it holds still exists: the box being typed into is left, storing what it
// holds, and from then on nothing of the screen hears a focus change, no grid of it reads
// its rows and no recompute of it runs.
class QObject;
class QWidget;

namespace kv {

// What leaving the focused box runs when a screen begins its destruction.
enum class Leaving {
    // Its handlers in full, as closing the screen leaves it: the screen's own destructor
    // calls it so, before any of its members goes.
    Handlers,
    // Only the typed value written into the box's field: the base form's destructor, where
    // the screen's own part, and every handler that reaches it, is gone already.
    StoreOnly,
};

// Leaves the focused box of `screen` (see Leaving), then marks the screen as being
// destroyed: focus events no longer reach it or anything on it, its grids over work areas
// let go of their rows and the application's signals no longer reach it. Only the first
// call of a screen does anything.
void begin_teardown(QWidget* screen, Leaving leaving);
// Whether `o`, or a widget holding it, began its destruction.
bool tearing_down(const QObject* o);

// Leaves the box that holds the focus of `screen`, so that what was typed into it is stored:
// a window's close box takes no focus, and a window that is not the active one gets no focus
// event of its own.
void leave_focused_box(QWidget* screen);

}  // namespace kv
