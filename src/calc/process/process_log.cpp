/*
 * Recomputes one checked batch as a chain of texts: recompute_row forms the set values, judges
 * each weighed text against them and passes both on to the admixture summary. Judging and summary
 * read the formatted set values back, so a verdict rests on the figures as shown, not on unrounded
 * ones. surface_water_for_log stands apart from that chain and picks the log's surface water and
 * rates for a time of day.
 */
#include "calc/process/process_log.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv::process {

namespace {

// The error (whole per cent, as stored) against the tolerance on its side, as typed.
const VerdictRow kUpper{QStringLiteral("OC"), QStringLiteral("AR"), Side::AtMost, -1};
// AtMost serves the lower side too, because judge_slot hands over the size of a shortfall, not its
// negative value.
const VerdictRow kLower{QStringLiteral("OC"), QStringLiteral("AL"), Side::AtMost, -1};

int part(const QString& t, int from, int count) { return int(text_value(t.mid(from, count))); }

}  // namespace

SlotTexts set_values(const Slots& O, const Slots& H1, const std::array<double, 10>& hmult, double slug,
                     double V)
{
    SlotTexts s;
    auto whole = [](double v) { return num_to_text(round_half_away(v, 0), 6, 0); };
    for (int i = slot::G1; i <= slot::S3; ++i) s[size_t(i)] = whole(H1[size_t(i)] * V);
    for (int i = slot::C1; i <= slot::C3; ++i) s[size_t(i)] = whole(O[size_t(i)] * V);
    // The slug enlarges W1 alone: 150 kg/m³ with a slug of 2 % over 3 m³ gives (150 + 3) × 3 =
    // 459.
    s[slot::W1] = whole((H1[slot::W1] + H1[slot::W1] * slug / 100.0) * V);
    s[slot::W2] = whole(H1[slot::W2] * V);
    // hmult counts from 0 while admixtures count from 1, so AD(n) takes hmult[n - 1]. A factor of
    // 0 would make the set value 0 and leave the slot without a verdict.
    s[slot::AD1] = num_to_text(O[slot::AD1] * hmult[0] * V, 6, 2);
    for (int n = 2; n <= 10; ++n)
        s[size_t(slot::AD(n))] = num_to_text(O[size_t(slot::AD(n))] * hmult[size_t(n - 1)] * V, 5, 2);
    return s;
}

SlotJudgement judge_slot(const QString& set_text, const QString& weighed_text, double lower, double upper)
{
    const double s = text_value(set_text);
    const bool measured = !weighed_text.trimmed().isEmpty();
    const double w = text_value(weighed_text);
    SlotJudgement j;
    // Without a set value or without anything weighed there is nothing to judge: no error
    // and no verdict, not a -100 that reads as a weighing of nothing.
    if (s == 0 || !measured) {
        j.PA = kNoVerdict;
        return j;
    }
    // The error is rounded before it is judged: 304 weighed against 300 is 1.33 %, becomes 1 and
    // passes an upper tolerance of 1.
    const double e = round_half_away((w - s) / s * 100.0, 0);
    j.OC = num_to_text(e, 4, 0);
    // Dividing by a negative set value flips the sign of the error, so the error is kept but
    // neither tolerance is applied.
    if (s < 0) {
        j.PA = kNoVerdict;
        return j;
    }
    const bool ok = e > 0 ? meets(kUpper, e, upper) : meets(kLower, -e, lower);
    j.PA = ok ? kGood : kBad;
    return j;
}

// Positions count from the raw text, since nothing is trimmed here as it is in minutes_of:
// "07:30:15" gives 25200 + 1800 + 15 = 27015.
int seconds_of(const QString& hhmmss)
{
    return part(hhmmss, 0, 2) * 3600 + part(hhmmss, 3, 2) * 60 + int(text_value(hhmmss.right(2)));
}

int minutes_of(const QString& hhmm)
{
    const QString t = hhmm.trimmed();
    return int(text_value(t.left(2))) * 60 + int(text_value(t.right(2)));
}

namespace {
// Only a digit makes a text a time, so an unfilled mask such as "  :  " counts as empty and does
// not enter a duration as midnight.
bool empty_time(const QString& t)
{
    for (QChar c : t)
        if (c.isDigit()) return false;
    return true;
}
}  // namespace

QString mixing_seconds(const QString& start, const QString& end)
{
    if (empty_time(start) || empty_time(end)) return {};
    return num_to_text(seconds_of(end) - seconds_of(start), 4, 0);
}

QString transport_minutes(const QString& depart, const QString& done)
{
    if (empty_time(depart) || empty_time(done)) return {};
    return num_to_text(minutes_of(done) - minutes_of(depart), 5, 0);
}

AdmixtureSummary admixture_summary(const SlotTexts& SIL, const SlotTexts& SIR, const SlotTexts& OC,
                                   const SlotTexts& PA, const SlotNumbers& GI)
{
    AdmixtureSummary sum;
    size_t next = 0;
    // next advances only on a filled entry, so gaps close up: admixtures 2 and 5 land in entries 0
    // and 1, and AD_CHK keeps their own numbers.
    for (int n = 1; n <= 10 && next < sum.size(); ++n) {
        const size_t i = size_t(slot::AD(n));
        if (text_value(SIL[i]) == 0) continue;
        SummaryEntry& e = sum[next++];
        e.AD_CHK = QString::number(n);
        e.P_SIL = SIL[i];
        e.P_SIR = SIR[i];
        e.P_OC = OC[i];
        e.P_PA = PA[i];
        e.P_GI = GI[i];
    }
    return sum;
}

RowResult recompute_row(const RowInput& in)
{
    RowResult r;
    r.SIL = set_values(in.O, in.H1, in.hmult, in.slug, in.V);
    for (size_t i = 0; i < size_t(slot::count); ++i) {
        const SlotJudgement j = judge_slot(r.SIL[i], in.SIR[i], in.tol.lower[i], in.tol.upper[i]);
        r.OC[i] = j.OC;
        r.PA[i] = j.PA;
    }
    r.SEC9 = mixing_seconds(in.TI5, in.SEC1);
    r.TI17 = transport_minutes(in.TI9, in.TI13);
    r.summary = admixture_summary(r.SIL, in.SIR, r.OC, r.PA, in.GI);
    return r;
}

AggregateInputs surface_water_for_log(const SurfaceLogSet& log, int minutes)
{
    // Morning and afternoon values sit side by side, so pm is an offset of 0 or 1: at 780 minutes
    // sand S2 reads HY[3].
    const size_t pm = minutes <= 720 ? 0 : 1;
    AggregateInputs a;
    for (size_t k = 0; k < 3; ++k) a.PS[k] = log.HY[2 * k + pm];
    for (size_t j = 0; j < 4; ++j) a.PG[j] = log.GHY[2 * j + pm];
    // The rate columns of each sand (its gravel share) and of each gravel (its sand share).
    const std::array<size_t, 3> sand_col{0, 2, 12};
    for (size_t j = 0; j < 4; ++j)
        for (size_t k = 0; k < 3; ++k) {
            // The indexes cross over: in the morning GS[j][2] reads JP[12] for every gravel, and
            // SG[k][3] reads JP[10] for every sand.
            a.GS[j][k] = log.JP[sand_col[k] + pm];
            a.SG[k][j] = log.JP[4 + 2 * j + pm];
        }
    return a;
}

}  // namespace kv::process
