#include "screens/aggregate/blend_tables.h"

#include <gtest/gtest.h>

#include "shell/schemas.h"

namespace {

using namespace kv;

QList<double> sizes_of(const QString& path)
{
    QList<double> sizes;
    for (const FreeTableDef& t : Schemas::instance().free_tables())
        if (t.path == path)
            for (const QList<Value>& row : t.first_rows) sizes << row.at(0).to_number();
    return sizes;
}

// A curve table must hold exactly its sieve rows: the recompute writes rows 1 .. n and drops
// every row without a sieve, so a missing or extra row would shift the curve.
TEST(BlendTablesTest, CurveTablesShipExactlyTheirSieveRows)
{
    declare_blend_tables();
    for (const QString& p : hapsung_curve_paths())
        EXPECT_EQ(sizes_of(p), (QList<double>{10, 5, 2.5, 1.25, 0.6, 0.3, 0.15})) << p.toStdString();
    for (const QString& p : hapsun25_curve_paths())
        EXPECT_EQ(sizes_of(p), (QList<double>{50, 40, 25, 20, 13, 10, 5, 2.5, 1.25})) << p.toStdString();
}

TEST(BlendTablesTest, DocumentsHoldBothMaterialsAndTheProportions)
{
    const TableDef s = hapsung_table();
    const TableDef c = hapsun25_table();
    auto has = [](const TableDef& t, const char* name) {
        for (const FieldDef& f : t.fields)
            if (f.name == QLatin1String(name)) return true;
        return false;
    };
    for (const char* f : {"JR8", "JAN8", "BI", "BI1", "AGG", "J_CODE", "USE_CHK"})
        EXPECT_TRUE(has(s, f)) << f;
    EXPECT_FALSE(has(s, "JR9"));
    for (const char* f : {"JR10", "JAN10", "BI", "BI1"}) EXPECT_TRUE(has(c, f)) << f;
    EXPECT_FALSE(has(c, "JAN11"));
}

}  // namespace
