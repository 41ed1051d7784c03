#pragma once
// GRADE25, the acceptance report of a lot of coarse aggregate: its grading with the curve
// and eleven physical properties, each judged against its standard, and the lot's overall
// verdict; the results may be loaded from the physical tests and the grading test of the
// same document number.
#include <QCheckBox>

#include "calc/grading/properties.h"
#include "screens/aggregate/coarse_grading_screen.h"
#include "screens/aggregate/grading_sheet.h"

namespace kv {

class Grade25Screen : public CoarseGradingScreen {
public:
    explicit Grade25Screen(QWidget* parent = nullptr);

    void 화면계산표시() override;
    // Fills the property results and the retained masses from the documents of the same
    // number (the check box "관리시험데이타 불러오기").
    void data_load();

    BoxLabel* 합부판정 = nullptr;
    QCheckBox* 불러오기 = nullptr;

    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }

protected:
    QString verdict(const grading::Grading& g) override;

private:
    std::vector<grading::PropertyReading> readings();
    void judge_properties();
    std::vector<int> flags_;
};

}  // namespace kv
