#include "calc/basis/mix_basis.h"

#include "base/numtext.h"

namespace kv::basis {

namespace {

QString t(double v, int w, int d = 0) { return num_to_text(v, w, d); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A binder's absolute volume in litres as (3); "  0" where it has no density.
QString binder_volume(double mass, double density)
{
    return density == 0 ? QStringLiteral("  0") : t(mass / density, 3);
}

}  // namespace

double row_gravel_density(const MixWorking& w, double size)
{
    for (int k = 0; k < 4; ++k)
        if (w.ggjong[size_t(k)] == size) return w.ggbiju[size_t(k)];
    return w.ggbiju[0];
}

const QStringList& sheet_names()
{
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 20; ++i)
            if (i != 4) n << QStringLiteral("C%1").arg(i);
        n << QStringLiteral("KK") << QStringLiteral("KK1") << QStringLiteral("KKK");
        for (int i = 1; i <= 14; ++i) n << QStringLiteral("KKK%1").arg(i);
        for (int i = 15; i <= 18; ++i) n << QStringLiteral("KKK%1").arg(i);
        for (const char* f :
             {"CTW",    "CTS",   "D2",    "D3",   "D4",    "D5",     "DN",    "DC",    "DC1",   "CT",
              "TH",     "TN",    "WT",    "WT1",  "WAD",   "WAD1",   "WAD2",  "WAD3",  "CCV1",  "CCV2",
              "CCV3",   "BGADO", "AIRSA", "WWA",  "WC_WA", "GGBIJU", "VVV",   "HC",    "KKGD1", "CCBIJ",
              "SSBIJU", "SSFM",  "PSA",   "SMP",  "WPC",   "FMJ",    "DNNC1", "DSSC1", "DKKC1", "SAAR",
              "PWA",    "WSMP",  "DNNC",  "DSSC", "WAAR",  "DDS1",   "DDC1"})
            n << QString::fromLatin1(f);
        for (int i = 1; i <= kAdmixtureColumns; ++i)
            n << QStringLiteral("P_AT%1").arg(i) << QStringLiteral("P_AD%1").arg(i);
        return n;
    }();
    return names;
}

