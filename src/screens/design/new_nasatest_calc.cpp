// The calculations of new_nasatest: each reads the current document's rows, runs its pure
// step of calc/design and writes back what the step gives (through the engine's width and
// type checks), or shows it in the page's boxes.
#include "base/numtext.h"
#include "calc/common/generated.h"
#include "calc/design/base_correction.h"
#include "calc/design/strength_chart.h"
#include "chart/chart.h"
#include "framework/generated_mark.h"
#include "screens/design/new_nasatest.h"
#include "screens/design/new_nasatest_tables.h"
#include "shell/commits.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

namespace {

Num num(const Cursor& c, const QString& f)
{
    if (c.eof()) return {};
    const Value v = c.get(f);
    return v.is_null() ? Num() : Num(v.to_number());
}
Num num(const Cursor& c, const char* f) { return num(c, QString::fromUtf8(f)); }

// The numeric value of a text field; an empty text is no value.
Num text_num(const Cursor& c, const char* f)
{
    if (c.eof()) return {};
    const QString t = c.get(QString::fromUtf8(f)).to_text().trimmed();
    return t.isEmpty() ? Num() : Num(text_value(t));
}

// A value that is never 0 where it was measured or typed (an S/A, a unit water, a W/B): an
// empty field, or the 0 of a row stored before empty numbers were kept, is no value.
Num nonzero(Num v) { return v.ok() && v.value() != 0 ? v : Num(); }

Value val(Num n) { return n.ok() ? Value(n.value()) : Value(); }

void put(Cursor& c, const char* field, const Value& v) { set_field(c, QString::fromUtf8(field), v); }
void put(Cursor& c, const char* field, Num n) { put(c, field, val(n)); }

}  // namespace

design::BatchRules NewNasatestScreen::rules()
{
    design::BatchRules k;
    Cursor& r = table(nasa::보정조건);
    if (!go_first(r)) return k;
    k.k_SL = num(r, "슬럼프wa").or_0();
    k.k_SA = num(r, "잔골재율wa").or_0();
    k.k_AW = text_num(r, "공기량wa").or_0();
    k.k_AS = text_num(r, "공기량sa").or_0();
    k.k_WS = num(r, "물결합재비").or_0();
    return k;
}

// ---- Required strength and W/B ----

void NewNasatestScreen::배합강도결정(bool store)
{
    Cursor& b = design_basis();
    if (b.eof() || docuno_.isEmpty()) return;
    const design::RequiredStrength rs = design::required_strength(num(b, "설계기준강도"));
    str1 = rs.str1;
    if (store) {
        Cursor& s = table(nasa::배합강도결정);
        if (go_first(s)) put(s, "배합강도", rs.fcr);
        Cursor& m = table(nasa::배합기준자료);
        if (go_first(m)) put(m, "슬럼프", b.get(QStringLiteral("슬럼프")));
    }
    wc계산(store);
}

void NewNasatestScreen::wc계산(bool store)
{
    Cursor& s = table(nasa::배합강도결정);
    if (!go_first(s)) return;
    const double a = text_value(s.get(QStringLiteral("토목a")).to_text());
    const Num fcr = num(s, "배합강도");
    const design::FormulaWB w = design::formula_wb(fcr, a, num(s, "토목b"));
    note(w.notes);
    if (!store) return;
    put(s, "최종물비", w.wb);
    put(s, "목표강도", fcr);
    Cursor& bt = table(nasa::배치시험결과);
    if (go_first(bt)) put(bt, "wc비", w.wb);
    Cursor& m = table(nasa::배합기준자료);
    if (go_first(m)) put(m, "물결합재비", w.wb);
}

// ---- The base-mix corrections ----

