#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "chart/chart.h"
#include "chart/chart_text.h"

namespace kv {

namespace {

using chart_detail::font_for;
using chart_detail::TextSize;

const QColor kMajorGrid(185, 185, 185);
const QColor kMinorGrid(225, 225, 225);
const QColor kAxis(0, 0, 0);

QPen make_pen(const QColor& colour, double width, LineStyle style)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dash lengths in pen widths; Qt's defaults are too fine for the thin lines of a form.
    switch (style) {
        case LineStyle::None:
            pen.setStyle(Qt::NoPen);
            break;
        case LineStyle::Solid:
            break;
        case LineStyle::Dash:
            pen.setDashPattern({6, 3});
            break;
        case LineStyle::Dot:
            pen.setCapStyle(Qt::RoundCap);
            pen.setDashPattern({0.1, 2.5});
            break;
        case LineStyle::DashDot:
            pen.setDashPattern({6, 2.5, 1, 2.5});
            break;
    }
    return pen;
}

void draw_marker(QPainter& p, QPointF c, Marker m, double size, const QColor& colour, double line_w)
{
    if (m == Marker::None || size <= 0) return;
    const double r = size / 2;
    const bool filled = m == Marker::FilledCircle || m == Marker::FilledSquare || m == Marker::FilledTriangle;
    p.setPen(QPen(colour, line_w));
    p.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
    switch (m) {
        case Marker::Circle:
        case Marker::FilledCircle:
            p.drawEllipse(c, r, r);
            break;
        case Marker::Square:
        case Marker::FilledSquare:
            p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7));
            break;
        case Marker::Triangle:
        case Marker::FilledTriangle: {
            QPointF pts[] = {c + QPointF(0, -r), c + QPointF(r * 0.95, r * 0.7),
                             c + QPointF(-r * 0.95, r * 0.7)};
            p.drawPolygon(pts, 3);
            break;
        }
        case Marker::Diamond: {
            QPointF pts[] = {c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)};
            p.drawPolygon(pts, 4);
            break;
        }
        case Marker::Cross:
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
            break;
        case Marker::None:
            break;
    }
}

SeriesStyle style_of(const ChartFormat& f, int s, const QColor& colour)
{
    SeriesStyle st;
    if (size_t(s) < f.series.size()) st = f.series[s];
    st.colour = colour;
    return st;
}

}  // namespace

