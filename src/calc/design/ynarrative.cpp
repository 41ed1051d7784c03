/*
 * Fills the text fields of a concrete mix design report, turning an input record and the engine
 * results it carries into a map from field name to finished Korean line. build gives each listed
 * name an empty text, runs the page writers in sequence and puts the generated-data marks in last.
 * The writers share one Page, so they write straight into the output map, and several of them also
 * append warnings to the output notes. The headings must be written before the first page, which
 * reads the admixture text back from the map. Page two only prints engine figures, while pages
 * three to five work out masses and volumes themselves.
 */
#include "calc/design/ynarrative.h"

#include "base/dates.h"
#include "calc/design/design.h"
#include "calc/design/record.h"
#include "calc/design/wc_line.h"

namespace kv::design::ynasa {

namespace {

// Shown beside a batch or strength whose generated flag is set; mark_texts uses an empty text for
// the others.
const QString kGenerated = QStringLiteral("모의 데이터");

// Builds a field key from the page group, a line number padded to two digits and an optional batch
// number without padding: (1, 4) gives PRT104 and (3, 5, 2) gives PRT3052. A k of 0 means the line
// belongs to no batch, so batch numbers have to start at 1.
QString name(int group, int nn, int k = 0)
{
    QString n = QStringLiteral("PRT%1%2").arg(group).arg(nn, 2, 10, QLatin1Char('0'));
    if (k > 0) n += QString::number(k);
    return n;
}

QString I(int n) { return QString::number(n); }

// Bundle of references handed to each page writer. It owns nothing and t is the same map as
// out.texts, so it must not outlive the Input and Output it was built from in build.
struct Page {
    const Input& in;
    const Engine& e;
    Output& out;
    QMap<QString, QString>& t;
};

void headings(Page& p)
{
    const Engine& e = p.e;
    QMap<QString, QString>& t = p.t;
    t["TITLE"] = b(2) + "콘크리트 배합 설계서";
    t["LWC1"] = "W/C값은 위의 3가지를 모두 만족 해야";
    // The wording turns on the W/C before the cap: 55 and above speaks of economy, anything below
    // of the structure. The boundary value 55 itself takes the economy sentence.
    t["LWC2"] = p.in.wc_before_cap.or_0() >= 55
                    ? QStringLiteral("하나 경제성을 고려하여 압축강도에 소요되는 ")
                    : QStringLiteral("하나 구조물을 고려하여 압축강도에 소요되는");
    // The first non-zero dosage among the first three slots wins, and the fourth slot is used only
    // when those three are zero. Slots of 0, 0.8, 0.3 and 0.5 give 0.8; slots of 0, 0, 0 and 0.5
    // give 0.5.
    double dosage = e.aadq[3];
    for (int i = 0; i < 3; ++i)
        if (e.aadq[size_t(i)] != 0) {
            dosage = e.aadq[size_t(i)];
            break;
        }
    // page1 copies this text into its admixture line, so it has to be in the map before that page
    // is written.
    t["APR"] = p.in.AJEJO.trimmed() + "( 시멘트질량 x " + s(dosage, 4, 2) + " % )";
    t["APR1"] = b(2);
    t["APR2"] = b(2);
}

void page1(Page& p)
{
    const Engine& e = p.e;
    const Input& in = p.in;
    QMap<QString, QString>& t = p.t;
    const double sd = in.s;
    // The mix name and its slump are the specification's, the one the design was made for.
    t["PRT101"] = b(7) + "배  합   명: " + e.G + "-" + s(e.Fck, 4, 1) + "-" + s(e.type_slump, 3) + b(4) +
                  "설계일자:" + date_ansi(e.ssdate) + "  , 설계자:" + e.S_MAN + ",종류:" + in.TNO.trimmed();
    t["PRT102"] = b(7) + "1.설 계 조 건 ";
    // Design strength times the increase factor plus the fixed addition: 24 x 1.15 + 0 = 27.6.
    // Both layouts for a zero sd print this figure.
    const Num F0 = r(Num(e.Fck * e.hjs + e.aaod), 1);
    if (sd == 0) {
        t["PRT103"] = b(8) + "1) 배합강도 Fcr=Fck x " + s(e.hjs, 4, 2) + "= " + s(F0, 5, 1) + "N/㎟ ";
        // With a zero sd the required strength is taken from the engine, not from the F0 printed
        // in the line above.
        p.out.Fmax = e.bgado;
    } else {
        // The first candidate adds a multiple of sd to the design strength; the second starts
        // lower, by FT2, and adds FT3 times sd. Which of them is larger therefore depends on sd,
        // so both are printed before the chosen one is stated.
        const Num F1 = e.Fck + FT1 * sd, F2 = (e.Fck - FT2) + FT3 * sd;
        // The larger of the two as they print.
        const Num Fmax = std::max(sv(F1, 5, 2).value(), sv(F2, 5, 2).value());
        p.out.Fmax = Fmax;
        t["PRT103"] = b(8) + "1) 배합강도 Fcr=Fck" + s(FT1, 4, 2) + "s : " + s(e.Fck, 3) + "+" +
                      s(FT1, 4, 2) + "x" + s(sd, 5, 2) + "=" + s(F1, 5, 2) + "N/㎟ ";
        t["PRT104"] = b(20) + "Fcr=(Fck-" + s(FT2, 4, 2) + ")+" + s(FT3, 4, 2) + "s : " + "(" + s(e.Fck, 3) +
                      "-" + s(FT2, 4, 2) + ")+" + s(FT3, 4, 2) + " x" + s(sd, 5, 2) + "=" + s(F2, 5, 2) +
                      "N/㎟ ";
        t["PRT105"] = b(20) + "배합강도 결정   위 값중 큰 값 적용: Fcr =" + s(Fmax, 5, 2) + "N/㎟ ";
    }
    // The ratio of required to design strength, so 30 over 24 gives 1.25. It needs out.Fmax to be
    // set already, which both branches above do. With a zero sd the engine's factor is used
    // directly and nothing is divided.
    p.out.HJS = sd == 0 ? Num(e.hjs) : p.out.Fmax / e.Fck;
    t["HJS"] = s(p.out.HJS, 5, 3);
    // Only the branch with a non-zero sd divides by the design strength, so only there can a zero
    // strength leave the ratio undefined. The reason goes both into a field of the report and into
    // the notes.
    if (sd != 0 && e.Fck == 0) {
        t["HJS_NOTE"] = QStringLiteral("설계강도가 0이어서 할증계수(배합강도/설계강도)를 구할 수 없습니다");
        p.out.notes << t["HJS_NOTE"];
    }

    t["PRT106"] = b(8) + "1)   굵은골재 최대치수    :        " + e.G + " ㎜ ";
    t["PRT107"] = b(8) + "2)   슬        럼        프    :        " + s(e.type_slump, 3) + " mm ";
    t["PRT108"] = b(8) + "3)   공        기        량    :        " + s(e.v_vv, 4, 1) + " % " +
                  s(e.v_vv, 4, 1) + "± 1.5 % ";
    t["PRT109"] = b(8) + "4)   혼        화        제    :        " + t["APR"];
    t["PRT110"] = b(7) + "2. 재  료  시  험 결 과" + b(59);
    // The first cement has no share of its own in this block: it is what the other two leave of
    // 100, so shares of 20 and 10 print as 70 for C1.
    t["PRT111"] = b(8) + "1)   시   멘   트 (1)  밀  도    :        " + s_density(e.ccbij, 4, 2) +
                  ",  C1사용량:" + s(100 - e.hhsy1 - e.hhsy2, 4, 1) + "%";
    t["PRT112"] = b(8) + "2)   시   멘   트 (2)  밀  도    :        " + s_density(e.ccbij2, 4, 2) +
                  ",  C2사용량:" + s(e.hhsy1, 4, 1) + "%";
    t["PRT113"] = b(8) + "3)   시   멘   트 (3)  밀  도    :        " + s_density(e.ccbij3, 4, 2) +
                  ",  C3사용량:" + s(e.hhsy2, 4, 1) + "%";
    // Three gravel slots fill PRT114 to PRT116 and are numbered 4) to 6), which is why the sands
    // below continue at 7). A slot whose size is 0 is unused and gets no description, but the
    // numbers of the later slots do not move up.
    for (int j = 0; j < 3; ++j) {
        const double kind = e.ggjong[size_t(j)];
        t[name(1, 14 + j)] =
            kind == 0 ? b(4)
                      : b(8) + I(4 + j) + ")   " + s(kind, 2) +
                            " mm  골 재   밀  도    :        " + s_density(e.ggbiju[size_t(j)], 4, 2);
    }
    auto share = [](double v) { return v == 0 ? b(4) : s(v, 4, 1); };
    // The two sands have keys of their own, PRT1161 and PRT1162, beside PRT116, which holds the
    // third gravel slot. variable_names lists them separately because its numbered loop does not
    // produce them.
    t["PRT1161"] = b(8) + "7)   잔   골   재 (1)  밀  도    : " + s_density(e.ssbiju1, 4, 2) +
                   " , S1사용량:" + share(e.ss1pro) + "%";
    t["PRT1162"] = b(8) + "8)   잔   골   재 (2)  밀  도    : " + s_density(e.ssbiju2, 4, 2) +
                   " , S2사용량:" + share(e.ss2pro) + "%";
    t["PRT117"] = b(8) + "9)   잔  골  재    조  립  율    : " + s(e.ssfm, 4, 2);
    t["PRT118"] = QString();
    t["PRT119"] = b(7) + "4. 물-시멘트 비 (W/C비)" + b(58);

    const Num before = in.wc_before_cap, after = in.wc_after_cap;
    // A zero NWC means there is no durability requirement. The durability sentence and the final
    // W/C sentence are then both left out and their fields keep the empty text from build.
    const bool nwc = in.NWC != 0;
    const QString durability = "▶ 내구성에 소요되는 물-시멘트비(W/C) = " + s(in.NWC, 4, 1) + " %";
    const QString final_wc = "▶ 최종 결정  W/C비 = " + s(after, 5, 1) + " % 로 결정한다";
    // The layouts differ in length, so the same durability and final sentences land in different
    // fields: PRT125 and PRT126 here, PRT124 and PRT125 in the next branch, PRT123 and PRT124 in
    // the last one.
    if (sd == 0 && !e.building) {
        t["PRT120"] = b(5) + "1) 압축강도에 소요되는 물-시멘트비 (W/C비)";
        t["PRT121"] = b(7) + "28일강도 = -" + s(e.bunja, 4, 1) + " + " + s(e.bunmo, 4, 1) +
                      "C/W  에서 구하고 할증계수는 " + s(e.hjs, 4, 2) + " 으로 한다";
        t["PRT122"] = b(7) + "28일강도 = " + s(e.Fck, 4, 1) + " x " + s(e.hjs, 4, 2) + " + " +
                      s(e.aaod, 4, 1) + " = " + s(F0, 5, 1) + " MPa";
        t["PRT123"] = b(6) + s(F0, 5, 1) + " = -" + s(e.bunja, 4, 1) + " + " + s(e.bunmo, 4, 1) + "C/W";
        t["PRT124"] = b(7) + "▶ W/C = " + s(e.bunmo, 4, 1) + " / ( " + s(e.bgado, 5, 1) + " + " +
                      s(e.bunja, 4, 1) + " ) = " + s(before, 5, 1) + "%";
        // The comma joins both assignments into one statement, so both depend on nwc. Turning it
        // into a semicolon would print the final sentence even without a durability requirement.
        if (nwc) t["PRT125"] = b(7) + durability, t["PRT126"] = b(7) + final_wc;
    } else if (sd == 0) {
        t["PRT120"] = b(5) + "1) 압축강도에 소요되는 물-시멘트비 (W/C비)";
        t["PRT121"] = b(7) + "W/C = " + s(e.bbja, 4, 2) + " / ( F / K +" + s(e.bbmo, 4, 2) +
                      " )  에서 구하고 할증계수는 " + s(e.hjs, 4, 2) + " 으로 한다";
        t["PRT122"] = b(7) + "28일강도 = " + s(e.Fck, 4, 1) + " x " + s(e.hjs, 4, 2) + " + " +
                      s(e.aaod, 4, 1) + " = " + s(F0, 5, 1) + "MPa";
        // The strength is divided by the cement strength, the constant is added, and the quotient
        // is multiplied by 100 to give a percentage. The result printed is the stored W/C before
        // the cap, not a value worked out here.
        t["PRT123"] = b(7) + "▶ W/C = " + s(e.bbja, 4, 2) + " / ( " + s(e.bgado, 5, 1) + " / " +
                      s(e.kkgd1, 4, 1) + " + " + s(e.bbmo, 4, 2) + " ) x 100  = " + s(before, 5, 1) + "%";
        if (nwc) t["PRT124"] = b(7) + durability, t["PRT125"] = b(7) + final_wc;
    } else {
        // Reads the required strength that this method stored further up, so the strength block
        // has to stay ahead of the W/C block.
        const Num fcr = p.out.Fmax;
        if (e.building) {
            t["TWCPR1"] =
                b(2) + s(e.bbja, 4, 2) + " / ( F / K + " + s(e.bbmo, 4, 2) + " ) x 100  에서 구한다  ";
            t["TWCPR2"] = b(2) + "▶ W/C = " + s(e.bbja, 4, 2) + " / ( " + s(fcr, 5, 1) + " / " +
                          s(e.kkgd1, 4, 1) + " + " + s(e.bbmo, 4, 2) + ") x 100 = " + s(before, 5, 1) + "%" +
                          b(9);
        } else {
            t["TWCPR1"] =
                b(2) + s(e.bunmo, 5, 2) + " / ( F + " + s(e.bunja, 4, 2) + " ) x 100  에서 구한다  ";
            t["TWCPR2"] = b(2) + "▶ W/C = " + s(e.bunmo, 5, 2) + " / ( " + s(fcr, 5, 1) + " + " +
                          s(e.bunja, 4, 2) + " ) x 100 =" + s(before, 5, 1) + "%" + b(9);
        }
        t["PRT120"] = b(8) + "1)   압축강도에 소요되는 W/C비   ";
        // The formula and its result are also fields of their own, TWCPR1 and TWCPR2. They must be
        // filled before being copied here, or these two lines would carry nothing but their
        // indent.
        t["PRT121"] = b(11) + t["TWCPR1"];
        t["PRT122"] = b(11) + t["TWCPR2"];
        if (nwc) t["PRT123"] = b(13) + durability, t["PRT124"] = b(13) + final_wc;
    }
}

// The S/a and unit water as the engine computed them: the base values, fineness modulus,
// slump and W/C its corrections were made from stand beside those corrections.
void page2(Page& p)
{
    const Engine& e = p.e;
    QMap<QString, QString>& t = p.t;
    const double slump = e.type_slump;
    // No correction is calculated on this page. The terms of each formula and its result are
    // separate engine values, so a change to how the engine corrects S/a or water also needs the
    // wording here changed, or the printed sum will no longer match its result.
    t["PRT201"] = b(2) + "5. 잔 골 재 율 (S/a)";
    t["PRT202"] = b(6) + "굵은골재 최대치수  :  " + e.G + "㎜ 일때  S/a  =  " + s(e.psa, 4, 1) + " %";
    t["PRT203"] = b(5) + "1)  모래 조립율에 대한 보정  :  ( " + s(e.ssfm, 4, 2) + " - " + s(e.ppfm, 4, 2) +
                  " ) / 0.1 x " + s(e.mmfm, 3, 1) + " = " + s(e.safm, 5, 2) + " %";
    t["PRT204"] = b(5) + "2)  SLUMP에 대한 보정        :  (" + s(slump, 3) + " + " + s(e.sso, 3) + " - " +
                  s(e.ppsl, 3) + " )/10 x " + s(e.sssj, 4, 2) + " = " + s(e.sasl, 5, 2) + " %";
    t["PRT205"] = b(5) + "3)  W/C에 대한 보정            :  (" + s(e.wcp, 5, 1) + " - " + s(e.ppwc, 5, 1) +
                  " ) / 5 x " + s(e.mmul, 4, 1) + " = " + s(e.sawc, 5, 2) + " %";
    t["PRT206"] = b(5) + "4)  공기량에 대한 보정         :  -" + s(e.aair1, 4, 1) + " x " +
                  s(e.prsair, 4, 1) + " = " + s(e.saar, 5, 2) + " %";
    t["PRT207"] = b(5) + "5)  자갈에 대한 보정            :  " + s(e.nnc1, 4, 1) + " %";
    t["PRT208"] = b(5) + "6)  부순모래에 대한 보정      :  " + s(e.ssc1, 4, 1) + " %";
    t["PRT209"] = b(5) + "7)  워커빌리티에 대한 보정   :  " + s(e.kkc1, 4, 1) + " %";
    // One sum is spread over PRT210, PRT211 and PRT212. The first two end in an open parenthesis
    // that the next one closes, so the three have to be shown in this order, and a new correction
    // has to keep the brackets paired across them.
    t["PRT210"] = b(5) + "▶ S/a = " + s(e.psa, 5, 2) + " + ( " + s(e.safm, 5, 2) + " ) + ( ";
    t["PRT211"] = s(e.sasl, 4, 1) + " ) + ( " + s(e.sawc, 5, 2) + " ) + ( " + s(e.saar, 5, 2) + " ) + ( ";
    t["PRT212"] = s(e.nnc1, 4, 1) + " ) + ( " + s(e.ssc1, 5, 2) + " ) + ( " + s(e.kkc1, 5, 2) +
                  " ) = " + s(e.prsa, 5, 2) + " %";
    t["PRT213"] = b(2) + "6. 단 위 수 량 (W)";
    t["PRT214"] = b(5) + "굵은골재 최대치수  :  " + e.G + "㎜ 일때  W  =  " + s(e.pwa, 4, 1) + " Kg";
    t["PRT215"] = b(5) + "1)  SLUMP에 대한 보정         :  (" + s(slump, 3) + " + " + s(e.sso, 3) + " - " +
                  s(e.ppsl, 3) + " )/10  x" + s(e.sss, 4, 1) + " / 100 x " + s(e.pwa, 4, 1) + " =" +
                  s(e.wasl, 5, 2) + "Kg";
    t["PRT216"] = b(5) + "2)  S/a에 대한 보정              :  (" + s(e.pysa, 4, 1) + " - " + s(e.psa, 4, 1) +
                  " ) x " + s(e.jjan, 4, 1) + " = " + s(e.wasa, 5, 2) + " Kg";
    t["PRT217"] = b(5) + "3)  공기량에 대한 보정          :  ( -" + s(e.aair, 4, 1) + " x " +
                  s(e.prwair, 4, 1) + " / 100 ) x " + s(e.pwa, 4, 1) + " = " + s(e.waar, 5, 2) + " ㎏";
    t["PRT218"] = b(5) + "4)  자갈에 대한 보정             :  " + s(e.nnc, 4, 1) + " Kg";
    t["PRT219"] = b(5) + "5)  부순모래에 대한 보정       :  " + s(e.ssc, 4, 1) + " Kg";
    t["PRT220"] = b(5) + "6)  워커빌리티에 대한 보정    :  " + s(e.kkc, 5, 1) + " Kg";
    // The terms follow the order of the corrections listed above: slump, S/a, air, gravel, crushed
    // sand, workability. Unlike the S/a total, this one fits in a single field.
    t["PRT221"] = b(5) + "▶ W = " + s(e.pwa, 4, 1) + " + ( " + s(e.wasl, 5, 2) + " ) + ( " + s(e.wasa, 5, 2) +
                  " ) + ( " + s(e.waar, 5, 2) + " ) + ( " + s(e.nnc, 5, 2) + " ) + ( " + s(e.ssc, 5, 2) +
                  " ) + ( " + s(e.kkc, 5, 1) + " ) = " + s(e.prwa, 3) + " Kg";
}

// Writes the four trial batches. Each one is worked from its water, W/C, S/a and volume down to
// material masses, followed by its readings. Batches 1 to 3 also show the corrections that lead to
// the next batch; batch 4 stops after its readings and a closing sentence.
void page3(Page& p)
{
    const Engine& e = p.e;
    const Input& in = p.in;
    QMap<QString, QString>& t = p.t;
    t["PRT3011"] = b(2) + "7. 시방배합 산출 및 조정";
    // The dosage is a percentage of the cement mass, so 1 becomes 0.01. The batch masses use the
    // first admixture slot only, whereas headings may print a later one.
    const double adq = e.aadq[0] / 100;
    for (int i = 0; i < 4; ++i) {
        const int k = i + 1;
        const Trial& tb = in.trial[size_t(i)];
        auto L = [&](int nn) -> QString& { return t[name(3, nn, k)]; };
        const Num WA = tb.WA, SA = tb.SA, V = tb.MI, WC = tb.WC;
        // A volume of 100 L or more prints whole and computes as itself.
        const Num Wb = r(r(WA, 0) * r(V, 0) / 1000, 2);
        // W/C is held as a percentage and is divided by 100 before use: 180 kg of water per m³ in
        // a 30 L batch is 5.4 kg, and at 50 % that needs 5.4 / 0.5 = 10.8 kg of cement.
        const Num Cb = r(sv(Wb, 4, 2) / sv(WC / 100, 5, 3), 2);
        // The note is raised only when water and W/C are both present and the division still
        // fails. A batch that simply lacks one of them stays silent.
        if (Wb.ok() && WC.ok() && !Cb.ok())
            p.out.notes
                << QStringLiteral("제 %1 시험배치의 W/C가 0이어서 시멘트량을 구할 수 없습니다").arg(k);
        const Num Vc = r(sv(Cb, 4, 2) / sv(e.ccbij, 5, 2), 2);
        const Num Va = r(r(V, 0) * sv(e.vvv, 4, 1) / 100, 2);
        // The aggregate takes whatever water, cement and air leave of the batch. With 5.4 kg of
        // water, 10.8 kg of cement at density 3.0 (3.6 L) and 5 % air (1.5 L), a 30 L batch leaves
        // 30 - 5.4 - 3.6 - 1.5 = 19.5 L. Water counts one litre per kilogram, so its mass is
        // subtracted as a volume.
        const Num Vagg = r(sv_whole(V, 2) - sv(Wb, 4, 2) - sv(Vc, 4, 2) - sv(Va, 4, 2), 2);
        // S/a splits the aggregate by volume, not by mass: 40 % of 19.5 L is 7.8 L of sand,
        // leaving 11.7 L of gravel. Densities of 2.5 and 2.6 then give 19.5 kg and 30.42 kg.
        const Num Vs = r(Vagg * SA / 100, 2);
        const Num Ms = r(Vs * e.ssbiju, 3), Mg = r((Vagg - Vs) * e.gbiju, 3);
        const Num Ma = r(sv(Cb, 4, 2) * sv(adq, 6, 4), 4);

        L(2) = b(5) + I(k) + ") 제 " + s(k, 1) + " 시험배치";
        L(3) = b(7) + "W/C  =  " + s(WC, 5, 1) + "%  ,  S/a  =  " + s(SA, 4, 1) + "%  ,  W  =  " + s(WA, 3) +
               "Kg";
        L(4) = b(7) + "콘크리트 " + s_whole(V, 3) + "ℓ를 만들기 위한 재료량";
        // The masses for the batch volume are its kilograms, not per m³.
        L(5) = b(8) + "① 물             의   질         량   :  " + s(WA, 3) + " x " + s_whole(V, 3) +
               " / 1000 = " + s(Wb, 4, 2) + "   Kg ";
        L(6) = b(8) + "② 시     멘      트  질         량   :  " + s(Wb, 4, 2) + " / " + s(WC / 100, 5, 3) +
               " = " + s(Cb, 4, 2) + "     Kg ";
        L(7) = b(8) + "③ 시     멘      트  절 대 용 적   :  " + s(Cb, 4, 2) + " / " + s(e.ccbij, 5, 2) +
               " = " + s(Vc, 4, 2) + "    ℓ  ";
        L(8) = b(8) + "④ 갇             힌   공   기   량   :  " + s_whole(V, 3) + " x " + s(e.vvv, 4, 1) +
               " / 100 = " + s(Va, 4, 2) + "    ℓ ";
        L(9) = b(8) + "⑤ 골     재     의   절 대 용 적   :  " + s_whole(V, 2) + " - " + s(Wb, 4, 2) + " - " +
               s(Vc, 4, 2) + " - " + s(Va, 4, 2) + " = " + s(Vagg, 5, 2) + "   ℓ     ";
        L(10) = b(8) + "⑥ 잔  골  재   의   절 대 용 적   :  " + s(Vagg, 5, 2) + " x " + s(SA, 4, 1) +
                " % = " + s(Vs, 5, 2) + "   ℓ   ";
        // The gravel volume is the one line ⑨ weighs.
        L(11) = b(8) + "⑦ 굵 은 골 재 의   절 대 용 적   :  " + s(Vagg, 5, 2) + " - " + s(Vs, 5, 2) + " = " +
                s(Vagg - Vs, 5, 2) + "   ℓ  ";
        L(12) = b(8) + "⑧ 잔  골  재   의   질         량   :  " + s(Vs, 5, 2) + " x " + s(e.ssbiju, 4, 2) +
                " = " + s(Ms, 6, 3) + "  Kg  ";
        L(13) = b(8) + "⑨ 굵 은 골 재 의   질         량   :  " + s(Vagg - Vs, 5, 2) + " x " +
                s(e.gbiju, 4, 2) + " = " + s(Mg, 6, 3) + "  Kg   ";
        L(14) = b(8) + "⑩ 혼     화     제   질         량   :  " + s(Cb, 4, 2) + " x " + s(adq, 6, 4) +
                " = " + s(Ma, 6, 4) + "  Kg  ";

        // The workability word is the one recorded for the batch, never a supposed one; a
        // sentence states only the readings and the word there are.
        const QString word = tb.BI.trimmed();
        // One reading is enough. Slump and air are recorded independently, so the sentences below
        // must cope with either being absent.
        const bool read = tb.SL.ok() || tb.AR.ok();
        if (k == 4) {
            L(15) = b(7) + "* 결과 = 슬럼프  : " + s(tb.SL, 3) + "  ,  공기량  : " + s(tb.AR, 4, 1) +
                    "  ,  워커빌리티  : " + word;
            // The last batch's readings as measured; whether they are good is no word of ours.
            QStringList readings;
            if (tb.SL.ok()) readings << "슬럼프 " + s(tb.SL, 3).trimmed() + " mm";
            if (tb.AR.ok()) readings << "공기량 " + s(tb.AR, 4, 1).trimmed() + " %";
            if (read) L(16) = b(7) + "위 시험 결과 " + readings.join(QStringLiteral(", "));
            L(17) = b(7) + workability_reason(word) + "단위수량및 공기량에 따른 S/a 보정 하지 않음";
            continue;
        }
        L(15) = b(7) + "* 결과 = 슬럼프  : " + s(tb.SL, 4) + "  ,  공기량  : " + s(tb.AR, 4, 1) +
                "  ,  워커빌리티  : " + word;
        // The opening names readings and workability, readings alone, or workability alone,
        // depending on what was recorded. With neither, the field stays empty and the report does
        // not claim a basis for the correction.
        if (read || !word.isEmpty())
            L(16) = b(7) +
                    (read && !word.isEmpty() ? "위 시험 결과와 워커빌리티에 따라"
                     : read                  ? "위 시험 결과에 따라"
                                             : "워커빌리티에 따라") +
                    " 단위수량 및 S/a  보정 함";
        L(17) = b(7);
        L(18) = b(7) + "<단위수량 보정>";
        // The corrections from here on are read from the trial record, and the factors are printed
        // only to show how they arise. Changing a formula in this text does not change the water
        // or S/a of the next batch.
        L(19) = b(9) + "① 슬럼프에  의한 W 보정   :  ( " + s(in.Ts, 3) + " - " + s(tb.SL, 3) + " ) / 10 x " +
                s(e.sss, 4, 1) + " x " + s(WA, 5, 1) + " / 100 = " + s(tb.dWs, 5, 1) + " Kg";
        // The air as the corrections took it, to its two decimals (a drawn air has them).
        L(20) = b(9) + "② 공기량에  의한 W 보정   :  -(" + s(tb.AR, 4, 2) + "-(" + s(in.Ta, 4, 1) + "))/1 x" +
                s(e.aair, 4, 1) + "x " + s(WA, 5, 1) + "/100=" + s(tb.dWa, 5, 1) + " Kg";
        // Needs the S/a of the next batch, so this water correction depends on the S/a corrections
        // printed after it. A move from 42 to 43 % at 1.5 kg per point reads as 1.5 kg.
        L(21) = b(9) + "③ S/a 변동에 의한 W 보정  :  ( " + s(tb.SA_next, 5, 1) + " - " + s(SA, 5, 1) +
                " ) / 1 x " + s(e.jjan, 4, 1) + " = " + s(tb.dWsa, 5, 1) + " Kg ";
        L(22) = b(7) + "<S/a 보정>";
        L(23) = b(9) + "① 공 기 량  보정  : -(" + s(tb.AR, 4, 2) + "-(" + s(in.Ta, 4, 1) + "))/1 x" +
                s(e.aair1, 4, 1) + "=" + s(tb.dSa, 4, 1) + " % ";
        // The S/a change the air does not account for, with the recorded workability as its
        // reason and none where nothing was recorded.
        L(24) = b(9) + "② S/a 변동 보정  :  " + workability_reason(word) +
                (tb.dSw.is_zero() ? QStringLiteral("S/a보정를 보정하지 않음")
                                  : "S/a보정를 " + s(tb.dSw, 4, 1) + "%조정 함");
        L(25) = b(7) + "♧ 보 정  결  과  ";
        // What the corrections above give the next batch (for batch 3 the water before batch 4
        // is set to the target).
        L(26) = b(9) + "①  S  /  a    :  " + s(tb.SA_next, 4, 1) + " % ";
        L(27) = b(9) + "② 단위수량  :  " + s(tb.WA_next, 3) + " Kg ";
    }
}

// Writes the three specimen batches used to relate 28-day strength to W/C. The arithmetic runs
// from water to masses as for the trial batches, but there are no corrections because these
// batches do not lead to one another.
void page4(Page& p)
{
    const Engine& e = p.e;
    const Input& in = p.in;
    QMap<QString, QString>& t = p.t;
    // The specimen batches start from batch 4: whether it met the requirements is the reader's
    // to judge from its recorded result, not a sentence of ours.
    t["PRT4011"] = b(5) + "※ 위 시험결과의 배합을 기준으로 W/C값을 +/- 5%씩 증감하여,공시체를 제작하여";
    // The specimen batches take the target water; where the last trial batch reached other
    // water, the sentence says which water they start from.
    const Num W4 = r(in.trial[3].WA, 0), Wt = r(in.PYOWA, 0);
    // The special sentence needs both water figures and a difference between them after both go
    // through the same rounding call. If either is absent, the general sentence written above
    // stands.
    if (W4.ok() && Wt.ok() && !(W4 == Wt))
        t["PRT4011"] = b(5) + "※ 위 시험결과의 배합에 목표 단위수량 " + s(Wt, 3).trimmed() +
                       "Kg을 적용하여 W/C값을 +/- 5%씩 증감하여,공시체를 제작하여";
    t["PRT4021"] = b(8) + "28일 강도와 W/C비와 관계식을 구함";
    t["PRT4031"] = b(2) + "8. 공 시 체 제 작";
    const double adq = e.aadq[0] / 100;
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        const SpecimenBatch& sp = in.specimen[size_t(i)];
        auto L = [&](int nn) -> QString& { return t[name(4, nn, n)]; };
        const Num V = sp.MI, W = sp.WA, WC = sp.WC, SA = sp.SA;
        const Num Wb = r(W * r(V, 0) / 1000, 2);
        const Num Cb = r(sv(Wb, 4, 2) / sv(WC / 100, 5, 3), 2);
        if (Wb.ok() && WC.ok() && !Cb.ok())
            p.out.notes
                << QStringLiteral("공시체 제 %1 배치의 W/C가 0이어서 시멘트량을 구할 수 없습니다").arg(n);
        const Num Vc = r(sv(Cb, 4, 2) / sv(e.ccbij, 4, 2), 2);
        const Num Va = r(sv_whole(V, 2) * sv(e.vvv, 4, 1) / 100, 2);
        // The cement and air volumes are worked again here from the batch figures instead of being
        // read from Vc and Va. A change to how either volume is obtained has to be made in both
        // places.
        const Num Vagg = r(V - Wb - r(Cb / e.ccbij, 2) - r(V * e.vvv / 100, 2), 2);
        const Num Vs = r(sv(Vagg, 5, 2) * sv(SA, 4, 1) / 100, 2);
        const Num Vgr = r(sv(Vagg, 5, 2) - Vs, 2);
        const Num Ms = r(sv(Vs, 5, 2) * sv(e.ssbiju, 4, 2), 3), Mg = r(Vgr * sv(e.gbiju, 4, 2), 3);
        const Num Ma = r(sv(Cb, 4, 2) * sv(adq, 6, 4), 4);
        L(4) = b(5) + I(n) + ") 제" + s(n, 1) + " 시험배치";
        L(5) = b(7) + "W/C = " + s(WC, 5, 1) + "% , S/a=" + s(SA, 4, 1) + "% , W=" + s(W, 3) + "Kg";
        L(6) = b(7) + "콘크리트" + s_whole(V, 3) + "ℓ 를 만들기 위한 재료량";
        L(7) = b(8) + "① 물             의   질         량   :  " + s(W, 3) + " x " + s_whole(V, 3) +
               " / 1000 = " + s(Wb, 4, 2) + "   Kg";
        L(8) = b(8) + "② 시     멘      트  질         량   :  " + s(Wb, 4, 2) + " / " + s(WC / 100, 5, 3) +
               " = " + s(Cb, 4, 2) + "     Kg";
        L(9) = b(8) + "③ 시     멘      트  절 대 용 적   :  " + s(Cb, 4, 2) + " / " + s(e.ccbij, 5, 3) +
               " = " + s(Vc, 4, 2) + "    ℓ  ";
        L(10) = b(8) + "④ 갇             힌   공   기   량   :  " + s_whole(V, 3) + " x " + s(e.vvv, 4, 1) +
                " / 100 = " + s(Va, 4, 2) + "    ℓ ";
        L(11) = b(8) + "⑤ 골     재     의   절 대 용 적   :  " + s_whole(V, 2) + " - " + s(Wb, 4, 2) +
                " - " + s(Vc, 4, 2) + " - " + s(Va, 4, 2) + " = " + s(Vagg, 5, 2) + "   ℓ    ";
        L(12) = b(8) + "⑥ 잔  골  재   의   절 대 용 적   :  " + s(Vagg, 5, 2) + " x " + s(SA, 4, 1) +
                " % = " + s(Vs, 5, 2) + "   ℓ   ";
        L(13) = b(8) + "⑦ 굵 은 골 재 의   절 대 용 적   :  " + s(Vagg, 5, 2) + " - " + s(Vs, 5, 2) + " = " +
                s(Vgr, 5, 2) + "   ℓ    ";
        L(14) = b(8) + "⑧ 잔  골  재   의   질         량   :  " + s(Vs, 5, 2) + " x " + s(e.ssbiju, 4, 2) +
                " = " + s(Ms, 6, 3) + "  Kg  ";
        L(15) = b(8) + "⑨ 굵 은 골 재 의   질         량   :  " + s(Vgr, 5, 2) + " x " + s(e.gbiju, 4, 2) +
                " = " + s(Mg, 6, 3) + "  Kg  ";
        L(16) = b(8) + "⑩ 혼     화     제   질         량   :  " + s(Cb, 4, 2) + " x " + s(adq, 6, 4) +
                " = " + s(Ma, 6, 4) + "  Kg  ";
        L(17) = b(7) + "♧ 시 험  결  과  :";
        // No workability is recorded for a specimen batch: a trial batch's word is not its.
        L(18) = b(4) + "슬  럼  프  : " + s(sp.SL, 3) + " ,   공  기  량  : " + s(sp.AR, 4, 1);
        L(19) = QString();
        L(20) = QString();
    }
}

// Works out the final mix for one cubic metre from the stored binder, water and S/a: binder split,
// absolute volumes, aggregate masses and admixtures. Its results go only into texts and notes.
void page5(Page& p)
{
    const Engine& e = p.e;
    const Input& in = p.in;
    QMap<QString, QString>& t = p.t;
    const Num C = in.MOCE, W = in.MOWA, SA = in.PYOSA;
    const Num C2 = r(C * e.hhsy1 / 100, 0), C3 = r(C * e.hhsy2 / 100, 0);
    // The first binder is the remainder, so the three masses add up to the stored total whatever
    // the other two come to. A total of 360 with shares of 20 and 10 gives 72 and 36, leaving 252.
    const Num C1 = C - C2 - C3;
    // A zero density marks a binder that is not given, and returning zero avoids dividing by it.
    // The volume then drops out of the sum below and the aggregate fills that space.
    auto volume = [](Num mass, double density) { return density == 0 ? Num(0.0) : mass / density; };
    const Num Vc1 = volume(C1, e.ccbij), Vc2 = volume(C2, e.ccbij2), Vc3 = volume(C3, e.ccbij3);
    // A binder with a mass and no density takes no volume: the warning line says so.
    const std::array<std::pair<Num, double>, 3> binders{{{C1, e.ccbij}, {C2, e.ccbij2}, {C3, e.ccbij3}}};
    // Only a binder with a known, non-zero mass is reported. An unused binder, with no mass and no
    // density, gives no warning.
    for (size_t k = 0; k < 3; ++k)
        if (binders[k].second == 0 && binders[k].first.ok() && !binders[k].first.is_zero())
            p.out.notes << QStringLiteral("C%1의 밀도가 없어 절대용적을 0으로 계산합니다").arg(k + 1);
    const Num Vc = Vc1 + Vc2 + Vc3;
    const Num Va = 1000 * e.vvv / 100;
    // One cubic metre is 1000 L. With 180 kg of water, 120 L of binder and 5 % air (50 L), the
    // aggregate takes 1000 - 180 - 120 - 50 = 650 L; an S/a of 40 % makes that 260 L of sand and
    // 390 L of gravel.
    const Num Vagg = Num(1000) - W - Vc - Va;
    const Num Vs = Vagg * SA / 100, Vgr = Vagg - Vs;
    const Num S = r(Vs * e.ssbiju, 0), G = r(Vgr * e.gbiju, 3);
    // Each sand by its own density, or the combined one where its own was never given.
    const double rho1 = sand_density(e.ssbiju1, e.ssbiju, e.ss1pro);
    const double rho2 = sand_density(e.ssbiju2, e.ssbiju, e.ss2pro);
    // The sand shares divide the volume, and each part is then weighed by its own density. For 260
    // L split 60 to 40 with both densities at 2.5, the masses are 390 kg and 260 kg.
    const Num S1 = r(Vs * rho1 * e.ss1pro / 100, 0), S2 = r(Vs * rho2 * e.ss2pro / 100, 0);
    t["PRT501"] = b(2) + "11. 시방배합의 결정";
    t["PRT502"] = b(5) + "위 시험결과 소요 콘크리트 배합은 다음과 같다";
    t["PRT503"] =
        b(7) + "W/C = " + s(in.CHWC, 5, 1) + "% , S/a=" + s(SA, 4, 1) + "% , W=" + s(W, 5, 1) + "Kg/㎥";
    // The binder lines show the stored binder the masses were split from.
    t["PRT504"] = b(7) + "C  1          질         량  =  " + s(C, 5, 1) + " - " + s(C2, 4, 1) + " - " +
                  s(C3, 3) + " = " + s(C1, 4, 2) + " Kg";
    t["PRT505"] = b(7) + "C  2          질         량  =  " + s(C, 5, 1) + " x " + s(e.hhsy1 / 100, 5, 2) +
                  " = " + s(C2, 4, 2) + " Kg";
    t["PRT506"] = b(7) + "C  3          질         량  =  " + s(C, 5, 1) + " x " + s(e.hhsy2 / 100, 5, 2) +
                  " = " + s(C3, 4, 2) + " Kg";
    t["PRT507"] = b(7) + "C  1          절 대 용 적  =  " + s(C1, 5, 1) + " / " + s_density(e.ccbij, 4, 2) +
                  " = " + s(Vc1, 4, 2) + " ℓ";
    t["PRT508"] = b(7) + "C  2          절 대 용 적  =  " + s(C2, 5, 1) + " / " + s_density(e.ccbij2, 4, 2) +
                  " = " + s(Vc2, 4, 2) + " ℓ";
    t["PRT509"] = b(7) + "C  3          절 대 용 적  =  " + s(C3, 5, 1) + " / " + s_density(e.ccbij3, 4, 2) +
                  " = " + s(Vc3, 4, 2) + " ℓ";
    t["PRT510"] = b(7) + "갇 힌  공 기 량 (" + s(e.vvv, 4, 1) + "% ) =  1000 x " + s(e.vvv, 4, 1) +
                  " / 100 = " + s(Va, 4, 2) + " ℓ";
    t["PRT511"] = b(7) + "골   재   의 절 대 용 적  =  1000 -" + s(W, 5, 1) + " - " + s(Vc, 5, 1) + " - " +
                  s(Va, 5, 1) + " = " + s(Vagg, 6, 1) + " ℓ";
    t["PRT512"] = b(7) + "잔 골 재 의 절 대 용 적  =  " + s(Vagg, 6, 1) + " x " + s(SA, 4, 1) +
                  " % / 100 = " + s(Vs, 6, 1) + " ℓ";
    t["PRT513"] = b(7) + "굵은골재의 절 대 용 적  =  " + s(Vagg, 6, 1) + " - " + s(Vs, 6, 1) + " = " +
                  s(Vgr, 6, 1) + " ℓ";
    // Below 100 the first sand is part of a blend and both masses are printed. Otherwise a single
    // line uses the combined density and the second field is left with only its indent.
    if (e.ss1pro < 100) {
        t["PRT514"] = b(7) + "모래1의 중량=" + s(Vs, 6, 2) + "x" + s(e.ss1pro / 100, 4, 2) + "x" +
                      s_density(rho1, 4, 2) + "=" + s(S1, 7) + " Kg";
        t["PRT5141"] = b(7) + "모래2의 중량=" + s(Vs, 6, 2) + "x" + s(e.ss2pro / 100, 4, 2) + "x" +
                       s_density(rho2, 4, 2) + "=" + s(S2, 7) + " Kg";
    } else {
        t["PRT514"] = b(7) + "모래의 중량=" + s(Vs, 6, 2) + "x" + s(e.ssbiju, 4, 2) + "=" + s(S, 7) + " Kg";
        t["PRT5141"] = b(7);
    }
    t["PRT515"] = b(7) + "굵은골재의 질         량  =  " + s(Vgr, 6, 1) + " x " + s(e.gbiju, 4, 2) + " = " +
                  s(G, 7) + " Kg";
    // All four admixture slots are printed, into PRT516 to PRT519, including those with a zero
    // dose. A dose of 1 % on 360 kg of binder reads 360 x 0.0100 = 3.60 kg.
    for (int n = 0; n < 4; ++n) {
        const double dose = e.aadq[size_t(n)] / 100;
        const Num A = sv(C, 3) * sv(dose, 6, 4);
        t[name(5, 16 + n)] = b(7) + "A  " + I(n + 1) + "          질         량  =  " + s(C, 3) + " x " +
                             s(dose, 6, 4) + " = " + s(A, 6, 2) + " Kg";
    }
}

// The regression's own W/C is 100 / c; the adjusted W/C the user types is a figure of its
// own, printed beside it by the page, never in its place.
void regression(Page& p)
{
    // The sums and coefficients come finished from the regression record; only the W/C is derived
    // here. The text shows the least-squares solution for three points, which is where the factor
    // 3 in its formulas comes from.
    const Regression& g = p.in.reg;
    QMap<QString, QString>& t = p.t;
    t["기준설명"] = 기준설명();
    const QString cr(QChar(13));
    const QString aa = s(g.aa, 7, 4), a = s(g.sa, 5, 2), aM = s(g.aM, 7, 2), M = s(g.sM, 6, 1);
    const QString A = s(g.A, 10, 4), B = s(g.B, 10, 4), c = s(g.c, 6, 3);
    const QString a1 = s(g.a[0], 4, 2), a2 = s(g.a[1], 4, 2), a3 = s(g.a[2], 4, 2);
    const QString M1 = s(g.M[0], 4, 1), M2 = s(g.M[1], 4, 1), M3 = s(g.M[2], 4, 1);
    // A C/W of 2 gives 100 / 2 = 50 %. The result is also kept in the output, and the note after
    // it appears only when C/W is present but the division fails, not when the regression is
    // missing.
    p.out.final_wc = Num(100) / g.c;
    if (g.c.ok() && !p.out.final_wc.ok())
        p.out.notes << QStringLiteral("회귀식의 C/W가 0이어서 W/C를 구할 수 없습니다");
    const QString mostr = s(p.in.MOSTR, 5, 1);
    QStringList l;
    l << " [aa] = " + a1 + "x" + a1 + " + " + a2 + "x" + a2 + " + " + a3 + "x" + a3 + "= " + aa;
    l << " [a]  = " + a1 + "+" + a2 + "+" + a3 + " = " + a;
    l << " [aM] = " + a1 + "x" + M1 + " + " + a2 + "x" + M2 + " + " + a3 + "x" + M3 + " = " + aM;
    l << " [M]  = " + M1 + " + " + M2 + " + " + M3 + " = " + M;
    l << " [A]  = {(" + aa + " x " + M + ") - (" + a + " x " + aM + ")}/{( 3 x " + aa + ") - (" + a + "x" +
             a + ")} = " + A;
    l << " [B]  = {(3 x " + aM + " ) - (" + a + " x " + M + ")}/{( 3 x " + aa + ") - (" + a + "x" + a +
             ")} = " + B;
    l << mostr + " = " + A + " + " + B + " x C/W";
    l << " C/W = (" + mostr + " - " + A + ")/" + B + " = " + c;
    l << b(10);
    l << " W/C = 1 / " + c + " x 100 =" + s(p.out.final_wc, 5, 1);
    // The whole derivation is one field, its lines joined by carriage returns, so whatever
    // displays it has to break lines on that character.
    t["NN"] = l.join(cr);
}

}  // namespace

