#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace kv {

// How the data text is read and drawn.
// - Line: the first line holds category labels, evenly spaced; every further line is a series
//   drawn as a line through the categories.
// - XY: the first line holds the x values; every further line is a series of y values drawn at
//   those x (lines join consecutive points that both have a value; a blank cell leaves a gap).
// - Bar: categories as for Line; every series a bar per category (a histogram with gap 0).
// - Control: as Line, with series 1 the points, series 2 the centre line and series 3 and 4 the
//   upper and lower control limits (either may be missing); limits run edge to edge and points
//   beyond them are marked.
enum class ChartKind { Line, XY, Bar, Control };

// Linear: values plotted as given. Log: values are positive sizes plotted on a logarithmic
// axis. LogExponent: values are already base-10 logarithms (as grading data give the sieve
// sizes); plotted linearly in the exponent, with log-paper grid and labels in sizes.
enum class AxisScale { Linear, Log, LogExponent };
enum class LineStyle { None, Solid, Dash, Dot, DashDot };
enum class Marker {
    None,
    Circle,
    FilledCircle,
    Square,
    FilledSquare,
    Triangle,
    FilledTriangle,
    Diamond,
    Cross
};
enum class LegendPlace { None, Top, Bottom, Right };

struct ChartAxis {
    QString title;
    AxisScale scale = AxisScale::Linear;
    // Bounds in data units (sizes for Log); unset takes them from the data. A pair that
    // leaves no range (max <= min) is ignored rather than drawn as nothing.
    std::optional<double> min, max;
    double major = 0;  // tick and grid step; 0 chooses one from the range
    double minor = 0;  // minor tick step; 0 none
    bool major_grid = true;
    bool minor_grid = false;
    bool reversed = false;
    int decimals = -1;  // tick label decimals; -1 from the step
    // XY x axis: a tick and a grid line at every x value of the data, so that each sieve of a
    // grading curve gets its line; their labels come from `labels` when one matches.
    bool ticks_at_categories = false;
    // Labels by value (plot value: the exponent on a LogExponent axis). Without
    // ticks_at_categories, a non-empty list also fixes where the ticks are.
    std::vector<std::pair<double, QString>> labels;
};

struct SeriesStyle {
    QString name;  // legend text, used when the data give the series no name
    QColor colour = QColor(0, 0, 0);
    LineStyle line = LineStyle::Solid;
    double width_pt = 1.0;
    Marker marker = Marker::None;
    double marker_pt = 5.0;
};

struct ChartFormat {
    QString title;
    // The size the chart is designed for. Drawn into any rectangle, the chart scales its
    // fonts, pens and markers by the rectangle's fit of this size; the plot fills the rest.
    QSizeF size_mm{160, 100};
    // Nanum Barun Gothic rather than Nanum Gothic: the latter's blank maps back to U+0001 in
    // Qt's PDF text layer, so words copied or searched in a printed PDF run together.
    QString font_family = QStringLiteral("NanumBarunGothic");
    double font_pt = 9;
    double title_pt = 11;
    LegendPlace legend = LegendPlace::Bottom;
    ChartAxis x, y;
    std::vector<SeriesStyle> series;  // by series order; series without a style take a palette
    double bar_gap = 0.3;             // part of each category slot left empty; 0 for a histogram
    bool bar_labels = false;          // value written above each bar
    int trend_series = 0;             // 1-based series with a least-squares line (XY); 0 none
    SeriesStyle trend_style{QString(), QColor(0, 0, 0), LineStyle::Solid, 1.0, Marker::None, 0};
    int label_series = 0, label_point = 0;  // 1-based point whose value is written beside it
    bool limit_labels = true;               // Control: "UCL 26.1" etc. right of the plot
    QColor out_colour = QColor(220, 0, 0);  // Control: points beyond a limit
    QColor background = QColor(255, 255, 255);
    bool border = false;  // a thin frame round the whole chart
};

// The data text, read: the first line's cells after its first one are the categories (labels,
// or x values for XY), each further line is a series whose first cell is its name.
struct ChartData {
    struct Series {
        QString name;
        QStringList texts;                          // the cells as given, trimmed
        std::vector<std::optional<double>> values;  // blank cells have none
    };
    QStringList categories;
    std::vector<std::optional<double>> category_values;  // numeric categories; blank or text none
    std::vector<Series> series;
    bool empty() const { return categories.isEmpty() && series.empty(); }
};

