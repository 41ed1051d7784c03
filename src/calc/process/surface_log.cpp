/*
 * Recomputes the log column by column, sands first, then gravels, then sieves, with no column
 * depending on another. In sand and gravel columns each intermediate result is formatted and read
 * back before the next formula uses it, so the surface water follows from the figures shown. A
 * column that cannot be divided adds a message and is left, and the loop goes on with the next.
 */
#include "calc/process/surface_log.h"

#include <numeric>

#include "base/numtext.h"

namespace kv::process {

namespace {

// k counts from 1 and odd means morning: k = 3 is sand 2 in the morning, k = 4 sand 2 in the
// afternoon.
QString sand_name(int k)
{
    return QStringLiteral("잔골재 %1 %2").arg((k + 1) / 2).arg(k % 2 ? "오전" : "오후");
}
QString gravel_name(int k) { return QStringLiteral("G%1 %2").arg((k + 1) / 2).arg(k % 2 ? "오전" : "오후"); }

}  // namespace

QString sieve_column_name(int k)
{
    // S3 stands behind the gravels, so the name comes from a table and not from k. k must lie in 1
    // to 14, as the index is not checked.
    static const char* names[] = {"S1", "S1", "S2", "S2", "G1", "G1", "G2",
                                  "G2", "G3", "G3", "G4", "G4", "S3", "S3"};
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(names[k - 1])).arg(k % 2 ? "오전" : "오후");
}

SurfaceLogResult recompute_surface_log(const SurfaceLogInput& in)
{
    SurfaceLogResult r;
    r.HON = in.HON == 0 ? 1 : in.HON;

    for (size_t i = 0; i < in.sand.size(); ++i) {
        const SandColumn& c = in.sand[i];
        const int k = int(i) + 1;
        if (c.B == 0 && c.C == 0 && c.D == 0 && c.BI == 0) continue;
        r.CDX[i] = num_to_text(c.B + c.C - c.D, 6, 1);
        const double Dp = text_value(r.CDX[i]);
        // The displaced water needs no density and already stands; only the sample volume and the
        // surface water stay blank.
        if (c.BI == 0) {
            r.problems << sand_name(k) + QStringLiteral(": 표건밀도가 없어 표면수를 계산할 수 없습니다");
            continue;
        }
        r.CEX[i] = num_to_text(round_half_away(c.B / c.BI, 2), 6, 2);
        const double E = text_value(r.CEX[i]);
        // With B 500, C 700, D 990 and BI 2.5, Dp is 210 and E is 200: basis 1 gives 10 / 290 =
        // 3.4 %, the wet basis 10 / 300 = 3.3 %.
        const double denominator = r.HON == 1 ? c.B - Dp : c.B - E;
        if (denominator == 0) {
            r.problems << sand_name(k) + QStringLiteral(": 시료질량이 맞지 않아 표면수를 계산할 수 없습니다");
            continue;
        }
        r.CFX[i] = num_to_text(round_half_away((Dp - E) / denominator * 100.0, 1), 4, 1);
        r.P[i] = text_value(r.CFX[i]);
    }

    for (size_t i = 0; i < in.gravel.size(); ++i) {
        const GravelColumn& c = in.gravel[i];
        const int k = int(i) + 1;
        if (c.W == 0 && c.Ww == 0 && c.G == 0) continue;
        // The buoyancy formula divides by G - 1, so a density of 1 is as unusable as a missing
        // one.
        if (c.G == 0 || c.G == 1) {
            r.problems << gravel_name(k) + QStringLiteral(": 표건밀도가 없어 표면수를 계산할 수 없습니다");
            continue;
        }
        // Ww 1260 at a density of 2.6 gives 1260 × 2.6 / 1.6 = 2047.5; a mass in air of 2080 then
        // means 1.6 % surface water.
        r.CNX[i] = num_to_text(round_half_away(c.Ww * c.G / (c.G - 1), 2), 6, 1);
        const double N = text_value(r.CNX[i]);
        if (N == 0) {
            r.problems << gravel_name(k) + QStringLiteral(": 수중질량이 없어 표면수를 계산할 수 없습니다");
            continue;
        }
        r.CPX[i] = num_to_text(round_half_away((c.W - N) / N * 100.0, 1), 4, 1);
        r.GP[i] = text_value(r.CPX[i]);
    }

    for (size_t i = 0; i < in.sieve.size(); ++i) {
        const SieveColumn& c = in.sieve[i];
        const int k = int(i) + 1;
        if (c.total == 0) {
            if (c.part != 0)
                r.problems << sieve_column_name(k) +
                                  QStringLiteral(": 총시료량이 없어 5mm체 비율을 계산할 수 없습니다");
            continue;
        }
        const double rate = round_half_away(c.part / c.total * 100.0, 1);
        const QString rate_text = num_to_text(rate, 5, 1);
        // Taken from the rounded rate, so both figures add up to 100: 35 of 800 is 4.375 %, giving
        // 4.4 and 95.6.
        const QString complement = num_to_text(100.0 - rate, 5, 1);
        if (k <= 4) {
            r.CTX[i] = rate_text;
            r.CSX[i] = complement;
        } else {
            r.CSX[i] = rate_text;
            r.CTX[i] = complement;
        }
        r.JP[i] = rate;
    }
    return r;
}

std::optional<double> backfill_part(double rate, double total)
{
    if (total == 0) return std::nullopt;
    // The rounding of a rate is not undone: 4.4 % of 800 gives 35.2, even if the rate came from a
    // mass of 35.
    return round_half_away(rate * total / 100.0, 3);
}

SieveSplit coarse_split(const std::array<double, 10>& JR)
{
    const double total = std::accumulate(JR.begin(), JR.end(), 0.0);
    // With every mass 0 both figures are 0, which recompute_surface_log passes over without a
    // message.
    return {total, JR[7] + JR[8] + JR[9]};
}

SieveSplit sand_split(const std::array<double, 8>& JR)
{
    const double total = std::accumulate(JR.begin(), JR.end(), 0.0);
    // part is the retained mass here, the opposite side of the sieve from coarse_split, so the two
    // results are not interchangeable.
    return {total, JR[0] + JR[1]};
}

}  // namespace kv::process
