#include "calc/mix/per_number_mix.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "calc/mix/mix_steps.h"

namespace kv {

namespace {

double R(double v, int d) { return round_half_away(v, d); }

// The lookup of the per-number files: a missing row is made from the table's first row of
// size 25 (else its first row, else a blank one) with the gravel size and the band 0..50;
// then the first row of any size whose band holds the strength serves (zeros when none).
template <class Row>
Row lookup_or_add(QList<Row>& rows, DesignTable table, double g, double h, PerNumberOutcome& out,
                  bool* missing = nullptr)
{
    int i = find_range(rows, g, h);
    if (missing) *missing = i < 0;
    if (i >= 0) return rows[i];
    int t = -1;
    for (int k = 0; k < rows.size() && t < 0; ++k)
        if (rows[k].size == 25) t = k;
    if (t < 0 && !rows.isEmpty()) t = 0;
    Row added = t >= 0 ? rows[t] : Row{};
    added.size = g;
    added.ihgd = 0;
    added.mhgd = 50;
    added.recno = 0;
    rows.append(added);
    out.added.append({table, t, g});
    i = find_band(rows, h);
    return i >= 0 ? rows[i] : Row{};
}

QString volume_text(double quantity, double density)
{
    if (density == 0) return num_to_text(0, 9, 0);
    return num_to_text(quantity, 4, 0) + "/" + num_to_text(density, 4, 2);
}

}  // namespace

QString design_table_name(DesignTable t)
{
    switch (t) {
        case DesignTable::MIXDATA:
            return "MIXDATA";
        case DesignTable::BDGS:
            return "BDGS";
        case DesignTable::FLY:
            return "FLY";
        case DesignTable::DEWCIP:
            return "DEWCIP";
        case DesignTable::TEWCIP:
            return "TEWCIP";
        case DesignTable::DESLW2:
            return "DESLW2";
        case DesignTable::TESLW2:
            return "TESLW2";
        case DesignTable::DEAIRON:
            return "DEAIRON";
        case DesignTable::TEAIRON:
            return "TEAIRON";
    }
    return {};
}

double required_strength_sd(double hc, double s, double t, double* rule1, double* rule2)
{
    const double a = round_half_away(hc + 1.34 * s + t, 1);
    const double b = round_half_away(hc - 3.5 + 2.33 * s + t, 1);
    if (rule1) *rule1 = a;
    if (rule2) *rule2 = b;
    return std::max(a, b);
}

namespace {

PerNumberOutcome per_number_mix(MixDesignSet& set, const SpecInput& in, MixWorking& w)
{
    PerNumberOutcome out;
    const double g = text_value(in.ggm);
    const double h = in.hc;
    // The per-number files hold slumps in cm; the specified-mix table may hold mm.
    const double slump = in.sslmp >= 25 ? in.sslmp / 10 : in.sslmp;

    const BaseRow b = lookup_or_add(set.mixdata, DesignTable::MIXDATA, g, h, out);
    take_base(b, w);
    w.hjs = lookup_or_add(set.bdgs, DesignTable::BDGS, g, h, out).hjgs;
    const BinderShareRow f = lookup_or_add(set.fly, DesignTable::FLY, g, h, out);
    w.hhsy1 = f.flyc2;
    w.hhsy2 = f.flyc3;

    double gun = set.dewcip.isEmpty() ? 0 : set.dewcip.first().gun;
    const double tom = set.tewcip.isEmpty() ? 0 : set.tewcip.first().tom;
    w.bbmo = w.bbja = w.kkgd1 = w.bunja = w.bunmo = 0;
    if (gun == 1) {
        const BuildingWcRow r = lookup_or_add(set.dewcip, DesignTable::DEWCIP, g, h, out);
        w.bbmo = r.aa;
        w.bbja = r.bb;
        w.kkgd1 = r.cc;
    }
    if (tom == 1) {
        const CivilWcRow r = lookup_or_add(set.tewcip, DesignTable::TEWCIP, g, h, out);
        w.bunja = r.aa;
        w.bunmo = r.bb;
    }
    w.sso = lookup_or_add(set.deslw2, DesignTable::DESLW2, g, h, out).aa;
    const GravelShareRow gs = lookup_or_add(set.teslw2, DesignTable::TESLW2, g, h, out);
    w.ccsy = {gs.aa / 100, gs.bb / 100, gs.cc / 100, gs.dd / 100};
    take_air(lookup_or_add(set.deairon, DesignTable::DEAIRON, g, h, out), g, w);
    w.aaod = lookup_or_add(set.teairon, DesignTable::TEAIRON, g, h, out).aa;

    w.bgado = required_strength_sd(h, w.hjs, w.aaod, &w.str13, &w.str14);

    // Without a usable formula the number switches to the building formula, with the
    // customary constants where the table holds 0.
    const bool all_zero = w.bbmo == 0 && w.bbja == 0 && w.kkgd1 == 0 && w.bunja == 0 && w.bunmo == 0;
    if ((gun != 1 && tom != 1) || all_zero) {
        const BuildingWcRow r = lookup_or_add(set.dewcip, DesignTable::DEWCIP, g, h, out);
        set.dewcip.first().gun = 1;
        out.set_gun = true;
        gun = 1;
        w.bbmo = r.aa == 0 ? 0.34 : r.aa;
        w.bbja = r.bb == 0 ? 0.61 : r.bb;
        w.kkgd1 = r.cc == 0 ? 320 : r.cc;
    }
    double wcp = 0;
    if (gun == 1) {
        const double den = w.kkgd1 == 0 ? 0 : w.bgado / w.kkgd1 + w.bbmo;
        if (den == 0) {
            out.wc_undefined = true;
            return out;
        }
        wcp = R(w.bbja / den * 100, 1);
    }
    if (tom == 1) {
        const double den = w.bgado + w.bunja;
        if (den == 0) {
            out.wc_undefined = true;
            return out;
        }
        wcp = R(w.bunmo / den * 100, 1);
    }
    w.wcp = w.wc = wcp;

    const WcsaRule rule = set.has_wcsa ? set.wcsa : WcsaRule{};
    const double a = air_for_corrections(g, w);
    w.prsair = w.prwair = a;
    const double ds = slump + w.sso - b.psl;
    w.safm = R((w.ssfm - b.pfm) / 0.1 * b.mfm, 1);
    w.sasl = 0;
    w.sawc = R((wcp - b.pwc) / 5 * b.mul, 1);
    w.saslsa = ds * rule.slsa;
    w.saar = R(-b.air1 * a, 2);
    w.sagi = b.nc1 + b.kc1 + b.sc1;
    w.prsa = b.psa + w.sawc + w.safm + w.saar + w.sagi;
    const double sa = R(w.prsa + w.saslsa, 1);
    w.pysa = sa;

    w.wasl = R(ds * b.ss / 100 * b.pwa, 1);
    w.waar = R(-a * b.air / 100 * b.pwa, 1);
    w.wasa = 0;
    w.wagi = b.nc + b.kc + b.sc;
    // A zero step is read as 1 in both branches, so neither divides by 0.
    if (wcp >= rule.wc1)
        w.wawc = rule.wa1 * (sa - b.psa) / (rule.sa1 == 0 ? 1 : rule.sa1);
    else
        w.wawc = rule.wa2 * (b.psa - sa) / (rule.sa2 == 0 ? 1 : rule.sa2);
    w.prwa = b.pwa + w.wasl + w.waar + w.wagi + w.wawc;
    const double water = R(w.prwa, 0);
    w.pywa = water;

    designed_binders_and_volumes(water, wcp, w);
    w.ccv1 = volume_text(w.cem, w.ccbij);
    w.ccv2 = volume_text(w.fly, w.ccbij2);
    w.ccv3 = volume_text(w.fly2, w.ccbij3);

    const int kind = gravel_kind(g, w);
    if (kind < 0) {
        out.gravel_missing = true;
        return out;
    }
    sands(sa, w);
    gravels(sa, kind, w);
    w.ttype = in.ggm + "-" + num_to_text(h, 3, 0) + "-" + num_to_text(slump, 2, 0);
    out.row = mix_row(w, water);
    w.utw1 = out.row.utw;
    out.written = true;
    return out;
}

PerNumberOutcome screen_mix(MixDesignSet& set, const SpecInput& in, double ggiwa, double ggisa,
                            const QString& msx, MixWorking& w)
{
    PerNumberOutcome out;
    const double g = text_value(in.ggm);
    const double h = in.hc;
    const double slump = in.sslmp;
    const QString head = in.ggm + "골재-강도" + num_to_text(h, 3, 0);
    auto warn = [&](bool missing, const char* tail, const char* prefix = " ") {
        if (missing) out.warnings << QString::fromUtf8(prefix) + head + QString::fromUtf8(tail);
    };
    bool missing = false;

    const BaseRow b = lookup_or_add(set.mixdata, DesignTable::MIXDATA, g, h, out, &missing);
    warn(missing, "의 DATA입력를 확인 하싶시요 ", " [S/A,물]에서");
    take_base(b, w);
    w.psa = ggisa;
    w.pwa = w.ppwa = ggiwa;
    w.hjs = lookup_or_add(set.bdgs, DesignTable::BDGS, g, h, out, &missing).hjgs;
    warn(missing, "의 할증계수입력을 확인 하싶시요 ");
    const BinderShareRow f = lookup_or_add(set.fly, DesignTable::FLY, g, h, out, &missing);
    warn(missing, "의 C2,C3사용량을 확인 하싶시요 ");
    w.hhsy1 = f.flyc2;
    w.hhsy2 = f.flyc3;

    w.ggun = set.dewcip.isEmpty() ? 0 : set.dewcip.first().gun;
    w.bbmo = w.bbja = w.kkgd1 = 0;
    if (w.ggun == 1) {
        const BuildingWcRow r = lookup_or_add(set.dewcip, DesignTable::DEWCIP, g, h, out);
        w.bbmo = r.aa;
        w.bbja = r.bb;
        w.kkgd1 = r.cc;
    }
    w.ttom = set.tewcip.isEmpty() ? 0 : set.tewcip.first().tom;
    w.bunja = w.bunmo = w.bbjat = w.bbmot = 0;
    if (w.ttom == 1) {
        const CivilWcRow r = lookup_or_add(set.tewcip, DesignTable::TEWCIP, g, h, out);
        w.bunja = w.bbjat = r.aa;
        w.bunmo = w.bbmot = r.bb;
    }
    if ((w.ggun != 1 && w.ttom != 1) || w.bunja == 0 || w.bunmo == 0 || w.bbmo == 0 || w.bbja == 0 ||
        w.kkgd1 == 0) {
        warn(true, "의 W/C비 공식을 확인 하싶시요 ");
        w.ggun = 1;
        const BuildingWcRow r = lookup_or_add(set.dewcip, DesignTable::DEWCIP, g, h, out);
        w.bbmo = r.aa == 0 ? 0.34 : r.aa;
        w.bbja = r.bb == 0 ? 0.61 : r.bb;
        w.kkgd1 = r.cc == 0 ? 320 : r.cc;
    }

    w.sso = lookup_or_add(set.deslw2, DesignTable::DESLW2, g, h, out, &missing).aa;
    warn(missing, "의 SLUMP보정을 확인 하싶시요 ");
    const GravelShareRow gs = lookup_or_add(set.teslw2, DesignTable::TESLW2, g, h, out, &missing);
    warn(missing, "의 G1,G2,G3,G4 사용량을 확인 하싶시요 ");
    w.ccsy = {gs.aa / 100, gs.bb / 100, gs.cc / 100, gs.dd / 100};
    const AirRow air = lookup_or_add(set.deairon, DesignTable::DEAIRON, g, h, out, &missing);
    warn(missing, "의 공기량 보정을 확인 하싶시요 ");
    take_air(air, g, w);
    w.aaod = lookup_or_add(set.teairon, DesignTable::TEAIRON, g, h, out, &missing).aa;
    warn(missing, "의 온도보정을 확인 하싶시요 ");

    w.bgado = required_strength_sd(h, w.hjs, w.aaod, &w.str13, &w.str14);

    // Only the formula in use must have a denominator; the other one's W/C is 0.
    const bool civil = w.ttom == 1;
    const double gden = w.bgado / w.kkgd1 + w.bbmo;
    const double tden = w.bgado + w.bunja;
    if ((civil ? tden : gden) == 0) {
        warn(true, "의 W/C비 공식을 확인 하싶시요 ");
        out.wc_undefined = true;
        return out;
    }
    w.gwcp = civil || gden == 0 ? 0 : R(w.bbja / gden * 100, 1);
    w.twcp = !civil || tden == 0 ? 0 : R(w.bunmo / tden * 100, 1);
    w.wcp = w.wc = civil ? w.twcp : w.gwcp;

    const double v = air_for_corrections(g, w);
    w.prsair = w.prwair = v;
    const double ds = slump + w.sso - w.ppsl;
    w.safm = R((w.ssfm - w.ppfm) / 0.1 * w.mmfm, 1);
    w.sasl = R(ds * w.sssj, 1);
    w.sawc = R((w.wcp - w.ppwc) / 5 * w.mmul, 1);
    w.saslsa = 0;
    w.saar = R(-w.aair1 * v, 1);
    w.sagi = w.nnc1 + w.kkc1 + w.ssc1;
    w.prsa = w.psa + w.sasl + w.sawc + w.safm + w.saar + w.sagi;
    w.pysa = R(w.prsa, 1);

    w.wasl = R(ds * w.sss / 100 * w.pwa, 1);
    w.waar = R(-v * w.aair / 100 * w.pwa, 1);
    w.wasa = R((w.pysa - w.psa) * w.jjan, 1);
    w.wagi = w.nnc + w.kkc + w.ssc;
    w.wawc = 0;
    w.prwa = w.pwa + w.wasl + w.waar + w.wasa + w.wagi;
    w.pywa = R(w.prwa, 0);
    w.pywa2 = R(w.pywa * w.ww2 / 100, 0);
    w.pywa1 = w.pywa - w.pywa2;

    // The binder is W / (W/C): without a W/C there is none to compute.
    if (w.wcp <= 0) {
        warn(true, "의 W/C비 공식을 확인 하싶시요 ");
        out.wc_undefined = true;
        return out;
    }
    binders_and_admixtures(w.pywa, w.wcp, true, w);
    if (w.ssbiju == 0) {
        w.ssbiju = 2.65;
        out.warnings << " 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!";
    }
    if (w.ccbij == 0) {
        w.ccbij = 3.15;
        out.warnings << " 시멘트밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!";
    }
    volumes(w.pywa, w);
    const int kind = gravel_kind(g, w);
    if (kind < 0) {
        out.warnings << in.ggm + " mm 에 대한 밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!";
        out.gravel_missing = true;
        return out;
    }
    sands(w.pysa, w);
    gravels(w.pysa, kind, w);
    const std::optional<double> n = msx.trimmed().isEmpty() ? std::optional<double>() : text_value(msx);
    if (n && *n != 0)
        w.ttype = in.ggm + "-" + num_to_text(h, 3, 0) + "-" + num_to_text(slump, 2, 0);
    else
        w.ttype = in.ggm + "-" + num_to_text(h, 4, 2) + "-" + num_to_text(slump, 4, 2);
    out.row = mix_row(w, w.pywa);
    w.utw1 = out.row.utw;
    out.written = true;
    return out;
}

}  // namespace

void set_correction_texts(MixWorking& w)
{
    auto t = [](double v) { return num_to_text(v, 6, 1); };
    w.smp = t(w.sasl);
    w.wpc = t(w.sawc);
    w.fmj = t(w.safm);
    w.sar = t(w.saar);
    w.dnnc1 = t(w.nnc1);
    w.dssc1 = t(w.ssc1);
    w.dkkc1 = t(w.kkc1);
    w.wsa = t(w.wasa);
    w.war = t(w.waar);
    w.wsmp = t(w.wasl);
    w.dnnc = t(w.nnc);
    w.dssc = t(w.ssc);
    w.dkkc = t(w.kkc);
}

PerNumberOutcome compute_per_number_mix(MixDesignSet& set, const SpecInput& in, MixWorking& w)
{
    PerNumberOutcome out = per_number_mix(set, in, w);
    set_correction_texts(w);
    return out;
}

PerNumberOutcome compute_screen_mix(MixDesignSet& set, const SpecInput& in, double ggiwa, double ggisa,
                                    const QString& msx, MixWorking& w)
{
    PerNumberOutcome out = screen_mix(set, in, ggiwa, ggisa, msx, w);
    set_correction_texts(w);
    return out;
}

}  // namespace kv