// The same explanation as the three-batch report's, its formulas read as computed.
QString 기준설명() { return design::기준설명(); }

// Lists the field names that build fills in beforehand, 345 in all. A line newly added to a page
// should have its name covered here; otherwise its key exists only in runs where the branch that
// writes it was taken.
QStringList variable_names()
{
    QStringList n{"TITLE", "LWC1", "LWC2", "APR", "APR1", "APR2", "TWCPR1", "TWCPR2"};
    for (int q = 1; q <= 30; ++q) n << name(1, q);
    n << "PRT1161"
      << "PRT1162";
    for (int q = 1; q <= 30; ++q) n << name(2, q);
    // Both batch pages get 30 lines for four batches, more than they use. The fourth specimen
    // column, for example, has no batch, and its fields stay empty.
    for (int g = 3; g <= 4; ++g)
        for (int q = 1; q <= 30; ++q)
            for (int k = 1; k <= 4; ++k) n << name(g, q, k);
    for (int q = 1; q <= 20; ++q) n << name(5, q);
    n << "PRT5141"
      << "HJS"
      << "HJS_NOTE"
      << "기준설명"
      << "NN";
    for (int k = 1; k <= 4; ++k) n << QStringLiteral("GEN_T_BATCH%1").arg(k);
    for (int k = 1; k <= 3; ++k)
        n << QStringLiteral("GEN_T_GUSL%1").arg(k) << QStringLiteral("GEN_T_S%1").arg(k);
    return n;
}

