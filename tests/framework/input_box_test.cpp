// What a numeric or text box takes from the keyboard and from a paste, and what reaches its
// field. The box is the mix screens' bound box; the document boxes share its rule.
#include "framework/input_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "framework/cursor_grid.h"
#include "framework/field_edit.h"
#include "framework/quiet_accessibility.h"
#include "framework/value_fields.h"
#include "shell/messages.h"
#include "table/table.h"

namespace kv {
namespace {

class InputBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        msgs = scripted.get();
        previous = set_messages(std::move(scripted));
        db = Database::open(dir.filePath(QStringLiteral("T.kvdb")), true);
        db->ensure({QStringLiteral("T"), {{"NUM", 'N', 8, 2}, {"WHOLE", 'N', 3, 0}, {"NAME", 'C', 4, 0}}});
        cursor = std::make_unique<Cursor>(db, QStringLiteral("T"), QStringLiteral("T"));
        cursor->append_blank();
        cursor->set("NUM", 7);
        cursor->set("NAME", QStringLiteral("AB"));
    }
    void TearDown() override { set_messages(std::move(previous)); }

    std::unique_ptr<BoundEdit> box(const QString& field, const QString& mask = {})
    {
        auto b = std::make_unique<BoundEdit>(1, field, mask);
        b->cursor_fn = [this] { return cursor.get(); };
        b->refresh();
        return b;
    }
    // Entering the box selects its content; each character is then a key press.
    static void type(QLineEdit& b, const QString& keys)
    {
        b.selectAll();
        for (QChar ch : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&b, &press);
        }
    }
    static void paste(QLineEdit& b, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        b.selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(&b, &press);
    }
    double stored(const char* field) const { return cursor->get(QString::fromLatin1(field)).to_number(); }

    QTemporaryDir dir;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous;
    std::shared_ptr<Database> db;
    std::unique_ptr<Cursor> cursor;
};

// A field N(8,2) holds "-9999.99" at most: five places before the point (the sign takes one)
// and two after. The field holds 7 before each input.
struct Input {
    const char* what;
    QString text;
    double typed;             // what typing it key by key stores
    double pasted;            // what pasting it stores (7: refused)
    const char* said;         // a word of the paste's message, "" for none
    bool typed_said = false;  // leaving the typed box says why it keeps its value
};

class NumericBox : public InputBoxTest, public ::testing::WithParamInterface<Input> {};

