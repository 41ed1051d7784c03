// The product-inspection tables on a fresh installation: every document table and print
// work table exists, and the fields a product lot fills have the lot's own types (a lot
// field of another type is not taken into the row).
#include "screens/product/product_tables.h"

#include <gtest/gtest.h>

#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/code_tables.h"

namespace kv::test {
namespace {

// No screen is opened here. The started shell is enough, since the tables are looked at directly.
class ProductTables : public ScreenTest<QWidget> {
protected:
    // Screens are registered before the shell starts. A fatal failure inside begin() would just
    // return from begin(), so the macro is needed to end SetUp as well.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        register_screens();
        start_shell();
    }
};

// Looks the type up in the definition of L_CONTROL. A name the lot does not have gives 0, which
// matches no real field type, so a misspelt entry below fails the comparison.
char lot_type(const QString& field)
{
    for (const TableDef& t : code_tables())
        if (t.name == QLatin1String("L_CONTROL"))
            for (const FieldDef& f : t.fields)
                if (f.name == field) return f.type;
    return 0;
}

TEST_F(ProductTables, EveryTableExistsAndTheLotFieldsKeepTheLotsTypes)
{
    // Pairs a table with the fields it shares with the lot.
    struct Case {
        const char* table;
        QStringList from_lot;
    };
    const Case cases[] = {
        {"RCHK",
         {"TNO", "LOT", "GONGNO", "NAP",  "NAP_CODE", "MAN", "M_CODE", "CMAN", "MSX",   "SNO",   "TYPE",
          "SL",  "AIR", "YUM",    "ONDO", "S71",      "S72", "S73",    "CNO",  "CTIME", "CDATE", "TDATE"}},
        {"RCHK2", {"TNO", "TYPE", "SL", "AIR", "YUM", "ONDO", "S71", "CNO", "CTIME", "CDATE"}},
        {"RCHK3",
         {"TNO", "LOT", "NAP", "NAP_CODE", "TYPE", "SL", "AIR", "YUM", "ONDO", "CNO", "CTIME", "TDATE"}},
        {"AIR", {"TNO", "NAP_CODE", "NAP", "MSX", "SNO", "TYPE", "CNO", "TDATE", "AIR", "YUM", "ONDO"}},
        {"RECONJU", {"TNO", "NAP", "NAP_CODE", "MSX", "SNO", "TYPE", "CNO", "CDATE", "TDATE", "MAN"}},
    };
    for (const Case& k : cases) {
        const QString table = QString::fromLatin1(k.table);
        ASSERT_TRUE(shell->kdbf->has_table(table)) << k.table;
        Cursor c(shell->kdbf, table, QStringLiteral("probe"));
        const Structure& s = c.structure();
        for (const QString& f : k.from_lot) {
            // A position of 0 means that the table lacks the field, so this has to be fatal before
            // field(pos) is read. A wrong type is not fatal, and one run reports them all.
            const int pos = s.position(f);
            ASSERT_GT(pos, 0) << k.table << "." << f.toStdString();
            EXPECT_EQ(s.field(pos).type, lot_type(f)) << k.table << "." << f.toStdString();
        }
    }
    // The print work tables are free tables outside the database, so they are opened by path.
    for (const QString& path :
         {kRchkPrintTable, kRchk2PrintTable, kRchk3PrintTable, kRchk3TruckPrintTable, kAirPrintTable})
        EXPECT_TRUE(shell->open_free_table(path)) << path.toStdString();
}

}  // namespace
}  // namespace kv::test
