/*
 * Describes the CMPT, CPKT and CONJIL sheets as data: a header, rows of cells and a compute
 * function, which record_spec hands out by name. Each compute function reads inputs from the
 * record, passes them to the product calculations and returns an Outcome, with results for record
 * fields in store and texts for display in values. Cells and compute functions meet through string
 * keys alone, so a key renamed on one side must be renamed on the other. CONJIL also reads the mix
 * design table for its unit water.
 */
#include "screens/product/record_specs.h"

#include "base/numtext.h"
#include "calc/binder/binder.h"
#include "calc/product/certificate.h"
#include "shell/shell.h"

namespace kv {

namespace {

using binder::Outcome;
using binder::reading;
using binder::Record;

// Fills a column that has nothing to show, so that the cells after it stay in their places.
const BinderCell none = caption("");

// The cell comes in by value, so the change touches just this copy.
BinderCell wide(BinderCell c, int span)
{
    c.span = span;
    return c;
}

// Lets a cell take a field and name put together at run time: box("") or shown("") fixes the kind
// of cell, and both strings are then replaced here.
BinderCell named(BinderCell c, const QString& field, const QString& name)
{
    c.text = field;
    c.name = name;
    return c;
}

// Spreads a date over three keys made from the stem, so "cal" gives cal1, cal2 and cal3.
// date_texts must return at least three texts, for an invalid date too.
void dates(Outcome& o, const char* stem, QDate d)
{
    const QStringList t = binder::date_texts(d);
    for (int i = 0; i < 3; ++i) o.values.insert(QString::fromLatin1(stem) + QString::number(i + 1), t[i]);
}

QString text_of(double v, int width, int decimals) { return num_to_text(v, width, decimals); }

// --- CMPT ---
Outcome cmpt(const Record& r)
{
    // H1 to H9 are three ages of three specimens each, in the order in which cmpt_spec lays out
    // the rows.
    std::array<double, 9> loads{};
    for (int i = 0; i < 9; ++i) loads[i] = reading(r, QStringLiteral("H%1").arg(i + 1));
    const product::MortarResult m = product::mortar_strengths(loads);
    Outcome o;
    for (int i = 0; i < 9; ++i) {
        // The strength goes out twice: as a number for the field K1 to K9, and as text for the
        // cell kk1 to kk9.
        o.store.insert(QStringLiteral("K%1").arg(i + 1), m.K[i]);
        o.values.insert(QStringLiteral("kk%1").arg(i + 1), text_of(m.K[i], 4, 1));
    }
    // The mean loads continue the numbering of the nine single loads: age 0 gives h10 and ave1,
    // age 2 gives h12 and ave3.
    for (int a = 0; a < 3; ++a) {
        o.values.insert(QStringLiteral("h%1").arg(10 + a), text_of(m.mean_load[a], 8, 0));
        o.values.insert(QStringLiteral("ave%1").arg(a + 1), text_of(m.mean[a], 5, 1));
    }
    const QDate made = r.value(QStringLiteral("TDATE")).to_date();
    dates(o, "cal", made);
    // The test days count from the making date: specimens made on 1 March give 4, 8 and 29 March.
    // An invalid date is passed on unchanged.
    dates(o, "cbl", made.isValid() ? made.addDays(3) : made);
    dates(o, "ccl", made.isValid() ? made.addDays(7) : made);
    dates(o, "cdl", made.isValid() ? made.addDays(28) : made);
    return o;
}

BinderSpec cmpt_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("CMPT");
    s.caption = QStringLiteral("Quarnel - 시멘트몰탈 압축 시험성과표");
    s.heading = QStringLiteral("시멘트몰탈 압축강도 시험성과표");
    s.compute = cmpt;
    s.header = {{"서류번호", "로트번호", "공시체제조일"}, {"시험자", "공시체규격"}};
    BinderCell kind = quiet_box("JONG", "종류");
    kind.mask = QString(20, u'X');
    BinderCell flow = quiet_box("HU", "후로우값");
    flow.mask = QStringLiteral("999");
    s.rows = {{caption("종      류"), kind, caption("후로우 값"), flow, caption("양생수조온도"),
               caption("20 ± 3 ℃")},
              {caption("구    분"), caption("재    령"), caption("하 중 (N)"), caption("강도( MPa )"),
               caption("비      고")}};
    const char* ages[] = {"3  일", "7  일", "28  일"};
    // Runs parallel to ages, so both arrays must keep the same order and length.
    const char* stems[] = {"3", "7", "28"};
    for (int a = 0; a < 3; ++a)
        for (int n = 1; n <= 3; ++n) {
            // Turns age and specimen into the running number that cmpt uses. The second specimen
            // of the 7-day group has a = 1 and n = 2, so i is 5 and the row binds H5, kk5 and B5,
            // while its names end in 72. The age caption stands on the first row of each group.
            const int i = a * 3 + n;
            const QString no = QString::fromLatin1(stems[a]) + QString::number(n);
            s.rows << BinderRow{
                n == 1 ? caption(ages[a]) : none, caption(QStringLiteral("X %1").arg(n).toUtf8().constData()),
                named(box(""), QStringLiteral("H%1").arg(i), QStringLiteral("하중") + no),
                named(shown(""), QStringLiteral("kk%1").arg(i), QStringLiteral("강도") + no),
                named(box(""), QStringLiteral("B%1").arg(i), QStringLiteral("비고%1").arg(i))};
        }
    return s;
}

// --- CPKT ---
Outcome cpkt(const Record& r)
{
    // H1 to H6 are loads and K1 to K6 are air readings here, whereas in CMPT the K fields receive
    // computed strengths. Specimens 1 to 3 belong to the first age and 4 to 6 to the second.
    std::array<double, 6> loads{}, air{};
    for (int i = 0; i < 6; ++i) {
        loads[i] = reading(r, QStringLiteral("H%1").arg(i + 1));
        air[i] = reading(r, QStringLiteral("K%1").arg(i + 1));
    }
    // Of the two specimen dimensions on the sheet, GGUY1 alone enters the calculation; GGUY2 is
    // not read here.
    const product::CylinderResult c =
        product::cylinder_strengths(loads, reading(r, QStringLiteral("GGUY1")), air);
    Outcome o;
    // The six strengths exist together or not at all. Without them the texts are still set, but
    // empty, so no key is missing.
    for (int i = 0; i < 6; ++i)
        o.values.insert(QStringLiteral("kf%1").arg(i + 1), c.kf ? text_of((*c.kf)[i], 6, 1) : QString());
    // The means take the numbers after the specimens' own: a = 0 fills ave1, h8 and k8, and a = 1
    // fills ave2, h9 and k9. The loads and air contents go in as the calculation returns them,
    // without text_of.
    for (int a = 0; a < 2; ++a) {
        o.values.insert(QStringLiteral("ave%1").arg(a + 1), c.ave[a] ? text_of(*c.ave[a], 3, 0) : QString());
        o.values.insert(QStringLiteral("h%1").arg(8 + a), c.mean_load[a]);
        o.values.insert(QStringLiteral("k%1").arg(8 + a), c.mean_air[a]);
    }
    dates(o, "cal", r.value(QStringLiteral("TDATE")).to_date());
    // The 7 and 28 days count from CDATE and not from TDATE, which fills the cal texts; CMPT
    // counts from TDATE.
    const QDate cast = r.value(QStringLiteral("CDATE")).to_date();
    dates(o, "cbl", cast.isValid() ? cast.addDays(7) : cast);
    dates(o, "ccl", cast.isValid() ? cast.addDays(28) : cast);
    o.notes = c.notes;
    return o;
}

BinderSpec cpkt_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("CPKT");
    s.caption = QStringLiteral("모래염화");
    s.heading = QStringLiteral("콘크리트압축강도시험성과표");
    s.검사종류 = 2;
    s.compute = cpkt;
    // The header and the mix, and the lot's chloride as the first specimen's.
    s.lot_fields = {"TNO", "NAP", "NAP_CODE", "CDATE", "TDATE", "MAN", "M_CODE", "MSX", "SNO", "TYPE", "YUM"};
    s.mix_lookup = true;
    s.header = {{"서류번호", "로트번호", "시험일자", "채취일자"}, {"납품처", "시험자"}};
    s.rows = {{caption("공시체  규격"), caption("φ"), box("GGUY1", "공시체1"), caption("㎝"), caption("×"),
               box("GGUY2", "공시체2"), caption("㎝")},
              {caption("대기"), box("GTEM", "대기"), caption("℃"), caption("수온"), caption("양생표준"),
               box("STEM", "양생표준"), caption("℃")},
              {caption("콘크리트온도"), box("TEM", "콘크리트온도"), caption("℃"), caption("슬럼프"),
               box("SUL", "슬럼프규격")},
              {caption("구   분"), none, caption("하 중 (N)"), caption("강도(MPa)"), caption("공기량 (%)"),
               caption("염화 물량 (kg/㎥)")}};
    for (int i = 1; i <= 6; ++i) {
        // True for specimens 1 and 4, the first of each age, which carry the age caption. The same
        // remainder numbers the specimens X1 to X3 within each group.
        const bool first = (i - 1) % 3 == 0;
        const char* age = i <= 3 ? "7 일" : "28일";
        // The first row is bound to YUM and the others to B2 to B6, so no cell here uses B1.
        const QString chloride = i == 1 ? QStringLiteral("YUM") : QStringLiteral("B%1").arg(i);
        s.rows << BinderRow{first ? caption(age) : none,
                            caption(QStringLiteral("X%1").arg((i - 1) % 3 + 1).toUtf8().constData()),
                            named(box(""), QStringLiteral("H%1").arg(i), QStringLiteral("하중%1").arg(i)),
                            named(shown(""), QStringLiteral("kf%1").arg(i), QStringLiteral("강도%1").arg(i)),
                            named(box(""), QStringLiteral("K%1").arg(i), QStringLiteral("공기량%1").arg(i)),
                            named(box(""), chloride, QStringLiteral("염화물량%1").arg(i))};
    }
    // Both mean rows follow the six specimen rows, the 7-day one first. Their keys are those that
    // cpkt fills.
    s.rows << BinderRow{caption("평   균"), none, shown("h8", "평균하중7"), shown("ave1", "평균강도7"),
                        shown("k8", "평균공기량7")};
    s.rows << BinderRow{caption("평   균"), none, shown("h9", "평균하중28"), shown("ave2", "평균강도28"),
                        shown("k9", "평균공기량28")};
    return s;
}