void NewNasatestScreen::보정량계산(bool to_batch1)
{
    Cursor& b = design_basis();
    if (b.eof() || docuno_.isEmpty()) return;
    const design::BaseMix base{num(b, "조립율"),     num(b, "물시멘트비"), num(b, "기준슬럼프"),
                               num(b, "기준공기량"), num(b, "잔골재율"),   num(b, "단위수량")};
    Cursor& m = table(nasa::배합기준자료);
    const bool has_m = go_first(m);
    design::MixConditions6 cond;
    if (has_m) cond = {num(m, "잔골재조립"), num(m, "물결합재비"), num(m, "슬럼프"), num(m, "공기량")};
    Cursor& k = table(nasa::보정조건);
    const bool has_k = go_first(k);
    design::CorrectionRules r;
    if (has_k) {
        r.조립율변동 = num(k, "조립율변동"), r.조립율sa = num(k, "조립율sa");
        r.wb변동 = num(k, "wb변동"), r.sa_변동 = num(k, "sa_변동");
        r.slump_보정 = num(k, "slump_보정"), r.슬럼프wa = num(k, "슬럼프wa");
        r.공기량변동 = num(k, "공기량변동"), r.공기량sa = text_num(k, "공기량sa"),
        r.공기량wa = text_num(k, "공기량wa");
        r.spa_sa = num(k, "spa_sa"), r.잔골재율wa = num(k, "잔골재율wa");
        r.굵은골재sa = num(k, "굵은골재sa"), r.굵은골재wa = num(k, "굵은골재wa");
        r.부순골재sa = num(k, "부순골재sa"), r.부순골재wa = num(k, "부순골재wa");
    }
    const design::CorrectionResult c = design::base_corrections(base, cond, r);
    if (c.base_slump_defaulted) put(b, "기준슬럼프", Value(c.base_slump));
    if (has_k) {
        const char* steps[] = {"조립율변동", "wb변동", "slump_보정", "공기량변동", "spa_sa"};
        for (size_t i = 0; i < 5; ++i)
            if (c.defaulted[i]) put(k, steps[i], Value(c.steps[i]));
    }
    set_box(p3(QStringLiteral("c_FM")), c.c_FM, 1);
    set_box(p3(QStringLiteral("c_WB")), c.c_WB, 1);
    set_box(p3(QStringLiteral("c_AIR")), c.c_AIR, 1);
    set_box(p3(QStringLiteral("w_SL")), c.w_SL, 1);
    set_box(p3(QStringLiteral("w_AIR")), c.w_AIR, 1);
    set_box(p3(QStringLiteral("w_SA")), c.w_SA, 1);
    set_box(p3(QStringLiteral("sum_S")), c.sum_S, 1);
    set_box(p3(QStringLiteral("sum_W")), c.sum_W, 0);
    set_box(p3(QStringLiteral("S")), c.S, 1);
    set_box(p3(QStringLiteral("W")), c.W, 1);
    note(c.notes);
    if (has_m) put(m, "잔골재울", c.S);
    // Batch 1 takes the corrected values while it has none of its own, or when the user
    // asks for them; values typed for batch 1 stay.
    Cursor& bt = table(nasa::배치시험결과);
    if (!go_first(bt)) return;
    if (c.W.ok() && (to_batch1 || !nonzero(num(bt, "단위수량")).ok())) put(bt, "단위수량", c.W);
    if (c.S.ok() && (to_batch1 || !nonzero(num(bt, "잔골재율")).ok())) put(bt, "잔골재율", c.S);
}

// ---- Trial batches ----

void NewNasatestScreen::s2계산()
{
    보정량계산();
    Cursor& bt = table(nasa::배치시험결과);
    const char* sa[] = {"Text10", "Text11", "Text12"};
    const char* sl[] = {"Text5", "Text3", "Text7"};
    const char* wa[] = {"Text13", "Text14", "Text15"};
    const char* ar[] = {"Text25", "Text26", "Text27"};
    for (int i = 0; i < 3; ++i) {
        const bool has = go_row(bt, i);
        set_box(p4(QString::fromLatin1(sa[i])), has ? num(bt, "잔골재율") : Num());
        set_box(p4(QString::fromLatin1(sl[i])), has ? text_num(bt, "slump") : Num());
        set_box(p4(QString::fromLatin1(wa[i])), has ? num(bt, "단위수량") : Num());
        set_box(p4(QString::fromLatin1(ar[i])), has ? num(bt, "air") : Num());
    }
    for (const char* n : {"Text20", "Text21", "Text22", "Text23"})
        set_box(p4(QString::fromLatin1(n)), Num(0));
    배치보정값계산();
}

