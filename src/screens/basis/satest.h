#pragma once
// The optimum S/A and unit-water trial (SATEST, "S/A,단위수량 시험"): up to three trial
// batches worked out per m³, corrected for surface water and scaled to the batch mixed,
// with the measured slump, air, temperature and workability, and the optimum S/A, unit
// water and target slump the tester settles on.
#include "screens/basis/basis_form.h"

namespace kv {

class SatestScreen : public BasisForm {
public:
    explicit SatestScreen(QWidget* parent = nullptr);
    void 화면계산표시() override;

protected:
    std::optional<Value> indexed_value(const QString& name, const QList<int>& indices) const override;

private:
    // GE: per batch, the fourteen quantities in the order the screen shows them.
    QList<QList<Value>> ge_;
};

// The report-value names of batch `no` (0 to 2) for cement, sand, gravel, admixture, the
// corrected sand, gravel and water, and the batch water, cement, sand, gravel, admixture.
QStringList satest_value_names(int no);

}  // namespace kv
