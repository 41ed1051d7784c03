#pragma once
// The grading curve beside the sheet: the passing line and the two limit lines of the
// current document on a grid, in the colours and at the place of the screen's surface that
// the lab knows; a left click shows the passing percentage at the clicked height.
#include <QFrame>
#include <QLabel>
#include <QPoint>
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

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    grading::CurveGeometry g_;
    QStringList labels_;
    std::optional<QPoint> mark_;
    QLabel* readout_ = nullptr;
};

}  // namespace kv
