/*
 * Turns one truck sample's weighings and temperatures into report texts and verdicts. The
 * weighings give a unit mass, which is compared with that of the specified mix through their
 * printed texts, and one helper judges both temperatures. A zero volume or a missing mix does not
 * end the run: the error and its verdict stay empty and a note says why. Only the temperature
 * verdicts go into `store`; `values` carries them too, beside the other figures.
 */
#include "calc/equipment/intermediate.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv::equipment {

QString no_mix_note()
{
    return QStringLiteral("시방배합이 없어(배합명 또는 시방질량 0) 단위용적질량을 판정하지 않았습니다.");
}

QString no_volume_note() { return QStringLiteral("용기체적이 0이어서 단위용적질량을 구하지 않았습니다."); }

namespace {

// A temperature against its two limits; no verdict while either limit is 0.
QString temperature(const binder::Record& r, const char* on, const char* low, const char* high,
                    const binder::Words& w)
{
    const double lo = binder::reading(r, QString::fromLatin1(low));
    const double hi = binder::reading(r, QString::fromLatin1(high));
    // Either limit at 0 switches the check off, so a range of 0 to 30 is not judged.
    if (lo == 0 || hi == 0) return QString(6, u' ');
    static const VerdictRow within{QStringLiteral("ON"), QStringLiteral("LOWON"), Side::Within, -1,
                                   QStringLiteral("HIGHON")};
    return meets(within, binder::reading(r, QString::fromLatin1(on)), lo, hi) ? w.pass : w.fail;
}

}  // namespace

binder::Outcome intermediate_inspection(const binder::Record& r, const std::optional<SpecifiedMix>& mix,
                                        const binder::Words& w)
{
    binder::Outcome out;
    const SpecifiedMix m = mix.value_or(SpecifiedMix{});
    const QString su = num_to_text(round_half_away(m.utw, 0), 4, 0);
    const double y = binder::reading(r, QStringLiteral("Y"));
    const double ys = binder::reading(r, QStringLiteral("YS"));
    const double vol = binder::reading(r, QStringLiteral("YVOL"));
    // k is for display: o below starts again from the unrounded ys - y.
    const QString k = num_to_text(round_half_away(ys - y, 3), 6, 3);
    QString o, e, p1;
    // Tested after rounding, so a unit mass of 0.4 becomes 0 and counts as no mix.
    const double su_back = text_value(su);
    if (vol == 0)
        out.notes << no_volume_note();
    else
        o = num_to_text(round_half_away((ys - y) / vol * 1000, 0), 5, 0);
    if (su_back == 0) out.notes << no_mix_note();
    if (vol != 0 && su_back != 0) {
        // With su 2300 and o 2330, 30 / 2300 x 100 gives 1.304, shown as 1.30, and 1.30 is what p1
        // compares with EE.
        e = num_to_text(round_half_away((text_value(o) - su_back) / su_back * 100, 3), 5, 2);
        static const VerdictRow error{QStringLiteral("e"), QStringLiteral("EE"), Side::AtMost};
        p1 = meets(error, std::fabs(text_value(e)), binder::reading(r, QStringLiteral("EE"))) ? w.pass
                                                                                              : w.fail;
    }
    const QString pana = temperature(r, "ON", "LOWON", "HIGHON", w);
    const QString panb = temperature(r, "ON2", "LOWON2", "HIGHON2", w);
    // Stored even when blank, so a verdict left in the row from before is replaced.
    out.store.insert(QStringLiteral("PANA"), pana);
    out.store.insert(QStringLiteral("PANB"), panb);
    out.values = {{QStringLiteral("su"), su},    {QStringLiteral("k"), k},
                  {QStringLiteral("o"), o},      {QStringLiteral("e"), e},
                  {QStringLiteral("p1"), p1},    {QStringLiteral("WAT"), num_plain(m.water + m.water2)},
                  {QStringLiteral("p2"), pana},  {QStringLiteral("PANA"), pana},
                  {QStringLiteral("PANB"), panb}};
    return out;
}

}  // namespace kv::equipment
