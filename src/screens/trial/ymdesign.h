#pragma once
// 조 회 — 시방배합 산출조정 (30 ℓ) (배 치 시 험 of the trial-batch design): the 30-litre trial
// batches of one mix number for 20, 25 and 40 mm, first from the design basis and then
// corrected after each of three trials. The measured air, slump, S/A correction and
// workability of each trial are typed into the number's BCH row; every entry recomputes the
// twelve batches, which are shown only.
#include <QList>
#include <QMap>

#include "calc/trial/trial_mix.h"
#include "screens/trial/trial_widgets.h"

class QComboBox;

namespace kv {

class YmdesignScreen : public MixForm {
    Q_OBJECT
public:
    explicit YmdesignScreen(QWidget* parent = nullptr);

    QComboBox* number_box() const { return mde_Cbo; }
    QString number() const { return number_; }
    void choose(const QString& number);
    // The trial-batch computation: the twelve batches shown, the notes written, BCH committed.
    void 시방배합인쇄();

    // The BCH boxes by field (AIR20 … WKS42, TGK1 … TGK4).
    BoundEdit* box(const QString& field) const { return bound_.value(field.toUpper()); }
    // A batch box: `name` wc, sa, w, c, f, s, g or ad, and the batch 1..12.
    MaskEdit* batch_box(const QString& name, int n) const { return batch_.value(name + QString::number(n)); }
    QLabel* strength_caption(int n) const { return captions_.value(QStringLiteral("강도%1").arg(n)); }
    QLabel* slump_caption(int n) const { return captions_.value(QStringLiteral("슬%1").arg(n)); }
    WarningLine* warning() const { return warning_; }
    const trial::TrialResult& result() const { return result_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void leave_trial(BoundEdit* b);
    void show_result(const trial::TrialInput& in);

    QComboBox* mde_Cbo = nullptr;
    QString number_;
    QMap<QString, BoundEdit*> bound_;
    QMap<QString, MaskEdit*> batch_;
    QMap<QString, QLabel*> captions_;
    WarningLine* warning_ = nullptr;
    trial::TrialResult result_;
};
using 배치시험 = YmdesignScreen;

}  // namespace kv
