#include "shell/mixdesign/trial_tables.h"

#include "base/error.h"
#include "base/numtext.h"
#include "shell/commits.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv {

namespace {

Cursor& area_of(WorkAreas& areas, int n)
{
    Cursor* c = areas.area(n);
    if (!c)
        throw Error(
            QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다").arg(n).arg(mix_table_of_area(n)));
    return *c;
}

double num(const Cursor& c, const QString& f) { return c.eof() ? 0 : c.get(f).to_number(); }

// Restricts `c` to mix number `n` and walks its rows in record order.
template <class Fn>
void each_row(Cursor& c, const QString& n, Fn fn)
{
    select_mix_number(c, n);
    CursorPlace keep(c);
    c.set_order({});
    for (c.go_top(); !c.eof(); c.skip(1)) fn(c);
}

}  // namespace

bool go_mix_row(Cursor& c, const QString& n)
{
    select_mix_number(c, n);
    c.set_order({});
    c.go_top();
    return !c.eof();
}

bool make_mix_row(Cursor& c, const QString& n)
{
    if (go_mix_row(c, n)) return false;
    c.append_blank();
    c.set(QStringLiteral("MSX"), Value(n.trimmed()));
    return true;
}

bool go_size_row(Cursor& c, const QString& n, const QString& size_field, const QString& size)
{
    go_mix_row(c, n);
    for (; !c.eof(); c.skip(1))
        if (c.get(size_field).to_text().trimmed() == size.trimmed()) return true;
    return false;
}

trial::Num reading(const Cursor& c, const QString& field)
{
    if (c.eof()) return std::nullopt;
    const Value v = c.get(field);
    if (v.is_null()) return std::nullopt;
    return v.to_number();
}

double text_number(const Cursor& c, const QString& field)
{
    if (c.eof()) return 0;
    return text_value(c.get(field).to_text());
}

QString dosage_field(int k)
{
    if (k < 3) return QStringLiteral("ADQ%1").arg(k + 1);
    if (k == 3) return QStringLiteral("ADQ");
    return QStringLiteral("ADQ%1").arg(k);
}

QString dilution_field(int k)
{
    if (k < 3) return QStringLiteral("MULT%1").arg(k + 1);
    if (k == 3) return QStringLiteral("MULT");
    return QStringLiteral("MULT%1").arg(k);
}

trial::DesignBasis read_design_basis(const Cursor& m)
{
    trial::DesignBasis b;
    auto f = [&m](const char* name) { return num(m, QString::fromLatin1(name)); };
    b.KSU1 = f("KSU1");
    b.KSU2 = f("KSU2");
    b.KGD1 = f("KGD1");
    b.AOD = f("AOD");
    b.SFM = f("SFM");
    b.MFM = f("MFM");
    b.MUL = f("MUL");
    b.AIR1 = f("AIR1");
    b.AIR = f("AIR");
    b.JAN = f("JAN");
    b.SS = f("SS");
    b.SSJ = f("SSJ");
    b.VV = f("VV");
    b.VV1 = f("VV1");
    b.SM1 = f("SM1");
    b.SM2 = f("SM2");
    for (int i = 0; i < trial::kSizes; ++i) {
        const QString s = trial::size_text(i);
        b.AV[size_t(i)] = num(m, QStringLiteral("AV") + s);
        b.JS[size_t(i)] = num(m, QStringLiteral("JS") + s);
        b.SSc[size_t(i)] = num(m, QStringLiteral("SS") + s);
        b.JW[size_t(i)] = num(m, QStringLiteral("JW") + s);
        b.SW[size_t(i)] = num(m, QStringLiteral("SW") + s);
        b.GBIJ[size_t(i)] = num(m, QStringLiteral("GBIJ") + s);
    }
    b.SBIJ = f("SBIJ");
    b.CBIJ = f("CBIJ");
    b.HSY = f("HSY");
    b.CBIJ3 = f("CBIJ3");
    b.CBIJ4 = f("CBIJ4");
    b.CBIJ5 = f("CBIJ5");
    b.W2PRO = f("W2PRO");
    b.CSY = f("CSY");
    b.WBBW = f("WBBW");
    b.T_GE1 = f("T_GE1");
    b.T_GE2 = f("T_GE2");
    for (int k = 0; k < 15; ++k) {
        b.ADQ[size_t(k)] = num(m, dosage_field(k));
        b.MULT[size_t(k)] = num(m, dilution_field(k));
    }
    return b;
}

QList<trial::PremiumRow> read_hgesu(Cursor& c, const QString& n)
{
    QList<trial::PremiumRow> rows;
    each_row(c, n, [&](const Cursor& r) {
        rows << trial::PremiumRow{num(r, "SIZE"), num(r, "HGD"), num(r, "HGD1"), num(r, "HJGS"),
                                  num(r, "BDSU")};
    });
    return rows;
}

QList<trial::BinderShareRow> read_fly_m1(Cursor& c, const QString& n)
{
    QList<trial::BinderShareRow> rows;
    each_row(c, n, [&](const Cursor& r) {
        rows << trial::BinderShareRow{num(r, "FSIZE"), num(r, "FHGD"), num(r, "FHGD1"), num(r, "FHJGS"),
                                      num(r, "FHJGS1")};
    });
    return rows;
}

QList<trial::WaterRow> read_gw(Cursor& c, const QString& n)
{
    QList<trial::WaterRow> rows;
    each_row(c, n, [&](const Cursor& r) {
        rows << trial::WaterRow{r.get(QStringLiteral("GSIZE")).to_text().trimmed(), num(r, "KGD"),
                                num(r, "SLS"), num(r, "UWAT"), num(r, "WC")};
    });
    return rows;
}

QString trial_suffix(int trial, int size)
{
    return QString::number(trial::gravel_sizes()[size_t(size)] + trial);
}

trial::TrialInput read_trial_input(WorkAreas& areas, const QString& n)
{
    trial::TrialInput in;
    Cursor& mdat = area_of(areas, mix_area::MDAT);
    {
        CursorPlace keep(mdat);
        in.has_basis = go_mix_row(mdat, n);
        in.basis = read_design_basis(mdat);
    }
    const QList<trial::PremiumRow> premiums = read_hgesu(area_of(areas, mix_area::HGESU), n);
    const QList<trial::BinderShareRow> shares = read_fly_m1(area_of(areas, mix_area::FLY_M1), n);
    const QList<trial::WaterRow> water = read_gw(area_of(areas, mix_area::GW), n);
    Cursor& gsa = area_of(areas, mix_area::GSA);
    for (int i = 0; i < trial::kSizes; ++i) {
        trial::SizeBasis& s = in.sizes[size_t(i)];
        const QString size = trial::size_text(i);
        bool found = false;
        each_row(gsa, n, [&](const Cursor& r) {
            if (found || r.get(QStringLiteral("SIZE")).to_text().trimmed() != size) return;
            found = true;
            s.HC = num(r, "HKGD");
            s.SL = num(r, "SL");
            s.CHS = num(r, "CHS");
        });
        s.found = found;
        if (const auto w = trial::w_sub(water, s.HC, size, s.SL)) s.UWAT = w->water;
        s.premium = trial::h_sub(premiums, s.HC, size);
        if (const auto f = trial::f_sub(shares, s.HC, size)) s.p2 = f->c2;
    }
    Cursor& bch = area_of(areas, mix_area::BCH);
    CursorPlace keep(bch);
    if (go_mix_row(bch, n))
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < trial::kSizes; ++i) {
                const QString sfx = trial_suffix(t, i);
                trial::TrialReading& m = in.trials[size_t(t)][size_t(i)];
                m.air = reading(bch, QStringLiteral("AIR") + sfx);
                m.slump = reading(bch, QStringLiteral("SLM") + sfx);
                m.correction = reading(bch, QStringLiteral("WK_") + sfx);
            }
    return in;
}

