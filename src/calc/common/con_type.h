#pragma once
#include <QString>

namespace kv {

// The type text of a specified mix: the gravel size as stored, the strength in 4
// characters and the slump in 3, joined by hyphens ("25-  24-150"). A whole strength
// above 100 is in kgf/cm² and is shown in MPa (divided by 10); a strength below 5 or with
// a fraction is shown with one decimal.
QString con_type(const QString& gmax, double hcgd, double slmp);

}  // namespace kv
