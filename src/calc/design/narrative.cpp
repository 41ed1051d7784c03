/*
 * Turns a finished mix calculation into the numbered text variables of its report, and copies
 * recomputed figures into a design record. prbogo first enters the screen's names with empty
 * texts, then runs the section functions, which share one Context and write into the same map
 * through it. They mostly print values the calculation already holds, though a few terms and sums
 * are worked out here for the printed line. The first screen gets whole labelled lines and the
 * second often bare values, so one name can hold different content on each. The admixture phrases
 * have to come first, since sections 1 and 3 read them.
 */
#include "calc/design/narrative.h"

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "calc/design/narrative_parts.h"

namespace kv::design {

namespace narrative {

// The row is padded to two digits, and a column digit follows only when k is above 0: line(1, 5)
// is PRT105 and line(3, 7, 2) is PRT3072.
QString line(int group, int nn, int k)
{
    QString n = QStringLiteral("PRT%1%2").arg(group).arg(nn, 2, 10, QLatin1Char('0'));
    if (k > 0) n += QString::number(k);
    return n;
}

namespace {

// section1 places APR in PRT109, and section3 places LWC1 and LWC2 in its civil lines, so this
// must run before both. On the second screen an admixture whose flag is 0 becomes a run of blanks,
// not an empty text.
void admixture_phrases(const Context& c)
{
    QMap<QString, QString>& t = c.t;
    const Conditions& k = c.in.cond;
    const SpecifiedRow& row = c.in.spec;
    if (!c.second) {
        t["APR"] = "고성능 AE 감수제";
        t["APR1"] = QString();
        t["APR2"] = QString();
    } else {
        t["APR"] = row.ADM != 0 ? "AE 감수제 표준형(시멘트질량 x " + s(k.adq[0], 4, 2) + " %)" : b(50);
        t["APR1"] =
            row.ADM1 != 0 ? "고성능 AE 감수제(저발열,시멘트질량 x " + s(k.adq[1], 4, 2) + " %)" : b(51);
        t["APR2"] = row.ADM2 != 0 ? "AE 감수제 지연형(시멘트질량 x " + s(k.adq[2], 4, 2) + " %)" : b(51);
    }
    t["TITLE"] = b(2) + "콘크리트 배합 산출자료";
    t["LWC1"] = c.second ? QStringLiteral("W/C값은 위의 2가지를 모두 만족 해야")
                         : QStringLiteral("W/C값은 위의 3가지를 모두 만족 해야");
    // The wording follows the W/C as printed beside it.
    t["LWC2"] = sv(c.d.WCP, 5, 1).value() >= 55
                    ? QStringLiteral("하나 경제성을 고려하여 압축강도에 소요되는 ")
                    : QStringLiteral("하나 구조물을 고려하여 압축강도에 소요되는");
}

// Prints the required strength in one of two ways. A zero PJPC uses the factor HJS plus AAOD on
// one line and leaves the second formula and the choice of the larger empty; any other value
// prints both formulas in sd.
void section1(const Context& c, NarrativeResult& out)
{
    QMap<QString, QString>& t = c.t;
    const DesignResult& d = c.d;
    const double sd = c.rec.PJPC;
    const QString sd_text = s(sd, 4, c.second ? 2 : 1);
    const QString name = c.gsize + "-" + s(c.fck, 4, 1) + "-" + s(c.slump, 3);
    const Num hjs = d.HJS_ok ? Num(d.HJS) : Num::blank();
    const QString S1 = s(c.fck + sd * FT1, 5, 1), S2 = s((c.fck - FT2) + sd * FT3, 5, 1);
    const QString fcr_line =
        sd == 0 ? "Fcr=Fck x " + s(hjs, 4, 2) + "= " + s(r(c.fck * hjs + d.AAOD, 1), 5, 1) + "N/㎟ "
                : "Fcr=Fck" + s(FT1, 4, 2) + "s : " + s(c.fck, 3) + "+" + s(FT1, 4, 2) + "x" + sd_text + "=" +
                      S1 + "N/㎟ ";
    const QString second_formula = sd == 0 ? QString()
                                           : "Fcr=(Fck-" + s(FT2, 4, 2) + ")+" + s(FT3, 4, 2) + "s : " + "(" +
                                                 s(c.fck, 3) + "-" + s(FT2, 4, 2) + ")+" + s(FT3, 4, 2) +
                                                 " x" + sd_text + "=" + S2 + "N/㎟ ";
    // The larger value is d.BGADO as calculated; S1 and S2 are not compared here.
    const QString larger =
        sd == 0 ? QString() : "배합강도 결정   위 값중 큰 값 적용: Fcr =" + s(d.BGADO, 5, 1) + "N/㎟ ";
    // Kept apart from the map; prbogo copies it to the variable ttype on the second screen, the
    // only one that lists that name.
    out.ttype = name;
    if (!c.second) {
        const Conditions& k = c.in.cond;
        t["PRT101"] = b(7) + "배  합   명: " + name + b(4) + "설계일자:" + date_ansi(k.sdate) +
                      " , 설계자:" + cp949_pad(k.s_man, 20) + " ,종류:" + c.rec.TNO.trimmed();
        t["PRT102"] = b(7) + "1.설 계 조 건 ";
        t["PRT103"] = b(8) + "1) 배합강도 " + fcr_line;
        t["PRT104"] = sd == 0 ? QString() : b(20) + second_formula;
        t["PRT105"] = sd == 0 ? QString() : b(20) + larger;
        t["PRT106"] = b(8) + "2)   굵은골재최대치수       " + c.gsize + " m/m ";
        t["PRT107"] = b(8) + "3)   슬     럼     프       " + s(c.slump, 3) + " mm ";
        t["PRT108"] = b(8) + "4)   공     기     량       " + s(k.vv, 4, 1) + "± 1.5 % ";
        t["PRT109"] = b(8) + "5)   혼     화     제       " + t["APR"];
    } else {
        const Conditions& k = c.in.cond;
        t["PRT1011"] = name;
        t["PRT1012"] = date_ansi(k.sdate);
        t["PRT1013"] = cp949_pad(k.s_man, 20);
        t["PRT1014"] = c.rec.TNO.trimmed();
        t["PRT103"] = fcr_line;
        t["PRT104"] = second_formula;
        t["PRT105"] = larger;
        t["PRT106"] = c.gsize + " m/m ";
        t["PRT107"] = s(c.slump, 3) + " mm ";
        t["PRT108"] = s(k.vv, 4, 1) + "± 1.5 % ";
        t["PRT109"] = t["APR"];
    }
}

// C1's share is not read from an input but is what the others leave: shares of 30 and 10 print C1
// as 60.0 %.
void section2(const Context& c)
{
    QMap<QString, QString>& t = c.t;
    const Conditions& k = c.in.cond;
    const double sh2 = c.share2, sh3 = c.share3;
    if (!c.second) {
        // A zero marks an input not given: it prints as blanks of the same width, so the text
        // after it keeps its column. The value tested need not be the one printed; a coarse
        // aggregate's density depends on its size gjong.
        auto or_blank = [](double when, Num v, int w, int dd) { return when == 0 ? b(w) : s(v, w, dd); };
        t["PRT110"] = b(7) + "2.재  료  시  험 결 과" + b(59);
        t["PRT111"] = b(8) + "1)   잔 골 재(1) 밀도       " + s_density(k.sbiju_n[0], 4, 2) +
                      ",  S1사용량:" + or_blank(k.s_pro[0], k.s_pro[0], 4, 1) + "%";
        t["PRT112"] = b(8) + "2)   잔 골 재(2) 밀도       " + s_density(k.sbiju_n[1], 4, 2) +
                      ",  S2사용량:" + or_blank(k.s_pro[1], k.s_pro[1], 4, 1) + "%";
        for (int j = 0; j < 3; ++j)
            t[line(1, 13 + j)] = b(8) + QString::number(3 + j) + ")" + s(k.gjong[size_t(j)], 2) +
                                 " mm  골재 밀도       " +
                                 or_blank(k.gjong[size_t(j)], k.gbiju[size_t(j)], 4, 2);
        t["PRT116"] = b(8) + "6)   시 멘 트1 밀도         " + or_blank(k.cbij[0], k.cbij[0], 4, 2) +
                      ",  C1사용량:" + s(100 - sh2 - sh3, 4, 1) + "%";
        t["PRT1161"] = b(7) + "7)   시 멘 트2 밀도         " + or_blank(k.cbij[1], k.cbij[1], 4, 2) +
                       ",  C2사용량:" + s(sh2, 4, 1) + "%";
        t["PRT1162"] = b(7) + "8)   시 멘 트3 밀도         " + or_blank(k.cbij[2], k.cbij[2], 4, 2) +
                       ",  C3사용량:" + s(sh3, 4, 1) + "%";
        t["PRT117"] = b(8) + "9)   잔골재 조 립 율        " + s(k.sfm, 4, 2);
        t["PRT118"] = QString();
        t["PRT119"] = b(7) + "3. 물-시멘트 비 (W/C비)" + b(58);
        // Both branches fill PRT111 to PRT117 with different content, so falling through would
        // overwrite the lines just set.
        return;
    }
    for (int j = 0; j < 3; ++j)
        t[line(1, 11 + j)] = s_density(k.sbiju_n[size_t(j)], 4, 2) +
                             QStringLiteral(",  S%1사용량:").arg(j + 1) + s(k.s_pro[size_t(j)], 4, 1) + "%";
    // Two sizes only, in PRT114 and PRT115, because PRT111 to PRT113 hold three sands here; the
    // first screen has two sands and three sizes.
    for (int j = 0; j < 2; ++j)
        t[line(1, 14 + j)] = k.gjong[size_t(j)] == 0 ? b(4) : s_density(k.gbiju[size_t(j)], 4, 2);
    const double sh4 = 0;
    // A binder's share is printed as it is used, whether or not its density was given.
    auto binder = [&](double density, const char* label, double share) {
        return s_density(density, 4, 2) + label + s(share, 4, 1) + "%";
    };
    t["PRT116"] = binder(c.CBIJ, ",  C1사용량:", 100 - sh2 - sh3 - sh4);
    t["PRT1161"] = binder(k.cbij[1], ",  C2사용량:", sh2);
    t["PRT1162"] = binder(k.cbij[2], ",  C3사용량:", sh3);
    t["PRT1163"] = binder(k.cbij4, ",  C4사용량:", sh4);
    t["PRT117"] = s(k.sfm, 4, 2);
}

// Two formulas share PRT120 to PRT130. GGUN 1 with TTOM other than 1 prints W/C = BBJA / (F/K +
// BBMO) and returns; the remaining cases fall through to W/C = BUNMO / (F + add).
void section3(const Context& c, NarrativeResult& out)
{
    QMap<QString, QString>& t = c.t;
    const DesignResult& d = c.d;
    const bool sd = c.rec.PJPC != 0;
    const Num hjs = d.HJS_ok ? Num(d.HJS) : Num::blank();
    const double fcr = d.BGADO;
    // The two branches fill different rows, so the whole range is emptied first: the F/K form sets
    // no PRT124, and the civil one stops at PRT126.
    for (int n = 20; n <= 30; ++n) t[line(1, n)] = QString();
    if (d.GGUN == 1 && d.TTOM != 1) {
        t["PRT120"] = b(5) + "1) 압축강도에 소요되는 물-시멘트비(W/C)";
        t["PRT121"] = b(7) + "W/C= " + s(d.BBJA, 4, 2) + "/(F/K +" + s(d.BBMO, 4, 2) +
                      ")  에서 구하고 할증계수는 " + s(hjs, 4, 2) + " 으로 한다";
        t["PRT122"] = b(7) + "28일강도= " + s(c.fck, 3) + " x " + s(hjs, 4, 2) +
                      (sd ? QString() : "+" + s(d.AAOD, 4, 1)) + "=" + s(fcr, 5, 1) + "N/㎟";
        t["PRT123"] = b(9) + "W/C = " + s(d.BBJA, 4, 2) + "/(" + s(fcr, 5, 1) + "/" + s(d.KKGD1, 4, 1) + "+" +
                      s(d.BBMO, 4, 2) + ") x100  =" + s(d.WCP, 5, 1) + "%";
        t["PRT125"] = b(5) + "2) 내구성에 소요되는 물-시멘트비(W/C)";
        t["PRT126"] = b(9) + "기상작용이 심한 경우 동결융해가 때때로 반복되는 경우로 단면이";
        t["PRT127"] = b(9) + "얇은 경우 W/C = 55%";
        t["PRT128"] = b(5) + (c.second ? "3) 수밀성에서 소요되는 W/C= 50 % 이하를 표준으로 한다"
                                       : "3) 수밀성에서 소요되는 W/C= 55 % 이하를 표준으로 한다");
        t["PRT129"] = b(5) + (c.second ? "W/C값은 위의 2가지를 모두 만족 해야 하나 구조물을 고려하여"
                                       : "W/C값은 위의 3가지를 모두 만족 해야 하나 구조물을 고려하여");
        t["PRT130"] = b(5) + "압축강도에 소요되는 " + s(d.WCP, 5, 1) + " %  로 결정한다";
        if (!c.second) {
            // The W/C formula solved for F, as a constant and a term at this W/C. With BBJA 0.61,
            // BBMO 0.34, K 40 and W/C 50 %, A is −13.6 and B is 0.61 × 40 × 100 / 50 = 48.8,
            // giving F = 35.2.
            out.목표_A = r(Num(-d.BBMO * d.KKGD1), 5);
            out.목표_B = r(Num(d.BBJA * d.KKGD1 * 100) / d.WCP, 5);
            out.Text23 = d.BBJA, out.Text24 = fcr, out.Text25 = d.KKGD1, out.Text27 = d.BBMO;
        }
        return;
    }
    // The civil formula: the amount added to F in the printed formula makes the W/C computed.
    const double add = c.second ? -d.BUNJA : d.BUNJA;
    // TWCPR1 and TWCPR2 are report variables themselves and also parts of PRT120 and PRT121, so
    // they are set first.
    t["TWCPR1"] = "a)" + s(d.BUNMO, 4, 1) + "/(F +" + s(add, 4, 1) + ")x100  에서 구한다  ";
    t["TWCPR2"] = b(3) + s(d.BUNMO, 4, 1) + "/(" + s(fcr, 5, 2) + "+" + s(add, 4, 1) +
                  ") =" + s(d.WCP, 5, 1) + "%" + b(9);
    t["PRT120"] = b(8) + "1)   압축강도에 소요되는 W/C비   " + t["TWCPR1"];
    t["PRT121"] = b(41) + t["TWCPR2"];
    t["PRT122"] =
        c.second
            ? b(8) + "2)   수밀성에   소요되는 W/C비 : 수밀성에서 소요되는 W/C= 50 % 이하를 표준으로 한다" +
                  b(4)
            : b(8) + "2)   수밀성에   소요되는 W/C비 : 수밀성에서 소요되는 W/C= 55 % 이하를" + b(11);
    t["PRT123"] = c.second ? QString() : b(41) + "표준으로 한다" + b(34);
    t["PRT124"] = b(8) + "3)   최종 결정  W/C비   " + t["LWC1"];
    t["PRT125"] = b(41) + t["LWC2"] + b(1);
    t["PRT126"] = b(41) + s(d.WCP, 5, 1) + " % 로 결정한다";
    if (!c.second) {
        // This formula turned round is F = −BUNJA + BUNMO × 100 / (W/C). The four Text figures
        // belong to the F/K form, so they go out as zeros.
        out.목표_A = -d.BUNJA, out.목표_B = d.BUNMO;
        out.Text23 = 0.0, out.Text24 = 0.0, out.Text25 = 0.0, out.Text27 = 0.0;
    }
}

// The S/A corrections after the equals signs come from d, not from the rounded factors printed
// beside them. The screens share PRT201 to PRT205, PRT207, PRT208, PRT213 and PRT214, and differ
// in the rest.
void sections45(const Context& c)
{
    QMap<QString, QString>& t = c.t;
    const DesignResult& d = c.d;
    const DesignRecord& rec = c.rec;
    // The slump offset the S/A and water corrections used.
    const double offset = d.SSO;
    const double slump = c.slump;
    t["PRT201"] = b(2) + "4. 잔골재 율(S/A)";
    t["PRT202"] = b(5) + " 굵은골재 최대치수: " + c.gsize + "m/m 일때 S/A=" + s(rec.GISA, 4, 1) + " %";
    t["PRT203"] = b(5) + "1) 모래조립율에 대한 보정치= (" + s(rec.WCSA, 4, 2) + " - " + s(d.PPFM, 4, 2) +
                  ")/0.1 x" + s(d.MMFM, 3, 1) + "=" + s(d.SAFM, 5, 2) + " %";
    t["PRT204"] = b(5) + "2) SLUMP에 대한 보정 = (" + s(slump, 3) + "+" + s(offset, 3) + "-" + s(d.PPSL, 3) +
                  ")/10 x" + s(d.SSSJ, 4, 2) + "=" + s(d.SASL, 5, 2) + " %";
    t["PRT205"] = b(5) + "3) W/C에 대한 보정= (" + s(d.WCP, 5, 1) + "-" + s(d.PPWC, 5, 1) + ")/5 x" +
                  s(d.MMUL, 4, 1) + "=" + (c.second ? s(d.SAWC, 4, 2) : s(d.SAWC, 7, 4)) + " %";
    t["PRT207"] = b(5) + "5) 부순돌 이므로 " + s(d.NNC1, 4, 2) + " %";
    t["PRT208"] = b(5) + "6) 쇄  사 이므로 " + s(d.SSC1, 4, 2) + " %";
    t["PRT213"] = b(2) + "5. 단위수량 (W)";
    t["PRT214"] = b(5) + "굵은골재 최대치수: " + c.gsize + "m/m 일때 W=" + s(rec.GIWA, 4, 1) + " Kg";
    if (!c.second) {
        // Slump, air and this LSA − NWC term are percentages of the water, while the S/A term is
        // already in kg. With water 170 and terms of 7.2, −1.5 and −8 %, the braces in PRT221 come
        // to −2.3 % of 170, or −3.91 kg.
        const double nnwc = rec.LSA - rec.NWC;
        const double wsl = (slump + offset - d.PPSL) / 10 * d.SSS;
        const Num wsa = (d.PYSA - rec.GISA) * d.JJAN;
        const Num war = (d.PPAR - rec.PYAR) * d.AAIR;
        // The air term lowers the S/A by AIR1 per 1 % above the reference air.
        t["PRT206"] = b(5) + "4) 공기량 보정= -(" + s(rec.PYAR, 4, 1) + "-" + s(d.PPAR, 4, 1) + ") x" +
                      s(d.AAIR1, 4, 2) + "=" + s(d.SAAR, 6, 3) + " %";
        t["PRT209"] = b(5);
        t["PRT210"] = b(5) + "S/A 는 " + s(rec.GISA, 5, 2) + "+(" + s(d.SAFM, 5, 2) + ")+(" +
                      s(d.SASL, 5, 2) + ")+(" + s(d.SAWC, 5, 2) + ")+(" + s(d.SAAR, 5, 2) + ")+(" +
                      s(d.NNC1, 5, 2) + ")+(" + s(d.SSC1, 5, 2) + ")+(" + s(d.KKC1, 5, 2) +
                      ") =" + s(d.PRSA, 5, 1) + " %";
        t["PRT215"] = b(5) + "1) SLUMP에 대한 보정 = (" + s(slump, 3) + "+" + s(offset, 3) + "-" +
                      s(d.PPSL, 3) + ")/10 x" + s(d.SSS, 4, 1) + " =" + s(wsl, 5, 2) + "%";
        t["PRT216"] = b(5) + "2) S/A에 대한 보정=(" + s(d.PYSA, 4, 1) + "-" + s(rec.GISA, 4, 1) + ") x " +
                      s(d.JJAN, 4, 1) + "=" + s(wsa, 5, 2) + " Kg";
        t["PRT217"] = b(5) + "3) 공기량 보정= (" + s(d.PPAR, 4, 1) + "-" + s(rec.PYAR, 4, 1) + ") x " +
                      s(d.AAIR, 4, 1) + " =" + s(war, 5, 2) + " %";
        // With the sign of the water it adds in the sum below.
        t["PRT218"] = b(5) + "4) 감수율 보정=  " + s(nnwc, 4, 1) + " %";
        t["PRT219"] = b(5) + "5) 부순돌 이므로 " + s(d.NNC, 5, 2) + " Kg";
        t["PRT220"] = b(5) + "6) 쇄  사 이므로 " + s(d.SSC, 5, 2) + " Kg";
        t["PRT221"] = b(5) + "W = " + s(d.PWA, 5, 2) + "+{(" + s(wsl, 5, 2) + "+(" + s(war, 5, 2) + ")+(" +
                      s(nnwc, 4, 1) + "))/100 x " + s(d.PWA, 4, 1) + "} +" + s(wsa, 5, 2) + "+(" +
                      s(d.NNC, 4, 1) + ")+(" + s(d.SSC, 4, 1) + ")+(" + s(d.KKC, 4, 1) + ")=" + s(d.PRWA, 3) +
                      " Kg";
        return;
    }
    // The second screen's sums, from the document's base values as its calculation took them.
    const Num prsa = rec.GISA + d.SAFM + d.SASL + d.SAWC + d.SAAR + d.NNC1 + d.KKC1 + d.SSC1;
    const Num prwa = rec.GIWA + d.WASL + d.WAAR + d.WASA + d.NNC + d.KKC + d.SSC;
    t["PRT206"] = b(5) + "4) 공기량 보정= -" + s(d.AAIR1, 4, 1) + " x " + s(d.PRSAIR, 4, 1) + "=" +
                  s(d.SAAR, 5, 2) + " %";
    t["PRT209"] = b(5) + "7) 워커빌리티보정" + s(d.KKC1, 4, 2) + " %";
    // One equation is cut across PRT210, PRT211 and PRT212 inside its brackets, so the three only
    // read correctly in succession.
    t["PRT210"] = b(5) + "S/A = " + s(rec.GISA, 5, 2) + "+(" + s(d.SAFM, 5, 2) + ")+(";
    t["PRT211"] = s(d.SASL, 5, 2) + ")+(" + s(d.SAWC, 5, 2) + ")+(" + s(d.SAAR, 5, 2) + ")+(";
    t["PRT212"] =
        s(d.NNC1, 5, 2) + ")+(" + s(d.SSC1, 5, 2) + ")+(" + s(d.KKC1, 5, 2) + ") =" + s(prsa, 5, 1) + " %";
    t["PRT215"] = b(5) + "1) SLUMP에 대한 보정 = (" + s(slump, 3) + "+" + s(offset, 3) + "-" + s(d.PPSL, 3) +
                  ")/10 x" + s(d.SSS, 4, 1) + "/100 x" + s(d.PWA, 4, 1) + " =" + s(d.WASL, 5, 2) + "Kg";
    t["PRT216"] = b(5) + "2) S/A에 대한 보정=(" + s(d.PYSA, 4, 1) + "-" + s(rec.GISA, 4, 1) + ")   x " +
                  s(d.JJAN, 4, 1) + "=" + s(d.WASA, 5, 2) + " Kg";
    t["PRT217"] = b(5) + "3) 공기량에 대한 보정= (-" + s(d.AAIR, 4, 1) + "x" + s(d.PRWAIR, 4, 1) +
                  "/100) x " + s(d.PWA, 4, 1) + "= " + s(d.WAAR, 5, 2) + " ㎏";
    t["PRT218"] = b(5) + "4) 부순돌 이므로 " + s(d.NNC, 5, 2) + " Kg";
    t["PRT219"] = b(5) + "5) 쇄  사 이므로 " + s(d.SSC, 5, 2) + " Kg";
    t["PRT220"] = b(5) + "6) 워커빌리티보정" + s(d.KKC, 5, 2) + " Kg";
    t["PRT221"] = b(5) + "W = " + s(d.PWA, 5, 2) + "+(" + s(d.WASL, 5, 2) + ")+(" + s(d.WASA, 5, 2) + ")+(" +
                  s(d.WAAR, 5, 2) + ")+(" + s(d.NNC, 5, 2) + ")+(" + s(d.SSC, 5, 2) + ")+(" + s(d.KKC, 5, 2) +
                  ")=" + s(prwa, 3) + " Kg";
}

}  // namespace
}  // namespace narrative

using namespace narrative;

// Works on a copy, leaving rec as it was. sections45 prints WCSA, GISA and GIWA from the record it
// is given, so the values set here show in the report when this result is the one passed to
// prbogo.
DesignRecord record_after(const DesignInput& in, const DesignResult& d, const DesignRecord& rec,
                          const RecomputeResult& rr)
{
    DesignRecord o = rec;
    o.WCSA = d.SSFM;
    // The comma keeps both assignments under the if; as two statements, GIWA would be overwritten
    // on the second screen too.
    if (in.screen == Screen::First) o.GISA = d.PSA, o.GIWA = d.PWA;
    o.NUMBER = rr.NUMBER;
    o.MOSTR = rr.MOSTR;
    o.MOCE = rr.MOCE, o.MOWA = rr.MOWA, o.MOWC = rr.MOWC;
    for (int i = 0; i < 3; ++i) {
        TrialBatch& t = o.batch[size_t(i)];
        // r names the trial here and hides the rounding function r inside the loop. Batch fields
        // not assigned below keep what rec had.
        const Trial& r = rr.batch[size_t(i)];
        t.WC = r.WC, t.WA = r.WA, t.SA = r.SA, t.SU = r.SU, t.SL = r.SL, t.AR = r.AR, t.GEN_B = r.GEN_B;
    }
    return o;
}

namespace {

// prbogo enters exactly this list before any section writes, so a new variable belongs here too;
// left out, it would exist only when a section happens to set it. With 30 rows on the first screen
// and 40 on the second, the lists hold 272 and 360 names.
QStringList variable_names(Screen screen)
{
    const bool second = screen == Screen::Second;
    const int rows = second ? 40 : 30;
    QStringList n{"TITLE", "APR", "APR1", "APR2", "LWC1", "LWC2", "TWCPR1", "TWCPR2"};
    if (second) n << "ttype";
    for (int g = 1; g <= 2; ++g)
        for (int i = 1; i <= rows; ++i) n << line(g, i);
    for (int g = 3; g <= 4; ++g)
        for (int i = 1; i <= rows; ++i)
            for (int k = 1; k <= 3; ++k) n << line(g, i, k);
    for (int i = 1; i <= 20; ++i) n << line(5, i);
    if (second)
        n << "PRT1011"
          << "PRT1012"
          << "PRT1013"
          << "PRT1014";
    n << "PRT1161"
      << "PRT1162";
    if (second)
        n << "PRT1163"
          << "PRT5061"
          << "PRT5091";
    n << "PRT5141"
      << "PRT5142";
    return n;
}

}  // namespace

// Both lists are built on the first call, whichever screen is asked for. QStringList is implicitly
// shared, so returning one by value copies no strings.
QStringList report_variable_names(Screen screen)
{
    // The names depend on the screen alone, and every recompute asks for them.
    static const QStringList first = variable_names(Screen::First);
    static const QStringList second = variable_names(Screen::Second);
    return screen == Screen::Second ? second : first;
}

NarrativeResult prbogo(const DesignInput& in, const DesignResult& d, const DesignRecord& rec, bool generate,
                       const Random& random)
{
    NarrativeResult out;
    const bool second = in.screen == Screen::Second;
    for (const QString& name : report_variable_names(in.screen)) out.texts.insert(name, QString());
    // The initialisers go by position, so they must follow the member order of Context. out.texts
    // goes in as the map the sections write to.
    const Context c{in,          d,       rec,      second,  out.texts, d.key.GGM, d.key.HC,
                    d.key.SSLMP, d.CCBIJ, d.SSBIJU, d.GBIJU, d.s_VVV,   d.HHSY1,   d.HHSY2};

    admixture_phrases(c);
    section1(c, out);
    section2(c);
    section3(c, out);
    // The same case in which section3 divides by WCP to get 목표_B; the second screen does not
    // compute that figure.
    if (!second && d.GGUN == 1 && d.TTOM != 1 && d.WCP == 0)
        out.notes << QStringLiteral("W/C가 0이어서 목표식의 B를 구할 수 없습니다");
    out.MOSTR = d.BGADO;
    sections45(c);
    trial_batches(c, out);
    specimen_batches(c, generate, random, out);
    // Has to follow section1, which sets out.ttype.
    if (second) out.texts["ttype"] = out.ttype;
    return out;
}

}  // namespace kv::design
