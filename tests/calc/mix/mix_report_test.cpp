#include "calc/mix/mix_report.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(MixReportValuesTable, EdgeCases)
{
    SpecRow row;
    row.WC = 50;
    auto q = [&](int slot, double v) { row.qty[slot] = v; };
    q(slot::W1, 170);
    q(slot::W2, 20);
    q(slot::C1, 300);
    // HSUSU 100 with a second water: W2 = WATER, W1 = WATER2.
    MixReportValues v = mix_report_values(row, 100);
    EXPECT_EQ(v.SIW2, 170);
    EXPECT_EQ(v.SIW1, 20);
    // C2 = C3 = 0: wwc1 is the specification's W/C.
    EXPECT_EQ(v.wwc1, 50);
    // No cement at all, a second binder only: no division by zero.
    q(slot::C1, 0);
    q(slot::C2, 50);
    v = mix_report_values(row, 0);
    EXPECT_EQ(v.SIW1, 190);
    EXPECT_EQ(v.wwc1, 50);
    // Five admixtures in use: the first four take the slots.
    for (int n : {1, 2, 4, 7, 9}) q(slot::AD(n), n);
    v = mix_report_values(row, 0);
    EXPECT_EQ(v.P_AT[3], QStringLiteral("AD7"));
    EXPECT_EQ(v.P_AD[3], 7);
    // The older report keeps the waters as specified.
    v = mix_report_values(row, 30, false);
    EXPECT_EQ(v.SIW1, 170);
    EXPECT_EQ(v.SIW2, 20);
    EXPECT_FALSE(mix_report_values(std::nullopt, 30).found);
}

}  // namespace
}  // namespace kv
