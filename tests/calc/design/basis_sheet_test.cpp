#include "calc/design/basis_sheet.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using design::Num;

struct LoadCase {
    const char* what;
    Num strength, diameter, load;
};

// c = 3.141592653 × d² ÷ 4 ÷ 1000: d 100 gives 7.8539816325, d 150 gives 17.67145867...
TEST(DesignBasisSheet, TheSpecimenLoadIsTheStrengthTimesTheAreaUnrounded)
{
    const LoadCase cases[] = {
        {"30.0 MPa, d 100: 30 × 7.8539816325", 30.0, 100, 235.619448975},
        {"24.5 MPa, d 150: 24.5 × 17.6714586731", 24.5, 150, 24.5 * 3.141592653 * 22500 / 4000},
        {"no strength", Num::blank(), 100, Num::blank()},
        {"no diameter", 30.0, Num::blank(), Num::blank()},
        {"a diameter of 0 is none", 30.0, 0, Num::blank()},
    };
    for (const LoadCase& c : cases) {
        const Num got = design::specimen_load(c.strength, c.diameter);
        ASSERT_EQ(got.ok(), c.load.ok()) << c.what;
        if (got.ok()) {
            EXPECT_NEAR(got.value(), c.load.value(), 1e-9) << c.what;
        }
    }
}

struct AdjustCase {
    const char* what;
    Num sa_k, sa_next, ar_k, pyar, air1, adjustment;
};

TEST(DesignBasisSheet, TheSaAdjustmentTakesTheAirTermToOneDecimal)
{
    const AdjustCase cases[] = {
        // 47.3 − 48.6 − [(4.0 − 5.0) × 0.5]1 = −1.3 + 0.5
        {"air term -0.5", 48.6, 47.3, 4.0, 5.0, 0.5, -0.8},
        // [(4.5 − 5.0) × 0.5]1 = [−0.25]1 = −0.3 (half away from zero): −1.3 + 0.3
        {"air term half away", 48.6, 47.3, 4.5, 5.0, 0.5, -1.0},
        // [(5.25 − 5.0) × 0.5]1 = [0.125]1 = 0.1: 46.0 − 47.3 − 0.1
        {"air above the target", 47.3, 46.0, 5.25, 5.0, 0.5, -1.4},
        {"no air measured", 48.6, 47.3, Num::blank(), 5.0, 0.5, Num::blank()},
    };
    for (const AdjustCase& c : cases) {
        const Num got = design::sa_adjustment(c.sa_k, c.sa_next, c.ar_k, c.pyar, c.air1);
        ASSERT_EQ(got.ok(), c.adjustment.ok()) << c.what;
        if (got.ok()) {
            EXPECT_NEAR(got.value(), c.adjustment.value(), 1e-9) << c.what;
        }
    }
}

TEST(DesignBasisSheet, TheDosageAndTheGravelDensity)
{
    EXPECT_EQ(design::dosage_text(0.8), QStringLiteral("B*0.8%"));
    EXPECT_EQ(design::dosage_text(1.25), QStringLiteral("B*1.3%"));
    design::BasisConditions c;
    c.GJONG = {25, 40, 0, 0};
    c.GBIJU = {2.60, 2.62, 0, 0};
    EXPECT_EQ(design::gravel_density(c, 40), Num(2.62));
    EXPECT_FALSE(design::gravel_density(c, 19).ok());
}

design::BasisInput document()
{
    design::BasisInput in;
    in.TYPE = QStringLiteral("25-  24-150");
    in.PYAR = 5.0, in.PJPC = 3.0, in.GHUB = 6.8, in.NWC = 12, in.LSA = 10;
    const double sa[] = {48.6, 47.3, 46.0}, ar[] = {4.5, 5.2, 5.0}, sl[] = {160, 195, 165};
    for (size_t k = 0; k < 3; ++k) {
        design::BasisBatch& b = in.batch[k];
        b.SA = sa[k], b.AR = ar[k], b.SL = sl[k];
        for (size_t j = 0; j < 3; ++j) b.S[j] = 36.0 - 5 * double(k) + double(j);
    }
    in.diameter = 100;
    in.final_wc = 50.0;
    in.designed = true;
    in.cond.CBIJ = 3.15, in.cond.CBIJ2 = 2.90, in.cond.SBIJU = 2.58, in.cond.SFM = 2.9, in.cond.ADQ = 0.8;
    in.cond.GJONG = {25, 40, 0, 0};
    in.cond.GBIJU = {2.60, 2.62, 0, 0};
    design::BasisBase& b = in.base;
    b.PSA = 45, b.PWA = 175, b.PFM = 2.8, b.PSL = 120, b.PAR = 4.5, b.PWC = 50;
    b.NC1 = 0, b.SC1 = 0.5, b.NC = 0, b.SC = 3, b.AIR1 = 0.5, b.FLYC2 = 20, b.G1_share = 60;
    return in;
}

Value cell(const design::BasisSheet& s, const char* name)
{
    for (const design::BasisCell& c : s.cells)
        if (c.cell == QLatin1String(name)) return c.value;
    ADD_FAILURE() << "no cell " << name;
    return Value();
}