TEST_P(NumericBox, TypedAndPasted)
{
    const Input& in = GetParam();
    auto b = box(QStringLiteral("NUM"));
    type(*b, in.text);
    b->leave();
    EXPECT_DOUBLE_EQ(stored("NUM"), in.typed) << in.what << " typed, box shows " << b->text().toStdString();
    EXPECT_FALSE(stored("NUM") == 0 && std::signbit(stored("NUM"))) << in.what << ": a zero is never -0";
    EXPECT_EQ(msgs->shown.isEmpty(), !in.typed_said) << in.what << ": what typing says";
    msgs->shown.clear();

    cursor->set("NUM", 7);
    b->refresh();
    paste(*b, in.text);
    b->leave();
    EXPECT_DOUBLE_EQ(stored("NUM"), in.pasted) << in.what << " pasted";
    if (*in.said) {
        ASSERT_EQ(msgs->shown.size(), 1) << in.what;
        EXPECT_TRUE(msgs->shown[0].text.contains(QString::fromUtf8(in.said)))
            << msgs->shown[0].text.toStdString();
        EXPECT_EQ(b->text(), QStringLiteral("7.00")) << "a refused paste leaves the box as it was";
    } else {
        EXPECT_TRUE(msgs->shown.isEmpty()) << in.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NumericBox,
    ::testing::Values(
        // Commas between groups of three digits: 12500, never 12.
        Input{"group comma", QStringLiteral("12,500"), 12500, 12500, ""},
        // A comma that separates no group of three: refused when the box is left.
        Input{"comma not between groups", QStringLiteral("4,5"), 7, 7, "숫자가 아닙니다", true},
        // Every letter refused: the selected "7.00" stays.
        Input{"letters", QStringLiteral("abc"), 7, 7, "숫자가 아닙니다"},
        // The second point is refused, the 3 after it taken: 12.53.
        Input{"two points", QStringLiteral("12.5.3"), 12.53, 7, "숫자가 아닙니다"},
        // No exponents: the e is refused, 1 and 3 remain.
        Input{"exponent", QStringLiteral("1e3"), 13, 7, "숫자가 아닙니다"},
        // Minus zero is stored as zero.
        Input{"minus zero", QStringLiteral("-0"), 0, 0, ""},
        // 1, 4, 0, 0 after the refused e.
        Input{"huge exponent", QStringLiteral("1e400"), 1400, 7, "숫자가 아닙니다"},
        // Five places taken, the other 395 refused.
        Input{"400 digits", QString(400, QLatin1Char('1')), 11111, 7, "들어가지 않습니다"},
        // One place too many before the point: 12345.
        Input{"six places", QStringLiteral("123456"), 12345, 7, "들어가지 않습니다"},
        // A third decimal is refused: 123.45.
        Input{"three decimals", QStringLiteral("123.456"), 123.45, 7, "들어가지 않습니다"},
        // The sign takes a place: -9999.99 is the least the field holds.
        Input{"least", QStringLiteral("-9999.99"), -9999.99, -9999.99, ""},
        Input{"second sign", QStringLiteral("--5"), -5, 7, "숫자가 아닙니다"}),
    [](const ::testing::TestParamInfo<Input>& i) { return "row" + std::to_string(i.index); });

TEST_F(InputBoxTest, MaskAndFieldTakeTheNarrowerShape)
{
    // "999.9" over N(8,2): three places before the point, one after.
    auto masked = box(QStringLiteral("NUM"), QStringLiteral("999.9"));
    type(*masked, QStringLiteral("12345.678"));
    EXPECT_EQ(masked->text(), QStringLiteral("123.6"));
    // "99999" over N(3,0): three places, the sign one of them, and no point.
    auto whole = box(QStringLiteral("WHOLE"), QStringLiteral("99999"));
    type(*whole, QStringLiteral("-12.5"));
    EXPECT_EQ(whole->text(), QStringLiteral("-12"));
    EXPECT_EQ(number_shape(QStringLiteral("99.99"), nullptr).whole, 2);
}

// The document boxes set their rule up once they know their field; a box whose field is
// not there (no document table open) is still bounded by its mask.
TEST_F(InputBoxTest, ABoxWithoutItsFieldKeepsTheRuleOfItsMask)
{
    FieldEdit edit(QStringLiteral("NOPE"), nullptr, 1, QStringLiteral("99.9"));
    ValueBox value(QStringLiteral("NOPE"), nullptr, QStringLiteral("99.9"));
    for (InputBox* b : {static_cast<InputBox*>(&edit), static_cast<InputBox*>(&value)}) {
        type(*b, QStringLiteral("123.45"));
        EXPECT_EQ(b->text(), QStringLiteral("12.4"));
        EXPECT_TRUE(b->alignment() & Qt::AlignRight);
    }
}

TEST_F(InputBoxTest, TextFieldTakesNoMoreThanItsWidthInBytes)
{
    auto b = box(QStringLiteral("NAME"));
    type(*b, QStringLiteral("가나다"));  // two bytes each: C(4) holds two
    b->leave();
    EXPECT_EQ(cursor->get("NAME").to_text().trimmed(), QStringLiteral("가나"));
    type(*b, QStringLiteral("ABCDE"));
    EXPECT_EQ(b->text(), QStringLiteral("ABCD"));
}

TEST_F(InputBoxTest, GridCellsAreEditedUnderTheSameRule)
{
    CursorGridModel model([this] { return cursor.get(); },
                          {GridColumn(QStringLiteral("값"), QStringLiteral("NUM"))});
    CursorGrid grid(&model);
    QWidget* editor = grid.itemDelegate()->createEditor(grid.viewport(), {}, model.index(0, 0));
    auto* cell = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(cell, nullptr);
    type(*cell, QStringLiteral("1,234.567x"));
    EXPECT_EQ(cell->text(), QStringLiteral("1,234.56"));
    // What the cell gives the grid is stored as the number it shows.
    ASSERT_TRUE(model.setData(model.index(0, 0), cell->text(), Qt::EditRole));
    EXPECT_DOUBLE_EQ(stored("NUM"), 1234.56);
    // A text that is only the beginning of a number is refused with a message.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("4,5"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(stored("NUM"), 1234.56);
    ASSERT_EQ(msgs->shown.size(), 1);
    delete editor;
}

// No assistive client listens in a test run: a box and a label answer their text events with
// a stand-in, which is dropped as soon as a client starts listening, so that the client is
// given the full object of every box.
TEST(NumericMask, NinesWithAtMostOnePointBetweenOrInFront)
{
    const QList<QPair<QString, bool>> cases = {
        {"9", true},    {"999", true},   {"99.9", true}, {".99", true},  {"9.99", true},
        {"", false},    {".", false},    {"9.", false},  {"99.", false}, {"9.9.9", false},
        {"X99", false}, {"99-9", false}, {"9 9", false}, {"..9", false}, {"a", false},
    };
    for (const auto& [mask, numeric] : cases) EXPECT_EQ(is_numeric_mask(mask), numeric) << mask.toStdString();
}

TEST(QuietAccessibility, StandInsGoWhenAClientListens)
{
    InputBox box;
    QLabel label;
    box.setText(QStringLiteral("12"));
    label.setText(QStringLiteral("슬럼프"));
    ASSERT_FALSE(QAccessible::isActive());
    EXPECT_TRUE(has_quiet_accessible(&box));
    EXPECT_TRUE(has_quiet_accessible(&label));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(label.text(), QStringLiteral("슬럼프"));

    QAccessible::setActive(true);
    EXPECT_FALSE(has_quiet_accessible(&box));
    EXPECT_FALSE(has_quiet_accessible(&label));
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace kv
