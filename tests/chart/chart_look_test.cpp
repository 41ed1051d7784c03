#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "chart/chart_samples.h"

// Writes sample charts as PNG (and one PDF page) for a person to look at:
//   KV_CHART_LOOK_DIR=/tmp/chart-look ./test_chart --gtest_filter='ChartLook.*'
// Without the variable the test has nothing to do.

namespace kv {
namespace {

using namespace chart_samples;

TEST(ChartLook, WritesSamples)
{
    const QString dir = qEnvironmentVariable("KV_CHART_LOOK_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KV_CHART_LOOK_DIR not set";
    QDir().mkpath(dir);

    Chart coarse = grading_curve();
    coarse.set_data_tsv(grading_tsv({40, 25, 20, 13, 10, 5, 2.5}, {100, 100, 90, 60, 45, 10, 5},
                                    {100, 95, 60, 25, 15, 0, 0}, {100, 97, 80, 45, 20, 3, 0}));
    ASSERT_TRUE(coarse.to_image({900, 570}).save(dir + "/grading-coarse.png"));

    Chart sand = grading_curve();
    sand.set_data_tsv(grading_tsv({10, 5, 2.5, 1.2, 0.6, 0.3, 0.15}, {100, 100, 100, 85, 60, 30, 10},
                                  {100, 90, 80, 50, 25, 10, 2}, {100, 95, 80, 60, 35, 15, 5}));
    ASSERT_TRUE(sand.to_image({900, 570}).save(dir + "/grading-sand.png"));

    // 31 points of an X-Rs chart page, two of them beyond the limits.
    const double xs[] = {24.3, 24.8, 23.9, 25.1, 24.6, 23.2, 24.0, 26.9, 24.4, 24.7, 25.3,
                         24.1, 23.8, 24.9, 24.2, 25.6, 24.5, 23.6, 24.3, 21.2, 24.8, 25.0,
                         24.4, 23.9, 24.6, 25.2, 24.0, 24.7, 23.7, 24.5, 24.9};
    std::vector<QString> no, x, cl, ucl, lcl, r, rbar;
    double sum = 0, rsum = 0;
    for (double v : xs) sum += v;
    for (int i = 1; i < 31; ++i) rsum += std::fabs(xs[i] - xs[i - 1]);
    double c = std::round(sum / 31 * 10) / 10, rb = std::round(rsum / 30 * 10) / 10;
    for (int i = 0; i < 31; ++i) {
        no.push_back(cell(i + 1, 3, 0));
        x.push_back(cell(xs[i], 5, 1));
        cl.push_back(cell(c, 5, 1));
        ucl.push_back(cell(c + 2.66 * rb, 5, 1));
        lcl.push_back(cell(c - 2.66 * rb, 5, 1));
        r.push_back(cell(i ? std::fabs(xs[i] - xs[i - 1]) : 0, 5, 1));
        rbar.push_back(cell(rb, 5, 1));
    }
    Chart xc = x_chart();
    xc.set_data_tsv(line(no) + line(x) + line(cl) + line(ucl) + line(lcl));
    ASSERT_TRUE(xc.to_image({1000, 470}).save(dir + "/control-x.png"));
    Chart rc = r_chart();
    rc.set_data_tsv(line(no) + line(r) + line(rbar));
    ASSERT_TRUE(rc.to_image({1000, 353}).save(dir + "/control-r.png"));

    Chart h = histogram();
    h.set_data_tsv(line({" 18.1", " 21.1", " 24.1", " 27.1", " 30.1"}) +
                   line({"  2", "  5", "  9", "  0", "  3"}));
    ASSERT_TRUE(h.to_image({900, 540}).save(dir + "/histogram.png"));

    Chart wc = wc_strength(35, 55, 20, 45);
    wc.set_data_tsv(line({"40.00", "45.00", "50.00", " 46.3", " 46.3", " 46.3", " 35.0"}) +
                    line({" 36.0", " 31.0", " 26.5", "     ", "     ", "     ", "     "}) +
                    line({"     ", "     ", "     ", "30.0", "20.0", "30.0", "30.0"}));
    ASSERT_TRUE(wc.to_image({780, 540}).save(dir + "/wc-strength.png"));

    // The same grading curve as a printer would get it: vector drawing on an A4 page.
    QPdfWriter pdf(dir + "/grading-coarse.pdf");
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    const double mm = 1200 / 25.4;
    coarse.render(p, QRectF(20 * mm, 30 * mm, 150 * mm, 95 * mm));
    xc.render(p, QRectF(20 * mm, 140 * mm, 170 * mm, 80 * mm));
    p.end();
}

}  // namespace
}  // namespace kv
