#include "calc/water/water.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv::water {

using binder::reading;

binder::Words water_words() { return binder::good_words(); }
binder::Words report_words()
{
    return {QStringLiteral("적      합"), QStringLiteral("부  적  합"), QString(6, u' ')};
}

namespace {

QDate date_of(const Record& r, const QString& field)
{
    const Value v = r.value(field);
    return v.is_null() ? QDate() : v.to_date();
}

void put_date(Outcome& o, const QString& prefix, QDate d)
{
    const QStringList t = binder::date_texts(d);
    for (int j = 0; j < 3; ++j) o.values.insert(prefix + QString::number(j + 1), t[j]);
}

QString fixed(std::optional<double> v, int width, int decimals)
{
    return v ? num_to_text(*v, width, decimals) : QString();
}

bool is_marker(double v, double marker) { return std::abs(v - marker) < 1e-9; }

}  // namespace

// --- SUTEST ---

Outcome mixing_water(const Record& r)
{
    Outcome o;
    auto f = [&](const char* name) { return reading(r, QString::fromLatin1(name)); };
    auto m = [&](const char* name) { return binder::made(r, QString::fromLatin1(name)).has_value(); };
    // A comparison needs both of its readings; without them it has no figure and no verdict.
    std::optional<double> p1, p2, p3, p4;
    if (m("A") && m("B")) p1 = round_half_away((f("B") - f("A")) * 5, 3);
    if (m("C") && m("D")) p2 = round_half_away((f("D") - f("C")) * 10, 3);
    if (m("E") && m("F")) p3 = std::abs(f("E") - f("F"));
    if (m("G") && m("H")) p4 = std::abs(f("G") - f("H"));
    // Every specimen counts, one left at 0 as 0: the report's own rule for its means; an age
    // without any specimen has no mean.
    auto mean3 = [&](const char* a, const char* b, const char* c) -> std::optional<double> {
        if (!m(a) && !m(b) && !m(c)) return std::nullopt;
        return (f(a) + f(b) + f(c)) / 3;
    };
    const auto gi7 = mean3("I", "I1", "I2"), si7 = mean3("J", "J1", "J2");
    const auto gi28 = mean3("K", "K1", "K2"), si28 = mean3("L", "L1", "L2");
    auto ratio = [&](std::optional<double> test, std::optional<double> ref,
                     const char* age) -> std::optional<double> {
        if (!ref) {
            if (test)
                o.notes << QStringLiteral("%1일 압축강도비: 기준수의 강도가 없어 구할 수 없습니다.").arg(age);
            return std::nullopt;
        }
        if (!test) return std::nullopt;
        return round_half_away(*test / *ref * 100, 2);
    };
    const std::optional<double> p5 = ratio(si7, gi7, "7"), p6 = ratio(si28, gi28, "28");
    std::optional<double> p7;
    if (f("SL") != 0)
        p7 = round_half_away(f("SL1") / f("SL") * 100 - 0.2, 2);
    else if (f("SL1") != 0)
        o.notes << QStringLiteral("슬러지수의 농도: 슬러지수의 질량이 없어 구할 수 없습니다.");

    // Every one of the six comparisons is asked for: a report missing one fails, as a ratio
    // whose reference strengths are 0 does; a report without a single reading has no verdict.
    const QList<ItemVerdict> items = {
        {judge({"P1", {}, Side::AtMost, 3}, p1, 2)},   {judge({"P2", {}, Side::AtMost, 3}, p2, 1)},
        {judge({"P3", {}, Side::AtMost}, p3, 30)},     {judge({"P4", {}, Side::AtMost}, p4, 60)},
        {judge({"P5", {}, Side::AtLeast, 2}, p5, 90)}, {judge({"P6", {}, Side::Within, 2}, p6, 90, 150)},
    };
    QList<ItemVerdict> all = items;
    // Readings that formed no comparison yet still make the report one that was begun.
    for (const char* name : {"A",  "B", "C",  "D",  "E", "F",  "G",  "H", "I",  "I1",
                             "I2", "J", "J1", "J2", "K", "K1", "K2", "L", "L1", "L2"})
        if (m(name)) all << ItemVerdict{Judged::NoReference, false};
    const auto mean_text = [](std::optional<double> v) { return fixed(v, 6, 2); };
    o.values = {{"P1", fixed(p1, 6, 3)},    {"P2", fixed(p2, 6, 3)},
                {"P3", fixed(p3, 3, 0)},    {"P4", fixed(p4, 3, 0)},
                {"P5", fixed(p5, 6, 2)},    {"P6", fixed(p6, 6, 2)},
                {"P7", fixed(p7, 5, 3)},    {"GI_7", mean_text(gi7)},
                {"SI_7", mean_text(si7)},   {"GI_28", mean_text(gi28)},
                {"SI_28", mean_text(si28)}, {"T", binder::word(overall(all), report_words())}};
    put_date(o, QStringLiteral("CAL"), date_of(r, QStringLiteral("TDATE")));
    put_date(o, QStringLiteral("CBL"), date_of(r, QStringLiteral("CDATE")));
    return o;
}

