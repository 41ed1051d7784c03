// Every layout of the family printed from its screen on a fresh installation, compared with
// its golden page text (KV_UPDATE_GOLDEN=1 writes the golden files again).
#include <QTextStream>

#include "binder_fixture.h"
#include "pdf_text.h"

namespace kv::test {

namespace {

// One printed document: the screen to open, the field values to seed and the name the result is
// filed under. The members are set by position in the table below, so a new member belongs at the
// end, with a default, or the existing rows shift. The texts are held as bare pointers, which is
// sound for the string literals used here but would not be for a temporary string.
struct PrintCase {
    const char* screen;
    Fields values;
    int rows = 1;                  // many-row documents: the number of rows
    // Needed as soon as a screen has a second case. Without it both CEREPORT cases would ask for
    // the same golden file and the same test name, and googletest refuses duplicate names in one
    // suite.
    const char* golden = nullptr;  // the golden file and test name, when not the screen's
    QString name() const { return QString::fromLatin1(golden ? golden : screen); }
};

// Worked documents, one per layout.
const std::vector<PrintCase>& print_cases()
{
    // Built on the first call and kept until the program ends. The numbers are chosen so that
    // results can be worked by hand: CEREPORT's STR281 to STR283 average (45.2 + 44.8 + 46.0) / 3
    // = 45.33, shown as 45.3, and ADREP's GS1 and GS2 give (202 - 194) / 202 = 3.96 %, shown as
    // 4.0. Changing a value here changes the printed page, so the golden file of that case has to
    // be written again with it.
    static const std::vector<PrintCase> cases = {
        {"CEREPORT",
         {{"CHO", "150"},
          {"JONG", "0630"},
          {"STR31", "25.1"},
          {"STR32", "24.9"},
          {"STR33", "25.3"},
          {"STR71", "33.0"},
          {"STR72", "32.5"},
          {"STR73", "33.4"},
          {"STR281", "45.2"},
          {"STR282", "44.8"},
          {"STR283", "46.0"},
          {"BIPYO", "3350"},
          {"OT", "0.05"},
          {"M", 2.8},
          {"C", 2.1},
          {"K", 1.5},
          {"HN", 1},
          {"WT", "30"}}},
        {"BUNMAL", {{"CELL1", 50.0},  {"SU1", 76.40},   {"CIME1", 60.0},   {"SCIME1", 62.0},  {"CELL2", 50.0},
                    {"SU2", 76.41},   {"CIME2", 60.0},  {"SCIME2", 62.07}, {"S_MIL1", 13.53}, {"ON1", 21.0},
                    {"ON2", 20.5},    {"SI_ZIL", 3},    {"PPYO", 3380},    {"PMIL", 3.15},    {"SMIL", 3.15},
                    {"PGIGON", 0.5},  {"SGIGON", 0.53}, {"PNAK", 50.0},    {"SNAK", 55.0},    {"GESU", 0.9},
                    {"SI_WEI1", 2.8}, {"SI_WEI2", 2.75}}},
        {"GOROCMNT",
         {{"GORO", 2},        {"CHO", "180"},     {"JONG", "0700"},  {"STR31", "13.1"}, {"STR32", "13.5"},
          {"STR33", "12.9"},  {"STR71", "21.0"},  {"STR72", "20.6"}, {"STR73", "21.4"}, {"STR281", "41.0"},
          {"STR282", "40.2"}, {"STR283", "40.9"}, {"BIPYO", "3900"}, {"OT", "0.02"},    {"SUWA7", 60.0},
          {"SUWA28", 75.0},   {"MOLTAL", 8.0},    {"M", 4.0},        {"C", 3.5},        {"K", 1.0},
          {"HN", 1},          {"VGORO", 45.0},    {"WT", "28"}}},
        {"SLAG",
         {{"GUBUN", 1},
          {"BIJ1", 2.90},
          {"BIJ2", 2.91},
          {"PYOM1", 8500},
          {"PYOM2", 8700},
          {"ST71", 98},
          {"ST72", 96},
          {"ST281", 110},
          {"ST282", 108},
          {"ST911", 112},
          {"FLOW1", 97},
          {"FLOW2", 98},
          {"MGO1", 5.2},
          {"SO31", 2.1},
          {"GAM1", 0.5},
          {"YUM1", 0.008}}},
        {"SLAG1",
         {{"GUBUN", 2},
          {"S11", "64"},
          {"S21", "0.4"},
          {"S31", "22.8"},
          {"S41", "40.0"},
          {"S51", "38.0"},
          {"S61", "45.0"},
          {"S71", "47.0"},
          {"S81", "50.0"},
          {"S91", "55.0"},
          {"S101", "200"},
          {"S111", "196"},
          {"S121", "1.0000"},
          {"S131", "0.0120"}}},
        {"ADREP",
         {{"TYPE", "25-  24-150"},
          {"MSX", "1"},
          {"PM", "리타더 R-200"},
          {"COM", "대한화학"},
          {"JO", "1"},
          {"JO1", "1"},
          {"GB40", 2.70},
          {"GB25", 2.65},
          {"SS", 2.60},
          {"GGM", "25"},
          {"WAT2", "185"},
          {"C2", "350"},
          {"M2", "820"},
          {"J2", "980"},
          {"WAT1", 170.0},
          {"C1", 350.0},
          {"M1", 800.0},
          {"J1", 1000.0},
          {"AD1", 3.5},
          {"GS1", "202"},
          {"GS2", "194"},
          {"BL1", 5.0},
          {"BL2", 4.0},
          {"CH1", "300"},
          {"CHSEC1", "00"},
          {"CH2", "360"},
          {"CHSEC2", "30"},
          {"JH1", "420"},
          {"JHSEC1", ""},
          {"JH2", "480"},
          {"JHSEC2", "15"},
          {"AS3", "20"},
          {"BS3", "23"},
          {"AS7", "30"},
          {"BS7", "33"},
          {"AS28", "40"},
          {"BS28", "44"},
          {"A1", 1.5},
          {"A2", 4.5}}},
        {"HEPT",
         {{"TDATE", QDate(2024, 2, 27)},
          {"JONG", "AE감수제"},
          {"GU1", "10"},
          {"GU2", "20"},
          {"HA1", 300000},
          {"HA2", 310000},
          {"HA3", 305000},
          {"HA2_1", 350000},
          {"HA2_2", 352000},
          {"HA3_1", 400000},
          {"AH1", 280000},
          {"AH3_3", 390000}}},
        {"FLYAS",
         {{"GUBUN", 1},
          {"BIJ1", 2.20},
          {"BIJ2", 2.22},
          {"BUN1", 8.0},
          {"BUN2", 7.6},
          {"BUN3", 4600},
          {"BUN4", 4700},
          {"DANWI1", 106},
          {"STR1", 92},
          {"STR2", 93},
          {"STR3", 101},
          {"ISAN1", 52},
          {"SUB1", 0.3},
          {"KANG1", 2.1},
          {"KANG2", 2.5}}},
        {"SUTEST",
         {{"CDATE", QDate(2024, 3, 14)},
          {"SUGU", "지하수"},
          {"LIT", 2.0},
          {"A", 10.0},
          {"B", 10.2},
          {"C", 50.0},
          {"D", 50.06},
          {"E", 150.0},
          {"F", 165.0},
          {"G", 240.0},
          {"H", 270.0},
          {"I", 40.0},
          {"I1", 41.0},
          {"I2", 39.0},
          {"J", 38.0},
          {"J1", 38.5},
          {"J2", 37.5},
          {"K", 50.0},
          {"K1", 51.0},
          {"K2", 49.0},
          {"L", 49.0},
          {"L1", 50.0},
          {"L2", 48.0},
          {"CL", 45.0},
          {"SL", 500.0},
          {"SL1", 12.0}}},
        {"UWAT",
         {{"SUGU", "지하수"},
          {"LIT", 2.0},
          {"C1", 120.0},
          {"C2", 140.0},
          {"C3", 200.0},
          {"C4", 235.0},
          {"K1", 40.0},
          {"K2", 38.0},
          {"K3", 50.0},
          {"K4", 49.0},
          {"PI", 9.9},
          {"CL", 45.0},
          {"YO", 9.9}}},
        {"WPT",
         {{"TDATE", QDate(2024, 2, 16)},
          {"HU", 180.0},
          {"H1", 55000.0},
          {"H2", 56000.0},
          {"H3", 54500.0},
          {"H4", 100000.0},
          {"H5", 102500.0},
          {"H6", 0.0},
          {"HA1", 56000.0},
          {"HA2", 57000.0},
          {"HA3", 55500.0},
          {"HA4", 101000.0},
          {"HA5", 103000.0},
          {"HA6", 102000.0}}},
        {"SUSU",
         {{"BINDO", "1회/일"},
          {"BP1", "1호기"},
          {"BP2", "2호기"},
          {"TIME1", "09:00"},
          {"TIME2", "15:00"},
          {"SL1", 500.0},
          {"SL2", 25.0},
          {"CEM1", 300.0},
          {"SSL1", 500.0},
          {"SSL2", 30.0},
          {"CEM2", 290.0},
          {"SL11", 400.0},
          {"SL22", 18.0},
          {"CEM11", 280.0},
          {"BIGO1", "이상 없음"}}},
        {"GANG",
         {{"WEI1", 10.0}, {"CWEI1", 9.95}, {"GWEI1", 1.0}, {"BWEI1", 0.972}, {"GI1", 1.0}, {"GI2", 2.5}},
         3},
        // Partly filled reports: what was measured is judged, what was not prints blank, and
        // the overall verdict is not a pass.
        {"CEREPORT", {{"STR281", "45.2"}, {"STR282", "44.8"}, {"STR283", "46.0"}}, 1, "CEREPORT_partly"},
        {"SLAG", {{"GUBUN", 1}, {"BIJ1", 2.90}, {"BIJ2", 2.91}}, 1, "SLAG_partly"},
        {"FLYAS", {{"GUBUN", 1}, {"BIJ1", 2.20}, {"BIJ2", 2.22}}, 1, "FLYAS_partly"},
        {"ADREP",
         {{"TYPE", "25-  24-150"}, {"MSX", "1"}, {"JO", "1"}, {"JO1", "1"}, {"AS28", "40"}, {"BS28", "46"}},
         1,
         "ADREP_partly"},
    };
    // A reference is enough, since the static list outlives its callers.
    return cases;
}

class BinderPrint : public BinderTest, public ::testing::WithParamInterface<PrintCase> {};

// Seeds the document, opens its screen, prints it and compares the text of the page. The order
// matters: the rows have to be in the table before the screen opens on them. A failure names the
// case through the suite's name function, so the layout at fault can be read from the test name.
TEST_P(BinderPrint, PageTextMatchesItsGoldenFile)
{
    const PrintCase& c = GetParam();
    const QString name = QString::fromLatin1(c.screen);
    // One fixed number for all the cases, so that the number printed on the page does not differ
    // from one run to the next.
    const QString docuno = QStringLiteral("2024031501");
    for (int i = 0; i < c.rows; ++i) {
        // A copy, because the case itself is shared and constant. From the second row on, the list
        // holds BWEI1 twice, the case's own value first and the row's value after it, so the rows
        // differ only if the later entry wins in seed. For GANG the three rows get 0.972, 0.968
        // and 0.964, which against GWEI1 of 1.0 leaves differences of 0.028, 0.032 and 0.036.
        // BWEI1 is the one field varied, so a row count above 1 suits a table that has this field.
        Fields values = c.values;
        // The rows of a many-row document differ in their sample: each loses a little more.
        if (i > 0) values << qMakePair(QStringLiteral("BWEI1"), Value(0.972 - 0.004 * i));
        // The rows share one document number, and that is what makes them a single many-row
        // document when it is printed.
        seed(name, docuno, values);
    }
    BinderScreen* s = open(name);
    // A fatal check, since the screen is used through this pointer right after it.
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, docuno, c.name());
    // The path starts from the source directory, a text literal set by the build and joined to the
    // rest while compiling. The comparison therefore does not depend on the directory the test is
    // run from, and an update writes into the source tree.
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/binder/golden/%1.txt").arg(c.name()));
}

// The case name becomes the last part of the test name. Googletest accepts letters, digits and
// underscores there, so a new golden name has to keep to them, as CEREPORT_partly does.
INSTANTIATE_TEST_SUITE_P(Layouts, BinderPrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& i) { return i.param.name().toStdString(); });

}  // namespace

}  // namespace kv::test
