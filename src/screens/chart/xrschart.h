#pragma once
// The chart document screens xrschart (X–Rs) and xrschart1 (X̄–R): one family of
// screens, their differences in ChartFamily. A chart document says what is charted (kind
// and grouping), over which period, with which limits and coefficients; its data rows are
// imported from the inspections or typed, and the screen opens the statistics screen of
// the family. While it is open it owns the family's work areas and shared state.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>

#include "framework/base_form.h"
#include "screens/chart/chart_state.h"

namespace kv {

class AnalysisBar;
class AreaGrid;
class ChartStatsScreen;
class DateBox;
class FieldEdit;
class NumberBox;
class RecordList;
class SearchBox;

class ChartDocumentScreen : public BaseForm {
public:
    ChartDocumentScreen(const ChartFamily& family, QWidget* parent = nullptr);
    ~ChartDocumentScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }
    // The family's data rows (its work area 7).
    Cursor* detail_rows() override { return state_->areas->area(chart_area::ROWS); }

    // The buttons, as a click runs them.
    void choose_kind(int kind);          // 1..4
    void choose_grouping(int grouping);  // 1..7
    void import_from(ImportSource source);
    // A click on the data grid: the rows derived again and shown.
    void grid_click();
    // "데이타입력/인쇄": the statistics screen of the family, modeless.
    ChartStatsScreen* open_statistics();
    // The working copy changed (a derivation, a generation, an edit of a point): every open
    // screen of the family shows it again, with "모의 데이터" where it holds generated rows.
    void working_changed();

    ChartState& state() { return *state_; }
    const ChartFamily& family() const { return *state_->family; }
    // The screen of a family that is open, or null.
    static ChartDocumentScreen* open_for(spc::Family f);

    RecordList* list = nullptr;
    AnalysisBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    AreaGrid* grid = nullptr;
    QLineEdit* kind_text = nullptr;
    QLineEdit* grouping_text = nullptr;
    std::array<QPushButton*, 4> kind_buttons{};
    std::array<QPushButton*, 7> grouping_buttons{};
    QPushButton* 제품검사1 = nullptr;
    QPushButton* 제품검사2 = nullptr;
    QPushButton* 중간검사 = nullptr;
    QPushButton* 데이타입력 = nullptr;
    QPushButton* help = nullptr;
    QLabel* generated_mark = nullptr;  // "모의 데이터" while generated rows are shown

protected:
    void unload() override;

private:
    void build();
    void show_captions();
    void derive_current();
    void show_generated_mark();
    void cell_left(int recno);
    void close_family_screens();
    void store_pending_rows();
    void cell_typed(int recno, const QString& field);

    std::unique_ptr<ChartState> state_;
    QString derived_for_;
    bool deriving_ = false;
    bool released_ = false;
    QPointer<ChartStatsScreen> stats_;
};

void register_chart_screens();

}  // namespace kv
