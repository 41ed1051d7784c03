#pragma once
// What both design-process screens share: the screen name NASATEST over the one document
// table, the recompute through the design-process driver (shell/design), and the trial-batch
// controls with their generators: the trial-batch table, the specimen strengths with one
// mean-strength spinner per batch, the step boxes, the two generation check boxes, the formula
// option group, the reference-batch list, the W/C and target boxes, the formula display, the
// design-data controls, the chart box and the final-value row. Each screen builds them with
// build_trial_controls() and places them in its own layout.
//
// Generated values are drawn only on their explicit control (a spinner's arrow or Enter, the
// two check boxes, a drag on the chart), never over a value the user measured, and each is
// marked where it is stored, with "모의 데이터" beside it on the screen.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "calc/design/trial_controls.h"
#include "framework/base_form.h"
#include "screens/design/design_widgets.h"
#include "shell/design/design_process.h"

class QGridLayout;
class QVBoxLayout;

namespace kv {

// The registered names of the screens these controls open.
inline const QString kDesignDataScreen = QStringLiteral("nasa_data");
inline const QString kConditionsScreen = QStringLiteral("MDA");
inline const QString kBaseValuesScreen = QStringLiteral("PMDA");
inline const QString kDesignTablesScreen = QStringLiteral("NEW_PMDA");

// A design screen is what the report set prints: its pages take the figures of the screen's
// last recompute.
class DesignForm : public BaseForm, public DesignScreen {
    Q_OBJECT
public:
    DesignForm(design::Screen screen, QWidget* parent);
    ~DesignForm() override;

    design::Screen variant() const { return screen_; }
    bool first_screen() const { return screen_ == design::Screen::First; }
    DesignProcess& process() { return process_; }
    const DesignProcess& design_process() const override { return process_; }

    // 화면계산표시: recomputes, shows and commits the current document.
    void 화면계산표시() override { run({}); }
    // The recompute with a request of the generation check boxes.
    void run(DesignRequest request);
    QStringList computed_fields() const override;
    // 입력 copies the document shown as the new one's starting point, but not its readings.
    void new_row_made(Cursor& c) override;

    // The draws of every generator (the system's generator unless a test sets one).
    design::Random random;
    // Decimals of the spinners' strengths, and the spinners' strength factor.
    int rw = 1;
    double strength_factor = 0.97;

    // --- The trial-batch controls, by the names the screens give them ---
    struct BatchRow {
        DesignBox* 설계 = nullptr;  // SUi
        DesignBox* 배치 = nullptr;  // MIi
        ShownBox* wc = nullptr;     // Text1, Text19, Text37
        ShownBox* sa = nullptr;     // Text2, Text20, Text38
        ShownBox* w = nullptr;      // Text3, Text21, Text39
        DesignBox* 슬럼프 = nullptr;
        DesignBox* 공기 = nullptr;
        DesignBox* 작업성 = nullptr;  // Text8, Text26, Text44: the workability word, typed
        QLabel* mark = nullptr;
    };
    std::array<BatchRow, 3> batch;
    std::array<std::array<DesignBox*, 3>, 3> strength{};  // Text55–Text63: S11–S33
    std::array<MeanSpinner*, 3> 평균{};
    std::array<QLabel*, 3> strength_mark{};
    std::array<QCheckBox*, 3> step_box{};  // "1.0단위", "0.5단위", "0.05단위"
    QCheckBox* sl_air = nullptr;           // "SL,AIR 생성"
    QCheckBox* 강도초기 = nullptr;
    QButtonGroup* 공식 = nullptr;
    QComboBox* Combo1 = nullptr;  // 기준배치
    DesignBox* Text18 = nullptr;  // MOSTR
    DesignBox* Text30 = nullptr;  // CHWC
    DesignBox* Text32 = nullptr;  // TSL
    DesignBox* Text33 = nullptr;  // GV
    DesignBox* Text31 = nullptr;  // BO
    DesignBox* Text34 = nullptr;  // LWA
    ShownBox* wc = nullptr;       // W/C(실제)
    ShownBox* Text28 = nullptr;   // A of the fitted line
    ShownBox* Text29 = nullptr;   // B
    QButtonGroup* Optiongroup1 = nullptr;
    QPushButton* 설계조건입력 = nullptr;
    DesignChartBox* chart = nullptr;
    QLabel* warning = nullptr;  // the warning line
    QHash<QString, ShownBox*> final_values;

    // --- Actions, as the controls run them (tests call them as a click would) ---
    // A spinner's arrow (up or down) or its Enter.
    void spin(int batch, design::SpinAction action);
    // The step boxes: 1, 0.5, 0.05 (and on the second screen rw 0, 1, 2).
    void choose_step(int box);
    void generate_trials();  // "SL,AIR 생성"
    void strength_line();    // "강도초기"
    // The formula option: 1 building, 2 civil.
    void choose_formula(int option);
    void choose_reference_batch(int index);
    // A dragged chart point: batch k's strengths around `strength` (the target stores nothing).
    void drag_point(int k, double mean);
    // The design-data controls: the screens of the design conditions (설계조건), the base
    // values (기준값), the design tables (설계데이타) and the design-data entry (설계조건입력).
    enum class DesignData { Conditions, BaseValues, Tables, Entry };
    void open_design_data(DesignData which);

    // The outcome of the last recompute (for the screen's own boxes).
    const DesignOutcome& last_outcome() const { return outcome_; }

protected:
    void build_trial_controls();
    // The W/C and target boxes, captioned, in a grid of their own (the boxes given to
    // `parent`), as both screens place them.
    QGridLayout* target_boxes(QWidget* parent);
    // The table of the trial batches `from`..`to` (1-based), with its captions when `header`.
    QWidget* trial_rows(int from, int to, bool header, QWidget* parent);
    // The specimen strengths, spinners and marks of the three batches.
    QWidget* strength_block(QWidget* parent);
    // The two lines under the strengths: the step boxes and the generators, then the formula
    // option and the reference batch.
    void add_generation_lines(QVBoxLayout* into, QWidget* parent);
    // The final-value row: W1 … A2, and on the second screen C4.
    QWidget* final_row(QWidget* parent);

    // What a screen shows of the recompute beyond the shared controls.
    virtual void show_own() {}
    void show_all();
    void unload() override;

private:
    void show_outcome(const DesignOutcome& o);
    void show_trial_controls();
    // Writes batch `b`'s strengths as generated, unless the user measured one of them.
    bool write_generated_strengths(int b, const std::array<design::Num, 3>& s);
    double draw();

    design::Screen screen_;
    DesignProcess process_;
    DesignOutcome outcome_;
    int depth_ = 0;
};

// A caption label of the design-process screens.
QLabel* design_caption(const QString& text, QWidget* parent, Qt::Alignment a = Qt::AlignCenter);

// One box of a design screen's heading: its caption, field, what leaving it does and width.
struct DesignHead {
    enum Kind { Recompute, Stored, Shown };  // recomputes when left; only stored; not typed
    const char* caption;
    const char* field;
    Kind kind;
    int width;
};

// Lays out `heads` in `g` from its first row, `per_row` caption-and-box pairs a row, each box
// `height` high and named after its field.
void add_design_heads(QGridLayout* g, QWidget* parent, std::initializer_list<DesignHead> heads, int per_row,
                      int height);

}  // namespace kv
