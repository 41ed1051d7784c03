/*
 * Turns a gravel size, strength and slump into a finished mix: a row is looked up in each design
 * table, and correction terms are added to the base S/A and unit water. The conditions must be
 * loaded into the MixWorking first; each step then reads what earlier steps left there, so their
 * order is fixed. The first step without a matching row or with an unusable value ends the
 * specification with one log line. The batch runs its rows through one shared MixWorking and
 * design set, so working values and a forced formula flag carry over to later rows.
 */
#include "calc/mix/specified_mix.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/cp949.h"
#include "base/numtext.h"
#include "calc/mix/mix_steps.h"

namespace kv {

namespace {

double R(double v, int d) { return round_half_away(v, d); }

// "(25- 24.0- 80)": the tail of every missing-row line.
QString spec_tail(const SpecInput& in)
{
    return "(" + in.ggm + "-" + num_to_text(in.hc, 5, 1) + "-" + num_to_text(in.sslmp, 3, 0) + ")";
}

QString missing_line(const SpecInput& in, const QString& table_text)
{
    return in.msx + table_text + in.ggm + "mm 강도" + num_to_text(in.hc, 5, 1) + "에 해당하는 데이타 없음" +
           spec_tail(in);
}

// ok keeps its default of false, so callers see a failure and must not read the row.
SpecOutcome fail(const QString& line)
{
    SpecOutcome o;
    o.log_line = line;
    return o;
}

}  // namespace

// Replaces only the design conditions; table values and results of an earlier specification stay
// in w.
void load_conditions(const MixConditions& c, MixWorking& w)
{
    w.ssdate = c.sdate;
    // An invalid date gives 0 for year, month and day.
    w.cal1 = num_to_text(c.sdate.isValid() ? c.sdate.year() : 0, 5, 0);
    w.cal2 = num_to_text(c.sdate.isValid() ? c.sdate.month() : 0, 2, 0);
    w.cal3 = num_to_text(c.sdate.isValid() ? c.sdate.day() : 0, 2, 0);
    w.ssman = c.s_man;
    w.ggjong = c.gjong;
    w.ggbiju = c.gbiju;
    w.ssbiju = c.sbiju;
    w.ssbiju_n = c.sbiju_n;
    w.ssfm = c.sfm;
    w.ss_fm = c.s_fm;
    w.ss_pro = c.s_pro;
    w.ccbij = c.cbij[0];
    w.ccbij2 = c.cbij[1];
    w.ccbij3 = c.cbij[2];
    w.aadq = c.adq;
    w.mmult = c.mult;
    w.vvv = c.vv;
    w.v_vv = c.vv;
    w.ssv = c.sv;
    w.ww2 = c.water2;
    w.yyj = c.yj;
}

// On failure w keeps the values reached so far, mixed with those of an earlier specification for
// the steps not run.
SpecOutcome compute_specified_mix(const MixDesignSet& set, const SpecInput& in, MixWorking& w)
{
    // find_range compares sizes by equality, so the size text has to become a number first.
    const double g = text_value(in.ggm);
    const double h = in.hc;
    const double s = in.sslmp;

    // 1. Base values and coefficients.
    const int ib = find_range(set.mixdata, g, h);
    if (ib < 0) return fail(missing_line(in, "번 설계기본데이타(S/A,물 입력)에"));
    const BaseRow& b = set.mixdata[ib];
    take_base(b, w);

    // 2. Premium multiplier.
    const int ip = find_range(set.bdgs, g, h);
    if (ip < 0) return fail(missing_line(in, "번 변동계수 데이타에"));
    w.hjs = set.bdgs[ip].hjgs;

    // 3. Binder shares.
    const int iff = find_range(set.fly, g, h);
    if (iff < 0)
        return fail(in.msx + "번 혼화재(FLYASH)데이타에" + in.ggm + "mm" + num_to_text(0, 5, 1) + "~" +
                    num_to_text(0, 5, 1) + "사이 데이타 없음" + spec_tail(in));
    w.hhsy1 = set.fly[iff].flyc2;
    w.hhsy2 = set.fly[iff].flyc3;

    // 4. Building formula, only when its flag is set on the first row.
    const double gun = set.dewcip.isEmpty() ? 0 : set.dewcip.first().gun;
    // Cleared before the flag is tested, so coefficients of an earlier specification do not remain
    // when the building formula is off.
    w.bbmo = w.bbja = w.kkgd1 = 0;
    if (gun == 1) {
        const int i = find_range(set.dewcip, g, h);
        if (i < 0) return fail(missing_line(in, "번 건축공식 데이타에"));
        w.bbmo = set.dewcip[i].aa;
        w.bbja = set.dewcip[i].bb;
        w.kkgd1 = set.dewcip[i].cc;
    }

    // 5. Civil formula. Without any formula chosen the civil one is chosen for the next
    // specification (when the table has a first row to carry the flag).
    const double tom = set.tewcip.isEmpty() ? 0 : set.tewcip.first().tom;
    w.bunja = w.bunmo = 0;
    if (gun != 1 && tom != 1) {
        SpecOutcome o = fail(in.msx + "번 토목공식 또는 건축공식 종류 확인!)");
        // The set is const here, so the flag is only requested; compute_batch sets it. This
        // specification fails all the same.
        o.force_tom = !set.tewcip.isEmpty();
        return o;
    }
    if (tom == 1) {
        const int i = find_range(set.tewcip, g, h);
        if (i < 0) return fail(missing_line(in, "번 토목공식 데이타에"));
        w.bunja = set.tewcip[i].aa;
        w.bunmo = set.tewcip[i].bb;
    }

    // 6. Temperature correction.
    const int it = find_range(set.teairon, g, h);
    if (it < 0) return fail(missing_line(in, "번 온도보정 데이타에"));
    w.aaod = set.teairon[it].aa;

    // 7. Required strength.
    w.bgado = R(h * w.hjs + w.aaod, 1);

    // 8. W/C; the civil value wins when both formulas are in use. A zero denominator
    // leaves the W/C undefined, so the specification stops there.
    double wcp = 0;
    if (gun == 1) {
        // A CC of 0 is mapped to a zero denominator, so the check below stops it before the
        // division. With strength 30, CC 10, AA 1 and BB 2 the denominator is 4 and the W/C 50.0.
        const double den = w.kkgd1 == 0 ? 0 : w.bgado / w.kkgd1 + w.bbmo;
        if (den == 0)
            return fail(in.msx + "번 건축공식 분모= 0 W/C비 공식 데이타 확인요(K강도,분모)!!!" +
                        spec_tail(in));
        wcp = R(w.bbja / den * 100, 1);
    }
    // Runs second so that its value replaces the building one. With both flags set the building
    // formula must still succeed, because its missing row or zero denominator has already
    // returned.
    if (tom == 1) {
        // A negative AA can cancel the strength, as -30 does with 30. With AA 10 and BB 20 the
        // same strength gives 20 / 40 × 100 = 50.0.
        const double den = w.bgado + w.bunja;
        if (den == 0)
            return fail(in.msx + "번 토목공식 분모= 0 W/C비 공식 데이타 확인요(-A)!!!" + spec_tail(in));
        wcp = R(w.bunmo / den * 100, 1);
    }
    w.wcp = w.wc = wcp;

    // 9. Slump correction.
    const int is = find_range(set.deslw2, g, h);
    if (is < 0) return fail(missing_line(in, "번 슬럼프보정 데이타에"));
    w.sso = set.deslw2[is].aa;

    // 10. Gravel shares.
    const int ig = find_range(set.teslw2, g, h);
    if (ig < 0) return fail(missing_line(in, "번 G1,G2,G3 사용량 데이타에"));
    const GravelShareRow& gs = set.teslw2[ig];
    w.ccsy = {gs.aa / 100, gs.bb / 100, gs.cc / 100, gs.dd / 100};

    // 11. Air: BB for the volume balance, AA filed by gravel-size class.
    const int ia = find_range(set.deairon, g, h);
    if (ia < 0) return fail(missing_line(in, "번 공기량데이타에"));
    take_air(set.deairon[ia], g, w);

    // 12. Rule row.
    const WcsaRule rule = set.has_wcsa ? set.wcsa : WcsaRule{};

    // 13. Air for the corrections: only 25, 40 and sizes up to 20 have one.
    const double a = air_for_corrections(g, w);
    w.prsair = w.prwair = a;

    // 14. S/A terms.
    const double ds = s + w.sso - b.psl;
    // mfm applies per 0.1 of fineness modulus: 2.8 against a base of 2.6 is two steps, so mfm 0.5
    // adds 1.0.
    w.safm = R((w.ssfm - b.pfm) / 0.1 * b.mfm, 1);
    w.sasl = R(ds / 10 * b.ssj, 1);
    // mul applies per 5 points of W/C away from the base row's value.
    w.sawc = R((wcp - b.pwc) / 5 * b.mul, 1);
    w.saslsa = R(ds * rule.slsa, 1);
    w.saar = R(-b.air1 * a, 2);
    w.sagi = b.nc1 + b.kc1 + b.sc1;

    // 15. S/A.
    if (b.psa == 0) {
        // The replacement value is only left in w for its readers; the specification still fails.
        w.psa = 49;
        return fail(in.msx + "번 기준 S/A 값 없슴!!!");
    }
    // prsa keeps the unrounded sum, while the later steps use the value rounded to one decimal.
    w.prsa = b.psa + w.safm + w.sasl + w.sawc + w.saslsa + w.saar + w.sagi;
    const double sa = R(w.prsa, 1);
    w.pysa = sa;

    // 16. Unit-water terms.
    w.wasl = R(ds / 10 * b.ss / 100 * b.pwa, 1);
    w.waar = R(-a * b.air / 100 * b.pwa, 1);
    // Needs the corrected S/A, so the water terms must follow the S/A sum.
    w.wasa = R((sa - b.psa) * b.jan, 1);
    w.wagi = b.nc + b.kc + b.sc;
    // An SA1 of 0 counts as 1 to avoid dividing by zero; without a rule row WA1 is 0 and the term
    // vanishes.
    w.wawc = rule.wa1 * (sa - b.psa) / (rule.sa1 == 0 ? 1 : rule.sa1);

    // 17. Unit water.
    if (b.pwa == 0) {
        w.pwa = 188;
        return fail(in.msx + "번 기준 물값 없슴!!!");
    }
    w.prwa = b.pwa + w.wasl + w.waar + w.wasa + w.wagi + w.wawc;
    const double water = R(w.prwa, 0);
    w.pywa = water;

    // 18.-23. W/C (50 without a formula value), binders, admixtures, water as batched,
    // densities, volumes.
    designed_binders_and_volumes(water, wcp, w);
    // Must come before the sands and gravels, which share out this volume.
    if (w.vol < 0)
        return fail(in.msx + "번 골재체적= 0 골재 체적관련 데이타 확인요(단위수량,공기량,시멘트1,2,3 등)!!!");

    // 24. Sands.
    sands(sa, w);
    if (w.s[0] < 0) return fail(in.msx + "번 S1=0 !!!");
    if (w.s[1] < 0) return fail(in.msx + "번 S2=0 !!!");
    if (w.s[2] < 0) return fail(in.msx + "번 S3=0 임!!!");

    // 25.
    if (sa > 100) {
        w.pysa = 50;
        return fail(in.msx + "번 S/A 관련 데이타 확인요 !!!");
    }

    // 26. Gravel density of the first gravel kind of this size.
    const int kind = gravel_kind(g, w);
    // The gravel density depends on the kind found, so a size absent from the conditions cannot go
    // on to the gravel split.
    if (kind < 0) return fail(in.msx + "번 설계조건에 " + in.ggm + "미리 골재종류 값이 없슴!!!");

    // 27. Gravel density, total and split.
    gravels(sa, kind, w);
    static const char* const gline[4] = {"번 g1= 0 임!!!", "번 g2= 0 임!!!", "번 g3= 0 임!!!",
                                         "번 g4= 0 임!!!"};
    for (int i = 0; i < 4; ++i)
        if (w.g[i] < 0) return fail(in.msx + QString::fromUtf8(gline[i]));

    // 28. Type text.
    w.ttype = in.ggm + "-" + num_to_text(h, 4, 2) + "-" + num_to_text(s, 3, 0);

    // 29. The row, with the unit mass.
    SpecOutcome o;
    o.ok = true;
    o.row = mix_row(w, water);
    w.utw1 = o.row.utw;
    return o;
}

QList<BatchRow> batch_order(QList<BatchRow> rows, bool code_order)
{
    // Sizes compare as numbers, so 5 comes before 25, which a comparison of the texts would
    // reverse.
    auto key = [](const BatchRow& r) { return std::make_tuple(text_value(r.gmax), r.hcgd, r.slmp); };
    std::stable_sort(rows.begin(), rows.end(), [&](const BatchRow& a, const BatchRow& b) {
        if (code_order) return a.code < b.code;
        return key(a) < key(b);
    });
    return rows;
}

BatchOutcome compute_batch(MixDesignSet& set, const QList<BatchRow>& rows, const QString& msx, int start_code,
                           MixWorking& w, const std::function<void(const BatchStep&)>& observer)
{
    BatchOutcome out;
    for (int i = 0; i < rows.size(); ++i) {
        const BatchRow& r = rows[i];
        BatchRowResult res;
        res.recno = r.recno;
        // Rows without a strength use up a code too: from 101, three rows get 101, 102 and 103
        // even if the second is not calculated.
        res.code = start_code + i;
        res.slmp = slump_mm(r.slmp);
        BatchStep step;
        step.index = i;
        step.code = res.code;
        step.pos = progress_position(i);
        if (r.hcgd > 0) {
            res.computed = true;
            // Takes the slump already converted to mm, since compute_specified_mix does no
            // conversion itself.
            SpecOutcome o = compute_specified_mix(set, {msx, r.gmax, r.hcgd, res.slmp}, w);
            if (o.force_tom) {
                // first() is valid because force_tom is set only when the table has rows. The
                // current row stays failed and is not computed again.
                set.tewcip.first().tom = 1;
                out.tom_forced = true;
            }
            if (o.ok) {
                res.ok = true;
                res.row = o.row;
            } else {
                out.failed = true;
                out.log << o.log_line;
            }
            step.computed = true;
            step.row_text = progress_row_text(r.gmax, r.hcgd, res.slmp);
        }
        out.rows << res;
        out.last_code = res.code;
        // Points into out.rows, which may move when the next row is appended, so an observer must
        // copy what it wants to keep.
        step.result = &out.rows.last();
        if (observer) observer(step);
    }
    return out;
}

QString progress_line(int code) { return " 시방배합표를 계산중 입니다..." + num_to_text(code, 4, 0); }

QString progress_row_text(const QString& ggm, double hc, double slump)
{
    const double sl = round_half_away(slump, 0);
    QString digits = QString::number(std::abs(qint64(sl)));
    // The sign is added after padding, so -5 becomes -005 and 80 becomes 080.
    digits = digits.rightJustified(3, u'0');
    if (sl < 0) digits = "-" + digits;
    return ggm + "-" + num_to_text(hc, 4, 1) + "-" + digits;
}

CellPos progress_position(int i)
{
    // The first column holds lines 18..30, every later one 17..30; five columns from
    // character column 33, 13 apart, then round again.
    if (i < 13) return {18 + i, 33};
    const int k = (i - 13) / 14 + 1;
    return {17 + (i - 13) % 14, 33 + 13 * (k % 5)};
}

QString end_line_ok(int last_code)
{
    return " 시방배합표 계산이 정상적으로 완료 되었습니다!." + num_to_text(last_code, 4, 0);
}

QString end_line_failed(int last_code)
{
    return " 시방배합표 계산에 문제가 있습니다!. 설계조건을 확인 하십시요!!!" + num_to_text(last_code, 4, 0);
}

// The explicit length fixes the ending at two bytes, LF before CR.
QByteArray log_line_bytes(const QString& line) { return to_cp949(line) + QByteArray("\n\r", 2); }

// 18 becomes 180, while 25 stays 25. Values below 2.5 must not be converted twice: 2 gives 20,
// then 200.
double slump_mm(double stored) { return stored < 25 ? stored * 10 : stored; }

}  // namespace kv
