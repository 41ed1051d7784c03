#include "calc/weighing/weighing.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

namespace {

using namespace kv;

// One slot of a batch: the correction's quantity per m³ that sets it, the batch, what was
// weighed and the tolerances; the rest of the batch holds nothing.
struct SlotCase {
    const char* name;
    int slot;         // 0-based
    double per_m3;    // H1_Sibang for aggregates and waters, O_Sibang for binders and admixtures
    double hmult;     // dilution factor of an admixture
    double M3, SLUG;  // batch volume, sludge solids %
    double measured;
    double upper, lower;            // DONG: AR, AL; WCON: GI (upper)
    const char *su, *oc, *er, *pa;  // DONG texts
    const char *ss, *ee, *pan;      // WCON texts
};

// Tolerances typed for every slot.
std::array<std::optional<double>, slot::count> typed(const Slots& v)
{
    std::array<std::optional<double>, slot::count> t;
    for (int s = 0; s < slot::count; ++s) t[s] = v[s];
    return t;
}

BatchMix mix_of(const SlotCase& c)
{
    BatchMix m;
    m.O_Sibang[c.slot] = c.per_m3;
    m.H1_Sibang[c.slot] = c.per_m3;
    if (c.slot >= slot::AD1) m.HMULT[c.slot - slot::AD1] = c.hmult;
    m.M3 = c.M3;
    m.SLUG = c.SLUG;
    return m;
}

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& p)
{
    std::string n = p.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class SlotTable : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTable, SetWeightErrorAndVerdict)
{
    const SlotCase& c = GetParam();
    Slots measured{}, AR{}, GI{};
    std::array<double, 18> AL{};
    measured[c.slot] = c.measured;
    AR[c.slot] = c.upper;
    GI[c.slot] = c.upper;
    if (c.slot < 18) AL[size_t(c.slot)] = c.lower;

    const DongBatch d = dong_batch(mix_of(c), measured, AR, AL);
    EXPECT_EQ(d.SU[c.slot], QString::fromUtf8(c.su));
    EXPECT_EQ(d.OC[c.slot], QString::fromUtf8(c.oc));
    EXPECT_EQ(d.ER[c.slot], QString::fromUtf8(c.er));
    EXPECT_EQ(d.PA[c.slot], QString::fromUtf8(c.pa));

    WconInput in;
    in.mix = mix_of(c);
    in.measured = measured;
    in.GI = typed(GI);
    const WconBatch w = wcon_batch(in);
    EXPECT_EQ(w.SS[c.slot], QString::fromUtf8(c.ss));
    EXPECT_EQ(w.EE[c.slot], QString::fromUtf8(c.ee));
    EXPECT_EQ(w.PAN[c.slot], QString::fromUtf8(c.pan));
}