// --- UWAT ---

Outcome water_acceptance(const Record& r)
{
    Outcome o;
    const binder::Words w = water_words();
    auto f = [&](const char* name) { return reading(r, QString::fromLatin1(name)); };
    QList<ItemVerdict> items, unused;
    // A report that holds readings the items could not use yet is still one that was begun.
    auto begun = [&](double v) {
        if (v != 0) unused << ItemVerdict{Judged::NoReference, false};
    };

    // Setting times: the difference in whole minutes, judged as shown. A time of 0 is one not
    // measured; without both times there is no difference and no verdict.
    auto setting = [&](const char* distilled, const char* used, double limit, const char* what) {
        const double a = f(distilled), b = f(used);
        if (a == 0 || b == 0) {
            if (a != 0 || b != 0)
                o.notes << QStringLiteral("%1: 증류수와 사용수의 시간이 모두 있어야 판정합니다.").arg(what);
            items << ItemVerdict{};
            begun(a + b);
            return QString();
        }
        const QString g = num_to_text(round_half_away(std::abs(b - a), 0), 4, 0);
        items << ItemVerdict{meets({"G", {}, Side::AtMost}, text_value(g), limit) ? Judged::Pass
                                                                                  : Judged::Fail};
        return g;
    };
    o.values.insert("G1", setting("C1", "C2", 30, "초결"));
    o.values.insert("G2", setting("C3", "C4", 60, "종결"));

    // Strength ratios: empty, and not judged, without both strengths.
    auto strength = [&](const char* distilled, const char* used) {
        const double a = f(distilled), b = f(used);
        if (a == 0 || b == 0) {
            items << ItemVerdict{};
            begun(a + b);
            return QString();
        }
        const QString g = num_to_text(round_half_away(b / a * 100, 1), 5, 1);
        items << ItemVerdict{meets({"G", {}, Side::AtLeast, 1}, text_value(g), 90) ? Judged::Pass
                                                                                   : Judged::Fail};
        return g;
    };
    o.values.insert("G3", strength("K1", "K2"));
    o.values.insert("G4", strength("K3", "K4"));

    // Typed results, where 0 is a real result: one never typed has no verdict and keeps the
    // report from passing; the marker value of an item not tested leaves it out.
    auto typed = [&](const char* field, double limit, double marker) {
        const std::optional<double> v = binder::typed(r, QString::fromLatin1(field));
        if (v && is_marker(*v, marker))
            items << ItemVerdict{Judged::NoReading, false};
        else
            items << ItemVerdict{judge({field, {}, Side::AtMost}, v, limit)};
    };
    typed("PI", 2, kNotTestedSolids);
    typed("CL", 150, kNotTestedChloride);
    typed("YO", 1, kNotTestedResidue);

    for (int i = 0; i < 7; ++i)
        o.values.insert(QStringLiteral("P%1").arg(i + 1), binder::word(items[i].state, w));
    o.values.insert("JP", binder::word(overall(items + unused), w));
    put_date(o, QStringLiteral("CAL"), date_of(r, QStringLiteral("TDATE")));
    return o;
}

// --- WPT ---

double cube_strength(double load_n) { return round_half_away(load_n / 2500, 2); }

