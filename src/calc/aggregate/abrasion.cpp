/*
 * Calculates abrasion loss and soft particle content from a record of fields, and turns a typed
 * result back into the mass that gives it. Calculations return an Outcome with fields to store and
 * formatted texts; backfills return only the fields to change, so an empty record means no change.
 * For abrasion, class standards can fill unweighed masses, GS_FILL marks those, and the loss comes
 * from all nine together. The soft particle functions share soft_work, so they see the same shares
 * and rates.
 */
#include <array>

#include "calc/aggregate/physical_common.h"
#include "calc/common/verdict.h"

namespace kv::aggregate {

using namespace detail;

namespace {

QString f(const char* base, int k) { return QString::fromLatin1(base) + QString::number(k); }
// The 0 keeps the fraction masses GSWT01 to GSWT09 apart from GSWT1, where abrasion stores their
// sum.
QString mass_field(int k) { return QStringLiteral("GSWT0") + QString::number(k); }

}  // namespace

// The position of the class letter in a row's string picks the entry: F in fraction 6 is at index
// 1 of AFG and gets 5000 ± 25. A class the fraction does not use gives none.
std::optional<AbrasionStandard> abrasion_standard(QChar cls, int fraction)
{
    struct Row {
        const char* classes;
        std::array<AbrasionStandard, 3> s;
    };
    // Per fraction: the classes that use it and their standard ± tolerance, in that order.
    static const Row rows[9] = {
        {"D", {{{5000, 10}}}},
        {"C", {{{2500, 10}}}},
        {"AC", {{{1250, 10}, {2500, 10}}}},
        {"AB", {{{1250, 10}, {2500, 10}}}},
        {"ABG", {{{1250, 25}, {2500, 10}, {5000, 25}}}},
        {"AFG", {{{1250, 25}, {5000, 25}, {5000, 25}}}},
        {"EF", {{{5000, 50}, {5000, 50}}}},
        {"E", {{{2500, 50}}}},
        {"E", {{{2500, 50}}}},
    };
    if (fraction < 1 || fraction > 9) return std::nullopt;
    const QString classes = QString::fromLatin1(rows[fraction - 1].classes);
    const qsizetype i = classes.indexOf(cls);
    if (i < 0) return std::nullopt;
    return rows[fraction - 1].s[size_t(i)];
}

bool abrasion_filled(const Record& r, int fraction)
{
    return r.value("GS_FILL").to_text().mid(fraction - 1, 1) == QLatin1String("1");
}

QString abrasion_mark_typed(const Record& r, int fraction)
{
    QString marks = r.value("GS_FILL").to_text().leftJustified(9, u'0').left(9);
    marks[fraction - 1] = u'0';
    return marks;
}

// GS_FILL is returned with the masses because the next call relies on it to tell a filled mass
// from a weighed one.
Record abrasion_fill(const Record& r, int k, const Uniform& uniform)
{
    Record out;
    if (k < 1 || k > 9) return out;
    const QString cls = r.value("DUNG").to_text().trimmed();
    const auto s = abrasion_standard(cls.size() == 1 ? cls[0] : QChar(), k);
    double wea[10] = {}, tol[10] = {};
    for (int j = 1; j <= 9; ++j) {
        wea[j] = rd(r, f("WEA", j));
        tol[j] = rd(r, f("W_O", j));
    }
    wea[k] = s ? s->mass : 0;
    tol[k] = s ? s->tolerance : 0;
    QString marks = r.value("GS_FILL").to_text().leftJustified(9, u'0').left(9);
    auto weighed = [&](int j) { return rd(r, mass_field(j)) != 0 && marks[j - 1] != u'1'; };
    // Fraction 1 as k drops the standards of all the others, fraction 2 all but its own and that
    // of fraction 3; any other k drops none.
    bool cleared[10] = {};
    for (int j = 1; j <= 9; ++j)
        if (j != k && (k == 1 || (k == 2 && j != 3))) {
            wea[j] = tol[j] = 0;
            cleared[j] = true;
        }
    for (int j = 1; j <= 9; ++j) {
        out.insert(f("WEA", j), wea[j]);
        out.insert(f("W_O", j), tol[j]);
        // An even first decimal gives minus. Draws of 0.37 and then 0.5 on a standard of 1250 ± 10
        // give 1250 + 1.005 × 10 × 0.8 = 1258.04.
        const double sign = (int(10 * uniform()) % 2 == 0) ? -0.8 : 0.8;
        if (weighed(j)) continue;  // a weighed mass stays, whatever the class says
        if (wea[j] > 0) {
            out.insert(mass_field(j), wea[j] + (1 + uniform() / 100) * tol[j] * sign);
            marks[j - 1] = u'1';
        } else if (marks[j - 1] == u'1' || cleared[j] || j == k) {
            // With no standard, a mass filled earlier, one just cleared and that of k go to 0 and
            // lose their mark; otherwise the field is left out.
            out.insert(mass_field(j), 0.0);
            marks[j - 1] = u'0';
        }
    }
    out.insert("GS_FILL", marks);
    return out;
}

Outcome abrasion(const Record& r)
{
    Outcome o;
    double wea10 = 0, ggswt1 = 0, w10 = 0;
    for (int j = 1; j <= 9; ++j) {
        wea10 += rd(r, f("WEA", j));
        ggswt1 += rd(r, mass_field(j));
        w10 += rd(r, f("W_O", j));
        o.values.insert(f("FM", j), abrasion_filled(r, j) && rd(r, mass_field(j)) != 0 ? "*" : "");
    }
    Opt loss;
    if (ggswt1 > 0) {
        o.store.insert("GSWT1", ggswt1);
        loss = rnd((ggswt1 - rd(r, "GCSW1")) / ggswt1 * 100, 1);
        const QString cls = r.value("DUNG").to_text().trimmed();
        if (cls.size() == 1 && QStringLiteral("ABCD").contains(cls[0]))
            w10 = 10;
        else if (cls == QLatin1String("E"))
            w10 = 100;
        else if (cls == QLatin1String("F"))
            w10 = 75;
        else if (cls == QLatin1String("G"))
            w10 = 50;
    } else {
        o.notes << QStringLiteral("마모감량: 시험 전 질량이 없어 계산하지 않았습니다.");
    }
    o.store.insert("LOS1", stored(loss));
    o.store.insert("USE_CHK", 1);
    o.values.insert("G1", text(loss, 4, 1));
    o.values.insert("PAN", judge(loss, limit_or_zero(r, "GIBIJU"), false, 1, QStringLiteral("마모감량"), o));
    o.values.insert("wea10", num_to_text(wea10, 5, 0));
    o.values.insert("W_10", num_to_text(w10, 3, 0));
    o.values.insert("ggswt1", num_to_text(ggswt1, 6, 1));
    o.values.insert("G6", QString::number(text_value(r.value("AGG").to_text())));
    bool any_filled = false;
    for (int j = 1; j <= 9; ++j) any_filled = any_filled || !o.values.value(f("FM", j)).isEmpty();
    o.values.insert("FILLNOTE",
                    any_filled ? QStringLiteral("* 표시: 등급 기준으로 채운 질량 (계량값 아님)") : "");
    return o;
}

// Solves the loss formula for the mass after the test: 5000 before and a typed 20 give GCSW1 =
// 4000.
Record abrasion_backfill(const Record& r, double typed)
{
    Record out;
    double ggswt1 = 0;
    for (int j = 1; j <= 9; ++j) ggswt1 += rd(r, mass_field(j));
    if (ggswt1 <= 0) return out;
    if (same(typed, rd(r, "LOS1"), 1)) return out;
    out.insert("GCSW1", ggswt1 - ggswt1 * typed / 100);
    return out;
}

// --- soft particles ---

namespace {

const char* const kSoftN[5] = {"N40", "N25", "N19", "N10", "N4"};
const char* const kSoftW[5] = {"W40", "W25", "W19", "W10", "W4"};

struct Soft {
    Opt share[5], rate[5], contribution[5], content;
    double total = 0;
};

// Shares and rates are percentages per fraction, coarsest first. A total of 0 leaves every result
// empty, which is how callers know nothing was weighed. The pass that replaces rates runs from the
// second finest to the coarsest, so a rate can travel up through several small fractions, while
// the finest keeps its own.
Soft soft_work(const Record& r)
{
    Soft s;
    for (const char* n : kSoftN) s.total += rd(r, n);
    if (s.total == 0) return s;
    for (int k = 0; k < 5; ++k) {
        const double n = rd(r, kSoftN[k]);
        s.share[k] = rnd(n / s.total * 100, 1);
        if (k == 0)
            s.rate[k] = n < 1 ? 0.0 : rnd(rd(r, kSoftW[k]) / n * 100, 1);
        else if (n != 0)
            s.rate[k] = rnd(rd(r, kSoftW[k]) / n * 100, 1);
    }
    // A fraction under 10 % of the sample takes the rate of the next finer one.
    for (int k = 3; k >= 0; --k)
        if (*s.share[k] < 10) s.rate[k] = s.rate[k + 1];
    double sum = 0;
    for (int k = 0; k < 5; ++k) {
        // Rounds to two decimals and then to one, so 1.447 passes through 1.45. The content is the
        // sum of these rounded parts, which keeps it in step with the H boxes.
        s.contribution[k] = rnd(rnd(*s.share[k] * s.rate[k].value_or(0) / 100, 2), 1);
        sum += *s.contribution[k];
    }
    s.content = rnd(sum, 1);
    return s;
}

}  // namespace

Outcome soft_particles(const Record& r)
{
    Outcome o;
    const Soft s = soft_work(r);
    if (s.total == 0) o.notes << QStringLiteral("연석량: 시험 전 질량이 없어 계산하지 않았습니다.");
    double tot = 0;
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k + 1);
        // Sums the rounded shares, so three equal fractions total 99.9 and not 100.
        tot += s.share[k].value_or(0);
        o.values.insert("A" + n, text(s.share[k], 6, 1));
        o.values.insert("B" + n, num_to_text(rd(r, kSoftW[k]), 6, 1));
        o.values.insert("G" + n, text(s.rate[k], 6, 1));
        const bool whole = k == 0 && s.share[k] && *s.share[k] == 0;
        o.values.insert("H" + n, text(s.contribution[k], 4, whole ? 0 : 1));
    }
    o.values.insert("T1", num_to_text(s.total, 7, 1));
    o.values.insert("TOT_WT", s.total == 0 ? QString() : num_to_text(rnd(tot, 1), 6, 1));
    o.values.insert("F", text(s.content, 5, 1));
    // This test passes only a content under its limit.
    o.values.insert("PF", judge(s.content, limit_or_zero(r, "GIJUN"), true, 1, QStringLiteral("연석량"), o));
    o.store.insert("YUNSUK", stored(s.content));
    o.store.insert("USE_CHK", 1);
    return o;
}

