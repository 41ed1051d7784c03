#pragma once
// The per-number design files: one table per design table and mix number in the folder
// MDBF of the program folder (MDATA3, MIXDATA3, MDESIGN3 … for number 3), slumps in cm.
// Everything here opens them in work areas of its own, never in the shell's fixed ones.
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "base/value.h"
#include "calc/mix/per_number_mix.h"
#include "calc/mix/weighing.h"
#include "shell/mixdesign/mix_engine.h"
#include "table/table.h"

namespace kv {

// The file of `table` for mix number `n` in `folder` (MDBF), found case-insensitively.
QString per_number_path(const QString& folder, const QString& table, int n);
// The folder MDBF of a program folder.
QString mdbf_folder(const QString& program_folder);
// Opens a per-number file (the one table it holds) unbuffered; throws kv::Error when the
// file is missing or held exclusively elsewhere.
std::unique_ptr<Cursor> open_per_number(const QString& path, const QString& alias,
                                        OpenMode mode = OpenMode::Shared);
// A mix number as a file-name part: throws kv::Error for anything but 1..20.
int per_number_of(const QString& msx);

// The per-number calculation variants on private work areas 11..23 (11 MDATA, 12 MIXDATA,
// 13 BDGS, 14 FLY, 15 MDESIGN, 16 DEWCIP, 17 TEWCIP, 18 DESLW2, 19 TESLW2, 20 DEAIRON,
// 21 TEAIRON, 23 WCSA).
class PerNumberMix {
public:
    explicit PerNumberMix(MixGlobals globals);

    MixWorking w;
    std::array<QString, 4> fnam;  // names of the specified-mix columns of G1..G4 (gaesan2)

    // db_mix1: opens the files of number `msx` and loads its design conditions; the column
    // map comes from SDBF\PP of the program folder when it is there. Leaves msx and the
    // fixed work areas alone.
    void db_mix1(const QString& msx);
    // gaesan11: computes ggm / hc / sslmp (slump as stored in MDESIGN: mm, or cm below 25)
    // into the current row of area 15. Rows it creates are stored in the files at once.
    PerNumberOutcome gaesan11(const QString& ggm, double hc, double sslmp);
    // gaesan2: the screen-mode variant; writes nothing but the default rows. `warn` shows
    // each warning on the window's warning line.
    PerNumberOutcome gaesan2(double ggiwa, double ggisa, double sslmp, const QString& ggm, double hc,
                             const std::function<void(const QString&)>& warn = {});

    WorkAreas& areas() { return areas_; }
    Cursor& mdesign();  // area 15

private:
    MixDesignSet read_set();
    void apply(const PerNumberOutcome& o, const MixDesignSet& as_read);
    Cursor& area(int n);

    MixGlobals g_;
    WorkAreas areas_;
    int number_ = 0;
};

// ---- Utilities ----

// The grid fillers of the design-data screens: one of the two eleven-line grids is filled
// from a per-number file (padded to eleven rows with blank rows), the other is disabled.
enum class DesignGrid { Mixdata, AirOn, BdgsFly };
struct GridFill {
    bool filled = false;
    QMap<QString, double> values;  // box name (gw1_size …) to value
    QStringList disabled;          // boxes of the other grid
    QString focus;                 // the size box of line 1 of the grid filled
};
GridFill fill_design_grid(const QString& program_folder, const QString& msx, DesignGrid grid, int wc_flag);
inline GridFill mixdata(const QString& program_folder, const QString& msx, int wc_flag)
{
    return fill_design_grid(program_folder, msx, DesignGrid::Mixdata, wc_flag);
}
inline GridFill air_on(const QString& program_folder, const QString& msx, int wc_flag)
{
    return fill_design_grid(program_folder, msx, DesignGrid::AirOn, wc_flag);
}
inline GridFill bdgs_fly(const QString& program_folder, const QString& msx, int wc_flag)
{
    return fill_design_grid(program_folder, msx, DesignGrid::BdgsFly, wc_flag);
}

// b_sakje: empties MDBF\MDESIGN<n> for a typed number; "0" or anything that is no mix
// number touches nothing. Returns whether a file was emptied.
bool empty_per_number_mdesign(const QString& program_folder, const QString& typed);

// Default of the setting that names the older installation's MDBF folder, the target of
// b_read (a Windows-style path; the shell resolves it with its drive map).
inline const QString kOlderMdbfDefault = QStringLiteral("C:\\QRV\\MDBF");

// b_read: replaces the rows of MDESIGN<n> in the older installation's folder with those of
// MDBF\MDESIGN<n>, in one commit. Refuses (false, with a message) a target that is the
// source file itself; "0" touches nothing.
bool reload_older_mdesign(const QString& program_folder, const QString& older_mdbf, const QString& typed);

// s_gaesan: the weighing window of one specification's batch.
struct WeighingRequest {
    QString mx;       // mix number as typed
    double ssno = 0;  // specification code
    double hhon = 0;  // surface-water basis 1 / 2
    double lube = 0;  // batch volume m³
};
struct WeighingResult {
    bool shown = false;
    QString focus;  // the box of the first empty input when not shown
    QMap<QString, QString> labels;
    double boad = 0;
};
using FieldMixFn = std::function<FieldMixQuantities(const FieldMixRequest&)>;
// `document` is the current record of the field-mix document (work area 1); the field
// mix of the specification is asked of `field_mix`. Sets msx and ssno first.
WeighingResult s_gaesan(const Cursor& document, QString& msx, Value& ssno, const QString& program_folder,
                        const WeighingRequest& req, const FieldMixFn& field_mix);

}  // namespace kv
