#include "framework/fixed_places.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace kv {

namespace {

// What a control was as drawn, taken the first time it is fitted.
struct Drawn {
    std::optional<QRect> place;
    QSize min, max;
    std::optional<QFont> font;
    double ahead = 0;  // a surface fitted ahead, until its fit: the share its fonts were given
    std::optional<std::pair<double, double>> shares;  // a surface: its last fit's shares of width, height
};

// The records, by control. A fit looks a record up two or three times for each of a
// screen's few hundred controls; kept as a property of the control, each look-up first
// searched the class's own properties by name, some 4 % of opening a heavy screen. A record
// knows whether its control is still there: one whose control is gone is dropped when its
// place is asked for again (another control made where it stood), and all such whenever
// the records have doubled since the last sweep.
struct Kept {
    QPointer<const QWidget> control;
    Drawn drawn;
};

// Node-based: a record stays where it is while others are added.
std::unordered_map<const QWidget*, Kept>& records()
{
    static std::unordered_map<const QWidget*, Kept> all;
    return all;
}

// The control's record, made empty the first time; it lives as long as the control.
Drawn& drawn_of(QWidget* w)
{
    auto& all = records();
    if (auto it = all.find(w); it != all.end()) {
        if (it->second.control) return it->second.drawn;
        all.erase(it);
    }
    static std::size_t sweep_at = 4096;
    if (all.size() >= sweep_at) {
        std::erase_if(all, [](const auto& kept) { return kept.second.control.isNull(); });
        sweep_at = std::max<std::size_t>(4096, 2 * all.size());
    }
    Kept& kept = all[w];
    kept.control = w;
    return kept.drawn;
}

// Only asked, never made.
const Drawn* known_drawn(const QWidget* w)
{
    const auto& all = records();
    const auto it = all.find(w);
    return it != all.end() && it->second.control ? &it->second.drawn : nullptr;
}

int scaled(int v, double f) { return int(std::lround(v * f)); }

// Edges scale, so controls that touch as drawn still touch.
QRect scaled_place(const QRect& r, double sx, double sy)
{
    const int left = scaled(r.left(), sx), right = scaled(r.left() + r.width(), sx);
    const int top = scaled(r.top(), sy), bottom = scaled(r.top() + r.height(), sy);
    return QRect(left, top, right - left, bottom - top);
}

// A container whose controls stand at fixed places: nothing but a plain widget, frame or
// group box without a layout (a control of the framework places its parts itself).
bool holds_fixed_places(const QWidget* w)
{
    if (w->layout()) return false;
    const char* cls = w->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0 || qstrcmp(cls, "QGroupBox") == 0;
}

QFont font_at(QFont f, double share)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * share);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(f.pixelSize(), share)));
    return f;
}

void fit_font(QWidget* w, double share, bool own)
{
    if (!own && !w->testAttribute(Qt::WA_SetFont)) return;
    Drawn& drawn = drawn_of(w);
    if (!drawn.font) drawn.font = w->font();
    // The same font as it has (fitted ahead) changes nothing.
    w->setFont(font_at(*drawn.font, share));
}

void fit_children(QWidget* parent, double sx, double sy, double share)
{
    drawn_of(parent).shares = std::pair{sx, sy};
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        Drawn& drawn = drawn_of(c);
        if (!drawn.place) {
            drawn.place = c->geometry();
            drawn.min = c->minimumSize();
            drawn.max = c->maximumSize();
        }
        const QRect fitted = scaled_place(*drawn.place, sx, sy);
        const QSize min = drawn.min, max = drawn.max;
        auto limit = [](int v, double f) { return v >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(v, f); };
        c->setMinimumSize(limit(min.width(), sx), limit(min.height(), sy));
        c->setMaximumSize(limit(max.width(), sx), limit(max.height(), sy));
        // A control that arranges its own parts keeps the room they need, moved back inside
        // the surface where that room would take it past the edge.
        QSize size = fitted.size();
        QPoint at = fitted.topLeft();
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

void fit_fonts_ahead(QWidget* surface, double share)
{
    if (!surface || !(share > 0 && share < 1)) return;
    fit_font(surface, share, true);
    drawn_of(surface).ahead = share;
}

namespace {

// The surface fitted ahead that `w` stands on and waits for its fit, or null.
const QWidget* ahead_surface(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (const Drawn* d = known_drawn(p); d && d->ahead > 0) return p;
    return nullptr;
}

}  // namespace

QFont drawn_font(const QWidget* w)
{
    if (!ahead_surface(w)) return w->font();
    // The nearest font set on the way up is the one `w` takes, as drawn where it was set
    // as drawn; a control that takes its parent's font takes its parent's as drawn.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const Drawn* d = known_drawn(p);
        if (d && d->font) {
            if (p != w && !(w->font() == p->font())) return w->font();
            // Set on a control, it is the size as drawn whatever the control's parent has.
            QFont f = *d->font;
            f.setResolveMask(f.resolveMask() | QFont::SizeResolved);
            return f;
        }
        if (p->testAttribute(Qt::WA_SetFont) || p->isWindow()) break;
    }
    return w->font();
}

