#include "calc/spc/spc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <vector>

#include "base/cp949.h"

namespace {

using namespace kv::spc;
using V = std::vector<double>;
using A3 = std::array<double, 3>;

const FamilyRules& xrs = rules(Family::XRs);

// A case's name as a test name: letters and digits, the rest underscores.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& c)
{
    std::string s = c.param.name;
    for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}
const FamilyRules& xbar = rules(Family::XbarR);

// --- chart values of a data row --------------------------------------------------------

struct RowCase {
    const char* name;
    Family family;
    int kind, grouping;
    Readings in;
    std::optional<A3> ss;
    std::optional<double> xxave;
    std::optional<double> xave;
};

class DeriveRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(DeriveRow, ChartValuesAndMean)
{
    const RowCase& c = GetParam();
    const DerivedRow d = derive_row(rules(c.family), c.kind, c.grouping, c.in);
    ASSERT_EQ(d.SS.has_value(), c.ss.has_value());
    if (c.ss) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((*d.SS)[size_t(i)], (*c.ss)[size_t(i)], 1e-9);
    }
    EXPECT_EQ(d.XXAVE, c.xxave);
    EXPECT_EQ(d.XAVE, c.xave);
}

Readings strengths(double a, double b, double c, const char* g = "25-21-120")
{
    Readings r;
    r.S281 = a;
    r.S282 = b;
    r.S283 = c;
    r.G = QString::fromUtf8(g);
    return r;
}

Readings with(Readings r, void (*f)(Readings&))
{
    f(r);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Spc, DeriveRow,
    ::testing::Values(
        // 30, 0, 0 under grouping 2: one value present; XXAVE 30 / 1 = 30.0, XAVE 30.0 in both
        // families (the mean of the strengths present).
        RowCase{"one strength X-Rs", Family::XRs, 4, 2, strengths(30, 0, 0), A3{30, 0, 0}, 30.0, 30.0},
        RowCase{"one strength Xbar-R", Family::XbarR, 4, 2, strengths(30, 0, 0), A3{30, 0, 0}, 30.0, 30.0},
        // 24, 25, 0: (24 + 25) / 2 = 24.5, not 49 / 3.
        RowCase{"two strengths", Family::XRs, 4, 6, strengths(24, 25, 0), A3{24, 25, 0}, 24.5, 24.5},
        // Grouping 1, nominal 21: 21/21 = 100 %, 25.2/21 = 120 %, 27.3/21 = 130 %; mean 116.7;
        // XAVE (21 + 25.2 + 27.3) / 3 = 24.5.
        RowCase{"rate of nominal", Family::XRs, 4, 1, strengths(21, 25.2, 27.3), A3{100, 120, 130}, 116.7,
                24.5},
        // The strength is the second part between hyphens, wherever it stands: " 24".
        RowCase{"nominal by parts", Family::XRs, 4, 1, strengths(24, 0, 0, "40-  24-150"), A3{100, 0, 0},
                100.0, 24.0},
        // No nominal strength: no candidates, the row keeps its values.
        RowCase{"no nominal", Family::XRs, 4, 1, strengths(21, 0, 0, "25 mm"), std::nullopt, std::nullopt,
                21.0},
        // Fineness modulus under grouping 3: (2.81 + 2.86 + 2.90) / 3 = 2.8567 -> 2.86.
        RowCase{"fineness", Family::XRs, 3, 3,
                with(Readings{}, [](Readings& r) { r.FM1 = 2.81, r.FM2 = 2.86, r.FM3 = 2.90; }),
                A3{2.81, 2.86, 2.90}, 2.86, std::nullopt},
        // Air: X-Rs takes AIR first, X̄-R takes A1.
        RowCase{"air X-Rs", Family::XRs, 2, 2,
                with(Readings{}, [](Readings& r) { r.AIR = 4.5, r.A1 = 9, r.A2 = 4.1; }), A3{4.5, 4.1, 0},
                4.3, std::nullopt},
        RowCase{"air Xbar-R", Family::XbarR, 2, 2,
                with(Readings{}, [](Readings& r) { r.AIR = 4.5, r.A1 = 4.9, r.A2 = 4.1; }), A3{4.9, 4.1, 0},
                4.5, std::nullopt},
        RowCase{"slump X-Rs", Family::XRs, 1, 4,
                with(Readings{}, [](Readings& r) { r.SL = 150, r.S1 = 1, r.S2 = 140; }), A3{150, 140, 0},
                145.0, std::nullopt},
        // Slump under grouping 1, or fineness under grouping 2: no chart values.
        RowCase{"slump grouping 1", Family::XRs, 1, 1, with(Readings{}, [](Readings& r) { r.SL = 150; }),
                std::nullopt, std::nullopt, std::nullopt},
        RowCase{"fineness grouping 2", Family::XRs, 3, 2, with(Readings{}, [](Readings& r) { r.FM1 = 2.8; }),
                std::nullopt, std::nullopt, std::nullopt}),
    case_name<RowCase>);

