#pragma once
// The fresh-concrete screens on a fresh installation: the binder family's fixture with
// documents seeded as these tables hold them and the specified mix of the washing test.
#include "../binder/binder_fixture.h"
#include "screens/fresh/fresh_chart.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv::test {

class FreshTest : public BinderTest {
protected:
    // Mix 1, code 3: cement 350, sand 800, coarse aggregate 600 + 350, water 175 (2275).
    void seed_wash_mix()
    {
        Cursor& md = *shell->areas.area(mix_area::MDESIGN);
        md.append_blank();
        set(md, {{"MSX", "1"},
                 {"CODE", 3},
                 {"GMAX", "25"},
                 {"HCGD", 24},
                 {"SLMP", 150},
                 {"SA", 45.7},
                 {"G25", 600},
                 {"G19", 350},
                 {"SAND", 800},
                 {"CEMENT", 350},
                 {"WATER", 175},
                 {"ADM", 3.5},
                 {"UTW", 2275}});
        EXPECT_TRUE(md.commit_all());
    }

public:
    static Fields wash_readings()
    {
        return {{"MSX", "1"},   {"SNO", 3},    {"M1", 3.15},           {"M2", 2.58},   {"M3", 7.0},
                {"M4", 16.100}, {"M6", 6.650}, {"M9", 2300.0},         {"M10", 975.0}, {"M12", 728.0},
                {"M13", 488.0}, {"MA", 4.5},   {"TYPE", "25-  24-150"}};
    }

    static Fields mixing_readings()
    {
        return {{"V1", 7.0}, {"A1", 4.5},  {"C1", 16.0},           {"B1", 7.0},
                {"V2", 7.0}, {"A2", 4.4},  {"C2", 16.1},           {"B2", 6.8},
                {"S", 2.65}, {"H", "2.0"}, {"TYPE", "25-  24-150"}};
    }
};

}  // namespace kv::test