void Chart::render(QPainter& p, const QRectF& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const ChartLayout L = layout(rect);
    const ChartFormat& f = format_;
    const double u = L.unit;
    const QRectF& P = L.plot;
    const double font_px = f.font_pt * u;
    const TextSize text(f.font_family, font_px);
    const QFont font = font_for(p, f.font_family, font_px);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setClipRect(rect, Qt::IntersectClip);
    p.fillRect(rect, f.background);
    if (f.border) {
        p.setPen(QPen(kAxis, 0.5 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0.25 * u, 0.25 * u, -0.25 * u, -0.25 * u));
    }
    if (!f.title.isEmpty()) {
        p.setFont(font_for(p, f.font_family, f.title_pt * u, true));
        p.setPen(kAxis);
        p.drawText(L.title, Qt::AlignHCenter | Qt::AlignTop, f.title);
    }

    // ---- grid ----
    p.setBrush(Qt::NoBrush);
    if (f.x.minor_grid || f.y.minor_grid) {
        p.setPen(QPen(kMinorGrid, 0.3 * u));
        if (f.x.minor_grid)
            for (double x : L.x_minor) p.drawLine(QPointF(x, P.top()), QPointF(x, P.bottom()));
        if (f.y.minor_grid)
            for (double y : L.y_minor) p.drawLine(QPointF(P.left(), y), QPointF(P.right(), y));
    }
    p.setPen(QPen(kMajorGrid, 0.4 * u));
    if (f.x.major_grid)
        for (const auto& t : L.x_ticks) p.drawLine(QPointF(t.pos, P.top()), QPointF(t.pos, P.bottom()));
    if (f.y.major_grid)
        for (const auto& t : L.y_ticks) p.drawLine(QPointF(P.left(), t.pos), QPointF(P.right(), t.pos));

    // ---- axes: frame, ticks, labels, titles ----
    const double tick = 3 * u, gap = 2.5 * u;
    p.setPen(QPen(kAxis, 0.5 * u));
    for (const auto& t : L.x_ticks) p.drawLine(QPointF(t.pos, P.bottom()), QPointF(t.pos, P.bottom() + tick));
    for (const auto& t : L.y_ticks) p.drawLine(QPointF(P.left() - tick, t.pos), QPointF(P.left(), t.pos));
    if (f.x.minor > 0)
        for (double x : L.x_minor) p.drawLine(QPointF(x, P.bottom()), QPointF(x, P.bottom() + tick / 2));
    if (f.y.minor > 0)
        for (double y : L.y_minor) p.drawLine(QPointF(P.left() - tick / 2, y), QPointF(P.left(), y));
    p.setPen(QPen(kAxis, 0.7 * u));
    p.drawRect(P);

    p.setFont(font);
    p.setPen(kAxis);
    const double label_base = P.bottom() + tick + gap + text.ascent();
    for (const auto& t : L.x_ticks)
        if (!t.label.isEmpty()) p.drawText(QPointF(t.pos - text.width(t.label) / 2, label_base), t.label);
    for (const auto& t : L.y_ticks)
        p.drawText(QPointF(P.left() - tick - gap - text.width(t.label), t.pos + text.ascent() * 0.35),
                   t.label);
    if (!f.x.title.isEmpty())
        p.drawText(QPointF(P.center().x() - text.width(f.x.title) / 2,
                           label_base + text.descent() + gap + text.ascent()),
                   f.x.title);
    if (!f.y.title.isEmpty()) {
        double widest = 0;
        for (const auto& t : L.y_ticks) widest = std::max(widest, text.width(t.label));
        p.save();
        p.translate(P.left() - tick - gap - widest - gap - text.descent(), P.center().y());
        p.rotate(-90);
        p.drawText(QPointF(-text.width(f.y.title) / 2, 0), f.y.title);
        p.restore();
    }

    // ---- data ----
    const double margin = 6 * u;
    p.save();
    p.setClipRect(P.adjusted(-margin, -margin, margin, margin), Qt::IntersectClip);

    for (const auto& b : L.bars) {
        QColor fill = L.series[b.series].colour;
        p.setPen(QPen(kAxis, 0.5 * u));
        p.setBrush(fill);
        p.drawRect(b.rect);
    }

    for (int s = 0; s < int(L.series.size()); ++s) {
        const auto& g = L.series[s];
        const SeriesStyle st = style_of(f, s, g.colour);
        if (kind_ == ChartKind::Bar) continue;
        if (kind_ == ChartKind::Control && s >= 1) {
            // Limits hold over the whole slot of each point, so they run from edge to edge.
            p.setPen(make_pen(st.colour, st.width_pt * u, st.line));
            const double slot = P.width() / std::max<size_t>(g.points.size(), 1);
            for (size_t i = 0; i < g.points.size(); ++i)
                if (g.points[i]) {
                    double y = g.points[i]->y();
                    p.drawLine(QPointF(P.left() + i * slot, y), QPointF(P.left() + (i + 1) * slot, y));
                }
            continue;
        }
        if (st.line != LineStyle::None) {
            p.setPen(make_pen(st.colour, st.width_pt * u, st.line));
            p.setBrush(Qt::NoBrush);
            QPainterPath path;
            bool open = false;
            for (const auto& pt : g.points) {
                if (!pt) {
                    open = false;
                    continue;
                }
                if (open)
                    path.lineTo(*pt);
                else
                    path.moveTo(*pt);
                open = true;
            }
            p.drawPath(path);
        }
        for (size_t i = 0; i < g.points.size(); ++i) {
            if (!g.points[i]) continue;
            const bool out =
                kind_ == ChartKind::Control && s == 0 &&
                std::find(L.out_of_limits.begin(), L.out_of_limits.end(), int(i)) != L.out_of_limits.end();
            if (out) {
                Marker m = st.marker == Marker::None ? Marker::FilledCircle : st.marker;
                if (m == Marker::Circle) m = Marker::FilledCircle;
                if (m == Marker::Square) m = Marker::FilledSquare;
                if (m == Marker::Triangle) m = Marker::FilledTriangle;
                draw_marker(p, *g.points[i], m, std::max(st.marker_pt, 4.0) * 1.3 * u, f.out_colour, 0.6 * u);
            } else {
                draw_marker(p, *g.points[i], st.marker, st.marker_pt * u, st.colour, 0.6 * u);
            }
        }
    }

    if (L.trend) {
        const SeriesStyle& st = f.trend_style;
        p.setPen(
            make_pen(st.colour, st.width_pt * u, st.line == LineStyle::None ? LineStyle::Solid : st.line));
        p.drawLine(*L.trend);
    }
    p.restore();

    p.setFont(font);
    for (const auto& n : L.notes) {
        p.setPen(n.colour);
        p.drawText(n.at, n.text);
    }

    // ---- legend ----
    for (const auto& e : L.legend) {
        const auto& g = L.series[e.series];
        const SeriesStyle st = style_of(f, e.series, g.colour);
        const double sample_w = 20 * u, cy = e.rect.center().y();
        if (kind_ == ChartKind::Bar) {
            p.setPen(QPen(kAxis, 0.5 * u));
            p.setBrush(g.colour);
            p.drawRect(QRectF(e.rect.left() + sample_w * 0.25, cy - 3 * u, sample_w * 0.5, 6 * u));
        } else {
            p.setPen(make_pen(st.colour, st.width_pt * u, st.line));
            if (st.line != LineStyle::None)
                p.drawLine(QPointF(e.rect.left(), cy), QPointF(e.rect.left() + sample_w, cy));
            draw_marker(p, QPointF(e.rect.left() + sample_w / 2, cy), st.marker, st.marker_pt * u, st.colour,
                        0.6 * u);
        }
        p.setPen(kAxis);
        p.setFont(font);
        p.drawText(QPointF(e.rect.left() + sample_w + 4 * u, cy + text.ascent() * 0.35), g.name);
    }
    p.restore();
}

QImage Chart::to_image(QSize size) const
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(format_.background);
    QPainter p(&img);
    render(p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    p.end();
    return img;
}

QByteArray Chart::to_png(QSize size) const
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    to_image(size).save(&buf, "PNG");
    return bytes;
}

}  // namespace kv
