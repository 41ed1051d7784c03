#include "calc/mix/mix_steps.h"

#include <cmath>

namespace kv {

namespace {

double R(double v, int d) { return round_half_away(v, d); }
// Whole part of the decimal value as written (14 % of 300 is 42, not 41.999…).
double cut(double v) { return std::trunc(decimal_value(v)); }

}  // namespace

void take_base(const BaseRow& b, MixWorking& w)
{
    w.ppwc = b.pwc;
    w.ppfm = b.pfm;
    w.ppsl = b.psl;
    w.ppsa = b.psa;
    w.ppwa = b.pwa;
    w.psa = b.psa;
    w.pwa = b.pwa;
    w.sssj = b.ssj;
    w.sss = b.ss;
    w.mmfm = b.mfm;
    w.aair1 = b.air1;
    w.aair = b.air;
    w.mmul = b.mul;
    w.jjan = b.jan;
    w.nnc1 = b.nc1;
    w.nnc = b.nc;
    w.ssc1 = b.sc1;
    w.ssc = b.sc;
    w.kkc1 = b.kc1;
    w.kkc = b.kc;
}

void take_air(const AirRow& a, double g, MixWorking& w)
{
    w.vvv = a.bb;
    w.aair19 = w.aair25 = w.aair40 = 0;
    if (g <= 20)
        w.aair19 = a.aa;
    else if (g < 40)
        w.aair25 = a.aa;
    else
        w.aair40 = a.aa;
}

double air_for_corrections(double g, const MixWorking& w)
{
    return g == 25 ? w.aair25 : g == 40 ? w.aair40 : w.aair19;
}

void binders_and_admixtures(double water, double wc, bool cut_shares, MixWorking& w)
{
    w.tcem = R(water / wc * 100, 0);
    w.fly = cut_shares ? cut(w.tcem * w.hhsy1 / 100) : R(w.tcem * w.hhsy1 / 100, 0);
    w.fly2 = cut_shares ? cut(w.tcem * w.hhsy2 / 100) : R(w.tcem * w.hhsy2 / 100, 0);
    w.cem = w.tcem - w.fly - w.fly2;
    double dilution_water = 0;
    for (int i = 0; i < 10; ++i) {
        const double f = dilution(w.mmult[i]);
        w.adm_pure[i] = R(w.tcem * w.aadq[i] / 100, 2);
        w.adm[i] = R(w.tcem * w.aadq[i] / 100 * f, 2);
        dilution_water += w.adm[i] * (f - 1);
    }
    w.admp = w.adm[0];
    w.admj = w.adm[1];
    w.aemc = w.adm[2];
    w.ap = w.adm_pure[0];
    w.aj = w.adm_pure[1];
    w.ac = w.adm_pure[2];
    w.bowat = water - dilution_water;
    w.bowat2 = R(w.bowat * w.ww2 / 100, 0);
    w.bowat1 = w.bowat - w.bowat2;
}

void volumes(double water, MixWorking& w)
{
    w.cv1 = w.cem / w.ccbij;
    w.cv2 = w.ccbij2 == 0 ? 0 : w.fly / w.ccbij2;
    w.cv3 = w.ccbij3 == 0 ? 0 : w.fly2 / w.ccbij3;
    w.vol = 1000 - w.vvv * 10 - water - w.cv1 - w.cv2 - w.cv3;
}

void designed_binders_and_volumes(double water, double wcp, MixWorking& w)
{
    w.wc = wcp <= 0 ? 50 : wcp;
    binders_and_admixtures(water, w.wc, false, w);
    if (w.ssbiju == 0) w.ssbiju = 2.65;
    if (w.ccbij == 0) w.ccbij = 3.15;
    volumes(water, w);
}

int gravel_kind(double g, const MixWorking& w)
{
    for (int i = 0; i < 4; ++i)
        if (w.ggjong[i] == g) return i;
    return -1;
}

void sands(double sa, MixWorking& w)
{
    w.ts = R(w.vol * sa * w.ssbiju / 100, 3);
    for (int i = 0; i < 3; ++i) w.s[i] = w.ts * w.ss_pro[i] / 100;
}

void gravels(double sa, int kind, MixWorking& w)
{
    w.gbiju = w.ggbiju[kind];
    w.tg = R(w.vol * (100 - sa) * w.gbiju / 100, 0);
    for (int i = 0; i < 4; ++i) w.g[i] = R(w.tg * w.ccsy[i], 0);
}

SpecifiedMixRow mix_row(const MixWorking& w, double water)
{
    SpecifiedMixRow r;
    r.wc = w.wc;
    r.sa = w.pysa;
    r.psa = w.psa;
    r.bdgs = w.hjs;
    r.hhsy = w.hhsy1;
    r.gravel = w.g;
    r.sand = w.s;
    r.cement = {w.cem, w.fly, w.fly2};
    r.water = {w.bowat1, w.bowat2};
    r.adm = w.adm;
    r.mmult = w.aadq;
    r.utw = w.s[0] + w.s[1] + w.s[2] + w.g[0] + w.g[1] + w.g[2] + w.g[3] + w.cem + w.fly + w.fly2 + water;
    r.type = w.ttype;
    return r;
}

}  // namespace kv
