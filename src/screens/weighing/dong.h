#pragma once
// DONG: the dynamic-load inspection report. One row per inspected batch; per material slot
// the set value the plant should have weighed for the batch volume, the error in kg, the
// error rate in % and the verdict against the row's lower and upper tolerance, which the
// row takes from the standing tolerance table when it is made.
#include "screens/weighing/weighing_form.h"

namespace kv {

class DongScreen : public WeighingForm {
public:
    explicit DongScreen(QWidget* parent = nullptr);

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    void new_row_made(Cursor& c) override;

    PanelBox* 혼합시각 = nullptr;    // TI
    PanelBox* 회수수비 = nullptr;    // UTW
    PanelBox* 회수수농도 = nullptr;  // SLUG
    PanelBox* 입도계산 = nullptr;    // AD
};

void register_dong_screen();

}  // namespace kv
