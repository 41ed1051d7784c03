#include "calc/mix/weighing.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

WeighingInput input()
{
    WeighingInput in;
    in.gmax = "25";
    in.hcgd = 24;
    in.slmp = 15;
    in.gravel = {590, 393, 0};
    in.sand = {570, 244};
    in.cement = {214, 61};
    in.water = {125, 31};
    in.adm = {2.0, 3.06, 0};
    in.mult = {1.5, 1, 1};
    in.volume = 2;
    return in;
}

TEST(Weighing, LimitsPerMaterial)
{
    WeighingInput in = input();
    FieldMixQuantities f;
    f.wg = {400, 380, 0};
    f.ws = {600, 250};
    f.aaw = {50, 50};
    QMap<QString, QString> l = weighing_labels(in, f);
    // G1: 400 × 2 × 1.03 = 824, × 0.97 = 776.
    EXPECT_EQ(l["sig1"], " 590");
    EXPECT_EQ(l["hyg1"], " 400");
    EXPECT_EQ(l["sag1"], " 824");
    EXPECT_EQ(l["hag1"], " 776");
    // Binders are shown as specified, with the 1 % window: 214 × 2 × 1.01 = 432.28.
    EXPECT_EQ(l["hyc1"], " 214");
    EXPECT_EQ(l["sac1"], " 432");
    EXPECT_EQ(l["hac1"], " 424");
    // W1 and W2 of 50 with a volume of 6: 303 / 297 and 303 / 291.
    in.volume = 6;
    l = weighing_labels(in, f);
    EXPECT_EQ(l["saw1"], " 303");
    EXPECT_EQ(l["haw1"], " 297");
    EXPECT_EQ(l["saw2"], " 303");
    EXPECT_EQ(l["haw2"], " 291");
    // ADM 2.00 with factor 1.5: field 3.00.
    EXPECT_EQ(l["sia1"], "2.00");
    EXPECT_EQ(l["hya1"], "3.00");
    EXPECT_EQ(l["gugyk"], "25- 24-15");
    EXPECT_DOUBLE_EQ(dilution_water(input()), 1.0);
    // A limit of 10000 kg or more does not fit four characters.
    in.volume = 30;
    l = weighing_labels(in, f);
    EXPECT_EQ(l["sas1"], "****");
}

}  // namespace
}  // namespace kv
