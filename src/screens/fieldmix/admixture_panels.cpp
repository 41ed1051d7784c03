/*
 * Builds grids of admixture boxes from column descriptions, one definition per host screen, each
 * in a plain and a twin variant that carry different slots. A column with a field gives boxes
 * bound to the host's document, and one without gives display boxes that are filled by name. The
 * slot number ties everything together: it forms the caption, the field name and the object name
 * of a box. LazyAdmixturePanel::finish() fits a panel into its screen and applies the texts that
 * were waiting for it.
 */
#include "screens/fieldmix/admixture_panels.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "base/numtext.h"
#include "framework/binding.h"
#include "framework/fixed_places.h"
#include "screens/focus_order.h"
#include "table/table.h"

namespace kv {

// The plain panel has slots 19 to 22, captioned AD7 to AD10, and the twin has 23 to 27, AD11 to
// AD15. Field names add the offset to the slot, so slot 19 binds SU19 but, with -12, AE7. The AE
// and AR columns have no word, so their boxes get no object name and box() cannot find them.
AdmixturePanelDef dong_ad_def(bool twin)
{
    // The mask covers every row of AE, whose row list is empty, but only rows 0 and 2 of SU, which
    // are slots 19 and 21 in the plain panel.
    const QString m = QStringLiteral("99.99");
    return {QString::fromLatin1(twin ? "dong_ad1" : "dong_ad"),
            twin ? 23 : 19,
            twin ? 27 : 22,
            {{"설정", "SU", 0, m, {0, 2}, false, false},
             {{}, "AE", -12, m, {}, true, true},
             {"오차", {}, 0, {}, {}, false, false},
             {"오차율", {}, 0, {}, {}, false, false},
             {{}, "AR", 0, {}, {}, false, true},
             {"판정", "PA", 0, {}, {}, false, false}}};
}

AdmixturePanelDef wcon_ad_def(bool twin)
{
    // WCON numbers its admixture fields AD, AD1 ... so the weighed AD7 lies in AD6.
    return {QString::fromLatin1(twin ? "wcon_ad1" : "wcon_ad"),
            twin ? 23 : 19,
            twin ? 27 : 22,
            {{"설정", "SS", 0, {}, {}, true, false},
             {"계량", "AD", -13, {}, {}, true, true},
             {"오차", {}, 0, {}, {}, false, false},
             {"기준", "GI", 0, {}, {}, true, true},
             {"보정", "O", 0, {}, {}, true, true},
             {"판정", "PAN", 0, {}, {}, false, false}}};
}

AdmixturePanelDef gong_ad_def(bool twin)
{
    return {QString::fromLatin1(twin ? "gong_ad1" : "gong_ad"),
            twin ? 23 : 19,
            twin ? 27 : 22,
            {{"설정", "SIL", 0, {}, {}, false, false},
             {"계량", "SIR", 0, {}, {}, true, true},
             {"기준", "GI", 0, {}, {}, true, true},
             {"오차", "OC", 0, {}, {}, true, false},
             {"판정", "PA", 0, {}, {}, true, false}}};
}

// The plain panel starts one slot earlier than those of the other hosts, at 18, so it has five
// rows, AD6 to AD10.
AdmixturePanelDef nhj_ad_def(bool twin)
{
    AdmixtureColumn allowed{"오차", "AR", 0, {}, {}, true, true};
    if (!twin) allowed.no_select_row = 0;  // the AD6 row repeats the host's own box
    if (twin)
        return {QStringLiteral("nhj_ad1"),
                23,
                27,
                {{"시방", "SI", 0, {}, {}, false, false},
                 {"현장", "HJ", 0, {}, {}, false, false},
                 allowed,
                 {"상한", {}, 0, {}, {}, false, false},
                 {"하한", {}, 0, {}, {}, false, false}}};
    return {QStringLiteral("nhj_ad"),
            18,
            22,
            {{"시방", "SI", 0, {}, {}, false, false},
             {"현장", "HJ", 0, {}, {}, false, false},
             allowed,
             {"상한", {}, 0, {}, {}, false, false},
             {"하한", {}, 0, {}, {}, false, false}}};
}

AdmixturePanel::AdmixturePanel(const AdmixturePanelDef& def, QWidget* parent) : QWidget(parent), def_(def)
{
    setObjectName(def.name);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    // One width for all boxes, measured on a sample text with 12 pixels to spare, keeps the
    // columns aligned.
    const int width = drawn_metrics(this).horizontalAdvance(QStringLiteral("000.00")) + 12;
    for (int s = def.first_slot; s <= def.last_slot; ++s) {
        const int row = s - def.first_slot;
        auto* cap = new QLabel(QStringLiteral("AD%1").arg(s - 12), this);
        g->addWidget(cap, row, 0);
        captions_.append(cap);
        QList<QLineEdit*> boxes;
        for (int c = 0; c < def.columns.size(); ++c) {
            const AdmixtureColumn& col = def.columns[c];
            QLineEdit* box = nullptr;
            if (col.field.isEmpty()) {
                box = new DisplayBox(this);
            } else {
                const bool masked = col.mask_rows.isEmpty() || col.mask_rows.contains(row);
                const bool selects = col.selects && row != col.no_select_row;
                // The field name is the column's stem plus slot and offset. An empty mask stands
                // for a row that the column's mask does not cover.
                box = new PanelBox(col.field + QString::number(s + col.field_offset), this,
                                   masked ? col.mask : QString(), selects, col.recomputes);
            }
            // The object name uses the plain slot without the field offset, so a box may be named
            // after 19 while its field ends in 7.
            if (!col.word.isEmpty()) box->setObjectName(col.word + QString::number(s));
            box->setFixedWidth(width);
            g->addWidget(box, row, 1 + c);
            boxes.append(box);
        }
        rows_.append(boxes);
    }
    // The empty column behind the last box column takes all spare width, so the boxes stay
    // together on the left.
    g->setColumnStretch(int(def.columns.size()) + 1, 1);
}

// Boxes without an object name are skipped, so an empty name finds nothing.
QLineEdit* AdmixturePanel::box(const QString& name) const
{
    for (const auto& row : rows_)
        for (QLineEdit* b : row)
            if (!b->objectName().isEmpty() && b->objectName() == name) return b;
    return nullptr;
}

// Sets a box by name, writing through to the record when the box is bound. True means that the box
// was found, not that a value was stored: without a document, without the field or at end of file
// nothing is written, and the refresh shows the bound value again.
bool AdmixturePanel::assign(const QString& name, const QString& text)
{
    QLineEdit* b = box(name);
    if (!b) return false;
    if (auto* bound = dynamic_cast<PanelBox*>(b)) {
        Cursor* c = document_cursor(this);
        const int pos = c ? c->structure().position(bound->field()) : 0;
        if (pos && !c->eof()) {
            const char t = c->structure().field(pos).type;
            // Character fields take the text as it is; for other types it is converted to a number
            // first.
            c->set(pos, t == 'C' ? Value(text) : Value(text_value(text)));
        }
        bound->refresh();
    } else {
        b->setText(text);
    }
    return true;
}

// Takes the slot number, not the row: in a panel that starts at 19, slot 20 is index 1. Slots
// outside the panel give null.
QLabel* AdmixturePanel::caption(int slot) const
{
    const int i = slot - def_.first_slot;
    return i >= 0 && i < captions_.size() ? captions_[i] : nullptr;
}

QList<QLineEdit*> AdmixturePanel::row_boxes(int slot) const
{
    const int i = slot - def_.first_slot;
    return i >= 0 && i < rows_.size() ? rows_[i] : QList<QLineEdit*>{};
}

PlantUnitBox::PlantUnitBox(QWidget* parent) : QWidget(parent)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    Label1 = new QLabel(QStringLiteral("B/P"), this);
    box = new PanelBox(QStringLiteral("BP"), this, QStringLiteral("9"), true, true);
    box->setObjectName(QStringLiteral("bp"));
    // Measured for two digits, one more than the mask has places.
    box->setFixedWidth(drawn_metrics(box).horizontalAdvance(QStringLiteral("00")) + 12);
    Label2 = new QLabel(QStringLiteral("호기"), this);
    h->addWidget(Label1);
    h->addWidget(box);
    h->addWidget(Label2);
    h->addStretch();
}

// Must run once the panel exists. Waiting texts are assigned after the bound boxes are refreshed,
// in the same way as direct calls to assign(), and then dropped so that they are not applied
// twice. Last, the panel takes its place in the focus order relative to the given block.
void LazyAdmixturePanel::finish(QWidget* screen, QWidget* block, const QSize& room)
{
    fit_fixed_places(screen, room);
    refresh_bound(panel_);
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it)
        panel_->assign(it.key(), it.value());
    pending_.clear();
    place_in_focus_order(panel_, block);
}

}  // namespace kv
