#pragma once
// 배합설계자료 입력 (기준데이타 of the trial-batch design): the design basis of one mix number
// in its MDAT row (date and designer, densities, cement strength, the strength and standard
// W/C formulas, temperature and air, the design slump, the standard S/A and water table per
// gravel size, the correction coefficients, the crushed-aggregate corrections), the optimum
// S/A and water of each size in its GSA and GW rows, and the sand data of its BCH row to read.
// Nothing is computed here.
#include <QList>
#include <QMap>

#include "screens/trial/trial_widgets.h"

class QComboBox;

namespace kv {

class YmdaScreen : public MixForm {
    Q_OBJECT
public:
    explicit YmdaScreen(QWidget* parent = nullptr);

    QComboBox* number_box() const { return mda_Cbo; }
    QString number() const { return number_; }
    void choose(const QString& number);
    // 최적saw: the six optimum boxes written back into the number's GSA and GW rows.
    void 최적saw();

    // The boxes bound to MDAT by field (KGD1 has two: `second` picks the formula's).
    BoundEdit* box(const QString& field, bool second = false) const;
    // The optimum S/A (CHS) and water (UWAT) box of size index 0..2.
    MaskEdit* optimum(int size, bool water) const;
    // The sand data to read: SY1..SY3, SB1..SB3, SM1..SM3.
    MaskEdit* sand(const QString& field) const { return sand_.value(field.toUpper()); }
    double KKGD = 0, SSL = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void size_rows(bool commit);
    void show_sand();
    void refresh();

    QComboBox* mda_Cbo = nullptr;
    QString number_;
    QList<BoundEdit*> bound_;
    QList<MaskEdit*> optimum_;  // size × (S/A, water)
    QMap<QString, MaskEdit*> sand_;
};
using 배합설계자료입력 = YmdaScreen;

}  // namespace kv
