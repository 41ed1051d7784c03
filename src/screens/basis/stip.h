#pragma once
// The W/C formula (STIP, "물-시멘트비 시험"): the mean 28-day strength of each W/C step of the
// W/C basis trial against its C/W, fitted by least squares and restated as a W/C formula in
// the required strength and the cement strength K, with the trial's aggregate data for the
// printed form.
#include "screens/basis/basis_form.h"

namespace kv {

class StipScreen : public BasisForm {
public:
    explicit StipScreen(QWidget* parent = nullptr);
    void 화면계산표시() override;
};

}  // namespace kv
