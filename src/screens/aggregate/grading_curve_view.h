#pragma once
// The grading curve beside the sheet: the passing line and the two limit lines of the
// current document on a grid, in the colours and at the place of the screen's surface that
// the lab knows; a left click shows the passing percentage at the clicked height.
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/grading/curve.h"

namespace kv {

class GradingCurveView : public QFrame {
public:
    // The area covers `area` of the screen; the curve's coordinates are the screen's.
    GradingCurveView(QWidget* screen, const QRect& area);

    // A new drawing (the old one is cleared); `labels` are the sieve labels, row by row.
    void show_curve(const grading::CurveGeometry& g, const QStringList& labels);
    const grading::CurveGeometry& geometry_shown() const { return g_; }

    // The click readout at a point of the screen's surface: its text, or nothing when the
    // last drawing had no scale.
    std::optional<QString> click(QPoint screen_point);
    QString readout() const { return readout_->text(); }

    // The sieves of the grid's vertical lines and labels, coarsest first (the coarse series
    // unless the screen sets its own).
    std::vector<double> sieve_sizes = {50, 40, 25, 20, 13, 10, 5, 2.5, 1.25};
    QString title = QStringLiteral("입도그래프");

    // Where each sieve label is written under the axis: centred on its sieve's line, or one
    // line lower where it would touch the label before it (50 and 40, 25 and 20, 13 and 10
    // lie close on the log scale), so no two labels run together. Empty when nothing is
    // labelled.
    std::vector<QRectF> label_places(const QFontMetricsF& fm) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    double sieve_x(int i) const;  // the sieve's vertical line, on the log scale
    double axis_bottom() const;   // the drawing's, or the frame's when nothing is drawn

    grading::CurveGeometry g_;
    QStringList labels_;
    std::optional<QPoint> mark_;
    QLabel* readout_ = nullptr;
};

}  // namespace kv
