#include <gtest/gtest.h>

#include "calc/aggregate/physical.h"
#include "calc/grading/print_qstring.h"

namespace {

using namespace kv;
using namespace kv::aggregate;

const QString kGood = QStringLiteral("적  합"), kNoGood = QStringLiteral("부적합"), kBlank = QString(6, u' ');

double num(const Record& r, const char* f) { return r.value(f).to_number(); }
Record with(Record r, const Record& more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it) r.insert(it.key(), it.value());
    return r;
}
// A random source that gives the listed numbers in turn.
Uniform draws(QList<double> xs)
{
    return [xs, i = 0]() mutable { return xs[i++ % xs.size()]; };
}

// --- abrasion ---

TEST(Abrasion, ClassTable)
{
    // Class E uses fractions 7, 8, 9: 5000 + 2500 + 2500 = 10000 g, ±50 each.
    EXPECT_EQ(abrasion_standard('E', 7)->mass, 5000);
    EXPECT_EQ(abrasion_standard('E', 8)->mass, 2500);
    EXPECT_EQ(abrasion_standard('E', 9)->tolerance, 50);
    EXPECT_EQ(abrasion_standard('A', 5)->tolerance, 25);
    EXPECT_EQ(abrasion_standard('G', 6)->mass, 5000);
    EXPECT_FALSE(abrasion_standard('E', 1));
    EXPECT_FALSE(abrasion_standard('a', 3));  // a lower-case letter is no class
    Record r{{"DUNG", "E"},    {"WEA7", 5000},   {"WEA8", 2500}, {"WEA9", 2500},
             {"W_O7", 50},     {"W_O8", 50},     {"W_O9", 50},   {"GSWT07", 5000},
             {"GSWT08", 2500}, {"GSWT09", 2500}, {"GCSW1", 8000}};
    const Outcome o = abrasion(r);
    EXPECT_EQ(o.value("wea10").trimmed(), "10000");
    EXPECT_EQ(o.value("W_10").trimmed(), "100");  // class E's total, not the sum 150
}

TEST(Abrasion, FillDrawsOnlyUnweighedMasses)
{
    // Class D, fraction 1: u = 0.15 → int(1.5) = 1 odd → +0.8; v = 0.5:
    // 5000 + (1 + 0.005) × 10 × 0.8 = 5008.04. Fraction 3's drawn mass is cleared.
    const Record r{{"DUNG", "D"}, {"WEA3", 1250}, {"W_O3", 10}, {"GSWT03", 1258}, {"GS_FILL", "001000000"}};
    const Record out = abrasion_fill(r, 1, draws({0.15, 0.5}));
    EXPECT_DOUBLE_EQ(num(out, "WEA1"), 5000);
    EXPECT_DOUBLE_EQ(num(out, "GSWT01"), 5008.04);
    EXPECT_EQ(num(out, "WEA3"), 0);
    EXPECT_EQ(num(out, "GSWT03"), 0);
    EXPECT_EQ(out.value("GS_FILL").to_text(), "100000000");

    // Class A, fraction 4, fraction 3 weighed at 1255 (no mark): it stays; 4 is drawn:
    // u = 0.0 → even → −0.8, v = 0.0: 1250 − 10 × 0.8 = 1242.
    const Record a{{"DUNG", "A"}, {"WEA3", 1250}, {"W_O3", 10}, {"GSWT03", 1255}};
    const Record out2 = abrasion_fill(a, 4, draws({0.0}));
    EXPECT_FALSE(out2.contains("GSWT03"));
    EXPECT_DOUBLE_EQ(num(out2, "GSWT04"), 1242);
    EXPECT_EQ(out2.value("GS_FILL").to_text(), "000100000");
    // Typing a mass over a drawn one takes its mark away.
    EXPECT_EQ(abrasion_mark_typed(with(a, out2), 4), "000000000");
    // The printed marks name the filled fractions.
    const Outcome o = abrasion(with(a, out2));
    EXPECT_EQ(o.value("FM4"), "*");
    EXPECT_EQ(o.value("FM3"), "");
    EXPECT_FALSE(o.value("FILLNOTE").isEmpty());

    // A fraction the class does not use: standard, tolerance and mass 0.
    const Record out3 = abrasion_fill(Record{{"DUNG", "B"}, {"GSWT01", 0}}, 1, draws({0.3}));
    EXPECT_EQ(num(out3, "WEA1"), 0);
    EXPECT_EQ(num(out3, "GSWT01"), 0);
}