void NewNasatestScreen::배치시험데이타입력()
{
    Cursor& bt = table(nasa::배치시험결과);
    auto box = [&](const char* n) { return box_num(p4(QString::fromLatin1(n))); };
    design::DerivationInput in;
    in.sl1 = box("Text5"), in.sa1 = box("Text10"), in.wa1 = box("Text13"), in.ar1 = box("Text25");
    in.wo1 = box("Text18");
    in.sl3 = box("Text7"), in.sa3 = box("Text12"), in.wa3 = box("Text15");
    in.wo2 = box("Text6");
    Cursor& m = table(nasa::배합기준자료);
    in.ar3 = go_first(m) ? num(m, "공기량") : Num();
    // Batch 2's air starts at the target air plus the offset its generation drew, if any.
    if (go_row(bt, 1)) in.air_draw = num(bt, "gen_air");
    in.k = rules();
    const design::DerivedBatch2 d = design::derive_batch2(in);
    note(d.notes);
    set_box(p4(QStringLiteral("Text3")), d.ok ? d.sl2 : Num());
    set_box(p4(QStringLiteral("Text11")), d.ok ? d.sa2 : Num());
    set_box(p4(QStringLiteral("Text14")), d.ok ? d.wa2 : Num());
    set_box(p4(QStringLiteral("Text26")), d.ok ? d.ar2 : Num());

    const Num wb1 = go_first(bt) ? num(bt, "wc비") : Num();
    struct Values {
        Num sl, sa, wa, wo, ar;
    };
    const Values rows[3] = {
        {in.sl1, in.sa1, in.wa1, in.wo1, in.ar1},
        d.ok ? Values{d.sl2, d.sa2, d.wa2, in.wo2, d.ar2} : Values{{}, {}, {}, in.wo2, {}},
        {in.sl3, in.sa3, in.wa3, Num(0), in.ar3}};
    // What stands where a trial batch's readings belong: batch 1's slump and air as typed;
    // batch 2's worked out (its air from the target or a draw, its slump back-computed), so
    // marked; batch 3's slump as typed beside the target air, which is no reading either.
    const int marks[3] = {0, d.ok ? generated::kMade : 0,
                          in.ar3.ok() ? generated::after_typed(generated::kMade, 0, 2) : 0};
    for (int i = 0; i < 3; ++i) {
        if (!go_row(bt, i)) continue;
        const Values& v = rows[i];
        put(bt, "slump", Value(design::slump_text(v.sl)));
        put(bt, "잔골재율", v.sa);
        put(bt, "단위수량", v.wa);
        put(bt, "wc비", wb1);
        put(bt, "work", v.wo);
        put(bt, "air", v.ar);
        if (i > 0) put(bt, "gen_chk", Value(marks[i]));
    }
    배치보정값계산();
    배치량계산();
}

void NewNasatestScreen::배치보정값계산()
{
    Cursor& bt = table(nasa::배치시험결과);
    std::array<design::StoredBatch, 3> s{};
    for (int i = 0; i < 3; ++i)
        if (go_row(bt, i))
            s[size_t(i)] = {text_num(bt, "slump"), num(bt, "잔골재율"), num(bt, "단위수량"), num(bt, "work"),
                            num(bt, "air")};
    auto box = [&](const char* n) { return box_num(p4(QString::fromLatin1(n))); };
    const design::BatchCorrections c =
        design::batch_corrections(s, {box("Text10"), box("Text11"), box("Text12")}, rules());
    const std::pair<const char*, Num> shown[] = {
        {"Text17", c.T17}, {"Text19", c.T19}, {"Text28", c.T28}, {"Text29", c.T29}, {"Text2", c.T2},
        {"Text1", c.T1},   {"Text18", c.T18}, {"Text31", c.T31}, {"Text4", c.T4},   {"Text8", c.T8},
        {"Text30", c.T30}, {"Text16", c.T16}, {"Text6", c.T6},   {"Text9", c.T9}};
    for (const auto& [name, v] : shown) set_box(p4(QString::fromLatin1(name)), v, 1);
}

