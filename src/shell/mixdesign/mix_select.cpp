#include "shell/mixdesign/mix_select.h"

#include "base/numtext.h"
#include "calc/mix/mix_number.h"

namespace kv {

void select_mix_number(Cursor& c, double number)
{
    const bool at_end = c.eof();
    const int recno = c.recno();
    c.set_filter([number](const Cursor& row) { return belongs_to_mix(row.get("MSX").to_text(), number); });
    if (!at_end && recno >= 1 && recno <= c.reccount()) c.go_to(recno);
}

void select_mix_number(Cursor& c, const QString& msx) { select_mix_number(c, text_value(msx)); }

CursorPlace::CursorPlace(Cursor& c) : c_(c), order_(c.order()), recno_(c.recno()), eof_(c.eof()) {}

CursorPlace::~CursorPlace()
{
    try {
        if (c_.order() != order_) c_.set_order(order_);
        if (!eof_ && recno_ >= 1 && recno_ <= c_.reccount()) {
            c_.go_to(recno_);
        } else if (eof_ && !c_.eof()) {
            c_.go_bottom();
            if (!c_.eof()) c_.skip(1);
        }
    } catch (const Error&) {
        // Putting the pointer back is a courtesy; a row gone meanwhile leaves it elsewhere.
    }
}

double num_field(const Cursor& c, const QString& field)
{
    if (c.structure().position(field) == 0) return 0;
    return c.get(field).to_number();
}

namespace {

// Visits the visible rows in record order, leaving order and pointer as they were.
template <class Fn>
void each_row(Cursor& c, Fn fn)
{
    CursorPlace place(c);
    if (!c.order().isEmpty()) c.set_order(QString());
    for (c.go_top(); !c.eof(); c.skip(1)) fn();
}

template <class Row>
Row keyed(const Cursor& c)
{
    Row r;
    r.size = num_field(c, "SIZE");
    r.ihgd = num_field(c, "IHGD");
    r.mhgd = num_field(c, "MHGD");
    r.recno = c.recno();
    return r;
}

}  // namespace

QList<BaseRow> read_base_rows(Cursor& c)
{
    QList<BaseRow> rows;
    each_row(c, [&] {
        BaseRow r = keyed<BaseRow>(c);
        r.pwc = num_field(c, "PWC");
        r.pfm = num_field(c, "PFM");
        r.psa = num_field(c, "PSA");
        r.pwa = num_field(c, "PWA");
        r.psl = num_field(c, "PSL");
        r.par = num_field(c, "PAR");
        r.mfm = num_field(c, "MFM");
        r.ssj = num_field(c, "SSJ");
        r.ss = num_field(c, "SS");
        r.air1 = num_field(c, "AIR1");
        r.air = num_field(c, "AIR");
        r.mul = num_field(c, "MUL");
        r.jan = num_field(c, "JAN");
        r.nc1 = num_field(c, "NC1");
        r.nc = num_field(c, "NC");
        r.sc1 = num_field(c, "SC1");
        r.sc = num_field(c, "SC");
        r.kc1 = num_field(c, "KC1");
        r.kc = num_field(c, "KC");
        rows << r;
    });
    return rows;
}

QList<BuildingWcRow> read_building_rows(Cursor& c)
{
    QList<BuildingWcRow> rows;
    each_row(c, [&] {
        BuildingWcRow r = keyed<BuildingWcRow>(c);
        r.cc = num_field(c, "CC");
        r.aa = num_field(c, "AA");
        r.bb = num_field(c, "BB");
        r.gun = num_field(c, "GUN");
        rows << r;
    });
    return rows;
}

QList<CivilWcRow> read_civil_rows(Cursor& c)
{
    QList<CivilWcRow> rows;
    each_row(c, [&] {
        CivilWcRow r = keyed<CivilWcRow>(c);
        r.aa = num_field(c, "AA");
        r.bb = num_field(c, "BB");
        r.tom = num_field(c, "TOM");
        rows << r;
    });
    return rows;
}

QList<PremiumRow> read_premium_rows(Cursor& c)
{
    QList<PremiumRow> rows;
    each_row(c, [&] {
        PremiumRow r = keyed<PremiumRow>(c);
        r.hjgs = num_field(c, "HJGS");
        rows << r;
    });
    return rows;
}

QList<BinderShareRow> read_binder_share_rows(Cursor& c)
{
    QList<BinderShareRow> rows;
    each_row(c, [&] {
        BinderShareRow r = keyed<BinderShareRow>(c);
        r.flyc2 = num_field(c, "FLYC2");
        r.flyc3 = num_field(c, "FLYC3");
        rows << r;
    });
    return rows;
}

QList<GravelShareRow> read_gravel_share_rows(Cursor& c)
{
    QList<GravelShareRow> rows;
    each_row(c, [&] {
        GravelShareRow r = keyed<GravelShareRow>(c);
        r.aa = num_field(c, "AA");
        r.bb = num_field(c, "BB");
        r.cc = num_field(c, "CC");
        r.dd = num_field(c, "DD");
        rows << r;
    });
    return rows;
}

QList<AirRow> read_air_rows(Cursor& c)
{
    QList<AirRow> rows;
    each_row(c, [&] {
        AirRow r = keyed<AirRow>(c);
        r.aa = num_field(c, "AA");
        r.bb = num_field(c, "BB");
        rows << r;
    });
    return rows;
}

QList<CorrectionRow> read_correction_rows(Cursor& c)
{
    QList<CorrectionRow> rows;
    each_row(c, [&] {
        CorrectionRow r = keyed<CorrectionRow>(c);
        r.aa = num_field(c, "AA");
        rows << r;
    });
    return rows;
}

MixConditions read_conditions(Cursor& m)
{
    MixConditions k;
    CursorPlace place(m);
    if (!m.order().isEmpty()) m.set_order(QString());
    m.go_top();
    if (m.eof()) return k;
    if (m.structure().position("SDATE")) k.sdate = m.get("SDATE").to_date();
    if (m.structure().position("S_MAN")) k.s_man = m.get("S_MAN").to_text();
    for (int i = 0; i < 4; ++i) {
        k.gjong[i] = num_field(m, "GJONG" + QString::number(i + 1));
        k.gbiju[i] = num_field(m, "GBIJU" + QString::number(i + 1));
    }
    k.sbiju = num_field(m, "SBIJU");
    k.sfm = num_field(m, "SFM");
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        k.sbiju_n[i] = num_field(m, "SBIJU" + n);
        k.s_fm[i] = num_field(m, "S" + n + "FM");
        k.s_pro[i] = num_field(m, "S" + n + "PRO");
    }
    k.cbij = {num_field(m, "CBIJ"), num_field(m, "CBIJ2"), num_field(m, "CBIJ3")};
    k.vv = num_field(m, "VV");
    k.water2 = num_field(m, "WATER2");
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        k.adq[i] = num_field(m, "ADQ" + n);
        k.mult[i] = num_field(m, "MULT" + n);
    }
    k.sv = num_field(m, "SV");
    k.yj = num_field(m, "YJ");
    return k;
}

