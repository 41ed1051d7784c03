#include "calc/equipment/intermediate.h"

#include <gtest/gtest.h>

namespace {

using namespace kv;
using namespace kv::equipment;

const binder::Words words = binder::good_words();

struct UnitMassCase {
    const char* name;
    const char *y, *ys;
    double yvol;
    const char* ee;
    std::optional<SpecifiedMix> mix;
    const char *su, *k, *o, *e, *p1;
    bool noted;
};

const UnitMassCase unit_mass[] = {
    // k = 19.3 - 2.5 = 16.800; o = 16.8 / 7 x 1000 = 2400; e = (2400 - 2380) / 2380 x 100
    // = 0.840336 -> 0.840 -> " 0.84" <= 1.0: passes.
    {"worked example", "2.5", "19.3", 7, "1.0", SpecifiedMix{2380, 160, 15}, "2380", "16.800", " 2400",
     " 0.84", "적  합", false},
    // o = 15.022 / 7 x 1000 = 2146; e = (2146 - 2200) / 2200 x 100 = -2.454545 -> -2.455 (3 decimals)
    // -> "-2.46" (2 decimals; straight to 2 decimals it would be -2.45). |-2.46| > 2.45: fails.
    {"rounded twice", "2.5", "17.522", 7, "2.45", SpecifiedMix{2200, 0, 0}, "2200", "15.022", " 2146",
     "-2.46", "부적합", false},
    // The same with a permitted error of 2.46: equal to it, passes.
    {"error equal to the permitted error", "2.5", "17.522", 7, "2.46", SpecifiedMix{2200, 0, 0}, "2200",
     "15.022", " 2146", "-2.46", "적  합", false},
    // EE empty is a permitted error of 0: 0.84 > 0 fails.
    {"no permitted error", "2.5", "19.3", 7, "", SpecifiedMix{2380, 0, 0}, "2380", "16.800", " 2400", " 0.84",
     "부적합", false},
    // No specified-mix row: su 0, no reference, so no error and no verdict, and a note.
    {"no specified mix", "2.5", "19.3", 7, "1.0", std::nullopt, "   0", "16.800", " 2400", "", "", true},
    // A mix row whose unit mass is 0 is no reference either.
    {"specified unit mass 0", "2.5", "19.3", 7, "1.0", SpecifiedMix{0, 160, 0}, "   0", "16.800", " 2400", "",
     "", true},
    // YVOL 0 is not divided by: o, e, p1 blank with a note.
    {"no container volume", "2.5", "19.3", 0, "1.0", SpecifiedMix{2380, 0, 0}, "2380", "16.800", "", "", "",
     true},
};

class CunitUnitMass : public ::testing::TestWithParam<UnitMassCase> {};

TEST_P(CunitUnitMass, ShownValuesAndVerdict)
{
    const UnitMassCase& c = GetParam();
    const binder::Record row = {{"Y", QString::fromLatin1(c.y)},
                                {"YS", QString::fromLatin1(c.ys)},
                                {"YVOL", c.yvol},
                                {"EE", QString::fromLatin1(c.ee)}};
    const binder::Outcome out = intermediate_inspection(row, c.mix, words);
    EXPECT_EQ(out.value("su"), QString::fromLatin1(c.su));
    EXPECT_EQ(out.value("k"), QString::fromLatin1(c.k));
    EXPECT_EQ(out.value("o"), QString::fromLatin1(c.o));
    EXPECT_EQ(out.value("e"), QString::fromLatin1(c.e));
    EXPECT_EQ(out.value("p1"), QString::fromUtf8(c.p1));
    EXPECT_EQ(!out.notes.isEmpty(), c.noted) << out.notes.join(" ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CunitUnitMass, ::testing::ValuesIn(unit_mass), [](const auto& p) {
    std::string n = p.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

struct TemperatureCase {
    const char* name;
    double on, low, high;
    const char* verdict;
};

const TemperatureCase temperatures[] = {
    {"at the lower limit", 5, 5, 35, "적  합"}, {"at the upper limit", 35, 5, 35, "적  합"},
    {"0.1 below", 4.9, 5, 35, "부적합"},        {"0.1 above", 35.1, 5, 35, "부적합"},
    {"no lower limit", 50, 0, 35, "      "},    {"no upper limit", 20, 5, 0, "      "},
};

class CunitTemperature : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(CunitTemperature, EachMeasurementAgainstItsOwnLimits)
{
    const TemperatureCase& c = GetParam();
    // The second measurement is always 20 within 10..30: judged on its own.
    const binder::Record row = {{"ON", c.on},  {"LOWON", c.low}, {"HIGHON", c.high},
                                {"ON2", 20.0}, {"LOWON2", 10.0}, {"HIGHON2", 30.0}};
    const binder::Outcome out = intermediate_inspection(row, std::nullopt, words);
    EXPECT_EQ(out.store.value("PANA").to_text(), QString::fromUtf8(c.verdict));
    EXPECT_EQ(out.value("p2"), QString::fromUtf8(c.verdict));
    EXPECT_EQ(out.store.value("PANB").to_text(), "적  합");
}

INSTANTIATE_TEST_SUITE_P(Cases, CunitTemperature, ::testing::ValuesIn(temperatures), [](const auto& p) {
    std::string n = p.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(IntermediateInspection, UnitWaterOfTheSpecifiedMix)
{
    // WAT = WATER + WATER2 = 160 + 15.
    const auto out = intermediate_inspection({}, SpecifiedMix{2380, 160, 15}, words);
    EXPECT_EQ(out.value("WAT"), "175");
}

}  // namespace
