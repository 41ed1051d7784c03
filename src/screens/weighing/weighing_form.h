#pragma once
// The weighing reports of a batch plant: the dynamic-load inspection report DONG and the
// material weighing process report WCON. Both hold one row per batch with its own mix,
// volume, surface water, cross-grading and dilutions, correct the row's specification to
// the field mix (simultaneous method always), set the weight of each of the 22 material
// slots for the batch and judge the weighed quantities. One family: the header, the
// grading-ratio panel, the admixture panel over the rows AD3-AD6, the plant unit, the
// surface-water loading, the ratio split and the row continuation are built here once;
// each report gives its matrix columns, its boxes and its recompute.
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "calc/weighing/weighing.h"
#include "framework/base_form.h"
#include "screens/fieldmix/admixture_panels.h"
#include "table/table.h"

namespace kv {

class ActionBar;
class RecordList;
class SearchBox;
class NumberBox;
class MixLookup;
class DilutionPanel;
class SurfaceWaterPanel;
class GradingRatioPanel;
class PlantUnitBox;
class PanelBox;
class FigureGrid;
class WeighingForm;

// One column of the slot matrix: a box per slot 1-18 under a heading.
struct MatrixColumn {
    enum Kind {
        Row,       // bound to a field of the batch row
        Display,   // filled by the recompute only
        Standing,  // bound to the program folder's standing tolerance table
    };
    QString heading;  // "설정"
    QString word;     // box name = word + slot number ("설정5")
    Kind kind = Display;
    std::function<QString(int slot)> field;  // 0-based slot → field name
    std::function<QString(int slot)> mask;
    bool recomputes = false;
    bool selects = false;
    bool hidden_with_panel = true;  // hidden on AD3-AD6 while the admixture panel shows
    bool keeps_standing = false;    // Row: an edit also becomes the standing tolerance
};

struct WeighingVariant {
    QString name;        // the document table and screen
    QString title;       // window title
    QString heading;     // the centred heading
    QString skip_field;  // the row's switch that turns the cross-grading off (1)
    QString time_field;  // the clock time the surface water is loaded for
    QList<MatrixColumn> columns;
};

class WeighingForm : public BaseForm {
public:
    WeighingForm(const WeighingVariant& v, QWidget* parent);
    ~WeighingForm() override;

    // "표면수불러오기": the day's surface water and cross-grading of the log for the row's
    // time, then recompute.
    void 표면수불러오기();
    // "입도율자동계산": the cross-grading totals of the row split among the materials by the
    // specified quantities, then recompute.
    void 입도율자동계산();
    // "연속입력": one more batch row of the current document.
    void 연속입력();
    // "혼화제(AD7~AD10)": shows or hides the admixture panel over the rows AD3-AD6.
    void toggle_admixtures();

    // A matrix box that takes typing, by its name ("계량5", "하한18"); null when there is
    // none (the computed figures are no boxes).
    QLineEdit* matrix_box(const QString& name) const;
    // What the matrix shows under a box's or computed figure's name ("설정5", "계량5").
    QString matrix_text(const QString& name) const;
    // Whether that box or figure is shown (not hidden under the admixture panel).
    bool matrix_shown(const QString& name) const;
    // The last recompute's correction (none before the first, or when none exists).
    const std::optional<FieldMixState>& state() const { return state_; }
    // A report value by name, as the layouts read it.
    std::optional<Value> report_value(const QString& name) const;
    // What the last recompute warned of, one line each.
    QString warning_text() const;

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    DilutionPanel* 희석율 = nullptr;
    SurfaceWaterPanel* 표면수1 = nullptr;
    GradingRatioPanel* 입도율1 = nullptr;
    PlantUnitBox* Bp1 = nullptr;
    // Dong_ad1 or Wcon_ad1, the panel AD7-AD10: hidden at open, built when first shown or reached.
    LazyAdmixturePanel ad_panel{[this] { return build_ad_panel(); }};
    QWidget* ad_block = nullptr;  // the panel with its column headings
    QCheckBox* 표면수불러오기단추 = nullptr;
    QCheckBox* 입도율자동 = nullptr;
    QPushButton* 연속입력단추 = nullptr;
    QPushButton* 혼화제단추 = nullptr;
    QList<QLabel*> 구분;  // the slot captions G1 ... AD6
    QLabel* 경고 = nullptr;

protected:
    // The common frame; `lookups` places the report's own header boxes in the band
    // x 350-1046, y 70-196, and `panel` is the report's admixture panel.
    void build(const AdmixturePanelDef& panel, const std::function<void()>& lookups);
    // What the recompute shows in a box of the admixture panel (AdmixturePanel::assign); a
    // display box's text waits for the panel while it is not built.
    void assign_admixture(const QString& name, const QString& text);
    // Steps 1-6 of both recomputes: the row at 현레코드위치, the driver run with the
    // simultaneous method and the row's switch; the batch's mix, or none when the row or
    // its field mix is missing (the reason then in the warnings).
    std::optional<BatchMix> correct_row(Cursor& c, QStringList& warnings);
    // The boxes both reports place alike: the test date and the mix (y 98), the volume, the
    // surface-water basis, the recovered water's solids and share (y 126).
    void place_batch_boxes(PanelBox*& slug, PanelBox*& utw);
    // The cross-grading switch with its hint at `x`, `y`.
    PanelBox* place_switch(const QString& field, int x, int y);
    // The standing tolerance table's first row (null when it cannot be opened).
    Cursor* standing();
    void show_warnings(const QStringList& w);
    // Whether the batch row holds a weighed quantity of admixture `number` ("1" ... "10") in
    // the field `measured` names for its slot: one never typed is printed as none.
    static bool weighed(Cursor& c, const QString& number, QString (*measured)(int));
    void set_value(const QString& name, const Value& v) { values_.insert(name.toUpper(), v); }
    void clear_values() { values_.clear(); }
    QLabel* label(const QString& text, const QRect& at, Qt::Alignment align = Qt::AlignCenter);
    PanelBox* typed_box(const QString& field, const QString& name, const QString& mask, const QRect& at);

    int matrix_top() const { return kMatrixTop; }
    static constexpr int kMatrixTop = 308, kRowH = 21, kCapW = 44, kColW = 36;

private:
    void install_values();
    void build_matrix();
    AdmixturePanel* build_ad_panel();

    WeighingVariant v_;
    std::optional<FieldMixState> state_;
    QHash<QString, Value> values_;
    QHash<QString, QLineEdit*> boxes_;
    FigureGrid* figures_ = nullptr;
    std::unique_ptr<Cursor> standing_;
    std::unique_ptr<AdmixturePanelDef> ad_def_;
    int ad_box_w_ = 0, ad_cap_w_ = 0;
};

}  // namespace kv