// Where everything falls, in the coordinates of the rectangle the chart is drawn into.
struct ChartLayout {
    struct Tick {
        double value;   // plot value (exponent on log axes; category index for category axes)
        double pos;     // x (x axis) or y (y axis) in device units
        QString label;  // empty when the label was left out for lack of room
    };
    struct SeriesGeometry {
        QString name;
        QColor colour;
        std::vector<std::optional<QPointF>> points;  // one per data cell; none where blank
    };
    struct Bar {
        int series, category;
        double value;
        QRectF rect;
    };
    // A text written on the chart: limit labels, bar values, the labelled point.
    struct Note {
        QPointF at;  // left end of the text's base line
        QString text;
        QColor colour;
    };
    struct LegendEntry {
        int series;
        QRectF rect;  // sample and text together
    };
    QRectF frame, plot, title;
    double x_from = 0, x_to = 1, y_from = 0, y_to = 1;  // axis range in plot values
    std::vector<Tick> x_ticks, y_ticks;
    std::vector<double> x_minor, y_minor;  // device positions of minor grid or tick lines
    std::vector<SeriesGeometry> series;
    std::vector<Bar> bars;
    std::optional<QLineF> trend;  // clipped to the plot
    double trend_slope = 0, trend_intercept = 0;
    std::vector<int> out_of_limits;  // Control: 0-based indices of points beyond a limit
    std::vector<Note> notes;
    std::vector<LegendEntry> legend;
    double unit = 1;  // device units per point (1/72 inch) of the design size
};

// The chart object: it keeps its kind and its format; screens and print programs hand it new
// data as tab-separated text, and it draws itself with QPainter at any resolution.
class Chart {
public:
    Chart() = default;
    Chart(ChartKind kind, ChartFormat format) : kind_(kind), format_(std::move(format)) {}

    ChartKind kind() const { return kind_; }
    void set_kind(ChartKind kind);  // the data are read again for the new kind
    const ChartFormat& format() const { return format_; }
    ChartFormat& format() { return format_; }
    void set_format(ChartFormat format) { format_ = std::move(format); }
    void set_title(const QString& title) { format_.title = title; }
    void set_axis_titles(const QString& x, const QString& y);
    void set_series_style(int index, const SeriesStyle& style);  // 0-based; grows the list

    // Replaces the data, keeping kind and format. Lines end with CR LF or LF; cells are
    // separated by TAB. A blank cell (or one of asterisks, a number too wide for its field)
    // has no value; any other cell that is not a number where a number is needed throws
    // kv::Error and leaves the data as they were. Empty text gives an empty chart.
    void set_data_tsv(const QString& text);
    const QString& data_tsv() const { return tsv_; }
    const ChartData& data() const { return data_; }

    // Geometry for drawing into `rect`; the same on every device, as text is measured at the
    // design size and scaled.
    ChartLayout layout(const QRectF& rect) const;
    // Position of a data point: x is the plot value for XY (exponent on a LogExponent axis,
    // size on a Log axis), the 0-based category index otherwise.
    QPointF map(double x, double y, const QRectF& rect) const;

    // Draws into `rect` of the painter's current coordinates; vector output on a printer or
    // PDF. The painter's state is restored.
    void render(QPainter& painter, const QRectF& rect) const;
    QImage to_image(QSize size) const;
    QByteArray to_png(QSize size) const;

    // The object as a binary field holds it: magic header, then kind, format and data as JSON.
    QByteArray to_bytes() const;
    static Chart from_bytes(const QByteArray& bytes);  // throws kv::Error
    static bool is_chart(const QByteArray& bytes);

private:
    ChartKind kind_ = ChartKind::Line;
    ChartFormat format_;
    QString tsv_;
    ChartData data_;
};

// Parses a data text for `kind`; throws kv::Error naming the line and cell of a bad value.
ChartData parse_chart_data(const QString& text, ChartKind kind);

// The family to draw Korean text with: `family` when installed, loading the Nanum fonts of
// the system's font folder into the application when they are not yet known.
QString chart_font_family(const QString& family);

}  // namespace kv
