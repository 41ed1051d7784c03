#pragma once
// Field-mix correction: turns the specified mix of one specification row (kg per m³, designed on
// saturated-surface-dry aggregates) into the field mix of the day: cross-grading between sands and
// gravels, surface water of each aggregate, water brought in by diluted admixtures, recovered
// (sludge) water and its solids, and the W1/W2 split. Pure: values in, values out. Nothing here
// reads a table or a global, so the result depends on the call's inputs alone.
//
// What a caller supplies (FieldMixInput), for the current record of a field-mix document table:
//   record.MSX, record.SNO            MSX, SNO
//   record.aggregates.GS[j-1][k-1]    GjSk (12 fields G1S1 ... G4S3)
//   record.aggregates.SG[k-1][j-1]    SkGj (12 fields S1G1 ... S3G4)
//   record.aggregates.PS[k-1]         PS1-PS3
//   record.aggregates.PG[j-1]         PG1-PG4
//   record.HON, record.BP, record.M3  HON, BP, M3
//   record.HMULT[n-1]                 dilution factor of ADn: HMULT, HMULT1 ... HMULT9
//   row                               the MDESIGN row of the mix number: pick_spec_row() over the
//                                     CODEs of the rows under the mix-number filter, then CODE,
//                                     GMAX (as stored, untrimmed), HCGD, SLMP, WC, SA, UTW, and the
//                                     22 quantities through the column map PP: slots_from_fields();
//                                     std::nullopt when the mix number has no row at all
//   입도계산안함                      1: skip the record's ratios (GONGJUNG always; HJBHAP and
//                                     NHJBHAP when BP is 1; DONG when AD is 1; WCON when AJ is 1)
//   특별양식                          1: simultaneous method whatever the sands (DONG and WCON
//                                     always; HJBHAP with its special form); every caller sets it
//                                     on every call, 0 otherwise
//   ssusu, sslug                      the record's UTW and SLUG (0 and 0 on SENGSAN)
//
// What a caller writes back into the record afterwards (the caller commits):
//   WC := wwc, SA := ssa, HMULT ... HMULT9 := HMULT (a factor stored as 0 becomes 1)
//   when 입도계산안함 is not 1: the 31 aggregate fields := working_aggregates(state)
//
// What a caller reads: O_Sibang (all 22 slots), H1_Sibang for G1-G4, S1-S3, W1, W2 (binders are
// used as specified, admixture n as O_Sibang × HMULT[n-1]), ttype, wwc, ssa, uutw, ssno, mm3, HHON,
// BOAD, the recovered-water and sludge values, the texts; named_values() lists them by the names
// the printed layouts use.
//
// Errors: hsujung throws kv::Error with a message for the user where no field mix exists: a
// stockpile that hands the other size class 100 % or more of its mass, a gravel-sand pair whose two
// shares add up to 100 % (pairwise method), a singular cross-grading system (simultaneous method), a
// surface moisture of 100 % or more on the wet basis, sludge solids in a mix without binder. A
// negative aggregate or water to weigh is kept as computed (for water it is the excess to dry off)
// and reported in `warnings`, which the screen shows.
//
// Not held here: the row copy `Sibang` and the matrix `a` (the caller has the row; the matrix is
// internal to the simultaneous method), and `H2_Sibang`, `H1_WB`, which the correction never touches.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/value.h"

namespace kv {

// The 22 material slots of a field mix; slot n of the printed forms is index n - 1.
namespace slot {
enum : int { G1, G2, G3, G4, S1, S2, S3, C1, C2, C3, W1, W2, AD1 };
constexpr int AD(int n) { return AD1 + n - 1; }  // AD(1) ... AD(10)
constexpr int count = 22;
}  // namespace slot

using Slots = std::array<double, slot::count>;
using GravelSand = std::array<std::array<double, 3>, 4>;  // [gravel j - 1][sand k - 1]
using SandGravel = std::array<std::array<double, 4>, 3>;  // [sand k - 1][gravel j - 1]
using GravelSandText = std::array<std::array<QString, 3>, 4>;
using SandGravelText = std::array<std::array<QString, 4>, 3>;

// The 31 aggregate inputs of a field-mix record.
struct AggregateInputs {
    GravelSand GS{};             // GjSk: share of sand Sk retained on 5 mm, counted as gravel Gj, %
    SandGravel SG{};             // SkGj: share of gravel Gj passing 5 mm, counted as sand Sk, %
    std::array<double, 3> PS{};  // surface moisture of sands S1-S3, %
    std::array<double, 4> PG{};  // surface moisture of gravels G1-G4, %
    bool operator==(const AggregateInputs&) const = default;
};

struct FieldMixRecord {
    QString MSX;
    double SNO = 0;
    AggregateInputs aggregates;
    double HON = 1;  // 2 wet basis; anything else saturated-surface-dry
    double BP = 0;
    double M3 = 0;
    std::array<double, 10> HMULT{};  // HMULT, HMULT1 ... HMULT9 (AD1 ... AD10)
};

struct SpecRow {
    double CODE = 0;
    QString GMAX;
    double HCGD = 0;
    double SLMP = 0;
    double WC = 0;
    double SA = 0;
    double UTW = 0;  // unit mass of the row
    Slots qty{};     // kg per m³ by slot
};

struct FieldMixInput {
    FieldMixRecord record;
    std::optional<SpecRow> row;
    int 입도계산안함 = 0;
    int 특별양식 = 0;
    double ssusu = 0;  // recovered-water use ratio, %
    double sslug = 0;  // sludge solids in the recovered water, %
};

enum class CorrectionMethod { Pairwise, Simultaneous };  // modisuip1, modisuip

// Everything the correction works in and leaves for the screens and layouts, named as they name it.
struct FieldMixState {
    // The call's settings.
    int 입도계산안함 = 0;
    int 특별양식 = 0;
    double ssusu = 0;
    double sslug = 0;

