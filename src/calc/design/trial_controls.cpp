#include "calc/design/trial_controls.h"

namespace kv::design {

SpinRule spin_rule(int batch, SpinAction action, int rw)
{
    SpinRule rule;
    rule.decimals = rw;
    switch (action) {
        case SpinAction::Up:
            break;
        case SpinAction::Down:
            // Batch 3's down arrow keeps the up arrow's pattern.
            rule.plus_first = batch == 3;
            break;
        case SpinAction::Typed:
            if (batch == 2) rule.decimals = 0;
            break;
    }
    return rule;
}

SpunStrengths spin_strengths(double v, const SpinRule& rule, double factor, int rw, double u1, double u2)
{
    SpunStrengths o;
    const Num mean = v;
    const double s1 = rule.plus_first ? 1 : -1;
    o.S[0] = r((mean + s1 * u1) * factor, rule.decimals);
    o.S[1] = r((mean - s1 * u2) * factor, rule.decimals);
    o.S[2] = r(mean * 3 - o.S[0] - o.S[1], rule.decimals);
    o.mean = r((o.S[0] + o.S[1] + o.S[2]) / 3, rw);
    return o;
}

Num spinner_mean(const std::array<Num, 3>& s, int rw) { return r((s[0] + s[1] + s[2]) / 3, rw); }

CoefficientChange partner_coefficient(CoefficientBox box, double typed, const Coefficients& now, Num F, Num K,
                                      Num W)
{
    CoefficientChange o;
    o.after = now;
    Coefficients& c = o.after;
    switch (box) {
        case CoefficientBox::A:
            c.토목A = typed;
            break;
        case CoefficientBox::B:
            c.토목B = typed;
            break;
        case CoefficientBox::Numerator:
            c.분자 = typed;
            break;
        case CoefficientBox::Denominator:
            c.분모 = typed;
            break;
    }
    const bool building = box == CoefficientBox::Numerator || box == CoefficientBox::Denominator;
    if (!W.ok() || W.is_zero()) {
        o.note = QStringLiteral("기준 W/C가 없어(0) 짝이 되는 계수를 계산하지 않았습니다");
        return o;
    }
    if (!F.ok()) {
        o.note = QStringLiteral("배합강도가 없어 짝이 되는 계수를 계산하지 않았습니다");
        return o;
    }
    if (building && (!K.ok() || K.is_zero())) {
        o.note = QStringLiteral("시멘트 강도 K가 0이어서 짝이 되는 계수를 계산하지 않았습니다");
        return o;
    }
    const Num cw = Num(100) / W;
    switch (box) {
        case CoefficientBox::A:
            c.토목B = r((F - typed) / cw, 1).value();
            break;
        case CoefficientBox::B:
            c.토목A = r(F - cw * typed, 1).value();
            break;
        case CoefficientBox::Numerator:
            c.분모 = r(cw * typed - F / K, 2).value();
            break;
        case CoefficientBox::Denominator:
            c.분자 = r(Num(1) / cw * (F / K + typed), 2).value();
            break;
    }
    o.partner = true;
    return o;
}

}  // namespace kv::design
