#pragma once
// The specified mix per m³ by the table-and-correction method: required strength, W/C by
// the building or the civil formula, S/A and unit water from base values with correction
// terms, binders, admixtures, the absolute-volume balance, sands, gravels and unit mass.
// Pure: the tables of one mix number come in as rows, the results go out as values.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "calc/mix/range_lookup.h"

namespace kv {

// ---- Rows of the design tables (one mix number, record order) ----

// MIXDATA: base values and correction coefficients.
struct BaseRow : RangeKey {
    double pwc = 0, pfm = 0, psa = 0, pwa = 0, psl = 0, par = 0;
    double mfm = 0, ssj = 0, ss = 0, air1 = 0, air = 0, mul = 0, jan = 0;
    double nc1 = 0, nc = 0, sc1 = 0, sc = 0, kc1 = 0, kc = 0;
};
// DEWCIP: building formula W/C % = BB / (fcr / CC + AA) × 100; GUN on the first row.
struct BuildingWcRow : RangeKey {
    double cc = 0, aa = 0, bb = 0, gun = 0;
};
// TEWCIP: civil formula W/C % = BB / (fcr + AA) × 100; TOM on the first row.
struct CivilWcRow : RangeKey {
    double aa = 0, bb = 0, tom = 0;
};
// BDGS: premium multiplier (the per-number variants read it as a standard deviation).
struct PremiumRow : RangeKey {
    double hjgs = 0;
};
// FLY: shares in % of the binder given to C2 and C3.
struct BinderShareRow : RangeKey {
    double flyc2 = 0, flyc3 = 0;
};
// TESLW2: shares in % of the gravel given to G1..G4.
struct GravelShareRow : RangeKey {
    double aa = 0, bb = 0, cc = 0, dd = 0;
};
// DEAIRON: AA air for the corrections, BB air for the volume balance.
struct AirRow : RangeKey {
    double aa = 0, bb = 0;
};
// TEAIRON (temperature correction, MPa) and DESLW2 (slump correction).
struct CorrectionRow : RangeKey {
    double aa = 0;
};
// WCSA: the rule row.
struct WcsaRule {
    double wc1 = 0, sa1 = 0, wa1 = 0, wc2 = 0, sa2 = 0, wa2 = 0, slsa = 0;
};

// Design conditions (the first MDATA row of the number; zeros without one).
struct MixConditions {
    QDate sdate;
    QString s_man;
    std::array<double, 4> gjong{}, gbiju{};  // gravel kinds 1..4: size mm, density
    double sbiju = 0;                        // combined sand density
    std::array<double, 3> sbiju_n{};         // SBIJU1..3
    double sfm = 0;                          // combined sand fineness modulus
    std::array<double, 3> s_fm{};            // S1FM..S3FM
    std::array<double, 3> s_pro{};           // S1PRO..S3PRO, % of the sand
    std::array<double, 3> cbij{};            // CBIJ, CBIJ2, CBIJ3
    double vv = 0;                           // design air %
    double water2 = 0;                       // share in % of W2
    std::array<double, 10> adq{};            // ADQ, ADQ1..ADQ9: dosage % of binder
    std::array<double, 10> mult{};           // MULT, MULT1..MULT9: dilution factor
    double sv = 0, yj = 0;
};

// The range tables and the rule row of one mix number.
struct MixDesignSet {
    QList<BaseRow> mixdata;
    QList<PremiumRow> bdgs;
    QList<BinderShareRow> fly;
    QList<BuildingWcRow> dewcip;
    QList<CivilWcRow> tewcip;
    QList<CorrectionRow> teairon;
    QList<CorrectionRow> deslw2;
    QList<GravelShareRow> teslw2;
    QList<AirRow> deairon;
    bool has_wcsa = false;
    WcsaRule wcsa;
};

// ---- The working set ----
// What the engine leaves for its callers after loading a number and computing a
// specification (the design-process screens read it). Names are the system's.
struct MixWorking {
    // design conditions, loaded per number
    QDate ssdate;
    QString cal1, cal2, cal3;  // year, month, day in widths 5, 2, 2
    QString ssman;
    std::array<double, 4> ggjong{}, ggbiju{};
    double ssbiju = 0;
    std::array<double, 3> ssbiju_n{};
    double ssfm = 0;
    std::array<double, 3> ss_fm{}, ss_pro{};
    double ccbij = 0, ccbij2 = 0, ccbij3 = 0;
    std::array<double, 10> aadq{}, mmult{};
    double vvv = 0, v_vv = 0, ssv = 0, ww2 = 0, yyj = 0;

