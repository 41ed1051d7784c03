#include "calc/basis/mix_cost.h"

#include <cmath>

#include "base/numtext.h"

namespace kv::basis {

const std::array<QString, kCostMaterials>& cost_heads()
{
    static const std::array<QString, kCostMaterials> heads = {
        QStringLiteral("G1"),  QStringLiteral("G2"),  QStringLiteral("G3"),  QStringLiteral("S1"),
        QStringLiteral("S2"),  QStringLiteral("S3"),  QStringLiteral("C1"),  QStringLiteral("C2"),
        QStringLiteral("C3"),  QStringLiteral("AD1"), QStringLiteral("AD2"), QStringLiteral("AD3"),
        QStringLiteral("AD4"), QStringLiteral("AD5"), QStringLiteral("AD6")};
    return heads;
}

QString won_text(Num v)
{
    if (!v) return {};
    const double w = round_half_away(*v, 0);
    if (std::abs(w) > 999999) return QString(7, QLatin1Char('*'));
    const qint64 n = qint64(std::abs(w));
    QString digits = QString::number(n);
    for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return w < 0 ? QStringLiteral("-") + digits : digits;
}

MixCost mix_cost(const MixCostInput& in)
{
    MixCost out;
    if (!in.quantity) return out;
    QStringList unpriced, no_mass;
    double total = 0;
    bool any = false;
    for (int i = 0; i < kCostMaterials; ++i) {
        const bool admixture = i >= 9;
        const Shown q = shown((*in.quantity)[size_t(i)], admixture ? 5 : 6, admixture ? 2 : 1);
        out.quantity[size_t(i)] = q.text;
        if (!q.value || *q.value <= 0) continue;  // not in the mix
        const Num price = divisor(in.price[size_t(i)]);
        if (!price) {
            unpriced << cost_heads()[size_t(i)];
            out.left_out << cost_heads()[size_t(i)];
            continue;
        }
        double cost = *q.value * *price;
        if (i < kCostAggregates) {
            const Num mass = divisor(in.unit_mass[size_t(i)]);
            if (!mass) {
                no_mass << cost_heads()[size_t(i)];
                out.left_out << cost_heads()[size_t(i)];
                continue;
            }
            cost /= *mass;
        }
        const Shown c = shown(cost, 9, 0);
        out.cost[size_t(i)] = c.text;
        if (c.value) {
            total += *c.value;
            any = true;
        }
    }
    if (any) out.total = total;
    out.total_text = won_text(out.total);
    if (!out.left_out.isEmpty())
        out.left_out_text = QStringLiteral("빠짐: ") + out.left_out.join(QLatin1Char(','));
    if (!unpriced.isEmpty())
        out.notes
            << QStringLiteral("단가가 없어 원가에서 빠진 재료: %1").arg(unpriced.join(QStringLiteral(", ")));
    if (!no_mass.isEmpty())
        out.notes << QStringLiteral("단위질량이 없어 원가에서 빠진 골재: %1")
                         .arg(no_mass.join(QStringLiteral(", ")));
    return out;
}

}  // namespace kv::basis
