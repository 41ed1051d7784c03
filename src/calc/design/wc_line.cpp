#include "calc/design/wc_line.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/design/least_squares.h"

namespace kv::design {

const LineFormat& line_format(Screen screen)
{
    static const LineFormat first{};
    static const LineFormat second = [] {
        LineFormat f;
        f.a_decimals = 1;
        f.a_width = 4, f.a_shown = 2;
        f.aa = {true, 4, 7, 4};
        f.a = {true, 2, 5, 2};
        f.aM = {true, 2, 7, 2};
        f.M = {true, 1, 6, 1};
        f.ab_decimals = 4;
        f.bracketed_intercept = true;
        return f;
    }();
    return screen == Screen::First ? first : second;
}

Num batch_mean(const std::array<Num, 3>& s) { return r((s[0] + s[1] + s[2]) / 3, 1); }

QString 기준설명()
{
    static const char* lines[] = {
        "각각 3배치의 W/C비와 F(28일압축강도)와의 회귀분석을 통하여",
        "W/C비와 F(28일압축강도)와의 관계식을 구한다",
        "즉, C/W가 a1,a2,a3일때의F가 M1,M2,M3라고 하면",
        "F= A + BxC/W 에서 A,B를 구하여 목표강도에 대응하는 W/C비를 구한다.",
        "                              ",
        " 1) A=( [aa][M] - [a][aM] ) / (3[aa] -[a]x[a]) ",
        " 2) B=( 3[aM] - [a][M] )/ (3[aa] -[a]x[a]) ",
        " 여기서",
        " [aa] = a1 x a1 + a2 x a2 + a3 x a3 ",
        " [a] = a1 + a2 + a3 ",
        " [aM]= a1xM1 + a2xM2 + a3xM3 ",
        " [M] = M1 + M2 + M3 ",
    };
    QString t;
    for (const char* l : lines) t += QString::fromUtf8(l) + QChar(13);
    return t;
}

namespace {

double take(double sum, const LineFormat::Sum& f)
{
    if (f.from_text) return shown_value(sum, f.width, f.decimals);
    return f.decimals < 0 ? sum : round_half_away(sum, f.decimals);
}

}  // namespace

LineResult wc계산(Screen screen, const std::vector<LinePoint>& batches, Num MOSTR, Num TSL)
{
    const LineFormat& f = line_format(screen);
    LineResult o;
    o.기준설명 = 기준설명();
    for (const LinePoint& p : batches) {
        if (!p.wc.ok() || p.wc.is_zero() || !p.mean.ok()) continue;
        o.a.push_back(round_half_away(100 / p.wc.value(), f.a_decimals));
        o.M.push_back(p.mean.value());
    }
    const int n = int(o.a.size());
    if (n < 2) {
        o.notes << QStringLiteral(
            "W/C와 28일 강도가 있는 배치가 둘 이상이어야 W/C-강도 관계식을 구할 수 있습니다");
        return o;
    }
    double aa = 0, a = 0, aM = 0, M = 0;
    for (int i = 0; i < n; ++i) {
        aa += o.a[size_t(i)] * o.a[size_t(i)];
        a += o.a[size_t(i)];
        aM += o.a[size_t(i)] * o.M[size_t(i)];
        M += o.M[size_t(i)];
    }
    o.aa = take(aa, f.aa), o.a_sum = take(a, f.a), o.aM = take(aM, f.aM), o.M_sum = take(M, f.M);
    const std::optional<LineFit> fit = fit_line(n, o.aa, o.a_sum, o.aM, o.M_sum);
    if (!fit) {
        o.notes << QStringLiteral("배치의 C/W가 모두 같아 W/C-강도 관계식을 구할 수 없습니다");
        return o;
    }
    o.A_text = num_to_text(fit->A, 10, f.ab_decimals);
    o.B_text = num_to_text(fit->B, 10, f.ab_decimals);
    o.A = text_value(o.A_text), o.B = text_value(o.B_text);
    if (o.B.is_zero()) {
        o.notes << QStringLiteral("관계식의 B가 0이어서 목표강도의 C/W를 구할 수 없습니다");
        return o;
    }
    if (!MOSTR.ok()) {
        o.notes << QStringLiteral("목표강도가 없어 W/C를 구할 수 없습니다");
        return o;
    }
    o.CW_text = s((MOSTR - o.A) / o.B, 6, 3);
    o.CW = text_value(o.CW_text);
    if (o.CW.is_zero()) {
        o.notes << QStringLiteral("목표강도의 C/W가 0이어서 W/C를 구할 수 없습니다");
        return o;
    }
    o.WC = Num(100) / o.CW;
    o.WC_text = s(o.WC, 5, 1);
    o.ok = true;

    auto at = [&](double v) { return num_to_text(v, f.a_width, f.a_shown); };
    auto sum_text = [](double v, const LineFormat::Sum& fs) { return num_to_text(v, fs.width, fs.shown); };
    const QString Taa = sum_text(o.aa, f.aa), Ta = sum_text(o.a_sum, f.a), TaM = sum_text(o.aM, f.aM);
    const QString TM = sum_text(o.M_sum, f.M), count = QString::number(n);
    QString l1 = QStringLiteral(" [aa] = "), l2 = QStringLiteral(" [a]  = "), l3 = QStringLiteral(" [aM] = "),
            l4 = QStringLiteral(" [M]  = ");
    for (int i = 0; i < n; ++i) {
        const QString ai = at(o.a[size_t(i)]), Mi = num_to_text(o.M[size_t(i)], 4, 1);
        l1 += (i ? QStringLiteral(" + ") : QString()) + ai + "x" + ai;
        l2 += (i ? QStringLiteral("+") : QString()) + ai;
        l3 += (i ? QStringLiteral(" + ") : QString()) + ai + "x" + Mi;
        l4 += (i ? QStringLiteral(" + ") : QString()) + Mi;
    }
    l1 += "= " + Taa;
    l2 += " = " + Ta;
    l3 += " = " + TaM;
    l4 += " = " + TM;
    const QString denom = "}/{( " + count + " x " + Taa + ") - (" + Ta + "x" + Ta + ")} = ";
    const QString l5 = " [A]  = {(" + Taa + " x " + TM + ") - (" + Ta + " x " + TaM + ")" + denom + o.A_text;
    const QString l6 =
        " [B]  = {(" + count + " x " + TaM + " ) - (" + Ta + " x " + TM + ")" + denom + o.B_text;
    const QString strength = s(MOSTR, 5, 1);
    const QString l7 = strength + " = " + o.A_text + " + " + o.B_text + " x C/W";
    const QString l8 = f.bracketed_intercept
                           ? " C/W = (" + strength + " - (" + o.A_text + "))/" + o.B_text + " = " + o.CW_text
                           : " C/W = (" + strength + " - " + o.A_text + ")/" + o.B_text + " = " + o.CW_text;
    // The W/C the line gives; a W/C the user adjusted is said as what it is.
    QString l10 = " W/C = 1 / " + o.CW_text + " x 100 =" + o.WC_text;
    if (TSL.ok()) l10 += "  (조정 W/C =" + s(TSL, 5, 1) + ")";
    o.nn = QStringList{l1, l2, l3, l4, l5, l6, l7, l8, b(10), l10}.join(QChar(13));
    return o;
}

// ---- The chart ----

namespace {

constexpr double kX0 = 647, kY0 = 545, kPixelsPerMpa = 170.0 / 300 * 1.5, kPixelsPerCw = 233.0 / 1.5 * 1.8;

double whole(double v) { return std::trunc(v); }

}  // namespace

ChartPoints chart_points(const std::array<Num, 3>& means, const std::array<Num, 3>& wc, Num MOSTR, Num CHWC)
{
    ChartPoints p;
    p.Y축조정값 = means[2] - 60;
    p.X축조정값 = Num(100) / wc[0] - 0.60;
    p.MAX_STR = means[0], p.MIN_STR = means[2], p.MAX_WC = wc[0], p.MIN_WC = wc[2];
    auto place = [&](int k, Num strength, Num w) {
        p.CH_R[size_t(k)] = strength;
        p.CH_W[size_t(k)] = w;
        p.CH_T[size_t(k)] = Num(kY0) - (strength - p.Y축조정값) * kPixelsPerMpa;
        p.CH_D[size_t(k)] = Num(kX0) + (Num(100) / w - p.X축조정값) * kPixelsPerCw;
    };
    for (int i = 0; i < 3; ++i) place(i, means[size_t(i)], wc[size_t(i)]);
    place(3, MOSTR, CHWC);
    return p;
}

ChartText chart_text(const std::array<Num, 3>& wc, const std::array<Num, 3>& rr, Num target_wc, Num target_rr)
{
    ChartText d;
    const QString tab(QChar(9)), end = QString(QChar(13)) + QChar(10), five = b(5);
    d.x_min = whole(wc[0].or_0()) - 5;
    d.x_max = whole(wc[2].or_0()) + 5;
    const double t1 = whole(rr[0].or_0()), tt = whole(target_rr.or_0());
    d.y_high = t1 - std::fmod(t1, 5) + 10;
    d.y_low = tt + std::fmod(tt, 5) - 10;
    for (const Num& v : rr)
        if (v.ok()) d.y_low = std::min(d.y_low, std::floor(v.value()));
    if (target_rr.ok()) d.y_low = std::min(d.y_low, std::floor(target_rr.value()));
    QString l1, l2, l3;
    for (int i = 0; i < 3; ++i) l1 += tab + s(wc[size_t(i)], 5, 2);
    for (int i = 0; i < 3; ++i) l1 += tab + s(target_wc, 5, 1);
    l1 += tab + s(d.x_min, 5, 1);
    for (int i = 0; i < 3; ++i) l2 += tab + s(rr[size_t(i)], 5, 1);
    for (int i = 0; i < 4; ++i) l2 += tab + five;
    for (int i = 0; i < 3; ++i) l3 += tab + five;
    l3 += tab + s(target_rr, 4, 1) + tab + s(d.y_low, 4, 1) + tab + s(target_rr, 4, 1) + tab +
          s(target_rr, 4, 1);
    // Each cell after the empty first one is preceded by a tab.
    d.text = l1 + end + l2 + end + l3 + end;
    return d;
}

int pick_point(const ChartPoints& p, double x, double y)
{
    for (int k = 0; k < 4; ++k) {
        const Num dx = p.CH_D[size_t(k)], dy = p.CH_T[size_t(k)];
        if (!dx.ok() || !dy.ok()) continue;
        if (std::fabs(x - dx.value()) <= 3 && std::fabs(y - dy.value()) <= 3) return k + 1;
    }
    return 0;
}

Num dragged_mean(const ChartPoints& p, double y)
{
    return r(Num((kY0 - y) / kPixelsPerMpa) + p.Y축조정값, 1);
}

std::array<Num, 3> dragged_strengths(Num mean, const Random& random)
{
    std::array<Num, 3> v;
    for (int i = 0; i < 2; ++i) {
        double k = std::trunc(random() * 10);
        if (std::fmod(k, 2) == 0) k = -k;
        v[size_t(i)] = r(mean * (1 + k * random() / 500), 1);
    }
    v[2] = r(mean * 3 - v[0] - v[1], 1);
    return v;
}

Batch3Line graph(Num WC1, Num mean1, Num wcp, Num MOSTR, Num WC3, Num MOWC, Num MOWA, Num MOCE,
                 const Random& random)
{
    Batch3Line o;
    o.MOWC = MOWC, o.MOWA = MOWA, o.MOCE = MOCE;
    // A batch without its W/C was never made: it gets no strengths (a W/C of 0 is none).
    if (WC3.ok() && !WC3.is_zero()) {
        const Num y1 = r(mean1, 0);
        const Num slope = wcp == WC1 ? MOSTR - y1 : (MOSTR - y1) / (wcp - WC1);
        const Num intercept = y1 - slope * WC1;
        Num y3 = slope * WC3 + intercept;
        if (y3.ok() && y3.value() > 999) y3 = 10.0;
        const double r0 = std::trunc(random() * 10);
        const bool both_below = r0 == 0 || r0 == 3 || r0 == 6 || r0 == 9;
        o.S[0] = r(both_below ? y3 - random() : y3 + random(), 0);
        o.S[2] = r(y3 - random(), 0);
        o.S[1] = r(y3 * 3 - (o.S[0] + o.S[2]), 0);
    }
    if (MOWC.or_0() == 0)
        o.MOWC = r(MOWA / MOCE * 100, 1);
    else if (MOWA.or_0() == 0)
        o.MOWA = r(MOWC * MOCE / 100, 0);
    else if (MOCE.or_0() == 0)
        o.MOCE = r(MOWA / MOWC * 100, 0);
    return o;
}

}  // namespace kv::design