TEST(DesignBasisSheet, EveryCellOfTheSheetFromTheDocument)
{
    const design::BasisSheet s = design::basis_sheet(document());
    EXPECT_TRUE(s.notes.isEmpty()) << s.notes.join('|').toStdString();
    EXPECT_EQ(s.cells.first().cell, QStringLiteral("a1"));
    EXPECT_EQ(cell(s, "a1"), Value(QStringLiteral("콘 크 리 트 배 합 설 계 내 역 서")));
    EXPECT_EQ(cell(s, "o5"), Value(24));
    EXPECT_EQ(cell(s, "o6"), Value(QStringLiteral("25")));  // a text
    EXPECT_EQ(cell(s, "o7"), Value(150));
    EXPECT_EQ(cell(s, "o9"), Value(3.0));
    EXPECT_EQ(cell(s, "j17"), Value(0.8));  // (100 − 20) ÷ 100
    EXPECT_EQ(cell(s, "o17"), Value(1));    // whatever the sand shares
    EXPECT_EQ(cell(s, "t14"), Value(2.60));
    EXPECT_EQ(cell(s, "t17"), Value(0.6));
    EXPECT_EQ(cell(s, "y17"), Value(0.2));
    EXPECT_EQ(cell(s, "ad17"), Value(QStringLiteral("B*0.8%")));
    EXPECT_EQ(cell(s, "h130"), Value(10));
    // Batch 3 stands one column left of batches 1 and 2, without an adjustment.
    EXPECT_EQ(cell(s, "g160"), Value(160));
    EXPECT_EQ(cell(s, "m198"), Value(5.2));
    EXPECT_EQ(cell(s, "f236"), Value(165));
    EXPECT_EQ(cell(s, "l236"), Value(5.0));
    // batch 1: 47.3 − 48.6 − [(4.5 − 5.0) × 0.5]1 = −1.3 + 0.3; batch 2: 46.0 − 47.3 − [0.1]1
    EXPECT_NEAR(cell(s, "al160").to_number(), -1.0, 1e-9);
    EXPECT_NEAR(cell(s, "al198").to_number(), -1.4, 1e-9);
    // S11 = 36 MPa at d 100: 36 × 7.8539816325; S33 = 28 MPa
    EXPECT_NEAR(cell(s, "y359").to_number(), 282.74333877, 1e-8);
    EXPECT_NEAR(cell(s, "y367").to_number(), 219.91148571, 1e-8);
    EXPECT_EQ(cell(s, "av359"), Value(100));
    EXPECT_EQ(cell(s, "ab421"), Value(50.0));
    // Nothing was generated: the cells beside the figures stay empty.
    EXPECT_TRUE(cell(s, "h160").is_null());
    EXPECT_TRUE(cell(s, "z359").is_null());
}

TEST(DesignBasisSheet, GeneratedFiguresAreMarkedBesideThemAndMissingOnesAreBlank)
{
    design::BasisInput in = document();
    in.batch[0].AR_generated = true;    // so is the adjustment made from it
    in.batch[2].SL_generated = true;    // batch 3: beside f236
    in.batch[1].S_generated[2] = true;  // S23
    in.batch[2].S[1] = Num::blank();    // S32 never made
    in.batch[2].S_generated[1] = true;  // a mark without a value marks nothing
    in.final_wc = Num::blank();         // no regression since the screen opened
    in.cond.GJONG = {19, 40, 0, 0};     // no gravel of 25 mm
    const design::BasisSheet s = design::basis_sheet(in);
    const Value mark(design::generated_text());
    EXPECT_EQ(cell(s, "n160"), mark);
    EXPECT_EQ(cell(s, "am160"), mark);
    EXPECT_TRUE(cell(s, "h160").is_null());
    EXPECT_EQ(cell(s, "g236"), mark);
    EXPECT_EQ(cell(s, "z364"), mark);
    EXPECT_TRUE(cell(s, "y366").is_null());
    EXPECT_TRUE(cell(s, "z366").is_null());
    EXPECT_TRUE(cell(s, "ab421").is_null());
    EXPECT_TRUE(cell(s, "t14").is_null());
    EXPECT_EQ(s.notes, QStringList{QStringLiteral("굵은골재 25mm의 밀도가 설계조건에 없습니다")});

    in.diameter = Num::blank();
    in.designed = false;
    const design::BasisSheet no_d = design::basis_sheet(in);
    EXPECT_TRUE(cell(no_d, "j14").is_null());
    EXPECT_TRUE(cell(no_d, "ad17").is_null());
    EXPECT_TRUE(cell(no_d, "ai103").is_null());
    EXPECT_EQ(cell(no_d, "o5"), Value(24));  // the document's own figures stay
    EXPECT_TRUE(cell(no_d, "y359").is_null());
    EXPECT_TRUE(no_d.notes.contains(QStringLiteral("공시체 지름이 없어 하중을 계산하지 않습니다")));
}

}  // namespace
}  // namespace kv