    // Working copies of the record; ratios and moistures of absent materials are 0.
    QString mmsx;
    double ssno = 0;
    GravelSand GG{};  // GGjSk
    SandGravel SS{};  // SSkGj
    std::array<double, 3> PPS{};
    std::array<double, 4> PPG{};
    double HHON = 0;
    double bbp = 0;
    double mm3 = 0;
    std::array<double, 10> HMULT{};  // dilution factors as used and stored back (0 read as 1)
    int gr = 0;                      // decimals of the last rounding stage (1 after a call)

    // The specification row.
    double wwc = 0, ssa = 0, uutw = 0;
    QString ttype;
    Slots O_Sibang{};              // specified, kg/m³
    Slots H1_Sibang{};             // field: G1-G4, S1-S3 to weigh, W1 fresh and W2 recovered water
    Slots H2_WB{};                 // water the wet-basis conversion adds to each aggregate
    std::array<double, 9> SANo{};  // [0-6] corrected G1-S3 (simultaneous), [7], [8] net W1, W2
    std::array<double, 9> HNo{};
    std::array<double, 9> JNo{};  // [0-6] surface moisture × 10 of G1-S3 (simultaneous)
    int sand_no = 0;              // 1 when two or more sands are present
    int gol_no = 1;               // 2 when two or more gravels are present
    CorrectionMethod method = CorrectionMethod::Pairwise;

    // Cross-grading.
    std::array<double, 4> SUJUNG_G{}, P_SUJUNG_G{}, HG{}, FPG{};
    std::array<double, 3> SUJUNG_S{}, P_SUJUNG_S{}, HS{}, FPS{};
    GravelSand SBO{};  // SjkBO: sand k of the pair (gravel j, sand k), kg/m³
    GravelSand GBO{};  // GjkBO: gravel j of that pair

    // Water balance.
    double Ws = 0, Ww = 0;
    double BOAD = 0;
    double v_susu = 0, v_chungsu = 0, v_chungsu1 = 0, v_slugj_il = 0, v_slug_go = 0, v_jangol = 0;
    double t_cmnt = 0;
    std::array<double, 4> PP_AD{};    // PP_AD1 ... PP_AD4
    std::array<double, 4> PP_AD1x{};  // PP_AD11 ... PP_AD14

    // Texts for printing.
    GravelSandText IGS;  // IGjSk
    SandGravelText ISG;  // ISkGj
    std::array<QString, 7> D;
    QString GOL31_IP_DISP, GOL32_IP_DISP;
    std::array<QString, 3> S_CHK_DISP1, S_CHK_DISP2;
    std::array<QString, 4> G_CHK_DISP1, G_CHK_DISP2;  // simultaneous
    std::array<QString, 4> G_CHK_DISP;                // pairwise
    std::array<QString, 3> S_FOM_PY;
    std::array<QString, 4> G_FOM_PY;
    GravelSandText S_FOM_BJ, S_FOM_BM, G_FOM_BJ, G_FOM_BM;
    QString 물_특기사항1, 물_특기사항2, IM_물_특기사항1, IM_물_특기사항2, IM_물_특기사항3;
    QString W1_FOM1, W1_FOM2, W2_FOM1;

    QStringList warnings;
};

// The correction of one record against its specification row.
FieldMixState hsujung(const FieldMixInput& in);

// The 31 aggregate inputs as the correction used them, for storing back into the record.
AggregateInputs working_aggregates(const FieldMixState& st);

// Column positions (1-based, in MDESIGN's structure order) of the 22 slots, as PP holds them.
using ColumnMap = std::array<int, slot::count>;
// The 22 quantities of a row given as its fields' values in structure order; a position outside
// the row (a slot field missing from the table) reads 0.
Slots slots_from_fields(const std::vector<double>& by_position, const ColumnMap& pp);
// Index of the row to correct among the rows of one mix number, given their CODEs in the order
// of the work area: the first with CODE = sno, else the first row; -1 when there are none.
int pick_spec_row(const std::vector<double>& codes, double sno);

// One row of the surface-water and grading daily log: odd columns morning, even afternoon.
struct SurfaceLogRow {
    std::array<double, 4> P{};    // P1-P4: surface moisture of S1 (P1/P2) and S2 (P3/P4)
    std::array<double, 8> GP{};   // GP1-GP8: surface moisture of G1-G4
    std::array<double, 12> JP{};  // JP1-JP4 retained share of S1, S2; JP5-JP12 passing of G1-G4
};
// Index of the first log row whose DOCUNO equals the document's number; -1 when none.
int first_log_row(const QStringList& docunos, const QString& ddocuno);
// The 31 aggregate inputs loaded from a log row for a record made at `minutes` of the day
// (morning up to 12:00 inclusive). The third sand's ratios are not in the log: they keep the
// values of `current` (the working values of the last correction); its moisture becomes 0.
AggregateInputs surface_water_from_log(const SurfaceLogRow& row, int minutes, const AggregateInputs& current);

// Automatic split of the cross-grading totals among the partners, in proportion to their
// specified quantities: each gravel's passing total is read from the column of the first present
// sand, each sand's retained total from the column of the first present gravel. A mix without
// sand (or gravel) leaves those ratios as they are. Moistures pass through unchanged.
AggregateInputs 입도율자동분배(const Slots& O_Sibang, AggregateInputs ratios);

// Every scalar and text of the state under the name the layouts print it by (S11BO, D1,
// GOL31_IP_DISP, SUJUNG_G1, 물_특기사항1 ...), for the shell's registry of named values.
std::vector<std::pair<QString, Value>> named_values(const FieldMixState& st);

}  // namespace kv
