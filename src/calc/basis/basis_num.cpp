/*
 * Rounds, formats and checks optional numbers, carrying a missing value through as missing instead
 * of turning it into 0.
 */
#include "calc/basis/basis_num.h"

#include "base/numtext.h"

namespace kv::basis {

Num R(Num v, int d) { return v ? Num(round_half_away(*v, d)) : std::nullopt; }

QString text(Num v, int w, int d) { return v ? num_to_text(*v, w, d) : QString(); }

Shown shown(Num v, int w, int d)
{
    if (!v) return {};
    const QString t = num_to_text(*v, w, d);
    // A text of asterisks stands for no number a later step could use.
    if (t.trimmed().startsWith(QLatin1Char('*'))) return {t, std::nullopt};
    // Reading the text back drops the hidden digits: 3.14159 shown with two decimals continues as
    // 3.14.
    return {t, text_value(t)};
}

bool Missing::need(const Num& v, const QString& name)
{
    if (v) return true;
    if (!names_.contains(name)) names_ << name;
    return false;
}

bool Missing::need_divisor(const Num& v, const QString& name)
{
    if (v && *v != 0) return true;
    // Both checks fill one list, so a name failing each appears once.
    if (!names_.contains(name)) names_ << name;
    return false;
}

}  // namespace kv::basis
