#include "calc/design/figure.h"

#include <cmath>

#include "base/numtext.h"

namespace kv::design {

Num r(Num x, int decimals) { return x.ok() ? Num(round_half_away(x.value(), decimals)) : x; }

QString s(Num x, int width, int decimals)
{
    return x.ok() ? num_to_text(x.value(), width, decimals) : QString(width, QLatin1Char(' '));
}

Num sv(Num x, int width, int decimals) { return x.ok() ? Num(shown_value(x.value(), width, decimals)) : x; }

QString s_whole(Num litres, int width)
{
    if (!litres.ok()) return QString(width, QLatin1Char(' '));
    const QString whole = num_to_text(litres.value(), kWidestField, 0).trimmed();
    return num_to_text(litres.value(), std::max(width, int(whole.size())), 0);
}

Num sv_whole(Num litres, int width) { return litres.ok() ? Num(text_value(s_whole(litres, width))) : litres; }

QString s_density(double density, int width, int decimals)
{
    return density == 0 ? b(width) : s(density, width, decimals);
}

QString b(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace kv::design
