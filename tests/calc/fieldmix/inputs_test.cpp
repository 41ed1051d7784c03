// What the correction is fed: the specification row through the column map, the day's surface
// water from the log, the automatic split of the ratios; and the named values it hands back.
#include <gtest/gtest.h>

#include <set>

#include "calc/fieldmix/fieldmix.h"
#include "mix_builder.h"

namespace {

using namespace kv;
using namespace fieldmix_test;

TEST(FieldMixInputs, SlotsThroughTheColumnMap)
{
    // Fields in structure order: MSX-like 0, G40 = 400, G25 = 600, SAND = 800, WATER = 170.
    const std::vector<double> fields = {0, 400, 600, 800, 170};
    ColumnMap pp{};
    pp[slot::G1] = 3;   // G25
    pp[slot::G2] = 2;   // G40
    pp[slot::S1] = 4;   // SAND
    pp[slot::W1] = 5;   // WATER
    pp[slot::AD1] = 9;  // a field the table lacks
    const Slots s = slots_from_fields(fields, pp);
    EXPECT_DOUBLE_EQ(s[slot::G1], 600);
    EXPECT_DOUBLE_EQ(s[slot::G2], 400);
    EXPECT_DOUBLE_EQ(s[slot::S1], 800);
    EXPECT_DOUBLE_EQ(s[slot::W1], 170);
    EXPECT_DOUBLE_EQ(s[slot::AD1], 0);
    EXPECT_DOUBLE_EQ(s[slot::C1], 0);  // position 0: not mapped
}

TEST(FieldMixInputs, PicksTheRowOfTheCodeOrTheFirst)
{
    EXPECT_EQ(pick_spec_row({3, 5, 8}, 5), 1);
    EXPECT_EQ(pick_spec_row({3, 5, 8}, 4), 0);
    EXPECT_EQ(pick_spec_row({}, 4), -1);
    EXPECT_EQ(first_log_row({"2024050101", "2024050201"}, "2024050201"), 1);
    EXPECT_EQ(first_log_row({"2024050101"}, "20240501"), -1);  // equal, not merely a prefix
}

SurfaceLogRow sample_log()
{
    SurfaceLogRow log;
    log.P = {4.0, 3.0, 6.0, 5.0};
    log.GP = {1.2, 1.0, 0.9, 0.7, 0.8, 0.6, 0.5, 0.4};
    log.JP = {2.0, 1.5, 3.0, 2.5, 6.0, 5.0, 2.0, 1.0, 4.0, 3.0, 0.3, 0.2};
    return log;
}

TEST(FieldMixSurfaceLog, MorningUpToNoonAfternoonAfter)
{
    AggregateInputs current;
    current.GS[0][2] = 1.5;  // G1S3 and S3G2 are not in the log: kept
    current.SG[2][1] = 0.7;
    current.PS[2] = 3.0;  // S3's moisture is not either: cleared
    const struct {
        int minutes;
        double ps1, ps2, pg1, pg4, g_s1, g_s2, s_g1, s_g4;
    } cases[] = {
        {720, 4.0, 6.0, 1.2, 0.5, 2.0, 3.0, 6.0, 0.3},
        {721, 3.0, 5.0, 1.0, 0.4, 1.5, 2.5, 5.0, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        const AggregateInputs a = surface_water_from_log(sample_log(), c.minutes, current);
        EXPECT_EQ(a.PS, (std::array<double, 3>{c.ps1, c.ps2, 0}));
        EXPECT_DOUBLE_EQ(a.PG[0], c.pg1);
        EXPECT_DOUBLE_EQ(a.PG[3], c.pg4);
        for (int j = 0; j < 4; ++j) {  // one total per sand, written to every gravel
            EXPECT_DOUBLE_EQ(a.GS[j][0], c.g_s1);
            EXPECT_DOUBLE_EQ(a.GS[j][1], c.g_s2);
        }
        EXPECT_DOUBLE_EQ(a.SG[0][0], c.s_g1);  // one total per gravel, to both sands
        EXPECT_DOUBLE_EQ(a.SG[1][0], c.s_g1);
        EXPECT_DOUBLE_EQ(a.SG[0][3], c.s_g4);
        EXPECT_DOUBLE_EQ(a.GS[0][2], 1.5);
        EXPECT_DOUBLE_EQ(a.SG[2][1], 0.7);
    }
}

// Split of the totals in proportion to the specified quantities.
//   G1 600, G2 400, S1 800 alone, G1S1 2.0: G1S1 = 2 × 0.6 = 1.2, G2S1 = 2 × 0.4 = 0.8;
//     S1G1 5 (and the copy 5 in S2G1 from the log): S1G1 stays 5, S2G1 becomes 0
//   S1 absent, S2 600, S3 200, total 4 in S2G1: S2G1 = 3, S3G1 = 1, S1G1 = 0
//   G1 absent, G2 700, G3 300, total 5 in G2S1: G2S1 = 3.5, G3S1 = 1.5
TEST(FieldMixSplit, DividesEachTotalAmongThePartners)
{
    Slots o{};
    o[slot::G1] = 600;
    o[slot::G2] = 400;
    o[slot::S1] = 800;
    AggregateInputs r;
    r.GS[0][0] = 2.0;
    r.SG[0][0] = r.SG[1][0] = 5;
    r.PS[0] = 4;
    const AggregateInputs a = 입도율자동분배(o, r);
    EXPECT_DOUBLE_EQ(a.GS[0][0], 1.2);
    EXPECT_DOUBLE_EQ(a.GS[1][0], 0.8);
    EXPECT_DOUBLE_EQ(a.GS[2][0], 0);
    EXPECT_DOUBLE_EQ(a.SG[0][0], 5);
    EXPECT_DOUBLE_EQ(a.SG[1][0], 0);
    EXPECT_DOUBLE_EQ(a.PS[0], 4);
}

TEST(FieldMixSplit, ReadsTheTotalFromTheFirstPresentPartner)
{
    Slots o{};
    o[slot::G2] = 700;
    o[slot::G3] = 300;
    o[slot::S2] = 600;
    o[slot::S3] = 200;
    AggregateInputs r;
    r.SG[1][1] = 4;  // G2's passing total, in the column of S2 (S1 is absent)
    r.GS[1][1] = 5;  // S2's retained total, in the column of G2 (G1 is absent)
    const AggregateInputs a = 입도율자동분배(o, r);
    EXPECT_DOUBLE_EQ(a.SG[0][1], 0);
    EXPECT_DOUBLE_EQ(a.SG[1][1], 3);
    EXPECT_DOUBLE_EQ(a.SG[2][1], 1);
    EXPECT_DOUBLE_EQ(a.GS[0][1], 0);
    EXPECT_DOUBLE_EQ(a.GS[1][1], 3.5);
    EXPECT_DOUBLE_EQ(a.GS[2][1], 1.5);
}

TEST(FieldMixSplit, NoSandOrNoGravelLeavesTheRatios)
{
    Slots o{};
    o[slot::G1] = 1000;
    AggregateInputs r;
    r.SG[0][0] = 5;
    r.GS[0][0] = 2;
    const AggregateInputs a = 입도율자동분배(o, r);
    EXPECT_EQ(a.SG, r.SG);
    EXPECT_DOUBLE_EQ(a.GS[0][0], 2);  // one gravel: the whole total stays with it
}

TEST(FieldMixNamedValues, EveryNameOnceWithItsValue)
{
    const SpecRow row =
        row_of({{slot::G1, 600}, {slot::G2, 400}, {slot::S1, 800}, {slot::C1, 320}, {slot::W1, 175}});
    const FieldMixState st = RecordBuilder(row).G(1, 1, 6).G(2, 1, 4).S(1, 1, 7).S(1, 2, 5).PS(1, 4).run();
    const auto values = named_values(st);
    std::set<QString> names;
    for (const auto& [name, value] : values) EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    auto get = [&](const char* name) {
        for (const auto& [n, v] : values)
            if (n == QString::fromUtf8(name)) return v;
        ADD_FAILURE() << name;
        return Value();
    };
    EXPECT_DOUBLE_EQ(get("S11BO").to_number(), 807);
    EXPECT_DOUBLE_EQ(get("G21BO").to_number(), 387);
    EXPECT_DOUBLE_EQ(get("SUJUNG_S1").to_number(), 820);
    EXPECT_DOUBLE_EQ(get("GG1S1").to_number(), 6);
    EXPECT_DOUBLE_EQ(get("SS1G2").to_number(), 5);
    EXPECT_EQ(get("ttype").to_text(), QStringLiteral("25-24.0-150"));
    EXPECT_EQ(get("D1").to_text(), QStringLiteral("   820"));
    EXPECT_EQ(get("물_특기사항1").to_text(), st.물_특기사항1);
    EXPECT_EQ(get("S11_FOM_BM").to_text(), QStringLiteral("100 - ( 6.0 +  7.0)"));
}

}  // namespace
