/*
 * Turns the masses of a soundness test into shares, losses and a verdict, and turns a typed result
 * back into masses. `work` does the arithmetic per fraction; `soundness` formats its results as
 * box values and judges the total. `soundness_backfill` first runs `soundness` to learn what the
 * boxes show, then returns the mass fields to rewrite, so an empty Record means nothing changes.
 * Figures are rounded at each stage and later ones build on the rounded values, so the order of
 * the steps affects the last digit.
 */
#include "calc/aggregate/physical_common.h"
#include "calc/common/verdict.h"

namespace kv::aggregate {

using namespace detail;

namespace {

int fractions(SoundnessKind k) { return k == SoundnessKind::Coarse ? 5 : 7; }
// Fractions count from 1 but their fields from 7: `f("A", 1)` is A7, and the coarse fifth is A11.
QString f(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i + 6); }

struct Fractions {
    double total = 0;
    QList<Opt> share, loss, weighted;
};

// Shares: each by its own ratio, the coarse fifth by difference so they add up to 100.
QList<Opt> shares(const Record& r, SoundnessKind k, bool own_ratio)
{
    const int n = fractions(k);
    double total = 0;
    for (int i = 1; i <= n; ++i) total += rd(r, f("A", i));
    QList<Opt> b;
    for (int i = 1; i <= n; ++i) {
        if (total == 0) {
            b << Opt();
        } else if (k == SoundnessKind::Coarse && i == n && !own_ratio) {
            // Masses 100, 100, 100, 200, 200 give 14.3, 14.3, 14.3 and 28.6, so the fifth becomes
            // 28.5; its own ratio, 28.6, would bring the sum to 100.1. Dereferencing is sound here
            // because a nonzero total gives every earlier fraction a share.
            double sum = 0;
            for (const Opt& s : b) sum += *s;
            b << rnd(100 - sum, 1);
        } else {
            b << rnd(rd(r, f("A", i)) / total * 100, 1);
        }
    }
    return b;
}

// Loss in percent of the mass before the test: C 500 and D 470 give 6.0.
Opt own_loss(const Record& r, int i)
{
    const double c = rd(r, f("C", i));
    if (c == 0) return std::nullopt;
    return rnd((1 - rd(r, f("D", i)) / c) * 100, 1);
}

Fractions work(const Record& r, SoundnessKind k)
{
    const int n = fractions(k);
    Fractions w;
    for (int i = 1; i <= n; ++i) w.total += rd(r, f("A", i));
    w.share = shares(r, k, false);
    for (int i = 1; i <= n; ++i) {
        // Sand fractions 1 and 2 get neither a loss nor a weighted loss from this loop. A borrowed
        // loss is read from the entry just appended, so the fractions must run in ascending order,
        // and a run of small ones passes the same loss along.
        const Opt b = w.share[i - 1];
        Opt e;
        Opt wl;
        if (k == SoundnessKind::Coarse) {
            e = own_loss(r, i);
            if (e && b) wl = rnd(*b * *e / 100, 1);
        } else if (i >= 3) {
            // A fraction under 5 % of the sample takes the loss of the next finer one.
            if (i >= 4 && b && *b > 0 && *b < 5)
                e = w.loss[i - 2];
            else
                e = own_loss(r, i);
            // From the fourth sand fraction on, a missing loss weighs in as 0; the third stays
            // empty without one. A share of 4.0 with a borrowed loss of 6.0 contributes 0.2.
            if (b && (i >= 4 || e)) wl = rnd(*b * (e ? *e : 0) / 100, 1);
        }
        w.loss << e;
        w.weighted << wl;
    }
    // Runs after the loop on purpose: zeroing an empty fraction's loss earlier would hand that 0
    // to a small neighbour that borrows from it.
    if (k == SoundnessKind::Sand)
        for (int i = 1; i <= n; ++i)
            if (rd(r, f("A", i)) == 0) w.loss[i - 1] = 0.0;
    return w;
}

}  // namespace