bool read_wcsa(Cursor& c, WcsaRule& rule)
{
    rule = WcsaRule{};
    CursorPlace place(c);
    if (!c.order().isEmpty()) c.set_order(QString());
    c.go_top();
    if (c.eof()) return false;
    rule.wc1 = num_field(c, "WC1");
    rule.sa1 = num_field(c, "SA1");
    rule.wa1 = num_field(c, "WA1");
    rule.wc2 = num_field(c, "WC2");
    rule.sa2 = num_field(c, "SA2");
    rule.wa2 = num_field(c, "WA2");
    rule.slsa = num_field(c, "SLSA");
    return true;
}

void define_mdesign_orders(Cursor& c)
{
    // Numbers written right-aligned in ten characters order as numbers do (not negative
    // ones, which no code, size, strength or slump is).
    auto n10 = [](const Cursor& r, const char* f) { return num_to_text(r.get(f).to_number(), 10, 2); };
    c.define_order(QStringLiteral("코드순"), [n10](const Cursor& r) { return n10(r, "CODE"); });
    c.define_order(QStringLiteral("규격순"), [n10](const Cursor& r) {
        return num_to_text(text_value(r.get("GMAX").to_text()), 10, 2) + n10(r, "HCGD") + n10(r, "SLMP");
    });
}

std::array<QString, 4> gravel_fields(const Structure& s, const std::array<int, 4>& chg)
{
    static const char* const usual[4] = {"G25", "G40", "G19", "G13"};
    std::array<QString, 4> names;
    for (int i = 0; i < 4; ++i)
        names[i] = chg[i] >= 1 && chg[i] <= s.count() ? s.field(chg[i]).name : QString(usual[i]);
    return names;
}

void write_specified_row(Cursor& c, const SpecifiedMixRow& r, const std::array<int, 4>& chg)
{
    const std::array<QString, 4> g = gravel_fields(c.structure(), chg);
    for (int i = 0; i < 4; ++i) {
        c.set(g[i], r.gravel[i]);
        c.set("GOL" + QString::number(i + 1), r.gravel[i]);
    }
    c.set("SAND", r.sand[0]);
    c.set("SAND2", r.sand[1]);
    c.set("SAND3", r.sand[2]);
    c.set("CEMENT", r.cement[0]);
    c.set("CEMENT2", r.cement[1]);
    c.set("CEMENT3", r.cement[2]);
    c.set("WATER", r.water[0]);
    c.set("WATER2", r.water[1]);
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        c.set("ADM" + n, r.adm[i]);
        c.set("MMULT" + n, r.mmult[i]);
    }
    c.set("UTW", r.utw);
    c.set("HHSY", r.hhsy);
    c.set("SA", r.sa);
    c.set("PSA", r.psa);
    c.set("WC", r.wc);
    c.set("BDGS", r.bdgs);
    c.set("TYPE", r.type);
}

}  // namespace kv
