#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

namespace {

struct KindLimits {
    double surface_lo, surface_hi, st7, st28, st91;
};

int slag_kind(const Record& r, Outcome& o)
{
    const double g = reading(r, QStringLiteral("GUBUN"));
    if (g < 1 || g > 3) {
        o.store.insert(QStringLiteral("GUBUN"), 1);
        return 1;
    }
    return int(g);
}

KindLimits kind_limits(int kind)
{
    switch (kind) {
        case 2:
            return {6000, 8000, 75, 95, 105};
        case 3:
            return {4000, 6000, 55, 75, 95};
        default:
            return {8000, 10000, 95, 105, 105};
    }
}

QString at_least_text(double v) { return QStringLiteral(" %1 이상 ").arg(num_plain(v)); }

QString mean_text(double m, int decimals) { return num_to_text(m, 12, decimals).trimmed(); }

}  // namespace

Outcome slag_powder(const Record& r)
{
    Outcome o;
    const Words w = good_words();
    const KindLimits k = kind_limits(slag_kind(r, o));
    struct Item {
        const char* stem;
        int decimals;
        double lo, hi;  // hi < 0: a lower limit only; lo < 0: an upper limit only
    };
    const Item items[] = {
        {"BIJ", 2, 2.80, -1},    {"PYOM", 0, k.surface_lo, k.surface_hi},
        {"ST7", 0, k.st7, -1},   {"ST28", 0, k.st28, -1},
        {"ST91", 0, k.st91, -1}, {"FLOW", 1, 95, -1},
        {"MGO", 2, -1, 10.0},    {"SO3", 2, -1, 4.0},
        {"GAM", 2, -1, 3.0},     {"YUM", 4, -1, 0.02},
    };
    // All ten items are asked for: a report missing one is not passed (an empty item passed
    // the maxima before), and an empty report has no verdict.
    QList<ItemVerdict> judged;
    int n = 0;
    for (const Item& it : items) {
        ++n;
        const QString stem = QString::fromLatin1(it.stem);
        const double m =
            mean_trailing(reading(r, stem + u'1'), reading(r, stem + u'2'), reading(r, stem + u'3'));
        std::optional<bool> passes;
        if (m != 0) passes = (it.lo < 0 || m >= it.lo) && (it.hi < 0 || m <= it.hi);
        judged << ItemVerdict{kv::judged(passes), true};
        const QString pan = word(judged.last().state, w);
        o.values.insert(QStringLiteral("P%1").arg(n), m == 0 ? QString() : mean_text(m, it.decimals));
        o.values.insert(QStringLiteral("PAN%1").arg(n), pan);
    }
    o.values.insert(QStringLiteral("JP"), word(overall(judged), w));
    o.values.insert(QStringLiteral("g_pyom"),
                    QStringLiteral("%1-%2").arg(num_plain(k.surface_lo), num_plain(k.surface_hi)));
    o.values.insert(QStringLiteral("g_st7"), at_least_text(k.st7));
    o.values.insert(QStringLiteral("g_st28"), at_least_text(k.st28));
    o.values.insert(QStringLiteral("g_st91"), at_least_text(k.st91));
    return o;
}

Outcome slag_powder_raw(const Record& r)
{
    Outcome o;
    const Words w = good_words();
    const KindLimits k = kind_limits(slag_kind(r, o));
    auto s = [&r](int row, int n) { return reading(r, QStringLiteral("S%1%2").arg(row).arg(n)); };
    // Per sample: a result over its divisor reading; none while the divisor is missing.
    auto ratio = [&](int top, int below, int n, const QString& what) -> double {
        if (s(below, n) == 0) {
            if (s(top, n) != 0)
                o.notes << QStringLiteral("시료 %1: %2의 기준값이 없어 계산하지 않았습니다").arg(n).arg(what);
            return 0;
        }
        return round_half_away(s(top, n) / s(below, n) * 100, 3);
    };
    for (int n = 1; n <= 3; ++n) {
        // Density: the sample's mass over the rise of the oil, read first and with the sample.
        const double volume = s(3, n) - s(2, n);
        double density = 0;
        if (s(1, n) != 0 && volume <= 0)
            o.notes
                << QStringLiteral("시료 %1: 광유 읽기의 차가 0 이하여서 밀도를 계산하지 않았습니다").arg(n);
        else if (volume > 0)
            density = round_half_away(s(1, n) / volume, 4);
        o.store.insert(QStringLiteral("BIJ%1").arg(n), density);
        o.store.insert(QStringLiteral("ST7%1").arg(n), ratio(5, 4, n, QStringLiteral("7일 활성지수")));
        o.store.insert(QStringLiteral("ST28%1").arg(n), ratio(7, 6, n, QStringLiteral("28일 활성지수")));
        o.store.insert(QStringLiteral("ST91%1").arg(n), ratio(9, 8, n, QStringLiteral("91일 활성지수")));
        o.store.insert(QStringLiteral("FLOW%1").arg(n), ratio(11, 10, n, QStringLiteral("플로우값 비")));
        o.store.insert(QStringLiteral("GAM%1").arg(n), ratio(13, 12, n, QStringLiteral("강열감량")));
    }
    // The 19 rows: readings and the stored results between them.
    const QStringList rows = {"S1", "S2", "S3",   "BIJ", "S4",  "S5",   "ST7", "S6",  "S7", "ST28",
                              "S8", "S9", "ST91", "S10", "S11", "FLOW", "S12", "S13", "GAM"};
    QList<double> means;
    for (int i = 0; i < rows.size(); ++i) {
        auto x = [&](int n) {
            const QString f = rows[i] + QString::number(n);
            return o.store.contains(f) ? o.store.value(f).to_number() : reading(r, f);
        };
        const double m = mean_trailing(x(1), x(2), x(3));
        means << m;
        // The density to two decimals, the ignition sample's masses to the 0.1 mg they are
        // weighed to (a loss of 0.0120 g is no 0.0), the others to one.
        const bool weighed = rows[i] == QLatin1String("S12") || rows[i] == QLatin1String("S13");
        o.values.insert(QStringLiteral("P%1").arg(i + 1), mean_text(m, i == 3 ? 2 : weighed ? 4 : 1));
    }
    struct Judged {
        int mean;
        double limit;
        Sense sense;
    };
    const Judged judged[] = {{4, 2.80, Sense::AtLeast},    {7, k.st7, Sense::AtLeast},
                             {10, k.st28, Sense::AtLeast}, {13, k.st91, Sense::AtLeast},
                             {16, 95, Sense::AtLeast},     {19, 3.0, Sense::AtMost}};
    // An item without a mean is not judged and the report may leave it out; a report
    // without a single reading has no verdict.
    QList<ItemVerdict> items;
    for (int i = 0; i < 6; ++i) {
        const double m = means[judged[i].mean - 1];
        std::optional<bool> passes;
        if (m != 0) passes = meets(m, {judged[i].limit, judged[i].sense});
        items << ItemVerdict{kv::judged(passes), false};
        o.values.insert(QStringLiteral("PAN%1").arg(i + 1), word(items.last().state, w));
    }
    o.values.insert(QStringLiteral("JP"), word(overall(items), w));
    o.values.insert(QStringLiteral("g_st7"), at_least_text(k.st7));
    o.values.insert(QStringLiteral("g_st28"), at_least_text(k.st28));
    o.values.insert(QStringLiteral("g_st91"), at_least_text(k.st91));
    return o;
}

}  // namespace kv::binder
