#include "calc/design/strength_chart.h"

#include <algorithm>
#include <cmath>

namespace kv::design {

namespace {

const QString TAB = QStringLiteral("\t");
const QString NL = QStringLiteral("\r\n");

// The integer part lowered to a multiple of 5.
double base_of_5(double v)
{
    const double t = std::trunc(v);
    return t - (t - 5 * std::floor(t / 5));
}

}  // namespace

ChartSetup chart_setup(const std::array<Num, 3>& wb, const std::array<Num, 3>& mean, Num target_strength,
                       Num target_wb)
{
    ChartSetup o;
    o.limits = wb[0].ok() && wb[2].ok() && mean[0].ok() && mean[2].ok();
    if (o.limits) {
        o.x_min = std::trunc(wb[0].value()) - 5;
        o.x_max = std::trunc(wb[2].value()) + 5;
        o.y_min = base_of_5(mean[2].value()) - 10;
        o.y_max = base_of_5(mean[0].value()) + 10;
    }
    const Num x_min = o.limits ? Num(o.x_min) : Num();
    const Num y_min = o.limits ? Num(o.y_min) : Num();
    const QString five = b(5);
    const QStringList l1{QString(),          s(wb[0], 5, 2),     s(wb[1], 5, 2),     s(wb[2], 5, 2),
                         s(target_wb, 5, 1), s(target_wb, 5, 1), s(target_wb, 5, 1), s(x_min, 5, 1)};
    const QStringList l2{QString(), s(mean[0], 5, 1), s(mean[1], 5, 1), s(mean[2], 5, 1), five, five, five,
                         five};
    const QStringList l3{QString(),
                         five,
                         five,
                         five,
                         s(target_strength, 4, 1),
                         s(y_min, 4, 1),
                         s(target_strength, 4, 1),
                         s(target_strength, 4, 1)};
    o.text = l1.join(TAB) + NL + l2.join(TAB) + NL + l3.join(TAB) + NL;
    return o;
}

QString chart_rows_text(const std::vector<ChartRow>& rows)
{
    const Num T = rows.size() >= 4 ? rows[3].RR : Num();
    std::vector<ChartRow> temp = rows;
    std::stable_sort(temp.begin(), temp.end(),
                     [](const ChartRow& a, const ChartRow& b) { return a.WC.or_0() > b.WC.or_0(); });
    const int n = int(temp.size());
    int P = 0;
    QStringList L;
    for (int i = 0; i < n; ++i) {
        const ChartRow& row = temp[size_t(i)];
        L << (row.GR_CHK == 1 ? s(row.RR, 5, 1) : QString());
        if (row.목표WC == 1) P = i + 1;
    }
    QString t = TAB;
    for (int i = 0; i < 10; ++i) t += (i < n ? s(temp[size_t(i)].CW, 5, 3) : QString()) + TAB;
    t += NL + TAB;
    for (const QString& l : L) t += l + TAB;
    t += TAB + TAB + NL;
    for (int i = 0; i <= P; ++i) t += s(T, 5, 1) + TAB;
    t += TAB + NL + TAB;
    for (int pos = 1; pos <= 8; ++pos)
        t += ((pos == 2 || pos == 5 || pos == 6) && pos <= n ? L[pos - 1] : QString()) + TAB;
    t += TAB + TAB + NL;
    for (int k = 0; k <= 6; ++k) {
        const Num drop = T.ok() ? Num(std::max(0.0, T.value() - T.value() / 6 * k)) : Num();
        t += QString(P, QLatin1Char('\t')) + s(drop, 5, 1) + TAB + NL;
    }
    t += s(Num(0), 5, 1) + TAB;
    return t;
}

}  // namespace kv::design
