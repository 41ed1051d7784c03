#pragma once
// HJBHAP: the field-mix design sheet "현 장 배 합 설 계 표" issued to a customer site. For one
// specified mix it shows the specified quantities per m³ and the field quantities corrected
// for cross-grading, surface water, recovered water with its solids and admixture dilution;
// it prints on the layout HJBHAP, or on the special layout HJBHAP1 through its own print
// program, and it exports the sheet into the workbook excel/현장배합.xlsx.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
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
class DilutionPanel;
class SurfaceWaterPanel;
class PanelBox;
class FigureGrid;
class ValueBox;
class Workbook;
struct PrintRequest;

TableDef hjbhap_table();

// The admixture list of the sheet: the first four admixtures in use, in slot order.
struct AdmixtureList {
    std::array<QString, 4> P_AT{QStringLiteral("AD"), QStringLiteral("AD"), QStringLiteral("AD"),
                                QStringLiteral("AD")};
    std::array<double, 4> P_AD{};   // specified, kg/m³
    std::array<double, 4> P_AD1{};  // diluted (specified × multiplier, 2 decimals): P_AD11 ... P_AD14
};
AdmixtureList admixture_list(const FieldMixState& st);

class HjbhapScreen : public BaseForm {
public:
    explicit HjbhapScreen(QWidget* parent = nullptr);
    ~HjbhapScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    // "엑셀인쇄": the current document into the workbook, which the desktop then opens.
    void 엑셀인쇄();
    // Writes the cell map of the current document into `book` (no save).
    void fill_workbook(Workbook& book) const;
    void 표면수불러오기();
    void 입도율자동계산();
    void choose_admixture(const QString& code);
    void rename_admixture(const QString& name);

    // The controls.
    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    DilutionPanel* 희석율 = nullptr;
    SurfaceWaterPanel* 표면수1 = nullptr;
    // The specified and field quantities of the 22 slots, the figures 시방1-22 and 현장1-22.
    FigureGrid* 수량 = nullptr;
    QList<PanelBox*> ratio_boxes;       // G1S1 ... G4S3, S1G1 ... S3G4
    std::array<PanelBox*, 7> 표면수{};  // PG1-PG4, PS1-PS3
    PanelBox *회수수비 = nullptr, *회수수농도 = nullptr, *입도계산 = nullptr, *시방공기 = nullptr,
             *현장공기 = nullptr;
    ValueBox *시간 = nullptr, *분 = nullptr, *비고 = nullptr, *비고1 = nullptr, *혼화제명 = nullptr;
    QComboBox* 혼화제종류 = nullptr;
    QCheckBox *특별양식인쇄 = nullptr, *표면수불러오기단추 = nullptr, *입도율자동 = nullptr, *엑셀 = nullptr;

    const std::optional<FieldMixState>& state() const { return state_; }
    const AdmixtureList& admixtures() const { return ads_; }
    std::optional<Value> report_value(const QString& name) const;
    // Where the export writes (the program folder's excel/현장배합.xlsx).
    static QString workbook_path();
    // Opens a written workbook with the desktop's program; tests replace it.
    static std::function<void(const QString&)>& open_workbook();

private:
    void build();
    void fill_admixture_codes();
    void install_values();

    std::optional<FieldMixState> state_;
    AdmixtureList ads_;
    QString t_hh1, t_mm1;
    QHash<QString, Value> values_;
};

// The special print program: the layout HJBHAP1 from the document on the screen through the
// range, each document recomputed before it prints.
void prt_hjb(int mode, const PrintRequest& req);

// Writes the workbook template of the export (labels and frames around the cell map).
void make_field_mix_template(const QString& path);

void register_hjbhap_screens();

}  // namespace kv
