/*
 * Turns tab-separated data text into categories and series, and stores a chart as a magic header
 * followed by JSON. The chart keeps both the raw text and its parsed form; the parsed form is
 * rebuilt from the text whenever the text or the kind is set. Saving writes the raw text, and
 * loading checks header, JSON and version, then reads kind and format, and last sends the text
 * through the same parser a caller's data goes through. Format keys that are absent fall back on
 * defaults, while an unknown word for an enum throws.
 */
#include "chart/chart.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "base/error.h"

namespace kv {

namespace {

// Tested by is_chart and skipped by its length in from_bytes, so a change here makes charts
// already stored unrecognisable.
const QByteArray kMagic("KVCHART1\n");
// A file with a higher number is refused by from_bytes; one without a number counts as 0 and is
// read.
constexpr int kFormatVersion = 1;

// An empty string is turned away first, since the loop would find no other character in it and
// answer true.
bool all_asterisks(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c != u'*') return false;
    return true;
}

// Reads one cell: blank and overflow cells have no value; text where a number is needed is an
// error that names the line and the cell, so that a wrong data builder is found at once.
std::optional<double> cell_value(const QString& cell, int line, int column, bool required)
{
    if (cell.isEmpty() || all_asterisks(cell)) return std::nullopt;
    bool ok = false;
    double v = cell.toDouble(&ok);
    if (ok && std::isfinite(v)) return v;
    // Where no number is needed, text is a plain category label: it stays in the cell list and
    // merely has no value.
    if (!required) return std::nullopt;
    throw Error(QStringLiteral("차트 자료 %1행 %2번째 칸의 값 \"%3\"이(가) 숫자가 아닙니다.")
                    .arg(line)
                    .arg(column)
                    .arg(cell));
}

}  // namespace

ChartData parse_chart_data(const QString& text, ChartKind kind)
{
    ChartData data;
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    // The builders end every line with CR LF, so the split leaves one empty piece after it.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Empty text splits into a single empty piece, which was just removed, so it ends here as data
    // without categories or series.
    if (lines.isEmpty()) return data;

    for (int li = 0; li < lines.size(); ++li) {
        // A split gives at least one piece even for a blank line, so takeFirst always has
        // something to take.
        QStringList cells = lines[li].split(u'\t');
        QString head = cells.takeFirst().trimmed();
        for (QString& c : cells) c = c.trimmed();
        if (li == 0) {
            data.categories = cells;
            for (int c = 0; c < cells.size(); ++c)
                data.category_values.push_back(cell_value(cells[c], 1, c + 1, kind == ChartKind::XY));
            continue;
        }
        ChartData::Series s;
        s.name = head;
        s.texts = cells;
        // One value is pushed per text, so texts and values keep equal length and the layout may
        // index both with the same i. A line "A, 5, blank, ***" gives three texts and the values
        // 5, none, none.
        for (int c = 0; c < cells.size(); ++c) s.values.push_back(cell_value(cells[c], li + 1, c + 1, true));
        data.series.push_back(std::move(s));
    }
    return data;
}

void Chart::set_kind(ChartKind kind)
{
    kind_ = kind;
    try {
        // The text was stored only after its series cells had passed as numbers, so a failure here
        // can come only from the first line. The second parse does not need numbers there and
        // therefore does not throw for it.
        data_ = parse_chart_data(tsv_, kind_);
    } catch (const Error&) {
        // Text categories, accepted before, are no x values: those points are left out.
        data_ = parse_chart_data(tsv_, ChartKind::Line);
    }
}

void Chart::set_axis_titles(const QString& x, const QString& y)
{
    format_.x.title = x;
    format_.y.title = y;
}

void Chart::set_series_style(int index, const SeriesStyle& style)
{
    if (index < 0) return;
    // Slots opened below the index get default styles, not palette colours: setting index 3 on an
    // empty list also makes series 0 to 2 black solid lines.
    if (format_.series.size() <= size_t(index)) format_.series.resize(index + 1);
    format_.series[index] = style;
}

void Chart::set_data_tsv(const QString& text)
{
    // Parsed into a local first. If this throws, neither the text nor the parsed data has been
    // touched and the two still agree.
    ChartData parsed = parse_chart_data(text, kind_);
    tsv_ = text;
    data_ = std::move(parsed);
}

// ---- serialisation ------------------------------------------------------------------------

