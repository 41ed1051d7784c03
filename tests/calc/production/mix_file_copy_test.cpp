#include "calc/production/mix_file_copy.h"

#include <gtest/gtest.h>

namespace kv::production {
namespace {

TEST(MixFileCopy, ABoxHoldsOneDigitAnythingElseIsZero)
{
    EXPECT_EQ(mix_box_value(QStringLiteral("3")), 3);
    EXPECT_EQ(mix_box_value(QStringLiteral(" 9 ")), 9);
    EXPECT_EQ(mix_box_value(QStringLiteral("0")), 0);
    EXPECT_EQ(mix_box_value(QStringLiteral("")), 0);
    EXPECT_EQ(mix_box_value(QStringLiteral("a")), 0);
    EXPECT_EQ(mix_box_value(QStringLiteral("12")), 0);  // one character only
}

struct PlanCase {
    QList<double> source, target;
    int copied, replaced;
};

class MixCopyPlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(MixCopyPlanTable, EverySourceRowGoesAndSameCodesAreReplaced)
{
    const PlanCase& c = GetParam();
    const MixCopyPlan p = plan_mix_copy(c.source, c.target);
    EXPECT_EQ(p.copied, c.copied);
    EXPECT_EQ(p.replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Production, MixCopyPlanTable,
                         ::testing::Values(
                             // codes 1, 2 onto an empty file: 2 rows copied, none replaced
                             PlanCase{{1, 2}, {}, 2, 0},
                             // codes 1, 2, 3 onto 2, 3, 7: 3 copied; 2 and 3 replaced; 7 stays
                             PlanCase{{1, 2, 3}, {2, 3, 7}, 3, 2},
                             // the target holding code 2 twice: both rows give way to the one source row
                             PlanCase{{2}, {2, 2, 5}, 1, 2},
                             // an empty source copies nothing
                             PlanCase{{}, {1}, 0, 0}));

}  // namespace
}  // namespace kv::production
