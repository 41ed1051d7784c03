// Texts are built by concatenation throughout; the builder joins each in one allocation.
#define QT_USE_QSTRINGBUILDER

#include <cmath>
#include <utility>

#include "base/error.h"
#include "base/numtext.h"
#include "calc/fieldmix/steps.h"

namespace kv::fieldmix {

namespace {

constexpr double tiny = 1e-9;

double R(double v, int d) { return round_half_away(v, d); }

// The exact solution of one gravel-sand pair: S' and G' to weigh so that the true sand and gravel
// equal the specified ones. There is none when the pair's two shares add up to 100 %.
struct Pair {
    double a, b, S, G;  // GjSk, SkGj, specified Sk and Gj
    double den() const { return 100 - (a + b); }
    bool solvable() const { return std::abs(den()) > tiny; }
    double S_() const { return (100 * S - b * (S + G)) / den(); }
    double G_() const { return (100 * G - a * (S + G)) / den(); }
};

Pair pair_of(const FieldMixState& st, int j, int k)
{
    return {st.GG[j][k], st.SS[k][j], st.O_Sibang[slot::S1 + k], st.O_Sibang[slot::G1 + j]};
}

void ratio_texts(FieldMixState& st)
{
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) {
            st.IGS[j][k] = num(st.GG[j][k], 4, 1);
            st.ISG[k][j] = num(st.SS[k][j], 4, 1);
        }
}

// The pair formulas of every gravel-sand pair. The ratio texts are those of ratio_texts(), so
// each number is formatted once.
void pair_texts(FieldMixState& st)
{
    std::array<QString, 4> g;
    std::array<QString, 3> s;
    for (int j = 0; j < 4; ++j) g[j] = num(st.O_Sibang[slot::G1 + j], 4);
    for (int k = 0; k < 3; ++k) s[k] = num(st.O_Sibang[slot::S1 + k], 4);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) {
            const QString& a = st.IGS[j][k];
            const QString& b = st.ISG[k][j];
            const QString tail =
                QStringLiteral(" x (") + s[k] + QStringLiteral(" + ") + g[j] + QLatin1Char(')');
            st.S_FOM_BJ[j][k] = QStringLiteral("100 x ") + s[k] + QStringLiteral(" - ") + b + tail;
            st.G_FOM_BJ[j][k] = QStringLiteral("100 x ") + g[j] + QStringLiteral(" - ") + a + tail;
            st.S_FOM_BM[j][k] = QStringLiteral("100 - (") + a + QStringLiteral(" + ") + b + QLatin1Char(')');
            st.G_FOM_BM[j][k] = st.S_FOM_BM[j][k];
        }
}

// Mass with its surface moisture p (%): on the wet basis p is a share of the wet mass.
double with_moisture(const FieldMixState& st, double m, double p)
{
    return wet_basis(st) ? R(m / (1 - p / 100), 0) : R(m * (p + 100) / 100, 0);
}

// Surface-moisture formula texts; `sep` is ":" (simultaneous) or "=" (pairwise), and the pairwise
// wet-basis sand text shows its mass with one decimal.
QString moisture_text(const FieldMixState& st, const QString& name, double m, double p, const QString& sep,
                      int wet_decimals)
{
    if (!wet_basis(st))
        return name + sep + num(m, 6) + QStringLiteral(" x ( ") + num(p, 4, 1) +
               QStringLiteral("% + 100 ) / 100 ");
    return name + sep + num(m, 6, wet_decimals) + QStringLiteral(" / ( 1 - ") + num(p, 4, 1) +
           QStringLiteral("%/100 )");
}

QString gol31(const FieldMixState& st)
{
    return QStringLiteral(" S1 =") + st.D[0] + QStringLiteral(" Kg/㎥ ,   S2 =") + st.D[1] +
           QStringLiteral(" Kg/㎥ ,   S3 =") + st.D[2] + QStringLiteral(" Kg/㎥ ");
}

