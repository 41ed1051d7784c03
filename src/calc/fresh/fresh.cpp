/*
 * Evaluates tests on fresh concrete from records of readings: mixing performance, truck mixers,
 * bleeding, surface-water calibration, washing analysis, weighed batches and the strength
 * statistics of a period. The test functions mostly return an Outcome, where values holds report
 * texts, store holds typed results and notes tells what could not be judged. A result that does
 * not exist is mostly carried as a blank text, a null value or an empty optional, to keep it apart
 * from a measured 0. Many figures are rounded to their report text and read back before the next
 * step uses them, so the order of roundings is part of the result.
 */
#include "calc/fresh/fresh.h"

#include <cmath>

#include "base/numtext.h"

namespace kv::fresh {

using binder::reading;

namespace {

// A step's result as the text it is held in, and that text read back.
struct Held {
    // The text, not the value, tells whether there is a result: none() also has value 0, so it can
    // enter later arithmetic as 0 while empty() still reports it as absent.
    QString text;
    double value = 0;
    bool empty() const { return text.trimmed().isEmpty(); }
};

Held held(double v, int width, int decimals)
{
    const QString t = num_to_text(v, width, decimals);
    // The value comes from the text and not from v, so later steps compute with the figure as
    // printed: 0.1234 at three decimals goes on as 0.123.
    return {t, text_value(t)};
}

Held none() { return {}; }

double f(const Record& r, const char* name) { return reading(r, QString::fromLatin1(name)); }

// A slump never typed is one not measured; a typed 0 (a stiff mix) is a reading.
bool missing(const Record& r, const QString& field) { return !binder::typed(r, field); }

QString f_or_blank(const Record& r, const char* name)
{
    const double v = f(r, name);
    return v == 0 ? QString() : num_plain(v);
}

// An empty optional becomes a default Value, which keeps "could not be computed" apart from a
// computed 0.
Value number_or_null(const std::optional<double>& v) { return v ? Value(*v) : Value(); }

}  // namespace

// --- mixing performance ---

Outcome mixing_performance(const Record& r)
{
    // Two samples go through the same chain of steps, their readings told apart by the digit 1 or
    // 2 after the letter. The verdict then rests on how far the samples differ in two of the
    // results and on the mixing time.
    Outcome o;
    const double s = f(r, "S");
    struct Sample {
        Held air, aggregate, mortar_mass, mortar_volume, unit_mass, coarse;
    };
    auto sample = [&](const QString& n) {
        const double v = reading(r, QStringLiteral("V") + n);
        const double a = reading(r, QStringLiteral("A") + n);
        const double c = reading(r, QStringLiteral("C") + n);
        const double b = reading(r, QStringLiteral("B") + n);
        Sample x;
        x.air = held(v * a / 100, 5, 3);
        // Where a divisor or volume is 0 the step is held as none(), and the chain goes on with 0
        // in its place; a blank final figure then keeps the sample out of the comparison.
        const Held no_air = v - x.air.value == 0 ? none() : held(v - x.air.value, 5, 3);
        const Held concrete = c == 0 ? none() : held(c, 6, 3);
        x.aggregate = s == 0 ? none() : held(b / s, 5, 3);
        x.mortar_mass = held(concrete.value - b, 5, 3);
        x.mortar_volume = held(no_air.value - x.aggregate.value, 5, 3);
        // Traced with v 7, a 4.5, b 8, c 16 and s 2.5: air is 0.315, so 6.685 is left; the
        // aggregate takes 3.2 of it, leaving 3.485 of mortar. The mortar mass is 16 - 8 = 8, and 8
        // / 3.485 * 1000 gives 2296.
        x.unit_mass = x.mortar_volume.value == 0
                          ? none()
                          : held(x.mortar_mass.value / x.mortar_volume.value * 1000, 5, 0);
        x.coarse = v == 0 ? none() : held(b / v * 1000, 5, 0);
        return x;
    };
    const Sample first = sample(QStringLiteral("1")), last = sample(QStringLiteral("2"));
    // Ties the report names of the first and second sample to one member of Sample; the member
    // pointer reads the same step from both, so a new pair of figures needs only a new row.
    const struct {
        const char *a, *b;
        Held Sample::*m;
    } pairs[] = {{"A3", "A4", &Sample::air},           {"J1", "J2", &Sample::aggregate},
                 {"E11", "E12", &Sample::mortar_mass}, {"K1", "K2", &Sample::mortar_volume},
                 {"L1", "L2", &Sample::unit_mass},     {"O1", "O2", &Sample::coarse}};
    for (const auto& p : pairs) {
        o.values.insert(QString::fromLatin1(p.a), (first.*p.m).text);
        o.values.insert(QString::fromLatin1(p.b), (last.*p.m).text);
    }
    // A difference of the two samples needs both: one sample alone is no difference at all.
    auto difference = [](const Held& x, const Held& y) {
        if (x.empty() || y.empty() || x.value + y.value == 0) return none();
        // The gap is taken relative to the sum of both samples, not to their mean: 2300 and 2280
        // give 20 / 4580 * 100 = 0.44.
        return held(std::fabs(x.value - y.value) / (x.value + y.value) * 100, 4, 2);
    };
    const Held p1 = difference(first.unit_mass, last.unit_mass);
    const Held p2 = difference(first.coarse, last.coarse);
    o.values.insert(QStringLiteral("P1"), p1.text);
    o.values.insert(QStringLiteral("P2"), p2.text);

    // One broken limit fails the mixer even while the other difference is blank. The limits
    // themselves still pass, and the comparison sees the two-decimal figure: 0.804 is held as 0.80
    // and does not fail.
    bool failed = (!p1.empty() && p1.value > 0.80) || (!p2.empty() && p2.value > 5.0);
    const double stt = f(r, "STT"), st1 = f(r, "ST1"), t = f(r, "T");
    // The time counts only when a standard time is set, and both ends of the range pass: 90 ± 10
    // accepts 80 and 100.
    if (stt != 0 && (t < stt - st1 || t > stt + st1)) failed = true;
    o.values.insert(QStringLiteral("STD_TIME"),
                    stt == 0 ? QString() : QStringLiteral("%1 ± %2").arg(num_plain(stt), num_plain(st1)));
    const binder::Words w = binder::good_words();
    // Failure is tested before missing figures, because one broken limit settles the verdict,
    // while a pass needs both differences.
    if (failed) {
        o.values.insert(QStringLiteral("P"), w.fail);
    } else if (p1.empty() || p2.empty()) {
        o.values.insert(QStringLiteral("P"), QString());
        if (p1.empty())
            o.notes << QStringLiteral(
                "두 시료의 모르터 단위용적질량이 없어 단위용적 질량차를 판정하지 않습니다");
        if (p2.empty())
            o.notes << QStringLiteral("두 시료의 단위굵은골재량이 없어 골재량차를 판정하지 않습니다");
    } else {
        o.values.insert(QStringLiteral("P"), w.pass);
    }
    return o;
}

// --- truck mixer ---

QString truck_pass() { return QStringLiteral("합      격"); }
QString truck_fail() { return QStringLiteral("불  합  격"); }

Outcome truck_mixer(const Record& r)
{
    Outcome o;
    // The slumps as a printed row shows them: a slump not measured is blank, not 0.
    for (const char* f : {"S1", "S2"}) o.values.insert(QString::fromLatin1(f), f_or_blank(r, f));
    QString diff, verdict;
    if (missing(r, QStringLiteral("S1")) || missing(r, QStringLiteral("S2"))) {
        // A truck with one slump measured is not judged: the difference needs both samples.
        if (!missing(r, QStringLiteral("S1")) || !missing(r, QStringLiteral("S2")))
            o.notes << QStringLiteral("1/4부분과 3/4부분의 슬럼프를 모두 넣어야 판정합니다");
    } else {
        // The difference is rounded to a whole number before it is judged, so 30.4 counts as 30
        // and passes, while 31 fails.
        const Held d = held(std::fabs(f(r, "S1") - f(r, "S2")), 4, 0);
        diff = d.text;
        verdict = d.value > 30 ? truck_fail() : truck_pass();
    }
    // Stored even when nothing was judged; both texts are then empty.
    o.store.insert(QStringLiteral("OCH"), Value(diff));
    o.store.insert(QStringLiteral("PAN"), Value(verdict));
    for (const char* v : {"O1", "OCH"}) o.values.insert(QString::fromLatin1(v), diff);
    for (const char* v : {"Z", "PAN"}) o.values.insert(QString::fromLatin1(v), verdict);
    return o;
}

// --- bleeding ---

Outcome bleeding(const Record& r)
{
    Outcome o;
    double v1 = 0;
    for (int i = 1; i <= 16; ++i) v1 += reading(r, QStringLiteral("O%1").arg(i));
    const double l3 = f(r, "L1") - f(r, "L2");
    const double l4 = f(r, "L4");
    o.store.insert(QStringLiteral("L3"), Value(l3));
    // With L4 at 0 there is no quotient: the store receives 0, while the report text LL7 below
    // stays blank.
    o.store.insert(QStringLiteral("L7"), Value(l4 != 0 ? v1 / l4 : 0.0));
    // Rounding to four decimals keeps the binary noise of adding sixteen readings out of the plain
    // text.
    o.values.insert(QStringLiteral("V1"), num_plain(round_half_away(v1, 4)));
    o.values.insert(QStringLiteral("LL3"), num_to_text(l3, 5, 2));
    o.values.insert(QStringLiteral("LL7"), l4 != 0 ? num_to_text(v1 / l4, 5, 2) : QString());
    return o;
}

// --- surface-water calibration ---

QString surface_water_chart(const Record& r)
{
    // Builds two tab-separated lines whose columns must match: the steps 3, 6, 9 and 12 above, SS1
    // to SS4 below. A blank mass therefore still gets its tab, or the masses after it would move
    // to an earlier step.
    QString heads, masses;
    for (int step : {3, 6, 9, 12}) heads += u'\t' + num_to_text(step, 2, 0);
    // A mass never weighed is no point of the curve: its cell is blank, so the chart leaves
    // it out instead of plotting 0 g.
    for (int i = 1; i <= 4; ++i) {
        const double m = reading(r, QStringLiteral("SS%1").arg(i));
        masses += u'\t' + (m == 0 ? QString(7, u' ') : num_to_text(m, 7, 2));
    }
    return heads + QStringLiteral("\r\n") + masses + QStringLiteral("\r\n");
}

// --- washing test ---

WashMix wash_mix(const Record& m)
{
    WashMix x;
    x.C = f(m, "CEMENT") + f(m, "CEMENT2") + f(m, "CEMENT3");
    x.S = f(m, "SAND") + f(m, "SAND2") + f(m, "SAND3");
    x.G = f(m, "G19") + f(m, "G25") + f(m, "G40") + f(m, "G13");
    x.W = f(m, "WATER") + f(m, "WATER2");
    // The unit mass is the sum of the four main materials only; the admixtures gathered in AD
    // below are not part of it.
    x.unit = x.C + x.S + x.G + x.W;
    x.SA = f(m, "SA");
    x.AD = f(m, "ADM");
    for (int i = 1; i <= 9; ++i) x.AD += reading(m, QStringLiteral("ADM%1").arg(i));
    x.UTW = f(m, "UTW");
    return x;
}

void wash_mix_values(const std::optional<WashMix>& mix, QHash<QString, QString>& values)
{
    auto put = [&](const char* name, double v, int width, int decimals) {
        // Without a mix the names are still inserted, with blank texts, so the report finds the
        // same keys in both cases.
        values.insert(QString::fromLatin1(name), mix ? num_to_text(v, width, decimals) : QString());
    };
    // The default mix only makes the members readable; put ignores the numbers when there is no
    // mix.
    const WashMix m = mix.value_or(WashMix{});
    put("C1", m.C, 4, 0);
    put("S1", m.S, 4, 0);
    put("G1", m.G, 4, 0);
    put("W1", m.W, 4, 0);
    put("UUTW", m.unit, 5, 0);
    put("SSA", m.SA, 4, 1);
    put("AAD", m.AD, 5, 2);
}

namespace {

double r0(double v) { return round_half_away(v, 0); }

// The factor ρ / (ρ - 1) for a mass weighed in water: none at ρ 1; 0 for no density.
std::optional<double> in_air(double in_water, double density)
{
    if (density == 0) return 0.0;
    if (density == 1) return std::nullopt;
    // A mass of 600 in water at density 2.5 gives 600 * 2.5 / 1.5 = 1000. At density 1 the divisor
    // would be 0, so the empty result is passed on to the figures that depend on it.
    return r0(in_water * density / (density - 1));
}

}  // namespace

Outcome washing(const Record& r, const std::optional<WashMix>& mix)
{
    // The analysis works on two scales. M3, M4 and M6 give the whole and the coarse aggregate per
    // 1000 of M3; the smaller portion m11 is split into cement, sand and water, and share then
    // scales these parts up to the mortar mass m8.
    Outcome o;
    wash_mix_values(mix, o.values);
    const double m1 = f(r, "M1"), m2 = f(r, "M2"), m3 = f(r, "M3");
    const double m5 = m3 == 0 ? 0 : r0(f(r, "M4") / m3 * 1000);
    const double m7 = m3 == 0 ? 0 : r0(f(r, "M6") / m3 * 1000);
    const double m8 = m5 - m7;
    const double m11 = f(r, "M9") - f(r, "M10");
    const std::optional<double> m14 = in_air(f(r, "M12") - f(r, "M13"), m1);
    const std::optional<double> m15 = in_air(f(r, "M13"), m2);
    if (!m14) o.notes << QStringLiteral("시멘트 밀도가 1이면 시멘트 질량을 구할 수 없습니다");
    if (!m15) o.notes << QStringLiteral("잔골재 밀도가 1이면 잔골재 질량을 구할 수 없습니다");
    std::optional<double> m16;
    // Water is what remains of the portion after cement and sand, so it needs both of them: a
    // density of 1 for either leaves the water and the figures built on it empty.
    if (m14 && m15) m16 = m11 - (*m14 + *m15);
    auto share = [&](const std::optional<double>& part) -> std::optional<double> {
        if (!part) return std::nullopt;
        // Scales a part of the portion to the mortar mass: with m8 1150 and m11 500, a part of 100
        // becomes 230.
        return m11 == 0 ? 0.0 : r0(m8 * *part / m11);
    };
    const std::optional<double> mc = share(m14), ms = share(m15), mw = share(m16);
    const double mg = m7;
    std::optional<double> mwc, msa;
    if (m14 && m16) mwc = *m14 == 0 ? 0.0 : round_half_away(*m16 / *m14 * 100, 1);
    // Sand as a percentage of all aggregate by mass: 700 of sand with 1000 of coarse aggregate
    // gives 41.2.
    if (ms) msa = *ms + mg == 0 ? 0.0 : round_half_away(*ms / (*ms + mg) * 100, 1);

    o.store.insert(QStringLiteral("M5"), Value(m5));
    o.store.insert(QStringLiteral("M7"), Value(m7));
    o.store.insert(QStringLiteral("M8"), Value(m8));
    o.store.insert(QStringLiteral("M11"), Value(m11));
    o.store.insert(QStringLiteral("M14"), number_or_null(m14));
    o.store.insert(QStringLiteral("M15"), number_or_null(m15));
    o.store.insert(QStringLiteral("M16"), number_or_null(m16));
    o.store.insert(QStringLiteral("MC"), number_or_null(mc));
    o.store.insert(QStringLiteral("MS"), number_or_null(ms));
    o.store.insert(QStringLiteral("MG"), Value(mg));
    o.store.insert(QStringLiteral("MW"), number_or_null(mw));
    o.store.insert(QStringLiteral("MWC"), number_or_null(mwc));
    o.store.insert(QStringLiteral("MSA"), number_or_null(msa));

    // The errors are taken against the whole numbers the report texts show.
    const struct {
        const char *field, *text;
        std::optional<double> value;
    } errors[] = {{"OC", "C1", mc}, {"OS", "S1", ms}, {"OG", "G1", mg}, {"OW", "W1", mw}};
    for (const auto& e : errors) {
        std::optional<double> err;
        if (mix && e.value) {
            // Reads back the text that wash_mix_values wrote, so that call must come first. A
            // result of 345 against a printed 340 is an error of 1.47 %; a spec mass of 0 gives 0
            // instead of a division by 0.
            const double d = text_value(o.values.value(QString::fromLatin1(e.text)));
            err = d == 0 ? 0.0 : text_value(num_to_text((*e.value - d) / d * 100, 5, 2));
        }
        o.store.insert(QString::fromLatin1(e.field), number_or_null(err));
        o.values.insert(QString::fromLatin1(e.field), err ? num_to_text(*err, 5, 2) : QString());
    }
    std::optional<double> od;
    // Unlike the four errors above, this is a plain difference of masses and not a percentage,
    // again taken against the printed whole number.
    if (mix) od = m5 - text_value(o.values.value(QStringLiteral("UUTW")));
    o.store.insert(QStringLiteral("OD"), number_or_null(od));
    o.values.insert(QStringLiteral("OD"), od ? num_to_text(*od, 5, 0) : QString());
    if (!mix)
        o.notes << (r.value(QStringLiteral("MSX")).to_text().trimmed().isEmpty()
                        ? QStringLiteral(
                              "배합명에 배합번호가 없어 시방배합과 비교하지 않습니다 (계량오차 없음)")
                        : QStringLiteral(
                              "배합명의 배합번호와 S.NO에 맞는 시방배합이 없어 계량오차를 구하지 않습니다"));
    return o;
}

Record washing_back(const Record& r, const WashMix& mix, const std::array<double, 4>& errors)
{
    // Runs the washing analysis backwards: from the wanted percentage errors it derives the
    // readings M4, M6, M12 and M13. The errors come in the order cement, sand, coarse aggregate,
    // water, and M1, M2, M3, M9 and M10 must already be in the record. The mix is rounded as in
    // the report, because washing compares against those figures.
    const double c = text_value(num_to_text(mix.C, 4, 0)), s = text_value(num_to_text(mix.S, 4, 0));
    const double g = text_value(num_to_text(mix.G, 4, 0)), w = text_value(num_to_text(mix.W, 4, 0));
    // Inverts the error formula: 2 % on a spec mass of 350 asks for a result of 357.
    const double mc = r0(errors[0] * c / 100 + c), ms = r0(errors[1] * s / 100 + s);
    const double mg = r0(errors[2] * g / 100 + g), mw = r0(errors[3] * w / 100 + w);
    const double m1 = f(r, "M1"), m2 = f(r, "M2"), m3 = f(r, "M3");
    const double m5 = mc + ms + mg + mw;
    const double m4 = round_half_away(m3 * m5 / 1000, 3);
    const double m6 = round_half_away(mg * m3 / 1000, 3);
    // Comes before the first division by any of the three; the lines above only multiply by m3. An
    // empty record means that no readings can be derived.
    if (m3 == 0 || m1 == 0 || m2 == 0) return {};
    const double m8 = m5 - r0(m6 / m3 * 1000);
    if (m8 == 0) return {};
    const double m11 = r0(f(r, "M9") - f(r, "M10"));
    const double m14 = r0(mc * m11 / m8), m15 = r0(ms * m11 / m8);
    // Inverts in_air: a mass of 1000 at density 2.5 weighs 1000 * 1.5 / 2.5 = 600 in water. M12 in
    // the next line includes M13, because washing takes the cement from M12 - M13.
    const double m13 = r0(m15 * (m2 - 1) / m2);
    const double m12 = r0(m14 * (m1 - 1) / m1 + m13);
    Record out;
    out.insert(QStringLiteral("M4"), Value(m4));
    out.insert(QStringLiteral("M6"), Value(m6));
    out.insert(QStringLiteral("M12"), Value(m12));
    out.insert(QStringLiteral("M13"), Value(m13));
    const char* names[] = {"OC", "OS", "OG", "OW"};
    for (int i = 0; i < 4; ++i)
        out.insert(QString::fromLatin1(names[i]), Value(text_value(num_to_text(errors[size_t(i)], 5, 2))));
    return out;
}

// --- weighed batches ---

const std::array<GridSlot, 12>& grid_slots()
{
    // An entry links an index into the spec masses, the number of the SU field, which is one
    // higher, and a caption. Indices 6 to 8 are left out: batch_analysis reads them as binders
    // from the spec mix alone.
    static const std::array<GridSlot, 12> s = {{{0, 1, "G1"},
                                                {1, 2, "G2"},
                                                {2, 3, "G3"},
                                                {3, 4, "G4"},
                                                {4, 5, "S1"},
                                                {5, 6, "S2"},
                                                {9, 10, "W1"},
                                                {10, 11, "W2"},
                                                {11, 12, "AD1"},
                                                {12, 13, "AD2"},
                                                {13, 14, "AD3"},
                                                {14, 15, "AD4"}}};
    return s;
}

double strength_mean(const Record& r)
{
    return round_half_away((f(r, "S281") + f(r, "S282") + f(r, "S283")) / 3, 1);
}

Outcome batch_analysis(const Record& r, const std::optional<BatchSpec>& spec)
{
    // Brings the weighed masses back to the terms of the spec mix so that the two can be compared.
    // Surface water is taken out of the aggregates first, then the cross-graded shares are moved
    // to their own size class, and from the results come the deviations, W/C and S/A. The order
    // matters, as the ratios apply to surface-dry masses.
    Outcome o;
    o.store.insert(QStringLiteral("XAVE"), Value(strength_mean(r)));
    auto weighed = [&](int field) { return reading(r, QStringLiteral("SU%1").arg(field)); };
    for (const GridSlot& q : grid_slots())
        o.values.insert(QStringLiteral("계량%1").arg(q.field), num_plain(weighed(q.field)));
    // Blanks the same names that a full analysis fills. The mean strength and the weighed masses,
    // set above, stay in the outcome.
    auto clear = [&] {
        for (const GridSlot& q : grid_slots()) {
            o.store.insert(QStringLiteral("PA%1").arg(q.field), Value());
            for (const char* v : {"시방", "실재", "오차", "차율"})
                o.values.insert(QString::fromUtf8(v) + QString::number(q.field), QString());
        }
        for (const char* f : {"WC1", "SA1", "WC2", "SA2"}) o.store.insert(QString::fromLatin1(f), Value());
        for (const char* v : {"WC_SPEC", "WC_ACT", "WC_DIFF", "SA_SPEC", "SA_ACT"})
            o.values.insert(QString::fromLatin1(v), QString());
    };
    if (!spec) {
        clear();
        o.notes << QStringLiteral("배합번호에 시방배합이 없어 분석하지 않습니다");
        return o;
    }
    const bool ssd_basis = f(r, "HON") == 1;
    const double m3 = f(r, "M3");
    // Surface-dry aggregates and the water they carried in.
    std::array<double, 4> gd{};
    std::array<double, 2> sd{};
    double carried = 0;
    auto dry = [&](double w, double p) {
        // Reverses the moisture allowance: at 5 %, 1050 becomes 1000 on the surface-dry basis and
        // 1000 becomes 950 on the other. As a side effect the removed water is added to carried,
        // so all aggregates must pass through here before the water slot is computed.
        const double d = round_half_away(ssd_basis ? w / (1 + p / 100) : w * (1 - p / 100), 1);
        carried += w - d;
        return d;
    };
    for (int k = 0; k < 4; ++k)
        gd[size_t(k)] = dry(weighed(k + 1), reading(r, QStringLiteral("PG%1").arg(k + 1)));
    for (int j = 0; j < 2; ++j)
        sd[size_t(j)] = dry(weighed(j + 5), reading(r, QStringLiteral("PS%1").arg(j + 1)));
    // Cross-grading: gravel Gk held in sand Sj, sand Sj held in gravel Gk.
    double gravel_in[4][2], sand_in[2][4];
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 2; ++j) {
            // The ratio is a percentage of the stockpile that holds the foreign grains: 800 of
            // sand with 3 % of gravel size gives 24 to that gravel.
            gravel_in[k][j] = round_half_away(
                sd[size_t(j)] * reading(r, QStringLiteral("G%1S%2").arg(k + 1).arg(j + 1)) / 100, 1);
            sand_in[j][k] = round_half_away(
                gd[size_t(k)] * reading(r, QStringLiteral("S%1G%2").arg(j + 1).arg(k + 1)) / 100, 1);
        }
    std::array<double, 17> actual{};
    // A gravel gains its size found in the sands and loses the sand it held. The loop below books
    // the same amounts with opposite signs, so the total aggregate mass does not change.
    for (int k = 0; k < 4; ++k)
        actual[size_t(k)] = gd[size_t(k)] + gravel_in[k][0] + gravel_in[k][1] - sand_in[0][k] - sand_in[1][k];
    for (int j = 0; j < 2; ++j) {
        double in = 0, out = 0;
        for (int k = 0; k < 4; ++k) {
            in += sand_in[j][k];
            out += gravel_in[k][j];
        }
        actual[size_t(4 + j)] = sd[size_t(j)] + in - out;
    }
    // Dilution water of a diluted admixture: only a multiplier above 1 dilutes.
    double dilution_total = 0;
    const char* multipliers[] = {"HMULT", "HMULT1", "HMULT2", "HMULT3"};
    for (int n = 0; n < 4; ++n) {
        const double mult = f(r, multipliers[n]);
        const double water = mult > 1 ? spec->per_m3[size_t(11 + n)] * (mult - 1) : 0;
        dilution_total += water;
        actual[size_t(11 + n)] = weighed(12 + n) - water;
    }
    actual[9] = weighed(10) - dilution_total + carried;
    actual[10] = weighed(11);

