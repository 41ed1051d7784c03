#include "calc/trial/specified_rows.h"

#include <cmath>

#include "base/numtext.h"
#include "calc/common/con_type.h"

namespace kv::trial {

namespace {

double r(double v, int d) { return round_half_away(v, d); }

bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }

constexpr int k25 = 1;  // the size the slump and W/C series are made with
constexpr std::array<double, 4> kSlumpSteps{0, 4, 7, 10};
constexpr std::array<double, 6> kSeriesSteps{-15, -10, -5, 0, 5, 10};
constexpr std::array<double, 4> kLevelSteps{10, 0, -10, -20};

QString share_text(double v) { return num_plain(v); }

}  // namespace

ThresholdPoint threshold_point(const WaterRule& w, double mul, double wb, double sb, double wbw)
{
    ThresholdPoint p;
    p.st = r(sb + (w.threshold - wb) / 5 * mul, 0);
    p.wh = w.threshold <= wb ? r(wbw + (p.st - sb) * w.above, 0) : r(wbw + (sb - p.st) * w.below, 0);
    return p;
}

double threshold_water(const WaterRule& w, const ThresholdPoint& p, double s, double x)
{
    return w.threshold <= x ? r(p.wh + (s - p.st) * w.above, 0) : r(p.wh + (p.st - s) * w.below, 0);
}

int line_index(const QString& gmax)
{
    const QString g = gmax.trimmed();
    if (g == QLatin1String("40")) return 2;
    if (g == QLatin1String("25")) return 1;
    return 0;
}

StrengthLine fit_line(const std::array<Num, 4>& cw, const std::array<Num, 4>& strength)
{
    StrengthLine l;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t j = 0; j < 4; ++j) {
        if (!cw[j] || !strength[j] || !(*strength[j] > 0)) continue;
        const double x = *cw[j], y = *strength[j];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++l.points;
    }
    const double n = l.points;
    const double den = n * sxx - sx * sx;
    if (l.points < 2 || std::fabs(den) < 1e-12) return l;
    l.a = r((sxx * sy - sx * sxy) / den, 2);
    l.b = r((n * sxy - sx * sy) / den, 2);
    return l;
}

QString line_caption(int size_index, const StrengthLine& line)
{
    if (!line.a || !line.b) return {};
    return QStringLiteral(" %1mm : F = ").arg(size_text(size_index)) + num_to_text(*line.a, 6, 2) +
           QStringLiteral(" + ") + num_to_text(*line.b, 6, 2) + QStringLiteral(" C/W");
}