void NewNasatestScreen::배치시험3_w_sa구하기()
{
    Cursor& bt = table(nasa::배치시험결과);
    const bool has2 = go_row(bt, 1);
    const Num sa2 = has2 ? num(bt, "잔골재율") : Num(), wb2 = has2 ? nonzero(num(bt, "wc비")) : Num();
    const Num wo1 = go_first(bt) ? num(bt, "work") : Num();
    Cursor& st = table(nasa::강도시험결과);
    const bool has_final = go_first(st);
    const design::Batch3FromFinal b3 = design::batch3_from_final(
        has_final ? nonzero(num(st, "최종sa")) : Num(), has_final ? nonzero(num(st, "w")) : Num(),
        has_final ? nonzero(num(st, "최종wb")) : Num(), wb2, sa2, rules());
    // Without the final S/A and water of page 6 batch 3 keeps what was typed for it.
    if (b3.ok) {
        set_box(p4(QStringLiteral("Text12")), b3.SA3);
        set_box(p4(QStringLiteral("Text15")), b3.WA3);
        set_box(p4(QStringLiteral("Text18")), wo1, 1);
        set_box(p4(QStringLiteral("Text6")), b3.wo2, 1);
        배치시험데이타입력();
    }
    최종재료량산출();
}

MaterialRow NewNasatestScreen::재료량정보찾기(const QString& name)
{
    MaterialRow row;
    Cursor& c = table(nasa::재료시험결과);
    for (bool ok = go_first(c); ok; c.skip(1), ok = !c.eof()) {
        if (!c.get(QStringLiteral("재료명")).to_text().trimmed().startsWith(name)) continue;
        row.found = true;
        row.재료명 = c.get(QStringLiteral("재료명")).to_text().trimmed();
        row.종류 = c.get(QStringLiteral("종류")).to_text().trimmed();
        row.제조사산지 = c.get(QStringLiteral("제조사산지")).to_text().trimmed();
        row.밀도 = num(c, "밀도"), row.조립율 = num(c, "조립율"), row.흡수율 = num(c, "흡수율");
        row.사용비율 = num(c, "사용비율");
        break;
    }
    auto tell = [&](const QString& m) {
        if (!lookup_messages_.contains(m)) lookup_messages_ << m;
    };
    if (!row.found)
        tell(name + QStringLiteral("해당재료량 정보가 없습니다!!!"));
    else if (!row.밀도.ok() || row.밀도.is_zero())
        tell(QStringLiteral("밀도값이 없거나 재료명이 잘못 됐습니다!!") + QStringLiteral(" (") + row.재료명 +
             QStringLiteral(")"));
    return row;
}

design::MixMaterials NewNasatestScreen::looked_up_materials(const QStringList& names)
{
    design::MixMaterials m;
    for (const QString& n : names) {
        const MaterialRow r = 재료량정보찾기(n);
        const Num rho = r.found ? r.밀도 : Num();
        if (n == QStringLiteral("시멘트")) m.rho_C = rho;
        if (n == QStringLiteral("굵은골재1")) m.rho_G = rho;
        if (n == QStringLiteral("잔골재1")) m.rho_S = rho;
        if (n == QStringLiteral("혼합재1")) m.rho_F = rho, m.share_F = r.found ? r.사용비율 : Num();
        if (n == QStringLiteral("혼화제1")) m.share_D = r.found ? r.사용비율 : Num();
    }
    return m;
}