Outcome soundness(const Record& r, SoundnessKind k)
{
    Outcome o;
    const int n = fractions(k);
    const Fractions w = work(r, k);
    if (w.total == 0) o.notes << QStringLiteral("각 무더기 질량의 합이 0이라 백분율을 계산하지 않았습니다.");
    double share_sum = 0;
    Opt total_loss;
    for (int i = 1; i <= n; ++i) {
        const Opt b = w.share[i - 1];
        if (b) share_sum += *b;
        o.values.insert(f("B", i), b ? num_fixed(*b, 1) : QString());
        o.values.insert(f("E", i), text(w.loss[i - 1], 6, 1));
        o.values.insert(f("F", i), text(w.weighted[i - 1], 6, 1));
        // The total stays empty until some fraction contributes, which keeps "no result" apart
        // from a loss of 0.
        if (w.weighted[i - 1]) total_loss = (total_loss ? *total_loss : 0) + *w.weighted[i - 1];
        if (rd(r, f("C", i)) == 0 && rd(r, f("D", i)) != 0)
            o.notes << QStringLiteral("%1번 무더기: 시험전 질량이 없어 손실을 계산하지 않았습니다.").arg(i);
    }
    if (total_loss) total_loss = rnd(*total_loss, 1);
    o.values.insert("A14", num_fixed(w.total, 1));
    o.values.insert("B14", w.total == 0 ? QString() : num_fixed(rnd(share_sum, 1), 1));
    o.values.insert("F14", total_loss ? num_fixed(*total_loss, 1) : QString());
    o.store.insert("ANJUNG", stored(total_loss));

    const binder::Words words = binder::good_words();
    const double limit = rd(r, "HAPBU");
    QString verdict = words.blank;
    if (total_loss) {
        if (limit <= 0)
            o.notes << QStringLiteral("안정성: 기준이 없어 판정하지 않았습니다.");
        else
            verdict = meets(VerdictRow{"ANJUNG", "HAPBU", Side::AtMost, 1}, *total_loss, limit) ? words.pass
                                                                                                : words.fail;
    }
    o.values.insert("PF", verdict);

    double isang = 0;
    for (const char* c : {"BU1", "HA1", "BA1", "GU1", "KI1"}) isang += rd(r, c);
    o.values.insert("ISANG", num_fixed(isang, 0));
    const double siro = rd(r, "SIRO"), naro = rd(r, "NARO");
    Opt son;
    if (siro != 0)
        son = rnd(naro / siro * 100, 1);
    else if (naro != 0)
        o.notes << QStringLiteral("암석 시험: 시험 전 시료 질량이 없어 손실을 계산하지 않았습니다.");
    o.values.insert("SON", son ? num_fixed(*son, 1) : QString());
    return o;
}

