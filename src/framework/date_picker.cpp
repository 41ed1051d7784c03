/*
 * Lets a date be typed, stepped or picked in a line edit whose text keeps a fixed shape of three
 * digit groups and two points. value_ holds the last settled date, while typed digits live only in
 * the text, marked by typed_, until the box is left; then they become the value, which is written
 * to the bound field or variable. The positions of the parts follow from the date order and the
 * year length, so they must be renewed before the text is drawn or selected. The calendar sets the
 * box's value directly and leaves the writing to the moment the box is left.
 */
#include "framework/date_picker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/dates.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "shell/error_handler.h"
#include "shell/screen_hooks.h"

namespace kv {

// A year is stepped as twelve months, so month and year steps both go through add_months(). An
// invalid date comes back unchanged.
QDate step_date(QDate d, DatePart part, int n)
{
    if (!d.isValid()) return d;
    switch (part) {
        case DatePart::Day:
            return d.addDays(n);
        case DatePart::Month:
            return add_months(d, n);
        case DatePart::Year:
            return add_months(d, 12 * n);
    }
    return d;
}

// Gives the first and last character of each part, both inclusive. Type 1 with a four-digit year
// has the month at 0-1, the day at 3-4 and the year at 6-9; type 2 swaps day and month. Other
// types put the year first: 0-3, 5-6 and 8-9, or 0-1, 3-4 and 6-7 with two digits. A length other
// than 2 counts as 4.
DatePartPositions date_part_positions(int date_type, int year_len)
{
    DatePartPositions p;
    const int yl = year_len == 2 ? 2 : 4;
    if (date_type == 1 || date_type == 2) {
        // Two-character parts first, the year from position 6.
        const int first = 0, second = 3;
        p.YearStart = 6;
        p.YearEnd = 6 + yl - 1;
        if (date_type == 1) {
            p.MonthStart = first, p.MonthEnd = first + 1, p.DayStart = second, p.DayEnd = second + 1;
        } else {
            p.DayStart = first, p.DayEnd = first + 1, p.MonthStart = second, p.MonthEnd = second + 1;
        }
        return p;
    }
    p.YearStart = 0;
    p.YearEnd = yl - 1;
    p.MonthStart = yl + 1;
    p.MonthEnd = yl + 2;
    p.DayStart = yl + 4;
    p.DayEnd = yl + 5;
    return p;
}

// Places the calendar under the box, moving it where it would cross the right or lower bound. With
// bounds 1000 wide from 0, a box at 800 and a popup 250 wide, left becomes 1000 - 250 - 4 = 746. A
// box at top 700, 22 high, with a popup 200 high and a lower bound of 800, gives 722 - 22 - 200 -
// 2 = 498, so the popup ends 2 pixels above the box.
QPoint calendar_position(const QRect& box, const QSize& popup, const QRect& bounds)
{
    int left = box.left();
    int top = box.top() + box.height();
    if (left + popup.width() > bounds.left() + bounds.width())
        left = bounds.left() + bounds.width() - popup.width() - 4;
    if (top + popup.height() > bounds.top() + bounds.height()) top = top - box.height() - popup.height() - 2;
    return {left, top};
}

namespace {

constexpr int kButtonWidth = 18;

// Focus that moves because a popup opens or closes, or because the window is switched, does not
// count as entering or leaving. Otherwise opening the calendar would already write the value.
bool leaves(Qt::FocusReason r) { return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason; }

}  // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent), value_(fw_today())
{
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The year length comes first, since the positions are worked out from it, and redraw() below
    // needs both.
    SetYearSelLength();
    SetStartEndPositions();
    setMaxLength(16);
    button_ = new QToolButton(this);
    button_->setArrowType(Qt::DownArrow);
    // The button takes no focus, so a click on it does not make the box run its leaving steps.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setAutoRaise(true);
    button_->setObjectName(QStringLiteral("cbbutton"));
    QObject::connect(button_, &QToolButton::clicked, this, [this] {
        guarded(QStringLiteral("DropDown"), [this] {
            // Entering the box first lets focusInEvent() note the value that Home gives back,
            // before the calendar can change it.
            if (!hasFocus()) setFocus(Qt::MouseFocusReason);
            if (isEnabled() && !isReadOnly()) DropDown();
        });
    });
    // Keeps the text from running under the button.
    setTextMargins(0, 0, kButtonWidth, 0);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000.00.00")) + kButtonWidth + 14);
    redraw();
}

DateBox::~DateBox()
{
    if (popup_) popup_->close();
}

void DateBox::bind_field(const QString& field)
{
    field_ = field;
    variable_ = nullptr;
    refresh();
}

// Binding to a variable drops the field and bind_field() drops the variable, so one binding at
// most is in force. The pointer is kept and not owned: the variable must live as long as it is
// bound.
void DateBox::bind_variable(Value* variable)
{
    variable_ = variable;
    field_.clear();
    refresh();
}

// Gives the bound content as a date or as null, converting other types; null is kept apart from a
// blank date. An unbound box answers with its own value.
Value DateBox::bound_value() const
{
    if (!field_.isEmpty()) {
        const Value v = document_field(const_cast<DateBox*>(this), field_);
        return v.type() == ValueType::Date || v.is_null() ? v : Value(v.to_date());
    }
    if (variable_) {
        const Value& v = *variable_;
        if (v.type() == ValueType::Date || v.is_null()) return v;
        if (v.type() == ValueType::Logical) return Value::blank_date();  // declared, not yet set
        return Value(v.to_date());
    }
    return value_;
}

void DateBox::refresh()
{
    if (field_.isEmpty() && !variable_) return;
    value_ = bound_value();
    redraw();
}

void DateBox::write_binding()
{
    if (!field_.isEmpty()) {
        // An unchanged value is not written, so merely passing through the box does not touch the
        // row.
        if (document_field(this, field_) == value_) return;
        // A date typed with no row to keep it is said, and the box shows the field again.
        const bool a_date = value_.type() == ValueType::Date && value_.to_date().isValid();
        if (!row_for_typed(document_cursor(this), a_date ? text() : QString())) {
            refresh();
            return;
        }
        set_document_field(this, field_, value_);
    } else if (variable_) {
        *variable_ = value_;
    }
}

// Changes only the box. The bound field or variable gets the value when the box is left.
void DateBox::set_value(const Value& v)
{
    value_ = v.is_null() || v.type() == ValueType::Date ? v : Value(v.to_date());
    redraw();
}

void DateBox::set_DateType(int t)
{
    // Types other than 1 to 3 are ignored. The positions are renewed before redraw(), because the
    // blank text is built from them.
    if (t < 1 || t > 3) return;
    date_type_ = t;
    SetStartEndPositions();
    redraw();
}

void DateBox::set_DatePartInitFocus(int part)
{
    if (part >= 1 && part <= 3) init_focus_ = part;
}

void DateBox::set_century(bool on)
{
    century_ = on;
    // The order matters: the length gives the positions, and the positions give the text.
    SetYearSelLength();
    SetStartEndPositions();
    redraw();
}

void DateBox::SetYearSelLength() { year_len_ = century_ ? 4 : 2; }

void DateBox::SetStartEndPositions() { pos_ = date_part_positions(date_type_, year_len_); }

QString DateBox::format(const Value& v) const
{
    if (v.is_null()) return null_text();
    const QDate d = v.to_date();
    if (!d.isValid()) return blank_text();
    const QString y = year_len_ == 2 ? d.toString(QStringLiteral("yy")) : d.toString(QStringLiteral("yyyy"));
    const QString m = d.toString(QStringLiteral("MM")), dd = d.toString(QStringLiteral("dd"));
    const QChar sep = QLatin1Char('.');
    switch (date_type_) {
        case 1:
            return m + sep + dd + sep + y;
        case 2:
            return dd + sep + m + sep + y;
        default:
            return y + sep + m + sep + dd;
    }
}

QString DateBox::blank_text() const
{
    // Two parts of two characters and two points make the 6, so a four-digit year gives 10
    // characters.
    QString t(year_len_ + 6, QLatin1Char(' '));
    for (int i = 0; i < t.size(); ++i)
        if (is_separator_pos(i)) t[i] = QLatin1Char('.');
    return t;
}

// Whatever lies outside the three parts counts as a separator, including positions before the
// start or past the end. Loops that skip separators must therefore check the bounds themselves.
bool DateBox::is_separator_pos(int p) const
{
    auto in = [p](int a, int b) { return p >= a && p <= b; };
    return !in(pos_.YearStart, pos_.YearEnd) && !in(pos_.MonthStart, pos_.MonthEnd) &&
           !in(pos_.DayStart, pos_.DayEnd);
}

// With a part selected, the toolkit's cursor stands at the end of the selection, so the start is
// taken instead. In type 1 with the month selected that is 0 and not 2; with 2, move_left() would
// select the month again instead of leaving the box.
int DateBox::caret() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

// Discards typed digits that were not yet taken over: the text is built again from value_ and
// typed_ is cleared.
void DateBox::redraw()
{
    setText(format(value_));
    typed_ = false;
    colour_rule();
}

void DateBox::colour_rule()
{
    if (value_.type() != ValueType::Date) return;
    const bool hide = value_.to_date() == blankDateString();
    // The palette is touched only when the state changes. The hidden text is painted in the
    // background colour; shown again, it takes the parent's text colour, since the box's own was
    // overwritten.
    if (hide == hidden_) return;
    hidden_ = hide;
    QPalette pal = palette();
    if (hide) {
        pal.setColor(QPalette::Text, pal.color(QPalette::Base));
    } else {
        const QWidget* holder = parentWidget();
        pal.setColor(QPalette::Text,
                     holder ? holder->palette().color(QPalette::Text) : QPalette().color(QPalette::Text));
    }
    setPalette(pal);
}

void DateBox::select_part(DatePart part)
{
    switch (part) {
        case DatePart::Year:
            setSelection(pos_.YearStart, year_len_);
            break;
        case DatePart::Month:
            setSelection(pos_.MonthStart, 2);
            break;
        case DatePart::Day:
            setSelection(pos_.DayStart, 2);
            break;
    }
}

void DateBox::select_initial_part()
{
    // The text for null has no parts to select, so the cursor goes to the start.
    if (value_.is_null()) {
        setCursorPosition(0);
        return;
    }
    // Here 2 stands for the day, 3 for the year and 1 for the month, whatever the order on screen.
    select_part(init_focus_ == 2 ? DatePart::Day : init_focus_ == 3 ? DatePart::Year : DatePart::Month);
}

// The part a step acts on, by the caret position.
DatePart DateBox::part_at(int p) const
{
    DatePart first, second, third;
    if (date_type_ == 1)
        first = DatePart::Month, second = DatePart::Day, third = DatePart::Year;
    else if (date_type_ == 2)
        first = DatePart::Day, second = DatePart::Month, third = DatePart::Year;
    else
        first = DatePart::Year, second = DatePart::Month, third = DatePart::Day;
    // With a four-digit year, positions 0 to 4 belong to the year, 5 to 7 to the month and the
    // rest to the day, so the point after a part counts with that part. The other two types divide
    // at 2 and 5 for either year length.
    if (date_type_ == 3) {
        if (p < pos_.MonthStart) return first;
        if (pos_.YearEnd < p && p < pos_.DayStart) return second;
        return third;
    }
    if (p <= 2) return first;
    if (p <= 5) return second;
    return third;
}

// Selects the next part on screen, or goes to the next control from the last part unless
// lExitOnTabOnly is set.
void DateBox::move_right()
{
    const int p = caret();
    if (date_type_ == 3) {
        if (p < pos_.MonthStart) return select_part(DatePart::Month);
        if (pos_.YearEnd < p && p < pos_.DayStart) return select_part(DatePart::Day);
    } else {
        if (p <= 2) return select_part(date_type_ == 1 ? DatePart::Day : DatePart::Month);
        if (p <= 5) return select_part(DatePart::Year);
    }
    if (!lExitOnTabOnly) focusNextChild();
}

void DateBox::move_left()
{
    const int p = caret();
    if (date_type_ == 3) {
        // The tests run from the right: a caret at 8 selects the month, one at 5 the year, and one
        // at 0 falls through and leaves the box backwards.
        if (p > pos_.MonthEnd) return select_part(DatePart::Month);
        if (pos_.YearEnd < p && p < pos_.DayStart) return select_part(DatePart::Year);
    } else {
        if (p >= 6) return select_part(date_type_ == 1 ? DatePart::Day : DatePart::Month);
        if (p >= 2) return select_part(date_type_ == 1 ? DatePart::Month : DatePart::Day);
    }
    if (!lExitOnTabOnly) focusPreviousChild();
}

void DateBox::step(int n)
{
    // The part is read before redraw(), which replaces the text and with it the selection, and is
    // selected again afterwards so that steps can be repeated.
    const DatePart part = part_at(caret());
    // A blank or undefined date has no part to step: it becomes today's date.
    const QDate d = value_.to_date();
    value_ = d.isValid() && !value_.is_null() ? Value(step_date(d, part, n)) : Value(fw_today());
    redraw();
    select_part(part);
}

// Reads the three parts by position. Only spaces gives a complete blank date; a missing digit or
// an impossible date such as month 13 leaves `complete` false, and the caller must then not use
// the result.
Value DateBox::typed_value(bool* complete) const
{
    const QString t = text();
    auto digits = [&t](int a, int len) { return t.mid(a, len); };
    const QString y = digits(pos_.YearStart, year_len_), m = digits(pos_.MonthStart, 2),
                  d = digits(pos_.DayStart, 2);
    const QString all = y + m + d;
    *complete = false;
    if (all.trimmed().isEmpty()) {
        *complete = true;
        return Value::blank_date();
    }
    bool oky = false, okm = false, okd = false;
    int year = y.toInt(&oky), month = m.toInt(&okm), day = d.toInt(&okd);
    // A space inside a part means it is unfinished, so a month typed as "1 " is not taken for
    // January.
    if (!oky || !okm || !okd || y.contains(QLatin1Char(' ')) || m.contains(QLatin1Char(' ')) ||
        d.contains(QLatin1Char(' ')))
        return {};
    // Two digits always fall in this century: 24 is read as 2024 and 99 as 2099.
    if (year_len_ == 2) year += 2000;
    const QDate date(year, month, day);
    if (!date.isValid()) return {};
    *complete = true;
    return Value(date);
}

// When the caret arrives at the start of a part, that part is selected, so the next digit replaces
// it whole. value_ stays as it was until the box is left.
void DateBox::after_typing(int caret_pos)
{
    typed_ = true;
    setCursorPosition(caret_pos);
    if (caret_pos == pos_.MonthStart) select_part(DatePart::Month);
    if (caret_pos == pos_.DayStart) select_part(DatePart::Day);
    // In type 3 the year starts at 0, which the caret cannot reach by typing a digit, so the test
    // is for the other two types.
    if (date_type_ != 3 && caret_pos == pos_.YearStart) select_part(DatePart::Year);
    colour_rule();
}

// Prepares a copy of the text for a change: selected digits become spaces while the points stay,
// and `p` is where the change starts. Returns whether there was a selection. A null value not yet
// typed over starts from the blank form, since its own text has no parts.
bool DateBox::text_to_edit(QString& t, int& p) const
{
    t = text();
    if (value_.is_null() && !typed_) t = blank_text();
    p = cursorPosition();
    if (!hasSelectedText()) return false;
    p = selectionStart();
    for (int i = p; i < p + selectedText().size() && i < t.size(); ++i)
        if (!is_separator_pos(i)) t[i] = QLatin1Char(' ');
    return true;
}

// Overwrites in place, so the length stays fixed. In "2024.05.17" with the month selected, 1 gives
// "2024.1 .17" with the caret at 6; then 2 gives "2024.12.17", and the caret skips the point to 8,
// where the day is selected. At the end of the text the digit is dropped.
void DateBox::type_digit(QChar digit)
{
    QString t;
    int p = 0;
    text_to_edit(t, p);
    while (p < t.size() && is_separator_pos(p)) ++p;
    if (p >= t.size()) return;
    t[p] = digit;
    ++p;
    while (p < t.size() && is_separator_pos(p)) ++p;
    setText(t);
    after_typing(p);
}

void DateBox::backspace()
{
    QString t;
    int p = 0;
    if (!text_to_edit(t, p)) {
        // Without a selection the digit before the caret is blanked, stepping over points: in
        // "2024.12.17" with the caret at 8 the point at 7 is passed and the 2 at 6 goes. With a
        // selection, text_to_edit() has already blanked it.
        --p;
        while (p >= 0 && is_separator_pos(p)) --p;
        if (p < 0) return;
        t[p] = QLatin1Char(' ');
    }
    setText(t);
    typed_ = true;
    setCursorPosition(p);
}

void DateBox::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Tab, Shift+Tab, Enter, Backspace and Esc go to the toolkit; Enter leaves the box.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (key == Qt::Key_Backspace) {
        if (!isReadOnly()) backspace();
        return;
    }
    // From here on the box takes the key even when nothing happens, so it does not travel on to
    // the parent.
    e->accept();
    if (isReadOnly()) return;
    const QString t = e->text();
    // Decided before the stepping keys below, or Alt+Down and Ctrl+Down would step the date back
    // instead of opening the calendar.
    const bool drop =
        key == Qt::Key_F4 || (key == Qt::Key_Down && (mods & (Qt::AltModifier | Qt::ControlModifier)));
    if (drop) {
        DropDown();
        return;
    }
    if (key == Qt::Key_Space) {
        value_ = Value(fw_today());
        redraw();
        select_initial_part();
    } else if (key == Qt::Key_Home) {
        // Goes back to the value the box had when it was entered.
        value_ = current_date_;
        redraw();
        select_initial_part();
    } else if (key == Qt::Key_Right) {
        move_right();
    } else if (key == Qt::Key_Left) {
        move_left();
    } else if (key == Qt::Key_Up || t == QLatin1String("+") || t == QLatin1String("=")) {
        // Only the arrow keys are switched off by lUpDownDisabled; plus, equals and minus still
        // step.
        if (key == Qt::Key_Up && lUpDownDisabled) return;
        step(+1);
    } else if (key == Qt::Key_Down || t == QLatin1String("-")) {
        if (key == Qt::Key_Down && lUpDownDisabled) return;
        step(-1);
    } else if (key == Qt::Key_Delete) {
        if (!lAllowBlankDate) return;
        value_ = Value::blank_date();
        redraw();
        select_initial_part();
    } else if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) {
        type_digit(t[0]);
    }
    // Every other key (letters, point, slash, End, Page Up/Down, Insert, ...) is taken.
}

