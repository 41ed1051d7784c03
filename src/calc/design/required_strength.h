#pragma once
// The required strength and the water–binder ratio of the six-page concrete mix design: the
// required (average) strength fcr from the design strength fck by its range, and W/B from
// the civil-engineering strength formula fcr = a + b × B/W, so W/B = b / (fcr − a) × 100.
// Pure: values in, values out.
//
// What a caller supplies: fck (설계기준자료.설계기준강도, MPa; blank when never typed), the
// stored fcr (배합강도결정.배합강도), a (the numeric value of the text 토목a; an empty or
// non-numeric text is 0) and b (토목b; blank when never typed).
// What a caller writes back, and only when the user changed one of fck, the design slump, a
// or b (visiting a document or clicking a page writes nothing): 배합강도 := fcr; 최종물비, the
// current trial batch's wc비 and 배합기준자료.물결합재비 := W/B; 목표강도 := fcr. A blank
// result is written blank, never a value of a division by 0; `notes` say why it is blank.
#include <QString>
#include <QStringList>

#include "calc/design/figure.h"

namespace kv::design {

enum class StrengthRange { None, Below21, From21To35, Above35 };

struct RequiredStrength {
    StrengthRange range = StrengthRange::None;  // None without fck
    Num fcr;                                    // MPa, not rounded; blank without fck
    QString str1;                               // the rule's formula text (" fcr = fck+7(Mpa)" ...)
};
// fck below 21: fck + 7; 21 to 35, both included: fck + 8.5; above 35: fck + 10.
RequiredStrength required_strength(Num fck);

struct FormulaWB {
    Num wb;  // %, two decimals; blank without fcr or b, or when fcr equals a
    QStringList notes;
};
FormulaWB formula_wb(Num fcr, double a, Num b);

// The first sentence of the report's strength paragraph: the range's lead phrase, the rule's
// formula text and "에 의해 배합강도를 "; empty without fck.
QString strength_sentence(const RequiredStrength& r);

}  // namespace kv::design
