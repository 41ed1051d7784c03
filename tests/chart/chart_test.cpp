#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "base/error.h"
#include "chart/chart_samples.h"
#include "pdf_text.h"

namespace kv {
namespace {

using namespace chart_samples;

const QRectF kRect(0, 0, 800, 500);

// A known coarse grading: 25-mm aggregate, sieves 40 to 2.5 mm.
const std::vector<double> kSieves = {40, 25, 20, 13, 10, 5, 2.5};
const std::vector<double> kUpper = {100, 100, 90, 60, 45, 10, 5};
const std::vector<double> kLower = {100, 95, 60, 25, 15, 0, 0};
const std::vector<double> kPassing = {100, 97, 80, 45, 20, 3, 0};

Chart coarse_chart()
{
    Chart c = grading_curve();
    c.set_data_tsv(grading_tsv(kSieves, kUpper, kLower, kPassing));
    return c;
}

bool near_colour(QRgb px, QColor want, int tolerance)
{
    return std::abs(qRed(px) - want.red()) <= tolerance && std::abs(qGreen(px) - want.green()) <= tolerance &&
           std::abs(qBlue(px) - want.blue()) <= tolerance;
}

// Share of the pixels along a segment (ends left out) that carry the colour: dashed and
// antialiased lines never colour every pixel.
double share_on_segment(const QImage& img, QPointF a, QPointF b, QColor want)
{
    int hits = 0, n = 40;
    for (int i = 4; i < n - 4; ++i) {
        QPointF p = a + (b - a) * (double(i) / n);
        bool hit = false;
        for (int dx = -1; dx <= 1 && !hit; ++dx)
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                hit = near_colour(img.pixel(int(p.x()) + dx, int(p.y()) + dy), want, 90);
        hits += hit;
    }
    return double(hits) / (n - 8);
}

TEST(ChartData, ReadsTheDataTextOfTheGradingCurve)
{
    const QString tsv = grading_tsv(kSieves, kUpper, kLower, kPassing);
    EXPECT_TRUE(tsv.startsWith("\t 1.6\t 1.4\t 1.3\t 1.1\t 1.0\t 0.7\t 0.4\r\n\t100.0\t100.0\t 90.0"));
    ChartData d = parse_chart_data(tsv, ChartKind::XY);
    ASSERT_EQ(d.categories.size(), 7);
    ASSERT_EQ(d.series.size(), 3u);
    EXPECT_DOUBLE_EQ(*d.category_values[0], 1.6);
    EXPECT_DOUBLE_EQ(*d.category_values[6], 0.4);
    EXPECT_DOUBLE_EQ(*d.series[2].values[1], 97.0);
    EXPECT_EQ(d.series[2].texts[1], "97.0");
    EXPECT_TRUE(d.series[0].name.isEmpty());
}

TEST(ChartData, BlankAndOverflowCellsHaveNoValue)
{
    // A builder pads missing points with blanks; a number too wide for its field reads "*****".
    ChartData d = parse_chart_data("\t  1\t  2\t  3\r\n\t 5.0\t     \t*****\r\n", ChartKind::Line);
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_DOUBLE_EQ(*d.series[0].values[0], 5.0);
    EXPECT_FALSE(d.series[0].values[1]);
    EXPECT_FALSE(d.series[0].values[2]);
    // Line-feed-only text and a named series read the same way.
    ChartData e = parse_chart_data("\ta\tb\n상한\t1\t2", ChartKind::Line);
    EXPECT_EQ(e.categories, QStringList({"a", "b"}));
    EXPECT_EQ(e.series[0].name, "상한");
}

TEST(ChartData, TextWhereANumberIsNeededIsAnErrorThatNamesTheCell)
{
    struct Case {
        const char* tsv;
        ChartKind kind;
        const char* where;
    } cases[] = {
        {"\t1\t2\r\n\t5.0\tabc\r\n", ChartKind::Line, "2행 2번째"},
        {"\t1.6\tx\r\n\t5.0\t6.0\r\n", ChartKind::XY, "1행 2번째"},  // XY categories are x values
        {"\t1\r\n\t1\r\n\t-\r\n", ChartKind::Bar, "3행 1번째"},
        {"\t1\r\n\tnan\r\n", ChartKind::Control, "2행 1번째"},
    };
    for (const Case& c : cases) {
        Chart chart(c.kind, {});
        chart.set_data_tsv("\t1\r\n\t7\r\n");
        try {
            chart.set_data_tsv(QString::fromUtf8(c.tsv));
            ADD_FAILURE() << c.tsv << " was accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.where))) << e.message().toStdString();
        }
        // The chart keeps the data it had.
        EXPECT_EQ(chart.data_tsv(), "\t1\r\n\t7\r\n");
        EXPECT_DOUBLE_EQ(*chart.data().series[0].values[0], 7.0);
    }
    // Category labels of a line chart may be any text, overflowed point numbers included.
    EXPECT_NO_THROW(parse_chart_data("\t***\tA-1\r\n\t1\t2\r\n", ChartKind::Line));
}

TEST(ChartData, EmptyDataGiveAnEmptyChart)
{
    // No limits for the kind: four lines without values; no classes: two empty lines; nothing.
    for (const char* tsv : {"\r\n\r\n\r\n\r\n", "\r\n\r\n", ""}) {
        for (Chart c : {grading_curve(), histogram(), x_chart()}) {
            c.set_data_tsv(tsv);
            ChartLayout L = c.layout(kRect);
            EXPECT_TRUE(L.bars.empty());
            for (const auto& s : L.series) EXPECT_TRUE(s.points.empty());
            EXPECT_FALSE(L.trend);
            QImage img = c.to_image({400, 250});
            EXPECT_EQ(img.size(), QSize(400, 250));
        }
    }
}

TEST(GradingCurve, PointsAndLimitCurvesFallWhereTheDataPutThem)
{
    const Chart c = coarse_chart();
    const ChartLayout L = c.layout(kRect);
    ASSERT_EQ(L.series.size(), 3u);
    const QRectF& P = L.plot;
    EXPECT_TRUE(kRect.contains(P));

    // Passing 0..100 fills the plot from its bottom to its top.
    EXPECT_DOUBLE_EQ(L.y_from, 0);
    EXPECT_DOUBLE_EQ(L.y_to, 100);
    const double x0 = L.series[2].points[0]->x(), x6 = L.series[2].points[6]->x();
    EXPECT_GT(x0, x6);  // the 40-mm sieve lies right of the 2.5-mm sieve
    for (int s = 0; s < 3; ++s) {
        const std::vector<double>& want = s == 0 ? kUpper : s == 1 ? kLower : kPassing;
        ASSERT_EQ(L.series[s].points.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const QPointF p = *L.series[s].points[i];
            // Height: linear in the percentage.
            EXPECT_NEAR(p.y(), P.bottom() - want[i] / 100 * P.height(), 1e-9) << s << "/" << i;
            // Across: linear in the logarithm as the data give it (one decimal).
            const double e = std::round(std::log10(kSieves[i]) * 10) / 10;
            EXPECT_NEAR((p.x() - x6) / (x0 - x6), (e - 0.4) / (1.6 - 0.4), 1e-9) << i;
            EXPECT_EQ(p, c.map(e, want[i], kRect));
        }
    }
    // The three series share their x positions: a limit never leans off its sieve.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(L.series[0].points[i]->x(), L.series[2].points[i]->x());

    // Every sieve gets its grid line and its name.
    std::vector<QString> labels;
    for (const auto& t : L.x_ticks) labels.push_back(t.label);
    EXPECT_EQ(labels, (std::vector<QString>{"2.5", "5", "10", "13", "20", "25", "40"}));
    EXPECT_EQ(L.x_ticks[0].pos, x6);
    ASSERT_EQ(L.y_ticks.size(), 11u);
    EXPECT_EQ(L.y_ticks[10].label, "100");
}

TEST(GradingCurve, PixelsShowTheCurvesWhereTheGeometrySays)
{
    const Chart c = coarse_chart();
    const QImage img = c.to_image(kRect.size().toSize());
    const ChartLayout L = c.layout(kRect);
    const QColor red(210, 0, 0), blue(0, 70, 200);
    // Filled markers of the passing curve.
    for (const auto& p : L.series[2].points)
        EXPECT_TRUE(near_colour(img.pixel(p->toPoint()), red, 40)) << p->x();
    // Upper limit from 13 to 10 mm and lower limit from 20 to 13 mm: dashed blue lines.
    EXPECT_GT(share_on_segment(img, *L.series[0].points[3], *L.series[0].points[4], blue), 0.4);
    EXPECT_GT(share_on_segment(img, *L.series[1].points[2], *L.series[1].points[3], blue), 0.4);
    // Far from every curve (90 % over the 2.5-mm sieve) the plot is paper or grid, no ink.
    const QPoint empty = c.map(0.45, 85, kRect).toPoint();
    const QRgb px = img.pixel(empty);
    EXPECT_GT(qRed(px), 180);
    EXPECT_GT(qGreen(px), 180);
}

TEST(GradingCurve, SizesOnALogAxisFallAtTheirLogarithms)
{
    // The same curve fed sizes rather than exponents, on a logarithmic axis.
    Chart c = grading_curve();
    c.format().x.scale = AxisScale::Log;
    c.format().x.labels.clear();
    std::vector<QString> sizes, passing;
    for (size_t i = 0; i < kSieves.size(); ++i) {
        sizes.push_back(QString::number(kSieves[i]));
        passing.push_back(cell(kPassing[i], 5, 1));
    }
    c.set_data_tsv(line(sizes) + line(passing));
    const ChartLayout L = c.layout(kRect);
    const auto& pts = L.series[0].points;
    for (size_t i = 0; i < kSieves.size(); ++i)
        EXPECT_NEAR((pts[i]->x() - pts[6]->x()) / (pts[0]->x() - pts[6]->x()),
                    std::log10(kSieves[i] / 2.5) / std::log10(40 / 2.5), 1e-9);
    EXPECT_EQ(L.x_ticks[3].label, "13");  // sizes named by their own value
    EXPECT_EQ(*pts[3], c.map(13, 45, kRect));
}

TEST(GradingCurve, SandDataSpanTheFineSieves)
{
    Chart c = grading_curve();
    c.set_data_tsv(grading_tsv({10, 5, 2.5, 1.2, 0.6, 0.3, 0.15}, {100, 100, 100, 85, 60, 30, 10},
                               {100, 90, 80, 50, 25, 10, 2}, {100, 95, 80, 60, 35, 15, 5}));
    EXPECT_TRUE(c.data_tsv().startsWith("\t 1.0\t 0.7"));
    EXPECT_DOUBLE_EQ(*c.data().category_values[6], -0.8);
    const ChartLayout L = c.layout(kRect);
    std::vector<QString> labels;
    for (const auto& t : L.x_ticks) labels.push_back(t.label);
    EXPECT_EQ(labels, (std::vector<QString>{"0.15", "0.3", "0.6", "1.2", "2.5", "5", "10"}));
    EXPECT_LT(L.x_from, -0.8);
    EXPECT_GT(L.x_to, 1.0);
    EXPECT_TRUE(L.plot.contains(*L.series[2].points[6]));
    EXPECT_NEAR(L.series[2].points[3]->y(), L.plot.bottom() - 0.6 * L.plot.height(), 1e-9);
}

// An X chart page as the chart print builds it: numbers, X, CL, UCL, LCL.
Chart control_chart(const std::vector<double>& xs, double cl, double ucl, double lcl)
{
    std::vector<QString> no, x, c, u, l;
    for (size_t i = 0; i < xs.size(); ++i) {
        no.push_back(cell(i + 1, 3, 0));
        x.push_back(cell(xs[i], 5, 1));
        c.push_back(cell(cl, 5, 1));
        u.push_back(cell(ucl, 5, 1));
        l.push_back(cell(lcl, 5, 1));
    }
    Chart chart = x_chart();
    chart.set_data_tsv(line(no) + line(x) + line(c) + line(u) + line(l));
    return chart;
}

TEST(ControlChart, LimitsLandAtTheirHeightsAndPointsBeyondThemAreMarked)
{
    const std::vector<double> xs = {24.3, 24.8, 23.9, 27.5, 24.6, 23.2, 24.0, 20.9, 24.4, 24.7};
    const Chart c = control_chart(xs, 24.0, 26.5, 21.5);
    const ChartLayout L = c.layout(kRect);
    ASSERT_EQ(L.series.size(), 4u);
    const QRectF& P = L.plot;
    // The axis holds every point and both limits.
    EXPECT_LE(L.y_from, 20.9);
    EXPECT_GE(L.y_to, 27.5);
    auto y_of = [&](double v) { return P.bottom() - (v - L.y_from) / (L.y_to - L.y_from) * P.height(); };
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(L.series[0].points[i]->y(), y_of(xs[i]), 1e-9);
        EXPECT_NEAR(L.series[1].points[i]->y(), y_of(24.0), 1e-9);
        EXPECT_NEAR(L.series[2].points[i]->y(), y_of(26.5), 1e-9);
        EXPECT_NEAR(L.series[3].points[i]->y(), y_of(21.5), 1e-9);
        // Evenly spaced points, one per slot.
        EXPECT_NEAR(L.series[0].points[i]->x(), P.left() + (i + 0.5) * P.width() / xs.size(), 1e-9);
    }
    EXPECT_EQ(L.out_of_limits, (std::vector<int>{3, 7}));