void write_trial_notes(WorkAreas& areas, const QString& n, const trial::TrialResult& r)
{
    Cursor& bch = area_of(areas, mix_area::BCH);
    CursorPlace keep(bch);
    if (!go_mix_row(bch, n)) return;
    for (int k = 0; k < 4; ++k) set_field(bch, QStringLiteral("TGK%1").arg(k + 1), Value(r.notes[size_t(k)]));
}

std::array<double, 4> read_sand_shares(WorkAreas& areas, const QString& n)
{
    Cursor& bch = area_of(areas, mix_area::BCH);
    CursorPlace keep(bch);
    std::array<double, 4> s{};
    if (!go_mix_row(bch, n)) return s;
    for (int k = 0; k < 4; ++k) s[size_t(k)] = text_number(bch, QStringLiteral("SY%1").arg(k + 1));
    return s;
}

DesignRows read_design_rows(Cursor& m, const QString& n)
{
    DesignRows d;
    each_row(m, n, [&](const Cursor& r) {
        d.rows << trial::SpecifiedInput::Row{num(r, "CODE"),
                                             r.get(QStringLiteral("GMAX")).to_text().trimmed(),
                                             num(r, "HCGD"), num(r, "SLMP")};
        d.recnos << r.recno();
    });
    return d;
}