const std::vector<SlotCase> slot_cases = {
    // G1 343.4 × 2: DONG round(343.4) 343 × 2 = 686 (width 4); 700 − 686 = 14; 14 / 686 = 2.04 %
    // → 2, not above 2: 적합. WCON the same 686 in six; (700 − 686) / 686 = 2.04 → 2.
    {"G1 worked example", slot::G1, 343.4, 1, 2, 0, 700, 2, 2, " 686", "  14", "    2", "적합", "   686",
     "   2", "적합"},
    // The same with a tolerance of 1: 2 > 1 fails on both.
    {"G1 above a tolerance of 1", slot::G1, 343.4, 1, 2, 0, 700, 1, 1, " 686", "  14", "    2", "부적",
     "   686", "   2", "부적"},
    // Below the set value DONG judges by the lower limit: 672 − 686 = −14, −2.04 → −2, |−2| > 1.
    // WCON has one tolerance, 3: 적합.
    {"G1 below judged by the lower limit", slot::G1, 343.4, 1, 2, 0, 672, 3, 1, " 686", " -14", "   -2",
     "부적", "   686", "  -2", "적합"},
    // S1 312.4 × 2.5: 312 × 2.5 = 780; 795: 15 / 780 = 1.92 % → 2, equal to 2 passes.
    {"S1 error equal to the tolerance", slot::S1, 312.4, 1, 2.5, 0, 795, 2, 2, " 780", "  15", "    2",
     "적합", "   780", "   2", "적합"},
    // 800: 20 / 780 = 2.56 % → 3 > 2.
    {"S1 error above the tolerance", slot::S1, 312.4, 1, 2.5, 0, 800, 2, 2, " 780", "  20", "    3", "부적",
     "   780", "   3", "부적"},
    // S2 500 × 1: 507 is 1.4 % → 1 passes a tolerance of 1; 508 is 1.6 % → 2 fails it.
    {"rate 1.4 rounds to 1", slot::S2, 500, 1, 1, 0, 507, 1, 1, " 500", "   7", "    1", "적합", "   500",
     "   1", "적합"},
    {"rate 1.6 rounds to 2", slot::S2, 500, 1, 1, 0, 508, 1, 1, " 500", "   8", "    2", "부적", "   500",
     "   2", "부적"},
    // C1 320.5 × 2.5: DONG round(320.5) 321 × 2.5 = 802.5 → 803 (width 5); WCON 801.25 → 801.
    // 803: DONG 0 → 적합; WCON (803 − 801.25) / 801.25 = 0.22 % → 0.
    {"C1 binder rounded first on DONG only", slot::C1, 320.5, 1, 2.5, 0, 803, 1, 1, "  803", "    0", "    0",
     "적합", "   801", "   0", "적합"},
    // W1 150.4, sludge 5 %, 2.5 m³: DONG round(150.4 × 1.05 = 157.92) 158 × 2.5 = 395;
    // WCON (150 + 7.52) × 2.5 = 393.8 → 394. Weighed 394.0: DONG −1.0, −0.25 % → 0;
    // WCON (394 − 393.8) / 393.8 = 0.05 % → 0.
    {"W1 with the sludge share", slot::W1, 150.4, 1, 2.5, 5, 394, 1, 1, "   395", " -1.0", "    0", "적합",
     "   394", "   0", "적합"},
    // W2 30.6 × 2.5: DONG round(76.5, 1) 76.5 → 77 in six; WCON 31 × 2.5 = 77.5 → 78.
    // Weighed 80: DONG 80 − 77 = 3.0, 3.9 % → 4 > 2; WCON (80 − 77.5) / 77.5 = 3.2 % → 3 > 2.
    {"W2 recovered water", slot::W2, 30.6, 1, 2.5, 0, 80, 2, 2, "    77", "  3.0", "    4", "부적", "    78",
     "   3", "부적"},
    // AD1 3.20 × 1.5 × 2 = 9.60: DONG width 5, WCON width 6. 9.70: 0.10, 1.04 % → 1.
    {"AD1 diluted", slot::AD(1), 3.2, 1.5, 2, 0, 9.7, 3, 3, " 9.60", " 0.10", "    1", "적합", "  9.60",
     "   1", "적합"},
    // The same in AD2: WCON width 5.
    {"AD2 diluted", slot::AD(2), 3.2, 1.5, 2, 0, 9.7, 3, 3, " 9.60", " 0.10", "    1", "적합", " 9.60",
     "   1", "적합"},
    // 123.456: AD1 keeps two decimals in six (123.46), AD2 one in five (123.5).
    {"AD1 wide set weight", slot::AD(1), 123.456, 1, 1, 0, 123.46, 3, 3, "123.5", " 0.00", "    0", "적합",
     "123.46", "   0", "적합"},
    {"AD2 wide set weight", slot::AD(2), 123.456, 1, 1, 0, 123.5, 3, 3, "123.5", " 0.00", "    0", "적합",
     "123.5", "   0", "적합"},
    // No set weight and nothing weighed: nothing to judge, 적합; WCON's set text six blanks.
    {"unused slot", slot::G3, 0, 1, 2, 0, 0, 2, 2, "   0", "   0", "   ", "적합", "      ", "   0", "적합"},
    // No set weight but 25 kg weighed: no rate to take, and it fails.
    {"weighed without a set weight", slot::G3, 0, 1, 2, 0, 25, 2, 2, "   0", "  25", "   ", "부적", "      ",
     "", "부적"},
    // A set weight and nothing weighed: neither report takes an error of a reading never
    // made, nor judges it.
    {"set weight not weighed", slot::G1, 343.4, 1, 2, 0, 0, 2, 2, " 686", "", "   ", "", "   686", "", ""},
    // A gravel set weight of 10,000 kg or more does not fit four characters: written wider,
    // never as asterisks read back as 0. 5000 × 2.5 = 12500; 12600: 0.8 % → 1.
    {"set weight wider than its text", slot::G1, 5000, 1, 2.5, 0, 12600, 1, 1, "12500", " 100", "    1",
     "적합", " 12500", "   1", "적합"},
};