    std::vector<QString> notes;
    for (const auto& n : L.notes) notes.push_back(n.text);
    EXPECT_EQ(notes, (std::vector<QString>{"CL 24.0", "UCL 26.5", "LCL 21.5"}));
    for (const auto& n : L.notes) EXPECT_GT(n.at.x(), P.right());

    // The marks are drawn in the out-of-limit colour; an ordinary point keeps its own.
    const QImage img = c.to_image(kRect.size().toSize());
    EXPECT_TRUE(near_colour(img.pixel(L.series[0].points[3]->toPoint()), QColor(220, 0, 0), 40));
    EXPECT_TRUE(near_colour(img.pixel(L.series[0].points[7]->toPoint()), QColor(220, 0, 0), 40));
    EXPECT_TRUE(near_colour(img.pixel(L.series[0].points[0]->toPoint()), QColor(0, 40, 160), 50));
    // The control lines run across the plot: a pixel on the UCL near the left edge is red.
    EXPECT_GT(share_on_segment(img, QPointF(P.left() + 2, y_of(26.5)), QPointF(P.left() + 60, y_of(26.5)),
                               QColor(200, 0, 0)),
              0.4);
}

TEST(ControlChart, RangeChartHasOnlyItsCentreLine)
{
    Chart c = r_chart();
    c.set_data_tsv(line({"  1", "  2", "  3"}) + line({"  0.0", "  0.5", "  4.0"}) +
                   line({"  1.0", "  1.0", "  1.0"}));
    const ChartLayout L = c.layout(kRect);
    EXPECT_TRUE(L.out_of_limits.empty());  // no limit series, so nothing is beyond one
    ASSERT_EQ(L.notes.size(), 1u);
    EXPECT_EQ(L.notes[0].text, "CL 1.0");
}

TEST(ControlChart, PageOfThirtyTwoPointsNumberedOnAndEqualValues)
{
    // The second page of 32 points holds one point; all values equal leave no range of their
    // own, yet the axis opens round them.
    const Chart c = control_chart({24.0}, 24.0, 24.0, 24.0);
    const ChartLayout L = c.layout(kRect);
    EXPECT_LT(L.y_from, 24.0);
    EXPECT_GT(L.y_to, 24.0);
    EXPECT_TRUE(L.out_of_limits.empty());
    EXPECT_NEAR(L.series[0].points[0]->x(), L.plot.center().x(), 1e-9);
}

TEST(Histogram, BarsMatchTheClassCounts)
{
    Chart c = histogram();
    const std::vector<int> counts = {2, 5, 9, 0, 3};
    std::vector<QString> mids, ns;
    for (size_t q = 0; q < counts.size(); ++q) {
        mids.push_back(cell(18.05 + 3 * q, 5, 1));
        ns.push_back(cell(counts[q], 3, 0));
    }
    c.set_data_tsv(line(mids) + line(ns));
    const ChartLayout L = c.layout(kRect);
    const QRectF& P = L.plot;
    // No bar for the empty class; its count is still written.
    ASSERT_EQ(L.bars.size(), 4u);
    const double slot = P.width() / counts.size();
    const double per_count = L.bars[0].rect.height() / 2;
    for (const auto& b : L.bars) {
        EXPECT_NEAR(b.rect.height(), counts[b.category] * per_count, 1e-9);
        EXPECT_NEAR(b.rect.bottom(), c.map(0, 0, kRect).y(), 1e-9);
        // Classes touch: each bar fills its slot.
        EXPECT_NEAR(b.rect.left(), P.left() + b.category * slot, 1e-9);
        EXPECT_NEAR(b.rect.width(), slot, 1e-9);
    }
    EXPECT_EQ(L.bars[2].value, 9);
    EXPECT_EQ(L.bars[3].category, 4);
    ASSERT_EQ(L.notes.size(), 5u);
    EXPECT_EQ(L.notes[3].text, "0");
    EXPECT_EQ(L.x_ticks[2].label, "24.1");
    // Whole counts keep whole ticks.
    for (const auto& t : L.y_ticks) EXPECT_FALSE(t.label.contains(u'.')) << t.label.toStdString();

    const QImage img = c.to_image(kRect.size().toSize());
    EXPECT_TRUE(near_colour(img.pixel(L.bars[2].rect.center().toPoint()), QColor(150, 190, 230), 10));
}

TEST(WcStrength, TrendLineIsTheLeastSquaresLineOfTheBatches)
{
    Chart c = wc_strength(35, 55, 20, 45);
    c.set_data_tsv(line({"40.00", "45.00", "50.00", " 46.3", " 46.3", " 46.3", " 35.0"}) +
                   line({" 36.0", " 31.0", " 26.5", "     ", "     ", "     ", "     "}) +
                   line({"     ", "     ", "     ", "30.0", "20.0", "30.0", "30.0"}));
    const ChartLayout L = c.layout(kRect);
    EXPECT_DOUBLE_EQ(L.x_from, 35);
    EXPECT_DOUBLE_EQ(L.x_to, 55);
    EXPECT_DOUBLE_EQ(L.y_from, 20);
    EXPECT_DOUBLE_EQ(L.y_to, 45);
    // Ticks count from the axis minimum by the major unit.
    EXPECT_EQ(L.x_ticks.front().label, "35");
    EXPECT_EQ(L.x_ticks[1].label, "37");
    EXPECT_EQ(L.x_ticks.size(), 11u);
    EXPECT_EQ(L.x_minor.size(), 21u);

    EXPECT_NEAR(L.trend_slope, -0.95, 1e-12);
    EXPECT_NEAR(L.trend_intercept, 31.0 + 1.0 / 6 + 0.95 * 45, 1e-12);
    ASSERT_TRUE(L.trend);
    EXPECT_NEAR(L.trend->p1().x(), c.map(40, 0, kRect).x(), 1e-9);
    EXPECT_NEAR(L.trend->p1().y(), c.map(0, 73.9166666666667 - 0.95 * 40, kRect).y(), 1e-6);
    EXPECT_NEAR(L.trend->p2().x(), c.map(50, 0, kRect).x(), 1e-9);

    // The target trace has no value in its first three cells; it ends at the left edge.
    const auto& target = L.series[1].points;
    EXPECT_FALSE(target[0] || target[1] || target[2]);
    EXPECT_NEAR(target[4]->y(), L.plot.bottom(), 1e-9);
    EXPECT_NEAR(target[6]->x(), L.plot.left(), 1e-9);
    // The labelled point (series 2, point 1) is blank, so nothing is written.
    EXPECT_TRUE(L.notes.empty());
    c.format().label_point = 4;
    ASSERT_EQ(c.layout(kRect).notes.size(), 1u);
    EXPECT_EQ(c.layout(kRect).notes[0].text, "30.0");
}

TEST(ChartAxis, ExplicitBoundsWithoutARangeAreIgnored)
{
    Chart c = wc_strength(50, 50, 40, 30);
    c.set_data_tsv(line({"40.00", "45.00"}) + line({" 36.0", " 31.0"}));
    const ChartLayout L = c.layout(kRect);
    EXPECT_LE(L.x_from, 40);
    EXPECT_GE(L.x_to, 45);
    EXPECT_LE(L.y_from, 31);
    EXPECT_GE(L.y_to, 36);
}

TEST(ChartLayout, ScalesWithTheRectangle)
{
    // A print at four times the resolution is the same drawing, four times as large.
    const Chart c = coarse_chart();
    const ChartLayout a = c.layout(kRect);
    const ChartLayout b = c.layout(QRectF(100, 40, 3200, 2000));
    EXPECT_NEAR(b.unit, 4 * a.unit, 1e-9);
    EXPECT_NEAR(b.plot.left(), 100 + 4 * a.plot.left(), 1e-6);
    EXPECT_NEAR(b.plot.width(), 4 * a.plot.width(), 1e-6);
    const QPointF pa = *a.series[2].points[3], pb = *b.series[2].points[3];
    EXPECT_NEAR(pb.x(), 100 + 4 * pa.x(), 1e-6);
    EXPECT_NEAR(pb.y(), 40 + 4 * pa.y(), 1e-6);
}

TEST(ChartBytes, RoundTripKeepsKindFormatAndData)
{
    Chart c = wc_strength(35, 55, 20, 45);
    c.format().title = QStringLiteral("W/C–강도 관계");
    c.format().x.labels = {{40, "사십"}};
    c.set_data_tsv(line({"40.00", "45.00"}) + line({" 36.0", " 31.0"}));
    const QByteArray bytes = c.to_bytes();
    EXPECT_TRUE(Chart::is_chart(bytes));
    const Chart d = Chart::from_bytes(bytes);
    EXPECT_EQ(d.kind(), ChartKind::XY);
    EXPECT_EQ(d.data_tsv(), c.data_tsv());
    EXPECT_EQ(d.format().title, c.format().title);
    EXPECT_EQ(d.format().x.min, 35);
    EXPECT_EQ(d.format().x.labels, c.format().x.labels);
    EXPECT_EQ(d.format().series.size(), 2u);
    EXPECT_EQ(d.format().series[0].marker, Marker::FilledSquare);
    EXPECT_EQ(d.format().trend_series, 1);
    EXPECT_EQ(d.to_bytes(), bytes);
    EXPECT_EQ(d.to_image({300, 200}), c.to_image({300, 200}));

    // New data keep kind and format: the object a chart table holds changes only its data.
    Chart e = Chart::from_bytes(bytes);
    e.set_data_tsv(line({"41.00"}) + line({" 33.0"}));
    EXPECT_EQ(e.format().title, c.format().title);
    EXPECT_EQ(e.kind(), ChartKind::XY);

    const QByteArray png = c.to_png({300, 200});
    EXPECT_TRUE(png.startsWith("\x89PNG"));
}

TEST(ChartBytes, WhatIsNoChartIsAClearError)
{
    QByteArray good = coarse_chart().to_bytes();
    QByteArray unknown_kind = good;
    unknown_kind.replace("\"xy\"", "\"pie\"");
    QByteArray bad_data = good;
    bad_data.replace("100.0", "1O0.0");
    const QByteArray cases[] = {QByteArray(), QByteArray("\x89PNG\r\n"), QByteArray("KVCHART1\n{not json"),
                                unknown_kind, bad_data};
    for (const QByteArray& b : cases) EXPECT_THROW(Chart::from_bytes(b), Error) << b.left(20).toStdString();
}

TEST(ChartPdf, KoreanTextIsEmbeddedInVectorOutput)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("chart.pdf");
    {
        QPdfWriter pdf(file);
        pdf.setResolution(1200);
        QPainter p(&pdf);
        coarse_chart().render(p, QRectF(500, 500, 7000, 4400));
    }
    const QString text = test::pdf_text(file);
    // Words keep their blanks in the text layer (with some Korean fonts they read back as U+0001).
    EXPECT_TRUE(text.contains(QStringLiteral("체 크기 (mm)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("통과 백분율 (%)")));
    EXPECT_TRUE(text.contains(QStringLiteral("통과율")));
    EXPECT_TRUE(text.contains(QStringLiteral("2.5")));
}

}  // namespace
}  // namespace kv
