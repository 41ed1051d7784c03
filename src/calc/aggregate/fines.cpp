/*
 * Calculates the 5 mm sieve, clay lumps, 0.08 mm sieve, harmful substances, chloride, correction
 * factor and sand surface water tests. Each calculation reads fields from a record and returns an
 * Outcome with fields to store and texts for the boxes. The backfills turn a typed result into the
 * mass that gives it; those for the sieves, clay lumps and harmful substances first compare it
 * with the present result, so an unchanged value leaves the mass alone. harmful_load and
 * correction_mix_quantities build the input fields of harmful and correction_factor from other
 * records.
 */
#include <cmath>

#include "calc/aggregate/physical_common.h"

namespace kv::aggregate {

using namespace detail;

namespace {

QString f(const char* base, int k) { return QString::fromLatin1(base) + QString::number(k); }
// The value a box of width w with d decimals keeps (fewer decimals when it does not fit).
double as_shown(double v, int w, int d) { return text_value(num_to_text(v, w, d)); }

// Loss of a portion in percent: (before - after) / before × 100; none without the before mass.
Opt loss_percent(const Record& r, int k)
{
    const auto q = quotient(rd(r, f("GSWT", k)) - rd(r, f("GCSW", k)), rd(r, f("GSWT", k)));
    return q ? Opt(*q * 100) : std::nullopt;
}

// Inverts loss_percent: 500 before and a typed 1.2 give 500 - 6 = 494. shown is the result the
// record holds now. A negative mass_decimals leaves the mass unrounded, so rounding cannot shift
// the typed percentage.
Record after_mass(const Record& r, int k, double typed, double shown, int decimals, int mass_decimals)
{
    Record out;
    const double before = rd(r, f("GSWT", k));
    if (before == 0 || same(typed, shown, decimals)) return out;
    const double after = before - before * typed / 100;
    out.insert(f("GCSW", k), mass_decimals < 0 ? after : rnd(after, mass_decimals));
    return out;
}

}  // namespace

// --- 5 mm sieve ---

Outcome sieve5(const Record& r)
{
    Outcome o;
    // Index 1 and 2 are the two test runs, 3 to 5 the separate columns named in the notes; only
    // the runs enter the mean.
    Opt g[6];
    for (int k = 1; k <= 5; ++k) {
        // This is the share that GCSW has of GSWT, not a loss: 480 of 500 gives 96.0. A missing
        // GSWT is noted for run 1, and for the others only once their GCSW is filled in.
        if (auto q = quotient(rd(r, f("GCSW", k)), rd(r, f("GSWT", k))))
            g[k] = rnd(*q * 100, 1);
        else if (k == 1 || rd(r, f("GCSW", k)) != 0)
            o.notes << QStringLiteral("5mm체: %1의 시료 질량이 없어 계산하지 않았습니다.")
                           .arg(k <= 2 ? QStringLiteral("%1회 시험").arg(k)
                                       : QStringLiteral("%1열").arg(k - 2));
        o.values.insert(f("G", k), text(g[k], 4, 1));
    }
    // A GSWT2 of exactly 99999.9 is handled as no second run, and so is a 0 in either mass; the
    // mean is then the first result.
    const bool one = rd(r, "GSWT2") == 99999.9 || rd(r, "GSWT2") == 0 || rd(r, "GCSW2") == 0;
    const Opt mean = one ? g[1] : (g[1] && g[2] ? Opt(rnd((*g[1] + *g[2]) / 2, 1)) : std::nullopt);
    o.values.insert("KK", text(mean, 7, 1));
    o.values.insert("COL3", r.value("GUGUK").to_text().trimmed() + QStringLiteral("MM골재"));
    if (rd(r, "GSWT2") == 99999.9) {
        o.values.insert("KSWT2", QString(7, u' '));
        o.values.insert("KCSW2", QString(7, u' '));
        o.values.insert("K2", QString(4, u' '));
    } else {
        o.values.insert("KSWT2", num_to_text(rd(r, "GSWT2"), 5, 1));
        o.values.insert("KCSW2", num_to_text(rd(r, "GCSW2"), 5, 1));
        o.values.insert("K2", text(g[2], 4, 1));
    }
    o.store.insert("USE_CHK", 1);
    return o;
}

// Returns nothing for a GSWT of 0 or the marker 99999.9, which is no mass to scale. The new mass
// is not rounded: 96.5 on 500 gives 482.5.
Record sieve5_backfill(const Record& r, int k, double typed)
{
    Record out;
    if (k < 1 || k > 5) return out;
    const double before = rd(r, f("GSWT", k));
    if (before == 0 || before == 99999.9) return out;
    if (same(typed, rd(r, f("GCSW", k)) / before * 100, 1)) return out;
    out.insert(f("GCSW", k), typed * before / 100);
    return out;
}

// --- clay lumps ---

Outcome clay_lumps(const Record& r)
{
    Outcome o;
    Opt g[3];
    for (int k = 1; k <= 2; ++k) {
        // The loss is reduced to what four characters can show, so 12.34 gives up a decimal. JUMTO
        // gets the same value, which is what clay_lumps_backfill compares a typed loss with.
        if (auto p = loss_percent(r, k)) g[k] = as_shown(rnd(*p, 2), 4, 2);
        o.values.insert(f("G", k), text(g[k], 4, 2));
        o.values.insert(f("jum", k), rd(r, f("GSWT", k)) == 0
                                         ? QString()
                                         : num_fixed(rd(r, f("GSWT", k)) - rd(r, f("GCSW", k)), 1));
        o.store.insert(f("JUMTO", k), stored(g[k]));
    }
    if (!g[1]) o.notes << QStringLiteral("점토덩어리: 1회 시험의 시험 전 질량이 없어 계산하지 않았습니다.");
    const bool one = rd(r, "GSWT2") == 0;
    o.values.insert("P1", num_fixed(one ? rd(r, "GSWT1") : (rd(r, "GSWT1") + rd(r, "GSWT2")) / 2, 1));
    o.values.insert("P2", num_fixed(one ? rd(r, "GCSW1") : (rd(r, "GCSW1") + rd(r, "GCSW2")) / 2, 1));
    const Opt mean = one ? g[1] : (g[1] && g[2] ? Opt((*g[1] + *g[2]) / 2) : std::nullopt);
    // The mean is judged as it is shown and stored: four characters, two decimals.
    const Opt shown = mean ? Opt(as_shown(*mean, 4, 2)) : std::nullopt;
    o.values.insert("P3", text(shown, 4, 2));
    o.values.insert("PAN", judge(shown, limit_or_zero(r, "JBI"), false, 2, QStringLiteral("점토덩어리"), o));
    o.store.insert("USE_CHK", 1);
    return o;
}

Record clay_lumps_backfill(const Record& r, int k, double typed)
{
    if (k < 1 || k > 2) return {};
    return after_mass(r, k, typed, rd(r, f("JUMTO", k)), 2, -1);
}

// --- 0.08 mm sieve ---

Outcome passing_008(const Record& r)
{
    Outcome o;
    // Each portion is stored as its box shows it; the mean is of the portions themselves.
    Opt lost[3], pass[3], res[3];
    for (int k = 1; k <= 2; ++k) {
        const double before = rd(r, f("GSWT", k));
        if (before != 0) {
            lost[k] = before - rd(r, f("GCSW", k));
            pass[k] = *lost[k] / before * 100;
            res[k] = rd(r, f("JAN", k)) / before * 100;
        }
        o.values.insert(f("G", k), text(lost[k], 4, 1));
        o.values.insert(f("G", k + 2), text(pass[k], 4, 2));
        o.values.insert(f("G", k + 4), text(res[k], 4, 2));
        o.store.insert(f("NO200", k), stored(pass[k] ? Opt(as_shown(*pass[k], 4, 2)) : std::nullopt));
    }
    if (!pass[1]) o.notes << QStringLiteral("0.08mm체: 1회 시험의 씻기 전 질량이 없어 계산하지 않았습니다.");
    const bool one = rd(r, "GSWT2") == 0;
    auto avg = [&](Opt a, Opt b) -> Opt {
        if (one) return a;
        if (!a || !b) return std::nullopt;
        return (*a + *b) / 2;
    };
    o.values.insert("P1", text(avg(rd(r, "GSWT1"), rd(r, "GSWT2")), 7, 1));
    o.values.insert("P2", text(avg(rd(r, "GCSW1"), rd(r, "GCSW2")), 7, 1));
    o.values.insert("P3", text(avg(lost[1], lost[2]), 4, 1));
    o.values.insert("P5", text(avg(rd(r, "JAN1"), rd(r, "JAN2")), 4, 1));
    const Opt mean = avg(pass[1], pass[2]);
    const Opt shown = mean ? Opt(as_shown(*mean, 4, 2)) : std::nullopt;
    o.values.insert("P4", text(shown, 4, 2));
    o.values.insert("P6", text(avg(res[1], res[2]), 4, 2));
    o.values.insert("PAN",
                    judge(shown, limit_of(r, "GIBIJU"), false, 2, QStringLiteral("0.08mm체 통과량"), o));
    o.store.insert("USE_CHK", 1);
    return o;
}

Record passing_008_backfill(const Record& r, int k, double typed)
{
    if (k < 1 || k > 2) return {};
    // The mass is rounded to one decimal, so on a small portion the percentage can move: 1.23
    // typed on 200 gives 197.5, which reads as 1.25.
    return after_mass(r, k, typed, rd(r, f("NO200", k)), 2, 1);
}

// --- harmful substances ---

Outcome harmful(const Record& r)
{
    Outcome o;
    static const char* const colours[5] = {"무색,담황색", "농  황  색", "적  황  색", "담 적 갈 색",
                                           "암 적 갈 색"};
    const int code = int(rd(r, "YUGI"));
    if (code >= 1 && code <= 5) o.store.insert("YUPAN", QString::fromUtf8(colours[code - 1]));
    // Here 1 and 2 are two different tests, clay lumps and the 0.08 mm sieve, not two portions of
    // one, so no mean is taken.
    Opt g[3];
    for (int k = 1; k <= 2; ++k)
        if (auto p = loss_percent(r, k)) g[k] = rnd(*p, 2);
    if (!g[1]) o.notes << QStringLiteral("점토덩어리: 시험 전 질량이 없어 계산하지 않았습니다.");
    if (!g[2]) o.notes << QStringLiteral("0.08mm체: 씻기 전 질량이 없어 계산하지 않았습니다.");
    o.store.insert("JUMTO", stored(g[1]));
    o.store.insert("NO200", stored(g[2]));
    o.values.insert("G1", text(g[1], 5, 2));
    o.values.insert("G2", text(g[2], 5, 2));
    o.values.insert("PAN1", judge(g[1], limit_of(r, "GIHUB"), false, 2, QStringLiteral("점토덩어리"), o));
    o.values.insert("PAN2", judge(g[2], limit_of(r, "NHUB"), false, 2, QStringLiteral("0.08mm체"), o));
    const binder::Words w = binder::good_words();
    // Of the five named colours the first three pass and the last two fail; code 6 leaves the box
    // blank.
    o.values.insert("PAN3", code == 6 ? QString(8, u' ') : code < 4 ? w.pass : w.fail);
    o.store.insert("USE_CHK", 1);
    return o;
}

// Carries the masses of the two source tests into the fields harmful reads, clay lumps as 1 and
// the sieve as 2; an empty source leaves its half out. Masses are averaged, not percentages: 100
// to 99 and 300 to 291 become 200 to 195, a loss of 2.5 %, where the mean of the losses would be 2
// %.
Record harmful_load(const Record& clay, const Record& passing)
{
    Record out;
    auto mean = [](const Record& s, const char* a, const char* b) {
        return rd(s, b) == 0 ? rd(s, a) : rnd((rd(s, a) + rd(s, b)) / 2, 2);
    };
    if (!clay.isEmpty()) {
        out.insert("GSWT1", mean(clay, "GSWT1", "GSWT2"));
        out.insert("GCSW1", mean(clay, "GCSW1", "GCSW2"));
        out.insert("GIHUB", clay.value("JBI"));  // a limit never typed stays so
    }
    if (!passing.isEmpty()) {
        out.insert("GSWT2", mean(passing, "GSWT1", "GSWT2"));
        out.insert("GCSW2", mean(passing, "GCSW1", "GCSW2"));
        out.insert("NHUB", passing.value("GIBIJU"));
    }
    return out;
}

Record harmful_backfill(const Record& r, int k, double typed)
{
    if (k < 1 || k > 2) return {};
    return after_mass(r, k, typed, rd(r, k == 1 ? "JUMTO" : "NO200"), 2, 1);
}

// --- chloride ---

Outcome chloride(const Record& r)
{
    Outcome o;
    Opt c[3];
    for (int i = 1; i <= 2; ++i) {
        const double w = rd(r, f("WTEST", i));
        if (w == 0) continue;  // not tested
        const auto q = quotient(rd(r, f("CTEST", i)), rd(r, f("DTEST", i)));
        if (!q) {
            o.notes << QStringLiteral(
                           "염화물: 시료 %1의 가한 물량 또는 적정 물량이 없어 계산하지 않았습니다.")
                           .arg(i);
            continue;
        }
        // With ATEST - BTEST = 1, CTEST / DTEST = 10 and w = 500 this is 0.005846 × 10 / 500 × 100
        // = 0.0117.
        c[i] = rnd(0.005846 * ((rd(r, f("ATEST", i)) - rd(r, f("BTEST", i))) * *q) / w * 100, 4);
    }
    // Weighed samples that could not be calculated already have their own note, so this one is for
    // no weighed sample at all.
    if (!c[1] && !c[2] && rd(r, "WTEST1") == 0 && rd(r, "WTEST2") == 0)
        o.notes << QStringLiteral("염화물: 시료의 절대건조질량이 없어 계산하지 않았습니다.");
    o.store.insert("YUMAVE1", stored(c[1]));
    o.store.insert("YUMAVE2", stored(c[2]));
    const Opt mean = mean_of(c[1], c[2]);
    o.values.insert("p6", text(mean ? Opt(rnd(*mean, 4)) : std::nullopt, 6, 4));
    // This test passes only a mean under its limit.
    o.values.insert("HAPBU", judge(mean, limit_or_zero(r, "KIJUN"), true, 4, QStringLiteral("염화물"), o));
    auto reading_mean = [&](const char* b, int d) {
        const double a1 = rd(r, f(b, 1)), a2 = rd(r, f(b, 2));
        return num_to_text(a2 == 0 ? a1 : rnd((a1 + a2) / 2, 1), 5, d);
    };
    o.values.insert("p1", reading_mean("WTEST", 1));
    o.values.insert("p2", reading_mean("CTEST", 1));
    o.values.insert("p3", reading_mean("DTEST", 1));
    o.values.insert("p4", reading_mean("ATEST", 2));
    o.values.insert("p5", reading_mean("BTEST", 2));
    // The divisor is the position of the last reading that is not 0, so a 0 before it counts as a
    // reading: 0.02, 0, 0.04 gives 0.06 / 3 = 0.02.
    int last = 0;
    double sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += rd(r, f("ION", i));
        if (rd(r, f("ION", i)) != 0) last = i;
    }
    o.values.insert("p7", last == 0 ? QString(6, u' ') : num_to_text(sum / last, 6, 4));
    o.store.insert("USE_CHK", 1);
    return o;
}

