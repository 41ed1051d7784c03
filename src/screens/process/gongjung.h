#pragma once
// GONGJUNG: the process-control daily log "공  정  관  리  일  지". Each row of a document is the
// check of one batch: the set value of each of the 22 material slots from the field-mix
// correction (without cross-grading), the weighed value, the error and the verdict against
// the PC's tolerance row DONG1, with the mixing, transport and fresh-concrete checks. Rows
// load surface water from the day's surface-water log and weighed values from the weighing
// report and the intermediate inspection; a new document can be made from the day's
// invoices or the batch plant's day file. Prints two rows a page (prt_gong).
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <array>
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "framework/base_form.h"

namespace kv {

class ActionBar;
class RecordList;
class SearchBox;
class NumberBox;
class MixLookup;
class ValueBox;
class BoundEdit;
class GradingRatioPanel;
class GongAdPanel;
class FigureGrid;
struct PrintRequest;

// The tolerance row's work area on the screen, and the two print work tables'.
namespace gongjung_area {
constexpr int print1 = 7;
constexpr int dong1 = 8;
constexpr int print2 = 20;
}  // namespace gongjung_area

class GongjungScreen : public BaseForm {
public:
    explicit GongjungScreen(QWidget* parent = nullptr);
    ~GongjungScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    // 표면수: the current row's surface water and ratios from the day's surface-water log.
    void 표면수();
    // The current row from the intermediate inspection and the weighing report.
    void data_load();
    // "입도율자동계산": the ratio totals of the row split among the partners.
    void 입도율자동계산();
    void 연속입력();
    // "출하데이타 입력": 0 the invoices, 1 the batch plant's records.
    void 출하데이타입력(int entry);
    // Shows the two durations from the four time boxes without a full recompute.
    void show_durations();

    std::optional<Value> report_value(const QString& name) const;

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    GradingRatioPanel* 입도율 = nullptr;
    // The AD7-AD10 panel (hidden), made when first asked for.
    GongAdPanel* gong_ad();
    std::array<ValueBox*, 18> 계량치{};
    // The set values SIL, errors OC and verdicts PA of slots 1-18, by field.
    FigureGrid* 계산값 = nullptr;
    std::array<BoundEdit*, 18> 하한{}, 상한{};
    QHash<QString, ValueBox*> boxes;  // the section boxes by field
    QCheckBox *불러오기 = nullptr, *입도불러오기 = nullptr, *입도율자동 = nullptr, *플로우값 = nullptr;
    QComboBox *호기 = nullptr, *입도계산 = nullptr, *출하데이타 = nullptr;

private:
    GongAdPanel* gong_ad_ = nullptr;
    void build();
    void install_values();
    // Shows the PC's tolerance row in its boxes.
    void refresh_tolerances();

    std::optional<FieldMixState> state_;
    QHash<QString, Value> values_;
};

// The layout GONGJUNG from the current document, two rows a page.
void prt_gong(int mode, const PrintRequest& req);

void register_gongjung_screen();

}  // namespace kv
