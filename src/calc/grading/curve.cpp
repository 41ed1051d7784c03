/*
 * Turns a computed grading into the text fed to the printed chart and into pixel positions for the
 * on-screen curve. chart_data chooses the sieves and chart_text formats them. curve_geometry
 * derives a vertical scale from the stored passings and places grid and points on it;
 * readout_value inverts that same scale, so the two formulas must change together.
 */
#include "calc/grading/curve.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"

namespace kv::grading {

QString chart_text(const std::vector<CurveRow>& rows)
{
    QString sizes, uppers, lowers, passings;
    const QChar tab(u'\t');
    for (const CurveRow& r : rows) {
        sizes += tab + num_to_text(std::log10(r.size_mm), 4, 1);
        uppers += tab + num_to_text(r.upper, 5, 1);
        lowers += tab + num_to_text(r.lower, 5, 1);
        passings += tab + num_to_text(r.passing, 5, 1);
    }
    const QString eol = QStringLiteral("\r\n");
    return sizes + eol + uppers + eol + lowers + eol + passings + eol;
}

QString chart_data(const Series& series, const Grading& grading, const QString& agg)
{
    const bool size25 = agg.trimmed().startsWith(QStringLiteral("25"));
    std::vector<CurveRow> rows;
    for (int i = 0; i < int(grading.rows.size()) && i < series.sieve_count(); ++i) {
        const SieveResult& r = grading.rows[i];
        if (!r.in_use) continue;
        if (size25 && series.rows[i].fm_stand_in >= 0) continue;
        rows.push_back({r.size_mm, r.upper, r.lower, r.stored_passing});
    }
    return chart_text(rows);
}

CurveGeometry curve_geometry(const Series& series, const Grading& grading, const CurveFrame& frame)
{
    CurveGeometry geo;
    geo.frame = frame;
    const int n = std::min(int(grading.rows.size()), series.sieve_count());
    if (n < 2) return geo;

    if (series.scale_skips_zero) {
        int top_row = -1;
        for (int i = 0; i < n && top_row < 0; ++i)
            if (grading.rows[i].stored_passing > 0) top_row = i;
        if (top_row >= 0) {
            geo.max = grading.rows[top_row].stored_passing;
            // Each qualifying value overwrites min, so the last one wins: stored 0, 100, 60, 5, 0
            // gives max 100 and min 5. With no qualifying value min stays 0.
            for (int i = top_row + 1; i < n; ++i) {
                const double v = grading.rows[i].stored_passing;
                if (v > 0 && v < geo.max) geo.min = v;
            }
        }
    } else {
        geo.max = grading.rows[0].stored_passing;
        geo.min = grading.rows[n - 1].stored_passing;
    }
    geo.span = geo.max - geo.min;
    // A scale without span (a new document, a kind without limits) has nothing to show.
    if (!(geo.span > 0)) return geo;
    geo.drawable = true;

    // 100 % sits at frame.top whatever max is; span only stretches the scale. With height 170 and
    // span 80 a percent is 2.125 px and a step 21.25 px, so the ten steps run 212.5 px, past the
    // frame's height.
    const double per_percent = frame.height / geo.span;
    const auto y_of = [&](double v) { return frame.top + (100.0 - v) * per_percent; };
    geo.step = 10.0 * per_percent;
    geo.axis_bottom = frame.top + 10.0 * geo.step;
    for (int k = 0; k <= 10; ++k) geo.grid_y.push_back(frame.top + k * geo.step);

    // Sizes are spread by logarithm, so equal ratios take equal widths. The first sieve marks the
    // left edge even when its point is not plotted.
    const double log_first = std::log10(series.rows[0].size_mm);
    const double log_range = log_first - std::log10(series.rows[n - 1].size_mm);
    const auto x_of = [&](int i) {
        return frame.left + (log_first - std::log10(series.rows[i].size_mm)) / log_range * frame.width;
    };
    for (int i = 1; i < n; ++i) geo.grid_x.push_back(x_of(i));

    for (int i = series.plot_first_row ? 0 : 1; i < n; ++i) {
        const SieveResult& r = grading.rows[i];
        if (!r.in_use) continue;
        geo.points.push_back({x_of(i), y_of(r.stored_passing), y_of(r.upper), y_of(r.lower)});
    }
    return geo;
}

std::optional<double> readout_value(const CurveGeometry& geometry, double y)
{
    if (!geometry.drawable) return std::nullopt;
    // Inverse of y_of: 85 px below the top, with height 170 and span 80, reads 60 %.
    return 100.0 - (y - geometry.frame.top) / geometry.frame.height * geometry.span;
}

QString readout_text(double value)
{
    return QStringLiteral("통과율:") + num_to_text(value, 5, 1) + QStringLiteral("%");
}

}  // namespace kv::grading