// --- correction factor ---

Outcome correction_factor(const Record& r)
{
    Outcome o;
    Opt fs, cs;
    if (auto q = quotient(rd(r, "G1"), rd(r, "G2"))) {
        fs = rnd(*q * rd(r, "G3"), 3);
        cs = rnd(*q * rd(r, "G4"), 3);
    } else {
        o.notes << QStringLiteral("골재수정계수: 1배치의 콘크리트 용적(B)이 없어 계산하지 않았습니다.");
    }
    o.store.insert("JA_G", stored(fs));
    o.store.insert("GUL_G", stored(cs));
    o.values.insert("JA", text(fs, 7, 3));
    o.values.insert("GUL", text(cs, 7, 3));
    // Only readings other than 0 count: 4.5, 0 and 4.7 give 4.6.
    int n = 0;
    double sum = 0;
    for (const char* m : {"M1", "M2", "M3"})
        if (rd(r, m) != 0) {
            ++n;
            sum += rd(r, m);
        }
    o.values.insert("MIXNO", r.value("MSX").to_text().trimmed() + u'-' + r.value("SNO").to_text().trimmed());
    o.values.insert("MM_AVE", n == 0 ? QString(4, u' ') : num_to_text(rnd(sum / n, 3), 4, 2));
    for (int i = 1; i <= 19; ++i) o.values.insert(f("AA", i), QString::number(rd(r, f("A", i))));
    o.store.insert("USE_CHK", 1);
    return o;
}