TEST(Spc, KindsGroupingsAndTheirTexts)
{
    EXPECT_EQ(kind_caption(4), QStringLiteral("압축강도관리도"));
    EXPECT_EQ(kind_pj(2), QStringLiteral("공기량"));
    EXPECT_EQ(kind_cj(2), QStringLiteral("%"));
    EXPECT_FALSE(kind_cj(3).has_value());
    EXPECT_EQ(grouping_caption(6), QStringLiteral("골재강도별"));
    EXPECT_EQ(grouping_example(xrs, 5), QStringLiteral("2580"));
    EXPECT_EQ(grouping_example(xbar, 5), QStringLiteral("25 80"));
    int impossible = 0;
    for (int k = 1; k <= 4; ++k)
        for (int g = 1; g <= 7; ++g) impossible += chart_possible(k, g) ? 0 : 1;
    EXPECT_EQ(impossible, 8);  // slump, air, fineness with grouping 1; fineness with 2, 4-7
    EXPECT_FALSE(chart_possible(2, 1));
    EXPECT_TRUE(chart_possible(3, 3));
    EXPECT_FALSE(chart_possible(3, 6));
}

// --- the chart step's points and ranges ------------------------------------------------

TEST(Spc, PointsAreMeansOfTheReadingsPresent)
{
    // Strength (24.1, 24.5, 24.3): 72.9 / 3 = 24.3; (25.0, 0, 0): 25.0 / 1, not 25.0 / 3 = 8.3;
    // (23.8, 24.2, 24.0): 24.0. Moving ranges |25.0 - 24.3| = 0.7, |24.0 - 25.0| = 1.0.
    const V x{chart_point(xrs, 4, {24.1, 24.5, 24.3}), chart_point(xrs, 4, {25.0, 0, 0}),
              chart_point(xrs, 4, {23.8, 24.2, 24.0})};
    EXPECT_EQ(x, (V{24.3, 25.0, 24.0}));
    const V mr = moving_ranges(4, x);
    ASSERT_EQ(mr.size(), 2u);
    EXPECT_NEAR(mr[0], 0.7, 1e-9);
    EXPECT_NEAR(mr[1], 1.0, 1e-9);
    // Air (4.1, 4.5, 4.3), (5.0, 0, 0): 4.3 and 5.0.
    EXPECT_EQ(chart_point(xrs, 2, {4.1, 4.5, 4.3}), 4.3);
    EXPECT_EQ(chart_point(xrs, 2, {5.0, 0, 0}), 5.0);
    // X̄-R slump 152, 158, 161: 471 / 3 = 157.0; 15, 16, 16 (cm): 15.667 cut to 15.5.
    EXPECT_EQ(chart_point(xbar, 1, {152, 158, 161}), 157.0);
    EXPECT_EQ(chart_point(xbar, 1, {15, 16, 16}), 15.5);
    EXPECT_EQ(chart_point(xrs, 1, {15, 16, 16}), 15.7);  // X-Rs: rounded, not cut
    // Fineness keeps two decimals: (2.81 + 2.86) / 2 = 2.835 -> 2.84.
    EXPECT_EQ(chart_point(xrs, 3, {2.81, 2.86, 0}), 2.84);
    // A row without values is a point at 0.
    EXPECT_EQ(chart_point(xrs, 4, {0, 0, 0}), 0);
    // X̄-R ranges over the values present: 21.4 alone has no range; 24.1, 24.5, 24.3 -> 0.4.
    EXPECT_FALSE(chart_range(4, {21.4, 0, 0}).has_value());
    EXPECT_NEAR(*chart_range(4, {24.1, 24.5, 24.3}), 0.4, 1e-9);
}

// --- statistics and limits of both families --------------------------------------------

struct StatCase {
    const char* name;
    Family family;
    int kind;
    V x;
    V row_ranges;  // X̄-R only
    double gesu1, gesu2;
    double mean, sd, sumR, rbar, ucl, lcl, r_ucl;
};

class Stats : public ::testing::TestWithParam<StatCase> {};

