// Texts are built by concatenation throughout; the builder joins each in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "base/error.h"
#include "base/numtext.h"
#include "calc/fieldmix/steps.h"

namespace kv::fieldmix {

namespace {

// Rounds half away from zero to d decimals. Later steps build on the rounded figures, so moving a
// rounding changes the results after it.
double R(double v, int d) { return round_half_away(v, d); }

// Corrected S1, S2, G1, G2 with their moistures, as the water formulas list them.
QString l1(const FieldMixState& st, const QString& sep, const QString& last)
{
    return num(st.HS[0], 4) + QLatin1Char('x') + num(st.FPS[0], 4, 1) + sep + num(st.HS[1], 4) +
           QLatin1Char('x') + num(st.FPS[1], 4, 1) + sep + num(st.HG[0], 4) + QLatin1Char('x') +
           num(st.FPG[0], 4, 1) + sep + num(st.HG[1], 4) + QLatin1Char('x') + num(st.FPG[1], 4, 1) + last;
}

// The surface water of each aggregate, sands first or gravels first.
QString l2(const FieldMixState& st, bool sands_first)
{
    QStringList g, s;
    for (int j = 0; j < 4; ++j) g << num(st.P_SUJUNG_G[j] - st.SUJUNG_G[j], 4, 1);
    for (int k = 0; k < 3; ++k) s << num(st.P_SUJUNG_S[k] - st.SUJUNG_S[k], 4, 1);
    // All seven differences are listed, zeros included; only the order of the two groups changes.
    return (sands_first ? s + g : g + s).join(QLatin1Char('+'));
}

}  // namespace

void WAT_BOJUNG(FieldMixState& st, CorrectionMethod variant)
{
    // Aggregates are first raised by their moisture, then their surface water and the dilution
    // water come off the waters of the spec mix, then recovered water takes its share, and last
    // the formula texts are written. The grading step must have filled SUJUNG, P_SUJUNG and, for
    // the simultaneous method, SANo. With recovered solids P_SUJUNG_S is lowered here, so the step
    // may run only once on a state.
    const bool sim = variant == CorrectionMethod::Simultaneous;
    const bool wet = wet_basis(st);
    const Slots& O = st.O_Sibang;
    Slots& H1 = st.H1_Sibang;
    const double aw1 = O[slot::W1], aw2 = O[slot::W2], twat = aw1 + aw2;
    const bool both = aw1 != 0 && aw2 != 0;
    // W1's share of the spec water, 0.75 for 120 and 40. It is used only when both waters are
    // present, and the condition avoids 0 / 0 for a mix without water.
    const double w1p = both ? aw1 / twat : 0;

    // Aggregates to weigh with their surface water.
    double ws_gravel = 0;
    for (int j = 0; j < 4; ++j) {
        const double p = st.PPG[j], m = st.SUJUNG_G[j];
        if (sim) {
            if (O[slot::G1 + j] != 0) {
                if (wet) {
                    // On the wet basis moisture is a share of the wet mass, hence the division:
                    // 950 at 5 % weighs 1000. hsujung refuses moistures of 100 % and more on this
                    // basis, which keeps the divisor above 0.
                    H1[slot::G1 + j] = R(st.SANo[j] / (1 - p / 100), 0);
                    st.H2_WB[slot::G1 + j] = m / (1 - p / 100) - m;
                } else {
                    // Here moisture is a share of the surface-dry mass, hence the multiplication:
                    // 1000 at 5 % weighs 1050.
                    H1[slot::G1 + j] = R(st.SANo[j] * (1 + p / 100), 0);
                }
            } else {
                H1[slot::G1 + j] = 0;
                st.H2_WB[slot::G1 + j] = 0;
            }
        } else if (wet) {
            // The pairwise method starts from SUJUNG_G and keeps one decimal; the simultaneous one
            // above starts from SANo and rounds to whole numbers.
            H1[slot::G1 + j] = R(m / (1 - p / 100), 1);
            st.H2_WB[slot::G1 + j] = m / (1 - p / 100) - m;
        } else {
            H1[slot::G1 + j] = R(m * (1 + p / 100), 1);
        }
        ws_gravel += m * p / 100;
    }
    double ws_sand = 0;
    for (int k = 0; k < 3; ++k) {
        const double p = st.PPS[k], m = st.SUJUNG_S[k];
        H1[slot::S1 + k] = wet ? R(m / (1 - p / 100), 0) : R(m * (1 + p / 100), 0);
        // Shown beside the saturated-surface-dry figures too, where a 100 % moisture has no
        // wet-basis water.
        if (sim || wet) st.H2_WB[slot::S1 + k] = p == 100 ? 0 : m / (1 - p / 100) - m;
        ws_sand += m * p / 100;
    }

    // Admixtures come diluted: factor f brings (f - 1) times their mass of water.
    for (double& f : st.HMULT)
        if (f == 0) f = 1;
    st.gr = 1;
    double boad = 0;
    // Factors of 0 have just become 1, so an unfilled factor adds no water instead of taking off
    // the admixture's own mass. An admixture of 4 with factor 3 adds 8.
    for (int n = 0; n < 10; ++n) boad += O[slot::AD1 + n] * (st.HMULT[n] - 1);
    st.BOAD = R(boad, 0);
    st.Ws = R(ws_gravel + ws_sand, 1);

    st.PP_AD = {};
    st.PP_AD1x = {};
    // n walks the ten admixture slots and c the four places of the text, so the admixtures in use
    // are packed to the front. BOAD above counts all ten.
    for (int n = 0, c = 0; n < 10 && c < 4; ++n) {
        if (O[slot::AD1 + n] == 0) continue;
        st.PP_AD[c] = O[slot::AD1 + n];
        st.PP_AD1x[c] = st.HMULT[n];
        ++c;
    }
    auto term = [&](int c) -> QString {
        // A term closes one bracket more than it opens; the texts joined around it supply the
        // opening one.
        return num(st.PP_AD[c], 5, 2) + QStringLiteral("x(") + num(st.PP_AD1x[c], 3, 1) +
               QStringLiteral("-1))");
    };
    st.IM_물_특기사항1 = QStringLiteral("-[ (") + term(0) + QStringLiteral("+(") + term(1);
    st.IM_물_특기사항2 = QStringLiteral("+(") + term(2) + QStringLiteral("+(") + term(3) +
                         QStringLiteral("]= ") + num(R(aw1 - st.Ws, 0) - st.BOAD, 4, 1);
    st.IM_물_특기사항3 = QStringLiteral("※ 물량에서 혼화제 희석물량 뺌: 희석물량=");
    const QString ratio_note = QStringLiteral("※ W1,W2값은") + num(aw1, 5, 1) + QLatin1Char('/') +
                               num(aw1 + aw2, 5, 1) + QStringLiteral("x100% 비율로 각각 계산 함");

    // Net mixing waters after the aggregates' surface water w and the dilution water.
    auto net = [&](double w) {
        // Cleared on entry because net runs a second time on the wet basis, and the branch without
        // any water writes no notes.
        st.물_특기사항1.clear();
        st.물_특기사항2.clear();
        if (aw1 != 0 && aw2 == 0) {
            st.SANo[7] = R(R(aw1 - w, 1) - st.BOAD, 1);
            st.SANo[8] = 0;
            st.물_특기사항1 = st.IM_물_특기사항3 + num(aw1 - w, 5, 1) + st.IM_물_특기사항1;
            st.물_특기사항2 = ratio_note;
        } else if (both) {
            const double n = R(twat - w, 1) - st.BOAD;
            // W1 gets its rounded share and W2 the rest, so the two still add up to n: 100 at a
            // share of 2/3 splits into 66.7 and 33.3.
            st.SANo[7] = R(n * w1p, 1);
            st.SANo[8] = R(n - st.SANo[7], 1);
            st.물_특기사항1 = st.IM_물_특기사항3 + num(R(twat - w, 1), 5, 1) + st.IM_물_특기사항1;
            st.물_특기사항2 = ratio_note;
        } else if (aw2 != 0) {
            st.SANo[7] = 0;
            st.SANo[8] = R(R(aw2 - w, 1) - st.BOAD, 1);
            st.물_특기사항1 = st.IM_물_특기사항3 + num(R(aw2 - w, 1), 5, 1) + st.IM_물_특기사항1;
        } else {
            st.SANo[7] = st.SANo[8] = 0;
        }
    };
    net(st.Ws);
    double w_used = st.Ws;
    if (wet) {
        double ww = 0;
        // On the wet basis the surface water is the gap between P_SUJUNG and SUJUNG over all
        // aggregates. It replaces Ws, and the second call of net overwrites the waters of the
        // first.
        for (int j = 0; j < 4; ++j) ww += st.P_SUJUNG_G[j] - st.SUJUNG_G[j];
        for (int k = 0; k < 3; ++k) ww += st.P_SUJUNG_S[k] - st.SUJUNG_S[k];
        st.Ww = R(ww, 1);
        net(st.Ww);
        w_used = st.Ww;
    }
    H1[slot::W1] = st.SANo[7];
    H1[slot::W2] = st.SANo[8];

    // Recovered water replaces its share of the whole net water, so W1 and W2 of the field mix
    // still add up to the net water; W2 then holds the recovered water alone.
    st.v_susu = st.v_chungsu = st.v_chungsu1 = st.v_jangol = st.v_slugj_il = 0;
    const double net_total = st.SANo[7] + st.SANo[8];
    if (st.ssusu > 0) {
        // A net water of 160 at 25 % gives 40 recovered and 120 fresh. SANo keeps the waters from
        // before this split; only H1 receives the new ones.
        st.v_susu = R(net_total * st.ssusu / 100, 1);
        st.v_chungsu = net_total - st.v_susu;
        H1[slot::W1] = R(st.v_chungsu, 0);
        H1[slot::W2] = R(st.v_susu, 0);
    }
    // The solids of the recovered water stand in for fine aggregate, and the water they displace
    // is added to the fresh water. They come off the first sand the mix has.
    if (st.sslug > 0 && st.ssusu > 0) {
        st.t_cmnt = O[slot::C1] + O[slot::C2] + O[slot::C3];
        // sslug is the percentage of solids in the recovered water: 40 at 5 % holds 2. That 2
        // comes off the sand below and raises the fresh water from 120 to 122.
        st.v_slugj_il = R(st.v_susu * st.sslug / 100, 1);
        // A mix without binder is an error only when there are solids to relate to it.
        if (st.t_cmnt != 0)
            st.v_slug_go = R(st.v_slugj_il / st.t_cmnt * 100, 1);
        else if (st.v_slugj_il != 0)
            throw Error(QStringLiteral("배합에 결합재가 없어 회수수 슬러지 고형분율을 계산할 수 없습니다."));
        for (int k = 0; k < 3; ++k) {
            if (O[slot::S1 + k] <= 0) continue;
            // Replaces the mass put in H1 earlier and is written back to P_SUJUNG_S, so that both
            // hold the same figure. The loop stops here because the solids may be taken off only
            // once.
            st.v_jangol = st.P_SUJUNG_S[k] - st.v_slugj_il;
            H1[slot::S1 + k] = st.v_jangol;
            st.P_SUJUNG_S[k] = st.v_jangol;
            break;
        }
        st.v_chungsu1 = st.v_chungsu + st.v_slugj_il;
        H1[slot::W1] = R(st.v_chungsu1, 0);
        H1[slot::W2] = R(st.v_susu, 0);
    }

    st.W1_FOM1.clear();
    st.W1_FOM2.clear();
    st.W2_FOM1.clear();
    // Recovered water selects its own pair of texts under either method. A mix with neither W1 nor
    // W2 reaches no branch that writes, so its formulas stay empty.
    if (st.ssusu > 0 && twat != 0) {
        st.W1_FOM1 = QStringLiteral("W1=(") + num(twat, 5, 1) + QStringLiteral("-(") +
                     l1(st, QStringLiteral(" %+"), QStringLiteral(" %))-")) + num(st.v_susu, 5, 1);
        if (st.sslug > 0) st.W1_FOM1 += QLatin1Char('+') + num(st.v_slugj_il, 4, 1);
        st.W2_FOM1 = QStringLiteral("W2=") + num(net_total, 5, 1) + QLatin1Char('X') + num(st.ssusu, 4, 1) +
                     QStringLiteral("/100");
    } else if (sim) {
        if (aw1 != 0 && aw2 == 0) {
            st.W1_FOM1 = QStringLiteral("W1=") + num(aw1, 5, 1) + QStringLiteral(" -(") +
                         l1(st, QStringLiteral(" % "), QStringLiteral(" %)"));
            st.W2_FOM1 = QStringLiteral("W2=") + num(aw2, 5, 1);
        } else if (both) {
            const double w1 = R((twat - (st.HS[0] * st.FPS[0] / 100 + st.HG[0] * st.FPG[0] / 100)) * w1p, 1);
            st.W1_FOM1 = QStringLiteral("W1=(") + num(twat, 5, 1) + QStringLiteral("-(") +
                         l1(st, QStringLiteral(" %+"), QStringLiteral(" %))x")) + num(aw1, 5, 1) +
                         QStringLiteral("/ ") + num(twat, 5, 1);
            st.W2_FOM1 = QStringLiteral("W2=") + num(twat, 5, 1) + QLatin1Char('-') + num(w1, 5, 1);
        } else if (aw2 != 0) {
            st.W1_FOM1 = QStringLiteral("W1=") + num(aw1, 5, 1);
            st.W2_FOM1 = QStringLiteral("W2=") + num(aw2, 5, 1) + QStringLiteral(" -(") +
                         l1(st, QStringLiteral(" %+"), QStringLiteral(" %)"));
        }
    } else {
        if (aw1 > 0 && aw2 == 0) {
            st.W1_FOM1 = QStringLiteral("W1=") + num(aw1, 5, 1) + QStringLiteral(" -(") + l2(st, false) +
                         QStringLiteral(") -") + num(st.BOAD, 4, 1);
            st.W2_FOM1 = QStringLiteral("W2=") + num(st.SANo[8], 6, 1);
        } else if (aw1 == 0 && aw2 > 0) {
            st.W1_FOM2 = QStringLiteral("W2=") + num(aw2, 5, 1) + QStringLiteral(" -(") + l2(st, false) +
                         QStringLiteral(") -") + num(st.BOAD, 4, 1);
            st.W1_FOM1 = QStringLiteral("W1=") + num(st.SANo[7], 6, 1);
        } else if (aw1 > 0 && aw2 > 0) {
            st.W1_FOM1 = QStringLiteral("W1=(") + num(twat, 5, 1) + QStringLiteral("-(") + l2(st, true) +
                         QStringLiteral(")-") + num(st.BOAD, 4, 1) + QStringLiteral(")x") + num(aw1, 5, 1) +
                         QStringLiteral("/ ") + num(twat, 5, 1);
            // w_used is Ww on the wet basis and Ws otherwise, so the text shows the same water the
            // net figures were computed from.
            st.W2_FOM1 = QStringLiteral("W2=") + num(R(twat - w_used, 1) - st.BOAD, 6, 1) + QLatin1Char('-') +
                         num(st.SANo[7], 5, 1);
        }
    }

    // Relies on the gravel and sand slots lying next to each other from G1 to S3. The loop ends at
    // the first negative mass, so the warning appears once.
    for (int i = slot::G1; i <= slot::S3; ++i) {
        if (H1[i] >= 0) continue;
        st.warnings << QStringLiteral("보정된 골재 계량값이 음수입니다. 입도율을 확인하세요.");
        break;
    }
    if (H1[slot::W1] < 0 || H1[slot::W2] < 0)
        st.warnings << QStringLiteral(
            "계량할 물량이 음수입니다. 골재 표면수율, 혼화제 희석배수와 회수수 사용률을 확인하세요.");
}

}  // namespace kv::fieldmix
