#include "screens/aggregate/grading_curve_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QColor kGrid(255, 255, 128);
const QColor kPassing(255, 0, 128);
const QColor kCircle(255, 255, 0);
const QColor kLimit(0, 0, 255);

}  // namespace

GradingCurveView::GradingCurveView(QWidget* screen, const QRect& area) : QFrame(screen)
{
    setObjectName(QStringLiteral("입도그래프"));
    setGeometry(area);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(24, 32, 72));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("readout"));
    QPalette green;
    green.setColor(QPalette::WindowText, QColor(0, 255, 0));
    readout_->setPalette(green);
    readout_->setGeometry(width() - 130, 4, 124, 18);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g_.frame = grading::CurveFrame{};
}

void GradingCurveView::show_curve(const grading::CurveGeometry& g, const QStringList& labels)
{
    g_ = g;
    labels_ = labels;
    mark_.reset();
    update();
}

std::optional<QString> GradingCurveView::click(QPoint screen_point)
{
    mark_ = screen_point;
    update();
    const std::optional<double> v = grading::readout_value(g_, screen_point.y());
    if (!v) {
        readout_->clear();
        return std::nullopt;
    }
    const QString text = grading::readout_text(*v);
    readout_->setText(text);
    return text;
}

void GradingCurveView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        click(mapToParent(e->position().toPoint()));
        return;
    }
    QFrame::mousePressEvent(e);
}

double GradingCurveView::sieve_x(int i) const
{
    const grading::CurveFrame& f = g_.frame;
    const double first = std::log10(sieve_sizes.front()), last = std::log10(sieve_sizes.back());
    return f.left + (first - std::log10(sieve_sizes[size_t(i)])) / (first - last) * f.width;
}

double GradingCurveView::axis_bottom() const
{
    return g_.drawable ? g_.axis_bottom : g_.frame.top + g_.frame.height;
}

std::vector<QRectF> GradingCurveView::label_places(const QFontMetricsF& fm) const
{
    std::vector<QRectF> out;
    const int n = std::min(int(labels_.size()), int(sieve_sizes.size()));
    if (n == 0 || sieve_sizes.size() < 2) return out;
    const double line = fm.height(), gap = fm.horizontalAdvance(QLatin1Char(' ')) / 2;
    const double top = axis_bottom() + 3;
    double right[2] = {-1e9, -1e9};  // right edge of the last label on each line
    for (int i = 0; i < n; ++i) {
        const double w = fm.horizontalAdvance(labels_[i]) + 2;
        const double left = sieve_x(i) - w / 2;
        const int row = left >= right[0] + gap ? 0 : 1;
        right[row] = left + w;
        out.emplace_back(left, top + row * line, w, line);
    }
    return out;
}

void GradingCurveView::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-pos());  // the curve's coordinates are the screen's
    const grading::CurveFrame& f = g_.frame;
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);

    // Title and axis titles.
    p.setPen(Qt::white);
    const QRectF all(pos(), size());
    p.drawText(QRectF(all.left(), all.top() + 4, all.width(), 18), Qt::AlignHCenter, title);
    p.drawText(QRectF(f.left - 46, f.top - 30, 60, 14), Qt::AlignLeft, QStringLiteral("통과율%"));
    p.drawText(QRectF(f.left, all.bottom() - 15, f.width, 14), Qt::AlignHCenter,
               QStringLiteral("체크기(mm)"));

    // The grid: the drawing's, or the frame at the scale of a full span when nothing is drawn.
    std::vector<double> grid_y = g_.grid_y;
    double bottom = g_.axis_bottom;
    if (!g_.drawable) {
        grid_y.clear();
        for (int k = 0; k <= 10; ++k) grid_y.push_back(f.top + k * f.height / 10);
        bottom = f.top + f.height;
    }
    p.setPen(QPen(kGrid, 1));
    p.drawLine(QPointF(f.left, f.top), QPointF(f.left, bottom));
    for (size_t k = 0; k < grid_y.size(); ++k) {
        p.drawLine(QPointF(f.left, grid_y[k]), QPointF(f.left + f.width, grid_y[k]));
        p.save();
        p.setPen(Qt::white);
        p.drawText(QRectF(f.left - 30, grid_y[k] - 7, 26, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(100 - 10 * int(k)));
        p.restore();
    }
    const int n = int(sieve_sizes.size());
    for (int i = 1; i < n; ++i) p.drawLine(QPointF(sieve_x(i), f.top), QPointF(sieve_x(i), bottom));

    // Sieve labels under the axis, at each sieve's place on the log scale.
    if (!labels_.isEmpty()) {
        p.setPen(Qt::white);
        QFont small = font;
        small.setPointSizeF(6.5);
        p.setFont(small);
        const std::vector<QRectF> places = label_places(QFontMetricsF(small));
        for (size_t i = 0; i < places.size(); ++i)
            p.drawText(places[i], Qt::AlignHCenter | Qt::AlignVCenter, labels_[int(i)]);
    }

    if (g_.drawable) {
        for (size_t i = 1; i < g_.points.size(); ++i) {
            const grading::CurvePoint& a = g_.points[i - 1];
            const grading::CurvePoint& b = g_.points[i];
            p.setPen(QPen(kPassing, 1.5));
            p.drawLine(QPointF(a.x, a.y_passing), QPointF(b.x, b.y_passing));
            p.setPen(QPen(kCircle, 1));
            p.drawEllipse(QPointF(b.x, b.y_passing), 3, 3);
            p.setPen(QPen(kLimit, 1.2));
            p.drawLine(QPointF(a.x, a.y_upper), QPointF(b.x, b.y_upper));
            p.drawLine(QPointF(a.x, a.y_lower), QPointF(b.x, b.y_lower));
        }
    }
    if (mark_) {
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(QPointF(*mark_), 3, 3);
    }
}

}  // namespace kv
