#pragma once
// The four-batch design-process document after the table-and-correction engine has run for its
// specification: the required strength and the W/C in force, the generation of the four trial
// batches (only on the explicit action), their quantities, the final specified mix, the
// adjustment chain from batch to batch, the three specimen batches 5 W/C points apart and the
// W/C–strength line through their mean strengths. Pure: values in, values out; the random
// draws come from the caller.
//
// What a caller supplies: FourEngine (the working values the engine left for the document's
// mix number and type, four_engine() takes them from the engine's working set) and the record
// as stored (FourRecord; a reading or stored value never made is blank).
//
// What a caller writes back:
//   generation (generate_trials, "SL,AIR 생성" only): MOSTR, NUMBER; WC, WA, SA, SL, AR, SU
//     and GEN_B of each batch (a slump or air the user measured is kept); the quantities of
//     each batch; MOCE, MOWA, MOWC. The workability words BI1–BI4 are the user's: never written.
//   every recompute: NUMBER (2 when 0 or empty); the chain's WA2–WA4 and SA2–SA4 (adjust_trials);
//     the specimen batches' GUWC, GUSA, GUWA, GUCE, and on the explicit action their GUSL, GUAR
//     and GEN_GU (specimen_batches). The trial batches' WC, SA and WA are never written with
//     specimen values, and CHWC and TSL are the user's: never written.
// What a caller shows: the final mix, the line's texts, the chart text and every `notes` (why
// a figure is blank), in the warning line.
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/figure.h"
#include "calc/design/record.h"
#include "calc/design/wc_line.h"
#include "calc/mix/specified_mix.h"