struct LossCase {
    const char* name;
    double before, after;
    Value limit;  // empty: never typed
    QString loss, verdict;
};
class AbrasionLoss : public ::testing::TestWithParam<LossCase> {};
TEST_P(AbrasionLoss, LossAndVerdict)
{
    const LossCase& c = GetParam();
    const Outcome o = abrasion({{"GSWT03", c.before}, {"GCSW1", c.after}, {"GIBIJU", c.limit}});
    EXPECT_EQ(o.value("G1").trimmed(), c.loss);
    EXPECT_EQ(o.value("PAN"), c.verdict);
}
INSTANTIATE_TEST_SUITE_P(
    Table, AbrasionLoss,
    ::testing::Values(LossCase{"Twenty", 5000, 4000, 40, "20.0", kGood},         // 1000/5000
                      LossCase{"EqualPasses", 5000, 4000, 20, "20.0", kGood},    // 20.0 = 20
                      LossCase{"Over", 5000, 3990, 20, "20.2", kNoGood},         // 1010/5000
                      LossCase{"NoRetained", 5000, 0, 40, "100", kNoGood},       // until weighed
                      LossCase{"NoLimit", 5000, 4000, Value(), "20.0", kBlank},  // no reference
                      // a limit typed as 0 is a limit: every positive loss fails
                      LossCase{"ZeroLimit", 5000, 4000, 0.0, "20.0", kNoGood},
                      LossCase{"NoSample", 0, 0, 40, "", kBlank}),  // nothing to divide
    [](const auto& i) { return std::string(i.param.name); });

TEST(Abrasion, ReverseEntry)
{
    const Record r{{"GSWT03", 2500}, {"GSWT04", 2500}, {"GCSW1", 4000}, {"LOS1", 20.0}};
    EXPECT_TRUE(abrasion_backfill(r, 20.0).isEmpty());                  // unchanged: nothing rewritten
    EXPECT_DOUBLE_EQ(num(abrasion_backfill(r, 25.0), "GCSW1"), 3750);   // 5000 − 5000 × 0.25
    EXPECT_TRUE(abrasion_backfill(Record{{"LOS1", 0}}, 20).isEmpty());  // no masses
    const Outcome o = abrasion({});
    EXPECT_TRUE(o.store.value("LOS1").is_null());
    EXPECT_FALSE(o.notes.isEmpty());
}

// --- soft particles ---

TEST(SoftParticles, UnderTenPercentTakesTheFinerRate)
{
    // Shares 0, 5, 35, 30, 30 of 1000 g; rates: fraction 3 7/350 = 2.0, 4 3/300 = 1.0,
    // 5 6/300 = 2.0; fraction 2 (5 %) takes 2.0, fraction 1 (0 %) the same.
    // Contributions 0, 5×2/100 = 0.1, 0.7, 0.3, 0.6: content 1.7.
    const Record r{{"N40", 0}, {"N25", 50}, {"N19", 350}, {"N10", 300}, {"N4", 300},
                   {"W25", 4}, {"W19", 7},  {"W10", 3},   {"W4", 6},    {"GIJUN", 1.8}};
    const Outcome o = soft_particles(r);
    EXPECT_EQ(o.value("G1").trimmed(), "2.0");
    EXPECT_EQ(o.value("G2").trimmed(), "2.0");
    EXPECT_EQ(o.value("H1").trimmed(), "0");
    EXPECT_EQ(o.value("H2").trimmed(), "0.1");
    EXPECT_EQ(o.value("F").trimmed(), "1.7");
    EXPECT_DOUBLE_EQ(o.store.value("YUNSUK").to_number(), 1.7);
    EXPECT_EQ(o.value("PF"), kGood);                                            // 1.7 < 1.8
    EXPECT_EQ(soft_particles(with(r, {{"GIJUN", 1.7}})).value("PF"), kNoGood);  // equal fails here
    // A limit of 0 fails every content; a limit never typed judges nothing.
    EXPECT_EQ(soft_particles(with(r, {{"GIJUN", 0}})).value("PF"), kNoGood);
    EXPECT_EQ(soft_particles(with(r, {{"GIJUN", Value()}})).value("PF"), kBlank);
    // Shares 20, 8, 6, 30, 36: fractions 2 and 3 take fraction 4's rate, 1 keeps its own.
    const Outcome p = soft_particles({{"N40", 200},
                                      {"N25", 80},
                                      {"N19", 60},
                                      {"N10", 300},
                                      {"N4", 360},
                                      {"W40", 2},
                                      {"W25", 8},
                                      {"W19", 6},
                                      {"W10", 6}});
    EXPECT_EQ(p.value("G1").trimmed(), "1.0");
    EXPECT_EQ(p.value("G2").trimmed(), "2.0");
    EXPECT_EQ(p.value("G3").trimmed(), "2.0");
    // No sample at all: no content, a note.
    const Outcome e = soft_particles({});
    EXPECT_TRUE(e.store.value("YUNSUK").is_null());
    EXPECT_EQ(e.value("PF"), kBlank);
    EXPECT_FALSE(e.notes.isEmpty());
}