void DateBox::inputMethodEvent(QInputMethodEvent* e) { e->accept(); }

void DateBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Coming back from the calendar or from another window keeps current_date_, so Home still
    // returns to the value from the real entry.
    if (!leaves(e->reason())) return;
    SetYearSelLength();
    SetStartEndPositions();
    current_date_ = value_;
    if (entry_to_end_) {
        // Entered from the keyboard the cursor starts at the beginning: the whole text. A
        // click selects from where it was made (below).
        setSelection(0, int(text().size()));
        return;
    }
    select_initial_part();
}

void DateBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (leaves(e->reason())) leave();
}

void DateBox::leave()
{
    // The text is read only if something was typed. With "2024.13.05" typed, value_ stays and
    // redraw() shows the former date again.
    if (typed_) {
        bool complete = false;
        const Value v = typed_value(&complete);
        // An unfinished or impossible typed date gives the value back as it was.
        if (complete) value_ = v;
        redraw();
    }
    // The value is written before on_leave_ runs, so the handler finds the binding up to date. A
    // handler takes the place of the blank check below.
    guarded(QStringLiteral("VALID ") + (field_.isEmpty() ? objectName() : field_), [this] {
        write_binding();
        if (on_leave_) {
            on_leave_();
            return;
        }
        const bool blank = !value_.is_null() && !value_.to_date().isValid();
        // Null does not count as blank here. The focus is still on its way to another control at
        // this point, so calling it back waits for the event loop.
        if (blank && !lAllowBlankDate)
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    });
}

