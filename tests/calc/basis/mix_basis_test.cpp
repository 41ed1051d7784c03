// The mix-basis sheet of one specification worked out by hand from the engine's working set:
// the derivation lines as the form prints them, the absolute-volume lines, the mix row and
// an admixture column for each of five admixtures in use.
#include "calc/basis/mix_basis.h"

#include <gtest/gtest.h>

#include "base/numtext.h"

namespace kv::basis {
namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A 25 mm row, 24 MPa, slump 150: civil formula A 15, B 22; fcr = 1.1 × 24 + 1.0 = 27.4,
// W/C 51.9, S/A 46.7, unit water 160; binder 308 = C1 215 + C2 62 (20 %) + C3 31 (10 %).
MixWorking working()
{
    MixWorking w;
    w.hjs = 1.1;
    w.aaod = 1.0;
    w.bunja = 15;
    w.bunmo = 22;
    w.bbja = 0.61;
    w.bbmo = 0.34;
    w.kkgd1 = 40;
    w.wcp = 51.9;
    w.sso = 0;
    w.ppsl = 120;
    w.sssj = 1.0;
    w.ppwc = 50;
    w.mmul = 1.0;
    w.ssfm = 2.9;
    w.ppfm = 2.8;
    w.mmfm = 0.5;
    w.aair1 = 0.5;
    w.aair25 = 4.5;
    w.prwair = 4.5;
    w.saar = -2.25;
    w.psa = 45;
    w.sasl = 3.0;
    w.sawc = 0.4;
    w.safm = 0.5;
    w.pysa = 46.7;
    w.pwa = 175;
    w.sss = 1.2;
    w.wasl = 6.3;
    w.jjan = 1.5;
    w.wasa = 2.6;
    w.aair = 3.0;
    w.waar = -23.6;
    w.pywa = 160;
    w.tcem = 308;
    w.hhsy1 = 20;
    w.hhsy2 = 10;
    w.cem = 215;
    w.fly = 62;
    w.fly2 = 31;
    w.ccbij = 3.15;
    w.ccbij2 = 2.90;
    w.ccbij3 = 0;
    w.vvv = 4.5;
    w.ggjong = {25, 40, 0, 0};
    w.ggbiju = {2.60, 2.62, 0, 0};
    w.ccsy = {0.6, 0.4, 0, 0};
    w.g = {600, 400, 0, 0};
    w.ssbiju = 2.58;
    w.ss_pro = {70, 30, 0};
    w.s = {560, 240, 0};
    w.bowat1 = 128;
    w.bowat2 = 32;
    // Five admixtures in use, in slots 1, 2, 4, 7 and 9.
    w.aadq = {0.8, 0.5, 0, 0.3, 0, 0, 0.3, 0, 1.2, 0};
    w.mmult = {1, 2, 0, 1, 0, 0, 1.5, 0, 1, 0};
    w.adm = {2.46, 3.08, 0, 0.92, 0, 0, 1.39, 0, 3.70, 0};
    return w;
}

const MixBasisInput kRow{QStringLiteral("25"), 24, 150, false};

TEST(MixBasis, DerivationLines)
{
    const MixBasisSheet s = mix_basis_sheet(working(), kRow);
    EXPECT_EQ(s.value("C1"), QStringLiteral("배합강도 Fcr=Fck x 할증계수+온도보정24.0 x1.10+ 1.0= 27.4MPa "));
    EXPECT_EQ(s.value("KK"),
              QStringLiteral("배합강도: Fcr=Fck x 할증계수+온도보정24.0 x1.10+ 1.0= 27.4MPa "));
    // The civil formula: the screen's line ends with "W/C=", the printed one carries it.
    EXPECT_EQ(s.value("C5"), QStringLiteral("F= - 15.0+ 22.0x C/W  에서  W/C="));
    EXPECT_EQ(s.value("KKK"), QStringLiteral("F= - 15.0+ 22.0x C/W에서 W/C=51.9 %"));
    EXPECT_EQ(s.value("C6"), QStringLiteral("S=So+s= 150+   0= 150 mm"));
    EXPECT_EQ(s.value("C7"), QStringLiteral("굵은골재최대치수25㎜ 일때의  S / A: %"));
    // 150.0 does not fit four places: the decimal goes first.
    EXPECT_EQ(s.value("C8"), QStringLiteral("슬럼프(S)에 대한보정    ( 150 -  120) /10 x  1.0%  "));
    EXPECT_EQ(s.value("C14"), QStringLiteral("공기량  1% 에 대한보정    0.5 x  4.50 % ") + blanks(18) +
                                  QStringLiteral(" -2.25 % "));
    EXPECT_EQ(s.value("KKK1"), QStringLiteral("(  150 -  120) x  1.0") + blanks(7) + "%" + blanks(36) +
                                   QStringLiteral("   3.0   % "));
    EXPECT_EQ(s.value("KKK8"),
              QStringLiteral(" 단위시멘트량 ( Cw = W / ( W / C )  =    160 / 51.9   x 100 =  308  ㎏/㎥"));
    EXPECT_EQ(s.value("KKK15"), QStringLiteral("   160 / 51.9 x  70.0%   x 100 =  215  ㎏/㎥"));
    EXPECT_EQ(s.value("KKK17"), QStringLiteral("   160 / 51.9 x  10.0%   x 100 =   31  ㎏/㎥"));
    EXPECT_EQ(s.value("AIRSA"), QStringLiteral(" 4.50"));
    EXPECT_EQ(s.value("BGADO"), QStringLiteral(" 27.4"));

    // The building formula: B × 100 over (fcr + temperature) / K + A.
    MixBasisInput building = kRow;
    building.building = true;
    const MixBasisSheet b = mix_basis_sheet(working(), building);
    EXPECT_EQ(b.value("C5"), QStringLiteral("F=61/[Fck/k+0.34]=61/[( 27.4+1.0)/ 40+0.34]=51.9 %"));
    EXPECT_EQ(
        b.value("KKK"),
        QStringLiteral("W / C = 61 / [ Fck/k + 0.34 ] = 61 / [ (  27.4 + 1.0 ) /  40.0 + 0.34 ] = 51.9 %"));
}

// The S/A block adds up: each term with the decimals it is added with, 45.0 + 3.0 + 0.4 + 0.5
// + 0.0 + 0.0 + 0.0 − 2.25 = 46.65, the decided 46.7 (with the air term at one decimal, −2.3,
// the terms gave 46.6). The civil formula's sheet has no cement strength; the building's has.
TEST(MixBasis, TheSaBlockAddsUpAndACivilRowHasNoCementStrength)
{
    const MixBasisSheet s = mix_basis_sheet(working(), kRow);
    EXPECT_EQ(s.value("SAAR"), QStringLiteral(" -2.25"));
    EXPECT_TRUE(s.value("KKK4").endsWith(QStringLiteral(" -2.25   %")));
    double sum = 0;
    for (const char* term : {"PSA", "SMP", "WPC", "FMJ", "DNNC1", "DSSC1", "DKKC1", "SAAR"})
        sum += s.value(QString::fromLatin1(term)).trimmed().toDouble();
    EXPECT_EQ(QString::number(round_half_away(sum, 1), 'f', 1), s.value("DDS1").trimmed());

    EXPECT_TRUE(s.value("KKGD1").isEmpty());
    MixBasisInput building = kRow;
    building.building = true;
    EXPECT_EQ(mix_basis_sheet(working(), building).value("KKGD1"), QStringLiteral(" 40.0"));
}

TEST(MixBasis, AbsoluteVolumeLinesAndMixRow)
{
    const MixBasisSheet s = mix_basis_sheet(working(), kRow);
    // Binder volumes: 215 / 3.15 = 68.3 → 68, 62 / 2.90 = 21.4 → 21, C3 without a density.
    EXPECT_EQ(s.value("CCV1"), QStringLiteral(" 68"));
    EXPECT_EQ(s.value("CCV3"), QStringLiteral("  0"));
    const QString volume = QStringLiteral(" 68+ 21+  0 +    160 + 45.0");
    // Gravel lines: 100 − 46.7 = 53.3 % of the aggregate volume at the row's gravel density
    // 2.60, which the masses were worked out with (G2's own kind has 2.62).
    EXPECT_EQ(s.value("KKK9"),
              " { 1000 - ( " + volume + QStringLiteral(")}  x 53.3% x 2.60 x  60.0% =   600  ㎏/㎥ "));
    EXPECT_EQ(s.value("KKK10"),
              " { 1000 - ( " + volume + QStringLiteral(")}  x 53.3% x 2.60 x  40.0% =   400  ㎏/㎥ "));
    // A gravel not in the mix has no line.
    EXPECT_TRUE(s.value("KKK11").isEmpty());
    EXPECT_TRUE(s.value("KKK12").isEmpty());
    // The three sand lines are always there.
    EXPECT_EQ(s.value("KKK13"),
              " {1000-( " + volume + QStringLiteral(" }  x 46.7% x 2.58 x  70.0% =   560  ㎏/㎥ "));
    EXPECT_EQ(s.value("KKK18"),
              " {1000-( " + volume + QStringLiteral(" }  x 46.7% x 2.58 x   0.0% =     0  ㎏/㎥ "));
    EXPECT_EQ(s.value("GGBIJU"), QStringLiteral("2.60"));

    const QStringList row = {s.value("CTW"), s.value("CTS"), s.value("D2"), s.value("D3"), s.value("D4"),
                             s.value("DN"),  s.value("DC"),  s.value("CT"), s.value("TH"), s.value("TN"),
                             s.value("WT"),  s.value("WT1"), s.value("WAD")};
    EXPECT_EQ(row, (QStringList{"51.9", "46.7", " 600", " 400", "   0", " 560", " 240", " 215", "  62",
                                "  31", " 128", "  32", "2.46"}));
}

TEST(MixBasis, EveryAdmixtureInUseTakesAColumn)
{
    // 308 kg of binder: AD1 0.8 % → 2.46; AD2 0.5 % × 2 → 3.08; AD4 0.3 % → 0.92;
    // AD7 0.3 % × 1.5 → 1.386 → 1.39; AD9 1.2 % → 3.696 → 3.70.
    const MixBasisSheet s = mix_basis_sheet(working(), kRow);
    ASSERT_EQ(s.admixtures.size(), 5);
    const char* heads[] = {"AD1", "AD2", "AD4", "AD7", "AD9"};
    const char* amounts[] = {"2.46", "3.08", "0.92", "1.39", "3.70"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.value(QStringLiteral("P_AT%1").arg(c + 1)), QString::fromLatin1(heads[c])) << c;
        EXPECT_EQ(s.value(QStringLiteral("P_AD%1").arg(c + 1)), QString::fromLatin1(amounts[c])) << c;
    }
    EXPECT_TRUE(s.value("P_AT6").isEmpty());

    // Two in use, in slots 3 and 7: the other two of the first four columns read "AD", 0.00.
    MixWorking w = working();
    w.mmult = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    w.aadq = {0, 0, 0.5, 0, 0, 0, 0.2, 0, 0, 0};
    const MixBasisSheet two = mix_basis_sheet(w, kRow);
    const QStringList got = {two.value("P_AT1"), two.value("P_AT2"), two.value("P_AT3"), two.value("P_AT4")};
    EXPECT_EQ(got, (QStringList{"AD3", "AD7", "AD", "AD"}));
    EXPECT_EQ(two.value("P_AD1"), QStringLiteral("1.54"));  // 308 × 0.5 %
    EXPECT_EQ(two.value("P_AD4"), QStringLiteral("0.00"));
}

TEST(MixBasis, GravelDensityOfTheRow)
{
    MixWorking w = working();
    w.ggjong = {25, 40, 19, 13};
    w.ggbiju = {2.60, 2.62, 2.63, 2.64};
    EXPECT_EQ(row_gravel_density(w, 13), 2.64);  // kind 4 only
    EXPECT_EQ(row_gravel_density(w, 32), 2.60);  // none: kind 1
}

}  // namespace
}  // namespace kv::basis
