#pragma once
// The blended grading tests: HAPSUNG (two sands over seven sieves) and HAPSUN25 (two coarse
// aggregates over nine). Each material is weighed on its own sieve panel (the grading sheet
// of the family, bound to JR1 ... or JAN1 ...); the screen shows the kind's limits, the
// blend proportions, the blend's passing and retained rows and its fineness modulus, and
// draws the blend's curve between its limits. The two screens differ only in their data
// (BlendVariant).
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "calc/grading/blend.h"
#include "screens/aggregate/family_curve.h"
#include "screens/aggregate/family_screen.h"

namespace kv {

class FieldEdit;

struct BlendVariant {
    QString name;     // screen, table and layout
    QString caption;  // window title
    QString heading;
    const grading::BlendRules& (*rules)();
    const SheetVariant& (*first_panel)();
    const SheetVariant& (*second_panel)();
    QList<aggregate_family::CurveSpec> curves;  // first material, second material, blend
    // Names of the printed form's values: passing mass, passing and cumulative retained
    // per sieve of each material and of the blend, and their fineness moduli.
    QStringList first_names;   // T, J, P
    QStringList second_names;  // TT, JJ / JT, PP / PT
    QStringList blend_names;   // -, JT / JJ, PT / PP
    QString graph_title;
    QString blend_passing_caption, blend_retained_caption;
    QString proportion_caption;
    QString fm_caption;
    // The coarse screen names the fifth sieve 15 mm for a crushed kind, keeps the record
    // number of the document its second recompute was on, and shows the material's sieves
    // out of use as 0.
    bool coarse = false;
};

const BlendVariant& hapsung_variant();
const BlendVariant& hapsun25_variant();

class BlendScreen : public AggregateGradingScreen {
public:
    BlendScreen(const BlendVariant& variant, QWidget* parent);
    ~BlendScreen() override;

    // Every recompute works the whole document: both materials, the blend and its verdict,
    // the curve tables and the drawing, then the commit; so whatever document becomes
    // current shows its own blend.
    void 화면계산표시() override;
    void 화면계산표시1() override;
    void 골재그래프표시() override;
    // Retained masses of the first / second material from the typed passing percentages.
    void ga_hap() override;
    void ga_hap1() override;
    void 그래프인쇄() override;

    const BlendVariant& variant() const { return v_; }
    GradingSheet* first_panel() const { return sheet_; }
    GradingSheet* second_panel() const { return second_; }
    const grading::Blend& blend() const { return blend_; }

    // The screen's own boxes, sieve n counting from 1.
    FieldEdit* 상한(int n) const { return upper_.value(n - 1); }
    FieldEdit* 하한(int n) const { return lower_.value(n - 1); }
    QLineEdit* 통과율(int n) const { return blend_passing_.value(n - 1); }
    QLineEdit* 잔류율(int n) const { return blend_retained_.value(n - 1); }
    FieldEdit* 합성비1 = nullptr;  // BI
    FieldEdit* 합성비2 = nullptr;  // BI1
    QLabel* 조립율 = nullptr;

    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }

private:
    void build_blend_rows();
    void compute_all();
    void fill_panel(GradingSheet* panel, const grading::BlendMaterial& m, const QStringList& names,
                    const QString& fm_name, int which);
    void back_compute(int which);

    const BlendVariant& v_;
    GradingSheet* second_ = nullptr;
    QList<FieldEdit*> upper_, lower_;
    QList<QLineEdit*> blend_passing_, blend_retained_;
    QLabel* fifth_caption_ = nullptr;  // of the blend rows
    grading::Blend blend_;
    QString agg_;
    // What each panel showed after the last recompute: its passing cells and sample mass.
    std::vector<double> shown_passing_[2];
    double shown_total_[2] = {0, 0};
};

void register_blend_screens();

}  // namespace kv
