#pragma once
// The weighing check of one batch: from the field mix of the batch's specification and the
// batch volume, the set weight of each of the 22 material slots; against it the weighed
// quantity, its error and the verdict against the slot's tolerance. Two reports judge a
// batch this way with their own rounding and texts: the dynamic-load inspection report
// (DONG) and the material weighing process report (WCON). Pure: values in, texts out.
//
// What a caller supplies (BatchMix), after running the field-mix correction on the row:
//   O_Sibang, H1_Sibang   the correction's specified and field quantities per m³ (slot order)
//   HMULT[n-1]            dilution factor of admixture n as the correction used it (0 read as 1)
//   M3                    the row's batch volume, m³
//   SLUG                  the row's sludge solids of the recovered water, %
// and per slot the weighed quantity and the tolerance of the row (DONG: AR1-AR22 above and
// AL1-AL18 below the set value; WCON: GI1-GI22 either way).
//
// Texts: a number written right-aligned in w characters with d decimals, rounded half away
// from zero; when its whole part needs more room it keeps fewer decimals, and when even that
// does not fit it is written as wide as it needs, never as asterisks (which would read back
// as 0 and pass a verdict on nothing).
//
// Rules both reports share, beyond the figures of each:
//   - a slot without a set weight (the mix has none of it) and nothing weighed has nothing
//     to judge: it reads "적합", as the forms have always printed it;
//   - a slot without a set weight but with a weighed quantity fails ("부적"): something was
//     weighed that the batch should not hold, and there is no set value to take a rate of;
//   - a slot with a set weight and no measurement is not judged (error and verdict blank);
//   - WCON: nor is one weighed without a tolerance typed (its error shown, its verdict
//     blank), and the batch's overall verdict is blank when a slot is not judged, unless
//     another failed;
//   - a volume of 0 gives no set weights (shown blank) and a warning rather than a page of
//     passes: a slot with nothing weighed is not judged (error and verdict blank), one with
//     something weighed fails as above, with no error, there being no set weight to take
//     it of.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calc/fieldmix/fieldmix.h"

namespace kv {

inline const QString kGood2 = QStringLiteral("적합");
inline const QString kNoGood2 = QStringLiteral("부적");

struct BatchMix {
    Slots O_Sibang{};
    Slots H1_Sibang{};
    std::array<double, 10> HMULT{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double M3 = 0;
    double SLUG = 0;
};

// `v` right-aligned in `width` with `decimals`, widened rather than turned to asterisks.
QString fit_text(double v, int width, int decimals);

// --- the dynamic-load inspection report ---

struct DongPlace {
    QString AD_CHK;  // the admixture's number "1" ... "10"; empty when unused
    QString P_SU;
    double P_GE = 0;
    QString P_PA;
    double P_AR = 0;
    double P_AL = 0;
};

struct DongBatch {
    std::array<QString, slot::count> GE, SU, OC, ER, PA;  // measured, set, error, rate %, verdict
    std::array<DongPlace, 4> places;                      // the first four admixtures with a set value
    QStringList warnings;
};

// `measured` GO1-GO4, SA1-SA3, CE1-CE3, WA1, WA2, AE1-AE10; `AR` the upper tolerances % of the
// 22 slots; `AL` the lower ones of slots 1-18 (slots 19-22 take AR on both sides). The
// error rate is taken from the texts as shown and rounded to a whole percent; a rate above
// the set value is judged by AR, one below it by |AL|, equal to the tolerance passes.
DongBatch dong_batch(const BatchMix& mix, const Slots& measured, const Slots& AR,
                     const std::array<double, 18>& AL);

// --- the material weighing process report ---

struct WconPlace {
    QString AD_CHK;
    QString P_SS;
    std::optional<double> P_GI;  // none where no tolerance was typed
    double P_EE = 0;
    QString EE;  // the error as shown, blank when not judged
    QString P_PAN;
    QString P_O;
    double P_GE = 0;
};

struct WconInput {
    BatchMix mix;
    Slots measured{};                                     // G1-G4, S, S2, S3, C, FLY, C3, W1, W2, AD, AD1-AD9
    std::array<std::optional<double>, slot::count> GI{};  // tolerances %, none where not typed
    std::array<QString, slot::count> O{};                 // the typed corrections, carried to the print slots
    double T = 0, UT = 0, JT = 0;                         // mixing time and its lower and upper limit
};

struct WconBatch {
    std::array<QString, slot::count> SS;   // set weights; a set weight of 0 is six blanks
    std::array<QString, slot::count> EE;   // error texts, 4 characters; blank when not judged
    std::array<QString, slot::count> PAN;  // verdicts; blank when not judged
    double GIUT = 0;                       // sum of the weighed quantities
    double DWI = 0;                        // sum of the set weights, as its 6.1 text reads
    double ERR = 0;                        // error of the total, %, as its 4.1 text reads
    bool has_total = false;                // false: no set weights, ERR means nothing
    bool has_weighed = false;              // false: nothing weighed, GIUT and ERR mean nothing
    QString TPA;                           // "적합", "부적", or blank when not all was judged
    QString JOPA;                          // mixing-time verdict, or five blanks
    std::array<WconPlace, 4> places;
    QStringList warnings;
};

WconBatch wcon_batch(const WconInput& in);

// The mixing-time verdict: five blanks when no mixing time was taken (T = 0); otherwise
// "적합" when UT <= T <= JT, else "부적" (a time with both limits 0 fails).
QString mixing_time_verdict(double T, double UT, double JT);

}  // namespace kv
