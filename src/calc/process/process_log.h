#pragma once
// The process-control log's recompute of one row (one checked batch): the set value of each
// of the 22 material slots from the field-mix correction, the error of the weighed value
// against it, the verdict against the slot's tolerances, the mixing and transport times,
// and the admixture summary of the printed form. Pure: texts and numbers in, texts out.
//
// What a caller supplies, from the current GONGJUNG row and the per-PC tolerance row DONG1:
//   O, H1        O_Sibang and H1_Sibang of the field-mix correction run with 입도계산안함 1,
//                every ratio 0, ssusu = UTW and sslug = SLUG of the row
//   hmult        the dilution factors as the correction used them (0 read as 1): HMULT, HMULT1-9
//   slug, V      SLUG (%) and M3 (m³) of the row
//   SIR1-SIR22   the weighed values as typed or loaded (texts; an empty text is no measurement)
//   GI1-GI22     the standard values (listed with the summary, no part in the verdict)
//   AL1-AL22, AR1-AR22  lower and upper tolerance, % of the set value
//
// What a caller writes back: SIL1-22, OC1-22, PA1-22, SEC9, TI17, and the summary fields
// AD_CHK1-4, P_SIL1-4, P_SIR1-4, P_OC1-4, P_PA1-4, P_GI1-4.
//
// Rules:
//   set value   slots 1-7 H1 × V, 8-10 O × V, 11 (H1 + H1 × SLUG / 100) × V, 12 H1 × V: whole
//               numbers in 6 characters; 13 O × HMULT × V in 6 characters with 2 decimals,
//               14-22 O × HMULTk × V in 5 with 2 (fewer when the value needs the room)
//   error       s ≠ 0: (w − s) / s × 100 as a whole number (halves away from zero), right-aligned
//               in 4 characters; s = 0: empty
//   verdict     s > 0: a positive error above the upper tolerance, or a zero or negative one
//               whose size is above the lower tolerance, is "불량", else "양호"; s ≤ 0: two
//               spaces. A slot with a set value and no measurement (an empty weighed text)
//               has no error and no verdict (two spaces): nothing was weighed to judge
//   durations   SEC9 = seconds(SEC1) − seconds(TI5) in 4 characters, TI17 = minutes(TI13) −
//               minutes(TI9) in 5; no wrap past midnight, a negative difference keeps its sign;
//               empty when either time is empty
#include <QString>
#include <array>

#include "calc/fieldmix/fieldmix.h"

namespace kv::process {

using SlotTexts = std::array<QString, slot::count>;
using SlotNumbers = std::array<double, slot::count>;

inline const QString kGood = QStringLiteral("양호");
inline const QString kBad = QStringLiteral("불량");
inline const QString kNoVerdict = QStringLiteral("  ");

// The set values of the 22 slots as the log stores them.
SlotTexts set_values(const Slots& O, const Slots& H1, const std::array<double, 10>& hmult, double slug,
                     double V);

struct SlotJudgement {
    QString OC;  // the error, or empty
    QString PA;  // "양호", "불량" or two spaces
};
SlotJudgement judge_slot(const QString& set_text, const QString& weighed_text, double lower, double upper);

// hh × 3600 + mm × 60 + ss of an hh:mm:ss text: hh its characters 1-2, mm 4-5, ss its last two.
int seconds_of(const QString& hhmmss);
// hh × 60 + mm of an hh:mm text: its first two and its last two characters (trimmed).
int minutes_of(const QString& hhmm);
QString mixing_seconds(const QString& start, const QString& end);       // SEC9
QString transport_minutes(const QString& depart, const QString& done);  // TI17

struct SummaryEntry {
    QString AD_CHK, P_SIL, P_SIR, P_OC, P_PA;
    double P_GI = 0;
};
using AdmixtureSummary = std::array<SummaryEntry, 4>;
// The first four admixtures whose set value reads non-zero, in slot order; the rest empty.
AdmixtureSummary admixture_summary(const SlotTexts& SIL, const SlotTexts& SIR, const SlotTexts& OC,
                                   const SlotTexts& PA, const SlotNumbers& GI);

struct Tolerances {
    SlotNumbers lower{};  // AL1-AL22
    SlotNumbers upper{};  // AR1-AR22
};

struct RowInput {
    Slots O{}, H1{};
    std::array<double, 10> hmult{};
    double slug = 0, V = 0;
    SlotTexts SIR;
    SlotNumbers GI{};
    Tolerances tol;
    QString TI5, SEC1, TI9, TI13;
};
struct RowResult {
    SlotTexts SIL, OC, PA;
    QString SEC9, TI17;
    AdmixtureSummary summary;
};
RowResult recompute_row(const RowInput& in);

// The surface-water log's columns the process log takes (the set values, not the measured).
struct SurfaceLogSet {
    std::array<double, 6> HY{};   // HY1-HY6: sands S1-S3, morning and afternoon
    std::array<double, 8> GHY{};  // GHY1-GHY8: gravels G1-G4
    std::array<double, 14> JP{};  // JP1-JP14: 5 mm rates
};
// 표면수: the row's surface water and ratios from the log for a check at `minutes` of the day
// (morning columns up to 12:00 inclusive). Every gravel takes a sand's rate as its GjSk (S1
// JP1/2, S2 JP3/4, S3 JP13/14), every sand a gravel's rate as its SkGj (G1 JP5/6 ... G4 JP11/12).
AggregateInputs surface_water_for_log(const SurfaceLogSet& log, int minutes);

}  // namespace kv::process