void NewNasatestScreen::배치량계산()
{
    const design::MixMaterials m = looked_up_materials(
        {QStringLiteral("시멘트"), QStringLiteral("굵은골재1"), QStringLiteral("굵은골재2"),
         QStringLiteral("잔골재1"), QStringLiteral("잔골재2"), QStringLiteral("혼화제1"),
         QStringLiteral("혼화제2"), QStringLiteral("혼합재1"), QStringLiteral("혼합재2")});
    Cursor& bt = table(nasa::배치시험결과);
    const Num wb = go_first(bt) ? nonzero(num(bt, "wc비")) : Num();
    const Cursor& b = design_basis();
    const Num air = num(b, "용적공기량"), dosage = num(b, "혼화제사용");
    for (int i = 0; i < 3; ++i) {
        if (!go_row(bt, i)) continue;
        const design::MixMasses x =
            design::mix_masses(wb, num(bt, "잔골재율"), num(bt, "단위수량"), air, dosage, m);
        note(x.notes);
        put(bt, "배치순서", Value(i + 1));
        put(bt, "물", x.water);
        put(bt, "시멘트", x.cement);
        put(bt, "플라이애시", x.second);
        put(bt, "잔골재1", x.sand);
        put(bt, "부순골재1", x.coarse);
        put(bt, "혼화제1", x.admixture);
    }
}

// ---- Series, strengths, line, final mix ----

void NewNasatestScreen::시방배합산출(bool draw)
{
    Cursor& bt = table(nasa::배치시험결과);
    Cursor& sr = table(nasa::시방배합산출결과);
    Cursor& st = table(nasa::강도시험결과);
    const Cursor& basis = design_basis();
    if (basis.eof() || docuno_.isEmpty()) return;
    design::SeriesInput in;
    std::array<bool, 3> batch_marked{};
    for (int i = 0; i < 3; ++i) {
        if (!go_row(bt, i)) continue;
        if (i == 0) in.w0 = nonzero(num(bt, "wc비")), in.batch_volume = num(bt, "배치용량");
        in.ar[size_t(i)] = num(bt, "air"), in.wa[size_t(i)] = num(bt, "단위수량");
        in.sa[size_t(i)] = num(bt, "잔골재율"), in.sl[size_t(i)] = text_num(bt, "slump");
        batch_marked[size_t(i)] = is_generated(bt, nasa::kMark);
    }
    in.k = rules();
    in.air_volume = num(basis, "용적공기량");
    in.dosage = num(basis, "혼화제사용");
    // The materials by the first word of their names, the last row of a word winning.
    Cursor& mat = table(nasa::재료시험결과);
    for (bool ok = go_first(mat); ok; mat.skip(1), ok = !mat.eof()) {
        const QString n = mat.get(QStringLiteral("재료명")).to_text().remove(QLatin1Char(' '));
        const Num rho = num(mat, "밀도");
        if (n.startsWith(QStringLiteral("시멘트"))) in.m.rho_C = rho;
        if (n.startsWith(QStringLiteral("굵은골재"))) in.m.rho_G = rho;
        if (n.startsWith(QStringLiteral("잔골재"))) in.m.rho_S = rho;
        if (n.startsWith(QStringLiteral("혼합재"))) in.m.rho_F = rho, in.m.share_F = num(mat, "사용비율");
    }
    // The series as stored: a drawn one, or one under typed strengths, keeps its centre.
    bool generated = false;
    for (int x = 0; x < 3; ++x) {
        if (!go_row(sr, 2 * x)) continue;
        generated = generated || is_generated(sr, nasa::kMark);
        in.row_air[size_t(x)] = num(sr, "air");
        in.row_slump[size_t(x)] = text_num(sr, "slump");
    }
    in.generated = generated && !draw;
    if ((generated || typed_strengths_exist()) && go_row(sr, 2)) in.centre = nonzero(num(sr, "물시멘트비"));
    std::optional<design::SeriesDraw> drawn;
    if (draw) drawn = design::draw_series(random);
    const design::SeriesResult r = design::mix_series(in, drawn);
    note(r.notes);
    if (!r.ok) return;
    const bool series_marked = draw || generated;
    auto row_at = [&](Cursor& c, int index) -> Cursor& {
        if (!go_row(c, index)) {
            c.append_blank();
            c.set(QStringLiteral("docuno"), docuno_);
        }
        return c;
    };
    Cursor& d = table(nasa::배합강도결정);
    const Num final_wb = go_first(d) ? num(d, "최종물비") : Num();
    for (int x = 0; x < 3; ++x) {
        const design::SeriesMix& mx = r.mix[size_t(x)];
        const design::MixMasses& p = mx.per_m3;
        const bool marked = series_marked || batch_marked[size_t(x)];
        Cursor& a = row_at(sr, 2 * x);
        put(a, "배치순서", Value(x + 1));
        put(a, "물시멘트비", mx.wc);
        put(a, "잔골재율", mx.sa);
        put(a, "단위수량", mx.wa);
        put(a, "시멘트", p.cement);
        put(a, "굵은골재1", p.coarse);
        put(a, "잔골재1", p.sand);
        put(a, "혼화제1", p.admixture);
        put(a, "플라이애시", p.second);
        put(a, "air", mx.air);
        put(a, "slump", Value(design::slump_text(mx.slump)));
        // Every mix per m³ takes batch 3's slump and air unless the series was drawn.
        if (series_marked || batch_marked[2]) mark_generated(a, nasa::kMark);

        // The strength row of the mix, appended when the document has none.
        bool found = false;
        for (bool ok = go_first(st); ok; st.skip(1), ok = !st.eof())
            if (int(st.get(QStringLiteral("배치순서")).to_number()) == x + 1) {
                found = true;
                break;
            }
        if (!found) {
            st.append_blank();
            st.set(QStringLiteral("docuno"), docuno_);
            st.set(QStringLiteral("배치순서"), x + 1);
        }
        put(st, "최종wb", final_wb);
        put(st, "wb", mx.wc);
        put(st, "bw", mx.bw);
        put(st, "잔골재율", mx.sa);
        put(st, "단위수량", mx.wa);
        put(st, "air", in.ar[size_t(x)]);
        put(st, "slump", Value(design::slump_text(in.sl[size_t(x)])));
        put(st, "gen_mix", Value(marked ? generated::kMade : 0));

        Cursor& t = row_at(sr, 2 * x + 1);
        put(t, "배치순서", Value(x + 1));
        put(t, "물시멘트비", mx.wc);
        put(t, "잔골재율", mx.sa);
        put(t, "단위수량", mx.b_water);
        put(t, "시멘트", mx.b_cement);
        put(t, "플라이애시", mx.b_second);
        put(t, "잔골재1", mx.b_sand);
        put(t, "굵은골재1", mx.b_coarse);
        put(t, "혼화제1", mx.b_admixture);
        put(t, "air", in.ar[size_t(x)]);
        put(t, "slump", Value(design::slump_text(in.sl[size_t(x)])));
        if (marked) mark_generated(t, nasa::kMark);
    }
}