Record correction_mix_quantities(const Record& m)
{
    // The position here fixes the target field, so reordering would move quantities to other
    // boxes: G25 goes to A1, ADM5 to A18. A19 is their total, rounded to a whole number after
    // adding.
    static const char* const from[18] = {"G25",    "G40",     "G19",     "G13",   "SAND",   "SAND2",
                                         "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2", "ADM",
                                         "ADM1",   "ADM2",    "ADM3",    "SAND3", "ADM4",   "ADM5"};
    Record out;
    double total = 0;
    for (int i = 0; i < 18; ++i) {
        out.insert(f("A", i + 1), rd(m, from[i]));
        total += rd(m, from[i]);
    }
    out.insert("A19", rnd(total, 0));
    out.insert("SNO", m.value("CODE").to_text());
    return out;
}

// --- sand surface-water log ---

namespace {

struct Flask {
    bool present = false;
    Opt d, e, p1, p2;
};

// For a 700, b 500, c 1000 and density 2.6, d is 200.0, e 192.31, p1 7.69 / 300 = 2.6 % and p2
// 7.69 / 307.69 = 2.5 %. Only a b of 0 makes the flask absent. A null o suppresses the notes.
Flask flask(const Record& r, int k, Outcome* o)
{
    Flask x;
    const double a = rd(r, f("AX", k)), b = rd(r, f("BX", k)), c = rd(r, f("CX", k));
    x.present = b != 0;
    if (!x.present) return x;
    x.d = rnd(a + b - c, 1);
    const double density = rd(r, k <= 4 ? "GS1" : "GS2");
    if (auto q = quotient(b, density)) x.e = rnd(*q, 2);
    if (!x.e) {
        if (o) o->notes << QStringLiteral("표면수: 잔골재 밀도가 없어 측정 %1을 계산하지 않았습니다.").arg(k);
        return x;
    }
    if (auto q = quotient(*x.d - *x.e, b - *x.d)) x.p1 = rnd(*q * 100, 1);
    if (auto q = quotient(*x.d - *x.e, b - *x.e)) x.p2 = rnd(*q * 100, 1);
    if ((!x.p1 || !x.p2) && o)
        o->notes << QStringLiteral("표면수: 측정 %1의 분모가 0이어서 계산하지 않았습니다.").arg(k);
    return x;
}

}  // namespace

