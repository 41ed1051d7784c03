#include "calc/weighing/weighing.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv {
namespace {

// A rate is judged as shown: whole percent against the tolerance, equal passes.
const VerdictRow kWithinTolerance{QStringLiteral("rate"), QStringLiteral("tolerance"), Side::AtMost};

bool is_admixture(int s) { return s >= slot::AD1; }

QString admixture_number(int s) { return QString::number(s - slot::AD1 + 1); }

QString volume_warning() { return QStringLiteral("용량(M3)이 0이어서 설정값을 구할 수 없습니다."); }

// The verdict of a slot without a set weight: anything weighed fails; nothing weighed
// passes against a set weight of nothing, and is not judged (blank) where a volume of 0
// made no set weight at all.
QString unset_slot_verdict(double weighed, double volume)
{
    if (weighed != 0) return kNoGood2;
    return volume == 0 ? QString() : kGood2;
}

QString places_warning(int s)
{
    return QStringLiteral("설정값이 있는 혼화제가 4종을 넘어 AD%1은(는) 인쇄되지 않습니다.")
        .arg(s - slot::AD1 + 1);
}

// --- DONG ---

struct DongFormat {
    int ge_w, ge_d, su_w, su_d, oc_w, oc_d;
};

DongFormat dong_format(int s)
{
    if (s <= slot::S3) return {4, 0, 4, 0, 4, 0};
    if (s <= slot::C3) return {5, 1, 5, 0, 5, 0};
    if (s <= slot::W2) return {5, 1, 6, 0, 5, 1};
    return {5, 2, 5, 2, 5, 2};
}

double dong_set(int s, const BatchMix& m)
{
    if (s <= slot::S3) return round_half_away(m.H1_Sibang[s], 0) * m.M3;
    if (s <= slot::C3) return round_half_away(m.O_Sibang[s], 0) * m.M3;
    if (s == slot::W1) return round_half_away(m.H1_Sibang[s] * (1 + m.SLUG / 100), 0) * m.M3;
    if (s == slot::W2) return round_half_away(m.H1_Sibang[s] * m.M3, 1);
    return round_half_away(m.O_Sibang[s] * m.HMULT[s - slot::AD1] * m.M3, 2);
}

// --- WCON ---

double wcon_set(int s, const BatchMix& m)
{
    if (s <= slot::S3) return round_half_away(m.H1_Sibang[s], 0) * m.M3;
    if (s <= slot::C3) return m.O_Sibang[s] * m.M3;
    if (s == slot::W1) return (round_half_away(m.H1_Sibang[s], 0) + m.H1_Sibang[s] * m.SLUG / 100) * m.M3;
    if (s == slot::W2) return round_half_away(m.H1_Sibang[s], 0) * m.M3;
    return m.O_Sibang[s] * m.HMULT[s - slot::AD1] * m.M3;
}

QString wcon_set_text(int s, double v)
{
    if (s < slot::AD1) return fit_text(v, 6, 0);
    return fit_text(v, s == slot::AD1 ? 6 : 5, 2);
}

}  // namespace

QString fit_text(double v, int width, int decimals)
{
    QString t = num_to_text(v, width, decimals);
    for (int w = width + 1; t.contains(QLatin1Char('*')) && w <= kWidestField; ++w) t = num_to_text(v, w, 0);
    return t;
}

