/*
 * Judges certificate rows and evaluates mortar, cylinder and chloride measurements as separate
 * calculations without shared state. judge_certificate takes its required strength and slump from
 * the type text through from_type, then narrows one pass flag check by check. Missing data travels
 * as an empty optional or a 0 and is kept out of the strength and chloride means, and a verdict
 * text stays empty where there is nothing to judge.
 */
#include "calc/product/certificate.h"

#include <cmath>
#include <numbers>

#include "base/numtext.h"
#include "calc/common/verdict.h"
#include "calc/product/product.h"

namespace kv::product {

namespace {

// Means and limits are compared as the values they stand for: a mean of three specimens
// equal to its limit passes even where the binary sum lands a hair beside it.
constexpr int kCompared = 6;

bool at_least(double v, double limit) { return meets({{}, {}, Side::AtLeast, kCompared}, v, limit); }
bool at_most(double v, double limit) { return meets({{}, {}, Side::AtMost, kCompared}, v, limit); }
bool within(double v, double lo, double hi) { return meets({{}, {}, Side::Within, kCompared}, v, lo, hi); }

std::optional<double> leading_number(const QString& part)
{
    const QString t = part.trimmed();
    // A part that does not start like a number gives none, not 0, which is how judge_certificate
    // tells a missing strength from a real figure. The empty check must come first, as t[0] needs
    // a character.
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == u'.' || t[0] == u'-' || t[0] == u'+')) return std::nullopt;
    return text_value(t);
}

}  // namespace

TypeValues from_type(const QString& type, StrengthPart part)
{
    TypeValues v;
    v.AGG = type.left(2);
    const TypeText parts = split_type(type);
    // The StrengthPart choice matters only in the branch without a slump; where there is one, both
    // ways read the same strength.
    if (parts.has_slump) {
        v.GI_K = leading_number(parts.strength);
        v.GI_SL = leading_number(parts.slump);
    } else if (part == StrengthPart::AfterFirstHyphen && type.contains(u'-')) {
        v.GI_K = leading_number(parts.strength);
    }
    return v;
}

CertificateVerdict judge_certificate(const CertificateRow& r, StrengthPart part)
{
    CertificateVerdict out;
    out.type = from_type(r.TYPE, part);
    out.mean7 = mean_of_made(r.S7);
    out.mean28 = mean_of_made(r.S28);
    // The untested items are collected before the early returns, so a row without a verdict still
    // lists them.
    if (!r.SL) out.untested << QStringLiteral("슬럼프");
    if (!r.AIR) out.untested << QStringLiteral("공기량");
    if (!r.YUM) out.untested << QStringLiteral("염화물량");
    if (!out.mean7 && !out.mean28) out.untested << QStringLiteral("압축강도");
    if (!out.type.GI_K) {
        out.notes << QStringLiteral("규격에 강도가 없어 판정하지 않습니다.");
        return out;
    }
    if (!out.mean7 && !out.mean28) return out;
    const double k = *out.type.GI_K;
    // For a required 24 the 7-day mean must reach 16.8. It is consulted only without a 28-day
    // mean, so a weak 7-day result cannot fail a row that has 28-day specimens.
    bool pass = out.mean28 ? at_least(*out.mean28, k) : at_least(*out.mean7, 0.7 * k);
    // Air of 4.5 with a tolerance of 1.5 accepts 3.0 to 6.0. Only both fields at 0 switch the
    // check off; a standard with a tolerance of 0 accepts the standard alone.
    if (r.AIR && (r.GI_A != 0 || r.GI_A1 != 0))
        pass = pass && within(*r.AIR, r.GI_A - r.GI_A1, r.GI_A + r.GI_A1);
    if (r.SL && out.type.GI_SL)
        pass = pass && within(*r.SL, *out.type.GI_SL - r.GI_SL1, *out.type.GI_SL + r.GI_SL1);
    if (r.YUM && r.GI_Y != 0) pass = pass && at_most(*r.YUM, r.GI_Y);
    out.word = pass ? QStringLiteral("합격") : QStringLiteral("불합격");
    out.short_word = pass ? QStringLiteral("합격") : QStringLiteral("불합");
    return out;
}

QDate issue_date(QDate tdate, double s21, double s71)
{
    if (!tdate.isValid()) return tdate;
    // The 28-day reading is tested first, so it decides when both ages are present.
    if (s21 != 0) return tdate.addDays(28);
    if (s71 != 0) return tdate.addDays(7);
    return tdate;
}

