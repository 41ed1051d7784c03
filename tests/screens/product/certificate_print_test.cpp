// Every layout of the product records and certificates printed from its screen on a fresh
// installation, compared with its golden page text (KV_UPDATE_GOLDEN=1 writes them again).
#include "certificate_fixture.h"
#include "shell/print/print_output.h"

namespace kv::test {

namespace {

struct PrintCase {
    const char* screen;
    Fields values;
    int rows = 1;
    Fields first_row = {};         // what the first row alone holds besides
    const char* golden = nullptr;  // the golden file and test name, when not the screen's
    QString name() const { return QString::fromLatin1(golden ? golden : screen); }
};

const std::vector<PrintCase>& print_cases()
{
    static const std::vector<PrintCase> cases = {
        {"CMPT",
         {{"JONG", "보통포틀랜드시멘트"},
          {"HU", 185},
          {"MAN", "김시험"},
          {"H1", 30000},
          {"H2", 31250},
          {"H3", 29500},
          {"H4", 50000},
          {"H5", 0},
          {"H6", 52500},
          {"H7", 100000},
          {"H8", 102500},
          {"H9", 97500},
          {"B5", "파손"}}},
        {"CPKT",
         {{"CDATE", QDate(2024, 2, 20)},
          {"TYPE", "25-  24-150"},
          {"MAN", "김시험"},
          {"GGUY1", 10.0},
          {"GGUY2", 20.0},
          {"GTEM", 12.0},
          {"STEM", 20.0},
          {"TEM", 18.5},
          {"SUL", 150.0},
          {"H1", 190000},
          {"H2", 200000},
          {"H4", 300000},
          {"H5", 310000},
          {"H6", 320000},
          {"K1", "4.5"},
          {"K2", "4.8"},
          {"YUM", 0.021},
          {"B2", 0.022}}},
        {"CONJIL",
         {{"MSX", "1"},
          {"SNO", 3},
          {"TYPE", "25-  24-150"},
          {"MAN", "김시험"},
          {"CSL", 150.0},
          {"GICL", 0.3},
          {"CHK1", 5.6},
          {"CHK2", 0.2},
          {"CHK3", 1.0},
          {"CHK4", 10.0},
          {"CHK5", 0.5},
          {"CHK7", 6.0},
          {"CHK8", 0.2},
          {"CHK9", 1.02},
          {"CHK10", 10.0},
          {"CHK11", 0.5},
          {"CL1", 0.15},
          {"CL3", 0.19}}},
        {"STREP", {}, 2},
        {"STREP2", {}, 8},
        // A pavement mix of flexural strength 4.5 MPa (slump 80 mm): 4.6, 4.8, 4.5 pass.
        {"KANGDO",
         {{"BDATE", QDate(2024, 3, 22)},
          {"TYPE", "25- 4.5- 80"},
          {"SL", 80.0},
          {"S71", 3.4},
          {"S72", 3.5},
          {"S73", 3.3},
          {"S21", 4.6},
          {"S22", 4.8},
          {"S23", 4.5},
          {"GI_Y", 0.3}},
         1},
        // A sample whose third 28-day specimen was not made and whose chloride was never
        // measured: blanks and "미시험" where nothing was measured, the mean of the two
        // specimens made, and a verdict on the readings made.
        {"STREP", {}, 2, {{"S23", Value()}, {"YUM", Value()}}, "STREP_partly"},
    };
    return cases;
}

class CertificatePrint : public CertificateTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(CertificatePrint, PageTextMatchesItsGoldenFile)
{
    const PrintCase& c = GetParam();
    const QString name = QString::fromLatin1(c.screen);
    const QString docuno = QStringLiteral("2024031501");
    const bool certificate =
        name == QLatin1String("STREP") || name == QLatin1String("STREP2") || name == QLatin1String("KANGDO");
    for (int i = 0; i < c.rows; ++i) {
        Fields values = certificate ? certificate_row() : Fields{};
        values << c.values;
        if (i == 0) values << c.first_row;
        if (certificate) {
            // Each sample of the certificate is its own truck: its number and a little more strength.
            values << qMakePair(QStringLiteral("GONGNO"), Value(QString::number(i + 1)))
                   << qMakePair(QStringLiteral("TNO"),
                                Value(QStringLiteral("L-03%1").arg(i + 1, 2, 10, QLatin1Char('0'))))
                   << qMakePair(QStringLiteral("CDATE"), Value(QDate(2024, 2, 16)));
            if (name != QLatin1String("KANGDO"))
                values << qMakePair(QStringLiteral("S21"), Value(24.5 + 0.5 * i));
        }
        seed(name, docuno, values);
    }
    BinderScreen* s = open(name);
    ASSERT_NE(s, nullptr);
    QStringList warnings;
    set_print_observer([&](const ReportDocument& doc) {
        for (const ReportWarning& w : doc.warnings) warnings << w.text();
    });
    const QString text = print_text(s, docuno, c.name());
    set_print_observer({});
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/product/golden/%1.txt").arg(c.name()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CertificatePrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& i) { return i.param.name().toStdString(); });

}  // namespace

}  // namespace kv::test
