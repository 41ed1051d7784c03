#pragma once
// The binder, admixture and fly-ash test screens: one document screen whose surface is a
// grid of captions, bound boxes and shown values, and whose recompute is a pure function of
// the document's fields (calc/binder). Each screen is a BinderSpec: its table, captions,
// grid rows and computation.
#include <QBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <functional>
#include <optional>

#include "base/value.h"
#include "calc/binder/binder.h"
#include "framework/base_form.h"

namespace kv {

class BinderScreen;
class FieldEdit;
class LotHeader;

struct BinderCell {
    enum class Kind { Text, Box, Shown, Result, Action, Check, Skip, Custom };
    Kind kind = Kind::Text;
    // Text, Action: the caption; Box: the field; Shown, Result: the report value
    QString text;
    QString name;  // the object name of a box or a shown value
    QString mask;  // input mask of a box
    int span = 1;
    int rows = 1;                // the rows it reaches down (a caption beside a group of rows)
    bool recomputes = true;      // a box that only records its value does not recompute
    std::optional<QString> tip;  // its tool tip; none: its kind's own (a typed result's)
    QString suffix;              // Box: text that follows the box on its line
    // Custom: makes the widget of the cell (a block of the screen's own within the grid).
    std::function<QWidget*(BinderScreen& screen)> make;
};
using BinderRow = QList<BinderCell>;

// Cells by kind.
BinderCell caption(const char* text, int span = 1);
BinderCell box(const char* field, const char* name = nullptr, const char* mask = nullptr);
BinderCell quiet_box(const char* field, const char* name = nullptr);  // typed without recomputing
BinderCell shown(const char* value, const char* name = nullptr, int span = 1);
// A result the user may type: it shows the report value, and leaving it runs the screen's
// back-fill with what it holds.
BinderCell typed_result(const char* value, const char* name = nullptr);
// A caption written top to bottom, one character a line, beside a group of `rows` rows.
BinderCell vertical(const char* text, int rows);
// The place in a row that a cell of a row above reaches into.
BinderCell skip(int span = 1);
// A cell with a tool tip of its own; an empty tip: none.
BinderCell tipped(BinderCell c, const char* tip);
// A cell over `span` columns.
BinderCell spanning(BinderCell c, int span);
// A button that runs the screen's action of its name, and only that button does.
BinderCell action(const char* text, const char* name);
// A widget of the screen's own over `span` columns of the grid, named `name`.
BinderCell custom(const char* name, std::function<QWidget*(BinderScreen& screen)> make, int span = 1);
// A check box that runs the action of its name on every click (the tick keeps no state), or
// sets the screen's toggle of that name to the tick.
BinderCell check(const char* text, const char* name);

class BinderScreen;

// The current row of `c` as a calculation takes it (every field by upper-case name; none at
// the end of the table).
binder::Record record_of(const Cursor& c);

struct BinderSpec {
    QString name;     // table, layout and print-settings key
    QString caption;  // window caption
    QString heading;
    Value prt_jong = 1;
    Value 검사종류 = false;
    bool modal = false;
    QList<BinderRow> rows;
    std::function<binder::Outcome(const binder::Record&)> compute;
    bool mix_lookup = false;   // the mix lookup above the grid
    bool rows_button = false;  // "연속입력": a further row of the document
    bool marks_in_use = true;  // the recompute sets USE_CHK (the close clears it either way)
    // Boxes whose value, when left, goes into the boxes of the listed fields still empty.
    QHash<QString, QStringList> copy_into_empty;
    // The field whose refused value is told once, when it is typed (the fly-ash kind).
    QString checked_kind;
    // The header as rows of the framework's single containers ("서류번호", "로트번호",
    // "시험일자", "시험자", ...), for the documents that do not take the acceptance-test
    // header block; empty: the header block.
    QList<QStringList> header;
    // The raw readings behind a result typed into a result box (by its report value): the
    // fields to write; nothing when the typed result did not change.
    std::function<binder::Record(const binder::Record&, const QString& value, double typed)> backfill;
    // A check box that takes readings over from another test's document: its caption, and
    // the fields it gives for the current document (none: no such document).
    QString import_caption;
    std::function<std::optional<binder::Record>(const binder::Record&)> import;
    QString import_missing;  // said when there is nothing to take over
    // The actions of the action cells by name: the fields each writes.
    QHash<QString, std::function<binder::Record(const binder::Record&)>> actions;
    // Fields a typed box writes besides itself (a weighed mass takes away a filled mark).
    std::function<binder::Record(const binder::Record&, const QString& field)> typed;
    // The fields a mix row gives the document when the user chooses the mix.
    std::function<binder::Record(const binder::Record& mix_row)> from_mix;
    // A panel of the screen's own beside the grid (a chart, a period block), or under the list
    // and the grid across the screen's width.
    std::function<QWidget*(BinderScreen& screen)> side;
    bool side_below = false;
    // The narrowest box of the grid, where the screen's columns need less than the default.
    int cell_width = 0;
    // The grid holds more rows than the main window shows: it scrolls.
    bool grid_scrolls = false;
    // The rows of a fixed list on the form (a reading's time, value and person): one none of
    // whose fields was filled in prints blank, not as zeros.
    QList<QStringList> list_rows;
    // What a recompute does after the document is stored (a chart table fed from it).
    std::function<void(BinderScreen& screen, const binder::Outcome& outcome)> after;
    // The fields a lot taken into the document writes (empty: the header and the mix).
    QStringList lot_fields;
    // Actions after which the screen is only redrawn (the next recompute settles the rest).
    QStringList quiet_actions;
    // Boxes (by field) whose click runs the action of the given name.
    QHash<QString, QString> box_clicks;
    // Check boxes (by name) whose tick sets a setting of the print before the recompute.
    QHash<QString, std::function<void(bool)>> toggles;
    // Work areas the screen opens beside its table (area 1 is selected again afterwards).
    std::function<void()> open_areas;
    // What the screen prepares once it is built, before its opening recompute reads it.
    std::function<void(BinderScreen& screen)> before_opening;
    // Cells (by name) shown but not usable yet.
    QStringList disabled;
    bool picks_background = true;  // a right click chooses the background picture
    // The control (by object name; a container: its first box) that "연속입력" puts the
    // focus in; empty: where adding the row leaves it.
    QString rows_focus;
    // Controls of the screen's own placed before the action bar.
    std::function<void(BinderScreen& screen, QBoxLayout& bottom)> extra;
};

class BinderScreen : public BaseForm {
public:
    BinderScreen(const BinderSpec& spec, QWidget* parent = nullptr);
    ~BinderScreen() override;

