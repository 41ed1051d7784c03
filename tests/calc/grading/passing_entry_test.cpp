#include "calc/grading/passing_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/grading/print_qstring.h"

namespace {

using namespace kv::grading;
using V = std::vector<double>;
using Why = PassingRefusal::Why;

const QStringList kCaptions = {"50mm", "40mm", "25mm", "20mm", "13mm", "10mm", "5mm", "2.5mm", "1.25mm"};

struct RefusalCase {
    const char* name;
    double total;
    V typed, upper, lower;
    Why why;
    int sieve, larger;
    const char* message;  // a piece the message must hold
};

// The 25 mm kind: in use 40, 25, 13, 5, 2.5 mm (20 and 10 mm have no limits).
const V kUp = {0, 100, 100, 0, 60, 0, 10, 5, 0};
const V kLow = {0, 100, 95, 0, 25, 0, 0, 0, 0};

const std::vector<RefusalCase> cases = {
    {"a falling series is taken", 10000, V{0, 100, 97, 77, 45, 24, 5, 2, 1}, kUp, kLow, Why::None, -1, -1,
     ""},
    // Equal passings leave the finer sieve nothing: 0 g, not negative.
    {"equal to the larger sieve is taken", 10000, V{0, 100, 97, 0, 97, 0, 5, 2}, kUp, kLow, Why::None, -1, -1,
     ""},
    // 100.1 % would retain -10 g on 40 mm.
    {"above the whole sample", 10000, V{0, 100.1, 97, 0, 45, 0, 5, 2}, kUp, kLow, Why::AboveWhole, 1, -1,
     "40mm 체의 통과율 100.1 % 는 100 % 를 넘을"},
    // 13 mm at 98 % above 25 mm at 97 %: 200 - 300 = -100 g on 13 mm. 20 mm, out of use,
    // is not the larger sieve compared with, whatever it holds.
    {"above the next larger sieve in use", 10000, V{0, 100, 97, 99, 98, 0, 5, 2}, kUp, kLow, Why::AboveLarger,
     4, 2, "13mm 체의 통과율 98.0 % 가 더 큰 체 25mm 의 통과율 97.0 %"},
    // A sieve without limits is never read, so its typed value is never refused.
    {"a sieve out of use is not read", 10000, V{0, 100, 97, 120, 45, 0, 5, 2}, kUp, kLow, Why::None, -1, -1,
     ""},
    {"no sample mass", 0, V{0, 100, 97, 0, 45, 0, 5, 2}, kUp, kLow, Why::NoSample, -1, -1, "시료량이 0"},
};

TEST(PassingEntry, RefusesWhatWouldWeighNegative)
{
    for (const RefusalCase& c : cases) {
        const BackCalcInput in{c.total, c.typed, c.upper, c.lower};
        const BackCalcResult tidied = retained_from_passing(coarse_series(), in);
        const PassingRefusal r = refuse_typed_passing(tidied, in, kCaptions);
        EXPECT_EQ(r.why, c.why) << c.name;
        EXPECT_EQ(r.sieve, c.sieve) << c.name;
        EXPECT_EQ(r.larger, c.larger) << c.name;
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << r.message.toStdString();
        if (!r.refused()) {
            for (double m : tidied.retained) EXPECT_GE(m, 0) << c.name;
        }
    }
}

// The limits that decide who takes part are the tidied ones: a larger sieve whose upper
// limit lies below the finer one's leaves the walk when its lower limit is 0, so it is not
// the sieve a finer passing is compared with.
TEST(PassingEntry, ComparesWithTheSievesThatTakePart)
{
    const BackCalcInput in{1000, V{0, 0, 90, 95, 0, 0, 5}, V{0, 0, 50, 60, 0, 0, 10},
                           V{0, 0, 0, 25, 0, 0, 0}};
    const BackCalcResult tidied = retained_from_passing(coarse_series(), in);
    ASSERT_EQ(tidied.upper[2], 0);
    EXPECT_FALSE(refuse_typed_passing(tidied, in, kCaptions).refused());
}

}  // namespace
