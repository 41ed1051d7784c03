/*
 * Works out where the parts of a chart fall inside a given rectangle, without painting anything.
 * The layout goes in a fixed order: scale unit, axis ranges and ticks, the texts that take room
 * round the plot, the plot rectangle, and only then device positions. Ranges and ticks are
 * therefore kept in plot values, since the width of the tick labels helps decide the plot
 * rectangle that a Mapping needs. On both log scales a plot value is a base-10 exponent. Bars,
 * control limits, trend line and notes are added after the series points, and mapping a single
 * point runs the whole layout again so that both agree.
 */
#include <algorithm>
#include <cmath>

#include "chart/chart.h"
#include "chart/chart_text.h"

namespace kv {

namespace {

using chart_detail::TextSize;

// Design sizes are in millimetres and fonts in points; 160 mm comes to about 453.5 points.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr double kEps = 1e-9;

// Series without a style of their own take these, in order.
const QColor kPalette[] = {QColor(0, 0, 200),   QColor(200, 0, 0),   QColor(0, 128, 0),
                           QColor(200, 120, 0), QColor(120, 0, 160), QColor(0, 140, 140)};

// True for both log scales: they share ticks, grid and labels and differ only in plot_value.
bool is_log(AxisScale s) { return s != AxisScale::Linear; }

// On a Log axis 100 becomes 2, and zero or less has no place at all. A LogExponent value passes
// unchanged, as it is an exponent already.
std::optional<double> plot_value(AxisScale s, double v)
{
    if (s == AxisScale::Log) {
        if (v <= 0) return std::nullopt;
        return std::log10(v);
    }
    return v;
}

// Decimals that write `step` exactly (0.5 -> 1, 2.5 -> 1, 0.25 -> 2, 10 -> 0).
int decimals_of(double step)
{
    // Multiplies by 1, 10, 100 and so on until the result is whole: 0.25 gives 0.25, 2.5, 25 and
    // stops at 2.
    for (int d = 0; d <= 6; ++d) {
        double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return d;
    }
    return 6;
}

QString fixed(double v, int decimals)
{
    // Anything that would round to zero is made zero first: -0.04 with one decimal is below 0.05
    // in size and prints as "0.0".
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;  // no "-0.0"
    return QString::number(v, 'f', decimals);
}

// A size from its exponent, as a sieve would be written: 3 significant digits, no trailing
// zeros ("40", "2.5", "0.15").
QString antilog_text(double e)
{
    double v = std::pow(10.0, e);
    // Decimals left after the leading digits: 40 gets 1 ("40.0"), 0.15 gets 3 ("0.150"), and 1000
    // would get -1, clamped to 0. The small addition keeps a power of ten whose logarithm comes
    // out a hair low from losing a digit place.
    int d = std::clamp(2 - int(std::floor(std::log10(v) + kEps)), 0, 6);
    QString s = QString::number(v, 'f', d);
    // Zeros are cut only behind a decimal point; without this test "100" would shrink to "1".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

// Rounds the raw step up to 1, 2, 2.5, 5 or 10 times a power of ten, so there are no more than
// `target` steps in the span. A span of 23 with target 6 gives 3.83 and so a step of 5.
double nice_step(double span, double target)
{
    if (span <= 0) return 1;
    double raw = span / target;
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double f = raw / mag;
    double n = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
    return n * mag;
}

// Mapping divides by `to - from`, so `to` must be the greater; axis_range sees to that on each of
// its paths.
struct Range {
    double from = 0, to = 1, step = 0.2;
};

// The axis range in plot values. Explicit bounds win when they leave a range; the sides taken
// from the data are widened to whole steps (or decades) so that the ends carry labels.
Range axis_range(const ChartAxis& a, const std::vector<double>& values, bool include_zero, bool integral,
                 bool category_ticks)
{
    std::optional<double> lo_fixed, hi_fixed;
    // On a Log axis a bound of zero or less has no plot value, so that side counts as unset and
    // comes from the data.
    if (a.min) lo_fixed = plot_value(a.scale, *a.min);
    if (a.max) hi_fixed = plot_value(a.scale, *a.max);
    // Compared after conversion to plot values. Past this point two fixed sides always leave a
    // range, which the widening below relies on.
    if (lo_fixed && hi_fixed && *hi_fixed <= *lo_fixed) lo_fixed.reset(), hi_fixed.reset();

    double lo, hi;
    if (values.empty()) {
        lo = 0;
        hi = 1;
    } else {
        lo = *std::min_element(values.begin(), values.end());
        hi = *std::max_element(values.begin(), values.end());
    }
    // Bars grow from zero, so zero has to be on the axis; a log axis has no zero and is left
    // alone.
    if (include_zero && !is_log(a.scale)) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
    if (lo_fixed) lo = *lo_fixed;
    if (hi_fixed) hi = *hi_fixed;
    if (hi <= lo) {
        // One value, or a fixed side beyond the data: open a range round what there is.
        double d = std::fabs(lo) > kEps ? std::fabs(lo) * 0.1 : 1;
        // A fixed side stays where it is: with the maximum fixed at 5 and all data at 10, d is 1
        // and the range becomes 3 to 5. With neither side fixed, a lone value of 50 opens to 45
        // and 55.
        if (hi_fixed && !lo_fixed)
            lo = hi - 2 * d;
        else if (lo_fixed && !hi_fixed)
            hi = lo + 2 * d;
        else
            lo -= d, hi += d;
    }

    Range r;
    if (is_log(a.scale)) {
        // Ticks at the data's own x values need no whole decades, only a little air: 4 % of the
        // range, but at least 0.05 of a decade.
        if (category_ticks) {
            double pad = std::max(0.04 * (hi - lo), 0.05);
            r.from = lo_fixed ? lo : lo - pad;
            r.to = hi_fixed ? hi : hi + pad;
        } else {
            // Exponents from -0.8 to 1.6 widen to -1 and 2, that is sizes 0.1 to 100. The
            // tolerance stops a value a hair past a whole decade from adding an empty one.
            r.from = lo_fixed ? lo : std::floor(lo + kEps);
            r.to = hi_fixed ? hi : std::ceil(hi - kEps);
            if (r.to <= r.from) r.to = r.from + 1;
        }
        r.step = 1;
        return r;
    }

    double span = hi - lo;
    double step = a.major;
    // A given step is dropped when it would cut the span into more than 200 pieces; this also
    // keeps value_ticks within its limit of 400.
    if (step <= 0 || span / step > 200) step = nice_step(span, 6);
    // With whole-number data an automatic step does not go below 1, so counts get no ticks at 0.5.
    if (integral && a.major <= 0) step = std::max(step, 1.0);
    // Data from 3 to 26 have a span of 23 and a step of 5, and the axis runs from 0 to 30. A fixed
    // side is not rounded.
    r.from = lo_fixed ? lo : std::floor(lo / step + kEps) * step;
    r.to = hi_fixed ? hi : std::ceil(hi / step - kEps) * step;
    if (r.to <= r.from) r.to = r.from + step;
    r.step = step;
    return r;
}

// The pointer leads into the axis's own list and is null when nothing matches. Keys are compared
// with a tolerance because exponents are seldom exact; the first match wins.
const QString* label_for(const ChartAxis& a, double v)
{
    for (const auto& [key, text] : a.labels)
        if (std::fabs(key - v) < 1e-6) return &text;
    return nullptr;
}

struct Ticks {
    std::vector<std::pair<double, QString>> major;  // plot value, label
    std::vector<double> minor;                      // plot values
};

// Ticks of a value axis (not a category axis) over `r`.
Ticks value_ticks(const ChartAxis& a, const Range& r, const std::vector<double>& category_values)
{
    Ticks t;
    // The tolerance keeps ticks that lie exactly on an end of the axis from being lost to
    // rounding.
    auto in_range = [&](double v) { return v >= r.from - kEps && v <= r.to + kEps; };
    // A label given for the value comes first, then the size on log axes, then the number with the
    // axis's or the step's decimals.
    auto text_of = [&](double v) -> QString {
        if (const QString* l = label_for(a, v)) return *l;
        if (is_log(a.scale)) return antilog_text(v);
        return fixed(v, a.decimals >= 0 ? a.decimals : decimals_of(r.step));
    };

    // The sources of major ticks exclude each other, in this order: x values of the data, the
    // label list, the log pattern, the even step.
    if (a.ticks_at_categories) {
        std::vector<double> vs;
        for (double v : category_values)
            if (in_range(v)) vs.push_back(v);
        // Sorted first because std::unique only removes neighbours; repeated x values then share
        // one tick.
        std::sort(vs.begin(), vs.end());
        vs.erase(
            std::unique(vs.begin(), vs.end(), [](double x, double y) { return std::fabs(x - y) < 1e-9; }),
            vs.end());
        for (double v : vs) t.major.emplace_back(v, text_of(v));
    } else if (!a.labels.empty()) {
        for (const auto& [v, text] : a.labels)
            if (in_range(v)) t.major.emplace_back(v, text);
    } else if (is_log(a.scale)) {
        // Up to four decades get ticks at 1, 2 and 5; more than that only at the powers of ten.
        // For n = 1 and m = 2 the exponent is 1.301, labelled "20".
        const bool crowded = r.to - r.from > 4;
        for (int n = int(std::floor(r.from)); n <= int(std::ceil(r.to)); ++n)
            for (double m : {1.0, 2.0, 5.0}) {
                if (crowded && m != 1.0) continue;
                double e = n + std::log10(m);
                if (in_range(e)) t.major.emplace_back(e, text_of(e));
            }
    } else {
        // Ticks count from the axis minimum, as a fixed minimum that is no multiple of the
        // step (an axis from 35 by 2) expects: 35, 37, 39 ...
        for (long k = 0; k <= 400; ++k) {
            // Computed afresh from k instead of adding the step each time, so rounding errors do
            // not pile up along the axis.
            double v = r.from + k * r.step;
            if (v > r.to + 1e-6 * r.step) break;
            // Rounding noise at zero would miss a label given for 0 or upset the text, so it is
            // set to exactly 0.
            if (std::fabs(v) < 1e-9 * r.step) v = 0;
            t.major.emplace_back(v, text_of(v));
        }
    }

    if (is_log(a.scale)) {
        // Lines at 1 to 9 times each power of ten, as on log paper. The minor step plays no part
        // on a log axis.
        if (a.minor_grid)
            for (int n = int(std::floor(r.from)); n <= int(std::ceil(r.to)); ++n)
                for (int m = 1; m <= 9; ++m) {
                    double e = n + std::log10(double(m));
                    if (in_range(e)) t.minor.push_back(e);
                }
    } else if (a.minor > 0 && (r.to - r.from) / a.minor <= 1000) {
        // This loop has no limit of its own; the test for at most 1000 steps above is what bounds
        // it.
        for (long k = 0;; ++k) {
            double v = r.from + k * a.minor;
            if (v > r.to + 1e-6 * a.minor) break;
            t.minor.push_back(v);
        }
    }
    return t;
}

// Where a line from p to q lies inside `r` (Liang-Barsky); none when it misses.
std::optional<QLineF> clip(QPointF p, QPointF q, const QRectF& r)
{
    // The line is p + t (q - p), and each edge of the rectangle narrows the stretch t0 to t1. From
    // x = 0 to 10 against edges at 2 and 6 this leaves t = 0.2 to 0.6, so x = 2 to 6.
    double t0 = 0, t1 = 1, dx = q.x() - p.x(), dy = q.y() - p.y();
    const double pp[] = {-dx, dx, -dy, dy};
    const double qq[] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the line is either wholly outside it, or the edge sets no limit.
        // It also avoids dividing by zero.
        if (std::fabs(pp[i]) < kEps) {
            if (qq[i] < 0) return std::nullopt;
            continue;
        }
        double t = qq[i] / pp[i];
        // A negative value means the line comes in across this edge and moves the start; a
        // positive one means it leaves and moves the end.
        if (pp[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(p + (q - p) * t0, p + (q - p) * t1);
}

QColor series_colour(const ChartFormat& f, int s)
{
    // A style in the list decides even when its colour is just the default black. The palette
    // starts again after its last colour.
    if (size_t(s) < f.series.size()) return f.series[s].colour;
    return kPalette[s % std::size(kPalette)];
}

// Plot coordinates of axis values within the plot rectangle.
struct Mapping {
    QRectF plot;
    Range xr, yr;
    bool x_reversed = false, y_reversed = false;
    double x(double t) const
    {
        // The fraction is not held to 0 and 1, so a value beyond a fixed bound maps to a place
        // outside the plot.
        const double k = (t - xr.from) / (xr.to - xr.from);
        return x_reversed ? plot.right() - k * plot.width() : plot.left() + k * plot.width();
    }
    double y(double t) const
    {
        const double k = (t - yr.from) / (yr.to - yr.from);
        // Device y grows downwards, so the normal axis counts from the bottom: with range 0 to 30
        // and a plot from 10 to 110, the value 6 falls at 90.
        return y_reversed ? plot.top() + k * plot.height() : plot.bottom() - k * plot.height();
    }
};

// The points of series s: at its category's value on an XY chart, in the middle of its
// category otherwise; none where a value is missing or cannot be plotted.
ChartLayout::SeriesGeometry series_geometry(const ChartFormat& f, const ChartData& d, int s,
                                            const QString& name, const Mapping& m, bool xy)
{
    const auto& ser = d.series[s];
    ChartLayout::SeriesGeometry g;
    g.name = name;
    g.colour = series_colour(f, s);
    for (size_t i = 0; i < ser.values.size(); ++i) {
        std::optional<QPointF> pt;
        std::optional<double> y = ser.values[i] ? plot_value(f.y.scale, *ser.values[i]) : std::nullopt;
        if (y) {
            if (xy) {
                // A cell beyond the last x value, or one whose x is blank, gives no point.
                if (i < d.category_values.size() && d.category_values[i])
                    if (auto x = plot_value(f.x.scale, *d.category_values[i])) pt = QPointF(m.x(*x), m.y(*y));
            } else {
                // Category i fills the stretch from i to i + 1, so its middle is at i + 0.5, where
                // its tick is too.
                pt = QPointF(m.x(i + 0.5), m.y(*y));
            }
        }
        // Pushed even when there is no point, so that index i means the same cell in points,
        // values and texts.
        g.points.push_back(pt);
    }
    return g;
}

// The bars of a bar chart, side by side within each category, with their value labels.
void place_bars(ChartLayout& L, const ChartFormat& f, const ChartData& d, const Mapping& m, size_t n_cat,
                const TextSize& text, double u)
{
    const QRectF& P = m.plot;
    const Range& yr = m.yr;
    auto map_y = [&](double t) { return m.y(t); };
    const double slot = P.width() / std::max<size_t>(n_cat, 1);
    // The upper limit on the gap leaves the bars some width. A slot of 100 with gap 0.3 and two
    // series has a group of 70, bars of 35, and the first one starts 15 into the slot.
    const double group = slot * (1 - std::clamp(f.bar_gap, 0.0, 0.95));
    // The caller makes sure there is at least one series, so this does not divide by zero.
    const double bw = group / d.series.size();
    // Bars stand on zero, or on the nearest plot edge when zero is off the axis; on a log axis
    // they stand on the axis's low end.
    const double base = std::clamp(map_y(is_log(f.y.scale) ? yr.from : 0.0), P.top(), P.bottom());
    for (int s = 0; s < int(d.series.size()); ++s)
        for (size_t i = 0; i < d.series[s].values.size(); ++i) {
            // Reads points made by series_geometry, so the series must be in the layout before
            // this is called.
            const auto& pt = L.series[s].points[i];
            if (!pt) continue;
            const QString& t = d.series[s].texts[i];
            // A class that counts nothing gets its value written but no bar, not a hairline.
            const bool has_bar = std::fabs(*d.series[s].values[i]) > kEps;
            double x0 = P.left() + i * slot + (slot - group) / 2 + s * bw;
            // A value beyond a fixed bound is cut off at the plot's edge; the bar keeps its true
            // value beside the shortened rectangle.
            double top_y = std::clamp(pt->y(), P.top(), P.bottom());
            if (has_bar)
                L.bars.push_back(
                    {s, int(i), *d.series[s].values[i],
                     QRectF(QPointF(x0, std::min(top_y, base)), QPointF(x0 + bw, std::max(top_y, base)))});
            if (f.bar_labels)
                L.notes.push_back({QPointF(x0 + bw / 2 - text.width(t) / 2,
                                           std::min(top_y, base) - text.descent() - 1.5 * u),
                                   t, QColor(0, 0, 0)});
        }
}

// The points beyond the control limits, and the limits' labels right of the plot.
void place_control_limits(ChartLayout& L, const ChartFormat& f, const ChartData& d,
                          const std::vector<std::pair<int, QString>>& limit_texts, const TextSize& text,
                          double gap)
{
    const QRectF& P = L.plot;
    // Needs at least one series, which the caller checks.
    const auto& pts = d.series[0].values;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!pts[i]) continue;
        // Limits are looked up for each point, so they may change along the chart. A missing
        // series, a short one or a blank cell means no limit for that point.
        auto limit = [&](int s) -> std::optional<double> {
            if (size_t(s) >= d.series.size() || i >= d.series[s].values.size()) return std::nullopt;
            return d.series[s].values[i];
        };
        auto ucl = limit(2), lcl = limit(3);
        // Only points truly beyond a limit count: with a limit of 26.1 a value of 26.1 is inside
        // and 26.2 is out. Data values are compared, not plot positions, so a reversed axis makes
        // no difference.
        if ((ucl && *pts[i] > *ucl + kEps) || (lcl && *pts[i] < *lcl - kEps))
            L.out_of_limits.push_back(int(i));
    }
    for (const auto& [s, t] : limit_texts) {
        double y = 0;
        // Runs through to the end on purpose: what remains is the height of the last point, next
        // to which the label is written.
        for (const auto& p : L.series[s].points)
            if (p) y = p->y();
        L.notes.push_back({QPointF(P.right() + 2 * gap, y + text.ascent() * 0.35), t, series_colour(f, s)});
    }
}

// The least-squares line over the trend series' points, across their x range.
void place_trend(ChartLayout& L, const ChartFormat& f, const ChartData& d, const Mapping& m)
{
    const QRectF& P = m.plot;
    auto map_x = [&](double t) { return m.x(t); };
    auto map_y = [&](double t) { return m.y(t); };
    // The series number counts from 1; the caller has checked that it is in range.
    const auto& ser = d.series[f.trend_series - 1];
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, xmin = 0, xmax = 0;
    for (size_t i = 0; i < ser.values.size() && i < d.category_values.size(); ++i) {
        if (!ser.values[i] || !d.category_values[i]) continue;
        // The fit is made in plot values, so it comes out straight on log axes as well; slope and
        // intercept then refer to exponents.
        auto x = plot_value(f.x.scale, *d.category_values[i]);
        auto y = plot_value(f.y.scale, *ser.values[i]);
        if (!x || !y) continue;
        // The first usable point starts the x range; from the initial 0 the line would be drawn
        // back to zero.
        if (n == 0) xmin = xmax = *x;
        xmin = std::min(xmin, *x), xmax = std::max(xmax, *x);
        n += 1, sx += *x, sy += *y, sxx += *x * *x, sxy += *x * *y;
    }
    double den = n * sxx - sx * sx;
    // Points that all share one x make the denominator vanish, and a single point fixes no line;
    // the trend then stays unset. For (1,2), (2,4), (3,6) it is 3 * 14 - 36 = 6, giving slope 2
    // and intercept 0.
    if (n >= 2 && std::fabs(den) > kEps * std::max(1.0, n * sxx)) {
        L.trend_slope = (n * sxy - sx * sy) / den;
        L.trend_intercept = (sy - L.trend_slope * sx) / n;
        QPointF a(map_x(xmin), map_y(L.trend_intercept + L.trend_slope * xmin));
        QPointF b(map_x(xmax), map_y(L.trend_intercept + L.trend_slope * xmax));
        // Fixed axis bounds can leave the ends of the line outside the plot. If it misses the plot
        // altogether there is no line, but slope and intercept are still set.
        L.trend = clip(a, b, P);
    }
}

// The legend's items: a column right of the plot, or a row centred above or below it.
void place_legend(ChartLayout& L, LegendPlace place, const std::vector<std::pair<int, double>>& items,
                  double row_top, double column_left, double row_w, double row_h, double u, double item_gap)
{
    const QRectF& P = L.plot;
    if (place == LegendPlace::Right) {
        double y = P.top();
        for (const auto& [s, w] : items) {
            L.legend.push_back({s, QRectF(column_left, y, w, row_h)});
            y += row_h + 2 * u;
        }
    } else {
        // row_w already holds the gaps between the items, so the whole row is centred on the plot
        // and not on the frame.
        double x = P.center().x() - row_w / 2;
        for (const auto& [s, w] : items) {
            L.legend.push_back({s, QRectF(x, row_top, w, row_h)});
            x += w + item_gap;
        }
    }
}

}  // namespace

ChartLayout Chart::layout(const QRectF& rect) const
{
    const ChartFormat& f = format_;
    const ChartData& d = data_;
    const bool xy = kind_ == ChartKind::XY;
    const bool control = kind_ == ChartKind::Control;
    ChartLayout L;
    L.frame = rect;

    const double design_w = std::max(f.size_mm.width(), 1.0) * kPtPerMm;
    const double design_h = std::max(f.size_mm.height(), 1.0) * kPtPerMm;
    // The tighter side decides: a 160 by 100 mm design is about 453.5 by 283.5 points, so in 907
    // by 800 units the scale is 2 and a 9 point font is 18 units high. The lower limit keeps it
    // above zero for an empty rectangle.
    const double u = std::max(std::min(rect.width() / design_w, rect.height() / design_h), 1e-6);
    L.unit = u;
    const double font_px = f.font_pt * u;
    const TextSize text(f.font_family, font_px);
    const TextSize title_text(f.font_family, f.title_pt * u, true);

    // ---- ranges and ticks ----
    std::vector<double> xs, ys;
    if (xy)
        for (const auto& v : d.category_values)
            if (v)
                if (auto p = plot_value(f.x.scale, *v)) xs.push_back(*p);
    // Stays true when there are no values at all, which is why the call of axis_range also asks
    // for a non-empty ys.
    bool integral = true;
    for (const auto& s : d.series)
        for (const auto& v : s.values)
            if (v) {
                if (auto p = plot_value(f.y.scale, *v)) ys.push_back(*p);
                if (std::fabs(*v - std::round(*v)) > kEps) integral = false;
            }
    // The longest series can have more cells than there are categories; the extra ones get a slot
    // with an empty label.
    size_t n_cat = d.categories.size();
    for (const auto& s : d.series) n_cat = std::max<size_t>(n_cat, s.values.size());

    const Range yr = axis_range(f.y, ys, kind_ == ChartKind::Bar, integral && !ys.empty(), false);
    Range xr;
    Ticks xt, yt = value_ticks(f.y, yr, {});
    if (xy) {
        xr = axis_range(f.x, xs, false, false, f.x.ticks_at_categories);
        xt = value_ticks(f.x, xr, xs);
    } else {
        // At least one slot wide, so that Mapping does not divide by zero on an empty chart.
        xr = Range{0, double(std::max<size_t>(n_cat, 1)), 1};
        for (size_t i = 0; i < n_cat; ++i)
            xt.major.emplace_back(i + 0.5, i < size_t(d.categories.size()) ? d.categories[i] : QString());
    }
    L.x_from = xr.from, L.x_to = xr.to, L.y_from = yr.from, L.y_to = yr.to;

    // ---- names of the series, legend and limit labels, which take room round the plot ----
    auto series_name = [&](int s) {
        // The name in the data wins over the one in the style; only control charts have names of
        // their own to fall back on.
        if (!d.series[s].name.isEmpty()) return d.series[s].name;
        if (size_t(s) < f.series.size() && !f.series[s].name.isEmpty()) return f.series[s].name;
        if (control && s >= 1 && s <= 3) return QString::fromLatin1(s == 1 ? "CL" : s == 2 ? "UCL" : "LCL");
        return QString();
    };
    std::vector<std::pair<int, QString>> limit_texts;
    if (control && f.limit_labels)
        for (int s = 1; s <= 3 && size_t(s) < d.series.size(); ++s) {
            const auto& ser = d.series[s];
            // Searches from the end for the last cell with a value and shows its text as given, so
            // the label has the decimals of the data.
            for (int i = int(ser.values.size()) - 1; i >= 0; --i)
                if (ser.values[i]) {
                    limit_texts.emplace_back(s, series_name(s) + u' ' + ser.texts[i]);
                    break;
                }
        }
    std::vector<std::pair<int, double>> legend_items;  // series, width of sample and text
    const double sample_w = 20 * u, item_gap = 12 * u;
    if (f.legend != LegendPlace::None && !control)
        for (int s = 0; s < int(d.series.size()); ++s) {
            QString name = series_name(s);
            // A series without any name is left out of the legend and takes no room there.
            if (!name.isEmpty()) legend_items.emplace_back(s, sample_w + 4 * u + text.width(name));
        }

    // ---- margins ----
    const double pad = 5 * u, tick = 3 * u, gap = 2.5 * u;
    const double row_h = text.height();
    double top = rect.top() + pad, bottom = rect.bottom() - pad, left = rect.left() + pad,
           right = rect.right() - pad;
    if (!f.title.isEmpty()) {
        L.title = QRectF(left, top, right - left, title_text.height());
        top += title_text.height() + 3 * u;
    }
    double legend_row_w = 0;
    // The gap is added from the second item on, so the row has none at its ends.
    for (const auto& [s, w] : legend_items) legend_row_w += w + (legend_row_w > 0 ? item_gap : 0);
    if (!legend_items.empty() && f.legend == LegendPlace::Top) top += row_h + 3 * u;
    if (!legend_items.empty() && f.legend == LegendPlace::Bottom) bottom -= row_h + 3 * u;
    double legend_col_w = 0;
    if (!legend_items.empty() && f.legend == LegendPlace::Right) {
        for (const auto& [s, w] : legend_items) legend_col_w = std::max(legend_col_w, w);
        right -= legend_col_w + 6 * u;
    }
    // Half a row is kept free above the plot for the y label that stands level with its top edge.
    double plot_top = top + row_h * 0.5, plot_bottom = bottom, plot_left = left, plot_right = right;
    if (!f.x.title.isEmpty()) plot_bottom -= row_h + gap;
    // Room for tick marks and one line of tick labels is taken even when there are none.
    plot_bottom -= tick + gap + row_h;
    if (!f.y.title.isEmpty()) plot_left += row_h + gap;
    double y_label_w = 0;
    for (const auto& [v, label] : yt.major) y_label_w = std::max(y_label_w, text.width(label));
    plot_left += y_label_w + gap + tick;
    double limits_w = 0;
    for (const auto& [s, t] : limit_texts) limits_w = std::max(limits_w, text.width(t));
    // Limit labels need the whole strip on the right; otherwise half of the last x label is
    // allowed for, as it is centred on its tick and may stick out.
    if (limits_w > 0)
        plot_right -= limits_w + 2 * gap;
    else if (!xt.major.empty())
        plot_right -= text.width(xt.major.back().second) * 0.5;
    // Keeps the plot from turning inside out in a small rectangle; it may then reach past the
    // margins instead.
    if (plot_right - plot_left < 10 * u) plot_right = plot_left + 10 * u;
    if (plot_bottom - plot_top < 10 * u) plot_bottom = plot_top + 10 * u;
    L.plot = QRectF(QPointF(plot_left, plot_top), QPointF(plot_right, plot_bottom));
    const QRectF& P = L.plot;

    // ---- mapping ----
    const Mapping m{P, xr, yr, f.x.reversed && xy, f.y.reversed};
    auto map_x = [&](double t) { return m.x(t); };
    auto map_y = [&](double t) { return m.y(t); };
    for (const auto& [v, label] : xt.major) L.x_ticks.push_back({v, map_x(v), label});
    for (const auto& [v, label] : yt.major) L.y_ticks.push_back({v, map_y(v), label});
    for (double v : xt.minor) L.x_minor.push_back(map_x(v));
    for (double v : yt.minor) L.y_minor.push_back(map_y(v));

    // Category labels that would run into each other are thinned to every k-th.
    if (!xy && !L.x_ticks.empty()) {
        double widest = 0;
        for (const auto& t : L.x_ticks) widest = std::max(widest, text.width(t.label));
        double slot = P.width() / std::max<size_t>(n_cat, 1);
        // With a widest label of 40, a unit of 1 and slots of 20 this is 43 / 20, rounded up to 3:
        // labels 0, 3, 6 stay. The other ticks keep their place and lose only the text.
        int every = std::max(1, int(std::ceil((widest + 3 * u) / std::max(slot, 1e-9))));
        for (size_t i = 0; i < L.x_ticks.size(); ++i)
            if (i % every) L.x_ticks[i].label.clear();
    }

    // ---- series ----
    for (int s = 0; s < int(d.series.size()); ++s)
        L.series.push_back(series_geometry(f, d, s, series_name(s), m, xy));
    // The steps from here on read the points just stored in L.series, so they cannot move above
    // that loop.
    if (kind_ == ChartKind::Bar && !d.series.empty()) place_bars(L, f, d, m, n_cat, text, u);
    if (control && !d.series.empty()) place_control_limits(L, f, d, limit_texts, text, gap);
    if (xy && f.trend_series > 0 && size_t(f.trend_series) <= d.series.size()) place_trend(L, f, d, m);
    if (f.label_series > 0 && size_t(f.label_series) <= L.series.size()) {
        const auto& g = L.series[f.label_series - 1];
        // The maximum is taken before the conversion, as 0 - 1 would wrap to a huge size_t; the
        // next test then turns a label_point of 0 away.
        size_t i = size_t(std::max(f.label_point, 1) - 1);
        if (f.label_point > 0 && i < g.points.size() && g.points[i])
            L.notes.push_back(
                {*g.points[i] + QPointF(4 * u, -4 * u), d.series[f.label_series - 1].texts[i], g.colour});
    }

    // ---- legend ----
    if (!legend_items.empty()) {
        // Undoes the shift of `top` made for the legend row, which puts the row back into the
        // strip reserved for it; the amounts in both places must match. The column on the right
        // does the same with 6 * u.
        const double legend_top =
            f.legend == LegendPlace::Top ? top - row_h - 3 * u : rect.bottom() - pad - row_h;
        place_legend(L, f.legend, legend_items, legend_top, right + 6 * u, legend_row_w, row_h, u, item_gap);
    }
    return L;
}

QPointF Chart::map(double x, double y, const QRectF& rect) const
{
    // Each call repeats the full layout, text measuring included; for many points it is cheaper to
    // take the positions from one layout.
    const ChartLayout L = layout(rect);
    const ChartFormat& f = format_;
    const bool xy = kind_ == ChartKind::XY;
    // A value that cannot be plotted lands at the start of the axis, since a point must be
    // returned. Otherwise x is a category index and moves to the middle of its slot.
    double tx = xy ? plot_value(f.x.scale, x).value_or(L.x_from) : x + 0.5;
    double ty = plot_value(f.y.scale, y).value_or(L.y_from);
    double kx = (tx - L.x_from) / (L.x_to - L.x_from);
    double ky = (ty - L.y_from) / (L.y_to - L.y_from);
    const QRectF& P = L.plot;
    // The same formulas as in Mapping; a change to one must be made in the other, or mapped points
    // drift away from the drawn ones.
    return QPointF(f.x.reversed && xy ? P.right() - kx * P.width() : P.left() + kx * P.width(),
                   f.y.reversed ? P.top() + ky * P.height() : P.bottom() - ky * P.height());
}

}  // namespace kv