// Depends on the input flags alone, so the marks can be obtained without building the report.
// Unflagged entries are returned as empty texts rather than left out, so applying the result also
// clears an earlier mark.
QMap<QString, QString> mark_texts(const Input& in)
{
    QMap<QString, QString> t;
    for (int k = 1; k <= 4; ++k)
        t.insert(QStringLiteral("GEN_T_BATCH%1").arg(k),
                 in.trial[size_t(k - 1)].generated ? kGenerated : QString());
    for (int n = 1; n <= 3; ++n) {
        t.insert(QStringLiteral("GEN_T_GUSL%1").arg(n),
                 in.specimen[size_t(n - 1)].generated ? kGenerated : QString());
        t.insert(QStringLiteral("GEN_T_S%1").arg(n),
                 in.strengths_generated[size_t(n - 1)] ? kGenerated : QString());
    }
    return t;
}

Output build(const Input& in)
{
    Output out;
    // Seeding comes first so that fields skipped by a branch, such as PRT104 when sd is zero,
    // still exist and are empty. Doing it after the pages would wipe their texts.
    for (const QString& n : variable_names()) out.texts.insert(n, QString());
    Page p{in, in.e, out, out.texts};
    // The pages also append to out.notes as they run, so their order here is the order in which
    // the warnings are listed.
    headings(p);
    page1(p);
    page2(p);
    page3(p);
    page4(p);
    page5(p);
    regression(p);
    const QMap<QString, QString> marks = mark_texts(in);
    // insert replaces the empty text seeded under each mark's key. The page writers do not touch
    // these keys, so no report line is overwritten.
    for (auto it = marks.begin(); it != marks.end(); ++it) out.texts.insert(it.key(), it.value());
    return out;
}

}  // namespace kv::design::ynasa
