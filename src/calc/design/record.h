#pragma once
// The design-process document (a NASATEST record) as the recompute, the narrative and the
// W/C–strength line read it, and the marks of generated values.
//
// Readings (slumps, airs, strengths) and stored design values that were never made are
// blank (Num), and so are the target air PYAR and the base values GISA, GIWA; the other
// design conditions typed in the header (PJPC, LSA, NWC, SPYO, GPYO, BO, LWA) count as 0 when
// never typed, as the design tables' values do.
//
// Marks: beside each group of values a generator writes there is a text of one flag per
// value, '1' where the value was generated; any other character, a shorter text or no text
// (a row converted from an older installation) means a value the user typed. GEN_Bi marks
// the slump and air of trial batch i, GEN_Si the three strengths of batch i, GEN_GU the
// specimen slumps GUSL1–GUSL3 then airs GUAR1–GUAR3, GEN_Pb the nine strengths of batch b on
// the page-2 row.
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "calc/design/figure.h"

namespace kv::design {

// Uniform random numbers in [0, 1), one per call.
using Random = std::function<double()>;

bool is_marked(const QString& marks, int position);  // position 0-based
QString with_mark(QString marks, int position, bool generated);

// The mark that goes with a value's field: GEN_B2 position 1 for AR2, GEN_GU position 3 for
// GUAR1, GEN_P4 position 6 for SL47 ...; none for a field no generator writes.
struct MarkSlot {
    QString field;
    int position = 0;
};
std::optional<MarkSlot> mark_of_field(const QString& field);

// "워커빌리티가 <word>하므로 ": the reason the workability word recorded for a trial batch
// gives a sentence; empty where none was recorded, so no sentence states a word nobody wrote.
QString workability_reason(const QString& recorded);

// A reading is measured when present and not marked as generated.
inline bool measured(const Num& v, const QString& marks, int position)
{
    return v.ok() && !is_marked(marks, position);
}

struct TrialBatch {
    Num WC, WA, SA, SU, MI;  // stored W/C, water, S/A, design volume; batch volume (L)
    Num SL, AR;              // measured slump (mm) and air (%)
    QString BI;              // the workability word recorded for the batch
    QString GEN_B;           // marks of SL, AR
    std::array<Num, 3> S;    // 28-day strengths Si1–Si3
    QString GEN_S;           // marks of the strengths
};

struct DesignRecord {
    QString DOCUNO, MSX, TYPE, TNO, BIGO;
    double SNO = 0;
    double PJPC = 0, LSA = 0, NWC = 0, SPYO = 0, GPYO = 0, BO = 0, LWA = 0;
    Num PYAR;
    double TE1 = 0, NUMBER = 0;
    Num PYOWA, PYOSA, CHWC, TSL, MOSTR, MOWC, MOWA, MOCE;
    Num GISA, GIWA;
    double WCSA = 0;
    std::array<TrialBatch, 3> batch;
    std::array<Num, 3> GUSL, GUAR;  // specimen slumps and airs
    QString GEN_GU;
};

}  // namespace kv::design