void NewNasatestScreen::강도생성()
{
    wc계산(false);
    Cursor& d = table(nasa::배합강도결정);
    if (!go_first(d)) return;
    const double a = text_value(d.get(QStringLiteral("토목a")).to_text());
    const Num b = num(d, "토목b"), T = num(d, "목표강도"), spread = num(d, "변동폭"),
              target_wb = num(d, "최종물비");
    Cursor& st = table(nasa::강도시험결과);
    if (go_first(st)) put(st, "목표wb", target_wb);
    if (!T.ok() || T.is_zero()) return;
    bool kept = false;
    for (bool ok = go_first(st); ok; st.skip(1), ok = !st.eof()) {
        // A row holding strengths the user typed is a measurement and stays as it is.
        const double mark = st.get(nasa::kMark).to_number();
        bool any = false;
        for (const char* f : {"강도1", "강도2", "강도3"}) any = any || nonzero(num(st, f)).ok();
        if ((any && !generated::is_marked(mark)) || mark > generated::kMade) {
            kept = true;
            continue;
        }
        const design::GeneratedStrengths g =
            design::generate_strengths(a, b, spread, nonzero(num(st, "wb")), random);
        if (!g.mean.ok()) {
            note({QStringLiteral("물시멘트비나 b 가 없는 배치는 강도를 생성하지 않았습니다")});
            continue;
        }
        put(st, "강도1", g.s[0]);
        put(st, "강도2", g.s[1]);
        put(st, "강도3", g.s[2]);
        put(st, "평균", g.mean);
        mark_generated(st, nasa::kMark);
    }
    if (kept) note({QStringLiteral("입력한 강도가 있는 배치는 그대로 두었습니다")});
}

