#pragma once
// The date box of every date field: a one-line box that shows its date as yyyy.mm.dd and
// lets the user type the digits or work on one part of the date at a time. Right and Left
// select the month, day or year part; Up, Down, "+", "=" and "-" step the part under the
// caret; Space sets today, Home the value at entry, Delete blanks the date; F4, Alt+Down,
// Ctrl+Down or the arrow button at the right edge open a one-month calendar under the box.
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QToolButton>
#include <functional>

#include "base/value.h"
#include "framework/binding.h"

class QCalendarWidget;

namespace kv {

// --- The date arithmetic of the steps ---

enum class DatePart { Year, Month, Day };

// One step of a part: a day steps across month and year ends; a month keeps the day
// number or takes the month's last day when the month is shorter; a year is twelve months.
QDate step_date(QDate d, DatePart part, int n);

// Positions, counted from 0, of the first and last character of each part in the text.
struct DatePartPositions {
    int YearStart = 0, YearEnd = 3, MonthStart = 5, MonthEnd = 6, DayStart = 8, DayEnd = 9;
};
// date_type: 1 month-day-year, 2 day-month-year, 3 year-month-day; year_len 4 or 2.
DatePartPositions date_part_positions(int date_type, int year_len);

// Where the calendar opens: its top-left corner at the box's bottom-left corner; moved in
// to end 4 pixels inside the right bound, and above the box (2 pixels clear of it) when it
// would pass the bottom bound. All rectangles in one coordinate system.
QPoint calendar_position(const QRect& box, const QSize& popup, const QRect& bounds);

class CalendarPopup;

class DateBox : public QLineEdit, public Bound {
public:
    explicit DateBox(QWidget* parent = nullptr);
    ~DateBox() override;

    // Binding: a date field of the current document (work area 1) or a date variable. The
    // value reaches the field or variable when the box is left, as a typed value does.
    void bind_field(const QString& field);
    void bind_variable(Value* variable);
    QString field() const { return field_; }
    void refresh() override;

    // A host's own validation step, run when the box is left, in place of the class's
    // (which keeps the focus on a blank date when blanks are not allowed).
    void set_on_leave(std::function<void()> handler) { on_leave_ = std::move(handler); }

    // The value: a date, a blank date or null. Setting it from the program redraws the box.
    Value value() const { return value_; }
    QDate date() const { return value_.to_date(); }
    void set_value(const Value& v);

    // Properties.
    int DateType() const { return date_type_; }
    void set_DateType(int t);
    int DatePartInitFocus() const { return init_focus_; }
    void set_DatePartInitFocus(int part);  // 1 month, 2 day, 3 year; other numbers are ignored
    void set_century(bool on);             // four-digit year (the system's setting) or two
    int YearSelLength() const { return year_len_; }
    DatePartPositions positions() const { return pos_; }
    Value CurrentDate() const { return current_date_; }
    bool lAllowBlankDate = true;
    bool lExitOnTabOnly = true;
    bool lUpDownDisabled = false;
    static QDate blankDateString() { return QDate(1900, 1, 1); }
    QString null_text() const { return QStringLiteral("(undefined)"); }

    void SetYearSelLength();
    void SetStartEndPositions();
    // Opens a new calendar pop-up under the box.
    void DropDown();
    QToolButton* button() const { return button_; }
    CalendarPopup* calendar_form_ref() const { return popup_; }

    // Entering the box selects its text from the cursor to the end, in place of a date part.
    void set_entry_selects_to_end(bool on) { entry_to_end_ = on; }

    // What leaving the box does; the focus handling calls it.
    void leave();
    // True while the text colour hides the value (1 January 1900).
    bool value_hidden() const { return hidden_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    bool entry_to_end_ = false;
    QString format(const Value& v) const;
    QString blank_text() const;
    bool is_separator_pos(int p) const;
    int caret() const;
    void redraw();
    void colour_rule();
    void select_part(DatePart part);
    void select_initial_part();
    DatePart part_at(int p) const;
    void move_right();
    void move_left();
    void step(int n);
    // The text to type into (blanks while nothing is typed) and the caret: a selection is
    // blanked and the caret goes to its start; true when there was one.
    bool text_to_edit(QString& t, int& p) const;
    void type_digit(QChar digit);
    void backspace();
    void after_typing(int caret_pos);
    Value typed_value(bool* complete) const;
    void place_button();
    void write_binding();
    Value bound_value() const;

    Value value_;
    Value current_date_;
    int date_type_ = 3;
    int init_focus_ = 2;
    int year_len_ = 4;
    bool century_ = true;
    DatePartPositions pos_;
    bool hidden_ = false;
    bool typed_ = false;  // the user typed since the value was last set
    QString field_;
    Value* variable_ = nullptr;
    std::function<void()> on_leave_;
    QToolButton* button_ = nullptr;
    QPointer<CalendarPopup> popup_;
};
using dpk = DateBox;

// The pop-up with the month calendar. A change of the selection writes the date into the
// box at once; a click, a double-click or Enter takes it and closes; Esc gives the old
// value back; a click elsewhere closes and keeps the date written last.
class CalendarPopup : public QWidget {
public:
    explicit CalendarPopup(DateBox* box);
    QCalendarWidget* calendar() const { return calendar_; }
    Value oldValue() const { return old_value_; }
    DateBox* textboxRef() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pick(QDate d, bool close_after);
    QPointer<DateBox> box_;
    Value old_value_;
    QCalendarWidget* calendar_ = nullptr;
    bool opening_ = true;
};
using calendar_form = CalendarPopup;

}  // namespace kv
