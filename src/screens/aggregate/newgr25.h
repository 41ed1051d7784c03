#pragma once
// NEWGR25, the grading test of coarse aggregate: the sieve analysis of the acceptance
// report as a document of its own, judged by its fineness modulus and limits alone.
#include "screens/aggregate/coarse_grading_screen.h"

namespace kv {

class Newgr25Screen : public CoarseGradingScreen {
public:
    explicit Newgr25Screen(QWidget* parent = nullptr);

    void 화면계산표시() override;
    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }

protected:
    QString verdict(const grading::Grading& g) override;
    void fill_rows(const grading::Grading& g) override;
};

}  // namespace kv
