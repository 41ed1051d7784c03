// The W/C formula by least squares, worked by hand with the form's rounding of the sums,
// the correlation coefficient from the products themselves, and the fits left open.
#include "calc/basis/wc_formula.h"

#include <gtest/gtest.h>

namespace kv::basis {
namespace {

WcFormulaInput three_steps(std::array<double, 3> wc, std::array<double, 3> y, Num k = 40.0)
{
    WcFormulaInput in;
    for (int j = 0; j < 3; ++j) {
        in.wc[size_t(j)] = wc[size_t(j)];
        in.s28[size_t(j)] = {y[size_t(j)], std::nullopt, std::nullopt};
    }
    in.k = k;
    return in;
}

TEST(WcFormula, LineAndFormulaOfThreeSteps)
{
    // W/C 40, 50, 60 with means 40, 32, 26 and K 40:
    //   X = 2.500, 2.000, 1.667; ΣX = 6.167, ΣY = 98
    //   ΣX² = 6.25 + 4 + 2.779 = 13.029, ΣY² = 3300, ΣXY = 100 + 64 + 43.342 = 207.342
    //   S(XX) = 13.029 − 6.167² / 3 = 0.352, S(XY) = 207.342 − 6.167 × 98 / 3 = 5.887,
    //   S(YY) = 3300 − 98² / 3 = 98.667
    //   b = 5.887 / 0.352 = 16.738; a = 32.667 − 2.056 × 16.738 = −1.746; r = 0.999
    //   A = 16.738 / 40 = 0.418, BJ = −(−1.746 / 40) = 0.044
    const WcFormula f = wc_formula(three_steps({40, 50, 60}, {40, 32, 26}));
    EXPECT_EQ(f.n, 3);
    EXPECT_EQ(f.x[2], 1.667);
    EXPECT_NEAR(*f.sum_x, 6.167, 1e-9);
    EXPECT_NEAR(*f.sum_y, 98, 1e-9);
    EXPECT_NEAR(*f.sum_xx, 13.029, 1e-9);
    EXPECT_NEAR(*f.sum_yy, 3300, 1e-9);
    EXPECT_NEAR(*f.sum_xy, 207.342, 1e-9);
    EXPECT_EQ(f.b, 16.738);
    EXPECT_NEAR(*f.a, -1.746328, 1e-9);
    const WcFormulaTexts t = wc_formula_texts(f);
    EXPECT_EQ(t.sxx, QStringLiteral("0.352"));
    EXPECT_EQ(t.sxy, QStringLiteral(" 5.9"));
    EXPECT_EQ(t.syy, QStringLiteral("   98.7"));
    EXPECT_EQ(t.b, QStringLiteral(" 16.7"));
    EXPECT_EQ(t.r, QStringLiteral("0.999"));
    EXPECT_EQ(t.a, QStringLiteral("  -1.7"));
    EXPECT_EQ(t.A, QStringLiteral("0.418"));
    EXPECT_EQ(t.BJ, QStringLiteral(" 0.044"));
    EXPECT_TRUE(f.notes.isEmpty());
}

TEST(WcFormula, MeanOfTheReadingsMadeAndStepsLeftOut)
{
    WcFormulaInput in = three_steps({40, 50, 60}, {40, 32, 26});
    // Two of three readings: (39 + 41) / 2 = 40, the same line. A 0 is no reading.
    in.s28[0] = {39.0, 41.0, 0.0};
    // Strengths without a W/C are left out of the fit and out of N.
    in.s28[4] = {50.0, 50.0, 50.0};
    // Seven-day strengths and the rest enter nothing, so the line is the one above.
    const WcFormula f = wc_formula(in);
    EXPECT_EQ(f.y[0], 40);
    EXPECT_EQ(f.n, 3);
    EXPECT_FALSE(f.y[4].has_value());
    EXPECT_EQ(f.b, 16.738);
}

TEST(WcFormula, CorrelationNeverAboveOne)
{
    // W/C 45, 46, 48; Y 33.3, 32.6, 31.2: X = 2.222, 2.174, 2.083. The form's sums of
    // rounded terms give S(XX) = 14.002 − 6.479² / 3 = 0.00952, S(YY) = 2.28667 and
    // S(XY) = 209.855 − 6.479 × 97.1 / 3 = 0.15137, so S(XY) / √(S(XX) S(YY)) = 1.026.
    // From the products themselves r = 0.99991, shown 1.000.
    const WcFormula f = wc_formula(three_steps({45, 46, 48}, {33.3, 32.6, 31.2}));
    ASSERT_TRUE(f.r.has_value());
    EXPECT_LE(*f.r, 1.0);
    EXPECT_NEAR(*f.r, 0.99991, 1e-5);
    EXPECT_EQ(wc_formula_texts(f).r, QStringLiteral("1.000"));
    // b = 0.15137 / 0.00952 = 15.900; a = 32.367 − 2.160 × 15.9 = −1.977.
    EXPECT_EQ(f.b, 15.9);
    EXPECT_EQ(f.A, 0.398);
    EXPECT_EQ(f.BJ, 0.049);
}

TEST(WcFormula, FitsLeftOpenAreBlankWithANote)
{
    struct Case {
        const char* what;
        WcFormulaInput in;
        const char* note;
        bool line;  // b and the intercept are formed
    };
    WcFormulaInput one = three_steps({40, 50, 60}, {40, 32, 26});
    one.wc[1] = one.wc[2] = std::nullopt;
    WcFormulaInput unread = three_steps({40, 50, 60}, {40, 32, 26});
    unread.s28[1] = {std::nullopt, 0.0, std::nullopt};
    const Case cases[] = {
        {"one step", one, "둘 이상", false},
        {"one C/W for all", three_steps({50, 50, 50}, {30, 31, 32}), "S(XX)", false},
        // W/C 50 and 50.1: X 2.000 and 1.996, ΣX² = 4 + 3.984 = 7.984 and 3.996² / 2 = 7.984008,
        // so the form's S(XX) is −0.000008: no spread.
        {"close C/W", three_steps({50, 50.1, 0}, {30, 31, 0}), "S(XX)", false},
        {"a step without its 28-day reading", unread, "2단계", false},
        {"no spread of the strengths", three_steps({40, 50, 60}, {30, 30, 30}), "S(YY)", false},
        {"K of 0", three_steps({40, 50, 60}, {40, 32, 26}, 0.0), "K강도", true},
        {"K missing", three_steps({40, 50, 60}, {40, 32, 26}, std::nullopt), "K강도", true},
    };
    for (const Case& c : cases) {
        const WcFormula f = wc_formula(c.in);
        EXPECT_TRUE(f.notes.join(" ").contains(QString::fromUtf8(c.note)))
            << c.what << ": " << f.notes.join(" | ").toStdString();
        EXPECT_EQ(f.b.has_value(), c.line) << c.what;
        EXPECT_EQ(f.r.has_value(), c.line) << c.what;
        EXPECT_FALSE(f.A.has_value()) << c.what;
        EXPECT_FALSE(f.BJ.has_value()) << c.what;
        const WcFormulaTexts t = wc_formula_texts(f);
        EXPECT_TRUE(t.A.isEmpty() && t.BJ.isEmpty()) << c.what;
        if (!c.line) {
            EXPECT_TRUE(t.sxx.isEmpty() && t.b.isEmpty() && t.r.isEmpty() && t.a.isEmpty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace kv::basis