TEST(SoftParticles, ReverseEntries)
{
    // 1500 g at 50 %, rate 2.03 typed: 1500 × 2.03 / 100 = 30.45 → 30 g.
    const Record r{{"N40", 1500}, {"N25", 1500}, {"W40", 15}};
    const Record out = soft_rate_backfill(r, 2, 2.03);
    EXPECT_EQ(num(out, "W25"), 30);
    EXPECT_EQ(out.size(), 1);                              // the other masses stay
    EXPECT_TRUE(soft_rate_backfill(r, 1, 1.0).isEmpty());  // 15/1500 = 1.0 already
    // A fraction under 10 % shows the finer one's rate and takes no mass from a typed one;
    // the finest fraction keeps its own rate at any share, so its mass follows: 50 g at
    // 50 / 950 = 5.3 %, rate 10 typed -> 5 g, shown again as 10.0.
    const Record small{{"N25", 300}, {"N19", 300}, {"N10", 300}, {"N4", 50}, {"W10", 3}};
    EXPECT_TRUE(soft_rate_backfill(with(small, {{"N10", 30}}), 4, 5.0).isEmpty());
    const Record five = soft_rate_backfill(small, 5, 10.0);
    EXPECT_EQ(num(five, "W4"), 5);
    EXPECT_EQ(soft_particles(with(small, five)).value("G5").trimmed(), "10.0");
    // Contributions 0.0, 0.2, 0.6, 0.4, 0.3 (1.5), 3.0 typed: each doubled, the last 3.0 − 2.4.
    const auto s = soft_spread({0.0, 0.2, 0.6, 0.4, 0.3}, 3.0);
    ASSERT_TRUE(s);
    const QList<double> want{0.0, 0.4, 1.2, 0.8, 0.6};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR((*s)[k], want[k], 1e-9) << k;
    EXPECT_FALSE(soft_spread({0, 0, 0, 0, 0}, 3.0));
    // Content 1.0 (two halves at 1.0 %) typed as 2.0: each mass doubles, 1500 × 1.0 / 50 = 30.
    const Record both{{"N40", 1500}, {"N25", 1500}, {"W40", 15}, {"W25", 15}};
    const Record c = soft_content_backfill(both, 2.0);
    EXPECT_DOUBLE_EQ(num(c, "W40"), 30);
    EXPECT_DOUBLE_EQ(num(c, "W25"), 30);
    EXPECT_TRUE(soft_content_backfill(both, 1.0).isEmpty());
}

// --- 5 mm sieve ---