Outcome surface_log(const Record& r)
{
    Outcome o;
    Flask x[9];
    for (int k = 1; k <= 8; ++k) {
        x[k] = flask(r, k, &o);
        o.values.insert(f("CDX", k), text(x[k].d, 6, 1));
        o.values.insert(f("CEX", k), text(x[k].e, 6, 2));
        o.values.insert(f("CFX", k), text(x[k].p1, 6, 1));
        o.values.insert(f("CGX", k), text(x[k].p2, 6, 1));
    }
    for (int j = 1; j <= 4; ++j) {
        // Measurements pair up as 1 and 2, 3 and 4 and so on. The mean and range use p1, not p2.
        const Flask &a = x[2 * j - 1], &b = x[2 * j];
        Opt range, mean;
        // A pair with one reading: its mean is that reading, and it has no error.
        if (a.present && b.present) {
            if (a.p1 && b.p1) {
                range = rnd(std::fabs(*a.p1 - *b.p1), 1);
                mean = rnd((*a.p1 + *b.p1) / 2, 1);
            }
        } else {
            mean = a.present ? a.p1 : b.p1;
        }
        o.values.insert(f("CRR", j), text(range, 6, 1));
        o.values.insert(f("CAV", j), text(mean, 6, 1));
    }
    // The rapid meter reads 0.00 on a sand with no surface water: a typed 0 is a reading, a
    // box never typed is none.
    for (int j = 1; j <= 2; ++j) {
        const Opt e1 = binder::typed(r, f("EX", 2 * j - 1)), e2 = binder::typed(r, f("EX", 2 * j));
        const bool both = e1 && e2;
        o.values.insert(f("CLX", j), both ? num_to_text(std::fabs(*e1 - *e2), 5, 2) : QString(5, u' '));
        const Opt m = both ? Opt((*e1 + *e2) / 2) : (e1 ? e1 : e2);
        o.values.insert(f("CMX", j), text(m, 5, 2));
    }
    for (int j = 1; j <= 3; ++j) o.values.insert(f("SS", j), text(binder::made(r, f("GS", j)), 5, 3));
    o.store.insert("USE_CHK", 1);
    return o;
}

