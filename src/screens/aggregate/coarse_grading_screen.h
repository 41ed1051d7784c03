#pragma once
// What the two coarse-aggregate document screens share: the lot header, the record list,
// the grading sheet, the curve, and the grading method (골재그래프표시) with the chart data
// for printing (그래프인쇄). The acceptance report GRADE25 and the grading test NEWGR25
// differ in their sheet, their verdict and their recompute.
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

class CoarseGradingScreen : public BaseForm {
public:
    ~CoarseGradingScreen() override;

    void 골재그래프표시() override;
    void 그래프인쇄() override;

    // The back-calculation of retained masses from the typed passing percentages
    // (ga_grade25 / ga_newgr25), ending with 골재그래프표시.
    void back_calculate();

    GradingSheet* sheet() const { return sheet_; }
    GradingCurveView* curve() const { return curve_; }
    LotHeader* lot_header() const { return title_; }
    RecordList* record_list() const { return list_; }
    ActionBar* action_bar() const { return bar_; }

    // The last computation.
    const grading::Grading& grading() const { return grading_; }
    QString ptot() const { return values_.value(QStringLiteral("PTOT")).to_text(); }
    // A report value by name (t1, j3, fm, ptot, PAN_JGUN ...); empty when there is none.
    Value report_value(const QString& name) const;

    // A press of the left button on the screen's surface: the curve's readout.
    void surface_click(QPoint p);

protected:
    CoarseGradingScreen(const QString& name, const QString& heading, const SheetVariant& sheet,
                        QWidget* parent);

    // The verdict of the computed grading (ptot), set by the screen's kind.
    virtual QString verdict(const grading::Grading& g) = 0;
    // Per-row cells beyond the passing cell (the grading-test sheet).
    virtual void fill_rows(const grading::Grading&) {}

    // Locates the document ddocuno names in work area 1 (when the current row is not it).
    Cursor& locate_document();
    // JONG on the kind `code`; null at the end when there is none.
    Cursor* locate_kind(const QString& code);
    // Row 5 reads 15 mm for a crushed kind: the sheet's caption and the curve's label.
    void show_fifth_sieve(const QString& agg);
    void set_value(const QString& name, const Value& v) { values_.insert(name.toUpper(), v); }
    void install_values();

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
    QString aagg_;
    QHash<QString, Value> values_;
};

}  // namespace kv
