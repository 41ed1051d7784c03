/*
 * Flattens a finished correction state into an ordered list of name and value pairs, so that a
 * figure can be looked up by a text name. Plain figures come first, then the gravel-sand tables,
 * the figures per gravel and per sand, and last the texts. The state is only read, and the
 * material numbers in the names count from 1 while the arrays count from 0.
 */
#include "calc/fieldmix/fieldmix.h"

namespace kv {

std::vector<std::pair<QString, Value>> named_values(const FieldMixState& st)
{
    std::vector<std::pair<QString, Value>> v;
    auto add = [&](const QString& name, const Value& value) { v.emplace_back(name, value); };
    auto n = [](const char* pattern, int a) { return QString::fromUtf8(pattern).arg(a); };
    // Chained arg calls fill the lowest marker left, so a goes to %1 and b to %2; the digits put
    // in bring no new marker.
    auto nn = [](const char* pattern, int a, int b) { return QString::fromUtf8(pattern).arg(a).arg(b); };

    add("입도계산안함", st.입도계산안함);
    add("특별양식", st.특별양식);
    add("ssusu", st.ssusu);
    add("sslug", st.sslug);
    add("mmsx", st.mmsx);
    add("ssno", st.ssno);
    add("HHON", st.HHON);
    add("bbp", st.bbp);
    add("mm3", st.mm3);
    add("gr", st.gr);
    add("wwc", st.wwc);
    add("ssa", st.ssa);
    add("uutw", st.uutw);
    add("ttype", st.ttype);
    add("sand_no", st.sand_no);
    add("gol_no", st.gol_no);
    add("BOAD", st.BOAD);
    add("v_susu", st.v_susu);
    add("v_chungsu", st.v_chungsu);
    add("v_chungsu1", st.v_chungsu1);
    add("v_slugj_il", st.v_slugj_il);
    add("v_slug_go", st.v_slug_go);
    add("v_jangol", st.v_jangol);
    add("t_cmnt", st.t_cmnt);

    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 3; ++k) {
            // The gravel number comes first in this group, whichever letter leads the name: GG2S3
            // is GG[1][2], and S23BO is SBO[1][2], also gravel 2 with sand 3.
            add(nn("GG%1S%2", j + 1, k + 1), st.GG[j][k]);
            add(nn("IG%1S%2", j + 1, k + 1), st.IGS[j][k]);
            add(nn("S%1%2BO", j + 1, k + 1), st.SBO[j][k]);
            add(nn("G%1%2BO", j + 1, k + 1), st.GBO[j][k]);
            add(nn("S%1%2_FOM_BJ", j + 1, k + 1), st.S_FOM_BJ[j][k]);
            add(nn("S%1%2_FOM_BM", j + 1, k + 1), st.S_FOM_BM[j][k]);
            add(nn("G%1%2_FOM_BJ", j + 1, k + 1), st.G_FOM_BJ[j][k]);
            add(nn("G%1%2_FOM_BM", j + 1, k + 1), st.G_FOM_BM[j][k]);
        }
    }
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 4; ++j) {
            // Here the sand number leads, and the indices are swapped to match: SS1G4 is SS[0][3].
            add(nn("SS%1G%2", k + 1, j + 1), st.SS[k][j]);
            add(nn("IS%1G%2", k + 1, j + 1), st.ISG[k][j]);
        }
    for (int j = 0; j < 4; ++j) {
        add(n("PPG%1", j + 1), st.PPG[j]);
        add(n("SUJUNG_G%1", j + 1), st.SUJUNG_G[j]);
        add(n("P_SUJUNG_G%1", j + 1), st.P_SUJUNG_G[j]);
        add(n("HG%1", j + 1), st.HG[j]);
        add(n("FPG%1", j + 1), st.FPG[j]);
        add(n("G%1_CHK_DISP1", j + 1), st.G_CHK_DISP1[j]);
        add(n("G%1_CHK_DISP2", j + 1), st.G_CHK_DISP2[j]);
        add(n("G%1_CHK_DISP", j + 1), st.G_CHK_DISP[j]);
        add(n("G%1_FOM_PY", j + 1), st.G_FOM_PY[j]);
        add(n("PP_AD%1", j + 1), st.PP_AD[j]);
        // The fixed 1 before the marker keeps the two series apart: index 0 is PP_AD1 in the line
        // above and PP_AD11 here.
        add(n("PP_AD1%1", j + 1), st.PP_AD1x[j]);
    }
    for (int k = 0; k < 3; ++k) {
        add(n("PPS%1", k + 1), st.PPS[k]);
        add(n("SUJUNG_S%1", k + 1), st.SUJUNG_S[k]);
        add(n("P_SUJUNG_S%1", k + 1), st.P_SUJUNG_S[k]);
        add(n("HS%1", k + 1), st.HS[k]);
        add(n("FPS%1", k + 1), st.FPS[k]);
        add(n("S%1_CHK_DISP1", k + 1), st.S_CHK_DISP1[k]);
        add(n("S%1_CHK_DISP2", k + 1), st.S_CHK_DISP2[k]);
        add(n("S%1_FOM_PY", k + 1), st.S_FOM_PY[k]);
    }
    for (int i = 0; i < 7; ++i) add(n("D%1", i + 1), st.D[i]);
    add("GOL31_IP_DISP", st.GOL31_IP_DISP);
    add("GOL32_IP_DISP", st.GOL32_IP_DISP);
    add("물_특기사항1", st.물_특기사항1);
    add("물_특기사항2", st.물_특기사항2);
    add("IM_물_특기사항1", st.IM_물_특기사항1);
    add("IM_물_특기사항2", st.IM_물_특기사항2);
    add("IM_물_특기사항3", st.IM_물_특기사항3);
    add("W1_FOM1", st.W1_FOM1);
    add("W1_FOM2", st.W1_FOM2);
    add("W2_FOM1", st.W2_FOM1);
    return v;
}

}  // namespace kv
