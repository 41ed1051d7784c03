#include "calc/grading/grading.h"

#include "base/numtext.h"

namespace kv::grading {

namespace {

double at(const std::vector<double>& v, int i) { return i < int(v.size()) ? v[i] : 0.0; }

Series make_coarse()
{
    Series s;
    //        size  label  crushed  counted full-when-unused stand-in
    s.rows = {
        {50, "50", "", false, false, -1},   {40, "40", "", true, false, -1},
        {25, "25", "", false, false, -1},   {20, "20", "", true, false, 2},
        {13, "13", "15", false, false, -1}, {10, "10", "", true, false, 4},
        {5, "5.0", "", true, true, -1},     {2.5, "2.5", "", true, true, -1},
        {1.25, "1.25", "", true, true, -1},
    };
    s.every_row_in_use = false;
    s.plot_first_row = false;
    s.scale_skips_zero = true;
    s.fm_fixed_addend = 300;  // 0.6, 0.3 and 0.15 mm retain all of a coarse aggregate
    s.fm_natural = {6.0, 8.0};
    s.fm_crushed = {6.0, 8.0};
    return s;
}

Series make_sand()
{
    Series s;
    s.rows = {
        {10, "10", "", true, false, -1},     {5, " 5", "", true, false, -1},
        {2.5, "2.5", "", true, false, -1},   {1.2, "1.25", "", true, false, -1},
        {0.6, "0.6", "", true, false, -1},   {0.3, "0.3", "", true, false, -1},
        {0.15, "0.15", "", true, false, -1},
    };
    s.every_row_in_use = true;
    s.plot_first_row = true;
    s.scale_skips_zero = false;
    s.fm_fixed_addend = 0;
    s.fm_natural = {2.3, 3.1};
    s.fm_crushed = {2.45, 3.25};
    return s;
}

}  // namespace

const Series& coarse_series()
{
    static const Series s = make_coarse();
    return s;
}

const Series& sand_series()
{
    static const Series s = make_sand();
    return s;
}

bool is_crushed(const QString& agg) { return agg.contains(QStringLiteral("부순")); }

double kind_size(const QString& kind_name) { return text_value(kind_name.trimmed().left(2)); }

QString kind_caption(const QString& kind_name)
{
    if (kind_size(kind_name) > 0) return kind_name + QStringLiteral("굵은 골재");
    return QStringLiteral("잔        골          재");
}

QString axis_label(const Series& series, int row, const QString& agg)
{
    if (row < 0 || row >= series.sieve_count()) return QString();
    const SieveRow& r = series.rows[row];
    if (is_crushed(agg) && !r.axis_label_crushed.isEmpty()) return r.axis_label_crushed;
    return r.axis_label;
}

QString grading_verdict(const Grading& g)
{
    switch (g.state) {
        case Judged::Pass:
            return QStringLiteral("합  격");
        case Judged::Fail:
            return QStringLiteral("불합격");
        default:
            return QString();
    }
}

QString grading_note(const Grading& g)
{
    if (!g.measured || g.has_limits) return QString();
    if (g.fm_text.trimmed().isEmpty())
        return QStringLiteral("규격에 입도 기준이 없어 조립율과 판정을 내지 않습니다.");
    return QStringLiteral("규격에 입도 기준이 없어 입도를 판정하지 않습니다.");
}

QString overall_verdict(int failures)
{
    return failures == 0 ? QStringLiteral("합    격") : QStringLiteral("불 합 격");
}

Grading compute(const Series& series, const GradingInput& input)
{
    Grading g;
    const int n = series.sieve_count();

    double total = 0;
    for (int i = 0; i < series.mass_count(); ++i) total += at(input.retained, i);
    g.total = decimal_value(total);
    g.measured = g.total > 0;

    // Each passing mass is held as its printed text (0.1 g) and the next sieve starts
    // from that text, so the percentages agree with the masses on the form.
    double previous = g.total;
    g.rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        SieveResult r;
        r.size_mm = series.rows[i].size_mm;
        r.upper = at(input.upper, i);
        r.lower = at(input.lower, i);
        r.in_use = series.every_row_in_use || r.upper + r.lower > 0;
        g.has_limits = g.has_limits || r.upper + r.lower > 0;
        r.passing_mass_text = num_to_text(previous - at(input.retained, i), 7, 1);
        r.passing_mass = text_value(r.passing_mass_text);
        previous = r.passing_mass;
        r.passing = g.total == 0 ? 0.0 : round_half_away(r.passing_mass / g.total * 100.0, 1);
        r.retained_cum = round_half_away(100.0 - r.passing, 1);
        r.stored_passing = r.in_use ? r.passing : 0.0;
        r.within_limits = !r.in_use || (r.stored_passing <= r.upper && r.stored_passing >= r.lower);
        g.rows.push_back(r);
    }

    // Fineness modulus over the standard sieves: a measured sieve adds its cumulative
    // retained percentage; an unmeasured coarse one (above the sample's largest size)
    // retains nothing, an unmeasured fine one, like every standard sieve below the
    // series, retains everything. Kinds named 25 are graded on 25 and 13 mm, which stand
    // in for the 20 and 10 mm sieves.
    const bool size25 = kind_size(input.kind_name) == 25;
    double sum = 0;
    double addend = series.fm_fixed_addend;
    bool any_judged = false;
    bool all_within = true;
    for (int i = 0; i < n; ++i) {
        const SieveRow& row = series.rows[i];
        const SieveResult& r = g.rows[i];
        any_judged = any_judged || r.in_use;
        all_within = all_within && r.within_limits;
        if (r.in_use) {
            if (row.fm_counted) sum += r.retained_cum;
        } else if (size25 && row.fm_stand_in >= 0) {
            sum += g.rows[row.fm_stand_in].retained_cum;
        } else if (row.fm_full_when_unused) {
            addend += 100;
        }
    }
    g.fm_sum = round_half_away(sum, 1);
    g.fm_addend = addend;
    g.fm_range = is_crushed(input.agg) ? series.fm_crushed : series.fm_natural;
    // A fineness modulus needs a weighed sample, and on a series whose sieves count only
    // when the kind sets limits on them, those limits (without any, every sieve would count
    // as fully retained and give 6.00 whatever the masses).
    if (g.measured && (series.every_row_in_use || g.has_limits)) {
        g.fm_text = num_to_text((g.fm_sum + g.fm_addend) / 100.0, 4, 2);
        g.fm = text_value(g.fm_text);
    } else {
        g.fm_text = QString(4, u' ');
    }
    g.fm_in_range = g.fm >= g.fm_range.low && g.fm <= g.fm_range.high;
    g.within_limits = any_judged && all_within;
    if (!g.measured)
        g.state = Judged::NoReading;
    else if (!g.has_limits)
        g.state = Judged::NoReference;
    else
        g.state = g.fm_in_range && g.within_limits ? Judged::Pass : Judged::Fail;
    g.passes = g.state == Judged::Pass;
    g.caption = kind_caption(input.kind_name);
    return g;
}

}  // namespace kv::grading
