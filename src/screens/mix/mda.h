#pragma once
// 배합설계자료 입력: the design conditions of one mix number, the single MDATA row of the
// number in the shared work area 54. Nothing is computed here; every change stays in the
// work area's buffer until the screen closes.
#include <QList>

#include "screens/mix/mix_widgets.h"

class QComboBox;

namespace kv {

class MdaScreen : public MixForm {
    Q_OBJECT
public:
    explicit MdaScreen(QWidget* parent = nullptr);

    QComboBox* number_box() const { return mda_Cbo; }
    QString number() const { return number_; }
    // Choosing a number from the list.
    void choose(const QString& number);
    BoundEdit* box(const QString& field) const;
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QComboBox* mda_Cbo = nullptr;
    QString number_;
    QList<BoundEdit*> boxes_;
};
using 설계조건 = MdaScreen;

}  // namespace kv
