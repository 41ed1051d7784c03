#pragma once
// The design calculation of the design-process document (gaesan2): from the type text of one
// specification, the design conditions of its mix number and the rows of the design tables,
// the required strength, the W/C by the building or the civil formula, the corrected S/A and
// unit water (the first trial batch), the binder, admixtures, absolute volumes, sands, gravels
// and unit mass per m³. Pure: rows in, values out; nothing here reads a table or writes one.
//
// Two screens run it, each with its own variant (Variant, data below); the four-batch
// variant builds on the same steps.
//
// What a caller supplies (DesignInput), for the current NASATEST record:
//   screen                     First (nasatest) or Second (nasatest1)
//   TYPE                       the record's TYPE, read by its parts between the hyphens
//   PJPC                       standard deviation s (0 or blank: none)
//   PYAR                       target air, %; blank when never typed (the first screen's
//                              S/A and water corrections need it: no design without it)
//   nnwc                       LSA − NWC of the record (first screen)
//   GISA, GIWA                 the record's base S/A and water (second screen's base values;
//                              blank when never typed: no design without them there)
//   cond                       the first MDATA row of the mix number (zeros without one)
//   set                        the rows of MIXDATA, BDGS, FLY, DEWCIP, TEWCIP, DESLW2, TESLW2,
//                              DEAIRON, TEAIRON of the mix number, in record order
//   spec                       the MDESIGN row of the mix number whose CODE is SNO
//   coeff                      the record's row of the coefficient table (second screen)
//
// What a caller writes back (only when `ok`): MOSLMP := SSLMP, WCSA := SSFM, and on the first
// screen GIWA := PWA, GISA := PSA. Nothing is written into a design table: a missing row is a
// failure with the table's message, never a placeholder or a copied row, and the fallback
// building formula of the second screen is used in this run without being stored.
//
// What a caller reads: the results below (valid only when `ok`), `failures` (one message per
// table whose row is missing, the first screen's lookup log), `warnings` (missing densities,
// the fallback formula: for the warning line), `notes` (why a result is blank).
//
// Errors are results, never exceptions: a zero divisor, a formula flag other than 0 or 1
// with no civil formula, a gravel size that no gravel kind has, a type text without a gravel
// size or slump all end the calculation with `ok` false and a note or failure naming it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/figure.h"
#include "calc/mix/specified_mix.h"

namespace kv::design {

enum class Screen { First, Second };

// What the variants of the calculation do differently.
struct Variant {
    // The S/A and water correction terms each rounded to two decimals, the formula W/C to one.
    bool rounded_terms = false;
    // The air of the S/A and water corrections: the target air minus the standard air of the
    // base row (false), or the air DEAIRON gives the gravel size (true).
    bool size_air = false;
    // The admixture's water reduction (LSA − NWC) enters the unit water.
    bool water_reduction = true;
    // The base S/A and water are the document's GISA and GIWA, not the base row's.
    bool base_from_document = false;
    // A and B of the formula come from the document's coefficient row; a formula that is
    // missing or all 0 falls back to the building formula with the defaults below.
    bool document_coefficients = false;
    double default_a = 0.34, default_b = 0.61, default_k = 32;
    // A fourth binder C4 (its share is 0 here) beside C1–C3.
    bool fourth_binder = false;
};
const Variant& variant_of(Screen s);

// The specification key of a type text, read by its parts between the hyphens.
struct TypeKey {
    QString GGM;       // gravel size as written (the trimmed part before the first hyphen)
    double size = 0;   // its value, mm
    double HC = 0;     // design strength, MPa: the strength part's value (a part that is no
                       // number, a 휨 strength, is a problem); a value above 100 is the older
                       // kgf/cm² and is divided by 10
    double SSLMP = 0;  // slump, mm: the slump part's value (no number: a problem); below 25 it
                       // is cm and is × 10
    QString problem;   // why the text names no specification; empty when it does
};
TypeKey read_type_key(const QString& type_text);

// The design conditions: the MDATA row with the fourth binder's density.
struct Conditions : MixConditions {
    double cbij4 = 0;  // CBIJ4
};

// The density a sand with `share` % of the sand is weighed by: its own, or where that was
// never given the combined sand's density the batches are weighed by, so a mix never goes
// without its sand. A sand the mix does not use keeps its own.
inline double sand_density(double own, double combined, double share = 100)
{
    return own != 0 || share == 0 ? own : combined;
}

// The specified-mix row (MDESIGN) of the document's mix number and SNO.
struct SpecifiedRow {
    bool found = false;
    QString GMAX;
    double HCGD = 0, SLMP = 0, WATER = 0, WATER2 = 0, ADM = 0, ADM1 = 0, ADM2 = 0;
};

// The document's row of the coefficient table (all 0 when it has none).
struct Coefficients {
    double 토목A = 0, 토목B = 0;  // F = A + B × C/W
    double 분자 = 0, 분모 = 0;    // W/C = 분자 / (F / K + 분모) × 100
};

struct DesignInput {
    Screen screen = Screen::First;
    QString TYPE;
    double PJPC = 0, nnwc = 0;
    Num PYAR;
    Num GISA, GIWA;
    Conditions cond;
    MixDesignSet set;
    SpecifiedRow spec;
    Coefficients coeff;
};

// The factors of the two standard-deviation formulas (FT1–FT3).
constexpr double FT1 = 1.34, FT2 = 3.5, FT3 = 2.33;

struct DesignResult {
    bool ok = false;
    QStringList failures;  // a missing design-table row each (the Part's message)
    QStringList warnings;  // missing densities, fallback formula
    QStringList notes;     // why the calculation gave no result