void set_drawn_font(QWidget* w, const QFont& f)
{
    const QWidget* surface = ahead_surface(w->parentWidget());
    // The fit reaches a control through containers at fixed places only.
    bool reached = surface != nullptr;
    for (const QWidget* p = w->parentWidget(); reached && p != surface; p = p->parentWidget())
        reached = holds_fixed_places(p);
    if (!reached) {
        w->setFont(f);
        return;
    }
    drawn_of(w).font = f;
    w->setFont(font_at(f, known_drawn(surface)->ahead));
}

QSize drawn_extent(const QSize& design, const QRect& place)
{
    return design.expandedTo(QSize(place.left() + place.width() + 4, place.top() + place.height() + 4));
}

namespace {

// The shares of its drawn width and height a surface drawn to `extent` is given in `room`.
std::pair<double, double> place_shares(const QSize& room, const QSize& extent)
{
    return {std::min(1.0, double(room.width()) / extent.width()),
            std::min(1.0, double(room.height()) / extent.height())};
}

}  // namespace

double font_share(const QSize& room, const QSize& extent)
{
    const auto [sx, sy] = place_shares(room, extent);
    return std::max(kSmallestFontShare, std::min(sx, sy));
}

QRect fitted_place(const QWidget* surface, const QRect& drawn, bool fixed_height)
{
    const Drawn* d = surface ? known_drawn(surface) : nullptr;
    if (!d || !d->shares) return drawn;
    QRect r = scaled_place(drawn, d->shares->first, d->shares->second);
    // The fit scales a fixed height as a whole, which the control's size then keeps to.
    if (fixed_height) r.setHeight(scaled(drawn.height(), d->shares->second));
    return r;
}

double fit_fixed_places(QWidget* surface, const QSize& design)
{
    if (!surface || surface->layout()) return 1.0;
    // The drawn extent: the design size, or more where a control was drawn beyond it.
    QSize extent = design;
    for (QObject* o : surface->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        if (!c->isVisibleTo(surface)) continue;  // a control hidden by the screen takes no room
        const Drawn* drawn = known_drawn(c);
        extent = drawn_extent(extent, drawn && drawn->place ? *drawn->place : c->geometry());
    }
    const auto [sx, sy] = place_shares(surface->size(), extent);
    // Nothing was ever fitted and nothing needs it: the controls stay as they are.
    const Drawn* fitted = known_drawn(surface);
    if (sx >= 1.0 && sy >= 1.0 && !(fitted && fitted->font)) return 1.0;
    const double share = font_share(surface->size(), extent);
    fit_font(surface, share, true);
    drawn_of(surface).ahead = 0;
    fit_children(surface, sx, sy, share);
    // A list's headers take a new font only while the list is shown: a screen fitted as it
    // is first shown would keep its lists' headers at the drawn size. They are given their
    // list's font again, unless they carry one of their own.
    for (QAbstractItemView* view : surface->findChildren<QAbstractItemView*>()) {
        for (QObject* o : view->children()) {
            auto* part = qobject_cast<QWidget*>(o);
            if (!part || part->isWindow() || part->testAttribute(Qt::WA_SetFont)) continue;
            if (!(part->font() == view->font())) part->setFont(QFont());
        }
    }
    // New fonts and places ask the layouts inside to run again. A window of its own is
    // fitted when the window system gives it its maximised size, after it has asked to be
    // painted: its layouts run now, ahead of that paint, so that no box is painted at its
    // place before the fit and again a pixel further once its layout has run; the innermost
    // first, since a layout that runs can ask its parent's to run again. A screen in the
    // workspace is fitted while its sub-window is placed, before any paint is asked for.
    if (!surface->isWindow()) return share;
    const QList<QWidget*> inside = surface->findChildren<QWidget*>();
    for (auto it = inside.crbegin(); it != inside.crend(); ++it)
        if ((*it)->layout()) QCoreApplication::sendPostedEvents(*it, QEvent::LayoutRequest);
    return share;
}

}  // namespace kv
