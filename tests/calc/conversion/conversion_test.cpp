#include "calc/conversion/conversion.h"

#include <gtest/gtest.h>

namespace kv::conversion {
namespace {

struct ProgressCase {
    int i, n;
    const char* text;
};

class ProgressText : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressText, IsThePercentageRightAlignedInFour)
{
    EXPECT_EQ(progress_text(GetParam().i, GetParam().n), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Tables, ProgressText,
                         ::testing::Values(ProgressCase{1, 3, " (작업 진행율:  33%)"},  // 33.3
                                           ProgressCase{2, 3, " (작업 진행율:  67%)"},  // 66.7 up
                                           ProgressCase{3, 3, " (작업 진행율: 100%)"},
                                           ProgressCase{1, 8, " (작업 진행율:  13%)"}));  // 12.5 away

TEST(Conversion, OnlyPlainNamesAreTables)
{
    for (const char* ok : {"GRADE25", "FLY_M1", "자료", "MDESIGN12"})
        EXPECT_TRUE(is_plain_table_name(QString::fromUtf8(ok))) << ok;
    for (const char* bad :
         {"", "..", "../KDBF/GRADE25", "KDBF\\GRADE25", "C:GRADE", "A B", "X;DROP", "a.dbf"})
        EXPECT_FALSE(is_plain_table_name(QString::fromUtf8(bad))) << bad;
}

TEST(Conversion, OlderSlumpsInCentimetresBecomeMillimetres)
{
    struct Case {
        const char *table, *field;
        double older, stored;
    } cases[] = {
        {"MDESIGN", "SLMP", 8, 80},  {"MDESIGN", "SLMP", 12, 120}, {"MDESIGN", "SLMP", 150, 150},
        {"MDESIGN", "SLMP", 0, 0},   {"MDESIGN", "SLMP", 25, 25},  // 25 is already mm
        {"MIXDATA", "PSL", 18, 180}, {"MIXDATA", "SLMP", 18, 18},  // only PSL in MIXDATA
        {"MDAT", "SLMP", 12, 12},                                  // no rule elsewhere
    };
    for (const Case& c : cases)
        EXPECT_EQ(older_slump(c.table, c.field, Value(c.older)).to_number(), c.stored)
            << c.table << "." << c.field << " " << c.older;
    EXPECT_EQ(mix_file_name("MDESIGN", 12), "MDESIGN12");
}

TEST(Conversion, RebuiltStructures)
{
    const QList<Field> t = {{"CODE", 'C', 10, 0},
                            {"GMAX", 'N', 8, 2},
                            {"TYPE", 'C', 20, 0},
                            {"TYPE2", 'N', 5, 0},
                            {"TDATE", 'D', 8, 0}};
    // CODE narrowed: text of width 3; TYPE and TYPE2 (beginning with TYPE) width 13.
    EXPECT_EQ(rebuilt_fields("X", t, " code "), (QList<Field>{{"CODE", 'C', 3, 0},
                                                              {"GMAX", 'N', 8, 2},
                                                              {"TYPE", 'C', 13, 0},
                                                              {"TYPE2", 'N', 13, 0},
                                                              {"TDATE", 'D', 8, 0}}));
    // A number narrowed loses its decimals; a field matched by both rules ends at 13.
    EXPECT_EQ(rebuilt_fields("X", t, "GMAX")[1], (Field{"GMAX", 'N', 3, 0}));
    EXPECT_EQ(rebuilt_fields("X", t, "TY")[2], (Field{"TYPE", 'C', 13, 0}));
    // An empty field name narrows nothing.
    EXPECT_EQ(rebuilt_fields("X", t, "  ")[0], (Field{"CODE", 'C', 10, 0}));
    // BAEHAPSU gains its four ratio fields, unless one of them is there.
    const QList<Field> b = rebuilt_fields("baehapsu", {{"DOCUNO", 'C', 10, 0}}, "");
    ASSERT_EQ(b.size(), 5);
    EXPECT_EQ(b[1], (Field{"SANGCE1", 'N', 3, 0}));
    EXPECT_EQ(b[4], (Field{"SANGWC_2", 'N', 4, 1}));
    EXPECT_EQ(rebuilt_fields("BAEHAPSU", {{"DOCUNO", 'C', 10, 0}, {"SANGWC1", 'N', 4, 1}}, "").size(), 2);
}

}  // namespace
}  // namespace kv::conversion