    TypeKey key;
    QString TTYPE;  // GGM-HC(3)-SSLMP(3)

    // Taken from the design conditions (after the density defaults).
    double SSBIJU = 0, CCBIJ = 0, SSFM = 0, WW2 = 0;
    // The base row (MIXDATA) and the range rows found.
    double PPWC = 0, PPFM = 0, PPSL = 0, PPAR = 0, PSA = 0, PWA = 0;
    double SSSJ = 0, SSS = 0, MMFM = 0, AAIR1 = 0, AAIR = 0, MMUL = 0, JJAN = 0;
    double NNC1 = 0, NNC = 0, SSC1 = 0, SSC = 0, KKC1 = 0, KKC = 0;
    double HJS = 0;                          // premium factor; fcr ÷ fck when s is given
    bool HJS_ok = true;                      // false: fck 0 with s given, so no factor
    double HHSY1 = 0, HHSY2 = 0, HHSY3 = 0;  // shares % of binders C2, C3, C4
    double GGUN = 0, TTOM = 0;               // formula flags as used
    double BBMO = 0, BBJA = 0, KKGD1 = 0;    // building A, B, K
    double BUNJA = 0, BUNMO = 0;             // civil A, B (first screen F = B·C/W − A)
    double SSO = 0;                          // slump offset of DESLW2, mm
    std::array<double, 4> CCSY{};            // gravel shares as fractions
    double s_VVV = 0;                        // entrapped air for the volume (DEAIRON BB), %
    double size_air = 0;                     // DEAIRON AA as the size takes it (second screen)
    double AAOD = 0;                         // temperature correction, MPa

    // Results.
    double BGADO = 0;                    // required strength, MPa
    double GWCP = 0, TWCP = 0, WCP = 0;  // W/C % building, civil, used
    double SAFM = 0, SASL = 0, SAWC = 0, SAAR = 0, SAGI = 0, PRSAIR = 0, PYSA = 0, PRSA = 0;
    double WASL = 0, WAAR = 0, WASA = 0, WAGI = 0, v_nnwc = 0, PRWAIR = 0, PYWA = 0, PRWA = 0;
    double TCEM = 0, CEM = 0, FLY = 0, FLY3 = 0, FLY4 = 0;
    double ADMP = 0, ADMJ = 0, AEMC = 0, AEMK = 0;  // admixtures 1–4 as dosed (diluted)
    double AP = 0, AJ = 0, AC = 0, AK = 0;          // undiluted
    double BOWAT = 0, BOWAT1 = 0, BOWAT2 = 0;
    double cv1 = 0, cv2 = 0, cv3 = 0, cv4 = 0, 골재체적 = 0;
    double TS = 0, S1 = 0, S2 = 0, S3 = 0;
    double TG = 0, G = 0, GBIJU = 0;
    std::array<double, 4> Gk{};  // G1–G4
    double UTW1 = 0;
    double WWATER1 = 0, WWATER2 = 0;
};

DesignResult gaesan2(const DesignInput& in);

// The message of a failed lookup: GGM "mm골재-강도" HC(3) and the table's ending.
QString lookup_message(Screen screen, const QString& table, const TypeKey& key);

}  // namespace kv::design
