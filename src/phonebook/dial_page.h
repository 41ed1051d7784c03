#pragma once
// Page 5: dialling by hand from a dial pad, and three groups of twelve speed-dial buttons
// whose names and titles are set on the page itself.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "table/table.h"

namespace kv::phone {

class PhoneBookWindow;

class DialPage : public QWidget {
    Q_OBJECT
public:
    explicit DialPage(PhoneBookWindow& w);
    void press_digit(QChar digit);
    void clear_number();
    void call();  // "전화걸기"
    void hover(int g, int i);
    void click(int g, int i);
    void open_name_editor(int g, int i);  // right-click on a button
    void name_box_left(int g);
    void name_list_chosen(int g);
    void open_title_list(int g);  // right-click on a title
    void title_chosen(int index);

    QLineEdit* number = nullptr;
    QLabel* titles[3] = {};
    QPushButton* buttons[3][12] = {};
    QComboBox* title_list = nullptr;
    QLineEdit* name_boxes[3] = {};
    QComboBox* name_lists[3] = {};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void store(int g, const QString& field, const QString& value);
    void close_editor(int g);
    PhoneBookWindow& w_;
    int editor_button_[3] = {0, 0, 0};
    int title_group_ = 0;
    QString contact_name_, contact_company_;  // the contact a speed-dial click put in the box
};

}  // namespace kv::phone