// Finds the CX that gives the typed surface water x as p1. A flask with a BX of 0 gets no value,
// and without a density nothing is returned. For a full pair the range is split around x, the
// first flask lower: 2.5 with a range of 0.4 gives 2.3 and 2.7.
Record surface_log_backfill(const Record& r, int j, double x, double range)
{
    Record out;
    if (j < 1 || j > 4) return out;
    const int a = 2 * j - 1, b = 2 * j;
    const double density = rd(r, a <= 4 ? "GS1" : "GS2");
    if (density == 0) return out;
    const bool pa = rd(r, f("BX", a)) != 0, pb = rd(r, f("BX", b)) != 0;
    auto set = [&](int k, double p) {
        const double d0 = 1 + p / 100;
        // At p = -100 the divisor is 0, so that flask keeps its CX.
        if (d0 == 0) return;
        const double av = rnd(rd(r, f("AX", k)), 1), bv = rnd(rd(r, f("BX", k)), 1);
        const double e = as_shown(rd(r, f("BX", k)) / density, 6, 3);
        // Solves p1 for d: with p 2.6, bv 500 and e 192.31, d is (13 + 192.31) / 1.026 = 200.1,
        // and with av 700 CX becomes 1200 - 200.1 = 999.9.
        const double d = rnd((p * bv / 100 + e) / d0, 1);
        out.insert(f("CX", k), rnd(av + bv - d, 1));
    };
    if (pa && pb) {
        set(a, x - range / 2);
        set(b, x + range / 2);
    } else if (pa || pb) {
        set(pa ? a : b, x);
    }
    return out;
}

}  // namespace kv::aggregate
