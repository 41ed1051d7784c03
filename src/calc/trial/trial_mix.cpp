#include "calc/trial/trial_mix.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"

namespace kv::trial {

namespace {

double r(double v, int d) { return round_half_away(v, d); }

// A size text as the tables hold it: "20" and " 20" are one size, "05" is not 5 mm's text.
QString norm_size(const QString& s) { return s.trimmed(); }

template <class Row>
std::optional<Row> band_lookup(const QList<Row>& rows, double strength, const QString& size)
{
    const double sz = text_value(size);
    auto holds = [strength](const Row& row) { return row.lo <= strength && strength < row.hi; };
    for (const Row& row : rows)
        if (row.size == sz && holds(row)) return row;
    for (const Row& row : rows)
        if (holds(row)) return row;
    return std::nullopt;
}

// Σ over the sources with a share above 0.
double weighted(const std::array<Source, 4>& s, double Source::*part)
{
    double sum = 0;
    for (const Source& x : s)
        if (x.share > 0) sum += x.*part * x.share / 100.0;
    return sum;
}

bool equals(double a, double b) { return std::fabs(a - b) < 1e-9; }

}  // namespace

const std::array<int, kSizes>& gravel_sizes()
{
    static const std::array<int, kSizes> s{20, 25, 40};
    return s;
}

QString size_text(int index) { return QString::number(gravel_sizes().at(size_t(index))); }

std::optional<PremiumRow> h_sub(const QList<PremiumRow>& rows, double strength, const QString& size)
{
    return band_lookup(rows, strength, size);
}

std::optional<BinderShareRow> f_sub(const QList<BinderShareRow>& rows, double strength, const QString& size)
{
    return band_lookup(rows, strength, size);
}

std::optional<WaterRow> w_sub(const QList<WaterRow>& rows, double strength, const QString& size, double slump)
{
    const QString g = norm_size(size);
    for (const WaterRow& w : rows)
        if (norm_size(w.size) == g && w.strength == strength && w.slump == slump) return w;
    for (const WaterRow& w : rows)
        if (norm_size(w.size) == g && w.strength == strength) return w;
    for (const WaterRow& w : rows)
        if (norm_size(w.size) == g) return w;
    return std::nullopt;
}

std::array<double, 4> strength_candidates(double fck, double s)
{
    return {r(0.85 * fck + 3 * s, 1), r(fck + 3 * s / std::sqrt(3.0), 1), r(fck + 1.34 * s, 1),
            r(fck - 3.5 + 2.33 * s, 1)};
}

Num required_strength(double fck, double s)
{
    if (!(s > 0)) return std::nullopt;
    const std::array<double, 4> c = strength_candidates(fck, s);
    return *std::max_element(c.begin(), c.end());
}

double design_strength(const DesignBasis& b, double fcr) { return r(fcr + b.AOD, 1); }

Num standard_wc(const DesignBasis& b, double f)
{
    if (b.KGD1 == 0) return std::nullopt;
    const double below = f / b.KGD1 + b.KSU2;
    if (below == 0) return std::nullopt;
    const double w = r(b.KSU1 / below * 100, 1);
    if (!(w > 0)) return std::nullopt;
    return w;
}

Batch batch_of(const DesignBasis& b, double water, double sa, double wc, double p2, double gravel_density)
{
    Batch x;
    x.wc = wc;
    x.sa = sa;
    x.water = r(water * 0.03, 3);
    x.binder = r(water * 0.03 / wc * 100, 3);
    x.c2 = r(water * 0.03 / wc * 100 * p2 / 100, 3);
    x.cement = x.binder - x.c2;
    x.admixture = r(x.binder * b.ADQ[0] / 100, 4);
    // A binder that is there needs its density; one that is not adds no volume.
    const double c1 = x.binder - x.c2;
    if ((c1 != 0 && b.CBIJ == 0) || (x.c2 != 0 && b.HSY == 0)) return x;
    const double vc = c1 == 0 ? 0 : c1 / b.CBIJ;
    const double vf = x.c2 == 0 ? 0 : x.c2 / b.HSY;
    const double va = r(30 - 0.3 * b.VV1 - x.water - r(vc + vf, 3), 3);
    x.volume = va;
    x.sand = r(r(va * sa / 100, 3) * b.SBIJ, 3);
    x.gravel = r(r(va * (100 - sa) / 100, 3) * gravel_density, 3);
    return x;
}

const std::optional<Batch>& TrialResult::batch(int n) const
{
    const int i = (n - 1) % kSizes;
    const int step = (n - 1) / kSizes;
    return sizes.at(size_t(i)).batches.at(size_t(step));
}

QString note_text(Num v, int decimals)
{
    if (!v) return {};
    return num_to_text(*v, 4, decimals);
}

TrialResult compute_trials(const TrialInput& in)
{
    const DesignBasis& b = in.basis;
    TrialResult out;
    const QString mm = QStringLiteral("mm");

    // Initial batches, 20 then 25 then 40: the last is the 40 mm one, whose W/C and C2 share
    // the adjusted batches of every size take.
    for (int i = 0; i < kSizes; ++i) {
        const SizeBasis& s = in.sizes[size_t(i)];
        SizeTrial& t = out.sizes[size_t(i)];
        const QString name = size_text(i) + mm;
        if (!s.found) {
            out.problems << QStringLiteral(
                                "%1: 기준데이타에 이 골재의 강도, 슬럼프, 최적 잔골재율 행이 없습니다")
                                .arg(name);
        } else if (!s.premium) {
            out.problems << QStringLiteral(
                                "%1: 강도 %2 MPa의 할증계수(표준편차) 행이 없어 배합강도를 "
                                "정할 수 없습니다")
                                .arg(name, num_plain(s.HC));
        } else if (!(s.premium->deviation > 0)) {
            out.problems << QStringLiteral(
                                "%1: 강도 %2 MPa의 표준편차가 0이어서 배합강도를 정할 수 "
                                "없습니다")
                                .arg(name, num_plain(s.HC));
        } else {
            t.fcr = required_strength(s.HC, s.premium->deviation);
        }
        if (t.fcr) {
            t.wc = standard_wc(b, design_strength(b, *t.fcr));
            if (!t.wc)
                out.problems << QStringLiteral(
                                    "%1: 시멘트 강도(KGD1)나 물시멘트비 공식의 계수가 없어 "
                                    "W/C를 계산할 수 없습니다")
                                    .arg(name);
        }
        if (i == kSizes - 1) {
            out.w1 = t.wc;
            out.p2 = s.p2;
        }
        if (!t.wc) continue;
        // An optimum S/A or unit water never typed (0 in a new size row) is no value to make
        // a batch from: the batch and the rows of the size stay blank.
        const bool no_sa = !(s.CHS > 0), no_water = !(s.UWAT > 0);
        if (no_sa)
            out.problems << QStringLiteral(
                                "%1: 배합설계자료 입력의 최적 잔골재율(잔골재율 SA(%) %2)이 입력되지 "
                                "않아 배치를 만들지 않았습니다")
                                .arg(name, size_text(i));
        if (no_water)
            out.problems << QStringLiteral(
                                "%1: 배합설계자료 입력의 최적 단위수량(단위수량 W(㎏/㎥) %2)이 입력되지 "
                                "않아 배치를 만들지 않았습니다")
                                .arg(name, size_text(i));
        if (no_sa || no_water) continue;
        const double w = *t.wc;
        const double ds = r(r((b.SFM - 2.8) / 0.1 * b.MFM, 1) + r((w - 55) / 5 * b.MUL, 1) +
                                r((b.AV[size_t(i)] - b.VV) * b.AIR1, 1) + b.JS[size_t(i)] + b.SSc[size_t(i)],
                            0);
        const double sa = s.CHS + ds;
        t.water_terms0 = r(s.UWAT * (b.VV - b.AV[size_t(i)]) * b.AIR / 100, 1) + r(ds * b.JAN, 1) +
                         b.JW[size_t(i)] + b.SW[size_t(i)];
        const double water = r(s.UWAT + t.water_terms0, 0);
        t.ds0 = ds;
        t.sa0 = sa;
        t.ks0 = r(sa, 0);
        t.kc0 = water;
        t.ks = t.ks0;
        t.kc = t.kc0;
        t.batches[0] = batch_of(b, water, sa, w, s.p2, b.GBIJ[size_t(i)]);
    }

    // The adjustments: each counted trial corrects the S/A and water it was made with.
    static const char* kOrdinal[] = {"1차", "2차", "3차"};
    for (int step = 0; step < 3; ++step) {
        for (int i = 0; i < kSizes; ++i) {
            SizeTrial& t = out.sizes[size_t(i)];
            const TrialReading& m = in.trials[size_t(step)][size_t(i)];
            if (!m.counts()) {
                if (m.any())
                    out.problems << QStringLiteral(
                                        "%1mm %2 시험: 공기량과 슬럼프를 모두 입력해야 보정에 "
                                        "넣습니다")
                                        .arg(size_text(i), QString::fromUtf8(kOrdinal[step]));
                continue;
            }
            if (!t.ks || !t.kc) continue;
            const double ks = *t.ks, kc = *t.kc;
            const double a = *m.air, sl = *m.slump, k = m.correction.value_or(0);
            Adjustment adj;
            adj.sa_air = r((a - b.VV) * b.AIR1, 1);
            const double sa = r(ks + adj.sa_air + k, 0);
            const double ds = sa - ks;
            adj.water_air = r(kc * (b.VV - a) * b.AIR / 100, 1);
            adj.water_slump = r(kc * (b.SM1 - sl) * b.SS / 100, 1);
            adj.water_sa = r(ds * b.JAN, 1);
            const double water = r(kc + adj.water_air + adj.water_slump + adj.water_sa, 0);
            adj.ks = sa;
            adj.kc = water;
            t.steps[size_t(step)] = adj;
            t.ks = sa;
            t.kc = water;
            if (out.w1)
                t.batches[size_t(step) + 1] = batch_of(b, water, sa, *out.w1, out.p2, b.GBIJ[size_t(i)]);
        }
    }
    if (!out.w1)
        for (const SizeTrial& t : out.sizes)
            if (std::any_of(t.steps.begin(), t.steps.end(), [](const auto& s) { return s.has_value(); })) {
                out.problems << QStringLiteral(
                    "40mm 초기 배치의 W/C가 없어 보정 배치의 재료량을 계산할 수 "
                    "없습니다");
                break;
            }

    // A binder without its density leaves the aggregates of every batch unknown.
    for (const SizeTrial& t : out.sizes) {
        const bool unknown = std::any_of(t.batches.begin(), t.batches.end(),
                                         [](const std::optional<Batch>& x) { return x && !x->volume; });
        if (unknown) {
            out.problems << QStringLiteral(
                "결합재 밀도(C1 CBIJ, C2 HSY)가 0이어서 골재 체적을 계산할 수 "
                "없습니다");
            break;
        }
    }

    if (in.has_basis)
        out.notes = {note_text(b.SFM, 2), note_text(out.w1, 2), note_text(b.SM1, 1), note_text(b.VV, 1)};
    else
        out.notes = {QString(), note_text(out.w1, 2), QString(), QString()};
    return out;
}

Composite composite_of(const std::array<Source, 4>& sources)
{
    Composite c;
    for (const Source& s : sources)
        if (s.share > 0) {
            c.any_share = true;
            c.share_sum += s.share;
        }
    if (!c.any_share || !equals(c.share_sum, 100)) return c;
    c.density = weighted(sources, &Source::density);
    c.fineness = weighted(sources, &Source::fineness);
    return c;
}

}  // namespace kv::trial
