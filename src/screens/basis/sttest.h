#pragma once
// The W/C basis trial (STTEST, "물_시멘트비 시험"): six trial mixes at six W/C steps built on
// the optimum S/A, unit water and slump of the optimum S/A trial with the same document
// number, with the aggregate data the W/C formula prints.
#include "screens/basis/basis_form.h"

namespace kv {

class SttestScreen : public BasisForm {
public:
    explicit SttestScreen(QWidget* parent = nullptr);
    void 화면계산표시() override;
};

// The message of a W/C basis whose optimum S/A trial is missing.
QString sttest_missing_trial(const QString& docuno);

}  // namespace kv