MortarResult mortar_strengths(const std::array<double, 9>& loads)
{
    MortarResult m;
    for (int i = 0; i < 9; ++i) m.K[i] = loads[i] / kCubeFace;
    for (int age = 0; age < 3; ++age) {
        double sum = 0, load = 0;
        int n = 0;
        for (int j = age * 3; j < age * 3 + 3; ++j) {
            load += loads[j];
            if (loads[j] > 0) {
                sum += m.K[j];
                ++n;
            }
        }
        // The two means divide differently: loads of 100000, 110000 and 0 give a mean load of
        // 70000 over three, but a mean strength of (40 + 44) / 2 = 42 over the two loaded cubes.
        m.mean_load[age] = load / 3;
        m.mean[age] = n > 0 ? sum / n : 0;
    }
    return m;
}

CylinderResult cylinder_strengths(const std::array<double, 6>& loads, double diameter_cm,
                                  const std::array<double, 6>& air)
{
    CylinderResult c;
    // Mean loads and air need no diameter, so they are filled before the check below can return.
    for (int age = 0; age < 2; ++age) {
        const int j = age * 3;
        c.mean_load[age] = num_to_text((loads[j] + loads[j + 1] + loads[j + 2]) / 3, 7, 1);
        c.mean_air[age] = num_to_text((air[j] + air[j + 1] + air[j + 2]) / 3, 3, 1);
    }
    if (diameter_cm <= 0) {
        c.notes << QStringLiteral("공시체 지름이 없어 강도를 계산할 수 없습니다.");
        return c;
    }
    // The diameter goes from cm to mm so that N / mm² gives MPa: 10 cm is a section of 7854 mm²,
    // and 200000 N on it is 25.5 MPa.
    const double section = std::pow(diameter_cm * 10, 2) * std::numbers::pi / 4;
    std::array<double, 6> kf{};
    for (int i = 0; i < 6; ++i) kf[i] = round_half_away(loads[i] / section, 1);
    c.kf = kf;
    for (int age = 0; age < 2; ++age) {
        double sum = 0;
        int n = 0;
        for (int j = age * 3; j < age * 3 + 3; ++j)
            if (loads[j] > 0) {
                sum += kf[j];
                ++n;
            }
        // The mean is formed from strengths already rounded to one decimal: 25.5, 26.1 and 24.8
        // give 25. An age without loads gives 0, while a missing diameter leaves ave empty.
        c.ave[age] = n > 0 ? round_half_away(sum / n, 0) : 0;
    }
    return c;
}

ChlorideResult chloride(const ChlorideInput& in)
{
    ChlorideResult r;
    const bool water = in.W > 0;
    if (!water)
        r.notes << QStringLiteral(
            "배합의 단위수량이 없어 염화물량(kg/㎥)을 계산하지 않고 판정하지 않습니다.");
    double sum = 0;
    int n = 0;
    for (int m = 0; m < 2; ++m) {
        const Titration& t = in.t[m];
        if (!t.present()) continue;
        // present() has ruled out a V of 0. With A 5.2, B 0.2, F 1, V 10 and 0.5 per mL this is
        // 250 per litre, and a unit water of 180 turns it into 0.045 kg/m³.
        const double per_litre = (t.A - t.B) * t.F * 1000 / t.V * t.per_ml;
        r.yum[m] = round_half_away(per_litre, 3);
        // The amount per litre does not depend on the unit water, so yum is reported even when the
        // content per m³ is not.
        if (!water) continue;
        r.C[m] = round_half_away(per_litre * in.W / 1000000, 3);
        sum += *r.C[m];
        ++n;
    }
    if (n > 0) {
        r.AVE = round_half_away(sum / n, 3);
        r.pa1 = at_most(*r.AVE, in.GICL) ? QStringLiteral("적  합") : QStringLiteral("부적합");
    }
    // sum and n are used again for the electrode; without the reset the titration values would run
    // into AVE1.
    sum = 0;
    n = 0;
    const double readings[2] = {in.CL1, in.CL3};
    for (int m = 0; m < 2; ++m) {
        if (readings[m] == 0 || !water) continue;
        // The reading is a percentage of the water: 0.05 % of 180 kg/m³ is 0.09 kg/m³.
        r.CL[m] = round_half_away(readings[m] * in.W / 100, 3);
        sum += *r.CL[m];
        ++n;
    }
    if (n > 0) {
        r.AVE1 = round_half_away(sum / n, 3);
        // The electrode mean is held against the fixed kElectrodeLimit, not against GICL, so the
        // two verdicts can differ for the same concrete.
        r.pa2 = at_most(*r.AVE1, kElectrodeLimit) ? QStringLiteral("적  합") : QStringLiteral("부적합");
    }
    return r;
}

}  // namespace kv::product
