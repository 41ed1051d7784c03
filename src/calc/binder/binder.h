#pragma once
// Binder and admixture tests: cement acceptance, cement fineness, slag cement, slag powder
// (typed means and raw readings), admixture acceptance and its kind limits, admixture
// cylinder strengths, fly-ash acceptance and the fly-ash moisture and ignition-loss row.
// Pure: a document's fields in, the fields to store, the report values and notes out. Nothing
// here reads a table or a global.
//
// What a caller supplies: the current record as a Record (every field by upper-case name; a
// text reading counts as the number at its start, blank as 0).
// What a caller does with the Outcome: writes `store` into the record (null: an empty
// result), hands `values` to the screen labels and the printed layout by name, shows `notes`
// (the results that could not be formed and why) and commits.
//
// Rules shared by every test here:
//   - a division whose divisor is 0, or a spread of two determinations where only one was
//     made, gives an empty result and a note, never a number;
//   - an item without its reading has a blank verdict, never a pass;
//   - the overall verdict is blank for an empty document (no reading at all), fails when an
//     item fails or when an item the kind requires has no reading (a partly filled report
//     is never passed), and passes otherwise; an item a report may leave out (not
//     required) does not count while it is blank.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/value.h"
#include "calc/common/verdict.h"

namespace kv::binder {

using Record = QHash<QString, Value>;

struct Outcome {
    Record store;                    // fields to write into the record
    QHash<QString, QString> values;  // report values by name (as the layouts name them)
    QStringList notes;               // what could not be computed
    QString value(const QString& name) const { return values.value(name); }
};

// A reading of the record: the number at the start of a text, the number of a number.
double reading(const Record& r, const QString& field);
// A reading that may be missing: none for a field never typed (an empty number, a blank
// text), the number otherwise, a typed 0 included. For a field where a real 0 can be read.
std::optional<double> typed(const Record& r, const QString& field);
// A reading where 0 is no measurement (a mass, a strength, a time): none for 0 or empty.
std::optional<double> made(const Record& r, const QString& field);

// --- verdict rows: a value against a limit ---
enum class Sense { AtLeast, AtMost };
struct Limit {
    double value = 0;
    Sense sense = Sense::AtLeast;
};
// A value equal to its limit passes.
bool meets(double v, Limit l);

// Verdict words.
struct Words {
    QString pass, fail, blank;
};
Words cement_words();         // "합  격", "불합격", six blanks
Words slag_cement_overall();  // "합    격", "불 합 격", six blanks
Words good_words();           // "적  합", "부적합", six blanks

// The word of one item and of the overall verdict, in the words of `w`.
QString word(Judged j, const Words& w);
QString word(Overall o, const Words& w);

// Mean of the specimens that were made (readings above 0); 0 when none.
double mean_present(const QList<double>& xs);
// Mean of up to three values with trailing zeros left out.
double mean_trailing(double x1, double x2, double x3);

// A final-set text in hours and minutes ("0630", "1000", "6:30") as hours.
double set_hours(const QString& text);
// The same text as the form prints it, hours and minutes apart: "0630" is "06:30", a text
// with its colon or of other characters stands as typed.
QString set_time_text(const QString& text);

// --- cement acceptance (CEREPORT) ---
// Besides the verdicts, the report value JONG_T: the final set as set_time_text gives it.
Outcome cement_acceptance(const Record& r);
// --- slag cement (GOROCMNT) ---
Outcome slag_cement(const Record& r);
// The autoclave-expansion limit of the slag cement, and its standard text.
inline constexpr double kSlagAutoclaveLimit = 0.8;

// --- fineness (BUNMAL) ---
// The bed volume of one determination: (Wa - Wb) / D to 4 decimals; none when D is 0.
std::optional<double> bed_volume(double wa, double wb, double d);
// The specific surface against the standard sample; none when a divisor is 0 or a
// porosity root is not real.
std::optional<double> specific_surface(double ss, double rho_s, double es, double ts, double rho, double e,
                                       double t, double b);
Outcome fineness(const Record& r);

// --- slag powder (SLAG typed means, SLAG1 raw readings) ---
Outcome slag_powder(const Record& r);
Outcome slag_powder_raw(const Record& r);

// --- admixture acceptance (ADREP) ---
enum class AdmixKind { WaterReducing = 1, AeWaterReducing = 2, HighRange = 3 };
enum class AdmixType { Standard = 1, Retarding = 2, Accelerating = 3 };
struct AdmixLimits {
    int water_reduction = 0;  // at least, %
    int bleeding = 0;         // at most, %
    QString initial_text, final_text;
    int s3 = 0, s7 = 0, s28 = 0;  // strength ratios at least, %
};
AdmixLimits admix_limits(AdmixKind k, AdmixType t);
// Setting-time windows in seconds: d1 initial, d2 final difference (test − reference).
bool initial_set_passes(AdmixKind k, AdmixType t, int d1);
bool final_set_passes(AdmixKind k, AdmixType t, int d2);
// |d| in seconds as minutes (3 characters) ":" seconds (2 digits).
QString minutes_seconds(int seconds);
// The design strength and the slump of a mix type text "gravel-strength-slump", each the
// trimmed part between the hyphens; empty when the text has fewer parts.
QPair<QString, QString> strength_and_slump(const QString& type);
// The kind operation and the mix values of an admixture document.
Outcome admixture(const Record& r);

// --- admixture cylinder strengths (HEPT) ---
// load / (π (10 d)² / 4) to 2 decimals; none when d is 0.
std::optional<double> cylinder_strength(double load_n, double diameter_cm);
// A date as the layouts take it: year in 5, month and day in 2 characters, right-aligned.
QStringList date_texts(QDate d);
Outcome admixture_strength(const Record& r);

// --- fly ash (FLYAS acceptance, GANG moisture and ignition loss) ---
// The message of a refused kind.
QString flyash_kind_message();
bool flyash_kind_ok(const Record& r);
Outcome flyash(const Record& r);
Outcome moisture_ignition(const Record& r);

}  // namespace kv::binder
