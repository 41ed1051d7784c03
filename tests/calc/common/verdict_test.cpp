#include "calc/common/verdict.h"

#include <gtest/gtest.h>

#include <QHash>

namespace kv {
namespace {

struct VerdictCase {
    const char* what;
    VerdictRow row;
    double value, limit, upper;
    bool meets;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, Table)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(meets(c.row, c.value, c.limit, c.upper), c.meets) << c.what;
    // The same row judged on named values.
    const QHash<QString, double> fields{
        {QStringLiteral("T"), c.value}, {QStringLiteral("G"), c.limit}, {QStringLiteral("G2"), c.upper}};
    EXPECT_EQ(meets(c.row, [&](const QString& f) { return fields.value(f); }), c.meets) << c.what;
}

const VerdictRow kAtLeast2{QStringLiteral("T"), QStringLiteral("G"), Side::AtLeast, 2};
const VerdictRow kAtMost2{QStringLiteral("T"), QStringLiteral("G"), Side::AtMost, 2};
const VerdictRow kWithin2{QStringLiteral("T"), QStringLiteral("G"), Side::Within, 2, QStringLiteral("G2")};
const VerdictRow kAtMostStored{QStringLiteral("T"), QStringLiteral("G"), Side::AtMost, -1};

INSTANTIATE_TEST_SUITE_P(
    Rows, Verdicts,
    ::testing::Values(VerdictCase{"2.60 at least 2.50", kAtLeast2, 2.60, 2.50, 0, true},
                      VerdictCase{"2.40 at least 2.50", kAtLeast2, 2.40, 2.50, 0, false},
                      VerdictCase{"equal meets", kAtLeast2, 2.50, 2.50, 0, true},
                      // 2.495 shows as 2.50 (half away): it meets 2.50 as the sheet shows it.
                      VerdictCase{"compared as shown", kAtLeast2, 2.495, 2.50, 0, true},
                      // 1.004 shows as 1.00: at most 1.00.
                      VerdictCase{"at most as shown", kAtMost2, 1.004, 1.00, 0, true},
                      VerdictCase{"above a maximum", kAtMost2, 1.01, 1.00, 0, false},
                      // Stored values: 1.004 is above 1.00.
                      VerdictCase{"at most as stored", kAtMostStored, 1.004, 1.00, 0, false},
                      // Fineness modulus 2.3 to 3.1: both ends meet.
                      VerdictCase{"range low end", kWithin2, 2.30, 2.30, 3.10, true},
                      VerdictCase{"range high end", kWithin2, 3.10, 2.30, 3.10, true},
                      VerdictCase{"below a range", kWithin2, 2.29, 2.30, 3.10, false},
                      VerdictCase{"above a range", kWithin2, 3.11, 2.30, 3.10, false}));

}  // namespace
}  // namespace kv