    for (const GridSlot& q : grid_slots()) {
        const double per = spec->per_m3[size_t(q.spec)];
        const double act = round_half_away(actual[size_t(q.spec)], 2);
        const QString n = QString::number(q.field);
        o.values.insert(QStringLiteral("시방") + n, num_plain(round_half_away(per * m3, 2)));
        o.values.insert(QStringLiteral("실재") + n, num_plain(act));
        o.values.insert(QStringLiteral("오차") + n, num_plain(round_half_away(per - act, 2)));
        // A spec mass of 0 has no percentage, so a null is stored. The note is added only if
        // something was found for the material; one that is simply not in the mix stays silent.
        if (per == 0) {
            o.store.insert(QStringLiteral("PA") + n, Value());
            o.values.insert(QStringLiteral("차율") + n, QString());
            if (act != 0)
                o.notes << QStringLiteral("%1의 시방배합량이 0이어서 차율을 구하지 않습니다")
                               .arg(QString::fromLatin1(q.caption));
        } else {
            // Positive means less than specified: 300 in the spec and 294 found give 2.
            const double pa = round_half_away((per - act) / per * 100, 2);
            o.store.insert(QStringLiteral("PA") + n, Value(pa));
            o.values.insert(QStringLiteral("차율") + n, num_plain(pa));
        }
    }

