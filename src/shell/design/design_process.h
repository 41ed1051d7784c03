#pragma once
// The recompute of the design-process document on the shared work areas, for both of its
// screens: the current NASATEST record (work area 1, located by ddocuno), the design tables
// of its mix number (50–60), its page-2 row (26), its coefficient row (30), the chart table
// (27) and the print copy (28). It reads them, runs the calculations of calc/design and writes
// the results back, then commits the document; the screens only call it and show what it
// leaves (state()), and the report layouts print that by name (named_values()).
//
// Nothing it does writes a design table: a missing row is a failure told in `boxes`, the
// results of the run are blank and the document is left as it was.
#include <QHash>
#include <QString>
#include <QStringList>

#include "calc/design/design.h"
#include "calc/design/narrative.h"
#include "calc/design/recompute.h"
#include "calc/design/wc_line.h"
#include "shell/commits.h"
#include "shell/named_values.h"

namespace kv {

class Shell;

struct DesignRequest {
    bool generate_trials = false;  // "SL,AIR 생성": draw the trial slumps and airs, the specimen slumps
    bool strength_line = false;    // "강도초기": batch 3's strengths on the line (first screen)
    design::Random random;         // the draws; the system's generator when empty
};

struct DesignOutcome {
    bool ran = false;          // false: stopped before any result (the reasons are below)
    QStringList boxes;         // messages to show in message boxes, in order
    QString lookup_log;        // the first screen's lookup log to show after a failed lookup
    QStringList warning_line;  // said in the screen's warning line
    int formula_option = 0;    // the formula option to show: 1 building, 2 civil, 0 unchanged
    CommitOutcome commit = CommitOutcome::Committed;
};

// Everything a recompute leaves for the screens, the layouts and the workbooks; reset at the
// start of every run, so nothing of another document stays.
struct DesignState {
    bool valid = false;
    design::DesignInput input;
    design::DesignResult design;
    design::RecomputeResult recompute;
    design::NarrativeResult narrative;
    design::LineResult line;
    design::ChartPoints chart;
    design::ChartText chart_text;  // the chart object's data (GEN1 of the chart table's first row)
    design::DesignRecord record;   // the record as written
    double bbigo = 0;              // the specimen diameter, mm (v(BIGO))
};

class DesignProcess {
public:
    DesignProcess(Shell& shell, design::Screen screen);

    design::Screen screen() const { return screen_; }

    // Opens the side tables the screen holds: areas 26, 27, 28 and 29 for the first screen,
    // 27, 28 and 30 for the second; area 1 stays selected.
    void open_areas();

    // 화면계산표시: recomputes, writes and commits the current document.
    DesignOutcome 화면계산표시(const DesignRequest& request = {});
    // wc계산 alone (the adjusted-W/C box): the line again from the stored strengths.
    void wc계산();

    const DesignState& state() const { return state_; }
    // The report variables and working values by the names the layouts print (upper case).
    const QHash<QString, Value>& named_values() const { return values_; }
    // Resolves those names for the shell's registry (names.set_screen_values).
    NamedValues::Resolver resolver() const;

    // The logs of the first screen's calculation, under the program folder.
    QString lookup_log_path() const;
    QString warnings_log_path() const;

private:
    DesignOutcome run(const DesignRequest& request);
    void refresh_values();

    Shell& shell_;
    design::Screen screen_;
    DesignState state_;
    QHash<QString, Value> values_;  // named_values() of the last run
};

// The side rows of the documents whose number lies between a and b (either order, both
// included), deleted with the documents so that a later document of such a number starts
// without them. Returns false when a row could not be deleted yet (another PC holds the table).
bool delete_design_side_rows(Shell& shell, double a, double b);

// A line of the calculation's logs: the text in code page 949, padded with blanks to 154
// bytes, and a line feed.
QByteArray design_log_line(const QString& text);

}  // namespace kv
