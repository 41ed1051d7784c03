#include "framework/date_time_box.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include "framework/date_picker.h"

namespace kv {

QDateTime step_date_time(const QDateTime& v, DateTimePart part, int n, bool hours24)
{
    switch (part) {
        case DateTimePart::Year:
            return QDateTime(step_date(v.date(), DatePart::Year, n), v.time());
        case DateTimePart::Month:
            return QDateTime(step_date(v.date(), DatePart::Month, n), v.time());
        case DateTimePart::Day:
            return v.addSecs(qint64(n) * 86400);
        case DateTimePart::Hour:
            return v.addSecs(qint64(n) * 3600);
        case DateTimePart::Minute:
            return v.addSecs(qint64(n) * 60);
        case DateTimePart::Second:
            return v.addSecs(n);
        case DateTimePart::AmPm:
            return v.addSecs(qint64(n) * (hours24 ? 1 : 43200));
    }
    return v;
}

DateTimePartPositions date_time_part_positions(int year_len, bool hours24)
{
    DateTimePartPositions p;
    const int shift = year_len == 2 ? -2 : 0;
    p.HourStart += shift;
    p.HourEnd += shift;
    p.MinuteStart += shift;
    p.MinuteEnd += shift;
    p.SecondStart += shift;
    p.SecondEnd += shift;
    p.AMPMStart = hours24 ? p.SecondStart : p.AMPMStart + shift;
    return p;
}

DateTimeBox::DateTimeBox(QWidget* parent, bool hours24)
    : QLineEdit(parent), hours24_(hours24), pos_(date_time_part_positions(4, hours24))
{
    setObjectName(QStringLiteral("tpk"));
    setReadOnly(true);  // the parts change by keys, never by free typing
    const QDateTime now = QDateTime::currentDateTime();
    set_value(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
}

void DateTimeBox::set_value(const QDateTime& v)
{
    value_ = v;
    redraw();
}

void DateTimeBox::redraw()
{
    if (!value_.isValid()) {
        setText(QStringLiteral("(undefined)"));
        return;
    }
    setText(value_.toString(hours24_ ? QStringLiteral("yyyy.MM.dd HH:mm:ss")
                                     : QStringLiteral("yyyy.MM.dd hh:mm:ss AP")));
    // 1 January 1900 at midnight is drawn invisible.
    QPalette pal = palette();
    pal.setColor(QPalette::Text, value_hidden() ? pal.color(QPalette::Base) : QColor(Qt::black));
    setPalette(pal);
    select_part(part_);
}

QList<DateTimePart> DateTimeBox::parts() const
{
    QList<DateTimePart> r{DateTimePart::Year, DateTimePart::Month,  DateTimePart::Day,
                          DateTimePart::Hour, DateTimePart::Minute, DateTimePart::Second};
    if (!hours24_) r << DateTimePart::AmPm;
    return r;
}

void DateTimeBox::select_part(DateTimePart p)
{
    if (p != part_) typed_.clear();
    part_ = p;
    int start = 0, len = 2;
    switch (p) {
        case DateTimePart::Year:
            len = 4;
            break;
        case DateTimePart::Month:
            start = 5;
            break;
        case DateTimePart::Day:
            start = 8;
            break;
        case DateTimePart::Hour:
            start = pos_.HourStart;
            break;
        case DateTimePart::Minute:
            start = pos_.MinuteStart;
            break;
        case DateTimePart::Second:
            start = pos_.SecondStart;
            break;
        case DateTimePart::AmPm:
            start = pos_.AMPMStart;
            break;
    }
    setSelection(start, len);
}

void DateTimeBox::step(int n)
{
    if (!value_.isValid()) return;
    // A blank value stays blank unless stepped: then it is 1 January 1900 stepped.
    set_value(step_date_time(value_, part_, n, hours24_));
}

void DateTimeBox::type_digit(QChar digit)
{
    if (!value_.isValid() || part_ == DateTimePart::AmPm) return;
    const int width = part_ == DateTimePart::Year ? 4 : 2;
    typed_ += digit;
    if (typed_.size() < width) return;
    const int n = typed_.toInt();
    typed_.clear();
    QDate d = value_.date();
    QTime t = value_.time();
    switch (part_) {
        case DateTimePart::Year:
            d = QDate(n, d.month(), d.day());
            break;
        case DateTimePart::Month:
            d = QDate(d.year(), n, d.day());
            break;
        case DateTimePart::Day:
            d = QDate(d.year(), d.month(), n);
            break;
        case DateTimePart::Hour:
            t = QTime(hours24_ || t.hour() < 12 ? n : n + 12, t.minute(), t.second());
            break;
        case DateTimePart::Minute:
            t = QTime(t.hour(), n, t.second());
            break;
        case DateTimePart::Second:
            t = QTime(t.hour(), t.minute(), n);
            break;
        case DateTimePart::AmPm:
            break;
    }
    if (!d.isValid() || !t.isValid()) {
        redraw();
        return;
    }
    const DateTimePart was = part_;
    set_value(QDateTime(d, t));
    const QList<DateTimePart> order = parts();
    const int at = int(order.indexOf(was));
    if (at + 1 < order.size()) select_part(order[at + 1]);
}

void DateTimeBox::type_marker(QChar letter)
{
    if (!value_.isValid() || hours24_ || part_ != DateTimePart::AmPm) return;
    const QChar l = letter.toUpper();
    const int hour = value_.time().hour();
    if (l == QLatin1Char('A') && hour >= 12) set_value(value_.addSecs(-12 * 3600));
    if (l == QLatin1Char('P') && hour < 12) set_value(value_.addSecs(12 * 3600));
}

void DateTimeBox::drop_down()
{
    auto* cal = new QCalendarWidget(this);
    cal->setWindowFlags(Qt::Popup);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    if (value_.isValid()) cal->setSelectedDate(value_.date());
    cal->move(mapToGlobal(QPoint(0, height())));
    connect(cal, &QCalendarWidget::activated, this, [this, cal](const QDate& d) {
        pick(d);
        cal->close();
    });
    connect(cal, &QCalendarWidget::clicked, this, [this, cal](const QDate& d) {
        pick(d);
        cal->close();
    });
    cal->show();
}

void DateTimeBox::pick(const QDate& d)
{
    set_value(QDateTime(d, value_.isValid() ? value_.time() : QTime(0, 0)));
}

void DateTimeBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    current_ = value_;
    select_part(DateTimePart::Day);
}

void DateTimeBox::keyPressEvent(QKeyEvent* e)
{
    const QList<DateTimePart> order = parts();
    const int at = int(order.indexOf(part_));
    switch (e->key()) {
        case Qt::Key_Right:
            if (at + 1 < order.size()) select_part(order[at + 1]);
            return;
        case Qt::Key_Left:
            if (at > 0) select_part(order[at - 1]);
            return;
        case Qt::Key_Up:
            if (!lUpDownDisabled) step(+1);
            return;
        case Qt::Key_Down:
            if (!lUpDownDisabled) step(-1);
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            step(+1);
            return;
        case Qt::Key_Minus:
            step(-1);
            return;
        case Qt::Key_Space:
            set_value(QDateTime(QDate::currentDate(), value_.isValid() ? value_.time() : QTime(0, 0)));
            return;
        case Qt::Key_Home:
            set_value(current_);
            return;
        case Qt::Key_Delete:
            set_value(blankDateTimeString());
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            QLineEdit::keyPressEvent(e);
            return;
        default:
            if (e->text().isEmpty()) return;
            if (e->text().at(0).isDigit())
                type_digit(e->text().at(0));
            else
                type_marker(e->text().at(0));
            return;
    }
}

}  // namespace kv
