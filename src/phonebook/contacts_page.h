#pragma once
// Page 1: the contact list with the current contact's details, the jumps by initial
// consonant, by letter and by column, the copy of a contact, and the dial keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "phonebook/bound.h"

namespace kv::phone {

class PhoneBookWindow;

class ContactsPage : public QWidget {
    Q_OBJECT
public:
    explicit ContactsPage(PhoneBookWindow& w);
    void refresh();  // the list and the boxes from the table
    void sort_by(int column);
    void jump_consonant(QChar consonant);
    void jump_letter(const QString& letter);
    void copy_contact();  // asks first
    void dial_phone();
    void dial_mobile();
    void dial_pager();
    void show_all();  // "전체자료보기"
    void show_search_result();
    void set_dial_keys(bool on);
    void refresh_callbacks();  // the call-back list from TLRphone

    QTableWidget* list = nullptr;
    QLineEdit *name = nullptr, *company = nullptr, *fax = nullptr, *tel = nullptr, *cellular = nullptr,
              *pager = nullptr, *zipcode = nullptr, *address = nullptr;
    QCheckBox* vms = nullptr;
    QPlainTextEdit* comment = nullptr;
    QComboBox* callbacks = nullptr;
    QComboBox* letters = nullptr;
    QPushButton *mobile_key = nullptr, *pager_key = nullptr, *phone_key = nullptr, *redial_key = nullptr;
    QPushButton* all_key = nullptr;
    QWidget* dial_keys = nullptr;

private:
    Cursor& cur();
    void current_changed();
    void mark_sort_column(int column);
    void cell_edited(int row, int column);

    PhoneBookWindow& w_;
    Binder binder_;
    bool filling_ = false;
    int sort_column_ = -1;
};

}  // namespace kv::phone
