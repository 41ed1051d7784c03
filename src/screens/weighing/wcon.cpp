/*
 * Lays out and recomputes the material weighing report, one batch row at a time. A variant
 * describes the rows of the matrix, the base form builds the controls from it, and the constructor
 * adds this report's own header boxes. A recompute first lets correct_row place the cursor and
 * find the field mix, then gathers the row's inputs, has wcon_batch calculate, and writes the
 * results back into the row. Values meant only for the report go through set_value, whose store
 * correct_row empties, so they must be set after it.
 */
#include "screens/weighing/wcon.h"

#include "base/numtext.h"
#include "framework/code_lookup.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/weighing/weighing_tables.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {

// Serves both as registry key and as the variant's name, from which WeighingForm also derives the
// alias of the print table, so these uses cannot drift apart.
const QString kName = QStringLiteral("WCON");

// fromUtf8 matters because a stem may be Korean: nth("오차", 19) gives 오차19, as nth("SS", 5) gives
// SS5.
QString nth(const char* stem, int i) { return QString::fromUtf8(stem) + QString::number(i); }

WeighingVariant wcon_variant()
{
    // Matrix slots count from 0 and field numbers from 1, so stem("SS") maps slot 4 to SS5. The
    // closure keeps only the pointer and outlives this function, so pass it string literals.
    auto stem = [](const char* s) { return [s](int k) { return nth(s, k + 1); }; };
    // The weighed quantities in the decimals the scales give them: aggregates in whole kg,
    // binders and waters to 0.1 kg, admixtures to 0.01 kg (the stored fields keep two
    // decimals for all, which would not fit the matrix box).
    auto measured_mask = [](int k) {
        // The two tests rely on the slot order: whatever lies after S3 and before AD1 is a binder
        // or a water.
        if (k <= slot::S3) return QStringLiteral("99999");
        return k >= slot::AD1 ? QStringLiteral("999.99") : QStringLiteral("9999.9");
    };
    QList<MatrixColumn> cols;
    // With recomputes and selects both false, build_matrix paints a figure and makes no box, which
    // fits a value that only the recompute writes.
    cols.append(
        {QStringLiteral("설정"), QStringLiteral("설정"), MatrixColumn::Row, stem("SS"), {}, false, false});
    // The two true flags make this a box to type in; the final false keeps it in view while the
    // admixture panel is open.
    cols.append({QStringLiteral("계량"), QStringLiteral("계량"), MatrixColumn::Row, wcon_measured_field,
                 measured_mask, true, true, false});
    // The error as the form prints it (EET): blank for a slot left unjudged, where the
    // numeric EE holds 0.
    cols.append(
        {QStringLiteral("오차"), QStringLiteral("오차"), MatrixColumn::Row, stem("EET"), {}, false, false});
    cols.append({QStringLiteral("기준"),
                 QStringLiteral("기준"),
                 MatrixColumn::Row,
                 stem("GI"),
                 {},
                 true,
                 true,
                 false});
    cols.append(
        {QStringLiteral("판정"), QStringLiteral("판정"), MatrixColumn::Row, stem("PAN"), {}, false, false});
    cols.append({QStringLiteral("보정"),
                 QStringLiteral("보정"),
                 MatrixColumn::Row,
                 stem("O"),
                 {},
                 true,
                 true,
                 false});
    // A Standing column edits the tolerance table and not the batch row, so a limit typed here
    // belongs to no single batch. The recompute below judges with the row's GI instead.
    cols.append({QStringLiteral("하한"),
                 QStringLiteral("하한"),
                 MatrixColumn::Standing,
                 stem("AL"),
                 {},
                 false,
                 true,
                 false});
    cols.append({QStringLiteral("상한"),
                 QStringLiteral("상한"),
                 MatrixColumn::Standing,
                 stem("AR"),
                 {},
                 false,
                 true,
                 false});
    // AJ has to be the field that place_switch binds in the constructor, because correct_row reads
    // the switch through this entry.
    return {kName,
            QStringLiteral("재료계량"),
            QStringLiteral("재료계량공정관리보고서"),
            QStringLiteral("AJ"),
            QStringLiteral("TIME"),
            cols};
}

}  // namespace