void NewNasatestScreen::그래프표시() { 회기분석(true); }

design::Regression NewNasatestScreen::회기분석(bool store)
{
    design::Regression r;
    Cursor& d = table(nasa::배합강도결정);
    if (!go_first(d)) return r;
    design::RegressionInput in;
    in.target_strength = num(d, "목표강도");
    in.target_wb = num(d, "최종물비");
    Cursor& st = table(nasa::강도시험결과);
    for (int x = 0; x < 3; ++x) {
        if (!go_row(st, x)) continue;
        if (x == 0) in.row_target_wb = num(st, "목표wb");
        in.wb[size_t(x)] = num(st, "wb");
        in.strengths[size_t(x)] = {num(st, "강도1"), num(st, "강도2"), num(st, "강도3")};
    }
    r = design::regression(in);
    if (!r.ran) return r;
    note(r.notes);
    const char* boxes[3][3] = {
        {"Text17", "Text18", "Text19"}, {"Text22", "Text23", "Text24"}, {"Text25", "Text26", "Text27"}};
    for (size_t x = 0; x < 3; ++x)
        for (size_t k = 0; k < 3; ++k) set_box(p6(QString::fromLatin1(boxes[x][k])), in.strengths[x][k], 3);
    // The chart rows: the set-up makes the table with its four rows; an older table that has
    // fewer gets the missing ones, so no row of the line is lost.
    Cursor& g = chart_table();
    g.go_top();
    for (const design::ChartRow& row : r.rows) {
        if (g.eof()) g.append_blank();
        put(g, "WC", row.WC);
        put(g, "RR", row.RR);
        put(g, "CW", row.CW);
        put(g, "GR_CHK", Value(row.GR_CHK));
        put(g, "목표WC", Value(row.목표WC));
        g.skip(1);
    }
    g.go_top();
    if (msg_) msg_->setText(r.msg.join(QLatin1Char('\n')));
    if (store)
        for (bool ok = go_first(st); ok; st.skip(1), ok = !st.eof()) {
            put(st, "기울기a", r.A);
            put(st, "기울기b", r.B);
            put(st, "최종bw", r.BW);
        }
    return r;
}

void NewNasatestScreen::그래프재작성()
{
    Cursor& st = table(nasa::강도시험결과);
    const char* boxes[3][3] = {
        {"Text17", "Text18", "Text19"}, {"Text22", "Text23", "Text24"}, {"Text25", "Text26", "Text27"}};
    const char* fields[] = {"강도1", "강도2", "강도3"};
    for (int x = 0; x < 3; ++x) {
        if (!go_row(st, x)) continue;
        std::array<Num, 3> v;
        for (int k = 0; k < 3; ++k) {
            MaskEdit* b = p6(QString::fromLatin1(boxes[x][k]));
            v[size_t(k)] = num(st, fields[k]);
            // Only what the user typed is a new reading: a box left as shown keeps the
            // stored value (and its mark) as it is.
            if (!b || b->text() == shown_.value(b)) continue;
            v[size_t(k)] = box_num(b);
            put(st, fields[k], v[size_t(k)]);
            note_typed(st, k, 3, nasa::kMark);
        }
        const Num mean = design::strength_mean(v);
        put(st, "평균", mean);
        const Num wb = num(st, "wb");
        Cursor& g = chart_table();
        for (g.go_top(); !g.eof() && wb.ok(); g.skip(1))
            if (round_half_away(g.get(QStringLiteral("WC")).to_number(), 2) ==
                round_half_away(wb.value(), 2)) {
                put(g, "RR", mean);
                break;
            }
    }
    회기분석(true);
    그래프데이타작성();
    최종재료량산출();
}

