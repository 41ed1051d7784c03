/*
 * Supplies what sets the dynamic-load report apart from the shared weighing form: its matrix
 * columns, its input boxes and its recalculation. A new row first receives the standing
 * tolerances; 화면계산표시() then corrects the row, has dong_batch() judge it, and writes set value,
 * error, rate and verdict per material slot, plus up to four printed admixture places. These
 * results are stored in the row itself, so each pass over a row overwrites or blanks them to keep
 * old figures from lingering.
 */
#include "screens/weighing/dong.h"

#include "framework/code_lookup.h"
#include "framework/lot_header.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/weighing/weighing_tables.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {

const QString kName = QStringLiteral("DONG");

// Stems go through UTF-8 because some are Korean: 오차 with 19 gives 오차19.
QString nth(const char* stem, int i) { return QString::fromUtf8(stem) + QString::number(i); }

WeighingVariant dong_variant()
{
    // Turns a stem into a function from slot to field name, adding 1 because slots count from 0:
    // slot 0 of SU is SU1.
    auto stem = [](const char* s) { return [s](int k) { return nth(s, k + 1); }; };
    // Slots up to S3 take whole numbers of up to four digits and those from AD1 on two decimals;
    // the slots between get an empty mask.
    auto measured_mask = [](int k) {
        if (k <= slot::S3) return QStringLiteral("9999");
        return k >= slot::AD1 ? QStringLiteral("99.99") : QString();
    };
    QList<MatrixColumn> cols;
    cols.append(
        {QStringLiteral("설정"), QStringLiteral("설정"), MatrixColumn::Row, stem("SU"), {}, false, false});
    // The field name comes from dong_measured_field(), which the recalculation also reads through,
    // so grid and computation stay on the same field.
    cols.append({QStringLiteral("계량"), QStringLiteral("계량"), MatrixColumn::Row, dong_measured_field,
                 measured_mask, true, true, false});
    cols.append(
        {QStringLiteral("오차"), QStringLiteral("오차"), MatrixColumn::Row, stem("OC"), {}, false, false});
    cols.append({QStringLiteral("오차율"),
                 QStringLiteral("오차율"),
                 MatrixColumn::Row,
                 stem("ER"),
                 {},
                 false,
                 false});
    cols.append(
        {QStringLiteral("판정"), QStringLiteral("판정"), MatrixColumn::Row, stem("PA"), {}, false, false});
    // The tolerances judged are the row's own, shown here; an edit also becomes the standing
    // tolerance that the next rows start with.
    cols.append({QStringLiteral("하한"),
                 QStringLiteral("하한"),
                 MatrixColumn::Row,
                 stem("AL"),
                 {},
                 true,
                 true,
                 false,
                 true});
    cols.append({QStringLiteral("상한"),
                 QStringLiteral("상한"),
                 MatrixColumn::Row,
                 stem("AR"),
                 {},
                 true,
                 true,
                 false,
                 true});
    return {kName,
            QStringLiteral("동하중"),
            QStringLiteral("동하중  검사성적서"),
            QStringLiteral("AD"),
            QStringLiteral("TI"),
            cols};
}

}  // namespace

DongScreen::DongScreen(QWidget* parent) : WeighingForm(dong_variant(), parent)
{
    build(dong_ad_def(), [this] {
        auto* 납품처칸 = new SupplierLookup(this);
        납품처칸->setGeometry(350, 70, 345, 26);
        auto* 시험자칸 = new TesterLookup(this);
        시험자칸->setGeometry(700, 70, 346, 26);
        place_batch_boxes(회수수농도, 회수수비);
        auto* 로트 = new LotNumberField(this);
        로트->setGeometry(350, 154, 210, 26);
        auto* 확인자칸 = new CheckerLookup(this);
        확인자칸->setGeometry(566, 154, 346, 26);
        label(QStringLiteral("혼합시각"), QRect(600, 182, 56, 24));
        혼합시각 = new PanelBox(QStringLiteral("TI"), this, QStringLiteral("9999"), true, false);
        혼합시각->setObjectName(QStringLiteral("혼합시각"));
        혼합시각->setGeometry(656, 182, 48, 24);
        입도계산 = place_switch(QStringLiteral("AD"), 716, 181);
    });
    init();
}

// Names 22 slots with four results each and four places with six fields each, besides WC, SA and
// TYPE: 115 in all. The tolerances AL and AR are absent because they are entered or copied, not
// computed.
QStringList DongScreen::computed_fields() const
{
    QStringList f{QStringLiteral("WC"), QStringLiteral("SA"), QStringLiteral("TYPE")};
    for (int i = 1; i <= 22; ++i) f << nth("SU", i) << nth("OC", i) << nth("ER", i) << nth("PA", i);
    for (int j = 1; j <= 4; ++j)
        f << nth("AD_CHK", j) << nth("P_SU", j) << nth("P_GE", j) << nth("P_PA", j) << nth("P_AR", j)
          << nth("P_AL", j);
    return f;
}

