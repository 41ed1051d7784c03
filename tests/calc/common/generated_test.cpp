#include "calc/common/generated.h"

#include <gtest/gtest.h>

namespace kv::generated {
namespace {

struct Typed {
    int mark, index, size, after;
};

class AfterTyped : public ::testing::TestWithParam<Typed> {};

TEST_P(AfterTyped, ClearsOnlyOnceEveryValueOfTheGroupWasTyped)
{
    const Typed t = GetParam();
    EXPECT_EQ(after_typed(t.mark, t.index, t.size), t.after);
}

INSTANTIATE_TEST_SUITE_P(Groups, AfterTyped,
                         ::testing::Values(
                             // A measured group stays measured, whatever is typed.
                             Typed{0, 0, 3, 0}, Typed{0, 2, 1, 0},
                             // Three readings made: typing the first leaves 1 + 0b001 = 2, the third then
                             // 1 + 0b101 = 6, the second clears it (0b111 is all three).
                             Typed{1, 0, 3, 2}, Typed{2, 2, 3, 6}, Typed{6, 1, 3, 0},
                             // Typing a value already typed changes nothing.
                             Typed{2, 0, 3, 2},
                             // A group of one value is cleared by typing it.
                             Typed{1, 0, 1, 0},
                             // An index outside the group is no value of it.
                             Typed{1, 3, 3, 1}, Typed{1, -1, 3, 1}));

TEST(Generated, WhatIsShownBesideAMarkedValue)
{
    EXPECT_TRUE(is_marked(kMade));
    EXPECT_FALSE(is_marked(0));
    EXPECT_EQ(shown(true), QStringLiteral("모의 데이터"));
    EXPECT_TRUE(shown(false).isEmpty());
}

}  // namespace
}  // namespace kv::generated
