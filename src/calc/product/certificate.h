#pragma once
// Product tests: the verdict of a strength-certificate row, the mortar-cube and concrete-
// cylinder strength records, and the chloride content of fresh concrete by titration and by
// ion electrode. Pure: values in, results out; nothing here reads a table or a global.
//
// Certificates (STREP, STREP2, KANGDO), per row:
//   supply   TYPE (type text), AIR, GI_A, GI_A1, SL, GI_SL1, YUM, GI_Y, S71..S73, S21..S23
//            (a reading not made: none, a specimen not made: 0), and which reading of the
//            type text the certificate takes
//   write    AGG, GI_K, GI_SL (from_type); PPA := verdict.word (empty: not judged);
//            BDATE := issue_date() where the certificate computes it
//   report   pan := verdict.word, tp := verdict.short_word, the untested items on the row's
//            print, notes shown on the screen
// Mortar record (CMPT): supply H1..H9 (N); write K1..K9 := strength (MPa, unrounded).
// Cylinder record (CPKT): supply H1..H6 (N), GGUY1 (diameter, cm), the air texts K1..K6;
//   nothing is written: every result is a report value.
// Chloride (CONJIL): supply per measurement A, B, F, V and the ion amount per mL
//   (CHK1..CHK5, CHK7..CHK11), the electrode readings CL1, CL3 (%), the unit water W of the
//   specified mix (WATER + WATER2) and the limit GICL; write CHK6, CHK12, AVE, CL2, CL4, AVE1
//   (null: no result); report yum1, yum2, pa1, pa2, notes.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv::product {

// --- type text ---
// "25-  24-150": the gravel size is the text before the first hyphen (its first two
// characters) and the slump the number of the part after the second hyphen; a missing part
// gives none. The strength is read one of two ways:
//   BetweenHyphens    the number of the part between the first and the second hyphen; a
//                     text without a second hyphen ("25-24") has none (the first
//                     certificate, STREP);
//   AfterFirstHyphen  the number that follows the first hyphen, up to the second hyphen
//                     where there is one: "25-24" gives 24, as the characters 4 to 6 the
//                     second and the flexural certificates read give it, and "25-  24-150"
//                     gives 24, where those characters would give 2 (STREP2, KANGDO).
enum class StrengthPart { BetweenHyphens, AfterFirstHyphen };
struct TypeValues {
    QString AGG;
    std::optional<double> GI_K;
    std::optional<double> GI_SL;
};
TypeValues from_type(const QString& type, StrengthPart part = StrengthPart::BetweenHyphens);

// --- certificate row ---
struct CertificateRow {
    QString TYPE;
    std::optional<double> AIR, SL, YUM;  // none: not measured (a slump of 0 is a reading)
    double GI_A = 0, GI_A1 = 0;          // air standard and tolerance; both 0: none given
    double GI_SL1 = 0;
    double GI_Y = 0;                    // chloride limit; 0: none given
    std::array<double, 3> S7{}, S28{};  // 0: specimen not made
};
struct CertificateVerdict {
    TypeValues type;
    std::optional<double> mean7, mean28;  // over the specimens made; none without one
    QString word;                         // "합격", "불합격"; empty when the row cannot be judged
    QString short_word;                   // "합격", "불합"; empty likewise
    QStringList untested;                 // of 슬럼프, 공기량, 염화물량, 압축강도: not measured
    QStringList notes;
};
// The row rests on the readings made. It fails when a measured air, slump or chloride lies
// outside its bounds (a value on a bound passes) or the strength is short: with a 28-day
// specimen the 28-day mean against GI_K, otherwise the 7-day mean against 0.7 × GI_K, each
// mean over the specimens made (a missing specimen is not a strength of 0). An item not
// measured is not judged and is listed in `untested`; one without its standard (air with no
// standard, slump with none in the type text, chloride with no limit) is not judged either.
// Without a required strength in the type text, or without any specimen, the row has no
// verdict.
CertificateVerdict judge_certificate(const CertificateRow& r, StrengthPart part);
// The issue date: 28 days after the test with a first 28-day specimen, else 7 days after it
// with a first 7-day specimen, else the test date.
QDate issue_date(QDate tdate, double s21, double s71);

// --- strength records ---
// A 50 mm mortar cube: load (N) / 2500 mm².
inline constexpr double kCubeFace = 2500;
struct MortarResult {
    std::array<double, 9> K{};          // strengths, MPa, unrounded
    std::array<double, 3> mean_load{};  // per age, over the three specimens
    std::array<double, 3> mean{};       // per age, over the specimens with a load; 0 without
};
MortarResult mortar_strengths(const std::array<double, 9>& loads);

struct CylinderResult {
    std::optional<std::array<double, 6>> kf;   // MPa, one decimal; none without a diameter
    std::array<std::optional<double>, 2> ave;  // whole MPa over the loaded specimens
    std::array<QString, 2> mean_load;          // (7.1) over the three specimens
    std::array<QString, 2> mean_air;           // (3.1) over the three rows
    QStringList notes;
};
CylinderResult cylinder_strengths(const std::array<double, 6>& loads, double diameter_cm,
                                  const std::array<double, 6>& air);

// --- chloride ---
struct Titration {
    double A = 0, B = 0, F = 0, V = 0, per_ml = 0;
    // A measurement counts once its sample readings are there: A, F and V. The blank
    // titration B may well be 0.
    bool present() const { return A != 0 && F != 0 && V != 0; }
};
inline constexpr double kElectrodeLimit = 0.3;  // kg/m³
struct ChlorideInput {
    std::array<Titration, 2> t;
    double CL1 = 0, CL3 = 0;  // %, 0: not read
    double W = 0;             // kg/m³
    double GICL = 0;          // kg/m³
};
struct ChlorideResult {
    std::array<std::optional<double>, 2> yum;  // (A − B) F 1000 / V × per mL, 3 decimals
    std::array<std::optional<double>, 2> C;    // kg/m³, 3 decimals
    std::optional<double> AVE;                 // mean of the measurements present
    std::array<std::optional<double>, 2> CL;   // kg/m³ of the electrode readings
    std::optional<double> AVE1;
    QString pa1, pa2;  // "적  합", "부적합"; empty when not judged
    QStringList notes;
};
ChlorideResult chloride(const ChlorideInput& in);

}  // namespace kv::product
