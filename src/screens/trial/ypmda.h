#pragma once
// 단위수량S/A입력 (설 계 조 건 of the trial-batch design): the materials of one mix number, up
// to four sources of sand and of each gravel size with density, fineness modulus and share,
// the binders, ten admixtures and the seasonal table, in the number's BCH row; the binder
// densities and admixture dosages in its MDAT row. Every box left recomputes the composite
// density and fineness modulus of each block and stores them, and commits both tables.
#include <QList>
#include <QMap>

#include "screens/trial/trial_widgets.h"

class QComboBox;

namespace kv {

class YpmdaScreen : public MixForm {
    Q_OBJECT
public:
    explicit YpmdaScreen(QWidget* parent = nullptr);

    QComboBox* number_box() const { return PMDA_CBO; }
    QString number() const { return number_; }
    void choose(const QString& number);
    void 화면계산표시();

    BoundEdit* box(const QString& field) const { return bound_.value(field.toUpper()); }
    // The mirrored MDAT boxes: CBIJ, HSY, CBIJ3, ADQ1 … MULT9 by field name.
    MaskEdit* mirror(const QString& field) const { return mirrors_.value(field.toUpper()); }
    // The composite boxes of block 0 (sand) … 3 (40 mm): density, fineness modulus.
    MaskEdit* composite(int block, bool fineness) const;
    WarningLine* warning() const { return warning_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void load_mirrors();
    void refresh();
    // A box left: its row made first when something was typed for a number that has none.
    void leave_bound(BoundEdit* b);
    void leave_mirror(MaskEdit* e);

    QComboBox* PMDA_CBO = nullptr;
    QString number_;
    QMap<QString, BoundEdit*> bound_;
    QMap<QString, MaskEdit*> mirrors_;
    QList<MaskEdit*> composites_;  // block × (density, fineness)
    WarningLine* warning_ = nullptr;
};
using 기준데이타입력 = YpmdaScreen;

}  // namespace kv
