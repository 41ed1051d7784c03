#pragma once
// WCON: the material weighing process report. One row per batch; per material slot the set
// weight of the batch, the weighed quantity, its error in % and the verdict against the
// row's tolerance, the correction typed beside it; the totals with their error and overall
// verdict, and the mixing time judged against its limits.
#include "screens/weighing/weighing_form.h"

namespace kv {

class WconScreen : public WeighingForm {
public:
    explicit WconScreen(QWidget* parent = nullptr);

    void 화면계산표시() override;
    QStringList computed_fields() const override;

    PanelBox* 혼합시각 = nullptr;    // TIME
    PanelBox* 혼합시간 = nullptr;    // T
    PanelBox* 이상 = nullptr;        // UT
    PanelBox* 이하 = nullptr;        // JT
    PanelBox* 회수수비 = nullptr;    // UTW
    PanelBox* 회수수농도 = nullptr;  // SLUG
    PanelBox* 입도계산 = nullptr;    // AJ
    PanelBox* 혼합질량 = nullptr;    // DWI, the set total
};

void register_wcon_screen();

}  // namespace kv
