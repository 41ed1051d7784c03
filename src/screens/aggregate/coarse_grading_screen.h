#pragma once
// What the two coarse-aggregate document screens share: the lot header, the record list,
// the grading sheet, the curve, and the grading method (골재그래프표시) with the chart data
// for printing (그래프인쇄). The acceptance report GRADE25 and the grading test NEWGR25
// differ in their sheet, their verdict and their recompute.
#include "calc/grading/curve.h"
#include "screens/aggregate/family_screen.h"

namespace kv {

class CoarseGradingScreen : public AggregateGradingScreen {
public:
    ~CoarseGradingScreen() override;

    void 골재그래프표시() override;
    void 그래프인쇄() override;

    // The back-calculation of retained masses from the typed passing percentages
    // (ga_grade25 / ga_newgr25), ending with 골재그래프표시.
    void back_calculate();

protected:
    CoarseGradingScreen(const QString& name, const QString& heading, const SheetVariant& sheet,
                        QWidget* parent);

    // The verdict of the computed grading (ptot), set by the screen's kind.
    virtual QString verdict(const grading::Grading& g) = 0;
    // Per-row cells beyond the passing cell (the grading-test sheet).
    virtual void fill_rows(const grading::Grading&) {}

    // Row 5 reads 15 mm for a crushed kind: the sheet's caption and the curve's label.
    void show_fifth_sieve(const QString& agg);

    QString aagg_;
};

}  // namespace kv