void DongScreen::new_row_made(Cursor& c)
{
    // A batch is judged by the tolerances of its day, kept with the row: those of the
    // standing table when the row is made.
    Cursor* t = standing();
    if (!t) return;
    // The numbers are copied, so if the standing AL1 later goes from 1 to 2, this batch is still
    // judged by 1.
    for (int i = 1; i <= 18; ++i) {
        c.set(nth("AL", i), Value(t->get(nth("AL", i)).to_number()));
        c.set(nth("AR", i), Value(t->get(nth("AR", i)).to_number()));
    }
}

void DongScreen::화면계산표시()
{
    Cursor& c = doc();
    QStringList warnings;
    const std::optional<BatchMix> mix = correct_row(c, warnings);
    // With no current row there is nothing to write, so the form is only shown and the store at
    // the end is not reached.
    if (c.eof()) {
        show_current();
        return;
    }
    // The places are emptied before they are filled, so one that holds no admixture this time does
    // not keep the figures of an earlier pass.
    for (int j = 1; j <= 4; ++j) {
        set_field(c, nth("AD_CHK", j), QString());
        set_field(c, nth("P_SU", j), QString());
        // A column of the form that holds no admixture prints no figures.
        set_field(c, nth("P_GE", j), Value());
        set_field(c, nth("P_PA", j), QString());
        set_field(c, nth("P_AR", j), Value());
        set_field(c, nth("P_AL", j), Value());
        set_value(nth("P_ADCHK", j), QStringLiteral("AD"));
        set_value(nth("P_AAR", j), 0.0);
        set_value(nth("P_AAL", j), 0.0);
    }
    Slots measured{}, AR{};
    std::array<double, 18> AL{};
    for (int s = 0; s < slot::count; ++s) {
        measured[s] = c.get(dong_measured_field(s)).to_number();
        AR[s] = c.get(nth("AR", s + 1)).to_number();
        // Upper tolerances are read for every slot, lower ones only for the first 18, which is the
        // size of AL.
        if (s < 18) AL[size_t(s)] = c.get(nth("AL", s + 1)).to_number();
    }
    for (int k = 1; k <= 12; ++k) set_value(nth("AAR", k), AR[k - 1]);
    for (int k = 1; k <= 12; ++k) set_value(nth("AAL", k), AL[size_t(k - 1)]);
    set_value(QStringLiteral("MM3"), c.get(QStringLiteral("M3")));

    if (mix) {
        const DongBatch b = dong_batch(*mix, measured, AR, AL);
        warnings << b.warnings;
        for (int s = 0; s < slot::count; ++s) {
            set_field(c, nth("SU", s + 1), b.SU[s]);
            set_field(c, nth("OC", s + 1), b.OC[s]);
            set_field(c, nth("ER", s + 1), b.ER[s]);
            set_field(c, nth("PA", s + 1), b.PA[s]);
        }
        // Index 18 is field 19: from there on, error and rate also go to assign_admixture() under
        // names such as 오차19.
        for (int s = 18; s < slot::count; ++s) {
            assign_admixture(nth("오차", s + 1), b.OC[s]);
            assign_admixture(nth("오차율", s + 1), b.ER[s]);
        }
        for (int j = 0; j < 4; ++j) {
            const DongPlace& p = b.places[size_t(j)];
            // An empty AD_CHK marks an unused place, which stays as cleared above. Otherwise place
            // 0 with AD_CHK 3 fills P_SU1 and its neighbours and sets P_ADCHK1 to AD3.
            if (p.AD_CHK.isEmpty()) continue;
            set_field(c, nth("AD_CHK", j + 1), p.AD_CHK);
            set_field(c, nth("P_SU", j + 1), p.P_SU);
            // The measured figure is entered only if weighed() confirms it for this admixture;
            // otherwise the field stays blank instead of showing a number.
            set_field(c, nth("P_GE", j + 1),
                      weighed(c, p.AD_CHK, dong_measured_field) ? Value(p.P_GE) : Value());
            set_field(c, nth("P_PA", j + 1), p.P_PA);
            set_field(c, nth("P_AR", j + 1), p.P_AR);
            set_field(c, nth("P_AL", j + 1), p.P_AL);
            set_value(nth("P_ADCHK", j + 1), QStringLiteral("AD") + p.AD_CHK);
            set_value(nth("P_AAR", j + 1), p.P_AR);
            set_value(nth("P_AAL", j + 1), p.P_AL);
        }
        set_field(c, QStringLiteral("TYPE"), state()->ttype);
    } else {
        // No field mix for these inputs: no set values or verdicts rather than stale ones.
        for (int s = 1; s <= slot::count; ++s) {
            set_field(c, nth("SU", s), QString());
            set_field(c, nth("OC", s), QString());
            set_field(c, nth("ER", s), QString());
            set_field(c, nth("PA", s), QString());
        }
        // Counted from 1 here, so 19 starts at the same slot as index 18 in the other branch.
        for (int s = 19; s <= slot::count; ++s) {
            assign_admixture(nth("오차", s), QString());
            assign_admixture(nth("오차율", s), QString());
        }
    }
    show_warnings(warnings);
    // Reached with or without a mix, so blanked results are stored just as computed ones are.
    store_and_show();
}

void register_dong_screen()
{
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new DongScreen(parent); });
}

}  // namespace kv
