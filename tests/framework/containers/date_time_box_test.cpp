/*
 * Checks date stepping and part positions as plain function calls, then drives a DateTimeBox with
 * synthetic key events. Each box test sets a value, shows and focuses the box, drains the event
 * loop and then delivers keys with sendEvent, which returns once the event is handled, so the next
 * expectation sees the result. Value and selected part carry over from one step to the next, so
 * the keys inside a test cannot be reordered.
 */
#include "framework/date_time_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace kv::test {
namespace {

// The time defaults to midnight, and the result is in local time, as this QDateTime constructor
// makes it.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(DateTimeSteps, PartsCarryIntoTheDate)
{
    using P = DateTimePart;
    // n is signed, so a row can step backwards. A day missing from the target month is clamped: 31
    // January plus a month gives 29 February, 29 February 2024 minus a year gives 28 February
    // 2023.
    struct Case {
        QDateTime from;
        P part;
        int n;
        bool h24;
        QDateTime to;
    } cases[] = {
        {at(2024, 12, 31, 10, 0), P::Day, 1, false, at(2025, 1, 1, 10, 0)},
        {at(2024, 1, 31, 8, 30), P::Month, 1, false, at(2024, 2, 29, 8, 30)},  // leap February
        {at(2024, 2, 29, 8, 30), P::Year, -1, false, at(2023, 2, 28, 8, 30)},
        {at(2024, 3, 15, 23, 0), P::Hour, 1, false, at(2024, 3, 16, 0, 0)},  // carries into the day
        {at(2024, 3, 15, 0, 0), P::Minute, -1, false, at(2024, 3, 14, 23, 59)},
        {at(2024, 3, 15, 23, 59, 59), P::Second, 1, false, at(2024, 3, 16, 0, 0, 0)},
        {at(2024, 3, 15, 9, 0), P::AmPm, 1, false, at(2024, 3, 15, 21, 0)},   // 12 hours
        {at(2024, 3, 15, 9, 0), P::AmPm, 1, true, at(2024, 3, 15, 9, 0, 1)},  // 1 s in 24-hour form
    };
    // The start value is printed on failure because the loop has one line for all rows. The two
    // 09:00 rows print the same start and differ in their expected value.
    for (const Case& c : cases)
        EXPECT_EQ(step_date_time(c.from, c.part, c.n, c.h24), c.to) << c.from.toString().toStdString();
}

TEST(DateTimeSteps, PartPositions)
{
    const DateTimePartPositions four = date_time_part_positions(4, false);
    // Positions count characters from zero: "2024.05.17 " is eleven characters, so the hour begins
    // at 11.
    EXPECT_EQ(four.HourStart, 11);
    EXPECT_EQ(four.MinuteStart, 14);
    EXPECT_EQ(four.SecondStart, 17);
    EXPECT_EQ(four.AMPMStart, 20);
    const DateTimePartPositions two = date_time_part_positions(2, false);
    // A two-digit year is two characters shorter and moves the later parts with it: 11 becomes 9,
    // 20 becomes 18.
    EXPECT_EQ(two.HourStart, 9);
    EXPECT_EQ(two.AMPMStart, 18);
    EXPECT_EQ(date_time_part_positions(4, true).AMPMStart, 17);  // no AM/PM part
}

TEST(DateTimeBoxKeys, WalkStepHomeSpaceAndDelete)
{
    DateTimeBox box(nullptr, true);
    box.set_value(at(2024, 5, 17, 13, 45, 10));
    box.show();
    box.setFocus();
    QApplication::processEvents();
    // The event carries a key code and no text, so "+" below has to be recognised by its code. It
    // can live on the stack because sendEvent does not take ownership.
    auto key = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    };
    EXPECT_EQ(box.part(), DateTimePart::Day);
    // Day to hour, hour to minute, minute to second: three presses.
    for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
    EXPECT_EQ(box.part(), DateTimePart::Second);
    key(Qt::Key_Right);  // the seconds are the last part in 24-hour form
    EXPECT_EQ(box.part(), DateTimePart::Second);
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    EXPECT_EQ(box.value(), at(2024, 5, 17, 13, 46, 10));
    // With this flag on, Up is ignored, so of the next two keys one counts and 13:46 becomes
    // 13:47, not 13:48.
    box.lUpDownDisabled = true;
    key(Qt::Key_Up);
    key(Qt::Key_Plus);  // "+" still steps
    EXPECT_EQ(box.value(), at(2024, 5, 17, 13, 47, 10));
    // Home returns to the value given to set_value, undoing both steps.
    key(Qt::Key_Home);
    EXPECT_EQ(box.value(), at(2024, 5, 17, 13, 45, 10));
    // Today is read before and after the key, so a run that crosses midnight still passes.
    const QDate before = QDate::currentDate();
    key(Qt::Key_Space);
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(box.value().date() == before || box.value().date() == after);
    EXPECT_EQ(box.value().time(), QTime(13, 45, 10));  // the time of day shown stays
    key(Qt::Key_Delete);
    EXPECT_TRUE(box.value_hidden());
    EXPECT_EQ(box.text(), "1900.01.01 00:00:00");
}

TEST(DateTimeBoxKeys, TypedDigitsAndACalendarPick)
{
    DateTimeBox box(nullptr, true);
    box.set_value(at(2024, 5, 17, 13, 45, 10));
    box.show();
    box.setFocus();
    QApplication::processEvents();
    // Digits only: the key code is the offset from '0' added to Key_0. The character is also
    // passed as the event text.
    auto type = [&](const char* digits) {
        for (const char* d = digits; *d; ++d) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (*d - '0'), Qt::NoModifier, QString(QChar(*d)));
            QApplication::sendEvent(&box, &e);
        }
    };
    type("09");  // the day, then on to the hour
    EXPECT_EQ(box.value(), at(2024, 5, 9, 13, 45, 10));
    EXPECT_EQ(box.part(), DateTimePart::Hour);
    type("0730");  // hour 07, minute 30
    EXPECT_EQ(box.value(), at(2024, 5, 9, 7, 30, 10));
    type("61");  // no 61st second: refused, the value stays
    EXPECT_EQ(box.value(), at(2024, 5, 9, 7, 30, 10));
    box.pick(QDate(2024, 6, 1));  // the calendar keeps the time of day
    EXPECT_EQ(box.value(), at(2024, 6, 1, 7, 30, 10));
}

TEST(DateTimeBoxKeys, TheAmPmPartTakesItsLetters)
{
    // The 12-hour form is needed here: in the 24-hour form Right stops at the seconds, and the
    // loop below would not end.
    DateTimeBox box(nullptr, false);
    box.set_value(at(2024, 5, 17, 9, 15, 0));
    box.show();
    box.setFocus();
    QApplication::processEvents();
    auto key = [&](Qt::Key k, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &e);
    };
    while (box.part() != DateTimePart::AmPm) key(Qt::Key_Right);
    key(Qt::Key_P, QStringLiteral("p"));  // 09:15 in the morning becomes 21:15 the same day
    EXPECT_EQ(box.value(), at(2024, 5, 17, 21, 15, 0));
    key(Qt::Key_P, QStringLiteral("P"));  // already afternoon: unchanged
    EXPECT_EQ(box.value(), at(2024, 5, 17, 21, 15, 0));
    key(Qt::Key_A, QStringLiteral("A"));
    EXPECT_EQ(box.value(), at(2024, 5, 17, 9, 15, 0));
    key(Qt::Key_X, QStringLiteral("x"));  // any other letter changes nothing
    EXPECT_EQ(box.value(), at(2024, 5, 17, 9, 15, 0));
}

}  // namespace
}  // namespace kv::test
