#include "calc/design/required_strength.h"

namespace kv::design {

RequiredStrength required_strength(Num fck)
{
    RequiredStrength o;
    if (!fck.ok()) return o;
    const double v = fck.value();
    if (v < 21) {
        o.range = StrengthRange::Below21;
        o.fcr = fck + 7;
        o.str1 = QStringLiteral(" fcr = fck+7(Mpa)");
    } else if (v <= 35) {
        o.range = StrengthRange::From21To35;
        o.fcr = fck + 8.5;
        o.str1 = QStringLiteral(" fcr = fck+8.5(Mpa)");
    } else {
        o.range = StrengthRange::Above35;
        o.fcr = fck + 10;
        o.str1 = QStringLiteral(" fcr = fck+10(Mpa)");
    }
    return o;
}

FormulaWB formula_wb(Num fcr, double a, Num b)
{
    FormulaWB o;
    if (!fcr.ok()) {
        o.notes << QStringLiteral(
            "배합강도가 없어 물-결합재비를 구하지 않았습니다 (설계기준강도를 입력하십시오)");
        return o;
    }
    if (!b.ok()) {
        o.notes << QStringLiteral("b 가 입력되지 않아 물-결합재비를 구하지 않았습니다");
        return o;
    }
    const Num d = fcr - a;
    if (d.is_zero()) {
        o.notes << QStringLiteral("배합강도가 a 와 같아 물-결합재비를 구할 수 없습니다");
        return o;
    }
    o.wb = r(b / d * 100, 2);
    return o;
}

QString strength_sentence(const RequiredStrength& rs)
{
    QString lead;
    switch (rs.range) {
        case StrengthRange::None:
            return {};
        case StrengthRange::Below21:
            lead = QStringLiteral(" 따라서 설계기준강도가 21MPa미만이므로");
            break;
        case StrengthRange::From21To35:
            lead = QStringLiteral(" 따라서 설계기준강도가 21MPa이상 35MPa이하이므로");
            break;
        case StrengthRange::Above35:
            lead = QStringLiteral(" 따라서 설계기준강도가 35MPa초과므로");
            break;
    }
    return lead + rs.str1 + QStringLiteral("에 의해 배합강도를 ");
}

}  // namespace kv::design
