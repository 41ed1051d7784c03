#pragma once
// 단위수량S/A입력: the base values and correction coefficients (MIXDATA, work area 55) of
// one mix number. Four lines show the number's first four rows; the panel below edits the
// thirteen coefficients of the selected line. Leaving a box stores and commits it.
#include <QList>
#include <QMap>
#include <QStringList>

#include "screens/mix/mix_widgets.h"

class QComboBox;
class QLabel;

namespace kv {

class PmdaScreen : public MixForm {
    Q_OBJECT
public:
    explicit PmdaScreen(QWidget* parent = nullptr);

    // The nine base-value fields of a line and the thirteen coefficient fields, in order.
    static QStringList line_fields();
    static QStringList panel_fields();

    QComboBox* number_box() const { return PMDA_CBO; }
    QString number() const { return number_; }
    int REC_POS() const { return line_; }
    // The box of base-value field `field` on line k (1..4), or the panel box of `field`.
    MaskEdit* line_box(int k, const QString& field) const;
    MaskEdit* panel_box(const QString& field) const;
    // What the strength bounds of the number were turned into when the screen opened.
    QString conversion_note() const;

    // The screen's operations.
    void disp_value(const QString& number);
    void save_value(int line);
    void disp_보정값(const QString& number, int line);
    void save_보정값();
    // A number chosen from the list (`from_list`) or typed and left.
    void choose(const QString& number, bool from_list);
    // A click into a base-value box of line k.
    void select_line(int k);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void read_rows();
    void convert_bounds();
    int shown_rows() const { return int(recnos_.size()); }

    QComboBox* PMDA_CBO = nullptr;
    QLabel* note_ = nullptr;
    QString number_;
    int line_ = 1;
    QList<int> recnos_;  // the number's rows in stored order
    QList<QMap<QString, MaskEdit*>> lines_;
    QMap<QString, MaskEdit*> panel_;
    QStringList converted_;
    bool esc_ = false;
};
using 기준값 = PmdaScreen;

}  // namespace kv