// The base constructor opens the tables, build creates the controls, and init comes last, when
// they all exist. Calling it here and not in the base constructor lets virtual calls reach this
// class's overrides.
WconScreen::WconScreen(QWidget* parent) : WeighingForm(wcon_variant(), parent)
{
    build(wcon_ad_def(), [this] {
        auto* 현장명칸 = new SiteLookup(this);
        현장명칸->setGeometry(350, 70, 345, 26);
        auto* 확인자칸 = new CheckerLookup(this);
        확인자칸->setGeometry(700, 70, 346, 26);
        // The helper fills these pointers by reference, the SLUG box first and the UTW box second.
        // Swapped arguments would still compile.
        place_batch_boxes(회수수농도, 회수수비);
        label(QStringLiteral("혼합시각"), QRect(350, 154, 52, 26));
        혼합시각 = typed_box(QStringLiteral("TIME"), QStringLiteral("혼합시각"), {}, QRect(402, 154, 44, 26));
        label(QStringLiteral("혼합시간"), QRect(450, 154, 52, 26));
        혼합시간 = typed_box(QStringLiteral("T"), QStringLiteral("혼합시간"), QStringLiteral("999"),
                             QRect(502, 154, 34, 26));
        이상 = typed_box(QStringLiteral("UT"), QStringLiteral("이상"), QStringLiteral("999"),
                         QRect(540, 154, 34, 26));
        label(QStringLiteral("이상"), QRect(574, 154, 28, 26));
        이하 = typed_box(QStringLiteral("JT"), QStringLiteral("이하"), QStringLiteral("999"),
                         QRect(604, 154, 34, 26));
        label(QStringLiteral("이하"), QRect(638, 154, 28, 26));
        입도계산 = place_switch(QStringLiteral("AJ"), 668, 154);
        auto* 공정관리자칸 = new ProcessManagerField(this);
        공정관리자칸->setObjectName(QStringLiteral("공정관리자"));
        // On the line of the mixed mass: the line above is full to the right edge.
        공정관리자칸->setGeometry(846, 180, 200, 26);
        label(QStringLiteral("혼합질량"), QRect(600, 182, 56, 24));
        // Unlike typed_box this passes false for both flags: the total is an output of the
        // recompute, so the box must not start one.
        혼합질량 = new PanelBox(QStringLiteral("DWI"), this, {}, false, false);
        혼합질량->setObjectName(QStringLiteral("혼합질량"));
        혼합질량->setReadOnly(true);
        혼합질량->setGeometry(656, 182, 70, 24);
    });
    init();
}

// Covers each field that 화면계산표시 writes with set_field; a field newly written there belongs here
// too. MM3 and ERRTEXT are absent because they are report values, not fields of the row.
QStringList WconScreen::computed_fields() const
{
    QStringList f{QStringLiteral("WC"),   QStringLiteral("SA"),  QStringLiteral("TYPE"),
                  QStringLiteral("GIUT"), QStringLiteral("DWI"), QStringLiteral("ERR"),
                  QStringLiteral("TPA"),  QStringLiteral("JOPA")};
    for (int i = 1; i <= 22; ++i) f << nth("SS", i) << nth("EE", i) << nth("EET", i) << nth("PAN", i);
    for (int j = 1; j <= 4; ++j)
        f << nth("AD_CHK", j) << nth("P_SS", j) << nth("P_GI", j) << nth("P_EE", j) << nth("P_EET", j)
          << nth("P_PAN", j) << nth("P_O", j) << nth("P_GE", j);
    return f;
}