void NewNasatestScreen::최종재료량산출()
{
    Cursor& st = table(nasa::강도시험결과);
    const design::MixMaterials m =
        looked_up_materials({QStringLiteral("혼합재1"), QStringLiteral("시멘트"), QStringLiteral("잔골재1"),
                             QStringLiteral("굵은골재1"), QStringLiteral("혼화제1")});
    if (!go_first(st)) return;
    const design::SeriesFinalMix f =
        design::final_mix(nonzero(num(st, "최종wb")), nonzero(num(st, "최종sa")), nonzero(num(st, "w")),
                          num(design_basis(), "용적공기량"), m);
    note(f.notes);
    const Num none = f.ok ? Num(0) : Num();
    put(st, "G1", f.coarse);
    put(st, "G2", none);
    put(st, "S1", f.sand);
    put(st, "S2", none);
    put(st, "C1", f.cement);
    put(st, "C2", f.second);
    put(st, "A1", f.A1);
    put(st, "A2", none);
}

// ---- The chart ----

namespace {

ChartFormat strength_chart_format()
{
    ChartFormat f;
    f.size_mm = {90, 90};
    f.legend = LegendPlace::None;
    f.x.title = QStringLiteral("W/B (%)");
    f.y.title = QStringLiteral("압축강도 (MPa)");
    f.x.major = 2, f.x.minor = 1, f.y.major = 2, f.y.minor = 1;
    f.series = {
        SeriesStyle{QStringLiteral("강도"), QColor(0, 0, 160), LineStyle::None, 1.0, Marker::FilledCircle, 5},
        SeriesStyle{QStringLiteral("목표"), QColor(200, 0, 0), LineStyle::Dash, 1.0, Marker::None, 0}};
    f.trend_series = 1;
    f.label_series = 2, f.label_point = 1;
    return f;
}

}  // namespace

void NewNasatestScreen::엑셀()
{
    Cursor& st = table(nasa::강도시험결과);
    std::array<Num, 3> wb, mean;
    for (int x = 0; x < 3; ++x)
        if (go_row(st, x)) {
            wb[size_t(x)] = num(st, "wb");
            mean[size_t(x)] = design::strength_mean({num(st, "강도1"), num(st, "강도2"), num(st, "강도3")});
        }
    Cursor& d = table(nasa::배합강도결정);
    const bool has_d = go_first(d);
    const design::ChartSetup c =
        design::chart_setup(wb, mean, has_d ? num(d, "목표강도") : Num(), has_d ? num(d, "최종물비") : Num());
    ChartFormat f = strength_chart_format();
    if (c.limits) {
        f.x.min = c.x_min, f.x.max = c.x_max;
        f.y.min = c.y_min, f.y.max = c.y_max;
    }
    Chart chart(ChartKind::XY, f);
    chart.set_data_tsv(c.text);
    Cursor& g = chart_table();
    g.go_top();
    if (g.eof()) g.append_blank();
    put(g, "GEN1", Value::binary(chart.to_bytes()));
}

void NewNasatestScreen::그래프데이타작성()
{
    Cursor& g = chart_table();
    std::vector<design::ChartRow> rows;
    for (g.go_top(); !g.eof(); g.skip(1))
        rows.push_back({num(g, "WC"), num(g, "RR"), num(g, "CW"),
                        int(g.get(QStringLiteral("GR_CHK")).to_number()),
                        int(g.get(QStringLiteral("목표WC")).to_number())});
    g.go_top();
    if (g.eof()) return;
    const QByteArray bytes = g.get(QStringLiteral("GEN1")).to_binary();
    Chart chart =
        Chart::is_chart(bytes) ? Chart::from_bytes(bytes) : Chart(ChartKind::XY, strength_chart_format());
    // These rows put the B/W on the X axis: the axes follow the data, not the W/B limits of
    // the chart set-up, so the points stay inside the chart.
    ChartFormat f = chart.format();
    f.x.min.reset(), f.x.max.reset(), f.y.min.reset(), f.y.max.reset();
    f.x.title = QStringLiteral("B/W");
    f.x.major = 0, f.x.minor = 0, f.y.major = 0, f.y.minor = 0;
    chart.set_format(f);
    chart.set_data_tsv(design::chart_rows_text(rows));
    put(g, "GEN1", Value::binary(chart.to_bytes()));
}

}  // namespace kv