    // base values and coefficients of the MIXDATA row found
    double ppwc = 0, ppfm = 0, ppsl = 0, ppsa = 0, ppwa = 0, psa = 0, pwa = 0;
    double sssj = 0, sss = 0, mmfm = 0, aair1 = 0, aair = 0, mmul = 0, jjan = 0;
    double nnc1 = 0, nnc = 0, ssc1 = 0, ssc = 0, kkc1 = 0, kkc = 0;
    // range values
    double hjs = 0, hhsy1 = 0, hhsy2 = 0;
    double bbmo = 0, bbja = 0, kkgd1 = 0, bunja = 0, bunmo = 0;
    double aaod = 0, sso = 0;
    std::array<double, 4> ccsy{};  // gravel shares / 100
    double aair19 = 0, aair25 = 0, aair40 = 0;
    // results
    double bgado = 0, wcp = 0, wc = 0;
    double safm = 0, sasl = 0, sawc = 0, saslsa = 0, saar = 0, sagi = 0, pysa = 0, prsa = 0, prsair = 0;
    double wasl = 0, waar = 0, wasa = 0, wagi = 0, wawc = 0, pywa = 0, prwa = 0, prwair = 0;
    double tcem = 0, cem = 0, fly = 0, fly2 = 0;  // binder, C1, C2, C3
    std::array<double, 10> adm{}, adm_pure{};     // admixtures as dosed, undiluted
    double admp = 0, admj = 0, aemc = 0, ap = 0, aj = 0, ac = 0;
    double bowat = 0, bowat1 = 0, bowat2 = 0;   // water as batched, W1, W2
    double cv1 = 0, cv2 = 0, cv3 = 0, vol = 0;  // binder volumes, aggregate volume
    double ts = 0;                              // total sand
    std::array<double, 3> s{};                  // S1..S3
    double tg = 0, gbiju = 0;                   // total gravel, its density
    std::array<double, 4> g{};                  // G1..G4
    double utw1 = 0;
    QString ttype;
    // per-number variants only
    double str13 = 0, str14 = 0, ggun = 0, ttom = 0, bbjat = 0, bbmot = 0, gwcp = 0, twcp = 0;
    double pywa1 = 0, pywa2 = 0;
    QString ccv1, ccv2, ccv3;
    // The corrections as texts for showing (each in 6 characters with 1 decimal): of the
    // S/A for slump, W/C, fineness modulus, air, crushed stone, crushed sand and
    // workability, and of the water for S/A, air, slump, crushed stone, crushed sand and
    // workability. Set by the per-number variants.
    QString smp, wpc, fmj, sar, dnnc1, dssc1, dkkc1, wsa, war, wsmp, dnnc, dssc, dkkc;
};

// Sets the correction texts of `w` from its correction values.
void set_correction_texts(MixWorking& w);

// Loads the design conditions into the working set (db_mix's first group).
void load_conditions(const MixConditions& c, MixWorking& w);

// ---- One specification ----
struct SpecInput {
    QString msx;       // the mix number as passed; every log line starts with it
    QString ggm;       // gravel-size text
    double hc = 0;     // nominal strength, MPa
    double sslmp = 0;  // slump, mm
};

// The values written into the specification's MDESIGN row.
struct SpecifiedMixRow {
    double wc = 0, sa = 0, psa = 0, bdgs = 0, hhsy = 0;
    std::array<double, 4> gravel{};  // slots G1..G4 (through the column map) and GOL1..GOL4
    std::array<double, 3> sand{};
    std::array<double, 3> cement{};
    std::array<double, 2> water{};
    std::array<double, 10> adm{};
    std::array<double, 10> mmult{};  // the dosages ADQ..
    double utw = 0;
    QString type;
};

struct SpecOutcome {
    bool ok = false;
    QString log_line;        // one line of the log when the specification failed
    bool force_tom = false;  // neither formula flag set: TOM of the first TEWCIP row becomes 1
    SpecifiedMixRow row;     // valid when ok
};

// gaesan1: computes one specification. `w` must hold the conditions of the number
// (load_conditions); it is left with every intermediate, as the callers read it.
SpecOutcome compute_specified_mix(const MixDesignSet& set, const SpecInput& in, MixWorking& w);

// ---- The batch over one mix number ----
// A specified-mix row as the batch reads it.
struct BatchRow {
    int recno = 0;
    QString gmax;
    double hcgd = 0;  // 0: not calculated
    double slmp = 0;
    double code = 0;
};
struct BatchRowResult {
    int recno = 0;
    int code = 0;           // the new CODE
    double slmp = 0;        // the slump in mm (converted from cm when below 25)
    bool computed = false;  // the strength was above 0
    bool ok = false;        // computed and written
    SpecifiedMixRow row;
};
struct BatchStep {
    int index = 0;  // position in the run, 0 for the first row
    int code = 0;
    bool computed = false;
    QString row_text;  // the progress-table text of a computed row
    struct CellPos {
        int line = 0, column = 0;
    } pos;
    const BatchRowResult* result = nullptr;  // the row just done
};
struct BatchOutcome {
    QList<BatchRowResult> rows;  // in the order visited
    QStringList log;             // one line per failed specification
    bool failed = false;
    int last_code = 0;
    bool tom_forced = false;  // TOM of the first TEWCIP row was set to 1 during the run
};
// The rows in the order the batch visits them: by CODE (code order) or by gravel size,
// strength and slump; rows that tie keep their record order.
QList<BatchRow> batch_order(QList<BatchRow> rows, bool code_order);
// gaesan over rows already in visiting order: renumbers from `start_code`, converts cm
// slumps, computes every row with a strength above 0. A forced civil formula flag is
// applied to `set` at once, so the next row uses it.
BatchOutcome compute_batch(MixDesignSet& set, const QList<BatchRow>& rows, const QString& msx, int start_code,
                           MixWorking& w, const std::function<void(const BatchStep&)>& observer = {});

// ---- Texts of the batch ----
// " 시방배합표를 계산중 입니다..." and the code in four characters.
QString progress_line(int code);
// Gravel size, strength (4.1) and slump as three digits with leading zeros: "25- 24.0-080".
QString progress_row_text(const QString& ggm, double hc, double slump);
// Character line and column of the i-th position (0-based) of the progress table.
using CellPos = BatchStep::CellPos;
CellPos progress_position(int i);
QString end_line_ok(int last_code);
QString end_line_failed(int last_code);
// A log line as stored: the text in code page 949, then LF and CR.
QByteArray log_line_bytes(const QString& line);
// The slump as the batch and the print store it: below 25 it is cm and becomes mm.
double slump_mm(double stored);

// Dilution factor as the engines read it: 0 (never entered) is undiluted.
inline double dilution(double factor) { return factor == 0 ? 1 : factor; }

}  // namespace kv
