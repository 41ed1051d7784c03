#pragma once
// Mix design by trial batches, first half: per gravel size (20, 25, 40 mm) the required
// strength, the W/C of the standard formula, the S/A and unit water from the size's optimum
// values and the design basis's corrections, the 30-litre trial batch, and three successive
// adjustments from what was measured on the 1st, 2nd and 3rd trials. Pure: values in,
// values out.
//
// What a caller supplies (TrialInput), for one mix number:
//   basis                 the MDAT row (read_basis of the screens' driver): KSU1, KSU2, KGD1,
//                         AOD, SFM, MFM, MUL, AIR1, AIR, JAN, SS, VV, VV1, SM1, AV20..AV40,
//                         JS20..JS40, SS20..SS40, JW20..JW40, SW20..SW40, GBIJ20..GBIJ40,
//                         SBIJ, CBIJ, HSY, ADQ1 (zeros without a row)
//   sizes[i]              per size i (0: 20, 1: 25, 2: 40 mm): the GSA row of the size (HKGD,
//                         SL, CHS), the GW row w_sub finds with them (UWAT), the HGESU row
//                         h_sub finds (BDSU; nullopt when there is none) and the C2 share
//                         f_sub finds
//   trials[t][i]          the measured air, slump (cm) and S/A correction of trial t + 1 of
//                         size i (BCH AIRxx, SLMxx, WK_xx); nullopt where nothing was typed
//
// What it gives (TrialResult): per size the required strength and W/C of the initial batch,
// the S/A (KS) and unit water (KC) after every counted trial, and the twelve batch records
// (rows 1-3 initial, 4-6 after the 1st trial, 7-9 after the 2nd, 10-12 after the 3rd); the
// W/C (W1) and C2 share of the 40 mm initial batch, which the adjusted batches of every
// size use; the note texts TGK1..TGK4 the caller writes into the BCH row; and `problems`,
// one sentence per value that could not be computed, which the screens show.
//
// A value that cannot be computed is nullopt and printed blank, never 0:
//   - no GSA row for the size (no design strength to design for);
//   - no premium-factor row for the size's strength, or its standard deviation 0: no
//     required strength (so no W/C and no batches for the size);
//   - KGD1 0, the formula's divisor 0, or a W/C that is not above 0: no W/C;
//   - an optimum S/A (CHS) or unit water (UWAT) of 0, never typed: no batches for the size;
//   - a binder with a mass and a density of 0: no aggregate volume, sand or gravel.
// A trial counts when its air and slump were both typed (an untyped S/A correction is none);
// a trial with neither is skipped (its batch row is blank and the next trial starts from
// what stood before it), one with only some of them is skipped and named in `problems`.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv::trial {

using Num = std::optional<double>;

// The gravel sizes of the method, in their order.
constexpr int kSizes = 3;
const std::array<int, kSizes>& gravel_sizes();  // 20, 25, 40
QString size_text(int index);                   // "20", "25", "40"

// ---- Range tables and their lookups ----

// HGESU: premium factor and standard deviation of a strength band [lo, hi) of one size.
struct PremiumRow {
    double size = 0, lo = 0, hi = 0, factor = 0, deviation = 0;  // SIZE HGD HGD1 HJGS BDSU
};
// FLY_M1: shares of binders C2 and C3 in % of the binder content.
struct BinderShareRow {
    double size = 0, lo = 0, hi = 0, c2 = 0, c3 = 0;  // FSIZE FHGD FHGD1 FHJGS FHJGS1
};
// GW: optimum unit water of a size for a strength and a slump.
struct WaterRow {
    QString size;                                       // GSIZE, trimmed
    double strength = 0, slump = 0, water = 0, wc = 0;  // KGD SLS UWAT WC
};

// h_sub and f_sub: the first row of the size whose band holds the strength, else the first
// row of any size whose band holds it; nullopt when none does.
std::optional<PremiumRow> h_sub(const QList<PremiumRow>& rows, double strength, const QString& size);
std::optional<BinderShareRow> f_sub(const QList<BinderShareRow>& rows, double strength, const QString& size);
// w_sub: the first row of the size, strength and slump; else of the size and strength; else
// of the size; nullopt when the size has none.
std::optional<WaterRow> w_sub(const QList<WaterRow>& rows, double strength, const QString& size,
                              double slump);

// ---- Design basis ----

struct DesignBasis {
    double KSU1 = 0, KSU2 = 0, KGD1 = 0, AOD = 0;
    double SFM = 0, MFM = 0, MUL = 0, AIR1 = 0, AIR = 0, JAN = 0, SS = 0, SSJ = 0;
    double VV = 0, VV1 = 0, SM1 = 0, SM2 = 0;
    std::array<double, kSizes> AV{}, JS{}, SSc{}, JW{}, SW{}, GBIJ{};  // SSc: SS20, SS25, SS40
    double SBIJ = 0, CBIJ = 0, HSY = 0, CBIJ3 = 0, CBIJ4 = 0, CBIJ5 = 0;
    double W2PRO = 0, CSY = 0, WBBW = 0, T_GE1 = 0, T_GE2 = 0;
    std::array<double, 15> ADQ{}, MULT{};  // admixtures 1..15: ADQ1 ADQ2 ADQ3 ADQ ADQ4..ADQ14
};

