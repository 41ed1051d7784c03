#pragma once
// BAEHAPSU: the ready-mixed concrete mix report issued for a customer's site. The report
// keeps the site, delivery and conditions, the designated items and the origins of the
// materials; the specified mix per m³ is never stored in it but read afresh from MDESIGN
// on every recompute, with the mix water split into fresh and recovered water.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "calc/fieldmix/fieldmix.h"
#include "calc/mix/mix_report.h"
#include "framework/base_form.h"
#include "table/table.h"

namespace kv {

class ActionBar;
class RecordList;
class SearchBox;
class NumberBox;
class MixLookup;
class OriginPanel;
class ValueBox;

// The document table of the screen.
TableDef baehapsu_table();

class BaehapsuScreen : public BaseForm {
public:
    explicit BaehapsuScreen(QWidget* parent = nullptr);
    ~BaehapsuScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;

    // "지정사항인쇄안함" ticked or not.
    void set_designated_off(bool off);
    // "플로우값사용" ticked or not.
    void set_flow(bool on);
    // Shows one of the five material panels (0 cement ... 4 chemical admixture).
    void show_panel(int i);
    // Material panel i, built when first asked for (shown or not).
    OriginPanel* panel(int i);

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    QCheckBox* 지정사항인쇄안함 = nullptr;
    QCheckBox* 플로우값사용 = nullptr;
    std::array<OriginPanel*, 5> panels{};  // a panel not yet shown: none (see panel())
    std::array<QPushButton*, 5> panel_buttons{};
    ValueBox* 단위질량 = nullptr;  // UWET
    ValueBox* 상한치 = nullptr;    // WC
    ValueBox* 시멘트량 = nullptr;  // SANGCE
    // The specified mix: G1-G3, S1-S3, C1-C3, W1, W2, A1-A10, SA, WC, by caption.
    QHash<QString, QLineEdit*> 시방;

    const MixReportValues& values() const { return values_; }
    int 지정사항() const { return designated_off_; }
    std::optional<Value> report_value(const QString& name) const;

private:
    void build();
    void install_values();

    MixReportValues values_;
    int designated_off_ = 0;
    int panel_top_ = 0;
};

// Declares the tables of the report screens and registers the screens and print programs.
void register_report_screens();

}  // namespace kv
