#pragma once
// Single-value boxes bound to a field of the current document (work area 1), and the small
// captioned containers that document screens place beside their own boxes so that a value
// recorded on several kinds of document has the same caption, field, mask and unit
// everywhere. The date containers, built on the date box, are here too.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>

#include "base/value.h"
#include "framework/binding.h"
#include "framework/input_box.h"

namespace kv {

class Cursor;
class DateBox;

// --- The current document and the screen, as the containers reach them ---

// Every helper takes the control it is called for: on a base form the document is the
// form's own (it takes work area 1 back when another screen took it).

// The cursor of work area 1 (the screen's document table), or null when it is empty.
Cursor* document_cursor(QWidget* from);
// Selects work area 1 and returns its cursor (null when it is empty).
Cursor* select_document(QWidget* from);
// A field of the current document, empty when there is no such field or no row.
Value document_field(QWidget* from, const QString& field);
// Writes a field of the current document; nothing without a current row or such a field.
void set_document_field(QWidget* from, const QString& field, const Value& v);
// Whether `c` stands on a row that a value typed into a box can go to. Without one (no
// document yet, the table past its last row, a row deleted here or by another PC) the text
// `typed` cannot be kept: the user is told so rather than losing it unseen, and false is
// returned. An empty text loses nothing and is told nothing.
bool row_for_typed(const Cursor* c, const QString& typed);
// Commits every buffered row of the document table without the table lock; a row another
// PC changed meanwhile is resolved and reported, never dropped.
void commit_document_now(QWidget* from);
// The commit after a recompute (s_save): under the table lock, kept buffered when the lock
// is refused.
void s_save_document(QWidget* from);
// The screen a control sits on: its recompute, and the redraw of every bound control.
void recompute_screen(QWidget* from);
void refresh_screen(QWidget* from);

// The text a box bound to a field `f` shows of its value `v`: a number with the decimals of
// the box's `mask` (or the field's), a text without its trailing blanks.
QString bound_text(const Value& v, const FieldDef& f, const QString& mask = {});

// --- A text box bound to a field of the current document ---
//
// It shows the field of the current row; leaving it (Tab, Enter, a click elsewhere) writes
// an edited value into the table's buffer and then runs the leave handler, if one is set.
// What can be typed follows the framework's input rule (input_box.h).
class ValueBox : public InputBox, public Bound {
public:
    // `type`, when given, is the box's own font: it is set before the box shows its field,
    // so that the text is laid out once, in that type.
    ValueBox(const QString& field, QWidget* parent = nullptr, const QString& mask = {},
             const QFont* type = nullptr);

