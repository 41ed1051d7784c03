#include "shell/mixdesign/mix_tables.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(MixTables, EveryTableOfTheWorkAreasCarriesTheMixNumber)
{
    const QList<TableDef> tables = mix_design_tables();
    ASSERT_EQ(tables.size(), 20);
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) {
        const TableDef& t = tables[a - mix_area::MDESIGN];
        EXPECT_EQ(t.name, mix_table_of_area(a));
        EXPECT_EQ(t.fields.first().name, "MSX") << t.name.toStdString();
    }
    EXPECT_EQ(mix_copy_order().first(), "DEWCIP");
    EXPECT_EQ(mix_copy_order().last(), "MDESIGN");
    EXPECT_EQ(mix_copy_order().size(), 20);
    EXPECT_THROW(mix_design_table("NOSUCH"), Error);
}

TEST(MixTables, SpecifiedMixFieldOrder)
{
    // The column map and the readers of other subsystems take MDESIGN's fields by position.
    const TableDef t = mix_design_table("mdesign");
    QStringList names;
    for (const FieldDef& f : t.fields) names << f.name;
    EXPECT_EQ(names.mid(0, 19),
              (QStringList{"MSX", "CODE", "GMAX", "HCGD", "SLMP", "TYPE", "WC", "SA", "PSA", "BDGS", "HHSY",
                           "G25", "G40", "G19", "G13", "GOL1", "GOL2", "GOL3", "GOL4"}));
    EXPECT_EQ(names.mid(19, 8),
              (QStringList{"SAND", "SAND2", "SAND3", "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2"}));
    EXPECT_EQ(names[27], "ADM");
    EXPECT_EQ(names[36], "ADM9");
    EXPECT_EQ(names[37], "MMULT");
    EXPECT_TRUE(names.contains("UTW"));
    EXPECT_TRUE(names.contains("MC1"));
    EXPECT_TRUE(names.contains("KS_GU"));
}

TEST(MixTables, DecimalsFollowTheInputMasks)
{
    int masked = 0;
    for (const TableDef& t : mix_design_tables()) {
        for (const FieldDef& f : t.fields) {
            const QString mask = mix_input_mask(t.name, f.name);
            if (mask.isEmpty()) continue;
            ++masked;
            const int dot = mask.indexOf('.');
            const int decimals = dot < 0 ? 0 : int(mask.size()) - dot - 1;
            EXPECT_EQ(f.type, 'N') << t.name.toStdString() << "." << f.name.toStdString();
            EXPECT_EQ(f.decimals, decimals) << t.name.toStdString() << "." << f.name.toStdString();
            EXPECT_GE(f.width, int(mask.size())) << t.name.toStdString() << "." << f.name.toStdString();
        }
    }
    EXPECT_EQ(mix_input_mask("MDATA", "S2PRO"), "999");
    EXPECT_EQ(mix_input_mask("MDATA", "S3FM"), "9.99");
    EXPECT_EQ(mix_input_mask("MDATA", "MULT9"), "9.9");
    EXPECT_EQ(mix_input_mask("WCSA", "SLSA"), "99.99");
    EXPECT_EQ(mix_input_mask("TESLW2", "DD"), "999.9");
    EXPECT_EQ(mix_input_mask("TESLW2", "AA"), "");
    EXPECT_GT(masked, 80);
}

}  // namespace
}  // namespace kv
