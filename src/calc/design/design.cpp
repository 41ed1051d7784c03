#include "calc/design/design.h"

#include <QHash>
#include <algorithm>

#include "base/numtext.h"
#include "calc/mix/range_lookup.h"

namespace kv::design {

const Variant& variant_of(Screen s)
{
    static const Variant first{};
    static const Variant second = [] {
        Variant v;
        v.rounded_terms = true;
        v.size_air = true;
        v.water_reduction = false;
        v.base_from_document = true;
        v.document_coefficients = true;
        v.fourth_binder = true;
        return v;
    }();
    return s == Screen::First ? first : second;
}

TypeKey read_type_key(const QString& type_text)
{
    TypeKey k;
    const QString t = type_text.trimmed();
    const int h1 = t.indexOf(QLatin1Char('-'));
    const int h2 = h1 < 0 ? -1 : t.indexOf(QLatin1Char('-'), h1 + 1);
    k.GGM = (h1 < 0 ? t : t.left(h1)).trimmed();
    k.size = k.GGM.isEmpty() || !k.GGM.front().isDigit() ? 0 : text_value(k.GGM);
    // The strength and the slump are numbers and nothing else: a part that is none (a 휨
    // strength, "abc", "x150") is no figure to design from, never a 0.
    std::optional<double> strength, slump;
    if (h1 >= 0) {
        strength = strict_number(h2 < 0 ? t.mid(h1 + 1) : t.mid(h1 + 1, h2 - h1 - 1));
        k.HC = strength.value_or(0);
        if (k.HC > 100) k.HC /= 10;  // the older kgf/cm²
    }
    if (h2 >= 0) {
        slump = strict_number(t.mid(h2 + 1));
        k.SSLMP = slump.value_or(0);
        if (k.SSLMP < 25) k.SSLMP *= 10;  // centimetres
    }
    // A mortar (a leading number below 10) or a text without its parts names no concrete
    // specification: nothing of another specification is taken in its place.
    if (h1 < 0 || k.size < 10)
        k.problem =
            QStringLiteral("규격명 '%1'에 굵은골재 최대치수가 없습니다. 배합명을 확인 하세요!").arg(t);
    else if (!strength)
        k.problem = QStringLiteral(
                        "규격명 '%1'의 강도가 숫자가 아니어서 배합을 설계할 수 없습니다. "
                        "배합명을 확인 하세요!")
                        .arg(t);
    else if (h2 < 0 || t.mid(h2 + 1).trimmed().isEmpty())
        k.problem = QStringLiteral("규격명 '%1'에 슬럼프가 없습니다. 배합명을 확인 하세요!").arg(t);
    else if (!slump)
        k.problem = QStringLiteral(
                        "규격명 '%1'의 슬럼프가 숫자가 아니어서 배합을 설계할 수 없습니다. "
                        "배합명을 확인 하세요!")
                        .arg(t);
    return k;
}

QString lookup_message(Screen screen, const QString& table, const TypeKey& key)
{
    static const QHash<QString, QString> first{
        {"MIXDATA", "의 설계기준값 DATA입력를 확인 하싶시요"},
        {"BDGS", "의 할증계수입력을 확인 하싶시요"},
        {"FLY", "의 FLYASH사용량을 확인 하싶시요"},
        {"DEWCIP", "의 물시멘트비공식:(건축)을 확인 하싶시요"},
        {"TEWCIP", "의 물시멘트비공식:(토목)을 확인 하싶시요"},
        {"DESLW2", "의 SLUMP보정을 확인 하싶시요"},
        {"TESLW2", "의 G1,G2,G3,G4 사용량을 확인 하싶시요"},
        {"DEAIRON", "의 의 공기량 보정을 확인 하싶시요"},
        {"TEAIRON", "의 온도보정을 확인 하싶시요"},
        {"GRAVEL", "mm에 대한 비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!"},
    };
    static const QHash<QString, QString> second{
        {"MIXDATA", "의 DATA입력를 확인 하싶시요 "},
        {"BDGS", "의 할증계수입력을 확인 하싶시요 "},
        {"FLY", "의 C2,C3사용량을 확인 하싶시요 "},
        {"DESLW2", "의 SLUMP보정을 확인 하싶시요 "},
        {"TESLW2", "의 G1,G2,G3,G4 사용량을 확인 하싶시요 "},
        {"DEAIRON", "의 공기량 보정을 확인 하싶시요 "},
        {"TEAIRON", "의 온도보정을 확인 하싶시요 "},
        {"WC", "의 W/C비 공식을 확인 하싶시요 "},
        {"GRAVEL", "mm에 대한 밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "},
    };
    const QString ending = (screen == Screen::First ? first : second).value(table);
    if (table == QLatin1String("GRAVEL")) return key.GGM + ending;
    const QString head = table == QLatin1String("MIXDATA") ? QStringLiteral("[S/A,물]에서") : QString();
    return head + key.GGM + QStringLiteral("mm골재-강도") + num_to_text(key.HC, 3, 0) + ending;
}

namespace {

double r(double v, int d) { return round_half_away(v, d); }

// The row a lookup takes: the first of the key, else none (index -1).
template <class Row>
const Row* row_of(const QList<Row>& rows, const TypeKey& k)
{
    const int i = find_range(rows, k.size, k.HC);
    return i < 0 ? nullptr : &rows[i];
}

template <class Row>
const Row* first_row(const QList<Row>& rows)
{
    return rows.isEmpty() ? nullptr : &rows.first();
}

}  // namespace

DesignResult gaesan2(const DesignInput& in)
{
    const Variant& var = variant_of(in.screen);
    const bool first_screen = in.screen == Screen::First;
    DesignResult o;
    o.key = read_type_key(in.TYPE);
    const TypeKey& k = o.key;
    if (!k.problem.isEmpty()) {
        o.failures << k.problem;
        return o;
    }
    const Conditions& c = in.cond;
    const MixDesignSet& t = in.set;
    o.SSFM = c.sfm;
    o.WW2 = c.water2;
    auto miss = [&](const char* table) {
        o.failures << lookup_message(in.screen, QString::fromLatin1(table), k);
    };

    // Every table is looked up before the run ends, so all that lack a row are named at once.
    if (const BaseRow* b = row_of(t.mixdata, k)) {
        o.PPWC = b->pwc, o.PPFM = b->pfm, o.PPSL = b->psl, o.PPAR = b->par;
        o.PSA = b->psa, o.PWA = b->pwa;
        o.SSSJ = b->ssj, o.SSS = b->ss, o.MMFM = b->mfm, o.AAIR1 = b->air1, o.AAIR = b->air;
        o.MMUL = b->mul, o.JJAN = b->jan;
        o.NNC1 = b->nc1, o.NNC = b->nc, o.SSC1 = b->sc1, o.SSC = b->sc, o.KKC1 = b->kc1, o.KKC = b->kc;
    } else {
        miss("MIXDATA");
    }
    if (var.base_from_document) o.PSA = in.GISA.or_0(), o.PWA = in.GIWA.or_0();
    if (const PremiumRow* p = row_of(t.bdgs, k))
        o.HJS = p->hjgs;
    else
        miss("BDGS");
    if (const BinderShareRow* f = row_of(t.fly, k))
        o.HHSY1 = f->flyc2, o.HHSY2 = f->flyc3;
    else
        miss("FLY");

    const BuildingWcRow* dew_first = first_row(t.dewcip);
    const CivilWcRow* tew_first = first_row(t.tewcip);
    o.GGUN = dew_first ? dew_first->gun : 0;
    o.TTOM = tew_first ? tew_first->tom : 0;
    if (first_screen) {
        if (o.GGUN == 0 && o.TTOM == 0) o.TTOM = 1;
        if (o.GGUN == 1) {
            if (const BuildingWcRow* d = row_of(t.dewcip, k))
                o.BBMO = d->aa, o.BBJA = d->bb, o.KKGD1 = d->cc;
            else
                miss("DEWCIP");
        }
        if (o.TTOM == 1) {
            if (const CivilWcRow* w = row_of(t.tewcip, k))
                o.BUNJA = w->aa, o.BUNMO = w->bb;
            else
                miss("TEWCIP");
        }
    } else {
        // The formula rows are searched for the formula in use; a row missing there reads 0
        // and the formula check below takes over.
        const BuildingWcRow* d = o.GGUN == 1 ? row_of(t.dewcip, k) : dew_first;
        const CivilWcRow* w = o.TTOM == 1 ? row_of(t.tewcip, k) : tew_first;
        if (d) o.BBMO = d->aa, o.BBJA = d->bb, o.KKGD1 = d->cc;
        if (w) o.BUNJA = w->aa, o.BUNMO = w->bb;
    }
    if (const CorrectionRow* s = row_of(t.deslw2, k))
        o.SSO = s->aa;
    else
        miss("DESLW2");
    if (const GravelShareRow* g = row_of(t.teslw2, k))
        o.CCSY = {g->aa / 100, g->bb / 100, g->cc / 100, g->dd / 100};
    else
        miss("TESLW2");
    if (const AirRow* a = row_of(t.deairon, k)) {
        o.s_VVV = a->bb;
        o.size_air = (k.size == 25 || k.size == 40 || k.size <= 20) ? a->aa : 0;
    } else {
        miss("DEAIRON");
    }
    if (const CorrectionRow* a = row_of(t.teairon, k))
        o.AAOD = a->aa;
    else
        miss("TEAIRON");
    if (!o.failures.isEmpty()) return o;

    // A value never typed is no value to design from: the run ends with a note naming it.
    if (!var.size_air && !in.PYAR.ok()) {
        o.notes << QStringLiteral(
            "목표 공기량이 입력되지 않아 S/A와 단위수량을 보정할 수 없습니다. "
            "공기량을 입력 하세요!");
        return o;
    }
    if (var.base_from_document && (!in.GISA.ok() || !in.GIWA.ok())) {
        o.notes << QStringLiteral(
            "기준SA와 기준W가 입력되지 않아 배합을 설계할 수 없습니다. "
            "설계조건입력에서 기준SA와 기준W를 입력 하세요!");
        return o;
    }

    if (var.document_coefficients) {
        if ((o.GGUN == 0 && o.TTOM == 0) || (o.BUNJA == 0 && o.BUNMO == 0) ||
            (o.BBMO == 0 && o.BBJA == 0 && o.KKGD1 == 0)) {
            // The building formula stands in for this run; the mix number's rows stay as they are.
            o.warnings << lookup_message(in.screen, QStringLiteral("WC"), k);
            o.GGUN = 1;
            const BuildingWcRow* d = row_of(t.dewcip, k);
            o.BBMO = d && d->aa != 0 ? d->aa : var.default_a;
            o.BBJA = d && d->bb != 0 ? d->bb : var.default_b;
            o.KKGD1 = d && d->cc != 0 ? d->cc : var.default_k;
        }
        if (o.TTOM == 1)
            o.BUNJA = in.coeff.토목A, o.BUNMO = in.coeff.토목B;
        else
            o.BBJA = in.coeff.분자, o.BBMO = in.coeff.분모;
    }

    // Required strength: with s the larger of the two formulas, each as its printed figure.
    const double s = in.PJPC;
    if (s == 0) {
        o.BGADO = r(k.HC * o.HJS + o.AAOD, 1);
    } else {
        const double c1 = shown_value(k.HC + s * FT1, 5, 1);
        const double c2 = shown_value((k.HC - FT2) + s * FT3, 5, 1);
        o.BGADO = std::max(c1, c2);
        if (k.HC == 0) {
            o.HJS_ok = false;
            o.notes << QStringLiteral("설계기준강도가 0(휨 규격)이어서 할증계수를 구할 수 없습니다");
        } else {
            o.HJS = o.BGADO / k.HC;
        }
    }

    // W/C: the civil formula stands when both flags are set.
    const double F = o.BGADO;
    if (o.TTOM == 1) {
        const double den = first_screen ? F + o.BUNJA : F - o.BUNJA;
        if (den == 0) {
            o.notes << (first_screen
                            ? QStringLiteral("토목공식의 분모(F + A)가 0이어서 W/C를 계산할 수 없습니다")
                            : QStringLiteral("토목공식의 분모(F - A)가 0이어서 W/C를 계산할 수 없습니다"));
            return o;
        }
        o.TWCP = o.BUNMO / den * 100;
        if (var.rounded_terms) o.TWCP = r(o.TWCP, 1);
        o.GWCP = 0;
        o.WCP = o.TWCP;
    } else if (o.GGUN == 1) {
        if (o.KKGD1 == 0) {
            o.notes << QStringLiteral("시멘트강도 K가 0이어서 건축공식의 W/C를 계산할 수 없습니다");
            return o;
        }
        const double den = F / o.KKGD1 + o.BBMO;
        if (den == 0) {
            o.notes << QStringLiteral("건축공식의 분모(F/K + A)가 0이어서 W/C를 계산할 수 없습니다");
            return o;
        }
        o.GWCP = o.BBJA / den * 100;
        if (var.rounded_terms) o.GWCP = r(o.GWCP, 1);
        o.TWCP = 0;
        o.WCP = o.GWCP;
    } else {
        o.notes << QStringLiteral(
                       "건축공식 표시 GUN이 %1이고 토목공식 표시 TOM이 0이어서 쓸 W/C 공식이 없습니다. "
                       "GUN은 0 또는 1이어야 합니다")
                       .arg(num_plain(o.GGUN));
        return o;
    }
    if (o.WCP == 0) {
        o.notes << QStringLiteral("W/C가 0이어서 결합재량을 계산할 수 없습니다");
        return o;
    }

    // S/A: the air above the reference air lowers it, as it lowers the water.
    auto term = [&](double v) { return var.rounded_terms ? r(v, 2) : v; };
    const double slump_diff = k.SSLMP + o.SSO - o.PPSL;
    o.PRSAIR = var.size_air ? o.size_air : in.PYAR.value() - o.PPAR;
    o.SAFM = term((o.SSFM - o.PPFM) / 0.1 * o.MMFM);
    o.SASL = term(slump_diff / 10 * o.SSSJ);
    o.SAWC = term((o.WCP - o.PPWC) / 5 * o.MMUL);
    o.SAAR = term(-o.AAIR1 * o.PRSAIR);
    o.SAGI = o.NNC1 + o.KKC1 + o.SSC1;
    o.PRSA = o.PSA + o.SASL + o.SAWC + o.SAFM + o.SAAR + o.SAGI;
    o.PYSA = r(o.PRSA, 1);

    // Unit water.
    o.WASL = term(slump_diff * o.SSS / 1000 * o.PWA);
    o.PRWAIR = o.PRSAIR;
    o.WAAR = term(-o.PRWAIR * o.AAIR / 100 * o.PWA);
    o.v_nnwc = var.water_reduction ? o.PWA * in.nnwc / 100 : 0;
    o.WASA = r((o.PYSA - o.PSA) * o.JJAN, 2);
    o.WAGI = o.NNC + o.KKC + o.SSC;
    o.PRWA = o.PWA + o.WASL + o.WAAR + o.WASA + o.WAGI + o.v_nnwc;
    o.PYWA = r(o.PRWA, 0);

    // Binder and admixtures.
    o.TCEM = r(o.PYWA / o.WCP * 100, 0);
    o.FLY = r(o.TCEM * o.HHSY1 / 100, 0);
    o.FLY3 = r(o.TCEM * o.HHSY2 / 100, 0);
    o.FLY4 = var.fourth_binder ? r(o.TCEM * o.HHSY3 / 100, 0) : 0;
    o.CEM = o.TCEM - o.FLY - o.FLY3 - o.FLY4;
    std::array<double*, 4> diluted{&o.ADMP, &o.ADMJ, &o.AEMC, &o.AEMK};
    std::array<double*, 4> pure{&o.AP, &o.AJ, &o.AC, &o.AK};
    o.BOWAT = o.PYWA;
    for (int n = 0; n < 4; ++n) {
        const double m = dilution(c.mult[size_t(n)]);
        *diluted[size_t(n)] = r(o.TCEM * c.adq[size_t(n)] / 100 * m, 2);
        *pure[size_t(n)] = r(o.TCEM * c.adq[size_t(n)] / 100, 2);
        o.BOWAT -= *diluted[size_t(n)] * (m - 1);
    }
    o.BOWAT2 = r(o.BOWAT * o.WW2 / 100, 0);
    o.BOWAT1 = o.BOWAT - o.BOWAT2;

    // Densities: a missing one takes the usual value and is said.
    o.SSBIJU = c.sbiju;
    if (o.SSBIJU == 0) {
        o.warnings
            << (first_screen
                    ? QStringLiteral("모래합성비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!")
                    : QStringLiteral(" 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "));
        o.SSBIJU = 2.65;
    }
    o.CCBIJ = c.cbij[0];
    if (o.CCBIJ == 0) {
        o.warnings
            << (first_screen
                    ? QStringLiteral("시멘트비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!")
                    : QStringLiteral(" 시멘트밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "));
        o.CCBIJ = 3.15;
    }
    auto volume = [](double mass, double density) { return density == 0 ? 0.0 : mass / density; };
    o.cv1 = o.CEM / o.CCBIJ;
    o.cv2 = volume(o.FLY, c.cbij[1]);
    o.cv3 = volume(o.FLY3, c.cbij[2]);
    o.cv4 = volume(o.FLY4, c.cbij4);
    o.골재체적 = 1000 - o.s_VVV * 10 - o.PYWA - o.cv1 - o.cv2 - o.cv3 - o.cv4;

    // Sands, each its own share of the combined sand; then the gravel of the size.
    o.TS = r(o.골재체적 * o.PYSA * o.SSBIJU / 100, 3);
    o.S1 = o.TS * c.s_pro[0] / 100;
    o.S2 = o.TS * c.s_pro[1] / 100;
    o.S3 = o.TS * c.s_pro[2] / 100;
    o.TG = o.골재체적 * (100 - o.PYSA);
    const auto kind = std::find(c.gjong.begin(), c.gjong.end(), k.size);
    if (kind == c.gjong.end()) {
        o.failures << lookup_message(in.screen, QStringLiteral("GRAVEL"), k);
        return o;
    }
    o.GBIJU = c.gbiju[size_t(kind - c.gjong.begin())];
    o.G = r(o.TG * o.GBIJU / 100, 0);
    for (int j = 0; j < 4; ++j) o.Gk[size_t(j)] = r(o.G * o.CCSY[size_t(j)], 0);
    o.UTW1 =
        o.S1 + o.S2 + o.S3 + o.Gk[0] + o.Gk[1] + o.Gk[2] + o.Gk[3] + o.CEM + o.FLY + o.FLY3 + o.FLY4 + o.PYWA;
    o.TTYPE =
        k.GGM + QLatin1Char('-') + num_to_text(k.HC, 3, 0) + QLatin1Char('-') + num_to_text(k.SSLMP, 3, 0);
    o.WWATER1 = in.spec.WATER;
    o.WWATER2 = in.spec.WATER2;
    o.ok = true;
    return o;
}

}  // namespace kv::design