INSTANTIATE_TEST_SUITE_P(Batch, SlotTable, ::testing::ValuesIn(slot_cases), case_name<SlotCase>);

// Admixtures with a set weight take the four print places in slot order, AD1 first.
TEST(WeighingPlaces, AdmixturesInUseFillThePlacesWithoutGaps)
{
    BatchMix m;
    m.M3 = 2;
    m.O_Sibang[slot::AD(2)] = 1.5;  // 3.00
    m.O_Sibang[slot::AD(5)] = 0.4;  // 0.80
    Slots measured{}, AR{};
    measured[slot::AD(2)] = 3.05;
    measured[slot::AD(5)] = 0.8;
    AR[slot::AD(2)] = 3;
    AR[slot::AD(5)] = 2;
    std::array<double, 18> AL{};
    AL[size_t(slot::AD(2))] = 1;
    const DongBatch d = dong_batch(m, measured, AR, AL);
    EXPECT_EQ(d.places[0].AD_CHK, QStringLiteral("2"));
    EXPECT_EQ(d.places[0].P_SU, QStringLiteral(" 3.00"));
    EXPECT_DOUBLE_EQ(d.places[0].P_GE, 3.05);
    EXPECT_DOUBLE_EQ(d.places[0].P_AR, 3);
    EXPECT_DOUBLE_EQ(d.places[0].P_AL, 1);
    EXPECT_EQ(d.places[1].AD_CHK, QStringLiteral("5"));
    EXPECT_EQ(d.places[1].P_PA, QStringLiteral("적합"));
    EXPECT_TRUE(d.places[2].AD_CHK.isEmpty());
    EXPECT_TRUE(d.places[3].AD_CHK.isEmpty());
    EXPECT_TRUE(d.warnings.isEmpty());

    WconInput in;
    in.mix = m;
    in.measured = measured;
    in.GI = typed(AR);
    in.O[slot::AD(5)] = QStringLiteral("+0.02");
    const WconBatch w = wcon_batch(in);
    EXPECT_EQ(w.places[0].AD_CHK, QStringLiteral("2"));
    EXPECT_EQ(w.places[0].P_SS, QStringLiteral(" 3.00"));
    EXPECT_DOUBLE_EQ(w.places[0].P_EE, 2);  // 0.05 / 3 = 1.67 % → 2
    EXPECT_EQ(w.places[1].AD_CHK, QStringLiteral("5"));
    EXPECT_EQ(w.places[1].P_O, QStringLiteral("+0.02"));
    EXPECT_TRUE(w.places[2].AD_CHK.isEmpty());
}

