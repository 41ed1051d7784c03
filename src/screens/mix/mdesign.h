#pragma once
// 시방배합설계: the specified-mix screen. Choosing a mix number does what the mode buttons
// chose (calculate, print, list, delete); the order, formula and rule boxes edit the
// number's MDESIGN order, DEWCIP/TEWCIP flags and WCSA rule row.
#include <QMap>

#include "screens/mix/mix_widgets.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kv {

class MdesignScreen : public MixForm {
    Q_OBJECT
public:
    explicit MdesignScreen(QWidget* parent = nullptr);

    enum Mode { Calculate = 1, Print = 2, List = 3, Delete = 4 };
    int BTN_CHK() const { return mode_; }
    void set_mode(int mode);  // the four mode buttons

    QComboBox* number_box() const { return combo_; }
    QCheckBox* box(const QString& caption) const;
    MaskEdit* first_code_box() const { return start_; }
    MaskEdit* range_box(int i) const { return i == 1 ? from_ : to_; }
    MaskEdit* rule_box(const QString& field) const { return rules_.value(field); }
    QPushButton* button(const QString& caption) const;

    // The user's actions.
    void choose(const QString& number);
    void enter_first_code();  // Enter in the first-code box
    void click_code_order(bool ticked);
    void click_spec_order(bool ticked);
    void click_building(bool ticked);
    void click_civil(bool ticked);
    void leave_rule(const QString& field);
    void leave_range();
    void 시방배합인쇄();
    void d_save() {}

    int START() const { return start_code_; }
    int START_CODE() const { return first_; }
    int LAST_CODE() const { return last_; }

private:
    void show_formula();
    void show_rules();
    void show_codes(bool range_too);
    void apply_order();
    void set_list_order(bool by_code);
    QString number() const;

    int mode_ = Calculate;
    int start_code_ = 0, first_ = 0, last_ = 0;
    double 규격순 = 0;
    QComboBox* combo_ = nullptr;
    QCheckBox* code_order_ = nullptr;
    QCheckBox* spec_order_ = nullptr;
    QCheckBox* building_ = nullptr;
    QCheckBox* civil_ = nullptr;
    MaskEdit* start_ = nullptr;
    MaskEdit* from_ = nullptr;
    MaskEdit* to_ = nullptr;
    QMap<QString, MaskEdit*> rules_;
    QMap<QString, QPushButton*> buttons_;
};
using 시방배합 = MdesignScreen;

}  // namespace kv
