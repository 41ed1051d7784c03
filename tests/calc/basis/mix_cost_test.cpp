// The mix cost per m³ worked by hand: aggregates by unit mass, binders and admixtures by the
// kg, the total of the rounded costs, and no cost of 0 where none can be formed.
#include "calc/basis/mix_cost.h"

#include <gtest/gtest.h>

namespace kv::basis {
namespace {

// G1 600, G2 400, S1 720, C1 320, AD1 3.2, AD6 2.346 kg/m³; G3, S2, S3, C2, C3 and AD2-AD5
// not in the mix.
MixCostInput row()
{
    MixCostInput in;
    in.quantity =
        std::array<double, kCostMaterials>{600, 400, 0, 720, 0, 0, 320, 0, 0, 3.2, 0, 0, 0, 0, 2.346};
    in.unit_mass = {1500.0, 1550.0, std::nullopt, 1600.0, std::nullopt, std::nullopt};
    in.price[0] = 15000;  // won per m³ of aggregate
    in.price[1] = 14000;
    in.price[3] = 12000;
    in.price[4] = 11000;  // S2: priced, but not in the mix
    in.price[6] = 95;     // won per kg
    in.price[9] = 2500;
    in.price[14] = 1800;
    return in;
}

TEST(MixCost, TotalOfTheRoundedCosts)
{
    //   G1  600.0 × 15000 / 1500 = 6000
    //   G2  400.0 × 14000 / 1550 = 3612.9 → 3613
    //   S1  720.0 × 12000 / 1600 = 5400 (its unit mass is UG4's)
    //   C1  320.0 × 95 = 30400
    //   AD1 3.20 × 2500 = 8000
    //   AD6 2.346 is taken as 2.35: × 1800 = 4230
    //   total 6000 + 3613 + 5400 + 30400 + 8000 + 4230 = 57643
    const MixCost c = mix_cost(row());
    EXPECT_EQ(c.quantity[0], QStringLiteral(" 600.0"));
    EXPECT_EQ(c.quantity[14], QStringLiteral(" 2.35"));
    const char* costs[] = {"6000", "3613", "", "5400", "", "", "30400", "",
                           "",     "8000", "", "",     "", "", "4230"};
    for (int i = 0; i < kCostMaterials; ++i)
        EXPECT_EQ(c.cost[size_t(i)].trimmed(), QString::fromLatin1(costs[i]))
            << cost_heads()[size_t(i)].toStdString();
    EXPECT_EQ(c.cost[0], QStringLiteral("     6000"));  // (9)
    EXPECT_EQ(c.total, 57643);
    EXPECT_EQ(c.total_text, QStringLiteral("57,643"));
    EXPECT_TRUE(c.notes.isEmpty());
}

TEST(MixCost, NoCostOfZeroWhereNoneIsFormed)
{
    // No row of that specification: every quantity and cost blank, no total.
    MixCostInput in = row();
    in.quantity.reset();
    MixCost c = mix_cost(in);
    for (const QString& q : c.quantity) EXPECT_TRUE(q.isEmpty());
    for (const QString& k : c.cost) EXPECT_TRUE(k.isEmpty());
    EXPECT_FALSE(c.total.has_value());
    EXPECT_TRUE(c.total_text.isEmpty());

    // A material in the mix without a price, an aggregate without its unit mass: blank, left
    // out of the total, and named.
    in = row();
    in.price[6] = std::nullopt;
    in.unit_mass[1] = 0.0;
    c = mix_cost(in);
    EXPECT_TRUE(c.cost[6].isEmpty());
    EXPECT_TRUE(c.cost[1].isEmpty());
    EXPECT_EQ(c.total, 57643 - 30400 - 3613);
    EXPECT_TRUE(c.notes.join(" ").contains(QStringLiteral("C1")));
    EXPECT_TRUE(c.notes.join(" ").contains(QStringLiteral("G2")));
    // The total says beside it what it lacks, in column order.
    EXPECT_EQ(c.left_out, (QStringList{"G2", "C1"}));
    EXPECT_EQ(c.left_out_text, QStringLiteral("빠짐: G2,C1"));
    EXPECT_TRUE(mix_cost(row()).left_out_text.isEmpty());
}

TEST(MixCost, WonText)
{
    EXPECT_EQ(won_text(57643.4), QStringLiteral("57,643"));
    EXPECT_EQ(won_text(999), QStringLiteral("999"));
    EXPECT_EQ(won_text(123456), QStringLiteral("123,456"));
    EXPECT_EQ(won_text(1234567), QStringLiteral("*******"));
    EXPECT_TRUE(won_text(std::nullopt).isEmpty());
}

}  // namespace
}  // namespace kv::basis