TEST_P(Stats, LimitsFromTypedCoefficients)
{
    const StatCase& c = GetParam();
    const FamilyRules& r = rules(c.family);
    const Statistics s =
        statistics(r, c.kind, c.x, counted_ranges(r, c.kind, c.x, c.row_ranges), c.gesu1, c.gesu2);
    EXPECT_EQ(s.n, int(c.x.size()));
    EXPECT_NEAR(s.mean, c.mean, 1e-9);
    EXPECT_NEAR(s.sd, c.sd, 1e-4);
    EXPECT_NEAR(s.sumR, c.sumR, 1e-9);
    ASSERT_TRUE(s.rbar && s.ucl && s.lcl && s.r_ucl);
    EXPECT_NEAR(*s.rbar, c.rbar, 1e-9);
    EXPECT_NEAR(*s.ucl, c.ucl, 1e-9);
    EXPECT_NEAR(*s.lcl, c.lcl, 1e-9);
    EXPECT_NEAR(*s.r_ucl, c.r_ucl, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Spc, Stats,
    ::testing::Values(
        // X = 20, 22, 21: moving ranges 2, 1 (the first row has none): ΣR 3, R̄ 3 / 2 = 1.5.
        // X̄ = 21, s = √((1 + 1 + 0) / 3) = 0.8165. UCL 21 + 2.66 × 1.5 = 24.99, LCL 17.01,
        // R UCL 3.267 × 1.5 = 4.9005.
        StatCase{"X-Rs strength",
                 Family::XRs,
                 4,
                 V{20, 22, 21},
                 {},
                 2.66,
                 3.267,
                 21,
                 0.8165,
                 3,
                 1.5,
                 24.99,
                 17.01,
                 4.9005},
        // Fineness 2.80, 2.83, 2.81, 2.82: ranges 0.03, 0.02, 0.01, ΣR 0.06, R̄ 0.06 / 3 = 0.02
        // (two decimals; to one decimal it would collapse to 0.0). X̄ = 11.26 / 4 = 2.815 ->
        // centre 2.82 (2.815 half away); UCL 2.82 + 2.66 × 0.02 = 2.8732, LCL 2.7668.
        // s = √((0.015² + 0.015² + 0.005² + 0.005²) / 4) = √(0.0005 / 4) = 0.01118.
        StatCase{"X-Rs fineness",
                 Family::XRs,
                 3,
                 V{2.80, 2.83, 2.81, 2.82},
                 {},
                 2.66,
                 3.267,
                 2.815,
                 0.01118,
                 0.06,
                 0.02,
                 2.8732,
                 2.7668,
                 0.06534},
        // X̄-R, three subgroups with X 24.3, 25.0, 24.0 and R 0.4, 0.6, 0.5: ΣR 1.5, R̄ 1.5 / 3
        // = 0.5 unrounded; X̄ = 73.3 / 3 = 24.4333 unrounded; UCL 24.4333 + 1.023 × 0.5 =
        // 24.9448, LCL 23.9218; R UCL 2.574 × 0.5 = 1.287.
        // s = √((0.1333² + 0.5667² + 0.4333²) / 3) = √(0.5267 / 3) = 0.41899.
        StatCase{"Xbar-R strength", Family::XbarR, 4, V{24.3, 25.0, 24.0}, V{0.4, 0.6, 0.5}, 1.023, 2.574,
                 73.3 / 3, 0.41899, 1.5, 0.5, 73.3 / 3 + 0.5115, 73.3 / 3 - 0.5115, 1.287}),
    case_name<StatCase>);

TEST(Spc, LimitsAgreeWithThePublishedConstants)
{
    // Published SPC constants: n = 2, d2 = 1.128, D4 = 3.267; n = 3, d2 = 1.693,
    // A2 = 1.023, D4 = 2.574. A2 = 3 / (d2 √n) and E2 = 3 / d2 (individuals) follow from d2.
    EXPECT_NEAR(3 / 1.128, 2.66, 0.001);                      // E2, n = 2
    EXPECT_NEAR(3 / (1.693 * std::sqrt(3.0)), 1.023, 0.001);  // A2, n = 3

    // X-Rs with E2 and D4 of n = 2: the limits are X̄ ± 3σ̂ with σ̂ = R̄ / d2.
    const V x{20.0, 22.0, 21.0, 23.0, 21.0};  // ranges 2, 1, 2, 2: R̄ 7 / 4 = 1.75 (1.8 to one decimal)
    const Statistics s = statistics(xrs, 4, x, counted_ranges(xrs, 4, x, {}), 2.66, 3.267);
    ASSERT_TRUE(s.rbar);
    EXPECT_NEAR(*s.rbar, 1.8, 1e-9);
    const double sigma = *s.rbar / 1.128;
    EXPECT_NEAR(*s.ucl, 21.4 + 3 * sigma, 0.01);  // X̄ 107 / 5 = 21.4
    EXPECT_NEAR(*s.lcl, 21.4 - 3 * sigma, 0.01);
    EXPECT_NEAR(*s.r_ucl, 3.267 * 1.8, 1e-9);

    // X̄-R with A2 and D4 of n = 3: X̄ ± 3 σ̂ / √3.
    const V m{24.0, 25.0, 24.5}, rr{1.2, 0.9, 1.5};  // R̄ 3.6 / 3 = 1.2, X̄ 24.5
    const Statistics t = statistics(xbar, 4, m, counted_ranges(xbar, 4, m, rr), 1.023, 2.574);
    ASSERT_TRUE(t.rbar);
    const double sigma3 = 1.2 / 1.693;
    EXPECT_NEAR(*t.ucl, 24.5 + 3 * sigma3 / std::sqrt(3.0), 0.001);
    EXPECT_NEAR(*t.lcl, 24.5 - 3 * sigma3 / std::sqrt(3.0), 0.001);
    EXPECT_NEAR(*t.r_ucl, 2.574 * 1.2, 1e-9);
}

TEST(Spc, OneRowHasNoMovingRangeAndNoLimits)
{
    const Statistics s = statistics(xrs, 4, V{25.0}, counted_ranges(xrs, 4, V{25.0}, {}), 2.66, 3.267);
    EXPECT_EQ(s.n, 1);
    EXPECT_EQ(s.mean, 25.0);
    EXPECT_FALSE(s.rbar.has_value());
    EXPECT_FALSE(s.ucl.has_value());
    EXPECT_FALSE(s.message.isEmpty());
    // The X̄-R family has its one row's range.
    const Statistics t = statistics(xbar, 4, V{25.0}, V{0.6}, 1.023, 2.574);
    ASSERT_TRUE(t.rbar);
    EXPECT_NEAR(*t.rbar, 0.6, 1e-9);
}

// --- histogram classes -----------------------------------------------------------------

TEST(Spc, HistogramClassesAndCounts)
{
    // 25 strengths 18.0 to 30.0 in steps of 0.5: k = INT(√25) = 5, w = 12 / 4 = 3.00,
    // L0 = 18.0 - 1.5 + 0.05 = 16.55; classes (16.55, 19.55] ... (28.55, 31.55]:
    // 18.0-19.5 (4), 20.0-22.5 (6), 23.0-25.5 (6), 26.0-28.5 (6), 29.0-30.0 (3); T 25.
    V x;
    for (int i = 0; i < 25; ++i) x.push_back(18.0 + 0.5 * i);
    ASSERT_EQ(default_class_count(int(x.size())), 5);
    const Histogram h = histogram(4, x, 5);
    ASSERT_TRUE(h.ok);
    EXPECT_NEAR(h.width, 3.0, 1e-9);
    EXPECT_NEAR(h.first, 16.55, 1e-9);
    EXPECT_EQ(h.counts, (std::vector<int>{4, 6, 6, 6, 3}));
    EXPECT_EQ(h.total, 25);
    EXPECT_EQ(h.max, 6);
    EXPECT_NEAR(h.mid(1), 18.05, 1e-9);
    EXPECT_NEAR(h.mid(5), 30.05, 1e-9);
    // The data text: mid-values to one decimal (18.05 -> 18.1), counts in width 3.
    EXPECT_EQ(histogram_text(4, h),
              QStringLiteral("\t 18.1\t 21.1\t 24.1\t 27.1\t 30.1\r\n\t  4\t  6\t  6\t  6\t  3\r\n"));
}

TEST(Spc, TheSmallestValuesAreCounted)
{
    // Air 4.0, 4.1, 4.2, 4.3, 4.4 with k = 5: w = 0.4 / 4 = 0.10; 4.0 - 0.05 + 0.05 = 4.00
    // would leave 4.0 out, so L0 = 4.0 - 0.05 = 3.95: (3.95, 4.05] holds 4.0, T = 5.
    const Histogram air = histogram(2, V{4.0, 4.1, 4.2, 4.3, 4.4}, 5);
    ASSERT_TRUE(air.ok);
    EXPECT_NEAR(air.first, 3.95, 1e-9);
    EXPECT_EQ(air.counts, (std::vector<int>{1, 1, 1, 1, 1}));
    // Fineness 2.80, 2.85, 2.85, 2.90, k = 2: w = 0.100, L0 = 2.75; (2.75, 2.85] holds
    // 2.80, 2.85, 2.85; (2.85, 2.95] holds 2.90. Mid-values 2.800 and 2.900.
    const Histogram fm = histogram(3, V{2.80, 2.85, 2.85, 2.90}, 2);
    ASSERT_TRUE(fm.ok);
    EXPECT_EQ(fm.counts, (std::vector<int>{3, 1}));
    EXPECT_EQ(fm.total, 4);
    EXPECT_EQ(histogram_text(3, fm), QStringLiteral("\t2.800\t2.900\r\n\t  3\t  1\r\n"));
}

TEST(Spc, HistogramRefusesWhatHasNoClasses)
{
    for (int k : {0, 1, 31}) {
        const Histogram h = histogram(4, V{20, 21, 22}, k);
        EXPECT_FALSE(h.ok) << k;
        EXPECT_FALSE(h.message.isEmpty());
        EXPECT_EQ(histogram_text(4, h), QStringLiteral("\r\n\r\n"));
    }
    EXPECT_FALSE(histogram(4, V{24, 24, 24, 24}, 2).ok);  // all values equal: w = 0
    EXPECT_TRUE(histogram(4, V{20, 21, 22}, 30).ok);
}

// --- capability and premium factor -----------------------------------------------------

struct CapCase {
    const char* name;
    Family family;
    double mean, sd, ul, ll;
    std::optional<double> cp;
    const char* phrase;
};

class Cap : public ::testing::TestWithParam<CapCase> {};

TEST_P(Cap, IndexAndPhrase)
{
    const CapCase& c = GetParam();
    const Capability k = capability(rules(c.family), 4, c.mean, c.sd, c.ul, c.ll);
    EXPECT_TRUE(k.computed);
    EXPECT_EQ(k.cp, c.cp);
    EXPECT_EQ(k.phrase, QString::fromUtf8(c.phrase));
}

INSTANTIATE_TEST_SUITE_P(
    Spc, Cap,
    ::testing::Values(
        // Lower limit only: X-Rs s' = 1.0: (25 - 21) / 3.0 = 1.33; X̄-R s' = 1.04: 4 / 3.12 = 1.28.
        CapCase{"lower X-Rs", Family::XRs, 25.0, 1.04, 0, 21.0, 1.33, "충   분   하   다   "},
        CapCase{"lower Xbar-R", Family::XbarR, 25.0, 1.04, 0, 21.0, 1.28, "그런데로  괜찮다    "},
        // Upper only: (30 - 25) / (3 × 1.0) = 1.67 -> the first row.
        CapCase{"upper", Family::XRs, 25.0, 1.0, 30.0, 0, 1.67, "넘칠 정도로 충분하다"},
        // Both: (27 - 21) / (6 × 1.0) = 1.00.
        CapCase{"both", Family::XRs, 24.0, 1.0, 27.0, 21.0, 1.00, "그런데로  괜찮다    "},
        // (25 - 23) / 3 = 0.67 and (24 - 23) / 3 = 0.33.
        CapCase{"short", Family::XRs, 25.0, 1.0, 0, 23.0, 0.67, "부  족   하  다     "},
        CapCase{"very short", Family::XRs, 24.0, 1.0, 0, 23.0, 0.33, "대단히  부족하다    "},
        // s 0.04 rounds to 0.0 in one decimal: no index, a message.
        CapCase{"zero spread", Family::XRs, 25.0, 0.04, 0, 21.0, std::nullopt, ""}),
    case_name<CapCase>);

TEST(Spc, CapabilityNeedsItsLimitsAndPhrasesAreTwentyBytes)
{
    EXPECT_FALSE(capability(xrs, 4, 25, 1, 0, 0).computed);
    EXPECT_FALSE(capability(xrs, 4, 25, 1, 30, -1).computed);
    EXPECT_FALSE(capability(xrs, 4, 25, 0.04, 0, 21).message.isEmpty());
    // Fineness keeps s' to two decimals: s 0.011 -> 0.01, (2.95 - 2.815) / 0.03 = 4.5.
    EXPECT_EQ(capability(xrs, 3, 2.815, 0.011, 2.95, 0).cp, 4.5);
    for (double cp : {2.0, 1.4, 1.1, 0.8, 0.1})
        EXPECT_EQ(kv::to_cp949(capability_phrase(cp)).size(), 20) << cp;
}

TEST(Spc, VariationAndPremiumFactor)
{
    // s 2.5 on X̄ 25: V = 10 %; max(0.85 / 0.7, 1 / 0.8268) = max(1.21429, 1.20948) = 1.2143.
    ASSERT_EQ(variation(25, 2.5), 10.0);
    EXPECT_NEAR(*premium_factor(10), 1.2143, 5e-5);
    // V 2 %: max(0.85 / 0.94, 1 / 0.96536) = max(0.90426, 1.03588).
    EXPECT_NEAR(*premium_factor(2), 1.03588, 5e-5);
    EXPECT_FALSE(variation(0, 1).has_value());
    EXPECT_FALSE(premium_factor(33.34).has_value());
    EXPECT_FALSE(premium_factor(60).has_value());
}

// --- printed chart pages ---------------------------------------------------------------

TEST(Spc, PagesOfThirtyOnePoints)
{
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(chart_pages(31), (P{{0, 31}}));
    EXPECT_EQ(chart_pages(32), (P{{0, 31}, {31, 1}}));
    EXPECT_EQ(chart_pages(62), (P{{0, 31}, {31, 31}}));
    EXPECT_EQ(chart_pages(5), (P{{0, 5}}));
    EXPECT_TRUE(chart_pages(0).empty());
    EXPECT_EQ(filler_rows(40), 22);
    EXPECT_EQ(filler_rows(31), 0);
    EXPECT_EQ(filler_rows(62), 0);
}

// Points with their ranges, as chart_points() gives them; a range of none where `r` has it.
std::vector<ChartPoint> points(const std::vector<std::optional<double>>& x,
                               const std::vector<std::optional<double>>& r)
{
    std::vector<ChartPoint> p;
    for (size_t i = 0; i < x.size(); ++i) p.push_back({x[i], i < r.size() ? r[i] : std::nullopt});
    return p;
}

TEST(Spc, PageLimitsCountTheRangesPresent)
{
    // Ten points whose nine moving ranges sum to 9.0: X-Rs 9.0 / 9 = 1.0; ten X̄-R subgroup
    // ranges (the first 0.0) summing to 9.0: 9.0 / 10 = 0.9.
    std::vector<std::optional<double>> xx(10, 24.0), mr(10, 1.0), rr(10, 1.0);
    mr[0].reset();
    rr[0] = 0.0;
    EXPECT_EQ(page_limits(xrs, 4, points(xx, mr), 2.66).rbar, 1.0);
    EXPECT_NEAR(*page_limits(xbar, 4, points(xx, rr), 1.023).rbar, 0.9, 1e-9);
    // One X-Rs point: no R̄, no limits; the centre line stays.
    const PageLimits one = page_limits(xrs, 4, points({24.0}, {}), 2.66);
    EXPECT_EQ(one.cl, 24.0);
    EXPECT_FALSE(one.rbar.has_value());
    // Fineness: ΣR 0.06 over 3 -> R̄ 0.02, not 0.0.
    EXPECT_EQ(
        page_limits(xrs, 3, points({2.80, 2.83, 2.81, 2.82}, {std::nullopt, 0.03, 0.02, 0.01}), 2.66).rbar,
        0.02);
    // A row without a point counts for neither: 24.0, -, 25.0 -> CL 24.5, R̄ 1.0 / 1.
    const PageLimits gap =
        page_limits(xrs, 4, points({24.0, std::nullopt, 25.0}, {std::nullopt, std::nullopt, 1.0}), 2.66);
    EXPECT_EQ(gap.cl, 24.5);
    EXPECT_EQ(gap.rbar, 1.0);
    // A coefficient of 0: R̄, and no limits at all rather than limits on the centre line.
    const PageLimits flat = page_limits(xrs, 4, points(xx, mr), 0);
    EXPECT_EQ(flat.rbar, 1.0);
    EXPECT_FALSE(flat.ucl.has_value());
    EXPECT_FALSE(flat.lcl.has_value());
}

TEST(Spc, ChartTextsByteForByte)
{
    // Three strength points 24.3, 25.0, 24.0: CL (73.3 / 3 = 24.433) 24.4; moving ranges 0.7,
    // 1.0 -> R̄ 1.7 / 2 = 0.85 -> 0.9; UCL 24.4 + 2.66 × 0.9 = 26.794 -> "26.8", LCL 22.006
    // -> "22.0".
    const PageLimits lim = page_limits(xrs, 4, points({24.3, 25.0, 24.0}, {std::nullopt, 0.7, 1.0}), 2.66);
    EXPECT_EQ(x_chart_text(1, {24.3, 25.0, 24.0}, lim, 4), QStringLiteral("\t  1\t  2\t  3\r\n"
                                                                          "\t 24.3\t 25.0\t 24.0\r\n"
                                                                          "\t 24.4\t 24.4\t 24.4\r\n"
                                                                          "\t 26.8\t 26.8\t 26.8\r\n"
                                                                          "\t 22.0\t 22.0\t 22.0\r\n"));
    // The first point has no moving range: a blank cell.
    EXPECT_EQ(r_chart_text(1, {std::nullopt, 0.7, 1.0}, lim, 4), QStringLiteral("\t  1\t  2\t  3\r\n"
                                                                                "\t     \t  0.7\t  1.0\r\n"
                                                                                "\t  0.9\t  0.9\t  0.9\r\n"));
    // A row without a point keeps its number and is a blank cell.
    EXPECT_TRUE(x_chart_text(1, {24.3, std::nullopt}, lim, 4)
                    .startsWith(QStringLiteral("\t  1\t  2\r\n\t 24.3\t     \r\n")));
    // The second page numbers on: point 32.
    EXPECT_TRUE(x_chart_text(32, {24.0}, lim, 4).startsWith(QStringLiteral("\t 32\r\n\t 24.0\r\n")));
    // Fineness keeps two decimals: CL 2.82, R̄ 0.02, UCL 2.82 + 2.66 × 0.02 = 2.8732 -> " 2.87".
    const PageLimits fl =
        page_limits(xrs, 3, points({2.80, 2.83, 2.81, 2.82}, {std::nullopt, 0.03, 0.02, 0.01}), 2.66);
    EXPECT_EQ(x_chart_text(1, {2.80, 2.83, 2.81, 2.82}, fl, 3),
              QStringLiteral("\t  1\t  2\t  3\t  4\r\n"
                             "\t 2.80\t 2.83\t 2.81\t 2.82\r\n"
                             "\t 2.82\t 2.82\t 2.82\t 2.82\r\n"
                             "\t 2.87\t 2.87\t 2.87\t 2.87\r\n"
                             "\t 2.77\t 2.77\t 2.77\t 2.77\r\n"));
    // One X-Rs row: the limit lines are blank cells.
    const PageLimits one = page_limits(xrs, 4, points({24.0}, {}), 2.66);
    EXPECT_EQ(r_chart_text(1, {std::nullopt}, one, 4), QStringLiteral("\t  1\r\n\t     \r\n\t     \r\n"));
}

// --- only real points count ------------------------------------------------------------

TEST(Spc, ARowWithoutValuesIsNoPoint)
{
    // X-Rs strength rows (24.0, 24.0, 24.0), (0, 0, 0), (25.0, 25.0, 25.0), (24.5, 24.5, 24.5):
    // points 24.0, none, 25.0, 24.5; moving ranges between the points present: |25.0 - 24.0|
    // = 1.0 and |24.5 - 25.0| = 0.5; the first point has none.
    const std::vector<ChartPoint> p =
        chart_points(xrs, 4, {}, {{24.0, 24.0, 24.0}, {0, 0, 0}, {25.0, 25.0, 25.0}, {24.5, 24.5, 24.5}});
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].x, 24.0);
    EXPECT_FALSE(p[0].r.has_value());
    EXPECT_FALSE(p[1].x.has_value());
    EXPECT_FALSE(p[1].r.has_value());
    EXPECT_EQ(p[2].x, 25.0);
    EXPECT_NEAR(*p[2].r, 1.0, 1e-9);
    EXPECT_NEAR(*p[3].r, 0.5, 1e-9);
    // X̄ = 73.5 / 3 = 24.5, not 73.5 / 4 = 18.375 with the empty row as 0. R̄ = 1.5 / 2 = 0.75
    // -> 0.8 (X-Rs, one decimal). Centre 24.5: UCL 24.5 + 2.66 × 0.8 = 26.628, LCL 22.372,
    // R UCL 3.267 × 0.8 = 2.6136. s = √((0.25 + 0.25 + 0) / 3) = 0.408248.
    const Statistics s = chart_statistics(xrs, 4, p, 2.66, 3.267);
    EXPECT_EQ(s.n, 3);
    EXPECT_NEAR(s.mean, 24.5, 1e-9);
    EXPECT_NEAR(s.sd, 0.408248, 1e-6);
    EXPECT_NEAR(s.sumR, 1.5, 1e-9);
    EXPECT_NEAR(*s.rbar, 0.8, 1e-9);
    EXPECT_NEAR(*s.ucl, 26.628, 1e-9);
    EXPECT_NEAR(*s.lcl, 22.372, 1e-9);
    EXPECT_NEAR(*s.r_ucl, 2.6136, 1e-9);
    EXPECT_EQ(s.minX, 24.0);
    EXPECT_EQ(s.left_out, std::vector<int>{2});
    EXPECT_TRUE(s.message.contains(QStringLiteral("2번 자료"))) << s.message.toStdString();
    EXPECT_EQ(point_values(p), (V{24.0, 25.0, 24.5}));
    // A stored X of a row is its point; a row whose X is 0 but holds values takes them.
    const std::vector<ChartPoint> q = chart_points(xrs, 4, {24.2, 0}, {{24.0, 24.5, 0}, {25.0, 0, 0}});
    EXPECT_EQ(q[0].x, 24.2);
    EXPECT_EQ(q[1].x, 25.0);
    // Only rows without values: no statistics, and the note names them all.
    const Statistics none =
        chart_statistics(xrs, 4, chart_points(xrs, 4, {}, {{0, 0, 0}, {0, 0, 0}}), 2.66, 3.267);
    EXPECT_EQ(none.n, 0);
    EXPECT_TRUE(none.message.contains(QStringLiteral("1, 2번")));
}

