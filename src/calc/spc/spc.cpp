/*
 * Turns concrete test readings into control-chart points, statistics, a histogram, capability
 * figures and the tab-separated texts of the chart pages. derive_row() picks a row's three chart
 * values, chart_points() makes points with ranges from such rows, and chart_statistics() and
 * page_limits() work on those points, while histogram() takes plain X values. The text builders
 * then print the points with the lines from page_limits(). Nothing is remembered between calls;
 * the family's FamilyRules is passed along and steers rounding, the first reading used and the
 * kind of range. In the row calculations a reading of 0 or less counts as not taken.
 */
#include "calc/spc/spc.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/numtext.h"

namespace kv::spc {

namespace {

const QString kCrlf = QStringLiteral("\r\n");

// Returns 0 when nothing is present, so callers that must tell that apart ask for the count.
// {25.1, 0, 25.4} gives 25.25 with a count of 2, not a mean over three.
double present_mean(const std::array<double, 3>& v, int* count = nullptr)
{
    double sum = 0;
    int c = 0;
    for (double x : v)
        if (x > 0) {
            sum += x;
            ++c;
        }
    if (count) *count = c;
    return c == 0 ? 0 : sum / c;
}

// A missing value still takes its tab and `width` blanks, so later values stay in their columns.
QString cells(const std::vector<std::optional<double>>& v, int width, int dec)
{
    QString line;
    for (const std::optional<double>& x : v)
        line += QLatin1Char('\t') + (x ? num_to_text(*x, width, dec) : QString(width, QLatin1Char(' ')));
    return line + kCrlf;
}

// Draws a constant line as a series with one cell per point; a missing limit becomes a full line
// of blank cells.
std::vector<std::optional<double>> repeated(std::optional<double> v, size_t n)
{
    return std::vector<std::optional<double>>(n, v);
}

}  // namespace

const FamilyRules& rules(Family f)
{
    // The initialisers are positional and must follow the field order of FamilyRules. Several
    // neighbours are bools, so a swapped pair would still compile and quietly change the
    // calculation. Being static, both tables outlive the reference returned.
    static const FamilyRules xrs{Family::XRs, 700,  true,  QStringLiteral("AIR"), QStringLiteral("SL"), true,
                                 true,        true, false, QStringLiteral("2580")};
    static const FamilyRules xbar{
        Family::XbarR, 1700,  false, QStringLiteral("A1"),   QStringLiteral("S1"), false,
        false,         false, true,  QStringLiteral("25 80")};
    return f == Family::XRs ? xrs : xbar;
}

QString kind_caption(int kind)
{
    switch (kind) {
        case Slump:
            return QStringLiteral("슬럼프 관리도");
        case Air:
            return QStringLiteral("공기량 관리도");
        case Fineness:
            return QStringLiteral("조립율 관리도");
        case Strength:
            return QStringLiteral("압축강도관리도");
    }
    return {};
}

QString kind_pj(int kind)
{
    switch (kind) {
        case Slump:
            return QStringLiteral("슬럼프");
        case Air:
            return QStringLiteral("공기량");
        case Fineness:
            return QStringLiteral("조립율");
        case Strength:
            return QStringLiteral("압축강도");
    }
    return {};
}

std::optional<QString> kind_cj(int kind)
{
    switch (kind) {
        case Slump:
            return QStringLiteral("Cm");
        case Air:
            return QStringLiteral("%");
        case Strength:
            return QStringLiteral("MPa");
    }
    return std::nullopt;
}

QString grouping_caption(int grouping)
{
    static const char* const t[] = {"발현율",        "규격별",     "골재별",    "슬럼프별",
                                    "골재/슬럼프별", "골재강도별", "강  도  별"};
    return grouping >= 1 && grouping <= 7 ? QString::fromUtf8(t[grouping - 1]) : QString();
}

QString grouping_button(int grouping)
{
    static const char* const t[] = {"1.발현율",    "2.규격별",    "3.골재별", "4.슬럼프",
                                    "5.골재/슬럼", "6.골재/강도", "7.강  도"};
    return grouping >= 1 && grouping <= 7 ? QString::fromUtf8(t[grouping - 1]) : QString();
}

QString grouping_example(const FamilyRules& r, int grouping)
{
    // The empty fifth entry only holds the place, so that grouping - 1 still indexes the later
    // texts; grouping 5 is answered from the family's rules.
    static const char* const t[] = {"발현율", "25-21-120", "25 mm", "120 mm", "", "2521", "21"};
    if (grouping == 5) return r.grouping5_example;
    return grouping >= 1 && grouping <= 7 ? QString::fromUtf8(t[grouping - 1]) : QString();
}

// Refuses grouping 1 for the first three kinds (3 pairs) and fineness modulus under anything but
// grouping 3 (5 more). It does not check ranges: a kind outside 1 to 4 is reported as possible.
bool chart_possible(int kind, int grouping)
{
    if (grouping == 1 && kind >= 1 && kind <= 3) return false;
    if (kind == Fineness && grouping != 3) return false;
    return true;
}

int value_decimals(int kind) { return kind == Fineness ? 2 : 1; }

QStringList type_parts(const QString& type_text)
{
    QStringList parts = type_text.split(QLatin1Char('-'));
    for (QString& p : parts) p = p.trimmed();
    return parts;
}

double nominal_strength(const QString& g)
{
    const QStringList p = type_parts(g);
    return p.size() >= 2 ? text_value(p[1]) : 0;
}

DerivedRow derive_row(const FamilyRules& r, int kind, int grouping, const Readings& in)
{
    DerivedRow out;
    int strengths = 0;
    // XAVE comes from the strengths whatever the kind, so a slump or air document gets it too.
    const double m = present_mean({in.S281, in.S282, in.S283}, &strengths);
    if (strengths > 0) out.XAVE = round_half_away(m, 1);

    std::array<double, 3> c{0, 0, 0};
    // Under grouping 1 strength is charted as a percentage of the nominal one: 24.15 against
    // \"25-21-120\" gives 24.15 / 21 * 100 = 115. Without a nominal strength the values stay 0 and
    // the row yields no SS.
    if (kind == Strength && grouping == 1) {
        const double nominal = nominal_strength(in.G);
        if (nominal > 0) c = {in.S281 / nominal * 100, in.S282 / nominal * 100, in.S283 / nominal * 100};
    } else if (kind == Strength && grouping >= 2 && grouping <= 7) {
        c = {in.S281, in.S282, in.S283};
    } else if (kind == Fineness && grouping == 3) {
        c = {in.FM1, in.FM2, in.FM3};
    } else if (kind == Air && grouping >= 2 && grouping <= 7) {
        // Only the first reading depends on the family; the second and third come from the same
        // fields in both.
        c = {r.family == Family::XRs ? in.AIR : in.A1, in.A2, in.A3};
    } else if (kind == Slump && grouping >= 2 && grouping <= 7) {
        c = {r.family == Family::XRs ? in.SL : in.S1, in.S2, in.S3};
    }
    out.decimals = kind == Fineness && grouping == 3 ? 2 : 1;
    int present = 0;
    const double mean = present_mean(c, &present);
    // Leaving before SS is set is what tells the caller to keep the row's chart values. An
    // impossible pair of kind and grouping ends here too, as its values are still all 0.
    if (present == 0) return out;
    out.SS = c;
    out.XXAVE = round_half_away(mean, out.decimals);
    return out;
}

double chart_point(const FamilyRules& r, int kind, const std::array<double, 3>& ss)
{
    int present = 0;
    double m = present_mean(ss, &present);
    if (present == 0) return 0;
    // Cuts down, never up, and must come before the rounding: 122, 125 and 126 average 124.33, the
    // remainder 0.33 is dropped and the point is 124.0.
    if (r.slump_half_steps && kind == Slump) m -= std::fmod(m, 0.5);
    return round_half_away(m, value_decimals(kind));
}

std::optional<double> chart_range(int kind, const std::array<double, 3>& ss)
{
    // Each value is rounded before subtracting, so the range agrees with the values as shown:
    // strengths 24.14 and 25.26 become 24.1 and 25.3, range 1.2, where the raw difference would
    // give 1.1. The last rounding removes binary noise from the subtraction.
    std::vector<double> v;
    for (double x : ss)
        if (x > 0) v.push_back(round_half_away(x, value_decimals(kind)));
    if (v.size() < 2) return std::nullopt;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return round_half_away(*hi - *lo, value_decimals(kind));
}

double moving_range(int kind, double x, double previous)
{
    return round_half_away(std::fabs(x - previous), value_decimals(kind));
}

std::vector<double> moving_ranges(int kind, const std::vector<double>& x)
{
    // Starting at the second value leaves the result empty for no value or one.
    std::vector<double> r;
    for (size_t k = 1; k < x.size(); ++k) r.push_back(moving_range(kind, x[k], x[k - 1]));
    return r;
}

std::vector<double> counted_ranges(const FamilyRules& r, int kind, const std::vector<double>& x,
                                   const std::vector<double>& row_ranges)
{
    return r.moving_range ? moving_ranges(kind, x) : row_ranges;
}

std::vector<ChartPoint> chart_points(const FamilyRules& r, int kind, const std::vector<double>& xx,
                                     const std::vector<std::array<double, 3>>& values)
{
    std::vector<ChartPoint> points(values.size());
    // Holds the last real point, not the last row, so a moving range bridges a gap: rows 20.0,
    // none, 21.5 give the third row a range of 1.5.
    std::optional<double> previous;
    for (size_t k = 0; k < values.size(); ++k) {
        int present = 0;
        present_mean(values[k], &present);
        // Tested before the stored X is looked at, so a row without readings gets no point even if
        // `xx` still holds a number for it. The result keeps one entry per row, which the row
        // numbers in chart_statistics() rely on.
        if (present == 0) continue;
        ChartPoint& p = points[k];
        // `xx` may be shorter than `values`; the rows beyond its end get their X from
        // chart_point().
        const double stored = k < xx.size() ? xx[k] : 0;
        p.x = stored > 0 ? stored : chart_point(r, kind, values[k]);
        if (!r.moving_range)
            p.r = chart_range(kind, values[k]);
        else if (previous)
            p.r = moving_range(kind, *p.x, *previous);
        previous = p.x;
    }
    return points;
}

std::vector<double> point_values(const std::vector<ChartPoint>& points)
{
    std::vector<double> x;
    for (const ChartPoint& p : points)
        if (p.x) x.push_back(*p.x);
    return x;
}

// `ranges` is normally shorter than `x`, so the mean of X is divided by the number of points and
// R̄ by the number of ranges.
Statistics statistics(const FamilyRules& r, int kind, const std::vector<double>& x,
                      const std::vector<double>& ranges, double gesu1, double gesu2)
{
    Statistics s;
    s.n = int(x.size());
    if (s.n == 0) return s;
    const int d = value_decimals(kind);
    s.sumX = std::accumulate(x.begin(), x.end(), 0.0);
    s.mean = s.sumX / s.n;
    double sq = 0;
    for (double v : x) sq += (v - s.mean) * (v - s.mean);
    s.sd = std::sqrt(sq / s.n);
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    s.minX = *lo;
    s.maxX = *hi;
    // The figures for X are already filled in at this point and stay valid; only R̄ and the limits
    // remain unset.
    if (ranges.empty()) {
        s.message = r.moving_range
                        ? QStringLiteral("자료가 1개뿐이어서 범위의 평균(R)과 관리한계를 구할 수 없습니다.")
                        : QStringLiteral(
                              "범위를 구할 수 있는 군이 없어 범위의 평균(R)과 관리한계를 구할 수 "
                              "없습니다.");
        return s;
    }
    s.sumR = std::accumulate(ranges.begin(), ranges.end(), 0.0);
    const auto [rlo, rhi] = std::minmax_element(ranges.begin(), ranges.end());
    s.minR = *rlo;
    s.maxR = *rhi;
    double rbar = s.sumR / double(ranges.size());
    // R̄ is rounded before the limits are formed, so they are built on the rounded figure.
    if (r.round_rbar) rbar = round_half_away(rbar, d);
    s.rbar = rbar;
    QStringList notes;
    // A coefficient of 0 would put both limits on the centre line: no limit, and said so.
    if (gesu1 != 0) {
        // With mean 24.26, R̄ 1.24 and a coefficient of 2, X–Rs takes 24.3 ± 2 * 1.2, which is
        // 26.7 and 21.9, while X̄–R takes 24.26 ± 2.48, which is 26.74 and 21.78.
        const double centre = r.centre_from_rounded ? round_half_away(s.mean, d) : s.mean;
        s.ucl = centre + gesu1 * rbar;
        s.lcl = centre - gesu1 * rbar;
    } else {
        notes << QStringLiteral("X 관리도의 계수가 0이어서 관리한계(UCL, LCL)를 구하지 않았습니다.");
    }
    if (gesu2 != 0)
        s.r_ucl = gesu2 * rbar;
    else
        notes << QStringLiteral("R 관리도의 계수가 0이어서 관리상한(UCL)을 구하지 않았습니다.");
    s.message = notes.join(u'\n');
    return s;
}

Statistics chart_statistics(const FamilyRules& r, int kind, const std::vector<ChartPoint>& points,
                            double gesu1, double gesu2)
{
    std::vector<double> ranges;
    QStringList empty, single;
    std::vector<int> left_out;
    for (size_t k = 0; k < points.size(); ++k) {
        const ChartPoint& p = points[k];
        if (!p.x) {
            left_out.push_back(int(k) + 1);
            empty << QString::number(k + 1);
        } else if (p.r) {
            // A point without a range is noted only for X̄–R; in X–Rs the first point has none by
            // nature, so a note would be noise.
            ranges.push_back(*p.r);
        } else if (!r.moving_range) {
            single << QString::number(k + 1);
        }
    }
    // The gaps are removed only here, after the row numbers were collected, since statistics()
    // knows nothing of rows.
    Statistics s = statistics(r, kind, point_values(points), ranges, gesu1, gesu2);
    s.left_out = left_out;
    // The notes on rows left out come first, then what statistics() had to say. If no row has a
    // point, its message is empty and only the row note remains.
    QStringList notes;
    if (!empty.isEmpty())
        notes << QStringLiteral("%1번 자료는 값이 없어 평균, 범위, 관리한계와 그래프에서 뺐습니다.")
                     .arg(empty.join(QStringLiteral(", ")));
    if (!single.isEmpty())
        notes << QStringLiteral("%1번 군은 값이 하나뿐이어서 범위가 없고 범위의 평균(R)에서 뺐습니다.")
                     .arg(single.join(QStringLiteral(", ")));
    if (!s.message.isEmpty()) notes << s.message;
    s.message = notes.join(u'\n');
    return s;
}

double Histogram::mid(int q) const { return round_half_away((lower(q) + upper(q)) / 2, 6); }

// The small addition keeps a root just below a whole number from losing a class: 30 values give 5,
// 49 give 7. The result is not fitted to the 2 to kMaxClasses that histogram() accepts: 3 values
// give 1.
int default_class_count(int n) { return n <= 0 ? 0 : int(std::floor(std::sqrt(double(n)) + 1e-9)); }

int class_decimals(int kind) { return kind == Fineness ? 3 : 2; }

Histogram histogram(int kind, const std::vector<double>& x, int k)
{
    Histogram h;
    h.k = k;
    if (k < 2 || k > kMaxClasses) {
        h.message = QStringLiteral("계급수는 2부터 %1까지 입력 하세요.").arg(kMaxClasses);
        return h;
    }
    if (x.empty()) {
        h.message = QStringLiteral("히스토그램을 만들 자료가 없습니다.");
        return h;
    }
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    // Dividing by k - 1 leaves about half a class spare at each end. Values from 20 to 26 in 4
    // classes give width 2, first bound 19.05 and last bound 27.05. The check on k above also
    // keeps this divisor from being 0.
    h.width = round_half_away((*hi - *lo) / (k - 1), class_decimals(kind));
    if (h.width <= 0) {
        h.message = QStringLiteral("자료가 모두 같아 계급을 나눌 수 없습니다.");
        return h;
    }
    h.first = *lo - h.width / 2 + 0.05;
    // With a width of 0.1 or less the added 0.05 lifts the bound to the minimum or above it, and
    // the smallest value would fall in no class. For width 0.08 the bound would lie 0.01 above the
    // minimum.
    if (h.first >= *lo) h.first = *lo - h.width / 2;
    h.counts.assign(size_t(k), 0);
    // The same tolerance on both bounds puts a value on a shared bound in exactly one class: with
    // bounds 19.05, 21.05 and 23.05, 21.05 is counted in the first.
    for (double v : x)
        for (int q = 1; q <= k; ++q)
            if (v > h.lower(q) + 1e-9 && v <= h.upper(q) + 1e-9) {
                ++h.counts[size_t(q - 1)];
                break;
            }
    // Summed from the classes rather than taken from x.size(), so it covers just the values that
    // were placed.
    h.total = std::accumulate(h.counts.begin(), h.counts.end(), 0);
    h.max = *std::max_element(h.counts.begin(), h.counts.end());
    h.ok = true;
    return h;
}

QString capability_phrase(double cp)
{
    // The thresholds must stay in falling order, as the first one reached decides. The blanks
    // inside and after the phrases are part of their fixed width.
    if (cp >= 1.67) return QStringLiteral("넘칠 정도로 충분하다");
    if (cp >= 1.33) return QStringLiteral("충   분   하   다   ");
    if (cp >= 1.00) return QStringLiteral("그런데로  괜찮다    ");
    if (cp >= 0.67) return QStringLiteral("부  족   하  다     ");
    return QStringLiteral("대단히  부족하다    ");
}

Capability capability(const FamilyRules& r, int kind, double mean, double sd, double ul, double ll)
{
    Capability c;
    if (ul < 0 || ll < 0 || (ul == 0 && ll == 0)) return c;
    // Set before the spread is checked, so a spread of 0 counts as computed, with a message but no
    // Cp.
    c.computed = true;
    const double s = r.round_sprime ? round_half_away(sd, value_decimals(kind)) : sd;
    if (s <= 0) {
        c.message = QStringLiteral("표준편차가 0이어서 공정능력지수를 구할 수 없습니다.");
        return c;
    }
    // With one limit given, the distance from the mean to it is measured against 3s; with both,
    // their full width against 6s. Mean 25, s 2 and a lower limit of 21 alone give 4 / 6 = 0.67.
    double cp = 0;
    if (ul == 0)
        cp = (mean - ll) / (3 * s);
    else if (ll == 0)
        cp = (ul - mean) / (3 * s);
    else
        cp = (ul - ll) / (6 * s);
    c.cp = round_half_away(cp, 2);
    // The phrase is chosen from the rounded figure, so it matches the number shown: 1.328 becomes
    // 1.33 and gets the second phrase.
    c.phrase = capability_phrase(*c.cp);
    return c;
}

std::optional<double> variation(double mean, double sd)
{
    if (mean == 0) return std::nullopt;
    return sd / mean * 100;
}

std::optional<double> premium_factor(double v)
{
    // V = 8 gives 0.85 / 0.76 = 1.12 and 1 / 0.861 = 1.16, so the second term decides; at V = 20
    // the first does, with 2.125. From about V = 33.3 on, d1 is no longer positive and there is no
    // factor.
    const double d1 = 1 - 3 * v / 100, d2 = 1 - 1.732 * v / 100;
    if (d1 <= 0 || d2 <= 0) return std::nullopt;
    return std::max(0.85 / d1, 1 / d2);
}

// 70 rows give (0, 31), (31, 31) and (62, 8); no rows give no pages.
std::vector<std::pair<int, int>> chart_pages(int n)
{
    std::vector<std::pair<int, int>> p;
    for (int first = 0; first < n; first += kPointsPerPage)
        p.emplace_back(first, std::min(kPointsPerPage, n - first));
    return p;
}

// Covers all the points passed in, not one page's share, so the caller's choice of points decides
// what the lines stand for. CL is set even when no range exists.
PageLimits page_limits(const FamilyRules& r, int kind, const std::vector<ChartPoint>& points, double gesu1)
{
    PageLimits lim;
    const std::vector<double> x = point_values(points);
    if (x.empty()) return lim;
    const int d = value_decimals(kind);
    lim.cl = round_half_away(std::accumulate(x.begin(), x.end(), 0.0) / double(x.size()), d);
    double sum = 0;
    int count = 0;
    for (const ChartPoint& p : points)
        if (p.r) {
            sum += *p.r;
            ++count;
        }
    if (count == 0) return lim;
    double rbar = sum / count;
    if (r.round_rbar) rbar = round_half_away(rbar, d);
    lim.rbar = rbar;
    if (gesu1 != 0) {
        // The limits are centred on the rounded CL in both families, whereas statistics() uses the
        // unrounded mean for X̄–R, so the two can differ slightly there.
        lim.ucl = *lim.cl + gesu1 * rbar;
        lim.lcl = *lim.cl - gesu1 * rbar;
    }
    return lim;
}

QString x_chart_text(int first_no, const std::vector<std::optional<double>>& x, const PageLimits& lim,
                     int kind)
{
    const int d = value_decimals(kind);
    QString t;
    for (size_t i = 0; i < x.size(); ++i) t += QLatin1Char('\t') + num_to_text(first_no + int(i), 3, 0);
    t += kCrlf;
    // The order of the lines is the layout: points, CL, UCL, LCL, each with as many cells as the
    // number line.
    t += cells(x, 5, d);
    t += cells(repeated(lim.cl, x.size()), 5, d);
    t += cells(repeated(lim.ucl, x.size()), 5, d);
    t += cells(repeated(lim.lcl, x.size()), 5, d);
    return t;
}

QString r_chart_text(int first_no, const std::vector<std::optional<double>>& r, const PageLimits& lim,
                     int kind)
{
    const int d = value_decimals(kind);
    QString t;
    for (size_t i = 0; i < r.size(); ++i) t += QLatin1Char('\t') + num_to_text(first_no + int(i), 3, 0);
    t += kCrlf;
    t += cells(r, 5, d);
    t += cells(repeated(lim.rbar, r.size()), 5, d);
    return t;
}

QString histogram_text(int kind, const Histogram& h)
{
    // Keeps the shape of two lines, mid-values and counts, when there are no classes.
    if (!h.ok) return kCrlf + kCrlf;
    const int d = kind == Strength ? 1 : kind == Fineness ? 3 : 2;
    QString mids, counts;
    for (int q = 1; q <= h.k; ++q) {
        mids += QLatin1Char('\t') + num_to_text(h.mid(q), 5, d);
        counts += QLatin1Char('\t') + num_to_text(h.counts[size_t(q - 1)], 3, 0);
    }
    return mids + kCrlf + counts + kCrlf;
}

QString normalise_type(const QString& type_text)
{
    const QStringList p = type_parts(type_text);
    if (p.size() < 3) return type_text.trimmed();
    QString slump = p[2].left(3);
    const double v = text_value(slump);
    // A slump read as 12 becomes 120, while 80 stays and is padded to \" 80\". At most three
    // characters of the part are read, after trimming.
    if (v < 25)
        slump = num_to_text(v * 10, 3, 0);
    else
        slump = slump.rightJustified(3, QLatin1Char(' '));
    return p[0] + QLatin1Char('-') + p[1] + QLatin1Char('-') + slump;
}

bool import_takes(int grouping, const QString& gy_text, const QString& g_text, double s281)
{
    const QString gy = gy_text.trimmed();
    const QString g = g_text.trimmed();
    const QStringList p = type_parts(g);
    // value() gives an empty string where the text has fewer parts, so a short specification needs
    // no check of its size.
    const QString gravel = p.value(0), strength = p.value(1), slump = p.value(2);
    switch (grouping) {
        case 1:
            return s281 > 0;
        case 2:
            return text_begins(g, normalise_type(gy));
        case 3:
            return text_begins(gravel, gy.left(2).trimmed());
        case 4:
            // Compared as numbers, so padding does not matter: \" 80\" equals \"80\".
            return text_value(slump) == text_value(gy.left(3));
        case 5:
            // Here and in the next case the parts are joined without a separator, so gravel 25 and
            // slump 80 are compared as \"2580\".
            return text_begins(gravel + slump, gy);
        case 6:
            return text_begins(gravel + strength, gy);
        case 7:
            return text_begins(strength, gy);
    }
    return true;
}

// 40 rows need 31 - 9 = 22 fillers; 0 or 62 rows need none.
int filler_rows(int n) { return n % kPointsPerPage == 0 ? 0 : kPointsPerPage - n % kPointsPerPage; }

}  // namespace kv::spc