// --- CONJIL ---
Value value_of(const std::optional<double>& v) { return v ? Value(*v) : Value(); }

Outcome conjil(const Record& r)
{
    product::ChlorideInput in;
    // Each determination owns six CHK fields, five inputs and then its result. With m = 0 the
    // inputs are CHK1 to CHK5, with m = 1 they are CHK7 to CHK11, which leaves CHK6 and CHK12 for
    // the store below.
    for (int m = 0; m < 2; ++m) {
        auto f = [&](int i) { return reading(r, QStringLiteral("CHK%1").arg(m * 6 + i)); };
        in.t[m] = {f(1), f(2), f(3), f(4), f(5)};
    }
    in.CL1 = reading(r, QStringLiteral("CL1"));
    in.CL3 = reading(r, QStringLiteral("CL3"));
    in.GICL = reading(r, QStringLiteral("GICL"));
    const std::optional<double> w =
        unit_water(r.value(QStringLiteral("MSX")).to_text(), reading(r, QStringLiteral("SNO")));
    // A mix that is not found counts as zero water in the calculation, and the wat text then shows
    // that zero as well.
    in.W = w.value_or(0);
    const product::ChlorideResult c = product::chloride(in);
    Outcome o;
    // value_of turns an absent result into a default Value instead of 0. The key is still
    // inserted, so a missing result stays distinct from a computed zero.
    o.store.insert(QStringLiteral("CHK6"), value_of(c.C[0]));
    o.store.insert(QStringLiteral("CHK12"), value_of(c.C[1]));
    o.store.insert(QStringLiteral("AVE"), value_of(c.AVE));
    // Inputs and results alternate in the CL fields: CL1 leads to CL2 and CL3 to CL4.
    o.store.insert(QStringLiteral("CL2"), value_of(c.CL[0]));
    o.store.insert(QStringLiteral("CL4"), value_of(c.CL[1]));
    o.store.insert(QStringLiteral("AVE1"), value_of(c.AVE1));
    o.values.insert(QStringLiteral("wat"), text_of(in.W, 5, 1));
    for (int m = 0; m < 2; ++m)
        o.values.insert(QStringLiteral("yum%1").arg(m + 1), c.yum[m] ? text_of(*c.yum[m], 9, 3) : QString());
    o.values.insert(QStringLiteral("pa1"), c.pa1);
    o.values.insert(QStringLiteral("pa2"), c.pa2);
    dates(o, "cal", r.value(QStringLiteral("TDATE")).to_date());
    o.notes = c.notes;
    return o;
}