TEST(Spc, ASubgroupOfOneReadingHasNoRange)
{
    // X̄-R subgroups (24.0, 25.0, 24.5) and (25.0, 0, 0): X 24.5 and 25.0, R 1.0 and none.
    // R̄ = 1.0 / 1 = 1.0, not (1.0 + 0) / 2 = 0.5. X̄ = 24.75: UCL 24.75 + 1.023 × 1.0 = 25.773,
    // LCL 23.727, R UCL 2.574 × 1.0 = 2.574.
    const std::vector<ChartPoint> p = chart_points(xbar, 4, {}, {{24.0, 25.0, 24.5}, {25.0, 0, 0}});
    EXPECT_NEAR(*p[0].r, 1.0, 1e-9);
    EXPECT_FALSE(p[1].r.has_value());
    const Statistics s = chart_statistics(xbar, 4, p, 1.023, 2.574);
    EXPECT_EQ(s.n, 2);
    EXPECT_NEAR(s.mean, 24.75, 1e-9);
    EXPECT_NEAR(*s.rbar, 1.0, 1e-9);
    EXPECT_NEAR(*s.ucl, 25.773, 1e-9);
    EXPECT_NEAR(*s.lcl, 23.727, 1e-9);
    EXPECT_NEAR(*s.r_ucl, 2.574, 1e-9);
    EXPECT_TRUE(s.left_out.empty());
    EXPECT_TRUE(s.message.contains(QStringLiteral("2번 군"))) << s.message.toStdString();
    // Every subgroup of one reading: no R̄, no limits, and said so.
    const Statistics t =
        chart_statistics(xbar, 4, chart_points(xbar, 4, {}, {{24.0, 0, 0}, {25.0, 0, 0}}), 1.023, 2.574);
    EXPECT_FALSE(t.rbar.has_value());
    EXPECT_FALSE(t.ucl.has_value());
    EXPECT_TRUE(t.message.contains(QStringLiteral("범위를 구할 수 있는 군이 없어")));
}

