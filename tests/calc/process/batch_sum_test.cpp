/*
 * Checks that sum_batches merges ticked batch rows into one total per customer, site,
 * specification and vehicle. Each test builds its rows with a shared helper and reads the returned
 * sums by position, so the expectations depend on the key order of the result as well as on the
 * amounts. Volumes and materials add up, while the time and SMS1 come from the latest batch of the
 * group.
 */
#include "calc/process/batch_sum.h"

#include <gtest/gtest.h>

namespace {

using namespace kv::process;

// Fills just the first and last used quantity slots, 0 and 19. A row counts unless the caller
// passes a chk other than 1.
BatchRow batch(const char* scode, const char* hcode, double sno, const char* cno, const char* time, double m3,
               double g1, double sms1, double chk = 1)
{
    BatchRow r;
    r.CHK = chk;
    r.SCODE = QString::fromLatin1(scode);
    r.HCODE = QString::fromLatin1(hcode);
    r.SNO = sno;
    r.CNO = QString::fromUtf8(cno);
    r.TIME = QString::fromLatin1(time);
    r.SAHO = QStringLiteral("가나건설");
    r.TYPE = QStringLiteral("25-24-150");
    r.M3 = m3;
    r.qty[0] = g1;
    r.qty[19] = m3;  // AD10 follows the volume
    r.SMS1 = sms1;
    return r;
}

TEST(BatchSum, OneGroupSumsTheMaterialsAndKeepsTheLaterBatch)
{
    // The later batch (10:05) stands first in the file: the row values come from it.
    const std::vector<BatchRow> rows{batch("0001", "01", 2, "12가3456", "10:05", 3, 3000, 4.5),
                                     batch("0001", "01", 2, "12가3456", "09:40", 3, 2990, 4.0)};
    const std::vector<BatchSum> s = sum_batches(rows);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(s[0].M3, 6);         // 3 + 3
    EXPECT_DOUBLE_EQ(s[0].qty[0], 5990);  // 3000 + 2990
    EXPECT_DOUBLE_EQ(s[0].qty[19], 6);
    EXPECT_EQ(s[0].TIME, QStringLiteral("10:05"));
    EXPECT_DOUBLE_EQ(s[0].SMS1, 4.5);
    EXPECT_EQ(s[0].batches, 2);
}

TEST(BatchSum, GroupsComeInKeyOrderAndOnlyTickedRowsCount)
{
    // The rows stand in exactly reverse key order, so input order cannot satisfy the checks below.
    const std::vector<BatchRow> rows{batch("0002", "01", 1, "B", "08:00", 6, 6000, 1),
                                     batch("0001", "02", 1, "A", "08:10", 5, 5000, 2),
                                     batch("0001", "01", 3, "A", "08:20", 4, 4000, 3),
                                     batch("0001", "01", 2, "B", "08:30", 3, 3000, 4),
                                     batch("0001", "01", 2, "A", "08:40", 2, 2000, 5),
                                     batch("0001", "01", 2, "A", "08:50", 1, 1000, 6, 2)};  // 2 is not 1
    const std::vector<BatchSum> s = sum_batches(rows);
    ASSERT_EQ(s.size(), 5u);
    // Customer, site, specification, vehicle.
    EXPECT_EQ(s[0].CNO, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(s[0].M3, 2);  // the row ticked 2 is left out
    EXPECT_EQ(s[1].CNO, QStringLiteral("B"));
    // Specification 3 follows both vehicles of specification 2 although its own vehicle is A: the
    // specification outranks the vehicle.
    EXPECT_DOUBLE_EQ(s[2].SNO, 3);
    EXPECT_EQ(s[3].HCODE, QStringLiteral("02"));
    EXPECT_EQ(s[4].SCODE, QStringLiteral("0002"));
}

TEST(BatchSum, NothingTickedGivesNoRow)
{
    EXPECT_TRUE(sum_batches({batch("1", "1", 1, "A", "1", 1, 1, 1, 0)}).empty());
}

TEST(BatchSum, EqualTimesKeepTheFilesOrder)
{
    const std::vector<BatchRow> rows{batch("1", "1", 1, "A", "09:00", 1, 1, 7),
                                     batch("1", "1", 1, "A", "09:00", 1, 1, 8)};
    // On a tie the row further down the file supplies the value, 8 rather than 7.
    EXPECT_DOUBLE_EQ(sum_batches(rows)[0].SMS1, 8);
}

}  // namespace