    // W/C sets the water found in the batch against the binders of the spec mix, as no binder
    // weighings are read here.
    const double binders = spec->per_m3[6] + spec->per_m3[7] + spec->per_m3[8];
    o.values.insert(QStringLiteral("WC_SPEC"), num_to_text(spec->WC, 5, 1).trimmed());
    o.values.insert(QStringLiteral("SA_SPEC"), num_to_text(spec->SA, 5, 1).trimmed());
    if (binders == 0) {
        o.store.insert(QStringLiteral("WC1"), Value());
        o.values.insert(QStringLiteral("WC_ACT"), QString());
        o.values.insert(QStringLiteral("WC_DIFF"), QString());
        o.notes << QStringLiteral("시방배합의 결합재량이 0이어서 W/C를 구하지 않습니다");
    } else {
        const double wc = (actual[9] + actual[10]) / binders * 100;
        o.store.insert(QStringLiteral("WC1"), Value(round_half_away(wc, 1)));
        o.values.insert(QStringLiteral("WC_ACT"), num_to_text(wc, 6, 1).trimmed());
        o.values.insert(QStringLiteral("WC_DIFF"), num_to_text(spec->WC - wc, 6, 1).trimmed());
    }
    // Absolute volumes; an aggregate without a density is left out.
    double volumes = 0, sands = 0;
    for (int k = 0; k < 4; ++k) {
        const double d = spec->gravel_density[size_t(k)];
        if (d == 0) continue;
        volumes += k == 0 ? actual[0] / d : round_half_away(actual[size_t(k)] / d, 1);
    }
    for (int j = 0; j < 2; ++j) {
        const double d = spec->sand_density[size_t(j)];
        if (d == 0) continue;
        const double v = round_half_away(actual[size_t(4 + j)] / d, 1);
        volumes += v;
        sands += v;
    }
    // Also reached when no aggregate has a density, since both sums then stay 0; the check keeps
    // the division below defined.
    if (volumes == 0) {
        o.store.insert(QStringLiteral("SA1"), Value());
        o.values.insert(QStringLiteral("SA_ACT"), QString());
        o.notes << QStringLiteral("골재의 절대용적이 없어 S/A를 구하지 않습니다");
    } else {
        // S/A is a ratio of volumes, not masses: 280 of sand in 700 of aggregate gives 40.
        const double sa = round_half_away(sands / volumes * 100, 1);
        o.store.insert(QStringLiteral("SA1"), Value(sa));
        o.values.insert(QStringLiteral("SA_ACT"), num_plain(sa));
    }
    o.store.insert(QStringLiteral("WC2"), Value(spec->WC));
    o.store.insert(QStringLiteral("SA2"), Value(spec->SA));
    return o;
}

