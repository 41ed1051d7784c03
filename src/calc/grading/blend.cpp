#include "calc/grading/blend.h"

#include "base/numtext.h"

namespace kv::grading {

namespace {

double at(const std::vector<double>& v, int i) { return i < int(v.size()) ? v[i] : 0.0; }

// The sand series with the 1.25 mm sieve at its true size, where the blend's curve places it.
const Series& sand_blend_series()
{
    static const Series s = [] {
        Series t = sand_series();
        t.rows[3].size_mm = 1.25;
        return t;
    }();
    return s;
}

BlendRules make_sand_blend()
{
    BlendRules r;
    r.series = &sand_blend_series();
    r.judge_every_row = true;
    r.fm_every_row = true;
    r.fm_default_addend = 0;
    r.fm_range = {2.3, 3.1};
    return r;
}

BlendRules make_coarse_blend()
{
    BlendRules r;
    r.series = &coarse_series();
    r.judge_every_row = false;
    r.fm_every_row = false;
    // 1.25 mm in use: 0.6, 0.3 and 0.15 mm retain everything; 2.5 mm: 1.25 mm too; 5 mm:
    // 2.5 mm too.
    r.fm_addend_by_row = {{8, 300}, {7, 400}, {6, 500}};
    r.fm_default_addend = 400;
    r.fm_range = {6.0, 8.0};
    return r;
}

// The fineness modulus text of cumulative retained percentages per sieve.
QString blend_fm(const BlendRules& rules, const std::vector<bool>& in_use,
                 const std::vector<double>& retained_cum, const QString& kind_name)
{
    const Series& series = *rules.series;
    const bool size25 = kind_size(kind_name) == 25;
    double sum = 0;
    for (int i = 0; i < series.sieve_count(); ++i) {
        const SieveRow& row = series.rows[i];
        if (rules.fm_every_row) {
            sum += retained_cum[i];
        } else if (in_use[i]) {
            if (row.fm_counted) sum += retained_cum[i];
        } else if (size25 && row.fm_stand_in >= 0) {
            sum += retained_cum[row.fm_stand_in];
        }
    }
    double addend = rules.fm_default_addend;
    for (const auto& [row, value] : rules.fm_addend_by_row) {
        if (in_use[row]) {
            addend = value;
            break;
        }
    }
    return num_to_text((round_half_away(sum, 1) + addend) / 100.0, 4, 2);
}

std::vector<bool> rows_in_use(const BlendRules& rules, const BlendInput& input)
{
    std::vector<bool> in_use;
    for (int i = 0; i < rules.series->sieve_count(); ++i)
        in_use.push_back(rules.judge_every_row || at(input.upper, i) + at(input.lower, i) > 0);
    return in_use;
}

BlendMaterial material(const BlendRules& rules, const BlendInput& input, const std::vector<double>& retained,
                       const std::vector<bool>& in_use)
{
    BlendMaterial m;
    GradingInput gi;
    gi.retained = retained;
    gi.upper = input.upper;
    gi.lower = input.lower;
    gi.kind_name = input.kind_name;
    gi.agg = input.agg;
    m.grading = compute(*rules.series, gi);
    m.computable = m.grading.total > 0;
    std::vector<double> cum;
    for (int i = 0; i < rules.series->sieve_count(); ++i) {
        const SieveResult& r = m.grading.rows[i];
        m.curve.push_back({r.size_mm, r.upper, r.lower, in_use[i] ? r.passing : 0.0});
        cum.push_back(r.retained_cum);
    }
    m.fm_text = blend_fm(rules, in_use, cum, input.kind_name);
    m.fm = text_value(m.fm_text);
    return m;
}

}  // namespace

const BlendRules& sand_blend()
{
    static const BlendRules r = make_sand_blend();
    return r;
}

const BlendRules& coarse_blend()
{
    static const BlendRules r = make_coarse_blend();
    return r;
}

Blend compute_blend(const BlendRules& rules, const BlendInput& input)
{
    Blend b;
    const std::vector<bool> in_use = rows_in_use(rules, input);
    b.first = material(rules, input, input.first_retained, in_use);
    b.second = material(rules, input, input.second_retained, in_use);
    b.caption = kind_caption(input.kind_name);
    b.computable = b.first.computable && b.second.computable;
    if (!b.computable) return b;

    std::vector<double> cum;
    bool all_within = true;
    for (int i = 0; i < rules.series->sieve_count(); ++i) {
        BlendRow r;
        r.in_use = in_use[i];
        if (r.in_use) {
            const double j1 = b.first.grading.rows[i].passing;
            const double j2 = b.second.grading.rows[i].passing;
            r.passing = round_half_away(j1 * input.first_share / 100.0 + j2 * input.second_share / 100.0, 1);
            r.retained_cum = round_half_away(100.0 - r.passing, 1);
            const double upper = at(input.upper, i);
            const double lower = at(input.lower, i);
            r.within_limits = r.passing <= upper && r.passing >= lower;
        }
        all_within = all_within && r.within_limits;
        b.rows.push_back(r);
        b.curve.push_back({rules.series->rows[i].size_mm, at(input.upper, i), at(input.lower, i), r.passing});
        cum.push_back(r.retained_cum);
    }
    b.fm_text = blend_fm(rules, in_use, cum, input.kind_name);
    b.fm = text_value(b.fm_text);
    b.fm_in_range = b.fm >= rules.fm_range.low && b.fm <= rules.fm_range.high;
    b.within_limits = all_within;
    b.passes = b.fm_in_range && b.within_limits;
    b.verdict = b.passes ? QStringLiteral("합  격") : QStringLiteral("불합격");
    return b;
}

QString blend_chart_data(const BlendRules& rules, const std::vector<CurveRow>& curve)
{
    std::vector<CurveRow> rows;
    for (const CurveRow& r : curve)
        if (rules.judge_every_row || r.upper + r.lower > 0) rows.push_back(r);
    return chart_text(rows);
}

CurveGeometry blend_geometry(const BlendRules& rules, const Blend& blend, const CurveFrame& frame)
{
    Grading g;
    for (int i = 0; i < int(blend.rows.size()) && i < int(blend.curve.size()); ++i) {
        SieveResult r;
        r.size_mm = blend.curve[i].size_mm;
        r.in_use = blend.rows[i].in_use;
        r.passing = blend.rows[i].passing;
        r.stored_passing = blend.curve[i].passing;
        r.upper = blend.curve[i].upper;
        r.lower = blend.curve[i].lower;
        g.rows.push_back(r);
    }
    return curve_geometry(*rules.series, g, frame);
}

}  // namespace kv::grading