TEST(Spc, ACoefficientOfZeroGivesNoLimitAndSaysSo)
{
    // X = 20, 22, 21: R̄ 1.5 stays; with GESU1 0 the limits would all be X̄ = 21: none instead.
    const V x{20, 22, 21};
    const Statistics s = statistics(xrs, 4, x, counted_ranges(xrs, 4, x, {}), 0, 3.267);
    EXPECT_EQ(s.rbar, 1.5);
    EXPECT_FALSE(s.ucl.has_value());
    EXPECT_FALSE(s.lcl.has_value());
    EXPECT_NEAR(*s.r_ucl, 4.9005, 1e-9);
    EXPECT_TRUE(s.message.contains(QStringLiteral("X 관리도의 계수가 0")));
    // With GESU2 0 the R chart has no upper limit either.
    const Statistics t = statistics(xrs, 4, x, counted_ranges(xrs, 4, x, {}), 0, 0);
    EXPECT_FALSE(t.r_ucl.has_value());
    EXPECT_TRUE(t.message.contains(QStringLiteral("R 관리도의 계수가 0")));
}

// --- import of inspection results ------------------------------------------------------

TEST(Spc, TypeTextsAreNormalisedByTheirParts)
{
    EXPECT_EQ(normalise_type(QStringLiteral("25-  21-120")), QStringLiteral("25-21-120"));
    EXPECT_EQ(normalise_type(QStringLiteral("25-  24- 80")), QStringLiteral("25-24- 80"));
    EXPECT_EQ(normalise_type(QStringLiteral("25-  21- 12")), QStringLiteral("25-21-120"));  // cm
    EXPECT_EQ(normalise_type(QStringLiteral("40- 18-150")), QStringLiteral("40-18-150"));
    EXPECT_EQ(normalise_type(QStringLiteral(" 25 mm ")), QStringLiteral("25 mm"));  // no hyphens
    EXPECT_EQ(nominal_strength(QStringLiteral("25-  24-150")), 24);
}