TEST(Sieve5, PercentagesMeanAndOneReading)
{
    // 21.3/500 = 4.26 → 4.3, 19.7/500 = 3.94 → 3.9, mean 4.1; column 1 12/1000 = 1.2.
    const Record r{{"GSWT1", 500},  {"GCSW1", 21.3}, {"GSWT2", 500},          {"GCSW2", 19.7},
                   {"GSWT3", 1000}, {"GCSW3", 12},   {"TDATE", "2026-01-05"}, {"NDATE", "2026-01-02"}};
    const Outcome o = sieve5(r);
    EXPECT_EQ(o.value("G1").trimmed(), "4.3");
    EXPECT_EQ(o.value("G2").trimmed(), "3.9");
    EXPECT_EQ(o.value("KK").trimmed(), "4.1");
    EXPECT_EQ(o.value("G3").trimmed(), "1.2");
    EXPECT_FALSE(o.store.contains("NDATE"));  // the receiving date stays as typed
    const Outcome one = sieve5(with(r, {{"GSWT2", 99999.9}}));
    EXPECT_EQ(one.value("KK").trimmed(), "4.3");
    EXPECT_EQ(one.value("K2"), QString(4, u' '));
    // Only the typed column is rewritten: 1.5 % of 1000 = 15.
    const Record b = sieve5_backfill(r, 3, 1.5);
    EXPECT_EQ(b.size(), 1);
    EXPECT_DOUBLE_EQ(num(b, "GCSW3"), 15);
    EXPECT_TRUE(sieve5_backfill(r, 3, 1.2).isEmpty());
    EXPECT_TRUE(sieve5_backfill(r, 4, 1.2).isEmpty());  // no sample mass
}

TEST(Sieve5, AHalfOfTheQuotientRoundsUp)
{
    // 37 / 2000 x 100 = 1.85 (the double 1.8499...): 1.9, and so is the one-reading mean.
    const Outcome o = sieve5({{"GSWT1", 2000}, {"GCSW1", 37}});
    EXPECT_EQ(o.value("G1"), " 1.9");
    EXPECT_EQ(o.value("KK").trimmed(), "1.9");
}

// --- clay lumps and 0.08 mm ---

TEST(ClayLumps, AHalfOfTheMeanRoundsUpAndFailsTheLimitBelowIt)
{
    // 7.5 / 1000 = 0.75 %, 8.4 / 1000 = 0.84 %; mean 0.795 (the double 0.79499...) shows as
    // 0.80, which is above a limit of 0.79.
    const Outcome o =
        clay_lumps({{"GSWT1", 1000}, {"GCSW1", 992.5}, {"GSWT2", 1000}, {"GCSW2", 991.6}, {"JBI", 0.79}});
    EXPECT_EQ(o.value("P3"), "0.80");
    EXPECT_EQ(o.value("PAN"), kNoGood);
}

TEST(ClayLumps, ContentsStoredAndJudgedAsShown)
{
    // 4.5/500 = 0.90, 5.0/500 = 1.00, mean 0.95.
    const Record r{{"GSWT1", 500}, {"GCSW1", 495.5}, {"GSWT2", 500}, {"GCSW2", 495.0}, {"JBI", 0.95}};
    const Outcome o = clay_lumps(r);
    EXPECT_DOUBLE_EQ(o.store.value("JUMTO1").to_number(), 0.90);
    EXPECT_EQ(o.value("P3").trimmed(), "0.95");
    EXPECT_EQ(o.value("PAN"), kGood);
    // 100.4/1000 = 10.04, kept as "10.0": the mean 10.0 meets a limit of 10.0.
    const Outcome t = clay_lumps({{"GSWT1", 1000}, {"GCSW1", 899.6}, {"JBI", 10.0}});
    EXPECT_DOUBLE_EQ(t.store.value("JUMTO1").to_number(), 10.0);
    EXPECT_EQ(t.value("PAN"), kGood);
    EXPECT_TRUE(t.store.value("JUMTO2").is_null());  // one portion
    // A limit of 0 is a limit: 0.95 fails it, no clay at all passes it; never typed: none.
    EXPECT_EQ(clay_lumps(with(r, {{"JBI", 0}})).value("PAN"), kNoGood);
    EXPECT_EQ(clay_lumps({{"GSWT1", 500}, {"GCSW1", 500}, {"JBI", 0}}).value("PAN"), kGood);
    EXPECT_EQ(clay_lumps(with(r, {{"JBI", Value()}})).value("PAN"), kBlank);
    // 2.00 typed for portion 1: 500 − 10 = 490; portion 2 untouched.
    const Record b = clay_lumps_backfill(with(r, o.store), 1, 2.0);
    EXPECT_EQ(b.size(), 1);
    EXPECT_DOUBLE_EQ(num(b, "GCSW1"), 490);
    EXPECT_TRUE(clay_lumps_backfill(with(r, o.store), 1, 0.9).isEmpty());
}

