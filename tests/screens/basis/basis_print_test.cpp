// Every layout of the mix-basis documents printed from its screen on a fresh installation,
// compared with its golden page text (KV_UPDATE_GOLDEN=1 writes them again).
#include "basis_fixture.h"
#include "shell/print/print_output.h"

namespace kv::test {
namespace {

const QString kDoc = QStringLiteral("2024031501");

// The optimum S/A trial that the W/C basis and formula below build on.
Fields trial()
{
    return {{"TDATE", QDate(2024, 3, 15)},
            {"CJEJO", "한빛시멘트(주)"},
            {"SJEJO", "남한강"},
            {"GJEJO", "여주석산"},
            {"AJEJO", "AE감수제"},
            {"CBIJ", 3.15},
            {"SBIJ", 2.60},
            {"GBIJ", 2.65},
            {"HON", 0.6},
            {"SPYO", 3.0},
            {"GPYO", 1.0},
            {"WCSA", 2.85},
            {"SAW", 1.5},
            {"SU0", 1000},
            {"MI0", 30},
            {"WC0", 50},
            {"SA0", 42},
            {"WA0", 180},
            {"SL0", 150},
            {"AR0", 4.5},
            {"TE0", 18.5},
            {"BI0", "양호"},
            {"SU01", 1000},
            {"MI01", 30},
            {"WC01", 50},
            {"SA01", 44},
            {"WA01", 183},
            {"SL01", 160},
            {"AR01", 4.8},
            {"TE01", 18.5},
            {"BI01", "보통"},
            {"SU02", 1000},
            {"MI02", 30},
            {"WC02", 50},
            {"SA02", 40},
            {"WA02", 178},
            {"SL02", 140},
            {"AR02", 4.4},
            {"TE02", 18.0},
            {"BI02", "불량"},
            {"LSA", 42},
            {"LWA", 180},
            {"TSL", 15}};
}

Fields basis()
{
    return {{"TDATE", QDate(2024, 3, 18)},
            {"SU", 1000},
            {"MMI", 30},
            {"WC1", 40},
            {"WC2", 45},
            {"WC3", 50},
            {"WC4", 55},
            {"WC5", 60},
            {"WC6", 65},
            {"WWCSA", 1},
            {"GWC", 50},
            {"GSA1", 1},
            {"GWA1", 1.5},
            {"GSA2", 1},
            {"GWA2", 1.5},
            {"CBIJ", 3.15},
            {"SBIJ", 2.60},
            {"GBIJ", 2.65},
            {"HON", 0.6},
            {"SFM", 2.85},
            {"GFM", 6.80},
            {"SHU", 1.20},
            {"GHU", 0.80},
            {"SYM", 0.002},
            {"GYM", 0.001},
            {"SPY", 3.0},
            {"GPY", 1.0},
            {"CEK", 42.5},
            {"GGM", 25}};
}

Fields formula()
{
    Fields f = {{"TNO", "L-0318"}, {"TDATE", QDate(2024, 4, 15)}, {"WC1", 40}, {"WC2", 50}, {"WC3", 60},
                {"CEK", 40}};
    const double s7[3] = {28.0, 22.5, 18.0};
    const double s28[3][3] = {{39.5, 40.5, 40.0}, {31.5, 32.0, 32.5}, {25.5, 26.0, 26.5}};
    const double sl[3] = {150, 155, 160}, ar[3] = {4.5, 4.6, 4.8}, on[3] = {18.0, 18.5, 18.0};
    for (int j = 0; j < 3; ++j) {
        f << qMakePair(QStringLiteral("SL%1").arg(j + 1), Value(sl[j]))
          << qMakePair(QStringLiteral("AR%1").arg(j + 1), Value(ar[j]))
          << qMakePair(QStringLiteral("ON%1").arg(j + 1), Value(on[j]));
        for (int n = 0; n < 3; ++n) {
            f << qMakePair(QStringLiteral("S7%1%2").arg(j + 1).arg(n + 1), Value(s7[j] + 0.5 * (n - 1)))
              << qMakePair(QStringLiteral("S8%1%2").arg(j + 1).arg(n + 1), Value(s28[j][n]));
        }
    }
    return f;
}

Fields cost_row(int sno)
{
    return {{"JDATE", QDate(2024, 3, 20)},
            {"JMAN", "김원가"},
            {"MSX", "3"},
            {"SNO", sno},
            {"TYPE", sno == 1 ? "25-  24-150" : "25-  21-120"},
            {"KKGD", 42.5},
            {"KINDG", "쇄석"},
            {"UG1", 1500},
            {"UG2", 1550},
            {"UG4", 1600},
            {"G1G", 15000},
            {"G2G", 14000},
            {"S1G", 12000},
            {"C1G", 95},
            {"AG", 1800}};
}

class BasisPrint : public BasisTest {
protected:
    void print_and_compare(const QString& name)
    {
        BasisForm* s = open(name);
        ASSERT_NE(s, nullptr);
        QStringList warnings;
        set_print_observer([&](const ReportDocument& doc) {
            for (const ReportWarning& w : doc.warnings) warnings << w.text();
        });
        const QString text = print_text(s, kDoc, {}, name);
        set_print_observer({});
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/basis/golden/%1.txt").arg(name));
    }
};

TEST_F(BasisPrint, Satest)
{
    seed(QStringLiteral("SATEST"), kDoc, trial());
    print_and_compare(QStringLiteral("SATEST"));
}

TEST_F(BasisPrint, Sttest)
{
    seed(QStringLiteral("SATEST"), kDoc, trial());
    seed(QStringLiteral("STTEST"), kDoc, basis());
    print_and_compare(QStringLiteral("STTEST"));
}

TEST_F(BasisPrint, Stip)
{
    seed(QStringLiteral("STTEST"), kDoc,
         basis() << qMakePair(QStringLiteral("SA"), Value(42.0))
                 << qMakePair(QStringLiteral("WA"), Value(180.0))
                 << qMakePair(QStringLiteral("PSL"), Value(15.0)));
    seed(QStringLiteral("STIP"), kDoc, formula());
    print_and_compare(QStringLiteral("STIP"));
}

TEST_F(BasisPrint, Mwonga)
{
    seed_mix_design();
    seed(QStringLiteral("MWONGA"), kDoc, cost_row(1));
    seed(QStringLiteral("MWONGA"), kDoc, cost_row(4));
    print_and_compare(QStringLiteral("MWONGA"));
}

TEST_F(BasisPrint, Conmix)
{
    seed_mix_design();
    seed(QStringLiteral("CONMIX"), kDoc, {{"MSX", "3"}, {"SNO", 1}});
    print_and_compare(QStringLiteral("CONMIX"));
}

}  // namespace
}  // namespace kv::test