void DateBox::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (entry_to_end_) {
        // From where the box was clicked to its end.
        const int at = cursorPositionAt(e->position().toPoint());
        // Taking focus runs focusInEvent(), which may select the whole text; the selection from
        // the clicked position has to come after it.
        if (!hasFocus()) setFocus(Qt::MouseFocusReason);
        setSelection(at, int(text().size()) - at);
        return;
    }
    // Without focus, focusInEvent() makes the selection; with it, no such event comes and the part
    // is selected here. The toolkit's own handling is left out, so a click does not place the
    // caret freely.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    else
        select_initial_part();
}

// Taken without the toolkit's handling, as are mouse moves below, so neither a double click nor
// dragging selects across the parts.
void DateBox::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

void DateBox::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void DateBox::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

void DateBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    place_button();
}

void DateBox::place_button()
{
    // In a box 120 wide the button starts at 120 - 18 - 1 = 101, one pixel in from the right edge.
    button_->setGeometry(width() - kButtonWidth - 1, 1, kButtonWidth, height() - 2);
}

void DateBox::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange || e->type() == QEvent::EnabledChange)
        button_->setEnabled(isEnabled() && !isReadOnly());
}

void DateBox::DropDown()
{
    if (popup_) popup_->close();
    auto* popup = new CalendarPopup(this);
    popup_ = popup;
    // The size has to be settled before calendar_position() uses it to choose the place.
    popup->adjustSize();
    QWidget* top = window();
    // A screen shown as a window of its own is bounded by the desktop, a screen inside the
    // main window by that window.
    QRect bounds;
    if (hooks_of(top) && top->screen())
        bounds = top->screen()->availableGeometry();
    else
        bounds = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
    // The box and the bounds are both in global coordinates, as the position of a popup window
    // must be.
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    popup->move(calendar_position(box, popup->size(), bounds));
    popup->show();
    popup->raise();
}

