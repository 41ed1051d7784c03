// Sections 6 and 7 of the narrative: the three trial batches at the design W/C with the
// corrections leading from each poor batch to the next, and the three specimen batches five
// W/C points apart with the plan the record stores.
#include <cmath>

#include "calc/design/narrative_parts.h"

namespace kv::design::narrative {

namespace {

// The recorded workability word, or none.
QString word(const QString& recorded) { return recorded.trimmed(); }

}  // namespace

void trial_batches(const Context& c, NarrativeResult&)
{
    QMap<QString, QString>& t = c.t;
    const DesignResult& d = c.d;
    const DesignRecord& rec = c.rec;
    const Conditions& k = c.in.cond;
    const bool second = c.second;
    const Num wcp = d.WCP;
    const double adq = k.adq[0] / 100, adq1 = k.adq[1] / 100;
    t["PRT3011"] = b(2) + "6. 시방배합 산출 및 조정";
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        const TrialBatch& tb = rec.batch[size_t(i)];
        auto L = [&](int nn) -> QString& { return t[line(3, nn, n)]; };
        const Num WA = tb.WA, SA = tb.SA, MI = tb.MI;

        // Quantities of the batch volume, each step from the figures the earlier ones print.
        const Num WW2 = r(sv(WA, 3) * sv_whole(MI, 3) / 1000, 2);
        const Num CC2 = r(sv(WW2, 4, 2) / sv(wcp / 100, 5, 3), 2);
        const Num CV = r(sv(CC2, 4, 2) / sv(c.CBIJ, 5, 2), 2);
        const Num AV = r(sv_whole(MI, 3) * sv(c.vair, 4, 1) / 100, 2);
        const Num GV = r(sv_whole(MI, 2) - sv(WW2, 4, 2) - sv(CV, 4, 2) - sv(AV, 4, 2), 2);
        const Num SV = r(GV * SA / 100, 2);
        const Num SS = r(SV * c.SBIJU, 3), GG = r((GV - SV) * c.GBIJU, 3);
        const Num AD = r(sv(CC2, 4, 2) * sv(adq, 6, 4), 4);

        L(2) = b(5) + QString::number(n) + ") 제" + s(n, 1) + " 시험배치";
        auto head = [&](const char* caption) { return second ? QString() : b(7) + caption; };
        const QString ss_text = second ? s(SS, 6, 2) : s(SS, 6, 3),
                      gg_text = second ? s(GG, 6, 2) : s(GG, 6, 3);
        if (!second) {
            L(3) = b(7) + "W/C = " + s(wcp, 5, 1) + "% , S/A=" + s(SA, 4, 1) + "% , W=" + s(WA, 3) + "Kg";
            L(4) = b(7) + "콘크리트" + s_whole(MI, 3) + "L 를 만들기 위한 재료량";
        } else {
            L(3) = b(18) + s(wcp, 5, 1) + "% " + b(45) + s(SA, 4, 1) + "% " + b(43) + s(WA, 3) + "Kg";
        }
        // The quantities of the batch volume are the batch's kilograms and litres.
        L(5) = head(" 1) 물 의    중       량 :") + s(WA, 3) + "x" + s_whole(MI, 3) +
               "/1000 =" + s(WW2, 4, 2) + "   Kg ";
        L(6) = head(" 2) 시 멘 트 중       량 :") + s(WW2, 4, 2) + " / " + s(wcp / 100, 5, 3) + "=" +
               s(CC2, 4, 2) + "     Kg ";
        L(7) = head(" 3) 시 멘 트 절 대 용 적 :") + s(CC2, 4, 2) + "/" + s(c.CBIJ, 5, 2) + "=" + s(CV, 4, 2) +
               "    L  ";
        L(8) = head(" 4) 갇 힌    공  기   량 :") + s_whole(MI, 3) + "x" + s(c.vair, 4, 1) +
               "/100 =" + s(AV, 4, 2) + "    L ";
        L(9) = head(" 5) 골 재 의 절 대 용 적 :") + s_whole(MI, 2) + "-" + s(WW2, 4, 2) + "-" + s(CV, 4, 2) +
               "-" + s(AV, 4, 2) + "=" + s(GV, 5, 2) + "   L     ";
        L(10) = head(" 6) 모 래 의 절 대 용 적 :") + s(GV, 5, 2) + "x" + s(SA, 4, 1) + "% =" + s(SV, 5, 2) +
                "   L   ";
        // The gravel volume is the one the gravel mass below multiplies.
        L(11) = head(" 7) 자 갈 의 절 대 용 적 :") + s(GV, 5, 2) + "-" + s(SV, 5, 2) + "=" +
                s(GV - SV, 5, 2) + "   L  ";
        L(12) = head(" 8) 모 래 의 중       량 :") + s(SV, 5, 2) + "x" + s(c.SBIJU, 4, 2) + "=" + ss_text +
                "  Kg  ";
        L(13) = head(" 9) 자 갈 의 중       량 :") + s(GV - SV, 5, 2) + "x" + s(c.GBIJU, 4, 2) + "=" +
                gg_text + "  Kg   ";
        L(14) = head("10) 혼 화 제 중       량 :") + s(CC2, 4, 2) + "x" + s(adq, 6, 4) + "=" + s(AD, 6, 4) +
                "  Kg  ";
        L(15) = second ? b(14) + s(tb.SL, 4) + b(47) + s(tb.AR, 4, 1) + b(43) + word(tb.BI)
                       : b(7) + "*결과 =슬럼프: " + s(tb.SL, 4) + " , 공기량: " + s(tb.AR, 4, 1) +
                             " ,워커빌리티: " + word(tb.BI);

        if (second) {
            // The binder, sand and admixture split of the batch, every sand by its own share.
            const double sh1 = 100 - c.share2 - c.share3;
            // Each part from the binder and sand masses as their lines print them.
            const Num CCp = sv(CC2, 4, 2), SSp = sv(SS, 6, 2);
            const Num b1 = CCp * sh1 / 100, b2 = CCp * c.share2 / 100, b3 = CCp * c.share3 / 100;
            const Num sm1 = SSp * k.s_pro[0] / 100, sm2 = SSp * k.s_pro[1] / 100,
                      sm3 = SSp * k.s_pro[2] / 100;
            const Num A1 = r(sv(CC2, 4, 2) * sv(adq, 6, 4), 4), A2 = r(sv(CC2, 4, 2) * sv(adq1, 6, 4), 4);
            L(4) = s(wcp, 5, 1) + b(5) + s(SA, 4, 1) + b(6) + s(WW2, 4, 2) + b(4) + s(b1, 5, 2) + b(5) +
                   s(b2, 5, 2) + b(3) + s(b3, 5, 2) + b(4) + s(0, 5, 2) + b(5) + s(sm1, 5, 2) + b(4) +
                   s(sm2, 5, 2) + b(4) + s(sm3, 5, 2) + b(3) + s(GG, 6, 2) + b(5) + s(A1 * 1000, 5, 2) +
                   b(9) + s(A2 * 1000, 5, 2);
            L(18) = "C1 :" + s(CC2, 4, 2) + "x" + s(sh1, 4, 1) + "%=" + s(b1, 5, 2) + " kg," +
                    "C2 :" + s(CC2, 4, 2) + "x" + s(c.share2, 4, 1) + "%=" + s(b2, 5, 2) + " kg," +
                    "C3 :" + s(CC2, 4, 2) + "x" + s(c.share3, 4, 1) + "%=" + s(b3, 5, 2) + " kg";
            L(22) = "S1 :" + s(SS, 6, 2) + "x" + s(k.s_pro[0], 4, 1) + "%=" + s(sm1, 5, 2) + " kg," +
                    "S2 :" + s(SS, 6, 2) + "x" + s(k.s_pro[1], 4, 1) + "%=" + s(sm2, 5, 2) + " kg," +
                    "S3 :" + s(SS, 6, 2) + "x" + s(k.s_pro[2], 4, 1) + "%=" + s(sm3, 5, 2) + " kg,";
            L(25) = "AD1 :" + s(CC2, 4, 2) + "x" + s(adq, 6, 4) + "=" + s(A1, 6, 4) + " Kg ," +
                    "AD2 :" + s(CC2, 4, 2) + "x" + s(adq1, 6, 4) + "=" + s(A2, 6, 4) + " Kg ";
        }

        if (i == 2) {
            // The last batch's readings as measured; whether they are good is the recorded
            // workability's to say, and nothing is said of it where none was recorded.
            QStringList readings;
            if (tb.SL.ok()) readings << "슬럼프 " + s(tb.SL, 3).trimmed() + "mm";
            if (tb.AR.ok()) readings << "공기량 " + s(tb.AR, 4, 1).trimmed() + "%";
            t["PRT3163"] =
                readings.isEmpty() ? QString() : b(7) + "위 시험 결과 " + readings.join(QStringLiteral(", "));
            t["PRT3173"] = b(7) + workability_reason(tb.BI) + "단위수량및 공기량에 따른 S/A 보정 하지 않음";
            if (second) {
                t["PRT3163"] = t["PRT3163"].mid(7);
                t["PRT3173"] = t["PRT3173"].mid(7);
            }
            continue;
        }

        // The corrections that lead to the next batch, each from the operands its line prints,
        // so that the printed chain adds up to the result it prints.
        const TrialBatch& next = rec.batch[size_t(i + 1)];
        const double slump = c.slump;
        const Num air = rec.PYAR;
        const int kd = second ? 1 : 3;  // the decimals a correction prints with
        const Num WAp = second ? sv(WA, 5) : sv(WA, 5, 1);
        const Num SSSp = sv(d.SSS, 4, 1), AAIRp = second ? sv(d.AAIR, 4, 1) : sv(d.AAIR, 4, 2),
                  AAIR1p = second ? sv(d.AAIR1, 4, 1) : sv(d.AAIR1, 4, 2), JJANp = sv(d.JJAN, 4, 1);
        const Num dSL = sv(Num(slump), 5) - sv(tb.SL, 5), dAR = sv(tb.AR, 4, 1) - sv(air, 4, 1);
        const Num BW = r(dSL / 10 * SSSp * WAp / 100, kd);
        const Num AW = r(dAR * AAIRp * WAp / 100, kd);
        const Num SW = r((sv(next.SA, 5, 1) - sv(SA, 5, 1)) * JJANp, kd);
        const Num AS = r(dAR * AAIR1p, kd);
        const Num WA_next = r(WAp + BW + AW + SW, 0);
        const QString i7 = second ? QString() : b(7), i9 = second ? QString() : b(9);
        // What the readings were and the workability the user recorded; nothing is said of the
        // water or the air beyond the readings themselves.
        QStringList readings;
        if (tb.SL.ok()) readings << "슬럼프 " + s(tb.SL, 4).trimmed() + "mm";
        if (tb.AR.ok()) readings << "공기량 " + s(tb.AR, 4, 1).trimmed() + "%";
        L(16) = readings.isEmpty() ? QString() : i7 + "위 시험 결과 " + readings.join(QStringLiteral(", "));
        L(17) = i7 + workability_reason(tb.BI) + "단위수량및 공기량에 따른 S/A 보정 함";
        if (!second) L(18) = b(7) + "<단위수량 보정>";
        L(19) = i9 + "①슬럼프에  의한 W보정=(" + s(slump, 5) + "-" + s(tb.SL, 5) + ")/10 x" + s(d.SSS, 4, 1) +
                "x" + (second ? s(WA, 5) : s(WA, 5, 1)) + "/100 =" + (second ? s(BW, 5, 1) : s(BW, 7, 3)) +
                " Kg";
        L(20) = i9 + "② 공기량에  의한 W 보정  :  (" + s(tb.AR, 4, 1) + "-(" + s(air, 4, 1) + "))/1 x" +
                (second ? s(d.AAIR, 4, 1) : s(d.AAIR, 4, 2)) + "x " + (second ? s(WA, 5) : s(WA, 5, 1)) +
                "/100=" + (second ? s(AW, 5, 1) : s(AW, 7, 3)) + " Kg";
        L(21) = i9 + "③ S/a 변동에 의한 W 보정  :  ( " + s(next.SA, 5, 1) + " - " + s(SA, 5, 1) +
                " ) / 1 x " + s(d.JJAN, 4, 1) + " = " + (second ? s(SW, 5, 1) : s(SW, 7, 3)) + " Kg ";
        if (!second) L(22) = b(7) + "<S/A 보정>";
        // The S/A change the air difference calls for, with its own sign on both screens.
        L(23) = i9 + "① 공 기 량  보정  :  (" + s(tb.AR, 4, 1) + "-(" + s(air, 4, 1) + "))/1 x" +
                (second ? s(d.AAIR1, 4, 1) : s(d.AAIR1, 4, 2)) + "=" + (second ? s(AS, 4, 1) : s(AS, 7, 3)) +
                " % ";
        // The S/A change the air does not account for, with the workability the user recorded as
        // its reason, and none where nothing was recorded.
        L(24) = i9 + "②S/A변동 보정:" + workability_reason(tb.BI) + "S/A보정를 " +
                s(r(sv(next.SA, 4, 1) - sv(SA, 4, 1) - AS, 1), 4, 1) + "%조정 함";
        if (!second) L(25) = b(7) + "♧ 보 정  결  과  ";
        L(26) = i9 + "(1)  S / A  :" + s(next.SA, 4, 1) + " % ";
        // The water the corrections give; where the next batch was made with other water, the
        // line says which.
        QString made_with;
        if (next.WA.ok() && !(r(next.WA, 0) == WA_next))
            made_with = " (제" + s(n + 1, 1) + " 시험배치는 " + s(next.WA, 3).trimmed() + " Kg 으로 시험)";
        L(27) = i9 + "(2) 단위수량:" + s(WA_next, 3) + " Kg " + made_with;
    }
}

