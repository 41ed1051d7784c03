/*
 * Works out the bed volume of up to two determinations, checks how far they differ, and computes
 * the specific surface of the test sample against a standard sample. The two calculations share
 * only the record and the outcome, so either can come out empty while the other is filled. The
 * helpers return an empty optional where a divisor is zero or a root impossible, and fineness
 * turns that into empty texts and, where something was entered, a note.
 */
#include <cmath>

#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

std::optional<double> bed_volume(double wa, double wb, double d)
{
    if (d == 0) return std::nullopt;
    return round_half_away((wa - wb) / d, 4);
}

std::optional<double> specific_surface(double ss, double rho_s, double es, double ts, double rho, double e,
                                       double t, double b)
{
    // The square roots below would give NaN for a negative argument, so such input yields no
    // result.
    if (e < 0 || es < 0 || t < 0 || ts < 0) return std::nullopt;
    // Each root is rounded before it enters the quotient, which affects the last digit of the
    // result: e = 0.5 gives 0.35355, used as 0.354.
    const double root_e = round_half_away(std::sqrt(e * e * e), 3);
    const double root_es = round_half_away(std::sqrt(es * es * es), 3);
    const double root_t = round_half_away(std::sqrt(t), 2);
    const double root_ts = round_half_away(std::sqrt(ts), 2);
    const double below = rho * (b - e) * root_es * root_ts;
    // The divisor is zero when rho is 0, when e equals b, or when a root of the standard sample is
    // 0 after rounding.
    if (below == 0) return std::nullopt;
    return round_half_away(ss * rho_s * (b - es) * root_e * root_t / below, 1);
}

Outcome fineness(const Record& r)
{
    Outcome o;
    const Words w = cement_words();
    auto f = [&r](const char* name) { return reading(r, QString::fromLatin1(name)); };
    const double wa1 = f("SU1") - f("CELL1"), wa2 = f("SU2") - f("CELL2");
    const double wb1 = f("SCIME1") - f("CIME1"), wb2 = f("SCIME2") - f("CIME2");
    o.store.insert(QStringLiteral("WEI1"), wa1);
    o.store.insert(QStringLiteral("WEI2"), wa2);
    o.store.insert(QStringLiteral("WEI3"), wb1);
    o.store.insert(QStringLiteral("WEI4"), wb2);

    // A determination was made when any of its four masses was weighed.
    const bool made1 = f("SU1") || f("CELL1") || f("SCIME1") || f("CIME1");
    const bool made2 = f("SU2") || f("CELL2") || f("SCIME2") || f("CIME2");
    const double d = f("S_MIL1");
    std::optional<double> v1, v2;
    if ((made1 || made2) && d == 0) {
        o.notes << QStringLiteral("수은밀도(D)가 0이어서 베드부피를 계산할 수 없습니다");
    } else {
        if (made1) v1 = bed_volume(wa1, wb1, d);
        if (made2) v2 = bed_volume(wa2, wb2, d);
    }
    auto vol = [](const std::optional<double>& v) { return v ? num_to_text(*v, 8, 4) : QString(); };
    o.values.insert(QStringLiteral("c_vol1"), vol(v1));
    o.values.insert(QStringLiteral("c_vol2"), vol(v2));
    if (v1 && v2) {
        const double diff = round_half_away(std::fabs(*v1 - *v2), 4);
        o.values.insert(QStringLiteral("ocha"), num_to_text(diff, 8, 4));
        // The difference is already rounded to four decimals, so 0.0050 passes and 0.0051 fails.
        o.values.insert(QStringLiteral("pan"), diff > 0.005 ? w.fail : w.pass);
        o.values.insert(QStringLiteral("pyun"), num_to_text(round_half_away((*v1 + *v2) / 2, 4), 8, 4));
    } else {
        o.values.insert(QStringLiteral("ocha"), QString());
        o.values.insert(QStringLiteral("pan"), w.blank);
        // With a single determination its volume stands in for the mean; with neither, the mean is
        // empty and no note is added.
        const std::optional<double> one = v1 ? v1 : v2;
        o.values.insert(QStringLiteral("pyun"), vol(one));
        if (one) o.notes << QStringLiteral("측정이 한 번뿐이어서 오차를 판정할 수 없습니다");
    }

    // The four values of the standard sample come first, then those of the test sample. All are
    // doubles, so a swapped pair would compile and give a wrong surface.
    const std::optional<double> s = specific_surface(f("PPYO"), f("PMIL"), f("PGIGON"), f("PNAK"), f("SMIL"),
                                                     f("SGIGON"), f("SNAK"), f("GESU"));
    if (s) {
        o.store.insert(QStringLiteral("SPYO"), *s);
        o.values.insert(QStringLiteral("sspyo"), num_to_text(*s, 8, 1));
    } else {
        o.store.insert(QStringLiteral("SPYO"), Value());
        o.values.insert(QStringLiteral("sspyo"), QString());
        // An untouched form stays silent; the note appears only once one of these three readings
        // is there.
        if (f("PPYO") || f("SNAK") || f("SMIL"))
            o.notes << QStringLiteral(
                "시험시료의 밀도, 계수-기공률 또는 표준시료의 값이 없어 비표면적을 계산할 수 없습니다");
    }
    return o;
}

}  // namespace kv::binder
