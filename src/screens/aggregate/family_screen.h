#pragma once
// What the coarse and sand document screens have in common: the screen values the printed
// forms read (UPP, LOW and the named report values), the surface laid out on fixed places,
// locating the document and its kind, the back-calculation of retained masses from typed
// passing percentages, and the curve's readout. The sieve series and captions are the
// variant's data.
#include <QHash>
#include <QLabel>
#include <QRect>
#include <QString>
#include <vector>

#include "base/value.h"
#include "calc/grading/grading.h"
#include "framework/base_form.h"

namespace kv {

class ActionBar;
class GradingCurveView;
class GradingSheet;
class LotHeader;
class RecordList;
class SearchBox;
struct SheetVariant;

class AggregateGradingScreen : public BaseForm {
public:
    GradingSheet* sheet() const { return sheet_; }
    GradingCurveView* curve() const { return curve_; }
    LotHeader* lot_header() const { return title_; }
    RecordList* record_list() const { return list_; }
    ActionBar* action_bar() const { return bar_; }

    // The last computation.
    const grading::Grading& grading() const { return grading_; }
    // What the screen says of the grading it cannot judge; empty while it judges it.
    QString grading_note() const { return note_ ? note_->text() : QString(); }
    QString ptot() const { return values_.value(QStringLiteral("PTOT")).to_text(); }
    // A report value by name (t1, j3, fm, ptot, PAN_JGUN ...); empty when there is none.
    Value report_value(const QString& name) const;

    // A press of the left button on the screen's surface: the curve's readout.
    void surface_click(QPoint p);

protected:
    AggregateGradingScreen(const QString& name, QWidget* parent);

    // Lays out the surface as the lab's forms are: fixed places on a 1050 x 700 screen, the
    // record list at `list_place`, the curve where its scale puts it, the action bar below. A
    // mass edit recomputes the grading, a property edit the screen.
    void build_surface(const QString& heading, const SheetVariant& variant, QRect list_place);

    // Locates the document ddocuno names in work area 1 (when the current row is not it).
    Cursor& locate_document();
    // JONG on the kind `code`; null or at the end when there is none.
    Cursor* locate_kind(const QString& code);
    // The back-calculation of retained masses over `series`, ending with 골재그래프표시;
    // with `need_code` a document without a kind code reads no limits.
    void back_calculate_over(const grading::Series& series, bool need_code);

    // JONG on the kind of the document `c`, or null when it has no kind code or the code
    // names no kind.
    Cursor* document_kind(Cursor& c);
    // The limits of the kind `jong` (none: null, all 0) over `series`; they also go to UPP
    // and LOW.
    void kind_limits(const grading::Series& series, Cursor* jong, std::vector<double>& upper,
                     std::vector<double>& lower);

    // The masses of the document `c` and the limits of the kind `jong` (none: null) over
    // `series`; the limits also go to UPP and LOW.
    grading::GradingInput grading_input(const grading::Series& series, Cursor& c, Cursor* jong);

    void set_value(const QString& name, const Value& v) { values_.insert(name.toUpper(), v); }
    void install_values();
    // The passings, masses and fineness modulus of the last grading on the sheet and for the
    // printed form; blank while no sample was weighed. A screen that judges the grading
    // (`judged_here`) says why it does not.
    void show_grading(bool judged_here);
    // A screen whose printed form gives every sieve's passing shows it on the sheet too when
    // the kind names no limits at all: a row of zeros would contradict the printed figures.
    bool passing_shown_without_limits_ = false;
    // While no sample was weighed, empties the retained and passing-mass cells of sieve
    // `row` (1-based) and returns true; false when there is a grading to show.
    bool clear_unweighed_row(int row);

    void mousePressEvent(QMouseEvent* e) override;

    GradingSheet* sheet_ = nullptr;
    GradingCurveView* curve_ = nullptr;
    LotHeader* title_ = nullptr;
    RecordList* list_ = nullptr;
    SearchBox* search_ = nullptr;
    ActionBar* bar_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* note_ = nullptr;  // why the grading is not judged, when it is not

    grading::Grading grading_;
    std::vector<double> upp_, low_;  // UPP and LOW, 20 each
    QHash<QString, Value> values_;
};

}  // namespace kv
