#pragma once
// superchk: the weighing window of one specification's batch (s_gaesan). For a mix number,
// specification code, surface-water basis and batch volume it shows, per material, the
// specified and the field quantity per m³ and the window the weighed batch must lie in.
#include <QMap>

#include "screens/mix/mix_widgets.h"

class QLabel;

namespace kv {

class SuperchkScreen : public MixForm {
    Q_OBJECT
public:
    explicit SuperchkScreen(QWidget* parent = nullptr);
    MaskEdit* input(const QString& name) const { return inputs_.value(name); }
    QLabel* label(const QString& name) const { return labels_.value(name); }
    // s_gaesan on the inputs; false when an input is empty (the focus is then on it).
    bool s_gaesan();

private:
    QMap<QString, MaskEdit*> inputs_;
    QMap<QString, QLabel*> labels_;
};

}  // namespace kv