TEST(Passing008, StoredRoundingAndMeans)
{
    // 11.1/500 = 2.22 %, 10.7/500 = 2.14 %, mean 2.18; residue 1.0/500 = 0.20 %.
    const Record r{{"GSWT1", 500}, {"GCSW1", 488.9}, {"GSWT2", 500},  {"GCSW2", 489.3},
                   {"JAN1", 1.0},  {"JAN2", 1.0},    {"GIBIJU", 2.18}};
    const Outcome o = passing_008(r);
    EXPECT_DOUBLE_EQ(o.store.value("NO2001").to_number(), 2.22);
    EXPECT_DOUBLE_EQ(o.store.value("NO2002").to_number(), 2.14);
    EXPECT_EQ(o.value("P4").trimmed(), "2.18");
    EXPECT_EQ(o.value("G5").trimmed(), "0.20");
    EXPECT_EQ(o.value("PAN"), kGood);
    EXPECT_EQ(passing_008(with(r, {{"GIBIJU", 2.17}})).value("PAN"), kNoGood);
    // 24.62/200 = 12.31 %: four characters keep "12.3", which is stored.
    const Outcome w = passing_008({{"GSWT1", 200}, {"GCSW1", 175.38}, {"GIBIJU", 12.3}});
    EXPECT_DOUBLE_EQ(w.store.value("NO2001").to_number(), 12.3);
    EXPECT_EQ(w.value("PAN"), kGood);
    EXPECT_TRUE(passing_008({}).store.value("NO2001").is_null());
    // The mean is of the portions as measured, not of their rounded texts: 4.4/425.1 =
    // 1.0350 % and 5.7/590.6 = 0.9651 % (shown 1.04 and 0.97, whose mean 1.005 would show
    // 1.01) average 1.0001, shown 1.00, which meets 1.0.
    const Outcome m = passing_008(
        {{"GSWT1", 425.1}, {"GCSW1", 420.7}, {"GSWT2", 590.6}, {"GCSW2", 584.9}, {"GIBIJU", 1.0}});
    EXPECT_EQ(m.value("G3").trimmed(), "1.04");
    EXPECT_EQ(m.value("G4").trimmed(), "0.97");
    EXPECT_EQ(m.value("P4").trimmed(), "1.00");
    EXPECT_EQ(m.value("PAN"), kGood);
    // 2.00 typed: 500 − 10 = 490.0, one decimal; only portion 1.
    const Record b = passing_008_backfill(with(r, o.store), 1, 2.0);
    EXPECT_EQ(b.size(), 1);
    EXPECT_DOUBLE_EQ(num(b, "GCSW1"), 490.0);
}

// --- harmful substances ---

TEST(Harmful, LoadedFromClayAndPassing)
{
    const Record clay{{"GSWT1", 500}, {"GSWT2", 500}, {"GCSW1", 495.5}, {"GCSW2", 495.0}, {"JBI", 1.0}};
    const Record pass{{"GSWT1", 500}, {"GSWT2", 0}, {"GCSW1", 488.9}, {"GCSW2", 0}, {"GIBIJU", 3.0}};
    const Record l = harmful_load(clay, pass);
    EXPECT_DOUBLE_EQ(num(l, "GCSW1"), 495.25);  // (495.5 + 495.0)/2
    EXPECT_DOUBLE_EQ(num(l, "GSWT2"), 500);     // one portion: its own mass
    EXPECT_DOUBLE_EQ(num(l, "NHUB"), 3.0);
    // 4.75/500 = 0.95 % ≤ 1.0; 11.1/500 = 2.22 % ≤ 3.0.
    const Outcome o = harmful(with(l, {{"YUGI", 4}}));
    EXPECT_DOUBLE_EQ(o.store.value("JUMTO").to_number(), 0.95);
    EXPECT_DOUBLE_EQ(o.store.value("NO200").to_number(), 2.22);
    EXPECT_EQ(o.value("PAN1"), kGood);
    EXPECT_EQ(o.value("PAN2"), kGood);
    EXPECT_EQ(o.store.value("YUPAN").to_text(), QStringLiteral("담 적 갈 색"));
    EXPECT_EQ(o.value("PAN3"), kNoGood);
    EXPECT_EQ(harmful(with(l, {{"YUGI", 6}})).value("PAN3"), QString(8, u' '));
    EXPECT_EQ(harmful(with(l, {{"GIHUB", 0.95}})).value("PAN1"), kGood);  // equal passes here
    EXPECT_TRUE(harmful_load({}, pass).value("GSWT1").is_null());         // no clay document
    // 2.00 typed for the clay lumps: 500 − 10 = 490.0; the other column stays.
    const Record b = harmful_backfill(with(l, o.store), 1, 2.0);
    EXPECT_EQ(b.size(), 1);
    EXPECT_DOUBLE_EQ(num(b, "GCSW1"), 490.0);
}

