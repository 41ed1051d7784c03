#include "calc/basis/wc_formula.h"

#include <algorithm>
#include <cmath>

namespace kv::basis {

WcFormula wc_formula(const WcFormulaInput& in)
{
    WcFormula f;
    QList<int> unread;  // steps with a W/C and no 28-day reading
    for (int j = 0; j < 6; ++j) {
        const Num& wc = in.wc[size_t(j)];
        if (!wc || *wc == 0) continue;
        f.x[size_t(j)] = R(100 / *wc, 3);
        ++f.n;
        double sum = 0;
        int made = 0;
        for (const Num& s : in.s28[size_t(j)])
            if (s && *s != 0) {
                sum += *s;
                ++made;
            }
        if (made == 0) {
            unread << j + 1;
            continue;
        }
        f.y[size_t(j)] = sum / made;
    }

    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int j = 0; j < 6; ++j) {
        const Num& x = f.x[size_t(j)];
        const Num& y = f.y[size_t(j)];
        if (x) {
            f.xx[size_t(j)] = R(*x * *x, 3);
            sx += *x;
            sxx += *f.xx[size_t(j)];
        }
        if (y) {
            f.yy[size_t(j)] = R(*y * *y, 3);
            sy += *y;
            syy += *f.yy[size_t(j)];
        }
        if (x && y) {
            f.xy[size_t(j)] = R(*x * *y, 3);
            sxy += *f.xy[size_t(j)];
        }
    }
    if (f.n == 0) return f;
    f.sum_x = sx;
    f.sum_xx = sxx;
    if (unread.isEmpty()) {
        f.sum_y = sy;
        f.sum_yy = syy;
        f.sum_xy = sxy;
    }
    if (f.n < 2) {
        f.notes << QStringLiteral("W/C 단계가 둘 이상 있어야 회귀식을 구합니다");
        return f;
    }
    for (int j : unread)
        f.notes << QStringLiteral("%1단계의 28일 강도가 없어 회귀식을 구하지 않습니다").arg(j);
    if (!unread.isEmpty()) return f;

    const double n = f.n;
    const double Sxx = sxx - sx * sx / n, Syy = syy - sy * sy / n, Sxy = sxy - sx * sy / n;
    // The same spreads from the values themselves, about their means: the rounded terms of
    // the form's sums can make |r| pass 1, or give a spread where every C/W is the same.
    const double mx = sx / n, my = sy / n;
    double cxx = 0, cyy = 0, cxy = 0, scale_x = 0, scale_y = 0;
    for (int j = 0; j < 6; ++j) {
        if (!f.x[size_t(j)] || !f.y[size_t(j)]) continue;
        const double dx = *f.x[size_t(j)] - mx, dy = *f.y[size_t(j)] - my;
        cxx += dx * dx;
        cyy += dy * dy;
        cxy += dx * dy;
        scale_x += *f.x[size_t(j)] * *f.x[size_t(j)];
        scale_y += *f.y[size_t(j)] * *f.y[size_t(j)];
    }
    constexpr double kNoise = 1e-12;  // what a sum of a few rounded doubles can leave of 0
    bool spread = true;
    if (Sxx <= 0 || cxx <= kNoise * scale_x) {
        f.notes << QStringLiteral("C/W 값의 차이가 없어(S(XX) ≤ 0) 회귀식을 구할 수 없습니다");
        spread = false;
    }
    if (Syy <= 0 || cyy <= kNoise * scale_y) {
        f.notes << QStringLiteral("28일 강도의 차이가 없어(S(YY) ≤ 0) 회귀식을 구할 수 없습니다");
        spread = false;
    }
    if (!spread) return f;
    f.sxx = Sxx;
    f.syy = Syy;
    f.sxy = Sxy;
    f.b = R(Sxy / Sxx, 3);
    f.a = *R(sy / n, 3) - *R(sx / n, 3) * *f.b;
    f.r = std::clamp(cxy / std::sqrt(cxx * cyy), -1.0, 1.0);

    if (!in.k || *in.k == 0) {
        f.notes << QStringLiteral("K강도가 없거나 0이어서 W/C 공식을 구하지 않습니다");
        return f;
    }
    f.A = R(*f.b / *in.k, 3);
    f.BJ = -*R(*f.a / *in.k, 3);
    return f;
}

WcFormulaTexts wc_formula_texts(const WcFormula& f)
{
    WcFormulaTexts t;
    t.sxx = text(f.sxx, 5, 3);
    t.sxy = text(f.sxy, 4, 1);
    t.syy = text(f.syy, 7, 1);
    t.b = text(f.b, 5, 1);
    t.r = text(f.r, 5, 3);
    t.a = text(f.a, 6, 1);
    t.A = text(f.A, 5, 3);
    t.BJ = text(f.BJ, 6, 3);
    return t;
}

}  // namespace kv::basis
