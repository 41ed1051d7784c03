#pragma once
// A mix number's design tables for the calculation tests: gravel sizes 25, 40 and 30 in
// the band 18..30 MPa, civil formula in use.
#include "calc/mix/specified_mix.h"

namespace kv::testmix {

inline BaseRow base(double size, double lo = 18, double hi = 30)
{
    BaseRow b;
    b.size = size;
    b.ihgd = lo;
    b.mhgd = hi;
    b.pwc = 50;
    b.pfm = 2.8;
    b.psa = 45;
    b.pwa = 175;
    b.psl = 120;
    b.par = 4.5;
    b.mfm = 0.5;
    b.ssj = 1.0;
    b.ss = 1.2;
    b.air1 = 0.5;
    b.air = 3.0;
    b.mul = 1.0;
    b.jan = 1.5;
    return b;
}

inline MixDesignSet standard_set()
{
    MixDesignSet s;
    for (double g : {25, 40, 30}) {
        s.mixdata << base(g);
        s.bdgs << PremiumRow{{g, 18, 30}, 1.1};
        s.fly << BinderShareRow{{g, 18, 30}, 20, 10};
        s.dewcip << BuildingWcRow{{g, 18, 30}, 40, 0.34, 0.61, 0};
        s.tewcip << CivilWcRow{{g, 18, 30}, 15, 22, g == 25 ? 1.0 : 0.0};
        s.teairon << CorrectionRow{{g, 18, 30}, 1.0};
        s.deslw2 << CorrectionRow{{g, 18, 30}, 0};
        s.deairon << AirRow{{g, 18, 30}, 4.5, 4.5};
    }
    s.teslw2 << GravelShareRow{{25, 18, 30}, 60, 40, 0, 0} << GravelShareRow{{40, 18, 30}, 50, 30, 20, 0}
             << GravelShareRow{{30, 18, 30}, 100, 0, 0, 0};
    s.has_wcsa = true;
    s.wcsa = WcsaRule{0, 1, 0, 0, 0, 0, 0};
    return s;
}

inline MixConditions standard_conditions()
{
    MixConditions c;
    c.sdate = QDate(2024, 3, 7);
    c.gjong = {25, 40, 30, 0};
    c.gbiju = {2.60, 2.62, 2.61, 0};
    c.sbiju = 2.58;
    c.sfm = 2.9;
    c.s_pro = {70, 30, 0};
    c.cbij = {3.15, 2.90, 2.25};
    c.vv = 4.5;
    c.water2 = 20;
    c.adq = {0.8, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    c.mult = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    return c;
}

inline MixWorking loaded(const MixConditions& c = standard_conditions())
{
    MixWorking w;
    load_conditions(c, w);
    return w;
}

}  // namespace kv::testmix