void specimen_batches(const Context& c, bool generate, const Random& random, NarrativeResult& out)
{
    QMap<QString, QString>& t = c.t;
    const DesignRecord& rec = c.rec;
    const Conditions& k = c.in.cond;
    const bool second = c.second;
    const double adq = k.adq[0] / 100, adq1 = k.adq[1] / 100;
    // The specimen batches start from the last trial batch; whether it met the requirements is
    // the reader's to judge from its recorded result, not a sentence of ours.
    t["PRT4011"] = b(4) + " 위 시험결과의 배합을 기준으로 W/C값을 +/- 5%씩 증감";
    t["PRT4021"] = b(4) + "하여,공시체를 제작하여 28일 강도와 W/C비와 관계식을 구함";
    t["PRT4031"] = b(2) + "7. 공 시 체 제 작";
    const double r0 = rec.NUMBER;
    const TrialBatch& b3 = rec.batch[2];
    out.GEN_GU = rec.GEN_GU;
    Num air = b3.AR;  // the second screen's running specimen air
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        auto L = [&](int nn) -> QString& { return t[line(4, nn, n)]; };
        const Num MI = rec.batch[size_t(i)].MI;
        Specimen& sp = out.specimen[size_t(i)];
        const Num WC = rec.batch[size_t(i)].WC;
        const Num SA = b3.SA + (n - r0);
        const Num W = r(b3.WA + c.d.JJAN * (n - r0), 0);
        sp.WC = WC, sp.SA = SA, sp.WA = W;
        sp.SL = rec.GUSL[size_t(i)], sp.AR = rec.GUAR[size_t(i)];

        // The specimen slumps and airs are drawn only by the generation, never over a
        // measured one, and carry their marks.
        if (generate) {
            if (!measured(sp.SL, rec.GEN_GU, i)) {
                if (!second) {
                    sp.SL = b3.SL;
                } else {
                    const double a = 0.5 + 0.5 * random();
                    const double x = i == 0 ? -2 * a : (i == 1 ? a : 2 * a);
                    sp.SL = b3.SL.ok() ? Num(design::floor5(b3.SL.value() + x)) : Num::blank();
                }
                if (sp.SL.ok()) out.GEN_GU = with_mark(out.GEN_GU, i, true);
            }
            if (second) {
                air = air + 0.3 * random();
                if (!measured(sp.AR, rec.GEN_GU, 3 + i)) {
                    sp.AR = air;
                    if (sp.AR.ok()) out.GEN_GU = with_mark(out.GEN_GU, 3 + i, true);
                }
            }
        }

        L(4) = b(5) + QString::number(n) + ") 제" + s(n, 1) + " 시험배치";
        if (!second) {
            const Num WW2 = r(sv(W, 3) * sv_whole(MI, 3) / 1000, 2);
            const Num CC2 = r(sv(WW2, 4, 2) / sv(WC / 100, 5, 3), 2);
            const Num CV = r(sv(CC2, 4, 2) / sv(c.CBIJ, 4, 2), 2);
            const Num AV = r(sv_whole(MI, 2) * sv(c.vair, 4, 1) / 100, 2);
            // From the figures the line prints, as section 6 does.
            const Num GV = r(sv_whole(MI, 2) - sv(WW2, 4, 2) - sv(CV, 4, 2) - sv(AV, 4, 2), 2);
            const Num SV = r(sv(GV, 5, 2) * sv(SA, 4, 1) / 100, 2);
            const Num OV = r(sv(GV, 5, 2) - SV, 2);
            const Num SS = r(sv(SV, 5, 2) * sv(c.SBIJU, 4, 2), 3), GG = r(OV * sv(c.GBIJU, 4, 2), 3);
            const Num AD = r(sv(CC2, 4, 2) * sv(adq, 6, 4), 4);
            sp.CE = r(WW2 / WC * 100, 2);
            L(5) = b(7) + "W/C = " + s(WC, 5, 1) + "% , S/A=" + s(SA, 4, 1) + "% , W=" + s(W, 3) + "Kg";
            L(6) = b(7) + "콘크리트" + s_whole(MI, 3) + "L 를 만들기 위한 재료량";
            L(7) = b(7) + "물 의    중       량:" + s(W, 3) + "x" + s_whole(MI, 3) +
                   "/1000 =" + s(WW2, 4, 2) + "   Kg";
            L(8) = b(7) + "시 멘 트 중       량:" + s(WW2, 4, 2) + " / " + s(WC / 100, 5, 3) + "=" +
                   s(CC2, 4, 2) + "     Kg";
            L(9) = b(7) + "시 멘 트 절 대 용 적 :" + s(CC2, 4, 2) + "/" + s(c.CBIJ, 5, 3) + "=" +
                   s(CV, 4, 2) + "    L  ";
            L(10) = b(7) + "갇 힌    공  기   량:" + s_whole(MI, 3) + "x" + s(c.vair, 4, 1) +
                    "/100 =" + s(AV, 4, 2) + "    L ";
            L(11) = b(7) + "골 재 의 절 대 용 적:" + s_whole(MI, 2) + "-" + s(WW2, 4, 2) + "-" + s(CV, 4, 2) +
                    "-" + s(AV, 4, 2) + "=" + s(GV, 5, 2) + "   L    ";
            L(12) = b(7) + "모 래 의 절 대 용 적:" + s(GV, 5, 2) + "x" + s(SA, 4, 1) + "% =" + s(SV, 5, 2) +
                    "   L   ";
            L(13) = b(7) + "자 갈 의 절 대 용 적:" + s(GV, 5, 2) + "-" + s(SV, 5, 2) + "=" + s(OV, 5, 2) +
                    "   L    ";
            L(14) = b(7) + "모 래 의 중       량:" + s(SV, 5, 2) + "x" + s(c.SBIJU, 4, 2) + "=" +
                    s(SS, 6, 3) + "  Kg  ";
            L(15) = b(7) + "자 갈 의 중       량:" + s(OV, 5, 2) + "x" + s(c.GBIJU, 4, 2) + "=" +
                    s(GG, 6, 3) + "  Kg  ";
            L(16) = b(7) + "혼 화 제 중       량:" + s(CC2, 4, 2) + "x" + s(adq, 6, 4) + "=" + s(AD, 6, 4) +
                    "  Kg  ";
            L(17) = b(7) + "♧ 시 험  결  과  :";
            L(18) = "    슬  럼 프  : " + s(sp.SL, 4);
            L(19) = "    공  기 량  : " + s(sp.AR, 4, 1) + " %";
            // No workability is recorded for a specimen batch: a trial batch's word is not its.
            L(20) = QString();
            continue;
        }

        // Second screen: the quantities per m³ and for the batch volume.
        const double sh1 = 100 - c.share2 - c.share3;
        const Num w = W;
        const Num ce = r(w / (WC / 100), 0);
        const Num cv = r(ce / c.CBIJ, 2);
        const Num av = r(Num(1000 * c.vair / 100), 2);
        const Num gv = r(Num(1000) - w - cv - av, 2);
        std::array<Num, 3> svk, sk, bsk;
        for (int j = 0; j < 3; ++j) svk[size_t(j)] = r(gv * SA / 100 * k.s_pro[size_t(j)] / 100, 2);
        const Num ov = r(gv * (Num(100) - SA) / 100, 2);
        const Num c1 = r(ce * sh1 / 100, 0), c2 = r(ce * c.share2 / 100, 0), c3 = r(ce * c.share3 / 100, 0);
        const Num g1 = r(ov * c.GBIJU, 0);
        std::array<double, 3> rho{};
        for (int j = 0; j < 3; ++j) {
            rho[size_t(j)] = sand_density(k.sbiju_n[size_t(j)], c.SBIJU, k.s_pro[size_t(j)]);
            sk[size_t(j)] = r(svk[size_t(j)] * rho[size_t(j)], 0);
        }
        const Num ad1 = r(ce * k.adq[0] / 100, 2), ad2 = r(ce * k.adq[1] / 100, 2);
        const Num V = MI;
        const Num bw = r(w * V / 1000, 2);
        const Num bce = r(bw / (WC / 100), 2);
        const Num bc1 = r(c1 * V / 1000, 2), bc2 = r(c2 * V / 1000, 2), bc3 = r(c3 * V / 1000, 2);
        const Num bg = r(ov * c.GBIJU * V / 1000, 2);
        for (int j = 0; j < 3; ++j) bsk[size_t(j)] = r(sk[size_t(j)] * V / 1000, 2);
        const Num ba1 = r(sv(bce, 4, 2) * sv(adq, 6, 4), 4), ba2 = r(sv(bce, 4, 2) * sv(adq1, 6, 4), 4);
        sp.CE = r(bw / WC * 100, 2);
        const QString per_litre = s(V / 1000, 6, 4);

        L(5) = b(7) + s(WC, 5, 1) + "%" + b(24) + s(SA, 4, 1) + "%" + b(23) + s(W, 3) + "Kg" + b(24) +
               s(rec.PYAR, 4, 1) + "%";
        L(6) = ": (" + s_whole(MI, 3) + " L 재료량 )";
        L(7) = "단위수량 / 물결합재비  = " + s(w, 4) + " / " + s(WC / 100, 6, 3) + "=" + s(ce, 4) + " Kg/m3";
        auto split = [&](const char* name, Num part, double share, bool last) {
            if (part.is_zero()) return QString(name) + b(14) + (last ? QString() : QStringLiteral(", "));
            return QString(name) + s(ce, 4, 2) + "x" + s(share, 4, 1) + "%=" + s(part, 5, 2) +
                   (last ? QStringLiteral(" kg") : QStringLiteral(" kg, "));
        };
        L(8) = split("C1 :", c1, sh1, false) + split("C2 :", c2, c.share2, false) +
               split("C3 :", c3, c.share3, true);
        L(9) = "시멘트질량 / 시멘트 밀도 :" + s(ce, 4, 2) + "/" + s(c.CBIJ, 5, 3) + "=" + s(cv, 4, 2) +
               "    L  ";
        L(10) = "1000- (물의 용적 + 시멘트 용적 + 공기량) = " + s(gv, 6, 2) + "   L    ";
        L(11) = s(gv, 6, 2) + " x " + s(Num(100) - SA, 4, 1) + "           = " + s(ov, 6, 2) + "   L    ";
        L(12) = s(gv, 6, 2) + " x " + s(SA, 4, 1) + " x " + s(k.s_pro[0], 4, 1) + " = " + s(svk[0], 6, 2) +
                "   L   ";
        L(13) = s(gv, 6, 2) + " x " + s(SA, 4, 1) + " x " + s(k.s_pro[1], 4, 1) + " = " + s(svk[1], 6, 2) +
                "   L   ";
        L(14) = s(ov, 6, 2) + " x " + s(c.GBIJU, 4, 2) + " = " + s(g1, 6) + "  Kg/m3  ";
        L(15) = s(svk[0], 6, 2) + " x " + s(rho[0], 4, 2) + " = " + s(sk[0], 6) + "  Kg/m3  ";
        L(16) = s(svk[1], 6, 2) + " x " + s(rho[1], 4, 2) + " = " + s(sk[1], 6) + "  Kg/m3  ";
        L(17) = s(ce, 4, 2) + " x " + s(adq, 6, 4) + " = " + s(ad1, 6, 2) + "  Kg/m3  ";
        L(18) = s(ce, 4, 2) + " x " + s(adq1, 6, 4) + " = " + s(ad2, 6, 2) + "  Kg/m3  ";
        // The workability column stays blank: none is recorded for a specimen batch.
        L(20) = b(14) + s(sp.SL, 4) + b(40) + s(sp.AR, 4, 1);
        // The batch row carries the third sand as the per-m³ row does.
        L(21) = s(WC, 5, 1) + b(5) + s(SA, 4, 1) + b(6) + s(bw, 4, 2) + b(4) + s(bc1, 5, 2) + b(5) +
                s(bc2, 5, 2) + b(3) + s(bc3, 5, 2) + b(4) + s(0, 5, 2) + b(5) + s(bsk[0], 5, 2) + b(4) +
                s(bsk[1], 5, 2) + b(4) + s(bsk[2], 5, 2) + b(3) + s(bg, 6, 2) + b(5) + s(ba1 * 1000, 5, 2) +
                b(9) + s(ba2 * 1000, 5, 2);
        L(22) = s(WC, 5, 1) + b(5) + s(SA, 4, 1) + b(4) + s(w, 4) + b(4) + s(c1, 5) + b(4) + s(c2, 5) + b(3) +
                s(c3, 5) + b(4) + s(0, 5, 2) + b(3) + s(sk[0], 5) + b(4) + s(sk[1], 5) + b(4) + s(sk[2], 5) +
                b(3) + s(g1, 6) + b(5) + s(ad1, 5, 2) + b(9) + s(ad2, 5, 2);
        L(31) = s(w, 4) + " x " + per_litre + "=" + s(bw, 6, 2) + "     Kg";
        auto batch_line = [&](Num per_m3, Num batch) {
            return batch.is_zero() ? b(40)
                                   : s(per_m3, 4) + " x " + per_litre + " = " + s(batch, 6, 2) + "     Kg";
        };
        L(32) = batch_line(c1, bc1);
        L(33) = batch_line(c2, bc2);
        L(34) = batch_line(c3, bc3);
        L(35) = b(40);
        L(36) = batch_line(g1, bg);
        L(37) = batch_line(sk[0], bsk[0]);
        L(38) = batch_line(sk[1], bsk[1]);
        L(39) = ba1.is_zero() ? b(40) : s(ad1, 4, 2) + " x " + per_litre + "= " + s(ba1, 6, 4) + "     Kg";
        L(40) = ba2.is_zero() ? b(40) : s(ad2, 4, 2) + " x " + per_litre + "= " + s(ba2, 6, 4) + "     Kg";
    }
}

}  // namespace kv::design::narrative