DongBatch dong_batch(const BatchMix& mix, const Slots& measured, const Slots& AR,
                     const std::array<double, 18>& AL)
{
    DongBatch b;
    // A batch of no volume has no set weight to show, nor an error taken of one.
    const bool no_volume = mix.M3 == 0;
    if (no_volume) b.warnings << volume_warning();
    int place = 0;
    for (int s = 0; s < slot::count; ++s) {
        const DongFormat f = dong_format(s);
        b.GE[s] = fit_text(measured[s], f.ge_w, f.ge_d);
        b.SU[s] = no_volume ? QString() : fit_text(dong_set(s, mix), f.su_w, f.su_d);
        const double ge = text_value(b.GE[s]);
        const double su = text_value(b.SU[s]);
        if (su == 0) {
            b.OC[s] = no_volume ? QString() : fit_text(ge, f.oc_w, f.oc_d);
            b.ER[s] = QStringLiteral("   ");
            b.PA[s] = unset_slot_verdict(ge, mix.M3);
        } else if (ge == 0) {
            // Not weighed yet: no error is taken of a reading never made, and nothing judged.
            b.ER[s] = QStringLiteral("   ");
        } else {
            b.OC[s] = fit_text(ge - su, f.oc_w, f.oc_d);
            b.ER[s] = fit_text(round_half_away((ge - su) / su * 100, 0), 5, 0);
            const double rate = text_value(b.ER[s]);
            const double tolerance = rate < 0 && s < 18 ? std::fabs(AL[size_t(s)]) : AR[s];
            b.PA[s] = meets(kWithinTolerance, std::fabs(rate), tolerance) ? kGood2 : kNoGood2;
        }
        if (!is_admixture(s) || su == 0) continue;
        if (place == int(b.places.size())) {
            b.warnings << places_warning(s);
            continue;
        }
        b.places[size_t(place++)] = {admixture_number(s),           b.SU[s], measured[s], b.PA[s], AR[s],
                                     s < 18 ? AL[size_t(s)] : AR[s]};
    }
    return b;
}

WconBatch wcon_batch(const WconInput& in)
{
    WconBatch b;
    if (in.mix.M3 == 0) b.warnings << volume_warning();
    double total = 0;
    for (int s = 0; s < slot::count; ++s) {
        b.SS[s] = wcon_set_text(s, wcon_set(s, in.mix));
        total += text_value(b.SS[s]);
        b.GIUT += in.measured[s];
    }
    bool failed = false, unjudged = false;
    int place = 0;
    for (int s = 0; s < slot::count; ++s) {
        const double set = text_value(b.SS[s]);
        const double got = in.measured[s];
        if (set == 0) {
            b.SS[s] = QString(6, QLatin1Char(' '));
            b.PAN[s] = unset_slot_verdict(got, in.mix.M3);
            // A pass shows its error of nothing; a failure has no set weight to take it of.
            b.EE[s] = b.PAN[s] == kGood2 ? QStringLiteral("   0") : QString();
        } else if (got == 0) {
            b.EE[s].clear();
            b.PAN[s].clear();
            unjudged = true;
        } else {
            b.EE[s] = fit_text(round_half_away((got - set) / set * 100, 0), 4, 0);
            if (in.GI[s]) {
                b.PAN[s] =
                    meets(kWithinTolerance, std::fabs(text_value(b.EE[s])), *in.GI[s]) ? kGood2 : kNoGood2;
            } else {
                // No tolerance typed: the error stands, but there is nothing to judge it by.
                b.PAN[s].clear();
                unjudged = true;
            }
        }
        failed = failed || b.PAN[s] == kNoGood2;
        if (!is_admixture(s) || set == 0) continue;
        if (place == int(b.places.size())) {
            b.warnings << places_warning(s);
            continue;
        }
        b.places[size_t(place++)] = {
            admixture_number(s), b.SS[s], in.GI[s], text_value(b.EE[s]), b.EE[s], b.PAN[s], in.O[s], got};
    }
    b.DWI = text_value(fit_text(total, 6, 1));
    b.has_total = b.DWI != 0;
    b.has_weighed = b.GIUT != 0;
    // The error of the total needs both totals: a batch not yet weighed has none.
    if (b.has_total && b.has_weighed) b.ERR = text_value(fit_text((b.GIUT - b.DWI) / b.DWI * 100, 4, 1));
    if (failed)
        b.TPA = kNoGood2;
    else if (unjudged || !b.has_total)
        b.TPA.clear();
    else
        b.TPA = kGood2;
    b.JOPA = mixing_time_verdict(in.T, in.UT, in.JT);
    return b;
}

QString mixing_time_verdict(double T, double UT, double JT)
{
    if (T == 0) return QString(5, QLatin1Char(' '));
    return UT <= T && T <= JT ? kGood2 : kNoGood2;
}

}  // namespace kv
