// Every layout of the fresh-concrete tests printed from its screen on a fresh installation,
// compared with its golden page text (KV_UPDATE_GOLDEN=1 writes the golden files again).
#include "fresh_fixture.h"

namespace kv::test {

namespace {

// One printed layout: the screen to open and the field values of the document seeded for it. The
// screen name also picks the golden file and names the test.
struct PrintCase {
    const char* screen;
    Fields values;
    int rows = 1;  // many-row documents: the number of rows
};

const std::vector<PrintCase>& print_cases()
{
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const std::vector<PrintCase> cases = {
        {"MISUNG",
         {{"V1", 7.0},
          {"A1", 4.5},
          {"C1", 16.0},
          {"B1", 7.0},
          {"V2", 7.0},
          {"A2", 4.4},
          {"C2", 16.1},
          {"B2", 6.8},
          {"S", 2.65},
          {"H", "2.0"},
          {"T", 60},
          {"STT", 60},
          {"ST1", 5},
          {"TYPE", "25-  24-150"}}},
        {"MTRUCK", {{"T", "7788"}, {"S1", 180}, {"S2", 160}, {"TYPE", "25-  24-150"}}, 3},
        {"BLTEST",
         {{"T1", "18.5"},      {"T2", "20.0"}, {"T3", "65"},     {"T4", "19.0"}, {"T5", "20.5"},
          {"SI", "25-24-150"}, {"G1", "25"},   {"G2", "150"},    {"G3", "4.5"},  {"G4", "50.0"},
          {"G5", "45.0"},      {"G6", "175"},  {"G7", "350"},    {"G8", "800"},  {"G9", "600"},
          {"G10", "350"},      {"G11", "3.5"}, {"G13", "10:20"}, {"O1", "2.0"},  {"O2", "3.5"},
          {"O3", "4.0"},       {"O4", "3.0"},  {"O5", "2.5"},    {"O6", "2.0"},  {"O7", "4.0"},
          {"O8", "3.0"},       {"O9", "2.0"},  {"O10", "1.0"},   {"L1", 38.45},  {"L2", 8.20},
          {"L4", 490.9},       {"L5", "40"},   {"L6", "3.1"},    {"L8", "0.6"},  {"TYPE", "25-  24-150"}}},
        {"WASH", FreshTest::wash_readings()},
        {"PYOCHK",
         {{"SS1", 1020.5},
          {"SS2", 1031.25},
          {"SS3", 1042.0},
          {"SS4", 1052.75},
          {"TNO", "S-0315"},
          {"AGG", "세척사"},
          {"CMAN", "박채취"}}},
    };
    return cases;
}

// Joins the fixture to the parameter interface, so a test body can use seed() and open() as well
// as GetParam().
class FreshPrint : public FreshTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(FreshPrint, PageTextMatchesItsGoldenFile)
{
    const PrintCase& c = GetParam();
    const QString name = QString::fromLatin1(c.screen);
    const QString docuno = QStringLiteral("2024031501");
    // The washing readings name mix 1. Its specified row has to be there before the screen opens,
    // or the specified cement and the weighing errors stay empty on the screen.
    if (name == QLatin1String("WASH")) seed_wash_mix();
    for (int i = 0; i < c.rows; ++i) {
        // A fresh copy for each row, because pairs are appended below and the shared table must
        // stay as it is.
        Fields values = c.values;
        values << qMakePair(QStringLiteral("MAN"), Value(QStringLiteral("김시험")));
        // The trucks of a document differ in their number and their second slump.
        if (i > 0)
            values << qMakePair(QStringLiteral("T"), Value(QString::number(7788 + i)))
                   << qMakePair(QStringLiteral("S2"), Value(160 - 10 * i));
        // The rows share one document number, so they print together as one document.
        seed(name, docuno, values);
    }
    BinderScreen* s = open(name);
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, docuno, name);
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/fresh/golden/%1.txt").arg(name));
}

// The screen name becomes the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, FreshPrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& i) { return std::string(i.param.screen); });

TEST_F(FreshTest, TruckPrintPadsToEighteenRows)
{
    // Trucks 100 to 119: the first 18 fill page one, which leaves 118 and 119 for page two.
    for (int i = 0; i < 20; ++i)
        seed("MTRUCK", "2024031501", {{"T", QString::number(100 + i)}, {"S1", 150}, {"S2", 140}});
    BinderScreen* s = open(QStringLiteral("MTRUCK"));
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, QStringLiteral("2024031501"));
    // Twenty trucks fill two pages of 18 rows: both trucks of the second page print on it.
    EXPECT_TRUE(text.contains(QStringLiteral("119")));
    // The heading stands once on a page, so a count of 2 also rules out a third page.
    EXPECT_EQ(text.count(QStringLiteral("레미콘 트럭 성능검사")), 2);
}

TEST_F(FreshTest, TrucksPrintTheirOwnRowsAfterAnotherScreenTookThePrintArea)
{
    seed("MTRUCK", "2024031501", {{"T", "7788"}, {"S1", 180}, {"S2", 160}});
    BinderScreen* s = open(QStringLiteral("MTRUCK"));
    ASSERT_NE(s, nullptr);
    // The batch analysis opens its print copy in the same work area.
    std::unique_ptr<QWidget> batches(ScreenRegistry::find(QStringLiteral("WSACHK"))(nullptr));
    // Makes sure that area 7 really was taken over; otherwise the print below would prove nothing.
    ASSERT_EQ(shell->areas.area(7)->alias(), "WSACHK_PRT");
    batches.reset();
    s->doc();
    const QString text = print_text(s, QStringLiteral("2024031501"));
    EXPECT_TRUE(text.contains(QStringLiteral("7788")));
    // Only the first syllable of the verdict is looked for, so the blanks inside it do not matter
    // to the check.
    EXPECT_TRUE(text.contains(QStringLiteral("합      격").simplified().left(1)));
}

TEST_F(FreshTest, SurfaceWaterPrintsEachDocumentWithItsOwnChart)
{
    // Each document gets its own masses, 1001 and 1051 up to 1003 and 1053, so no two charts are
    // alike.
    for (int i = 1; i <= 3; ++i)
        seed("PYOCHK", QStringLiteral("202403150%1").arg(i), {{"SS1", 1000.0 + i}, {"SS4", 1050.0 + i}});
    BinderScreen* s = open(QStringLiteral("PYOCHK"));
    ASSERT_NE(s, nullptr);
    Shell& sh = *shell;
    // prt_docu is handed no screen, so the one to print is set in the shell's globals before the
    // call.
    sh.g.form_name = s;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("three.pdf"));
    PrintRequest req;
    // Both ends of the range belong to the print: 01 and 03 are expected in the text as well as
    // 02.
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031503");
    req.pdf_path = pdf;
    prt_docu(1, req);
    const QString text = pdf_text(pdf);
    for (const char* n : {"2024031501", "2024031502", "2024031503"})
        EXPECT_TRUE(text.contains(QLatin1String(n))) << n;
    Cursor* chart = shell->areas.area(kPyochkChartArea);
    ASSERT_NE(chart, nullptr);
    chart->go_top();
    // The chart area follows the document recomputed last, which after this run is the upper end
    // of the range.
    EXPECT_EQ(chart->get(QStringLiteral("DOCUNO")).to_text(), "2024031503");
    keep_pdf(pdf, QStringLiteral("fresh-look"), QStringLiteral("PYOCHK-three"));
}

}  // namespace

}  // namespace kv::test