std::optional<SpecifiedRow> specified_row(const SpecifiedInput& in, const SpecifiedResult& t,
                                          const SpecifiedInput::Row& row, QString* problem)
{
    const DesignBasis& b = in.basis;
    const WaterRule& wr = in.wwb;
    SpecifiedRow o;
    o.slmp = row.slmp < 25 ? row.slmp * 10 : row.slmp;
    o.sc = o.slmp / 10;
    o.type = con_type(row.gmax, row.hcgd, o.slmp);
    const QString name = QStringLiteral("코드 %1 (%2)").arg(num_plain(row.code), o.type);
    auto fail = [&](const QString& why) -> std::optional<SpecifiedRow> {
        if (problem) *problem = name + QStringLiteral(": ") + why;
        return std::nullopt;
    };

    const std::optional<PremiumRow> prem = h_sub(in.premiums, row.hcgd, row.gmax);
    if (!prem)
        return fail(
            QStringLiteral("강도 %1 MPa의 할증계수(표준편차) 행이 없습니다").arg(num_plain(row.hcgd)));
    if (!(prem->deviation > 0))
        return fail(QStringLiteral("강도 %1 MPa의 표준편차가 0입니다").arg(num_plain(row.hcgd)));
    o.s = prem->deviation;
    if (const std::optional<BinderShareRow> sh = f_sub(in.shares, row.hcgd, row.gmax)) {
        o.p2 = sh->c2;
        o.p3 = sh->c3;
    }
    o.line = line_index(row.gmax);
    const StrengthLine& line = t.lines[size_t(o.line)];
    if (!line.a || !line.b) return fail(QStringLiteral("%1mm 직선식이 없습니다").arg(size_text(o.line)));
    const SizeLevels& lv = t.levels[size_t(o.line)];
    if (!lv.wc[1] || !lv.sa[1] || !lv.water[1])
        return fail(QStringLiteral("%1mm 배치의 W/C, S/A, 단위수량이 없습니다").arg(size_text(o.line)));
    o.wb = r(*lv.wc[1], 1);
    o.sb = *lv.sa[1];
    o.wbw = *lv.water[1];
    o.tp = threshold_point(wr, b.MUL, o.wb, o.sb, o.wbw);

    o.fcr = *required_strength(row.hcgd, o.s);
    o.f = design_strength(b, o.fcr);
    const Num w2 = standard_wc(b, o.f);
    if (!w2) return fail(QStringLiteral("표준 물시멘트비 공식의 계수가 없습니다"));
    o.w2 = *w2;
    const double below = o.f - *line.a;
    if (near(below, 0)) return fail(QStringLiteral("배합강도가 직선식의 A와 같아 W/C를 구할 수 없습니다"));
    o.wc = r(*line.b / below * 100, 1);
    if (!(o.wc > 0)) return fail(QStringLiteral("직선식으로 구한 W/C가 0 이하입니다"));

    o.dp = r((o.wc - wr.threshold) / 5 * b.MUL, 1);
    o.ps = r(o.tp.st + o.dp, 0);
    o.dl = r((o.sc - b.SM1) * b.SSJ, 1);
    o.sa = r(o.ps + o.dl, 0);
    o.ds = r((o.sc - b.SM1) * b.SSJ, 0);

    const double rate = wr.threshold <= o.w2 ? wr.above : wr.below;
    o.p = r(o.tp.wh + std::fabs(r(o.dp, 0)) * rate, 0);
    o.water = r(o.p + r(o.p * (o.sc - b.SM1) * b.SS / 100, 1) + r(o.ds * b.JAN, 1), 0) + b.WBBW;

    o.b0 = r(o.water / o.wc * 100, 0);
    o.b2 = r(o.b0 * o.p2 / 100, 0);
    o.b3 = r(o.b0 * o.p3 / 100, 0);
    o.c1 = o.b0 - o.b2 - o.b3;
    for (size_t k = 0; k < 15; ++k) {
        o.admixture[k] = r(o.b0 * b.ADQ[k] / 100 * b.MULT[k], 2);
        o.dilution[k] = b.MULT[k];
    }
    o.w2water = r(o.water * b.W2PRO / 100, 0);
    o.w1 = o.water - o.w2water;

    // A binder that is there needs its density; one that is not adds no volume.
    struct Part {
        double mass, density;
        const char* name;
    };
    double binders = 0;
    for (const Part& p : {Part{o.c1, b.CBIJ, "C1"}, Part{o.b2, b.HSY, "C2"}, Part{o.b3, b.CBIJ3, "C3"}}) {
        if (p.mass == 0) continue;
        if (p.density == 0)
            return fail(
                QStringLiteral("%1 밀도가 0이어서 골재 체적을 구할 수 없습니다").arg(QLatin1String(p.name)));
        binders += p.mass / p.density;
    }
    o.volume = 1000 - 10 * b.VV1 - o.water - binders;
    const double total = r(o.volume * o.sa * b.SBIJ / 100, 0);
    for (size_t k = 0; k < 3; ++k) o.sand[k] = total * in.sand_shares[k] / 100;
    const double coarse = o.volume * (100 - o.sa) / 100;
    const int g = int(text_value(row.gmax));
    if (g == 40) {
        o.g40 = r(coarse * b.GBIJ[2] * (1 - b.CSY / 100), 0);
        o.g25 = r(coarse * b.GBIJ[1] * b.CSY / 100, 0);
    } else if (g == 20) {
        o.g20 = r(coarse * b.GBIJ[0], 0);
    } else {
        o.g25 = r(coarse * b.GBIJ[1], 0);
    }
    o.unit_mass = o.sand[0] + o.sand[1] + o.sand[2] + o.g25 + o.g40 + o.g20 + o.water + o.b0;
    return o;
}