BinderSpec conjil_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("CONJIL");
    s.caption = QStringLiteral("conc염화");
    s.heading = QStringLiteral("콘크리트 염화물 시험성적서");
    s.검사종류 = 2;
    s.compute = conjil;
    s.mix_lookup = true;
    s.header = {{"서류번호", "로트번호", "시험일자"}, {"현장명", "시험자"}};
    s.rows = {{caption("측정슬럼프"), quiet_box("CSL", "슬럼프"), caption("Cℓ 기준치"),
               quiet_box("GICL", "CI기준치"), caption("단위수량"), shown("wat", "단위수량")},
              {wide(caption("  ▣ 염화물량     1. 질 산 은  적 정 법"), 3)},
              {caption("항          목"), caption("측정치1"), caption("측정치2")}};
    // One printed line for both determinations: chk is the field number of the first, and the
    // second lies six higher.
    struct Line {
        const char* label;
        int chk;
        const char* box;
    };
    const Line lines[] = {{" A:적정에 소비된 0.0141N 질산은용액       (㎖)", 1, "질산은용액"},
                          {" B:바탕시험에 소비된 0.0141N 질산은 적정량(㎖)", 2, "결정량"},
                          {" F:0.0141N 질산은 용액의 농도계수", 3, "농도계수"},
                          {" V:시     료     량", 4, "시료량"},
                          {" 0.5:0.0141N 질산은 용액 1㎖의 염화물 이온량", 5, "이온량"},
                          {" C:염 화 물  이 온 량                (㎏/㎥) ", 6, "염화이온"}};
    // The line with chk 3 binds CHK3 and CHK9, and its box name gets the endings 1 and 2. The last
    // line, with chk 6, binds the two results that conjil stores.
    for (const Line& l : lines)
        s.rows << BinderRow{
            caption(l.label),
            named(box(""), QStringLiteral("CHK%1").arg(l.chk), QString::fromUtf8(l.box) + u'1'),
            named(box(""), QStringLiteral("CHK%1").arg(l.chk + 6), QString::fromUtf8(l.box) + u'2')};
    // AVE is bound as a box, like CL2, CL4 and AVE1 below, although conjil stores a value for each
    // of these fields.
    s.rows << BinderRow{caption(" 평     균     치                    (㎏/㎥) "), box("AVE", "평균1")};
    s.rows << BinderRow{wide(caption("2. 이 온  전 극 법"), 3)};
    s.rows << BinderRow{caption(""), caption("X 1"), caption("X 2")};
    s.rows << BinderRow{caption("  염 화 물 이 온 량               (%)"), box("CL1", "이온전극1"),
                        box("CL3", "이온전극2")};
    s.rows << BinderRow{caption("  염 화 물 이 온 량            (㎏/㎥) "), box("CL2", "염화이온3"),
                        box("CL4", "염화이온4")};
    s.rows << BinderRow{caption("  평     균     치"), box("AVE1", "평균2")};
    return s;
}

}  // namespace