QString gol32(const FieldMixState& st, const QString& before_g4)
{
    return QStringLiteral(" G1 =") + st.D[3] + QStringLiteral(" Kg/㎥ ,   G2 =") + st.D[4] +
           QStringLiteral(" Kg/㎥ ,   G3 =") + st.D[5] + QStringLiteral(" Kg/㎥ ,") + before_g4 +
           QStringLiteral("G4 =") + st.D[6] + QStringLiteral(" Kg/㎥ ");
}

// Solves the 7 × 8 system in place by Gauss-Jordan elimination in the natural order. Row exchanges
// are made only where a pivot is 0, so every system the natural order solves gives the same
// figures; false when no pivot exists (the system is singular).
bool solve(double a[7][8])
{
    for (int p = 0; p < 7; ++p) {
        if (std::abs(a[p][p]) <= tiny) {
            int best = -1;
            for (int r = p + 1; r < 7; ++r)
                if (std::abs(a[r][p]) > tiny && (best < 0 || std::abs(a[r][p]) > std::abs(a[best][p])))
                    best = r;
            if (best < 0) return false;
            for (int c = 0; c < 8; ++c) std::swap(a[p][c], a[best][c]);
        }
        const double t = a[p][p];
        for (int c = 0; c < 8; ++c) a[p][c] /= t;
        for (int r = 0; r < 7; ++r) {
            if (r == p) continue;
            const double f = a[r][p];
            for (int c = p; c < 8; ++c) a[r][c] -= a[p][c] * f;
        }
    }
    return true;
}

}  // namespace

