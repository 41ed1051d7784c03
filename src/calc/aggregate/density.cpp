/*
 * Calculates the densities and the absorption of up to two portions of aggregate, by basket
 * weighing or by the other method of DensityMethod, and judges them. A temperature gives the water
 * density through a table of whole degrees, portion turns the masses and that density into
 * results, and density formats, stores and compares them by the rows of kQuantities.
 * density_backfill goes the other way and reads WMIL from the record, so what density stores has
 * to be in the record before it is called.
 */
#include "calc/aggregate/physical_common.h"
#include "calc/common/verdict.h"

namespace kv::aggregate {

using namespace detail;

// The constants give kg/m³; the result is in g/cm³, 0.9982 at 20 °C.
double water_density_formula(double t)
{
    // Tanaka, Girard, Davis, Peuto and Bignell (2001), air-free water at 101.325 kPa.
    const double a1 = -3.983035, a2 = 301.797, a3 = 522528.9, a4 = 69.34881, a5 = 999.974950;
    const double rho = a5 * (1 - (t + a1) * (t + a1) * (t + a2) / (a3 * (t + a4)));
    return rnd(rho / 1000, 4);
}

// The row for 31 is only the upper end of the last step, so the table serves 4 up to but not
// including 31.
WaterTable water_table_rows()
{
    WaterTable rows;
    for (int t = 4; t <= 31; ++t) rows.append({double(t), water_density_formula(t)});
    return rows;
}

// Takes the row at or below t without interpolating: 20.7 gets the value for 20. Rows have to be
// in rising order, and a t below the first or from the last row on gives none.
std::optional<double> water_density(const WaterTable& rows, double t)
{
    for (qsizetype i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].ondo <= t && t < rows[i + 1].ondo) return rows[i].unit_wt;
    return std::nullopt;
}

namespace {

// present means some mass was entered, even when no result could be formed; density uses it to
// choose its notes.
struct Portion {
    bool present = false;
    Opt ssd, dry, apparent, absorption;
};

// The same fields hold different masses in the two methods. Basket: GCSW 2000, GSWT 1980 and DSWT
// - CWT = 1250 with water at 0.9982 give 2000 / 750 × 0.9982 = 2.66 for ssd and 20 / 1980 = 1.01 %
// absorption. Otherwise DSWT takes the role of the surface-dry mass: 500 / (500 + 670 - 980) ×
// 0.9982 = 2.63.
Portion portion(const Record& r, int k, double w, DensityMethod m)
{
    const QString n = QString::number(k);
    Portion p;
    Opt ssd, dry, app;
    if (m == DensityMethod::Basket) {
        const double b = rd(r, "GCSW" + n), a = rd(r, "GSWT" + n);
        const double c = rd(r, "DSWT" + n) - rd(r, "CWT" + n);
        p.present = b != 0 || a != 0 || rd(r, "DSWT" + n) != 0 || rd(r, "CWT" + n) != 0;
        if (b != 0) {
            if (auto q = quotient(b, b - c)) ssd = *q * w;
            if (a != 0) {
                if (auto q = quotient(a, b - c)) dry = *q * w;
                if (auto q = quotient(a, a - c)) app = *q * w;
                p.absorption = rnd((b - a) / a * 100, 2);
            }
        }
    } else {
        const double a = rd(r, "GSWT" + n), s = rd(r, "DSWT" + n);
        const double b = rd(r, "GCSW" + n), c = rd(r, "CWT" + n);
        p.present = a != 0 || s != 0 || b != 0 || c != 0;
        if (b != 0 && s != 0) {
            if (auto q = quotient(s, s + b - c)) ssd = *q * w;
            if (a != 0) {
                if (auto q = quotient(a, s + b - c)) dry = *q * w;
                if (auto q = quotient(a, a + b - c)) app = *q * w;
            }
        }
        if (a != 0 && s != 0) p.absorption = rnd((s - a) / a * 100, 2);
    }
    // Only the densities need the water, so absorption is kept when w is 0.
    if (w > 0) {
        if (ssd) p.ssd = rnd(*ssd, 2);
        if (dry) p.dry = rnd(*dry, 2);
        if (app) p.apparent = rnd(*app, 2);
    }
    return p;
}

// One row per result: which Portion member to read, where its texts and stored values go and,
// through the density flag, which limits apply.
struct Quantity {
    const char* name;
    Opt Portion::*member;
    const char* v1;
    const char* v2;
    const char* diff;
    const char* mean;
    const char* verdict;
    const char* store1;
    const char* store2;
    bool density;
};

const Quantity kQuantities[] = {
    {"표건밀도", &Portion::ssd, "G11", "G22", "G51", "P1", "PAN11", "BIJUNG1", "BIJUNG2", true},
    {"절건밀도", &Portion::dry, "G1", "G2", "G5", "P2", "PAN", "BIJUNG11", "BIJUNG12", true},
    {"겉보기밀도", &Portion::apparent, "G31", "G32", "G61", "P3", "PAN2", "BIJUNG21", "BIJUNG22", true},
    {"흡수율", &Portion::absorption, "G3", "G4", "G6", "P4", "PAN1", "HUBSU1", "HUBSU2", false},
};

}  // namespace