Record soundness_backfill(const Record& r, SoundnessKind k, const QString& box, double typed)
{
    Record out;
    const int n = fractions(k);
    const int mass_decimals = k == SoundnessKind::Coarse ? 0 : 1;
    const Outcome now = soundness(r, k);
    const QString b = box.toUpper();
    auto shown = [&](const QString& name) { return text_value(now.values.value(name)); };
    // Inverse of `f`: "B7" is fraction 1. The range checks below also turn away "B14", which maps
    // to 8, and names without a number.
    auto index = [&](const QString& name) { return name.mid(1).toInt() - 6; };

    if (b == QLatin1String("A14")) {
        // Retyping the value already shown must not replace weighed masses with ones rebuilt from
        // rounded percentages. Each branch makes this check at one decimal.
        if (same(typed, shown("A14"), 1)) return out;
        const Fractions w = work(r, k);
        for (int i = 1; i <= n; ++i) {
            if (!w.share[i - 1]) continue;
            const int d = k == SoundnessKind::Coarse && i == n ? 1 : mass_decimals;
            out.insert(f("A", i), rnd(*w.share[i - 1] * typed / 100, d));
        }
    } else if (b.startsWith(u'B')) {
        // A typed share is the fraction's part of the sample as it stands: the total is kept,
        // so the other fractions give up or take the difference.
        const int i = index(b);
        if (i < 1 || i > n || same(typed, shown(b), 1)) return out;
        QList<double> a{0};
        double total = 0;
        for (int j = 1; j <= n; ++j) {
            a << rd(r, f("A", j));
            total += a[j];
        }
        auto decimals = [&](int j) { return k == SoundnessKind::Coarse && j == n ? 1 : mass_decimals; };
        if (k == SoundnessKind::Coarse && i < n) {
            // The fifth fraction takes the difference, as its share does.
            a[i] = rnd(typed * total / 100, decimals(i));
            // The rest is taken after `a[i]` is rounded, so the masses still add up to the old
            // total.
            double rest = total;
            for (int j = 1; j < n; ++j) rest -= a[j];
            out.insert(f("A", i), a[i]);
            out.insert(f("A", n), rnd(rest, 1));
            return out;
        }
        // The other fractions share what is left in their own proportions; the rounding
        // remainder goes to the coarse fifth fraction, or to the largest other sand fraction.
        double others = 0;
        int largest = 0;
        for (int j = 1; j <= n; ++j)
            if (j != i) {
                others += a[j];
                if (largest == 0 || a[j] > a[largest]) largest = j;
            }
        // For coarse aggregate just the fifth fraction gets this far. Its mass stays unrounded
        // here because it merely scales the others; the stored value is the difference formed
        // below.
        const double mine =
            k == SoundnessKind::Coarse ? typed * total / 100 : rnd(typed * total / 100, decimals(i));
        if (others == 0) {
            out.insert(f("A", i), rnd(mine, decimals(i)));
            return out;
        }
        double placed = 0;
        for (int j = 1; j <= n; ++j)
            if (j != i) {
                a[j] = rnd(a[j] * (total - mine) / others, decimals(j));
                placed += a[j];
            }
        if (k == SoundnessKind::Coarse) {
            a[i] = rnd(total - placed, 1);
        } else {
            a[i] = mine;
            // With 30, 30, 30 and 10 g, typing 20 % for the last scales the others to 26.7 each,
            // 80.1 in all; the first of them then drops to 26.6 and the total stays 100.
            a[largest] = rnd(a[largest] + total - mine - placed, decimals(largest));
        }
        for (int j = 1; j <= n; ++j) out.insert(f("A", j), a[j]);
    } else if (b.startsWith(u'E')) {
        const int i = index(b);
        if (i < 1 || i > n || same(typed, shown(b), 1)) return out;
        out.insert(f("D", i), rnd(rd(r, f("C", i)) * (1 - typed / 100), mass_decimals));
    } else if (b == QLatin1String("F14")) {
        if (same(typed, shown("F14"), 1)) return out;
        // The typed total spread over the fractions in proportion to their weighted losses.
        const QList<Opt> share = shares(r, k, true);
        QList<double> weight;
        double sum = 0;
        for (int i = 1; i <= n; ++i) {
            // Small sand fractions are left out: from the fourth on, a share under 5 % borrows its
            // loss, so a new D would not change it.
            const Opt s = share[i - 1];
            const bool takes =
                s && *s > (k == SoundnessKind::Sand ? 5 : 0) && (k == SoundnessKind::Coarse || i >= 2);
            const double wv = takes ? shown(f("F", i)) : 0;
            weight << wv;
            sum += wv;
        }
        if (sum == 0) return out;
        for (int i = 1; i <= n; ++i) {
            if (weight[i - 1] == 0) continue;
            // Typed 6 over weighted losses 1 and 3 gives the first 1.5; at a share of 30 % that is
            // a loss of 5 %, so C 1000 yields D 950.
            const double part = typed * weight[i - 1] / sum;
            const double g = part / *share[i - 1] * 100;
            out.insert(f("D", i), rnd(rd(r, f("C", i)) * (1 - g / 100), mass_decimals));
        }
    } else if (b == QLatin1String("SON")) {
        if (same(typed, shown("SON"), 1)) return out;
        out.insert("NARO", rnd(rd(r, "SIRO") * typed / 100, 2));
    }
    return out;
}

}  // namespace kv::aggregate
