// The set-up makes the design-process tables where they belong: the document and its side
// rows with the documents, the chart tables and the print copy in each PC's program folder.
#include "shell/design/design_tables.h"

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace kv::test {
namespace {

using DesignTables = ShellFixture;

TEST_F(DesignTables, TheSetUpMakesThemInTheirPlaces)
{
    Shell& s = started();
    for (const QString& t : {kDesignTable, kPage2Table, kCoefficientTable})
        EXPECT_TRUE(s.kdbf->has_table(t)) << t.toStdString();
    const Structure doc = s.kdbf->structure(kDesignTable);
    for (const char* f : {"GUAR1", "GUAR3", "GEN_B1", "GEN_S3", "GEN_GU", "BI1", "S33", "MOCE"})
        EXPECT_GT(doc.position(QString::fromLatin1(f)), 0) << f;
    EXPECT_GT(s.kdbf->structure(kPage2Table).position("GEN_P9"), 0);
    EXPECT_GT(s.kdbf->structure(kCoefficientTable).position(QStringLiteral("K강도")), 0);
    EXPECT_GT(s.mdbf->structure("MDATA").position("CBIJ4"), 0);
    // The per-PC tables come with their rows: four chart points, ten of page 2, one copy.
    const QList<std::pair<QString, int>> rows{
        {kChartTablePath, 4}, {kPage2ChartTablePath, 10}, {kPrintCopyPath, 1}};
    for (const auto& [path, count] : rows) {
        std::shared_ptr<Database> db = s.open_free_table(path);
        Cursor c(db, db->tables().first(), QStringLiteral("peek"));
        EXPECT_EQ(c.reccount(), count) << path.toStdString();
    }
    EXPECT_EQ(design_input_mask("pyowa"), QStringLiteral("999.9"));
    EXPECT_EQ(design_input_mask("CHWC"), QStringLiteral("99.9"));
    EXPECT_EQ(design_input_mask("SNO"), QStringLiteral("9999"));
    EXPECT_EQ(design_input_mask("TNO"), QString());
    // Each mask's field holds what its mask takes.
    EXPECT_EQ(doc.field(doc.position("PYOWA")).width, 5);
    EXPECT_EQ(doc.field(doc.position("CHWC")).decimals, 1);
}

}  // namespace
}  // namespace kv::test
