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
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "calc/design/design.h"
#include "calc/design/narrative.h"
#include "calc/design/recompute.h"
#include "calc/design/trial_controls.h"
#include "calc/design/wc_line.h"
#include "shell/commits.h"
#include "shell/named_values.h"

namespace kv {

class Cursor;
class Shell;

// A figure of `field` in the current row of `c`: blank without the field, the row or a value.
design::Num design_num(const Cursor& c, const QString& field);
// A reading of a trial batch or its specimens (slump, air, 28-day strength, the W/C of the
// nine-batch page): also blank when 0. A figure never typed is stored as 0, and no trial batch
// of a ready-mixed design has a slump, an air, a strength or a W/C of 0, so a 0 is no
// measurement that a generator must keep, nor a figure that a mean, a line or a workbook takes.
design::Num design_reading(const Cursor& c, const QString& field);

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
    QString docuno;          // the document of the last run
    QStringList unfinished;  // why that run gave no result (its messages), when it gave none
    design::DesignInput input;
    design::DesignResult design;
    design::RecomputeResult recompute;
    design::NarrativeResult narrative;
    design::LineResult line;
    design::ChartPoints chart;
    design::ChartText chart_text;  // the chart object's data (GEN1 of the chart table's first row)
    design::DesignRecord record;   // the record as written
    double bbigo = 0;              // the specimen diameter, mm (v(BIGO))
    QByteArray chart_object;       // the chart object of the line as GEN1 holds it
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

    // The current document's page-2 row (area 26, first screen), made blank when `make` and
    // missing; null when the area is not open or there is no such row.
    Cursor* page2_row(bool make);
    // The formula coefficients of the current document's row (area 30, second screen), made as
    // the recompute makes it when missing (a copy of the last row); zeros without the area.
    design::Coefficients coefficients();
    // The same as stored (토목A, 토목B, 분자, 분모), without making a row: blank where the row
    // holds none (never typed) or there is no row.
    std::array<design::Num, 4> stored_coefficients();
    // Writes the coefficients of the boxes given (a box typed and its partner; a blank one
    // empty), the others staying as stored; false when the area is not open or there is no
    // current document.
    bool write_coefficients(std::initializer_list<std::pair<design::CoefficientBox, design::Num>> values);

    const DesignState& state() const { return state_; }
    // The report variables and working values by the names the layouts print (upper case).
    const QHash<QString, Value>& named_values() const { return values_; }
    // Resolves those names for the shell's registry (names.set_screen_values).
    NamedValues::Resolver resolver() const;
    // Whether `name` is one of the values it answers after a run (the report variables, the
    // working values and the chart's point arrays), whatever the last run gave.
    bool names_value(const QString& name) const;

    // The logs of the first screen's calculation, under the program folder.
    QString lookup_log_path() const;
    QString warnings_log_path() const;

private:
    DesignOutcome run(const DesignRequest& request);
    void refresh_values();
    // The names of the values a run gives (those of a run on nothing), for a state without one.
    const QStringList& run_value_names() const;

    Shell& shell_;
    design::Screen screen_;
    DesignState state_;
    QHash<QString, Value> values_;  // named_values() of the last run
};

// A screen that works the design-process document: its report set and workbooks print the
// values of its recompute.
class DesignScreen {
public:
    virtual ~DesignScreen() = default;
    virtual const DesignProcess& design_process() const = 0;
};

// A NASATEST record as the design process reads it.
design::DesignRecord read_design_record(const Cursor& c);
// The "모의 데이터" marks of a record by the names the pages print (GEN_T_SL1, GEN_T_BATCH1,
// GEN_T_STRENGTHS ...), from the marks it stores beside its values.
QHash<QString, Value> design_mark_values(const design::DesignRecord& rec);

// A field of a design-process record as a figure: blank where it holds no value or the
// table has no such field; and as a text.
design::Num design_num(const Cursor& c, const QString& field);
QString design_text(const Cursor& c, const QString& field);
// Writes figures and texts into the fields of a design-process record that its table has,
// through the engine's width and type checks; a blank figure is stored blank.
class DesignWriter {
public:
    explicit DesignWriter(Cursor& c) : c_(c) {}
    void put(const QString& field, const Value& v);
    void num(const QString& field, design::Num v) { put(field, v.ok() ? Value(v.value()) : Value()); }
    void text(const QString& field, const QString& v) { put(field, Value(v)); }

private:
    Cursor& c_;
    WidthReport report_;  // a figure too wide for its field is named, not stored
};

// Goes to the record of `docuno` in the document table (from the top, by its index);
// false when no record has it.
bool locate_design_document(Cursor& doc, const QString& docuno);

// Deletes the design-process documents numbered between a and b (either order, both
// included) of the document table `doc` together with their page-2 and coefficient rows, in
// one transaction of their database: a later document of such a number starts without them,
// and a program ended midway leaves every row as it was. `mark` deletes the documents in the
// document table's buffer. False when nothing was deleted (another PC holds a table, or the
// table keeps changes it could not store yet); the user is told why.
bool delete_design_documents(Shell& shell, Cursor& doc, double a, double b,
                             const std::function<void()>& mark);

// The chart object of a W/C–strength line (wc분석): the batches against W/C with their trend
// line, and the target read across to the axes, its strength labelled.
class Chart;
Chart design_line_chart(const design::ChartText& text);

// A line of the calculation's logs: the text in code page 949, padded with blanks to 154
// bytes, and a line feed.
QByteArray design_log_line(const QString& text);

}  // namespace kv