// A fifth admixture with a set weight has no print place: the user is told which.
TEST(WeighingPlaces, AFifthAdmixtureIsNamedInAWarning)
{
    BatchMix m;
    m.M3 = 1;
    for (int n = 1; n <= 5; ++n) m.O_Sibang[slot::AD(n)] = n;
    const DongBatch d = dong_batch(m, {}, {}, {});
    EXPECT_EQ(d.places[3].AD_CHK, QStringLiteral("4"));
    ASSERT_EQ(d.warnings.size(), 1);
    EXPECT_TRUE(d.warnings[0].contains(QStringLiteral("AD5")));
    WconInput in;
    in.mix = m;
    EXPECT_EQ(wcon_batch(in).warnings.size(), 1);
}

struct TotalCase {
    const char* name;
    double set_s1;  // S1 per m³ (M3 1): the set total
    double weighed;
    double DWI, ERR;
    const char* TPA;
};

class TotalTable : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalTable, TotalErrorAndOverallVerdict)
{
    const TotalCase& c = GetParam();
    WconInput in;
    in.mix.M3 = 1;
    in.mix.H1_Sibang[slot::S1] = c.set_s1;
    in.measured[slot::S1] = c.weighed;
    in.GI[slot::S1] = 2;
    const WconBatch w = wcon_batch(in);
    EXPECT_DOUBLE_EQ(w.DWI, c.DWI);
    EXPECT_DOUBLE_EQ(w.ERR, c.ERR);
    EXPECT_EQ(w.TPA, QString::fromUtf8(c.TPA));
    EXPECT_DOUBLE_EQ(w.GIUT, c.weighed);
    EXPECT_EQ(w.has_weighed, c.weighed != 0);
    EXPECT_EQ(w.has_total, c.set_s1 != 0);
}

INSTANTIATE_TEST_SUITE_P(Batch, TotalTable,
                         ::testing::Values(
                             // 4 / 500 = 0.8 %; the slot's 0.8 % → 1 passes 2.
                             TotalCase{"over", 500, 504, 500, 0.8, "적합"},
                             // −56.6 / 500 = −11.32 %: "-11.3" needs five, so "-11"; −11 fails.
                             TotalCase{"under", 500, 443.4, 500, -11, "부적"},
                             // Nothing weighed: the slot is not judged and neither is the batch,
                             // and there is no total weighed to take an error of.
                             TotalCase{"not weighed", 500, 0, 500, 0, ""},
                             // No set weight at all: no total error, no overall verdict.
                             TotalCase{"no set weight", 0, 0, 0, 0, ""}),
                         case_name<TotalCase>);

// A volume of 0 sets nothing: a warning, no set weights, and no slot with nothing weighed
// passed, there being nothing to pass it against; so no overall pass either. A slot with
// something weighed fails, and so does the batch.
TEST(WeighingTotals, AVolumeOfZeroWarnsAndPassesNothing)
{
    WconInput in;
    in.mix.H1_Sibang[slot::G1] = 600;
    in.mix.H1_Sibang[slot::S1] = 800;
    in.GI[slot::S1] = 2;
    const WconBatch w = wcon_batch(in);
    EXPECT_EQ(w.SS[slot::G1], QStringLiteral("      "));
    EXPECT_EQ(w.TPA, QString());
    EXPECT_DOUBLE_EQ(w.DWI, 0);
    ASSERT_EQ(w.warnings.size(), 1);
    EXPECT_TRUE(w.warnings[0].contains(QStringLiteral("M3")));
    Slots AR{};
    AR[slot::S1] = 2;
    const DongBatch d = dong_batch(in.mix, in.measured, AR, {});
    EXPECT_EQ(d.warnings.size(), 1);
    for (int s : {int(slot::G1), int(slot::S1), int(slot::W1), int(slot::AD1)}) {
        EXPECT_EQ(w.PAN[s], QString()) << s;
        EXPECT_EQ(w.EE[s], QString()) << s;
        EXPECT_EQ(d.PA[s], QString()) << s;
        EXPECT_EQ(d.ER[s].trimmed(), QString()) << s;
        EXPECT_EQ(d.SU[s], QString()) << s;
        EXPECT_EQ(d.OC[s], QString()) << s;
    }

    in.measured[slot::S1] = 790;
    const WconBatch weighed = wcon_batch(in);
    EXPECT_EQ(weighed.PAN[slot::S1], QStringLiteral("부적"));
    EXPECT_EQ(weighed.PAN[slot::G1], QString());
    EXPECT_EQ(weighed.TPA, QStringLiteral("부적"));
    const DongBatch dweighed = dong_batch(in.mix, in.measured, AR, {});
    EXPECT_EQ(dweighed.PA[slot::S1], QStringLiteral("부적"));
    EXPECT_EQ(dweighed.GE[slot::S1].trimmed(), QStringLiteral("790"));
    EXPECT_EQ(dweighed.SU[slot::S1], QString());
    EXPECT_EQ(dweighed.OC[slot::S1], QString());
}

