#pragma once
// One mix number of the trial-batch method, worked by hand in the tests that use it.
//
// Design basis: KSU1 0.61, KSU2 0.34, KGD1 40, AOD 0; SFM 2.9, MFM 0.5, MUL 1.0, AIR1 0.75,
// AIR 3.0, JAN 1.5, SS 1.2, SSJ 1.0; VV 4.5, VV1 4.5, SM1 12; AV 5.5 / 5.0 / 4.5 (20, 25,
// 40 mm), JS 1 each, SS and SW 0, JW 5 each; gravel densities 2.66 / 2.65 / 2.64, sand 2.60;
// C1 3.15, C2 2.90, C3 2.60; ADQ1 1.0 × MULT1 1.0, ADQ2 0.5 × MULT2 2.0; W2PRO 30; WBBW 2.0.
// Sizes: 20 mm at 21 MPa (s 2.55), 25 and 40 mm at 24 MPa (s 3), slump 12, optimum S/A 44 and
// water 170; C2 share 20 %, C3 10 %.
#include "calc/trial/specified_rows.h"

namespace kv::trial::test {

inline DesignBasis basis()
{
    DesignBasis b;
    b.KSU1 = 0.61;
    b.KSU2 = 0.34;
    b.KGD1 = 40;
    b.SFM = 2.9;
    b.MFM = 0.5;
    b.MUL = 1.0;
    b.AIR1 = 0.75;
    b.AIR = 3.0;
    b.JAN = 1.5;
    b.SS = 1.2;
    b.SSJ = 1.0;
    b.VV = 4.5;
    b.VV1 = 4.5;
    b.SM1 = 12;
    b.AV = {5.5, 5.0, 4.5};
    b.JS = {1, 1, 1};
    b.JW = {5, 5, 5};
    b.GBIJ = {2.66, 2.65, 2.64};
    b.SBIJ = 2.60;
    b.CBIJ = 3.15;
    b.HSY = 2.90;
    b.CBIJ3 = 2.60;
    b.ADQ[0] = 1.0;
    b.MULT[0] = 1.0;
    b.ADQ[1] = 0.5;
    b.MULT[1] = 2.0;
    b.W2PRO = 30;
    b.WBBW = 2.0;
    b.T_GE1 = 21.8;
    b.T_GE2 = 17.8;
    return b;
}

inline QList<PremiumRow> premiums()
{
    return {{20, 18, 24, 1.10, 2.55}, {25, 18, 30, 1.10, 3}, {40, 18, 30, 1.10, 3}};
}

inline QList<BinderShareRow> shares() { return {{25, 0, 50, 20, 10}}; }

inline TrialInput trial_input()
{
    TrialInput in;
    in.basis = basis();
    const double hc[] = {21, 24, 24};
    for (int i = 0; i < kSizes; ++i) {
        SizeBasis& s = in.sizes[size_t(i)];
        s.HC = hc[i];
        s.SL = 12;
        s.CHS = 44;
        s.UWAT = 170;
        s.premium = h_sub(premiums(), s.HC, size_text(i));
        s.p2 = 20;
    }
    return in;
}

}  // namespace kv::trial::test
