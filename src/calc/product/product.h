#pragma once
// The product inspections of delivered and shipped concrete: the type text of a row read by
// its parts, the product inspection sheets (RCHK, RCHK2), the product (intermediate)
// inspection of a load with its mass check (RCHK3), the slump, air and temperature sheet
// (AIR) and the delivered-volume check by weighing (RECONJU). Pure: values in, results out.
//
// The type text joins gravel size, nominal strength and nominal slump with hyphens. The
// product-lot register writes the strength in three places ("25- 24-150"), the mix lookup in
// four ("25-  24-150"), and older rows carry the slump in centimetres ("25- 24-15"); every
// reading here takes the text between the hyphens, never fixed character positions.
//
// What a caller supplies and writes back, per screen:
//   RCHK / RCHK2 (inspect_sample): TYPE; SL mm, AIR %, YUM kg/m³, ONDO ℃; the standards
//     SH1 (slump ± mm), Z2 ± SH2 (air %), Z3 (chloride at most, kg/m³), SH4..Z4 (℃);
//     S71..S73 and S281..S283 MPa; CDATE. Writes back G, Z1 (mm), AV7, AV28, PAN ("" when
//     not judged), DATE7, DATE28.
//   RCHK3 (inspect_load): TYPE; S71..S73, S281..S283; JUKTOT, GONG (kg); C_JIL, S_JIL (the
//     measured and the standard concrete mass); EE (the permitted error, %, as typed).
//     Writes back G, AV7, AV28, PAN; shows the loaded mass and the error rate.
//   AIR (judge_air): TYPE; SLISA ± SLMI (mm), AIRISA ± AIRMI (%), YUMISA (kg/m³),
//     CONISA..CONMI (℃); the measured SLUMP, AIR, YUM, ONDO. Shows the verdicts; nothing
//     stored.
//   RECONJU (check_delivery): JUKTOT, GONG (kg), GUK (m³), YONG (kg/m³). Shows the actual
//     and the reference mass, the surplus, its rate and the verdict; nothing stored.
//
// A verdict needs its reference: an item whose standard is missing (0) is not judged and a
// note says so; where a divisor would be 0 the result is blank and a note says why.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv::product {

// --- The type text ---

// The parts of a type text as written: before the first hyphen, between the first and the
// second, after the second (blanks kept). A part the text lacks is empty.
struct TypeText {
    QString gravel, strength, slump;
    bool has_slump = false;  // the text has a second hyphen
};
TypeText split_type(const QString& type_text);

// The nominal strength: the number the strength part begins with; 0 without one.
double nominal_strength(const QString& type_text);

// The normalised type G of the product inspections: gravel, strength part (blanks kept) and
// slump, trimmed; a slump part below 50 other than 1 is centimetres and becomes its value ×
// 10 in three places ("25- 24-15" gives "25- 24-150"). A text without two hyphens is kept,
// trimmed.
QString normalised_type(const QString& type_text);
// The nominal slump of that G in mm (0 without a slump part).
double normalised_slump(const QString& type_text);

// The nominal slump of the slump, air and temperature sheet, mm: the slump part's value; a
// value below 25 is centimetres (× 10).
double air_sheet_slump(const QString& type_text);

// The mean of three specimens as the sheets store it: (a + b + c) / 3 in (5.1), the divisor
// 3 whatever number of strengths is entered.
QString strength_mean(double a, double b, double c);
// The mean of the specimens made (a strength above or below 0; 0 is a specimen not made);
// none without one.
std::optional<double> mean_of_made(const std::array<double, 3>& specimens);

// --- RCHK, RCHK2: one sample of delivered concrete ---

struct Sample {
    QString TYPE;
    std::optional<double> SL, AIR, YUM, ONDO;  // none: not measured (a slump of 0 is a reading)
    double SH1 = 0, Z2 = 0, SH2 = 0, Z3 = 0, SH4 = 0, Z4 = 0;
    std::array<double, 3> S7{}, S28{};  // 0: specimen not made
    QDate CDATE;
};
struct SampleResult {
    QString G;
    double Z1 = 0;
    QString AV7, AV28;         // means over the specimens made; blanks without one
    std::optional<bool> pass;  // none: a standard is missing (see notes) or no strength yet
    QDate DATE7, DATE28;
    QStringList untested;  // of 슬럼프, 공기량, 염화물량, 콘크리트온도, 압축강도: not measured
    QStringList notes;
};
// The row rests on the readings made. It fails when the 28-day mean (or, without a 28-day
// specimen, the 7-day mean against 0.7 × the nominal strength) is below the nominal
// strength, or a measured reading lies outside its standard; every bound passes when
// equalled. A mean is over the specimens made (a missing specimen is no strength of 0). A
// reading not made is not judged and is listed in `untested`; without any strength the row
// has no verdict yet. Without the nominal strength, the nominal slump, the air standard,
// the chloride limit or the upper temperature limit the row is not judged.
SampleResult inspect_sample(const Sample& in);

// --- RCHK3: one load leaving the plant ---

struct Load {
    QString TYPE;
    std::array<double, 3> S7{}, S28{};
    double JUKTOT = 0, GONG = 0;
    double C_JIL = 0, S_JIL = 0;
    QString EE;  // the permitted error rate as typed; blank: none given
};
struct LoadResult {
    QString G, AV7, AV28;
    QString loaded_mass;       // JUKTOT - GONG in (5)
    QString error_rate;        // ROUND((C_JIL - S_JIL) / S_JIL × 100, 3) in (5.2); blank without S_JIL
    std::optional<bool> pass;  // |error| at most EE; none without S_JIL or EE
    QStringList notes;
};
LoadResult inspect_load(const Load& in);

// --- AIR: one measurement of the slump, air and temperature sheet ---

struct AirRow {
    QString TYPE;
    double SLISA = 0, SLMI = 0, AIRISA = 0, AIRMI = 0, YUMISA = 0, CONISA = 0, CONMI = 0;
    double SLUMP = 0, AIR = 0, YUM = 0, ONDO = 0;
};
struct AirResult {
    double BE_SLMP = 0;  // the type's nominal slump, mm
    double BE_SLMP1 = 0, BE_SLMP2 = 0, BE_AIR1 = 0, BE_AIR2 = 0, BE_YUM = 0, BE_CON1 = 0, BE_CON2 = 0;
    // Per item (slump, air, chloride, temperature): none when not judged.
    std::array<std::optional<bool>, 4> item{};
    std::array<int, 4> flag{};    // 1 where the item fails
    std::optional<bool> overall;  // none when an item lacks its criterion
    QStringList notes;
};
// A nominal slump of 200 mm or more is not judged and counts as passed; every bound passes
// when equalled (the upper temperature included).
AirResult judge_air(const AirRow& in);

// --- RECONJU: the delivered volume of one truck by weighing ---

struct Delivery {
    double JUKTOT = 0, GONG = 0, GUK = 0, YONG = 0;
};
struct DeliveryResult {
    double sil = 0, gijun = 0, bu = 0;
    std::optional<double> buul;  // surplus % of the reference, one decimal; none without it
    std::optional<bool> pass;    // actual at least the reference; none without it
    QString sil_text, gijun_text, bu_text, buul_text;  // (5), (5), (5), (4.1)
    QStringList notes;
};
DeliveryResult check_delivery(const Delivery& in);

// The date of a printed form in three texts: year (5), month (2), day (2), right-aligned;
// blank for an empty date.
std::array<QString, 3> date_parts(const QDate& d);

}  // namespace kv::product