// A verdict needs its tolerance: a slot weighed where none was typed shows its error and is
// not judged, and the batch then has no overall verdict unless another slot failed. A
// tolerance typed as 0 is one.
TEST(WeighingTotals, AWeighedSlotWithoutATypedToleranceIsNotJudged)
{
    WconInput in;
    in.mix.M3 = 1;
    in.mix.H1_Sibang[slot::S1] = 500;
    in.measured[slot::S1] = 504;  // 0.8 % → 1
    const WconBatch alone = wcon_batch(in);
    EXPECT_EQ(alone.EE[slot::S1], QStringLiteral("   1"));
    EXPECT_EQ(alone.PAN[slot::S1], QString());
    EXPECT_EQ(alone.TPA, QString());

    in.mix.H1_Sibang[slot::G1] = 600;
    in.measured[slot::G1] = 700;  // 16.7 % → 17, over the 2 typed
    in.GI[slot::G1] = 2;
    const WconBatch failed = wcon_batch(in);
    EXPECT_EQ(failed.PAN[slot::G1], QStringLiteral("부적"));
    EXPECT_EQ(failed.PAN[slot::S1], QString());
    EXPECT_EQ(failed.TPA, QStringLiteral("부적"));

    in.GI[slot::S1] = 0;
    EXPECT_EQ(wcon_batch(in).PAN[slot::S1], QStringLiteral("부적"));
}

// An error of 10,000 % or more does not fit four characters; it is written wider and fails.
TEST(WeighingTotals, AnErrorTooWideForItsTextStillFails)
{
    WconInput in;
    in.mix.M3 = 1;
    in.mix.H1_Sibang[slot::S1] = 1;
    in.measured[slot::S1] = 101;  // (101 − 1) / 1 = 10000 %
    in.GI[slot::S1] = 3;
    const WconBatch w = wcon_batch(in);
    EXPECT_EQ(w.EE[slot::S1], QStringLiteral("10000"));
    EXPECT_EQ(w.PAN[slot::S1], QStringLiteral("부적"));
}

struct TimeCase {
    double T, UT, JT;
    const char* verdict;
};

class MixingTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(MixingTime, Verdict)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(mixing_time_verdict(c.T, c.UT, c.JT), QString::fromUtf8(c.verdict));
}

INSTANTIATE_TEST_SUITE_P(Batch, MixingTime,
                         ::testing::Values(TimeCase{60, 60, 90, "적합"},  // the lower limit itself
                                           TimeCase{75, 60, 90, "적합"}, TimeCase{95, 60, 90, "부적"},
                                           TimeCase{50, 60, 90, "부적"},
                                           TimeCase{0, 60, 90, "     "},  // no mixing time taken
                                           TimeCase{0, 0, 90, "     "},   // nor here: not a pass
                                           TimeCase{0, 60, 0, "     "}, TimeCase{0, 0, 0, "     "},
                                           TimeCase{75, 0, 0, "부적"}));  // limits of 0 admit nothing

}  // namespace