TEST(Spc, GroupingFiltersOfTheImport)
{
    struct F {
        int grouping;
        const char* gy;
        const char* g;
        double s281;
        bool taken;
    } cases[] = {
        {1, "발현율", "25-21-120", 21.5, true},  {1, "발현율", "25-21-120", 0, false},
        {2, "25-21-12", "25-21-120", 0, true},   {2, "25-21-120", "25-21-120", 0, true},
        {2, "25-24-150", "25-21-120", 0, false}, {3, "25 mm", "25-21-120", 0, true},
        {3, "40 mm", "25-21-120", 0, false},     {4, "120 mm", "25-21-120", 0, true},
        {4, "120 mm", "25-21-150", 0, false},    {5, "25120", "25-21-120", 0, true},
        {5, "2580", "25-24- 80", 0, true},       {5, "2580", "25-24-120", 0, false},
        {6, "2521", "25-21-120", 0, true},       {6, "2524", "25-21-120", 0, false},
        {7, "2", "25-21-120", 0, true},          {7, "2", "25-27-120", 0, true},
        {7, "24", "25-21-120", 0, false},        {7, "", "40-30-150", 0, true},
        {9, "anything", "25-21-120", 0, true},
    };
    for (const F& c : cases)
        EXPECT_EQ(import_takes(c.grouping, QString::fromUtf8(c.gy), QString::fromUtf8(c.g), c.s281), c.taken)
            << c.grouping << " " << c.gy << " " << c.g;
}

}  // namespace