    void 화면계산표시() override;
    void fill_print_rows(Cursor& work) override;
    QStringList unfilled_print_fields(const Cursor& row) const override;
    // A lot fills the header and the mix only; the readings keep their values.
    bool takes_lot_field(const QString& field) const override;

    FieldEdit* box(const QString& name) const;
    // The text a shown value's label holds.
    QString shown_text(const QString& name) const;
    // True once after a recompute found work area 7 taken by another screen's print table and
    // opened this screen's again (its rows are then those the table last held).
    bool take_print_reopened();
    // A report value that outlives the recompute (a period's statistics), until set again.
    void keep_value(const QString& name, const QString& text);
    // A report value of the last recompute.
    QString report_value(const QString& name) const { return values_.value(name.toUpper()).to_text(); }
    QString note() const { return note_->text(); }
    LotHeader* lot_header() const { return title_; }
    void 연속입력();
    void toggle(const QString& name, bool on);
    // A typed result box by its object name; typing into it and leaving it.
    QLineEdit* result_box(const QString& name) const;
    void leave_result(const QString& name, const QString& text);
    void import_readings();
    // Clicks the action button `name`.
    void run_action(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Cursor& open_print_table();
    void build();
    void kind_typed();

    BinderSpec spec_;
    LotHeader* title_ = nullptr;
    QLabel* note_ = nullptr;
    QMultiHash<QString, QLabel*> shown_;  // by report-value name (upper case); a value may show twice
    QHash<QString, QLineEdit*> results_;  // typed result boxes, by report-value name
    QHash<QString, Value> values_;
    QHash<QString, Value> kept_;
    bool print_reopened_ = false;
    Value kind_shown_;  // the checked kind of the document last recomputed
    int kind_recno_ = -1;
};

// The screens of the family, by name.
BinderSpec binder_spec(const QString& name);
QStringList binder_screen_names();
// The water tests of the family.
BinderSpec water_spec(const QString& name);
QStringList water_screen_names();

}  // namespace kv

namespace kv {
// Declares the tables and registers the screens of the family.
void register_binder_screens();
}  // namespace kv