// --- chloride ---

TEST(Chloride, ContentsAndMean)
{
    // 0.005846 × (2.8 × 500/50)/500 × 100 = 0.0327376 → 0.0327;
    // 0.005846 × (3.0 × 10)/500 × 100 = 0.035076 → 0.0351; mean 0.0339.
    const Record r{{"WTEST1", 500}, {"CTEST1", 500}, {"DTEST1", 50}, {"ATEST1", 3.0}, {"BTEST1", 0.2},
                   {"WTEST2", 500}, {"CTEST2", 500}, {"DTEST2", 50}, {"ATEST2", 3.2}, {"BTEST2", 0.2},
                   {"KIJUN", 0.04}, {"ION1", 0.01},  {"ION3", 0.03}};
    const Outcome o = chloride(r);
    EXPECT_DOUBLE_EQ(o.store.value("YUMAVE1").to_number(), 0.0327);
    EXPECT_DOUBLE_EQ(o.store.value("YUMAVE2").to_number(), 0.0351);
    EXPECT_EQ(o.value("p6").trimmed(), "0.0339");
    EXPECT_EQ(o.value("HAPBU"), kGood);
    EXPECT_EQ(chloride(with(r, {{"KIJUN", 0.0339}})).value("HAPBU"), kNoGood);  // equal fails
    EXPECT_EQ(o.value("p7").trimmed(), "0.0133");                               // 0.04 over three readings
    EXPECT_EQ(o.value("p4").trimmed(), "3.10");
    // Sample 1 not tested: the mean is sample 2's content, not half of it.
    EXPECT_EQ(chloride(with(r, {{"WTEST1", 0}})).value("p6").trimmed(), "0.0351");
    const Outcome z = chloride(with(r, {{"DTEST1", 0}}));
    EXPECT_TRUE(z.store.value("YUMAVE1").is_null());
    EXPECT_FALSE(z.notes.isEmpty());
    // A limit of 0 fails every content (a mean equal to the limit fails here).
    EXPECT_EQ(chloride(with(r, {{"KIJUN", 0}})).value("HAPBU"), kNoGood);
    // Both samples untested: no content and no verdict, whatever the limit (it passed a limit
    // above 0 on a mean of nothing).
    const Outcome none = chloride(with(r, {{"WTEST1", 0}, {"WTEST2", 0}}));
    EXPECT_EQ(none.value("HAPBU"), kBlank);
    EXPECT_EQ(none.value("p6").trimmed(), "");
}

// --- correction factor ---

TEST(CorrectionFactor, SampleMassesMeanAndMixCopy)
{
    // Fs = 1/40 × 30 = 0.750, Cs = 1/40 × 50 = 1.250; mean of 1.0 and 1.2 (M2 empty) = 1.10.
    const Outcome o =
        correction_factor({{"G1", 1}, {"G2", 40}, {"G3", 30}, {"G4", 50}, {"M1", 1.0}, {"M3", 1.2}});
    EXPECT_DOUBLE_EQ(o.store.value("JA_G").to_number(), 0.75);
    EXPECT_DOUBLE_EQ(o.store.value("GUL_G").to_number(), 1.25);
    EXPECT_EQ(o.value("MM_AVE").trimmed(), "1.10");
    const Outcome z = correction_factor({{"G1", 1}, {"G3", 30}});
    EXPECT_TRUE(z.store.value("JA_G").is_null());
    EXPECT_FALSE(z.notes.isEmpty());
    // 1000 + 800.4 + 300 + 170 + 1.5 = 2271.9 → 2272.
    const Record q = correction_mix_quantities(
        {{"G25", 1000}, {"SAND", 800.4}, {"CEMENT", 300}, {"WATER", 170}, {"ADM", 1.5}, {"CODE", "3"}});
    EXPECT_EQ(num(q, "A1"), 1000);
    EXPECT_EQ(num(q, "A5"), 800.4);
    EXPECT_EQ(num(q, "A12"), 1.5);
    EXPECT_EQ(num(q, "A19"), 2272);
    EXPECT_EQ(q.value("SNO").to_text(), "3");
}

