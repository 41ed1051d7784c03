#include "calc/common/con_type.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct TypeCase {
    const char* gmax;
    double hcgd;
    double slmp;
    const char* text;
};

TEST(ConType, FormsTheTypeText)
{
    const TypeCase cases[] = {
        {"25", 240, 150, "25-  24-150"},   // kgf/cm² shown in MPa
        {"25", 24, 150, "25-  24-150"},    // the same mix stored in MPa
        {"40", 4.5, 80, "40- 4.5- 80"},    // below 5: one decimal
        {"25", 22.5, 120, "25-22.5-120"},  // fraction: one decimal
        {"25", 100, 150, "25- 100-150"},   // whole and not above 100: no division
        {"25", 4, 150, "25- 4.0-150"},     // whole but below 5
        {"25", 5, 150, "25-   5-150"},
        {"25", 245, 150, "25-  25-150"},    // 24.5 MPa rounds half away from zero
        {"25", 240.5, 150, "25- 241-150"},  // fractional above 100: not divided, fewer decimals to fit
        {"25", 0, 0, "25- 0.0-  0"},
        {"19", 27, 180.4, "19-  27-180"},
        {"25  ", 24, 150, "25  -  24-150"},  // the gravel size keeps its trailing blanks
        {"", 24, 150, "-  24-150"},
    };
    for (const TypeCase& c : cases)
        EXPECT_EQ(con_type(QString::fromUtf8(c.gmax), c.hcgd, c.slmp), QString::fromUtf8(c.text))
            << c.gmax << " " << c.hcgd << " " << c.slmp;
}

}  // namespace
}  // namespace kv
