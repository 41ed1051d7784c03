#pragma once
// What the two sand document screens share: the lot header, the record list, the sieve
// sheet, the curve, and the sieve analysis of the sand series with its curve table
// SA_CURVE (골재그래프표시) and the chart data for printing (그래프인쇄). The acceptance
// report GRADE5 and the grading test NEWGR5 differ in their sheet, verdict and recompute.
#include <functional>

#include "calc/grading/curve.h"
#include "screens/aggregate/family_screen.h"

namespace kv {

class SandGradingScreen : public AggregateGradingScreen {
public:
    ~SandGradingScreen() override;

    void 골재그래프표시() override;
    void 그래프인쇄() override;
    void refresh_record_list() override;

    // The back-calculation of retained masses from the typed passing percentages
    // (GA_GRADE5 / GA_NEWGR5), ending with 골재그래프표시.
    void back_calculate();

protected:
    // `inspection` is the 검사종류 the screen's lot number box works with (false: unset).
    // `list_view`, when given, sets the document table's filter and order before the record
    // list is made, so that the list reads its rows once, as it shows them.
    SandGradingScreen(const QString& name, const Value& inspection, const SheetVariant& sheet,
                      QWidget* parent, const std::function<void(Cursor&)>& list_view = {});

    // The verdict of the computed grading for the printed form (PTOT); empty: none.
    virtual QString grading_verdict(const grading::Grading&) { return {}; }
    // Per-row cells beyond the passing cell (the grading-test sheet).
    virtual void fill_rows(const grading::Grading&) {}

    // The sieve analysis of the current document: passing values, limits, fineness
    // modulus and the values of the printed form, the passing cells and the curve table.
    // No drawing, no commit.
    void compute_grading();
    // Draws the curve of the last computation afresh (the old drawing is cleared).
    void draw_curve();

    // The record list at the width of its place on the screen.
    void fit_list();

    QString agg_;
};

}  // namespace kv