// What one size's lookups gave.
struct SizeBasis {
    bool found = true;               // the size has its GSA row
    double HC = 0, SL = 0, CHS = 0;  // GSA HKGD, SL, CHS (0 without a row)
    double UWAT = 0;                 // GW UWAT of w_sub (0 without a row)
    std::optional<PremiumRow> premium;
    double p2 = 0;  // C2 share of f_sub (0 without a row)
};

// The required strength: the largest of round(0.85 fck + 3 s, 1), round(fck + 3 s / √3, 1),
// round(fck + 1.34 s, 1) and round(fck - 3.5 + 2.33 s, 1); nullopt for s not above 0.
Num required_strength(double fck, double s);
// The four candidates, in that order.
std::array<double, 4> strength_candidates(double fck, double s);
// The W/C (%) of the standard formula for a strength F already raised by AOD:
// round(KSU1 / (F / KGD1 + KSU2) × 100, 1); nullopt when a divisor is 0 or the W/C is not
// above 0.
Num standard_wc(const DesignBasis& b, double f);
// F for a required strength: round(fcr + AOD, 1).
double design_strength(const DesignBasis& b, double fcr);

// ---- Batches ----

// A 30-litre batch, kg (W/C and S/A in %).
struct Batch {
    double wc = 0, sa = 0;
    double water = 0, binder = 0, cement = 0, c2 = 0, admixture = 0;
    Num volume, sand, gravel;  // litres of aggregate and its masses; nullopt: see above
};
// The batch rule for unit water W, S/A, W/C and C2 share with the size's gravel density.
Batch batch_of(const DesignBasis& b, double water, double sa, double wc, double p2, double gravel_density);

// One trial's readings (BCH AIRxx, SLMxx, WK_xx).
struct TrialReading {
    Num air, slump, correction;
    bool counts() const { return air.has_value() && slump.has_value(); }
    bool any() const { return air || slump || correction; }
};

struct TrialInput {
    bool has_basis = true;  // the mix number has its MDAT row
    DesignBasis basis;
    std::array<SizeBasis, kSizes> sizes;
    std::array<std::array<TrialReading, kSizes>, 3> trials;  // [trial][size]
};

// One adjustment of a size: what a counted trial changed.
struct Adjustment {
    double sa_air = 0;       // round((a - VV) × AIR1, 1)
    double water_air = 0;    // round(KC × (VV - a) × AIR / 100, 1)
    double water_slump = 0;  // round(KC × (SM1 - m) × SS / 100, 1)
    double water_sa = 0;     // round(dS × JAN, 1)
    double ks = 0, kc = 0;   // S/A and unit water after it
};

struct SizeTrial {
    Num fcr, wc;                                     // initial batch
    Num sa0;                                         // its S/A, unrounded (S0 + dS)
    Num ds0;                                         // dS, whole
    double water_terms0 = 0;                         // the water terms of the initial batch
    Num ks0, kc0;                                    // KS, KC of the initial batch
    std::array<std::optional<Adjustment>, 3> steps;  // per trial; nullopt: skipped
    Num ks, kc;                                      // after the last counted trial
    std::array<std::optional<Batch>, 4> batches;     // initial, after trial 1, 2, 3
};

struct TrialResult {
    std::array<SizeTrial, kSizes> sizes;
    Num w1;                        // W/C of the 40 mm initial batch
    double p2 = 0;                 // C2 share of the 40 mm lookup
    std::array<QString, 4> notes;  // TGK1..TGK4
    QStringList problems;
    // Batch n of the trial-batch screen (1..12): size (n - 1) % 3 after step (n - 1) / 3.
    const std::optional<Batch>& batch(int n) const;
};

TrialResult compute_trials(const TrialInput& in);

// The note text of TGK1..TGK4: the value in 4 characters with `decimals`, fewer when it
// needs the room; empty for no value.
QString note_text(Num v, int decimals);

// ---- Composite values of the base data ----

// One source of a block: density, fineness modulus, share (%), as their texts read.
struct Source {
    double density = 0, fineness = 0, share = 0;
};
struct Composite {
    Num density, fineness;  // nullopt: not written (see composite_of)
    double share_sum = 0;   // of the shares above 0
    bool any_share = false;
};
// Density Σ d s / 100 and fineness Σ m s / 100 over the sources with a share above 0. A block
// without any such share, or whose shares do not add up to 100, has no composite.
Composite composite_of(const std::array<Source, 4>& sources);

}  // namespace kv::trial
