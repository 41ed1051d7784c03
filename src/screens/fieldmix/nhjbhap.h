#pragma once
// NHJBHAP: the field-mix calculation of a batch with its weighing limits. One document holds
// one row per batch (its own mix, volume, time, surface water, cross-grading, tolerances and
// dilutions); the recompute corrects the row's specified mix to the field mix of the day and
// shows, per material slot, the specified and field quantity per m³ and the upper and lower
// limit of the batch.
#include <QCheckBox>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <array>
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "framework/base_form.h"
#include "screens/fieldmix/admixture_panels.h"
#include "shell/fieldmix/weighing_window.h"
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
class PanelBox;
class FigureGrid;

// The document table of the screen.
TableDef nhjbhap_table();

class NhjbhapScreen : public BaseForm {
public:
    explicit NhjbhapScreen(QWidget* parent = nullptr);
    ~NhjbhapScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;

    // "표면수불러오기": the day's surface water and cross-grading of the log, then recompute.
    void 표면수불러오기();
    // "연속입력": one more batch row of the current document.
    void 연속입력();
    // "혼화제(AD7~AD10)": shows or hides the admixture panel over the rows AD3-AD6.
    void toggle_admixtures();

    // The controls, by the names the screen gives them.
    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    DilutionPanel* 희석율 = nullptr;
    SurfaceWaterPanel* 표면수1 = nullptr;
    GradingRatioPanel* 입도율1 = nullptr;
    // The admixture panel AD6-AD10: hidden at open, built when first shown or reached.
    LazyAdmixturePanel Nhj_ad1{[this] { return build_ad_panel(); }};
    QWidget* ad_block = nullptr;  // the panel with its column headings
    std::array<PanelBox*, 18> 오차{};
    // The figures 시방1-18 and 현장1-18 (the fields SI, HJ), and 상한1-18 and 하한1-18.
    FigureGrid* 수량 = nullptr;
    FigureGrid* 한계 = nullptr;
    std::array<QLabel*, 18> 구분{};
    PanelBox* 입도계산 = nullptr;
    PanelBox* 슬러지 = nullptr;
    PanelBox* 시간 = nullptr;
    QCheckBox* Check2 = nullptr;  // "표면수불러오기"
    QPushButton* 연속입력단추 = nullptr;
    QPushButton* 혼화제단추 = nullptr;
    QLabel* 경고 = nullptr;  // what the correction warns of (an aggregate or water below 0)

    // The last recompute's correction and window (none before the first, or after a failure).
    const std::optional<FieldMixState>& state() const { return state_; }
    const std::optional<WeighingWindow>& window() const { return window_; }
    // A report value by name, as the layouts read it.
    std::optional<Value> report_value(const QString& name) const;

private:
    void build();
    void install_values();
    AdmixturePanel* build_ad_panel();
    // What the recompute shows in a display box of the admixture panel; kept until the
    // panel is built.
    void assign_admixture(const QString& name, const QString& text);

    QFont ad_font_;  // the block's font when the screen was built, which sizes the panel's boxes

    std::optional<FieldMixState> state_;
    std::optional<WeighingWindow> window_;
    QHash<QString, Value> values_;
};

// Declares the screen's table and registers it under its menu name.
void register_fieldmix_screens();

}  // namespace kv