QList<trial::DesignRow> read_report_rows(Cursor& m, const QString& n)
{
    QList<trial::DesignRow> rows;
    each_row(m, n, [&](const Cursor& r) {
        rows << trial::DesignRow{r.get(QStringLiteral("GMAX")).to_text().trimmed(),
                                 num(r, "HCGD"),
                                 num(r, "SLMP"),
                                 num(r, "WATER"),
                                 num(r, "WATER2"),
                                 num(r, "SA")};
    });
    return rows;
}

void write_design_row(Cursor& m, int recno, const trial::SpecifiedRow& o)
{
    CursorPlace keep(m);
    m.go_to(recno);
    auto put = [&m](const QString& f, double v) { set_field(m, f, Value(v)); };
    put(QStringLiteral("SLMP"), o.slmp);
    put(QStringLiteral("G25"), o.g25);
    put(QStringLiteral("G19"), o.g20);
    put(QStringLiteral("G40"), o.g40);
    put(QStringLiteral("G13"), 0);
    // The copies in the slots' order of the column map (G1 G25, G2 G40, G3 G19, G4 G13), as
    // every other writer of the specified rows keeps them.
    put(QStringLiteral("GOL1"), o.g25);
    put(QStringLiteral("GOL2"), o.g40);
    put(QStringLiteral("GOL3"), o.g20);
    put(QStringLiteral("GOL4"), 0);
    put(QStringLiteral("SAND"), o.sand[0]);
    put(QStringLiteral("SAND2"), o.sand[1]);
    put(QStringLiteral("SAND3"), o.sand[2]);
    put(QStringLiteral("CEMENT"), o.c1);
    put(QStringLiteral("CEMENT2"), o.b2);
    put(QStringLiteral("CEMENT3"), o.b3);
    put(QStringLiteral("CEMENT4"), 0);
    put(QStringLiteral("CEMENT5"), 0);
    put(QStringLiteral("WATER"), o.w1);
    put(QStringLiteral("WATER2"), o.w2water);
    // Admixture k's quantity goes to ADM, ADM1 … ADM14; its dilution to the MDESIGN field of
    // the same slot: MMULT1, MMULT2, MMULT3, MMULT, MMULT4 … MMULT14.
    for (int k = 0; k < 15; ++k) {
        put(k == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(k), o.admixture[size_t(k)]);
        const QString mm = k < 3 ? QStringLiteral("MMULT%1").arg(k + 1)
                                 : (k == 3 ? QStringLiteral("MMULT") : QStringLiteral("MMULT%1").arg(k));
        put(mm, o.dilution[size_t(k)]);
    }
    put(QStringLiteral("UTW"), o.unit_mass);
    put(QStringLiteral("HHSY"), o.p2);
    put(QStringLiteral("SA"), o.sa);
    put(QStringLiteral("WC"), o.wc);
    set_field(m, QStringLiteral("TYPE"), Value(o.type));
    put(QStringLiteral("BDGS"), o.s);
    put(QStringLiteral("MC1"), o.fcr);
}

}  // namespace kv
