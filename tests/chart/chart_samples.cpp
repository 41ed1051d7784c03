#include "chart/chart_samples.h"

#include <cmath>

namespace kv::chart_samples {

QString cell(double v, int width, int decimals)
{
    return QString::number(v, 'f', decimals).rightJustified(width, u' ');
}

QString line(const std::vector<QString>& cells)
{
    QString s;
    for (const QString& c : cells) s += u'\t' + c;
    return s + QStringLiteral("\r\n");
}

QString grading_tsv(const std::vector<double>& sizes, const std::vector<double>& upper,
                    const std::vector<double>& lower, const std::vector<double>& passing)
{
    std::vector<QString> l1, l2, l3, l4;
    for (size_t i = 0; i < sizes.size(); ++i) {
        l1.push_back(cell(std::log10(sizes[i]), 4, 1));
        l2.push_back(cell(upper[i], 5, 1));
        l3.push_back(cell(lower[i], 5, 1));
        l4.push_back(cell(passing[i], 5, 1));
    }
    return line(l1) + line(l2) + line(l3) + line(l4);
}

Chart grading_curve()
{
    ChartFormat f;
    f.size_mm = QSizeF(150, 95);
    f.legend = LegendPlace::Bottom;
    f.x.title = QStringLiteral("체 크기 (mm)");
    f.x.scale = AxisScale::LogExponent;
    f.x.ticks_at_categories = true;
    f.x.minor_grid = true;
    // The data give each sieve as its logarithm to one decimal; these are the sieves' names.
    f.x.labels = {{1.7, "50"}, {1.6, "40"},  {1.4, "25"},  {1.3, "20"},   {1.1, "13"},   {1.0, "10"},
                  {0.7, "5"},  {0.4, "2.5"}, {0.1, "1.2"}, {-0.2, "0.6"}, {-0.5, "0.3"}, {-0.8, "0.15"}};
    f.y.title = QStringLiteral("통과 백분율 (%)");
    f.y.min = 0;
    f.y.max = 100;
    f.y.major = 10;
    f.series = {
        {QStringLiteral("상한"), QColor(0, 70, 200), LineStyle::Dash, 1.0, Marker::None, 0},
        {QStringLiteral("하한"), QColor(0, 70, 200), LineStyle::DashDot, 1.0, Marker::None, 0},
        {QStringLiteral("통과율"), QColor(210, 0, 0), LineStyle::Solid, 1.5, Marker::FilledCircle, 4.5},
    };
    return Chart(ChartKind::XY, f);
}

Chart x_chart()
{
    ChartFormat f;
    f.size_mm = QSizeF(170, 80);
    f.legend = LegendPlace::None;
    f.x.title = QStringLiteral("시료 번호");
    f.x.major_grid = false;
    f.y.title = QStringLiteral("X");
    f.series = {
        {QStringLiteral("X"), QColor(0, 40, 160), LineStyle::Solid, 1.0, Marker::FilledCircle, 3.5},
        {QStringLiteral("CL"), QColor(0, 120, 0), LineStyle::Solid, 1.0, Marker::None, 0},
        {QStringLiteral("UCL"), QColor(200, 0, 0), LineStyle::Dash, 1.0, Marker::None, 0},
        {QStringLiteral("LCL"), QColor(200, 0, 0), LineStyle::Dash, 1.0, Marker::None, 0},
    };
    return Chart(ChartKind::Control, f);
}

Chart r_chart()
{
    Chart c = x_chart();
    c.format().size_mm = QSizeF(170, 60);
    c.format().y.title = QStringLiteral("R");
    c.format().series.resize(2);
    c.format().series[0].name = QStringLiteral("R");
    c.format().series[0].colour = QColor(0, 90, 40);
    return c;
}

Chart histogram()
{
    ChartFormat f;
    f.size_mm = QSizeF(150, 90);
    f.legend = LegendPlace::None;
    f.x.title = QStringLiteral("계급 중앙값");
    f.x.major_grid = false;
    f.y.title = QStringLiteral("도수");
    f.bar_gap = 0;
    f.bar_labels = true;
    f.series = {{QStringLiteral("도수"), QColor(150, 190, 230), LineStyle::Solid, 1.0, Marker::None, 0}};
    return Chart(ChartKind::Bar, f);
}

Chart wc_strength(double x_min, double x_max, double y_min, double y_max)
{
    ChartFormat f;
    f.size_mm = QSizeF(130, 90);
    f.legend = LegendPlace::None;
    f.x.title = QStringLiteral("W/C (%)");
    f.x.min = x_min;
    f.x.max = x_max;
    f.x.major = 2;
    f.x.minor = 1;
    f.y.title = QStringLiteral("압축강도 (MPa)");
    f.y.min = y_min;
    f.y.max = y_max;
    f.y.major = 2;
    f.y.minor = 1;
    f.series = {
        {QStringLiteral("배치"), QColor(0, 40, 160), LineStyle::None, 1.0, Marker::FilledSquare, 4.5},
        {QStringLiteral("목표"), QColor(200, 0, 0), LineStyle::Dash, 0.8, Marker::None, 0},
    };
    f.trend_series = 1;
    f.trend_style = {QString(), QColor(0, 40, 160), LineStyle::Solid, 1.2, Marker::None, 0};
    f.label_series = 2;
    f.label_point = 1;
    return Chart(ChartKind::XY, f);
}

}  // namespace kv::chart_samples