// Returns WATER plus WATER2 of the first MDESIGN row that matches both MSX and CODE. The result is
// empty when the store is not there, the table is missing or no row matches, so the caller has to
// choose its own fallback.
std::optional<double> unit_water(const QString& msx, double sno)
{
    Shell& s = shell();
    // The null test must stay first, since has_table is called through the same pointer.
    if (!s.mdbf || !s.mdbf->has_table(QStringLiteral("MDESIGN"))) return std::nullopt;
    Cursor mix(s.mdbf, QStringLiteral("MDESIGN"), QStringLiteral("conjil_water"));
    const double number = text_value(msx);
    // MSX is compared as a number on both sides, so two spellings that text_value reads as the
    // same number match. The scan runs in table order and stops at the first hit, so with
    // duplicate mixes the earlier row wins.
    for (mix.go_top(); !mix.eof(); mix.skip())
        if (text_value(mix.get(QStringLiteral("MSX")).to_text()) == number &&
            mix.get(QStringLiteral("CODE")).to_number() == sno)
            return mix.get(QStringLiteral("WATER")).to_number() +
                   mix.get(QStringLiteral("WATER2")).to_number();
    return std::nullopt;
}

// Must list the same names that record_spec recognises, because a name found just here would get
// an empty spec.
QStringList record_screen_names() { return {"CMPT", "CPKT", "CONJIL"}; }

// The name is upper-cased first, so "cmpt" finds CMPT. An unknown name raises no error but yields
// a default BinderSpec with none of the settings made above.
BinderSpec record_spec(const QString& name)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("CMPT")) return cmpt_spec();
    if (n == QLatin1String("CPKT")) return cpkt_spec();
    if (n == QLatin1String("CONJIL")) return conjil_spec();
    return {};
}

}  // namespace kv