void modisuip(FieldMixState& st)
{
    st.gr = 0;
    const Slots& O = st.O_Sibang;
    for (int i = 0; i < 7; ++i) st.HNo[i] = 0;
    for (int j = 0; j < 4; ++j) st.JNo[j] = st.PPG[j] * 10;
    for (int k = 0; k < 3; ++k) st.JNo[4 + k] = st.PPS[k] * 10;

    // With X the masses to weigh, row Gj reads (100 - Σk SkGj) Xj + Σk GjSk X(4+k) = 100 Gj and row Sk
    // (100 - Σj GjSk) X(4+k) + Σj SkGj Xj = 100 Sk. The system is solved for X / 100, so the
    // right-hand sides are the specified quantities themselves.
    double a[7][8] = {};
    for (int j = 0; j < 4; ++j) {
        double handed = 0;
        for (int k = 0; k < 3; ++k) {
            a[j][4 + k] = st.GG[j][k];
            handed += st.SS[k][j];
        }
        a[j][j] = 100 - handed;
        a[j][7] = O[slot::G1 + j];
    }
    for (int k = 0; k < 3; ++k) {
        double handed = 0;
        for (int j = 0; j < 4; ++j) {
            a[4 + k][j] = st.SS[k][j];
            handed += st.GG[j][k];
        }
        a[4 + k][4 + k] = 100 - handed;
        a[4 + k][7] = O[slot::S1 + k];
    }
    if (!solve(a))
        throw Error(cannot_correct(
            QStringLiteral("입도율의 조합으로는 보정량이 정해지지 않습니다. 입도율을 확인하세요.")));
    for (int i = 0; i < 7; ++i) st.SANo[i] = R(100 * a[i][7], 0);

    for (int k = 0; k < 3; ++k) {
        st.SUJUNG_S[k] = st.HS[k] = st.SANo[4 + k];
        st.FPS[k] = st.PPS[k];
    }
    for (int j = 0; j < 4; ++j) {
        st.SUJUNG_G[j] = st.HG[j] = st.SANo[j];
        st.FPG[j] = st.PPG[j];
    }

    ratio_texts(st);
    pair_texts(st);
    // The two-material figures are printed beside the solution; a pair whose two shares add up to
    // 100 % has none and prints 0 (the system as a whole may still have its answer).
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) {
            const Pair p = pair_of(st, j, k);
            st.SBO[j][k] = p.solvable() ? R(R(p.S_(), 2), 0) : 0;
            st.GBO[j][k] = p.solvable() ? R(p.G_(), 0) : 0;
        }

    for (int k = 0; k < 3; ++k) st.P_SUJUNG_S[k] = with_moisture(st, st.SUJUNG_S[k], st.FPS[k]);
    for (int j = 0; j < 4; ++j) st.P_SUJUNG_G[j] = with_moisture(st, st.SUJUNG_G[j], st.FPG[j]);

    WAT_BOJUNG(st, CorrectionMethod::Simultaneous);

    for (int k = 0; k < 3; ++k) st.D[k] = num(st.SANo[4 + k], 6);
    for (int j = 0; j < 4; ++j) st.D[3 + j] = num(st.SANo[j], 6);
    st.GOL31_IP_DISP = gol31(st);
    st.GOL32_IP_DISP = gol32(st, QStringLiteral("   "));
    for (int k = 0; k < 3; ++k) {
        const QString& d = st.D[k];
        QString t = QStringLiteral(" S%1검산: ").arg(k + 1) + d + QStringLiteral("-(");
        for (int j = 0; j < 4; ++j)
            t += d + QLatin1Char('x') + st.IGS[j][k] +
                 (j < 3 ? QStringLiteral("% +") : QStringLiteral("% )/100]"));
        st.S_CHK_DISP1[k] = t;
        st.S_CHK_DISP2[k] =
            QStringLiteral(" + (") + st.D[3] + QLatin1Char('x') + st.ISG[k][0] + QStringLiteral("% + ") +
            st.D[4] + QLatin1Char('x') + st.ISG[k][1] + QStringLiteral("% + ") + st.D[5] + QLatin1Char('x') +
            st.ISG[k][2] + QStringLiteral("%+ ") + st.D[6] + QLatin1Char('x') + st.ISG[k][3] +
            QStringLiteral("% )/100   =  ") + num(O[slot::S1 + k], 6) + QStringLiteral(" Kg/㎥");
        st.S_FOM_PY[k] = moisture_text(st, sand_name(k), st.SUJUNG_S[k], st.FPS[k], QStringLiteral(":"), 0);
    }
    for (int j = 0; j < 4; ++j) {
        const QString& d = st.D[3 + j];
        st.G_CHK_DISP1[j] = QStringLiteral(" G%1 검산:").arg(j + 1) + d + QStringLiteral("-(") + d +
                            QLatin1Char('x') + st.ISG[0][j] + QStringLiteral("% +") + d + QLatin1Char('x') +
                            st.ISG[1][j] + QStringLiteral("% +") + d + QLatin1Char('x') + st.ISG[2][j] +
                            QStringLiteral("% )/100 ");
        st.G_CHK_DISP2[j] = QString(14, QLatin1Char(' ')) + QStringLiteral("+ (") + st.D[0] +
                            QLatin1Char('x') + st.IGS[j][0] + QStringLiteral("% +") + st.D[1] +
                            QLatin1Char('x') + st.IGS[j][1] + QStringLiteral("%+") + st.D[2] +
                            QLatin1Char('x') + st.IGS[j][2] + QStringLiteral("%)/100=") +
                            num(O[slot::G1 + j], 6, 1) + QStringLiteral(" Kg/㎥");
        st.G_FOM_PY[j] = moisture_text(st, gravel_name(j), st.SUJUNG_G[j], st.FPG[j], QStringLiteral(":"), 0);
    }
}

