#pragma once
// Screens laid out at fixed places on the form they were drawn for (1050 x 700) are shown in
// the main window's workspace, which is smaller (about 970 x 680 beside the toolbar and
// under the menu). Such a surface is fitted to the room it gets: every control's place and
// size, and the fonts, shrink in proportion, so nothing is cut; given the room again, the
// controls return to their drawn places. Never enlarged.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>

class QWidget;

namespace kv {

// Fits the controls of `surface` (a widget without a layout) to its present size, against
// the design size `design`, widened to take in every control as drawn. Containers without a
// layout of their own (plain widgets, frames, group boxes) are fitted with it; a container
// with a layout arranges its own controls. The places as drawn are taken the first time a
// control is fitted. Returns the share the fonts were given (1 when nothing was fitted).
double fit_fixed_places(QWidget* surface, const QSize& design);

// Where the last fit of `surface` put a control drawn at `drawn` on it (as drawn before any
// fit), `fixed_height` if its height was fixed: for a control that draws parts of its own
// at places drawn on the surface.
QRect fitted_place(const QWidget* surface, const QRect& drawn, bool fixed_height = false);

// Fonts fitted ahead. A new font makes every box lay its text out again and every list box
// build its list, a sixth of opening a screen of a few hundred controls. A surface that
// knows, before its controls are made, the share its fit will give the fonts takes its
// font at that share now (`share` below 1), and its controls are made in their fitted
// type; the fit then finds nothing to change. Where the share proves another, the fit
// gives every font the share it finds, from the fonts as drawn, as it would have.
//
// Until its fit, a surface fitted ahead is built as drawn all the same: whatever its
// building derives a font from, or measures a text with, is `drawn_font()`, and a font it
// gives a control goes through `set_drawn_font()`.
void fit_fonts_ahead(QWidget* surface, double share);
// The font `w` would have now, had its surface not been fitted ahead: its font as drawn
// while that surface waits for its fit, its font otherwise.
QFont drawn_font(const QWidget* w);
inline QFontMetrics drawn_metrics(const QWidget* w) { return QFontMetrics(drawn_font(w)); }
// Gives `w` the font `f` as drawn: while its surface waits for its fit after being fitted
// ahead, and the fit reaches `w` (a control at a fixed place), at the share given ahead;
// as it is otherwise.
void set_drawn_font(QWidget* w, const QFont& f);

// The smallest share of its drawn size a font is given.
inline constexpr double kSmallestFontShare = 0.8;

// What a fit takes in of a surface drawn for `design` that holds a control drawn at
// `place`: the design size, widened to the control with the margin the fit keeps beyond it.
QSize drawn_extent(const QSize& design, const QRect& place);
// The share of their drawn size a fit in `room` gives the fonts of a surface whose controls
// are drawn to `extent` (1 where they fit).
double font_share(const QSize& room, const QSize& extent);

}  // namespace kv
