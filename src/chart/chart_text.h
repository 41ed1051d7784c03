#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPainter;

namespace kv::chart_detail {

// Text measured once at a large reference size and scaled, so that a layout is the same on a
// screen, an image and a 1200-dpi printer, whatever the device's hinting does.
class TextSize {
public:
    TextSize(const QString& family, double px, bool bold = false);
    double width(const QString& text) const { return fm_.horizontalAdvance(text) * k_; }
    double height() const { return fm_.height() * k_; }
    double ascent() const { return fm_.ascent() * k_; }
    double descent() const { return fm_.descent() * k_; }

private:
    QFont font_;
    QFontMetricsF fm_;
    double k_;
};

// The font to draw with so that its em is `px` units of the painter's logical coordinates.
QFont font_for(QPainter& painter, const QString& family, double px, bool bold = false);

}  // namespace kv::chart_detail