// --- sand surface-water log ---

TEST(SurfaceLog, PairsSingleReadingsAndSignedMeter)
{
    // Reading 1: D = 700 + 500 − 1000 = 200, E = 500/2.6 = 192.31,
    // P1 = 7.69/300 = 2.6 %, P2 = 7.69/307.69 = 2.5 %. Reading 2: C 998, D 202,
    // P1 = 9.69/298 = 3.3 %. R = 0.7, X = 2.95 → 3.0. Pair 2 holds reading 3 alone.
    const Record r{{"GS1", 2.6}, {"AX1", 700}, {"BX1", 500}, {"CX1", 1000}, {"AX2", 700},  {"BX2", 500},
                   {"CX2", 998}, {"AX3", 700}, {"BX3", 500}, {"CX3", 1000}, {"EX1", -0.5}, {"EX2", 0.3}};
    const Outcome o = surface_log(r);
    EXPECT_EQ(o.value("CEX1").trimmed(), "192.31");
    EXPECT_EQ(o.value("CFX1").trimmed(), "2.6");
    EXPECT_EQ(o.value("CGX1").trimmed(), "2.5");
    EXPECT_EQ(o.value("CFX2").trimmed(), "3.3");
    EXPECT_EQ(o.value("CRR1").trimmed(), "0.7");
    EXPECT_EQ(o.value("CAV1").trimmed(), "3.0");
    EXPECT_EQ(o.value("CAV2").trimmed(), "2.6");  // one reading: its own P1
    EXPECT_EQ(o.value("CRR2").trimmed(), "");
    EXPECT_EQ(o.value("CLX1").trimmed(), "0.80");
    EXPECT_EQ(o.value("CMX1").trimmed(), "-0.10");  // signed
    // A typed 0.00 on the rapid meter is a reading: 0.00 and 0.40 differ by 0.40, mean 0.20;
    // the second pair was never read and shows nothing.
    const Outcome m = surface_log(with(r, {{"EX1", 0.0}, {"EX2", 0.4}}));
    EXPECT_EQ(m.value("CLX1").trimmed(), "0.40");
    EXPECT_EQ(m.value("CMX1").trimmed(), "0.20");
    EXPECT_EQ(m.value("CLX2").trimmed(), "");
    EXPECT_EQ(m.value("CMX2").trimmed(), "");
    EXPECT_EQ(m.value("SS2").trimmed(), "");  // a density never typed
    // No density: no E, no P1, a note.
    const Outcome z = surface_log(with(r, {{"GS1", 0}}));
    EXPECT_EQ(z.value("CFX1").trimmed(), "");
    EXPECT_FALSE(z.notes.isEmpty());
}

TEST(SurfaceLog, ReverseEntryGivesTheTypedMean)
{
    // X 3.0, R 0.6: targets 2.7 and 3.3. E = 192.308; D1 = (13.5 + 192.308)/1.027 = 200.4,
    // C1 = 1200 − 200.4 = 999.6; D2 = (16.5 + 192.308)/1.033 = 202.1, C2 = 997.9.
    const Record r{{"GS1", 2.6}, {"AX1", 700}, {"BX1", 500}, {"CX1", 1000},
                   {"AX2", 700}, {"BX2", 500}, {"CX2", 998}};
    const Record b = surface_log_backfill(r, 1, 3.0, 0.6);
    EXPECT_DOUBLE_EQ(num(b, "CX1"), 999.6);
    EXPECT_DOUBLE_EQ(num(b, "CX2"), 997.9);
    const Outcome o = surface_log(with(r, b));
    EXPECT_EQ(o.value("CAV1").trimmed(), "3.0");
    EXPECT_EQ(o.value("CRR1").trimmed(), "0.6");
    // One reading in the pair: it takes X itself.
    const Record one = surface_log_backfill(with(r, {{"BX2", 0}}), 1, 2.7, 0.6);
    EXPECT_DOUBLE_EQ(num(one, "CX1"), 999.6);
    EXPECT_FALSE(one.contains("CX2"));
    EXPECT_TRUE(surface_log_backfill(with(r, {{"GS1", 0}}), 1, 3.0, 0.6).isEmpty());
}

}  // namespace
