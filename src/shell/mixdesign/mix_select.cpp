#include "shell/mixdesign/mix_select.h"

#include <initializer_list>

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

// Positions the cursor on its first visible row in record order for fn, leaving order and
// pointer as they were; false (fn not called) on an empty table.
template <class Fn>
bool at_first_row(Cursor& c, Fn fn)
{
    CursorPlace place(c);
    if (!c.order().isEmpty()) c.set_order(QString());
    c.go_top();
    if (c.eof()) return false;
    fn();
    return true;
}

// One numeric column of a range row: the field name and the member it fills.
template <class Row>
struct RowField {
    const char* name;
    double Row::*member;
};

// Reads every visible row: the range key, then the listed columns (absent ones read 0).
template <class Row>
QList<Row> read_range_rows(Cursor& c, std::initializer_list<RowField<Row>> fields)
{
    QList<Row> rows;
    each_row(c, [&] {
        Row r;
        r.size = num_field(c, "SIZE");
        r.ihgd = num_field(c, "IHGD");
        r.mhgd = num_field(c, "MHGD");
        r.recno = c.recno();
        for (const RowField<Row>& f : fields) r.*f.member = num_field(c, f.name);
        rows << r;
    });
    return rows;
}

}  // namespace

QList<BaseRow> read_base_rows(Cursor& c)
{
    using R = BaseRow;
    return read_range_rows<R>(c, {{"PWC", &R::pwc},
                                  {"PFM", &R::pfm},
                                  {"PSA", &R::psa},
                                  {"PWA", &R::pwa},
                                  {"PSL", &R::psl},
                                  {"PAR", &R::par},
                                  {"MFM", &R::mfm},
                                  {"SSJ", &R::ssj},
                                  {"SS", &R::ss},
                                  {"AIR1", &R::air1},
                                  {"AIR", &R::air},
                                  {"MUL", &R::mul},
                                  {"JAN", &R::jan},
                                  {"NC1", &R::nc1},
                                  {"NC", &R::nc},
                                  {"SC1", &R::sc1},
                                  {"SC", &R::sc},
                                  {"KC1", &R::kc1},
                                  {"KC", &R::kc}});
}

QList<BuildingWcRow> read_building_rows(Cursor& c)
{
    using R = BuildingWcRow;
    return read_range_rows<R>(c, {{"CC", &R::cc}, {"AA", &R::aa}, {"BB", &R::bb}, {"GUN", &R::gun}});
}

QList<CivilWcRow> read_civil_rows(Cursor& c)
{
    using R = CivilWcRow;
    return read_range_rows<R>(c, {{"AA", &R::aa}, {"BB", &R::bb}, {"TOM", &R::tom}});
}

QList<PremiumRow> read_premium_rows(Cursor& c)
{
    return read_range_rows<PremiumRow>(c, {{"HJGS", &PremiumRow::hjgs}});
}

QList<BinderShareRow> read_binder_share_rows(Cursor& c)
{
    using R = BinderShareRow;
    return read_range_rows<R>(c, {{"FLYC2", &R::flyc2}, {"FLYC3", &R::flyc3}});
}

QList<GravelShareRow> read_gravel_share_rows(Cursor& c)
{
    using R = GravelShareRow;
    return read_range_rows<R>(c, {{"AA", &R::aa}, {"BB", &R::bb}, {"CC", &R::cc}, {"DD", &R::dd}});
}

QList<AirRow> read_air_rows(Cursor& c)
{
    return read_range_rows<AirRow>(c, {{"AA", &AirRow::aa}, {"BB", &AirRow::bb}});
}

QList<CorrectionRow> read_correction_rows(Cursor& c)
{
    return read_range_rows<CorrectionRow>(c, {{"AA", &CorrectionRow::aa}});
}

MixConditions read_conditions(Cursor& m)
{
    MixConditions k;
    at_first_row(m, [&] {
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
    });
    return k;
}

bool read_wcsa(Cursor& c, WcsaRule& rule)
{
    rule = WcsaRule{};
    return at_first_row(c, [&] {
        rule.wc1 = num_field(c, "WC1");
        rule.sa1 = num_field(c, "SA1");
        rule.wa1 = num_field(c, "WA1");
        rule.wc2 = num_field(c, "WC2");
        rule.sa2 = num_field(c, "SA2");
        rule.wa2 = num_field(c, "WA2");
        rule.slsa = num_field(c, "SLSA");
    });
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
