#pragma once
// The admixture extension panels: the last admixture rows of the field-mix and weighing
// screens, whose own forms hold rows up to AD6. A panel is a column of rows, one per
// material slot k (captioned "AD" and k - 12), all with the same columns; a box is named
// by its column word and the slot number (설정19). A box is bound to a field of the host's
// document, or a display box that only the host's recompute fills. Each panel serves one
// host; the host places it hidden and shows it with its button "혼화제(AD7~AD10)".
#include <QHash>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "base/value.h"
#include "screens/fieldmix/panel_boxes.h"

namespace kv {

struct AdmixtureColumn {
    QString word;          // box name = word + slot number; empty: the boxes have no name
    QString field;         // bound field = field + (slot + field_offset); empty: a display box
    int field_offset = 0;  // AE7 is the weighed value of slot 19: offset -12
    QString mask;
    QList<int> mask_rows;  // rows (0-based) that take the mask; empty: every row
    bool recomputes = false;
    bool selects = false;
    int no_select_row = -1;  // a row whose box does not select on entry
};

struct AdmixturePanelDef {
    QString name;  // dong_ad, nhj_ad ...
    int first_slot = 19;
    int last_slot = 22;
    QList<AdmixtureColumn> columns;
};

// The panels of the class library, with their twins of slots 23-27.
AdmixturePanelDef dong_ad_def(bool twin = false);
AdmixturePanelDef wcon_ad_def(bool twin = false);
AdmixturePanelDef gong_ad_def(bool twin = false);
AdmixturePanelDef nhj_ad_def(bool twin = false);

class AdmixturePanel : public QWidget {
public:
    AdmixturePanel(const AdmixturePanelDef& def, QWidget* parent = nullptr);

    const AdmixturePanelDef& def() const { return def_; }
    // A box by its name (설정19); null when there is none.
    QLineEdit* box(const QString& name) const;
    // What the host's recompute writes into a box by name: a bound box stores the value in
    // its field at once, a display box shows the text. False when there is no such box.
    bool assign(const QString& name, const QString& text);
    QLabel* caption(int slot) const;
    QList<QLineEdit*> row_boxes(int slot) const;

private:
    AdmixturePanelDef def_;
    QList<QLabel*> captions_;
    QList<QList<QLineEdit*>> rows_;
};

// A host's panel that is hidden when the screen opens: built by `make` the first time it is
// shown or reached through here (slot->box(...)). The display texts the host's recompute
// gives it meanwhile wait for it.
class LazyAdmixturePanel {
public:
    explicit LazyAdmixturePanel(std::function<AdmixturePanel*()> make) : make_(std::move(make)) {}
    AdmixturePanel* operator->() { return get(); }
    AdmixturePanel* get() { return panel_ ? panel_ : make_(); }
    bool built() const { return panel_ != nullptr; }
    // A display box's text, kept until the panel is built.
    void keep(const QString& name, const QString& text) { pending_.insert(name, text); }

    // For `make`: the panel, as soon as it exists.
    void adopt(AdmixturePanel* panel) { panel_ = panel; }
    // For `make`, once the panel stands in `block`: the screen fitted to `room` as it was at
    // open, the panel's boxes showing the current row and the texts that waited, and placed
    // in the tab order after the block's place.
    void finish(QWidget* screen, QWidget* block, const QSize& room);

private:
    std::function<AdmixturePanel*()> make_;
    AdmixturePanel* panel_ = nullptr;
    QHash<QString, QString> pending_;
};

#define KV_AD_PANEL(Class, Alias, Def, Twin)                                             \
    class Class : public AdmixturePanel {                                                \
    public:                                                                              \
        explicit Class(QWidget* parent = nullptr) : AdmixturePanel(Def(Twin), parent) {} \
    };                                                                                   \
    using Alias = Class

KV_AD_PANEL(DongAdPanel, dong_ad, dong_ad_def, false);
KV_AD_PANEL(WconAdPanel, wcon_ad, wcon_ad_def, false);
KV_AD_PANEL(GongAdPanel, gong_ad, gong_ad_def, false);
KV_AD_PANEL(NhjAdPanel, nhj_ad, nhj_ad_def, false);
KV_AD_PANEL(DongAdPanel1, dong_ad1, dong_ad_def, true);
KV_AD_PANEL(WconAdPanel1, wcon_ad1, wcon_ad_def, true);
KV_AD_PANEL(GongAdPanel1, gong_ad1, gong_ad_def, true);
KV_AD_PANEL(NhjAdPanel1, nhj_ad1, nhj_ad_def, true);
#undef KV_AD_PANEL

// bp: the batch-plant unit of the document's batches, "B/P" [BP] "호기".
class PlantUnitBox : public QWidget {
public:
    explicit PlantUnitBox(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    PanelBox* box = nullptr;
    QLabel* Label2 = nullptr;
};
using bp = PlantUnitBox;

}  // namespace kv