MixBasisSheet mix_basis_sheet(const MixWorking& w, const MixBasisInput& in)
{
    MixBasisSheet sheet;
    QHash<QString, QString>& v = sheet.values;
    for (const QString& n : sheet_names()) v.insert(n, QString());
    const double size = text_value(in.ggm);
    const double fcr = w.hjs * in.hc + w.aaod;
    const double air = size == 25 ? w.aair25 : size == 40 ? w.aair40 : w.aair19;
    const double s = in.sslmp + w.sso;
    const double dds1 = w.pysa;  // the decided S/A
    const double ddc1 = w.pywa;  // the decided unit water
    const double density = row_gravel_density(w, size);

    // Design conditions and the values beside the lines.
    v["VVV"] = t(w.vvv, 3, 1);
    v["HC"] = t(in.hc, 3);
    // The civil formula has no cement strength: its sheet shows none, not 0.0.
    v["KKGD1"] = in.building ? t(w.kkgd1, 5, 1) : QString();
    v["CCBIJ"] = t(w.ccbij, 4, 2);
    v["SSBIJU"] = t(w.ssbiju, 4, 2);
    v["GGBIJU"] = t(density, 4, 2);
    v["SSFM"] = t(w.ssfm, 4, 2);
    v["BGADO"] = t(fcr, 5, 1);
    v["AIRSA"] = t(air, 5, 2);
    v["WWA"] = t(w.jjan, 4, 1);
    v["WC_WA"] = t(w.wasa, 5, 1);
    v["PSA"] = t(w.psa, 6, 1);
    v["SMP"] = t(w.sasl, 6, 1);
    v["WPC"] = t(w.sawc, 6, 1);
    v["FMJ"] = t(w.safm, 6, 1);
    v["DNNC1"] = t(w.nnc1, 5, 1);
    v["DSSC1"] = t(w.ssc1, 5, 1);
    v["DKKC1"] = t(w.kkc1, 5, 1);
    // The air correction is added to the S/A with two decimals: shown so, the block adds up.
    v["SAAR"] = t(w.saar, 6, 2);
    v["PWA"] = t(w.pwa, 6, 1);
    v["WSMP"] = t(w.wasl, 7, 1);
    v["DNNC"] = t(w.nnc, 5, 1);
    v["DSSC"] = t(w.ssc, 5, 1);
    v["WAAR"] = t(w.waar, 6, 1);
    v["DDS1"] = t(dds1, 4, 1);
    v["DDC1"] = t(ddc1, 6);

    // The derivation lines of the screen.
    const QString c1_tail =
        t(in.hc, 4, 1) + " x" + t(w.hjs, 4, 2) + "+" + t(w.aaod, 4, 1) + "=" + t(fcr, 5, 1) + "MPa ";
    v["C1"] = QStringLiteral("배합강도 Fcr=Fck x 할증계수+온도보정") + c1_tail;
    v["C2"] = blanks(2);
    const QString b100 = t(w.bbja * 100, 2);
    if (in.building)
        v["C5"] = "F=" + b100 + "/[Fck/k+" + t(w.bbmo, 4, 2) + "]=" + b100 + "/[(" + t(fcr, 5, 1) + "+" +
                  t(w.aaod, 3, 1) + ")/" + t(w.kkgd1, 3) + "+" + t(w.bbmo, 4, 2) + "]=" + t(w.wcp, 4, 1) +
                  " %";
    else
        v["C5"] = "F= -" + t(w.bunja, 5, 1) + "+" + t(w.bunmo, 5, 1) + QStringLiteral("x C/W  에서  W/C=");
    v["C6"] = "S=So+s=" + t(in.sslmp, 4) + "+" + t(w.sso, 4) + "=" + t(s, 4) + " mm";
    v["C7"] = QStringLiteral("굵은골재최대치수") + in.ggm + QStringLiteral("㎜ 일때의  S / A: %");
    v["C8"] = QStringLiteral("슬럼프(S)에 대한보정    (") + t(s, 4, 1) + " - " + t(w.ppsl, 4, 1) +
              ") /10 x " + t(w.sssj, 4, 1) + "%  ";
    v["C9"] = QStringLiteral("W / C   에 대한 보정    (") + t(w.wcp, 4, 1) + " - " + t(w.ppwc, 4, 1) +
              ") / 5 x " + t(w.mmul, 4, 1) + " % ";
    v["C10"] = QStringLiteral("조립율(FM)에대한 보정   (") + t(w.ssfm, 4, 2) + " - " + t(w.ppfm, 4, 2) +
               ") /0.1x" + t(w.mmfm, 5, 1) + " %";
    v["C11"] = QStringLiteral("쇄석사용에 대한 보정    ( 3  ∼  5 ) % ");
    v["C12"] = QStringLiteral("부순모래에 대한 보정    ( 2  ∼  3 ) % ");
    v["C13"] = QStringLiteral("WORKABILITY대한 보정    ( -  3 )     % ");
    v["C14"] = QStringLiteral("공기량  1% 에 대한보정   ") + t(w.aair1, 4, 1) + " x " + t(air, 5, 2) + " % " +
               blanks(18) + t(w.saar, 6, 2) + " % ";
    v["C15"] = QStringLiteral("굵은 골재 최대치수에 따른  단위수량(Ww): ㎏/㎥");
    v["C16"] = QStringLiteral("슬럼프(S)에 대한보정    (") + t(s, 4) + "-" + t(w.ppsl, 4) + ")/10 x" +
               t(w.sss, 4, 1) + "% x" + t(w.pwa, 5, 1) + QStringLiteral(" ㎏ ");
    v["C17"] = QStringLiteral("쇄석 사용에   대한보정  ( 9  ∼  15 )  ㎏  ");
    v["C18"] = QStringLiteral("잔골재율 1%에 대한보정  (") + t(w.psa, 4, 1) + "-" + t(dds1, 4, 1) + ") x " +
               t(w.jjan, 4, 1) + QStringLiteral(" ㎏ ");
    v["C19"] = QStringLiteral("부순 모래에  대한 보정  ( 6  ∼  9 )   ㎏  ");
    v["C20"] = QStringLiteral("공기량  1% 에 대한보정  ") + t(air, 4, 1) + " x " + t(w.pwa, 5, 1) + "x" +
               t(w.aair, 4, 1) + QStringLiteral("/100  ㎏ ");

    // The lines of the printed sheet.
    v["KK"] = QStringLiteral("배합강도: Fcr=Fck x 할증계수+온도보정") + c1_tail;
    v["KK1"] = blanks(3);
    if (in.building)
        v["KKK"] = "W / C = " + b100 + " / [ Fck/k + " + t(w.bbmo, 4, 2) + " ] = " + b100 + " / [ ( " +
                   t(fcr, 5, 1) + " + " + t(w.aaod, 3, 1) + " ) / " + t(w.kkgd1, 5, 1) + " + " +
                   t(w.bbmo, 4, 2) + " ] = " + t(w.wcp, 4, 1) + " %";
    else
        v["KKK"] = "F= -" + t(w.bunja, 5, 1) + "+" + t(w.bunmo, 5, 1) + QStringLiteral("x C/W에서 W/C=") +
                   t(w.wcp, 4, 1) + " %";
    v["KKK1"] = "( " + t(s, 4, 1) + " - " + t(w.ppsl, 4, 1) + ") x " + t(w.sssj, 4, 1) + blanks(7) + "%" +
                blanks(36) + v["SMP"] + "   % ";
    v["KKK2"] = "( " + t(w.wcp, 4, 1) + " - " + t(w.ppwc, 4, 1) + ") / 5 x " + t(w.mmul, 4, 1) + blanks(3) +
                "%" + blanks(34) + v["WPC"] + "   % ";
    v["KKK3"] = "( " + t(w.ssfm, 4, 2) + " - " + t(w.ppfm, 4, 2) + ") / 0.1 x " + t(w.mmfm, 5, 1) +
                blanks(3) + "%" + blanks(30) + v["FMJ"] + "   % ";
    v["KKK4"] = "- " + t(w.aair1, 4, 2) + " x " + t(w.prwair, 5, 2) + blanks(3) + "%" + blanks(49) +
                t(w.saar, 6, 2) + "   %";
    v["KKK5"] = "( " + t(s, 4) + " - " + t(w.ppsl, 4) + " )/10 x " + t(w.sss, 4, 1) + " % x " +
                t(w.pwa, 5, 1) + QStringLiteral(" ㎏") + blanks(24) + v["WSMP"] + QStringLiteral("  ㎏   ");
    v["KKK6"] = "+/- ( " + t(w.psa, 4, 1) + " - " + t(dds1, 4, 1) + " ) x " + t(w.jjan, 4, 1) + blanks(4) +
                QStringLiteral("㎏") + blanks(30) + t(w.wasa, 5, 1) + QStringLiteral("  ㎏   ");
    v["KKK7"] = "- " + t(w.prwair, 4, 1) + " x " + t(w.pwa, 5, 1) + " x " + t(w.aair, 4, 1) + " / 100" +
                blanks(6) + QStringLiteral("㎏") + blanks(28) + t(w.waar, 5, 1) + QStringLiteral("  ㎏ ");
    v["KKK8"] = QStringLiteral(" 단위시멘트량 ( Cw = W / ( W / C )  = ") + t(ddc1, 6) + " / " +
                t(w.wcp, 4, 1) + "   x 100 =" + (w.wcp == 0 ? blanks(5) : t(ddc1 / w.wcp * 100, 5)) +
                QStringLiteral("  ㎏/㎥");
    const double shares[3] = {100 - w.hhsy1 - w.hhsy2, w.hhsy1, w.hhsy2};
    const double binders[3] = {w.cem, w.fly, w.fly2};
    for (int i = 0; i < 3; ++i)
        v[QStringLiteral("KKK%1").arg(15 + i)] = t(ddc1, 6) + " / " + t(w.wcp, 4, 1) + " x " +
                                                 t(shares[i], 5, 1) + "%   x 100 =" + t(binders[i], 5) +
                                                 QStringLiteral("  ㎏/㎥");

    v["CCV1"] = binder_volume(w.cem, w.ccbij);
    v["CCV2"] = binder_volume(w.fly, w.ccbij2);
    v["CCV3"] = binder_volume(w.fly2, w.ccbij3);
    const QString volume =
        v["CCV1"] + "+" + v["CCV2"] + "+" + v["CCV3"] + " + " + t(ddc1, 6) + " + " + t(w.vvv * 10, 4, 1);
    for (int k = 0; k < 4; ++k) {
        if (w.g[size_t(k)] == 0) continue;  // no line for a gravel not in the mix
        v[QStringLiteral("KKK%1").arg(9 + k)] = " { 1000 - ( " + volume + ")} " + " x " +
                                                t(100 - dds1, 4, 1) + "% x " + t(density, 4, 2) + " x " +
                                                t(w.ccsy[size_t(k)] * 100, 5, 1) +
                                                "% = " + t(w.g[size_t(k)], 5) + QStringLiteral("  ㎏/㎥ ");
    }
    const char* sand_lines[3] = {"KKK13", "KKK14", "KKK18"};
    for (int i = 0; i < 3; ++i)
        v[QString::fromLatin1(sand_lines[i])] =
            " {1000-( " + volume + " } " + " x " + t(dds1, 4, 1) + "% x " + t(w.ssbiju, 4, 2) + " x " +
            t(w.ss_pro[size_t(i)], 5, 1) + "% = " + t(w.s[size_t(i)], 5) + QStringLiteral("  ㎏/㎥ ");

    // The mix row.
    v["CTW"] = t(w.wcp, 4, 1);
    v["CTS"] = t(w.pysa, 4, 1);
    const char* gravels[4] = {"D2", "D3", "D4", "D5"};
    for (int k = 0; k < 4; ++k) v[QString::fromLatin1(gravels[k])] = t(w.g[size_t(k)], 4);
    v["DN"] = t(w.s[0], 4);
    v["DC"] = t(w.s[1], 4);
    v["DC1"] = t(w.s[2], 4);
    v["CT"] = t(w.cem, 4);
    v["TH"] = t(w.fly, 4);
    v["TN"] = t(w.fly2, 4);
    v["WT"] = t(w.bowat1, 4);
    v["WT1"] = t(w.bowat2, 4);
    const char* admixture_slots[4] = {"WAD", "WAD1", "WAD2", "WAD3"};
    for (int i = 0; i < 4; ++i) v[QString::fromLatin1(admixture_slots[i])] = t(w.adm[size_t(i)], 4, 2);

    // The admixture columns: every admixture in use takes the next one.
    for (int i = 0; i < 10; ++i) {
        if (w.mmult[size_t(i)] == 0) continue;
        sheet.admixtures << AdmixtureColumn{
            QStringLiteral("AD%1").arg(i + 1),
            round_half_away(w.tcem * w.aadq[size_t(i)] / 100 * w.mmult[size_t(i)], 2)};
    }
    for (int c = 0; c < kAdmixtureColumns; ++c) {
        const bool used = c < sheet.admixtures.size();
        if (!used && c >= 4) continue;
        v[QStringLiteral("P_AT%1").arg(c + 1)] = used ? sheet.admixtures[c].head : QStringLiteral("AD");
        v[QStringLiteral("P_AD%1").arg(c + 1)] = t(used ? sheet.admixtures[c].amount : 0, 4, 2);
    }
    return sheet;
}

}  // namespace kv::basis
