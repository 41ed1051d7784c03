#include "calc/mix/mix_report.h"

#include "base/numtext.h"

namespace kv {

namespace {

QString n_at(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

}  // namespace

double spec_unit_mass(const Slots& qty)
{
    double sum = 0;
    for (int s = slot::G1; s <= slot::W2; ++s) sum += qty[s];
    return sum;
}

void fill_admixture_slots(MixReportValues& v)
{
    for (int j = 0; j < 4; ++j) {
        v.P_AT[j] = QStringLiteral("AD");
        v.P_AD[j] = 0;
    }
    int j = 0;
    for (int n = 0; n < 10 && j < 4; ++n) {
        if (v.siad[n] == 0) continue;
        v.P_AT[j] = QStringLiteral("AD%1").arg(n + 1);
        v.P_AD[j] = v.siad[n];
        ++j;
    }
}

MixReportValues mix_report_values(const std::optional<SpecRow>& row, double hsusu, bool split)
{
    MixReportValues v;
    if (row) {
        const Slots& q = row->qty;
        v.found = true;
        v.WWC = row->WC;
        v.SSA = row->SA;
        v.UUTW = split ? spec_unit_mass(q) : row->UTW;
        for (int i = 0; i < 4; ++i) v.SIG[i] = q[slot::G1 + i];
        for (int i = 0; i < 3; ++i) v.SIS[i] = q[slot::S1 + i];
        for (int i = 0; i < 3; ++i) v.SIC[i] = q[slot::C1 + i];
        for (int i = 0; i < 10; ++i) v.siad[i] = q[slot::AD1 + i];
        if (split) {
            v.SIW2 = round_half_away(q[slot::W1] * hsusu / 100.0, 0);
            v.SIW1 = (q[slot::W1] + q[slot::W2]) - v.SIW2;
        } else {
            v.SIW1 = q[slot::W1];
            v.SIW2 = q[slot::W2];
        }
    }
    fill_admixture_slots(v);
    if (split) {
        const double C1 = v.SIC[0], C23 = v.SIC[1] + v.SIC[2];
        // With no cement of its own the W/C over the cement alone does not exist: the print
        // then shows the specification's W/C rather than a division by zero.
        if (C23 > 0 && C1 != 0) {
            v.wwc1 = round_half_away((v.SIW1 + v.SIW2) / C1 * 100.0, 1);
            v.wwc2 = v.WWC;
        } else {
            v.wwc1 = v.wwc2 = v.WWC;
        }
    }
    return v;
}

std::optional<Value> mix_report_value(const MixReportValues& v, const QString& name)
{
    const QString n = name.trimmed().toUpper();
    if (n == QLatin1String("WWC")) return Value(v.WWC);
    if (n == QLatin1String("SSA")) return Value(v.SSA);
    if (n == QLatin1String("UUTW")) return Value(v.UUTW);
    if (n == QLatin1String("SIW1")) return Value(v.SIW1);
    if (n == QLatin1String("SIW2")) return Value(v.SIW2);
    for (int i = 1; i <= 4; ++i) {
        if (n == n_at("SIG", i)) return Value(v.SIG[i - 1]);
        if (n == n_at("P_AT", i)) return Value(v.P_AT[i - 1]);
        if (n == n_at("P_AD", i)) return Value(v.P_AD[i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        if (n == n_at("SIS", i)) return Value(v.SIS[i - 1]);
        if (n == n_at("SIC", i)) return Value(v.SIC[i - 1]);
    }
    return std::nullopt;
}

}  // namespace kv
