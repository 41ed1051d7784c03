#pragma once
// The four-batch design-process screen (배합근거 › "설 계 과 정1"): the framework's banner,
// search box, number box, mix lookup, record list and action bar over the document table
// YNASATEST; the condition and target boxes; the final-value row; the table of the four trial
// batches; the specimen strengths with one mean-strength spinner per batch; the generation,
// formula and reference-batch controls; the W/C boxes; the design-data controls and the chart.
//
// Generated values (trial slumps and airs, specimen slumps and airs, the strengths of a
// spinner) are drawn only on their explicit control and shown with "모의 데이터".
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "calc/design/trial_controls.h"
#include "framework/base_form.h"
#include "screens/design/design_widgets.h"
#include "shell/design/four_batch_process.h"

namespace kv {

class ActionBar;
class MixLookup;
class RecordList;

class YnasatestScreen : public BaseForm {
    Q_OBJECT
public:
    explicit YnasatestScreen(QWidget* parent = nullptr);
    ~YnasatestScreen() override;

    FourBatchProcess& process() { return process_; }
    const FourOutcome& last_outcome() const { return outcome_; }

    void 화면계산표시() override { run({}); }
    void run(FourRequest request);
    QStringList computed_fields() const override;
    // 입력 copies the document shown as the new one's starting point, but not its readings.
    void new_row_made(Cursor& c) override;

    // The draws of every generator (the system's generator unless a test sets one).
    design::Random random;
    int rw = 0;  // decimals of the spinners' strengths

    struct BatchColumn {
        ShownBox *wc = nullptr, *sa = nullptr, *w = nullptr;
        DesignBox *설계 = nullptr, *배치 = nullptr, *슬럼프 = nullptr, *공기 = nullptr, *작업성 = nullptr;
        QLabel* mark = nullptr;
    };
    std::array<BatchColumn, 4> batch;
    std::array<std::array<DesignBox*, 3>, 3> strength{};  // S11–S33
    std::array<MeanSpinner*, 3> 평균{};
    std::array<QLabel*, 3> strength_mark{};
    QLabel* specimen_mark = nullptr;  // the specimen slumps and airs
    std::array<QCheckBox*, 3> 단위{};
    QCheckBox* sl_air = nullptr;   // "SL,AIR 생성"
    QButtonGroup* 공식 = nullptr;  // 1 "건축공식", 2 "토목공식"
    QComboBox* 기준배치 = nullptr;
    QButtonGroup* 설계자료 = nullptr;  // "설계조건", "기준값", "설계데이타"
    QPushButton* 설계조건입력 = nullptr;
    ShownBox *하한 = nullptr, *상한 = nullptr, *wc = nullptr;
    QHash<QString, ShownBox*> final_values;
    DesignChartBox* chart = nullptr;
    QLabel* warning = nullptr;
    ActionBar* bar = nullptr;
    MixLookup* 배합명 = nullptr;
    RecordList* list = nullptr;

    // --- Actions, as the controls run them (tests call them as a click would) ---
    void generate_trials();              // "SL,AIR 생성"
    void choose_formula(bool building);  // "건축공식" / "토목공식"
    void choose_reference_batch(int index);
    void choose_step(int box);
    void spin(int batch, design::SpinAction action);
    void adjusted_wc_left();           // "W/C(조정)=" left: the line again
    void strength_left();              // a strength box left: the chart rows again
    void open_design_data(int which);  // 0 설계조건, 1 기준값, 2 설계데이타, 3 설계조건입력

protected:
    void unload() override;

private:
    void build();
    QWidget* header_boxes();
    QWidget* batch_table();
    QWidget* strength_block();
    QWidget* final_row();
    void show_all();
    void show_outcome();
    double draw();

    FourBatchProcess process_;
    FourOutcome outcome_;
    int depth_ = 0;
};

}  // namespace kv
