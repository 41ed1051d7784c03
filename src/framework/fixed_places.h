#pragma once
// Screens laid out at fixed places on the form they were drawn for (1050 x 700) are shown in
// the main window's workspace, which is smaller (about 970 x 680 beside the toolbar and
// under the menu). Such a surface is fitted to the room it gets: every control's place and
// size, and the fonts, shrink in proportion, so nothing is cut; given the room again, the
// controls return to their drawn places. Never enlarged.
#include <QSize>

class QWidget;

namespace kv {

// Fits the controls of `surface` (a widget without a layout) to its present size, against
// the design size `design`, widened to take in every control as drawn. Containers without a
// layout of their own (plain widgets, frames, group boxes) are fitted with it; a container
// with a layout arranges its own controls. The places as drawn are taken the first time a
// control is fitted.
void fit_fixed_places(QWidget* surface, const QSize& design);

// The smallest share of its drawn size a font is given.
inline constexpr double kSmallestFontShare = 0.8;

}  // namespace kv
