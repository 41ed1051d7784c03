#pragma once
// The table of typed and pasted inputs that every box and grid cell taking a number is held
// to, whatever its kind (a value box, a field box, a grid cell, a choosing window's cell):
// what it shows after it is left is what its field holds; what is not a number is refused
// with a message and never stored as another number. Each kind is tried on a field with
// four places or more before the point, holding kHeld before every input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <string>

#include "base/numtext.h"
#include "shell/messages.h"

namespace kv::test {

enum class Outcome {
    Stored,   // the number goes in, nothing said
    Refused,  // a message; the field keeps what it held and the box shows it again
    Kept,     // every key refused: nothing said, nothing changes
    Shown,    // the keys the rule took are in the box, and the field holds just that
    TooWide,  // a message that it does not fit; the field keeps what it held
};

struct TypedInput {
    const char* what;
    const char* text;
    Outcome typed;
    Outcome pasted;
    double value = 0;  // for Stored
};

inline constexpr double kHeld = 700;

inline const std::string k400Digits(400, '1');

inline const TypedInput kTypedInputs[] = {
    {"group comma", "1,530", Outcome::Stored, Outcome::Stored, 1530},
    {"two groups", "12,500", Outcome::Stored, Outcome::Stored, 12500},
    {"minus zero", "-0", Outcome::Stored, Outcome::Stored, 0},
    {"plain", "1234", Outcome::Stored, Outcome::Stored, 1234},
    {"comma not between groups", "4,5", Outcome::Refused, Outcome::Refused},
    {"trailing comma", "12,", Outcome::Refused, Outcome::Refused},
    {"a sign alone", "-", Outcome::Refused, Outcome::Refused},
    {"letters", "abc", Outcome::Kept, Outcome::Refused},
    {"two points", "12.5.3", Outcome::Shown, Outcome::Refused},
    {"exponent", "1e1", Outcome::Shown, Outcome::Refused},
    {"huge exponent", "1e400", Outcome::Shown, Outcome::Refused},
    {"400 digits", k400Digits.c_str(), Outcome::Shown, Outcome::TooWide},
};

// One box or cell of a real screen, as a test reaches it.
struct InputKind {
    std::function<QLineEdit*()> enter;  // the box or the cell's editor, its text selected
    std::function<void()> leave;        // leaves it as Tab or Enter does
    std::function<double()> stored;     // what its field holds
    std::function<QString()> shown;     // what it shows once left
};

inline void press_keys(QLineEdit* box, const QString& keys)
{
    for (QChar ch : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

inline void press_paste(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
}

// The number a box shows; nothing for a text that is not one.
inline std::optional<double> shown_number(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return t.isEmpty() ? std::optional<double>(0.0) : strict_number(t);
}

// Types (or pastes) `in` into the kind's box and checks what it says, stores and shows.
inline void check_input(const TypedInput& in, bool paste, const InputKind& kind, ScriptedMessages& msgs)
{
    const std::string what = std::string(in.what) + (paste ? " pasted" : " typed");
    ASSERT_DOUBLE_EQ(kind.stored(), kHeld) << what << ": the field holds the held value first";
    msgs.shown.clear();
    QLineEdit* box = kind.enter();
    ASSERT_NE(box, nullptr) << what;
    box->selectAll();
    if (paste)
        press_paste(box, QString::fromUtf8(in.text));
    else
        press_keys(box, QString::fromUtf8(in.text));
    kind.leave();
    const Outcome o = paste ? in.pasted : in.typed;
    const double stored = kind.stored();
    const QString shown = kind.shown();
    switch (o) {
        case Outcome::Stored:
            EXPECT_DOUBLE_EQ(stored, in.value) << what;
            EXPECT_TRUE(msgs.shown.isEmpty()) << what << ": " << msgs.shown.value(0).text.toStdString();
            break;
        case Outcome::Refused:
            EXPECT_DOUBLE_EQ(stored, kHeld) << what;
            ASSERT_FALSE(msgs.shown.isEmpty()) << what << ": refused without a word";
            EXPECT_TRUE(msgs.shown.last().text.contains(QStringLiteral("숫자가 아닙니다")))
                << what << ": " << msgs.shown.last().text.toStdString();
            break;
        case Outcome::TooWide:
            EXPECT_DOUBLE_EQ(stored, kHeld) << what;
            ASSERT_FALSE(msgs.shown.isEmpty()) << what << ": refused without a word";
            EXPECT_TRUE(msgs.shown.last().text.contains(QStringLiteral("들어가지 않습니다")))
                << what << ": " << msgs.shown.last().text.toStdString();
            break;
        case Outcome::Kept:
            EXPECT_DOUBLE_EQ(stored, kHeld) << what;
            EXPECT_TRUE(msgs.shown.isEmpty()) << what;
            break;
        case Outcome::Shown:
            EXPECT_TRUE(msgs.shown.isEmpty()) << what;
            break;
    }
    const std::optional<double> n = shown_number(shown);
    ASSERT_TRUE(n.has_value()) << what << ": the box shows \"" << shown.toStdString() << "\"";
    EXPECT_DOUBLE_EQ(*n, stored) << what << ": what is shown is what is stored";
}

}  // namespace kv::test
