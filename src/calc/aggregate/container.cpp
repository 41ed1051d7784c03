#include "calc/aggregate/physical_common.h"
#include "calc/common/verdict.h"

namespace kv::aggregate {

using namespace detail;

Outcome surface_water(const Record& r)
{
    Outcome o;
    const double ssd = rd(r, "GSWT1"), dried = rd(r, "GCSW1");
    const double taken = rd(r, "GSWT2"), dried2 = rd(r, "GCSW2");
    Opt absorption, moisture, surface;
    if (auto q = quotient(ssd - dried, dried))
        absorption = rnd(*q * 100, 2);
    else
        o.notes << QStringLiteral("흡수율: 건조 후의 시료 질량이 없어 계산하지 않았습니다.");
    if (auto q = quotient(taken - dried2, dried2))
        moisture = rnd(*q * 100, 1);
    else
        o.notes << QStringLiteral("함수율: 건조 후의 시료 질량이 없어 계산하지 않았습니다.");
    if (absorption && moisture)
        if (auto q = quotient(*moisture - *absorption, 1 + *absorption / 100)) surface = rnd(*q, 1);
    o.values.insert("G1", absorption ? num_fixed(*absorption, 2) : QString());
    o.values.insert("G3", moisture ? num_fixed(*moisture, 1) : QString());
    // Four characters as a rule; a surface water that needs more keeps its decimal.
    o.values.insert("G4", surface ? num_fixed(*surface, 1).rightJustified(4) : QString(4, u' '));
    return o;
}

Record surface_water_backfill(const Record& r, const QString& box, double typed, double absorption)
{
    Record out;
    const Outcome now = surface_water(r);
    const QString b = box.toUpper();
    if (b == QLatin1String("G1")) {
        if (same(typed, text_value(now.values.value("G1")), 2)) return out;
        // An absorption of 0 means a dried mass equal to the surface-dry one, never 0.
        const double d = 1 + typed / 100;
        out.insert("GCSW1", d == 0 ? 0.0 : rd(r, "GSWT1") / d);
    } else if (b == QLatin1String("G4")) {
        if (same(typed, text_value(now.values.value("G4")), 1)) return out;
        const double m = typed * (1 + absorption / 100) + absorption;
        const double d = 1 + m / 100;
        out.insert("GCSW2", d == 0 ? 0.0 : rd(r, "GSWT2") / d);
    }
    return out;
}

namespace {

struct Names {
    const char* temperature;  // WAT_ON or W_ON
    const char* water;        // WUNIT
    const char* density;      // BIJU or AA2/BB2
};

struct Cell {
    Opt b, f, m;
};

// The container calibrated with water and filled: water mass, factor and unit mass of one
// portion; stores the temperature rule and the looked-up water unit mass.
Cell calibrate(const Record& r, const WaterTable& rows, int k, bool tested, const QString& temp_field,
               Outcome& o)
{
    const QString n = QString::number(k);
    Cell c;
    double t = rd(r, temp_field + n);
    // A temperature outside 4 to 30 °C is taken as 20 °C; one never typed on a portion not
    // tested stays empty (an empty document showed 20.0 from nothing).
    if (!tested && t == 0) return c;
    if (t < 4 || t > 30) {
        t = 20;
        o.store.insert(temp_field + n, t);
    }
    if (!tested) return c;
    double w = rd(r, "WUNIT" + n);
    if (auto d = water_density(rows, t)) w = *d;
    o.store.insert("WUNIT" + n, w);
    if (r.contains("WMIL" + n)) o.store.insert("WMIL" + n, w);
    c.b = rd(r, "CWWT" + n) - rd(r, "CWT" + n);
    if (*c.b != 0 && w > 0) {
        c.f = rnd(w / *c.b, 4);
        c.m = rnd((rd(r, "GCSW" + n) - rd(r, "CWT" + n)) * *c.f, 3);
    } else {
        o.notes << QStringLiteral(
                       "%1회: 물의 질량 또는 물의 단위용적질량이 없어 용기의 계수를 계산하지 않았습니다.")
                       .arg(k);
    }
    return c;
}

QString mean_text(const Opt& a, const Opt& b, int w, int d) { return text(mean(a, b), w, d); }
// A reading of a tested portion; none for a portion not tested or a reading never made.
Opt field_of(const Record& r, const QString& name, bool tested)
{
    if (!tested) return std::nullopt;
    return binder::made(r, name);
}

// Whether portion `n` of a container test holds any of its readings.
bool portion_read(const Record& r, const QString& n, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        if (rd(r, QString::fromLatin1(f) + n) != 0) return true;
    return false;
}

struct Shape {
    Cell c[3];
    Opt ms[3], v[3], e[3];
    bool tested[3] = {false, true, false};
};

// Unit mass and solid volume over one or two portions; `ssd_density` says whether BIJU is
// the SSD density (solid volume corrected by the absorption) or the oven-dry one.
Shape shape(const Record& r, const WaterTable& rows, bool ssd_density, Outcome& o)
{
    Shape s;
    s.tested[1] = portion_read(r, QStringLiteral("1"), {"CWWT", "CWT", "GCSW"});
    s.tested[2] = rd(r, "CWWT2") != 0;
    for (int k = 1; k <= 2; ++k) {
        const QString n = QString::number(k);
        s.c[k] = calibrate(r, rows, k, s.tested[k], QStringLiteral("WAT_ON"), o);
        if (!s.c[k].m) continue;
        const double q = rd(r, "HUBSU" + n);
        s.ms[k] = rnd(*s.c[k].m * (1 + q / 100), 3);
        if (auto x = quotient(*s.c[k].m, rd(r, "BIJU" + n))) {
            s.v[k] = rnd(ssd_density ? *x * (100 + q) : *x * 100, 1);
            s.e[k] = rnd(100 - *s.v[k], 1);
        } else {
            o.notes << QStringLiteral("%1회: 골재의 밀도가 없어 실적율을 계산하지 않았습니다.").arg(k);
        }
    }
    o.values.insert("JJONG", r.value("AGG").to_text().contains(u'잔') ? "1" : "0");
    const char* g[][2] = {{"G1", "G2"}, {"F1", "F2"}, {"G3", "G4"},
                          {"G5", "G6"}, {"G7", "G8"}, {"G9", "G10"}};
    for (int k = 1; k <= 2; ++k) {
        o.values.insert(g[0][k - 1], text(s.c[k].b, 6, 3));
        o.values.insert(g[1][k - 1], text(s.c[k].f, 8, 4));
        o.values.insert(g[2][k - 1], text(s.c[k].m, 6, 3));
        o.values.insert(g[3][k - 1], text(s.ms[k], 6, 3));
        o.values.insert(g[4][k - 1], text(s.v[k], 4, 1));
        o.values.insert(g[5][k - 1], text(s.e[k], 4, 1));
    }
    // Mean texts, one portion or two alike at the precision the results are held with.
    auto both = [&](const char* f) {
        return std::pair<Opt, Opt>{field_of(r, QString::fromLatin1(f) + u'1', true),
                                   field_of(r, QString::fromLatin1(f) + u'2', s.tested[2])};
    };
    const auto put = [&](const char* name, std::pair<Opt, Opt> v, int w, int d) {
        o.values.insert(name, mean_text(v.first, v.second, w, d));
    };
    put("P1", both("CWWT"), 6, 3);
    put("P2", both("CWT"), 6, 3);
    put("P3", {s.c[1].b, s.c[2].b}, 6, 3);
    // The temperatures as they are stored, a replaced one at its 20 °C; one never typed has
    // no mean.
    auto temperature = [&](int k) -> Opt {
        const QString t = QStringLiteral("WAT_ON") + QString::number(k);
        if (!o.store.contains(t)) return field_of(r, t, k == 1 || s.tested[2]);
        const Value v = o.store.value(t);
        return v.is_null() ? Opt() : Opt(v.to_number());
    };
    put("P4", {temperature(1), temperature(2)}, 4, 1);
    put("P5",
        {o.store.contains("WUNIT1") ? Opt(o.store.value("WUNIT1").to_number()) : Opt(),
         s.tested[2] ? Opt(o.store.value("WUNIT2").to_number()) : Opt()},
        7, 5);
    put("P6", {s.c[1].f, s.c[2].f}, 8, 4);
    put("P7", both("GCSW"), 6, 2);
    put("P8", {s.c[1].m, s.c[2].m}, 6, 3);
    put("P9", both("HUBSU"), 4, 2);
    put("P10", {s.ms[1], s.ms[2]}, 6, 3);
    put("P11", both("BIJU"), 4, 2);
    put("P12",
        {o.store.contains("WUNIT1") ? Opt(o.store.value("WUNIT1").to_number()) : Opt(),
         s.tested[2] ? Opt(o.store.value("WUNIT2").to_number()) : Opt()},
        5, 1);
    put("P13", {s.v[1], s.v[2]}, 4, 1);
    put("P14", {s.e[1], s.e[2]}, 4, 1);
    return s;
}

// The verdict on a mean at the decimals its text shows.
QString judge(Opt value, Opt limit, int decimals, const QString& what, Outcome& o)
{
    const binder::Words words = binder::good_words();
    if (!value) return words.blank;
    if (!limit) {
        o.notes << QStringLiteral("%1: 기준이 없어 판정하지 않았습니다.").arg(what);
        return words.blank;
    }
    return meets(VerdictRow{"", "", Side::AtLeast, decimals}, *value, *limit) ? words.pass : words.fail;
}

}  // namespace

Outcome unit_mass(const Record& r, const WaterTable& rows)
{
    Outcome o;
    const Shape s = shape(r, rows, true, o);
    o.store.insert("GUNIT1", stored(s.ms[1]));
    o.store.insert("GUNIT2", stored(s.ms[2]));
    o.values.insert("PAN",
                    judge(mean(s.ms[1], s.ms[2]), limit_of(r, "GIBIJU"), 3, "표건상태 단위용적질량", o));
    o.values.insert("PAN1", judge(mean(s.v[1], s.v[2]), limit_of(r, "GIHUB"), 1, "실적율", o));
    return o;
}

Record unit_mass_backfill(const Record& r, const WaterTable& rows, const QString& field, double typed)
{
    Record out;
    const QString f = field.toUpper();
    const QString n = f.right(1);
    if (n == QLatin1String("2") && rd(r, "CWWT2") == 0) return out;
    if (same(typed, rd(r, f), 3)) return out;
    double w = rd(r, "WUNIT" + n);
    if (auto d = water_density(rows, rd(r, "WAT_ON" + n))) w = *d;
    const double b = rd(r, "CWWT" + n) - rd(r, "CWT" + n);
    const double factor = b == 0 ? 0 : rnd(w / b, 4);
    const double d = 1 + rd(r, "HUBSU" + n) / 100;
    out.insert("GCSW" + n, factor == 0 || d == 0 ? 0.0 : typed / d / factor + rd(r, "CWT" + n));
    return out;
}

Outcome shape_solid_volume(const Record& r, const WaterTable& rows)
{
    Outcome o;
    const Shape s = shape(r, rows, false, o);
    o.store.insert("IPAN1", stored(s.v[1]));
    o.store.insert("IPAN2", stored(s.v[2]));
    o.store.insert("IP", rd(r, "GIHUB"));
    o.values.insert("PAN1", judge(mean(s.v[1], s.v[2]), limit_of(r, "GIHUB"), 1, "입형판정 실적율", o));
    return o;
}

Outcome crushed_sand_shape(const Record& r, const WaterTable& rows)
{
    Outcome o;
    const bool one = portion_read(r, QStringLiteral("1"), {"CWWT", "CWT", "GCSW"}) || rd(r, "AA2") != 0;
    const bool two = rd(r, "CWWT2") != 0;
    Cell c[3];
    Opt v[3];
    const char* density[3] = {"", "AA2", "BB2"};
    for (int k = 1; k <= 2; ++k) {
        c[k] = calibrate(r, rows, k, k == 1 ? one : two, QStringLiteral("W_ON"), o);
        if (!c[k].m) continue;
        if (auto q = quotient(*c[k].m, rd(r, density[k])))
            v[k] = *q * 100;
        else
            o.notes << QStringLiteral("%1회: 절대건조 밀도가 없어 실적율을 계산하지 않았습니다.").arg(k);
    }
    for (int k = 1; k <= 2; ++k) {
        const QString n = QString::number(k);
        o.values.insert("G" + n, text(c[k].b, 6, 3));
        o.values.insert("G" + QString::number(k + 2), text(c[k].f, 7, 4));
        o.values.insert("G" + QString::number(k + 4), text(c[k].m, 6, 3));
        o.values.insert("G" + QString::number(k + 6), text(v[k], 4, 1));
    }
    // A mean takes the second value when it is there: with one measurement (no second
    // container with water) every mean is the first's value, the temperature and the water
    // unit mass included.
    auto second = [&](double x) { return two && x != 0 ? Opt(x) : Opt(); };
    auto pair_of = [&](const char* f) {
        return std::pair<Opt, Opt>{binder::made(r, QString::fromLatin1(f) + u'1'),
                                   second(rd(r, QString::fromLatin1(f) + u'2'))};
    };
    auto put = [&](const char* name, std::pair<Opt, Opt> p, int w, int d) {
        o.values.insert(name, text(mean(p.first, p.second), w, d));
    };
    const auto water = [&](int k) {
        const QString f = "WUNIT" + QString::number(k);
        return o.store.contains(f) ? Opt(o.store.value(f).to_number()) : Opt();
    };
    put("p1", pair_of("CWWT"), 6, 3);
    put("p2", pair_of("CWT"), 6, 3);
    put("p3", {c[1].b, c[2].b}, 6, 3);
    put("p4",
        {one ? Opt(rd(r, "W_ON1") < 4 || rd(r, "W_ON1") > 30 ? 20.0 : rd(r, "W_ON1")) : Opt(),
         two ? Opt(o.store.contains("W_ON2") ? 20.0 : rd(r, "W_ON2")) : Opt()},
        4, 1);
    put("p5", {water(1), two ? water(2) : Opt()}, 7, 4);
    put("p6", {c[1].f, c[2].f}, 7, 4);
    put("p7", pair_of("GCSW"), 6, 3);
    put("p8", {c[1].m, c[2].m}, 6, 3);
    put("p9", {binder::made(r, "AA2"), second(rd(r, "BB2"))}, 4, 2);
    put("p10", {v[1], v[2]}, 4, 1);
    return o;
}

}  // namespace kv::aggregate
