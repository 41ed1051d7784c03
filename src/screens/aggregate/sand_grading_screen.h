#pragma once
// What the two sand document screens share: the lot header, the record list, the sieve
// sheet, the curve, and the sieve analysis of the sand series with its curve table
// SA_CURVE (골재그래프표시) and the chart data for printing (그래프인쇄). The acceptance
// report GRADE5 and the grading test NEWGR5 differ in their sheet, verdict and recompute.
#include <QHash>
#include <QLabel>
#include <QString>
#include <vector>

#include "base/value.h"
#include "calc/grading/curve.h"
#include "calc/grading/grading.h"
#include "framework/base_form.h"

namespace kv {

class ActionBar;
class GradingCurveView;
class GradingSheet;
class LotHeader;
class RecordList;
class SearchBox;
struct SheetVariant;

class SandGradingScreen : public BaseForm {
public:
    ~SandGradingScreen() override;

    void 골재그래프표시() override;
    void 그래프인쇄() override;
    void refresh_record_list() override;

    // The back-calculation of retained masses from the typed passing percentages
    // (GA_GRADE5 / GA_NEWGR5), ending with 골재그래프표시.
    void back_calculate();

    GradingSheet* sheet() const { return sheet_; }
    GradingCurveView* curve() const { return curve_; }
    LotHeader* lot_header() const { return title_; }
    RecordList* record_list() const { return list_; }
    ActionBar* action_bar() const { return bar_; }

    const grading::Grading& grading() const { return grading_; }
    QString ptot() const { return values_.value(QStringLiteral("PTOT")).to_text(); }
    // A report value by name (t1, j3, fm, PTOT, PAN_JGUN ...); empty when there is none.
    Value report_value(const QString& name) const;

    // A press of the left button on the screen's surface: the curve's readout.
    void surface_click(QPoint p);

protected:
    // `inspection` is the 검사종류 the screen's lot number box works with (false: unset).
    SandGradingScreen(const QString& name, const Value& inspection, const SheetVariant& sheet,
                      QWidget* parent);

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

    // Locates the document ddocuno names in work area 1 (when the current row is not it).
    Cursor& locate_document();
    // JONG on the kind `code`; null or at the end when there is none.
    Cursor* locate_kind(const QString& code);
    void set_value(const QString& name, const Value& v) { values_.insert(name.toUpper(), v); }
    void install_values();
    // The record list at the width of its place on the screen.
    void fit_list();

    void mousePressEvent(QMouseEvent* e) override;

    GradingSheet* sheet_ = nullptr;
    GradingCurveView* curve_ = nullptr;
    LotHeader* title_ = nullptr;
    RecordList* list_ = nullptr;
    SearchBox* search_ = nullptr;
    ActionBar* bar_ = nullptr;
    QLabel* heading_ = nullptr;

    grading::Grading grading_;
    std::vector<double> upp_, low_;  // UPP and LOW, 20 each
    QString agg_;
    QHash<QString, Value> values_;
};

}  // namespace kv
