/*
 * Works out up to six trial mixes, one for each W/C step, as texts ready to show. wc_steps picks
 * the base W/C, passes over blank and zero steps and hands the others to one_step. There S/A,
 * water, cement and the aggregates follow in a fixed chain, since each stage reads the rounded
 * value of the one before. A stage that lacks an input returns what is filled so far, and the
 * shared Missing gathers the names for one closing note.
 */
#include "calc/basis/wc_steps.h"

namespace kv::basis {

namespace {

WcStep one_step(const WcStepsInput& in, double wc, const Num& base, Missing& miss)
{
    WcStep s;
    // Both inputs are asked for before the test, so one missing value does not keep the other out
    // of the note.
    const bool have_sa = miss.need(in.sa, QStringLiteral("기준S/A"));
    const bool have_rule = miss.need(in.wwcsa, QStringLiteral("W/C ±5 % S/A"));
    if (!base || !have_sa || !have_rule) return s;
    const Shown sa = shown(*in.sa + (wc - *base) / 5 * *in.wwcsa, 4, 1);
    s.SA = sa.text;
    if (!sa.value) return s;

    // The water rule: at or above the threshold S/A rises with the W/C, below it falls.
    Num dw;
    const bool have_wa = miss.need(in.wa, QStringLiteral("단위수량"));
    if (miss.need(in.gwc, QStringLiteral("W/C비 기준"))) {
        if (wc >= *in.gwc) {
            if (miss.need(in.gwa1, QStringLiteral("GWA1")) &&
                miss.need_divisor(in.gsa1, QStringLiteral("GSA1")))
                dw = *in.gwa1 * (*sa.value - *in.sa) / *in.gsa1;
        } else {
            if (miss.need(in.gwa2, QStringLiteral("GWA2")) &&
                miss.need_divisor(in.gsa2, QStringLiteral("GSA2")))
                dw = *in.gwa2 * (*in.sa - *sa.value) / *in.gsa2;
        }
    }
    if (!dw || !have_wa) return s;
    const Shown w = shown(*in.wa + *dw, 3, 0);
    s.WA = w.text;
    if (!w.value) return s;
    const bool have_mmi = miss.need(in.mmi, QStringLiteral("배치 용적"));
    if (have_mmi) s.MWA = text(*w.value * *in.mmi / 1000, 5, 3);

    const Shown c = shown(*w.value / wc * 100, 3, 0);
    s.CE = c.text;
    // Uses the unrounded cement: water 171, W/C 55 and 30 litres give 9.327, where the shown 311
    // would give 9.330.
    if (have_mmi) s.MCE = text(*w.value / wc * *in.mmi / 10, 5, 3);
    if (!c.value) return s;

    if (miss.need(in.hon, QStringLiteral("AE %"))) {
        s.AD = text(*c.value * *in.hon / 100, 5, 2);
        if (have_mmi) s.MAD = text(*c.value * *in.hon / 100 * *in.mmi, 6, 3);
    }

    const bool have_su = miss.need(in.su, QStringLiteral("시방배합용적"));
    if (!miss.need_divisor(in.cbij, QStringLiteral("C밀도")) || !have_su) return s;
    const double v = *in.su - (*c.value / *in.cbij + *w.value);
    const double sand_share = *sa.value / 100;
    if (miss.need(in.sbij, QStringLiteral("S밀도"))) {
        const double sand = v * sand_share * *in.sbij;
        const Shown S = shown(sand, 4, 0);
        s.S = S.text;
        // The moisture correction starts from the unrounded sand, the batch mass below from the
        // shown S.
        if (miss.need(in.spy, QStringLiteral("세골재 표면수"))) s.SD = text(sand * (1 + *in.spy / 100), 4, 0);
        if (have_mmi && S.value) s.MSD = text(*S.value * *in.mmi / 1000, 6, 3);
    }
    if (miss.need(in.gbij, QStringLiteral("G밀도"))) {
        const double gravel = v * (1 - sand_share) * *in.gbij;
        const Shown G = shown(gravel, 4, 0);
        s.G = G.text;
        if (miss.need(in.gpy, QStringLiteral("조골재 표면수")))
            s.GR = text(gravel * (1 + *in.gpy / 100), 4, 0);
        if (have_mmi && G.value) s.MGR = text(*G.value * *in.mmi / 1000, 6, 3);
    }
    return s;
}

}  // namespace

WcSteps wc_steps(const WcStepsInput& in)
{
    WcSteps out;
    bool base_is_wc0 = false;
    if (in.wc0)
        for (const Num& w : in.wc) base_is_wc0 = base_is_wc0 || (w && *w == *in.wc0);
    // With steps 40 to 65 by 5, a wc0 of 50 is the base; a wc0 of 52 matches none, so step 3 is.
    out.base_wc = base_is_wc0 ? in.wc0 : in.wc[2];

    bool any_step = false;
    for (const Num& w : in.wc) any_step = any_step || w.has_value();
    if (!any_step) return out;

    Missing miss;
    if (!out.base_wc) miss.need(out.base_wc, QStringLiteral("기준 W/C(3단계 W/C)"));
    QList<int> zero_steps;
    for (int i = 0; i < 6; ++i) {
        const Num& w = in.wc[size_t(i)];
        if (!w) continue;  // an unused step
        // The cement stage divides by the W/C, so a 0 must not reach one_step.
        if (*w == 0) {
            zero_steps << i + 1;
            continue;
        }
        out.step[size_t(i)] = one_step(in, *w, out.base_wc, miss);
    }
    for (int i : zero_steps) out.notes << QStringLiteral("%1단계: W/C가 0이어서 계산하지 않습니다").arg(i);
    if (miss.any())
        out.notes << QStringLiteral("%1 값이 없거나 0이어서 계산하지 못한 값은 빈칸입니다")
                         .arg(miss.names().join(QStringLiteral(", ")));
    return out;
}

}  // namespace kv::basis