Outcome ground_water_strength(const Record& r)
{
    Outcome o;
    struct Group {
        const char *load, *strength, *mean_load, *mean_strength, *label, *what;
        int first;
    };
    const Group groups[] = {{"H", "K", "H7", "AVE1", "지하수강도7", "지하수 7일", 1},
                            {"H", "K", "H8", "AVE2", "지하수강도28", "지하수 28일", 4},
                            {"HA", "KA", "HA7", "AVE3", "증류수강도7", "증류수 7일", 1},
                            {"HA", "KA", "HA8", "AVE4", "증류수강도28", "증류수 28일", 4}};
    bool any_load = false;
    for (const Group& g : groups)
        for (int i = 0; i < 3; ++i)
            any_load = any_load || reading(r, QString::fromLatin1(g.load) + QString::number(g.first + i)) > 0;
    for (const Group& g : groups) {
        QList<double> loads, strengths;
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(g.first + i);
            const double load = reading(r, QString::fromLatin1(g.load) + n);
            const double k = cube_strength(load);
            // A cube not tested has no strength: stored empty and printed blank.
            o.store.insert(QString::fromLatin1(g.strength) + n, load > 0 ? Value(k) : Value());
            o.values.insert(QString::fromUtf8(g.label) + QString::number(i + 1),
                            load > 0 ? num_to_text(k, 4, 1) : QString());
            if (load > 0) {
                loads << load;
                strengths << k;
            }
        }
        // Means over the cubes tested; none tested, no mean.
        if (loads.isEmpty()) {
            o.values.insert(QString::fromLatin1(g.mean_load), QString());
            o.values.insert(QString::fromLatin1(g.mean_strength), QString());
            if (any_load)
                o.notes << QStringLiteral("%1: 시험한 공시체가 없어 평균이 없습니다.")
                               .arg(QString::fromUtf8(g.what));
            continue;
        }
        double ls = 0, ks = 0;
        for (double x : loads) ls += x;
        for (double x : strengths) ks += x;
        o.values.insert(QString::fromLatin1(g.mean_load), num_to_text(ls / loads.size(), 8, 0));
        o.values.insert(QString::fromLatin1(g.mean_strength), num_to_text(ks / strengths.size(), 6, 2));
    }
    // The cubes are made on the date the screen's making-date box writes.
    const QDate made = date_of(r, QStringLiteral("TDATE"));
    put_date(o, QStringLiteral("CAL"), made);
    put_date(o, QStringLiteral("CBL"), made.isValid() ? made.addDays(7) : QDate());
    put_date(o, QStringLiteral("CCL"), made.isValid() ? made.addDays(28) : QDate());
    return o;
}

// --- SUSU ---

std::optional<double> sludge_concentration(double sludge_mass, double dry_mass)
{
    if (sludge_mass == 0) return std::nullopt;
    return round_half_away(dry_mass / sludge_mass * 100 - 0.2, 2);
}

Outcome recovered_water(const Record& r)
{
    Outcome o;
    struct Sample {
        const char *mass, *dry, *cement, *store, *sam, *go, *label, *ratio_label;
        int no;
    };
    const Sample samples[] = {{"SL1", "SL2", "CEM1", "SL3", "SAM1", "GO1", "농도", "고형", 1},
                              {"SSL1", "SSL2", "CEM2", "SSL3", "SAM2", "GO2", "농도1", "고형1", 2},
                              {"SL11", "SL22", "CEM11", "SL33", "SAM11", "GO11", "농도2", "고형2", 3},
                              {"SSL11", "SSL22", "CEM22", "SSL33", "SAM22", "GO22", "농도3", "고형3", 4}};
    std::optional<double> conc[4];
    QString ratio[4];
    for (int i = 0; i < 4; ++i) {
        const Sample& s = samples[i];
        const double mass = reading(r, s.mass), dry = reading(r, s.dry), cement = reading(r, s.cement);
        conc[i] = sludge_concentration(mass, dry);
        if (!conc[i] && (dry != 0 || cement != 0))
            o.notes << QStringLiteral("시료 %1: 슬러지수의 질량이 없어 농도를 구할 수 없습니다.").arg(s.no);
        if (conc[i] && cement != 0)
            ratio[i] = num_to_text(*conc[i] / cement * 100, 4, 2);
        else if (conc[i])
            o.notes << QStringLiteral("시료 %1: 단위시멘트량이 없어 고형분율을 구할 수 없습니다.").arg(s.no);
        o.store.insert(s.store, conc[i] ? Value(*conc[i]) : Value());
        o.values.insert(s.sam, fixed(conc[i], 6, 2));
        o.values.insert(s.label, fixed(conc[i], 6, 2));
        o.values.insert(s.go, ratio[i]);
        o.values.insert(s.ratio_label, ratio[i]);
    }
    // Pair means over the samples measured: one alone is its own mean, none has none. The
    // solids ratios are averaged as they are shown.
    auto pair_mean = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
        if (a && b) return (*a + *b) / 2;
        return a ? a : b;
    };
    auto ratio_mean = [](const QString& a, const QString& b) {
        if (a.isEmpty()) return b;
        if (b.isEmpty()) return a;
        return num_to_text((text_value(a) + text_value(b)) / 2, 4, 2);
    };
    o.values.insert("PY", fixed(pair_mean(conc[0], conc[1]), 6, 2));
    o.values.insert("PY1", fixed(pair_mean(conc[2], conc[3]), 6, 2));
    o.values.insert("GOP", ratio_mean(ratio[0], ratio[1]));
    o.values.insert("GOP1", ratio_mean(ratio[2], ratio[3]));
    put_date(o, QStringLiteral("CAL"), date_of(r, QStringLiteral("TDATE")));
    return o;
}

}  // namespace kv::water
