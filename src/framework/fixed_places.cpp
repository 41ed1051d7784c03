#include "framework/fixed_places.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const char* const kDrawnPlace = "_kv_drawn_place";
const char* const kDrawnMin = "_kv_drawn_min";
const char* const kDrawnMax = "_kv_drawn_max";
const char* const kDrawnFont = "_kv_drawn_font";

int scaled(int v, double f) { return int(std::lround(v * f)); }

// A container whose controls stand at fixed places: nothing but a plain widget, frame or
// group box without a layout (a control of the framework places its parts itself).
bool holds_fixed_places(const QWidget* w)
{
    if (w->layout()) return false;
    const char* cls = w->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0 || qstrcmp(cls, "QGroupBox") == 0;
}

void fit_font(QWidget* w, double share, bool own)
{
    if (!own && !w->testAttribute(Qt::WA_SetFont)) return;
    QVariant drawn = w->property(kDrawnFont);
    if (!drawn.isValid()) {
        drawn = QVariant::fromValue(w->font());
        w->setProperty(kDrawnFont, drawn);
    }
    QFont f = drawn.value<QFont>();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * share);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(f.pixelSize(), share)));
    w->setFont(f);
}

void fit_children(QWidget* parent, double sx, double sy, double share)
{
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        QVariant drawn = c->property(kDrawnPlace);
        if (!drawn.isValid()) {
            drawn = c->geometry();
            c->setProperty(kDrawnPlace, drawn);
            c->setProperty(kDrawnMin, c->minimumSize());
            c->setProperty(kDrawnMax, c->maximumSize());
        }
        const QRect r = drawn.toRect();
        // Edges scale, so controls that touch as drawn still touch.
        const int left = scaled(r.left(), sx), right = scaled(r.left() + r.width(), sx);
        const int top = scaled(r.top(), sy), bottom = scaled(r.top() + r.height(), sy);
        const QSize min = c->property(kDrawnMin).toSize();
        const QSize max = c->property(kDrawnMax).toSize();
        auto limit = [](int v, double f) { return v >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(v, f); };
        c->setMinimumSize(limit(min.width(), sx), limit(min.height(), sy));
        c->setMaximumSize(limit(max.width(), sx), limit(max.height(), sy));
        // A control that arranges its own parts keeps the room they need, moved back inside
        // the surface where that room would take it past the edge.
        QSize size(right - left, bottom - top);
        QPoint at(left, top);
        if (c->layout()) {
            size = size.expandedTo(c->minimumSizeHint());
            at.setX(std::max(0, std::min(at.x(), parent->width() - size.width())));
            at.setY(std::max(0, std::min(at.y(), parent->height() - size.height())));
        }
        c->setGeometry(QRect(at, size));
        fit_font(c, share, false);
        if (holds_fixed_places(c)) fit_children(c, sx, sy, share);
    }
}

}  // namespace

void fit_fixed_places(QWidget* surface, const QSize& design)
{
    if (!surface || surface->layout()) return;
    // The drawn extent: the design size, or more where a control was drawn beyond it.
    int width = design.width(), height = design.height();
    for (QObject* o : surface->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        if (!c->isVisibleTo(surface)) continue;  // a control hidden by the screen takes no room
        const QVariant drawn = c->property(kDrawnPlace);
        const QRect r = drawn.isValid() ? drawn.toRect() : c->geometry();
        width = std::max(width, r.left() + r.width() + 4);
        height = std::max(height, r.top() + r.height() + 4);
    }
    const double sx = std::min(1.0, double(surface->width()) / width);
    const double sy = std::min(1.0, double(surface->height()) / height);
    // Nothing was ever fitted and nothing needs it: the controls stay as they are.
    if (sx >= 1.0 && sy >= 1.0 && !surface->property(kDrawnFont).isValid()) return;
    const double share = std::max(kSmallestFontShare, std::min(sx, sy));
    fit_font(surface, share, true);
    fit_children(surface, sx, sy, share);
    // New fonts and places ask the layouts inside to run again. A window of its own is
    // fitted when the window system gives it its maximised size, after it has asked to be
    // painted: its layouts run now, ahead of that paint, so that no box is painted at its
    // place before the fit and again a pixel further once its layout has run; the innermost
    // first, since a layout that runs can ask its parent's to run again. A screen in the
    // workspace is fitted while its sub-window is placed, before any paint is asked for.
    if (!surface->isWindow()) return;
    const QList<QWidget*> inside = surface->findChildren<QWidget*>();
    for (auto it = inside.crbegin(); it != inside.crend(); ++it)
        if ((*it)->layout()) QCoreApplication::sendPostedEvents(*it, QEvent::LayoutRequest);
}

}  // namespace kv