// The mass is kept whole, so the rate can come back slightly changed: 4.5 typed on 250 gives
// 11.25, stored as 11, which shows 4.4.
Record soft_rate_backfill(const Record& r, int k, double typed)
{
    Record out;
    if (k < 1 || k > 5) return out;
    const Soft s = soft_work(r);
    // A fraction under 10 % shows another fraction's rate: its own mass does not give it.
    // The finest fraction always shows its own rate, so its mass follows a typed one.
    if (!s.share[k - 1] || (k < 5 && *s.share[k - 1] < 10)) return out;
    if (s.rate[k - 1] && same(typed, *s.rate[k - 1], 1)) return out;
    out.insert(kSoftW[k - 1], rnd(rd(r, kSoftN[k - 1]) * typed / 100, 0));
    return out;
}

// Scales the old parts to the typed sum. The last one takes the remainder so the parts still add
// up: 1, 1, 1, 1, 2 spread to 5 gives 0.83 four times and 1.68.
std::optional<QList<double>> soft_spread(const QList<double>& c, double typed)
{
    double old = 0;
    for (double x : c) old += x;
    if (old == 0 || c.size() != 5) return std::nullopt;
    QList<double> out;
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        out << rnd(typed * c[k] / old, 2);
        sum += out.back();
    }
    out << rnd(typed - sum, 2);
    return out;
}

// A contribution is share × W / N, so W = N × contribution / share: 500 × 2 / 50 = 20. Fractions
// under 10 % keep their mass.
Record soft_content_backfill(const Record& r, double typed)
{
    Record out;
    const Soft s = soft_work(r);
    if (!s.content || same(typed, *s.content, 1)) return out;
    QList<double> c;
    for (const Opt& x : s.contribution) c << *x;
    const auto spread = soft_spread(c, typed);
    if (!spread) return out;
    for (int k = 0; k < 5; ++k)
        if (*s.share[k] >= 10)
            out.insert(kSoftW[k], rnd(rnd(rd(r, kSoftN[k]) * (*spread)[k] / *s.share[k], 2), 1));
    return out;
}

}  // namespace kv::aggregate