void WconScreen::화면계산표시()
{
    Cursor& c = doc();
    QStringList warnings;
    // This may move the cursor to another row, so nothing of the row may be read before it.
    const std::optional<BatchMix> mix = correct_row(c, warnings);
    if (c.eof()) {
        show_current();
        return;
    }
    // Emptied first because the loop over the places below skips unoccupied ones: if a row held
    // three admixtures and now holds two, place 3 would otherwise keep its old figures.
    for (int j = 1; j <= 4; ++j) {
        set_field(c, nth("AD_CHK", j), QString());
        set_field(c, nth("P_SS", j), QString());
        set_field(c, nth("P_PAN", j), QString());
        set_field(c, nth("P_O", j), QString());
        // A column of the form that holds no admixture prints no figures.
        set_field(c, nth("P_GI", j), Value());
        set_field(c, nth("P_EE", j), 0.0);
        set_field(c, nth("P_EET", j), QString());
        set_field(c, nth("P_GE", j), Value());
    }
    WconInput in;
    for (int s = 0; s < slot::count; ++s) {
        in.measured[s] = c.get(wcon_measured_field(s)).to_number();
        // A null tolerance leaves the entry as WconInput initialised it, so one never typed is not
        // handed on as a typed 0.
        if (const Value gi = c.get(nth("GI", s + 1)); !gi.is_null()) in.GI[s] = gi.to_number();
        in.O[s] = c.get(nth("O", s + 1)).to_text().trimmed();
    }
    in.T = c.get(QStringLiteral("T")).to_number();
    in.UT = c.get(QStringLiteral("UT")).to_number();
    in.JT = c.get(QStringLiteral("JT")).to_number();
    set_value(QStringLiteral("MM3"), c.get(QStringLiteral("M3")));

    if (mix) {
        in.mix = *mix;
        const WconBatch b = wcon_batch(in);
        warnings << b.warnings;
        for (int s = 0; s < slot::count; ++s) {
            set_field(c, nth("SS", s + 1), b.SS[s]);
            set_field(c, nth("PAN", s + 1), b.PAN[s]);
            // The errors of AD7-AD10 are shown in their panel, not stored.
            if (s < 18) set_field(c, nth("EE", s + 1), text_value(b.EE[s]));
            set_field(c, nth("EET", s + 1), b.EE[s]);
        }
        // Slots 18 to 21 carry the numbers 19 to 22, so AD7's error goes to the box 오차19.
        for (int s = 18; s < slot::count; ++s) assign_admixture(nth("오차", s + 1), b.EE[s]);
        // Without a set total (a batch of no volume) or anything weighed there is no total
        // to print, nor an error of the one against the other.
        const bool both = b.has_total && b.has_weighed;
        // Each total depends on its own condition: with quantities weighed but no set total, GIUT
        // is stored while DWI and ERR become null.
        set_field(c, QStringLiteral("GIUT"), b.has_weighed ? Value(b.GIUT) : Value());
        set_field(c, QStringLiteral("DWI"), b.has_total ? Value(b.DWI) : Value());
        set_field(c, QStringLiteral("ERR"), both ? Value(b.ERR) : Value());
        set_field(c, QStringLiteral("TPA"), b.TPA);
        set_field(c, QStringLiteral("JOPA"), b.JOPA);
        for (int j = 0; j < 4; ++j) {
            const WconPlace& p = b.places[size_t(j)];
            if (p.AD_CHK.isEmpty()) continue;
            set_field(c, nth("AD_CHK", j + 1), p.AD_CHK);
            set_field(c, nth("P_SS", j + 1), p.P_SS);
            set_field(c, nth("P_GI", j + 1), p.P_GI ? Value(*p.P_GI) : Value());
            set_field(c, nth("P_EE", j + 1), p.P_EE);
            set_field(c, nth("P_EET", j + 1), p.EE);
            set_field(c, nth("P_PAN", j + 1), p.P_PAN);
            set_field(c, nth("P_O", j + 1), p.P_O);
            // AD_CHK is the admixture's number as text, and weighed looks up its row field again,
            // because the input array no longer tells a quantity never typed from a 0.
            set_field(c, nth("P_GE", j + 1),
                      weighed(c, p.AD_CHK, wcon_measured_field) ? Value(p.P_GE) : Value());
        }
        // Dereferencing is valid in this branch only: correct_row fills state_ before it returns a
        // mix.
        set_field(c, QStringLiteral("TYPE"), state()->ttype);
        set_value(QStringLiteral("ERRTEXT"), both ? num_plain(b.ERR) : QString());
    } else {
        // No field mix for these inputs: no set weights or verdicts rather than stale ones.
        for (int s = 1; s <= slot::count; ++s) {
            set_field(c, nth("SS", s), QString());
            set_field(c, nth("PAN", s), QString());
            set_field(c, nth("EET", s), QString());
            if (s <= 18) set_field(c, nth("EE", s), 0.0);
        }
        for (int s = 19; s <= slot::count; ++s) assign_admixture(nth("오차", s), QString());
        set_field(c, QStringLiteral("GIUT"), Value());
        set_field(c, QStringLiteral("DWI"), Value());
        set_field(c, QStringLiteral("ERR"), Value());
        set_field(c, QStringLiteral("TPA"), QString());
        // The mixing time needs no field mix, so it is still judged from the three typed values.
        set_field(c, QStringLiteral("JOPA"), mixing_time_verdict(in.T, in.UT, in.JT));
    }
    // Called with an empty list too, which clears the warnings of the recompute before.
    show_warnings(warnings);
    store_and_show();
}

void register_wcon_screen()
{
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new WconScreen(parent); });
}

}  // namespace kv