Outcome density(const Record& r, const WaterTable& rows, DensityMethod m)
{
    Outcome o;
    double w[3] = {0, 0, 0};
    for (int k = 1; k <= 2; ++k) {
        const QString n = QString::number(k);
        double t = rd(r, "WON" + n);
        // Basket replaces a temperature outside 4 to 30; the other method replaces only 0, so one
        // outside the table keeps the WMIL found in the record.
        const bool replace = m == DensityMethod::Basket ? (t < 4 || t > 30) : t == 0;
        if (replace) {
            t = 20;
            o.store.insert("WON" + n, t);
        }
        w[k] = rd(r, "WMIL" + n);
        if (auto d = water_density(rows, t)) {
            w[k] = *d;
            o.store.insert("WMIL" + n, *d);
        }
    }
    const Portion p[3] = {{}, portion(r, 1, w[1], m), portion(r, 2, w[2], m)};
    if (!p[1].present) o.notes << QStringLiteral("측정치1의 질량이 없어 계산하지 않았습니다.");
    for (int k = 1; k <= 2; ++k)
        if (p[k].present && w[k] <= 0)
            o.notes << QStringLiteral("측정치%1: 물의 밀도가 없어 밀도를 계산하지 않았습니다.").arg(k);

    const binder::Words words = binder::good_words();
    const double gibiju = rd(r, "GIBIJU"), hubiju = rd(r, "HUBIJU");
    const double gihub = rd(r, "GIHUB"), huhub = rd(r, "HUHUB");
    for (const Quantity& q : kQuantities) {
        const QString name = QString::fromUtf8(q.name);
        const Opt a = p[1].*q.member, b = p[2].*q.member;
        for (int k = 1; k <= 2; ++k)
            if (p[k].present && !(p[k].*q.member) && w[k] > 0)
                o.notes << QStringLiteral(
                               "측정치%1 %2: 읽음값이 없거나 나누는 값이 0이라 계산하지 않았습니다.")
                               .arg(k)
                               .arg(name);
        o.store.insert(q.store1, stored(a));
        o.store.insert(q.store2, stored(b));
        o.values.insert(q.v1, text(a, 5, 2));
        o.values.insert(q.v2, text(b, 5, 2));
        const Opt diff = difference(a, b, 2);
        o.values.insert(q.diff, text(diff, 5, 2));
        const Opt avg = mean(a, b);
        o.values.insert(q.mean, text(avg, 4, 2));

        // Each portion against the limit, and the spread of two portions against its tolerance.
        const double limit = q.density ? gibiju : gihub;
        const double tolerance = q.density ? hubiju : huhub;
        const VerdictRow row{q.store1, "", q.density ? Side::AtLeast : Side::AtMost, 2};
        const VerdictRow spread{q.diff, "", Side::AtMost, 2};
        QString verdict = words.blank;
        // Without a value for portion 1 the verdict stays blank, even when portion 2 has one.
        if (!a) {
        } else if (limit <= 0 || (diff && tolerance <= 0)) {
            o.notes << QStringLiteral("%1: 기준이 없어 판정하지 않았습니다.").arg(name);
        } else {
            bool ok = meets(row, *a, limit) && (!b || meets(row, *b, limit));
            if (diff) ok = ok && meets(spread, *diff, tolerance);
            verdict = ok ? words.pass : words.fail;
        }
        o.values.insert(q.verdict, verdict);
    }
    return o;
}

Record density_backfill(const Record& r, DensityMethod m, const QString& field, double typed)
{
    Record out;
    const QString f = field.toUpper();
    if (same(typed, rd(r, f), 2)) return out;  // left unchanged: the weighed masses stay
    const bool ssd = f.startsWith(QLatin1String("BIJUNG"));
    const QString n = f.right(1);
    const double w = rd(r, "WMIL" + n);
    if (ssd) {
        if (m == DensityMethod::Basket) {
            // DSWT = CWT + B (1 - w / s)
            out.insert("DSWT" + n,
                       typed == 0 ? 0.0 : rnd(rd(r, "CWT" + n) + rd(r, "GCSW" + n) * (1 - w / typed), 1));
        } else {
            // C = S + B - S w / d
            const double s = rd(r, "DSWT" + n);
            // Typing 2.63 with S 500, B 670 and w 0.9982 gives 1170 - 189.77 = 980.2.
            out.insert("CWT" + n, typed == 0 ? 0.0 : rnd(s + rd(r, "GCSW" + n) - s * w / typed, 1));
        }
    } else {
        // A = 100 B / (q + 100), B the SSD mass
        const double b = rd(r, (m == DensityMethod::Basket ? "GCSW" : "DSWT") + n);
        // A typed absorption of 1.01 on 2000 gives 200000 / 101.01 = 1980.0; -100 would make the
        // divisor 0.
        out.insert("GSWT" + n, typed + 100 == 0 ? 0.0 : rnd(100 * b / (typed + 100), 1));
    }
    return out;
}

}  // namespace kv::aggregate