namespace kv::design {

// What the four-batch process reads of the engine after a successful run.
struct FourEngine {
    double wcp = 0;    // W/C % from the formula in force at F0 (50 when it gives 0 or less)
    double bgado = 0;  // F0, the required strength of the engine, MPa
    double hjs = 0, aaod = 0;
    bool building = false;                          // the building formula applied (else civil)
    double bbja = 0, bbmo = 0, kkgd1 = 0;           // building W/C = bbja / (F / kkgd1 + bbmo) × 100
    double bunja = 0, bunmo = 0;                    // civil W/C = bunmo / (F + bunja) × 100
    double prsa = 0, prwa = 0;                      // S/A and water of the first trial batch
    double aair = 0, aair1 = 0, jjan = 0, sss = 0;  // correction coefficients
    double gbiju = 0, vvv = 0;                      // gravel density, air for the volumes %
    double hhsy1 = 0, hhsy2 = 0;                    // shares % of binders C2, C3
    std::array<double, 4> ccsy{};                   // gravel shares, fractions
    double ccbij = 0, ccbij2 = 0, ccbij3 = 0;       // binder densities
    double ssbiju = 0, ssbiju1 = 0, ssbiju2 = 0;    // sand densities: combined, sand 1, sand 2
    double ss1pro = 0, ss2pro = 0;                  // shares % of sands 1 and 2
    std::array<double, 4> aadq{}, mmult{};          // admixture dosages % and dilution factors
    double ww2 = 0;                                 // share % of water W2
};
FourEngine four_engine(const MixWorking& w);

// The type text read by its parts between the hyphens (never by fixed positions).
struct FourTypeKey {
    QString GGU, GGM;  // the trimmed text, the gravel size as written
    Num HC, SSLMP;     // strength MPa, slump mm; blank when the text names no specification
    QString problem;   // why the text names no specification
};
FourTypeKey four_type_key(const QString& type_text);

// The one required strength of the document. With a standard deviation s the required
// strength is Fmax, the larger of F1 = Fck + 1.34 s and F2 = (Fck − 3.5) + 2.33 s (each to two
// decimals), and the W/C in force is the formula's at Fmax with the engine's coefficients;
// without s they are the engine's F0 and wcp. The W/C capped by NWC (when not 0) is the one
// the batches use.
struct FourStrength {
    Num F0, F1, F2, Fcr;  // Fcr: the required strength in force (MOSTR)
    Num HJS;              // Fcr / Fck with s (blank for a Fck of 0), the engine's hjs without
    Num WCP;              // W/C in force before the cap, one decimal
    Num WC;               // after the cap
    QStringList notes;
};
FourStrength four_strength(const FourEngine& e, Num Fck, double s, double NWC);

struct FourBatch {
    Num WC, SA, WA, SL, AR, SU, MI;
    QString BI;     // the workability word the user recorded
    QString GEN_B;  // marks of SL, AR
    // Per m³: binder, sand, gravel, admixture, water less the surface moisture; per batch of
    // MI litres: the same with the surface moisture (kg), the admixture in g.
    Num SCE, SSD, SGR, SAD, SWA;
    Num BCE, BSD, BGR, BAD, BWA;
};

struct FourRecord {
    QString DOCUNO, MSX, TYPE, TNO, AJEJO;
    double SNO = 0;
    // Conditions typed in the header; never typed counts as 0, but for the target air, which
    // is blank then (the generation and the corrections need it).
    double PJPC = 0, SPYO = 0, GPYO = 0, BO = 0, NWC = 0, TE1 = 0;
    Num PYAR;
    Num MOSLMP, WCSA, PYOWA, GIWA, PYOSA, GISA, CHWC, GIWC, MOSTR, TSL, NUMBER;
    Num MOCE, MOWA, MOWC;
    std::array<FourBatch, 4> batch;
    std::array<std::array<Num, 3>, 3> S;  // S11–S33: batch j, specimen k
    std::array<QString, 3> GEN_S;
    std::array<Num, 3> GUWC, GUSA, GUWA, GUSL, GUCE, GUAR;
    QString GEN_GU;  // GUSL1–GUSL3 then GUAR1–GUAR3
};

// The reference position of the specimen batches from the W/C in force and the target W/C:
// 2 within 2.5 points, else 3 above the target and 1 below; 2 without a target.
int reference_position(Num wcp, Num CHWC);

// The quantities of one batch from its stored W/C, S/A, water, design volume and batch volume;
// blank with a note where a W/C or a density divides by 0.
void batch_quantities(FourBatch& b, const FourEngine& e, double SPYO, double GPYO, QStringList& notes);

struct Generation {
    bool ok = false;
    Num MOSTR;
    int NUMBER = 2;
    QString 하한, 상한;  // wcp − 5, wcp + 5 (5.1)
    std::array<FourBatch, 4> batch;
    Num MOCE, MOWA, MOWC;
    QStringList notes;
};
// "SL,AIR 생성": the four trial batches towards the targets. `SSLMP` is the design slump of the
// type text; the air factor, the slump parity and spread are drawn from `random`.
Generation generate_trials(const FourEngine& e, const FourStrength& st, const FourRecord& rec, Num SSLMP,
                           const Random& random);

// The final specified mix per m³ from MOCE, MOWA, PYOSA and PYOWA.
struct FourFinal {
    Num b, C1, C2, C3;
    Num V1, V2, V3, Vc, Va, Vagg, Vs, Vg;  // absolute volumes, L
    Num Ms, Mg;                            // single-sand mass, gravel mass (3 decimals)
    std::array<Num, 4> G;
    std::array<Num, 3> S;
    Num W1, W2;
    std::array<Num, 4> A;      // as dosed (diluted)
    std::array<Num, 4> A_raw;  // binder × dosage, undiluted
    Num UTW;
    QStringList notes;
};
FourFinal four_final_mix(const FourEngine& e, Num MOCE, Num MOWA, Num PYOSA, Num PYOWA);

// One step k → k+1 of the adjustment chain.
struct ChainStep {
    Num p, dWs, dWa, dSa, dSw, dWsa;  // slump % and kg, air kg and S/A, workability S/A, water for S/A
    Num WA_next, SA_next;
    bool workable = false;  // dSw is 0: "양 호", else "불 량"
};
struct Adjustment {
    std::array<ChainStep, 3> step;
    Num WA4_chain;              // batch 4's water as the chain reached it (its narrative lines)
    std::array<Num, 4> WA, SA;  // after the chain: WA4 = PYOWA
    QStringList notes;
};
// Ts = MOSLMP, Ta = PYAR; reads the trial batches' SA, WA, SL, AR as stored. A step without
// its targets or readings leaves the next batch as it stands, with a note.
Adjustment adjust_trials(const FourEngine& e, const std::array<FourBatch, 4>& b, Num Ts, Num Ta, Num PYOWA);

// The three specimen batches 5 W/C points apart around the reference position r.
struct Specimens {
    std::array<Num, 3> WC, SA, WA, CE, SL, AR;
    QString GEN_GU;
    QStringList notes;
};
// w0: the W/C in force (capped); s0 = SA4, m0 = WA4 (PYOWA); MI: the volumes of batches 1–3.
// Slumps and airs are drawn only when `generate` (from SL4, AR4), and never over a measured
// one; otherwise the stored ones stay (`stored_SL`, `stored_AR`, `stored_marks`).
Specimens specimen_batches(Num w0, Num s0, Num m0, double jjan, int r, const std::array<Num, 3>& MI, Num SL4,
                           Num AR4, bool generate, const Random& random, const std::array<Num, 3>& stored_SL,
                           const std::array<Num, 3>& stored_AR, const QString& stored_marks);

// The W/C–strength line F = A + B × C/W through the specimen batches' means.
struct FourLine {
    bool ok = false;
    std::array<Num, 3> a, M;   // C/W (1 decimal) and mean strengths (1 decimal)
    Num aa, a_sum, aM, M_sum;  // at the decimals they are shown with (4, 2, 2, 1)
    Num A, B, c, WC;           // A, B 4 decimals; c 3; WC = 100 / c, 1 decimal
    QString WC_text;           // the box wc: 5 characters, 1 decimal
    QStringList notes;
};
FourLine four_regression(const std::array<Num, 3>& WC, const std::array<std::array<Num, 3>, 3>& S, Num MOSTR);

// The chart rows: the specimen batches' W/C and means, and the target (CHWC, MOSTR); the data
// text of the chart object (rows written after the specimen step).
struct FourChart {
    std::array<Num, 4> WC, RR;
    ChartText text;
};
FourChart four_chart(const std::array<Num, 3>& GUWC, const std::array<std::array<Num, 3>, 3>& S, Num CHWC,
                     Num MOSTR);

}  // namespace kv::design
