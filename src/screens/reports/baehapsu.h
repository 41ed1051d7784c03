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

// The specified mix of one specification row as the mix reports show it.
struct MixReportValues {
    bool found = false;  // the report's specification row exists
    double WWC = 0, SSA = 0, UUTW = 0;
    std::array<double, 4> SIG{};
    std::array<double, 3> SIS{};
    std::array<double, 3> SIC{};
    double SIW1 = 0, SIW2 = 0;
    std::array<double, 10> siad{};
    std::array<QString, 4> P_AT{};  // "AD" followed by the admixture number; "AD" unused
    std::array<double, 4> P_AD{};
    double wwc1 = 0, wwc2 = 0;
};

// The unit mass of a specification: its aggregates, waters and binders, no admixture.
double spec_unit_mass(const Slots& qty);
// The first four admixtures in use, in order AD1 ... AD10, without gaps.
void fill_admixture_slots(MixReportValues& v);
// The mix report's values of a row (`row` none: all 0) with the recovered-water share
// `hsusu` in % of the first water: W2 := round(WATER × hsusu / 100), W1 := the rest.
// `split` false (the older report) keeps W1 and W2 as specified and gives no wwc1, wwc2.
MixReportValues mix_report_values(const std::optional<SpecRow>& row, double hsusu, bool split = true);
// The report's values by the names the printed forms ask for (WWC, SSA, UUTW, SIW1-2,
// SIG1-4, P_AT1-4, P_AD1-4, SIS1-3, SIC1-3), whatever their case; none for any other name.
std::optional<Value> mix_report_value(const MixReportValues& v, const QString& name);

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

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    QCheckBox* 지정사항인쇄안함 = nullptr;
    QCheckBox* 플로우값사용 = nullptr;
    std::array<OriginPanel*, 5> panels{};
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
};

// Declares the tables of the report screens and registers the screens and print programs.
void register_report_screens();

}  // namespace kv