SpecifiedResult compute_specified(const SpecifiedInput& in)
{
    const DesignBasis& b = in.basis;
    const TrialResult& tr = in.trials;
    SpecifiedResult out;
    const SizeTrial& s25 = tr.sizes[k25];

    // Slump series of the 25 mm mix.
    for (size_t k = 0; k < 4; ++k) {
        SlumpStep& st = out.slump[k];
        st.delta = kSlumpSteps[k];
        if (!s25.ks || !s25.kc) continue;
        const double ks = *s25.ks, kc = *s25.kc, d = st.delta;
        if (k == 0) {
            st.water = kc;
            st.sa = ks;
            st.water_sa = kc;
            continue;
        }
        st.water = r(kc * (1 + d * b.SS / 100), 0);
        st.sa = r(ks + d * b.SSJ, 0);
        st.water_sa = r(kc * (1 + d * b.SS / 100) + (*st.sa - ks) * b.JAN, 0);
    }

    // W/C series of the 25 mm mix, around its own W/C, from the 40 mm base point.
    const bool has_base25 = tr.w1 && s25.ks && s25.kc;
    ThresholdPoint tp25;
    if (has_base25) tp25 = threshold_point(in.wwb, b.MUL, *tr.w1, *s25.ks, *s25.kc);
    for (size_t c = 0; c < 6; ++c) {
        SeriesLevel& lv = out.series[c];
        if (!s25.wc) continue;
        lv.wc = *s25.wc + kSeriesSteps[c];
        if (!(*lv.wc > 0) || !has_base25) continue;
        lv.sa = r(*s25.ks + (*lv.wc - *tr.w1) / 5 * b.MUL, 0);
        lv.water = threshold_water(in.wwb, tp25, *lv.sa, *lv.wc);
    }

    // The four W/C levels of each size, and their S/A and water.
    for (size_t i = 0; i < size_t(kSizes); ++i) {
        const SizeTrial& st = tr.sizes[i];
        SizeLevels& lv = out.levels[i];
        if (!st.wc) continue;
        const bool has_base = tr.w1 && st.ks && st.kc;
        ThresholdPoint tp;
        if (has_base) tp = threshold_point(in.wwb, b.MUL, *tr.w1, *st.ks, *st.kc);
        for (size_t j = 0; j < 4; ++j) {
            lv.wc[j] = *st.wc + kLevelSteps[j];
            if (*lv.wc[j] > 0) lv.cw[j] = r(100 / *lv.wc[j], 3);
            if (!has_base) continue;
            lv.sa[j] = r(*st.ks + (*lv.wc[j] - *tr.w1) / 5 * b.MUL, 0);
            lv.water[j] = threshold_water(in.wwb, tp, *lv.sa[j], *lv.wc[j]);
        }
    }

    // The W/C–strength lines.
    for (int i = 0; i < kSizes; ++i) {
        StrengthLine& l = out.lines[size_t(i)];
        l = fit_line(out.levels[size_t(i)].cw, in.strength[size_t(i)]);
        l.caption = line_caption(i, l);
        if (l.a) continue;
        if (l.points < 2)
            out.problems << QStringLiteral(
                                "%1mm: 28일 강도가 두 수준 이상 입력되지 않아 직선식을 구할 수 "
                                "없습니다")
                                .arg(size_text(i));
        else
            out.problems << QStringLiteral(
                                "%1mm: 강도를 입력한 수준의 C/W가 모두 같아 직선식을 구할 수 "
                                "없습니다")
                                .arg(size_text(i));
    }

    // The specified rows. Sand enters them only through the three sand slots.
    out.rows.reserve(in.rows.size());
    if (!in.rows.isEmpty()) {
        const std::array<double, 4>& sy = in.sand_shares;
        const double sum = sy[0] + sy[1] + sy[2];
        if (sy[3] != 0) {
            out.sand_refused = true;
            out.problems << QStringLiteral(
                                "모래4 점유율 %1%는 시방배합에 넣을 칸이 없습니다 (모래는 S1~S3 "
                                "세 칸): 시방배합을 계산하지 않았습니다")
                                .arg(share_text(sy[3]));
        } else if (!near(sum, 100)) {
            out.sand_refused = true;
            out.problems << QStringLiteral(
                                "모래 점유율 S1 %1 + S2 %2 + S3 %3 = %4%가 100이 아니어서 시방배합을 "
                                "계산하지 않았습니다")
                                .arg(share_text(sy[0]), share_text(sy[1]), share_text(sy[2]),
                                     share_text(sum));
        }
    }
    for (const SpecifiedInput::Row& row : in.rows) {
        if (out.sand_refused) {
            out.rows << std::nullopt;
            out.row_problems << QStringLiteral("코드 %1: %2").arg(num_plain(row.code), out.problems.last());
            continue;
        }
        QString why;
        out.rows << specified_row(in, out, row, &why);
        out.row_problems << (out.rows.last() ? QString() : why);
        if (!out.rows.last()) out.problems << why;
    }
    return out;
}

}  // namespace kv::trial
