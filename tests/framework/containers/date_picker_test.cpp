#include "framework/date_picker.h"

#include <QCalendarWidget>

#include "container_fixture.h"
#include "framework/value_fields.h"

namespace kv::test {
namespace {

TEST(DateStep, StepsByPartClampingAtMonthEnds)
{
    struct Case {
        QDate from;
        DatePart part;
        int n;
        QDate to;
    } cases[] = {
        {{2024, 1, 31}, DatePart::Month, +1, {2024, 2, 29}},
        {{2024, 2, 29}, DatePart::Month, +1, {2024, 3, 29}},  // a day cut short stays short
        {{2024, 2, 29}, DatePart::Year, -1, {2023, 2, 28}},
        {{2024, 2, 29}, DatePart::Year, +1, {2025, 2, 28}},
        {{2023, 12, 31}, DatePart::Day, +1, {2024, 1, 1}},
        {{2024, 3, 1}, DatePart::Day, -1, {2024, 2, 29}},
        {{2024, 3, 31}, DatePart::Month, -1, {2024, 2, 29}},
        {{2023, 12, 15}, DatePart::Month, +1, {2024, 1, 15}},
        {{2023, 1, 31}, DatePart::Month, +1, {2023, 2, 28}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(step_date(c.from, c.part, c.n), c.to) << c.from.toString(Qt::ISODate).toStdString();
}

TEST(DateStep, PartPositionsByOrderAndYearLength)
{
    auto eq = [](DatePartPositions p, std::array<int, 6> want) {
        return std::array<int, 6>{p.YearStart, p.YearEnd, p.MonthStart, p.MonthEnd, p.DayStart, p.DayEnd} ==
               want;
    };
    EXPECT_TRUE(eq(date_part_positions(3, 4), {0, 3, 5, 6, 8, 9}));
    EXPECT_TRUE(eq(date_part_positions(1, 4), {6, 9, 0, 1, 3, 4}));
    EXPECT_TRUE(eq(date_part_positions(2, 4), {6, 9, 3, 4, 0, 1}));
    EXPECT_TRUE(eq(date_part_positions(3, 2), {0, 1, 3, 4, 6, 7}));
    EXPECT_TRUE(eq(date_part_positions(1, 2), {6, 7, 0, 1, 3, 4}));
}

TEST(DateStep, CalendarOpensBelowOrAboveAndInsideTheRightBound)
{
    const QRect bounds(0, 0, 1000, 700);
    const QSize popup(220, 180);
    EXPECT_EQ(calendar_position(QRect(100, 100, 110, 22), popup, bounds), QPoint(100, 122));
    // Near the bottom: above the box, its bottom edge 2 pixels clear of the box's top.
    EXPECT_EQ(calendar_position(QRect(100, 600, 110, 22), popup, bounds), QPoint(100, 600 - 180 - 2));
    // Near the right edge: it ends 4 pixels inside the bound.
    EXPECT_EQ(calendar_position(QRect(900, 100, 110, 22), popup, bounds).x(), 1000 - 220 - 4);
}

class DateBoxTest : public ContainerTest {
protected:
    DateBox* box_on(QDate d)
    {
        other = place(new QLineEdit);
        auto* b = place(new DateBox);
        b->set_value(Value(d));
        show();
        focus(b);
        return b;
    }
    static QString selected(DateBox* b) { return b->selectedText(); }
    QLineEdit* other = nullptr;
};

TEST_F(DateBoxTest, EntrySelectsTheDayAndTheArrowsMoveByPart)
{
    DateBox* b = box_on({2024, 5, 17});
    EXPECT_EQ(b->text(), "2024.05.17");
    EXPECT_EQ(selected(b), "17");
    key(b, Qt::Key_Right);  // the last part: nothing
    EXPECT_EQ(selected(b), "17");
    key(b, Qt::Key_Left);
    EXPECT_EQ(selected(b), "05");
    key(b, Qt::Key_Left);
    EXPECT_EQ(selected(b), "2024");
    key(b, Qt::Key_Left);  // the first part: nothing
    EXPECT_EQ(selected(b), "2024");
    EXPECT_TRUE(b->hasFocus());
}

TEST_F(DateBoxTest, TheCaretPositionDecidesThePart)
{
    DateBox* b = box_on({2024, 5, 17});
    b->setCursorPosition(4);  // after the year
    key(b, Qt::Key_Up);
    EXPECT_EQ(b->date(), QDate(2025, 5, 17));
    EXPECT_EQ(selected(b), "2025");
    b->setCursorPosition(4);
    key(b, Qt::Key_Right);
    EXPECT_EQ(selected(b), "05");
    b->setCursorPosition(4);
    key(b, Qt::Key_Left);
    EXPECT_EQ(selected(b), "2025");

    b->setCursorPosition(7);  // after the month
    key(b, Qt::Key_Down);
    EXPECT_EQ(b->date(), QDate(2025, 4, 17));
    b->setCursorPosition(7);
    key(b, Qt::Key_Right);
    EXPECT_EQ(selected(b), "17");
    b->setCursorPosition(7);
    key(b, Qt::Key_Left);
    EXPECT_EQ(selected(b), "04");
}

TEST_F(DateBoxTest, StepKeysAcrossMonthEndsAndBackHome)
{
    DateBox* b = box_on({2024, 1, 31});
    key(b, Qt::Key_Left);  // the month
    key(b, Qt::Key_Plus, "+");
    EXPECT_EQ(b->date(), QDate(2024, 2, 29));
    key(b, Qt::Key_Equal, "=");
    EXPECT_EQ(b->date(), QDate(2024, 3, 29));
    EXPECT_EQ(selected(b), "03");
    key(b, Qt::Key_Left);  // the year
    key(b, Qt::Key_Minus, "-");
    EXPECT_EQ(b->date(), QDate(2023, 3, 29));
    key(b, Qt::Key_Home);
    EXPECT_EQ(b->date(), QDate(2024, 1, 31));
    EXPECT_EQ(selected(b), "31");
    key(b, Qt::Key_Space, " ");
    EXPECT_EQ(b->date(), QDate(2024, 5, 17));  // the fixture's today
    EXPECT_EQ(selected(b), "17");
    key(b, Qt::Key_Home);  // Space does not take a new value at entry
    EXPECT_EQ(b->date(), QDate(2024, 1, 31));
}

TEST_F(DateBoxTest, UpDownCanBeDisabledWhilePlusStillSteps)
{
    DateBox* b = box_on({2023, 12, 31});
    b->lUpDownDisabled = true;
    key(b, Qt::Key_Up);
    key(b, Qt::Key_Down);
    EXPECT_EQ(b->date(), QDate(2023, 12, 31));
    key(b, Qt::Key_Plus, "+");
    EXPECT_EQ(b->date(), QDate(2024, 1, 1));
}

TEST_F(DateBoxTest, DeleteBlanksAndABlankPassesUnlessBlanksAreRefused)
{
    DateBox* b = box_on({2024, 5, 17});
    key(b, Qt::Key_Delete);
    EXPECT_TRUE(b->value().type() == ValueType::Date && !b->date().isValid());
    EXPECT_EQ(b->text(), "    .  .  ");
    focus(other);
    EXPECT_FALSE(b->hasFocus());

    b->lAllowBlankDate = false;
    b->set_value(Value(QDate(2024, 5, 17)));
    focus(b);
    key(b, Qt::Key_Delete);  // refused
    EXPECT_EQ(b->date(), QDate(2024, 5, 17));
    b->set_value(Value::blank_date());
    focus(other);
    QApplication::processEvents();
    EXPECT_TRUE(b->hasFocus());  // the class's validation keeps a refused blank
}

TEST_F(DateBoxTest, TypedDigitsOverwriteThePartsAndOnlyDigitsAreTaken)
{
    DateBox* b = box_on({2024, 5, 17});
    key(b, Qt::Key_Delete);
    b->setCursorPosition(0);
    type(b, "2023");
    EXPECT_EQ(selected(b), "  ");  // the caret reached the month: the month is selected
    type(b, "1");
    type(b, "1");
    EXPECT_EQ(b->selectionStart(), 8);
    type(b, "3x./a0");
    EXPECT_EQ(b->text(), "2023.11.30");
    focus(other);
    EXPECT_EQ(b->date(), QDate(2023, 11, 30));

    // An impossible date gives the value back.
    focus(b);
    type(b, "31");  // 2023.11.31
    focus(other);
    EXPECT_EQ(b->date(), QDate(2023, 11, 30));
    EXPECT_EQ(b->text(), "2023.11.30");
}

TEST_F(DateBoxTest, AReadOnlyBoxTakesNoKeyAndOpensNoCalendar)
{
    DateBox* b = box_on({2024, 5, 17});
    b->setReadOnly(true);
    EXPECT_FALSE(b->button()->isEnabled());
    for (int k :
         {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Space), int(Qt::Key_Delete), int(Qt::Key_F4)})
        key(b, k);
    type(b, "1999");
    EXPECT_EQ(b->date(), QDate(2024, 5, 17));
    EXPECT_EQ(b->calendar_form_ref(), nullptr);
    b->setReadOnly(false);
    EXPECT_TRUE(b->button()->isEnabled());
}

TEST_F(DateBoxTest, TheFirstOfJanuary1900IsInvisibleAndNullIsUndefined)
{
    DateBox* b = box_on({1900, 1, 1});
    EXPECT_TRUE(b->value_hidden());
    EXPECT_EQ(b->palette().color(QPalette::Text), b->palette().color(QPalette::Base));
    key(b, Qt::Key_Up);
    EXPECT_EQ(b->date(), QDate(1900, 1, 2));
    EXPECT_FALSE(b->value_hidden());
    EXPECT_NE(b->palette().color(QPalette::Text), b->palette().color(QPalette::Base));
    b->set_value(Value());
    EXPECT_EQ(b->text(), "(undefined)");
}

TEST_F(DateBoxTest, TheCalendarWritesAtOnceAndEscGivesTheOldValueBack)
{
    DateBox* b = box_on({2024, 5, 17});
    key(b, Qt::Key_F4);
    CalendarPopup* pop = b->calendar_form_ref();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->calendar()->selectedDate(), QDate(2024, 5, 17));
    pop->calendar()->setSelectedDate(QDate(2024, 5, 20));  // as the arrow keys move it
    EXPECT_EQ(b->date(), QDate(2024, 5, 20));
    key(pop->calendar(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(b->date(), QDate(2024, 5, 17));
    EXPECT_EQ(b->calendar_form_ref(), nullptr);

    // A pick (a click, a double-click or Enter) takes the day and closes.
    key(b, Qt::Key_Down, {}, Qt::AltModifier);
    pop = b->calendar_form_ref();
    ASSERT_NE(pop, nullptr);
    emit pop->calendar()->activated(QDate(2024, 6, 3));
    QApplication::processEvents();
    EXPECT_EQ(b->date(), QDate(2024, 6, 3));
    EXPECT_EQ(b->calendar_form_ref(), nullptr);
}

TEST_F(DateBoxTest, ABlankBoxOpensTheCalendarOnItsOwnDateAndEscLeavesItBlank)
{
    DateBox* b = box_on({2024, 5, 17});
    key(b, Qt::Key_Delete);
    b->DropDown();
    CalendarPopup* pop = b->calendar_form_ref();
    ASSERT_NE(pop, nullptr);
    key(pop->calendar(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(b->date().isValid());
    EXPECT_FALSE(b->value().is_null());
}

TEST_F(DateBoxTest, ABoundBoxWritesItsFieldWhenLeftAndFollowsTheRow)
{
    Cursor& c = documents(2);
    c.go_to(1);
    c.set("TDATE", Value(QDate(2024, 1, 5)));
    c.go_to(2);
    c.set("TDATE", Value(QDate(2024, 2, 6)));
    other = place(new QLineEdit);
    auto* b = place(new DateBox);
    b->bind_field("TDATE");
    show();
    EXPECT_EQ(b->date(), QDate(2024, 2, 6));
    focus(b);
    key(b, Qt::Key_Up);
    EXPECT_EQ(c.get("TDATE").to_date(), QDate(2024, 2, 6));  // only when left
    focus(other);
    EXPECT_EQ(c.get("TDATE").to_date(), QDate(2024, 2, 7));
    c.go_to(1);
    refresh_bound(screen.get());
    EXPECT_EQ(b->date(), QDate(2024, 1, 5));
    EXPECT_EQ(screen->recomputes, 0);  // the class's own validation does not recompute
}

}  // namespace
}  // namespace kv::test