void modisuip1(FieldMixState& st)
{
    st.gr = 0;
    const Slots& O = st.O_Sibang;
    ratio_texts(st);
    st.FPG = st.PPG;
    st.FPS = st.PPS;

    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) {
            const Pair p = pair_of(st, j, k);
            if (!p.solvable())
                throw Error(cannot_correct(QStringLiteral("잔류율 %1%2과 통과율 %2%1의 합이 100 %입니다.")
                                               .arg(gravel_name(j), sand_name(k))));
            st.SBO[j][k] = R(p.S_(), 0);
            st.GBO[j][k] = R(p.G_(), 0);
        }
    pair_texts(st);
    // Each pair's correction is added to the material's specified quantity.
    for (int k = 0; k < 3; ++k) {
        const double s = O[slot::S1 + k];
        double off = 0;
        for (int j = 0; j < 4; ++j) off += s - st.SBO[j][k];
        st.SUJUNG_S[k] = st.HS[k] = R(s - off, 0);
        st.P_SUJUNG_S[k] = with_moisture(st, st.SUJUNG_S[k], st.FPS[k]);
    }
    for (int j = 0; j < 4; ++j) {
        const double g = O[slot::G1 + j];
        double off = 0;
        for (int k = 0; k < 3; ++k) off += g - st.GBO[j][k];
        st.SUJUNG_G[j] = st.HG[j] = R(g - off, 0);
        st.P_SUJUNG_G[j] = with_moisture(st, st.SUJUNG_G[j], st.FPG[j]);
    }

    WAT_BOJUNG(st, CorrectionMethod::Pairwise);

    for (int k = 0; k < 3; ++k) {
        st.D[k] = num(st.SUJUNG_S[k], 6);
        st.S_FOM_PY[k] = moisture_text(st, sand_name(k), st.SUJUNG_S[k], st.FPS[k], QStringLiteral("="), 1);
    }
    for (int j = 0; j < 4; ++j) {
        st.D[3 + j] = num(st.SUJUNG_G[j], 6);
        st.G_FOM_PY[j] = moisture_text(st, gravel_name(j), st.SUJUNG_G[j], st.FPG[j], QStringLiteral("="), 0);
    }
    st.GOL31_IP_DISP = gol31(st);
    st.GOL32_IP_DISP = gol32(st, QStringLiteral("  "));
    for (int k = 0; k < 3; ++k) {
        const QString& d = st.D[k];
        QString t = QStringLiteral(" S%1검산: ").arg(k + 1) + d + QStringLiteral("-(");
        for (int j = 0; j < 3; ++j)
            t += d + QLatin1Char('x') + st.IGS[j][k] +
                 (j < 2 ? QStringLiteral("% +") : QStringLiteral("%  )/100]"));
        st.S_CHK_DISP1[k] = t;
        st.S_CHK_DISP2[k] =
            QStringLiteral("+ (") + st.D[3] + QLatin1Char('x') + st.ISG[k][0] + QStringLiteral("% + ") +
            st.D[4] + QLatin1Char('x') + st.ISG[k][1] + QStringLiteral("% + ") + st.D[5] + QLatin1Char('x') +
            st.ISG[k][2] + QStringLiteral("%+ ") + st.D[6] + QLatin1Char('x') + st.ISG[k][3] +
            QStringLiteral("%  )/100   =  ") + num(O[slot::S1 + k], 6, 1) + QStringLiteral(" Kg/㎥");
    }
    for (int j = 0; j < 4; ++j) {
        const QString& d = st.D[3 + j];
        QString t = QStringLiteral(" G%1 검산:").arg(j + 1) + d;
        if (O[slot::G1 + j] != 0)
            t += QStringLiteral("-(") + d + QLatin1Char('x') + st.ISG[0][j] + QStringLiteral("% +") + d +
                 QLatin1Char('x') + st.ISG[1][j] + QStringLiteral("%+") + d + QLatin1Char('x') +
                 st.ISG[2][j] + QStringLiteral("% )/100)+(") + st.D[0] + QLatin1Char('x') + st.IGS[j][0] +
                 QStringLiteral("% +") + st.D[1] + QLatin1Char('x') + st.IGS[j][1] + QStringLiteral("% +") +
                 st.D[2] + QLatin1Char('x') + st.IGS[j][2] + QStringLiteral("%)/100=") +
                 num(O[slot::G1 + j], 6, 1) + QStringLiteral(" Kg/㎥");
        st.G_CHK_DISP[j] = t;
    }
}

}  // namespace kv::fieldmix
