#pragma once
// tpk, the date-and-time box: the date box's ways for a date and a time of day. The parts
// (year, month, day, hour, minute, second and, in 12-hour form, the AM/PM marker) are
// stepped with Up, "+" or "=" and Down or "-", and walked with Left and Right; Space puts
// today's date in (at the time of day shown), Home the value at entry, Delete blanks it.
#include <QDateTime>
#include <QLineEdit>

namespace kv {

enum class DateTimePart { Year, Month, Day, Hour, Minute, Second, AmPm };

// One step of a part: the day by 86,400 s, month and year by the month rule keeping the
// time of day, hour, minute and second carrying into the date, AM/PM by 12 hours (1 s in
// 24-hour form).
QDateTime step_date_time(const QDateTime& v, DateTimePart part, int n, bool hours24);

struct DateTimePartPositions {
    int HourStart = 11, HourEnd = 12, MinuteStart = 14, MinuteEnd = 15, SecondStart = 17, SecondEnd = 18,
        AMPMStart = 20;
};
DateTimePartPositions date_time_part_positions(int year_len, bool hours24);

class DateTimeBox : public QLineEdit {
public:
    explicit DateTimeBox(QWidget* parent = nullptr, bool hours24 = false);

    QDateTime value() const { return value_; }
    void set_value(const QDateTime& v);
    QDateTime CurrentDateTime() const { return current_; }
    static QDateTime blankDateTimeString() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }
    bool Hours24Format() const { return hours24_; }
    DateTimePartPositions positions() const { return pos_; }
    DateTimePart part() const { return part_; }
    bool value_hidden() const { return value_ == blankDateTimeString(); }
    bool lUpDownDisabled = false;
    // A digit typed into the selected part; when the part is complete the value takes it
    // (a date or time that cannot be is refused and the part keeps its old value).
    void type_digit(QChar digit);
    // A letter typed into the AM/PM part: A or a makes the time a morning one, P or p an
    // afternoon one, on the same day and at the same clock time; other letters change nothing.
    void type_marker(QChar letter);
    // F4: the month calendar under the box; a pick keeps the time of day of the value.
    void drop_down();
    void pick(const QDate& d);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    QList<DateTimePart> parts() const;
    void select_part(DateTimePart p);
    void step(int n);
    void redraw();

    QDateTime value_;
    QDateTime current_;
    bool hours24_;
    DateTimePartPositions pos_;
    DateTimePart part_ = DateTimePart::Day;
    QString typed_;  // digits typed into the selected part so far
};
using tpk = DateTimeBox;

}  // namespace kv