CalendarPopup::CalendarPopup(DateBox* box) : QWidget(box, Qt::Popup | Qt::FramelessWindowHint), box_(box)
{
    // Closing deletes the popup, so DropDown() builds a new one each time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ComboForm"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    calendar_ = new QCalendarWidget(this);
    calendar_->setGridVisible(true);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    lay->addWidget(calendar_);
    old_value_ = box->value();
    const QDate d = old_value_.to_date();
    // A null or blank value leaves the calendar on its own default date. The selection is made
    // before the signals are connected, so opening the calendar does not change the box.
    if (!old_value_.is_null() && d.isValid()) calendar_->setSelectedDate(d);
    opening_ = false;
    // Moving the selection shows the date in the box at once and keeps the calendar open; a click
    // or an activation sets the date and closes it.
    QObject::connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (!opening_) pick(calendar_->selectedDate(), false);
    });
    QObject::connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate day) { pick(day, true); });
    QObject::connect(calendar_, &QCalendarWidget::activated, this, [this](QDate day) { pick(day, true); });
    calendar_->installEventFilter(this);
    // Keys go to whichever inner widget of the calendar has the focus, so each one is watched for
    // Esc.
    for (QWidget* w : calendar_->findChildren<QWidget*>()) w->installEventFilter(this);
}

void CalendarPopup::pick(QDate d, bool close_after)
{
    if (box_) box_->set_value(Value(d));
    if (close_after) close();
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Moving through the calendar has already changed the box, so Esc puts back the value it
        // had at opening.
        if (box_) box_->set_value(old_value_);
        close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void CalendarPopup::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The reason given here is one that leaves() ignores, so the box losing focus to the calendar
    // does not validate or write its value.
    calendar_->setFocus(Qt::PopupFocusReason);
}

}  // namespace kv
