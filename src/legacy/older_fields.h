#pragma once
// The single-value containers and the date containers of the older copies, each a row of
// data over the current library's bound boxes (ValueBox, ListBox, DateBox): its captions,
// its boxes with their fields and masks, its unit and what leaving a box does. The middle
// copy's date containers add a month calendar that a small button opens and closes.
#include <QCalendarWidget>
#include <QLabel>
#include <QList>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "framework/date_picker.h"
#include "framework/value_fields.h"
#include "legacy/catalogue.h"

namespace kv::older {

enum class Leave {
    Nothing,
    Recompute,      // work area 1 selected, then the screen's 화면계산표시
    RecomputeOnly,  // the screen's 화면계산표시 without selecting a work area first
};

struct BoxDef {
    QString member;
    QString field;  // empty: bound to nothing
    QString mask;
    QString caption;  // a caption of its own before this box (the dilution factors)
};

enum class FieldKind { Plain, LotNumber, TestNumber, Impurity, SurfaceWater, SpecimenSize };

struct FieldSpec {
    QString name;
    QString caption;
    QString unit;
    QList<BoxDef> boxes;
    Leave leave = Leave::Nothing;
    FieldKind kind = FieldKind::Plain;
};

// The single-value containers of `copy`, in the copy's order.
const QList<FieldSpec>& field_specs(Copy copy);
const FieldSpec* field_spec(Copy copy, const QString& name);

class OlderValueField : public QWidget {
public:
    OlderValueField(const FieldSpec& spec, QWidget* parent);
    const FieldSpec& spec() const { return spec_; }
    QList<QLabel*> captions;
    QLabel* unit = nullptr;
    // A box by its member name, or null.
    QWidget* box(const QString& member) const;
    ValueBox* value_box(const QString& member) const;
    ListBox* list = nullptr;    // 유기불순물, 표면수: the list
    QLineEdit* word = nullptr;  // 표면수: the method's word
    // 유기불순물: choosing row n (1 to 6); 표면수: choosing a method's row (1 or 2).
    void choose(int row);
    // 로트번호: a click takes a lot the user confirms (the list of incoming lots on an
    // acceptance test).
    void take_lot();

private:
    void show_method();
    const FieldSpec& spec_;
    QList<QWidget*> boxes_;
};

struct DateBoxDef {
    QString member;  // the date box
    QString field;
    QString calendar;  // its calendar's member
    QString button;    // its button's member
};

struct DateSpec {
    QString name;
    QString caption;  // empty: no caption label
    QList<DateBoxDef> boxes;
    bool calendar = false;              // the middle copy: a calendar per box
    QString button_caption;             // a caption in place of the picture and tooltip ("...")
    bool stays_in_front = false;        // never put behind the controls beside it
    bool sets_test_dates = false;       // a day chosen also fills the screen's TEXT1 (+7) and TEXT2 (+28)
    bool entry_selects_to_end = false;  // entering a box selects from the cursor to the end
};

const QList<DateSpec>& date_specs(Copy copy);
const DateSpec* date_spec(Copy copy, const QString& name);

class OlderDateField : public QWidget {
public:
    OlderDateField(const DateSpec& spec, QWidget* parent);
    const DateSpec& spec() const { return spec_; }
    QLabel* caption = nullptr;
    QList<DateBox*> dates;
    QList<QCalendarWidget*> calendars;  // empty without calendars
    QList<QToolButton*> buttons;
    // The flag between the container's calendars: a calendar is open.
    bool b_code = false;

    // The button of box i pressed; a day clicked and double-clicked in its calendar.
    void press(int i);
    void click_day(int i, const QDate& day);
    void double_click(int i, const QDate& day);

private:
    void close_calendar(int i);
    const DateSpec& spec_;
};

}  // namespace kv::older