    QString field() const { return field_; }
    // Runs after the value has gone into its field, also when it was not changed.
    void set_on_leave(std::function<void()> handler) { on_leave_ = std::move(handler); }
    // A box that shows its field but never writes it (a search box over the field).
    void set_writes(bool writes) { writes_ = writes; }
    void refresh() override;
    // What leaving the box does; the focus handling calls it.
    void leave();
    // Whether the user had changed the text of the leave being handled (for its handler).
    bool changed_on_leave() const { return left_changed_; }

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Shows `t`, as not typed; a box that shows it already is left as it is.
    void show_text(const QString& t);
    // What the box shows of its field's text `t` (the text itself unless a box trims it);
    // what it compares an edit with stays the field's own text.
    virtual QString displayed(const QString& t) const { return t; }
    void restore_held() override { setText(shown_); }

private:
    void write_back();
    QString field_;
    QString shown_;       // the text as last shown from the field
    bool typed_ = false;  // the user edited the text since it was shown
    QString edited_;      // the text as the user's last edit left it
    std::function<void()> on_leave_;
    bool writes_ = true;
    bool left_changed_ = false;
};

// --- A drop-down list bound to a field of the current document ---
//
// Its rows are fixed texts; the field holds the chosen row's text (a numeric field its
// number). Choosing a row, or leaving the list, writes the field and runs the handler.
class ListBox : public QComboBox, public Bound {
public:
    ListBox(const QString& field, const QStringList& rows, QWidget* parent = nullptr);
    QString field() const { return field_; }
    void set_on_choose(std::function<void()> handler) { on_choose_ = std::move(handler); }
    // Whether leaving the list also validates it (as choosing does); on by default.
    void set_validate_on_leave(bool v) { validate_on_leave_ = v; }
    // Runs after every refresh (a panel shows a word beside the list).
    void set_on_refresh(std::function<void()> handler) { on_refresh_ = std::move(handler); }
    void refresh() override;
    // The row of a text (compared trimmed), -1 when none.
    int row_of(const QString& text) const;
    // Choosing row `row`, as a click on it does.
    void choose(int row);
    // What validating the list does: the field written, the handler run.
    void validate();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    int field_row() const;  // the row of the field's value, -1 when none
    QString field_;
    std::function<void()> on_choose_;
    std::function<void()> on_refresh_;
    bool validate_on_leave_ = true;
};

// --- Value containers ---
//
// A borderless strip: the caption label, one to three bound boxes and, where the value has
// one, a unit label. Screens place it under an instance name of their own (setObjectName)
// and reach its boxes by name to set a taken-over value or paint it.
class ValueField : public QWidget {
public:
    QLabel* caption() const { return caption_; }
    QLabel* unit() const { return unit_; }  // null when the value has no unit
    // A box by its name ("s71", "염화물량"); null when there is none.
    ValueBox* box(const QString& name) const;
    QList<ValueBox*> boxes() const { return boxes_; }

protected:
    struct BoxDef {
        QString name;
        QString field;
    };
    ValueField(QWidget* parent, const QString& caption, const QList<BoxDef>& boxes, const QString& mask,
               const QString& unit, int box_width = 60);

private:
    QLabel* caption_ = nullptr;
    QLabel* unit_ = nullptr;
    QList<ValueBox*> boxes_;
};

// Three specimen readings of the 7-day and 28-day strengths.
class Strength7Field : public ValueField {
public:
    explicit Strength7Field(QWidget* parent = nullptr);
    ValueBox *const s71, *const s72, *const s73;
};
using 강도7 = Strength7Field;

class Strength28Field : public ValueField {
public:
    explicit Strength28Field(QWidget* parent = nullptr);
    ValueBox *const s281, *const s282, *const s283;
};
using 강도28 = Strength28Field;

// The one-box containers; each names its box like the container.
#define KV_ONE_BOX_FIELD(Class, Alias, Box)        \
    class Class : public ValueField {              \
    public:                                        \
        explicit Class(QWidget* parent = nullptr); \
        ValueBox* const Box;                       \
    };                                             \
    using Alias = Class

KV_ONE_BOX_FIELD(AirField, 공기량, 공기량);
KV_ONE_BOX_FIELD(SlumpField, 슬럼프, 슬럼프);
KV_ONE_BOX_FIELD(MeasuredSlumpField, 측정슬럼프, 측정슬럼프);
KV_ONE_BOX_FIELD(ChlorideField, 염화물량, 염화물량);
KV_ONE_BOX_FIELD(TemperatureField, 온도, 온도);
KV_ONE_BOX_FIELD(SampleNumberField, 시료번호, 번호);
KV_ONE_BOX_FIELD(TruckNumberField, 차량번호, 차량번호);
KV_ONE_BOX_FIELD(LotSizeField, 로트크기, 로트크기);
KV_ONE_BOX_FIELD(FrequencyField, 관리빈도, 관리빈도);
KV_ONE_BOX_FIELD(ProcessManagerField, 공정관리자, 공정관리자);
KV_ONE_BOX_FIELD(DensityField, 비중, 비중);
KV_ONE_BOX_FIELD(MixedQuantityField, 혼합량, 혼합량);
KV_ONE_BOX_FIELD(KindField, 종류, 종류);
KV_ONE_BOX_FIELD(FlowField, 후로우값, 후로우값);
// Kept in the library for screens to come; no screen places them yet.
KV_ONE_BOX_FIELD(InspectorField, 검사원, 검사원);
#undef KV_ONE_BOX_FIELD

// The batch volume: leaving the box, changed or not, recomputes the document.
class VolumeField : public ValueField {
public:
    explicit VolumeField(QWidget* parent = nullptr);
    ValueBox* const 용량;
};
using 용량 = VolumeField;

// The specimen size: a fixed text beside a box that can neither be entered nor shows a value.
class SpecimenSizeField : public QWidget {
public:
    explicit SpecimenSizeField(QWidget* parent = nullptr);
    QLineEdit* const box;
    QLabel* const size_text;
};
using 공시체규격 = SpecimenSizeField;

// --- Date containers: a date box bound to a date field (or variable), with a caption ---

class DateField : public QWidget {
public:
    QLabel* caption() const { return caption_; }  // null for the containers without one
    DateBox* const Dpk1;

protected:
    // An empty caption gives a container without a caption label.
    DateField(QWidget* parent, const QString& caption, const QString& field);
    DateField(QWidget* parent, const QString& caption, Value* variable);

private:
    void build(const QString& caption);
    QLabel* caption_ = nullptr;
};

// Leaving the test date writes it into TDATE and commits the document table at once,
// every pending change with it, without recomputing.
class TestDateField : public DateField {
public:
    explicit TestDateField(QWidget* parent = nullptr);
};
using 시험일자 = TestDateField;

// Leaving the issue date writes BDATE; it reaches the table with the screen's next commit.
class IssueDateField : public DateField {
public:
    explicit IssueDateField(QWidget* parent = nullptr);
};
using 발급일자 = IssueDateField;

class WritingDateField : public DateField {
public:
    explicit WritingDateField(QWidget* parent = nullptr);
};
using 작성일자 = WritingDateField;

class SamplingDateField : public DateField {
public:
    explicit SamplingDateField(QWidget* parent = nullptr);
};
using 채취일자 = SamplingDateField;

// The date the specimens were made, kept in TDATE (shown by other screens as the test date).
class SpecimenDateField : public DateField {
public:
    explicit SpecimenDateField(QWidget* parent = nullptr);
};
using 공시체제조일 = SpecimenDateField;

// The same date in CDATE, without a caption.
class MadeDateField : public DateField {
public:
    explicit MadeDateField(QWidget* parent = nullptr);
};
using 제작일 = MadeDateField;

// The receiving period, from and to; both boxes keep the date box's own validation.
class ReceivingDateField : public DateField {
public:
    explicit ReceivingDateField(QWidget* parent = nullptr);
    DateBox* const Dpk2;
};
using 입고일자 = ReceivingDateField;

// First and last day of a control chart's period, bound to the screen's variables.
class PeriodStartField : public DateField {
public:
    PeriodStartField(QWidget* parent, Value* gg1);
};
using 기간1 = PeriodStartField;

class PeriodEndField : public DateField {
public:
    PeriodEndField(QWidget* parent, Value* gg2);
};
using 기간2 = PeriodEndField;

}  // namespace kv
