#pragma once
// The specified-mix calculation on the shared work areas of the mix-design tables:
// db_mix loads a mix number, gaesan1 computes one specification into the current
// MDESIGN row, gaesan runs the batch over a number with its log file, progress display
// and end-of-run messages.
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "calc/mix/specified_mix.h"
#include "table/table.h"

namespace kv {

struct PubVar;

// The globals the engine reads and sets; the shell passes its own (mix_globals()).
struct MixGlobals {
    QString& msx;            // the current mix number; db_mix sets it
    double& code_order;      // 코드순: 1 code order, else specification order
    std::array<int, 4> chg;  // column map slots G1..G4 (positions in MDESIGN; 0: usual name)
    QString program_folder;  // holds TDBF, MDBF and SDBF
};
MixGlobals mix_globals(PubVar& g, const QString& program_folder);

// A log of failed specifications: lines in code page 949, each ended by LF then CR.
class MixLog {
public:
    // Creates (truncates) the file.
    static std::unique_ptr<MixLog> create(const QString& path);
    // Opens the file to append at its end, creating it when missing.
    static std::unique_ptr<MixLog> append_to(const QString& path);
    void write(const QString& line);
    QString path() const { return file_.fileName(); }
    void close() { file_.close(); }

private:
    QFile file_;
};

// What the batch shows while it runs. The default shows nothing; the screens use
// DialogMixProgress.
class MixProgress {
public:
    virtual ~MixProgress() = default;
    virtual void start(int /*rows*/) {}
    // Before the row: " 시방배합표를 계산중 입니다..." and the code; after a computed row its
    // text at its position in the progress table.
    virtual void step(const BatchStep& /*s*/, const QString& /*line*/) {}
    virtual void finish() {}
    // After a failed run: shows the log file until the user closes it.
    virtual void show_log(const QString& /*path*/) {}
};

struct GaesanReport {
    bool ran = false;     // false: the number has no specified-mix row
    bool failed = false;  // a specification could not be computed (see the log)
    int last_code = 0;
    QList<int> conflicts;  // codes of rows another PC changed meanwhile: not stored
    QString log_path;
};

class MixEngine {
public:
    MixEngine(WorkAreas& areas, MixGlobals globals);

    // The working set: the design conditions of the last number loaded and every
    // intermediate and result of the last specification computed.
    MixWorking w;

    // Selects the number on work areas 54, 55, 56, 52, 60, 58, 59, 57, 50 and 61 (pointers
    // kept) and loads its design conditions; sets msx.
    void db_mix(const QString& msx);
    // One specification onto the current row of work area 50 (buffered, not committed).
    // Returns 0 when computed and written, 1 when it failed (a line in `log` when given).
    // Selects the number on the design tables first. Leaves work area 50 selected.
    int gaesan1(const QString& msx, double /*unused*/, const QString& ggm, double hc, double sslmp,
                MixLog* log);
    // gaesan1 without its writes, for the views of a mix (the mix-basis sheet): the
    // specification computed into `w` only, with w.ggun 1 where the building formula is the
    // one that applied. Neither the MDESIGN row nor the formula flag of TEWCIP is touched.
    SpecOutcome compute_only(const QString& msx, const QString& ggm, double hc, double sslmp);
    // The batch over a mix number from a start code; reports through messages().
    GaesanReport gaesan(const QString& msx, int start_code, MixProgress* progress = nullptr);

    // The number's design tables as the calculation reads them (after db_mix).
    MixDesignSet read_set();
    // Path of the batch's log: TDBF\GAESAN.TXT of the program folder.
    QString log_path() const;

private:
    Cursor& area(int n);
    void select_design_tables(const QString& msx);
    void force_civil_formula();

    WorkAreas& areas_;
    MixGlobals g_;
};

}  // namespace kv
