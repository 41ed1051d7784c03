#include "calc/design/wc_ab.h"

#include <cmath>

#include "calc/common/generated.h"

namespace kv::design {

Num page2_mean(const Nine& strengths, int decimals)
{
    Num sum = 0.0;
    int count = 0;
    for (const Num& v : strengths)
        if (v.ok()) sum = sum + v, ++count;
    return count == 0 ? Num::blank() : r(sum / double(count), decimals);
}

Nine page2_strengths(double M, const Random& random, int decimals, double spread)
{
    Nine v;
    const Num mean = M;
    for (int n = 1; n <= kPage2Batches; ++n) {
        const bool below = n == 1 || n == 4 || n == 7;
        const double u = random();
        v[size_t(n - 1)] = r((below ? mean - u : mean + u) * spread, decimals);
    }
    auto sum = [&v] {
        Num t = 0.0;
        for (const Num& x : v) t = t + x;
        return t;
    };
    const Num d = r(mean * 9 - sum(), decimals);
    for (Num& x : v) x = r(x + d / 9, decimals);
    v[8] = r(v[8] + (mean * 9 - sum()), decimals);
    return v;
}

LineResult page2_line(const Nine& wc, const Nine& means, Num MOSTR)
{
    std::vector<LinePoint> points;
    for (int i = 0; i < kPage2Batches; ++i) points.push_back({wc[size_t(i)], means[size_t(i)]});
    return wc계산(Screen::First, points, MOSTR, Num::blank());
}

Page2Chart page2_chart(const Nine& wc, const Nine& means, Num CHWC, Num MOSTR)
{
    Page2Chart o;
    ChartText& d = o.text;
    const QString tab(QChar(9)), end = QString(QChar(13)) + QChar(10), five = b(5);
    const Num target_wc = CHWC.is_zero() ? Num::blank() : CHWC;
    o.target_cw = Num(100) / target_wc;
    if (!target_wc.ok()) o.notes << QStringLiteral("목표 W/C가 없어 차트에 목표점을 넣지 않았습니다");

    // The axes: from the W/C of the first batch and the strength of the target as the page
    // draws them, widened where a point would fall outside (a batch without a W/C is none).
    auto has_wc = [&](int i) { return wc[size_t(i)].ok() && wc[size_t(i)].value() > 0; };
    int first = 0;
    while (first < kPage2Batches && !has_wc(first)) ++first;
    double lo_wc = first < kPage2Batches ? std::trunc(wc[size_t(first)].value()) : 0;
    double hi_wc = std::trunc(target_wc.or_0()) + 5;
    const double t1 = std::trunc(means[0].or_0()), t10 = std::trunc(MOSTR.or_0());
    double y_high = t1 - std::fmod(t1, 5) + 10, y_low = t10 + std::fmod(t10, 5) - 10;
    for (int i = 0; i < kPage2Batches; ++i) {
        if (has_wc(i)) {
            lo_wc = std::min(lo_wc, std::floor(wc[size_t(i)].value()));
            hi_wc = std::max(hi_wc, std::ceil(wc[size_t(i)].value()));
        }
        if (const Num m = means[size_t(i)]; m.ok())
            y_low = std::min(y_low, std::floor(m.value())), y_high = std::max(y_high, std::ceil(m.value()));
    }
    if (MOSTR.ok()) y_low = std::min(y_low, std::floor(MOSTR.value()));
    d.x_min = lo_wc, d.x_max = hi_wc, d.y_low = y_low, d.y_high = y_high;

    QString l1, l2, l3;
    for (int i = 0; i < kPage2Batches; ++i) l1 += tab + s(wc[size_t(i)], 5, 2);
    l1 += tab + s(target_wc, 5, 2);
    for (int i = 0; i < 3; ++i) l1 += tab + s(target_wc, 5, 1);
    l1 += tab + s(d.x_min, 5, 1);
    for (int i = 0; i < kPage2Batches; ++i) l2 += tab + s(means[size_t(i)], 5, 1);
    for (int i = 0; i < 6; ++i) l2 += tab + five;
    for (int i = 0; i < 10; ++i) l3 += tab + five;
    const Num target = target_wc.ok() ? MOSTR : Num::blank();
    for (int i = 0; i < 4; ++i) l3 += tab + s(target, 4, 1);
    d.text = l1 + end + l2 + end + l3 + end;
    return o;
}

int wc_ab_load_row(int batch)
{
    static const int first[] = {156, 172, 191, 207, 226, 242, 261, 277, 296};
    return first[batch - 1];
}

QList<SheetCell> wc_ab_cells(const WcAbSheetInput& in)
{
    QList<SheetCell> cells;
    auto put = [&](const QString& cell, Num v) { cells.append({cell, v.ok() ? Value(v.value()) : Value()}); };
    // Load in kN of a strength in MPa on a specimen of d mm: π d² / 4 / 1000; no diameter, no load.
    const Num d = in.diameter.is_zero() ? Num::blank() : in.diameter;
    const Num c = Num(3.141592653) * d * d / 4 / 1000;
    for (int b = 1; b <= kPage2Batches; ++b)
        for (int n = 1; n <= kPage2Batches; ++n) {
            const int row = wc_ab_load_row(b) + n - 1;
            const Num strength = in.strengths[size_t(b - 1)][size_t(n - 1)];
            put(QStringLiteral("Z%1").arg(row), strength * c);
            const bool drawn = strength.ok() && is_marked(in.marks[size_t(b - 1)], n - 1);
            cells.append({QStringLiteral("AA%1").arg(row), drawn ? Value(generated::kSimulated) : Value()});
        }
    for (const int row : {37, 77, 113, 183, 218, 253, 288, 320, 356})
        cells.append({QStringLiteral("A%1").arg(row), Value(in.firm)});
    put(QStringLiteral("AW149"), d);
    put(QStringLiteral("I33"), in.CBIJ);
    put(QStringLiteral("O33"), in.SBIJU1);
    put(QStringLiteral("U33"), in.GBIJU1);
    put(QStringLiteral("AA33"), in.CBIJ2);
    put(QStringLiteral("O34"), in.WCSA);
    put(QStringLiteral("U34"), in.GHUB);
    for (int i = 1; i <= kPage2Batches; ++i)
        put(QStringLiteral("G%1").arg(123 + 2 * i), in.wc[size_t(i - 1)]);
    for (int i = 1; i <= kPage2Batches; ++i) {
        const Num w = in.wc[size_t(i - 1)];
        cells.append(
            {QStringLiteral("C%1").arg(102 + i), w.ok() ? Value(s(w, 4, 1) + QStringLiteral("%")) : Value()});
    }
    return cells;
}

}  // namespace kv::design