namespace {

// Pairs an enum value with the word that stands for it in the stored JSON.
template <typename E>
struct Names {
    E value;
    const char* name;
};

// These words are the file format: renaming one makes stored charts that use it fail in value_of.
// New values need an entry here, or name_of writes the first one in their place.
constexpr Names<ChartKind> kKinds[] = {{ChartKind::Line, "line"},
                                       {ChartKind::XY, "xy"},
                                       {ChartKind::Bar, "bar"},
                                       {ChartKind::Control, "control"}};
constexpr Names<AxisScale> kScales[] = {
    {AxisScale::Linear, "linear"}, {AxisScale::Log, "log"}, {AxisScale::LogExponent, "log-exponent"}};
constexpr Names<LineStyle> kLines[] = {{LineStyle::None, "none"},
                                       {LineStyle::Solid, "solid"},
                                       {LineStyle::Dash, "dash"},
                                       {LineStyle::Dot, "dot"},
                                       {LineStyle::DashDot, "dash-dot"}};
constexpr Names<Marker> kMarkers[] = {{Marker::None, "none"},
                                      {Marker::Circle, "circle"},
                                      {Marker::FilledCircle, "filled-circle"},
                                      {Marker::Square, "square"},
                                      {Marker::FilledSquare, "filled-square"},
                                      {Marker::Triangle, "triangle"},
                                      {Marker::FilledTriangle, "filled-triangle"},
                                      {Marker::Diamond, "diamond"},
                                      {Marker::Cross, "cross"}};
constexpr Names<LegendPlace> kLegends[] = {{LegendPlace::None, "none"},
                                           {LegendPlace::Top, "top"},
                                           {LegendPlace::Bottom, "bottom"},
                                           {LegendPlace::Right, "right"}};

// A value missing from the table is written as the table's first entry, so the order of the
// entries matters at that one place.
template <typename E, size_t N>
QString name_of(const Names<E> (&names)[N], E v)
{
    for (const auto& n : names)
        if (n.value == v) return QString::fromLatin1(n.name);
    return QString::fromLatin1(names[0].name);
}

// Only an absent key gives the fallback. A key of another JSON type reads as an empty string,
// matches no name and throws like an unknown word.
template <typename E, size_t N>
E value_of(const Names<E> (&names)[N], const QJsonValue& j, E fallback, const char* what)
{
    if (j.isUndefined()) return fallback;
    QString s = j.toString();
    for (const auto& n : names)
        if (s == QLatin1String(n.name)) return n.value;
    throw Error(QStringLiteral("차트 개체의 %1 \"%2\"을(를) 알 수 없습니다.").arg(QLatin1String(what), s));
}

// The form is #rrggbb, which has no room for alpha.
QJsonValue colour_json(const QColor& c) { return c.name(QColor::HexRgb); }

// More lenient than value_of: a missing, non-text or unreadable colour quietly gives the fallback.
QColor colour_of(const QJsonValue& j, const QColor& fallback)
{
    if (!j.isString()) return fallback;
    QColor c = QColor::fromString(j.toString());
    return c.isValid() ? c : fallback;
}

QJsonObject style_json(const SeriesStyle& s)
{
    QJsonObject o;
    o["name"] = s.name;
    o["colour"] = colour_json(s.colour);
    o["line"] = name_of(kLines, s.line);
    o["width_pt"] = s.width_pt;
    o["marker"] = name_of(kMarkers, s.marker);
    o["marker_pt"] = s.marker_pt;
    return o;
}

// The defaults come in as a parameter because the trend line has its own, for example a marker
// size of 0 where a plain series has 5.
SeriesStyle style_of(const QJsonObject& o, const SeriesStyle& d = {})
{
    SeriesStyle s;
    s.name = o.value("name").toString(d.name);
    s.colour = colour_of(o.value("colour"), d.colour);
    s.line = value_of(kLines, o.value("line"), d.line, "선 모양");
    s.width_pt = o.value("width_pt").toDouble(d.width_pt);
    s.marker = value_of(kMarkers, o.value("marker"), d.marker, "표식");
    s.marker_pt = o.value("marker_pt").toDouble(d.marker_pt);
    return s;
}

QJsonObject axis_json(const ChartAxis& a)
{
    QJsonObject o;
    o["title"] = a.title;
    o["scale"] = name_of(kScales, a.scale);
    // An unset bound is stored by leaving its key out, and axis_of sets a bound only when it finds
    // a number there. Writing 0 instead would turn an automatic bound into a fixed one.
    if (a.min) o["min"] = *a.min;
    if (a.max) o["max"] = *a.max;
    o["major"] = a.major;
    o["minor"] = a.minor;
    o["major_grid"] = a.major_grid;
    o["minor_grid"] = a.minor_grid;
    o["reversed"] = a.reversed;
    o["decimals"] = a.decimals;
    o["ticks_at_categories"] = a.ticks_at_categories;
    QJsonArray labels;
    // Each label is a two-element array of value and text, in list order, as label_for takes the
    // first match.
    for (const auto& [v, t] : a.labels) labels.append(QJsonArray{v, t});
    o["labels"] = labels;
    return o;
}

ChartAxis axis_of(const QJsonObject& o)
{
    ChartAxis a;
    a.title = o.value("title").toString();
    a.scale = value_of(kScales, o.value("scale"), a.scale, "축 눈금");
    if (o.value("min").isDouble()) a.min = o.value("min").toDouble();
    if (o.value("max").isDouble()) a.max = o.value("max").toDouble();
    a.major = o.value("major").toDouble(0);
    a.minor = o.value("minor").toDouble(0);
    a.major_grid = o.value("major_grid").toBool(a.major_grid);
    a.minor_grid = o.value("minor_grid").toBool(a.minor_grid);
    a.reversed = o.value("reversed").toBool(false);
    a.decimals = o.value("decimals").toInt(-1);
    a.ticks_at_categories = o.value("ticks_at_categories").toBool(false);
    for (const QJsonValue& l : o.value("labels").toArray()) {
        QJsonArray pair = l.toArray();
        // An entry that is no pair, or whose value is not a number, is skipped without an error.
        if (pair.size() == 2 && pair[0].isDouble())
            a.labels.emplace_back(pair[0].toDouble(), pair[1].toString());
    }
    return a;
}

}  // namespace

