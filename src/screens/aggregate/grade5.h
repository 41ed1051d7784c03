#pragma once
// GRADE5, the acceptance report of a delivered sand lot: its grading with the curve and
// fineness modulus (shown, not judged), eleven property judgements against their standards
// and the overall verdict of the printed form. The results are normally loaded from the
// sand tests and the grading test of the same document number.
#include <QCheckBox>

#include "calc/grading/properties.h"
#include "screens/aggregate/grading_sheet.h"
#include "screens/aggregate/sand_grading_screen.h"

namespace kv {

class ImpurityPanel;
struct SheetVariant;

// The sand acceptance sheet ipdo2 and the sand grading-test sheet nipdo5 (as Nipdo51).
const SheetVariant& ipdo2_variant();
const SheetVariant& nipdo5_variant();

class Grade5Screen : public SandGradingScreen {
public:
    explicit Grade5Screen(QWidget* parent = nullptr);

    void 화면계산표시() override;
    // Fills the property results and the retained masses from the documents of the same
    // number (the check box "관리시험데이타 불러오기").
    void data_load();

    QCheckBox* 불러오기 = nullptr;
    ImpurityPanel* 유기불순물1 = nullptr;
    BoxLabel* 유기판 = nullptr;

    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }

private:
    void judge_properties();
};

}  // namespace kv
