#pragma once
// The recompute of the four-batch design-process document on the shared work areas: the
// current YNASATEST record (work area 1, located by ddocuno), the design tables of its mix
// number (50–61, read only), the chart table (27), the print copy (28) and the three other
// chart tables the screen holds (29–31). It runs the engine's calculation for the document's
// type without writing any design table, calls calc/design/four_batch and writes the results
// back into the document, the chart rows and the print copy, then commits the document.
//
// A failed engine run leaves the state invalid (nothing of it for a page or a narrative) and
// does not stick: the next recompute runs the engine again.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "calc/design/four_batch.h"
#include "calc/mix/specified_mix.h"
#include "shell/commits.h"
#include "shell/named_values.h"

namespace kv {

class Cursor;
class Shell;

struct FourRequest {
    bool generate = false;  // "SL,AIR 생성": the trial batches, the specimen slumps and airs
    design::Random random;  // the draws; the system's generator when empty
};

struct FourOutcome {
    bool ran = false;          // false: stopped before any result (see warning_line)
    QStringList warning_line;  // what the screen's warning line says, the engine's log line first
    CommitOutcome commit = CommitOutcome::Committed;
};

// What the last recompute leaves for the screen, the narratives and the pages; reset at the
// start of every run, so nothing of another document stays.
struct FourState {
    bool valid = false;  // a successful run for `docuno`; false: pages must print nothing
    QString docuno;
    QString failure;  // the engine's message when the run failed
    design::FourTypeKey key;
    MixWorking working;  // the engine's working set for the document's type
    design::FourEngine engine;
    design::FourStrength strength;
    design::FourRecord before;  // the record as read, before this run's writes
    design::FourRecord record;  // the record as written
    design::Generation generation;
    bool generated = false;
    design::FourFinal final_mix;
    design::Adjustment adjustment;
    design::Specimens specimens;
    design::FourLine line;
    design::FourChart chart;
    QByteArray chart_object;  // GEN1 of the chart table's first row
};

class FourBatchProcess {
public:
    explicit FourBatchProcess(Shell& shell);

    // Opens the side tables of the screen: 27 to 31; area 1 stays selected.
    void open_areas();

    // 화면계산표시: recomputes, writes and commits the current document.
    FourOutcome 화면계산표시(const FourRequest& request = {});
    // wc계산 alone (the adjusted-W/C box): the line again from the stored strengths. Writes
    // nothing.
    void wc계산();
    // 그래프화면표시 alone (a strength box): the chart rows from the stored strengths.
    void 그래프화면표시();

    // The formula choice: GUN of the mix number's first DEWCIP row and TOM of its first
    // TEWCIP row (building: 1 and 0, civil: 0 and 1), committed. False when a table is not
    // open or has no row of the number.
    bool choose_formula(const QString& msx, bool building);

    const FourState& state() const { return state_; }
    // The working values of the last run by the names the design-data form and the layouts
    // read (GGU, GGM, HC, SSLMP, BGADO, HHSY1, HHSY2, the final mix INW1 … UTW); blank
    // while the last run failed, so nothing of another document shows.
    NamedValues::Resolver resolver() const;
    // TDBF\YGAESAN.TXT of the program folder: the engine's failure of the last run.
    QString log_path() const;

private:
    Shell& shell_;
    FourState state_;
};

design::FourRecord read_four_record(const Cursor& c);

}  // namespace kv