PeriodStats period_analysis(const QList<PeriodRow>& rows)
{
    PeriodStats p;
    p.count = int(rows.size());
    QString cw, strengths;
    double sum = 0;
    bool no_wc = false;
    for (const PeriodRow& row : rows) {
        sum += row.xave;
        // A batch without its W/C has no C/W: its cell stays blank and draws no point.
        if (row.wc1 == 0) {
            // The tab is still written, so the strengths in the second line stay under their own
            // batches.
            cw += u'\t';
            no_wc = true;
        } else {
            // W/C is a percentage, so its inverse is 100 / W/C: 50 gives 2.0.
            cw += u'\t' + num_to_text(100 / row.wc1, 5, 1);
        }
        strengths += u'\t' + num_to_text(row.xave, 5, 1);
    }
    p.chart = cw + QStringLiteral("\r\n") + strengths + QStringLiteral("\r\n");
    if (no_wc) p.notes << QStringLiteral("W/C가 0인 배치는 C/W를 그리지 않습니다");
    // This return and the ones below leave the figures not yet reached unset, each with a note on
    // why; the chart text is already filled.
    if (rows.isEmpty()) {
        p.notes << QStringLiteral("기간 안에 분석할 배치가 없습니다");
        return p;
    }
    const double avr = sum / double(rows.size());
    double ss = 0;
    for (const PeriodRow& row : rows) ss += (row.xave - avr) * (row.xave - avr);
    p.avr = avr;
    // Divides by the number of batches, not by one less, so a single batch gives a deviation of 0
    // and no division by 0.
    p.st_dev = std::sqrt(ss / double(rows.size()));
    if (avr == 0) {
        p.notes << QStringLiteral("평균 강도가 0이어서 변동계수와 할증계수를 구하지 않습니다");
        return p;
    }
    const double v = *p.st_dev / avr * 100;
    p.cv = v;
    // With v at 10 %, d1 is 0.7 and d2 is 0.8268, so the factors are 0.85 / 0.7 = 1.214 and 1 /
    // 0.8268 = 1.209, and hal1 becomes 1.214.
    const double d1 = 1 - 3 * v / 100, d2 = 1 - 1.732 * v / 100;
    // d1 reaches 0 at a v of about 33.3 % and d2 only at about 57.7 %. Beyond that the quotients
    // would be infinite or negative, so no factor is given.
    if (d1 <= 0 || d2 <= 0) {
        p.notes << QStringLiteral("변동계수가 너무 커서 할증계수를 구할 수 없습니다");
        return p;
    }
    const double hal1 = 0.85 / d1, hal2 = 1 / d2;
    p.hal2 = hal2;
    // hal1 reports the larger of the two factors, so it is never below hal2.
    p.hal1 = std::max(hal1, hal2);
    return p;
}

}  // namespace kv::fresh