QByteArray Chart::to_bytes() const
{
    const ChartFormat& f = format_;
    QJsonObject o;
    o["version"] = kFormatVersion;
    o["kind"] = name_of(kKinds, kind_);
    o["title"] = f.title;
    o["size_mm"] = QJsonArray{f.size_mm.width(), f.size_mm.height()};
    o["font_family"] = f.font_family;
    o["font_pt"] = f.font_pt;
    o["title_pt"] = f.title_pt;
    o["legend"] = name_of(kLegends, f.legend);
    o["x"] = axis_json(f.x);
    o["y"] = axis_json(f.y);
    QJsonArray series;
    for (const SeriesStyle& s : f.series) series.append(style_json(s));
    o["series"] = series;
    o["bar_gap"] = f.bar_gap;
    o["bar_labels"] = f.bar_labels;
    o["trend_series"] = f.trend_series;
    o["trend_style"] = style_json(f.trend_style);
    o["label_series"] = f.label_series;
    o["label_point"] = f.label_point;
    o["limit_labels"] = f.limit_labels;
    o["out_colour"] = colour_json(f.out_colour);
    o["background"] = colour_json(f.background);
    o["border"] = f.border;
    // The text as handed in, not the parsed values, so cell texts and overflow asterisks survive;
    // JSON escapes the tabs and line ends.
    o["data"] = tsv_;
    return kMagic + QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Looks at the header alone; whether the JSON behind it can be read shows only in from_bytes.
bool Chart::is_chart(const QByteArray& bytes) { return bytes.startsWith(kMagic); }

Chart Chart::from_bytes(const QByteArray& bytes)
{
    // Tested before the header so that an empty field gets its own message.
    if (bytes.isEmpty()) throw Error(QStringLiteral("차트 개체가 비어 있습니다."));
    if (!is_chart(bytes)) throw Error(QStringLiteral("차트 개체가 아닙니다 (머리글이 맞지 않습니다)."));
    QJsonParseError err;
    QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(kMagic.size()), &err);
    // A JSON array parses without error, hence the separate test for an object.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw Error(QStringLiteral("차트 개체를 읽을 수 없습니다: %1").arg(err.errorString()));
    QJsonObject o = doc.object();
    if (o.value("version").toInt(0) > kFormatVersion)
        throw Error(QStringLiteral("차트 개체의 판 %1은(는) 이 프로그램보다 새 판입니다.")
                        .arg(o.value("version").toInt()));

    Chart c;
    ChartFormat& f = c.format_;
    // Supplies the value for absent keys, so that a file lacking a key gets what a new chart would
    // have.
    const ChartFormat d;
    c.kind_ = value_of(kKinds, o.value("kind"), ChartKind::Line, "종류");
    f.title = o.value("title").toString();
    QJsonArray size = o.value("size_mm").toArray();
    // Anything but two positive numbers leaves the default size of 160 by 100; text in place of a
    // number reads as 0 and fails the test.
    if (size.size() == 2 && size[0].toDouble() > 0 && size[1].toDouble() > 0)
        f.size_mm = QSizeF(size[0].toDouble(), size[1].toDouble());
    f.font_family = o.value("font_family").toString(d.font_family);
    f.font_pt = o.value("font_pt").toDouble(d.font_pt);
    f.title_pt = o.value("title_pt").toDouble(d.title_pt);
    f.legend = value_of(kLegends, o.value("legend"), d.legend, "범례 위치");
    f.x = axis_of(o.value("x").toObject());
    f.y = axis_of(o.value("y").toObject());
    for (const QJsonValue& s : o.value("series").toArray()) f.series.push_back(style_of(s.toObject()));
    f.bar_gap = o.value("bar_gap").toDouble(d.bar_gap);
    f.bar_labels = o.value("bar_labels").toBool(d.bar_labels);
    f.trend_series = o.value("trend_series").toInt(0);
    f.trend_style = style_of(o.value("trend_style").toObject(), d.trend_style);
    f.label_series = o.value("label_series").toInt(0);
    f.label_point = o.value("label_point").toInt(0);
    f.limit_labels = o.value("limit_labels").toBool(d.limit_labels);
    f.out_colour = colour_of(o.value("out_colour"), d.out_colour);
    f.background = colour_of(o.value("background"), d.background);
    f.border = o.value("border").toBool(d.border);
    // Must come after the kind is read, because the parser uses it to decide whether the first
    // line has to be numeric. A bad cell throws from here and no chart is returned.
    c.set_data_tsv(o.value("data").toString());
    return c;
}

}  // namespace kv
