#pragma once
// One mix number's design conditions and design tables for the design-process tests: a 25 mm
// mix in the band 0..50 MPa, the civil formula in use, three sands and two gravels.
#include "calc/design/design.h"
#include "calc/design/record.h"

namespace kv::testdesign {

inline design::Conditions conditions()
{
    design::Conditions c;
    c.sdate = QDate(2024, 3, 7);
    c.s_man = QStringLiteral("홍길동");
    c.gjong = {25, 40, 0, 0};
    c.gbiju = {2.60, 2.62, 0, 0};
    c.sbiju = 2.58;
    c.sbiju_n = {2.57, 2.60, 2.55};
    c.s_pro = {60, 30, 10};
    c.sfm = 2.9;
    c.cbij = {3.15, 2.90, 2.25};
    c.vv = 4.5;
    c.water2 = 20;
    c.adq[0] = 0.8, c.adq[1] = 0.5;
    c.mult[0] = 1, c.mult[1] = 2;
    return c;
}

inline MixDesignSet tables()
{
    MixDesignSet s;
    BaseRow b;
    b.size = 25, b.ihgd = 0, b.mhgd = 50;
    b.pwc = 50, b.pfm = 2.8, b.psa = 45, b.pwa = 175, b.psl = 120, b.par = 4.5;
    b.mfm = 0.5, b.ssj = 1.0, b.ss = 1.2, b.air1 = 0.5, b.air = 3.0, b.mul = 1.0, b.jan = 1.5;
    s.mixdata << b;
    const RangeKey k{25, 0, 50};
    s.bdgs << PremiumRow{k, 1.1};
    s.fly << BinderShareRow{k, 20, 10};
    s.dewcip << BuildingWcRow{k, 40, 0.34, 0.61, 0};
    s.tewcip << CivilWcRow{k, 15, 22, 1};
    s.teairon << CorrectionRow{k, 1.0};
    s.deslw2 << CorrectionRow{k, 0};
    s.deairon << AirRow{k, 4.5, 1.5};
    s.teslw2 << GravelShareRow{k, 60, 40, 0, 0};
    return s;
}

// The first screen's input of "25-24-150": target air 5.0, water reduction 10 − 12.
inline design::DesignInput first_input()
{
    design::DesignInput in;
    in.screen = design::Screen::First;
    in.TYPE = QStringLiteral("25-  24-150");
    in.PYAR = 5.0;
    in.nnwc = 10 - 12;
    in.cond = conditions();
    in.set = tables();
    in.spec = {true, QStringLiteral("25"), 24, 150, 140, 35, 2.5, 1.0, 0};
    return in;
}

// The second screen's: base S/A 45 and water 175 of the document, the document's civil line
// F = −13.8 + 21.6 × C/W, standard deviation 3.0.
inline design::DesignInput second_input()
{
    design::DesignInput in = first_input();
    in.screen = design::Screen::Second;
    in.PJPC = 3.0;
    in.GISA = 45, in.GIWA = 175;
    in.coeff.토목A = -13.8, in.coeff.토목B = 21.6;
    return in;
}

// A draw sequence: the values in turn, then 0.
inline design::Random draws(std::initializer_list<double> values)
{
    auto seq = std::make_shared<std::vector<double>>(values);
    auto at = std::make_shared<size_t>(0);
    return [seq, at] { return *at < seq->size() ? (*seq)[(*at)++] : 0.0; };
}

}  // namespace kv::testdesign
