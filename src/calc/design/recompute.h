#pragma once
// The recompute of the design-process document after its design calculation: the three
// trial batches five W/C points apart, the generation of their slumps and airs (only on the
// explicit action), the quantities per m³ and per batch, the final mix per m³ and the report
// texts of the final-mix page (PRT501 …). Pure.
//
// What a caller supplies: the design calculation's input and result (the result must be ok),
// the record as stored, and RecomputeSettings.
//
// What a caller writes back into the record (Trial::... and RecomputeResult below):
//   GIWC, NUMBER, MOSTR; WC1–WC3 where `wc_set`; SL, AR, GEN_B, SU, WA, SA of each batch
//   (unchanged unless generated); SCE, SSD, SGR, SAD, SWA, BCE, BSD, BGR, BAD, BWA of each
//   batch; MOCE, MOWA, MOWC. The workability words BI1–BI3 are typed by the user and never
//   written here.
// What a caller shows: the final quantities (FinalMix), the W/C range texts, the report texts
// and the notes (why a figure is blank).
//
// Generation: a slump or air that the user measured (present and not marked) is kept and the
// others are drawn from `random`, in the order of the steps; every drawn value is marked.
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/design.h"
#include "calc/design/record.h"

namespace kv::design {

struct RecomputeSettings {
    bool generate = false;  // the slump-and-air generation action
    Random random;          // needed only when generating
};

// One trial batch as the recompute leaves it.
struct Trial {
    Num WC, WA, SA, SU, SL, AR;
    QString GEN_B;
    // Per m³: cement, sand and gravel before the surface-water correction, admixture, water
    // after it; per batch (kg, 1 decimal): cement, sand, gravel, water; admixture in grams.
    Num SCE, SSD, SGR, SAD, SWA;
    Num BCE, BSD, BGR, BAD, BWA;
};

// The final mix per m³ (the values before C1–C3 are shown whole).
struct FinalMix {
    Num Cf, Wf;                     // MOCE, MOWA
    Num C1, C2, C3, C4;             // binders
    Num V1, V2, V3, V4, Vc;         // their volumes, L
    Num Va, Vg, Vs, Vgr, Ms, Mg;    // air, aggregate, sand, gravel volumes; sand, gravel masses
    std::array<Num, 4> G;           // G1–G4
    std::array<Num, 3> S;           // S1–S3
    std::array<double, 3> rho_s{};  // the density each sand was weighed by
    Num W1, W2;
    std::array<Num, 4> A;  // admixtures 1–4 as dosed
    // As the final-value boxes show them: C1–C3 whole, and the unit mass of what they show.
    Num FCEM, FLY1, FLY2, FLY3, UTW;
};

struct RecomputeResult {
    Num GIWC;
    double NUMBER = 2;
    Num MOSTR;
    bool wc_set = false;  // the trial W/C follow the formula W/C (else the stored ones stay)
    std::array<Trial, 3> batch;
    Num MOCE, MOWA, MOWC;
    FinalMix fin;
    QString 하한, 상한;            // s(W/C1, 5, 1), s(W/C3, 5, 1) (first screen)
    QMap<QString, QString> texts;  // PRT501 … of the final-mix page
    QStringList notes;
    QStringList warnings;
};

RecomputeResult recompute(const DesignInput& in, const DesignResult& d, const DesignRecord& rec,
                          const RecomputeSettings& settings);

// floor5: the largest multiple of 5 not above x.
double floor5(double x);

}  // namespace kv::design
