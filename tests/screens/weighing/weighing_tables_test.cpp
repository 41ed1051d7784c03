/*
 * Checks the declared weighing tables against the names other code reads them by. The field tests
 * gather a table's names through names_of and look up names built from stems and numbers, so a
 * renamed or dropped field fails by name. The slot functions are pinned at chosen slots, and the
 * tolerance table is searched for among the shared schemas.
 */
#include "screens/weighing/weighing_tables.h"

#include <gtest/gtest.h>

#include <QSet>

#include "shell/schemas.h"

namespace {

using namespace kv;

// Names are upper-cased, so two fields that differ only in case count as a duplicate. EXPECT
// reports each clash and still returns the set; ASSERT cannot be used in a function that returns a
// value.
QSet<QString> names_of(const TableDef& t)
{
    QSet<QString> n;
    for (const FieldDef& f : t.fields) {
        EXPECT_FALSE(n.contains(f.name.toUpper())) << t.name.toStdString() << " " << f.name.toStdString();
        n.insert(f.name.toUpper());
    }
    return n;
}

// The process log takes over a weighing row's mix, field-mix inputs and weighed quantities;
// every field it reads must be there under the name it reads.
TEST(WeighingTablesTest, WconHoldsWhatTheProcessLogReads)
{
    const QSet<QString> have = names_of(wcon_table());
    QStringList read{"DOCUNO", "TYPE", "NAP",      "TIME", "HMULT", "SLUG", "AJ", "M3",
                     "MSX",    "SNO",  "NAP_CODE", "G1",   "G2",    "G3",   "G4", "S",
                     "S2",     "S3",   "C",        "FLY",  "C3",    "W1",   "W2", "AD"};
    for (int i = 1; i <= 9; ++i) read << QStringLiteral("HMULT%1").arg(i) << QStringLiteral("AD%1").arg(i);
    for (int i = 1; i <= 3; ++i) read << QStringLiteral("PS%1").arg(i);
    for (int j = 1; j <= 4; ++j) {
        read << QStringLiteral("PG%1").arg(j);
        // Both index orders are needed: j = 2 and k = 3 ask for G2S3 and S3G2.
        for (int k = 1; k <= 3; ++k)
            read << QStringLiteral("G%1S%2").arg(j).arg(k) << QStringLiteral("S%1G%2").arg(k).arg(j);
    }
    for (const QString& f : read) EXPECT_TRUE(have.contains(f)) << f.toStdString();
    for (int i = 1; i <= 22; ++i)
        for (const char* stem : {"SS", "EE", "GI", "PAN", "O"})
            EXPECT_TRUE(have.contains(QString::fromLatin1(stem) + QString::number(i))) << stem << i;
}

TEST(WeighingTablesTest, DongHoldsEverySlotAndItsTolerances)
{
    const QSet<QString> have = names_of(dong_table());
    // Slots count from 0, the numbers in the names from 1: slot 21 goes with SU22, PA22 and AR22.
    for (int s = 0; s < 22; ++s) {
        EXPECT_TRUE(have.contains(dong_measured_field(s))) << s;
        for (const char* stem : {"SU", "PA", "AR"})
            EXPECT_TRUE(have.contains(QString::fromLatin1(stem) + QString::number(s + 1))) << stem << s;
    }
    for (const char* f : {"TNO", "TI", "AD", "UTW", "SLUG", "HON", "BP", "WC", "SA", "AL18", "P_AL4"})
        EXPECT_TRUE(have.contains(QString::fromLatin1(f))) << f;
    EXPECT_EQ(dong_measured_field(0), QStringLiteral("GO1"));
    EXPECT_EQ(dong_measured_field(6), QStringLiteral("SA3"));
    EXPECT_EQ(dong_measured_field(21), QStringLiteral("AE10"));
    EXPECT_EQ(wcon_measured_field(4), QStringLiteral("S"));
    EXPECT_EQ(wcon_measured_field(12), QStringLiteral("AD"));
    EXPECT_EQ(wcon_measured_field(18), QStringLiteral("AD6"));  // AD7 is stored one number lower
    EXPECT_EQ(wcon_measured_field(21), QStringLiteral("AD9"));
}

// Every verdict reads the tolerances a row was made with, so the tolerance table must start
// with a first row of 36 limits.
TEST(WeighingTablesTest, ToleranceTableShipsOneFirstRow)
{
    // Run before the loop, which can only find tables already declared in the shared Schemas
    // instance.
    declare_weighing_tables();
    bool found = false;
    for (const FreeTableDef& t : Schemas::instance().free_tables()) {
        if (t.path != kDongTolerancePath) continue;
        found = true;
        // ASSERT leaves the test here on an empty list, before first_rows[0] is read.
        ASSERT_EQ(t.first_rows.size(), 1);
        EXPECT_EQ(t.first_rows[0].size(), 36);
        EXPECT_EQ(t.def.fields.size(), 36);
    }
    // Without this the test would pass when no table has the path, as the checks in the loop would
    // not run.
    EXPECT_TRUE(found);
}

}  // namespace
